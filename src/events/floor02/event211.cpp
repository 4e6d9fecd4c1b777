// Floor 2: Glimova at the block cannot undo her own ice; it must be carried
// somewhere sunny. With Dasthea in the roster she carries it off and Ondrala's
// join on floor 1 opens; without her the question stays with event 212.
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/floor02/story.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace {

constexpr int kBlock = 1;
constexpr int Calvessa = 2;
constexpr int Drubelle = 3;
constexpr int Glimova = 4;
constexpr int Hembrel = 5;
constexpr int Dasthea = 6;
constexpr int kSlideFrames = 8;
constexpr int kSlidePerFrame = 80;
constexpr int kBranch = 24;
constexpr int kCarried = 31;
constexpr int kCarryFrames = 16;
constexpr int kCarryPerFrame = 50;
constexpr int kNoCarrier = 40;

constexpr SceneStep kSteps[] = {
    Own(),  // the block slides in
    Say(L, Calvessa, 0, {"で、Glimova。", "これをやったのはあなたなのね？"}),
    Say(R, Calvessa, Glimova, {"そうよ。"}),
    Say(L, Drubelle, Glimova, {"少しは悪びれろよ……"}),
    Say(R, Drubelle, Calvessa, {"今は少しでも人手が欲しいの。", "さっさと氷を溶かして、", "Ondralaを出してあげなさい。", "いいわね？"}),
    Say(L, Glimova, Calvessa, {"うん、それは分かったけど……", "あたいには無理よ。"}),
    Say(R, Glimova, Calvessa, {"そう、分かってくれて", "嬉しいわ。", "じゃあ早速……"}),
    Say(R, Glimova, Calvessa, {"……って、無理じゃ困るのよ！", "今すぐ何とかしなさい！"}),
    Say(L, Glimova, Calvessa, {"いたっ！", "蹴らないでよー！"}),
    Say(R, Glimova, Calvessa, {"うるさいわね、", "このおバカ。"}),
    Say(L, Glimova, Calvessa, {"バカって言った方が", "バカなのよ！", "このバーカバーカ！"}),
    Say(R, Glimova, Calvessa, {"なによ、", "バカバカバカバカ", "バーカ！"}),
    Say(L, Drubelle, Calvessa, {"バカの大安売りだな。", "そこまで言われると", "ありがたみがないぜ。"}),
    Say(R, Drubelle, Hembrel, {"ありがたみ、", "ではないと思うけど……"}),
    Say(R, Drubelle, Hembrel, {"とにかく、こうなることは", "最初から予想できて", "いたけどね。"}),
    Say(L, Calvessa, Hembrel, {"どういうこと？"}),
    Say(R, Calvessa, Drubelle, {"まあ落ち着けよ、Calvessa。"}),
    Say(L, Hembrel, Drubelle, {"Glimovaには、", "自分の氷を元に戻せないのよ。"}),
    Say(L, Hembrel, Drubelle, {"Glimovaの力は", "熱を奪うだけのもので、", "氷そのものを生み出したり", "消したりはできないの。"}),
    Say(L, Hembrel, Drubelle, {"だから、Glimovaに", "任せておいても", "Ondralaは", "元には戻らないわ。"}),
    Say(R, Hembrel, Glimova, {"じゃあ、あんたなら", "何とかできるっていうの？"}),
    Say(L, Hembrel, Glimova, {"火の魔法で", "溶かすことならできるけど……"}),
    Say(R, Hembrel, Drubelle, {"そんなことしたら、", "中のOndralaまで丸焼きだぜ。"}),
    Say(R, Hembrel, Drubelle, {"日当たりのいい場所に", "置いておくのが一番だな。"}),
    Say(L, Hembrel, Drubelle, {"そうね。"}),
    Say(L, Hembrel, Drubelle, {"じゃあ、この氷はDastheaに", "運んでもらいましょう。"}),
    Say(R, Hembrel, Dasthea, {"ええっ！？", "私が運ぶんですか！？", "どこまでですか？"}),
    Say(L, Hembrel, Dasthea, {"それが、", "まだ分からないのよ。", "いい場所が見つかるまで、ね。"}),
    Say(R, Hembrel, Dasthea, {"そんなぁ……", "重いし冷たいし……"}),
    Say(L, Hembrel, Dasthea, {"それで？", "何か問題でも？"}),
    Say(R, Hembrel, Dasthea, {"……何でもありません。", "運ばせていただきます……"}),
    Own(),  // she carries the block away
    Say(L, Hembrel, Dasthea, {"じゃあ、行きましょうか。"}),
    Say(R, Hembrel, Calvessa, {"でも、あんな大きな氷、", "どこに持っていけばいいのかしら。"}),
    Say(L, Hembrel, Calvessa, {"運び屋さんが頑張ってるし、", "急がなくても大丈夫よ。"}),
    Say(R, Hembrel, Dasthea, {"ぐすん……"}),
};
// Without Dasthea, from step 40.
constexpr SceneStep kNobody[] = {
    Say(R, Hembrel, Calvessa, {"でも、この氷", "どこに持っていけばいいのかしら。"}),
    Say(L, Glimova, Calvessa, {"その前に、", "誰が運ぶのよ？"}),
    Say(L, Glimova, Calvessa, {"あたいは無理よ。", "最初に言っとくけど。"}),
    Say(L, Glimova, Calvessa, {"サボりたいわけじゃなくて、", "本当に持ち上がらないの。", "あたい、力はないから。"}),
    Say(R, Glimova, Calvessa, {"…………。"}),
    Say(L, Drubelle, Calvessa, {"Calvessaが運べよ。"}),
    Say(R, Drubelle, Calvessa, {"いやよ、Drubelleが運びなさい。"}),
    Say(L, Drubelle, Calvessa, {"…………。"}),
    Say(R, Drubelle, Hembrel, floor2::kErrandWish),
    Say(R, Drubelle, Hembrel, floor2::kErrandExample),
    Say(R, Drubelle, Hembrel, floor2::kErrandOnlyExample),
};
constexpr Scene kScene = MakeScene(211, kSteps, 1);
constexpr Scene kNobodyScene = MakeScene(211, kNobody, 1).NumberedFrom(kNoCarrier);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);
[[maybe_unused]] const bool kNobodyChecked = RegisterScene(kNobodyScene);

}  // namespace

