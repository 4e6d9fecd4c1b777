// Scenes whose steps do not start at 0: the branches of a script that jumps
// (the route after a question at 10 or 100, the steps after a battle at 70,
// a lone step such as 131 between 130 and 140). Each branch is a scene of its
// own whose step k is numbered first + k × stride.
#pragma once

#include "events/scene.h"

class CEvent;

namespace script {

// The current step, when it belongs to the scene numbered from `first`, over
// a view the caller has drawn. SceneFinished on the frame the scene's last
// step advances; `step` still names that step then, for the caller to jump.
int RunSceneStepFrom(CEvent& e, const Scene& scene, int first);

// The counter a jump from the last page of `from` to the first page of `to`
// leaves, by the slide rule.
int CounterBetween(const CEvent& e, const Scene& from, const Scene& to);

}  // namespace script
