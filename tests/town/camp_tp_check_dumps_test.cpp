// The camp menu's TP check after a rest, over a formation full to the last
// reserve slot: whoever leaves, her notice and farewell read whole over the
// reserve rows, which the menu draws after her standing picture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../shell/headless_run.h"
#include "dungeon/dungeon.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/menu.h"

namespace camp_tp_check_dumps_test {

constexpr int kLeavingSlot = 9;  // the top reserve row, right under the notice

// Character k in the leaving slot, the other slots filled with the next
// characters, and the frame of her notice drawn and presented.
void DrawNoticeOf(const Scenes& s, int k) {
  CParty& party = *s.party;
  CMenu& menu = *s.menu;
  for (int slot = 0; slot < kPartySlots; ++slot) {
    const int c = slot == kLeavingSlot ? k : (k + 1 + slot) % kCharaCount;
    party.joined[c] = 1;
    party.formation[slot] = c;
  }
  party.Chara(k).tp = 0;
  menu.SetActive(1);
  menu.fromDungeon = 1;
  menu.screen = MenuRest;
  menu.restStage = 2;
  menu.tpCheckSlot = kLeavingSlot;
  menu.tpCheckStage = 1;
  menu.tpCheckFrame = 8;
  ClearScreen();
  menu.Draw();
  PresentScreen();
}

TEST(CampTpCheckDumps, EveryCharactersNoticeReadsOverFullReserveRows) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::WatchTexts(true);
  WithScenes(1, [&](const Scenes& s) {
    s.system->gameMode = GameModePlay;
    s.dungeon->floor = 1;  // the header's place: a rest is taken in the dungeon
    int longest = 0;
    for (int k = 0; k < kCharaCount; ++k) {
      DrawNoticeOf(s, k);
      // The notice and what she says lie over the rows; nothing of them may
      // be covered. The menu and the panel under them are not read now.
      EXPECT_EQ(CoveredTextReport("TP切れです！"), "") << "character " << k << " " << s.party->Chara(k).name;
      if (std::strlen(s.party->Chara(k).name) > std::strlen(s.party->Chara(longest).name)) longest = k;
    }
    // A farewell of three lines, and the longest name.
    DrawNoticeOf(s, 3);
    DumpScreen("camp_tp_check_full_rows.png", "TP切れです！");
    DrawNoticeOf(s, longest);
    DumpScreen("camp_tp_check_longest_name.png", "TP切れです！");
  });
}

}  // namespace camp_tp_check_dumps_test
