// Plays recorded for the program to replay: a run in the test, from the
// title with no help but the buttons (every random battle fought, every
// scripted battle won by the party), keeps the buttons of each frame and
// dumps frames by name; the program is then started with that input, the
// same seed and a copy of the same save folder, and the frames it dumps must
// be the test run's to the byte. Headless, neither run draws a frame nobody
// dumps, so a floor's story costs seconds.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "battle/enemy.h"
#include "floor_play.h"
#include "walk.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "raise_party.h"
#include "shell/headless_run.h"
#include "town/menu.h"
#include "town/town.h"

namespace floor_replay {

namespace fs = std::filesystem;

using walk::ScriptOf;
using walk::Tape;

// From the program's first frame: slot 1 loaded from the title, and the
// town's gate opened, by a tape that settles what runs with decide.
template <class Run>
void LoadSlotOneToTheGate(const Scenes& s, Run& run) {
  run.Frames(190);
  run.Tap(kPadDown);  // load
  run.Tap(kPadButton1);
  run.Tap(kPadButton1);  // slot 1
  run.Frames(61);
  ASSERT_EQ(s.system->gameMode, GameModePlay);
  run.Settle();
  ASSERT_EQ(s.town->IsActive(), 1);
  for (int i = 0; i < 3; ++i) run.Tap(kPadDown);
  run.Tap(kPadButton1);
  run.Settle();
  ASSERT_EQ(s.town->facility, FacilityGate);
}

// From the gate as LoadSlotOneToTheGate leaves it, into the dungeon at the
// restart point of gate id `restart`, played out until the party stands.
template <class Run>
void EnterAtTheGate(const Scenes& s, Run& run, int restart) {
  CTown& town = *s.town;
  run.Frames(10);
  for (int i = 0; i < 10 && town.gateList[town.gateCursor] != restart; ++i) run.Tap(kPadDown);
  ASSERT_EQ(town.gateList[town.gateCursor], restart);
  run.Tap(kPadButton1);
  run.Settle();
  ASSERT_EQ(s.dungeon->IsActive(), 1);
}

// What the program needs of a test run, kept past its scenes.
struct RunRecord {
  std::string script;
  int frames = 0;
  std::vector<std::pair<int, std::string>> dumps;
  std::string InputScript() const { return script; }
  int FrameCount() const { return frames; }
  const std::vector<std::pair<int, std::string>>& Dumps() const { return dumps; }
  template <class Run>
  static RunRecord Of(const Run& run) {
    return {run.InputScript(), run.FrameCount(), run.Dumps()};
  }
};

// From the town's main menu, the party and the event states saved into
// `slot` at the record house, and back to the main menu; the run's Settle
// plays out what runs with decide.
template <class Run>
void SaveAtTheRecordHouse(const Scenes& s, Run& run, int slot) {
  CTown& town = *s.town;
  ASSERT_EQ(town.facility, FacilityMain);
  // Up to the record house, the last entry (one tap from the first).
  for (int i = 0; i < 5 && town.mainCursor != FacilityRecord - 1; ++i) run.Tap(kPadUp);
  run.Tap(kPadButton1);
  run.Settle();
  ASSERT_EQ(town.facility, FacilityRecord);
  run.Tap(kPadButton1);  // save
  // Spelled out in full: GCC 12 fails on a member `using enum` name inside a template.
  ASSERT_EQ(town.recordState, CTown::RecordState::RecordSaveList);
  for (int i = 1; i < slot; ++i) run.Tap(kPadDown);
  run.Tap(kPadButton1);
  run.Tap(kPadDown);  // yes
  run.Tap(kPadButton1);
  ASSERT_EQ(town.recordState, CTown::RecordState::RecordSaved);
  ASSERT_EQ(town.saveDone, CTown::SaveOutcome::SaveWritten);
  run.Tap(kPadButton1);
  run.Tap(kPadButton2);
  run.Tap(kPadButton2);
  run.Settle();
  ASSERT_EQ(town.facility, FacilityMain);
}

// The test run of floors 2 to 6: the walk around the armed events.
class Recorder : public Tape {
 public:
  explicit Recorder(const Scenes& s) : Tape(s) {}

