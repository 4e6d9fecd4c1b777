#include "kit/dialog_window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>

#include "kit/kit.h"
#include "kit/kit_core.h"
#include "kit/quote.h"
#include "kit/report.h"

namespace kit {
namespace {

SDL_Window* g_window = nullptr;
SDL_Joystick* g_joystick = nullptr;
int g_width = 0;
int g_height = 0;

// The keys the dialog takes; any other is KeyOther.
constexpr struct {
  SDL_Keycode code;
  DialogInput::Key key;
} kDialogKeys[] = {
    {.code = SDLK_RETURN, .key = DialogInput::KeyReturn},
    {.code = SDLK_KP_ENTER, .key = DialogInput::KeyReturn},
    {.code = SDLK_UP, .key = DialogInput::KeyUp_},
    {.code = SDLK_DOWN, .key = DialogInput::KeyDown_},
    {.code = SDLK_ESCAPE, .key = DialogInput::KeyEscape},
};

DialogInput::Key KeyOf(SDL_Keycode code) {
  for (const auto& k : kDialogKeys) {
    if (k.code == code) return k.key;
  }
  return DialogInput::KeyOther;
}

bool Set(const char* value) { return value && *value; }

// The display's connection, held from the first look at the display until
// the game ends (EndPlatform's SDL_Quit lets it go). An X server with no
// other client (a bare xinit or kiosk session) resets when its last client
// leaves, and a connection made again at that moment is refused: the dialog
// and the game window are made on this one connection instead.
bool g_displayKept = false;

bool DisplayKept() { return g_displayKept && SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// `driver` null: the one SDL_VIDEODRIVER names.
bool Opens(const char* driver) {
  if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return false;
  }
  // Should SDL start its video again all the same, it starts the driver that
  // answered now: SDL's own search would end on drawing off screen, a game
  // nobody sees and Escape cannot reach. Pinned, a window fails instead, and
  // says why.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_GetCurrentVideoDriver(), SDL_HINT_OVERRIDE);
  g_displayKept = true;
  return true;
}

}  // namespace

std::string MissingDisplay() {
  if (DisplayKept()) return "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (Set(asked)) {
    if (Opens(nullptr)) return "";
    // SDL's reason names the value as it stands, a space or a quote in it
    // unseen: the value is named once, quoted, and the reason said without it.
    const std::string why = SDL_GetError();
    const bool unknown = why == std::string(asked) + " not available";
    return "SDL_VIDEODRIVER=" + kit::NamedValue(asked) + " cannot be used (" +
           (unknown ? std::string("SDL has no video driver of that name") : kit::QuotedProse(why)) + ")";
  }
  // Only the displays the environment names are tried, then the console's:
  // SDL's own search would end off screen, and its look for a Wayland
  // display that none names prints a line of its own.
  const char* x = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if ((Set(x) && Opens("x11")) || (Set(wayland) && Opens("wayland")) || Opens("KMSDRM")) return "";
  if (!Set(x) && !Set(wayland)) return "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
  return std::string("the display ") + (Set(x) ? "DISPLAY=" : "WAYLAND_DISPLAY=") +
         kit::NamedValue(Set(x) ? x : wayland) + " cannot be reached";
}

bool DisplayShowsNothing() {
  if (!DisplayKept()) return false;
  const std::string driver = VideoDriverInUse();
  return driver == "dummy" || driver == "offscreen" || driver == "evdev";
}

std::string VideoDriverInUse() {
  const char* driver = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver() : nullptr;
  return driver ? driver : "";
}

namespace {

std::string DisplayInUse() {
  const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const char* x = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (!Set(driver)) return "the display";
  if (SDL_strcmp(driver, "x11") == 0 && Set(x)) return "the display DISPLAY=" + kit::NamedValue(x);
  if (SDL_strcmp(driver, "wayland") == 0 && Set(wayland))
    return "the display WAYLAND_DISPLAY=" + kit::NamedValue(wayland);
  return "the display of SDL's driver " + kit::NamedValue(driver);
}

std::string g_lostLine;

std::string LostLine() { return "lost " + DisplayInUse() + ": the X server closed the connection"; }

// The X library's handler of a broken connection, of the type it calls. The
// line is said and the process ends at once: an exit's clean-up would run
// beside the render threads and call into the broken connection again, and
// the X library says lines of its own on the way out.
[[noreturn]] int DisplayLost(_XDisplay*) {
  ReportLine(g_lostLine);
  _exit(1);
}

}  // namespace

