// The dungeon screen: the explored floor in an oblique view with a soft
// shadow, the symbols of armed events, the party sprite, the panel, the
// gauge and header, the TP check and the full map.
#include <iterator>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "dungeon/farewell_lines.h"
#include "dungeon/floor_names.h"
#include "dungeon/tp_check.h"
#include "kit/kit.h"
#include "kit/kit_args.h"
#include "party/party.h"
#include "shell/system.h"

namespace {

using kit::kWhite;
constexpr int kOriginX = 280;  // the party's own tile
constexpr int kOriginY = 174;
constexpr int kColumnPitch = 48;
constexpr int kRowPitch = 36;
constexpr int kViewColumns = 15;  // each side of the party
constexpr int kViewRows = 10;
using kit::kTransparent;

}  // namespace

void DrawFloorName(int floor) {
  if (floor < 1 || floor > kLastFloor) return;
  DrawTextFormat(kFloorNameRows[floor].x, kFloorNameY, kWhite, "%s", kFloorNameRows[floor].text);
}

// Rows are slanted: one column moves a tile 48 right, one row moves it 48 left and 36 down. The
// cell one right and one below the party lands at (280, 210). During a step the party's sprite
// stays put and the floor slides the other way.
void CDungeon::CellPosition(int col, int row, int* sx, int* sy) const {
  *sx = kOriginX + kColumnPitch * ((col - x) - (row - y));
  *sy = kOriginY + kRowPitch * (row - y);
  if (mode != ModeStep) return;
  const int s = stepFrame;
  // At stepFrame 9 this is 48 and 4 * s is 36, one full pitch each, so nothing jumps when Move
  // changes the cell and resets stepFrame.
  const int d = 16 * s / 3;  // a whole cell, 48 pixels, at the commit
  switch (facing) {
    case FacingRight: *sx -= d; break;
    case FacingLeft: *sx += d; break;
    case FacingUp: *sy += 4 * s; *sx -= d; break;
    case FacingDown: *sy -= 4 * s; *sx += d; break;
  }
}

// out needs room for kEventsPerFloor entries, since all events of a floor may be armed. The order
// by row is what lets DrawSymbolsAndParty walk the result in one pass.
int CDungeon::ArmedEventsOn(int firstRow, int endRow, ArmedEvent* out) const {
  if (floor < 1 || floor > kLastFloor) return 0;
  int count = 0;
  for (int n = floor * kEventsPerFloor; n < (floor + 1) * kEventsPerFloor; ++n) {
    if (eventList->eventState[n] != EventArmed) continue;
    // floor * 10000 + col * 100 + row, on a cell of the map
    const long long offset = eventList->eventLocation[n] - floor * 10000LL;
    // For floor 3, location 31207 leaves 1207: column 12, row 7. Anything off the map is dropped,
    // which keeps later observMap lookups in range.
    if (offset < 0 || offset / 100 >= kMapSize || offset % 100 >= kMapSize) continue;
    const ArmedEvent e{static_cast<int>(offset % 100), static_cast<int>(offset / 100), n};
    if (e.row < firstRow || e.row >= endRow) continue;
    // Insertion by row and column; on one cell the numbers keep rising.
    int at = count++;
    for (; at > 0 && (out[at - 1].row > e.row || (out[at - 1].row == e.row && out[at - 1].col > e.col)); --at) {
      out[at] = out[at - 1];
    }
    out[at] = e;
  }
  return count;
}

void CDungeon::DrawSymbols(const ArmedEvent* first, const ArmedEvent* end) {
  for (const ArmedEvent* e = first; e != end; ++e) {
    if (observMap[e->row][e->col] != kExplored) continue;
    const int symbol = eventList->eventSymbol[e->n];
    if (symbol < 0 || symbol >= kSymbolCount) continue;
    int sx, sy;
    CellPosition(e->col, e->row, &sx, &sy);
    DrawImageRotated(sx, sy, 1.0, 0.0, eventList->symbolImage[symbol], kTransparent);
  }
}

// The order of calls is the layering: ground and background pictures go over the floor and
// symbols, the panel over those, and the full map over everything.
void CDungeon::Draw() {
  DrawImage(0, 0, system->wallPaper, 0);
  DrawFloor();
  DrawSymbolsAndParty();
  DrawImage(0, 0, floorGround, kTransparent);
  DrawImage(0, 0, backGround, kTransparent);
  if (mode == ModeTpCheck) DrawTpCheck();
  party->DrawPanelBase(0, 350);
  for (int slot = 0; slot < kFrontSlots; ++slot) party->DrawPanelSlot(slot, 184 + 114 * slot, 356);
  if (mode != ModeTpCheck) DrawTextFormat(74, 360, kWhite, "%.1f％", encounterGauge);
  DrawTextFormat(512, 14, kWhite, "%dF", floor);
  DrawFloorName(floor);
  if (mode == ModeMap) DrawMap();
}