  // Scenes, battles and transitions played out with decide on every other
  // frame, until nothing has run for `calm` frames.
  void Settle(int calm = 30) {
    int quiet = 0;
    for (int i = 0; i < 60000 && quiet < calm; ++i) {
      if (Busy()) {
        quiet = 0;
        Frame(i % 2 ? kPadButton1 : 0);
      } else {
        ++quiet;
        Frame(0);
      }
    }
    ASSERT_FALSE(Busy()) << "still busy: " << State();
  }
  // A random battle, its swirl and the TP check after it played out with
  // decide on every other frame, up to the first frame on which the party
  // stands free or a scene has started on its cell (which is left to the
  // caller: decide would take the stairs that the walk passes).
  void SettleBattle() {
    CEventList& events = *s_.eventList;
    for (int i = 0; i < 60000 && Busy() && !(events.running && !s_.battle->IsActive()); ++i) {
      Frame(i % 2 ? kPadButton1 : 0);
    }
    for (int i = 0; i < 2 && !Busy(); ++i) Frame(0);  // the cell's event is looked up
  }
  // Where the play stands, for failure messages.
  std::string State() const {
    const CEventList& events = *s_.eventList;
    std::string out = "script ";
    out += events.running ? typeid(*events.currentEvent).name() : "-";
    out += " step " + std::to_string(events.running ? events.currentEvent->step : -1);
    out += ", battle " + std::to_string(s_.battle->IsActive()) + " id " + std::to_string(s_.battle->battleId);
    out += " phase " + std::to_string(s_.battle->phase);
    out += " first enemy's HP " + std::to_string(s_.battle->enemy[0] ? s_.battle->enemy[0]->hp : -1);
    out += ", transition " + std::to_string(s_.system->transitionMode);
    out += ", dungeon mode " + std::to_string(s_.dungeon->mode) + " on floor " + std::to_string(s_.dungeon->floor);
    out += " at " + std::to_string(s_.dungeon->GetX()) + "," + std::to_string(s_.dungeon->GetY());
    return out;
  }
  // To (x, y) on the current floor around every armed event's cell but the
  // stairs, which are declined on the way; random battles are fought where
  // they come. Where that leaves no way and `isMove` names the events that
  // move the party, through the other events, played on the way, but never
  // the moves.
  void WalkTo(int x, int y, const std::function<bool(int)>& isStairs,
              const std::function<bool(int)>& isMove = nullptr) {
    CDungeon& dungeon = *s_.dungeon;
    CEventList& events = *s_.eventList;
    const int floor = dungeon.floor;
    unsigned char masks[kMapCells];
    char lastStep = 0;
    for (int guard = 0; guard < 2000; ++guard) {
      ASSERT_EQ(dungeon.floor, floor) << "the walk to " << x << "," << y << " left the floor: " << State();
      // The walls as the dungeon holds them.
      for (int cy = 0; cy < kMapSize; ++cy) {
        for (int cx = 0; cx < kMapSize; ++cx) masks[cy * kMapSize + cx] = static_cast<unsigned char>(dungeon.trueMap[cy][cx]);
      }
      const bool there = dungeon.GetX() == x && dungeon.GetY() == y;
      if (events.running && !s_.battle->IsActive()) {
        if (there) break;
        // A scene on the way, at once or after a random battle on its cell.
        const int here = floor * 10000 + dungeon.GetX() * 100 + dungeon.GetY();
        bool stairs = false;
        for (int n = floor * 100; n < floor * 100 + 100; ++n) stairs = stairs || (isStairs(n) && events.eventLocation[n] == here);
        ASSERT_TRUE(stairs || isMove) << "a scene on the way: " << State();
        if (stairs) {
          Frame(kPadButton2);  // not now
        } else {
          Settle();
        }
        if (Busy()) SettleBattle();
        continue;
      }
      if (Busy()) {
        // A random battle: fought, and the cell's event, if any, is looked
        // up once the TP check has ended.
        SettleBattle();
        continue;
      }
      if (there) {
        // The arrival found no scene (a battle or a scene took its look-up):
        // back the way the party came, where the wall lets it, and on again.
        static constexpr struct {
          int bit;
          char letter, came;
        } kOut[] = {{WallOpenUp, 'U', 'D'}, {WallOpenDown, 'D', 'U'}, {WallOpenLeft, 'L', 'R'}, {WallOpenRight, 'R', 'L'}};
        char out = 0;
        for (const auto& o : kOut) {
          if ((masks[y * kMapSize + x] & o.bit) && (out == 0 || o.came == lastStep)) out = o.letter;
        }
        ASSERT_NE(out, 0) << State();
        Step(out);
        continue;
      }
      std::vector<int> avoid, avoidMoves;
      for (int n = floor * 100; n < floor * 100 + 100; ++n) {
        const int at = events.eventLocation[n];
        if (isStairs(n) || events.eventState[n] != EventArmed || at < 0) continue;
        avoid.push_back(at % 100 * kMapSize + at / 100 % 100);
        if (isMove && isMove(n)) avoidMoves.push_back(avoid.back());
      }
      std::string path = floor_play::PathOn(masks, dungeon.GetX(), dungeon.GetY(), x, y, avoid);
      if (path.empty() && isMove) path = floor_play::PathOn(masks, dungeon.GetX(), dungeon.GetY(), x, y, avoidMoves);
      ASSERT_FALSE(path.empty()) << floor << ": no way from " << dungeon.GetX() << "," << dungeon.GetY()
                                 << " to " << x << "," << y;
      Step(path[0]);
      lastStep = path[0];
    }
    ASSERT_EQ(dungeon.GetX(), x);
    ASSERT_EQ(dungeon.GetY(), y);
  }
  // Onto an event's cell, its scene dumped and played out, and whatever
  // starts on the cell after it.
  void Play(int x, int y, const std::string& picture, const std::function<bool(int)>& isStairs,
            const std::function<bool(int)>& isMove = nullptr) {
    WalkTo(x, y, isStairs, isMove);
    ASSERT_EQ(s_.eventList->running, 1) << x << "," << y;
    Frames(6, 0);
    Dump(picture);
    Settle();
  }

