/*
 * Steps CSystem's screen transitions one call at a time and checks their frame counter, result and
 * drawing. A cover counts up to 36 and the battle swirl to 60; the step that reaches the end
 * returns 1, and the next one turns to the uncover, which counts from 36 down to 0 and then to no
 * transition. Tests set transitionMode and transitionFrame directly to start at the frame they
 * need, and since a step advances a cover or swirl before drawing, they set one less than the
 * frame they look at.
 */
#include "shell/system.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kit/kit.h"
#include "kit/kit_test.h"
#include "trace.h"

namespace {

std::string Real(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

class SystemTest : public ::testing::Test {
 protected:
  void SetUp() override { kit::test::InitHeadless(); }

  // Runs one StepTransition and returns its result and the kit calls it made.
  int Step(std::vector<TraceCall>* calls = nullptr) {
    kit::test::StartRecording();
    const int result = system.StepTransition();
    auto lines = kit::test::StopRecording();
    if (calls) *calls = ParseTrace(lines);
    return result;
  }

  // Built with the fixture, before SetUp starts the kit.
  CSystem system;
};

// A new system stands at full cover and uncovers from there, so the first steps reveal the screen.
TEST_F(SystemTest, Construction) {
  EXPECT_EQ(system.gameMode, GameModeTitle);
  EXPECT_EQ(system.transitionMode, TransitionUncover);
  EXPECT_EQ(system.transitionFrame, 36);
  for (int v : system.work) ASSERT_EQ(v, 0);
}

// Calls 1 to 36 cover. Call 37 only changes the mode and stays at 36, calls 38 to 73 count down to
// 0, and call 74 ends the transition.
TEST_F(SystemTest, CoverTakes36CallsThenUncovers) {
  system.transitionMode = TransitionNone;
  system.transitionFrame = 0;
  system.transitionMode = TransitionCover;
  for (int call = 1; call <= 74; ++call) {
    EXPECT_EQ(Step(), call == 36 ? 1 : 0) << "call " << call;
    if (call == 36) {
      EXPECT_EQ(system.transitionFrame, 36);
    }
    if (call == 37) {
      EXPECT_EQ(system.transitionMode, TransitionUncover);
      EXPECT_EQ(system.transitionFrame, 36);
    }
    if (call == 73) {
      EXPECT_EQ(system.transitionMode, TransitionUncover);
      EXPECT_EQ(system.transitionFrame, 0);
    }
  }
  EXPECT_EQ(system.transitionMode, TransitionNone);
  EXPECT_EQ(system.transitionFrame, 0);
}

// The swirl joins the same uncover as a cover does, at frame 36 and not at its own 60.
TEST_F(SystemTest, SwirlTakes60CallsThenUncoversFromFullCover) {
  system.transitionMode = TransitionNone;
  system.transitionFrame = 0;
  system.transitionMode = TransitionBattle;
  for (int call = 1; call <= 59; ++call) ASSERT_EQ(Step(), 0) << "call " << call;
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(system.transitionFrame, 60);

  std::vector<TraceCall> calls;
  EXPECT_EQ(Step(&calls), 0);
  EXPECT_EQ(system.transitionMode, TransitionUncover);
  EXPECT_EQ(system.transitionFrame, 36);
  // Full cover: all 300 tiles, diagonals 0-5 flat, 6-33 spinning.
  int flat = 0;
  // Counts the tiles with i + j up to 5: 1 + 2 + 3 + 4 + 5 + 6 = 21 flat, which leaves 279
  // spinning.
  for (int i = 0; i < 20; ++i) {
    for (int j = 0; j < 15; ++j) flat += i + j <= 5;
  }
  EXPECT_EQ(CountOp(calls, "DrawImage"), flat);
  EXPECT_EQ(CountOp(calls, "DrawImageRotated"), 300 - flat);
}

TEST_F(SystemTest, IdleCallDoesNothing) {
  system.transitionMode = TransitionNone;
  system.transitionFrame = 0;
  std::vector<TraceCall> calls;
  EXPECT_EQ(Step(&calls), 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(system.transitionMode, TransitionNone);
  EXPECT_EQ(system.transitionFrame, 0);
}

// A tile starts once the frame passes its diagonal, i + j. On frame 1 that is diagonal 0 alone,
// one step in: scale 0.33 and angle 12, about the centre of a 32-pixel tile.
TEST_F(SystemTest, FirstCoverFrameDrawsOnlyTheTopLeftTileSmall) {
  system.transitionMode = TransitionNone;
  system.transitionFrame = 0;
  system.transitionMode = TransitionCover;
  std::vector<TraceCall> calls;
  Step(&calls);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].op, "DrawImageRotated");
  EXPECT_EQ(calls[0].args,
            "16,16,0.330000013,12," + std::to_string(system.fadeBlock) + ",0,0");
}

TEST_F(SystemTest, WipeTilesByDiagonal) {
  // Frame 31 of a cover: diagonal 0 lies flat, diagonals 1-30 spin.
  system.transitionMode = TransitionCover;
  // The step raises this to 31 before it draws. A tile spins for 30 frames and then lies flat, so
  // diagonal 0 has just finished.
  system.transitionFrame = 30;
  std::vector<TraceCall> calls;
  Step(&calls);
  const auto flat = ArgsOf(calls, "DrawImage");
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_EQ(flat[0], "0,0," + std::to_string(system.fadeBlock) + ",0");
  const auto spinning = ArgsOf(calls, "DrawImageRotated");
  // Tiles of the diagonals 1-30 that lie on the 20 x 15 grid.
  int count = 0;
  // Of the 300 tiles this leaves out the one on diagonal 0 and the six on diagonals 31 to 33,
  // giving 293.
  for (int i = 0; i < 20; ++i) {
    for (int j = 0; j < 15; ++j) count += i + j >= 1 && i + j <= 30;
  }
  EXPECT_EQ(static_cast<int>(spinning.size()), count);
  // The tile at column 1, row 0 is 30 frames past its diagonal.
  EXPECT_EQ(spinning[0],
            "16,48," + Real(0.33f * 30.0f) + ",360," + std::to_string(system.fadeBlock) + ",0,0");
}

// The capture has to come before the first rotated draw, or the picture would hold the swirl
// itself. Later frames turn that same picture.
TEST_F(SystemTest, SwirlCopiesTheScreenOnItsFirstFrameOnly) {
  system.transitionMode = TransitionBattle;
  system.transitionFrame = 0;
  std::vector<TraceCall> calls;
  Step(&calls);
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0].op, "CaptureScreenRect");
  EXPECT_EQ(calls[0].args, "0,0,640,480," + std::to_string(system.swirlScreen) + ",0");
  EXPECT_EQ(calls[1].op, "DrawImageRotated");
  EXPECT_EQ(CountOp(calls, "SetBlend"), 0);

  Step(&calls);
  EXPECT_EQ(CountOp(calls, "CaptureScreenRect"), 0);
}

