// How the screen tests record a frame: the kit's calls of one frame, each
// draw a line naming its picture by the file it was loaded from, and the
// golden file a screen's frames are held against under its heading; with the
// ways to a recorded new game the screen tests share.
//
// A draw names its picture by the file it was loaded from and the rectangle
// cut from it (a cell or a part of a picture as name@x,y,w,h), so the lines do
// not depend on the order of the loads, and a sheet cut into other cells
// changes them; a draw made under a blend of strength 0 changes no pixel and
// is left out; the blend and brightness a draw is made under follow it after
// a bar.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "../golden_file.h"
#include "../shell/gate_entry.h"
#include "../shell/headless_run.h"
#include "../shell/trace.h"
#include "battle/battle.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/shell.h"

namespace screens_test {

// The calls that give out picture handles, recorded through the whole run so
// that every handle drawn can be named by its file.
inline const std::vector<std::string> kLoadOps = {"LoadImageFile", "LoadImageCells", "SubImage",
                                                  "CreateBlankImage"};

// The arguments of a trace line, split at the commas outside quoted texts
// (a text keeps its quotes and escapes as the trace wrote them).
inline std::vector<std::string> SplitArgs(const std::string& args) {
  std::vector<std::string> out;
  std::string cur;
  bool quoted = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const char c = args[i];
    if (quoted && c == '\\' && i + 1 < args.size()) {
      cur += c;
      cur += args[++i];
      continue;
    }
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      out.push_back(cur);
      cur.clear();
      continue;
    }
    cur += c;
  }
  if (!args.empty()) out.push_back(cur);
  return out;
}

// A recorded line without its frame column: operation, arguments, result.
struct Call {
  std::string op;
  std::vector<std::string> args;
  std::string result;
};

inline Call ParseCall(const std::string& line) {
  const TraceCall t = ParseTrace(line);
  Call c{t.op, SplitArgs(t.args), ""};
  if (std::count(line.begin(), line.end(), '\t') >= 2) c.result = line.substr(line.rfind('\t') + 1);
  return c;
}

inline std::string Unquoted(const std::string& text) {
  return text.size() >= 2 && text.front() == '"' ? text.substr(1, text.size() - 2) : text;
}

inline std::string Rect(int x, int y, int w, int h) {
  return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," + std::to_string(h);
}

// Handles are given out one after another, so the loads seen in order name
// every handle: a cut picture's cells are the handles that follow the last.
class ImageNames {
 public:
  // `last`: the newest handle given out before the first load seen.
  explicit ImageNames(int last = kit::test::LastImageHandle()) : last_(last) {}

  void Learn(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      const Call c = ParseCall(line);
      if (c.op == "LoadImageFile" && !c.args.empty()) {
        Add(std::stoi(c.result), Unquoted(c.args[0]));
      } else if (c.op == "LoadImageCells" && c.args.size() == 6 && c.result == "0") {
        // A cell is named by the rectangle it was cut from: a sheet cut to
        // another cell size shows other pixels under the same cell number.
        const int count = std::stoi(c.args[1]);
        const int columns = std::stoi(c.args[2]);
        const int w = std::stoi(c.args[4]);
        const int h = std::stoi(c.args[5]);
        const int first = last_ + 1;
        for (int i = 0; i < count; ++i) {
          Add(first + i, Unquoted(c.args[0]) + "@" + Rect(i % columns * w, i / columns * h, w, h));
        }
      } else if (c.op == "SubImage" && c.args.size() == 5) {
        Add(std::stoi(c.result), Name(std::stoi(c.args[4])) + "@" +
                                     Rect(std::stoi(c.args[0]), std::stoi(c.args[1]), std::stoi(c.args[2]),
                                          std::stoi(c.args[3])));
      } else if (c.op == "CreateBlankImage" && c.args.size() >= 2) {
        Add(std::stoi(c.result), "blank " + c.args[0] + "x" + c.args[1]);
      }
    }
  }

  std::string Name(int handle) const {
    if (handle <= 0) return "no picture (" + std::to_string(handle) + ")";
    const auto it = names_.find(handle);
    if (it != names_.end()) return it->second;
    ADD_FAILURE() << "picture " << handle << " was loaded before the recording started";
    return "picture " + std::to_string(handle);
  }

 private:
  void Add(int handle, const std::string& name) {
    if (handle <= 0) return;  // a failed load gives out no handle
    EXPECT_EQ(handle, last_ + 1) << name << ": a handle given out unseen";
    last_ = handle;
    names_[handle] = name;
  }

  int last_;
  std::map<int, std::string> names_;
};

// Where a draw call holds its picture and its colour (-1: none).
struct DrawOp {
  const char* op;
  int image;
  int colour;
};
inline constexpr DrawOp kDrawOps[] = {
    {"DrawImage", 2, -1},          {"DrawImageMirrored", 2, -1}, {"DrawImageRotated", 4, -1},
    {"DrawImageRotatedAt", 6, -1}, {"DrawImageStretched", 4, -1}, {"DrawImageQuad", 8, -1},
    {"DrawRect", -1, 4},           {"DrawSegment", -1, 4},        {"DrawTextFormat", -1, 2},
    {"DrawTextNarrowed", -1, 3},
};

inline std::string Hex(unsigned colour) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%06X", colour & 0xFFFFFFu);
  return buf;
}

inline int Clamped(const std::string& v) {
  const int n = std::stoi(v);
  return n < 0 ? 0 : n > 255 ? 255 : n;
}

