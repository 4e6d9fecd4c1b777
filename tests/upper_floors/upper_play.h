// The walk of the play-through of floors 7 to 10, played by the buttons
// alone: every random battle fought where it comes, every scripted battle
// won by the party with decide, the stairs on the way declined, the warp
// tiles and circles taken where they shorten the way. Every frame's buttons
// are kept, so that the program can be made to play the same run.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "../shell/game_folder.h"
#include "../floor_replay.h"
#include "../shell/headless_run.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "dungeon/event_states.h"
#include "dungeon/floor_map.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "shell/shell.h"
#include "shell/system.h"

namespace upper_play {

// What stepping onto an armed event's cell does to a walk: nothing it may
// pass (Block), stairs declined (Stairs), nothing at all (Pass), a warp to
// the landing (Warp), a side find (a chest, a shard) played on the way where
// no other way is left (Aside).
struct Hop {
  enum What { Block, Stairs, Pass, Warp, Aside } what = Block;
  int x = 0, y = 0;  // a warp's landing
};
using HopOf = std::function<Hop(const CEventList&, int event)>;

class Walk : public floor_replay::Tape {
 public:
  Walk(const Scenes& s, HopOf hopOf) : Tape(s), hopOf_(std::move(hopOf)) {}

  // The event a script started for on the last cell the party arrived at.
  int Started() const { return started_; }

  // Scenes, battles and transitions played out with decide on every other
  // frame (stairs declined), until nothing has run for `calm` frames, or
  // until the script of event `stopAt` has started and stands alone.
  void Settle(int stopAt = -1, int calm = 30) {
    int quiet = 0;
    for (int i = 0; i < 400000 && quiet < calm; ++i) {
      const bool scene = s_.eventList->running && !s_.battle->IsActive() &&
                         s_.system->transitionMode == TransitionNone;
      if (scene && started_ == stopAt) return;
      if (scene && Hopping(started_).what == Hop::Stairs) {
        Frame(kPadButton2);  // not now
      } else if (Busy()) {
        quiet = 0;
        Frame(i % 2 ? kPadButton1 : 0);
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

  // One step; the cell's script, if any, starts on the idle frame after.
  void Step(char direction) {
    started_ = -1;
    Tape::Step(direction);
  }
  // To (x, y) on the current floor until the event armed there has started,
  // around the cells of the other armed events but those that `hopOf` lets
  // the party through or carries it across; side finds are played on the
  // way only where no other way is left.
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


 private:
  void AfterFrame(bool scriptWasRunning) override {
    if (!scriptWasRunning && s_.eventList->running && !s_.battle->IsActive()) started_ = ArmedHere();
  }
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
  int ArmedHere() const { return ArmedAt(s_.dungeon->GetX(), s_.dungeon->GetY()); }
  Hop Hopping(int event) const { return event < 0 ? Hop{Hop::Pass} : hopOf_(*s_.eventList, event); }

  // The shortest way to (tx, ty) as letters U, D, L, R over the walls as the
  // dungeon holds them, with the warps the way crosses.
  std::string Path(int tx, int ty, bool throughAsides) const {
    static constexpr struct {
      int bit, dx, dy;
      char letter;
    } kSides[] = {{WallOpenUp, 0, -1, 'U'}, {WallOpenRight, 1, 0, 'R'}, {WallOpenDown, 0, 1, 'D'},
                  {WallOpenLeft, -1, 0, 'L'}};
    const CDungeon& dungeon = *s_.dungeon;
    const int start = dungeon.GetY() * kMapSize + dungeon.GetX(), target = ty * kMapSize + tx;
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
        if (!(dungeon.trueMap[c / kMapSize][c % kMapSize] & s.bit) || nx < 0 || ny < 0 || nx >= kMapSize ||
            ny >= kMapSize)
          continue;
        int n = ny * kMapSize + nx;
        if (n != target) {
          const Hop hop = Hopping(ArmedAt(nx, ny));
          if (hop.what == Hop::Block || (hop.what == Hop::Aside && !throughAsides)) continue;
          if (hop.what == Hop::Warp) n = hop.y * kMapSize + hop.x;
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

  HopOf hopOf_;
  int started_ = -1;
};

}  // namespace upper_play
