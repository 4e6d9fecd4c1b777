// Floor 3: Bolinzer stops the party, takes it for the cause of the strange
// space and seals the circle towards floor 5's stairs until her four dolls
// are beaten; she slides off, and the party grumbles. It arms the dolls, the
// warps of floor 4 and the scene in which she joins.
#include "dungeon/event_list.h"
#include "events/floor03/events.h"
#include "events/scene.h"

using namespace script;

namespace event304 {

// Runs three scenes in a row under one step number, then arms the events that the quarrel sets
// going. A single shout at step 0 leads to a short exchange at 10 to 12 and the long talk from 20.
// They are separate tables because the middle one counts in ones and the talk in tens. Inside the
// talk one row is played by LeaveStep instead of as a plain line. Run picks the scene by range and
// moves on with GoTo when each reports that it has finished.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
// Slots follow the constructor's order, not the portrait numbers: 3 is Portrait(10) and 4 is
// Portrait(9).
constexpr int kBolinzerSlot = 3;
constexpr int kVestraneSlot = 4;
constexpr int kQuarrelStep = 10;  // steps 10, 11, 12
constexpr int kTalkStep = 20;     // then 20-320 in tens
constexpr int kLeaveFrames = 30;
// Thirty frames at 12 each carry the right portrait 360 across, from 340 to 700.
constexpr int kLeavePerFrame = 12;

constexpr SceneStep kCall[] = {
    Say(L, 0, 0, {"ちょっと待ちなさい！"}),
};
constexpr SceneStep kQuarrel[] = {
    Say(R, 0, kCalvessaSlot, {"だ、誰！？"}),
    Say(L, kVestraneSlot, kCalvessaSlot, {"敵襲！？"}),
    Say(R, kVestraneSlot, kCalvessaSlot, {"すぐ敵だと決めつけないの。", "まずは相手を確かめてからでも", "遅くないでしょ。"}),
};
constexpr SceneStep kTalk[] = {
    Say(L, kDrubelleSlot, kCalvessaSlot, {"パンパカパーン！", "……ってのは冗談で、みんな落ち着けよ。"}),
    Say(R, kDrubelleSlot, kBolinzerSlot, {"何よ、その間の抜けた音は。", "ふざけているのかしら？"}),
    Say(L, kDrubelleSlot, kBolinzerSlot, {"げっ、Bolinzerじゃないか！"}),
    Say(R, kDrubelleSlot, kBolinzerSlot, {"……私、もしかして", "馬鹿にされているのかしら？"}),
    Say(L, kCalvessaSlot, kBolinzerSlot, {"気にしないで。", "Drubelleはいつも", "こんな感じだから。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"だいたい、避けて通れない場所に", "イベントを置いておいて", "「待ちなさい」はないだろ。", "寂しいなら素直にそう言えよ。"}),
    Say(L, kBolinzerSlot, kDrubelleSlot, {"な、なんですって！？"}),
    Say(R, kBolinzerSlot, kCalvessaSlot, {"Drubelle、あんたがいると", "話がややこしくなるから、", "ちょっと下がってて。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"へいへい、", "邪魔者は退散するぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"はあ……。"}),
    Say(L, kBolinzerSlot, kCalvessaSlot, {"あなたも苦労しているのね。"}),
    Say(R, kBolinzerSlot, kCalvessaSlot, {"なんだか、あんたのせいで", "もっと苦労しそうな気がするわ。"}),
    Say(R, kBolinzerSlot, kCalvessaSlot, {"で、何の用？", "まさか私たちが異変の犯人だ", "なんて言うつもりじゃないわよね？"}),
    Say(L, kBolinzerSlot, kCalvessaSlot, {"聞かれてもいないのに", "自分から言い出すなんて怪しいわね。", "ええ、そのまさかよ。", "あなたたちを疑っているわ。"}),
    Say(R, kBolinzerSlot, kVestraneSlot, {"ほら、", "みんなそう思ってるじゃない。"}),
    Say(L, kCalvessaSlot, kVestraneSlot, {"……なんで嬉しそうなのよ。"}),
    Say(R, kCalvessaSlot, kBolinzerSlot, {"もちろん、あなたたちが", "素直に白状するなんて", "最初から思っていないわ。", "だから、こうすることにしたの。"}),
    Say(R, kCalvessaSlot, kBolinzerSlot, {"私には調べたいことがあるの。", "その間、容疑者に", "うろうろされては困るのよ。", "分かるでしょう？"}),
    Say(L, kCalvessaSlot, kBolinzerSlot, {"分からないわよ。", "それで、私たちを", "どうするつもり？"}),
    Say(R, kCalvessaSlot, kBolinzerSlot, {"私の調べが終わるまで、", "足止めさせてもらうわ。"}),
    Say(R, kCalvessaSlot, kBolinzerSlot, {"この先に四層への階段があって、", "さらにその先には", "五層への階段があるわ。"}),
    Say(R, kCalvessaSlot, kBolinzerSlot, {"五層への階段に通じる", "転送の魔法陣を、", "しばらく封印させてもらったの。"}),
    Say(R, kCalvessaSlot, kBolinzerSlot, {"封印を解きたければ、", "三層と四層をさまよう", "私の人形四体を倒すことね。"}),
    Say(R, kCalvessaSlot, kBolinzerSlot, {"それじゃ、ごきげんよう。"}),
    Own(),  // she slides off to the right over her last words
    Say(L, kCalvessaSlot, 0, {"…………。"}),
    Say(L, kCalvessaSlot, 0, {"ああもう！", "なんなのよ、あいつは！"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"あっはっは！", "私を下がらせておいて、", "結局お前がケンカを", "吹っかけてるじゃないか。"}),
    Say(L, kVestraneSlot, kDrubelleSlot, {"とにかく、人形を四体倒さないと", "先へは進めないみたいね。"}),
    Say(R, kVestraneSlot, kCalvessaSlot, {"やっぱり、", "また面倒なことになったわね。"}),
    Say(R, kVestraneSlot, kCalvessaSlot, {"それにしても、私たちを", "犯人扱いしたことは", "絶対に忘れないんだから。"}),
};

// Plays the Own() row of kTalk. It borrows the page of the row before it, so such a row can't
// stand first in a table: index - 1 would fall outside. Here it is row 24, at step 20 + 24 × 10 =
// 260, and shows the farewell of row 23 again.
int LeaveStep(CEvent& e, const Scene& scene, int index) {
  CountUp(e, kLeaveFrames);
  // Only the right-hand position depends on the counter; the listener on the left stays at -16.
  DrawPageAt(e, scene.steps[index - 1].page, -16, 340 + kLeavePerFrame * e.frameCounter);
  // A press counts only after the slide is complete. Until then the scene is reported as running
  // and the step stays put.
  if (e.frameCounter < kLeaveFrames || !DecidePressed(e)) return kSceneRunning;
  // Moves on to the row after this one, whose page has an empty right side now that she has gone.
  return AdvanceScene(e, scene, index, 0);
}

constexpr Scene kCallScene = MakeScene(304, kCall, 10);
constexpr Scene kQuarrelScene = MakeScene(304, kQuarrel, 1).NumberedFrom(kQuarrelStep);
// The only scene here that is given LeaveStep, since it is the only table with an Own() row. Its
// 31 rows take steps 20 to 320.
constexpr Scene kTalkScene = MakeScene(304, kTalk, 10, {}, LeaveStep).NumberedFrom(kTalkStep);
[[maybe_unused]] const bool kCallChecked = RegisterScene(kCallScene);
[[maybe_unused]] const bool kQuarrelChecked = RegisterScene(kQuarrelScene);
[[maybe_unused]] const bool kTalkChecked = RegisterScene(kTalkScene);

}  // namespace event304

CEvent304::CEvent304(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(10), Portrait(9)});
}

int CEvent304::Run() {
  using namespace event304;
  if (step < kQuarrelStep) {
    // The jump from one scene to the next happens on the finishing frame, which still closes
    // normally; the next scene's first page appears on the following call.
    if (PlaySceneStep(*this, kCallScene) == kSceneFinished) GoTo(*this, kQuarrelStep, 0);
  } else if (step < kTalkStep) {
    if (PlaySceneStep(*this, kQuarrelScene) == kSceneFinished) GoTo(*this, kTalkStep, 0);
  } else if (PlaySceneStep(*this, kTalkScene) == kSceneFinished) {
    CEventList& list = *eventList;
    SetState(list, 304, EventDone);
    // All seven are armed together on the last frame, so none of them is set going by this scene
    // while the talk is still running.
    SetStates(list, {308, 408, 409, 410, 411, 412, 413}, EventArmed);
    // The result is dropped here because the footer has to be drawn afterwards; the 1 returned
    // below reports the end instead.
    EndDungeonScript(*this, kNoTpCheck);
    // This scene's last frame keeps its footer.
    DrawDungeonFooter(*this, 3);
    return 1;
  }
  return FinishDungeonFrame(*this, 3);
}
