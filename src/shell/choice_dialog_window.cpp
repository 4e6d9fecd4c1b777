// The choice dialog's window: its events drive CChoiceDialog, and it is drawn
// with the kit's drawing calls into the back screen, shown in a window of its own.
#include <chrono>
#include <thread>

#include "kit/dialog_window.h"
#include "kit/kit.h"
#include "kit/kit_args.h"
#include "shell/window_mode.h"

namespace {

constexpr auto kPollPeriod = std::chrono::milliseconds(60);
constexpr int kFontSize = 9;  // the whole prompt fits the 156-pixel line
constexpr int kRadioSize = 11;

const unsigned int kFace = 0xF0F0F0;   // the button-face background
const unsigned int kText = 0x070000;
const unsigned int kShadow = 0xA0A0A0;
using kit::kWhite;

void DrawFrame(const DialogRect& r, unsigned int fill, unsigned int edge) {
  DrawRect(r.x, r.y, r.x + r.w, r.y + r.h, fill, 1);
  DrawRect(r.x, r.y, r.x + r.w, r.y + r.h, edge, 0);
}

// The prompt, one line per "\n", 15 pixels apart.
void DrawPrompt(const DialogRect& r, const std::string& prompt) {
  int line = 0;
  std::size_t from = 0;
  for (;;) {
    const std::size_t end = prompt.find('\n', from);
    const std::string text = prompt.substr(from, end == std::string::npos ? end : end - from);
    DrawTextFormat(r.x, r.y + 15 * line, kText, "%s", text.c_str());
    if (end == std::string::npos) break;
    from = end + 1;
    ++line;
  }
}

void DrawChoice(const DialogRect& r, const std::string& text, bool checked) {
  const DialogRect box = {r.x, r.y + (r.h - kRadioSize) / 2, kRadioSize, kRadioSize};
  DrawFrame(box, kWhite, kShadow);
  if (checked) DrawRect(box.x + 3, box.y + 3, box.x + 8, box.y + 8, kText, 1);
  DrawTextFormat(r.x + kRadioSize + 5, r.y + (r.h - kFontSize) / 2, kText, "%s", text.c_str());
}

void DrawOkButton(const DialogRect& r, const char* text, bool pressed) {
  DrawFrame(r, pressed ? kShadow : kFace, kText);
  // The keyboard focus stays on the button.
  DrawRect(r.x + 3, r.y + 3, r.x + r.w - 3, r.y + r.h - 3, kShadow, 0);
  const int width = SjisWidth(text) * kFontSize / 2;
  DrawTextFormat(r.x + (r.w - width) / 2, r.y + (r.h - kFontSize) / 2, kText, "%s", text);
}

}  // namespace

int ShowChoiceDialog(const char* caption, const char* okText, const char* prompt,
                     const std::vector<std::string>& choices, int preselected) {
  const std::string promptText = prompt;
  int lines = 1;
  for (char c : promptText) lines += c == '\n';
  const int count = static_cast<int>(choices.size());
  const ChoiceDialogLayout layout = LayoutChoiceDialog(lines, count);
  if (count > 0 && (preselected < 0 || preselected >= count)) return -1;
  if (kit::OpenDialogWindow(caption, layout.width, layout.height) != 0) return -2;

  CChoiceDialog dialog(count, preselected);
  bool okHeld = false;  // the left button went down on OK and is still down
  SetFontPixelSize(kFontSize);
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

    DrawRect(0, 0, layout.width, layout.height, kFace, 1);
    DrawPrompt(layout.prompt, promptText);
    for (int i = 0; i < count; ++i) {
      DrawChoice(layout.choices[i], choices[i], i == dialog.choiceSelection);
    }
    DrawOkButton(layout.okButton, okText, okHeld);
    kit::ShowDialogScreen();
    std::this_thread::sleep_for(kPollPeriod);
  }
  kit::CloseDialogWindow();
  ClearScreen();
  return dialog.choiceSelection;
}
