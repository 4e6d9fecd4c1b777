// The templates that only the post-game floors (21-25) share: Vardessa's
// control rods, Drubelle's flowers. A member is a row of its floor's table
// (events/members.h).
#pragma once

#include "events/steps.h"

class CEvent;
class CEventList;

namespace script {

// ---- Control rod ----------------------------------------------------------------
//
// Character 35 drives one of four rods into a spot of floors 21-24 and
// counts the rods standing: the one going in plus the members already done.
// The fourth rod closes with the talk of the circle it opens (steps
// 100-120), the others with a groan at the chore (300-320). The count lives
// in the last work entry only while the script runs. The floor-21 circle
// 2106/2107 waits for all four.
//
//   members: 2109 (floor 21), 2205 (22), 2305 (23), 2405 (24)
inline constexpr int kRodEvents[] = {2109, 2205, 2305, 2405};
inline constexpr int kRodCountWork = 9999;
inline constexpr int kRodCountStep = 40;
inline constexpr const char* kRodCountLine = "これで%d本目だね。";
struct RodPlacement {};
// Characters 0, 1 and 35.
void LoadRodPlacement(CEvent& e, CEventList* list);
int RunRodPlacement(CEvent& e, int eventNo, const RodPlacement& rod);
// The rod's pages by step, the count's page with an example count, for
// the checked pages.
bool RegisterRodPages(int eventNo);

// ---- Flower pickup ----------------------------------------------------------------
//
// Drubelle finds a flower that carries a little magic and keeps it; only the
// member's own done state lasts, which the flower circles of floor 24 read.
// A member names its flower on the page of step 30 (Calvessa's surprise).
//
//   member  floor  flower
//   2110    21     sunflower
//   2207    22     rhododendron
//   2306    23     fleabane
inline constexpr int kFlowerCalvessaSlot = 1;
inline constexpr int kFlowerDrubelleSlot = 2;
struct FlowerPickup {
  Page named;  // made with FlowerNamed
};
// Calvessa, on the right, names the member's flower.
constexpr Page FlowerNamed(Lines line) { return {kFlowerDrubelleSlot, kFlowerCalvessaSlot, R, line}; }
// Characters 0 and 1.
void LoadFlowerPickup(CEvent& e, CEventList* list);
int RunFlowerPickup(CEvent& e, int eventNo, const FlowerPickup& flower);
bool RegisterFlowerPages(int eventNo, const FlowerPickup& flower);

// ---- Arrival -------------------------------------------------------------------
//
// The end of a floor's start scene on floors 22-25: done for good, and the
// deepest floor raised to the scene's floor (never lowered).
int FinishPostGameArrival(CEvent& e, int eventNo);

}  // namespace script
