// A battle with a real party front, into which the tests build enemy kinds
// through the factory and watch what their scripts choose.
#pragma once

#include <string>
#include <vector>

#include "../battle/battle_fixture.h"
#include "enemies/enemy_actions_test.h"

// What one ChooseAction did.
struct Choice {
  std::vector<int> casts;   // spell numbers asked for, in order
  int targetSlot;           // Unwritten when the script left it alone
  std::vector<int> maxima;  // RandomUpTo maxima, in order
  bool rollsUsed;           // every scripted roll was drawn
};

inline constexpr int kUnwritten = 77;

inline std::vector<int>& Casts() {
  static std::vector<int> casts;
  return casts;
}

class EnemyTest : public BattleTest {
 protected:
  EnemyTest() {
    previous_ = ObserveCasts([](int n) { Casts().push_back(n); });
    for (int s = 0; s < kFrontSlots; ++s) Put(s, s);
  }
  ~EnemyTest() override {
    ObserveCasts(previous_);
    battle.currentSpell.reset();
  }

  // Builds the kind in enemy slot 0 (the slot the bosses stand in), as the
  // battle's factory does.
  CEnemy& Build(int kind) {
    battle.enemy[0].reset();
    battle.CreateEnemy(kind, 0);
    EXPECT_NE(battle.enemy[0], nullptr) << kind;
    return *battle.enemy[0];
  }

  // Front slots listed as 'x' hold a member, '.' are empty: "x.x.".
  void Front(const char* layout) {
    for (int s = 0; s < kFrontSlots; ++s) party.formation[s] = layout[s] == 'x' ? s : kEmptySlot;
  }

  // `actor` is the enemy's own slot, the battle's actorSlot while it chooses.
  Choice Choose(CEnemy& e, std::vector<int> rolls, int actor = 0) {
    Casts().clear();
    battle.actorSlot = actor;
    battle.targetSlot = kUnwritten;
    kit::test::ScriptRandom(std::move(rolls));
    e.ChooseAction();
    Choice c{Casts(), battle.targetSlot, kit::test::RandomMaxima(), kit::test::RandomScriptExhausted()};
    kit::test::StopScriptingRandom();
    battle.currentSpell.reset();
    return c;
  }

 private:
  CastObserver previous_;
};