  // From the dungeon, standing, home and saved into `slot` (HomeAndSave).
  void HomeAndSave(int slot);
};

// From the dungeon, standing, home through the camp menu's return, and the
// party and the event states saved into `slot` at the record house.
template <class Run>
void HomeAndSave(const Scenes& s, Run& run, int slot) {
  walk::HomeThroughTheCampMenu(s, run);
  if (::testing::Test::HasFatalFailure()) return;
  SaveAtTheRecordHouse(s, run, slot);
}

inline void Recorder::HomeAndSave(int slot) { floor_replay::HomeAndSave(s_, *this, slot); }

// Read whole: the dumps are screen-sized, and a char at a time was a few
// percent of a replay under the sanitizers.
inline std::vector<char> FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
  std::vector<char> bytes(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)));
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// Every file of a save slot folder, by name.
inline std::vector<std::pair<std::string, std::vector<char>>> SlotFiles(const fs::path& folder) {
  std::vector<std::pair<std::string, std::vector<char>>> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.emplace_back(entry.path().filename(), FileBytes(entry.path()));
  std::sort(files.begin(), files.end());
  return files;
}

// The event states of a slot folder's event file: `done` 2, `armed` 1.
inline void ExpectSlotStates(const fs::path& slot, std::initializer_list<int> done, std::initializer_list<int> armed) {
  const std::vector<char> bytes = FileBytes(slot / "E00.kzd");
  ASSERT_EQ(static_cast<int>(bytes.size()), kEventFileBytes);
  for (int n : done) EXPECT_EQ(bytes[EventStateOffset(n)], EventDone) << n;
  for (int n : armed) EXPECT_EQ(bytes[EventStateOffset(n)], EventArmed) << n;
}

// Every joined character raised to `level` at the shrine (RaiseParty), with
// `tp` TP for every random battle of the walk (a drained party goes home)
// and, given `bonus`, trained that much further in attack and defence and
// four times that in HP.
inline void RaiseJoined(CTown& town, int level, int tp, int bonus = 0) {
  raise_party::RaiseParty(town, level);
  CParty& party = *town.party;
  for (int k = 0; k < kCharaCount; ++k) {
    if (party.joined[k] != 1) continue;
    CChara& c = party.Chara(k);
    if (bonus > 0) {
      c.bonusAttack += bonus;
      c.bonusDefense += bonus;
      c.bonusHp += bonus * 4;
    }
    c.Recalculate(0);
    c.maxTp = c.tp = tp;
  }
}

// Slot 1 as `shape` leaves the scenes, kept as save_start: the save folder
// the program starts with.
inline void WriteStartSlot(const std::function<void(const Scenes&)>& shape) {
  WithScenes(1, [&](const Scenes& s) {
    shape(s);
    ASSERT_EQ(s.party->Save(1), 1);
    s.eventList->SaveStates(1);
  });
  fs::copy("save", "save_start", fs::copy_options::recursive);
}

