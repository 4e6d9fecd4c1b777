// The scripted fights of floors 7-10 outside the main story: floor 7's boss
// by the exit, floor 8's four ghosts and the two post-game battles.
#include <string>

#include "upper_floors_fixture.h"
#include "events/post_game_battles.h"
#include "party/party.h"

namespace {

using namespace script;

class UpperBattlesTest : public UpperFloorTest {
 protected:
  CEvent* StartAt(int eventNo) {
    dungeon.mode = ModeIdle;
    return UpperFloorTest::StartAt(eventNo);
  }
  // Decide on every second frame, battles won at once; the steps passed (the
  // battle fought in lastBattle).
  std::string Play() {
    lastBattle = -1;
    return PlaySteps(5000, true);
  }
};

TEST_F(UpperBattlesTest, EachGhostFightsBattle17ThenSaysItsOwnGoodbyeAndIsDone) {
  for (int n : {806, 803, 805, 804}) {
    SCOPED_TRACE(n);
    ASSERT_NE(StartAt(n), nullptr);
    EXPECT_EQ(Script().lastImage, 2);
    EXPECT_EQ(events.eventSymbol[n], SymbolBattle);
    EXPECT_EQ(Play(), "0 10 20 30 40 50 60 70 80 90 100 110 ");
    EXPECT_EQ(lastBattle, 17);
    EXPECT_EQ(events.eventState[n], EventDone);
    EXPECT_EQ(modeAtEnd, ModeIdle);
  }
}

TEST_F(UpperBattlesTest, TheBossByTheExitIsBattle26AndEndsWithTheTpCheck) {
  ASSERT_NE(StartAt(773), nullptr);
  EXPECT_EQ(Script().lastImage, 3);
  EXPECT_EQ(Play(), "0 10 20 30 40 50 60 70 80 90 100 110 120 130 140 ");
  EXPECT_EQ(lastBattle, 26);
  EXPECT_EQ(events.eventState[773], EventDone);
  EXPECT_EQ(modeAtEnd, ModeTpCheck);
}

TEST_F(UpperBattlesTest, APostGameBattleStartsAtOnceAndTheLastOfTheEighteenEarnsStar3) {
  const struct {
    int eventNo, battleId;
  } cases[] = {{816, 60}, {1036, 61}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.eventNo);
    for (int n : kPostGameBattles) events.eventState[n] = EventDone;
    events.eventState[1932] = EventArmed;  // one still to win
    party.star[kPostGameStar] = 0;
    ASSERT_NE(StartAt(c.eventNo), nullptr);
    EXPECT_EQ(Script().lastImage, 0);
    Frame();
    EXPECT_EQ(Script().step, 10);
    EXPECT_EQ(battle.battleId, c.battleId);
    Play();
    EXPECT_EQ(events.eventState[c.eventNo], EventDone);
    EXPECT_EQ(modeAtEnd, ModeTpCheck);
    EXPECT_EQ(party.star[kPostGameStar], 0);
    // Won last of all: the star.
    events.eventState[1932] = EventDone;
    ASSERT_NE(StartAt(c.eventNo), nullptr);
    Play();
    EXPECT_EQ(party.star[kPostGameStar], 1);
  }
}

}  // namespace
