// A controller as SDL brings it, through SDL's virtual joystick opened as a
// game controller: its buttons, d-pad and left stick reach ReadPadState as
// the keys of the README's key table do, and one plugged in while the game
// runs is picked up.
#include <SDL.h>
#include <gtest/gtest.h>

#include "kit/controller_test.h"
#include "kit/dialog_window.h"
#include "kit/kit.h"
#include "kit/kit_test.h"

namespace controller_test {

constexpr int kKeyboard = 0x1000;
constexpr int kFirstController = 0x1;

// A controller with SDL's standard buttons and axes, in their order.
int AttachPad(const char* name) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = name;
  return SDL_JoystickAttachVirtualEx(&desc);
}

class VirtualControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::test::InitHeadless();
    kit::test::ClearInput();
    ASSERT_EQ(kit::test::StartControllers(), 0) << SDL_GetError();
    // Plugged in after the start: the device event of the next pump opens it.
    Plug();
  }
  void TearDown() override {
    Unplug();
    kit::test::StopControllers();
  }

  void Plug() {
    index_ = AttachPad("Vorrendal test pad");
    ASSERT_GE(index_, 0) << SDL_GetError();
    stick_ = SDL_JoystickOpen(index_);
    ASSERT_NE(stick_, nullptr) << SDL_GetError();
    ASSERT_EQ(PumpMessages(), 0);
  }
  void Unplug() {
    if (stick_) SDL_JoystickClose(stick_);
    stick_ = nullptr;
    if (index_ >= 0) {
      // The virtual device's index may have moved; find it by its instance.
      for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
      }
    }
    index_ = -1;
  }

  void Button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(stick_, b, down ? SDL_PRESSED : SDL_RELEASED);
  }
  void Axis(SDL_GameControllerAxis a, Sint16 value) { SDL_JoystickSetVirtualAxis(stick_, a, value); }
  // One frame's end: the events are taken, then the next frame reads the pad.
  int NextFrameBits() {
    EXPECT_EQ(PumpMessages(), 0);
    return ReadPadState(kFirstController);
  }

  int index_ = -1;
  SDL_Joystick* stick_ = nullptr;
};

// Keyboard bits of one key held, as the game reads them.
int KeyBits(int scanCode) {
  kit::test::SetInput(0, {scanCode});
  const int bits = ReadPadState(kKeyboard);
  kit::test::ClearInput();
  return bits;
}

TEST_F(VirtualControllerTest, ButtonsAndDpadGiveTheBitsOfTheirKeys) {
  struct Case {
    SDL_GameControllerButton button;
    int scanCode;  // the key with the same place in the key table
    int bit;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, 44, kPadButton1},              // Z
      {SDL_CONTROLLER_BUTTON_B, 45, kPadButton2},              // X
      {SDL_CONTROLLER_BUTTON_X, 46, kPadButton3},              // C
      {SDL_CONTROLLER_BUTTON_Y, 30, kPadButton4},              // A
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 31, kPadButton5},   // S
      {SDL_CONTROLLER_BUTTON_DPAD_UP, 200, kPadUp},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 208, kPadDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 203, kPadLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 205, kPadRight},
  };
  ASSERT_EQ(NextFrameBits(), 0);
  for (const Case& c : cases) {
    EXPECT_EQ(KeyBits(c.scanCode), c.bit) << c.scanCode;
    Button(c.button, true);
    EXPECT_EQ(NextFrameBits(), c.bit) << SDL_GameControllerGetStringForButton(c.button);
    // Merged with the keyboard as the game asks for them.
    EXPECT_EQ(ReadPadState(kKeyboard | kFirstController), c.bit);
    Button(c.button, false);
    EXPECT_EQ(NextFrameBits(), 0) << SDL_GameControllerGetStringForButton(c.button);
  }
}

TEST_F(VirtualControllerTest, ButtonsHeldTogetherGiveEveryBit) {
  Button(SDL_CONTROLLER_BUTTON_A, true);
  Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  EXPECT_EQ(NextFrameBits(), kPadButton1 | kPadLeft);
  // Buttons the key table leaves out give nothing.
  Button(SDL_CONTROLLER_BUTTON_A, false);
  Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  Button(SDL_CONTROLLER_BUTTON_START, true);
  Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
  EXPECT_EQ(NextFrameBits(), 0);
}

TEST_F(VirtualControllerTest, LeftStickPastHalfWayMovesAsTheDpad) {
  struct Case {
    Sint16 x, y;
    int bits;
  };
  const Case cases[] = {
      {-32768, 0, kPadLeft},  {32767, 0, kPadRight},  {0, -32768, kPadUp},
      {0, 32767, kPadDown},   {-20000, -20000, kPadLeft | kPadUp},
      {16000, -16000, 0},     {16001, 0, kPadRight},  {-16001, 0, kPadLeft},
      {12000, 12000, 0},
  };
  for (const Case& c : cases) {
    Axis(SDL_CONTROLLER_AXIS_LEFTX, c.x);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, c.y);
    EXPECT_EQ(NextFrameBits(), c.bits) << c.x << "," << c.y;
  }
  // The right stick moves nothing.
  Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  Axis(SDL_CONTROLLER_AXIS_RIGHTX, -32768);
  Axis(SDL_CONTROLLER_AXIS_RIGHTY, 32767);
  EXPECT_EQ(NextFrameBits(), 0);
}

TEST_F(VirtualControllerTest, APressShorterThanAFrameCountsForOneFrame) {
  Button(SDL_CONTROLLER_BUTTON_A, true);
  SDL_JoystickUpdate();  // SDL sees the press...
  Button(SDL_CONTROLLER_BUTTON_A, false);  // ...and the release before the frame ends
  EXPECT_EQ(NextFrameBits(), kPadButton1);
  EXPECT_EQ(NextFrameBits(), 0);
}

TEST_F(VirtualControllerTest, AControllerPluggedInAgainIsPickedUp) {
  Button(SDL_CONTROLLER_BUTTON_B, true);
  EXPECT_EQ(NextFrameBits(), kPadButton2);
  Unplug();
  EXPECT_EQ(NextFrameBits(), 0);
  Plug();
  Button(SDL_CONTROLLER_BUTTON_Y, true);
  EXPECT_EQ(NextFrameBits(), kPadButton4);
}

// The window-mode dialog asks the first joystick for its first button and
// its stick's Y position, 0 (up) to 0xFFFF (down).
TEST_F(VirtualControllerTest, TheWindowModeDialogReadsTheFirstButtonAndTheStick) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // The dummy display gives no window the keyboard focus, and SDL ignores
  // the joysticks of a program whose windows all lack it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ASSERT_EQ(kit::OpenDialogWindow("Vorrendal ver3.01", 180, 110), 0) << SDL_GetError();
  struct Case {
    bool down;
    Sint16 y;
    int button1, stickY;
  };
  const Case cases[] = {
      {false, 0, 0, 0x8000}, {true, 0, 1, 0x8000}, {false, -32768, 0, 0}, {false, 32767, 0, 0xFFFF},
  };
  for (const Case& c : cases) {
    Button(SDL_CONTROLLER_BUTTON_A, c.down);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, c.y);
    int button1 = -1, stickY = -1;
    ASSERT_EQ(kit::ReadDialogJoystick(&button1, &stickY), 0);
    EXPECT_EQ(button1, c.button1) << c.down << "," << c.y;
    EXPECT_EQ(stickY, c.stickY) << c.down << "," << c.y;
  }
  kit::CloseDialogWindow();
  SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

}  // namespace controller_test
