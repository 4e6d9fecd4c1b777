// Floor 2: Glimova at the block cannot undo her own ice; it must be carried
// somewhere sunny. With Dasthea in the roster she carries it off and Ondrala's
// join on floor 1 opens; without her the question stays with event 212.
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/floor02/story.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event211 {

// Plays a talk that splits in two at step 24, depending on whether party->joined[6] is 1. The
// carrier's branch goes on in the same table up to step 35; the other jumps to a second table
// numbered from 40. Run moves the block itself, sliding it in at step 0 and away at step 31, and
// draws it at rest in between. Each branch has its own ending, which decides which event is armed
// next.
constexpr int kBlock = 1;
constexpr int kCalvessaSlot = 2;
constexpr int kDrubelleSlot = 3;
constexpr int kGlimovaSlot = 4;
constexpr int kHembrelSlot = 5;
constexpr int kDastheaSlot = 6;
constexpr int kSlideFrames = 8;
constexpr int kSlidePerFrame = 80;
// The last page both branches share, "そうね。". The carrier's branch starts on the next line of the
// table.
constexpr int kBranch = 24;
constexpr int kCarried = 31;
constexpr int kCarryFrames = 16;
constexpr int kCarryPerFrame = 50;
// kSteps has 36 entries, steps 0 to 35, so 36 to 39 are free. The table may not grow past step 39,
// or its steps would be taken for those of kNobody.
constexpr int kNoCarrier = 40;

constexpr SceneStep kSteps[] = {
    Own(),  // the block slides in
    Say(L, kCalvessaSlot, 0, {"で、Glimova。", "これをやったのはあんたなのね？"}),
    Say(R, kCalvessaSlot, kGlimovaSlot, {"そうよ。"}),
    Say(L, kDrubelleSlot, kGlimovaSlot, {"少しは悪びれろよ……"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"今は少しでも人手が欲しいの。", "さっさと氷を溶かして、", "Ondralaを出してあげなさい。", "いいわね？"}),
    Say(L, kGlimovaSlot, kCalvessaSlot, {"うん、それは分かったけど……", "あたいには無理よ。"}),
    Say(R, kGlimovaSlot, kCalvessaSlot, {"そう、分かってくれて", "嬉しいわ。", "じゃあ早速……"}),
    Say(R, kGlimovaSlot, kCalvessaSlot, {"……って、無理じゃ困るのよ！", "今すぐ何とかしなさい！"}),
    Say(L, kGlimovaSlot, kCalvessaSlot, {"いたっ！", "蹴らないでよー！"}),
    Say(R, kGlimovaSlot, kCalvessaSlot, {"うるさいわね、", "このおバカ。"}),
    Say(L, kGlimovaSlot, kCalvessaSlot, {"バカって言った方が", "バカなのよ！", "このバーカバーカ！"}),
    Say(R, kGlimovaSlot, kCalvessaSlot, {"なによ、", "バカバカバカバカ", "バーカ！"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"バカの大安売りだな。", "そこまで言われると", "ありがたみがないぜ。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"ありがたみ、", "ではないと思うけど……"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"とにかく、こうなることは", "最初から分かっていたわ。", "驚くことじゃないのよ。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"どういうこと？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"まあ落ち着けよ、Calvessa。"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"Glimovaには、", "自分の氷を元に戻せないのよ。"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"Glimovaの力は", "熱を奪うだけのもので、", "氷そのものを", "生み出すわけじゃないの。"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"だから、Glimovaに任せても", "Ondralaは元に戻らないわ。", "氷を溶かす手を", "ほかに考えないとね。"}),
    Say(R, kHembrelSlot, kGlimovaSlot, {"じゃあ、あんたなら", "何とかできるっていうの？"}),
    Say(L, kHembrelSlot, kGlimovaSlot, {"火の魔法で", "溶かすことならできるけど……"}),
    Say(R, kHembrelSlot, kDrubelleSlot, {"そんなことしたら、", "中のOndralaまで丸焼きだぜ。"}),
    Say(R, kHembrelSlot, kDrubelleSlot, {"日当たりのいい場所に", "置いておくのが一番だな。"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"そうね。"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"じゃあ、この氷はDastheaに", "運んでもらいましょう。"}),
    Say(R, kHembrelSlot, kDastheaSlot, {"ええっ！？", "私が運ぶんですか！？", "どこまでですか？"}),
    Say(L, kHembrelSlot, kDastheaSlot, {"それは、", "日の当たる場所までよ。", "着いたら、溶けるまで待つの。"}),
    Say(R, kHembrelSlot, kDastheaSlot, {"そんなぁ……", "重いし冷たいし……"}),
    Say(L, kHembrelSlot, kDastheaSlot, {"それで？", "何か問題でも？"}),
    Say(R, kHembrelSlot, kDastheaSlot, {"……何でもありません。", "運ばせていただきます……"}),
    Own(),  // she carries the block away
    Say(L, kHembrelSlot, kDastheaSlot, {"じゃあ、行きましょうか。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"でも、あんな大きな氷、", "日なたまで運びきれるのかしら。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"運び屋さんが頑張ってるし、", "急がなくても大丈夫よ。"}),
    Say(R, kHembrelSlot, kDastheaSlot, {"ぐすん……"}),
};
// Without Dasthea, from step 40.
constexpr SceneStep kNobody[] = {
    Say(R, kHembrelSlot, kCalvessaSlot, {"でも、日なたなんて、", "この近くにあったかしら？"}),
    Say(L, kGlimovaSlot, kCalvessaSlot, {"その前に、", "誰が運ぶのよ？"}),
    Say(L, kGlimovaSlot, kCalvessaSlot, {"あたいは無理よ。", "最初に言っとくけど。"}),
    Say(L, kGlimovaSlot, kCalvessaSlot, {"サボりたいわけじゃなくて、", "本当に持ち上がらないの。", "あたい、力はないから。"}),
    Say(R, kGlimovaSlot, kCalvessaSlot, {"…………。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"Calvessaが運べよ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"いやよ、Drubelleが運びなさい。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"…………。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, floor2::kErrandWish),
    Say(R, kDrubelleSlot, kHembrelSlot, floor2::kErrandExample),
    Say(R, kDrubelleSlot, kHembrelSlot, floor2::kErrandOnlyExample),
};
constexpr Scene kScene = MakeScene(211, kSteps, 1);
constexpr Scene kNobodyScene = MakeScene(211, kNobody, 1).NumberedFrom(kNoCarrier);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);
[[maybe_unused]] const bool kNobodyChecked = RegisterScene(kNobodyScene);

}  // namespace event211

// The block's picture comes first, so it is slot 1 and the portraits start at slot 2. Dasthea's
// portrait is loaded whether or not she is in the party, because the branch is not known yet.
CEvent211::CEvent211(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV205_Graph1.png"), Portrait(0), Portrait(1), Portrait(7), Portrait(4),
                Portrait(6)});
}

