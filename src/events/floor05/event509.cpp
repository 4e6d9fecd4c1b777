// Floor 5: a spring of plain water, a disappointment to some, that restores
// everyone's SP on every visit.
#include "events/floor05/events.h"
#include "events/floor05/story.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Bolinzer = 3;
constexpr int Vestrane = 4;
constexpr int kFlashStep = 70;

constexpr SceneStep kSteps[] = {
    Say(L, Bolinzer, 0, {"あら、", "こんなところに泉があるわ。"}),
    Say(R, Bolinzer, Calvessa, {"お酒の泉だったらいいのに。"}),
    Say(L, Drubelle, Calvessa, {"酒の泉か。", "それは最高だな。"}),
    Say(R, Drubelle, Vestrane, {"残念だけど、", "違うみたいね。"}),
    Say(R, Drubelle, Vestrane, {"これはただの湧き水よ。", "でも魔力がこもっているわ。", "ＳＰ回復よ。"}),
    Say(L, Calvessa, Vestrane, {"がっかりしすぎて、", "ＴＰが減った気がするわ。"}),
    Say(R, Calvessa, Vestrane, {"気のせいよ。", "せっかくだから、", "ここで少し休んでいきましょう。"}),
};
constexpr Scene kScene = MakeScene(509, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent509::CEvent509(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(10), Portrait(9)});
}

int CEvent509::Run() {
  DrawDungeonView(*this);
  if (floor5::RunSpring(*this, kScene, kFlashStep) == kSceneFinished) {
    // Left armed: the spring works on every visit.
    return EndDungeonScript(*this, kNoTpCheck);
  }
  floor5::FinishSpringFrame(*this, kFlashStep);
  return 0;
}
