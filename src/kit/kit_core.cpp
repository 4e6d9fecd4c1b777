// The kit's frame loop: start-up and shut-down, the window and its pacing,
// input (real, scripted and from tests), random numbers, the call trace and the
// headless switches read from the environment (see docs/kit.md).
#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "archive/file_stream.h"
#include "kit/controller_test.h"
#include "kit/dialog_window.h"
#include "kit/kit.h"
#include "kit/kit_core.h"
#include "kit/kit_internal.h"
#include "kit/kit_test.h"
#include "kit/png.h"
#include "kit/quote.h"
#include "kit/records.h"
#include "kit/report.h"
#include "kit/switches.h"
#include "kit/work_ahead.h"

namespace {

using kit::detail::TraceArg;

// Frame numbers: frame k starts with the first ClearScreen after frame k - 1
// was presented (or with PresentScreen itself when the frame drew without a
// ClearScreen) and lasts until the next frame starts, so that the message pump
// and the Escape test after PresentScreen still belong to the frame they close.
struct Frames {
  long long current = 0;    // the frame calls belong to; 0 before the main loop
  long long presented = 0;  // PresentScreen calls so far
  bool open = false;        // frame `current` has started and is not presented yet
};

using kit::switches::FrameList;
using kit::switches::InputLine;

struct Core {
  bool headless = false;
  bool started = false;
  int windowed = 1;
  std::string title = "Vorrendal";
  Frames frames;
  long long frameLimit = -1;  // VORRENDAL_FRAMES

  std::FILE* traceFile = nullptr;
  std::string tracePath;
  // The trace or a dumped frame could not be written whole: the run ends, as
  // a run whose record is cut would pass for one that ended there.
  bool recordLost = false;
  bool recording = false;
  std::vector<std::string> record;
  std::vector<std::string> recordOps;  // empty: every call
  // Whether the recording takes a call, by the address of its name: the
  // names are the kit's literals, so a filtered recording asks the list once
  // per name instead of comparing every call with every name.
  std::unordered_map<const char*, bool> recorded;
  // Where a call's line is written before it goes to the file or the
  // recording: kept, so that a traced call allocates at most its recorded copy.
  std::string line;

  std::string dumpDir;
  FrameList dumpFrames;
  bool dumpAll = false;

  std::vector<InputLine> script;
  // The script's keys held in frame `scriptFrame`, found from the lines in
  // order of their first frames: a replay of a long play has tens of
  // thousands of lines, and the pad is read many times a frame.
  std::vector<std::size_t> scriptOrder;  // line indices by first frame
  std::size_t scriptNext = 0;            // the first line of scriptOrder not yet begun
  std::vector<std::size_t> scriptOpen;   // begun lines not known to be over
  long long scriptFrame = -1;
  int scriptPad = 0;
  std::vector<int> scriptKeys;
  bool inputOverride = false;
  int overridePad = 0;
  std::vector<int> overrideKeys;
  // Presses since the last pump: a key tapped and released between two
  // frames still counts as down for one frame.
  std::vector<int> latchedKeys;
  int latchedPad = 0;

  std::mt19937 rng;
  bool randomScripted = false;
  std::vector<int> randomScript;
  std::size_t randomPos = 0;
  std::vector<int> randomMaxima;

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_GameController* pad = nullptr;
  bool controllersAlone = false;  // a test's controllers, pumped without a window
  bool sdlStarted = false;
  bool windowGone = false;
  Uint64 nextTick = 0;