// The draws of one recorded frame, a line each, starting from the blend and
// brightness the frame found.
inline std::string DrawLines(const std::vector<std::string>& frame, ImageNames& names,
                      kit::test::DrawSettings state) {
  static const char* const kModes[] = {"none", "alpha", "add", "subtract", "multiply"};
  std::string out;
  for (const std::string& line : frame) {
    const Call c = ParseCall(line);
    names.Learn({line});
    if (c.op == "SetBlend" && c.args.size() == 2) {
      const int mode = std::stoi(c.args[0]);
      state.blend = mode >= 0 && mode <= 4 ? mode : 0;
      state.param = Clamped(c.args[1]);
      continue;
    }
    if (c.op == "SetBrightness" && c.args.size() == 3) {
      state.r = Clamped(c.args[0]);
      state.g = Clamped(c.args[1]);
      state.b = Clamped(c.args[2]);
      continue;
    }
    const DrawOp* op = nullptr;
    for (const DrawOp& d : kDrawOps) {
      if (c.op == d.op) op = &d;
    }
    if (op == nullptr) continue;
    // Alpha, add and subtract at 0 leave every pixel as it was.
    if (state.blend >= 1 && state.blend <= 3 && state.param == 0) continue;
    out += c.op;
    for (std::size_t i = 0; i < c.args.size(); ++i) {
      out += i == 0 ? " " : ", ";
      if (static_cast<int>(i) == op->image) {
        out += names.Name(std::stoi(c.args[i]));
      } else if (static_cast<int>(i) == op->colour) {
        out += Hex(static_cast<unsigned>(std::stoul(c.args[i])));
      } else {
        out += c.args[i];
      }
    }
    if (state.blend != 0) out += std::string(" | ") + kModes[state.blend] + " " + std::to_string(state.param);
    if (state.r != 255 || state.g != 255 || state.b != 255) {
      out += " | brightness " + std::to_string(state.r) + "," + std::to_string(state.g) + "," +
             std::to_string(state.b);
    }
    out += "\n";
  }
  return out;
}

// Records the picture loads from its start, and one frame's every call when
// asked.
class ScreenRecorder {
 public:
  ScreenRecorder() { kit::test::StartRecording(kLoadOps); }
  ~ScreenRecorder() { kit::test::StopRecording(); }

  // The next frame's draws, run with nothing held.
  std::string NextFrame(const Scenes& s) {
    names_.Learn(kit::test::StopRecording());
    const kit::test::DrawSettings state = kit::test::CurrentDrawSettings();
    kit::test::StartRecording();
    kit::test::SetInput(0);
    const int going = RunFrame(s);
    const std::vector<std::string> frame = kit::test::StopRecording();
    kit::test::StartRecording(kLoadOps);
    EXPECT_EQ(going, 1);
    return DrawLines(frame, names_, state);
  }

 private:
  ImageNames names_;
};

// What each screen's file holds, and which of its draws were checked by
// hand: the file's heading says both.
struct ScreenFile {
  const char* name;
  const char* holds;
  const char* checked;
};

// The play time the camp menu's header shows, fixed so that the lines do not
// follow the number of frames the way there takes.
inline void FixPlayTime(CParty& party) {
  party.playSeconds = 3725;
  party.playFrames = 0;
}

// A button pressed for a frame and let go for one.
inline void Press(const FrameRunner& frames, int bits) {
  frames(1, bits);
  frames(1, 0);
}

// A run of the program from its first frame in the laid-out game folder,
// seed 7, every picture load recorded from the start.
template <typename Body>
void RecordedNewGame(const Body& body) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::SeedRandom(7);
  ScreenRecorder recorder;
  WithScenes(1, [&](const Scenes& s) {
    const FrameRunner frames{s};
    body(s, frames, recorder);
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

// A new game through the town onto floor 1, past its start scene (a fatal
// failure of the way there ends the caller's test too).
inline void NewGameOnFloorOne(const Scenes& s, const FrameRunner& frames) {
  NewGameToTown(s, frames);
  if (::testing::Test::HasFatalFailure()) return;
  SettleTransition(s);
  PastFloorOneStartScene(s);
}

// Frames with nothing held until `done` holds, at most `limit` of them.
// Runs in a test body (a fatal failure when it never holds).
template <typename Done>
void RunUntil(const FrameRunner& frames, const Done& done, int limit = 6000) {
  for (int i = 0; i < limit && !done(); ++i) frames(1, 0);
  ASSERT_TRUE(done()) << "not reached in " << limit << " frames";
}

// A frame led by a line that says what it shows.
inline std::string LedFrame(const Scenes& s, ScreenRecorder& recorder, const char* shows) {
  return std::string("-- ") + shows + "\n" + recorder.NextFrame(s);
}

// A front member's turn waiting for its command, the list slid all the way
// in.
inline bool CommandWaiting(const CBattle& battle) {
  return battle.phase == PhaseCommand && battle.commandState == InputMain && battle.menuSlide == 8;
}

// The focus chosen from a waiting command list: the member's turn passes
// without touching an enemy.
inline void Focus(const FrameRunner& frames) {
  for (const int bits : {kPadDown, kPadDown, kPadButton1}) Press(frames, bits);
}

// The draws of a screen (one frame, or a few each led by a line that says
// which) against its golden file in tests/screens/golden/, under the heading
// its row of `files` gives; `madeBy` names the test file that says how.
inline ::testing::AssertionResult MatchesScreenIn(std::span<const ScreenFile> files, const char* madeBy,
                                                  const char* screen, const std::string& draws) {
  for (const ScreenFile& f : files) {
    if (std::string(f.name) != screen) continue;
    const std::string heading = golden::Heading(std::string("the draws of ") + f.holds, madeBy, f.checked);
    return golden::Matches(std::string("tests/screens/golden/") + screen + ".txt", heading + draws);
  }
  return ::testing::AssertionFailure() << "no heading for the screen " << screen;
}

}  // namespace screens_test
