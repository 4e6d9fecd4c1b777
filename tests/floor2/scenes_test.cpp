// Floor 2's other scenes: the collapsed passage and its ice bridge,
// Vestrane's battle and join, the darkness, Zobrelle's insects and
// Kolvenna's scrapbooks.
#include "floor2_fixture.h"

namespace {

// Each run starts on the cell above the collapse and differs in the roster or the walls. Without
// Glimova the scene takes steps 1 to 7 and leaves the party where it stood; with her it jumps to
// step 20 and moves the party two cells down. Event 213 stays armed either way, so its state
// doesn't tell whether the party has crossed.
TEST_F(Floor2Test, WithoutGlimovaThePassageStaysShutAndWithHerTheBridgeCarriesTheParty) {
  Play2([&] {
    ev().eventState[213] = EventArmed;
    dungeon().SetPosition(2, 10, 20);
    // The map is indexed row first, [y][x], while SetPosition takes x before y. A cell open upward
    // alone has no way down, which is what makes the scene play.
    dungeon().trueMap[20][10] = WallOpenUp;
    Start(213);
    Frame();
    EXPECT_EQ(script().step, 1);
    AdvanceTo(6);
    Idle(4);
    Decide();
    EXPECT_EQ(script().frameCounter, 4);  // kept into step 7
    ASSERT_EQ(RunToEnd(), 1);
    EXPECT_EQ(dungeon().y, 20);
    EXPECT_EQ(ev().eventState[213], EventArmed);
    Delete();

    party().joined[7] = 1;
    for (auto& row : dungeon().trueMap)
      for (int& v : row) v = 15;
    // The loop above overwrites this cell too, so its single opening has to be set again
    // afterwards.
    dungeon().trueMap[20][10] = WallOpenUp;
    // Set before the crossing so that the check after the landing can show the flag still at 1.
    dungeon().cellChecked = 1;
    Start(213);
    Frame();
    EXPECT_EQ(script().step, 20);
    AdvanceTo(23);
    const std::string gray = Picture(0, 0, system().grayScreen, 1);
    // The blend grows by 30 a frame and is recorded as passed, so it runs past 255 from frame 9
    // (270). The party stays on row 20 through frame 59; frame 60 both moves it and changes the
    // step.
    for (int c = 1; c <= 60; ++c) {
      const auto calls = RecordFrame(true);  // decide does nothing here
      if (c < 60) {
        EXPECT_EQ(BlendsBefore(calls, "2", gray), std::vector<int>{30 * c}) << c;
        EXPECT_EQ(dungeon().y, 20);
      }
    }
    EXPECT_EQ(script().step, 24);
    EXPECT_EQ(dungeon().x, 10);
    EXPECT_EQ(dungeon().y, 22);
    EXPECT_EQ(dungeon().observMap[22][10], kExplored);
    EXPECT_EQ(dungeon().observMap[21][10], kExplored);  // revealed beside it, not passed
    EXPECT_EQ(dungeon().cellChecked, 1);
    for (int c = 1; c <= 30; ++c) Decide();
    EXPECT_EQ(script().step, 25);
    ASSERT_EQ(RunToEnd(), 1);
    EXPECT_EQ(ev().eventState[213], EventArmed);
    Delete();

    // Where the way is whole the scene says nothing.
    dungeon().SetPosition(2, 10, 20);
    dungeon().trueMap[20][10] = WallOpenUp | WallOpenDown;
    Start(213);
    EXPECT_EQ(Frame(), 1);
    Delete();
  });
}

TEST_F(Floor2Test, VestraneFightsToTheBossPieceAndJoinsAfter120Frames) {
  Play2([&] {
    ev().eventState[214] = EventArmed;
    // The music set decides which file a battle piece comes from, as Glimova's battle shows, so it
    // is fixed before the search for the boss piece.
    party().musicSet = 1;
    Start(214);
    AdvanceTo(16);
    Idle(4);
    Decide();
    EXPECT_EQ(script().step, 17);
    EXPECT_EQ(script().frameCounter, 4);  // kept from step 16
    kit::test::StartRecording();
    Decide();
    bool boss = false;
    for (const auto& c : CallsOf(kit::test::StopRecording())) boss = boss || c.find("Battle_Boss") != std::string::npos;
    EXPECT_TRUE(boss);
    EXPECT_EQ(battle().battleId, 5);
    EXPECT_EQ(FramesToBattle(), 56);
    WinBattle();
    EXPECT_EQ(Idle(40), 0);
    EXPECT_EQ(script().step, 20);
    AdvanceTo(34);
    // These 119 presses must not end the scene. The 120th frame is drawn without a press, so that
    // the join notice can be recorded, and the press after it ends the event.
    for (int c = 1; c < 120; ++c) {
      EXPECT_EQ(Decide(), 0);
    }
    EXPECT_TRUE(Has(RecordFrame(false), "DrawTextFormat\t188,182,16777215,\"Vestrane が仲間に加わった！\""));
    EXPECT_EQ(Decide(), 1);
    EXPECT_EQ(party().joined[9], 1);
    EXPECT_EQ(ev().eventState[214], EventDone);
    EXPECT_EQ(dungeon().mode, ModeTpCheck);
    Delete();
  });
}

TEST_F(Floor2Test, TheDarknessDeepensStepByStepStaysBlackAndLiftsFromTwoTwenty) {
  Play2([&] {
    ev().eventState[221] = EventArmed;
    Start(221);
    const std::string black = Picture(0, 0, system().blackScreen, 0);
    for (int s = 0; s <= 5; ++s) {
      // Each step adds 40 in four frames and the next goes on from there: step 0 gives 10 to 40,
      // step 1 starts at 50 and step 5 ends at 240. The press after the fourth frame changes the
      // step, and after step 5 the numbering jumps to 10.
      for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(BlendsBefore(RecordFrame(false), "1", black), std::vector<int>{40 * s + 10 * c}) << s;
      }
      Decide();
    }
    EXPECT_EQ(script().step, 10);
    for (int s = 10; s <= 50; s += 10) {
      ASSERT_EQ(script().step, s);
      EXPECT_EQ(BlendsBefore(RecordFrame(false), "1", black), std::vector<int>{255});
      Idle(4);
      Decide();
    }
    ASSERT_EQ(script().step, 60);
    EXPECT_EQ(script().frameCounter, 4);
    EXPECT_EQ(BlendsBefore(RecordFrame(true), "1", black), std::vector<int>{220});
    // The lift fits 240 - 4 * counter: 220 on frame 5, 0 on frame 60. These presses cover frames 6
    // to 59, and the recorded press on frame 60 is the first to count.
    for (int c = 6; c < 60; ++c) Decide();  // ignored until the dark is gone
    EXPECT_EQ(script().step, 60);
    EXPECT_EQ(BlendsBefore(RecordFrame(true), "1", black), std::vector<int>{0});
    EXPECT_EQ(script().step, 70);
    ASSERT_EQ(RunToEnd(), 1);
    EXPECT_EQ(ev().eventState[221], EventDone);
    EXPECT_EQ(ev().eventState[313], EventArmed);
    Delete();
  });
}

