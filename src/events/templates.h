// The events that recur on every floor with only their values changed: the
// treasure chest and the stairs. A member is a class whose constructor calls
// the template's loader and whose Run calls the template with its constants:
//
//   constexpr Chest kChest = {118, 1, 8, 0, "入手！", ChestLow};
//   CEvent118::CEvent118(CEventList* list) { LoadChest(*this, list); }
//   int CEvent118::Run() { return RunChest(*this, kChest); }
//
// The scripted battle with recruit and the story scene are scene tables
// (events/scene.h) with the battle, join-notice and exit-slide steps.
#pragma once

#include "events/steps.h"

class CEvent;
class CEventList;

namespace script {

inline constexpr int ChestLow = 75;   // the chest's y on most floors
inline constexpr int ChestHigh = 35;  // and where it stands higher
inline constexpr int PointsChest = -1;  // the item of a chest of skill points

struct Chest {
  int eventNo;
  int floor;     // whose name the footer shows
  int item;      // the item gained, or PointsChest for skill points
  int skillPts;  // the points gained by a chest without an item
  // After the item's name in 「」: "獲得！" (or "入手！"); a skill-point chest's
  // whole notice: "SkillPts300獲得！".
  const char* text;
  int chestY;
};

// Characters 0 and 1 and the chest into slots 1-3.
void LoadChest(CEvent& e, CEventList* list);
// One frame of a chest: the find, the choice, the opening with its gain, or
// the chest left closed (still armed).
int RunChest(CEvent& e, const Chest& chest);

struct Stairs {
  int floor;  // the floor left
  FloorChange to;  // to.up: stairs up, whose arrival cell is looked up at once
};
// The stairs load nothing.
void LoadStairs(CEvent& e, CEventList* list);
// One frame of the stairs: the question, the floor change under the cover,
// the uncover on the new floor. Stairs stay armed either way.
int RunStairs(CEvent& e, const Stairs& stairs);

}  // namespace script
