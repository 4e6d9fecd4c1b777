// Floor 1: the first visit to the sunny clearing, where sunlight reaches the
// labyrinth; it opens the talk of the later visits (124).
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Quenlith = 3;
constexpr int Hembrel = 4;

constexpr SceneStep kSteps[] = {
    Say(L, Calvessa, 0, {"あら、ここは……？"}),
    Say(R, Calvessa, Drubelle, {"うわっ、なんだこの光。眩しいぜ！"}),
    Say(L, Calvessa, Drubelle, {"まぶしっ！", "目が、目がぁ～っ！"}),
    Say(L, Calvessa, Drubelle, {"……って、何言わせるのよ！", "あんたのせいだからね。"}),
    Say(R, Calvessa, Drubelle, {"ははは、", "私は何もしてないぜ。"}),
    Say(L, Quenlith, Drubelle, {"この迷宮で日の光が", "差し込むのは、ここだけみたいね。"}),
    Say(L, Quenlith, Drubelle, {"私、日の光は苦手なのよ。", "まったく、迷惑な場所だわ。"}),
    Say(R, Quenlith, Calvessa,
        {"あんた、晴れた日にも", "神殿の宴会に来て、", "料理をばくばく", "食べてたじゃない。"}),
    Say(L, Quenlith, Calvessa,
        {"あれは桜が綺麗だったからよ。", "それに、皆がお酒を", "飲ませるのがいけないの。",
         "私のせいじゃないわ。"}),
    Say(R, Quenlith, Calvessa, {"はいはい、", "もう勝手にしなさい。"}),
    Say(L, Hembrel, Calvessa, {"この光は、周りの植物から", "来ているみたいね。"}),
    Say(L, Hembrel, Calvessa,
        {"周りの木々が、たまたま", "日の光を反射して", "ここに集めているのよ。", "何の意味もない偶然ね。"}),
    Say(R, Hembrel, Drubelle, {"ここにGlimovaを縛りつけておいたら、", "溶けちゃうんじゃないか？"}),
    Say(L, Hembrel, Drubelle, {"Glimovaは冷気を操る妖精よ。", "日の光くらいで", "溶けたりはしないわ。"}),
    Say(L, Hembrel, Drubelle,
        {"でも、あの子が凍らせたものなら、", "ここに置いておけば", "溶けるでしょうね。"}),
    Say(R, Hembrel, Drubelle, {"なんだ、つまらないな。", "やっぱり、あいつが溶けるとこが見たいぜ。"}),
    Say(L, Calvessa, Drubelle, {"それはそれで", "ちっとも面白くないわよ。"}),
};
constexpr Scene kScene = MakeScene(123, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent123::CEvent123(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(4)});
}

int CEvent123::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    SetState(*eventList, 123, EventDone);
    SetState(*eventList, 124, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