  Core();
};

Core& C() {
  static Core core;
  return core;
}

// Said once; tracing stops, and the run ends at the next pump.
void LoseTrace(Core& c, const std::string& why) {
  ReportLine("cannot write the VORRENDAL_TRACE file " + kit::Named(c.tracePath) + " (" + why + "); the run ends");
  if (c.traceFile) std::fclose(c.traceFile);
  c.traceFile = nullptr;
  c.recordLost = true;
}

// The trace goes on only while its name leads to it: written on after its
// name was removed or taken, all of it would be lost, unsaid.
void CheckTraceName(Core& c) {
  if (!c.traceFile) return;
  const std::string why = kit::records::NameLostFault(fileno(c.traceFile), c.tracePath);
  if (!why.empty()) LoseTrace(c, why);
}

// The trace file, made or emptied, as the switches found it may be at the
// start; what stands there now is checked again as it is opened.
void OpenTrace(Core& c) {
  std::string why;
  const int fd = kit::records::OpenRecord(c.tracePath, kit::records::Record::Trace, &why);
  if (fd >= 0 && (c.traceFile = fdopen(fd, "w"))) return;
  if (fd >= 0) {
    why = std::strerror(errno);
    close(fd);
  }
  LoseTrace(c, why);
}

Core::Core() {
  // Pictures decode into blocks of a megabyte and more. glibc hands blocks that
  // large back to the system when they are freed, so that every page of the
  // next scene's pictures costs a fault, tens of microseconds apiece on a busy
  // virtual machine (a floor's pictures: 165 ms of CPU to decode, 32 ms with
  // this). Kept in the heap, the freed pages serve the next pictures.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  const kit::switches::Switches& s = kit::switches::Current();
  headless = s.headless;
  if (s.seed) {
    rng.seed(*s.seed);
  } else {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    rng.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
  }
  frameLimit = s.frameLimit;
  if (!s.trace.empty()) {
    tracePath = s.trace;
    OpenTrace(*this);
  }
  dumpDir = s.dumpDir;
  dumpAll = s.dumpAll;
  dumpFrames = s.dumpFrames;
  script = s.script;
}

// ---- Trace ---------------------------------------------------------------------

// Numbers go through std::to_chars: the very text of printf's "%lld" and
// "%.9g" without its format parsing, which took a tenth of a spell test that
// records every frame's calls.
void AppendArg(std::string* out, const TraceArg& a) {
  char buf[64];
  switch (a.kind) {
    case TraceArg::Kind::Int:
      out->append(buf, std::to_chars(buf, buf + sizeof buf, a.i).ptr);
      break;
    case TraceArg::Kind::Real:
      out->append(buf, std::to_chars(buf, buf + sizeof buf, a.d, std::chars_format::general, 9).ptr);
      break;
    case TraceArg::Kind::Text:
      out->push_back('"');
      for (const char* p = a.s; *p; ++p) {
        switch (*p) {
          case '"': out->append("\\\""); break;
          case '\\': out->append("\\\\"); break;
          case '\n': out->append("\\n"); break;
          case '\t': out->append("\\t"); break;
          case '\r': out->append("\\r"); break;
          default: out->push_back(*p);
        }
      }
      out->push_back('"');
      break;
  }
}

void Emit(const char* op, std::initializer_list<TraceArg> args, const TraceArg* result) {
  Core& c = C();
  bool record = c.recording && c.recordOps.empty();
  if (c.recording && !record) {
    auto [it, fresh] = c.recorded.try_emplace(op, false);
    if (fresh) it->second = std::find(c.recordOps.begin(), c.recordOps.end(), op) != c.recordOps.end();
    record = it->second;
  }
  if (!record && !c.traceFile) return;
  std::string& line = c.line;
  line.assign(op);
  line.push_back('\t');
  bool first = true;
  for (const auto& a : args) {
    if (!first) line.push_back(',');
    first = false;
    AppendArg(&line, a);
  }
  line.push_back('\t');
  if (result) AppendArg(&line, *result);
  if (c.traceFile) {
    char frame[24];
    const char* end = std::to_chars(frame, frame + sizeof frame, c.frames.current).ptr;
    std::fwrite(frame, 1, static_cast<std::size_t>(end - frame), c.traceFile);
    std::fputc('\t', c.traceFile);
    std::fwrite(line.data(), 1, line.size(), c.traceFile);
    std::fputc('\n', c.traceFile);
    if (std::ferror(c.traceFile)) LoseTrace(c, std::strerror(errno));
  }
  if (record) c.record.emplace_back(line);
}

using kit::detail::Result;

// ---- Input ----------------------------------------------------------------------

// Classic PC scan codes (the set-1 numbers, 0x80 + n for the extended keys).
SDL_Scancode ToSdl(int scan) {
  static const SDL_Scancode kLow[] = {
      SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3,
      SDL_SCANCODE_4, SDL_SCANCODE_5, SDL_SCANCODE_6, SDL_SCANCODE_7, SDL_SCANCODE_8,
      SDL_SCANCODE_9, SDL_SCANCODE_0, SDL_SCANCODE_MINUS, SDL_SCANCODE_EQUALS,
      SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_TAB, SDL_SCANCODE_Q, SDL_SCANCODE_W, SDL_SCANCODE_E,
      SDL_SCANCODE_R, SDL_SCANCODE_T, SDL_SCANCODE_Y, SDL_SCANCODE_U, SDL_SCANCODE_I,
      SDL_SCANCODE_O, SDL_SCANCODE_P, SDL_SCANCODE_LEFTBRACKET, SDL_SCANCODE_RIGHTBRACKET,
      SDL_SCANCODE_RETURN, SDL_SCANCODE_LCTRL, SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D,
      SDL_SCANCODE_F, SDL_SCANCODE_G, SDL_SCANCODE_H, SDL_SCANCODE_J, SDL_SCANCODE_K,
      SDL_SCANCODE_L, SDL_SCANCODE_SEMICOLON, SDL_SCANCODE_APOSTROPHE, SDL_SCANCODE_GRAVE,
      SDL_SCANCODE_LSHIFT, SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_Z, SDL_SCANCODE_X,
      SDL_SCANCODE_C, SDL_SCANCODE_V, SDL_SCANCODE_B, SDL_SCANCODE_N, SDL_SCANCODE_M,
      SDL_SCANCODE_COMMA, SDL_SCANCODE_PERIOD, SDL_SCANCODE_SLASH, SDL_SCANCODE_RSHIFT,
      SDL_SCANCODE_KP_MULTIPLY, SDL_SCANCODE_LALT, SDL_SCANCODE_SPACE, SDL_SCANCODE_CAPSLOCK,
      SDL_SCANCODE_F1, SDL_SCANCODE_F2, SDL_SCANCODE_F3, SDL_SCANCODE_F4, SDL_SCANCODE_F5,
      SDL_SCANCODE_F6, SDL_SCANCODE_F7, SDL_SCANCODE_F8, SDL_SCANCODE_F9, SDL_SCANCODE_F10,
      SDL_SCANCODE_NUMLOCKCLEAR, SDL_SCANCODE_SCROLLLOCK, SDL_SCANCODE_KP_7, SDL_SCANCODE_KP_8,
      SDL_SCANCODE_KP_9, SDL_SCANCODE_KP_MINUS, SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_5,
      SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_PLUS, SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_2,
      SDL_SCANCODE_KP_3, SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_PERIOD};
  if (scan >= 0 && scan < static_cast<int>(std::size(kLow))) return kLow[scan];
  switch (scan) {
    case 87: return SDL_SCANCODE_F11;
    case 88: return SDL_SCANCODE_F12;
    case 156: return SDL_SCANCODE_KP_ENTER;
    case 157: return SDL_SCANCODE_RCTRL;
    case 181: return SDL_SCANCODE_KP_DIVIDE;
    case 184: return SDL_SCANCODE_RALT;
    case 199: return SDL_SCANCODE_HOME;
    case 200: return SDL_SCANCODE_UP;
    case 201: return SDL_SCANCODE_PAGEUP;
    case 203: return SDL_SCANCODE_LEFT;
    case 205: return SDL_SCANCODE_RIGHT;
    case 207: return SDL_SCANCODE_END;
    case 208: return SDL_SCANCODE_DOWN;
    case 209: return SDL_SCANCODE_PAGEDOWN;
    case 210: return SDL_SCANCODE_INSERT;
    case 211: return SDL_SCANCODE_DELETE;
    default: return SDL_SCANCODE_UNKNOWN;
  }
}

// The keyboard's share of ReadPadState, by scan code.
struct KeyBit {
  int scanCode;
  int bit;
};
constexpr KeyBit kKeyBits[] = {
    {208, kPadDown}, {80, kPadDown},   {203, kPadLeft},    {75, kPadLeft},
    {205, kPadRight}, {77, kPadRight}, {200, kPadUp},      {72, kPadUp},
    {44, kPadButton1}, {45, kPadButton2}, {46, kPadButton3}, {30, kPadButton4},
    {31, kPadButton5},
};

// Brings the script's held keys to the current frame. Frames only go
// forward in a run; a test that starts the count again starts the walk again.
void FollowScript(Core& c) {
  const long long now = c.frames.current;
  if (now == c.scriptFrame || c.script.empty()) return;
  if (c.scriptOrder.size() != c.script.size() || now < c.scriptFrame) {
    c.scriptOrder.resize(c.script.size());
    for (std::size_t i = 0; i < c.script.size(); ++i) c.scriptOrder[i] = i;
    std::stable_sort(c.scriptOrder.begin(), c.scriptOrder.end(),
                     [&](std::size_t a, std::size_t b) { return c.script[a].first < c.script[b].first; });
    c.scriptNext = 0;
    c.scriptOpen.clear();
  }
  while (c.scriptNext < c.scriptOrder.size() && c.script[c.scriptOrder[c.scriptNext]].first <= now) {
    c.scriptOpen.push_back(c.scriptOrder[c.scriptNext++]);
  }
  std::erase_if(c.scriptOpen, [&](std::size_t i) { return c.script[i].last < now; });
  c.scriptFrame = now;
  c.scriptPad = 0;
  c.scriptKeys.clear();
  for (std::size_t i : c.scriptOpen) {
    const InputLine& line = c.script[i];
    c.scriptPad |= line.padBits;
    c.scriptKeys.insert(c.scriptKeys.end(), line.scanCodes.begin(), line.scanCodes.end());
  }
}

bool KeyDown(Core& c, int scan) {
  if (c.inputOverride)
    return std::find(c.overrideKeys.begin(), c.overrideKeys.end(), scan) != c.overrideKeys.end();
  FollowScript(c);
  if (std::find(c.scriptKeys.begin(), c.scriptKeys.end(), scan) != c.scriptKeys.end()) return true;
  if (std::find(c.latchedKeys.begin(), c.latchedKeys.end(), scan) != c.latchedKeys.end()) {
    return true;
  }
  if (!c.window) return false;
  SDL_Scancode sc = ToSdl(scan);
  if (sc == SDL_SCANCODE_UNKNOWN) return false;
  int n = 0;
  const Uint8* state = SDL_GetKeyboardState(&n);
  return sc < n && state[sc];
}

// The game's scan code of an SDL one; 0 for keys the game has no code for.
int FromSdl(SDL_Scancode sc) {
  for (int scan = 1; scan < 256; ++scan) {
    if (ToSdl(scan) == sc) return scan;
  }
  return 0;
}

int PadBit(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return kPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return kPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return kPadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return kPadUp;
    case SDL_CONTROLLER_BUTTON_A: return kPadButton1;
    case SDL_CONTROLLER_BUTTON_B: return kPadButton2;
    case SDL_CONTROLLER_BUTTON_X: return kPadButton3;
    case SDL_CONTROLLER_BUTTON_Y: return kPadButton4;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return kPadButton5;
    default: return 0;
  }
}

