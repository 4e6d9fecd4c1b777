// Ivrelle's second version, kind 213, in the running program at battle 68's
// place: worn below its phase thresholds, it calls its three followers one
// turn after another through the gates 410, 411 and 412, and the followers
// stand in slots 1-3 at the gates' places. Each gate's play is dumped while
// its flash rises, and the field once all three stand.
#include <string>
#include <vector>

#include "enemies/enemy_actions_test.h"
#include "headless_battle_run.h"

namespace headless_kind213_test {

TEST(HeadlessRun, Kind213CallsItsFollowersThroughTheGates) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  InEncounter([&](const Scenes& s) {
    CBattle& battle = *s.battle;
    battle.CreateEnemy(213, 0);
    ASSERT_NE(battle.enemy[0], nullptr);
    battle.enemyPos[0] = {320, 178};
    // Below all three thresholds (105, 104 and 103 million): each of its
    // turns takes it one phase on, with one gate.
    battle.enemy[0]->hp = 102500000;
    // The party outlasts the followers' blows for the length of the test.
    for (int slot = 0; slot < 4; ++slot) {
      if (s.party->formation[slot] == kEmptySlot) continue;
      CChara& c = *s.party->chara[s.party->formation[slot]];
      c.maxHp = c.hp = 1000000000;
    }
    const FrameRunner frames{s};
    frames(1, 0);
    DumpScreen("kind213_field.png");

    kit::test::ScriptRandom(FixedRolls(200000, 6813u));
    std::vector<int> gates;
    bool menuSeen = false;
    for (int i = 0; i < 40000 && battle.IsActive() == 1 && battle.enemy[3] == nullptr; ++i) {
      bool tap = false;
      if (battle.phase == PhaseCommand) {
        menuSeen = menuSeen || battle.menuSlide == 8;
        tap = menuSeen && i % 2 == 0;
      }
      ASSERT_NE(battle.phase, PhaseDefeat);
      const bool enemyPlay = battle.phase == PhaseAction && battle.actionStage == StageAnimate &&
                             battle.actorSide == 1 && battle.currentSpell != nullptr && !Picks().empty();
      const int spell = enemyPlay ? Picks().back() : -1;
      const bool gate = spell >= 410 && spell <= 412;
      if (gate && battle.actionFrame == 1) {
        gates.push_back(spell);
        EXPECT_EQ(battle.actorSlot, 0);
      }
      frames(1, tap ? kPadButton1 : 0);
      if (gate && battle.actionFrame == 45) DumpScreen(("kind213_spell" + std::to_string(spell) + ".png").c_str());
    }
    // Let the last gate's play end on screen.
    frames(40, 0);
    DumpScreen("kind213_followers.png");
    EXPECT_EQ(gates, (std::vector<int>{410, 411, 412}));
    const int kinds[4] = {213, 214, 215, 216};
    const ScreenPos places[4] = {{320, 178}, {490, 165}, {143, 165}, {317, 72}};
    for (int slot = 0; slot < 4; ++slot) {
      ASSERT_NE(battle.enemy[slot], nullptr) << slot;
      EXPECT_EQ(battle.enemy[slot]->kind, kinds[slot]);
      EXPECT_EQ(battle.enemyPos[slot].x, places[slot].x);
      EXPECT_EQ(battle.enemyPos[slot].y, places[slot].y);
    }
    // Past its first phase: the third gate left it at phase 3's 3,000,000.
    EXPECT_LE(battle.enemy[0]->hp, 3000000);
  });
}

}  // namespace headless_kind213_test
