// Floor 1: the sunny clearing after the thaw, on every visit. It stays armed.
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace event126 {

constexpr int kCalvessaSlot = 1;
constexpr int kGlimovaSlot = 2;

constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"ねえ、Glimova。", "あんた、他にも何か", "凍らせたりしてないでしょうね？"}),
    Say(R, kCalvessaSlot, kGlimovaSlot, {"し、してないよ！", "……たぶん。"}),
};
constexpr Scene kScene = MakeScene(126, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event126

CEvent126::CEvent126(CEventList* list) { LoadPictures(*this, list, {Portrait(0), Portrait(7)}); }

int CEvent126::Run() {
  if (PlaySceneStep(*this, event126::kScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
  return FinishDungeonFrame(*this, 1);
}
