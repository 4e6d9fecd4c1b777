// Floor 3: the circle on this cell will not move either; Hembrel tells of
// the crest that seals it and of the guardian who keeps it. It arms that
// guardian, 415 on floor 4; the circle 310 on this cell runs from the next
// visit on.
#include "dungeon/event_list.h"
#include "events/floor03/events.h"
#include "events/scene.h"

using namespace script;

namespace event309 {

// Slots count from 1 through the picture list that the constructor loads, so kHembrelSlot, 3,
// stands for Portrait(4), the third entry. Reordering that list without changing these numbers
// would put the wrong face beside a line.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;

// In a Say the two slots are the left and the right portrait, and L or R tells which of them
// speaks. Slot 0 leaves a side empty, as on the first page, before Drubelle answers. A long speech
// goes on in a second Say with the same side and slots.
constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"あら？　これって……"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"この魔法陣も動かないな。", "これもBolinzerの仕業か？"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"これは……本で読んだことがあるわ。"}),
    Say(R, kHembrelSlot, kDrubelleSlot, {"知っているのか、Hembrel！"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"あんた、いつもそれ言うわね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"お約束ってやつだぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"お約束ねえ。", "私には何が面白いのか分からないわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"分からなくていいんだよ。", "こういうのは、", "言うことに意味があるんだ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"ふーん。", "あんたも暇ねえ。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"……あなたたちが脱線するたびに、", "説明する気が", "どんどん失せていくわ。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"ごめんごめん。", "で、この魔法陣は", "どうして動かないの？"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"Bolinzerとは関係ないわ。", "この魔法陣は、", "紋章によって", "封印されているのよ。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"紋章の解き方はいろいろだけど、", "たいていは紋章を守るために", "置かれた守護者を倒せば、", "封印が解けるわ。"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"つまり、どこかにいる", "ボスを倒さないと、", "この魔法陣は使えないってことか。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"きっとこの先にも", "Bolinzerの人形がいるんでしょうね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"「おお、勇者よ。", "北の洞窟に住む魔物を倒し、", "紋章を取り戻してくるのじゃ」"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"「ここから先は通さんぞ。", "通りたければ、", "長老の頼みを聞いて", "くるがよい」"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"「長老の家はあっちじゃ。", "早く行くがよい」"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"「……と見せかけて、", "実は長老が", "黒幕だったりするのよね」"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"いい加減にしなさい。", "文句を言っていても、", "紋章の封印は解けないわよ。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"これは「蒼月の紋章」よ。", "どこか別の階層に、", "この紋章の守護者がいるはず。", "探しに行きましょう。"}),
    Say(R, kHembrelSlot, kDrubelleSlot, {"ほにゃらら……", "うにゃうにゃ……", "ぽぽぽーん。"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"ふざけていないで、", "さっさと歩きなさい。"}),
    Say(R, kHembrelSlot, kDrubelleSlot, {"ぴよっ。"}),
};
constexpr Scene kScene = MakeScene(309, kSteps, 10);
// Nothing reads this constant; it exists so that its initialiser hands the scene to RegisterScene.
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event309

CEvent309::CEvent309(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(4)});
}

int CEvent309::Run() {
  // As long as the scene is still running, this branch is skipped and the frame is closed for
  // floor 3 below.
  if (PlaySceneStep(*this, event309::kScene) == kSceneFinished) {
    SetState(*eventList, 309, EventDone);
    // 415 is the one entry of floor3::kCrestGuard, the guard list that the circles 310 and 311 are
    // both built with, so this line ties the talk here to their seal.
    SetState(*eventList, 415, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 3);
}
