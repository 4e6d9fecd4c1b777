// Choices of enemy kinds as a table: the kind in its slot, the enemies
// beside it, its hit points, presets of its `work`, the enemy side's
// modifiers, the party's front and the scripted rolls, with the spell and
// target slot it must choose.
#pragma once

#include <utility>
#include <vector>

#include "enemy_fixture.h"

struct Other {
  int kind;
  int slot;
  int hp;  // -1: full
};
struct BuffPreset {
  int slot, buff, value;
};

struct Case {
  int kind;
  int slot;
  std::vector<Other> others;
  int hp;  // -1: full
  std::vector<std::pair<int, int>> work;  // presets
  std::vector<BuffPreset> buffs;
  const char* front;
  std::vector<int> rolls;
  int spell;
  int target;
  std::vector<int> maxima = {};  // empty: every roll a RandomUpTo(99)
};

class ScriptCases : public EnemyTest {
 protected:
  // Builds the case with every kind shifted by `shift` (101 for the third
  // versions) and checks one choice.
  CEnemy& Run(const Case& c, int shift = 0) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind + shift << " rolls " << testing::PrintToString(c.rolls));
    NextCase();
    battle.CreateEnemy(c.kind + shift, c.slot);
    CEnemy& e = *battle.enemy[c.slot];
    for (const Other& o : c.others) {
      battle.CreateEnemy(o.kind + shift, o.slot);
      if (o.hp >= 0) battle.enemy[o.slot]->hp = o.hp;
    }
    if (c.hp >= 0) e.hp = c.hp;
    for (const auto& [word, value] : c.work) e.work[word] = value;
    for (int s = 0; s < kEnemySlots; ++s) {
      for (int& b : battle.enemyBuff[s]) b = 0;
    }
    for (const BuffPreset& b : c.buffs) battle.enemyBuff[b.slot][b.buff] = b.value;
    Front(c.front);
    const Choice got = Choose(e, c.rolls, c.slot);
    EXPECT_EQ(got.casts, std::vector<int>{c.spell});
    EXPECT_EQ(got.targetSlot, c.target);
    EXPECT_EQ(got.maxima, c.maxima.empty() ? std::vector<int>(c.rolls.size(), 99) : c.maxima);
    EXPECT_TRUE(got.rollsUsed);
    return e;
  }
  void Check(const std::vector<Case>& cases, int shift = 0) {
    for (const Case& c : cases) Run(c, shift);
  }
};

