// The walk of the play-throughs, played by the buttons alone: the shortest
// way over the walls as the dungeon holds them, with what each armed event's
// cell does to a walk (a hop), every frame's buttons kept so that the
// program can be made to play the same run. A floor's block describes its
// walk as data: rows of hops by event number and a list of legs, as
//
//   constexpr walk::HopRow kHops[] = {
//       {.what = walk::HopRow::Stairs, .first = 1101, .last = 1102},
//       {.what = walk::HopRow::Gate, .first = 1113, .open = {{1200, 1}}},
//       {.what = walk::HopRow::Warp, .first = 1318, .landing = CrystalLanding},
//       {.what = walk::HopRow::Forced, .first = 2803, .last = 2848},
//       {.what = walk::HopRow::Aside, .first = 1130, .last = 1135},
//   };
//   constexpr walk::Leg kLegs[] = {
//       {.what = walk::Leg::Play, .x = 17, .y = 34, .picture = "floor11_switch.png"},
//       {.what = walk::Leg::Climb, .x = 24, .y = 0, .picture = "floor11_stairs.png"},
//       {.what = walk::Leg::Town, .restart = 10},
//   };
//   walk::Walk w(s, walk::HopsOf(kHops));
//   w.Follow(kLegs);
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <queue>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "dungeon/event_states.h"
#include "dungeon/floor_map.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/headless_run.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/menu.h"
#include "town/town.h"

