// The battle screen. The drawing proper is still to come; DrawAction already
// drives the spell animations, which the action stages depend on.
#include "battle/battle.h"
#include "battle/spell.h"

namespace {

constexpr int kCutFrame = 30;
// No spell runs this long; a play that never reports its end is cut here.
constexpr int kCutFrameLimit = 10000;

}  // namespace

void CBattle::Draw() {
  switch (phase) {
    case PhaseCharge:
    case PhasePickActor:
    case PhaseEnemyTurn:
      DrawField();
      break;
    case PhaseCommand:
      DrawCommand();
      break;
    case PhaseAction:
      DrawAction();
      break;
    case PhaseVictory:
      DrawResult();
      break;
    case PhaseDefeat:
      DrawGameOver();
      break;
    default:
      break;
  }
}

void CBattle::DrawField() {}

void CBattle::DrawCommand() {}

void CBattle::DrawAction() {
  if (actionStage != StageAnimate) return;
  if (currentSpell->Play(actionFrame) == 1) {
    actionFrame = 0;
    actionStage = StageResult;
    return;
  }
  // With animations off an effect still running at frame 30 loses its
  // pictures and sounds and is run to its end within this display frame,
  // so its timed changes still happen.
  if (actionFrame == kCutFrame && showAnimation == 0) {
    currentSpell->ReleaseHandles();
    while (currentSpell->Play(actionFrame) == 0 && actionFrame < kCutFrameLimit) ++actionFrame;
    actionFrame = 0;
    actionStage = StageResult;
  }
}

void CBattle::DrawResult() {}

void CBattle::DrawGameOver() {}

void CBattle::DrawGauge(int side, int slot, int x, int y) {}
