/*
 * Compiles text drawings of the floors into one byte of open-side bits per cell and writes them
 * out as files. The compiler first splits and measures the lines, then reads the horizontal walls,
 * then the vertical sides, each wall adding bits to the two cells it separates. The writer takes
 * the floors in order and stops at the first failure, so files of earlier floors are already
 * replaced by then.
 */
#include "dungeon/floor_map.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "kit/report.h"
#include "savedata/savedata.h"

namespace {

constexpr int kLines = 2 * kMapSize + 1;
constexpr int kColumns = 3 * kMapSize + 1;

// Takes zero-based positions and reports them counted from 1, as editors do.
std::string Where(int line, int column, const char* what) {
  return "line " + std::to_string(line + 1) + ", column " + std::to_string(column + 1) + ": " + what;
}

// Both cells of a wall get the sides the wall lets through. `forward` is the
// side of the first cell (above or left), `backward` that of the second.
bool ApplyWall(std::string_view wall, std::string_view both, std::string_view forwardOnly,
               std::string_view backwardOnly, std::string_view closed, unsigned char* first,
               unsigned char* second, int forward, int backward) {
  // Bits are ORed in because a cell collects its sides from four separate walls. "vv" gives the
  // upper cell its down bit and the lower cell nothing.
  if (wall == both) {
    *first |= forward;
    *second |= backward;
  } else if (wall == forwardOnly) {
    *first |= forward;
  } else if (wall == backwardOnly) {
    *second |= backward;
  } else if (wall != closed) {
    return false;
  }
  return true;
}

}  // namespace

bool CompileFloorMap(std::string_view drawing, unsigned char masks[kMapCells], std::string* error) {
  while (!drawing.empty() && drawing.front() == '\n') drawing.remove_prefix(1);
  std::string_view lines[kLines];
  for (int i = 0; i < kLines; ++i) {
    const std::size_t end = drawing.find('\n');
    lines[i] = drawing.substr(0, end);
    // The npos case needs its own branch: npos + 1 wraps to 0, and the last line would be read
    // again.
    drawing = end == std::string_view::npos ? std::string_view() : drawing.substr(end + 1);
    // This check makes the fixed indexing below valid. A drawing that runs out early yields empty
    // lines and fails here; a carriage return counts as a character and fails too.
    if (lines[i].size() != kColumns) {
      *error = Where(i, 0, "a line must be 151 characters long");
      return false;
    }
  }
  if (drawing.find_first_not_of('\n') != std::string_view::npos) {
    *error = Where(kLines, 0, "text after the last wall line");
    return false;
  }

  // Lets the outermost walls go through ApplyWall without a special case; its bits are never read.
  unsigned char border = 0;  // stands in for the cells beyond the border
  // Cleared only once the line layout has passed, so a layout fault leaves the caller's array
  // untouched, while a later fault leaves it partly filled.
  for (int i = 0; i < kMapCells; ++i) masks[i] = 0;
  for (int line = 0; line < kLines; line += 2) {
    for (int at = 0; at < kColumns; at += 3) {
      if (lines[line][at] != '+') {
        *error = Where(line, at, "a corner must be '+'");
        return false;
      }
    }
    for (int col = 0; col < kMapSize; ++col) {
      const int row = line / 2;  // the row below this wall
      unsigned char* above = row > 0 ? &masks[(row - 1) * kMapSize + col] : &border;
      unsigned char* below = row < kMapSize ? &masks[row * kMapSize + col] : &border;
      const std::string_view wall = lines[line].substr(3 * col + 1, 2);
      if (!ApplyWall(wall, "  ", "vv", "^^", "--", above, below, WallOpenDown, WallOpenUp)) {
        *error = Where(line, 3 * col + 1, "a wall must be \"--\", \"  \", \"vv\" or \"^^\"");
        return false;
      }
      if ((row == 0 || row == kMapSize) && wall != "--") {
        *error = Where(line, 3 * col + 1, "the border must stay closed");
        return false;
      }
    }
  }
  for (int line = 1; line < kLines; line += 2) {
    const int row = line / 2;
    // Runs one past the last cell, since 50 cells have 51 sides.
    for (int col = 0; col <= kMapSize; ++col) {
      unsigned char* left = col > 0 ? &masks[row * kMapSize + col - 1] : &border;
      unsigned char* right = col < kMapSize ? &masks[row * kMapSize + col] : &border;
      const std::string_view side = lines[line].substr(3 * col, 1);
      if (!ApplyWall(side, " ", ">", "<", "|", left, right, WallOpenRight, WallOpenLeft)) {
        *error = Where(line, 3 * col, "a side must be '|', ' ', '>' or '<'");
        return false;
      }
      if ((col == 0 || col == kMapSize) && side != "|") {
        *error = Where(line, 3 * col, "the border must stay closed");
        return false;
      }
    }
  }
  return true;
}

bool WriteFloorMaps() {
  for (int floor = 1; floor <= kLastFloor; ++floor) {
    unsigned char masks[kMapCells];
    std::string error;
    char name[24];
    std::snprintf(name, sizeof name, "DD%02d.kzd", floor);
    if (!CompileFloorMap(FloorMapDrawing(floor), masks, &error)) {
      // The first four characters drop the extension, leaving for example "DD07".
      ReportLine("floor map " + std::string(name, 4) + ": " + error);
      return false;
    }
    // Written beside its place and renamed in: a cut write leaves the map
    // before it, and a FIFO of that name is replaced, never opened.
    const std::string path = savedata::SlotPath(0, name);
    if (!savedata::WriteFileAtomic(path, masks, kMapCells, false)) {
      ReportLine(CannotBe(path, "written", errno));
      return false;
    }
  }
  return true;
}
