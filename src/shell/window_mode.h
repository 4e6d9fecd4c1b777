// The question asked before the game window opens: full screen or a window.
// A general choice dialog: caption, prompt, radio choices and an OK button,
// which also answers to the Enter key and to joystick 1.
#pragma once

#include <string>
#include <vector>

// Asks with a dialog captioned `caption` and returns 0 (full screen) or
// 1 (a window). Closing the dialog or Escape ends the program with exit
// code 0; a dialog that cannot be shown, with exit code 1.
// Without a screen (`headless`) it takes `preselected` at once.
int SelectWindowMode(const char* caption, int preselected, bool headless);

// The question's own texts: its OK button, its prompt and its choices, full
// screen first.
inline constexpr char kWindowModeOk[] = "ゲーム起動";
inline constexpr char kWindowModePrompt[] = "ウィンドウモードを選択してください";
inline constexpr const char* kWindowModeChoices[] = {"フルスクリーン", "ウィンドウモード"};

// VORRENDAL_HEADLESS=1, as the switches read it: no window, no dialog.
bool HeadlessRun();

// Where the dialog's parts lie, in pixels of its client area.
struct DialogRect {
  int x, y, w, h;
  bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};
struct ChoiceDialogLayout {
  int width, height;
  DialogRect prompt;
  std::vector<DialogRect> choices;
  DialogRect okButton;
};
ChoiceDialogLayout LayoutChoiceDialog(int lines, int count);

// The state of one running choice dialog, driven by the window's events and
// by the joystick poll.
class CChoiceDialog {
 public:
  CChoiceDialog(int count, int preselected) : count(count), choiceSelection(preselected) {}

  int count;
  int choiceSelection;  // the chosen radio button; -1 once the close box was used
  int stickLatch = 0;   // last stick move of the poll: 1 up, -1 down, 0 none
  bool finished = false;

  void ClickChoice(int i) { choiceSelection = i; }
  // The OK button: by a click, Enter released, or joystick button 1.
  void ClickOk() { finished = true; }
  void CloseBox() {
    choiceSelection = -1;
    finished = true;
  }
  void MoveUp() { choiceSelection = choiceSelection == 0 ? count - 1 : choiceSelection - 1; }
  void MoveDown() { choiceSelection = choiceSelection == count - 1 ? 0 : choiceSelection + 1; }
  // One poll of joystick 1: its first button and the stick's Y position
  // (0 up to 0xFFFF down). A stick held one way moves on every second poll.
  void PollJoystick(bool button1, int stickY);
};

// Shows the dialog until it is closed; the chosen index, -1 after the close
// box or Escape, or -2 when no window could be made (said on stderr). With no choices
// it is a message that the button or the close box dismisses.
int ShowChoiceDialog(const char* caption, const char* okText, const char* prompt,
                     const std::vector<std::string>& choices, int preselected);

// The prompt's lines: one more than its "\n".
int PromptLines(const std::string& prompt);

// One look of the dialog, its radio button `selection` checked (none for an
// index out of range) and its OK button drawn pressed while `okHeld`: drawn
// whole with the kit's drawing calls into the back screen's top-left corner,
// laid out as LayoutChoiceDialog says, its font size set first. It draws
// and nothing more, so a test can record what the window shows.
void DrawChoiceDialog(const char* okText, const std::string& prompt, const std::vector<std::string>& choices,
                      int selection, bool okHeld);
