// The display the start-up check finds is the one every window is made on,
// and a window the display refuses is said in one line. Each case runs in a
// process of its own: the driver the check settles stays with the process.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../desktop_check_lines.h"
#include "../no_display.h"
#include "kit/dialog_window.h"
#include "kit/kit.h"

namespace {

class WindowDeathTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// A player's start, in the child: no headless switch, no sound device to
// talk of, and only the display variables the case sets.
void StartLikeAPlayer() {
  unsetenv("VORRENDAL_HEADLESS");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

std::string Driver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver ? driver : "none";
}

// The check finds the display answering; by the time the windows are made,
// SDL's own search would end elsewhere (the variable that chose the driver
// is gone, as a display that stops answering is), off screen where nobody
// sees the game and Escape cannot reach it.
TEST_F(WindowDeathTest, EveryWindowIsMadeOnTheDisplayTheCheckFound) {
  EXPECT_EXIT(
      {
        StartLikeAPlayer();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (!kit::MissingDisplay().empty()) std::_Exit(2);
        unsetenv("SDL_VIDEODRIVER");
        if (kit::OpenDialogWindow("Vorrendal ver3.01", 180, 110) != 0) std::_Exit(3);
        const std::string dialog = Driver();
        kit::CloseDialogWindow();
        if (InitPlatform() != 0) std::_Exit(4);
        const std::string game = Driver();
        EndPlatform();
        std::fprintf(stderr, "dialog on %s, game on %s\n", dialog.c_str(), game.c_str());
        std::_Exit(dialog == "dummy" && game == "dummy" ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "dialog on dummy, game on dummy\n$");
}

// An X server with no other client resets when the game's last connection
// closes, and refuses the next one made in that moment: the display the
// check reached stays open through the dialog into the game window, and the
// game's end lets it go. A dialog opened with no check before it keeps its
// display too.
TEST_F(WindowDeathTest, TheDisplayStaysOpenFromTheCheckToTheGameWindow) {
  EXPECT_EXIT(
      {
        StartLikeAPlayer();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string seen;
        for (const bool checked : {true, false}) {
          if (checked && !kit::MissingDisplay().empty()) std::_Exit(2);
          seen += SDL_WasInit(SDL_INIT_VIDEO) ? "open" : "closed";
          if (kit::OpenDialogWindow("Vorrendal ver3.01", 180, 110) != 0) std::_Exit(3);
          kit::CloseDialogWindow();
          seen += SDL_WasInit(SDL_INIT_VIDEO) ? " open" : " closed";
          if (InitPlatform() != 0) std::_Exit(4);
          EndPlatform();
          seen += SDL_WasInit(SDL_INIT_VIDEO) ? " open\n" : " closed\n";
        }
        std::fputs(seen.c_str(), stderr);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "^open open closed\nclosed open closed\n$");
}

// Another client destroys the game window and the server closes the
// connection: the X library's next write may come before its read of the
// end, and must fail (EPIPE) for the lost display's line to be said, not
// end the game by SIGPIPE. A pipe closed at its far end stands for it.
TEST_F(WindowDeathTest, AWriteToAClosedConnectionFailsOnceAWindowIsOpen) {
  EXPECT_EXIT(
      {
        StartLikeAPlayer();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (InitPlatform() != 0) std::_Exit(2);
        int ends[2];
        if (pipe(ends) != 0) std::_Exit(3);
        close(ends[0]);
        const bool failed = write(ends[1], "x", 1) == -1 && errno == EPIPE;
        std::fprintf(stderr, failed ? "EPIPE\n" : "written\n");
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "^EPIPE\n$");
}

// A display that refuses the window: one line names the window, the display
// and SDL's reason, and no window is left to draw into.
TEST_F(WindowDeathTest, AWindowTheDisplayRefusesIsSaidInOneLine) {
  EXPECT_EXIT(
      {
        StartLikeAPlayer();
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("DISPLAY", kNoDisplay, 1);
        std::_Exit(kit::OpenDialogWindow("Vorrendal ver3.01", 180, 110) == -1 ? 1 : 0);
      },
      ::testing::ExitedWithCode(1),
      "^vorrendal: cannot open the dialog window on the display DISPLAY='" + std::string(kNoDisplay) + "'" +
          ": [^\n]+\n$");
  EXPECT_EXIT(
      {
        StartLikeAPlayer();
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("DISPLAY", kNoDisplay, 1);
        std::_Exit(InitPlatform() == -1 ? 1 : 0);
      },
      ::testing::ExitedWithCode(1),
      "^vorrendal: cannot open the game window on the display DISPLAY='" + std::string(kNoDisplay) + "'" +
          ": [^\n]+\n$");
}

// A connection the X server closes: the game's one line and exit code 1 at
// once, with no exit's clean-up after it (the render threads still run) and
// nothing of the X library's own.
TEST_F(WindowDeathTest, ALostDisplayEndsAtOnceWithOneLineAndExitCode1) {
  EXPECT_EXIT(
      {
        StartLikeAPlayer();
        std::atexit([] { std::fputs("the exit's clean-up ran\n", stderr); });
        kit::test::DisplayLostHandler()(nullptr);
      },
      ::testing::ExitedWithCode(1), "^vorrendal: lost the display: the X server closed the connection\n$");
}

// The X server gone under the game's window: the line names the display, in
// the words scripts/desktop-check looks for when it stops the server.
TEST_F(WindowDeathTest, ALostX11DisplayIsNamedInTheLineTheDesktopCheckLooksFor) {
  EXPECT_EXIT(
      {
        StartLikeAPlayer();
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("DISPLAY", ":7", 1);
        kit::test::DisplayLostHandler()(nullptr);
      },
      ::testing::ExitedWithCode(1), desktop_check::SaysLine("lost_line", ":7"));
}

}  // namespace
