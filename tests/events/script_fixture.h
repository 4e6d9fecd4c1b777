// Every scene an event script reaches, wired as the shell wires them, on
// floor 1, and a script driven frame by frame with scripted buttons.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../shell/temp_dir.h"
#include "../shell/trace.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "kit/kit_test.h"
#include "party/equip.h"
#include "party/party.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "town/menu.h"
#include "town/town.h"

struct ScriptKit {
  ScriptKit() { kit::test::InitHeadless(); }
};

class ScriptTest : public ::testing::Test {
 protected:
  ScriptTest() {
    party.SetSystem(&system);
    party.SetEquip(&equip);
    dungeon.SetKeyInput(&keys)->SetSystem(&system)->SetParty(&party)->SetTown(&town);
    dungeon.SetMenu(&menu)->SetBattle(&battle)->SetEventList(&events);
    events.SetSystem(&system)->SetKeyInput(&keys)->SetParty(&party)->SetTown(&town);
    events.SetDungeon(&dungeon)->SetBattle(&battle);
    town.SetParty(&party)->SetSystem(&system)->SetKeyInput(&keys)->SetDungeon(&dungeon);
    battle.SetParty(&party)->SetSystem(&system)->SetDungeon(&dungeon)->SetTown(&town);
    system.transitionMode = TransitionNone;
    system.transitionFrame = 0;
    std::filesystem::create_directories("save/data");
    // Floor 1 with the party on its entry cell, as the gate leaves it.
    dungeon.SetPosition(1, 19, 19);
    dungeon.active = 0;
    dungeon.cellChecked = 1;
  }
  ~ScriptTest() override {
    if (events.running != 0) delete events.currentEvent;
    kit::test::ClearInput();
  }

  // Starts event n as the dungeon's trigger does.
  CEvent* Start(int eventNo) {
    events.currentEvent = nullptr;
    events.CreateEventScript(eventNo);
    events.running = events.currentEvent != nullptr ? 1 : 0;
    return events.currentEvent;
  }
  // Presses exactly these buttons for the next frame.
  void Press(std::initializer_list<int> buttons) {
    for (auto& b : keys.button) b.pushed = 0;
    for (int b : buttons) keys.button[b - 1].pushed = 1;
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
      delete events.currentEvent;
      events.currentEvent = nullptr;
    }
    return ParseTrace(kit::test::StopRecording());
  }
  // Frames until the script's step differs from `step` (at most `limit`);
  // the number of frames it took, decide pressed on each when asked.
  int FramesInStep(int step, std::initializer_list<int> buttons, int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
      Frame(buttons);
      if (events.currentEvent == nullptr || events.currentEvent->step != step) return n;
    }
    return -1;
  }
  CEvent& Script() { return *events.currentEvent; }

  TempDir dir;
  ScriptKit kit;
  CKeyInput keys;
  CSystem system;
  CEquip equip;
  CParty party;
  CTown town;
  CMenu menu;
  CBattle battle;
  CEventList events;
  CDungeon dungeon;
  int ended = 0;      // 1 on the frame the script ended
  int modeAtEnd = 0;  // the dungeon's mode as the script left it, before deletion
};

inline bool Has(const std::vector<std::string>& v, const std::string& s) {
  for (const auto& x : v) {
    if (x == s) return true;
  }
  return false;
}

// The footer's floor number was drawn.
inline bool HasFooter(const std::vector<TraceCall>& calls) {
  for (const auto& a : ArgsOf(calls, "DrawTextFormat")) {
    if (a.rfind("512,14,", 0) == 0) return true;
  }
  return false;
}
