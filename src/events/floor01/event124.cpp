// Floor 1: the sunny clearing on every later visit, until floor 2 sends the
// frozen Ondrala here (125). It stays armed.
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace event124 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;

constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"ここだけ、やけに", "日差しが強いのよね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"Glimovaに凍らされたものを", "溶かすくらいしか使い道がないぜ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot,
        {"あとは日焼けスポットだな。", "そうだ、お前もここで", "日焼けしていけよ。",
         "少しは健康的に見えるぜ？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"お断りよ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ははは、だよな。"}),
};
constexpr Scene kScene = MakeScene(124, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event124

CEvent124::CEvent124(CEventList* list) { LoadPictures(*this, list, {Portrait(0), Portrait(1)}); }

int CEvent124::Run() {
  if (PlaySceneStep(*this, event124::kScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
  return FinishDungeonFrame(*this, 1);
}
