/*
 * Finds the scene that holds the current step, plays one frame of it, and on its end moves to the
 * next.
 */
#include "events/scene_chain.h"

#include "dungeon/event.h"

namespace script {

int PlaySceneChain(CEvent& e, std::initializer_list<const Scene*> chain) {
  const Scene* const* it = chain.begin();
  for (; it != chain.end(); ++it) {
    if (SceneIndex(e, **it) >= 0) break;
  }
  if (it == chain.end()) {
    DrawDungeonView(e);
    return kSceneRunning;
  }
  if (PlaySceneStep(e, **it) == kSceneRunning) return kSceneRunning;
  if (it + 1 == chain.end()) return kSceneFinished;
  // A next scene exists here, since the last one returned above.
  GoTo(e, it[1]->first, CounterBetween(e, **it, *it[1]));
  return kSceneRunning;
}

}  // namespace script
