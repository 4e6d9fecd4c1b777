// A floor's start scene: its title card and pages (a scene table that begins
// with ArrivalBanner), then the scene is done and the party's deepest floor
// is raised to the scene's floor; a deeper party keeps its own.
#pragma once

class CEvent;

namespace script {

struct Scene;

// One frame of the scene's event `scene.eventNo`: 1 on the frame it ends.
int PlayArrivalScene(CEvent& e, const Scene& scene);
// The end of a floor's start scene (event floor × 100): its state done, the
// dungeon back, and the deepest floor reached raised to this floor (never
// lowered). Returns 1.
int EndArrival(CEvent& e, int floor);

}  // namespace script
