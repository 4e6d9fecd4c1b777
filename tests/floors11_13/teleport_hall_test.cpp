// Floor 13's teleport hall: seven crystals hold the bits of a code, and the
// teleporter sets the party down where its landing rows put that code.
#include <algorithm>
#include <string>

#include "events/binary_teleporter.h"
#include "floors11_13_fixture.h"

namespace floors11_13 {
namespace {

using script::BinaryTeleporter;
using script::SwitchEvent;

constexpr int kFirstBit = 1311;

const BinaryTeleporter& Teleporter() {
  static const BinaryTeleporter t = RowsOf<BinaryTeleporter>({13}).at(0).second;
  return t;
}

class TeleportHallTest : public FloorsTest {
 protected:
  // Lights exactly the crystals whose bits `code` has set.
  void SetCode(int code) {
    for (int k = 0; k < 7; ++k) events.eventState[kFirstBit + k] = (code >> k) & 1;
  }
};

TEST_F(TeleportHallTest, TheTeleporterLandsEachCodeWhereItsRowsSay) {
  struct Case {
    int code;
    Cell landing;
  };
  constexpr Case kCases[] = {{0, {3, 48}},    {11, {2, 30}},   {30, {14, 17}}, {31, {10, 38}},
                             {77, {25, 6}},   {78, {31, 34}},  {87, {31, 34}}, {88, {16, 22}},
                             {121, {36, 17}}, {127, {36, 3}}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    SetCode(c.code);
    ASSERT_NE(StartOnCell(1318), nullptr);
    EXPECT_EQ(Script().lastImage, 0);
    dungeon.facing = FacingLeft;
    const Cell hall = Here();
    for (int f = 1; f <= 40; ++f) {
      const auto calls = Frame();
      ASSERT_TRUE(Has(ArgsOf(calls, "SetBlend"), "2," + std::to_string(7 * f))) << f;
    }
    EXPECT_EQ(Here(), hall);
    Frame();  // the 41st frame moves the party under the full white
    EXPECT_EQ(Here(), c.landing);
    EXPECT_EQ(dungeon.observMap[c.landing.second][c.landing.first], kExplored);
    EXPECT_EQ(RunToEnd({}), 40);
    EXPECT_EQ(dungeon.facing, FacingLeft);
    EXPECT_EQ(dungeon.cellChecked, 1);
    EXPECT_EQ(events.eventState[1318], EventArmed);
  }
}

TEST_F(TeleportHallTest, ABitHoldingNeitherZeroNorOneCountsAsUnlit) {
  SetCode(30);
  events.eventState[kFirstBit] = 2;  // crystal 1 would make it 31
  EXPECT_EQ(script::TeleporterCode(events, Teleporter()), 30);
  ASSERT_NE(StartOnCell(1318), nullptr);
  EXPECT_EQ(RunToEnd({}), 81);
  EXPECT_EQ(Here(), Cell(14, 17));
}

TEST_F(TeleportHallTest, EveryCodeLandsOnAnOpenCellAndTheSingleCodesComeBeforeTheirRanges) {
  const BinaryTeleporter& t = Teleporter();
  EXPECT_EQ(t.bits, 7);
  EXPECT_EQ(t.landings.size(), 19u);
  int singles = 0;
  for (int code = 0; code < 128; ++code) {
    const script::CodeLanding* row = script::LandingOfCode(t, code);
    ASSERT_NE(row, nullptr) << code;
    if (row->low == row->high) {
      ++singles;
      // A single code inside a range is read before it.
      for (const auto& later : t.landings) {
        if (&later > row && later.low <= code && code <= later.high) {
          EXPECT_NE(Cell(later.x, later.y), Cell(row->x, row->y));
        }
      }
    }
    EXPECT_NE(Cell(row->x, row->y), CellOf(1318)) << code;
  }
  EXPECT_EQ(singles, 7);
}

TEST_F(TeleportHallTest, EachCrystalNamesItsNumberAndSwitchesItsOwnBit) {
  const auto crystals = RowsOf<SwitchEvent>({13});
  ASSERT_EQ(crystals.size(), 7u);
  for (const auto& [n, c] : crystals) {
    SCOPED_TRACE(n);
    const int k = n - 1303;
    EXPECT_EQ(c.shows, 1310 + k);
    ASSERT_EQ(c.toggles.size(), 1u);
    EXPECT_EQ(c.toggles[0], 1310 + k);
    const char* const kDigits[] = {"１", "２", "３", "４", "５", "６", "７"};
    EXPECT_EQ(std::string(c.pages[1].line[2]), std::string("水晶の上に「") + kDigits[k - 1] + "」って");
    EXPECT_EQ(events.eventSymbol[n], SymbolEvent);
  }
}

TEST_F(TeleportHallTest, ACrystalLightsOrStopsItsBitAndLeavesAnyOtherValue) {
  struct Case {
    int before;
    int choice;
    int after;
    int stateLines;  // the lines of step 20
  };
  constexpr Case kCases[] = {{0, ButtonDecide, 1, 4}, {1, ButtonDecide, 0, 3}, {2, ButtonDecide, 2, 0},
                             {0, ButtonCancel, 0, 4}, {1, ButtonCancel, 1, 3}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.before) + (c.choice == ButtonDecide ? " asked" : " left"));
    events.eventState[1315] = c.before;
    ASSERT_NE(StartOnCell(1308), nullptr);
    EXPECT_EQ(Script().lastImage, 2);
    Frame({ButtonDecide});
    Frame({ButtonDecide});
    EXPECT_EQ(Script().step, 20);
    EXPECT_EQ(Script().frameCounter, 1);  // step 10's slide goes on, not again
    int lines = 0;
    for (const auto& a : ArgsOf(Frame(), "DrawTextFormat")) lines += a.rfind("128,", 0) == 0;
    EXPECT_EQ(lines, c.stateLines);
    Frame({ButtonDecide});
    Frame({ButtonDecide});
    EXPECT_EQ(Script().step, 40);
    const auto boxes = Frame();
    EXPECT_TRUE(Has(ArgsOf(boxes, "DrawTextFormat"), "592,302,16777215,\"頼む…Ｚｷｰ\""));
    for (int f = 0; f < 4; ++f) Frame({ButtonDecide});
    EXPECT_EQ(Script().step, 50);
    Frame({c.choice});
    EXPECT_GT(PlayToEnd(), 0);
    EXPECT_EQ(events.eventState[1315], c.after);
    EXPECT_EQ(events.eventState[1308], EventArmed);
  }
}

