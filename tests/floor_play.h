// The walk of the floor play-throughs: the running program on a floor, the
// shortest way to a cell around the armed events, a scene played through with
// decide (scripted battles won by the test: their enemies are not its
// subject), a picture of it, and the event states the save holds at the end.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "shell/headless_run.h"
#include "walk.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "dungeon/event_states.h"
#include "dungeon/floor_map.h"
#include "shell/shell.h"
#include "shell/system.h"

namespace floor_play {

// The shortest walk from (x, y) to (tx, ty) as letters U, D, L, R, stepping
// on no cell of `avoid`; "" when there is none.
inline std::string PathOn(const unsigned char* masks, int x, int y, int tx, int ty,
                          const std::vector<int>& avoid) {
  return walk::PathAround(masks, x, y, tx, ty, avoid);
}

// The party on the current floor of the running program.
class FloorWalk {
 public:
  // `isStairs`: events declined on the way. `isMove`: events never walked
  // through; null: no event is walked through, only the stairs.
  FloorWalk(const Scenes& s, std::function<bool(int)> isStairs, std::function<bool(int)> isMove = nullptr)
      : frames{s}, s_(s), isStairs_(std::move(isStairs)), isMove_(std::move(isMove)) {}

  void Compile() {
    std::string error;
    ASSERT_TRUE(CompileFloorMap(FloorMapDrawing(s_.dungeon->floor), masks_, &error)) << error;
  }
  // Decide on every other frame until the script has handed the floor back;
  // scripted battles are won as soon as they take over.
  void Talk() {
    CEventList& events = *s_.eventList;
    for (int i = 0; i < 40000 && (events.running || s_.battle->IsActive()); ++i) {
      if (s_.battle->IsActive()) {
        s_.battle->SetActive(0);
        events.running = 1;
        s_.system->transitionMode = TransitionNone;
        continue;
      }
      frames(1, i % 2 ? kPadButton1 : 0);
    }
    ASSERT_EQ(events.running, 0);
  }
  // One step; the cell's script, if any, starts on the idle frame after.
  void Step(char direction) {
    s_.dungeon->encounterGauge = 0.0f;
    frames(1, PadBit(direction));
    frames(11, 0);  // the step, then the first idle frame on the cell
  }
  // To (x, y) around every armed event's cell of the floor but the stairs,
  // which are declined on the way; where that leaves no way and moves are
  // named, through the other events, played on the way, but never the moves.
  void WalkTo(int x, int y) {
    CDungeon& dungeon = *s_.dungeon;
    CEventList& events = *s_.eventList;
    std::vector<int> avoidAll, avoidMoves;
    const int floor = dungeon.floor;
    for (int n = floor * 100; n < floor * 100 + 100; ++n) {
      const int at = events.eventLocation[n];
      if (isStairs_(n) || events.eventState[n] != EventArmed || at < 0) continue;
      const int cell = at % 100 * kMapSize + at / 100 % 100;
      avoidAll.push_back(cell);
      if (isMove_ && isMove_(n)) avoidMoves.push_back(cell);
    }
    std::string path = PathOn(masks_, dungeon.GetX(), dungeon.GetY(), x, y, avoidAll);
    if (path.empty() && isMove_) path = PathOn(masks_, dungeon.GetX(), dungeon.GetY(), x, y, avoidMoves);
    ASSERT_FALSE(path.empty()) << floor << ": no way from " << dungeon.GetX() << "," << dungeon.GetY()
                               << " to " << x << "," << y;
    for (size_t i = 0; i < path.size(); ++i) {
      Step(path[i]);
      if (i + 1 < path.size() && events.running) {
        const int at = dungeon.GetX() * 100 + dungeon.GetY() + floor * 10000;
        bool stairs = false;
        for (int n = floor * 100; n < floor * 100 + 100; ++n) {
          stairs = stairs || (isStairs_(n) && events.eventLocation[n] == at);
        }
        ASSERT_TRUE(stairs || isMove_) << "a scene on the way at " << dungeon.GetX() << "," << dungeon.GetY();
        if (stairs) {
          frames(1, kPadButton2);  // stairs on the way: not now
        } else {
          Talk();
        }
        ASSERT_EQ(events.running, 0) << "a scene on the way at " << dungeon.GetX() << "," << dungeon.GetY();
      }
    }
    ASSERT_EQ(dungeon.GetX(), x);
    ASSERT_EQ(dungeon.GetY(), y);
  }
  // Walks onto an event's cell and plays it through, with a picture of it.
  void Play(int x, int y, const std::string& picture, int pageFrames = 6) {
    WalkTo(x, y);
    ASSERT_EQ(s_.eventList->running, 1) << s_.dungeon->floor << ": " << x << "," << y;
    frames(pageFrames, 0);
    DumpScreen(picture.c_str());
    Talk();
  }

  const FrameRunner frames;

 private:
  const Scenes& s_;
  std::function<bool(int)> isStairs_;
  std::function<bool(int)> isMove_;
  unsigned char masks_[kMapCells] = {};
};

// The event states of save slot 1 as written: `done` 2, `armed` 1.
inline void ExpectSavedStates(std::initializer_list<int> done, std::initializer_list<int> armed) {
  std::ifstream in("save/save1/E00.kzd", std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(static_cast<int>(bytes.size()), kEventFileBytes);
  for (int n : done) EXPECT_EQ(bytes[EventStateOffset(n)], EventDone) << n;
  for (int n : armed) EXPECT_EQ(bytes[EventStateOffset(n)], EventArmed) << n;
}

}  // namespace floor_play
