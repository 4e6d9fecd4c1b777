// The scripts of floors 3-6 in the program's wired scenes: floor 2's fixture
// with the party on any floor.
#pragma once


#include "../floor2/floor2_fixture.h"

// A chest on its cell and what it gives: an item, or skill points.
struct ChestCase {
  int eventNo;
  int x;
  int y;
  int item;  // -1: skill points
  int points;
};

// Stairs on their cell and where they set the party down.
struct StairsCase {
  int eventNo;
  int x;
  int y;
  int floor;
  int toX;
  int toY;
};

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

  // Opens the chest on its cell: its one gain, and it is done.
  void ExpectChestGives(const ChestCase& c) {
    SCOPED_TRACE(c.eventNo);
    ev().eventState[c.eventNo] = EventArmed;
    const int points = party().skillPts;
    const int owned = c.item >= 0 ? party().itemOwned[c.item] : 0;
    EXPECT_EQ(VisitCell(c.x, c.y), "row " + std::to_string(c.eventNo));
    EXPECT_EQ(party().skillPts, points + c.points);
    if (c.item >= 0) {
      EXPECT_EQ(party().itemOwned[c.item], owned + 1);
      EXPECT_EQ(party().itemSeen[c.item], 1);
    }
    EXPECT_EQ(ev().eventState[c.eventNo], EventDone);
    EXPECT_EQ(VisitCell(c.x, c.y), "");
  }

  // Takes the stairs from `floor`: where they land; the deepest floor
  // reached stays as it was.
  void ExpectStairsLand(int floor, const StairsCase& s) {
    PlayOn(floor, [&] {
      SCOPED_TRACE(s.eventNo);
      party().deepestFloor = floor;
      ev().eventState[s.eventNo] = EventArmed;
      EXPECT_EQ(VisitCell(s.x, s.y), "row " + std::to_string(s.eventNo));
      EXPECT_EQ(dungeon().floor, s.floor);
      EXPECT_EQ(dungeon().x, s.toX);
      EXPECT_EQ(dungeon().y, s.toY);
      EXPECT_EQ(party().deepestFloor, floor);
    });
  }
};