CEvent211::CEvent211(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV205_Graph1.png"), Portrait(0), Portrait(1), Portrait(7), Portrait(4),
                Portrait(6)});
}

int CEvent211::Run() {
  DrawDungeonView(*this);
  if (step >= 1 && step < kCarried) floor2::DrawBlock(*this, kBlock, floor2::kBlockX);
  switch (step) {
    case 0:
      CountUp(*this, kSlideFrames);
      floor2::DrawBlock(*this, kBlock, floor2::kBlockStartX - kSlidePerFrame * frameCounter);
      if (frameCounter == kSlideFrames && DecidePressed(*this)) GoTo(*this, 1, 0);
      break;
    case kBranch:
      if (DialogueStep(*this, kSteps[kBranch].page)) {
        // Whether Dasthea can carry it is read here, once.
        if (eventList->party->joined[6] == 1) {
          GoTo(*this, kBranch + 1, frameCounter);
        } else {
          GoTo(*this, kNoCarrier, 0);
        }
      }
      break;
    case kCarried - 1:
      // The carrying goes on from the counter this page has reached.
      if (DialogueStep(*this, kSteps[kCarried - 1].page)) GoTo(*this, kCarried, frameCounter);
      break;
    case kCarried:
      CountUp(*this, kCarryFrames);
      floor2::DrawBlock(*this, kBlock, floor2::kBlockX - kCarryPerFrame * frameCounter);
      DrawPageAt(*this, kSteps[kCarried - 1].page, -16, 340);
      if (frameCounter == kCarryFrames) GoTo(*this, kCarried + 1, 0);
      break;
    default:
      if (step >= kNoCarrier) {
        if (RunSceneStep(*this, kNobodyScene) == kSceneFinished) {
          SetState(*eventList, 211, EventDone);
          SetState(*eventList, 212, EventArmed);
          return EndDungeonScript(*this, kNoTpCheck);
        }
      } else if (RunSceneStep(*this, kScene) == kSceneFinished) {
        SetStates(*eventList, {211, 212, 123, 124}, EventDone);
        SetState(*eventList, 125, EventArmed);
        return EndDungeonScript(*this, kNoTpCheck);
      }
      break;
  }
  return FinishDungeonFrame(*this, 2);
}
