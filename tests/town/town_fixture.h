// The town and the camp menu wired to real peers in a fresh game folder with
// the new-game set, and helpers to press buttons and record kit calls.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../shell/scene_fixture.h"
#include "../shell/temp_dir.h"
#include "../shell/trace.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "kit/kit_test.h"
#include "party/equip.h"
#include "party/party.h"
#include "savedata/new_game.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "town/menu.h"
#include "town/town.h"

// Wires a town, dungeon, camp menu, battle and event list to one another and to one shared system,
// party and key input, so a test can call the real scenes directly. The temporary folder must come
// first in SetUp, because the data folder is installed there and the party is then loaded from it.
// A test sets the buttons with Press, runs a scene call inside Record and examines the parsed kit
// calls it returns.
class TownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::test::InitHeadless();
    dir_ = std::make_unique<TempDir>();
    ASSERT_TRUE(savedata::InstallDataFolder());
    system_ = std::make_unique<CSystem>();
    party_ = std::make_unique<CParty>();
    // The party gets its system and equipment before Load is called on it.
    party_->SetSystem(system_.get());
    party_->SetEquip(&equip);
    party_->Load(kDataSlot);
    events_ = std::make_unique<CEventList>();
    CSystem* sys = system_.get();
    CParty* p = party_.get();
    CEventList* ev = events_.get();
    town.SetKeyInput(&keys)->SetParty(p)->SetSystem(sys)->SetMenu(&menu)->SetDungeon(&dungeon);
    town.SetBattle(&battle)->SetEventList(ev);
    dungeon.SetKeyInput(&keys)->SetSystem(sys)->SetParty(p)->SetTown(&town)->SetMenu(&menu);
    dungeon.SetBattle(&battle)->SetEventList(ev);
    menu.SetKeyInput(&keys)->SetSystem(sys)->SetParty(p)->SetTown(&town)->SetDungeon(&dungeon);
    menu.SetBattle(&battle);
    battle.SetKeyInput(&keys)->SetSystem(sys)->SetTown(&town)->SetParty(p)->SetDungeon(&dungeon);
    battle.SetEventList(ev);
    ev->SetSystem(sys)->SetKeyInput(&keys)->SetParty(p)->SetTown(&town)->SetDungeon(&dungeon);
    ev->SetBattle(&battle);
    // With no transition under way, a test's first frame is not part of a fade.
    sys->transitionMode = TransitionNone;
    sys->transitionFrame = 0;
  }
  void TearDown() override {
    kit::test::ClearInput();
    // Released in the reverse order of creation, since the event list points at the party and the
    // party at the system; the folder goes last.
    events_.reset();
    party_.reset();
    system_.reset();
    dir_.reset();
  }

  CParty& party() { return *party_; }
  CSystem& system() { return *system_; }
  CEventList& events() { return *events_; }

  // Exactly these buttons count as pushed until the next call.
  void Press(std::initializer_list<int> buttons) {
    PressOnly(keys, buttons);
  }
  // The kit calls of one call of f.
  template <typename F>
  std::vector<TraceCall> Record(F f) {
    kit::test::StartRecording();
    f();
    return ParseTrace(kit::test::StopRecording());
  }
  // The sound handles played once from the top.
  static std::vector<std::string> Sounds(const std::vector<TraceCall>& calls) {
    return ArgsOf(calls, "PlaySoundHandle");
  }
  // The argument text of such a call as the trace holds it: sound 12 gives "12,1,1".
  static std::string Once(int sound) { return std::to_string(sound) + ",1,1"; }

  std::unique_ptr<TempDir> dir_;
  CKeyInput keys;
  CEquip equip;
  std::unique_ptr<CSystem> system_;
  std::unique_ptr<CParty> party_;
  std::unique_ptr<CEventList> events_;
  CTown town;
  CDungeon dungeon;
  CMenu menu;
  CBattle battle;
};