namespace walk {

// What stepping onto an armed event's cell does to a walk:
// - Block: nothing the walk may pass;
// - Stairs: stairs, declined on the way;
// - Pass: nothing at all (a gate that lets the party stay is one);
// - Warp: carried to (x, y);
// - Aside: a side find (a chest, a shard), played on the way only where no
//   other way is left;
// - Forced: carried one cell on along the party's facing, which is the way
//   it stepped on; the landing's own event does not start, as after a warp.
struct Hop {
  enum What { Block, Stairs, Pass, Warp, Aside, Forced } what = Block;
  int x = 0, y = 0;  // a warp's landing
};
using HopOf = std::function<Hop(const CEventList&, int event)>;

// ---- Hops as data --------------------------------------------------------------

// Event state `index` equals `value`; a row of none (index -1) holds.
struct StateIs {
  int index = -1;
  int value = 0;
};
using Predicate = bool (*)(const CEventList&);
using Landing = std::pair<int, int> (*)(const CEventList&);

// One row of a floor's hops: the events `first` to `last` (last 0: `first`
// alone) and what their cells do.
// - Gate: a script that lets the party stay or pushes it one cell back
//   (barriers, blocks, the star, crest, riddle and number gates, doors);
//   open while every `open` condition and `opens`, where given, hold.
// - Warp: to (x, y), or to `landing` computed from the states as the script
//   computes it when it runs; where `open` or `opens` are given, shut (a
//   Block) until they hold, as a sealed circle.
// - Stairs, Aside, Pass, Block, Forced: as the hop.
struct HopRow {
  enum What { Block, Stairs, Pass, Warp, Aside, Forced, Gate } what = Block;
  int first = 0, last = 0;
  int x = 0, y = 0;
  Landing landing = nullptr;
  StateIs open[4] = {};
  Predicate opens = nullptr;
};

inline bool Holds(const HopRow& row, const CEventList& events) {
  for (const StateIs& c : row.open) {
    if (c.index >= 0 && events.eventState[c.index] != c.value) return false;
  }
  return row.opens == nullptr || row.opens(events);
}

// What a row's cell does to the walk with the states as they stand.
inline Hop HopFor(const HopRow& row, const CEventList& events) {
  switch (row.what) {
    case HopRow::Gate: return {Holds(row, events) ? Hop::Pass : Hop::Block};
    case HopRow::Warp: {
      if (!Holds(row, events)) return {Hop::Block};
      if (row.landing == nullptr) return {Hop::Warp, row.x, row.y};
      const auto [x, y] = row.landing(events);
      return {Hop::Warp, x, y};
    }
    case HopRow::Stairs: return {Hop::Stairs};
    case HopRow::Pass: return {Hop::Pass};
    case HopRow::Aside: return {Hop::Aside};
    case HopRow::Forced: return {Hop::Forced};
    case HopRow::Block: break;
  }
  return {Hop::Block};
}

// The hops of `rows` by event number, the first row naming an event taking
// it; an event no row names is `otherwise`. The rows must outlive the walk.
inline HopOf HopsOf(std::span<const HopRow> rows, Hop otherwise = {Hop::Block}) {
  return [rows, otherwise](const CEventList& events, int n) {
    for (const HopRow& row : rows) {
      if (n >= row.first && n <= (row.last > 0 ? row.last : row.first)) return HopFor(row, events);
    }
    return otherwise;
  };
}

// ---- The way -------------------------------------------------------------------

// What a cell does to a way: the hop of the event the walk would start there.
using HopAt = std::function<Hop(int x, int y)>;

// The shortest way from (x, y) to (tx, ty) over `masks` (one open-side mask
// a cell) as letters U, D, L, R, with the hops of the cells stepped onto on
// the way (the target's own is not asked): Block and, unless
// `throughAsides`, Aside cells are not stepped on; a warp or a forced step
// carries on from its landing. "" where there is none.
inline std::string PathOn(const unsigned char* masks, int x, int y, int tx, int ty, const HopAt& hopAt,
                          bool throughAsides = false) {
  static constexpr struct {
    int bit, dx, dy;
    char letter;
  } kSides[] = {{WallOpenUp, 0, -1, 'U'}, {WallOpenRight, 1, 0, 'R'}, {WallOpenDown, 0, 1, 'D'},
                {WallOpenLeft, -1, 0, 'L'}};
  const int start = y * kMapSize + x, target = ty * kMapSize + tx;
  std::vector<int> from(kMapCells, -1);
  std::vector<char> how(kMapCells, 0);
  std::queue<int> open;
  from[start] = start;
  open.push(start);
  while (!open.empty() && from[target] < 0) {
    const int c = open.front();
    open.pop();
    for (const auto& s : kSides) {
      const int nx = c % kMapSize + s.dx, ny = c / kMapSize + s.dy;
      if (!(masks[c] & s.bit) || nx < 0 || ny < 0 || nx >= kMapSize || ny >= kMapSize) continue;
      int n = ny * kMapSize + nx;
      if (n != target) {
        const Hop hop = hopAt(nx, ny);
        if (hop.what == Hop::Block || (hop.what == Hop::Aside && !throughAsides)) continue;
        if (hop.what == Hop::Warp) n = hop.y * kMapSize + hop.x;
        if (hop.what == Hop::Forced) {
          const int fx = nx + s.dx, fy = ny + s.dy;
          if (fx < 0 || fy < 0 || fx >= kMapSize || fy >= kMapSize) continue;
          n = fy * kMapSize + fx;
        }
      }
      if (from[n] >= 0) continue;
      from[n] = c;
      how[n] = s.letter;
      open.push(n);
    }
  }
  if (from[target] < 0) return "";
  std::string path;
  for (int c = target; c != start; c = from[c]) path.insert(path.begin(), how[c]);
  return path;
}

// The shortest way stepping on no cell of `avoid` (cells as y * 50 + x) but
// the target.
inline std::string PathAround(const unsigned char* masks, int x, int y, int tx, int ty, const std::vector<int>& avoid) {
  return PathOn(masks, x, y, tx, ty, [&](int cx, int cy) {
    for (int a : avoid) {
      if (a == cy * kMapSize + cx) return Hop{Hop::Block};
    }
    return Hop{Hop::Pass};
  });
}

// ---- The tape ------------------------------------------------------------------

// The input as the program reads it: "FIRST[-LAST] KEY..." for each run of
// frames with the same buttons down.
// The keyboard's M held on a frame, kept beside the pad's bits of the frame.
inline constexpr int kKeyM = 1 << 16;
inline constexpr int kScanM = 50;

inline std::string ScriptOf(const std::vector<int>& input) {
  static constexpr std::pair<int, const char*> kNames[] = {
      {kPadButton1, "PAD1"},   {kPadButton2, "PAD2"},       {kPadUp, "PADUP"}, {kPadDown, "PADDOWN"},
      {kPadLeft, "PADLEFT"},   {kPadRight, "PADRIGHT"},     {kPadButton4, "PAD4"}, {kPadButton5, "PAD5"},
      {kKeyM, "M"}};
  std::string out;
  for (size_t i = 0; i < input.size();) {
    size_t j = i;
    while (j + 1 < input.size() && input[j + 1] == input[i]) ++j;
    if (input[i] != 0) {
      out += std::to_string(i + 1);
      if (j > i) out += "-" + std::to_string(j + 1);
      for (const auto& [bit, name] : kNames) {
        if (input[i] & bit) out += std::string(" ") + name;
      }
      out += "\n";
    }
    i = j + 1;
  }
  return out;
}

// Thrown out of a run that asked for it (`Tape::throwOnDefeat`) on the frame
// a battle is lost, for a caller that loads the last save and tries again,
// as a player does.
struct Defeated {};

// A run in the test frame by frame: every frame's buttons kept, and the
// frames dumped by name (after `prefix`, which keeps runs apart).
class Tape {
 public:
  explicit Tape(const Scenes& s) : s_(s) {}
  virtual ~Tape() = default;

