// The script fixture of floors 7-10: every cell open, a script started on its
// own cell, played with decide on every second frame.
#pragma once

#include <initializer_list>
#include <string>

#include "../events/script_fixture.h"

class UpperFloorTest : public ScriptTest {
 protected:
  UpperFloorTest() {
    for (auto& row : dungeon.trueMap)
      for (int& v : row) v = 15;
  }
  // Starts event `eventNo` standing on the cell it is placed on.
  CEvent* StartAt(int eventNo) {
    const int code = events.eventLocation[eventNo];
    dungeon.SetPosition(code / 10000, code % 10000 / 100, code % 100);
    events.eventState[eventNo] = EventArmed;
    dungeon.cellChecked = 1;
    ended = 0;
    return Start(eventNo);
  }
  // Decide on every second frame; the steps the script went through. With
  // `winBattles`, a battle the script starts is won at once (WinBattle); with
  // `texts`, every text drawn is added to it, a line each.
  std::string PlaySteps(int limit, bool winBattles = false, std::string* texts = nullptr) {
    std::string steps;
    int last = -1;
    for (int n = 1; n <= limit && !ended; ++n) {
      if (events.currentEvent->step != last) {
        last = events.currentEvent->step;
        steps += std::to_string(last) + " ";
      }
      const auto calls = Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      if (texts != nullptr) {
        for (const auto& a : ArgsOf(calls, "DrawTextFormat")) *texts += a + "\n";
      }
      if (winBattles) WinBattle();
    }
    return steps;
  }
  // A battle the script has started is won at once, its id kept in lastBattle.
  void WinBattle() {
    if (!battle.active) return;
    lastBattle = battle.battleId;
    battle.active = 0;
    events.running = 1;
    system.transitionMode = TransitionNone;
  }
  int lastBattle = -1;
};
