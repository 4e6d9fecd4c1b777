// The gate: the town's only way into the dungeon, at floor 1's entrance or at
// any restart point whose relay event is done.
#include <algorithm>
#include <iterator>

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "kit/kit.h"
#include "party/party.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "town/town.h"
#include "town/town_internal.h"

// Two cells differ from their relay event's own: id 2 starts one cell right
// of event 203, id 17 one cell above event 2010.
constexpr RestartPoint kRestartPoints[kRestartPointCount] = {
    {2, "２階から再開", 2, 39, 17, 203},    {3, "３階から再開", 3, 24, 4, 302},
    {4, "４階西から再開", 4, 21, 47, 404},  {5, "４階東から再開", 4, 28, 47, 406},
    {6, "５階から再開", 5, 24, 31, 502},    {7, "７階から再開", 7, 24, 10, 702},
    {8, "９階東から再開", 9, 27, 12, 902},  {9, "９階西から再開", 9, 18, 11, 904},
    {10, "12階から再開", 12, 32, 45, 1227}, {11, "13階から再開", 13, 25, 19, 1302},
    {12, "14階から再開", 14, 26, 11, 1404}, {13, "15階から再開", 15, 45, 47, 1502},
    {14, "16階から再開", 16, 22, 25, 1602}, {15, "17階から再開", 17, 25, 3, 1774},
    {16, "18階から再開", 18, 24, 43, 1802}, {17, "20階から再開", 20, 24, 9, 2010},
    {18, "22階から再開", 22, 22, 47, 2208}, {19, "23階から再開", 23, 24, 6, 2303},
    {20, "24階から再開", 24, 7, 33, 2403},  {21, "25階から再開", 25, 25, 30, 2503},
    {22, "26階から再開", 26, 2, 2, 2603},   {23, "27階から再開", 27, 28, 4, 2703},
    {24, "29階から再開", 29, 28, 4, 2915},  {25, "30階から再開", 30, 24, 2, 3002},
};

