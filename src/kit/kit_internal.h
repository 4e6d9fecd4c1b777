// What the kit's own modules share with each other: the headless switch, the
// call trace, and the hooks by which text and sound plug into the frame loop
// and the software renderer. Not for code outside src/kit/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "archive/asset_file.h"

namespace kit::detail {

// True under VORRENDAL_HEADLESS=1 (or after kit::test::InitHeadless).
bool Headless();

// One argument or result of a traced call: ints in decimal, reals as %.9g,
// texts in double quotes.
struct TraceArg {
  enum class Kind { Int, Real, Text } kind;
  long long i = 0;
  double d = 0.0;
  const char* s = nullptr;
  TraceArg(int v) : kind(Kind::Int), i(v) {}
  TraceArg(unsigned int v) : kind(Kind::Int), i(v) {}
  TraceArg(long long v) : kind(Kind::Int), i(v) {}
  TraceArg(float v) : kind(Kind::Real), d(v) {}
  TraceArg(double v) : kind(Kind::Real), d(v) {}
  TraceArg(const char* v) : kind(Kind::Text), s(v ? v : "") {}
};

// Cheap test whether anybody listens (trace file or in-memory recorder), so
// that calls format nothing when nobody does. A call's name is a literal: a
// recording that takes some names only knows them by their addresses.
bool Tracing();
void Trace(const char* op, std::initializer_list<TraceArg> args);
void Trace(const char* op, std::initializer_list<TraceArg> args, TraceArg result);

// Traces a call with its arguments and result, and returns the result.
inline int Result(const char* op, std::initializer_list<TraceArg> args, int result) {
  if (Tracing()) Trace(op, args, result);
  return result;
}

// Says on stderr, once per path, that a picture or sound could not be read
// (missing, or not a file of its kind); the loader still returns -1.
// `what` is "picture" or "sound".
void ReportUnreadable(const char* what, const char* path);
// Says on stderr, once per path, that a picture or sound is damaged but still
// used as far as it reads: `how` tells what the player gets of it.
void ReportDamaged(const char* what, const char* path, const char* how);

// An asset file's bytes as read whole, shared by whoever holds them; never
// written once read.
using FileBytes = std::shared_ptr<const AssetBytes>;

inline bool SameBytes(const FileBytes& a, const FileBytes& b) {
  return a == b || (a && b && *a == *b);
}

// The bytes of an asset and their hash, by which a file loaded again finds
// the decoded pictures or samples kept from its last load; false when it
// cannot be read. An archive entry read lately is not read again: its load
// shares the bytes of the one before (the archive layer names an entry's
// content by its stamp).
bool ReadSharedAsset(const char* path, FileBytes* out, std::size_t* hash);
// At the kit's end: what ReadSharedAsset holds is given back.
void ForgetSharedAssets();

// Blends an 8-bit coverage mask (a text glyph run) in colour rgb (0xRRGGBB)
// onto the back screen at (x, y), clipped, under the current blend mode and
// brightness. Coverage 255 counts as the source alpha 255.
void DrawCoverage(int x, int y, int w, int h, const std::uint8_t* coverage, int pitch,
                  std::uint32_t rgb);

// Sound module hooks, called by the core: at InitPlatform (device false when
// headless or no audio device could be opened), once per PumpMessages (refills
// streams; headless, advances the mixer by one frame's worth of samples), and
// at EndPlatform.
void SoundStart(bool device);
void SoundPump();
void SoundStop();
// For kit::test::StartCold: the effects decoded and kept, and the sounds
// waiting to be prepared, dropped; loaded sounds keep theirs.
void ForgetDecodedSounds();

// Text module hook, called at EndPlatform.
void TextStop();

// After the first frame: the default font's faces are opened on a worker, so
// that the first text of a later scene does not wait for fontconfig.
void TextAhead();

// The screen's pixels at some indices (y * 640 + x, ascending) at one point of
// the frame's draws. With one render thread they are read at once; in bands
// the probe is recorded among the draws, and each band copies the pixels of
// its own rows when the draws are replayed (the pixels are sized beforehand,
// and no two bands write the same entry). Draws dropped unseen (a ClearScreen
// before anything looked at the screen) drop the probe unread.
struct ScreenProbe {
  enum class State { Pending, Read, Dropped };
  std::vector<int> indices;
  std::vector<std::uint32_t> pixels;  // as many as indices, once read
  State state = State::Pending;
};
void ProbeScreen(const std::shared_ptr<ScreenProbe>& probe);

// Text module hooks for kit::test::WatchTexts, called by the core: a cleared
// screen forgets the texts drawn so far, a presented one probes their pixels
// on the finished frame.
void TextWatchClear();
void TextWatchPresent();

}  // namespace kit::detail