int CEvent211::Run() {
  using namespace event211;
  DrawDungeonView(*this);
  // Drawn before the switch, so the pages come on top of the block. Step 0 and kCarried are left
  // out because they draw it at a moving position; the steps after the carrying, and those from 40
  // on, have no block.
  if (step >= 1 && step < kCarried) floor2::DrawBlock(*this, kBlock, floor2::kBlockX);
  switch (step) {
    case 0:
      CountUp(*this, kSlideFrames);
      // The block comes 8 * 80 = 640 to the left in all. For it not to jump when step 1 takes
      // over, kBlockStartX - 640 has to equal kBlockX.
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
      // Moves 50 a frame, 16 * 50 = 800 in all, while the page of step 30 stays still beneath the
      // movement.
      floor2::DrawBlock(*this, kBlock, floor2::kBlockX - kCarryPerFrame * frameCounter);
      DrawPageAt(*this, kSteps[kCarried - 1].page, -16, 340);
      // Goes on by itself when the count is full; no press is needed, unlike the slide at step 0.
      if (frameCounter == kCarryFrames) GoTo(*this, kCarried + 1, 0);
      break;
    default:
      // The step number alone tells the branches apart, so joined is not looked at again after
      // step 24.
      if (step >= kNoCarrier) {
        if (RunSceneStep(*this, kNobodyScene) == kSceneFinished) {
          // Without a carrier this scene is over but the block is not dealt with, so 212 takes up
          // the question.
          SetState(*eventList, 211, EventDone);
          SetState(*eventList, 212, EventArmed);
          return EndDungeonScript(*this, kNoTpCheck);
        }
      } else if (RunSceneStep(*this, kScene) == kSceneFinished) {
        // 212 is closed without having been played, since the block is already gone. Event212 sets
        // the same states when its carrier scene ends.
        SetStates(*eventList, {211, 212, 123, 124}, EventDone);
        SetState(*eventList, 125, EventArmed);
        return EndDungeonScript(*this, kNoTpCheck);
      }
      break;
  }
  return FinishDungeonFrame(*this, 2);
}
