// Floor 16's blue orbs: each lifts its own block, in any order, through a
// white flash counted in the system's work entry 0.
#include <algorithm>
#include <string>
#include <vector>

#include "../events/cell_script_fixture.h"

namespace {

// Runs the four orb scripts through the cell-script fixture and checks what each leaves behind.
// One test plays the orbs to their ends in both orders and compares the block states after each;
// the other steps a single orb frame by frame, following work entry 0 up, down and into the last
// pages.
class BlueOrbs : public CellScriptTest {};

constexpr int kOrbs[] = {1608, 1609, 1610, 1611};
constexpr int kBlocks[] = {1604, 1605, 1606, 1607};

TEST_F(BlueOrbs, EachOrbLiftsItsOwnBlockAloneInEitherOrder) {
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed);
    for (int n : kBlocks) events.eventState[n] = EventArmed;
    std::vector<int> orbs(std::begin(kOrbs), std::end(kOrbs));
    if (reversed) std::reverse(orbs.begin(), orbs.end());
    for (int orb : orbs) {
      SCOPED_TRACE(orb);
      EXPECT_EQ(events.eventSymbol[orb], SymbolBlueOn);
      // A stale value shows that the start itself clears the entry; were it 0 already, the check
      // after the start would prove nothing.
      system.work[0] = 17;  // whatever an earlier scene left
      ASSERT_NE(StartOnCell(orb), nullptr);
      EXPECT_EQ(system.work[0], 0);
      ASSERT_GT(PlayToEnd(), 0);
      EXPECT_EQ(system.work[0], 0);
      EXPECT_EQ(events.eventState[orb], EventDone);
      const int lifted = kBlocks[orb - 1608];
      for (int b : kBlocks) {
        // Orb 1610 gives index 2, block 1606: forward, 1604 to 1606 are done by then and 1607 is
        // still armed; reversed, 1606 and 1607 are done.
        const bool before = reversed ? b >= lifted : b <= lifted;
        EXPECT_EQ(events.eventState[b], before ? EventDone : EventArmed) << b;
      }
    }
  }
}

TEST_F(BlueOrbs, TheFlashRisesSixtyFramesAndFallsSixtyWhileTheTouchStandsAndButtonsWait) {
  ASSERT_NE(StartOnCell(1609), nullptr);
  EXPECT_EQ(Script().lastImage, 2);
  Frame({ButtonDecide});
  Frame({ButtonDecide});
  Frame({ButtonDecide});  // the touch, on its first frame
  ASSERT_EQ(Script().step, 30);
  const int held = Script().frameCounter;
  EXPECT_EQ(held, 1);
  for (int f = 1; f <= 60; ++f) {
    const auto calls = Frame({ButtonDecide});
    ASSERT_EQ(system.work[0], f);
    ASSERT_TRUE(Has(ArgsOf(calls, "SetBlend"), "2," + std::to_string(6 * f))) << f;
  }
  EXPECT_EQ(Script().step, 40);
  // Sixty steps from 59 down to 0, since the rise already spent its last frame at 60.
  for (int f = 59; f >= 0; --f) {
    Frame({ButtonDecide});
    ASSERT_EQ(system.work[0], f);
  }
  EXPECT_EQ(Script().step, 50);
  EXPECT_EQ(Script().frameCounter, 0);
  EXPECT_EQ(events.eventState[1609], EventArmed);
  // Five more pages, one decide each.
  for (int page = 0; page < 5; ++page) {
    ASSERT_EQ(ended, 0);
    Frame({});
    Frame({ButtonDecide});
  }
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(events.eventState[1609], EventDone);
  EXPECT_EQ(events.eventState[1605], EventDone);
}

}  // namespace
