// Floor 3's story, frame by frame: the arrival with and without Dasthea, the
// doll hunt and what it arms, the crest scene before its circle, the dark
// and Nestiva's join.
#include "floors_fixture.h"

namespace floor3_story_test {

// Four cases cross the two flags. The deepest floor acts as a maximum: 2 is raised to 3, while 5
// stays 5, so a party coming back from further down keeps its record.
TEST_F(FloorsTest, TheArrivalShowsDastheasPagesOnlyOnceSheHasJoined) {
  for (int joined : {0, 1}) {
    for (int deepest : {2, 5}) {
      PlayOn(3, [&] {
        party().joined[6] = joined;
        party().deepestFloor = deepest;
        ev().eventState[300] = EventArmed;
        Start(300);
        for (int c = 0; c < 180; ++c) Decide();  // the card is deaf to decide
        ASSERT_EQ(script().step, 1);
        // The press that ends the scene is counted as well, so 10 and 17 are the presses from step
        // 1 to the end. The cap of 40 turns a scene that never ends into a wrong count instead of
        // a hang.
        int pages = 0;
        int result = 0;
        while (result == 0 && pages < 40) {
          result = Decide();
          ++pages;
        }
        EXPECT_EQ(pages, joined ? 17 : 10);
        EXPECT_EQ(ev().eventState[300], EventDone);
        EXPECT_EQ(party().deepestFloor, deepest < 3 ? 3 : deepest);
        Delete();
      });
    }
  }
}

// A kept page takes over the frame counter of the page before it. A counter of 4 right after the
// step change shows the new page already at rest, where a restart at 0 would bring it in again.
TEST_F(FloorsTest, TheArrivalsKeptPagesStandStill) {
  PlayOn(3, [&] {
    party().joined[6] = 1;
    ev().eventState[300] = EventArmed;
    Start(300);
    // One running scene is carried through all three steps, so they must stay in ascending order.
    for (int from : {4, 8, 11}) {
      AdvanceTo(from);
      Idle(5);
      Decide();
      EXPECT_EQ(script().step, from + 1);
      EXPECT_EQ(script().frameCounter, 4) << from;
    }
    // The page after step 12 is the counterexample: its counter does go back to 0, which proves
    // that the 4 seen above is not simply a counter that has stopped.
    Idle(5);
    Decide();
    EXPECT_EQ(script().frameCounter, 0);
    Delete();
  });
}

// All states start off, so each state found armed at the end was armed by the scene itself.
TEST_F(FloorsTest, TheDollHuntArmsTheDollsTheWarpsAndTheJoinAndKeepsItsLastFooter) {
  PlayOn(3, [&] {
    ev().eventState[304] = EventArmed;
    Start(304);
    // 0, then 10, 11, 12 one apart, then 20 on in tens.
    Decide();
    EXPECT_EQ(script().step, 10);
    Decide();
    EXPECT_EQ(script().step, 11);
    Decide();
    EXPECT_EQ(script().step, 12);
    Decide();
    EXPECT_EQ(script().step, 20);
    AdvanceTo(260);
    // Bolinzer slides off 12 pixels a frame; decide counts only at 30.
    const int bolinzer = script().image[3];
    // Decide is pressed on every frame of the slide. The picture goes from x = 352 on frame 1 to x
    // = 700 on frame 30, and only that last press moves the step on to 270.
    for (int c = 1; c <= 30; ++c) {
      const auto calls = RecordFrame(true);
      EXPECT_TRUE(Has(calls, Picture(340 + 12 * c, 30, bolinzer, 1))) << c;
      ASSERT_EQ(script().step, c < 30 ? 260 : 270) << c;
    }
    EXPECT_EQ(script().frameCounter, 0);
    // Recording starts after the slide, so the footer has to be drawn in the remaining steps; one
    // drawn earlier in the scene would not satisfy the check.
    kit::test::StartRecording();
    ASSERT_EQ(RunToEnd(), 1);
    const auto calls = CallsOf(kit::test::StopRecording());
    EXPECT_TRUE(Has(calls, "DrawTextFormat\t512,14,16777215,\"3F\""));
    EXPECT_EQ(ev().eventState[304], EventDone);
    for (int n : {308, 408, 409, 410, 411, 412, 413}) EXPECT_EQ(ev().eventState[n], EventArmed) << n;
    Delete();
  });
}

// Events 309 and 310 share the cell (44, 30) and both are armed, so the first visit also tests
// which one takes precedence. 309 arms 415, and 310 moves the party only once 415 is done.
TEST_F(FloorsTest, TheCrestSceneComesFirstOnItsCellThenTheCircleRefusesUntilTheGuardianFalls) {
  PlayOn(3, [&] {
    for (int n : {309, 310, 311}) ev().eventState[n] = EventArmed;
    EXPECT_EQ(VisitCell(44, 30), "CEvent309");
    EXPECT_EQ(ev().eventState[415], EventArmed);
    EXPECT_EQ(VisitCell(44, 30), "row 310");
    EXPECT_EQ(dungeon().x, 44);
    EXPECT_EQ(dungeon().y, 30);
    // Sets the guardian's state by hand in place of the visit to floor 4, where event 415 is
    // played.
    ev().eventState[415] = EventDone;
    EXPECT_EQ(VisitCell(44, 30), "row 310");
    EXPECT_EQ(dungeon().y, 28);
    EXPECT_EQ(VisitCell(44, 28), "row 311");
    EXPECT_EQ(dungeon().y, 30);
    // The circle stays armed after use, so the pair 310 and 311 can be walked back and forth.
    EXPECT_EQ(ev().eventState[310], EventArmed);
  });
}

TEST_F(FloorsTest, TheCrestScenesKeptPagesStandStill) {
  PlayOn(3, [&] {
    ev().eventState[309] = EventArmed;
    Start(309);
    for (int from : {110, 190}) {
      AdvanceTo(from);
      Idle(5);
      Decide();
      EXPECT_EQ(script().frameCounter, 4) << from;
    }
    ASSERT_EQ(RunToEnd(), 1);
    Delete();
  });
}

TEST_F(FloorsTest, TheDarkDeepensAndLiftsOverSixtyFramesEach) {
  PlayOn(3, [&] {
    ev().eventState[313] = EventArmed;
    Start(313);
    const std::string black = Picture(0, 0, system().blackScreen, 0);
    std::vector<int> first;
    // Only the first blend set before the black picture is kept; at(0) throws if a frame sets
    // none, so a missing fade cannot pass unnoticed.
    for (int c = 1; c <= 4; ++c) first.push_back(BlendsBefore(RecordFrame(false), "1", black).at(0));
    EXPECT_EQ(first, (std::vector<int>{10, 20, 30, 40}));
    Decide();
    Idle(4);
    EXPECT_EQ(BlendsBefore(RecordFrame(false), "1", black), std::vector<int>{80});
    Decide();
    ASSERT_EQ(script().step, 20);
    // The dark grows by 4 a frame from a base of 40: 44 on frame 1, 280 on frame 60. The recorded
    // number is the plain sum, so it runs past 255. The presses made meanwhile change nothing
    // before frame 60.
    for (int c = 1; c <= 60; ++c) {
      const auto calls = RecordFrame(true);
      EXPECT_EQ(BlendsBefore(calls, "1", black), std::vector<int>{40 + 4 * c}) << c;
      ASSERT_EQ(script().step, c < 60 ? 20 : 30) << c;
    }
    AdvanceTo(50);
    Idle(5);
    Decide();
    ASSERT_EQ(script().step, 60);
    // The way back mirrors it, from 236 on frame 1 down to exactly 0 on frame 60, again with
    // decide pressed throughout.
    for (int c = 1; c <= 60; ++c) {
      const auto calls = RecordFrame(true);
      EXPECT_EQ(BlendsBefore(calls, "1", black), std::vector<int>{240 - 4 * c}) << c;
      ASSERT_EQ(script().step, c < 60 ? 60 : 70) << c;
    }
    ASSERT_EQ(RunToEnd(), 1);
    EXPECT_EQ(ev().eventState[313], EventDone);
    EXPECT_EQ(ev().eventState[314], EventArmed);
    Delete();
  });
}

TEST_F(FloorsTest, NestivaJoinsWithFourteenTpOnlyWhenNewAndArmsFloorNinesScene) {
  for (int already : {0, 1}) {
    PlayOn(3, [&] {
      party().joined[11] = already;
      // The odd value 3 is a marker: if the scene gave its 14 to a member who had already joined,
      // the 3 would be overwritten.
      if (already) party().Chara(11).maxTp = 3;
      ev().eventState[314] = EventArmed;
      Start(314);
      AdvanceTo(100);
      Idle(5);
      Decide();
      // 56 fits a swirl of 60 frames entered with the counter already at 4 after the idle frames.
      EXPECT_EQ(FramesToBattle(), 56);
      WinBattle();
      AdvanceTo(210);
      Idle(1);
      // The notice is on screen but the event is not done yet; its state changes only with the
      // press that closes it.
      EXPECT_EQ(ev().eventState[314], EventArmed);
      EXPECT_EQ(Decide(), 1);  // the notice closes at once
      EXPECT_EQ(party().joined[11], 1);
      EXPECT_EQ(party().Chara(11).maxTp, already ? 3 : 14);
      EXPECT_EQ(ev().eventState[314], EventDone);
      EXPECT_EQ(ev().eventState[918], EventArmed);
      EXPECT_EQ(dungeon().mode, ModeTpCheck);
      Delete();
    });
  }
}

TEST_F(FloorsTest, StairsUpOfFloorThreeCountFloorFourReached) {
  for (int deepest : {3, 6}) {
    PlayOn(3, [&] {
      party().deepestFloor = deepest;
      // The neighbouring events are armed too, so the visit also proves that the cell picks 306
      // and not one of them.
      for (int n : {305, 306, 307}) ev().eventState[n] = EventArmed;
      EXPECT_EQ(VisitCell(23, 39), "row 306");
      EXPECT_EQ(dungeon().floor, 4);
      EXPECT_EQ(dungeon().x, 22);
      EXPECT_EQ(dungeon().y, 49);
      // These stairs raise the record themselves, from 3 to 4, and leave a record of 6 alone. The
      // stairs checked through ExpectStairsLand must not touch it.
      EXPECT_EQ(party().deepestFloor, deepest < 4 ? 4 : deepest);
    });
  }
}

}  // namespace floor3_story_test
