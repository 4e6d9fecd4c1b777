/*
 * Checks the question asked at the start of the game, both as a whole and piece by piece.
 * SelectWindowMode runs in this process where it is told to be headless, and in child processes
 * where it may end the program, so that exit code and stderr can be checked. The other tests need
 * no display: they compute the layout, or call the input methods of a CChoiceDialog and read
 * finished and choiceSelection afterwards.
 */
#include "shell/window_mode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../no_display.h"
#include "kit/dialog_window.h"

namespace {

// Both preselections are tried, so an answer fixed at 0 or 1 would fail.
TEST(WindowMode, HeadlessTakesThePreselectedChoice) {
  EXPECT_EQ(SelectWindowMode("Vorrendal ver3.01", 1, true), 1);
  EXPECT_EQ(SelectWindowMode("Vorrendal ver3.01", 0, true), 0);
}

// The display answered the start's check and refuses the dialog: the game
// ends with the kit's one line and exit code 1, not as if the player had
// closed the question.
TEST(WindowModeDeathTest, ADialogTheDisplayRefusesEndsTheGameWithExitCode1) {
  // In this style the child starts the test binary afresh instead of only forking, so it inherits
  // no video state from earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("DISPLAY", kNoDisplay, 1);
        SelectWindowMode("Vorrendal ver3.01", 1, false);
        std::_Exit(3);
      },
      ::testing::ExitedWithCode(1),
      "^vorrendal: cannot open the dialog window on the display DISPLAY='" + std::string(kNoDisplay) +
          "': [^\n]+\n$");
}

// Keys waiting when the dialog shows: Escape ends the start at once with
// exit code 0, as it ends the game; Return released takes the choice.
TEST(WindowModeDeathTest, EscapeInTheDialogEndsTheStartWithExitCode0) {
  // Exit code 3 means SelectWindowMode returned, 2 that no display was found and 4 that a key
  // could not be queued, so a failed setup can't pass for either expected outcome.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  using kit::DialogInput;
  struct Key {
    DialogInput::Kind kind;
    DialogInput::Key key;
  };
  struct Case {
    std::vector<Key> keys;
    int exitCode;
    const char* said;
  };
  // In the first case a Return waits behind the Escape: were Escape not acted on at once, the
  // Return would take the choice and the child would print and exit with 3.
  const Case cases[] = {
      {{{DialogInput::KeyDown, DialogInput::KeyEscape},
        {DialogInput::KeyUp, DialogInput::KeyEscape},
        {DialogInput::KeyUp, DialogInput::KeyReturn}},
       0,
       "^$"},
      {{{DialogInput::KeyUp, DialogInput::KeyReturn}}, 3, "^went on with 1\n$"},
  };
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          unsetenv("VORRENDAL_HEADLESS");
          setenv("SDL_VIDEODRIVER", "dummy", 1);
          if (!kit::MissingDisplay().empty()) std::_Exit(2);
          for (const Key& k : c.keys) {
            if (kit::test::PushDialogKey(k.kind, k.key) != 0) std::_Exit(4);
          }
          const int mode = SelectWindowMode("Vorrendal ver3.01", 1, false);
          std::fprintf(stderr, "went on with %d\n", mode);
          std::_Exit(3);
        },
        ::testing::ExitedWithCode(c.exitCode), c.said)
        << c.keys.size() << " keys";
  }
}

TEST(WindowMode, LayoutOfTheFixedQuestion) {
  const ChoiceDialogLayout layout = LayoutChoiceDialog(1, 2);
  EXPECT_EQ(layout.width, 180);
  EXPECT_EQ(layout.height, 110);
  auto same = [](const DialogRect& r, DialogRect e) {
    return r.x == e.x && r.y == e.y && r.w == e.w && r.h == e.h;
  };
  // All four rectangles share the centre x = 87, for example 9 + 156 / 2 and 49 + 76 / 2. The
  // choices follow each other without a gap, 23 + 15 = 38.
  EXPECT_TRUE(same(layout.prompt, {9, 5, 156, 15}));
  ASSERT_EQ(layout.choices.size(), 2u);
  EXPECT_TRUE(same(layout.choices[0], {11, 23, 152, 15}));
  EXPECT_TRUE(same(layout.choices[1], {11, 38, 152, 15}));
  EXPECT_TRUE(same(layout.okButton, {49, 58, 76, 24}));
}

TEST(ChoiceDialog, EnterAtOnceTakesThePreselectedWindow) {
  CChoiceDialog dialog(2, 1);
  dialog.ClickOk();
  EXPECT_TRUE(dialog.finished);
  EXPECT_EQ(dialog.choiceSelection, 1);
}

TEST(ChoiceDialog, ClickingFullScreenThenOk) {
  CChoiceDialog dialog(2, 1);
  dialog.ClickChoice(0);
  EXPECT_FALSE(dialog.finished);
  dialog.ClickOk();
  EXPECT_EQ(dialog.choiceSelection, 0);
}

TEST(ChoiceDialog, TheCloseBoxGivesMinus1) {
  CChoiceDialog dialog(2, 1);
  dialog.CloseBox();
  EXPECT_TRUE(dialog.finished);
  EXPECT_EQ(dialog.choiceSelection, -1);
}

TEST(ChoiceDialog, AStickHeldMovesOnEverySecondPoll) {
  struct Case {
    int stickY;
    std::vector<int> choices;  // after each of four polls
  };
  // A move blocks the next poll in the same direction, hence each value appears twice.
  const Case cases[] = {
      {0, {0, 0, 1, 1}},        // up: 1 -> 0 -> 1, wrapping
      {0xFFFF, {0, 0, 1, 1}},   // down: 1 -> 0 (wrapping) -> 1
      {0x3FFF, {1, 1, 1, 1}},   // not beyond the threshold
      {0xBFFF, {1, 1, 1, 1}},
      {0x8000, {1, 1, 1, 1}},   // centred
  };
  for (const Case& c : cases) {
    CChoiceDialog dialog(2, 1);
    std::vector<int> seen;
    for (int poll = 0; poll < 4; ++poll) {
      dialog.PollJoystick(false, c.stickY);
      seen.push_back(dialog.choiceSelection);
    }
    EXPECT_EQ(seen, c.choices) << "stick " << c.stickY;
    EXPECT_FALSE(dialog.finished);
  }
}

TEST(ChoiceDialog, UpThenDownAtOnceIsNotBlocked) {
  // Three choices tell the directions apart: from 0, down gives 1, while another up would wrap to
  // 2.
  CChoiceDialog dialog(3, 1);
  dialog.PollJoystick(false, 0);
  EXPECT_EQ(dialog.choiceSelection, 0);
  dialog.PollJoystick(false, 0xFFFF);
  EXPECT_EQ(dialog.choiceSelection, 1);
  EXPECT_EQ(dialog.stickLatch, -1);
}

TEST(ChoiceDialog, JoystickButton1ClosesWithTheCurrentChoice) {
  CChoiceDialog dialog(2, 1);
  // The stick is held up in the same poll, yet the choice stays 1: the button wins over the
  // movement.
  dialog.PollJoystick(true, 0);
  EXPECT_TRUE(dialog.finished);
  EXPECT_EQ(dialog.choiceSelection, 1);
}

TEST(ChoiceDialog, ArrowKeysWrap) {
  CChoiceDialog dialog(2, 1);
  dialog.MoveDown();
  EXPECT_EQ(dialog.choiceSelection, 0);
  dialog.MoveUp();
  EXPECT_EQ(dialog.choiceSelection, 1);
}

}  // namespace
