// The camp menu in the running program, opened from the idle dungeon on
// floor 1: every screen is dumped as a picture of the build.
#include <gtest/gtest.h>

#include "../shell/headless_run.h"
#include "../shell/gate_entry.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/menu.h"
#include "town/town.h"

namespace {

TEST(CampMenuRun, EveryScreenOpenedFromTheDungeon) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0});

  WithScenes(1, [&](const Scenes& s) {
    CDungeon& dungeon = *s.dungeon;
    CMenu& menu = *s.menu;
    CParty& party = *s.party;
    s.system->gameMode = GameModePlay;
    for (int k : {0, 1, 2}) party.joined[k] = 1;
    party.formation[0] = 0;
    party.formation[1] = 1;
    party.formation[5] = 2;
    party.playSeconds = 3725;
    party.Chara(1).tp = 0;  // leaves at the rest's TP check
    for (int i : {0, 1, 2, 5}) {
      party.itemSeen[i] = 1;
      party.itemOwned[i] = i == 5 ? 0 : 3;
    }
    EnterFloorOne(s);

    const FrameRunner frames{s};
    // One push: down for a frame, then up for a frame.
    auto push = [&](int bits) {
      frames(1, bits);
      frames(1, 0);
    };
    frames(40, 0);
    push(kPadButton2);  // X: the camp menu at full cover, then the uncover
    frames(80, 0);
    ASSERT_EQ(menu.IsActive(), 1);
    ASSERT_EQ(menu.fromDungeon, 1);
    DumpScreen("camp_main.png");

    push(kPadButton1);  // status
    ASSERT_EQ(menu.screen, MenuStatus);
    DumpScreen("camp_status_grid.png");
    push(kPadButton1);
    ASSERT_EQ(menu.statusStage, 1);
    DumpScreen("camp_status_page.png");
    push(kPadButton2);
    push(kPadButton2);

    push(kPadDown);
    push(kPadButton1);  // formation
    ASSERT_EQ(menu.screen, MenuFormation);
    push(kPadButton1);
    push(kPadRight);
    DumpScreen("camp_formation.png");
    push(kPadButton2);
    push(kPadButton2);

    push(kPadDown);
    push(kPadButton1);  // equipment
    ASSERT_EQ(menu.screen, MenuEquip);
    DumpScreen("camp_equip_member.png");
    push(kPadButton1);
    ASSERT_EQ(menu.equipStage, 1);
    DumpScreen("camp_equip_slots.png");
    push(kPadButton1);
    ASSERT_EQ(menu.equipStage, 2);
    push(kPadDown);
    DumpScreen("camp_equip_items.png");
    push(kPadButton2);
    push(kPadButton2);
    push(kPadButton2);

    push(kPadDown);
    push(kPadButton1);  // rest
    ASSERT_EQ(menu.screen, MenuRest);
    push(kPadDown);
    DumpScreen("camp_rest_question.png");
    frames(1, kPadButton1);
    frames(6, 0);
    DumpScreen("camp_rest_flash.png");
    frames(20, 0);
    ASSERT_EQ(menu.tpCheckStage, 1);
    ASSERT_EQ(menu.tpCheckSlot, 1);
    DumpScreen("camp_tp_check.png");
    push(kPadButton1);
    frames(30, 0);
    EXPECT_EQ(party.formation[1], EmptySlot);
    ASSERT_EQ(menu.screen, MenuMain);

    push(kPadDown);
    push(kPadButton1);  // the return
    ASSERT_EQ(menu.screen, MenuReturn);
    push(kPadDown);
    DumpScreen("camp_return_question.png");
    push(kPadButton1);
    ASSERT_EQ(menu.returnStage, 1);
    DumpScreen("camp_return_again.png");
    push(kPadButton2);
    push(kPadButton2);  // closes the menu
    frames(80, 0);
    EXPECT_EQ(menu.IsActive(), 0);
    EXPECT_EQ(dungeon.IsActive(), 1);
    dungeon.ReleaseFloor();
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

}  // namespace
