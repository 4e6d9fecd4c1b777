// Floor 6: the seal battle step by step, the trap warp and its switch,
// Belvorith's join, the shirt's chest and the stairs.
#include "floors_fixture.h"

namespace floor6_test {

TEST_F(FloorsTest, TheSealSlidesInThenLeavingItKeepsTheEventArmed) {
  PlayOn(6, [&] {
    ev().eventState[617] = EventArmed;
    dungeon().SetPosition(6, 32, 2);
    Start(617);
    Decide();
    ASSERT_EQ(script().step, 1);
    const int seal = script().image[4];
    // The seal moves 40 pixels left a frame, from x = 620 on frame 1 to x = 260 on frame 10.
    // Decide is pressed on every frame but is ignored until the slide is over.
    for (int c = 1; c <= 10; ++c) {
      const auto calls = RecordFrame(true);
      EXPECT_TRUE(Has(calls, Picture(660 - 40 * c, 75, seal, 0))) << c;
      ASSERT_EQ(script().step, c < 10 ? 1 : 2) << c;
    }
    EXPECT_EQ(script().frameCounter, 4);  // the next page stands at rest
    Decide();
    ASSERT_EQ(script().step, 3);
    const auto calls = RecordFrame(false);
    EXPECT_TRUE(Has(calls, "DrawTextFormat\t492,302,16777215,\"解く！…Ｚｷｰ\""));
    // Cancel at the prompt leads to step 30, a branch apart from the breaking at steps 10 and on.
    // One more press ends the scene, and the event stays armed so the party can try again.
    Cancel();
    ASSERT_EQ(script().step, 30);
    EXPECT_EQ(Decide(), 1);
    EXPECT_EQ(ev().eventState[617], EventArmed);
    Delete();
  });
}

TEST_F(FloorsTest, BreakingTheSealWhitensTheScreenAndStartsBattle27ThenTheSealWeakens) {
  // Both music sets are played and must give the same steps, frame counts and end state.
  for (int musicSet : {0, 1}) {
    PlayOn(6, [&] {
      party().musicSet = musicSet;
      ev().eventState[617] = EventArmed;
      dungeon().SetPosition(6, 32, 2);
      Start(617);
      AdvanceTo(3);
      Decide();
      ASSERT_EQ(script().step, 10);
      Decide();
      ASSERT_EQ(script().step, 11);
      const std::string white = Picture(0, 0, system().whiteScreen, 0);
      // The white starts at 5 and grows by 5 a frame, so it stands at only 15 when the next press
      // comes.
      for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(BlendsBefore(RecordFrame(false), "2", white), std::vector<int>{5 * c}) << c;
      }
      Decide();  // taken before the white is full
      ASSERT_EQ(script().step, 12);
      // Decide at counter 1, over full white: the battle comes 59 frames later.
      EXPECT_EQ(BlendsBefore(RecordFrame(true), "2", white), std::vector<int>{255});
      ASSERT_EQ(script().step, 13);
      EXPECT_EQ(script().frameCounter, 1);
      EXPECT_EQ(battle().battleId, 27);
      EXPECT_EQ(system().transitionMode, TransitionBattle);
      // The battle step was entered with the counter at 1, which leaves 59 of the swirl's 60
      // frames.
      EXPECT_EQ(FramesToBattle(), 59);
      WinBattle();
      // Unlike floor 4's rematch, this scene does not end by itself after the win: 40 idle frames
      // return 0 and leave it at step 15, with its closing pages still to come.
      EXPECT_EQ(Idle(40), 0);
      ASSERT_EQ(script().step, 15);
      // 17 -> 19 -> 20 keep the counter.
      AdvanceTo(17);
      Idle(5);
      Decide();
      EXPECT_EQ(script().step, 19);
      EXPECT_EQ(script().frameCounter, 4);
      Decide();
      EXPECT_EQ(script().step, 20);
      EXPECT_EQ(script().frameCounter, 4);
      ASSERT_EQ(RunToEnd(), 1);
      EXPECT_EQ(ev().eventState[617], EventDone);
      EXPECT_EQ(dungeon().mode, ModeTpCheck);
      Delete();
    });
  }
}

TEST_F(FloorsTest, TheTrapWarpThrowsThePartyBackUntilFloorFoursSwitchShutsIt) {
  PlayOn(6, [&] {
    ev().eventState[603] = EventArmed;
    dungeon().SetPosition(6, 45, 1);
    Start(603);
    int frames = 0;
    // No button is pressed here, so the 120 frames are the scene's own time before the party is
    // moved. The limit of 500 keeps a stalled scene from hanging the test.
    while (script().step < 20 && frames < 500) {
      Idle(1);
      ++frames;
    }
    EXPECT_EQ(frames, 120);
    EXPECT_EQ(dungeon().x, 4);
    EXPECT_EQ(dungeon().y, 33);
    ASSERT_EQ(RunToEnd(), 1);
    // Playing the trap does not use it up; it would throw the party back on the next visit as
    // well.
    EXPECT_EQ(ev().eventState[603], EventArmed);
    Delete();
    // Sets by hand the state that floor 4's switch 418 leaves behind. After that, the cell starts
    // nothing.
    ev().eventState[603] = EventDone;
    EXPECT_EQ(VisitCell(45, 1), "");
  });
}

TEST_F(FloorsTest, BelvorithJoinsAfterHerNoticeHasStoodOneHundredTwentyFrames) {
  PlayOn(6, [&] {
    ev().eventState[604] = EventArmed;
    dungeon().SetPosition(6, 26, 17);
    Start(604);
    AdvanceTo(110);
    // The first 119 presses return 0, and the 120th both ends the scene and brings the join. Here
    // the notice is the last page, while Bolinzer's is followed by further steps.
    for (int c = 1; c < 120; ++c) ASSERT_EQ(Decide(), 0) << c;
    EXPECT_EQ(Decide(), 1);
    EXPECT_EQ(party().joined[15], 1);
    EXPECT_EQ(ev().eventState[604], EventDone);
    EXPECT_EQ(ev().eventState[1018], EventArmed);
    Delete();
  });
}

TEST_F(FloorsTest, TheShirtsChestWritesItsLetterFullWidth) {
  PlayOn(6, [&] {
    ev().eventState[608] = EventArmed;
    dungeon().SetPosition(6, 5, 3);
    Start(608);
    bool seen = false;
    // Decide is pressed on every second frame only, so the pages advance while frames without a
    // press are recorded too. The search stops at the first match or after 400 frames.
    for (int i = 0; i < 400 && !seen; ++i) {
      const auto calls = RecordFrame(i % 2 == 1);
      seen = Has(calls, "DrawTextFormat\t182,162,16777215,\"「Ｔシャツ」獲得！\"");
    }
    EXPECT_TRUE(seen);
    // The table holds the name with a half-width T while the notice shows a full-width one, so
    // this text cannot be the table's name copied as it is.
    EXPECT_STREQ(party().equip->name[9], "Tシャツ");
    Delete();
  });
}

TEST_F(FloorsTest, TheStairsOfFloorSixLandBesideTheirPartnersAndLeadUpToFloorSeven) {
  // 606 goes up to floor 7, yet the record must stay at 6, the floor each case starts from.
  const StairsCase kStairs[] = {
      {601, 4, 32, 5, 17, 33}, {602, 9, 43, 5, 24, 44}, {616, 32, 7, 5, 31, 19}, {606, 48, 9, 7, 28, 14}};
  for (const StairsCase& s : kStairs) ExpectStairsLand(6, s);
}

}  // namespace floor6_test