void ReportWindowFailure(const char* window) {
  ReportLine(std::string("cannot open ") + window + " on " + DisplayInUse() + ": " + kit::QuotedProse(SDL_GetError()));
}

void WatchDisplay() {
  // A server that closed the connection (a window another client destroyed,
  // a server gone) may meet the X library's next write first: SIGPIPE
  // would end the game there without a word (exit code 141), before the
  // library sees the error and calls the handler below.
  std::signal(SIGPIPE, SIG_IGN);
  // An X connection that breaks ends the program inside the X library, which
  // sends SDL no event; its own last words take two lines and may give
  // "Success" as the reason. The game says which display it lost instead.
  // SDL loads the library when its driver starts and may unload it when it
  // stops, so the watch is set anew for each window.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || SDL_strcmp(driver, "x11") != 0) return;
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return;
  using SetHandler = XIOErrorHandler (*)(XIOErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(x11, "XSetIOErrorHandler"))) {
    g_lostLine = LostLine();
    set(DisplayLost);
  }
  dlclose(x11);
}

int OpenDialogWindow(const char* caption, int width, int height) {
  if (!DisplayKept() && !Opens(nullptr)) {
    ReportWindowFailure("the dialog window");
    return -1;
  }
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
    ReportWindowFailure("the dialog window");
    return -1;
  }
  g_window = SDL_CreateWindow(caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, SDL_WINDOW_ALWAYS_ON_TOP);
  if (!g_window) {
    ReportWindowFailure("the dialog window");
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    return -1;
  }
  WatchDisplay();
  g_width = width;
  g_height = height;
  if (SDL_NumJoysticks() > 0) g_joystick = SDL_JoystickOpen(0);
  return 0;
}

int NextDialogInput(DialogInput* input) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        input->kind = DialogInput::CloseBox;
        return 1;
      case SDL_WINDOWEVENT:
        if (e.window.event != SDL_WINDOWEVENT_CLOSE) break;
        input->kind = DialogInput::CloseBox;
        return 1;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        input->kind = e.type == SDL_MOUSEBUTTONDOWN ? DialogInput::MouseDown : DialogInput::MouseUp;
        input->x = e.button.x;
        input->y = e.button.y;
        return 1;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        input->kind = e.type == SDL_KEYDOWN ? DialogInput::KeyDown : DialogInput::KeyUp;
        input->key = KeyOf(e.key.keysym.sym);
        return 1;
      default:
        break;
    }
  }
  return 0;
}

int ShowDialogScreen() {
  if (!g_window) return -1;
  SDL_Surface* target = SDL_GetWindowSurface(g_window);
  if (!target) return -1;
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
      detail::Screen(), g_width, g_height, 32, kScreenWidth * 4, SDL_PIXELFORMAT_RGB888);
  if (!source) return -1;
  SDL_BlitSurface(source, nullptr, target, nullptr);
  SDL_FreeSurface(source);
  return SDL_UpdateWindowSurface(g_window) == 0 ? 0 : -1;
}

int ReadDialogJoystick(int* button1, int* stickY) {
  if (!g_joystick) return -1;
  SDL_JoystickUpdate();
  *button1 = SDL_JoystickGetButton(g_joystick, 0);
  *stickY = SDL_JoystickGetAxis(g_joystick, 1) + 32768;
  return 0;
}

namespace test {

XIOErrorHandler DisplayLostHandler() {
  g_lostLine = LostLine();
  return DisplayLost;
}

int PushDialogKey(DialogInput::Kind kind, DialogInput::Key key) {
  SDL_Event e{};
  e.type = kind == DialogInput::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = kind == DialogInput::KeyDown ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = SDLK_UNKNOWN;
  for (const auto& k : kDialogKeys) {
    if (k.key == key) {
      e.key.keysym.sym = k.code;
      break;
    }
  }
  return SDL_PushEvent(&e) == 1 ? 0 : -1;
}

}  // namespace test

void CloseDialogWindow() {
  if (g_joystick) SDL_JoystickClose(g_joystick);
  g_joystick = nullptr;
  if (g_window) SDL_DestroyWindow(g_window);
  g_window = nullptr;
  // The display stays: the game window is made on the dialog's connection.
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace kit
