// The choice dialog's picture, drawn with the kit's drawing calls alone into
// the back screen's top-left corner: the dialog's window shows that corner,
// and a test records the same calls without any window.
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_args.h"
#include "shell/window_mode.h"

namespace choice_dialog_draw {

constexpr int kFontSize = 9;  // the whole prompt fits the 156-pixel line
constexpr int kRadioSize = 11;

const unsigned int kFace = 0xF0F0F0;  // the button-face background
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

}  // namespace choice_dialog_draw

int PromptLines(const std::string& prompt) {
  int lines = 1;
  for (char c : prompt) lines += c == '\n';
  return lines;
}

void DrawChoiceDialog(const char* okText, const std::string& prompt, const std::vector<std::string>& choices,
                      int selection, bool okHeld) {
  using namespace choice_dialog_draw;
  const int count = static_cast<int>(choices.size());
  const ChoiceDialogLayout layout = LayoutChoiceDialog(PromptLines(prompt), count);
  SetFontPixelSize(kFontSize);
  DrawRect(0, 0, layout.width, layout.height, kFace, 1);
  DrawPrompt(layout.prompt, prompt);
  for (int i = 0; i < count; ++i) DrawChoice(layout.choices[i], choices[i], i == selection);
  DrawOkButton(layout.okButton, okText, okHeld);
}
