// A battle wired to real peers, with fixture enemies and spells of the tests'
// own, so that every rule can be driven and checked without content classes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "../shell/scene_fixture.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "kit/kit_test.h"
#include "party/equip.h"
#include "party/party.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "town/town.h"

// The numbers of the characters' spells, 1-99 and 201-298; the others are
// the enemies' (the basic attack, 0, is both sides').
inline bool PartySpell(int no) { return (no >= 1 && no <= 99) || (no >= 201 && no <= 298); }

// A spell with the basic attack's parameters that ends on a chosen frame and
// records the frames it was played.
class TestSpell : public CSpell {
 public:
  explicit TestSpell(CBattle* b, int lastFrame = 60) : last(lastFrame) {
    battle = b;
    name = "test";
    targetSide = SideOpposing;
    scope = ScopeOne;
    attackRate = 100;
    defenseRate = 50;
    power = 100;
    multiplier = 100;
    accuracy = 100;
    gaugeAfter = 5000;
  }
  int Play(int frame) override {
    played.push_back(frame);
    return frame == last ? 1 : 0;
  }
  int last;
  std::vector<int> played;
};

// An enemy whose turn runs whatever the test asks for.
class TestEnemy : public CEnemy {
 public:
  explicit TestEnemy(CBattle* b) {
    battle = b;
    name = "dummy";
    hp = maxHp = 1000;
    attack = 100;
    defense = 40;
    agility = 100;
    dropItem = kNoItem;
  }
  void ChooseAction() override {
    ++turns;
    if (choose) choose();
  }
  std::function<void()> choose;
  int turns = 0;
};

class BattleTest : public ::testing::Test {
 protected:
  BattleTest() {
    party.SetSystem(&system);
    party.SetEquip(&equip);
    battle.SetKeyInput(&keys)->SetSystem(&system)->SetParty(&party)->SetTown(&town);
    battle.SetDungeon(&dungeon)->SetEventList(&events);
    dungeon.SetBattle(&battle);  // the dungeon releases the floor's panorama in the battle
    town.SetParty(&party)->SetSystem(&system)->SetKeyInput(&keys);
    system.transitionMode = TransitionNone;
    for (int& f : party.formation) f = kEmptySlot;
    for (int k = 0; k < kCharaCount; ++k) {
      party.joined[k] = 0;
      Neutral(*party.chara[k]);
    }
    for (int i = 0; i < kItemCount; ++i) party.itemOwned[i] = party.itemSeen[i] = 0;
    party.skillPts = 0;
    party.battleCount = 0;
    party.musicSet = 0;
    battle.formationReady = 1;  // the tests place their own enemies
  }
  ~BattleTest() override { kit::test::StopScriptingRandom(); }

  static void Neutral(CChara& c) {
    c.hp = c.maxHp = 1000;
    c.sp = c.maxSp = 100;
    c.tp = c.maxTp = 10;
    c.attack = 100;
    c.defense = 40;
    c.magic = c.spirit = 0;
    c.agility = 100;
    for (int& r : c.resist) r = 100;
    c.poisonResist = c.paralysisResist = c.silenceResist = c.deathResist = c.debuffResist = 0;
    c.recoveryRate = 10;
    c.exp = 0;
    c.battleCount = 0;
  }

  CChara& Put(int slot, int chara) {
    party.formation[slot] = chara;
    party.joined[chara] = 1;
    return *party.chara[chara];
  }

  // An enemy of class E (a TestEnemy or one of its kin) in `slot`, owned by
  // the battle.
  template <class E = TestEnemy>
  E& PutEnemy(int slot) {
    auto owned = std::make_unique<E>(&battle);
    E& e = *owned;
    battle.enemy[slot] = std::move(owned);
    return e;
  }

  // A spell of class S as the battle's current spell, owned by the battle.
  template <class S, class... Args>
  S& HoldSpell(Args&&... args) {
    auto owned = std::make_unique<S>(&battle, std::forward<Args>(args)...);
    S& s = *owned;
    battle.currentSpell = std::move(owned);
    return s;
  }

  TestSpell& Act(int actorSide, int actorSlot, int targetSlot, int lastFrame = 60) {
    TestSpell& s = HoldSpell<TestSpell>(lastFrame);
    battle.actorSide = actorSide;
    battle.actorSlot = actorSlot;
    battle.targetSlot = targetSlot;
    battle.phase = PhaseAction;
    battle.actionStage = StageAnimate;
    battle.actionFrame = 0;
    return s;
  }

  // From the action's first step (cost and targets) to its HP changes, made
  // as the play ends, and the result stage's first step.
  void RunToResult() {
    battle.ResolveAction();
    battle.StartResultStage();
    battle.ResolveAction();
  }

  // Clears what one case of a table left: the spell, the enemies and every
  // per-slot and per-target word.
  void NextCase() {
    battle.currentSpell.reset();
    for (auto& e : battle.enemy) e.reset();
    for (int j = 0; j < kTargetSlots; ++j) {
      battle.targeted[j] = battle.damage[j] = battle.hit[j] = battle.died[j] = 0;
      for (int& w : battle.ailmentChanged[j]) w = 0;
      for (int& w : battle.buffChanged[j]) w = 0;
    }
    for (auto& row : battle.partyBuff)
      for (int& w : row) w = 0;
    for (auto& row : battle.enemyBuff)
      for (int& w : row) w = 0;
    for (auto& row : battle.partyAilment)
      for (int& w : row) w = 0;
    for (auto& row : battle.enemyAilment)
      for (int& w : row) w = 0;
  }

  void Press(int button) {
    for (auto& b : keys.button) b.pushed = 0;
    if (button != 0) keys.button[button - 1].pushed = 1;
  }

  HeadlessKit kit;
  CKeyInput keys;
  CSystem system;
  CEquip equip;
  CParty party;
  CTown town;
  CDungeon dungeon;
  CEventList events;
  CBattle battle;
};
