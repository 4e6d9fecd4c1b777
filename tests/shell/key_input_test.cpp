/*
 * Checks how held input becomes key presses that repeat and a held state. Each test scripts input
 * through kit::test::SetInput, calls Update once per frame, then asks IsTriggered or IsHeld, or
 * reads the counts in keys.button. The scripted input stays in force until it is set again, so one
 * SetInput can cover many updates. Button numbers start at 1, while the array starts at 0, hence
 * the "- 1" in the lookups.
 */
#include "shell/key_input.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_test.h"

namespace {

class KeyInputTest : public ::testing::Test {
 protected:
  void SetUp() override { kit::test::InitHeadless(); }
  // The scripted input lives outside the fixture, so keys left down would reach the next test.
  void TearDown() override { kit::test::ClearInput(); }

  // Holds `bits` down for `frames` frames and lists the frames (from 1) in
  // which `button` counted as pressed.
  std::vector<int> PushedFrames(int bits, int frames, int button) {
    // The counts in keys carry on from earlier updates, so frame 1 is a fresh press only if the
    // caller has reset keys or not used it yet.
    std::vector<int> pushed;
    kit::test::SetInput(bits);
    for (int f = 1; f <= frames; ++f) {
      keys.Update();
      if (keys.IsTriggered(button)) pushed.push_back(f);
    }
    return pushed;
  }

  CKeyInput keys;
};

TEST_F(KeyInputTest, StartsWithEverythingUp) {
  for (const auto& b : keys.button) {
    EXPECT_EQ(b.pushed, 0);
    EXPECT_EQ(b.held, 0);
  }
}

TEST_F(KeyInputTest, DirectionsRepeatEvery12FramesTheOthersEvery16) {
  struct Case {
    int bit, button;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {kPadUp, ButtonUp, {1, 13, 25, 37}},
      {kPadDown, ButtonDown, {1, 13, 25, 37}},
      {kPadLeft, ButtonLeft, {1, 13, 25, 37}},
      {kPadRight, ButtonRight, {1, 13, 25, 37}},
      {kPadButton1, ButtonDecide, {1, 17, 33}},
      {kPadButton2, ButtonCancel, {1, 17, 33}},
      {kPadButton4, ButtonMap, {1, 17, 33}},
      {kPadButton5, ButtonExtra, {1, 17, 33}},
  };
  // Forty frames reach the third repeat of a direction (1 + 3 * 12 = 37) and the second of the
  // others (1 + 2 * 16 = 33); both would next fire at 49.
  for (const Case& c : cases) {
    CKeyInput fresh;
    keys = fresh;
    EXPECT_EQ(PushedFrames(c.bit, 40, c.button), c.frames) << "button " << c.button;
  }
}

TEST_F(KeyInputTest, ThirtyFrameHold) {
  EXPECT_EQ(PushedFrames(kPadLeft, 30, ButtonLeft), (std::vector<int>{1, 13, 25}));
  keys = CKeyInput();
  EXPECT_EQ(PushedFrames(kPadButton1, 30, ButtonDecide), (std::vector<int>{1, 17}));
}

TEST_F(KeyInputTest, OneFramePressAndReleaseStartsAfresh) {
  kit::test::SetInput(kPadButton1);
  keys.Update();
  EXPECT_EQ(keys.IsTriggered(ButtonDecide), 1);
  EXPECT_EQ(keys.button[ButtonDecide - 1].held, 1);
  // If this frame did not clear held, the second press would count on from 1 and not trigger.
  kit::test::SetInput(0);
  keys.Update();
  EXPECT_EQ(keys.IsTriggered(ButtonDecide), 0);
  EXPECT_EQ(keys.button[ButtonDecide - 1].held, 0);
  kit::test::SetInput(kPadButton1);
  keys.Update();
  EXPECT_EQ(keys.IsTriggered(ButtonDecide), 1);
}

TEST_F(KeyInputTest, AskingChangesNothing) {
  kit::test::SetInput(kPadUp);
  keys.Update();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(keys.IsTriggered(ButtonUp), 1);
}

TEST_F(KeyInputTest, NumbersOutsideTheButtonsAreNeverPressed) {
  kit::test::SetInput(0x1FF);
  keys.Update();
  for (int n : {-1, 0, 9, 100}) EXPECT_EQ(keys.IsTriggered(n), 0) << n;
  for (int n : {-1, 0, 9, 100}) EXPECT_EQ(keys.IsHeld(n), 0) << n;
}

// Held counts on every frame the button is down, between the repeats too,
// whether the key or the controller's button holds it.
TEST_F(KeyInputTest, HeldOnEveryFrameFromTheKeyOrTheControllerAlike) {
  struct Case {
    int bits;
    // The list doesn't own its numbers; they live as long as the cases array it is initialized in.
    std::initializer_list<int> keysDown;
    int button;
  };
  const Case cases[] = {
      {kPadButton4, {}, ButtonMap},
      {0, {30}, ButtonMap},  // A
      {kPadButton5, {}, ButtonExtra},
      {0, {31}, ButtonExtra},  // S
  };
  for (const Case& c : cases) {
    keys = CKeyInput();
    kit::test::SetInput(c.bits, c.keysDown);
    // Twenty frames span the press at 1, the repeat at 17 and the untriggered frames around it.
    for (int frame = 1; frame <= 20; ++frame) {
      keys.Update();
      EXPECT_EQ(keys.IsHeld(c.button), 1) << "button " << c.button << " frame " << frame;
    }
    EXPECT_EQ(keys.IsTriggered(c.button), 0);  // frame 20 is no repeat
    kit::test::SetInput(0);
    keys.Update();
    EXPECT_EQ(keys.IsHeld(c.button), 0) << "button " << c.button;
  }
}

TEST_F(KeyInputTest, TheCBitIsNoButton) {
  kit::test::SetInput(kPadButton3);
  keys.Update();
  // Every button is checked, so the bit can't slip through as a neighbour's.
  for (int n = 1; n <= kButtonCount; ++n) {
    EXPECT_EQ(keys.IsTriggered(n), 0) << n;
    EXPECT_EQ(keys.button[n - 1].held, 0) << n;
  }
}

}  // namespace
