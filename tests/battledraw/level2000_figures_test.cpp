// A party at level 2000 (eight-digit HP, TP 255, nine- and ten-digit EXP and
// skill points) on every screen that shows its figures, in the running
// program: the town, the shrine, the camp menu and its status page, the
// dungeon, the battle and the victory screen, each dumped as a picture of the
// build. Every text reads cleanly, and every figure of the party panel (the
// digit pictures) lies inside its field: after the row's label, up to where
// the slot's ones digit ends, each piece clear of the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "../raise_party.h"
#include "../shell/gate_entry.h"
#include "../shell/headless_run.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/menu.h"
#include "town/town.h"

namespace level2000_figures_test {

constexpr int kLevel = 2000;

// One digit or slash picture a panel slot drew: its left and right ends, its
// row, and the top-left corner of its slot's frame.
struct Piece {
  int left, right, y;
  int slotX, slotY;
};

// The figure pictures of the recorded calls (plain and pressed draws alike),
// each with the slot frame drawn last before it.
std::vector<Piece> FigurePieces(const std::vector<std::string>& calls, const CParty& party) {
  const CSystem& system = *party.system;
  std::vector<Piece> pieces;
  // The width of a figure picture: the digits and slash of 10 x 15, or of
  // the small face, 8 x 12; 0 for any other picture.
  const auto figureWidth = [&](int handle) {
    const auto in = [&](const int(&digits)[10]) {
      return std::find(std::begin(digits), std::end(digits), handle) != std::end(digits);
    };
    if (handle == system.mSlash || in(system.mFigure)) return 10;
    if (handle == system.sSlash || in(system.sFigure)) return 8;
    return 0;
  };
  int slotX = -1000, slotY = -1000;
  for (const std::string& line : calls) {
    int x = 0, y = 0, x2 = 0, y2 = 0, handle = 0;
    if (line.rfind("DrawImage\t", 0) == 0 && std::sscanf(line.c_str() + 10, "%d,%d,%d", &x, &y, &handle) == 3) {
      if (handle == party.charaInfoFrame) slotX = x, slotY = y;
      // A small piece stands on the row's foot, 3 pixels lower.
      if (const int w = figureWidth(handle)) pieces.push_back({x, x + w, w == 8 ? y - 3 : y, slotX, slotY});
    } else if (line.rfind("DrawImageStretched\t", 0) == 0 &&
               std::sscanf(line.c_str() + 19, "%d,%d,%d,%d,%d", &x, &y, &x2, &y2, &handle) == 5 &&
               figureWidth(handle) > 0) {
      pieces.push_back({x, x2, y, slotX, slotY});
    }
  }
  return pieces;
}

// The panel's figures of the recorded frame that leave their field: the TP
// row of a slot at (sx, sy) lies on sy + 72 from sx + 80 (after its label),
// the HP and SP rows on sy + 88 and sy + 102 from sx + 20, all ending where
// the ones digit ends, at sx + 104; neighbouring pieces overlap by no more
// than the 2 blank pixels of the rows' 8-pixel step (a TP of two digits, 4).
std::string FiguresOutsideTheirFields(const std::vector<Piece>& pieces) {
  std::string report;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    const int row = p.y - p.slotY;
    const int left = p.slotX + (row == 72 ? 80 : 20), right = p.slotX + 104;
    const std::string where = "piece " + std::to_string(p.left) + "-" + std::to_string(p.right) + " on row " +
                              std::to_string(p.y);
    if (row != 72 && row != 88 && row != 102) {
      report += where + ": not a row of the slot at " + std::to_string(p.slotX) + "," + std::to_string(p.slotY) + "\n";
      continue;
    }
    if (p.left < left || p.right > right) {
      report += where + ": outside " + std::to_string(left) + "-" + std::to_string(right) + "\n";
    }
    // The pieces of a row come from the right. Two TP digits keep their
    // own 6-pixel step, 4 pixels over each other.
    const auto inRow = [&](const Piece& q) { return q.y == p.y && q.slotX == p.slotX; };
    const int overlap = row == 72 && std::count_if(pieces.begin(), pieces.end(), inRow) <= 2 ? 4 : 2;
    if (i + 1 < pieces.size() && pieces[i + 1].y == p.y && pieces[i + 1].slotX == p.slotX &&
        pieces[i + 1].right - p.left > overlap) {
      report += where + ": " + std::to_string(pieces[i + 1].right - p.left) + " pixels under the next\n";
    }
  }
  return report;
}

