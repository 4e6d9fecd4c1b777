// Table-driven checks of the kinds' action scripts: one row per case with
// the front, the hit points, the scripted rolls and the pick expected.
#pragma once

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

