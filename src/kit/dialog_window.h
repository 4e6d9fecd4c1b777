// A small window of its own, open before the game window exists, for the
// start-up question. The game draws the dialog into the back screen with the
// ordinary drawing calls; ShowDialogScreen shows its top-left corner.
#pragma once

#include <string>

// The X library's display, by the name it gives it.
struct _XDisplay;

namespace kit {

// What keeps the game from opening a window, for the player: empty when a
// display can show one. Without a display SDL falls back on drawing off
// screen, where a window would wait for input that never comes: that is no
// display, unless SDL_VIDEODRIVER asks for it.
// It also keeps the display that answered open until the game ends: the
// windows made after it use that connection.
std::string MissingDisplay();

// Whether the display MissingDisplay found shows nothing to anyone: SDL's
// drivers that draw into memory alone (SDL_VIDEODRIVER=dummy, offscreen or
// evdev), where a window waits for input that never comes.
bool DisplayShowsNothing();

// The name of SDL's video driver in use, empty before MissingDisplay found one.
std::string VideoDriverInUse();

// Says on stderr, in one line, that `window` could not be made or shown, on
// which display, and SDL's reason.
void ReportWindowFailure(const char* window);

// Once a window is open: a display connection that breaks later ends the
// program with exit code 1 and one line naming the display. A write to a
// closed pipe or socket fails from then on (EPIPE) instead of ending the
// program.
void WatchDisplay();

// The X library's handler of a broken connection, of the type the library
// declares, its display never looked into.
using XIOErrorHandler = int (*)(_XDisplay*);

struct DialogInput {
  enum Kind { CloseBox, MouseDown, MouseUp, KeyDown, KeyUp };
  enum Key { KeyOther, KeyReturn, KeyUp_, KeyDown_, KeyEscape };
  Kind kind;
  int x = 0, y = 0;    // mouse position in the window (left button only)
  Key key = KeyOther;  // KeyDown and KeyUp
};

// 0, or -1 when no window can be made (said on stderr).
int OpenDialogWindow(const char* caption, int width, int height);
// Takes the next waiting input: 1, or 0 when none waits.
int NextDialogInput(DialogInput* input);
// Shows the back screen's top-left width x height pixels in the window.
int ShowDialogScreen();
// Joystick 1: its first button and the Y position of its stick, 0 (up) to
// 0xFFFF (down). -1 when there is no joystick.
int ReadDialogJoystick(int* button1, int* stickY);
void CloseDialogWindow();

namespace test {
// The handler WatchDisplay sets, its line naming the display in use now.
XIOErrorHandler DisplayLostHandler();
// Puts a press (KeyDown) or release (KeyUp) of `key` in the display's input,
// as the keyboard would, for the dialog to take: 0, or -1 when no display
// is open.
int PushDialogKey(DialogInput::Kind kind, DialogInput::Key key);
}  // namespace test

}  // namespace kit