// A text's place on the screen.
struct Spot {
  int x, y;
};

// A figure text's place and the right end of its field.
struct TextField {
  int x, y, right;
};

// The figure texts of the recorded calls that reach past their fields.
std::string TextsOutsideTheirFields(const std::vector<std::string>& calls, std::initializer_list<TextField> fields) {
  std::string report;
  for (const std::string& line : calls) {
    int x = 0, y = 0, width = 0;
    unsigned colour = 0;
    int reach = 0;
    char text[256] = {};
    if (line.rfind("DrawTextFormat\t", 0) == 0 &&
        std::sscanf(line.c_str() + 15, "%d,%d,%u,\"%255[^\"]", &x, &y, &colour, text) == 4) {
      reach = TextPixelWidth(text);
    } else if (line.rfind("DrawTextNarrowed\t", 0) == 0 &&
               std::sscanf(line.c_str() + 17, "%d,%d,%d,%u,\"%255[^\"]", &x, &y, &width, &colour, text) == 5) {
      reach = std::min(width, TextPixelWidth(text));
    } else {
      continue;
    }
    for (const TextField& f : fields) {
      if (f.x == x && f.y == y && x + reach > f.right) {
        report += "\"" + std::string(text) + "\" at " + std::to_string(x) + "," + std::to_string(y) + " reaches " +
                  std::to_string(x + reach) + " past " + std::to_string(f.right) + "\n";
      }
    }
  }
  return report;
}

// One frame recorded and dumped as `name`: no text of it is covered but those
// at the `kept` spots, and the panel's figures keep to their fields.
void CheckFrame(const Scenes& s, const char* name, std::initializer_list<Spot> kept = {},
                std::initializer_list<TextField> fields = {}) {
  const FrameRunner frames{s};
  kit::test::StartRecording();
  frames(1, 0);
  const std::vector<std::string> calls = kit::test::StopRecording();
  const std::filesystem::path dumps = std::filesystem::path(VORRENDAL_BINARY_DIR) / "dumps";
  std::filesystem::create_directories(dumps);
  WritePngFile((dumps / name).c_str(), kit::test::BackScreen(), kScreenWidth, kScreenHeight, false);
  std::string covered;
  for (const kit::test::CoveredText& t : kit::test::CoveredTexts(0.1f, true)) {
    if (t.inkPixels == 0 || t.changedPixels * 10 < t.inkPixels) continue;
    if (std::any_of(kept.begin(), kept.end(), [&](const Spot& k) { return k.x == t.x && k.y == t.y; })) continue;
    covered += "\"" + t.text + "\" at " + std::to_string(t.x) + "," + std::to_string(t.y) + "\n";
  }
  EXPECT_EQ(covered, "") << name;
  EXPECT_EQ(TextsOutsideTheirFields(calls, fields), "") << name;
  const std::vector<Piece> pieces = FigurePieces(calls, *s.party);
  EXPECT_EQ(FiguresOutsideTheirFields(pieces), "") << name;
  EXPECT_FALSE(pieces.empty()) << name << " shows the panel";
}

