// Floor 7's switches and circles, and the arrivals of floors 7-10.
#include <string>

#include "upper_floors_fixture.h"
#include "party/party.h"

namespace {

class Floor7Test : public UpperFloorTest {
 protected:
  std::string Play(int limit = 3000) { return PlaySteps(limit); }
};

TEST_F(Floor7Test, TheFirstSwitchPressedStaysQuietAndTheSecondAnswers) {
  // Both orders are played, since the answer must depend on which switch comes second and not on
  // its number.
  for (const auto& order : {std::pair{705, 704}, std::pair{704, 705}}) {
    events.eventState[704] = events.eventState[705] = EventArmed;
    ASSERT_NE(StartAt(order.first), nullptr);
    EXPECT_EQ(Script().lastImage, 3);
    // After step 30 the two ways part: 40 to 70 while the other switch is still armed, 100 to 120
    // once it is done.
    EXPECT_EQ(Play(), "0 10 20 30 40 50 60 70 ");
    EXPECT_EQ(events.eventState[order.first], EventDone);
    EXPECT_EQ(events.eventState[order.second], EventArmed);
    ASSERT_NE(StartAt(order.second), nullptr);
    EXPECT_EQ(Play(), "0 10 20 30 100 110 120 ");
    EXPECT_EQ(events.eventState[order.second], EventDone);
  }
}

TEST_F(Floor7Test, TheCirclesRefuseUntilBothSwitchesAreDoneThenCrossIn82Frames) {
  // Neither a switch that is off nor one that is armed opens the circles; only the done state of
  // both counts.
  for (int other : {EventOff, EventArmed}) {
    events.eventState[704] = EventDone;
    events.eventState[705] = other;
    for (int n : {706, 707}) {
      ASSERT_NE(StartAt(n), nullptr);
      // Kept to show that a refusal does not move the party.
      const int x = dungeon.x, y = dungeon.y;
      EXPECT_EQ(Play(), "0 100 110 120 130 ");
      EXPECT_EQ(dungeon.x, x);
      EXPECT_EQ(dungeon.y, y);
      EXPECT_EQ(events.eventState[n], EventArmed);
    }
  }
  events.eventState[705] = EventDone;
  // Both circles land in column 24, 706 on row 5 and 707 on row 7. Only 706 marks its landing as
  // explored.
  const struct {
    int eventNo, toY, revealed;
  } cases[] = {{706, 5, 1}, {707, 7, 0}};
  for (const auto& c : cases) {
    // Hidden first, or a cell explored earlier would pass for one revealed by this crossing.
    dungeon.observMap[c.toY][24] = kUnexplored;
    ASSERT_NE(StartAt(c.eventNo), nullptr);
    // The test frame already enters the rise, its white at 0; then 40
    // rising, the move, 40 falling.
    auto calls = Frame();
    EXPECT_TRUE(Has(ArgsOf(calls, "SetBlend"), "2,0"));
    for (int f = 1; f <= 40; ++f) {
      calls = Frame({ButtonDecide});
      ASSERT_TRUE(Has(ArgsOf(calls, "SetBlend"), "2," + std::to_string(7 * f))) << f;
    }
    Frame();
    EXPECT_EQ(dungeon.x, 24);
    EXPECT_EQ(dungeon.y, c.toY);
    EXPECT_EQ(dungeon.observMap[c.toY][24] == kExplored, c.revealed == 1);
    int frames = 0;
    while (!ended && frames < 100) {
      Frame();
      ++frames;
    }
    // Together with the frames above this makes 1 + 40 + 1 + 40 = 82.
    EXPECT_EQ(frames, 40);
  }
}

// ---- Arrivals ---------------------------------------------------------------------

TEST_F(Floor7Test, AnArrivalShowsItsCardFor180FramesDeafToDecideThenTalksAndRaisesTheDeepestFloor) {
  const struct {
    int eventNo, images, floor;
  } cases[] = {{700, 7, 7}, {800, 6, 8}, {900, 7, 9}, {1000, 8, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.eventNo);
    // One start value lies just below the arrival's floor and one above all of them: floor 8 turns
    // 7 into 8 but leaves 12 alone, so the record is never lowered.
    for (int deepest : {c.floor - 1, 12}) {
      party.deepestFloor = deepest;
      ASSERT_NE(StartAt(c.eventNo), nullptr);
      EXPECT_EQ(Script().lastImage, c.images);
      // Decide is pressed in each of the first 179 frames without effect; the press in the 180th
      // leads to step 10.
      for (int f = 1; f < 180; ++f) {
        Frame({ButtonDecide});
        ASSERT_EQ(Script().step, 0) << f;
      }
      Frame({ButtonDecide});
      EXPECT_EQ(Script().step, 10);
      Play();
      ASSERT_EQ(ended, 1);
      EXPECT_EQ(events.eventState[c.eventNo], EventDone);
      EXPECT_EQ(party.deepestFloor, deepest > c.floor ? deepest : c.floor);
    }
  }
}

TEST_F(Floor7Test, ArrivalsAboveSevenArmOnlyTheNeverArmedChestsAndEightAndTenClearTheStars) {
  const struct {
    int eventNo, clearsStars;
  } cases[] = {{700, 0}, {800, 1}, {900, 0}, {1000, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.eventNo);
    // Spreads the values 0, 1 and 2 over the seven chests: 765 gets 0, 766 gets 1, 767 gets 2, and
    // 771 is back at 0.
    for (int n = 765; n <= 771; ++n) events.eventState[n] = (n - 765) % 3;
    for (int& s : party.star) s = 1;
    StartAt(c.eventNo);
    Play();
    for (int n = 765; n <= 771; ++n) {
      const int before = (n - 765) % 3;
      // Floor 7's own arrival leaves the chests as they were. The later ones arm those that are
      // off, so a chest already opened does not come back.
      EXPECT_EQ(events.eventState[n], c.eventNo == 700 || before != EventOff ? before : EventArmed) << n;
    }
    for (int s : party.star) EXPECT_EQ(s, c.clearsStars ? 0 : 1);
  }
}

TEST_F(Floor7Test, FloorEightsArrivalWaitsNestivasSceneOnlyWhenSheIsAlreadyInTheParty) {
  for (int joined : {0, 1}) {
    party.joined[11] = joined;
    // Off beforehand, so that with Nestiva absent the state must simply stay off.
    events.eventState[918] = EventOff;
    StartAt(800);
    Play();
    EXPECT_EQ(events.eventState[918], joined ? EventArmed : EventOff);
  }
}

TEST_F(Floor7Test, FloorTensArrivalArmsTheEventsAboveItEvenDoneOnes) {
  // With the whole range done at the outset, an armed event found afterwards was armed by this
  // arrival, and one it passes over is still done.
  for (int n = 1000; n < 2100; ++n) events.eventState[n] = EventDone;
  events.eventState[1000] = EventArmed;
  StartAt(1000);
  Play();
  int armed = 0;
  // The comparison adds 1 for each armed event, over the 1100 numbers from 1000 to 2099.
  for (int n = 1000; n < 2100; ++n) armed += events.eventState[n] == EventArmed;
  EXPECT_EQ(armed, 353);
  // The numbers left out of the arming. 1000 is done because it has just played; 1019 and 1020 are
  // armed later by Braskelle's scene 1018, as late_events_test.cpp shows.
  for (int n : {1000, 1001, 1018, 1019, 1020, 1036, 1225, 2011, 2020}) {
    EXPECT_EQ(events.eventState[n], EventDone) << n;
  }
  for (int n : {1002, 1035, 1100, 1141, 1774, 2019}) EXPECT_EQ(events.eventState[n], EventArmed) << n;
}

}  // namespace
