// The floor maps as drawn in the repository and their compilation into the
// DD files of the data folder.
//
// A drawing is 101 lines of 151 characters. Even lines are walls above and
// below a row: "+" corners with two characters between them, "--" closed,
// "  " open both ways, "vv" passable downward only, "^^" upward only. Odd
// lines are a row of cells: a side character before each cell and after the
// last, '|' closed, ' ' open both ways, '>' passable rightward only, '<'
// leftward only, and two characters inside each cell that the compiler
// ignores ("##" marks solid rock by convention). The border stays closed.
#pragma once

#include <string>
#include <string_view>

#include "dungeon/dungeon.h"

// The cell masks of a drawing, row by row (byte y * 50 + x). On a fault it
// returns false and says where in `error`.
bool CompileFloorMap(std::string_view drawing, unsigned char masks[kMapCells], std::string* error);

// The shipped drawing of floor 1-30; nullptr for any other number.
const char* FloorMapDrawing(int floor);

// Compiles every floor into "save/data/DD01.kzd" ... "DD30.kzd" below the
// working directory, each written beside its place and renamed in. False,
// with the file and the reason on the standard error stream, when a drawing
// is faulty or a file cannot be written.
bool WriteFloorMaps();
