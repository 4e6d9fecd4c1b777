// Floor 9: Ismerda's barrier. Without Pirrow in the party it turns the party
// back to the cell before it under the white fade, and the party guesses who
// set it (the event waits for the next try). With Pirrow it does not work,
// and she explains it; the cell is free from then on.
#include "dungeon/event_list.h"
#include "events/floor09/events.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Hembrel = 3;
constexpr int Pirrow = 4;
constexpr int kPirrowChara = 5;
constexpr int kRiseStep = 10;
constexpr int kMoveStep = 20;
constexpr int kFallStep = 30;
constexpr int kGuessStep = 40;
constexpr int kExplainStep = 200;
constexpr int kFadeFrames = 40;
constexpr int kBackX = 18;
constexpr int kBackY = 11;

constexpr SceneStep kGuess[] = {
    Say(L, Calvessa, 0, {"……あれ？"}),
    Say(R, Calvessa, Drubelle, {"おい、どうなってるんだ？"}),
    Say(L, Hembrel, Drubelle, {"おかしいわね。", "魔法が働いている気配は", "感じなかったけど。"}),
    Say(L, Hembrel, Drubelle, {"道に迷わせる結界かも", "しれないわ。相当な", "腕の持ち主の仕業ね。"}),
    Say(R, Hembrel, Calvessa, {"あの一家の仕業かもね。"}),
    Say(R, Hembrel, Calvessa, {"Kwellithの家に行こうとして", "迷ったときと", "同じ感じがするわ。"}),
    Say(L, Hembrel, Calvessa, {"Kwellith、Ismerda、Pirrow……", "ありそうな話ね。"}),
    Say(R, Hembrel, Drubelle, {"だったら話は早いぜ。", "あいつらを見つけて", "締め上げればいいんだ。"}),
    Say(L, Hembrel, Drubelle, {"そうね。", "でも、どこにいるのかしら？"}),
};
constexpr SceneStep kExplain[] = {
    Say(L, Pirrow, 0, {"あっ、これは……"}),
    Say(R, Pirrow, Calvessa, {"Pirrow、", "どうかしたの？"}),
    Say(L, Pirrow, Calvessa, {"これ、Ismerda様の結界です。"}),
    Say(R, Pirrow, Drubelle, {"結界？", "何も感じないけどな。"}),
    Say(L, Pirrow, Drubelle, {"道をふさぐ結界じゃなくて、", "道に迷わせる結界なんです。", "目的の場所から遠ざけるんですよ。"}),
    Say(L, Pirrow, Drubelle, {"わたしたちのお屋敷も", "そうなんです。", "どれだけ探しても、", "誰にも見つけられないんですよ。"}),
    Say(R, Pirrow, Drubelle, {"へえ、Ismerdaも", "なかなかやるじゃないか。"}),
    Say(L, Pirrow, Drubelle, {"えへん。", "すごいでしょう？"}),
    Say(R, Pirrow, Drubelle, {"なんでお前が威張るんだ？"}),
    Say(L, Calvessa, Drubelle, {"で、Pirrow。", "どうやって通ればいいの？"}),
    Say(R, Calvessa, Pirrow, {"何もしなくていいんです。"}),
    Say(L, Drubelle, Pirrow, {"はあ？"}),
    Say(R, Drubelle, Pirrow, {"この結界は、わたしが一緒にいると", "効かないようになって", "いるんです。"}),
    Say(R, Drubelle, Pirrow, {"そうじゃないと、", "わたしまでお屋敷に", "帰れなくなっちゃいますから。"}),
    Say(L, Drubelle, Pirrow, {"だったら、", "大騒ぎすることも", "なかったじゃないか。"}),
    Say(R, Drubelle, Pirrow, {"でも、すごい結界なんですよ？"}),
    Say(L, Calvessa, Pirrow, {"はぁ……", "何なのよ、もう。"}),
    Say(R, Calvessa, Drubelle, {"お前の主人は、", "本当に大したもんだよ。"}),
    Say(L, Pirrow, Drubelle, {"えへへ。"}),
};
constexpr Scene kGuessScene = MakeScene(907, kGuess, 10).NumberedFrom(kGuessStep);
constexpr Scene kExplainScene = MakeScene(907, kExplain, 10).NumberedFrom(kExplainStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kGuessScene) && RegisterScene(kExplainScene);

}  // namespace

CEvent907::CEvent907(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(4), Portrait(5)});
}

int CEvent907::Run() {
  CEventList& list = *eventList;
  if (step < kGuessStep) DrawDungeonView(*this);
  switch (step) {
    case 0:
      // The roster decides on the first frame, which shows the view alone.
      step = list.party->joined[kPirrowChara] == 0 ? kRiseStep : kExplainStep;
      break;
    case kRiseStep:
      CountUp(*this, kFadeFrames);
      if (frameCounter == kFadeFrames) step = kMoveStep;
      break;
    case kMoveStep:
      MoveParty(*this, kBackX, kBackY);
      step = kFallStep;
      break;
    case kFallStep:
      CountDown(*this);
      if (frameCounter == 0) GoTo(*this, kGuessStep, 0);
      break;
    default:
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
  if (step > 0 && step <= kFallStep) DrawWhiteFade(*this);
  return 0;
}
