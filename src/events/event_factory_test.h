// Test seam of the factory: a test's own scripts in place of a floor's.
#pragma once

#include "events/event_factory.h"

// Puts creator in place of floor f's creation function; returns the one it
// replaced, for the test to put back.
ScriptCreator ReplaceFloorScripts(int floor, ScriptCreator creator);
