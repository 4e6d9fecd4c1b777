/*
 * Lays out and drives the start-up question, then turns its answer into a return value or the end
 * of the program. SelectWindowMode asks through ShowChoiceDialog; a running dialog's state takes
 * joystick input through PollJoystick, whose latch carries over from one poll to the next.
 */
#include "shell/window_mode.h"

#include <cstdlib>
#include <iterator>

#include "kit/switches.h"

namespace {

// Stick positions beyond these count as up or down (the axis runs 0-0xFFFF).
constexpr int kStickUp = 0x3FFF;
constexpr int kStickDown = 0xBFFF;

constexpr int kLineHeight = 15;
constexpr int kDialogWidth = 180;

}  // namespace

bool HeadlessRun() { return kit::switches::Current().headless; }

ChoiceDialogLayout LayoutChoiceDialog(int lines, int count) {
  ChoiceDialogLayout layout;
  layout.width = kDialogWidth;
  // One prompt line and two choices give a height of 110, choices at y 23 and 38, and the button
  // at y 58.
  layout.height = (count + lines) * kLineHeight + 65;
  layout.prompt = {9, 5, 156, lines * kLineHeight};
  for (int i = 0; i < count; ++i) {
    layout.choices.push_back({11, (i + lines) * kLineHeight + 8, 152, kLineHeight});
  }
  layout.okButton = {49, (count + lines) * kLineHeight + 13, 76, 24};
  return layout;
}

void CChoiceDialog::PollJoystick(bool button1, int stickY) {
  if (button1) {
    ClickOk();
    return;
  }
  // The latch blocks only the same move on the very next poll.
  if (stickY < kStickUp && stickLatch != 1) {
    MoveUp();
    stickLatch = 1;
  } else if (stickY > kStickDown && stickLatch != -1) {
    MoveDown();
    stickLatch = -1;
  } else {
    // A held stick lands here on its second poll, which clears the latch so that the third moves
    // again.
    stickLatch = 0;
  }
}

int SelectWindowMode(const char* caption, int preselected, bool headless) {
  if (headless) return preselected;
  const int choice = ShowChoiceDialog(caption, kWindowModeOk, kWindowModePrompt,
                                      {std::begin(kWindowModeChoices), std::end(kWindowModeChoices)}, preselected);
  if (choice == -1) std::exit(0);
  if (choice == -2) std::exit(1);
  return choice;
}