// The start slot from the data slot: `arm` sets the event states and the
// joins, then every joined character is raised (RaiseJoined) and the deepest
// floor set.
inline void WriteStartSlotFromData(int deepestFloor, int level, int tp, int bonus,
                                   const std::function<void(CEventList&, CParty&)>& arm) {
  WriteStartSlot([&](const Scenes& s) {
    CEventList& events = *s.eventList;
    CParty& party = *s.party;
    party.Load(kDataSlot, &events);
    arm(events, party);
    RaiseJoined(*s.town, level, tp, bonus);
    party.deepestFloor = deepestFloor;
  });
}

// The kit as the program starts it: its font and filter draw the frames, and
// the random numbers come from `seed`. Before the test run's first frame.
inline void StartAsTheProgram(std::uint32_t seed) {
  kit::test::InitHeadless();
  SetFontStyle(3);
  SetFontWeight(4);
  SetFontPixelSize(15);
  SetFontFace("HG創英角ﾎﾟｯﾌﾟ体", -1);
  SetFilterMode(1);     // bilinear
  SetSoundLoadMode(3);  // music streamed
  kit::test::SeedRandom(seed);
}

// The test run from the program's first frame under `seed`: `play` walks the
// scenes on a recorder whose dumps are named "replay_..."; null where the
// scenes never ran.
inline std::unique_ptr<Recorder> RecordFromTheStart(std::uint32_t seed,
                                                    const std::function<void(const Scenes&, Recorder&)>& play) {
  StartAsTheProgram(seed);
  std::unique_ptr<Recorder> recorded;
  WithScenes(1, [&](const Scenes& s) {
    recorded = std::make_unique<Recorder>(s);
    recorded->prefix = "replay_";
    play(s, *recorded);
  });
  kit::test::ClearInput();
  return recorded;
}

// The program, started in a folder of its own (`folder`, under the test's
// working folder) with the game's archives, a copy of `saves` as its save
// folder, the recorded input as `name`.txt (kept in the build's dumps/ as
// well) and `seed`; each dumped frame of the test run must come out the same.
// The program's save folder is left in `folder`/save.
template <class Rec>
inline void ExpectProgramReplays(const Rec& rec, const std::string& name, std::uint32_t seed,
                                 const fs::path& saves, const fs::path& folder = "program") {
  ASSERT_FALSE(rec.Dumps().empty());
  const fs::path input = fs::absolute(name + ".txt");
  std::ofstream(input) << rec.InputScript();
  fs::copy_file(input, fs::path(VORRENDAL_BINARY_DIR) / "dumps" / input.filename(),
                fs::copy_options::overwrite_existing);
  fs::create_directory(folder);
  for (const auto& entry : fs::directory_iterator(fs::path(VORRENDAL_BINARY_DIR) / "game")) {
    if (entry.path().filename() != "save") fs::create_symlink(entry.path(), folder / entry.path().filename());
  }
  fs::copy(saves, folder / "save", fs::copy_options::recursive);
  std::string frames;
  for (const auto& [frame, picture] : rec.Dumps()) frames += (frames.empty() ? "" : ",") + std::to_string(frame);
  // The saves stay in the program's folder, away from the user's.
  const std::string command = "cd '" + folder.string() + "' && VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR=. VORRENDAL_SEED=" +
                              std::to_string(seed) + " VORRENDAL_INPUT='" + input.string() + "' VORRENDAL_FRAMES=" +
                              std::to_string(rec.FrameCount()) + " VORRENDAL_DUMP=dumps VORRENDAL_DUMP_FRAMES=" +
                              frames + " '" VORRENDAL_BINARY_DIR "/vorrendal' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  for (const auto& [frame, picture] : rec.Dumps()) {
    char file[32];
    std::snprintf(file, sizeof file, "frame-%06d.png", frame);
    const fs::path made = folder / "dumps" / file;
    ASSERT_TRUE(fs::exists(made)) << picture;
    const bool same = FileBytes(made) == FileBytes(fs::path(VORRENDAL_BINARY_DIR) / "dumps" / picture);
    EXPECT_TRUE(same) << picture << " at frame " << frame;
    if (!same) {  // the program's frame beside the test's, to look at
      fs::copy_file(made, fs::path(VORRENDAL_BINARY_DIR) / "dumps" / ("program_" + picture),
                    fs::copy_options::overwrite_existing);
    }
  }
}

}  // namespace floor_replay