int ControllerBits(Core& c) {
  FollowScript(c);
  int bits = c.latchedPad | c.scriptPad;
  SDL_GameController* pad = c.pad;
  if (!pad) return bits;
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
    if (SDL_GameControllerGetButton(pad, static_cast<SDL_GameControllerButton>(b))) {
      bits |= PadBit(static_cast<Uint8>(b));
    }
  }
  constexpr Sint16 kDeadZone = 16000;
  const Sint16 ax = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
  const Sint16 ay = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
  if (ay > kDeadZone) bits |= kPadDown;
  if (ax < -kDeadZone) bits |= kPadLeft;
  if (ax > kDeadZone) bits |= kPadRight;
  if (ay < -kDeadZone) bits |= kPadUp;
  return bits;
}

void OpenFirstController(Core& c) {
  if (c.pad) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i) && (c.pad = SDL_GameControllerOpen(i))) return;
  }
}

// ---- Window -----------------------------------------------------------------------

bool OpenWindow(Core& c) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    kit::ReportWindowFailure("the game window");
    return false;
  }
  c.sdlStarted = true;
  Uint32 flags = c.windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Rect place = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth, kScreenHeight};
  // Full screen is a state the window manager gives: an X server without one
  // leaves the window where and as large as it was made, while SDL scales the
  // picture for the whole screen. Made as large as the screen, it is right
  // either way.
  if (!c.windowed && SDL_GetDisplayBounds(0, &place) != 0) {
    place = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth, kScreenHeight};
  }
  c.window = SDL_CreateWindow(c.title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (c.window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    c.renderer = SDL_CreateRenderer(c.window, -1, 0);  // no vsync: the kit paces at 60
    if (!c.renderer) c.renderer = SDL_CreateRenderer(c.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (c.renderer) {
    SDL_RenderSetLogicalSize(c.renderer, kScreenWidth, kScreenHeight);  // aspect kept, letterboxed
    c.texture = SDL_CreateTexture(c.renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  kScreenWidth, kScreenHeight);
  }
  if (!c.texture) {
    kit::ReportWindowFailure("the game window");
    return false;
  }
  kit::WatchDisplay();
  OpenFirstController(c);
  c.nextTick = 0;
  return true;
}

void CloseWindow(Core& c) {
  if (c.pad) SDL_GameControllerClose(c.pad);
  if (c.texture) SDL_DestroyTexture(c.texture);
  if (c.renderer) SDL_DestroyRenderer(c.renderer);
  if (c.window) SDL_DestroyWindow(c.window);
  c.pad = nullptr;
  c.texture = nullptr;
  c.renderer = nullptr;
  c.window = nullptr;
}

// What a frame's spare time leaves free before its tick, for the wait's own
// wake-up.
constexpr auto kSpareTimeMargin = std::chrono::milliseconds(1);

// Waits for the next 1/60 s tick. A frame that ran late starts the count anew
// instead of hurrying the following frames.
void Pace(Core& c) {
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const Uint64 period = freq / 60;
  Uint64 now = SDL_GetPerformanceCounter();
  if (c.nextTick == 0 || now > c.nextTick + period) c.nextTick = now;
  if (now < c.nextTick) {  // what is left of the frame goes to pictures decoded ahead first
    const auto left = std::chrono::nanoseconds((c.nextTick - now) * 1000000000 / freq);
    kit::detail::UseSpareTime(std::chrono::steady_clock::now() + left - kSpareTimeMargin);
    now = SDL_GetPerformanceCounter();
  }
  while (now < c.nextTick) {
    Uint64 left = (c.nextTick - now) * 1000 / freq;
    if (left > 1) SDL_Delay(static_cast<Uint32>(left - 1));
    now = SDL_GetPerformanceCounter();
  }
  c.nextTick += period;
}

void ShowScreen(Core& c) {
  if (!c.renderer) return;
  SDL_UpdateTexture(c.texture, nullptr, kit::detail::Screen(), kScreenWidth * 4);
  SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 255);
  SDL_RenderClear(c.renderer);
  SDL_RenderCopy(c.renderer, c.texture, nullptr, nullptr);
  SDL_RenderPresent(c.renderer);
}

void Dump(Core& c) {
  long long f = c.frames.presented;
  if (c.dumpDir.empty() || !(c.dumpAll || c.dumpFrames.Contains(f))) return;
  const std::string path = c.dumpDir + "/" + kit::records::FrameFileName(f);
  // What stands at the frame's name now may have been put there since the
  // start: checked again as it is opened.
  std::string why;
  const int fd = kit::records::OpenRecord(path, kit::records::Record::Frame, &why);
  if (fd >= 0 && WritePng(fd, path.c_str(), kit::detail::Screen(), kScreenWidth, kScreenHeight, false, &why)) return;
  // Said once, as the trace's loss is; no frame is dumped after it.
  ReportLine("cannot write the VORRENDAL_DUMP frame " + kit::Named(path) + " (" + why + "); the run ends");
  c.dumpDir.clear();
  c.recordLost = true;
}

void StartFrameIfNeeded(Core& c) {
  if (!c.frames.open) {
    c.frames.current = c.frames.presented + 1;
    c.frames.open = true;
  }
}

void ResetSession(Core& c) {
  kit::detail::DiscardDrawing();
  kit::detail::ResetDrawState();
  std::fill(kit::detail::Screen(), kit::detail::Screen() + kScreenWidth * kScreenHeight, 0u);
  c.windowGone = false;
}

}  // namespace

