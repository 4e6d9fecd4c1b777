// The start scenes of floors 14-17: the title card for 180 frames, then
// their pages, then the scene is done and the deepest floor raised.
#include <typeinfo>

#include "../events/cell_script_fixture.h"
#include "events/floor15/events.h"
#include "party/party.h"

namespace {

class Arrivals : public CellScriptTest {};

struct ArrivalCase {
  int eventNo;
  int pages;
};
constexpr ArrivalCase kArrivalScenes[] = {{1400, 7}, {1500, 32}, {1600, 12}, {1700, 14}};

TEST_F(Arrivals, EachCardStands180FramesThenOneDecidePerPageAndTheDeepestFloorRises) {
  for (const ArrivalCase& a : kArrivalScenes) {
    SCOPED_TRACE(a.eventNo);
    const int floor = a.eventNo / 100;
    EXPECT_EQ(events.eventSymbol[a.eventNo], SymbolNone);
    party.deepestFloor = floor - 1;
    ASSERT_NE(StartOnCell(a.eventNo), nullptr);
    // Decide held through the card changes nothing.
    EXPECT_EQ(FramesInStep(0, {ButtonDecide}), 180);
    EXPECT_EQ(Script().frameCounter, 0);
    int pages = 0;
    for (int n = 0; n < 2000 && !ended; ++n) {
      if (n % 2 == 0) {
        Frame({});
        continue;
      }
      Frame({ButtonDecide});
      ++pages;
    }
    EXPECT_EQ(pages, a.pages);
    EXPECT_EQ(events.eventState[a.eventNo], EventDone);
    EXPECT_EQ(party.deepestFloor, floor);
  }
}

TEST_F(Arrivals, ADeeperPartyKeepsItsDeepestFloor) {
  party.deepestFloor = 22;
  ASSERT_NE(StartOnCell(1600), nullptr);
  ASSERT_GT(PlayToEnd(), 180);
  EXPECT_EQ(party.deepestFloor, 22);
  EXPECT_EQ(events.eventState[1600], EventDone);
}

TEST_F(Arrivals, TheStairsUpFromFourteenStartFloor15sArrivalOnTheLandingCell) {
  events.eventState[1500] = EventArmed;
  ASSERT_NE(StartOnCell(1402), nullptr);
  Frame({ButtonDecide});
  RunToEnd({});
  EXPECT_EQ(dungeon.floor, 15);
  ASSERT_EQ(dungeon.cellChecked, 0);
  ASSERT_EQ(events.running, 0);
  // The dungeon's own frames finish the uncover and look the landing up.
  for (int n = 0; n < 60 && events.running == 0; ++n) dungeon.Run();
  EXPECT_EQ(events.running, 1);
  ASSERT_NE(events.currentEvent, nullptr);
  EXPECT_EQ(typeid(*events.currentEvent), typeid(CEvent1500));
  EXPECT_EQ(Script().lastImage, 8);
}

}  // namespace