  void Frame(int bits) {
    if (bits & kKeyM) {
      kit::test::SetInput(bits & ~kKeyM, {kScanM});
    } else {
      kit::test::SetInput(bits);
    }
    input_.push_back(bits);
    const bool scriptWasRunning = s_.eventList->running != 0;
    ASSERT_EQ(RunFrame(s_), 1);
    AfterFrame(scriptWasRunning);
    if (throwOnDefeat && s_.battle->IsActive() != 0 && s_.battle->phase == PhaseDefeat) throw Defeated{};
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
  void Dump(const std::string& name) {
    DumpScreen((prefix + name).c_str());
    dumps_.emplace_back(static_cast<int>(input_.size()), prefix + name);
  }
  // One step; the cell's script, if any, starts on the idle frame after.
  void Step(char direction) {
    Frame(PadBit(direction));
    Frames(11, 0);
  }

  std::string prefix;
  bool throwOnDefeat = false;
  std::string InputScript() const { return ScriptOf(input_); }
  int FrameCount() const { return static_cast<int>(input_.size()); }
  const std::vector<std::pair<int, std::string>>& Dumps() const { return dumps_; }

 protected:
  // After each frame that ran, told whether a script ran before it.
  virtual void AfterFrame(bool /*scriptWasRunning*/) {}

  const Scenes& s_;

 private:
  std::vector<int> input_;
  std::vector<std::pair<int, std::string>> dumps_;
};

// ---- The town ------------------------------------------------------------------

// From the dungeon, standing, the camp menu opened and its entry `screen`
// chosen.
template <class Run>
void OpenCampMenuOn(const Scenes& s, Run& run, MenuScreen screen) {
  CMenu& menu = *s.menu;
  ASSERT_FALSE(run.Busy());
  run.Tap(kPadButton2);
  for (int i = 0; i < 200 && (menu.IsActive() == 0 || s.system->transitionMode != TransitionNone); ++i) run.Frame(0);
  ASSERT_EQ(menu.IsActive(), 1);
  // The menu keeps its cursor from the last time it was open.
  for (int i = 0; i < 8 && menu.mainCursor != screen - 1; ++i) run.Tap(kPadDown);
  run.Tap(kPadButton1);
  ASSERT_EQ(menu.screen, screen);
}

// From the dungeon, standing, home through the camp menu's return, up to the
// town's main menu; the run's Settle plays out what runs with decide.
template <class Run>
void HomeThroughTheCampMenu(const Scenes& s, Run& run) {
  CTown& town = *s.town;
  CMenu& menu = *s.menu;
  OpenCampMenuOn(s, run, MenuReturn);
  if (::testing::Test::HasFatalFailure()) return;
  run.Tap(kPadDown);
  run.Tap(kPadButton1);
  ASSERT_EQ(menu.returnStage, 1);
  run.Tap(kPadDown);
  run.Tap(kPadButton1);
  for (int i = 0; i < 200 && town.IsActive() == 0; ++i) run.Frame(0);
  ASSERT_EQ(town.IsActive(), 1);
  run.Settle();
  ASSERT_EQ(town.facility, FacilityMain);
}

// From the town's main menu through the gate into the dungeon at restart
// point `restart` (1: floor 1's entrance), played out up to the first frame
// the party stands on its cell.
template <class Run>
void EnterAtRestart(const Scenes& s, Run& run, int restart) {
  CTown& town = *s.town;
  ASSERT_EQ(town.IsActive(), 1);
  ASSERT_EQ(town.facility, FacilityMain);
  for (int i = 0; i < 5 && town.mainCursor != FacilityGate - 1; ++i) run.Tap(kPadDown);
  ASSERT_EQ(town.mainCursor, FacilityGate - 1);
  run.Tap(kPadButton1);
  run.Settle();
  ASSERT_EQ(town.facility, FacilityGate);
  // The list is built as the gate is first shown: entry 1 is floor 1's
  // entrance, the restart points follow.
  for (int i = 0; i < 40; ++i) {
    const bool there = restart > 1 ? town.gateList[town.gateCursor] == restart
                                   : town.gateCursor == 1;
    if (there) break;
    run.Tap(kPadDown);
  }
  if (restart > 1) {
    ASSERT_EQ(town.gateList[town.gateCursor], restart) << "restart point not in the gate's list";
  } else {
    ASSERT_EQ(town.gateCursor, 1);
  }
  const RestartPoint* point = FindRestartPoint(restart);
  run.Tap(kPadButton1);
  for (int i = 0; i < 400 && s.dungeon->IsActive() == 0; ++i) run.Frame(0);
  ASSERT_EQ(s.dungeon->IsActive(), 1);
  for (int i = 0; i < 200 && s.system->transitionMode != TransitionNone; ++i) run.Frame(0);
  ASSERT_EQ(s.dungeon->floor, point ? point->floor : 1);
  ASSERT_EQ(s.dungeon->GetX(), point ? point->x : 19);
  ASSERT_EQ(s.dungeon->GetY(), point ? point->y : 19);
}

// The party put in the dungeon on (x, y) of `floor`, as stairs leave it: the
// floor loaded, the cell revealed and not yet looked up.
inline void StandOnTheCell(const Scenes& s, int floor, int x, int y) {
  s.system->gameMode = GameModePlay;
  s.town->SetActive(0);
  s.dungeon->SetPosition(floor, x, y);
  s.dungeon->SetActive(1);
  s.dungeon->LoadFloor(floor);
  s.battle->LoadResources();
  s.dungeon->Reveal(x, y);
  s.dungeon->cellChecked = 0;
}

// ---- The walk ------------------------------------------------------------------

// One leg of a floor's walk, as data:
// - WalkTo: to (x, y), until the event armed there has started;
// - Play: onto (x, y), `picture` dumped after `pageFrames`, the scene
//   played out with what it leads to;
// - Climb: up or down the stairs at (x, y), `picture` dumped as they ask;
// - Out: one step off the cell and back onto it;
// - Town: back in the town (home through the camp menu where the party still
//   stands in the dungeon, as the ending leaves it in the town already),
//   then into the dungeon again at restart point `restart`.
struct Leg {
  enum What { WalkTo, Play, Climb, Out, Town } what = WalkTo;
  int x = 0, y = 0;
  const char* picture = "";
  int pageFrames = 6;
  int restart = 0;
};

class Walk : public Tape {
 public:
  Walk(const Scenes& s, HopOf hopOf) : Tape(s), hopOf_(std::move(hopOf)) {}

