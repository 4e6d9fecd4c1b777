// Floor 2's story, frame by frame: the block found and its fade, Glimova's
// three escapes with the TP they cost, her battle and join, and the block
// carried off with or without Dasthea.
#include "floor2_fixture.h"

namespace {

// The test arms 205 alone; the scripts arm what follows, so a broken link shows up as a wrong name
// or an empty string from Visit. Events 205, 206, 211 and 212 share the block's cell, and 207 and
// 210 share (42, 40). Event 206 repeats until Glimova's join closes it.
TEST_F(Floor2Test, TheStoryThreadArmsEachLinkInTurnOnTheBlocksCell) {
  Play2([&] {
    ev().eventState[205] = EventArmed;
    EXPECT_EQ(Visit(26, 18), "CEvent205");
    EXPECT_EQ(ev().eventState[205], EventDone);
    EXPECT_EQ(Visit(26, 18), "CEvent206");
    EXPECT_EQ(Visit(26, 18), "CEvent206");
    EXPECT_EQ(Visit(42, 40), "CEvent207");
    EXPECT_EQ(Visit(42, 40), "");  // nothing until the third escape
    EXPECT_EQ(Visit(9, 35), "CEvent208");
    EXPECT_EQ(Visit(21, 29), "CEvent209");
    EXPECT_EQ(ev().eventState[210], EventArmed);
    EXPECT_EQ(Visit(42, 40), "CEvent210");
    EXPECT_EQ(party().joined[7], 1);
    EXPECT_EQ(ev().eventState[206], EventDone);
    EXPECT_EQ(Visit(26, 18), "CEvent211");  // no Dasthea yet
    EXPECT_EQ(ev().eventState[212], EventArmed);
    EXPECT_EQ(Visit(26, 18), "CEvent212");
    EXPECT_EQ(ev().eventState[212], EventArmed);
    // Until now 212 has stayed armed after its visit, so it can be tried again. With this member
    // in the party, the same event closes the thread and arms 125.
    party().joined[6] = 1;
    EXPECT_EQ(Visit(26, 18), "CEvent212");
    for (int n : {211, 212, 123, 124}) EXPECT_EQ(ev().eventState[n], EventDone) << n;
    EXPECT_EQ(ev().eventState[125], EventArmed);
    EXPECT_EQ(Visit(26, 18), "");
  });
}

TEST_F(Floor2Test, TheScreenGoesBlackOverTheFindAndLiftsOnTheBlock) {
  Play2([&] {
    ev().eventState[205] = EventArmed;
    Start(205);
    AdvanceTo(2);
    Frame();
    Decide();  // at counter 2: the fade starts from there
    ASSERT_EQ(script().step, 3);
    EXPECT_EQ(script().frameCounter, 2);
    const std::string black = Picture(0, 0, system().blackScreen, 0);
    std::vector<int> rise;
    while (script().step == 3) rise.push_back(BlendsBefore(RecordFrame(true), "1", black).at(0));
    // The fade is 26 times the counter, and the kept counter of 2 makes the first frame number 3:
    // 3 * 26 = 78. It ends on frame 10 with 260, which is passed on without being cut to 255. Had
    // the counter been reset, the list would start at 26.
    EXPECT_EQ(rise, (std::vector<int>{78, 104, 130, 156, 182, 208, 234, 260}));
    EXPECT_EQ(script().frameCounter, 10);
    const std::string block = Picture(98, 48, script().image[1], 0);
    // The way back takes ten frames, from 9 * 26 = 234 down to 0, with the block already drawn
    // beneath the black.
    for (int k = 9; k >= 0; --k) {
      const auto calls = RecordFrame(false);
      EXPECT_TRUE(Has(calls, block));
      EXPECT_EQ(BlendsBefore(calls, "1", black), std::vector<int>{26 * k});
    }
    EXPECT_EQ(script().step, 4);  // decide counts once the black is gone
    Decide();
    EXPECT_EQ(script().step, 5);
    Delete();
  });
}

TEST_F(Floor2Test, GlimovaFliesOffUnderAFlashAndEveryMemberLosesTwoTp) {
  Play2([&] {
    ev().eventState[207] = EventArmed;
    const int tps[] = {5, 1, 0, 3};
    const int members[] = {0, 1, 3, 4};
    // Every slot is emptied first, so that the party is exactly the four members placed below.
    for (int i = 0; i < 12; ++i) party().formation[i] = kEmptySlot;
    party().formation[0] = 0;
    party().formation[1] = 1;
    party().formation[2] = 3;
    party().formation[9] = 4;  // a back-row member loses it too
    // The starting values cover the floor of the loss: 5 and 3 drop by two, while 1 and 0 both end
    // at 0 and not below.
    for (int i = 0; i < 4; ++i) party().Chara(members[i]).tp = tps[i];
    Start(207);
    AdvanceTo(22);
    EXPECT_EQ(script().frameCounter, 0);
    const std::string gray = "DrawImageMirrored\t0,0," + std::to_string(system().grayScreen) + ",1";
    // One portrait slides right by 40 a frame while the other stays at -16. The flash rises by 17
    // a frame and reaches 255 on frame 15, the last one checked for it.
    for (int c = 1; c <= 16; ++c) {
      // Decide on every frame counts once the counter is 16.
      const auto calls = RecordFrame(true);
      ASSERT_EQ(script().step, c < 16 ? 22 : 23) << c;
      EXPECT_TRUE(Has(calls, Picture(340 + 40 * c, 30, script().image[4], 1))) << c;
      EXPECT_TRUE(Has(calls, Picture(-16, 30, script().image[3], 1))) << c;
      if (c < 16) {
        EXPECT_EQ(BlendsBefore(calls, "2", gray), std::vector<int>{17 * c}) << c;
      }
    }
    EXPECT_EQ(party().Chara(0).tp, 3);
    EXPECT_EQ(party().Chara(1).tp, 0);
    EXPECT_EQ(party().Chara(3).tp, 0);
    EXPECT_EQ(party().Chara(4).tp, 1);
    AdvanceTo(32);
    Decide();  // at once: the notice fades in from a low counter
    ASSERT_EQ(script().step, 33);
    EXPECT_EQ(script().frameCounter, 1);
    const std::string box = Picture(80, 140, system().messageBox, 1);
    // The notice's blend is 66 times the counter, which was kept at 1, so the next two frames give
    // 132 and 198. Both are pressed without ending the scene; the press on the frame after them
    // does.
    EXPECT_EQ(BlendsBefore(RecordFrame(true), "1", box), std::vector<int>{132});
    EXPECT_EQ(BlendsBefore(RecordFrame(true), "1", box), std::vector<int>{198});
    EXPECT_EQ(Decide(), 1);
    EXPECT_EQ(ev().eventState[207], EventDone);
    EXPECT_EQ(ev().eventState[208], EventArmed);
    EXPECT_EQ(dungeon().mode, ModeTpCheck);
    Delete();
  });
}

TEST_F(Floor2Test, TheSecondMeetingSkipsStepTwoAndTheThirdEndsWithoutTheTpCheck) {
  Play2([&] {
    ev().eventState[208] = EventArmed;
    Start(208);
    // Two presses lead from step 0 through step 1 straight to step 3.
    Decide();
    Decide();
    EXPECT_EQ(script().step, 3);
    AdvanceTo(14);
    // Fifteen presses are ignored here, and the sixteenth moves the scene on.
    for (int c = 1; c < 16; ++c) {
      Decide();
      ASSERT_EQ(script().step, 14) << c;
    }
    Decide();
    EXPECT_EQ(script().step, 15);
    ASSERT_EQ(RunToEnd(), 1);
    EXPECT_EQ(ev().eventState[209], EventArmed);
    EXPECT_EQ(dungeon().mode, ModeTpCheck);
    Delete();

    ev().eventState[209] = EventArmed;
    // The second meeting has just left the mode at ModeTpCheck. Without this reset, the last check
    // could not show that the third meeting leaves the mode alone.
    dungeon().mode = ModeIdle;
    Start(209);
    AdvanceTo(4);
    // This escape takes 8 frames, half as long as the 16 of the first, and moves on by itself at
    // the end of the slide.
    for (int c = 1; c <= 8; ++c) {
      EXPECT_TRUE(Has(RecordFrame(true), Picture(340 + 40 * c, 30, script().image[4], 1))) << c;
      ASSERT_EQ(script().step, c < 8 ? 4 : 5) << c;
    }
    ASSERT_EQ(RunToEnd(), 1);
    EXPECT_EQ(ev().eventState[210], EventArmed);
    EXPECT_EQ(dungeon().mode, ModeIdle);
    Delete();
  });
}

TEST_F(Floor2Test, GlimovasBattleHandsOffAndHerJoinWaits120Frames) {
  // The whole scene runs once for each music set, since the set picks the file of the battle
  // piece.
  for (int set : {0, 1}) {
    Play2([&] {
      party().musicSet = set;
      ev().eventState[210] = EventArmed;
      Start(210);
      AdvanceTo(9);
      Idle(4);
      kit::test::StartRecording();
      Decide();
      const auto calls = CallsOf(kit::test::StopRecording());
      bool piece = false;
      for (const auto& c : calls) {
        piece = piece || c.find(set == 0 ? "bgm3/戦闘04.OGG" : "MidBossBattle") != std::string::npos;
      }
      EXPECT_TRUE(piece) << set;
      EXPECT_EQ(battle().battleId, 4);
      EXPECT_EQ(FramesToBattle(), 56);
      WinBattle();
      EXPECT_EQ(Idle(40), 0);
      EXPECT_EQ(script().step, 12);
      AdvanceTo(26);
      Idle(4);
      Decide();
      ASSERT_EQ(script().step, 27);
      EXPECT_EQ(script().frameCounter, 4);  // the drag goes on from there
      // The counter of 4 carries over, so the first frame here is 5 and the scene is held through
      // frame 119; the press on frame 120 ends it. On frame 100 the portraits are still 356 apart
      // (-44 and -400), so they move as a pair.
      for (int c = 5; c < 120; ++c) {
        const auto frame = RecordFrame(true);
        ASSERT_EQ(script().step, 27) << c;
        if (c == 100) {
          EXPECT_TRUE(Has(frame, Picture(-400, 30, script().image[4], 1)));
          EXPECT_TRUE(Has(frame, Picture(-44, 30, script().image[1], 1)));
        }
      }
      EXPECT_EQ(Decide(), 1);
      EXPECT_EQ(party().joined[7], 1);
      EXPECT_EQ(party().Chara(7).exp, party().JoinExp());
      EXPECT_EQ(ev().eventState[206], EventDone);
      EXPECT_EQ(ev().eventState[210], EventDone);
      EXPECT_EQ(ev().eventState[211], EventArmed);
      EXPECT_EQ(dungeon().mode, ModeTpCheck);
      Delete();
    });
  }
}

TEST_F(Floor2Test, TheBlockSlidesInBeforeDecideCountsAndLeavesWithItsCarrier) {
  Play2([&] {
    // The carrier has to be in the party before 211 starts: the scene then closes 212 and arms 125
    // itself, where without her it leaves 212 armed.
    party().joined[6] = 1;
    ev().eventState[211] = EventArmed;
    Start(211);
    // The block comes in from the right at 80 a frame, from 658 on frame 1 to its resting place at
    // 98 on frame 8. Presses during the slide are ignored, and the step changes on the eighth
    // frame.
    for (int c = 1; c <= 8; ++c) {
      EXPECT_TRUE(Has(RecordFrame(true), Picture(738 - 80 * c, 48, script().image[1], 0))) << c;
      ASSERT_EQ(script().step, c < 8 ? 0 : 1) << c;
    }
    AdvanceTo(24);
    Idle(4);
    Decide();
    EXPECT_EQ(script().step, 25);
    EXPECT_EQ(script().frameCounter, 4);
    AdvanceTo(30);
    Idle(4);
    Decide();
    ASSERT_EQ(script().step, 31);
    // No button needed: the block leaves 50 a frame from the counter of 4.
    for (int c = 5; c <= 16; ++c) {
      // Frame 5 puts the block at 98 - 250 = -152 and frame 16 at -702, after which the step
      // changes.
      EXPECT_TRUE(Has(RecordFrame(false), Picture(98 - 50 * c, 48, script().image[1], 0))) << c;
    }
    EXPECT_EQ(script().step, 32);
    ASSERT_EQ(RunToEnd(), 1);
    EXPECT_EQ(ev().eventState[125], EventArmed);
    EXPECT_EQ(ev().eventState[212], EventDone);
    Delete();

    // 212 reads the roster in its one-frame step 0 and keeps its counter at 1.
    for (int joined : {0, 1}) {
      party().joined[6] = joined;
      // The run of 211 above left 212 done, so it has to be armed again before it is started.
      ev().eventState[212] = EventArmed;
      Start(212);
      EXPECT_TRUE(Has(RecordFrame(true), Picture(738, 48, script().image[6], 0)));
      // The roster splits the scene here: step 1 begins the carrying, step 20 the talk without a
      // carrier, which leaves the event armed for another try.
      EXPECT_EQ(script().step, joined ? 1 : 20);
      EXPECT_EQ(script().frameCounter, 1);
      if (joined) {
        AdvanceTo(12);
        Frame();
        Decide();  // the carrying step takes decide at any time
        EXPECT_EQ(script().step, 13);
      }
      ASSERT_EQ(RunToEnd(), 1);
      EXPECT_EQ(ev().eventState[212], joined ? EventDone : EventArmed);
      Delete();
    }
  });
}

}  // namespace
