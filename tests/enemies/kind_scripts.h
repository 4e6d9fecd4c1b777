// Table-driven checks of the kinds' action scripts: one row per case with
// the front, the hit points, the scripted rolls and the pick expected.
#pragma once

#include <utility>
#include <vector>

#include "enemy_fixture.h"

struct ScriptCase {
  int kind;
  const char* front;     // 'x' occupied, '.' empty
  int hp;                // -1: full
  std::vector<int> rolls;
  int spell;
  int target;            // Unwritten: left alone
};

// Every roll of these scripts is a RandomUpTo(99), drawn exactly as scripted.
class KindScripts : public EnemyTest {
 protected:
  void Check(const std::vector<ScriptCase>& cases) {
    for (const ScriptCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "kind " << c.kind << " front " << c.front << " rolls "
                                      << testing::PrintToString(c.rolls));
      CEnemy& e = Build(c.kind);
      if (c.hp >= 0) e.hp = c.hp;
      Front(c.front);
      const Choice got = Choose(e, c.rolls);
      EXPECT_EQ(got.casts, std::vector<int>{c.spell});
      EXPECT_EQ(got.targetSlot, c.target);
      EXPECT_EQ(got.maxima, std::vector<int>(c.rolls.size(), 99));
      EXPECT_TRUE(got.rollsUsed);
    }
  }
};

// One turn of a script that keeps state from turn to turn: the rolls drawn
// (every one a RandomUpTo(99)), the pick, and the state words afterwards.
struct Turn {
  std::vector<int> rolls;
  int spell, target;
  int step, count;  // work[3] and work[4]
};

class StatefulScripts : public KindScripts {
 protected:
  void Turns(CEnemy& e, const std::vector<Turn>& turns) {
    int n = 0;
    for (const Turn& t : turns) {
      SCOPED_TRACE(testing::Message() << "turn " << ++n << " rolls " << testing::PrintToString(t.rolls));
      const Choice got = Choose(e, t.rolls);
      EXPECT_EQ(got.casts, std::vector<int>{t.spell});
      EXPECT_EQ(got.targetSlot, t.target);
      EXPECT_EQ(got.maxima, std::vector<int>(t.rolls.size(), 99));
      EXPECT_TRUE(got.rollsUsed);
      EXPECT_EQ(e.work[3], t.step);
      EXPECT_EQ(e.work[4], t.count);
    }
  }
};


// Bosses that look at the other enemy slots: the kind under test stands in
// `slot`, and the other slots hold the allies the case names.
class AllyScripts : public KindScripts {
 protected:
  // Allies: one kind per enemy slot, -1 for an empty slot; the kind under
  // test goes in `slot` whatever the list says there.
  CEnemy& Place(int kind, int slot, std::vector<int> allies) {
    for (int s = 0; s < kEnemySlots; ++s) {
      battle.enemy[s].reset();
      for (int& b : battle.enemyBuff[s]) b = 0;
      if (s != slot && allies[s] >= 0) battle.CreateEnemy(allies[s], s);
    }
    battle.CreateEnemy(kind, slot);
    return *battle.enemy[slot];
  }

  struct AllyCase {
    std::vector<int> allies;
    std::vector<int> rolls;
    int spell, target;
  };

  void CheckAt(int kind, int slot, const char* front, const std::vector<AllyCase>& cases, int max = 99) {
    Front(front);
    for (const AllyCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " allies " << testing::PrintToString(c.allies)
                                      << " rolls " << testing::PrintToString(c.rolls));
      CEnemy& e = Place(kind, slot, c.allies);
      const Choice got = Choose(e, c.rolls, slot);
      EXPECT_EQ(got.casts, std::vector<int>{c.spell});
      EXPECT_EQ(got.targetSlot, c.target);
      EXPECT_EQ(got.maxima, std::vector<int>(c.rolls.size(), max));
      EXPECT_TRUE(got.rollsUsed);
    }
  }
};

// A case of a script with state: `work` words set before the turn, the pick,
// the maxima of the rolls and `work` words expected after it.
struct StateCase {
  const char* front;
  int hp;  // -1: full
  std::vector<std::pair<int, int>> before;  // (word, value)
  std::vector<int> rolls;
  int spell, target;
  std::vector<int> maxima;                  // empty: every roll a RandomUpTo(99)
  std::vector<std::pair<int, int>> after;   // (word, value)
};

class StateScripts : public AllyScripts {
 protected:
  // Builds a fresh kind `kind` in `slot` (with `allies` beside it) for every case.
  void CheckStates(int kind, int slot, const std::vector<int>& allies, const std::vector<StateCase>& cases) {
    for (const StateCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " front " << c.front << " rolls "
                                      << testing::PrintToString(c.rolls));
      CEnemy& e = Place(kind, slot, allies);
      Front(c.front);
      if (c.hp >= 0) e.hp = c.hp;
      for (const auto& [word, value] : c.before) e.work[word] = value;
      const Choice got = Choose(e, c.rolls, slot);
      EXPECT_EQ(got.casts, std::vector<int>{c.spell});
      EXPECT_EQ(got.targetSlot, c.target);
      EXPECT_EQ(got.maxima, c.maxima.empty() ? std::vector<int>(c.rolls.size(), 99) : c.maxima);
      EXPECT_TRUE(got.rollsUsed);
      for (const auto& [word, value] : c.after) EXPECT_EQ(e.work[word], value) << "work[" << word << "]";
    }
  }
};
