// Floor 10's switches and barrier pushers.
#include <string>

#include "upper_floors_fixture.h"

namespace {

class Floor10SwitchesTest : public UpperFloorTest {
 protected:
  int ToEnd() {
    int n = 0;
    while (!ended && n < 1000) {
      Frame();
      ++n;
    }
    return n;
  }
};

// Each barrier, its variable and the value at which it lets the party by,
// with the symbol that says so on the automap.
constexpr struct {
  int eventNo, variable, pass, symbol;
} kBarriers[] = {
    {1007, 1202, 1, SymbolBlueOn},   {1008, 1202, 0, SymbolBlueOff},  {1010, 1200, 0, SymbolRedOff},
    {1011, 1201, 0, SymbolGreenOff}, {1012, 1201, 0, SymbolGreenOff}, {1014, 1201, 1, SymbolGreenOn},
    {1015, 1202, 0, SymbolBlueOff},
};

TEST_F(Floor10SwitchesTest, AnOpenBarrierEndsAtOnceAndAClosedOnePushesBackIn82Frames) {
  const struct {
    int facing, dx, dy;
  } kFacings[] = {{FacingLeft, 1, 0}, {FacingDown, 0, -1}, {FacingRight, -1, 0}, {FacingUp, 0, 1}};
  for (const auto& b : kBarriers) {
    SCOPED_TRACE(b.eventNo);
    EXPECT_EQ(events.eventSymbol[b.eventNo], b.symbol);
    // The symbol's pair: odd symbols open at 1, even ones at 0.
    EXPECT_EQ(b.symbol % 2, b.pass);
    events.eventState[b.variable] = b.pass;
    ASSERT_NE(StartAt(b.eventNo), nullptr);
    const auto calls = Frame();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(HasFooter(calls));
    for (int closed : {1 - b.pass, 2}) {
      const auto& f = kFacings[(b.eventNo + closed) % 4];
      events.eventState[b.variable] = closed;
      ASSERT_NE(StartAt(b.eventNo), nullptr);
      dungeon.facing = f.facing;
      const int x = dungeon.x, y = dungeon.y;
      for (int n = 1; n <= 41; ++n) {
        const auto c = Frame({ButtonDecide});
        ASSERT_TRUE(Has(ArgsOf(c, "SetBlend"), "2," + std::to_string(7 * (n - 1)))) << n;
      }
      EXPECT_EQ(dungeon.x, x);
      Frame();
      EXPECT_EQ(dungeon.x, x + f.dx);
      EXPECT_EQ(dungeon.y, y + f.dy);
      EXPECT_EQ(ToEnd(), 40);
      EXPECT_EQ(dungeon.facing, f.facing);
      EXPECT_EQ(events.eventState[b.eventNo], EventArmed);
    }
  }
}

TEST_F(Floor10SwitchesTest, ASwitchShowsItsStateAndTogglesItsVariableOnlyWhenPressed) {
  const struct {
    int eventNo, variable;
  } kSwitches[] = {{1013, 1202}, {1016, 1200}};
  for (const auto& s : kSwitches) {
    SCOPED_TRACE(s.eventNo);
    for (int before : {0, 1}) {
      for (int press : {1, 0}) {
        events.eventState[s.variable] = before;
        ASSERT_NE(StartAt(s.eventNo), nullptr);
        EXPECT_EQ(Script().lastImage, 2);
        std::string state;
        for (int n = 1; n < 500 && !ended; ++n) {
          const bool choose = Script().step == 50;
          const auto calls = Frame(choose ? std::initializer_list<int>{press ? ButtonDecide : ButtonCancel}
                                   : n % 2 ? std::initializer_list<int>{ButtonDecide}
                                           : std::initializer_list<int>{});
          for (const auto& a : ArgsOf(calls, "DrawTextFormat")) {
            if (a.find("状態のようね") != std::string::npos) state = a;
          }
        }
        ASSERT_EQ(ended, 1);
        EXPECT_NE(state.find(before == 1 ? "\"ON" : "\"OFF"), std::string::npos) << state;
        EXPECT_EQ(events.eventState[s.variable], press ? 1 - before : before);
        EXPECT_EQ(events.eventState[s.eventNo], EventArmed);
      }
    }
  }
}

// Character 4's colour line and her state lines share their pictures and
// speaker: a press that cuts the colour line's slide short lets the state
// lines' page finish it.
TEST_F(Floor10SwitchesTest, TheStateLinesFinishASlideThePressOnTheColourLineCutShort) {
  for (int eventNo : {1013, 1016}) {
    SCOPED_TRACE(eventNo);
    ASSERT_NE(StartAt(eventNo), nullptr);
    Frame({ButtonDecide});  // the first page
    Frame();                // the colour line slides in: 1
    Frame({ButtonDecide});  // 2, and pressed
    ASSERT_EQ(Script().step, 20);
    EXPECT_EQ(Script().frameCounter, 2);
    Frame();
    EXPECT_EQ(Script().frameCounter, 3);
  }
}

}  // namespace
