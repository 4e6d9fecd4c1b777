// Floor 2: Vestrane takes the party for the cause of the strange space and
// attacks; after the victory she is talked round and joins.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/scene.h"

using namespace script;

namespace event214 {

// Leaves the whole scene, both talks and the battle between them, to one table played by
// PlaySceneStep. No step is drawn by hand, so Run has no switch and only deals with the end of the
// scene. At that point Vestrane is added to the party, 214 is closed and no other event is armed.
constexpr int kVestraneSlot = 1;
constexpr int kCalvessaSlot = 2;
constexpr int kDrubelleSlot = 3;
constexpr int kQuenlithSlot = 4;
constexpr int kTolvanneSlot = 5;

// Slot 0 stands for no picture, as the slots count from 1: the opening line has nobody in view,
// and Vestrane is first shown in the third. The fight is three entries in a row: the line that
// starts it, the wait for it and a pause before the talk goes on.
constexpr SceneStep kSteps[] = {
    Say(R, 0, 0, {"やっぱり、あなたたちの仕業だったのね。"}),
    Say(L, kCalvessaSlot, 0, {"誰！？"}),
    Say(R, kCalvessaSlot, kVestraneSlot, {"今回の騒ぎも、あなたたちが原因ね！"}),
    Say(L, kDrubelleSlot, kVestraneSlot, {"お前は……Vestraneか。"}),
    Say(L, kDrubelleSlot, kVestraneSlot, {"今回の騒ぎ「も」って、", "どういう意味だよ。"}),
    Say(R, kDrubelleSlot, kVestraneSlot, {"大きな騒ぎの裏には、", "いつもあなたたちの", "姿があるじゃない。"}),
    Say(L, kCalvessaSlot, kVestraneSlot, {"それは、私たちが", "解決してあげてたんでしょ。"}),
    Say(R, kCalvessaSlot, kVestraneSlot, {"この空間に、", "いつもの顔ぶれが", "うろうろしているなんて。"}),
    Say(R, kCalvessaSlot, kVestraneSlot, {"見過ごすほど、", "私はのんきじゃないわ。"}),
    Say(L, kQuenlithSlot, kVestraneSlot, {"あら、私の魅力を", "見過ごせないってことかしら？"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"私のことも", "見過ごせないのね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"なるほどな。", "つまり、Vestraneは", "私のサインが欲しいんだな？"}),
    Say(R, kDrubelleSlot, kVestraneSlot, {"どうしてそういう風に", "ねじ曲がるのかしら……"}),
    Say(L, kTolvanneSlot, kVestraneSlot, {"あなた様の勘違いぶりが", "面白いからですわ。"}),
    Say(R, kTolvanneSlot, kVestraneSlot, {"冗談でごまかそうったって、", "そうはいかないわよ。"}),
    Say(L, kTolvanneSlot, kVestraneSlot, {"駄目ですわね。", "この手の方には、", "話が通じませんわ。"}),
    Say(R, kTolvanneSlot, kVestraneSlot, {"なら、力ずくで", "答えを聞かせてもらうわ！"}),
    SayThenBattle(R, kTolvanneSlot, kVestraneSlot, {"覚悟しなさい！", "行くわよ！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kCalvessaSlot, 0, {"私たちがそんなこと", "するわけないでしょ。"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"私の屋敷だって、", "この騒ぎで半分壊れたのよ。"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"それなのに私が犯人だなんて、", "そんなに間抜けに", "見えるのかしら？"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"Vestrane、お前は真面目そうに見えて", "実はそそっかしいって、", "道具屋の店主が", "前に言ってたぜ。"}),
    Say(R, kDrubelleSlot, kVestraneSlot, {"うっ！？"}),
    Say(R, kDrubelleSlot, kVestraneSlot, {"どうしてその話を知ってるの！？"}),
    Say(L, kCalvessaSlot, kVestraneSlot, {"私たち、あの店の", "常連だもの。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"主に冷やかしと、", "タダでもらっていくだけだけどな。"}),
    Say(L, kTolvanneSlot, kDrubelleSlot, {"それは、常連と", "言えるのでしょうか……"}),
    Say(R, kTolvanneSlot, kCalvessaSlot, {"とにかく、", "私たちが犯人じゃないって", "分かってくれた？"}),
    Say(L, kVestraneSlot, kCalvessaSlot, {"……ええ、", "分かったわ。"}),
    Say(R, kVestraneSlot, kQuenlithSlot, {"それじゃ、あなたも探索に", "加わりなさい。", "私たちに負けた者の宿命よ。"}),
    Say(L, kVestraneSlot, kQuenlithSlot, {"あなたたちも犯人を", "探しているのよね。", "それなら私の目的と同じだわ。"}),
    Say(L, kVestraneSlot, kQuenlithSlot, {"……いいわ。", "一緒に連れていって。"}),
    JoinNotice("Vestrane が仲間に加わった！"),
};
// The braces describe the battle and its music; scenes without a fight leave this argument out.
constexpr Scene kScene =
    MakeScene(214, kSteps, 1, {5, "bgm3/戦闘04.OGG", assets::music::kBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event214

// Vestrane's portrait is number 9, the same number that JoinChara takes below, but it is loaded
// first and so is slot 1 in the table.
CEvent214::CEvent214(CEventList* list) {
  LoadPictures(*this, list, {Portrait(9), Portrait(0), Portrait(1), Portrait(2), Portrait(3)});
}

int CEvent214::Run() {
  if (PlaySceneStep(*this, event214::kScene) == kSceneFinished) {
    // The last step of the table only shows the notice; the join itself happens here, once the
    // scene has finished.
    JoinChara(*eventList, 9);
    SetState(*eventList, 214, EventDone);
    // The returned value is dropped because the footer still has to be drawn after this call; Run
    // then returns 1 itself.
    EndDungeonScript(*this, kTpCheck);
    // This scene's last frame keeps its footer.
    DrawDungeonFooter(*this, 2);
    return 1;
  }
  // Reached on each frame until the scene is finished. The final frame has returned above, which
  // is why it draws its footer itself.
  return FinishDungeonFrame(*this, 2);
}
