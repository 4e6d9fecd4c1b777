#include "shell/key_input.h"

#include "kit/kit.h"

namespace {

// Input bit of the merged pad state for each button, by button number - 1.
constexpr int kButtonBit[kButtonCount] = {kPadUp,      kPadDown,    kPadLeft,    kPadRight,
                                         kPadButton1, kPadButton2, kPadButton4, kPadButton5};

// Keyboard merged with the first controller.
constexpr int kPadKeyboardAndJoypad1 = 0x1001;

// Directions repeat faster than the other buttons while held.
constexpr int kDirectionRepeat = 12;
constexpr int kButtonRepeat = 16;

}  // namespace

void CKeyInput::Update() {
  // The kit's input state changes only between frames, so one read serves all eight.
  const int pad = ReadPadState(kPadKeyboardAndJoypad1);
  for (int i = 0; i < kButtonCount; ++i) {
    ButtonState& b = button[i];
    b.held = (pad & kButtonBit[i]) ? b.held + 1 : 0;
    const int period = i < 4 ? kDirectionRepeat : kButtonRepeat;
    b.pushed = b.held % period == 1 ? 1 : 0;
  }
}

int CKeyInput::IsTriggered(int buttonNo) const {
  if (buttonNo < 1 || buttonNo > kButtonCount) return 0;
  return button[buttonNo - 1].pushed;
}

int CKeyInput::IsHeld(int buttonNo) const {
  if (buttonNo < 1 || buttonNo > kButtonCount) return 0;
  return button[buttonNo - 1].held > 0 ? 1 : 0;
}
