// Floor 2 played by the program itself: a run in the test, from the title
// with no help but the buttons (every random battle fought, every scripted
// battle won by the party), records the buttons of each frame; the program
// is then started with that input, the same seed and a copy of the same
// slot, and the frames it dumps at the story's scenes must be the test run's
// to the byte. The slot holds floor 1 done and a party raised to level 50,
// so that decide alone wins the battles.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "../floor_play.h"
#include "../shell/headless_run.h"
#include "dungeon/event_states.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "town/menu.h"
#include "town/town.h"

namespace floor2_replay_play_test {

namespace fs = std::filesystem;

// A seed under which no random battle sends the party into floor 1's
// one-way passage beside the stairs (the walk cannot come back from it).
constexpr std::uint32_t kSeed = 3;
constexpr int kLevel = 50;
constexpr int kTp = 999;

// The test run: every frame's buttons kept, and the frames dumped by name.
class Recorder {
 public:
  explicit Recorder(const Scenes& s) : s_(s) {}

  void Frame(int bits) {
    kit::test::SetInput(bits);
    input_.push_back(bits);
    ASSERT_EQ(RunFrame(s_), 1);
  }
  void Frames(int n, int bits = 0) {
    for (int i = 0; i < n; ++i) Frame(bits);
  }
  void Tap(int bits) {
    Frame(bits);
    Frame(0);
  }
  bool Busy() const {
    // The TP check after a random battle waits for decide as well.
    return s_.eventList->running != 0 || s_.battle->IsActive() != 0 ||
           s_.system->transitionMode != TransitionNone ||
           (s_.dungeon->IsActive() != 0 && s_.dungeon->mode == ModeTpCheck);
  }
  // Scenes, battles and transitions played out with decide on every other
  // frame, until nothing has run for `calm` frames.
  void Settle(int calm = 30) {
    int quiet = 0;
    for (int i = 0; i < 200000 && quiet < calm; ++i) {
      if (Busy()) {
        quiet = 0;
        Frame(i % 2 ? kPadButton1 : 0);
      } else {
        ++quiet;
        Frame(0);
      }
    }
    ASSERT_FALSE(Busy());
  }
  void Dump(const std::string& name) {
    DumpScreen(name.c_str());
    dumps_.emplace_back(static_cast<int>(input_.size()), name);
  }

  // One step; the cell's script, if any, starts on the idle frame after.
  void Step(char direction) {
    Frame(PadBit(direction));
    Frames(11, 0);
  }
  // To (x, y) on the current floor around every armed event's cell but the
  // stairs, which are declined on the way; random battles are fought where
  // they come.
  void WalkTo(int x, int y, const std::function<bool(int)>& isStairs) {
    CDungeon& dungeon = *s_.dungeon;
    CEventList& events = *s_.eventList;
    const int floor = dungeon.floor;
    unsigned char masks[MapCells];
    char lastStep = 0;
    for (int guard = 0; guard < 2000; ++guard) {
      // The walls as the dungeon holds them.
      for (int cy = 0; cy < MapSize; ++cy) {
        for (int cx = 0; cx < MapSize; ++cx) masks[cy * MapSize + cx] = static_cast<unsigned char>(dungeon.trueMap[cy][cx]);
      }
      if (dungeon.GetX() == x && dungeon.GetY() == y) {
        if (events.running && !s_.battle->IsActive()) break;
        // A random battle took the arrival: fought, then off the cell and
        // back onto it, where its event starts.
        if (Busy()) Settle();
        if (dungeon.GetX() != x || dungeon.GetY() != y) continue;
        // Back the way the party came, where the wall lets it.
        static constexpr struct {
          int bit;
          char letter, came;
        } kOut[] = {{WallOpenUp, 'U', 'D'}, {WallOpenDown, 'D', 'U'}, {WallOpenLeft, 'L', 'R'}, {WallOpenRight, 'R', 'L'}};
        char out = 0;
        for (const auto& o : kOut) {
          if ((masks[y * MapSize + x] & o.bit) && (out == 0 || o.came == lastStep)) out = o.letter;
        }
        if (out != 0) Step(out);
        if (Busy()) Settle();
        continue;
      }
      std::vector<int> avoid;
      for (int n = floor * 100; n < floor * 100 + 100; ++n) {
        const int at = events.eventLocation[n];
        if (isStairs(n) || events.eventState[n] != EventArmed || at < 0) continue;
        avoid.push_back(at % 100 * MapSize + at / 100 % 100);
      }
      const std::string path = floor_play::PathOn(masks, dungeon.GetX(), dungeon.GetY(), x, y, avoid);
      ASSERT_FALSE(path.empty()) << floor << ": no way from " << dungeon.GetX() << "," << dungeon.GetY()
                                 << " to " << x << "," << y;
      Step(path[0]);
      lastStep = path[0];
      if (dungeon.GetX() == x && dungeon.GetY() == y) continue;
      if (events.running && !s_.battle->IsActive()) {
        const int here = floor * 10000 + dungeon.GetX() * 100 + dungeon.GetY();
        bool stairs = false;
        for (int n = floor * 100; n < floor * 100 + 100; ++n) stairs = stairs || (isStairs(n) && events.eventLocation[n] == here);
        ASSERT_TRUE(stairs) << "a scene on the way at " << dungeon.GetX() << "," << dungeon.GetY();
        Frame(kPadButton2);  // not now
      }
      if (Busy()) Settle();
    }
    ASSERT_EQ(dungeon.GetX(), x);
    ASSERT_EQ(dungeon.GetY(), y);
  }
  // Onto an event's cell, its scene dumped and played out, and whatever
  // starts on the cell after it.
  void Play(int x, int y, const std::string& picture, const std::function<bool(int)>& isStairs) {
    WalkTo(x, y, isStairs);
    ASSERT_EQ(s_.eventList->running, 1) << x << "," << y;
    Frames(6, 0);
    Dump(picture);
    Settle();
  }

