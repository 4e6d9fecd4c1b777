// A dungeon wired to real peers in a fresh working directory, on a floor
// whose map the test draws cell by cell.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shell/scene_fixture.h"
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

class DungeonTest : public ::testing::Test {
 protected:
  DungeonTest() {
    party.SetSystem(&system);
    party.SetEquip(&equip);
    dungeon.SetKeyInput(&keys)->SetSystem(&system)->SetParty(&party)->SetTown(&town);
    dungeon.SetMenu(&menu)->SetBattle(&battle)->SetEventList(&events);
    events.SetDungeon(&dungeon)->SetTown(&town);  // the factory reads the floor
    town.SetParty(&party)->SetSystem(&system)->SetKeyInput(&keys)->SetDungeon(&dungeon);
    battle.SetParty(&party)->SetSystem(&system)->SetDungeon(&dungeon)->SetTown(&town);
    system.transitionMode = TransitionNone;
    system.transitionFrame = 0;
    for (int slot = 0; slot < kPartySlots; ++slot) {
      party.formation[slot] = kEmptySlot;
      town.savedFormation[slot] = kEmptySlot;
    }
    for (int k = 0; k < kCharaCount; ++k) party.chara[k]->tp = party.chara[k]->maxTp = 5;
    std::filesystem::create_directories("save/data");
  }
  // A script still held, running or asleep under a battle, is deleted while
  // the dungeon it returns to idle still stands.
  ~DungeonTest() override {
    events.currentEvent.reset();
    kit::test::StopScriptingRandom();
    kit::test::ClearInput();
  }

  // Floor 1 with every cell closed but those given, and everything unexplored.
  void OpenFloor(int floor, int x, int y) {
    dungeon.SetPosition(floor, x, y);
    for (auto& row : dungeon.trueMap)
      for (int& v : row) v = 0;
    for (auto& row : dungeon.observMap)
      for (int& v : row) v = kUnexplored;
    dungeon.encounterRate = EncounterRateOf(floor);
    dungeon.active = 1;
  }
  // A straight corridor along row y from x0 to x1, open both ways.
  void Corridor(int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x) {
      dungeon.trueMap[y][x] |= WallOpenRight;
      dungeon.trueMap[y][x + 1] |= WallOpenLeft;
    }
  }
  // Presses exactly these buttons for the next frame.
  void Press(std::initializer_list<int> buttons) {
    PressOnly(keys, buttons);
  }
  // One dungeon frame with these buttons; its kit calls when asked.
  std::vector<TraceCall> Frame(std::initializer_list<int> buttons = {}) {
    Press(buttons);
    kit::test::StartRecording();
    dungeon.Run();
    return ParseTrace(kit::test::StopRecording());
  }

  TempDir dir;
  HeadlessKit kit;
  CKeyInput keys;
  CSystem system;
  CEquip equip;
  CParty party;
  CTown town;
  CMenu menu;
  CBattle battle;
  CEventList events;
  CDungeon dungeon;
};
