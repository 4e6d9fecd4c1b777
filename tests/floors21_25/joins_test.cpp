// Floor 24's joins, Prasmoor after her battle and Kelmarow after a talk,
// and its circle switch with the pair of circles it opens.
#include <gtest/gtest.h>

#include "../upper_floors/upper_floors_fixture.h"
#include "party/party.h"

namespace {

class JoinsTest : public UpperFloorTest {
 protected:
  // Plays to the join notice; the frames it took there.
  void ToNotice(int last) {
    for (int i = 0; i < 3000 && Script().step != last; ++i) {
      Frame(i % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      WinBattle();
    }
    ASSERT_EQ(Script().step, last);
  }
};

TEST_F(JoinsTest, PrasmoorJoinsAfterBattle72WithHerPresetsAndTheTpCheck) {
  party.joined[36] = 0;
  StartAt(2429);
  ToNotice(270);
  EXPECT_EQ(lastBattle, 72);
  EXPECT_EQ(party.joined[36], 0);
  // The first decide of the notice completes the join.
  Frame({ButtonDecide});
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(modeAtEnd, ModeTpCheck);
  EXPECT_EQ(party.joined[36], 1);
  const CChara& p = party.Chara(36);
  EXPECT_EQ(p.recoveryRate, 8);
  EXPECT_EQ(p.resist[3], 254);
  EXPECT_EQ(p.maxTp, 5);
  EXPECT_EQ(p.tp, 5);
  EXPECT_EQ(events.eventState[2429], EventDone);
}

TEST_F(JoinsTest, KelmarowsNoticeTakesDecideOnlyAfter120Frames) {
  party.joined[38] = 0;
  StartAt(2430);
  ToNotice(150);
  EXPECT_EQ(Script().frameCounter, 0);
  for (int i = 1; i < 120; ++i) Frame({ButtonDecide});
  EXPECT_EQ(ended, 0);
  Frame({ButtonDecide});
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(party.joined[38], 1);
  EXPECT_EQ(party.Chara(38).maxTp, 14);
  EXPECT_EQ(party.Chara(38).resist[4], 140);
  EXPECT_EQ(events.eventState[2430], EventDone);
}

TEST_F(JoinsTest, TheCirclesOf2423RefuseUntilItIsPressed) {
  events.eventState[2423] = EventArmed;
  StartAt(2424);
  EXPECT_EQ(PlaySteps(300), "0 100 110 120 130 ");
  EXPECT_EQ(dungeon.y, 36);
  StartAt(2423);
  EXPECT_EQ(PlaySteps(300), "0 10 20 30 40 50 60 70 80 90 100 ");
  EXPECT_EQ(events.eventState[2423], EventDone);
  StartAt(2424);
  EXPECT_EQ(PlaySteps(300), "0 10 20 30 ");
  EXPECT_EQ(dungeon.y, 37);
}

}  // namespace
