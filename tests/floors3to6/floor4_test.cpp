// Floor 4: the warps that wait for all four dolls, Bolinzer's join and what
// it arms, the switch that shuts floor 6's trap, the guardian that opens
// floor 3's circles, the rematch, the chests and the stairs.
#include "floors_fixture.h"

namespace floor4_test {

TEST_F(FloorsTest, TheWarpsRefuseUntilTheFourthDollFallsThenMoveWithoutRevealingTheWayBack) {
  PlayOn(4, [&] {
    for (int n : {411, 412}) ev().eventState[n] = EventArmed;
    // Three of the four doll events are done and 410 is still armed, the closest case to success
    // that must still be refused.
    for (int n : {308, 408, 409}) ev().eventState[n] = EventDone;
    ev().eventState[410] = EventArmed;
    EXPECT_EQ(VisitCell(27, 5), "row 411");
    EXPECT_EQ(dungeon().y, 5);
    ev().eventState[410] = EventDone;
    EXPECT_EQ(VisitCell(27, 5), "row 411");
    EXPECT_EQ(dungeon().y, 7);
    // The map is indexed row first, [y][x], so this is the landing cell (27, 7). The way there
    // does reveal its landing.
    EXPECT_EQ(dungeon().observMap[7][27], 1);
    // Clears the mark left on the upper cell, so that a reveal made by the return warp would show
    // up as a 1.
    dungeon().observMap[5][27] = 0;
    EXPECT_EQ(VisitCell(27, 7), "row 412");
    EXPECT_EQ(dungeon().y, 5);
    EXPECT_EQ(dungeon().observMap[5][27], 0);
  });
}

TEST_F(FloorsTest, BolinzersNoticeWaitsItsHundredTwentyFramesAndTheJoinComesLast) {
  PlayOn(4, [&] {
    // Starting these two at done shows that the join arms them again even when they have been
    // played before.
    for (int n : {500, 501}) ev().eventState[n] = EventDone;
    ev().eventState[413] = EventArmed;
    Start(413);
    AdvanceTo(240);
    Idle(5);
    Decide();
    EXPECT_EQ(FramesToBattle(), 56);
    WinBattle();
    AdvanceTo(490);
    // Presses 1 to 119 leave the step at 490 and the 120th moves it to 500. The member is still
    // missing at that point and comes only with the end of the scene.
    for (int c = 1; c < 120; ++c) {
      Decide();
      ASSERT_EQ(script().step, 490) << c;
    }
    Decide();
    EXPECT_EQ(script().step, 500);
    EXPECT_EQ(party().joined[10], 0);
    ASSERT_EQ(RunToEnd(), 1);
    EXPECT_EQ(party().joined[10], 1);
    EXPECT_EQ(ev().eventState[413], EventDone);
    for (int n : {500, 501}) EXPECT_EQ(ev().eventState[n], EventArmed) << n;
    EXPECT_EQ(dungeon().mode, ModeTpCheck);
    Delete();
  });
}

TEST_F(FloorsTest, BolinzersKeptPagesStandStill) {
  PlayOn(4, [&] {
    ev().eventState[413] = EventArmed;
    Start(413);
    for (int from : {40, 90, 150, 180, 210, 290, 330, 350, 470, 530}) {
      AdvanceTo(from);
      // The battle entered from step 240 lies between 210 and 290 in this list. If it is open, it
      // is won here before the page is measured.
      if (battle().active) WinBattle();
      Idle(5);
      Decide();
      EXPECT_EQ(script().frameCounter, 4) << from;
    }
    Delete();
  });
}

// Event states are kept by number for all floors together, so a switch on floor 4 can change
// events of floors 5 and 6 while the party stands here.
TEST_F(FloorsTest, TheSwitchOfFloorFourShutsTheTrapWarpOfFloorSix) {
  PlayOn(4, [&] {
    ev().eventState[418] = EventArmed;
    ev().eventState[603] = EventArmed;
    EXPECT_EQ(VisitCell(22, 26), "row 418");
    EXPECT_EQ(ev().eventState[418], EventDone);
    EXPECT_EQ(ev().eventState[603], EventDone);
    // The second switch works the other way round: it arms 524, one of floor 5's teleport tiles,
    // which does nothing until then.
    ev().eventState[427] = EventArmed;
    EXPECT_EQ(VisitCell(6, 30), "row 427");
    EXPECT_EQ(ev().eventState[524], EventArmed);
  });
}

TEST_F(FloorsTest, TheGuardianOfFloorFourOpensFloorThreesCircles) {
  PlayOn(4, [&] {
    // An empty name means that no event started on the cell.
    EXPECT_EQ(VisitCell(10, 20), "");  // until the crest scene arms it
    ev().eventState[415] = EventArmed;
    EXPECT_EQ(VisitCell(10, 20), "row 415");
    // This done state is what floor 3's circle 310 asks for before it lets the party through.
    EXPECT_EQ(ev().eventState[415], EventDone);
  });
}

TEST_F(FloorsTest, VestranesRematchStartsOnItsFirstFrame) {
  PlayOn(4, [&] {
    ev().eventState[428] = EventArmed;
    dungeon().SetPosition(4, 27, 0);
    Start(428);
    EXPECT_EQ(script().lastImage, 0);
    // One frame without any button is enough to set the battle; no page comes before it.
    Idle(1);
    EXPECT_EQ(battle().battleId, 64);
    EXPECT_EQ(FramesToBattle(), 60);  // the swirl's 60 frames after the first
    WinBattle();
    // After the win the scene ends by itself within 40 idle frames, with no page to close.
    EXPECT_EQ(Idle(40), 1);
    EXPECT_EQ(ev().eventState[428], EventDone);
    Delete();
  });
}

// Each chest gives one kind of gain. Event 421 adds 1200 points and no item, while 419 adds item
// 17 and 0 points, and that 0 is checked too.
constexpr ChestCase kChests[] = {
    {419, 6, 42, 17, 0},     {420, 35, 48, 32, 0},    {421, 47, 18, -1, 1200}, {422, 27, 28, 56, 0},
    {423, 3, 16, -1, 1200},  {424, 9, 18, -1, 1000},  {425, 36, 4, 49, 0},
};

// All chests share one play, so the points add up from chest to chest; each check compares with
// the value read just before opening.
TEST_F(FloorsTest, EachChestOfFloorFourGivesItsOneGainAndIsDone) {
  PlayOn(4, [&] {
    for (const ChestCase& c : kChests) ExpectChestGives(c);
  });
}

TEST_F(FloorsTest, TheStairsOfFloorFourLandBesideTheirPartners) {
  // 414 leads up to floor 5, yet the deepest floor is expected to stay 4: reaching a new floor is
  // not counted by these stairs.
  const StairsCase kStairs[] = {
      {401, 27, 2, 3, 24, 10}, {402, 23, 49, 3, 22, 39}, {403, 26, 49, 3, 26, 39}, {414, 27, 10, 5, 24, 26}};
  for (const StairsCase& s : kStairs) ExpectStairsLand(4, s);
}

}  // namespace floor4_test