TEST_F(SystemTest, TheSwirlSpinsWhatTheSceneDrewInItsFirstFrame) {
  // Gives the capture a real picture of screen size to land in, since this test reads pixels and
  // not just the trace.
  system.swirlScreen = CreateBlankImage(kScreenWidth, kScreenHeight);
  system.transitionMode = TransitionBattle;
  system.transitionFrame = 0;
  ClearScreen();
  // The square reaches 20 pixels to each side of the centre (320, 240), so (360, 240) is black
  // until the swirl moves the picture there.
  DrawRect(300, 220, 340, 260, ColorOf(255, 0, 0), 1);
  EXPECT_EQ(kit::test::ScreenPixel(360, 240), 0u);
  Step();
  // The picture's centre, the screen's centre as drawn, lands on (360, 240).
  EXPECT_EQ(kit::test::ScreenPixel(360, 240), 0xFF0000u);
  EXPECT_EQ(kit::test::ScreenPixel(320, 240), 0u);

  // With the screen cleared, red at that point can only come from the picture captured in the
  // first step.
  ClearScreen();
  Step();
  EXPECT_EQ(kit::test::ScreenPixel(360, 240), 0xFF0000u);
}

// The darkening grows by 18 a frame counted from 45: frame 46 gives 1 x 18 = 18 and frame 60 gives
// 15 x 18 = 270. The second SetBlend puts the blend back, so that later draws are not darkened
// too.
TEST_F(SystemTest, SwirlDarkensSubtractivelyFromFrame46) {
  system.transitionMode = TransitionBattle;
  system.transitionFrame = 44;
  std::vector<TraceCall> calls;
  Step(&calls);  // frame 45
  EXPECT_EQ(CountOp(calls, "SetBlend"), 0);
  Step(&calls);  // frame 46
  EXPECT_EQ(ArgsOf(calls, "SetBlend"), (std::vector<std::string>{"3,18", "0,128"}));
  EXPECT_EQ(CountOp(calls, "DrawImageRotated"), 2);
  system.transitionFrame = 59;
  Step(&calls);  // frame 60
  EXPECT_EQ(ArgsOf(calls, "SetBlend"), (std::vector<std::string>{"3,270", "0,128"}));
}

}  // namespace