// Step 20 takes over the counter step 10 left: a press while Drubelle still
// slides in lets her finish the slide under the state lines (or the memo's
// panel), and a press at rest shows her still.
TEST_F(TeleportHallTest, StepTwentyCarriesOnTheSlideThatStepTenLeft) {
  for (const int eventNo : {1308, 1326}) {
    for (int press = 1; press <= 6; ++press) {
      SCOPED_TRACE(std::to_string(eventNo) + " pressed on frame " + std::to_string(press) + " of step 10");
      ASSERT_NE(StartOnCell(eventNo), nullptr);
      Frame({ButtonDecide});
      ASSERT_EQ(Script().step, 10);
      for (int f = 1; f < press; ++f) Frame();
      Frame({ButtonDecide});
      ASSERT_EQ(Script().step, 20);
      const int carried = std::min(press, 4);
      EXPECT_EQ(Script().frameCounter, carried);
      // Drubelle speaks: she comes in from the right, 4 pixels a frame, to 340.
      const std::string drubelle = "," + std::to_string(Script().image[2]) + ",1";
      const std::string calvessa = "," + std::to_string(Script().image[1]) + ",1";
      for (int c = carried + 1; c <= 6; ++c) {
        const auto calls = Frame();
        const int at = std::min(c, 4);
        EXPECT_EQ(Script().frameCounter, at);
        EXPECT_TRUE(Has(ArgsOf(calls, "DrawImage"), std::to_string(356 - 4 * at) + ",30" + drubelle)) << c;
        EXPECT_TRUE(Has(ArgsOf(calls, "DrawImage"), std::to_string(-4 * at) + ",30" + calvessa)) << c;
      }
      EXPECT_GT(PlayToEnd(), 0);
      EXPECT_EQ(system.work[0], 0);
    }
  }
}

}  // namespace
}  // namespace floors11_13