  // The input as the program reads it: "FIRST[-LAST] KEY..." for each run of
  // frames with the same buttons down.
  std::string InputScript() const {
    static constexpr std::pair<int, const char*> kNames[] = {{kPadButton1, "PAD1"}, {kPadButton2, "PAD2"},
                                                             {kPadUp, "PADUP"},     {kPadDown, "PADDOWN"},
                                                             {kPadLeft, "PADLEFT"}, {kPadRight, "PADRIGHT"}};
    std::string out;
    for (size_t i = 0; i < input_.size();) {
      size_t j = i;
      while (j + 1 < input_.size() && input_[j + 1] == input_[i]) ++j;
      if (input_[i] != 0) {
        out += std::to_string(i + 1);
        if (j > i) out += "-" + std::to_string(j + 1);
        for (const auto& [bit, name] : kNames) {
          if (input_[i] & bit) out += std::string(" ") + name;
        }
        out += "\n";
      }
      i = j + 1;
    }
    return out;
  }
  int FrameCount() const { return static_cast<int>(input_.size()); }
  const std::vector<std::pair<int, std::string>>& Dumps() const { return dumps_; }

 private:
  const Scenes& s_;
  std::vector<int> input_;
  std::vector<std::pair<int, std::string>> dumps_;
};

bool Floor2Stairs(int n) { return n == 122 || n == 201 || n == 222; }

std::vector<char> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// About five minutes of play in the test and as long again in the program:
// run with VORRENDAL_LONG_PLAY=1.
TEST(Floor2Replay, TheProgramReplaysTheStoryOfFloorTwoFrameForFrame) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  if (std::getenv("VORRENDAL_LONG_PLAY") == nullptr) GTEST_SKIP() << "a long play: VORRENDAL_LONG_PLAY=1";
  GameFolderRun run;

  // Slot 1: floor 1 done as far as its stairs, the party at level 50.
  WithScenes(1, [&](const Scenes& s) {
    CEventList& events = *s.eventList;
    CParty& party = *s.party;
    party.Load(DataSlot);
    events.LoadStates(DataSlot);
    for (int n = 0; n < 3100; ++n) events.eventState[n] = EventOff;
    for (int n : {122, 200, 201, 202, 203, 204, 205, 213, 214, 216, 217, 218, 219, 220, 221, 222, 223, 226}) {
      events.eventState[n] = EventArmed;
    }
    events.eventState[0] = events.eventState[6] = EventDone;
    for (int k = 0; k < CharaCount; ++k) {
      if (party.joined[k] != 1) continue;
      party.Chara(k).level = kLevel;
      party.Chara(k).Recalculate(0);
      // Enough TP for every random battle of the walk: a drained party goes home.
      party.Chara(k).maxTp = party.Chara(k).tp = kTp;
    }
    party.deepestFloor = 1;
    ASSERT_EQ(party.Save(1), 1);
    events.SaveStates(1);
  });
  fs::copy("save", "save_start", fs::copy_options::recursive);

