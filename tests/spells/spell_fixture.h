// A battle for the spell effects, run from inside the build's game folder
// (when scripts/game-folder has laid it out) so that the spells load their
// real pictures and sounds, with a trace reader for the kit calls of a play.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "../battle/battle_fixture.h"
#include "archive/archive_key.h"
#include "kit/kit.h"

namespace spelltest {

namespace fs = std::filesystem;

// Enters the game folder before the system loads its screens.
class InGameFolder {
 public:
  InGameFolder() {
    kit::test::InitHeadless();
    SetArchiveKey(kBuiltInArchiveKey);
    const fs::path game = fs::path(VORRENDAL_BINARY_DIR) / "game";
    if (fs::exists(game / "IMG.DXA")) {
      previous_ = fs::current_path();
      fs::current_path(game);
    }
  }
  ~InGameFolder() {
    if (!previous_.empty()) fs::current_path(previous_);
  }
  bool HasAssets() const { return !previous_.empty(); }

 private:
  fs::path previous_;
};

// One kit call of a trace: its name, its arguments and its result.
struct Call {
  std::string op;
  std::vector<std::string> args;
  std::string result;
  int Int(size_t i) const { return std::stoi(args.at(i)); }
  double Real(size_t i) const { return std::stod(args.at(i)); }
};

// Every frame of every spell play goes through here (thousands of calls a
// test), so the line is cut in place: one allocation for the arguments'
// list and none for the text between the tabs.
inline std::vector<Call> Parse(const std::vector<std::string>& lines) {
  std::vector<Call> calls;
  calls.reserve(lines.size());
  for (const std::string& line : lines) {
    const std::string_view text(line);
    Call& c = calls.emplace_back();
    const size_t tab1 = text.find('\t');
    const size_t tab2 = text.find('\t', tab1 + 1);
    c.op = text.substr(0, tab1);
    const std::string_view args = text.substr(tab1 + 1, tab2 - tab1 - 1);
    c.result = text.substr(tab2 + 1);
    if (args.empty()) continue;
    c.args.reserve(static_cast<size_t>(std::count(args.begin(), args.end(), ',')) + 1);
    size_t start = 0;
    while (true) {
      const size_t comma = args.find(',', start);
      c.args.emplace_back(args.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
  }
  return calls;
}

inline std::vector<Call> Only(const std::vector<Call>& calls, const std::string& op) {
  std::vector<Call> out;
  for (const Call& c : calls)
    if (c.op == op) out.push_back(c);
  return out;
}

// "Spell312": a test over spell numbers, named by its spell.
inline std::string SpellParamName(const ::testing::TestParamInfo<int>& info) {
  return "Spell" + std::to_string(info.param);
}

// A handle as the trace writes it.
inline std::string H(int handle) { return std::to_string(handle); }

// The game's degree: 3.14 / 180.
inline constexpr double kDeg = 3.14 / 180;
// The x of the fixture's target, party slot 2.
inline constexpr int kP = 242 + 114 * 2;

// The first four arguments of a call: a rectangle's corners.
inline std::vector<int> Rect(const Call& c) { return {c.Int(0), c.Int(1), c.Int(2), c.Int(3)}; }

// The alpha of a full-screen picture on a frame, -1 when it is not drawn.
inline int DimAlpha(const std::vector<Call>& calls, int screen) {
  int blend = -1;
  for (const Call& c : calls) {
    if (c.op == "SetBlend") blend = c.Int(0) == 1 ? c.Int(1) : -1;
    if (c.op == "DrawImage" && c.args.at(2) == H(screen)) return blend;
  }
  return -1;
}

// A rotated draw: point, scale, angle and picture.
inline void ExpectRotated(const Call& c, int x, int y, double scale, double angle, int image) {
  ASSERT_EQ(c.op, "DrawImageRotated");
  EXPECT_EQ(c.Int(0), x);
  EXPECT_EQ(c.Int(1), y);
  EXPECT_NEAR(c.Real(2), scale, 1e-6);
  EXPECT_NEAR(c.Real(3), angle, 1e-6);
  EXPECT_EQ(c.args.at(4), H(image));
  EXPECT_EQ(c.Int(5), 1);
}

// The parameters of the SetBlend calls of one mode, in order.
inline std::vector<int> BlendParams(const std::vector<Call>& calls, int mode) {
  std::vector<int> out;
  for (const Call& c : Only(calls, "SetBlend"))
    if (c.Int(0) == mode) out.push_back(c.Int(1));
  return out;
}

inline int Plays(const std::vector<Call>& calls) { return static_cast<int>(Only(calls, "PlaySoundHandle").size()); }

// Plays frames 0 to `to` - 1, to bring a play up to the frame a test looks at.
inline void PlayUpTo(CSpell& s, int to) {
  for (int f = 0; f < to; ++f) s.Play(f);
}

// `head`, then `unit` `times` over: the maxima a play draws, frame after frame.
inline std::vector<int> Repeat(std::vector<int> unit, int times, std::vector<int> head = {}) {
  for (int i = 0; i < times; ++i) head.insert(head.end(), unit.begin(), unit.end());
  return head;
}

// The turned draws of one picture.
inline std::vector<Call> DrawsOf(const std::vector<Call>& calls, int image) {
  std::vector<Call> out;
  for (const Call& c : Only(calls, "DrawImageRotated"))
    if (c.args.at(4) == H(image)) out.push_back(c);
  return out;
}

// Records of `words` words from work[base] that were ever taken (age not 0).
inline int Taken(const CSpell& s, int base, int words, int count) {
  int n = 0;
  for (int i = 0; i < count; ++i) n += s.work[base + words * i] != 0;
  return n;
}

// The sound slots a frame started, in order.
inline std::vector<int> SoundSlots(const CSpell& s, const std::vector<Call>& calls) {
  std::vector<int> slots;
  for (const Call& c : Only(calls, "PlaySoundHandle"))
    for (int k = 0; k <= s.lastSound; ++k)
      if (c.Int(0) == s.sound[k]) {
        slots.push_back(k);
        break;
      }
  return slots;
}

}  // namespace spelltest

class SpellTest : protected spelltest::InGameFolder, public BattleTest {
 protected:
  SpellTest() {
    battle.enemyPos[0] = {120, 180};
    battle.enemyPos[1] = {260, 200};
    battle.enemyPos[2] = {400, 190};
    battle.enemyPos[3] = {530, 210};
    CChara& caster = Put(0, 0);
    caster.level = 10;
    caster.sp = 500;
    Put(1, 1);
    Put(2, 2);
    Put(3, 3);
    battle.actorSide = 0;
    battle.actorSlot = 0;
    battle.targetSlot = 1;
  }

  // A spell made by the battle's factory, owned by the test.
  std::unique_ptr<CSpell> Make(int no) {
    battle.currentSpell.reset();
    battle.CreateSpell(no);
    return std::move(battle.currentSpell);
  }

  // The kit calls of one frame of a play.
  std::vector<spelltest::Call> Frame(CSpell& s, int frame, int* result = nullptr) {
    kit::test::StartRecording();
    const int r = s.Play(frame);
    if (result) *result = r;
    return spelltest::Parse(kit::test::StopRecording());
  }

  // Plays frames from..to and returns the calls of the last one.
  std::vector<spelltest::Call> RunTo(CSpell& s, int from, int to) {
    for (int f = from; f < to; ++f) s.Play(f);
    return Frame(s, to);
  }
};
