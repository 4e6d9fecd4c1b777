// The choice dialog's window: its events drive CChoiceDialog, and each poll
// draws the dialog into the back screen (choice_dialog_draw.cpp), shown in a
// window of its own.
#include <chrono>
#include <thread>

#include "kit/dialog_window.h"
#include "kit/kit.h"
#include "shell/window_mode.h"

namespace {

constexpr auto kPollPeriod = std::chrono::milliseconds(60);

}  // namespace

int ShowChoiceDialog(const char* caption, const char* okText, const char* prompt,
                     const std::vector<std::string>& choices, int preselected) {
  const std::string promptText = prompt;
  const int count = static_cast<int>(choices.size());
  const ChoiceDialogLayout layout = LayoutChoiceDialog(PromptLines(promptText), count);
  if (count > 0 && (preselected < 0 || preselected >= count)) return -1;
  if (kit::OpenDialogWindow(caption, layout.width, layout.height) != 0) return -2;

  CChoiceDialog dialog(count, preselected);
  bool okHeld = false;  // the left button went down on OK and is still down
  while (!dialog.finished) {
    int button1 = 0;
    int stickY = 0;
    if (kit::ReadDialogJoystick(&button1, &stickY) == 0) dialog.PollJoystick(button1 != 0, stickY);

    kit::DialogInput in;
    while (!dialog.finished && kit::NextDialogInput(&in)) {
      switch (in.kind) {
        case kit::DialogInput::CloseBox:
          dialog.CloseBox();
          break;
        case kit::DialogInput::MouseDown:
          okHeld = layout.okButton.Contains(in.x, in.y);
          break;
        case kit::DialogInput::MouseUp:
          for (int i = 0; i < count; ++i) {
            if (layout.choices[i].Contains(in.x, in.y)) dialog.ClickChoice(i);
          }
          if (okHeld && layout.okButton.Contains(in.x, in.y)) dialog.ClickOk();
          okHeld = false;
          break;
        case kit::DialogInput::KeyDown:
          if (in.key == kit::DialogInput::KeyUp_) dialog.MoveUp();
          if (in.key == kit::DialogInput::KeyDown_) dialog.MoveDown();
          // Escape quits at once, in the game and before it alike.
          if (in.key == kit::DialogInput::KeyEscape) dialog.CloseBox();
          break;
        case kit::DialogInput::KeyUp:
          // Enter takes effect when released, as a click of the OK button.
          if (in.key == kit::DialogInput::KeyReturn) dialog.ClickOk();
          break;
      }
    }

    DrawChoiceDialog(okText, promptText, choices, dialog.choiceSelection, okHeld);
    kit::ShowDialogScreen();
    std::this_thread::sleep_for(kPollPeriod);
  }
  kit::CloseDialogWindow();
  ClearScreen();
  return dialog.choiceSelection;
}