  // The event a script started for on the last cell the party arrived at.
  int Started() const { return started_; }
  // The armed event of the lowest number on (x, y) of the current floor, as
  // the dungeon picks it; -1 for none.
  int ArmedAt(int x, int y) const {
    const CEventList& events = *s_.eventList;
    const int floor = s_.dungeon->floor;
    const int here = floor * 10000 + x * 100 + y;
    for (int n = floor * kEventsPerFloor; n < (floor + 1) * kEventsPerFloor; ++n) {
      if (events.eventState[n] == EventArmed && events.eventLocation[n] == here) return n;
    }
    return -1;
  }

  // What a player picks for the front member whose turn it is: the command,
  // the spell's slot and the enemy's slot (-1: where the cursor starts).
  struct Order {
    int command = CommandAttack;
    int spell = 0;
    int target = -1;
    int front = 0;    // CommandSwap: the front slot given up
    int reserve = 4;  // and the reserve slot that takes it
  };
  // How the party fights; unset, decide alone (each attacks the first enemy).
  std::function<Order(const CBattle&)> orders;

  // The button that takes the command menu one step toward the order, on a
  // frame the walk would press decide.
  int Press() const {
    const CBattle& b = *s_.battle;
    if (!orders || b.IsActive() == 0 || b.phase != PhaseCommand || b.actorSide != 0) return kPadButton1;
    const Order o = orders(b);
    switch (b.commandState) {
      case InputMain:
        return b.commandCursor == o.command ? kPadButton1 : kPadDown;
      case InputSpellList:
        return b.spellCursor == o.spell ? kPadButton1 : kPadDown;
      case InputTarget:
        if (o.target >= 0 && b.enemy[o.target] != nullptr && b.targetSlot != o.target) {
          return b.targetSlot < o.target ? kPadRight : kPadLeft;
        }
        return kPadButton1;
      case InputSwapOut:
        if (b.swapOutCursor != o.front) return b.swapOutCursor < o.front ? kPadRight : kPadLeft;
        return kPadButton1;
      case InputSwapIn:
        if (b.swapInCursor % 4 != o.reserve % 4) return b.swapInCursor % 4 < o.reserve % 4 ? kPadRight : kPadLeft;
        if (b.swapInCursor != o.reserve) return b.swapInCursor < o.reserve ? kPadUp : kPadDown;
        return kPadButton1;
      default:
        return kPadButton1;
    }
  }

