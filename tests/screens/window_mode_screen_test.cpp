// The window-mode question, the one screen the game shows before its own
// window opens, call by call against a golden file: a headless run never
// shows it, so a label moved by a pixel passed every other test. Its draws
// are recorded as the dialog's window draws them each poll, without the
// window: once with each choice checked, and with the OK button held down.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_test.h"
#include "screen_recorder.h"
#include "shell/window_mode.h"

namespace window_mode_screen_test {

using screens_test::ScreenFile;
constexpr ScreenFile kScreenFiles[] = {
    {.name = "window_mode",
     .holds = "the window-mode question with full screen checked, with a window checked (the choice it starts "
         "on), and with a window checked and the OK button held down",
     .checked = "every draw: the 180 x 110 face, the prompt at 9,5, the radio boxes at 11,25 and 11,40 with the "
         "labels 16 pixels right of them, the dot in the checked box alone, the OK button at 49,58 76 x 24 with "
         "its text centred, and the text colour 7,0,0"},
};

// One look of the dialog: its font size (the other screens' lines leave the
// size out, as their scenes set it once) and then its draws.
std::string DialogFrame(const char* shows, int selection, bool okHeld) {
  const std::vector<std::string> choices(std::begin(kWindowModeChoices), std::end(kWindowModeChoices));
  screens_test::ImageNames names;
  const kit::test::DrawSettings state = kit::test::CurrentDrawSettings();
  kit::test::StartRecording();
  DrawChoiceDialog(kWindowModeOk, kWindowModePrompt, choices, selection, okHeld);
  const std::vector<std::string> frame = kit::test::StopRecording();
  std::string out = std::string("-- ") + shows + "\n";
  for (const std::string& line : frame) {
    const screens_test::Call c = screens_test::ParseCall(line);
    if (c.op == "SetFontPixelSize" && c.args.size() == 1) out += "SetFontPixelSize " + c.args[0] + "\n";
  }
  return out + screens_test::DrawLines(frame, names, state);
}

TEST(WindowModeScreenGolden, EachChoiceCheckedAndTheOkButtonHeldDrawWhatTheFileSays) {
  ASSERT_EQ(kit::test::InitHeadless(), 0);
  const std::string draws = DialogFrame("full screen checked", 0, false) +
                            DialogFrame("a window checked", 1, false) +
                            DialogFrame("a window checked, the OK button held down", 1, true);
  EndPlatform();
  EXPECT_TRUE(screens_test::MatchesScreenIn(kScreenFiles, "tests/screens/window_mode_screen_test.cpp",
                                            "window_mode", draws));
}

}  // namespace window_mode_screen_test