  // The test run, from the program's first frame.
  kit::test::InitHeadless();
  // The program's own start-up settings: its font and filter draw the frames.
  SetFontStyle(3);
  SetFontWeight(4);
  SetFontPixelSize(15);
  SetFontFace("HG創英角ﾎﾟｯﾌﾟ体", -1);
  SetFilterMode(1);       // bilinear
  SetSoundLoadMode(3);    // music streamed
  const std::uint32_t seed = kSeed;
  kit::test::SeedRandom(seed);
  std::string script;
  int frameCount = 0;
  std::vector<std::pair<int, std::string>> dumps;
  WithScenes(1, [&](const Scenes& s) {
    Recorder rec(s);
    CDungeon& dungeon = *s.dungeon;
    CEventList& events = *s.eventList;
    CParty& party = *s.party;
    CTown& town = *s.town;

    rec.Frames(190);
    rec.Tap(kPadDown);  // load
    rec.Tap(kPadButton1);
    rec.Tap(kPadButton1);  // slot 1
    rec.Frames(61);
    ASSERT_EQ(s.system->gameMode, GameModePlay);
    rec.Settle();
    ASSERT_EQ(town.IsActive(), 1);
    for (int i = 0; i < 3; ++i) rec.Tap(kPadDown);
    rec.Tap(kPadButton1);
    rec.Settle();
    ASSERT_EQ(town.facility, FacilityGate);
    rec.Tap(kPadDown);
    rec.Tap(kPadButton1);
    rec.Settle();
    ASSERT_EQ(dungeon.IsActive(), 1);
    ASSERT_EQ(dungeon.floor, 1);

    // Floor 1's stairs up, then floor 2's arrival with its title card.
    rec.WalkTo(40, 17, Floor2Stairs);
    ASSERT_EQ(events.running, 1);
    rec.Frame(kPadButton1);
    for (int i = 0; i < 300 && !(dungeon.floor == 2 && events.running && events.currentEvent->step == 0); ++i) {
      rec.Frame(0);
    }
    ASSERT_EQ(dungeon.floor, 2);
    ASSERT_EQ(events.running, 1);
    rec.Frames(90);
    rec.Dump("replay_floor2_event200_card.png");
    rec.Settle();
    EXPECT_EQ(events.eventState[200], EventDone);

    rec.Play(38, 17, "replay_floor2_event202_circle.png", Floor2Stairs);  // and its relay point
    EXPECT_EQ(events.eventState[203], EventDone);
    rec.Play(34, 19, "replay_floor2_event216_chest.png", Floor2Stairs);
    rec.Play(26, 18, "replay_floor2_event205_block.png", Floor2Stairs);
    rec.Play(42, 40, "replay_floor2_event207_first_meeting.png", Floor2Stairs);
    rec.Play(9, 35, "replay_floor2_event208_second_meeting.png", Floor2Stairs);
    rec.Play(21, 29, "replay_floor2_event209_third_meeting.png", Floor2Stairs);
    rec.Play(42, 40, "replay_floor2_event210_glimova.png", Floor2Stairs);
    EXPECT_EQ(party.joined[7], 1);
    rec.Play(26, 18, "replay_floor2_event211_block.png", Floor2Stairs);
    rec.Play(10, 20, "replay_floor2_event213_bridge.png", Floor2Stairs);
    EXPECT_EQ(dungeon.GetX(), 10);
    EXPECT_EQ(dungeon.GetY(), 22);
    rec.Play(12, 17, "replay_floor2_event214_vestrane.png", Floor2Stairs);
    EXPECT_EQ(party.joined[9], 1);

    // Up to floor 3.
    rec.WalkTo(12, 19, Floor2Stairs);
    ASSERT_EQ(events.running, 1);
    rec.Dump("replay_floor2_event222_stairs.png");
    rec.Frame(kPadButton1);
    rec.Frames(120);
    EXPECT_EQ(dungeon.floor, 3);
    rec.Dump("replay_floor3_landing.png");
    for (int n : {200, 203, 205, 207, 208, 209, 210, 211, 214}) EXPECT_EQ(events.eventState[n], EventDone) << n;

    script = rec.InputScript();
    frameCount = rec.FrameCount();
    dumps = rec.Dumps();
  });
  kit::test::ClearInput();
  ASSERT_FALSE(dumps.empty());
  std::ofstream("replay_floor2.txt") << script;
  fs::copy_file("replay_floor2.txt", fs::path(VORRENDAL_BINARY_DIR) / "dumps" / "replay_floor2.txt",
                fs::copy_options::overwrite_existing);

  // The program with that input, from a copy of the same slot.
  fs::create_directory("program");
  for (const auto& entry : fs::directory_iterator(fs::path(VORRENDAL_BINARY_DIR) / "game")) {
    if (entry.path().filename() != "save") fs::create_symlink(entry.path(), fs::path("program") / entry.path().filename());
  }
  fs::copy("save_start", "program/save", fs::copy_options::recursive);
  std::string frames;
  for (const auto& [frame, name] : dumps) frames += (frames.empty() ? "" : ",") + std::to_string(frame);
  const std::string command = "cd program && VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR=. VORRENDAL_SEED=" + std::to_string(seed) +
                              " VORRENDAL_INPUT=../replay_floor2.txt VORRENDAL_FRAMES=" +
                              std::to_string(frameCount) + " VORRENDAL_DUMP=dumps VORRENDAL_DUMP_FRAMES=" + frames +
                              " '" VORRENDAL_BINARY_DIR "/vorrendal' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  for (const auto& [frame, name] : dumps) {
    char file[32];
    std::snprintf(file, sizeof file, "frame-%06d.png", frame);
    const fs::path made = fs::path("program") / "dumps" / file;
    ASSERT_TRUE(fs::exists(made)) << name;
    EXPECT_TRUE(Bytes(made) == Bytes(fs::path(VORRENDAL_BINARY_DIR) / "dumps" / name)) << name << " at frame " << frame;
  }
}

}  // namespace floor2_replay_play_test
