// The town wired to real peers in a fresh working folder, with distinct
// numbers for the system's sounds so that a trace tells them apart.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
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

class FacilityTest : public ::testing::Test {
 protected:
  static constexpr int kSelect = 9001;
  static constexpr int kDecision = 9002;
  static constexpr int kCancel = 9003;
  static constexpr int kError = 9004;
  static constexpr int kWarp = 9005;
  static constexpr int kSkillUp = 9006;

  FacilityTest() {
    party.SetSystem(&system);
    party.SetEquip(&equip);
    town.SetKeyInput(&keys)->SetParty(&party)->SetSystem(&system);
    town.LoadResources();
    town.SetMenu(&menu)->SetDungeon(&dungeon)->SetBattle(&battle)->SetEventList(&events);
    dungeon.SetKeyInput(&keys)->SetSystem(&system)->SetParty(&party)->SetTown(&town);
    dungeon.SetMenu(&menu)->SetBattle(&battle)->SetEventList(&events);
    menu.SetKeyInput(&keys)->SetSystem(&system)->SetParty(&party)->SetTown(&town);
    menu.SetDungeon(&dungeon)->SetBattle(&battle);
    battle.SetKeyInput(&keys)->SetParty(&party)->SetSystem(&system)->SetDungeon(&dungeon);
    battle.SetTown(&town)->SetEventList(&events);
    events.SetSystem(&system)->SetKeyInput(&keys)->SetParty(&party)->SetTown(&town);
    events.SetDungeon(&dungeon)->SetBattle(&battle);
    system.transitionMode = TransitionNone;
    system.transitionFrame = 0;
    system.selectSound = kSelect;
    system.decisionSound = kDecision;
    system.cancelSound = kCancel;
    system.errorSound = kError;
    system.warpSound = kWarp;
    town.skillUpSound = kSkillUp;
  }
  // A town script still held is deleted while the dungeon it returns to idle
  // still stands.
  ~FacilityTest() override {
    events.currentEvent.reset();
    kit::test::ClearInput();
  }

  // Joins character k at a level with its EXP.
  CChara& Join(int k, int level, int exp) {
    party.joined[k] = 1;
    CChara& c = *party.chara[k];
    c.level = level;
    c.exp = exp;
    c.Recalculate(0);
    return c;
  }
  // Exactly these buttons count as pushed in the next frame.
  void Press(std::initializer_list<int> buttons) {
    PressOnly(keys, buttons);
  }
  // One town frame with these buttons, and its kit calls.
  std::vector<TraceCall> Frame(std::initializer_list<int> buttons = {}) {
    Press(buttons);
    kit::test::StartRecording();
    town.Run();
    return ParseTrace(kit::test::StopRecording());
  }
  // Runs frames until the running cover has handed over and uncovered.
  void Settle() {
    for (int i = 0; i < 80 && system.transitionMode != TransitionNone; ++i) Frame();
  }
  // The sound effects a frame played, in order.
  static std::vector<int> Sounds(const std::vector<TraceCall>& calls) {
    std::vector<int> sounds;
    for (const std::string& a : ArgsOf(calls, "PlaySoundHandle")) {
      const int handle = std::stoi(a);
      if (handle >= kSelect && handle <= kSkillUp) sounds.push_back(handle);
    }
    return sounds;
  }
  // The texts a frame drew, as "x,y,text".
  static std::vector<std::string> Texts(const std::vector<TraceCall>& calls) {
    std::vector<std::string> texts;
    for (const std::string& a : ArgsOf(calls, "DrawTextFormat")) {
      const auto colour = a.find(',', a.find(',') + 1);
      const auto text = a.find(',', colour + 1);
      // The text is quoted in the trace.
      texts.push_back(a.substr(0, colour) + "," + a.substr(text + 2, a.size() - text - 3));
    }
    return texts;
  }
  static bool Drew(const std::vector<TraceCall>& calls, const std::string& xyText) {
    const auto texts = Texts(calls);
    return std::find(texts.begin(), texts.end(), xyText) != texts.end();
  }
  // Opens facility f from the main menu through its cover.
  void Enter(int f) {
    town.mainCursor = f - 1;
    Frame({ButtonDecide});
    Settle();
    ASSERT_EQ(town.facility, f);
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
