// Scripts started on their own cells, as the dungeon's trigger starts them,
// on an open map, with the scripted battles won at once: the fixture of the
// floors' member-row tests.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "script_fixture.h"

class CellScriptTest : public ScriptTest {
 public:
  using Cell = std::pair<int, int>;

 protected:
  CellScriptTest() {
    for (auto& row : dungeon.trueMap)
      for (int& v : row) v = 15;
  }
  Cell CellOf(int eventNo) const {
    const int code = events.eventLocation[eventNo] % 10000;
    return {code / 100, code % 100};
  }
  int FloorOf(int eventNo) const { return events.eventLocation[eventNo] / 10000; }
  // Stands on the event's cell, arms it and starts it; null when nothing starts.
  CEvent* StartOnCell(int eventNo) {
    const Cell c = CellOf(eventNo);
    dungeon.SetPosition(FloorOf(eventNo), c.first, c.second);
    events.eventState[eventNo] = EventArmed;
    dungeon.cellChecked = 1;  // as the trigger leaves it
    ended = 0;
    return Start(eventNo);
  }
  // A battle the script handed over to is won at once.
  void WinBattle() {
    if (battle.active) {
      battle.active = 0;
      events.running = 1;
      system.transitionMode = TransitionNone;
    }
  }
  // Frames with these buttons until the script ends; -1 past the limit.
  int RunToEnd(std::initializer_list<int> buttons, int limit = 5000) {
    for (int n = 1; n <= limit; ++n) {
      Frame(buttons);
      if (ended) return n;
      WinBattle();
    }
    return -1;
  }
  // Decide on every second frame, so that each press counts once.
  int PlayToEnd(int limit = 5000) {
    for (int n = 1; n <= limit; ++n) {
      Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      if (ended) return n;
      WinBattle();
    }
    return -1;
  }
  // Plays a started chest to its choice and leaves it shut, deciding on
  // every second frame; true once the script has ended.
  bool LeaveChestShut() {
    for (int i = 0; i < 200 && !ended; ++i) {
      Frame(Script().step == 5 ? std::initializer_list<int>{ButtonCancel}
            : i % 2            ? std::initializer_list<int>{ButtonDecide}
                               : std::initializer_list<int>{});
    }
    return ended == 1;
  }
  // Plays a started chest open, deciding on every second frame; the text of
  // its notice with its colour ("16777215,\"...\""), "" when none was drawn.
  std::string OpenChest() {
    std::string notice;
    for (int i = 0; i < 200 && !ended; ++i) {
      const auto calls = Frame(i % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      for (const auto& a : ArgsOf(calls, "DrawTextFormat")) {
        if (notice.empty() && a.rfind("182,162,", 0) == 0) notice = a.substr(8);
      }
    }
    return notice;
  }
};
