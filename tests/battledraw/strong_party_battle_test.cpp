// A battle of a party raised to level 999 through the shrine, in the running
// program: the command menu slid in and a member's action with its name and
// spell label in place, each dumped as a picture of the build, every text
// reading cleanly over the six-digit figures of the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../raise_party.h"
#include "../shell/gate_entry.h"
#include "../shell/headless_run.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "dungeon/dungeon.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/town.h"

namespace strong_party_battle_test {

TEST(StrongPartyBattle, CommandMenuAndActionLabelsOverALevel999Panel) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::WatchTexts(true);
  kit::test::ScriptRandom({0, 0});

  WithScenes(1, [&](const Scenes& s) {
    CBattle& battle = *s.battle;
    CParty& party = *s.party;
    const FrameRunner frames{s};
    NewGameToTown(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    for (int slot = 0; slot < kFrontSlots; ++slot) {
      party.joined[slot] = 1;
      party.formation[slot] = slot;
    }
    raise_party::RaiseParty(*s.town, 999);
    ASSERT_GE(party.Chara(0).maxHp, 100000);

    MeetFloorOneEncounter(s);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(battle.IsActive(), 1);
    kit::test::ScriptRandom(std::vector<int>(100000, 50));

    // The command menu of each member in turn, and the attack's labels of
    // each, the names at rest (from the play's eighth frame).
    int menus = 0, labels = 0;
    bool menuShown = false;
    for (int i = 0; i < 4000 && battle.IsActive() == 1 && (menus < 4 || labels < 4); ++i) {
      bool tap = false;
      if (battle.phase == PhaseCommand) {
        if (battle.commandState == InputMain && battle.menuSlide == 8 && !menuShown) {
          DumpScreen(("strong_battle_command" + std::to_string(battle.actorSlot) + ".png").c_str());
          ++menus;
          menuShown = true;
        }
        tap = menuShown && i % 2 == 0;
      } else {
        menuShown = false;
      }
      if (battle.phase == PhaseAction && battle.actionStage == StageAnimate && battle.actorSide == 0 &&
          battle.actionFrame == 10) {
        DumpScreen(("strong_battle_action" + std::to_string(battle.actorSlot) + ".png").c_str());
        ++labels;
      }
      if (battle.phase == PhaseVictory) tap = i % 2 == 0;
      frames(1, tap ? kPadButton1 : 0);
    }
    EXPECT_GE(menus, 2);
    EXPECT_GE(labels, 2);
    s.dungeon->ReleaseFloor();
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

}  // namespace strong_party_battle_test
