// Floor 1: the first visit to the sunny clearing, where sunlight reaches the
// labyrinth; it opens the talk of the later visits (124).
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace event123 {

// Plays a plain conversation once and then hands the place over to its successor event. The step
// table holds dialogue only, so PlaySceneStep does all the drawing and Run merely reacts to the
// end of the scene. The slot constants give each speaker's place in the constructor's picture list
// and must follow its order.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
constexpr int kHembrelSlot = 4;

// Each entry gives the speaking side, the left and right slots, and the lines. A portrait stays on
// screen by being named again in the next entry, so both slots are repeated even when only one
// side talks.
constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"あら、ここは……？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"うわっ、なんだこの光。眩しいぜ！"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"まぶしっ！", "目が、目がぁ～っ！"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"……って、何言わせるのよ！", "あんたのせいだからね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ははは、", "私は何もしてないぜ。"}),
    Say(L, kQuenlithSlot, kDrubelleSlot, {"この迷宮で日の光が", "差し込むのは、ここだけみたいね。"}),
    Say(L, kQuenlithSlot, kDrubelleSlot, {"私、日の光は苦手なのよ。", "まったく、迷惑な場所だわ。"}),
    Say(R, kQuenlithSlot, kCalvessaSlot,
        {"あんた、晴れた日にも", "神殿の宴会に来て、", "料理をばくばく", "食べてたじゃない。"}),
    Say(L, kQuenlithSlot, kCalvessaSlot,
        {"あれは桜が綺麗だったからよ。", "それに、皆がお酒を", "飲ませるのがいけないの。",
         "私のせいじゃないわ。"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"はいはい、", "もう勝手にしなさい。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"この光は、周りの植物から", "来ているみたいね。"}),
    Say(L, kHembrelSlot, kCalvessaSlot,
        {"周りの木々が、たまたま", "日の光を反射して", "ここに集めているのよ。", "何の意味もない偶然ね。"}),
    Say(R, kHembrelSlot, kDrubelleSlot, {"ここにGlimovaを縛りつけておいたら、", "溶けちゃうんじゃないか？"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"Glimovaは冷気を操る妖精よ。", "日の光くらいで", "溶けたりはしないわ。"}),
    Say(L, kHembrelSlot, kDrubelleSlot,
        {"でも、あの子が凍らせたものなら、", "ここに置いておけば", "溶けるでしょうね。"}),
    Say(R, kHembrelSlot, kDrubelleSlot, {"なんだ、つまらないな。", "やっぱり、あいつが溶けるとこが見たいぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"溶けたら溶けたで", "ちっとも面白くないわよ。"}),
};
constexpr Scene kScene = MakeScene(123, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event123

CEvent123::CEvent123(CEventList* list) {
  // Slots count from 1 but portrait numbers don't follow them: Portrait(4) is fourth here and so
  // belongs to kHembrelSlot.
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(4)});
}

int CEvent123::Run() {
  if (PlaySceneStep(*this, event123::kScene) == kSceneFinished) {
    SetState(*eventList, 123, EventDone);
    // The two states change in the same frame: 123 is closed and 124 takes over. Leaving out
    // either line would repeat the first visit or leave later ones silent.
    SetState(*eventList, 124, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