  // How often the walk presses decide (or the button that moves a battle
  // command toward its order) while pages and battles run: every `pace`
  // frames, the last of each `pace`. 2 is as fast as the screens take it;
  // 30, every half second, is a player who reads each page.
  static constexpr int kFastestPace = 2;
  int pace = kFastestPace;
  // Frame `i` of a run of frames that wait for decide is one it is pressed on.
  bool DecideOn(int i) const { return (i + 1) % pace == 0; }

  // Scenes, battles and transitions played out with decide at the walk's
  // pace (stairs declined), until nothing has run for `calm` frames, or
  // until the script of event `stopAt` has started and stands alone.
  void Settle(int stopAt = -1, int calm = 30) {
    int quiet = 0;
    for (int i = 0; i < 400000 && quiet < calm; ++i) {
      const bool scene = s_.eventList->running && !s_.battle->IsActive() &&
                         s_.system->transitionMode == TransitionNone;
      // A town scene has no cell: it is played out, not taken for `stopAt`.
      if (scene && stopAt >= 0 && started_ == stopAt) return;
      if (scene && Hopping(started_).what == Hop::Stairs) {
        Frame(kPadButton2);  // not now
      } else if (Busy()) {
        quiet = 0;
        Frame(DecideOn(i) ? Press() : 0);
      } else {
        ++quiet;
        Frame(0);
      }
    }
    ASSERT_FALSE(Busy()) << "stuck on floor " << s_.dungeon->floor << " at " << s_.dungeon->GetX() << ","
                         << s_.dungeon->GetY() << ": event " << started_ << " running " << s_.eventList->running
                         << " battle " << s_.battle->IsActive() << " transition " << s_.system->transitionMode
                         << " mode " << s_.dungeon->mode;
  }

  // Whatever runs played out with decide at the walk's pace until nothing
  // has run for 30 frames; decide takes stairs too, so a town leg starts
  // with the party standing free or in the ending.
  void PlayOut() {
    int quiet = 0;
    for (int i = 0; i < 400000 && quiet < 30; ++i) {
      quiet = Busy() ? 0 : quiet + 1;
      Frame(Busy() && DecideOn(i) ? Press() : 0);
    }
    ASSERT_FALSE(Busy());
  }

