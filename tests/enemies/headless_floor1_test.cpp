// A battle of floor 1 in the running program with its real kinds: a new game,
// the M key's encounter, then the four kinds 0, 3, 4 and 5 on the field; the
// party attacks until the battle ends. Every enemy spell's play is dumped once
// in its middle, and the scripts' picks are checked against what was played.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../shell/headless_run.h"
#include "../shell/gate_entry.h"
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
#include "headless_kinds.h"

namespace {

constexpr int kMKey = 50;

TEST(HeadlessRun, AFloorOneBattleWithItsRealKinds) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0, 0});
  const CastObserver previous = ObserveCasts([](int n) { Picks().push_back(n); });
  Picks().clear();

  WithScenes(1, [&](const Scenes& s) {
    CBattle& battle = *s.battle;
    CDungeon& dungeon = *s.dungeon;
    const FrameRunner frames{s};

    frames(190, 0);
    frames(1, kPadButton1);
    frames(61, 0);
    ASSERT_EQ(s.system->gameMode, GameModePlay);
    SkipTownOpening(s);
    frames(30, 0);
    EnterFloorOne(s);
    frames(40, 0);
    // A new game's entry cell holds floor 1's start scene: its banner, then
    // nine pages, each closed by decide.
    ASSERT_EQ(s.eventList->running, 1);
    frames(190, 0);
    for (int page = 0; page < 9; ++page) {
      frames(1, kPadButton1);
      frames(1, 0);
    }
    ASSERT_EQ(s.eventList->running, 0);
    frames(1, 0, {kMKey});
    frames(1, kPadUp);
    frames(10, 0);
    for (int i = 0; i < 200 && battle.IsActive() == 0; ++i) frames(1, 0);
    ASSERT_EQ(battle.IsActive(), 1);

    // The field: four of floor 1's kinds in the row of a four-enemy list.
    battle.CreateFormation();
    battle.formationReady = 1;
    for (CEnemy*& e : battle.enemy) {
      delete e;
      e = nullptr;
    }
    const int kinds[4] = {0, 3, 4, 5};
    const ScreenPos row[4] = {{120, 210}, {255, 180}, {390, 180}, {525, 210}};
    for (int slot = 0; slot < 4; ++slot) {
      battle.CreateEnemy(kinds[slot], slot);
      battle.enemyPos[slot] = row[slot];
      ASSERT_NE(battle.enemy[slot], nullptr);
    }
    frames(1, 0);
    DumpScreen("floor1_field.png");

    kit::test::ScriptRandom(FixedRolls(200000, 12345u));
    std::set<int> dumped;
    std::map<int, int> played;  // spell -> enemy plays
    bool victory = false;
    bool menuSeen = false;
    for (int i = 0; i < 20000 && battle.IsActive() == 1; ++i) {
      bool tap = false;
      if (battle.phase == PhaseCommand) {
        menuSeen = menuSeen || battle.menuSlide == 8;
        tap = menuSeen && i % 2 == 0;
      }
      if (battle.phase == PhaseVictory) {
        victory = true;
        tap = battle.resultFrame >= 80 && i % 2 == 0;
      }
      if (battle.phase == PhaseDefeat) break;
      const bool enemyPlay = battle.phase == PhaseAction && battle.actionStage == StageAnimate &&
                             battle.actorSide == 1 && battle.currentSpell != nullptr && !Picks().empty();
      const int spell = enemyPlay ? Picks().back() : -1;
      if (enemyPlay && battle.actionFrame == 1) ++played[spell];
      frames(1, tap ? kPadButton1 : 0);
      if (enemyPlay && battle.actionFrame == 56 && dumped.insert(spell).second) {
        DumpScreen(("floor1_spell" + std::to_string(spell) + ".png").c_str());
      }
    }
    // Every pick the scripts made is a spell of their kinds, and the field's
    // own spells were played.
    for (int n : Picks()) EXPECT_TRUE(n == 0 || n == 100 || n == 101 || n == 102 || n == 104) << n;
    EXPECT_GE(played.size(), 3u);
    EXPECT_TRUE(victory || battle.phase == PhaseDefeat);
    if (battle.IsActive() == 0) dungeon.ReleaseFloor();
  });
  ObserveCasts(previous);
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

}  // namespace