TEST(Level2000Figures, EveryScreenOfALevel2000Party) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0, 0});
  kit::test::WatchTexts(true);

  WithScenes(1, [&](const Scenes& s) {
    CParty& party = *s.party;
    CTown& town = *s.town;
    const FrameRunner frames{s};
    const auto settle = [&] { SettleTransition(s); };
    NewGameWithRaisedFront(s, kLevel);
    if (::testing::Test::HasFatalFailure()) return;
    for (int slot = 0; slot < kFrontSlots; ++slot) {
      CChara& c = party.Chara(slot);
      ASSERT_EQ(c.level, kLevel);
      // The longest figures such a party shows: HP of eight digits with
      // eight, a full TP of three, EXP saved up to nearly the next level.
      c.maxHp = 12'345'678;
      c.hp = 10'000'000 + 1'111'111 * slot;
      c.tp = c.maxTp = 255;
      c.exp = party.NextLevelExp(slot) - 1;
    }
    party.Chara(1).sp = 0;
    // A member who has saved her EXP for many levels: ten digits.
    party.Chara(0).exp = 2'100'000'000;
    party.skillPts = 1'234'567'890;

    // The town's main menu.
    CheckFrame(s, "figures2000_town.png");

    // The shrine: the first member's EXP on the grid, then the count of
    // levels to buy with the two status pages and the side boxes.
    OpenFacility(s, 0);
    ASSERT_EQ(town.facility, FacilityLevelUp);
    CheckFrame(s, "figures2000_shrine.png", {}, {{400, 8, 640}, {400, 25, 640}});
    frames(1, kPadButton1);
    frames(2, 0);
    ASSERT_EQ(town.levelUpState, 1) << "the count of levels";
    CheckFrame(s, "figures2000_shrine_count.png", {}, {{8, 232, 123}, {8, 254, 293}, {8, 276, 293}});
    frames(1, kPadButton2);
    frames(2, 0);
    frames(1, kPadButton2);
    settle();
    ASSERT_EQ(town.facility, FacilityMain);

    // The camp menu opened from the town: all twelve slots, then the status
    // page of the first member.
    town.mainCursor = 0;
    frames(1, kPadButton2);
    settle();
    ASSERT_EQ(s.menu->IsActive(), 1);
    CheckFrame(s, "figures2000_camp.png", {}, {{450, 52, 640}});
    frames(1, kPadButton1);  // ステータス確認
    frames(2, 0);
    frames(1, kPadButton1);  // the first member
    frames(4, 0);
    // The page's training column lies over the header's right half (its
    // place, skill points and play time) and its first spell row over the
    // status block's recovery rate, at any level.
    CheckFrame(s, "figures2000_status.png", {{512, 14}, {450, 52}, {420, 68}, {160, 235}},
               {{450, 52, 640}, {30, 68, 96}, {98, 68, 268}, {90, 53, 268},
                // The status block at (40, 84): each left figure up to the
                // right column's label, the right ones to the page's edge.
                {43, 83, 159}, {161, 83, 355}, {50, 101, 166}, {168, 101, 355}, {57, 119, 173},
                {175, 119, 355}, {64, 137, 180}, {182, 137, 355}});
    frames(1, kPadButton2);
    frames(2, 0);
    frames(1, kPadButton2);
    frames(2, 0);
    frames(1, kPadButton2);
    settle();
    ASSERT_EQ(s.menu->IsActive(), 0);

    // The dungeon once floor 1's start scene is closed, then the M key's
    // encounter on the next step and the battle to its victory.
    PastFloorOneStartScene(s);
    if (::testing::Test::HasFatalFailure()) return;
    CheckFrame(s, "figures2000_dungeon.png");
    MeetEncounterOnNextStep(s);
    ASSERT_EQ(s.battle->IsActive(), 1);
    kit::test::ScriptRandom(std::vector<int>(100000, 50));
    CBattle& battle = *s.battle;
    bool commandShown = false, victoryShown = false;
    for (int i = 0; i < 4000 && battle.IsActive() == 1 && !victoryShown; ++i) {
      bool tap = false;
      if (battle.phase == PhaseCommand) {
        if (battle.commandState == InputMain && battle.menuSlide == 8 && !commandShown) {
          CheckFrame(s, "figures2000_battle.png");
          commandShown = true;
        }
        tap = commandShown && i % 2 == 0;
      }
      if (battle.phase == PhaseVictory && battle.resultFrame >= 60) {
        CheckFrame(s, "figures2000_victory.png", {},
                   {{180, 247, 640}, {208, 272, 640}, {180, 310, 640}, {190, 336, 290}, {304, 336, 404},
                    {418, 336, 518}, {532, 336, 632}});
        victoryShown = true;
      }
      frames(1, tap ? kPadButton1 : 0);
    }
    EXPECT_TRUE(commandShown);
    EXPECT_TRUE(victoryShown);
    s.dungeon->ReleaseFloor();
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

}  // namespace level2000_figures_test