// ---- Kit-internal ------------------------------------------------------------------------

namespace kit::detail {

bool Headless() { return C().headless; }

bool Tracing() {
  const Core& c = C();
  return c.traceFile != nullptr || c.recording;
}

void Trace(const char* op, std::initializer_list<TraceArg> args) {
  if (Tracing()) Emit(op, args, nullptr);
}

void Trace(const char* op, std::initializer_list<TraceArg> args, TraceArg result) {
  if (Tracing()) Emit(op, args, &result);
}

namespace {

// A scene that loads the same damaged file on every entry says so once. The
// file is looked up by a key built in one kept buffer, the line built only
// when it is news: a test loads thousands of missing files, nearly all of
// them named before.
void ReportOnce(const char* start, const char* what, const char* path, const char* how) {
  // A folder's failed listing, or an archive that cannot serve its folder,
  // hides every file in it; it was named: each file would only say it again.
  if (FileLayerNamed(path)) return;
  thread_local std::string key;
  key.assign(start);
  key += what;
  key += '\0';
  key += path;
  if (!NameOnce(key)) return;
  std::string line = std::string(start) + what + " " + kit::Named(path);
  if (how) line += std::string(": ") + how;
  ReportLine(line);
}

}  // namespace

void ReportUnreadable(const char* what, const char* path) { ReportOnce("cannot read ", what, path, nullptr); }

void ReportDamaged(const char* what, const char* path, const char* how) { ReportOnce("damaged ", what, path, how); }

}  // namespace kit::detail

