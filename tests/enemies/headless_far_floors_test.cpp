// Random battles of floors 21 and 28 in the running program with their real
// kinds: after the M key's encounter the field is replaced by the list that
// the floor's table draws, and the party attacks until the battle ends. The
// field's scripts choose, and every enemy spell's play is dumped once.
#include <string>

#include "battle/formation.h"
#include "enemies/enemy_actions_test.h"
#include "headless_battle_run.h"

namespace headless_far_floors_test {

void RunFloorBattle(int floor) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  const std::string tag = "floor" + std::to_string(floor);
  InEncounter([&](const Scenes& s) {
    CBattle& battle = *s.battle;
    kit::test::ScriptRandom(FixedRolls(1, 777u + floor));
    const FormationChoice choice = ChooseFormation(0, floor, 25, 25, 0, 0);
    ASSERT_NE(choice.list, nullptr);
    for (const Placement& p : choice.list->Placements()) {
      battle.CreateEnemy(p.kind, p.slot);
      ASSERT_NE(battle.enemy[p.slot], nullptr) << p.kind;
      battle.enemyPos[p.slot] = {p.x, p.y};
    }
    FrameRunner{s}(1, 0);
    DumpScreen((tag + "_field.png").c_str());

    kit::test::ScriptRandom(FixedRolls(200000, 12345u + floor));
    const BattleOutcome out = PlayOut(s, tag);
    EXPECT_FALSE(Picks().empty());
    EXPECT_FALSE(out.played.empty());
    EXPECT_TRUE(out.victory || out.defeat);
  });
}

TEST(HeadlessRun, AFloor21BattleWithItsRealKinds) { RunFloorBattle(21); }
TEST(HeadlessRun, AFloor28BattleWithItsRealKinds) { RunFloorBattle(28); }

}  // namespace headless_far_floors_test
