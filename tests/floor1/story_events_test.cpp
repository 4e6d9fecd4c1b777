// Floor 1's story scenes: the crest, the sunny clearing, the darkness, the
// voice and the food stall, frame by frame.
#include <cstring>
#include <typeinfo>

#include "floor1_fixture.h"

namespace {

// The parameters of the alpha overlays of a picture drawn at (0, 0).
std::vector<int> OverlayAlphas(const std::vector<std::string>& calls, const std::string& draw) {
  // Takes an alpha only where a SetBlend whose first argument is 1 comes directly before the given
  // draw. The result keeps the order of the calls and is empty when the picture was not drawn that
  // way.
  std::vector<int> alphas;
  for (size_t i = 0; i + 1 < calls.size(); ++i) {
    if (calls[i].rfind("SetBlend\t1,", 0) == 0 && calls[i + 1] == draw) {
      alphas.push_back(std::stoi(calls[i].substr(std::strlen("SetBlend\t1,"))));
    }
  }
  return alphas;
}

TEST_F(Floor1Test, TheCrestFlashesAndArmsTheSeals) {
  Play([&] {
    ev().eventState[117] = EventArmed;
    // 127 and 617 begin as done and 128 as off, so the closing check shows that the scene arms
    // them from either state.
    ev().eventState[127] = EventDone;
    ev().eventState[617] = EventDone;
    Start(117);
    AdvanceTo(3);
    // AdvanceTo returns before a frame of step 3 has run, so k = 1 is its first frame. The picture
    // moves 40 a frame, from 620 at k = 1 to 300 at k = 9. Decide is pressed on the odd frames and
    // must not cut the slide short.
    for (int k = 1; k < 10; ++k) {
      EXPECT_TRUE(Has(RecordFrame(k % 2),
                      "DrawImage\t" + std::to_string(660 - 40 * k) + ",75," + std::to_string(script().image[4]) + ",0"));
      ASSERT_EQ(script().step, 3) << k;
    }
    Decide();  // the crest rests at 260
    EXPECT_EQ(script().step, 4);

    AdvanceTo(21);
    const std::string white = "DrawImage\t0,0," + std::to_string(system().whiteScreen) + ",0";
    // The alpha rises by 35 a frame up to 280 at k = 8; the argument is compared as passed, so it
    // may exceed 255. Frames 9 and 10 must show no white overlay, yet the step holds until the
    // press after them.
    for (int k = 1; k <= 10; ++k) {
      const std::vector<int> alphas = OverlayAlphas(RecordFrame(k % 2), white);
      EXPECT_EQ(alphas, k < 9 ? std::vector<int>{35 * k} : std::vector<int>{}) << k;
      ASSERT_EQ(script().step, 21);
    }
    Decide();
    EXPECT_EQ(script().step, 22);
    ASSERT_EQ(RunToEnd(), 1);
    EXPECT_EQ(ev().eventState[117], EventDone);
    for (int n : {127, 128, 617}) EXPECT_EQ(ev().eventState[n], EventArmed) << n;
    EXPECT_EQ(dungeon().mode, ModeIdle);
    Delete();
  });
}

// The sunny clearing: the dungeon starts the lowest armed of 123-126 on the
// cell, once per arrival.
class ClearingTest : public Floor1Test {
 protected:
  // Steps onto the clearing and plays what starts there; the class name of
  // the script, or "" when none started.
  std::string Visit() { return VisitOn(1, 11, 27); }
};

TEST_F(ClearingTest, EachVisitPlaysTheFirstArmedSceneOfTheClearing) {
  Play([&] {
    ev().eventState[123] = EventArmed;
    EXPECT_EQ(Visit(), "CEvent123");
    EXPECT_EQ(ev().eventState[123], EventDone);
    EXPECT_EQ(ev().eventState[124], EventArmed);
    EXPECT_EQ(Visit(), "CEvent124");
    EXPECT_EQ(Visit(), "CEvent124");
    // 124 stays armed after it has played, so the test has to end it by hand before 125 can have
    // its turn.
    EXPECT_EQ(ev().eventState[124], EventArmed);
    // Floor 2 sends the frozen Ondrala here.
    ev().eventState[124] = EventDone;
    ev().eventState[125] = EventArmed;
    ASSERT_EQ(party().joined[8], 0);
    // Read before the visit, so the expected experience comes from the party without the newcomer.
    const int joinExp = party().JoinExp();
    EXPECT_EQ(Visit(), "CEvent125");
    EXPECT_EQ(ev().eventState[125], EventDone);
    EXPECT_EQ(ev().eventState[126], EventArmed);
    EXPECT_EQ(party().joined[8], 1);
    EXPECT_EQ(party().Chara(8).exp, joinExp);
    EXPECT_EQ(party().Chara(8).hp, party().Chara(8).maxHp);
    EXPECT_EQ(party().Chara(8).sp, party().Chara(8).maxSp);
    EXPECT_EQ(Visit(), "CEvent126");
    EXPECT_EQ(Visit(), "CEvent126");
    EXPECT_EQ(ev().eventState[126], EventArmed);
  });
}

TEST_F(Floor1Test, TheThawFadesToBlackAndBackDimmed) {
  Play([&] {
    ev().eventState[125] = EventArmed;
    Start(125);
    AdvanceTo(6);
    // The ice rolls in from the right and stops at 98.
    for (int k = 1; k <= 8; ++k) {
      EXPECT_TRUE(Has(RecordFrame(k % 2),
                      "DrawImage\t" + std::to_string(738 - 80 * k) + ",48," + std::to_string(script().image[6]) + ",0"));
      ASSERT_EQ(script().step, 6) << k;
    }
    Decide();
    EXPECT_EQ(script().step, 7);
    AdvanceTo(9);

    const std::string black = "DrawImageMirrored\t0,0," + std::to_string(system().blackScreen) + ",0";
    std::vector<int> fadeOut;
    // The alpha grows by 5 a frame, from 5 at k = 1 to 300 at k = 60. The step check leaves out
    // the last frame because that one already moves the script to step 10.
    for (int k = 1; k <= 60; ++k) {
      for (int a : OverlayAlphas(RecordFrame(k % 2), black)) fadeOut.push_back(a);
      if (k < 60) {
        ASSERT_EQ(script().step, 9) << k;
      }
    }
    for (int k = 1; k <= 60; ++k) EXPECT_EQ(fadeOut[k - 1], 5 * k);
    EXPECT_EQ(script().step, 10);
    EXPECT_EQ(script().frameCounter, 60);

    kit::test::StartRecording();
    Idle(3);
    Decide();
    std::vector<std::string> calls = CallsOf(kit::test::StopRecording());
    EXPECT_TRUE(Has(calls, "DrawTextFormat\t188,182,16777215,\"数時間後……\""));
    EXPECT_EQ(script().step, 11);
    // The caption page must leave the counter at 60. The fade back then opens at alpha 295, one
    // step of 5 below the 300 on which the fade out ended.
    EXPECT_EQ(script().frameCounter, 60);

    kit::test::StartRecording();
    // The split into 59 and 1 pins the length: the step changes on the 60th frame and not before.
    // One recording spans both calls and so yields the 60 alphas checked below, 295 down to 0.
    Idle(59);
    EXPECT_EQ(script().step, 11);
    Idle(1);
    EXPECT_EQ(script().step, 12);
    calls = CallsOf(kit::test::StopRecording());
    std::vector<int> fadeIn = OverlayAlphas(calls, black);
    ASSERT_EQ(fadeIn.size(), 60u);
    for (int k = 0; k < 60; ++k) EXPECT_EQ(fadeIn[k], 5 * (59 - k));
    // Nothing restores the brightness before the next dialogue frame.
    EXPECT_FALSE(Has(calls, "SetBrightness\t255,255,255"));
    calls = RecordFrame(false);
    EXPECT_TRUE(Has(calls, "SetBrightness\t255,255,255"));
    Delete();
  });
}

TEST_F(Floor1Test, DarknessFallsAndLiftsWithTheVoice) {
  // One row per step, one alpha per recorded frame. The darkness gains 10 a frame through steps 0
  // to 5, holds at 255 through step 12, then falls by 10 a frame and by 30 in step 16; after that
  // no overlay is drawn. Step 1 opens at 50, straight after step 0's 40, so the unrecorded decide
  // frame between them must not advance the fade.
  const std::vector<std::vector<int>> kAlphas = {
      {10, 20, 30, 40},     {50, 60, 70, 80},     {90, 100, 110, 120},  {130, 140, 150, 160},
      {170, 180, 190, 200}, {210, 220, 230, 240}, {255, 255, 255, 255}, {255, 255, 255, 255},
      {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255},
      {255, 255, 255, 255}, {230, 220, 210, 200}, {190, 180, 170, 160}, {150, 140, 130, 120},
      {90, 60, 30, 0},      {},                   {},                   {},
      {},
  };
  Play([&] {
    ev().eventState[131] = EventArmed;
    Start(131);
    const std::string black = "DrawImage\t0,0," + std::to_string(system().blackScreen) + ",0";
    for (int step = 0; step <= 20; ++step) {
      // Each page's four frames of slide, then decide on a fifth.
      kit::test::StartRecording();
      Idle(4);
      EXPECT_EQ(OverlayAlphas(CallsOf(kit::test::StopRecording()), black), kAlphas[step]) << step;
      ASSERT_EQ(script().step, step);
      if (Decide() == 1) break;
    }
    EXPECT_EQ(ev().eventState[131], EventDone);
    EXPECT_EQ(ev().eventState[221], EventArmed);
    Delete();
  });
}

TEST_F(Floor1Test, TheVoiceSpeaksInCloserLinesAndArmsTheGrudge) {
  Play([&] {
    ev().eventState[134] = EventArmed;
    Start(134);
    AdvanceTo(9);
    std::vector<int> ys;
    for (const std::string& c : RecordFrame(false)) {
      // The first comma is the one after 128, so the substring begins with y, and stoi stops at
      // the next comma.
      if (c.rfind("DrawTextFormat\t128,", 0) == 0) ys.push_back(std::stoi(c.substr(c.find(',') + 1)));
    }
    EXPECT_EQ(ys, (std::vector<int>{230, 245, 260}));
    ASSERT_EQ(RunToEnd(), 1);
    EXPECT_EQ(ev().eventState[134], EventDone);
    EXPECT_EQ(ev().eventState[135], EventArmed);
    Delete();
  });
}

TEST_F(Floor1Test, TullivarJoinsWithHerOwnValues) {
  Play([&] {
    ev().eventState[136] = EventArmed;
    ASSERT_EQ(party().joined[37], 0);
    const int joinExp = party().JoinExp();
    Start(136);
    AdvanceTo(130);
    Idle(1);
    Decide();
    EXPECT_EQ(script().step, 131);
    Idle(1);
    // From 131 decide leads straight to 140. The steps passed over are checked at the end through
    // StepsSeen, which gathers the step after each frame since Start.
    Decide();
    EXPECT_EQ(script().step, 140);
    AdvanceTo(350);
    Idle(1);
    EXPECT_TRUE(Has(RecordFrame(false),
                    "DrawTextFormat\t188,182,16777215,\"Tullivarが仲間に加わった！\""));
    // Two frames of step 350 have already run, so this loop covers frames 3 to 119, with decide on
    // the odd ones, and none may end the script. The 120th does.
    for (int frame = 3; frame < 120; ++frame) ASSERT_EQ(frame % 2 ? Decide() : Idle(1), 0);
    ASSERT_EQ(Decide(), 1);
    const CChara& t = party().Chara(37);
    EXPECT_EQ(party().joined[37], 1);
    EXPECT_EQ(t.exp, joinExp);
    EXPECT_EQ(t.recoveryRate, 20);
    EXPECT_EQ(std::vector<int>(std::begin(t.resist), std::end(t.resist)),
              (std::vector<int>{90, 91, 143, 127, 76, 88}));
    EXPECT_EQ((std::vector<int>{t.poisonResist, t.paralysisResist, t.silenceResist, t.deathResist,
                                t.debuffResist}),
              (std::vector<int>{30, 30, 30, 10, 30}));
    EXPECT_EQ(t.maxTp, 18);
    EXPECT_EQ(t.tp, 18);
    EXPECT_EQ(ev().eventState[136], EventDone);
    EXPECT_EQ(dungeon().mode, ModeIdle);
    for (int skipped : {132, 135, 141}) EXPECT_EQ(StepsSeen().count(skipped), 0u) << skipped;
    Delete();
  });
}

}  // namespace
