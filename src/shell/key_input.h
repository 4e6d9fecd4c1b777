// The eight logical buttons, read once per frame from joypad 1 merged with
// the keyboard, with auto-repeat while a button is held.
#pragma once

enum Button : int {
  ButtonUp = 1,
  ButtonDown = 2,
  ButtonLeft = 3,
  ButtonRight = 4,
  ButtonDecide = 5,  // Z, pad button 1
  ButtonCancel = 6,  // X, pad button 2
  ButtonMap = 7,     // A, pad button 4: the dungeon's full map; held, points move in tens
  ButtonExtra = 8,   // S, pad button 5: held, all points move at once
};

inline constexpr int kButtonCount = 8;

class CKeyInput {
 public:
  struct ButtonState {
    int pushed = 0;  // 1 in a frame in which the button counts as pressed
    int held = 0;    // consecutive frames down, this one included; 0 while up
  };

  ButtonState button[kButtonCount];  // indexed by button number - 1

  // Called once per frame by the main loop, before any scene runs.
  void Update();
  // pushed of button 1-8 in this frame; 0 for any other number.
  int IsTriggered(int buttonNo) const;
  // 1 while button 1-8 is down in this frame, from the keyboard or the
  // controller alike; 0 for any other number.
  int IsHeld(int buttonNo) const;
};
