// Floor 20's boss rushes: their fights in the tables' order, the waits
// between them, item 99 behind a notice that waits 120 frames, the second
// rush armed by the first, and a lost fight that leaves a rush to start
// over. And star 3 for the last rematch won, whichever it is.
#include "events/post_game_battles.h"
#include "floors18_20.h"

namespace {

class BossRushes : public UpperFloorTest {
 protected:
  // Plays the rush to its end, winning each fight; the battles in order.
  std::vector<int> PlayRush(int eventNo) {
    std::vector<int> fought;
    for (int n = 1; n <= 40000 && !ended; ++n) {
      Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      if (battle.active) {
        fought.push_back(battle.battleId);
        WinBattle();
      }
    }
    EXPECT_TRUE(ended) << eventNo;
    return fought;
  }
};

TEST_F(BossRushes, TheFirstFightsItsTwentyNineInOrderGivesItem99AndArmsTheSecond) {
  party.itemOwned[99] = 2;
  events.eventState[2040] = EventOff;
  ASSERT_NE(StartAt(2037), nullptr);
  EXPECT_EQ(Script().lastImage, 17);
  const std::vector<int> fought = PlayRush(2037);
  EXPECT_EQ(fought, (std::vector<int>{2,  1,  4,  5,  13, 11, 10, 15, 16, 18, 20, 21, 23, 22, 37,
                                      38, 29, 34, 33, 39, 40, 36, 25, 41, 42, 43, 44, 45, 46}));
  EXPECT_EQ(party.itemOwned[99], 3);
  EXPECT_EQ(party.itemSeen[99], 1);
  EXPECT_EQ(events.eventState[2037], EventDone);
  EXPECT_EQ(events.eventState[2040], EventArmed);
  EXPECT_EQ(modeAtEnd, ModeTpCheck);
  EXPECT_EQ(system.work[9999], 0);
}

TEST_F(BossRushes, TheSecondFightsTheEighteenRematchesBackToBackEachAfterSixtyFramesOfSwirl) {
  party.itemOwned[99] = 0;
  ASSERT_NE(StartAt(2040), nullptr);
  EXPECT_EQ(Script().lastImage, 3);
  std::vector<int> fought;
  std::vector<int> swirls;  // frames from each hand-off to its battle
  int lastId = battle.battleId;
  int swirl = -1;
  for (int n = 1; n <= 40000 && !ended; ++n) {
    Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    if (swirl >= 0) ++swirl;
    if (battle.battleId != lastId) {
      lastId = battle.battleId;
      swirl = 0;
    }
    if (battle.active) {
      fought.push_back(battle.battleId);
      swirls.push_back(swirl);
      swirl = -1;
      WinBattle();
    }
  }
  EXPECT_EQ(fought, (std::vector<int>{48, 54, 58, 64, 59, 62, 63, 49, 60, 52, 61, 53, 50, 47, 51, 57, 56, 55}));
  // The first swirl follows a line's decide; each chained one starts at 0.
  for (size_t i = 1; i < swirls.size(); ++i) EXPECT_EQ(swirls[i], 60) << i;
  EXPECT_EQ(party.itemOwned[99], 1);
  EXPECT_EQ(events.eventState[2040], EventDone);
}

TEST_F(BossRushes, TheRewardTakesDecideOnlyAtItsHundredAndTwentiethCount) {
  party.itemSeen[99] = 0;
  ASSERT_NE(StartAt(2040), nullptr);
  for (int n = 1; n <= 40000 && Script().step != 500; ++n) {
    Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    WinBattle();
  }
  ASSERT_EQ(Script().step, 500);
  // Decide pressed all the while is ignored until the count is 120.
  for (int n = 0; Script().frameCounter < 119 && n < 200; ++n) {
    Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    ASSERT_EQ(Script().step, 500);
  }
  EXPECT_EQ(party.itemSeen[99], 0);
  Frame();
  EXPECT_EQ(Script().frameCounter, 120);
  Frame({ButtonDecide});
  EXPECT_EQ(Script().step, 510);
  EXPECT_EQ(party.itemSeen[99], 1);
}

TEST_F(BossRushes, ALostFightLeavesTheRushArmedToStartOverAndGivesNothing) {
  events.eventState[2040] = EventOff;
  party.itemOwned[99] = 0;
  ASSERT_NE(StartAt(2037), nullptr);
  int fights = 0;
  for (int n = 1; n <= 40000; ++n) {
    Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    if (!battle.active) continue;
    if (++fights < 29) {
      WinBattle();
      continue;
    }
    // The last fight is lost: the battle deletes the script.
    events.currentEvent.reset();
    events.running = 0;
    battle.active = 0;
    break;
  }
  EXPECT_EQ(fights, 29);
  EXPECT_EQ(events.eventState[2037], EventArmed);
  EXPECT_EQ(events.eventState[2040], EventOff);
  EXPECT_EQ(party.itemOwned[99], 0);
  ASSERT_NE(StartAt(2037), nullptr);
  EXPECT_EQ(Script().step, 0);
}

TEST_F(BossRushes, WhicheverOfTheTenRematchesHereIsWonLastEarnsStar3) {
  for (int last : {1817, 1932, 1933, 1934, 1935, 2032, 2033, 2034, 2035, 2036}) {
    SCOPED_TRACE(last);
    party.star[3] = 0;
    for (int n : script::kPostGameBattles) events.eventState[n] = EventDone;
    ASSERT_NE(StartAt(last), nullptr);  // armed again by StartAt
    EXPECT_EQ(party.star[3], 0);
    PlaySteps(1000, true);
    EXPECT_EQ(party.star[3], 1);
  }
}

}  // namespace
