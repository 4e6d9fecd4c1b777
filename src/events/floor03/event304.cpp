// Floor 3: Bolinzer stops the party, takes it for the cause of the strange
// space and seals the circle towards floor 5's stairs until her four dolls
// are beaten; she slides off, and the party grumbles. It arms the dolls, the
// warps of floor 4 and the scene in which she joins.
#include "dungeon/event_list.h"
#include "events/floor03/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Bolinzer = 3;
constexpr int Vestrane = 4;
constexpr int kQuarrelStep = 10;  // steps 10, 11, 12
constexpr int kTalkStep = 20;     // then 20-320 in tens
constexpr int kLeaveFrames = 30;
constexpr int kLeavePerFrame = 12;

constexpr SceneStep kCall[] = {
    Say(L, 0, 0, {"ちょっと待ちなさい！"}),
};
constexpr SceneStep kQuarrel[] = {
    Say(R, 0, Calvessa, {"だ、誰！？"}),
    Say(L, Vestrane, Calvessa, {"敵襲！？"}),
    Say(R, Vestrane, Calvessa, {"すぐ敵だと決めつけないの。", "まずは相手を確かめてからでも", "遅くないでしょ。"}),
};
constexpr SceneStep kTalk[] = {
    Say(L, Drubelle, Calvessa, {"パンパカパーン！", "……ってのは冗談で、みんな落ち着けよ。"}),
    Say(R, Drubelle, Bolinzer, {"何よ、その間の抜けた音は。", "ふざけているのかしら？"}),
    Say(L, Drubelle, Bolinzer, {"げっ、Bolinzerじゃないか！"}),
    Say(R, Drubelle, Bolinzer, {"……私、もしかして", "馬鹿にされているのかしら？"}),
    Say(L, Calvessa, Bolinzer, {"気にしないで。", "Drubelleはいつも", "こんな感じだから。"}),
    Say(R, Calvessa, Drubelle, {"だいたい、避けて通れない場所に", "イベントを置いておいて", "「待ちなさい」はないだろ。", "寂しいなら素直にそう言えよ。"}),
    Say(L, Bolinzer, Drubelle, {"な、なんですって！？"}),
    Say(R, Bolinzer, Calvessa, {"Drubelle、あんたがいると", "話がややこしくなるから、", "ちょっと下がってて。"}),
    Say(L, Drubelle, Calvessa, {"へいへい、", "邪魔者は退散するぜ。"}),
    Say(R, Drubelle, Calvessa, {"はぁ……。"}),
    Say(L, Bolinzer, Calvessa, {"あなたも苦労しているのね。"}),
    Say(R, Bolinzer, Calvessa, {"なんだか、あんたのせいで", "もっと苦労しそうな気がするわ。"}),
    Say(R, Bolinzer, Calvessa, {"で、何の用？", "まさか私たちが異変の犯人だ", "なんて言うつもりじゃないわよね？"}),
    Say(L, Bolinzer, Calvessa, {"聞かれてもいないのに", "自分から言い出すなんて怪しいわね。", "ええ、そのまさかよ。", "あなたたちを疑っているわ。"}),
    Say(R, Bolinzer, Vestrane, {"ほら、", "みんなそう思ってるじゃない。"}),
    Say(L, Calvessa, Vestrane, {"……なんで嬉しそうなのよ。"}),
    Say(R, Calvessa, Bolinzer, {"もちろん、あなたたちが", "素直に白状するなんて", "最初から思っていないわ。", "だから、こうすることにしたの。"}),
    Say(R, Calvessa, Bolinzer, {"私には調べたいことがあるの。", "その間、容疑者に", "うろうろされては困るのよ。", "わかるでしょう？"}),
    Say(L, Calvessa, Bolinzer, {"わからないわよ。", "それで、私たちを", "どうするつもり？"}),
    Say(R, Calvessa, Bolinzer, {"私の調べが終わるまで、", "足止めさせてもらうわ。"}),
    Say(R, Calvessa, Bolinzer, {"この先に四層への階段があって、", "さらにその先には", "五層への階段があるわ。"}),
    Say(R, Calvessa, Bolinzer, {"五層への階段へ向かうための", "転送の魔法陣を、", "しばらく封印させてもらったの。"}),
    Say(R, Calvessa, Bolinzer, {"封印を解きたければ、", "三層と四層をさまよう", "私の人形四体を倒すことね。"}),
    Say(R, Calvessa, Bolinzer, {"それじゃ、ごきげんよう。"}),
    Own(),  // she slides off to the right over her last words
    Say(L, Calvessa, 0, {"…………。"}),
    Say(L, Calvessa, 0, {"ああもう！", "なんなのよ、あいつは！"}),
    Say(R, Calvessa, Drubelle, {"あっはっは！", "私を下がらせておいて、", "結局お前が喧嘩を", "吹っかけてるじゃないか。"}),
    Say(L, Vestrane, Drubelle, {"とにかく、人形を四体倒さないと", "先へは進めないみたいね。"}),
    Say(R, Vestrane, Calvessa, {"やっぱり、", "また面倒なことになったわね。"}),
    Say(R, Vestrane, Calvessa, {"それにしても、私たちを", "犯人扱いしたことは", "絶対に忘れないんだから。"}),
};

int LeaveStep(CEvent& e, const Scene& scene, int index) {
  CountUp(e, kLeaveFrames);
  DrawPageAt(e, scene.steps[index - 1].page, -16, 340 + kLeavePerFrame * e.frameCounter);
  if (e.frameCounter < kLeaveFrames || !DecidePressed(e)) return kSceneRunning;
  return AdvanceScene(e, scene, index, 0);
}

constexpr Scene kCallScene = MakeScene(304, kCall, 10);
constexpr Scene kQuarrelScene = MakeScene(304, kQuarrel, 1).NumberedFrom(kQuarrelStep);
constexpr Scene kTalkScene = MakeScene(304, kTalk, 10, {}, LeaveStep).NumberedFrom(kTalkStep);
[[maybe_unused]] const bool kCallChecked = RegisterScene(kCallScene);
[[maybe_unused]] const bool kQuarrelChecked = RegisterScene(kQuarrelScene);
[[maybe_unused]] const bool kTalkChecked = RegisterScene(kTalkScene);

}  // namespace

CEvent304::CEvent304(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(10), Portrait(9)});
}

int CEvent304::Run() {
  if (step < kQuarrelStep) {
    if (PlaySceneStep(*this, kCallScene) == kSceneFinished) GoTo(*this, kQuarrelStep, 0);
  } else if (step < kTalkStep) {
    if (PlaySceneStep(*this, kQuarrelScene) == kSceneFinished) GoTo(*this, kTalkStep, 0);
  } else if (PlaySceneStep(*this, kTalkScene) == kSceneFinished) {
    CEventList& list = *eventList;
    SetState(list, 304, EventDone);
    SetStates(list, {308, 408, 409, 410, 411, 412, 413}, EventArmed);
    EndDungeonScript(*this, kNoTpCheck);
    // This scene's last frame keeps its footer.
    DrawDungeonFooter(*this, 3);
    return 1;
  }
  return FinishDungeonFrame(*this, 3);
}
