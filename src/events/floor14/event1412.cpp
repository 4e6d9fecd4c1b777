// Floor 14: back at Torvish's cell. With the six shards of sake-smelling
// pottery found on floors 3-12, she smells them on Drubelle, takes back the
// pieces of her gourd and joins to repay the party; without all six she
// only asks after them, and the event waits for another visit.
#include "dungeon/event_list.h"
#include "events/floor14/events.h"
#include "events/scene.h"

using namespace script;

namespace event1412 {

// Slots count from 1 in the order of the constructor's LoadPictures list, so kTorvishSlot 3 is its
// third entry, Portrait(28). Reordering that list without these constants would put the wrong face
// to a line. Slot 0 in a Say stands for nobody pictured.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kTorvishSlot = 3;
// The number she joins under, not a picture slot: JoinCharaWithPresets takes 28, while the Say
// lines take slot 3.
constexpr int kTorvishChara = 28;
constexpr int kRefusalStep = 10;
// Serves both as the join scene's first step and as the border Run tests: below it the refusal
// plays, from it on the join. The refusal's steps, counted up from 10, must therefore stay under
// 300.
constexpr int kJoinStep = 300;

// The finds of the shard notes, in floor order.
constexpr int kShardFinds[] = {324, 618, 774, 917, 1122, 1230};

// Applied once, when the join scene ends. The six resist values are told apart by position alone,
// so their order matters.
constexpr JoinPresets kTorvish = {
    .recoveryRate = 14,
    .resist = {69, 165, 159, 162, 160, 60},
    .poisonResist = 24,
    .paralysisResist = 24,
    .silenceResist = 12,
    .deathResist = 12,
    .debuffResist = 6,
    .maxTp = 16,
};

// Played when a shard is still to be found. It ends without a join notice, and Run changes no
// event state after it.
constexpr SceneStep kRefusal[] = {
    Say(L, kTorvishSlot, 0, {"ん……？　またあんたたちかい。", "瓢箪の欠片は見つかったのかな？", "全部そろわないと直せないんだよ。"}),
    Say(R, kTorvishSlot, kCalvessaSlot, {"……まだみたいね。出直しましょ。"}),
};

constexpr SceneStep kJoin[] = {
    Say(L, kTorvishSlot, 0, {"くんくん……。", "この匂い……酒の匂いだ！", "それも、私の瓢箪の匂いじゃないか。"}),
    Say(L, kTorvishSlot, 0, {"ちょっと、そこのあんた。", "何か持ってるだろう？"}),
    Say(R, kTorvishSlot, kDrubelleSlot, {"ん？　私か？", "ああ、これのことか。"}),
    Say(R, kTorvishSlot, kDrubelleSlot, {"あちこちで拾った欠片だぜ。", "全部で六つある。", "酒の匂いがするから取っといたんだ。"}),
    Say(L, kTorvishSlot, kDrubelleSlot, {"それだよ、それ！", "私の瓢箪の欠片さ。", "返してくれないかな！"}),
    Say(R, kTorvishSlot, kCalvessaSlot, {"ただで返すわけにはいかないわね。", "こっちも苦労して", "集めてきたんだから。", "何かお礼があってもいいでしょ？"}),
    Say(L, kTorvishSlot, kCalvessaSlot, {"お礼？"}),
    Say(R, kTorvishSlot, kCalvessaSlot, {"探索を手伝いなさいよ。"}),
    Say(L, kTorvishSlot, kCalvessaSlot, {"なんだ、そんなことか。", "いいよ、手伝ってあげるさ。"}),
    Say(R, kTorvishSlot, kDrubelleSlot, {"待てよ。", "この欠片は私が拾ったんだぜ。", "勝手に決めるなよ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"あんた、そんなものを持ってて", "どうするつもりなのよ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"酒の神様の持ち物かもしれないぞ。", "持ってるだけで", "いい酒にありつけるかもしれないぜ。", "手放すなんてもったいないだろ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"……まあ、持ち主が", "見つかったんなら仕方ないか。"}),
    Say(L, kTorvishSlot, kDrubelleSlot, {"話の分かる魔法使いじゃないか。", "助かるよ。"}),
    Say(R, kTorvishSlot, kDrubelleSlot, {"その代わり、", "直ったら一杯飲ませろよ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"結局、お酒なのね。", "あんたたちって、", "ほんとにお酒のことばっかり。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"酒は大事だぜ。", "それに、酒がいくらでも湧く", "瓢箪なんて、", "夢みたいな話じゃないか。"}),
    Say(L, kTorvishSlot, kDrubelleSlot, {"ほら、欠片をこっちに。", "……うん、全部そろってる。", "これなら元に戻せそうだよ。", "ありがとうな。"}),
    Say(R, kTorvishSlot, kCalvessaSlot, {"直るの？", "よかったじゃない。"}),
    Say(L, kTorvishSlot, kCalvessaSlot, {"ぷはーっ！　やっぱり酒はうまいな！"}),
    Say(R, kTorvishSlot, kDrubelleSlot, {"……もう飲んでるのかよ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"ちょっと、約束は", "忘れてないでしょうね？", "ちゃんと探索を", "手伝ってもらうわよ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"酒を飲んだら", "やる気が出たみたいだぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"それならいいわ。", "この先はどんどん", "敵も強くなってるし、", "人手は多いほうがいいもの。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"というわけで、", "これからよろしく頼むわよ。", "酔っ払いさん。"}),
    Say(R, kCalvessaSlot, kTorvishSlot, {"任せときなって。"}),
    Say(L, kCalvessaSlot, kTorvishSlot, {"……本当に大丈夫なの？"}),
    Say(R, kCalvessaSlot, kTorvishSlot, {"大丈夫さ。", "酒さえあれば、", "私はいくらでも戦えるよ。"}),
    Say(R, kCalvessaSlot, kTorvishSlot, {"欠片を集めてくれたお礼に、", "私の力を", "たっぷり見せてあげるさ。"}),
    Say(R, kCalvessaSlot, kTorvishSlot, {"それじゃ、", "まずは一杯飲んでから", "出発しようか。"}),
    Say(L, kCalvessaSlot, kTorvishSlot, {"……先が思いやられるわ。", "まあいいわ、行きましょ。"}),
    JoinNotice("Torvishが仲間に加わった！"),
};
// Both scenes belong to event 1412 and differ in where their steps start, which lets the single
// step counter tell them apart.
constexpr Scene kRefusalScene = MakeScene(1412, kRefusal, 10).NumberedFrom(kRefusalStep);
constexpr Scene kJoinScene = MakeScene(1412, kJoin, 10).NumberedFrom(kJoinStep);
// Nothing reads these two flags; they exist so that RegisterScene is called for each scene.
[[maybe_unused]] const bool kRefusalChecked = RegisterScene(kRefusalScene);
[[maybe_unused]] const bool kJoinChecked = RegisterScene(kJoinScene);

}  // namespace event1412

CEvent1412::CEvent1412(CEventList* list) { LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(28)}); }

// Called once per frame, with step carrying the progress between calls. The first call picks a
// way, later calls play that way's scene, and the call that finishes it ends the script.
int CEvent1412::Run() {
  using namespace event1412;
  // Drawn ahead of the branch, so the frame that merely picks a way shows the dungeon too.
  DrawDungeonView(*this);
  if (step == 0) {
    // Decided once per visit. With five of the six finds done step becomes 10 and she refuses;
    // with the sixth it becomes 300 and she joins. The chosen scene starts on the next call.
    step = AllDone(*eventList, kShardFinds) ? kJoinStep : kRefusalStep;
  } else if (step < kJoinStep) {
    // Refused: nothing written, so the event waits for the next visit.
    if (RunSceneStep(*this, kRefusalScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
  } else if (RunSceneStep(*this, kJoinScene) == kSceneFinished) {
    // Reached only after the join notice, the last entry of kJoin, so she becomes a member when
    // the player has been told. Marking 1412 done in the same frame keeps the join from being
    // played again.
    JoinCharaWithPresets(*eventList, kTorvishChara, kTorvish);
    SetState(*eventList, 1412, EventDone);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 14);
}
