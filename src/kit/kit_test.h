// Seams for unit tests: scripted random numbers, an in-memory record of kit
// calls, direct input and a look at the back screen.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace kit::test {

// Starts the kit without window or sound device, whatever the environment says.
// Like a new process, it has said no line yet that it says only once.
int InitHeadless();
void ForgetLinesSaidOnce();

// RandomUpTo returns these values in order (each clamped to 0..max) and logs
// the maximum of every call. Once the script is used up it returns 0.
void ScriptRandom(std::vector<int> values);
const std::vector<int>& RandomMaxima();
bool RandomScriptExhausted();
void StopScriptingRandom();
// RandomUpTo draws from its generator again, seeded as VORRENDAL_SEED=seed
// seeds the program's: a run in the test draws what the program would.
void SeedRandom(std::uint32_t seed);

// Records every kit call as a trace line (without the frame number column).
void StartRecording();
// Records only the calls of these names: a test that follows a few kinds of
// call through many frames leaves the others unwritten.
void StartRecording(std::vector<std::string> ops);
std::vector<std::string> StopRecording();

// Replaces the keyboard and controller state until ClearInput.
void SetInput(int padBits, std::initializer_list<int> scanCodesDown = {});
void ClearInput();
// A key pressed and released again before the next frame, as the window's
// events bring it: down until the next PumpMessages.
void TapKey(int scanCode);

// Frame numbers as the trace counts them: the frame kit calls belong to now
// (0 before the first ClearScreen) and the number of frames presented.
long long FrameNumber();
long long PresentedFrames();

// Which loops draw pictures: the plain ones, one pixel at a time, that the
// vector loops must match bit for bit; the vector loops four pixels wide
// (SSE2); at most eight wide (AVX2, where the processor has it); or the widest
// the processor has, the default (sixteen wide with AVX-512).
enum class DrawLoops { Plain, FourWide, EightWide, Widest };
void UseDrawLoops(DrawLoops loops);

// Whether transparent draws skip the screen pixels whose samples can only
// reach fully transparent texels (the default), or cover every pixel the
// picture maps to, as the reference for that saving.
void ClipToInk(bool on);

// Whether an adding draw that repeats the one before it, moved by whole
// pixels, adds the samples kept from it (the default), or samples the picture
// again, as the reference for that saving. The plain loops never keep them.
void KeepRepeatedDraws(bool on);

// Whether BeginStackedDraws opens a stack (the default), or leaves every draw
// to reach the screen as it comes, as the reference for the stacks.
void StackDraws(bool on);

// While on, every text drawn remembers the screen pixels its letters set;
// a text whose letters a later draw of the same frame changed (a picture, a
// box, another text) counts as covered in the frame as presented. A veil that
// only darkens them (a menu dimmed under another) does not cover. Watching
// draws nothing by itself: in bands, the pixels are read when the frame is
// drawn for a look at it (BackScreen, a dump), or for CoveredTexts.
struct CoveredText {
  std::string text;
  int x = 0, y = 0;
  int inkPixels = 0;     // pixels the letters' bodies set
  int changedPixels = 0;  // of those, the ones a later draw changed
};
void WatchTexts(bool on);
// The covered texts of the last presented frame, in drawing order: changed
// in at least the given share of their letters' pixels (with `all`, every
// text of the frame, covered or not). The frame is drawn first if nothing
// has looked at it yet. A frame whose recorded draws were dropped unseen
// (in bands, the next ClearScreen drops a frame nobody looked at) reports
// no text at all: look at the frame (BackScreen) or ask before clearing.
// With one render thread every frame is drawn as it comes and still reports.
std::vector<CoveredText> CoveredTexts(float share = 0.1f, bool all = false);

// How many threads render: 1 draws every call at once on the calling thread,
// the reference; more record a frame's draws and replay them in bands of rows
// on that many threads whenever the screen is looked at, with the very same
// pixels. 0 goes back to the default: VORRENDAL_RENDER_THREADS, else every core
// the process may run on.
void UseRenderThreads(int threads);
int RenderThreadCount();
// How many times recorded draws have been replayed onto the screen so far: a
// frame nobody looks at adds none.
long long ScreenReplays();

// How many asset files the picture and sound loads have read so far; a load
// that shares the bytes of an archive entry read before adds none.
long long AssetFilesRead();

// The wall time, in ms, the kit's callers have spent so far in loading work:
// reading asset files, decoding a picture, a sound or the font's faces that
// no worker had ready, and waiting for a worker that had one in hand. What a
// frame adds to it is what its scene's loads cost it, apart from drawing.
double LoadWorkMs();

// What each piece of that loading work was, while logging: one entry a span,
// the spans inside another too (the outermost ones add up to LoadWorkMs; an
// archive read inside a picture's read is its part of it).
enum class LoadKind {
  PictureRead,     // a picture's file read and its header checked
  PicturePrepare,  // the same for a picture prepared ahead
  PictureDecode,   // a picture's pixels decoded (or its worker waited for)
  SoundLoad,       // a sound's file read and checked, or a piece of music decoded whole
  SoundPrepare,    // the same for a sound prepared ahead
  SoundDecode,     // an effect's samples decoded at its first play
  MusicOpen,       // a piece of music's stream opened at its first play
  ArchiveRead,     // an asset file read (an archive entry expanded)
  FontOpen,        // the font's faces opened
  Wait,            // work in a worker's hand waited for
};
const char* LoadKindName(LoadKind kind);
struct LoadEntry {
  LoadKind kind = LoadKind::Wait;
  std::string path;    // the file, where the span knows it
  double startMs = 0;  // on the steady clock
  double ms = 0;       // wall time
  long long frame = 0;  // FrameNumber when it began
  int depth = 0;        // 0: outermost
};
// Logs the spans from now on (off by default: a span then costs a test of a
// flag); off drops what was logged.
void LogLoads(bool on);
// The spans ended since the last call, in the order they began.
std::vector<LoadEntry> TakeLoads();

// Spends up to `ms` of a frame's spare time as a window's frame pacing does
// before it waits: on one core, decodes pictures queued ahead that are
// expected to fit (see kit::detail::UseSpareTime); returns how many it did.
// For runs without a window that pace their frames themselves.
int UseSpareTime(double ms);

// Forgets what earlier loads left for later ones, as a new process has none:
// the pictures and effects decoded and kept, the files prepared or queued
// ahead and the asset files' bytes read, once the work waiting for spare
// time has run. A test that counts what a scene
// reads or decodes then sees all of it, whatever ran before it in the
// process. Pictures and sounds still loaded keep theirs.
void StartCold();

// The newest picture and sound handles given out so far (0: none yet). A
// handle is never given out twice, so a fixture that notes them when it starts
// can release what its scenes loaded when it ends.
int LastImageHandle();
int LastSoundHandle();

// The blend and brightness the next draw takes, as the calls before left them
// (clamped as the kit holds them).
struct DrawSettings {
  int blend, param, r, g, b;
};
DrawSettings CurrentDrawSettings();

// The back screen, 640 x 480 pixels of 0x00RRGGBB.
const std::uint32_t* BackScreen();
std::uint32_t ScreenPixel(int x, int y);

}  // namespace kit::test