// The first visit arms the four insects and event 225, which then answers on the same cell. Event
// 225 can be replayed while an insect is outstanding, and is done once she has joined.
TEST_F(Floor2Test, ZobrelleWaitsForAllFourInsectsThenIsDraftedWithFifteenTp) {
  Play2([&] {
    ev().eventState[223] = EventArmed;
    EXPECT_EQ(Visit(31, 12), "CEvent223");
    for (int n : {130, 224, 312, 416, 225}) EXPECT_EQ(ev().eventState[n], EventArmed) << n;
    EXPECT_EQ(Visit(31, 12), "CEvent225");
    EXPECT_EQ(ev().eventState[225], EventArmed);
    EXPECT_EQ(Visit(9, 30), "row 224");
    EXPECT_EQ(ev().eventState[224], EventDone);
    // Insect 224 is the one found on this floor, so the others are marked done directly. 416 is
    // held back to test the refusal at three of four.
    ev().eventState[130] = ev().eventState[312] = EventDone;
    EXPECT_EQ(Visit(31, 12), "CEvent225");  // three of four
    EXPECT_EQ(party().joined[12], 0);
    ev().eventState[416] = EventDone;
    EXPECT_EQ(Visit(31, 12), "CEvent225");
    EXPECT_EQ(party().joined[12], 1);
    EXPECT_EQ(party().Chara(12).tp, 15);
    EXPECT_EQ(party().Chara(12).maxTp, 15);
    EXPECT_EQ(ev().eventState[225], EventDone);
    EXPECT_EQ(Visit(31, 12), "");
  });
}

TEST_F(Floor2Test, ZobrellesJoinDragsBothPortraitsOffSixAFrame) {
  Play2([&] {
    for (int n : {130, 224, 312, 416}) ev().eventState[n] = EventDone;
    ev().eventState[225] = EventArmed;
    Start(225);
    AdvanceTo(220);
    EXPECT_EQ(script().frameCounter, 0);
    // The press loop covers 119 frames, so the recorded one is the 120th. At six a frame both
    // portraits have moved 720 to the left: -16 - 720 = -736 and 340 - 720 = -380.
    for (int c = 1; c < 120; ++c) ASSERT_EQ(Decide(), 0);
    const auto calls = RecordFrame(false);
    EXPECT_TRUE(Has(calls, Picture(-736, 30, script().image[3], 1)));
    EXPECT_TRUE(Has(calls, Picture(-380, 30, script().image[4], 1)));
    Delete();
  });
}

TEST_F(Floor2Test, KolvennaJoinsOnlyOnceAllFiveScrapbooksAreFound) {
  Play2([&] {
    ev().eventState[226] = EventArmed;
    ev().eventState[220] = EventArmed;
    // With these four done, scrapbook 220 is the one still to find, so the first visit is refused
    // one short and 226 must stay armed for the second.
    for (int n : {132, 315, 417, 515}) ev().eventState[n] = EventDone;
    EXPECT_EQ(Visit(37, 19), "CEvent226");
    EXPECT_EQ(party().joined[14], 0);
    EXPECT_EQ(ev().eventState[226], EventArmed);
    EXPECT_EQ(Visit(25, 37), "row 220");
    EXPECT_EQ(ev().eventState[220], EventDone);
    EXPECT_EQ(Visit(37, 19), "CEvent226");
    EXPECT_EQ(party().joined[14], 1);
    EXPECT_EQ(party().Chara(14).tp, 14);
    EXPECT_EQ(party().Chara(14).maxTp, 14);
    EXPECT_EQ(ev().eventState[226], EventDone);
  });
}

// The same cell is tried before arming, while armed and after the event is done; an empty string
// from Visit means that nothing started.
TEST_F(Floor2Test, TheButterflyOfFloorTwoStartsOnlyOnceArmed) {
  Play2([&] {
    EXPECT_EQ(Visit(29, 37), "");
    ev().eventState[227] = EventArmed;
    EXPECT_EQ(Visit(29, 37), "row 227");
    EXPECT_EQ(ev().eventState[227], EventDone);
    EXPECT_EQ(Visit(29, 37), "");
  });
}

}  // namespace
