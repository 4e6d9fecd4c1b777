// Floor 15: Sevrilla waits for her sister. Until the party's six old hands
// (characters 0, 1, 2, 3, 4 and 6) have fought 3000 battles between them she
// finds them too weak to play with and runs off, the event staying armed;
// from then on she fights them (battle 36) and, beaten, joins.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor15/events.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event1505 {

// Places in the constructor's picture list, counted from 1: slot 4 is Portrait(25), Sevrilla.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
constexpr int kSevrillaSlot = 4;
// The character number used for the join, not to be mixed up with her slot 4.
constexpr int kSevrillaChara = 25;
constexpr int kEscapeStep = 10;
// The battle way's first step and also the border in Run. The escape scene counts up from 10 and
// must end before 300, or its later steps would be taken for the battle scene's.
constexpr int kBattleStep = 300;
// Indexes into the party's chara table. The order has no effect on the sum, but a number listed
// twice would have its battles counted twice.
constexpr int kVeterans[] = {0, 1, 2, 4, 3, 6};
// Compared with the six counts added together, so 500 battles each is enough, and so is one
// veteran with many and another with few.
constexpr int kBattlesNeeded = 3000;

// Given to Sevrilla as she joins, after her battle. The resist values have no names, so their
// order must be kept.
constexpr JoinPresets kSevrilla = {
    .recoveryRate = 10,
    .resist = {342, 28, 61, 54, 90, 46},
    .poisonResist = 20,
    .paralysisResist = 20,
    .silenceResist = 0,
    .deathResist = 20,
    .debuffResist = 0,
    .maxTp = 7,
};

// The meeting both ways begin with.
constexpr SceneStep kGreeting = Say(L, 0, 0, {"あはは、来た来た！", "待ってたのよ。"});
// This and the other named steps are copied into both scenes below, so a change of wording here
// shows up in each of them.
constexpr SceneStep kPromise = Say(L, kSevrillaSlot, 0, {"ねえ、お姉様。", "私と遊んでくれるって", "約束、覚えてる？"});
constexpr SceneStep kAsked = Say(R, kSevrillaSlot, kDrubelleSlot, {"そんな約束してたのか？"});
constexpr SceneStep kWarned = Say(L, kQuenlithSlot, kDrubelleSlot, {"あなたたち、", "覚悟はできているのかしら？", "この子は手加減を知らないわよ。"});
constexpr SceneStep kCareful = Say(R, kQuenlithSlot, kSevrillaSlot, {"大丈夫、すぐには", "壊さないようにするから。", "たぶんね！"});

// Shares its opening with kBattle except for Quenlith's fourth line, and parts from it after
// kCareful, where Sevrilla judges the party too weak.
constexpr SceneStep kEscape[] = {
    kGreeting,
    kPromise,
    kAsked,
    Say(L, kQuenlithSlot, kDrubelleSlot, {"していないわ。", "でも、この子と遊ぶのは", "命がけなのよ。"}),
    kWarned,
    kCareful,
    Say(R, kQuenlithSlot, kSevrillaSlot, {"……うーん、でもやっぱり", "あなたたち、まだ弱そう。", "すぐ壊れちゃいそうだもん。"}),
    Say(R, kQuenlithSlot, kSevrillaSlot, {"もっともっと戦って、", "強くなったら遊んであげる。", "じゃあね、あはは！"}),
    Say(L, kDrubelleSlot, kSevrillaSlot, {"……また逃げられたぜ。"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"仕方ないわ。"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"まだ弱そうって", "言われてもな。"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"もっと戦いを重ねなさい。", "あの子に認められるくらい", "場数を踏むことね。"}),
};

