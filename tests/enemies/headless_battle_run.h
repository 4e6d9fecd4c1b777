// A battle in the running program with real enemy kinds: a new game, the gate
// onto floor 1 and its start scene, the M key's encounter, then a field the
// test lays out; the party attacks until the battle ends, and every enemy
// spell's play is dumped once in its middle.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../shell/gate_entry.h"
#include "../shell/headless_run.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "enemies/enemy_actions_test.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "shell/title.h"
#include "town/town.h"

inline constexpr int kMKey = 50;

// The spells the scripts asked for, in order (filled by a cast observer).
inline std::vector<int>& Picks() {
  static std::vector<int> picks;
  return picks;
}

// Rolls 0-99 from a fixed sequence (the kit holds each to its maximum), so
// the run is the same on every machine.
inline std::vector<int> FixedRolls(int count, unsigned seed = 12345u) {
  std::vector<int> rolls;
  unsigned x = seed;
  for (int i = 0; i < count; ++i) {
    x = x * 1103515245u + 12345u;
    rolls.push_back(static_cast<int>((x >> 16) % 100));
  }
  return rolls;
}

// From the title to an active battle whose enemy slots are empty, for the
// test to fill. Fatal failures return early; the caller checks IsActive.
inline void OpenEncounter(const Scenes& s) {
  CBattle& battle = *s.battle;
  const FrameRunner frames{s};
  NewGameToTown(s, frames);
  if (::testing::Test::HasFatalFailure()) return;
  MeetFloorOneEncounter(s);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(battle.IsActive(), 1);
  battle.CreateFormation();
  battle.formationReady = 1;
  for (auto& e : battle.enemy) e.reset();
}

// A battle test in the running program (the caller has checked that the game
// folder is laid out): the casts the scripts ask for go into Picks(), emptied
// first; OpenEncounter, then `play` with the active battle. A battle that has
// ended leaves its floor released; the kit's scripting and input are undone.
inline void InEncounter(const std::function<void(const Scenes&)>& play) {
  GameFolderRun run;
  kit::test::ScriptRandom({0, 0});
  const CastObserver previous = ObserveCasts([](int n) { Picks().push_back(n); });
  Picks().clear();
  WithScenes(1, [&](const Scenes& s) {
    OpenEncounter(s);
    ASSERT_EQ(s.battle->IsActive(), 1);
    play(s);
    if (::testing::Test::HasFatalFailure()) return;
    if (s.battle->IsActive() == 0) s.dungeon->ReleaseFloor();
  });
  ObserveCasts(previous);
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

struct BattleOutcome {
  std::map<int, int> played;  // spell -> enemy plays
  bool victory = false;
  bool defeat = false;
};

// The party attacks whenever the menu is up, until the battle ends; each
// enemy spell's play is dumped as "<tag>_spell<n>.png" on its frame 56.
inline BattleOutcome PlayOut(const Scenes& s, const std::string& tag) {
  CBattle& battle = *s.battle;
  const FrameRunner frames{s};
  BattleOutcome out;
  std::set<int> dumped;
  bool menuSeen = false;
  for (int i = 0; i < 20000 && battle.IsActive() == 1; ++i) {
    bool tap = false;
    if (battle.phase == PhaseCommand) {
      menuSeen = menuSeen || battle.menuSlide == 8;
      tap = menuSeen && i % 2 == 0;
    }
    if (battle.phase == PhaseVictory) {
      out.victory = true;
      tap = battle.resultFrame >= 80 && i % 2 == 0;
    }
    if (battle.phase == PhaseDefeat) {
      out.defeat = true;
      break;
    }
    const bool enemyPlay = battle.phase == PhaseAction && battle.actionStage == StageAnimate &&
                           battle.actorSide == 1 && battle.currentSpell != nullptr && !Picks().empty();
    const int spell = enemyPlay ? Picks().back() : -1;
    if (enemyPlay && battle.actionFrame == 1) ++out.played[spell];
    frames(1, tap ? kPadButton1 : 0);
    if (enemyPlay && battle.actionFrame == 56 && dumped.insert(spell).second) {
      DumpScreen((tag + "_spell" + std::to_string(spell) + ".png").c_str());
    }
  }
  return out;
}
