// A script whose steps jump between numbered runs (an odd step between the
// tens, a branch after a question) kept as scenes played one after another:
// each scene hands over to the next at its first step, with the counter the
// slide rule leaves between their pages.
#pragma once

#include <initializer_list>

#include "events/scene.h"

namespace script {

// Plays the scene of `chain` that holds the current step; when it finishes,
// moves on to the next scene of the chain. kSceneFinished when the last one
// has finished; kSceneRunning (drawing the view alone) when no scene holds the
// step.
int PlaySceneChain(CEvent& e, std::initializer_list<const Scene*> chain);

}  // namespace script