// ---- Start-up, frame loop, shut-down ---------------------------------------------------

int SetWindowTitle(const char* title) {
  Core& c = C();
  c.title = title ? title : "";
  if (c.window) SDL_SetWindowTitle(c.window, c.title.c_str());
  return Result("SetWindowTitle", {title}, 0);
}

int ChangeWindowMode(int windowed) {
  C().windowed = windowed == 0 ? 0 : 1;
  return Result("ChangeWindowMode", {windowed}, 0);
}

int SetLogOutput(int on) { return Result("SetLogOutput", {on}, 0); }

int InitPlatform() {
  Core& c = C();
  int result = 0;
  if (!c.started) {
    StartFileLayer();
    ResetSession(c);
    bool device = false;
    if (!c.headless) {
      if (!OpenWindow(c)) {
        CloseWindow(c);
        result = -1;
      } else {
        device = true;  // the sound layer opens it, or says it plays silent
      }
    }
    if (result == 0) {
      c.started = true;
      kit::detail::SoundStart(device);
    }
  }
  return Result("InitPlatform", {}, result);
}

int EndPlatform() {
  Core& c = C();
  Result("EndPlatform", {}, 0);
  if (c.started) {
    kit::detail::SoundStop();
    kit::detail::TextStop();
    kit::detail::ReleaseAllImages();
    kit::detail::ForgetSharedAssets();
    // After the sounds and pictures that read through the archives let go of them.
    StopFileLayer();
    CloseWindow(c);
    if (c.sdlStarted) SDL_Quit();
    c.sdlStarted = false;
    c.started = false;
  }
  if (c.traceFile && std::fflush(c.traceFile) != 0) LoseTrace(c, std::strerror(errno));
  CheckTraceName(c);
  // Ended by a fault, which its own line said, the frames it kept from
  // the dump go without another.
  if (!c.dumpDir.empty() && !c.recordLost && !FileLayerLost()) {
    const std::string unreached = kit::switches::FramesNotReached(kit::switches::Current(), c.frames.presented);
    if (!unreached.empty()) ReportLine(unreached);
  }
  return c.recordLost || FileLayerLost() ? -1 : 0;
}

