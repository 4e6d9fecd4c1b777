// Floor 9's dead end: Nestiva's wall, then the black cat of the drifting souls.
#include <string>

#include "upper_floors_fixture.h"
#include "party/party.h"

namespace {

// Drives event 918 on the cat's cell and event 907 at the barrier, checking steps, flashes, the
// party's position and the event states left for the next visit. Battle count decides which way
// 918 goes, and party.joined[5] decides 907. Scripts that leave their event armed are run twice to
// show that they repeat.
class Floor9CatTest : public UpperFloorTest {
 protected:
  // Every event of this file starts on the cat's cell.
  CEvent* StartAt(int eventNo) {
    dungeon.SetPosition(9, 36, 18);
    events.eventState[eventNo] = EventArmed;
    dungeon.cellChecked = 1;
    // Cleared because one test starts several scripts in turn, and the last one to finish leaves
    // it set.
    ended = 0;
    return Start(eventNo);
  }
  std::string Play() { return PlaySteps(3000); }
};

TEST_F(Floor9CatTest, Below150BattlesNestivaHitsTheWallAgainOnEveryVisit) {
  // One below the threshold; the next test uses 150 and gets the other outcome.
  party.Chara(11).battleCount = 149;
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_NE(StartAt(918), nullptr);
    EXPECT_EQ(Script().lastImage, 4);
    EXPECT_EQ(Play(), "0 10 20 30 40 50 60 70 80 90 100 110 120 130 ");
    EXPECT_EQ(events.eventState[918], EventArmed);
  }
}

TEST_F(Floor9CatTest, From150TheCatVanishesInA40FrameFlashAndTheLastOfTheFourOpensTheSequel) {
  for (int others : {0, 1}) {
    for (int n : {1021, 1123, 1124}) events.eventState[n] = others ? EventDone : EventArmed;
    events.eventState[1406] = EventOff;
    party.Chara(11).battleCount = 150;
    ASSERT_NE(StartAt(918), nullptr);
    // Stops on the frame that sets the counter to 40, so none of the flash is used up before the
    // counting loop.
    for (int n = 1; n < 200 && system.work[1] == 0; ++n) {
      Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    }
    EXPECT_EQ(Script().step, 370);
    EXPECT_EQ(system.work[1], 40);
    for (int f = 1; f <= 40; ++f) {
      const auto calls = Frame({ButtonDecide});
      // On the last frame the step has moved on and the white is no longer drawn.
      if (f < 40) {
        // The value is 234 on frame 1 and 6 on frame 39.
        ASSERT_TRUE(Has(ArgsOf(calls, "SetBlend"), "2," + std::to_string(6 * (40 - f)))) << f;
      }
      ASSERT_EQ(Script().step, f < 40 ? 370 : 380) << f;
    }
    EXPECT_EQ(Script().frameCounter, 0);
    Play();
    EXPECT_EQ(events.eventState[918], EventDone);
    EXPECT_EQ(events.eventState[1406], others ? EventArmed : EventOff);
    EXPECT_EQ(system.work[1], 0);
  }
}

}  // namespace

namespace {

TEST_F(Floor9CatTest, IsmerdasBarrierTurnsThePartyBackUntilPirrowJoinsThenSheExplainsIt) {
  party.joined[5] = 0;
  for (int visit = 0; visit < 2; ++visit) {
    dungeon.SetPosition(9, 19, 11);
    events.eventState[907] = EventArmed;
    ended = 0;
    ASSERT_NE(Start(907), nullptr);
    EXPECT_EQ(Script().lastImage, 4);
    Frame({ButtonDecide});
    // The fade rises by 7 a frame, from 7 to 280, and the party stays at x 19 throughout. Only the
    // frame after it moves them to x 18.
    for (int f = 1; f <= 40; ++f) {
      const auto calls = Frame({ButtonDecide});
      ASSERT_TRUE(Has(ArgsOf(calls, "SetBlend"), "2," + std::to_string(7 * f))) << f;
      ASSERT_EQ(dungeon.x, 19);
    }
    Frame();
    EXPECT_EQ(dungeon.x, 18);
    EXPECT_EQ(dungeon.y, 11);
    EXPECT_EQ(Play(), "30 40 50 60 70 80 90 100 110 120 ");  // from the fall
    EXPECT_EQ(events.eventState[907], EventArmed);
  }
  party.joined[5] = 1;
  dungeon.SetPosition(9, 19, 11);
  // Event 907 needs no arming here, since the second visit above left it armed.
  ended = 0;
  ASSERT_NE(Start(907), nullptr);
  Play();
  EXPECT_EQ(dungeon.x, 19);
  EXPECT_EQ(events.eventState[907], EventDone);
}

}  // namespace