void CDungeon::DrawFloor() {
  // Bounds are clipped to the map and the end is exclusive: at y 3 rows 0 to 12 are drawn, at y 45
  // rows 35 to 49.
  const int rowEnd = y + kViewRows < kMapSize ? y + kViewRows : kMapSize;
  const int colEnd = x + kViewColumns < kMapSize ? x + kViewColumns : kMapSize;
  for (int row = y - kViewRows > 0 ? y - kViewRows : 0; row < rowEnd; ++row) {
    for (int col = x - kViewColumns > 0 ? x - kViewColumns : 0; col < colEnd; ++col) {
      if (observMap[row][col] != kExplored) continue;
      int sx, sy;
      CellPosition(col, row, &sx, &sy);
      const int tile = mapGrid[trueMap[row][col] & 15];
      // Zero brightness turns the tile black and the blend softens it into a shadow 10 pixels
      // lower; both must be reset before the tile itself is drawn.
      SetBrightness(0, 0, 0);
      SetBlend(1, 128);
      DrawImage(sx, sy + 10, tile, kTransparent);
      SetBlend(0, 0);
      SetBrightness(255, 255, 255);
      DrawImage(sx, sy, tile, kTransparent);
    }
  }
}

void CDungeon::DrawSymbolRow(int row) {
  ArmedEvent armed[kEventsPerFloor];
  DrawSymbols(armed, armed + ArmedEventsOn(row, row + 1, armed));
}

void CDungeon::DrawSymbolsAndParty() {
  // The floor's armed events are looked up once for all the rows.
  ArmedEvent armed[kEventsPerFloor];
  const ArmedEvent* const end = armed + ArmedEventsOn(0, kMapSize, armed);
  const ArmedEvent* first = armed;
  for (int row = 0; row < kMapSize; ++row) {
    // first to next is the run of events on this row, empty if there are none; it depends on the
    // list being sorted by row.
    const ArmedEvent* next = first;
    while (next != end && next->row == row) ++next;
    DrawSymbols(first, next);
    first = next;
    // Drawn between the rows, so symbols on lower rows can cover the party while those on its own
    // row and above lie beneath it.
    if (row == y) DrawPartySymbol();
  }
}

void CDungeon::DrawPartySymbol() {
  int frame = 0;
  // Frames 0-2 show image 1, 3-5 image 0 and 6-9 image 2; facing right at stepFrame 7 picks 2 * 3
  // + 2 = 8.
  if (mode == ModeStep) frame = stepFrame <= 2 ? 1 : stepFrame <= 5 ? 0 : 2;
  if (facing < 0 || facing > 3) return;
  DrawImage(300, 146, charaSymbol[facing * 3 + frame], kTransparent);
}

void CDungeon::DrawTpCheck() {
  // Uses the fields RunTpCheck advances and the same slide length, so picture and logic stay in
  // step.
  DrawTpCheckFrame(*party, *system, tpCheckSlot, tpCheckStage, tpCheckFrame, kDungeonTpSlideFrames, system->lllChoices,
                   kFarewells, static_cast<int>(std::size(kFarewells)));
}

void CDungeon::DrawMap() {
  SetBlend(1, 150);
  DrawImage(0, 0, system->blackScreen, kTransparent);
  SetBlend(0, 0);
  for (int row = 0; row < kMapSize; ++row) {
    for (int col = 0; col < kMapSize; ++col) {
      if (observMap[row][col] == kExplored) {
        DrawImage(95 + 9 * col, 15 + 9 * row, miniGrid[trueMap[row][col] & 15], kTransparent);
      }
    }
  }
  ArmedEvent armed[kEventsPerFloor];
  const int count = ArmedEventsOn(0, kMapSize, armed);
  for (const ArmedEvent* e = armed; e != armed + count; ++e) {
    if (observMap[e->row][e->col] == kExplored) DrawImage(89 + 9 * e->col, 10 + 9 * e->row, miniEventSymbol, kTransparent);
  }
  // Comes last so that the party's mark lies over an event on the same cell.
  DrawImage(89 + 9 * x, 10 + 9 * y, miniCharaSymbol, kTransparent);
}