// The order in the middle matters: SayThenBattle leads into the fight, BattleWait holds the scene
// for it, and the pause comes before the first line she speaks as the loser. The join notice
// closes the scene, so Run learns of the end only after the battle is over.
constexpr SceneStep kBattle[] = {
    kGreeting,
    kPromise,
    kAsked,
    Say(L, kQuenlithSlot, kDrubelleSlot, {"していないわ。", "でも、この子と遊ぶのは", "命がけよ。"}),
    kWarned,
    kCareful,
    Say(R, kQuenlithSlot, kSevrillaSlot, {"……うん、あなたたち", "たくさん戦ってきたのね。", "匂いで分かるもん。", "これなら楽しめそう！"}),
    Say(R, kQuenlithSlot, kSevrillaSlot, {"お姉様も一緒に", "遊んでくれるのよね？", "手加減なんて", "しないからね。"}),
    SayThenBattle(R, kQuenlithSlot, kSevrillaSlot, {"それじゃ、", "いっくよー！", "簡単には", "壊れないでね！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kSevrillaSlot, 0, {"あはは、負けちゃった！", "でも、とっても", "楽しかった！"}),
    Say(R, kSevrillaSlot, kQuenlithSlot, {"まったく……", "少しは加減というものを", "覚えなさい。", "こっちは必死だったのよ。"}),
    Say(R, kSevrillaSlot, kQuenlithSlot, {"それで、", "気は済んだのかしら？", "屋敷に帰りなさい。"}),
    Say(L, kCalvessaSlot, kQuenlithSlot, {"ちょっと待ちなさいよ。", "せっかくだし、手伝わせたら？"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"この子を？", "正気なの？"}),
    Say(L, kCalvessaSlot, kQuenlithSlot, {"あれだけ強いんだもの。", "味方にしておけば", "頼りになるじゃない。", "敵に回すよりましでしょ。"}),
    Say(L, kCalvessaSlot, kQuenlithSlot, {"それに、目の届くところに", "置いておいたほうが", "あんたも安心でしょ？"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"……一理あるわね。"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"壊されないように", "気をつけないとな。", "私の家の物には", "触らせないでくれよ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"あんたの家のがらくたなんて", "誰も欲しがらないわよ。", "それより、", "迷宮の先を急ぎましょ。"}),
    Say(L, kQuenlithSlot, kCalvessaSlot, {"Sevrilla。"}),
    Say(L, kQuenlithSlot, kCalvessaSlot, {"一緒に来なさい。"}),
    Say(R, kQuenlithSlot, kSevrillaSlot, {"えっ、いいの？"}),
    Say(L, kQuenlithSlot, kSevrillaSlot, {"ただし、", "私の言うことはちゃんと聞くのよ。", "勝手に何かを壊さないこと。"}),
    Say(R, kQuenlithSlot, kSevrillaSlot, {"はーい！", "お姉様と一緒に冒険なんて", "夢みたい！", "たくさん壊そうね！"}),
    Say(L, kQuenlithSlot, kSevrillaSlot, {"……話を聞いていなかったわね。", "まあ、いいわ。"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"騒がしくなりそうね。", "少なくとも、退屈はしないで", "済みそうだわ。"}),
    // Counts from its first frame: no wait.
    JoinNotice("Sevrillaが仲間に加わった！", 0),
};
constexpr Scene kEscapeScene = MakeScene(1505, kEscape, 10).NumberedFrom(kEscapeStep);
// Only this scene is given a battle, number 36 with its music; the escape scene has no entry that
// would start one.
constexpr Scene kBattleScene =
    MakeScene(1505, kBattle, 10, {36, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle}).NumberedFrom(kBattleStep);
[[maybe_unused]] const bool kEscapeChecked = RegisterScene(kEscapeScene);
[[maybe_unused]] const bool kBattleChecked = RegisterScene(kBattleScene);

}  // namespace event1505

CEvent1505::CEvent1505(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(25)});
}

// One call per frame. At step 0 it weighs the party's experience, and from the next call on it
// plays the scene chosen then.
int CEvent1505::Run() {
  using namespace event1505;
  DrawDungeonView(*this);
  if (step == 0) {
    // Whoever is in the roster or the formation: the six records' counts.
    int sum = 0;
    // Reads the six records directly, so they must exist whether or not their owners are in use.
    for (int c : kVeterans) sum += eventList->party->chara[c]->battleCount;
    // The limit itself is enough: a sum of 2999 gives step 10 and she runs off, 3000 gives step
    // 300 and she fights. The sum is not taken again during the visit, so the fight inside the
    // scene cannot change the choice.
    step = sum >= kBattlesNeeded ? kBattleStep : kEscapeStep;
  } else if (step < kBattleStep) {
    // She runs off: nothing written, so she waits for the next visit.
    if (RunSceneStep(*this, kEscapeScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
  } else if (RunSceneStep(*this, kBattleScene) == kSceneFinished) {
    // The join and the state change happen in the one frame in which the scene finishes, so she
    // cannot be added a second time by a later visit.
    JoinCharaWithPresets(*eventList, kSevrillaChara, kSevrilla);
    SetState(*eventList, 1505, EventDone);
    // The way with a battle in it ends with kTpCheck, the escape with kNoTpCheck.
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 15);
}
