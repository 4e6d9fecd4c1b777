// Every scene an event script reaches, wired as the shell wires them, on
// floor 1, and a script driven frame by frame with scripted buttons.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "../dungeon/dungeon_fixture.h"
#include "dungeon/event.h"

// The dungeon's fixture with the manager's peers set as well.
class ScriptTest : public DungeonTest {
 protected:
  ScriptTest() {
    events.SetSystem(&system)->SetKeyInput(&keys)->SetParty(&party)->SetBattle(&battle);
    // Floor 1 with the party on its entry cell, as the gate leaves it.
    dungeon.SetPosition(1, 19, 19);
    dungeon.active = 0;
    dungeon.cellChecked = 1;
  }
  // Starts event n as the dungeon's trigger does.
  CEvent* Start(int eventNo) {
    // A script the test left asleep under a battle is given up.
    events.currentEvent.reset();
    events.CreateEventScript(eventNo);
    events.running = events.currentEvent != nullptr ? 1 : 0;
    return events.currentEvent.get();
  }
  // One frame of the running script with these buttons, as the main loop
  // runs it (the script is deleted on the frame it ends); its kit calls.
  std::vector<TraceCall> Frame(std::initializer_list<int> buttons = {}) {
    Press(buttons);
    kit::test::StartRecording();
    ended = 0;
    if (events.running == 1 && events.currentEvent->Run() == 1) {
      ended = 1;
      modeAtEnd = dungeon.mode;
      events.currentEvent.reset();
    }
    return ParseTrace(kit::test::StopRecording());
  }
  // Frames until the script's step differs from `step` (at most `limit`),
  // with these buttons on each; -1 when it stays.
  int FramesInStep(int step, std::initializer_list<int> buttons, int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
      Frame(buttons);
      if (events.currentEvent == nullptr || events.currentEvent->step != step) return n;
    }
    return -1;
  }
  CEvent& Script() { return *events.currentEvent; }

  int ended = 0;      // 1 on the frame the script ended
  int modeAtEnd = 0;  // the dungeon's mode as the script left it, before deletion
};

// The footer's floor number was drawn.
inline bool HasFooter(const std::vector<TraceCall>& calls) {
  for (const auto& a : ArgsOf(calls, "DrawTextFormat")) {
    if (a.rfind("512,14,", 0) == 0) return true;
  }
  return false;
}
