// A battle of floor 1 in the running program with its real kinds: a new game,
// the M key's encounter, then the four kinds 0, 3, 4 and 5 on the field; the
// party attacks until the battle ends. Every enemy spell's play is dumped once
// in its middle, and the scripts' picks are checked against what was played.
#include "enemies/enemy_actions_test.h"
#include "headless_battle_run.h"

namespace headless_floor1_test {

TEST(HeadlessRun, AFloorOneBattleWithItsRealKinds) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  InEncounter([&](const Scenes& s) {
    CBattle& battle = *s.battle;
    // The field: four of floor 1's kinds in the row of a four-enemy list.
    const int kinds[4] = {0, 3, 4, 5};
    const ScreenPos row[4] = {{120, 210}, {255, 180}, {390, 180}, {525, 210}};
    for (int slot = 0; slot < 4; ++slot) {
      battle.CreateEnemy(kinds[slot], slot);
      battle.enemyPos[slot] = row[slot];
      ASSERT_NE(battle.enemy[slot], nullptr);
    }
    FrameRunner{s}(1, 0);
    DumpScreen("floor1_field.png");

    kit::test::ScriptRandom(FixedRolls(200000));
    const BattleOutcome out = PlayOut(s, "floor1");
    // Every pick the scripts made is a spell of their kinds, and the field's
    // own spells were played.
    for (int n : Picks()) EXPECT_TRUE(n == 0 || n == 100 || n == 101 || n == 102 || n == 104) << n;
    EXPECT_GE(out.played.size(), 3u);
    EXPECT_TRUE(out.victory || out.defeat);
  });
}

}  // namespace headless_floor1_test