int SelectDrawScreen(int screen) {
  return Result("SelectDrawScreen", {screen}, screen == -2 ? 0 : -1);
}

int ClearScreen() {
  Core& c = C();
  StartFrameIfNeeded(c);
  kit::detail::ClearDrawing();
  kit::detail::TextWatchClear();
  return Result("ClearScreen", {}, 0);
}

int PresentScreen() {
  Core& c = C();
  StartFrameIfNeeded(c);
  const bool first = c.frames.presented == 0;
  c.frames.presented = c.frames.current;
  c.frames.open = false;
  if (first) kit::detail::TextAhead();
  // No window: a frame is drawn only when something looks at it (a dump, a
  // screen capture, a test reading pixels). Its recorded draws wait for that,
  // and the next ClearScreen drops them unseen; the game's logic never reads
  // pixels but through those, so it runs the same.
  kit::detail::TextWatchPresent();
  Dump(c);
  CheckTraceName(c);
  if (c.window && !c.headless) {
    ShowScreen(c);
    Pace(c);
  }
  return Result("PresentScreen", {}, 0);
}

int PumpMessages() {
  Core& c = C();
  c.latchedKeys.clear();
  c.latchedPad = 0;
  if (c.window || c.controllersAlone) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) c.windowGone = true;
      if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        if (const int scan = FromSdl(e.key.keysym.scancode)) c.latchedKeys.push_back(scan);
      }
      if (e.type == SDL_CONTROLLERBUTTONDOWN) c.latchedPad |= PadBit(e.cbutton.button);
      if (e.type == SDL_CONTROLLERDEVICEADDED) OpenFirstController(c);
      if (e.type == SDL_CONTROLLERDEVICEREMOVED && c.pad &&
          !SDL_GameControllerGetAttached(c.pad)) {
        SDL_GameControllerClose(c.pad);
        c.pad = nullptr;
        OpenFirstController(c);
      }
    }
  }
  if (c.started) kit::detail::SoundPump();
  if (c.frameLimit >= 0 && c.frames.presented >= c.frameLimit) c.windowGone = true;
  if (c.recordLost || FileLayerLost()) c.windowGone = true;
  return Result("PumpMessages", {}, c.windowGone ? -1 : 0);
}

