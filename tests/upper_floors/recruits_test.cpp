// Lirawen and Azelbry join on floors 8 and 9.
#include <string>

#include "upper_floors_fixture.h"
#include "party/party.h"

namespace {

class RecruitsTest : public UpperFloorTest {
 protected:
  // Decide on every second frame (every frame in a join notice), battles won
  // at once; the steps passed.
  std::string Play() { return PlaySteps(5000, true); }
  // Puts the first count members in: Roster(18) fills 0 to 17 and so leaves Lirawen, 18, out. The
  // 2 in the last entry would push a count of nonzero entries too high.
  void Roster(int count) {
    for (int k = 0; k < kCharaCount; ++k) party.joined[k] = 0;
    for (int k = 0; k < count; ++k) party.joined[k] = 1;
    party.joined[kCharaCount - 1] = 2;  // only entries of 1 count
  }
};

TEST_F(RecruitsTest, LirawenRefusesBelowTwentyInTheRosterAndJoinsAfterTheRescueFromTwenty) {
  Roster(18);
  ASSERT_NE(StartAt(810), nullptr);
  EXPECT_EQ(Play(), "0 10 20 30 40 50 ");
  EXPECT_EQ(events.eventState[810], EventArmed);
  EXPECT_EQ(party.joined[18], 0);

  Roster(20);
  // Lirawen must be out to be able to join. Taking 18 away leaves nineteen, and member 20 makes up
  // the number, so the threshold is met exactly.
  party.joined[18] = 0;
  party.joined[20] = 1;  // twenty all the same
  ASSERT_NE(StartAt(810), nullptr);
  EXPECT_EQ(Play(), "0 100 110 120 130 140 150 160 170 180 190 200 210 220 230 240 250 260 270 280 290 ");
  EXPECT_EQ(events.eventState[810], EventDone);
  EXPECT_EQ(party.joined[18], 1);
  EXPECT_EQ(party.Chara(18).recoveryRate, 18);
  EXPECT_EQ(party.Chara(18).resist[5], 146);
  EXPECT_EQ(party.Chara(18).tp, 18);
}

TEST_F(RecruitsTest, AzelbrysSecondEscapeArmsHerLastMeetingWhereSheJoins) {
  // A leftover value in the scratch, to show that the flash goes on from it instead of starting at
  // 0.
  system.work[0] = 7;
  ASSERT_NE(StartAt(811), nullptr);
  for (int n = 1; n < 2000 && Script().step != 130; ++n) {
    Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
  }
  EXPECT_EQ(Script().frameCounter, 4);  // no slide: she is simply gone
  // The frame of the decide that led to step 130 has already drawn once, which moves 7 to 8.
  EXPECT_EQ(system.work[0], 8);
  const auto calls = Frame();
  // The next frame is the ninth count, so the white stands at 255 - 45 = 210.
  EXPECT_TRUE(Has(ArgsOf(calls, "SetBlend"), "2," + std::to_string(255 - 5 * 9)));
  Play();
  EXPECT_EQ(events.eventState[811], EventDone);
  EXPECT_EQ(events.eventState[906], EventArmed);
  // The scratch is cleared at the end, so the next scene to use it starts from 0.
  EXPECT_EQ(system.work[0], 0);

  ASSERT_NE(StartAt(906), nullptr);
  EXPECT_EQ(Play(), "0 10 20 30 40 50 60 70 80 90 100 110 120 130 140 150 160 170 180 190 200 210 ");
  EXPECT_EQ(events.eventState[906], EventDone);
  EXPECT_EQ(party.joined[19], 1);
  EXPECT_EQ(party.Chara(19).recoveryRate, 14);
  EXPECT_EQ(party.Chara(19).resist[0], 75);
  EXPECT_EQ(party.Chara(19).maxTp, 14);
}

}  // namespace
