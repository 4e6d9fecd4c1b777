// Floor 8: Lirawen exploring alone. With fewer than twenty in the roster she
// turns the party down (and stays to be asked again); with twenty or more the
// party finds her beaten by a monster, fights it, and she joins.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor08/events.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event810 {

// Chooses between two scenes on the first frame, then plays the chosen one a frame at a time. Run
// keeps the choice in the step number itself: 10 to 50 belong to the refusal and 100 upwards to
// the rescue, so later frames need no second count. Run adds a member and sets the event's state
// only after the rescue. The slot constants must follow the order of the pictures loaded in the
// constructor.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kLirawenSlot = 3;
constexpr int kLirawenChara = 18;
constexpr int kRefusalStep = 10;
// Leaves room for nine refusal entries, at 10 to 90; a tenth would be numbered 100, and Run would
// take that step for the rescue's first.
constexpr int kRescueStep = 100;
// Compared with <, so 19 members still bring the refusal and 20 bring the rescue.
constexpr int kRosterNeeded = 20;

constexpr JoinPresets kLirawen = {
    .recoveryRate = 18,
    .resist = {123, 133, 101, 94, 84, 146},
    .poisonResist = 18,
    .paralysisResist = 18,
    .silenceResist = 18,
    .deathResist = 18,
    .debuffResist = 18,
    .maxTp = 18,
};

constexpr SceneStep kRefusal[] = {
    Say(R, 0, kLirawenSlot, {"あやや、皆さんこんにちは。"}),
    Say(L, kDrubelleSlot, kLirawenSlot, {"お、Lirawenじゃないか。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"ねえ、やっぱり私たちと", "一緒に探索しない？", "一人で回るより", "ずっと楽だと思うわよ。"}),
    Say(L, kLirawenSlot, kCalvessaSlot, {"遠慮しておきます。"}),
    Say(R, kLirawenSlot, kDrubelleSlot, {"……ずいぶん", "あっさり断られたな。"}),
};
constexpr SceneStep kRescue[] = {
    Say(L, kCalvessaSlot, 0, {"……あれ？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"どうした？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"今、Lirawenの声が", "聞こえた気がしたんだけど。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"誰もいないぜ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"さては、一人でうろついてて", "魔物に食べられたな。", "成仏できない魂が",
                                "呼んでるのかもしれないぜ。"}),
    SayThenBattle(L, kCalvessaSlot, kDrubelleSlot, {"……ねえ。", "あんたの後ろ、何かいるわよ。"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kLirawenSlot, 0, {"ちょっと！", "勝手に死んだことにしないでください！"}),
    Say(R, kLirawenSlot, kDrubelleSlot, {"そんなにボロボロじゃ、", "そう思われても仕方ないぜ。"}),
    Say(L, kLirawenSlot, kDrubelleSlot, {"黙っていてくれれば、", "誰にも気づかれずに", "済んだんですけどね……"}),
    Say(R, kLirawenSlot, kCalvessaSlot, {"で、いったい", "何があったのよ？"}),
    Say(L, kLirawenSlot, kCalvessaSlot, {"さっき皆さんが倒した魔物に、", "こっぴどく", "やられてしまったんですよ。"}),
    Say(L, kLirawenSlot, kCalvessaSlot, {"まさかこんなところに", "あんなに強い敵がいるなんて。", "皆さんが来てくれなかったら、",
                               "危なかったかもしれません。"}),
    Say(R, kLirawenSlot, kDrubelleSlot, {"一人でふらふら", "うろついてるから", "そうなるんだぜ。"}),
    Say(L, kLirawenSlot, kDrubelleSlot, {"……今回ばかりは", "返す言葉もありません。"}),
    Say(R, kLirawenSlot, kCalvessaSlot, {"一人で探索するのも", "そろそろ限界でしょ。", "私たちと一緒に来なさいよ。"}),
    Say(L, kLirawenSlot, kCalvessaSlot, {"一人でも平気だと", "思っていたんですけどね。", "確かにその方が良さそうです。"}),
    Say(L, kLirawenSlot, kCalvessaSlot, {"それでは、これからは", "皆さんと一緒に", "行かせてもらいますね。"}),
    JoinNotice("Lirawenが仲間に加わった！"),
};
constexpr Scene kRefusalScene = MakeScene(810, kRefusal, 10).NumberedFrom(kRefusalStep);
// The 20 entries take steps 100 to 290: the line that leads into the battle is 150, the wait 160,
// the pause 170 and the join notice 290.
constexpr Scene kRescueScene = MakeScene(810, kRescue, 10, {19, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle})
                                   .NumberedFrom(kRescueStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kRefusalScene) && RegisterScene(kRescueScene);

}  // namespace event810

CEvent810::CEvent810(CEventList* list) {
  // Slots count from 1 in this order, so Portrait(18) is slot 3, kLirawenSlot; a 0 in a Say leaves
  // that side empty.
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(18)});
}

int CEvent810::Run() {
  using namespace event810;
  CEventList& list = *eventList;
  if (step == 0) {
    // The roster is counted afresh on every visit.
    int roster = 0;
    // Each comparison adds 1 or 0, so a flag holding anything but 1 does not count as a member.
    for (int k = 0; k < kCharaCount; ++k) roster += list.party->joined[k] == 1;
    DrawDungeonView(*this);
    // This frame shows the view without any talk; the chosen scene starts with the next call.
    GoTo(*this, roster < kRosterNeeded ? kRefusalStep : kRescueStep, 0);
  } else if (step < kRescueStep) {
    // Turned down: nothing written, asked again on the next visit.
    if (PlaySceneStep(*this, kRefusalScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
  } else if (PlaySceneStep(*this, kRescueScene) == kSceneFinished) {
    // Reached once the join notice is over, so leaving the scene earlier changes neither roster
    // nor state.
    JoinCharaWithPresets(list, kLirawenChara, kLirawen);
    SetState(list, 810, EventDone);
    // The battle behind it, the dungeon checks the party's TP.
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 8);
}
