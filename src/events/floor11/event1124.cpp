// Floor 11: Pirrow crawls into a hole in the wall and comes back startled by
// a wicked soul. Until she has fought more than 200 battles that is all;
// afterwards she saw a black cat too, and both vanished in a flash of light.
#include "events/floor11/events.h"
#include "events/scene.h"
#include "events/soul_thread.h"

using namespace script;

namespace event1124 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kPirrowSlot = 3;
constexpr int kPirrowChara = 5;

// Pirrow finds the hole and comes back out of it: both versions open so.
constexpr SceneStep kIntoTheHole[] = {
    Say(L, kPirrowSlot, 0, {"にゃっ、こんなところに", "壁の穴がありますよ。"}),
    Say(R, kPirrowSlot, kCalvessaSlot, {"それがどうしたのよ。"}),
    Say(L, kPirrowSlot, kCalvessaSlot, {"ちょっと入ってみますね。", "うにゃ、ちょうどいい大きさです。"}),
    Say(R, kPirrowSlot, kCalvessaSlot, {"こら、Pirrow！", "奥まで入っちゃ駄目よ。", "聞いてるの？"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"猫だから仕方ないけどな。", "でも、今は探索の途中だぜ。", "まったく……"}),
    Say(R, kDrubelleSlot, kPirrowSlot, {"にゃーっ！"}),
    Say(L, kDrubelleSlot, kPirrowSlot, {"お、戻ってきたか。"}),
};
constexpr SceneStep kHoleEnd[] = {
    Say(R, kDrubelleSlot, kPirrowSlot, {"穴の向こうに、", "悪そうな魂がいたんですよ。"}),
    Say(L, kCalvessaSlot, kPirrowSlot, {"悪い霊なんて、今まで", "さんざん吹き飛ばしてきたじゃない。", "今さらでしょ。"}),
    Say(R, kCalvessaSlot, kPirrowSlot, {"それはそうですけど、", "びっくりしたんです。"}),
    Say(L, kCalvessaSlot, kPirrowSlot, {"Pirrow、", "私たちは一緒に動いてるの。", "勝手に離れないこと。"}),
    Say(R, kCalvessaSlot, kPirrowSlot, {"うにゃ……", "この階層は本当に", "面倒なところですね。"}),
    Say(L, kDrubelleSlot, kPirrowSlot, {"……聞いてないな、こりゃ。"}),
};
constexpr SceneStep kBlackCatEnd[] = {
    Say(R, kDrubelleSlot, kPirrowSlot, {"穴の向こうに悪そうな魂がいて、", "そしたら黒猫が出てきて、", "フーッて威嚇したんです。", "もう、びっくりしました。"}),
    Say(R, kDrubelleSlot, kPirrowSlot, {"その黒猫がピカッと光ったら、", "魂も黒猫も", "いなくなっちゃったんですよ。", "不思議ですよね。"}),
    kHoleEnd[3],
    Say(R, kCalvessaSlot, kPirrowSlot, {"本当にびっくりしたんですよ。", "あの黒猫は何だったんでしょう？"}),
    kHoleEnd[5],
};
constexpr auto kHole = JoinSteps(kIntoTheHole, kHoleEnd);
constexpr auto kBlackCat = JoinSteps(kIntoTheHole, kBlackCatEnd);
constexpr Scene kHoleScene = SceneOf(1124, kHole, 10).NumberedFrom(10);
constexpr Scene kBlackCatScene = SceneOf(1124, kBlackCat, 10).NumberedFrom(300);
[[maybe_unused]] const bool kChecked = RegisterScene(kHoleScene) && RegisterScene(kBlackCatScene);
constexpr SoulSighting kSighting = {.eventNo = 1124,
                                    .keyChara = kPirrowChara,
                                    .shortScene = &kHoleScene,
                                    .fullScene = &kBlackCatScene};

}  // namespace event1124

CEvent1124::CEvent1124(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(event1124::kPirrowChara)});
}

int CEvent1124::Run() { return RunSoulSighting(*this, event1124::kSighting); }
