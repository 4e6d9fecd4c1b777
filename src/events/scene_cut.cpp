/*
 * Picks by step number which part of a cut runs this frame: first scene, rising count, falling
 * count or second scene.
 */
#include "events/scene_cut.h"

#include "dungeon/event.h"
#include "events/overlays.h"

namespace script {

int PlaySceneCutStep(CEvent& e, const SceneCut& cut) {
  if (e.step == cut.upStep) {
    DrawDungeonView(e);
    // The counter the last page left: its portraits stand still.
    DrawHeldPage(e, cut.before.steps[cut.before.count - 1].page);
    if (WorkCountUp(e, cut.entry, cut.frames) == cut.frames) GoTo(e, cut.downStep, 0);
    return kSceneRunning;
  }
  if (e.step == cut.downStep) {
    DrawDungeonView(e);
    if (WorkCountDown(e, cut.entry) == 0) GoTo(e, cut.after.first, 0);
    return kSceneRunning;
  }
  if (SceneIndex(e, cut.before) >= 0) {
    // Set without GoTo, which would overwrite the frameCounter that the held page still reads.
    if (PlaySceneStep(e, cut.before) == kSceneFinished) e.step = cut.upStep;
    return kSceneRunning;
  }
  return PlaySceneStep(e, cut.after);
}

}  // namespace script
