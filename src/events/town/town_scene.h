// What the town's scripts share besides the step kinds of every script: the
// town's music slot, the opening of a scene on the town's screen, and the
// frame of such a scene up to its closing wipe.
#pragma once

#include "events/scene.h"

class CEvent;
class CEventList;
class CTown;

namespace town_scene {

// Wembric's standing picture, never taken from the user's folder.
inline constexpr const char* kWembricStand = "img/Chara_Wembric_Stand.png";

// The handle of the town's music.
int TownMusic(const CEventList* list);
// Stops and frees the town's music and loads `piece` into its slot; plays it
// looped from the top when `play` is 1.
void SwitchMusic(CEventList* list, const char* piece, int play);

inline constexpr int kOpeningFrames = 60;
// Step 0 of a scene, an Own step: 60 frames of the town's screen alone while
// the screen uncovers; the town's music slot (the facility's piece, or the
// town's own, restarted) plays from the first of them.
int Opening(CEvent& e, const script::Scene& scene, int index);

// A scene on the town's screen: its steps (step 0 the opening, the last its
// closing page), the town's picture of its place, the skill points it gives
// at its end, and what it lays over the party panel (null: nothing).
struct TownScene {
  const script::Scene* steps;
  int CTown::*place;
  int skillPts;
  void (*overlay)(const CEvent& e);
};

// One frame: the town's screen, the step, the panel, the overlay and the
// wipe. The closing page's confirm starts the cover; on its covered frame
// the scene ends (1), done, and the town takes over.
int Play(CEvent& e, const TownScene& scene);

}  // namespace town_scene
