#include "events/floor01/scene_from.h"

#include "dungeon/event.h"

namespace script {

int RunSceneStepFrom(CEvent& e, const Scene& scene, int first) {
  if (e.step < first) return SceneRunning;
  // The scene counts its steps from 0; its own steps see them so.
  e.step -= first;
  const int result = RunSceneStep(e, scene);
  e.step += first;
  return result;
}

int CounterBetween(const CEvent& e, const Scene& from, const Scene& to) {
  if (from.count <= 0 || to.count <= 0) return 0;
  return SlideRuleCounter(from.steps[from.count - 1].page, to.steps[0].page, e.frameCounter);
}

}  // namespace script