// Searches the table from the front. The row returned belongs to the constant table, so it stays
// valid after the gate list is cleared.
const RestartPoint* FindRestartPoint(int id) {
  for (const RestartPoint& r : kRestartPoints) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

namespace {

constexpr int kLeaveEntry = 0;
constexpr int kFloorOneEntry = 1;
constexpr int kEntriesPerColumn = 18;

// Floor 1's recruit scenes, armed again while character 6 has not joined.
constexpr int kRecruitSix = 6;
constexpr int kRecruitEvents[] = {115, 116};

// Entry 0 leaves, entry 1 is floor 1's entrance, then one per restart point.
static_assert(kRestartPointCount + 2 <= CTown::kGateListSize);

}  // namespace

// Leaves just entries 0 and 1 in the list. Clearing gateListBuilt makes the next DrawGate collect
// the restart points anew, with the relay events done by then.
void CTown::ResetGateList() {
  std::fill(std::begin(gateList), std::end(gateList), 0);
  gateListBuilt = 0;
  gateLastEntry = 1;
}

// Appends behind gateLastEntry, so it has to start from the 1 that ResetGateList leaves; a second
// run without a reset would list the points twice. With only events 302 and 502 done, gateList[2]
// becomes 3, gateList[3] becomes 6 and gateLastEntry ends at 3.
void CTown::BuildGateList() {
  for (const RestartPoint& r : kRestartPoints) {
    if (eventList->eventState[r.relayEvent] != EventDone) continue;
    ++gateLastEntry;
    gateList[gateLastEntry] = r.id;
  }
  gateListBuilt = 1;
}

// Handles the keys only. A choice starts the cover and stays in gateCursor, from which LeaveGate
// reads it once the screen is fully covered. The cursor wraps between 0 and gateLastEntry, which
// grows past 1 only after DrawGate has built the list.
void CTown::RunGate() {
  if (keyInput->IsTriggered(ButtonUp)) {
    gateCursor = gateCursor == 0 ? gateLastEntry : gateCursor - 1;
    town::PlaySound(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDown)) {
    gateCursor = gateCursor >= gateLastEntry ? 0 : gateCursor + 1;
    town::PlaySound(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDecide)) {
    system->transitionMode = TransitionCover;
    town::PlaySound(gateCursor == kLeaveEntry ? system->cancelSound : system->warpSound);
    PrepareGateFloor();
  } else if (keyInput->IsTriggered(ButtonCancel)) {
    // Moving the cursor to the leaving entry makes LeaveGate treat Cancel just like a Decide on
    // that entry.
    gateCursor = kLeaveEntry;
    system->transitionMode = TransitionCover;
    town::PlaySound(system->cancelSound);
  }
}

// The floor the chosen entry leads to, decoded ahead while the cover closes.
void CTown::PrepareGateFloor() const {
  if (gateCursor == kLeaveEntry || !dungeon) return;
  if (gateCursor == kFloorOneEntry) return dungeon->PrepareFloor(1);
  if (const RestartPoint* r = FindRestartPoint(gateList[gateCursor])) dungeon->PrepareFloor(r->floor);
}

void CTown::LeaveGate() {
  if (gateCursor == kLeaveEntry) {
    facility = FacilityMain;
    ResetGateList();
    townMusic = LoadTownMusic(FacilityMain);
    return;
  }
  if (gateCursor == kFloorOneEntry) {
    // Only events that are still off get armed; one in any other state keeps it.
    if (party->joined[kRecruitSix] == 0) {
      for (int n : kRecruitEvents) {
        if (eventList->eventState[n] == EventOff) eventList->eventState[n] = EventArmed;
      }
    }
    gateCursor = 0;
    ResetGateList();
    EnterDungeon(1, 19, 19);
    return;
  }
  // The id must be looked up before ResetGateList zeroes the list. Entries from 2 on hold ids that
  // BuildGateList took from the table, so the search finds their row.
  const RestartPoint* r = FindRestartPoint(gateList[gateCursor]);
  gateCursor = 0;
  ResetGateList();
  if (r) EnterDungeon(r->floor, r->x, r->y);
}

// Puts the town back on the first entry of its main menu and switches it off before the dungeon
// takes over. The formation is copied before the dungeon is entered, so that RestoreFormation has
// the line-up the party set out with.
void CTown::EnterDungeon(int floor, int x, int y) {
  facility = FacilityMain;
  mainCursor = 0;
  std::copy(party->formation, party->formation + kPartySlots, savedFormation);
  SetActive(0);
  dungeon->EnterFromTown(floor, x, y);
}

void CTown::DrawGate() {
  // The list is built on the first draw after a reset, not on entering the gate.
  if (gateListBuilt == 0) BuildGateList();
  DrawImage(0, 0, backGroundGate, 1);
  DrawImage(0, 30, party->Chara(0).stand, 1);
  DrawPartyStrip();
  DrawBalloon(shrineBalloon, 48, 300);
  DrawTextFormat(88, 350, town::kWhite, "ちゃっちゃと面倒事を片付けて、");
  DrawTextFormat(88, 367, town::kWhite, "早く部屋でゴロゴロしたいわね。");
  DrawTextFormat(88, 384, town::kWhite, "さ、どこから行くの？");
  for (int i = 0; i <= gateLastEntry; ++i) {
    // Columns fill downwards and the second stands to the left of the first. Entry 20 falls in
    // column 1, row 2, and is drawn at x 220, y 92.
    const int column = i / kEntriesPerColumn;
    const int row = i % kEntriesPerColumn;
    const int x = 420 - 200 * column;
    const int y = 48 + 22 * row;
    DrawImage(x, y, system->llChoices, 1);
    if (i == gateCursor) {
      SetBlend(2, 127);
      DrawImage(x, y, system->llChoices, 1);
      SetBlend(0, 0);
    }
    const char* text = "やっぱりやめとく";
    if (i == kFloorOneEntry) {
      text = "ダンジョンに入る！";
    } else if (i > kFloorOneEntry) {
      const RestartPoint* r = FindRestartPoint(gateList[i]);
      text = r ? r->label : "";
    }
    DrawTextFormat(436 - 200 * column, 50 + 22 * row, town::kWhite, "%s", text);
  }
}
