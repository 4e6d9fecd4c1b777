// Floor 9: Ismerda's barrier. Without Pirrow in the party it turns the party
// back to the cell before it under the white fade, and the party guesses who
// set it (the event waits for the next try). With Pirrow it does not work,
// and she explains it; the cell is free from then on.
#include "dungeon/event_list.h"
#include "events/floor09/events.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event907 {

// Plays one of two scenes, the first behind a white fade that hides a move of the party. The step
// number drives everything: 0 chooses, 10 raises the fade, 20 moves the party, 30 lowers the fade,
// 40 to 120 are the guessing and 200 to 380 the explanation. Run draws the view itself up to step
// 30 and leaves it to the scene player after that. Only the explanation marks the event done.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;
constexpr int kPirrowSlot = 4;
// Index into the roster flags, and her portrait number too; within the scenes she is slot 4.
constexpr int kPirrowChara = 5;
constexpr int kRiseStep = 10;
constexpr int kMoveStep = 20;
constexpr int kFallStep = 30;
constexpr int kGuessStep = 40;
// The guessing starts at 40 and has nine entries, the last at 120. Up to sixteen would fit below
// 200 before Run took one for the explanation.
constexpr int kExplainStep = 200;
constexpr int kFadeFrames = 40;
// The cell is fixed, not worked out from where the party came from, so it has to be changed along
// with the map.
constexpr int kBackX = 18;
constexpr int kBackY = 11;

constexpr SceneStep kGuess[] = {
    Say(L, kCalvessaSlot, 0, {"……あれ？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"おい、どうなってるんだ？"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"おかしいわね。", "魔法が働いている気配は", "感じなかったけど。"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"道に迷わせる結界かもしれないわ。", "相当な腕の持ち主の仕業ね。", "油断できないわ。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"Kwellithのところの仕業かもね。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"Kwellithの家に行こうとして", "迷ったときと", "同じ感じがするわ。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"Kwellith、Ismerda、Pirrow……", "ありそうな話ね。"}),
    Say(R, kHembrelSlot, kDrubelleSlot, {"だったら話は早いぜ。", "あいつらを見つけて", "締め上げればいいんだ。"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"そうね。", "でも、どこにいるのかしら？"}),
};
constexpr SceneStep kExplain[] = {
    Say(L, kPirrowSlot, 0, {"あっ、これは……"}),
    Say(R, kPirrowSlot, kCalvessaSlot, {"Pirrow、", "どうかしたの？"}),
    Say(L, kPirrowSlot, kCalvessaSlot, {"これ、Ismerda様の結界です。"}),
    Say(R, kPirrowSlot, kDrubelleSlot, {"結界？", "何も感じないけどな。"}),
    Say(L, kPirrowSlot, kDrubelleSlot, {"道をふさぐ結界じゃなくて、", "道に迷わせる結界なんです。", "目的の場所から遠ざけるんですよ。"}),
    Say(L, kPirrowSlot, kDrubelleSlot, {"わたしたちのお屋敷も", "そうなんです。", "どれだけ探しても、", "誰にも見つけられないんですよ。"}),
    Say(R, kPirrowSlot, kDrubelleSlot, {"へえ、Ismerdaも", "なかなかやるじゃないか。"}),
    Say(L, kPirrowSlot, kDrubelleSlot, {"えへん。", "すごいでしょう？"}),
    Say(R, kPirrowSlot, kDrubelleSlot, {"なんでお前が威張るんだ？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"で、Pirrow。", "どうやって通ればいいの？"}),
    Say(R, kCalvessaSlot, kPirrowSlot, {"何もしなくていいんです。"}),
    Say(L, kDrubelleSlot, kPirrowSlot, {"はあ？"}),
    Say(R, kDrubelleSlot, kPirrowSlot, {"この結界は、わたしが一緒だと", "効かないように", "作られているんです。"}),
    Say(R, kDrubelleSlot, kPirrowSlot, {"そうじゃないと、", "わたしまでお屋敷に", "帰れなくなっちゃいますから。"}),
    Say(L, kDrubelleSlot, kPirrowSlot, {"だったら、", "大騒ぎすることも", "なかったじゃないか。"}),
    Say(R, kDrubelleSlot, kPirrowSlot, {"でも、すごい結界なんですよ？"}),
    Say(L, kCalvessaSlot, kPirrowSlot, {"はあ……", "何なのよ、もう。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"Pirrow、お前の主人は", "本当に大したもんだよ。"}),
    Say(L, kPirrowSlot, kDrubelleSlot, {"えへへ。"}),
};
constexpr Scene kGuessScene = MakeScene(907, kGuess, 10).NumberedFrom(kGuessStep);
constexpr Scene kExplainScene = MakeScene(907, kExplain, 10).NumberedFrom(kExplainStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kGuessScene) && RegisterScene(kExplainScene);

}  // namespace event907

CEvent907::CEvent907(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(4), Portrait(5)});
}

int CEvent907::Run() {
  using namespace event907;
  CEventList& list = *eventList;
  // The steps before 40 play no scene, so the view is drawn here, ahead of the footer and the fade
  // that go over it.
  if (step < kGuessStep) DrawDungeonView(*this);
  switch (step) {
    case 0:
      // The roster decides on the first frame, which shows the view alone.
      step = list.party->joined[kPirrowChara] == 0 ? kRiseStep : kExplainStep;
      break;
    case kRiseStep:
      // The counter climbs to 40 and keeps that value through the move, so the fade is at its
      // height when the party changes cells.
      CountUp(*this, kFadeFrames);
      if (frameCounter == kFadeFrames) step = kMoveStep;
      break;
    case kMoveStep:
      // This frame's view was drawn before the move; the new cell first shows in the next frame,
      // when the fade has only begun to fall.
      MoveParty(*this, kBackX, kBackY);
      step = kFallStep;
      break;
    case kFallStep:
      CountDown(*this);
      // Steps from 40 lie outside the fade's range, so the guessing starts on a clear view.
      if (frameCounter == 0) GoTo(*this, kGuessStep, 0);
      break;
    default:
      // Every step without a case of its own lands here, and 200 divides the two scenes: 120 is
      // still the guessing, 200 already the explanation.
      if (step < kExplainStep) {
        // Turned back: nothing written, the barrier works again next time.
        if (PlaySceneStep(*this, kGuessScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
      } else if (PlaySceneStep(*this, kExplainScene) == kSceneFinished) {
        SetState(list, 907, EventDone);
        return EndDungeonScript(*this, kNoTpCheck);
      }
      break;
  }
  DrawDungeonFooter(*this, 9);
  // Drawn last to lie over view and footer. The test reads the step as the switch left it, so the
  // frame that goes on to 40 draws no fade.
  if (step > 0 && step <= kFallStep) DrawWhiteFade(*this);
  // Zero keeps the script going, unlike the 1 that event800 returns at its end.
  return 0;
}
