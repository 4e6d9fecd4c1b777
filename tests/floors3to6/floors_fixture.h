// The scripts of floors 3-6 in the program's wired scenes: floor 2's fixture
// with the party on any floor.
#pragma once


#include "../floor2/floor2_fixture.h"

class FloorsTest : public Floor2Test {
 protected:
  // The body on `floor`, every state off.
  void PlayOn(int floor, const std::function<void()>& body) {
    Play([&] {
      dungeon().SetPosition(floor, 24, 2);
      body();
    });
  }

  // Steps onto (x, y) of the current floor and plays what starts there.
  std::string VisitCell(int x, int y) { return VisitOn(dungeon().floor, x, y); }
};
