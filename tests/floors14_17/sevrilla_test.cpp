// Sevrilla on floors 14 and 15: 1413 arms 1505, which fights and joins only
// once the six old hands have fought 3000 battles between them.
#include <vector>

#include "../events/cell_script_fixture.h"
#include "party/party.h"

namespace {

class Sevrilla : public CellScriptTest {
 protected:
  // Decide every second frame, battles won; the battles fought.
  std::vector<int> Play() {
    std::vector<int> fought;
    for (int n = 1; n <= 20000 && !ended; ++n) {
      Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      if (battle.active) fought.push_back(battle.battleId);
      WinBattle();
    }
    return fought;
  }
  // Counts that add up to `sum`, spread over the six, with a seventh
  // character's count that must not be counted.
  void SetCounts(int sum) {
    constexpr int kSix[] = {0, 1, 2, 3, 4, 6};
    for (int i = 0; i < 40; ++i) party.chara[i]->battleCount = 0;
    party.chara[5]->battleCount = 5000;
    for (int c : kSix) party.chara[c]->battleCount = sum / 6;
    party.chara[6]->battleCount += sum % 6;
    // Character 6 counts whether or not it is in the roster.
    party.joined[6] = 0;
  }
};

TEST_F(Sevrilla, TheFloor14MeetingArmsTheFloor15One) {
  events.eventState[1505] = EventOff;
  ASSERT_NE(StartOnCell(1413), nullptr);
  EXPECT_EQ(Script().lastImage, 3);
  EXPECT_TRUE(Play().empty());
  EXPECT_EQ(events.eventState[1413], EventDone);
  EXPECT_EQ(events.eventState[1505], EventArmed);
  EXPECT_EQ(CellOf(1505), CellOf(1413));
}

TEST_F(Sevrilla, At2999SheRunsOffAndWaitsAt3000SheFightsBattle36AndJoins) {
  SetCounts(2999);
  ASSERT_NE(StartOnCell(1505), nullptr);
  EXPECT_EQ(Script().lastImage, 4);
  Frame({ButtonDecide});
  EXPECT_EQ(Script().step, 10);
  EXPECT_TRUE(Play().empty());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(events.eventState[1505], EventArmed);
  EXPECT_EQ(party.joined[25], 0);

  SetCounts(3000);
  ASSERT_NE(StartOnCell(1505), nullptr);
  Frame({ButtonDecide});
  EXPECT_EQ(Script().step, 300);
  const int joinExp = party.JoinExp();
  EXPECT_EQ(Play(), std::vector<int>{36});
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(modeAtEnd, ModeTpCheck);
  EXPECT_EQ(events.eventState[1505], EventDone);
  EXPECT_EQ(party.joined[25], 1);
  const CChara& c = *party.chara[25];
  EXPECT_EQ(c.exp, joinExp);
  EXPECT_EQ(c.recoveryRate, 10);
  EXPECT_EQ(std::vector<int>(std::begin(c.resist), std::end(c.resist)), (std::vector<int>{342, 28, 61, 54, 90, 46}));
  EXPECT_EQ(c.maxTp, 7);
  EXPECT_EQ(c.tp, 7);
}

TEST_F(Sevrilla, AnAlreadyJoinedSevrillaIsLeftAsSheIsAndTheEventStillEnds) {
  SetCounts(6000);
  party.joined[25] = 1;
  party.chara[25]->recoveryRate = 55;
  party.chara[25]->exp = 1234;
  ASSERT_NE(StartOnCell(1505), nullptr);
  Play();
  EXPECT_EQ(events.eventState[1505], EventDone);
  EXPECT_EQ(party.chara[25]->recoveryRate, 55);
  EXPECT_EQ(party.chara[25]->exp, 1234);
}

}  // namespace
