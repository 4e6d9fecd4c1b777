// Kinds 209 and 210, two bosses fought alone: the pass counters that pick
// their ladders, the chance rolls drawn only where they count, and every rung
// at its bounds.
#include "enemy_fixture.h"

namespace bosses_209_210_test {

class LoneBosses : public EnemyTest {
 protected:
  struct Case {
    int passes;  // work[3] before the turn
    int hp;      // -1: full
    std::vector<int> rolls;
    int spell;
    int target;
  };

  // Every choice of these kinds comes from its first pass; `opened` presets
  // kind 210's first-turn flag.
  void Check(int kind, int opened, const std::vector<Case>& cases) {
    CEnemy& e = Build(kind);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " passes " << c.passes << " hp " << c.hp << " rolls "
                                      << testing::PrintToString(c.rolls));
      e.hp = c.hp < 0 ? e.maxHp : c.hp;
      e.work[3] = c.passes;
      e.work[4] = opened;
      const Choice got = Choose(e, c.rolls);
      EXPECT_EQ(got.casts, std::vector<int>{c.spell});
      EXPECT_EQ(got.targetSlot, c.target);
      EXPECT_EQ(got.maxima, std::vector<int>(c.rolls.size(), 99));
      EXPECT_TRUE(got.rollsUsed);
      EXPECT_EQ(e.work[3], c.passes + 1);
      EXPECT_EQ(e.work[kWorkActionRoll], c.rolls.front());
    }
  }
};

TEST_F(LoneBosses, Kind209) {
  Check(209, 0, {
      // The first pass and every fourth after it: spell 398 on itself,
      // whatever its hit points, with no chance roll.
      {0, -1, {50}, 398, 0},
      {0, 1, {50}, 398, 0},
      {4, -1, {0}, 398, 0},
      {8, 100, {99}, 398, 0},
      // Below 480,000 hp the last resort comes without a chance roll.
      {1, 479999, {0}, 408, 0},
      {2, 479999, {99}, 408, 0},
      {3, 1, {50}, 408, 0},
      // From 480,000 up a chance roll below 40 takes it.
      {1, 480000, {0, 39}, 408, 0},
      {2, -1, {99, 0}, 408, 0},
      // Ladder A on passes 2, 6, 10, ...
      {1, -1, {0, 40}, 349, 0},
      {1, -1, {19, 99}, 349, 0},
      {1, -1, {20, 40}, 350, 0},
      {5, -1, {39, 40}, 350, 0},
      {1, -1, {40, 40}, 173, 0},
      {1, -1, {59, 40}, 173, 0},
      {1, -1, {60, 40}, 353, 0},
      {1, -1, {79, 40}, 353, 0},
      {1, -1, {80, 40}, 359, 0},
      {9, 480000, {99, 40}, 359, 0},
      // Ladder B on the passes of remainder 3 and 0.
      {2, -1, {0, 40}, 383, 0},
      {3, -1, {9, 40}, 383, 0},
      {2, -1, {10, 40}, 357, 0},
      {2, -1, {19, 40}, 357, 0},
      {2, -1, {20, 40}, 348, 0},
      {2, -1, {29, 40}, 348, 0},
      {2, -1, {30, 40}, 347, 0},
      {2, -1, {39, 40}, 347, 0},
      {2, -1, {40, 40}, 301, 0},
      {2, -1, {59, 40}, 301, 0},
      {2, -1, {60, 40}, 177, 0},
      {2, -1, {79, 40}, 177, 0},
      {2, -1, {80, 40}, 140, 0},
      {7, -1, {99, 40}, 140, 0},
  });
}

TEST_F(LoneBosses, Kind210) {
  Check(210, 1, {
      // Passes 1-4 of every ten: ladder A.
      {0, -1, {0}, 303, 0},
      {1, -1, {24}, 303, 0},
      {2, -1, {25}, 368, 0},
      {3, -1, {49}, 368, 0},
      {10, -1, {50}, 356, 0},
      {0, -1, {74}, 356, 0},
      {0, -1, {75}, 369, 0},
      {0, -1, {99}, 369, 0},
      // Passes 5 and 10: its opening move.
      {4, -1, {0}, 319, 0},
      {9, -1, {99}, 319, 0},
      {19, -1, {50}, 319, 0},
      // Passes 6-9: ladder B.
      {5, -1, {0}, 322, 0},
      {6, -1, {24}, 322, 0},
      {7, -1, {25}, 324, 0},
      {8, -1, {49}, 324, 0},
      {5, -1, {50}, 199, 0},
      {5, -1, {74}, 199, 0},
      {5, -1, {75}, 178, 0},
      {15, -1, {99}, 178, 0},
      // Below 200,000 hp a chance roll below 40 takes spell 409.
      {1, 199999, {0, 39}, 409, 0},
      {4, 1, {99, 0}, 409, 0},
      {1, 199999, {0, 40}, 303, 0},
      {4, 199999, {99, 99}, 319, 0},
      {1, 200000, {0}, 303, 0},
  });
}

TEST_F(LoneBosses, Kind210OpensWithSpell319OnceWhateverItsHitPoints) {
  CEnemy& e = Build(210);
  e.hp = 100000;
  Choice got = Choose(e, {60});
  EXPECT_EQ(got.casts, std::vector<int>{319});
  EXPECT_EQ(got.targetSlot, 0);
  EXPECT_EQ(got.maxima, std::vector<int>{99});
  EXPECT_EQ(e.work[3], 1);
  EXPECT_EQ(e.work[4], 1);
  EXPECT_EQ(e.work[kWorkActionRoll], 60);
  // Its second turn: pass 2, ladder A, the chance roll drawn below 200,000.
  got = Choose(e, {60, 40});
  EXPECT_EQ(got.casts, std::vector<int>{356});
  EXPECT_EQ(got.maxima, (std::vector<int>{99, 99}));
  EXPECT_EQ(e.work[3], 2);
  EXPECT_EQ(e.work[4], 1);
}

// Turns 1-10 of kind 209 at full hit points, with chance rolls of 40 or more.
TEST_F(LoneBosses, Kind209FirstTenTurns) {
  CEnemy& e = Build(209);
  const int expected[10] = {398, 349, 383, 383, 398, 349, 383, 383, 398, 349};
  for (int turn = 1; turn <= 10; ++turn) {
    const bool self = turn % 4 == 1;
    const Choice got = Choose(e, self ? std::vector<int>{0} : std::vector<int>{0, 40});
    EXPECT_EQ(got.casts, std::vector<int>{expected[turn - 1]}) << turn;
    EXPECT_EQ(got.targetSlot, 0);
  }
  EXPECT_EQ(e.work[3], 10);
}

}  // namespace bosses_209_210_test
