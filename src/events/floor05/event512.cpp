// Floor 5: a smell of sake and a red cup lying there; from the party's
// 400th battle on, Gorvinel is here, tired of the spring's sake, and joins
// once beaten. Before that the scene ends with nothing and stays armed.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor05/events.h"
#include "events/floor_steps3.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event512 {

// One event holds two scenes, and the party's battle count picks between them on the first frame.
// The choice is stored in the step counter: numbers from 10 up belong to the short scene, numbers
// from 100 up to the recruitment with its battle. Later frames advance whichever scene was picked,
// and only the recruitment changes the party and retires the event.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kTolvanneSlot = 3;
constexpr int kVestraneSlot = 4;
constexpr int kGorvinelSlot = 5;
constexpr int kShortStep = 10;
// Also the boundary between the scenes: the short scene's step numbers have to stay below 100, or
// Run would continue them in the recruitment.
constexpr int kRecruitStep = 100;
constexpr int kBattlesNeeded = 400;
constexpr int kGorvinelTp = 25;

constexpr SceneStep kShort[] = {
    Say(L, kTolvanneSlot, 0, {"……お酒の匂いがいたしますわ。"}),
    Say(R, kTolvanneSlot, kDrubelleSlot, {"酒！？　どこだ！？"}),
    Say(L, kVestraneSlot, kDrubelleSlot, {"あなたたち、お酒のことになると", "目の色が変わるわね。"}),
    Say(R, kVestraneSlot, kCalvessaSlot, {"あら？", "何か落ちてるわ。"}),
    Say(L, kVestraneSlot, kCalvessaSlot, {"赤い杯ね。"}),
    Say(R, kVestraneSlot, kCalvessaSlot, {"何よ、「！」の上に", "杯が落ちてただけ？", "つまらないわね、先へ行きましょ。"}),
};
constexpr SceneStep kRecruit[] = {
    Say(L, kTolvanneSlot, 0, {"……お酒の匂いがいたしますわ。"}),
    Say(R, kTolvanneSlot, kCalvessaSlot, {"この匂い……", "もしかして、Gorvinel？"}),
    Say(L, kGorvinelSlot, kCalvessaSlot, {"おお、CalvessaにDrubelle。", "久しぶりだねえ。", "元気にしてたかい？"}),
    Say(L, kGorvinelSlot, kCalvessaSlot, {"で、こんなに大勢で", "こんなところで何してるんだい？"}),
    Say(R, kGorvinelSlot, kCalvessaSlot, {"見ての通り、探索よ。", "正直、もう", "うんざりしてるけど。"}),
    Say(R, kGorvinelSlot, kCalvessaSlot, {"そうだ、あんたも", "手伝ってくれない？", "自分の力を試すには", "ちょうどいい場所よ。"}),
    Say(L, kGorvinelSlot, kCalvessaSlot, {"そうだねえ。", "泉の酒にも", "飽きてきたところだし、", "ついていってもいいかな。"}),
    Say(L, kGorvinelSlot, kCalvessaSlot, {"でも、どうせ力を試すなら、", "あんたたちで", "試させてもらおうかね。"}),
    Say(R, kGorvinelSlot, kCalvessaSlot, {"……はあ。", "誘うんじゃなかったわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"話が早くていいぜ。", "単純なのは嫌いじゃない。"}),
    SayThenBattle(R, kDrubelleSlot, kGorvinelSlot, {"それじゃ、", "いっちょ始めようか！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kGorvinelSlot, 0, {"いやあ、参った参った。", "あんたたち、強いねえ。"}),
    Say(R, kGorvinelSlot, kCalvessaSlot, {"約束通り、", "手伝ってもらうわよ。"}),
    Say(L, kGorvinelSlot, kCalvessaSlot, {"いいとも。", "鬼に二言はないよ。", "一緒に行こうじゃないか。"}),
    Say(L, kGorvinelSlot, kCalvessaSlot, {"ま、これからは", "よろしく頼むよ。"}),
    JoinNotice("Gorvinelが仲間に加わった！", 0),
};
constexpr Scene kShortScene = MakeScene(512, kShort, 10).NumberedFrom(kShortStep);
// The battle given here is the one that SayThenBattle starts in the middle of the script; the
// short scene has none and so passes no battle.
constexpr Scene kRecruitScene =
    MakeScene(512, kRecruit, 10, {16, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle}).NumberedFrom(kRecruitStep);
[[maybe_unused]] const bool kShortChecked = RegisterScene(kShortScene);
[[maybe_unused]] const bool kRecruitChecked = RegisterScene(kRecruitScene);

}  // namespace event512

CEvent512::CEvent512(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(3), Portrait(9), Portrait(13)});
}

int CEvent512::Run() {
  using namespace event512;
  DrawDungeonView(*this);
  // This frame only chooses and draws; the first scene step runs on the next call. With 399
  // battles the step becomes 10, with exactly 400 it becomes 100. Since the step is then no longer
  // 0, the count isn't read again during this visit.
  if (step == 0) {
    step = eventList->party->battleCount >= kBattlesNeeded ? kRecruitStep : kShortStep;
  } else if (step < kRecruitStep) {
    // Left armed: the scene plays again on the next visit.
    if (RunSceneStep(*this, kShortScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
  } else if (RunSceneStep(*this, kRecruitScene) == kSceneFinished) {
    // Reached only once the whole recruitment scene has finished, so the joining comes after the
    // battle and the closing pages. The 13 is the same number as the portrait loaded for slot 5.
    JoinWithTp(*eventList, 13, kGorvinelTp);
    // Marking the event done keeps the recruitment from being played a second time, unlike the
    // short scene, which leaves the state alone.
    SetState(*eventList, 512, EventDone);
    return EndDungeonScript(*this, kTpCheck);
  }
  // Every frame that doesn't end the script comes through here, including the one that only picks
  // the scene.
  return FinishDungeonFrame(*this, 5);
}
