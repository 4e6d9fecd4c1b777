// Floor 1: what the "!" on the map means; the standard set armed once more.
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/floor01/standard_set.h"
#include "events/scene.h"

using namespace script;

namespace event110 {

// Slots 3 and 4 happen to equal their portrait numbers, but slots 1 and 2 hold Portrait(0) and
// Portrait(1). The constants are list positions, not portrait numbers.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kTolvanneSlot = 3;
constexpr int kHembrelSlot = 4;

constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"ねえ、さっきから地図に出てる", "この「！」の印、目障りなんだけど。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot,
        {"おいおい、邪険にするなよ。", "もし触れただけで即死するような", "危ない場所の印だったらどうするんだ。"}),
    Say(L, kTolvanneSlot, kDrubelleSlot,
        {"さすがにそんな物騒なものは", "ございませんわ。", "……たぶん、ですけれど。"}),
    Say(R, kTolvanneSlot, kCalvessaSlot, {"で、結局これは何の印なのよ？", "Drubelle、知ってるんでしょ？"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"…………。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"……よし。", "Hembrel、説明してやってくれ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"あんた、知らないくせに", "あんなに偉そうに言ってたの？"}),
    Say(L, kHembrelSlot, kCalvessaSlot,
        {"その「！」はね、", "そのマスで何かが起こる、", "という目印なのよ。"}),
    Say(L, kHembrelSlot, kCalvessaSlot,
        {"ただ、地図は歩いたところの", "一歩先までしか見えないから、", "まだ調べていない場所では", "あまり役に立たないんだけどね。"}),
    Say(L, kHembrelSlot, kCalvessaSlot,
        {"でも、一度調べた場所に", "新しく何かが起きたときにも", "ちゃんと印が出てくれるから、", "見落としにくくなるのよ。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"さすがHembrelね。", "どこかのおバカさんとは大違いだわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot,
        {"ふん、魔法使いに必要なのは", "知識じゃなくて火力だぜ。", "細かいことはいいんだよ。"}),
};
// Neither a battle nor a step handler is passed, which fits a list made of Say steps alone.
constexpr Scene kScene = MakeScene(110, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event110

CEvent110::CEvent110(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(3), Portrait(4)});
}

// Each call plays a piece of the scene and closes the frame; the event states are touched only on
// the call that reports kSceneFinished.
int CEvent110::Run() {
  if (PlaySceneStep(*this, event110::kScene) == kSceneFinished) {
    // Event 129 is closed together with this one, so finishing this scene settles both numbers.
    SetStates(*eventList, {110, 129}, EventDone);
    ArmStandardSet(*eventList);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  // Reached on each call that leaves the scene unfinished; the finishing call returns through
  // EndDungeonScript instead.
  return FinishDungeonFrame(*this, 1);
}