// ---- Input -------------------------------------------------------------------------------

int IsKeyDown(int scanCode) {
  return Result("IsKeyDown", {scanCode}, KeyDown(C(), scanCode) ? 1 : 0);
}

int ReadPadState(int which) {
  Core& c = C();
  int bits = 0;
  if (which & 0x1000)
    for (const auto& k : kKeyBits)
      if (KeyDown(c, k.scanCode)) bits |= k.bit;
  if (which & 0xF) bits |= c.inputOverride ? c.overridePad : ControllerBits(c);
  return Result("ReadPadState", {which}, bits);
}

// ---- Random numbers --------------------------------------------------------------------

// Uniform by rejection: draws from mt19937 above the largest multiple of
// (max + 1) are drawn again, so no value is favoured.
int RandomUpTo(int max) {
  Core& c = C();
  int result = 0;
  if (c.randomScripted) {
    c.randomMaxima.push_back(max);
    int v = c.randomPos < c.randomScript.size() ? c.randomScript[c.randomPos++] : 0;
    result = std::clamp(v, 0, std::max(max, 0));
  } else if (max > 0) {
    const std::uint64_t range = static_cast<std::uint64_t>(max) + 1;
    const std::uint64_t limit = (std::uint64_t{1} << 32) / range * range;
    std::uint64_t v;
    do v = c.rng();
    while (v >= limit);
    result = static_cast<int>(v % range);
  }
  return Result("RandomUpTo", {max}, result);
}

