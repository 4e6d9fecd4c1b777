// Floor 5: a spring of plain water, a disappointment to some, that restores
// everyone's SP on every visit.
#include "events/floor05/events.h"
#include "events/floor05/story.h"

using namespace script;

namespace event509 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kBolinzerSlot = 3;
constexpr int kVestraneSlot = 4;
constexpr int kFlashStep = 70;

// Played on every visit, before or after the sake spring of 510 was found:
// Drubelle's hope holds either way.
constexpr SceneStep kSteps[] = {
    Say(L, kBolinzerSlot, 0, {"あら、", "こんなところに泉があるわ。"}),
    Say(R, kBolinzerSlot, kCalvessaSlot, {"お酒の泉だったらいいのに。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"酒の泉なら、", "いくつあっても困らないな。"}),
    Say(R, kDrubelleSlot, kVestraneSlot, {"残念だけど、", "違うみたいね。"}),
    Say(R, kDrubelleSlot, kVestraneSlot, {"これはただの湧き水よ。", "でも魔力がこもっているわ。", "ＳＰ回復よ。"}),
    Say(L, kCalvessaSlot, kVestraneSlot, {"がっかりしすぎて、", "ＴＰが減った気がするわ。"}),
    Say(R, kCalvessaSlot, kVestraneSlot, {"気のせいよ。", "せっかくだから、", "ここで少し休んでいきましょう。"}),
};
constexpr Scene kScene = MakeScene(509, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event509

CEvent509::CEvent509(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(10), Portrait(9)});
}

int CEvent509::Run() {
  using namespace event509;
  DrawDungeonView(*this);
  if (floor5::RunSpring(*this, kScene, kFlashStep) == kSceneFinished) {
    // Left armed: the spring works on every visit.
    return EndDungeonScript(*this, kNoTpCheck);
  }
  floor5::FinishSpringFrame(*this, kFlashStep);
  return 0;
}