  // One step; the cell's script, if any, starts on the idle frame after.
  void Step(char direction) {
    started_ = -1;
    Tape::Step(direction);
  }
  // To (x, y) on the current floor until the event armed there has started,
  // around the cells of the other armed events but those that the hops let
  // the party through or carry it across; side finds are played on the way
  // only where no other way is left.
  void WalkTo(int x, int y) {
    CDungeon& dungeon = *s_.dungeon;
    const int target = ArmedAt(x, y);
    for (int guard = 0; guard < 3000; ++guard) {
      if (Busy()) Settle(target);
      if (dungeon.GetX() == x && dungeon.GetY() == y) {
        if (target < 0 || (s_.eventList->running && started_ == target)) return;
        Out();  // a random battle took the arrival and its scene went by: off and on again
        continue;
      }
      std::string path = Path(x, y, false);
      if (path.empty()) path = Path(x, y, true);
      ASSERT_FALSE(path.empty()) << dungeon.floor << ": no way from " << dungeon.GetX() << "," << dungeon.GetY()
                                 << " to " << x << "," << y;
      Step(path[0]);
    }
    FAIL() << "never reached " << x << "," << y;
  }
  // Onto an event's cell, its scene dumped after `pageFrames` and played out
  // with what it leads to (the return from its battle, a warp, the floor it
  // climbs to and that floor's arrival).
  void Play(int x, int y, const std::string& picture, int pageFrames = 6) {
    WalkTo(x, y);
    ASSERT_EQ(s_.eventList->running, 1) << x << "," << y;
    Frames(pageFrames, 0);
    Dump(picture);
    Settle();
  }
  // The arrival scene on the cell the party stands on: its title card and
  // its talk dumped as `name` + "_arrival_card.png" and "_arrival_talk.png",
  // then played out; the scene is done and the deepest floor is `floor`.
  void Arrive(int floor, const std::string& name) {
    for (int i = 0; i < 120 && !s_.eventList->running; ++i) Frame(0);
    ASSERT_EQ(s_.eventList->running, 1) << floor;
    Frames(90);
    Dump(name + "_arrival_card.png");
    Frames(100);
    Dump(name + "_arrival_talk.png");
    Settle();
    EXPECT_EQ(s_.eventList->eventState[floor * kEventsPerFloor], EventDone) << floor;
    EXPECT_EQ(s_.party->deepestFloor, floor);
  }
  // Up or down the stairs at (x, y), the cover dumped as the question shows.
  void Climb(int x, int y, const std::string& picture) {
    const int from = s_.dungeon->floor;
    WalkTo(x, y);
    ASSERT_EQ(s_.eventList->running, 1);
    Frames(8, 0);
    Dump(picture);
    Frame(kPadButton1);
    for (int i = 0; i < 200 && s_.eventList->running; ++i) Frame(0);
    ASSERT_NE(s_.dungeon->floor, from);
    started_ = -1;
    Frame(0);  // the arrival cell is looked up
  }
  // One step off the cell the way it is open and back onto it.
  void Out() {
    CDungeon& dungeon = *s_.dungeon;
    const int v = dungeon.trueMap[dungeon.GetY()][dungeon.GetX()];
    static constexpr std::pair<int, const char*> kWays[] = {
        {WallOpenUp, "UD"}, {WallOpenDown, "DU"}, {WallOpenLeft, "LR"}, {WallOpenRight, "RL"}};
    for (const auto& [bit, way] : kWays) {
      if (!(v & bit)) continue;
      Step(way[0]);
      if (Busy()) Settle();
      Step(way[1]);
      return;
    }
  }
  // Back in the town, then into the dungeon again at restart point `restart`.
  void TownLeg(int restart) {
    PlayOut();  // the ending, or the scene the party stands in
    if (s_.dungeon->IsActive() != 0) HomeThroughTheCampMenu(s_, *this);
    if (::testing::Test::HasFatalFailure()) return;
    PlayOut();
    ASSERT_EQ(s_.town->IsActive(), 1);
    EnterAtRestart(s_, *this, restart);
    started_ = -1;
  }
  // The legs in order; stops at the first that fails.
  void Follow(std::span<const Leg> legs) {
    for (const Leg& leg : legs) {
      SCOPED_TRACE(::testing::Message() << "leg to " << leg.x << "," << leg.y << " " << leg.picture);
      switch (leg.what) {
        case Leg::WalkTo: WalkTo(leg.x, leg.y); break;
        case Leg::Play: Play(leg.x, leg.y, leg.picture, leg.pageFrames); break;
        case Leg::Climb: Climb(leg.x, leg.y, leg.picture); break;
        case Leg::Out: Out(); break;
        case Leg::Town: TownLeg(leg.restart); break;
      }
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

 private:
  void AfterFrame(bool scriptWasRunning) override {
    if (!scriptWasRunning && s_.eventList->running && !s_.battle->IsActive()) started_ = ArmedHere();
  }
  int ArmedHere() const { return ArmedAt(s_.dungeon->GetX(), s_.dungeon->GetY()); }
  Hop Hopping(int event) const { return event < 0 ? Hop{Hop::Pass} : hopOf_(*s_.eventList, event); }

  // The shortest way to (tx, ty) over the walls as the dungeon holds them.
  std::string Path(int tx, int ty, bool throughAsides) const {
    const CDungeon& dungeon = *s_.dungeon;
    unsigned char masks[kMapCells];
    for (int cy = 0; cy < kMapSize; ++cy) {
      for (int cx = 0; cx < kMapSize; ++cx) masks[cy * kMapSize + cx] = static_cast<unsigned char>(dungeon.trueMap[cy][cx]);
    }
    return PathOn(
        masks, dungeon.GetX(), dungeon.GetY(), tx, ty, [this](int x, int y) { return Hopping(ArmedAt(x, y)); },
        throughAsides);
  }

  HopOf hopOf_;
  int started_ = -1;
};

}  // namespace walk
