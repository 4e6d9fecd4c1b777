// The screens a new player first reads, drawn in the running program for a
// party raised to level 999 through the shrine, each dumped as a picture of
// the build: the town's main menu with its two-line descriptions, the camp
// menu opened from the town, the record house's "saved" message and the
// title's load list showing that save. Every text of them reads cleanly
// (under a modal box, every text of the box); the panel's figures, which are
// pictures, are checked where the panel draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "../raise_party.h"
#include "../shell/gate_entry.h"
#include "../shell/headless_run.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "savedata/savedata.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "shell/title.h"
#include "town/menu.h"
#include "town/town.h"

namespace strong_party_screens_test {

constexpr int kStrongLevel = 999;

// The x of each figure the panel drew on row y (digits and slash alike are
// pictures of the system's figures, drawn plainly or pressed into their
// field; the small face's stand on the row's foot, 3 pixels lower), left to
// right.
std::vector<int> FigureXsOnRow(const std::vector<std::string>& calls, const CSystem& system, int y) {
  std::vector<int> xs;
  for (const std::string& line : calls) {
    int x = 0, ly = 0, x2 = 0, y2 = 0, handle = 0;
    const bool plain = line.rfind("DrawImage\t", 0) == 0 &&
                       std::sscanf(line.c_str() + 10, "%d,%d,%d", &x, &ly, &handle) == 3;
    const bool pressed = line.rfind("DrawImageStretched\t", 0) == 0 &&
                         std::sscanf(line.c_str() + 19, "%d,%d,%d,%d,%d", &x, &ly, &x2, &y2, &handle) == 5;
    if (!plain && !pressed) continue;
    bool figure = ly == y && handle == system.mSlash;
    bool small = ly == y + 3 && handle == system.sSlash;
    for (int d = 0; d < 10; ++d) {
      figure = figure || (ly == y && handle == system.mFigure[d]);
      small = small || (ly == y + 3 && handle == system.sFigure[d]);
    }
    figure = figure || small;
    if (figure) xs.insert(std::lower_bound(xs.begin(), xs.end(), x), x);
  }
  return xs;
}

TEST(StrongPartyScreens, TownCampMenuSaveAndLoadListOfALevel999Party) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0, 0});
  kit::test::WatchTexts(true);

  WithScenes(1, [&](const Scenes& s) {
    CParty& party = *s.party;
    CTown& town = *s.town;
    const FrameRunner frames{s};
    const auto settle = [&] { SettleTransition(s); };
    // Four members in the front, raised as a player raises them.
    NewGameWithRaisedFront(s, kStrongLevel);
    if (::testing::Test::HasFatalFailure()) return;
    const CChara& strongest = party.Chara(0);
    ASSERT_EQ(strongest.level, kStrongLevel);
    ASSERT_GE(strongest.maxHp, 10000) << "a level-999 fighter has five-digit HP";
    // A member with her SP spent: the panel's SP row then shows " /maxSp".
    party.Chara(1).sp = 0;

    // The party panel: a six-digit HP row keeps to its field (after its
    // label, x + 20, up to x + 104), in the small face, and the spent SP
    // draws the slash and the maximum only.
    kit::test::StartRecording();
    for (int slot = 0; slot < kFrontSlots; ++slot) party.DrawPanelSlot(slot, 184 + 114 * slot, 356);
    const std::vector<std::string> calls = kit::test::StopRecording();
    int digits = 0;
    for (int v = strongest.maxHp; v > 0; v /= 10) ++digits;
    const std::vector<int> hpRow = FigureXsOnRow(calls, *s.system, 356 + 88);
    ASSERT_FALSE(hpRow.empty());
    // Slot 0's row: hp/maxHp, 2 x digits + 1 pieces, which 8 pixels apart
    // would begin at 184 + 94 - 8 x 2 x digits, over the label.
    ASSERT_GE(digits, 6);
    EXPECT_EQ(hpRow.front(), 184 + 20);
    int spDigits = 0;
    for (int v = party.Chara(1).maxSp; v > 0; v /= 10) ++spDigits;
    const std::vector<int> spRow = FigureXsOnRow(calls, *s.system, 356 + 102);
    const int slot1Pieces = static_cast<int>(std::count_if(spRow.begin(), spRow.end(), [](int x) {
      return x >= 298 && x < 298 + 114;
    }));
    EXPECT_EQ(slot1Pieces, spDigits + 1) << "the slash and the maximum, no current figure";

    // The town's main menu on the two entries whose description has two lines.
    for (const auto& [cursor, name] : {std::pair{1, "strong_town_training.png"}, {4, "strong_town_record.png"}}) {
      town.mainCursor = cursor;
      frames(1, 0);
      DumpScreen(name);
    }

    // The camp menu opened from the town: the twelve slots of the panel.
    town.mainCursor = 0;
    frames(1, kPadButton2);
    settle();
    ASSERT_EQ(s.menu->IsActive(), 1);
    DumpScreen("strong_camp_menu.png");
    frames(1, kPadButton2);
    settle();
    ASSERT_EQ(s.menu->IsActive(), 0);
    ASSERT_EQ(town.IsActive(), 1);

    // The record house: save to slot 1, and the message once it is written.
    // (Its first-visit scene is not the subject here.)
    SaveToSlotOne(s);
    if (::testing::Test::HasFatalFailure()) return;
    frames(2, 0);
    // Under the message the list still shows the summary read before the
    // save: the slots are read again once the message is closed.
    EXPECT_EQ(town.shownSlots[0].face, savedata::SlotFace::Empty);
    DumpScreen("strong_record_saved.png", "セーブが終了しました！");
    frames(1, kPadButton1);
    frames(2, 0);
    EXPECT_EQ(town.shownSlots[0].face, savedata::SlotFace::Game);
    EXPECT_EQ(town.shownSlots[0].summary.chara, 0) << "the list shows the new save's face";
    DumpScreen("strong_record_save_list.png", "ＤＡＴＡ1");
  });

  // A new start of the program: the title's load list shows that save.
  WithScenes(1, [&](const Scenes& s) {
    TitleToLoadList(s);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(s.title->shownSlots[0].summary.level, kStrongLevel);
    DumpScreen("strong_title_load_list.png", "ＤＡＴＡ1");
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

}  // namespace strong_party_screens_test
