// Floor 13's memos: the fixed reading, the panel that fades in over it, the
// closing pages of five of them, and the codes they name against the
// teleporter's rows.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "events/binary_teleporter.h"
#include "events/memo.h"
#include "floors11_13_fixture.h"
#include "shell/system.h"

namespace floors11_13 {
namespace {

using script::Memo;

TEST_F(FloorsTest, EachMemoTakesFourPressesAndOneMorePerClosingPage) {
  const auto memos = RowsOf<Memo>({13});
  ASSERT_EQ(memos.size(), 12u);
  const std::map<int, int> kPresses = {{1320, 5}, {1321, 7}, {1322, 6}, {1323, 6}, {1324, 6}};
  for (const auto& [n, m] : memos) {
    SCOPED_TRACE(n);
    EXPECT_EQ(events.eventSymbol[n], SymbolEvent);
    ASSERT_NE(StartOnCell(n), nullptr);
    EXPECT_EQ(Script().lastImage, 2);
    // Decide on every frame: each frame is one press.
    EXPECT_EQ(RunToEnd({ButtonDecide}), kPresses.count(n) ? kPresses.at(n) : 4);
    EXPECT_EQ(system.work[script::kMemoPanelWork], 0);
    EXPECT_EQ(events.eventState[n], EventArmed);
  }
}

TEST_F(FloorsTest, TheMemoPanelRisesBy32AFrameFromThePressThatOpensIt) {
  ASSERT_NE(StartOnCell(1326), nullptr);
  Frame({ButtonDecide});
  EXPECT_EQ(Script().step, 10);
  int param = 0;
  for (int f = 1; f <= 10; ++f) {
    // The press of the first frame opens the panel over the sliding portraits.
    const auto calls = Frame(f == 1 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    ASSERT_EQ(Script().step, 20);
    param = std::min(f, 8) * 32;
    EXPECT_TRUE(Has(ArgsOf(calls, "SetBlend"), "1," + std::to_string(param))) << f;
    EXPECT_TRUE(Has(ArgsOf(calls, "SetBlend"), "0,255")) << f;
    if (f == 1) {
      EXPECT_TRUE(Has(ArgsOf(calls, "DrawTextFormat"), "90,150,16777215,\"○××○○×○\""));
    }
  }
  EXPECT_EQ(param, 256);
  const auto closing = Frame({ButtonDecide});
  EXPECT_EQ(Script().step, 30);
  EXPECT_FALSE(Has(ArgsOf(closing, "DrawTextFormat"), "90,150,16777215,\"○××○○×○\""));
  EXPECT_EQ(system.work[script::kMemoPanelWork], 8);  // kept until the end
  Frame({ButtonDecide});
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(system.work[script::kMemoPanelWork], 0);
}

TEST_F(FloorsTest, TheCodesTheMemosNameAreSingleCodesOfTheTeleporterAndMemo1328LiesOnARangesLanding) {
  const script::BinaryTeleporter teleporter = RowsOf<script::BinaryTeleporter>({13}).at(0).second;
  int named = 0;
  for (const auto& [n, m] : RowsOf<Memo>({13})) {
    for (const char* line : m.text) {
      if (line == nullptr) continue;
      // Codes are written in half-width digits, crystals in full-width ones.
      const std::string s = line;
      for (size_t i = 0; i < s.size();) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) {
          ++i;
          continue;
        }
        const int code = std::stoi(s.substr(i));
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        ++named;
        const script::CodeLanding* row = script::LandingOfCode(teleporter, code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->low, code) << n;
        EXPECT_EQ(row->high, code) << n;
      }
    }
  }
  EXPECT_EQ(named, 5);  // 30, 59, 77, 11, 64
  const script::CodeLanding* ranges88 = script::LandingOfCode(teleporter, 88);
  EXPECT_EQ(Cell(ranges88->x, ranges88->y), CellOf(1328));
  EXPECT_EQ(ranges88, script::LandingOfCode(teleporter, 97));
}

}  // namespace
}  // namespace floors11_13
