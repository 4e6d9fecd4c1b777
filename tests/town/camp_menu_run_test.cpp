// The camp menu in the running program, opened from the idle dungeon on
// floor 1: every screen is dumped as a picture of the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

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

struct TextSpot {
  int x, y;
};

// The header's place (its floor number and name), skill points and play time.
constexpr TextSpot kHeader[] = {{512, 14}, {424, 31}, {450, 52}, {420, 68}};

// Writes the back screen as dumps/<name> of the build and checks that no text
// of the frame is covered but those at the `kept` spots, which the page
// itself lays a box over while it is open.
void DumpCampScreen(const char* name, std::initializer_list<TextSpot> kept) {
  const std::filesystem::path dumps = std::filesystem::path(VORRENDAL_BINARY_DIR) / "dumps";
  std::filesystem::create_directories(dumps);
  WritePngFile((dumps / name).c_str(), kit::test::BackScreen(), kScreenWidth, kScreenHeight, false);
  std::string report;
  for (const kit::test::CoveredText& t : kit::test::CoveredTexts(0.1f, true)) {
    if (t.inkPixels == 0 || t.changedPixels * 10 < t.inkPixels) continue;
    bool isKept = false;
    for (const TextSpot& k : kept) isKept = isKept || (k.x == t.x && k.y == t.y);
    if (!isKept) report += "\"" + t.text + "\" at " + std::to_string(t.x) + "," + std::to_string(t.y) + "\n";
  }
  EXPECT_EQ(report, "") << name;
}

// The status page's training column (boxes at x 512, y 18 + 22 i) and the
// equipment's worn slots (x 240, y 14 + 23 i) lie over the header's right
// half; the status page's first spell row (y 234) lies over the status
// block's last row, the recovery rate at (160, 235).
void DumpPageOverHeader(const char* name, bool spellRows) {
  if (spellRows) {
    DumpCampScreen(name, {kHeader[0], kHeader[1], kHeader[2], kHeader[3], {160, 235}});
  } else {
    DumpCampScreen(name, {kHeader[0], kHeader[1], kHeader[2], kHeader[3]});
  }
}

TEST(CampMenuRun, EveryScreenOpenedFromTheDungeon) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0});
  kit::test::WatchTexts(true);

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
    DumpPageOverHeader("camp_status_page.png", true);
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
    DumpPageOverHeader("camp_equip_slots.png", false);
    push(kPadButton1);
    ASSERT_EQ(menu.equipStage, 2);
    push(kPadDown);
    DumpPageOverHeader("camp_equip_items.png", false);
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
    DumpScreen("camp_tp_check.png", "TP切れです！");  // over the menu, the panel and her picture
    push(kPadButton1);
    frames(30, 0);
    EXPECT_EQ(party.formation[1], kEmptySlot);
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