// ---- Test seams -----------------------------------------------------------------------------

namespace kit::test {

int InitHeadless() {
  Core& c = C();
  c.headless = true;
  c.frames = Frames{};
  c.frameLimit = -1;
  c.inputOverride = false;
  if (!c.started) {
    c.started = true;
    kit::detail::SoundStart(false);
  }
  ResetSession(c);
  ForgetLinesSaidOnce();
  return 0;
}

void ScriptRandom(std::vector<int> values) {
  Core& c = C();
  c.randomScripted = true;
  c.randomScript = std::move(values);
  c.randomPos = 0;
  c.randomMaxima.clear();
}

const std::vector<int>& RandomMaxima() { return C().randomMaxima; }

bool RandomScriptExhausted() {
  const Core& c = C();
  return c.randomPos >= c.randomScript.size();
}

void StopScriptingRandom() { C().randomScripted = false; }

void SeedRandom(std::uint32_t seed) {
  Core& c = C();
  c.randomScripted = false;
  c.rng.seed(seed);
}

void StartRecording() { StartRecording({}); }

void StartRecording(std::vector<std::string> ops) {
  Core& c = C();
  c.record.clear();
  c.recordOps = std::move(ops);
  c.recorded.clear();
  c.recording = true;
}

std::vector<std::string> StopRecording() {
  Core& c = C();
  c.recording = false;
  return std::exchange(c.record, {});
}

void SetInput(int padBits, std::initializer_list<int> scanCodesDown) {
  Core& c = C();
  c.inputOverride = true;
  c.overridePad = padBits;
  c.overrideKeys.assign(scanCodesDown.begin(), scanCodesDown.end());
}

void ClearInput() { C().inputOverride = false; }

void TapKey(int scanCode) { C().latchedKeys.push_back(scanCode); }

int StartControllers() {
  Core& c = C();
  if (!c.controllersAlone) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return -1;
    c.controllersAlone = true;
  }
  OpenFirstController(c);
  return 0;
}

void StopControllers() {
  Core& c = C();
  if (!c.controllersAlone) return;
  if (c.pad) SDL_GameControllerClose(c.pad);
  c.pad = nullptr;
  c.latchedPad = 0;
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  c.controllersAlone = false;
}

long long FrameNumber() { return C().frames.current; }

long long PresentedFrames() { return C().frames.presented; }

const std::uint32_t* BackScreen() { return kit::detail::Screen(); }

std::uint32_t ScreenPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
  return kit::detail::Screen()[y * kScreenWidth + x];
}

}  // namespace kit::test
