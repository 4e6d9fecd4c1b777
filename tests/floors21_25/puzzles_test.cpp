// The crystal puzzles of floors 22 and 24: crystals that swap forms, the
// riddle gates that read one form each, the number gates that read the lit
// crystals' sum, and floor 22's circle switches.
#include <gtest/gtest.h>

#include <utility>

#include "../upper_floors/upper_floors_fixture.h"
#include "dungeon/event_placement.h"
#include "events/floor21/post_game_start.h"
#include "events/floor_members.h"
#include "events/templates_post_game.h"

namespace {

using Cell = std::pair<int, int>;

// Every helper here works on the same event states and dungeon position, and nothing is reset
// between calls. Within one test the order counts: a gate reads whatever forms the last UseCrystal
// left.
class PuzzlesTest : public UpperFloorTest {
 protected:
  // The states event 2100 leaves on floors 22 and 24.
  void AtAreaStart() {
    // Both ends of the range are written, and an event not armed by 2100 is set to EventOff, so no
    // earlier state in the range survives into a test.
    for (int n = post_game_start::kFirstCleared; n <= post_game_start::kLastCleared; ++n) {
      events.eventState[n] = post_game_start::IsArmedBy2100(n) ? EventArmed : EventOff;
    }
  }
  Cell Here() const { return {dungeon.x, dungeon.y}; }
  // Stands on the gate's cell facing `facing`, decides on the notice.
  Cell Through(int gate, int facing) {
    StartAt(gate);
    // Facing is set after StartAt and before the first frame, so the gate runs with the direction
    // the caller asked for.
    dungeon.facing = facing;
    PlaySteps(300);
    EXPECT_EQ(ended, 1) << gate;
    // A gate is never used up. It stays armed whether it carries or pushes back, which is why a
    // test may go through one twice.
    EXPECT_EQ(events.eventState[gate], EventArmed) << gate;
    return Here();
  }
  // The crystal on its cell, answered with `answer` at the choice.
  void UseCrystal(int form, int answer) {
    StartAt(form);
    // Step 50 is the choice, and only there is the answer given. Elsewhere decide is pressed on
    // odd frames and released on even ones. The 400 frames keep a script that never ends from
    // hanging the run.
    for (int i = 0; i < 400 && !ended; ++i) {
      const int step = Script().step;
      if (step == 50) {
        Frame({answer});
      } else {
        Frame(i % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      }
    }
    // A failed ASSERT leaves only this helper, and the test that called it goes on with its next
    // line.
    ASSERT_EQ(ended, 1);
  }
};

TEST_F(PuzzlesTest, Gate2225PushesBackUntilCrystalOneIsLit) {
  AtAreaStart();
  // Entered facing up from (24, 35).
  EXPECT_EQ(Through(2225, FacingUp), Cell(24, 35));
  EXPECT_EQ(system.work[0], 0);
  // The two forms of a crystal are two events four numbers apart: using the unlit 2221 turns it
  // off and arms the lit 2217. The same gate that pushed back to (24, 35) then carries on to (24,
  // 33).
  UseCrystal(2221, ButtonDecide);
  EXPECT_EQ(events.eventState[2217], EventArmed);
  EXPECT_EQ(events.eventState[2221], EventOff);
  EXPECT_EQ(Through(2225, FacingUp), Cell(24, 33));
  EXPECT_EQ(dungeon.facing, FacingUp);
}

TEST_F(PuzzlesTest, ACrystalSwapsItsFormsOnlyWhenAskedAndBackAgain) {
  AtAreaStart();
  UseCrystal(2222, ButtonCancel);
  EXPECT_EQ(events.eventState[2222], EventArmed);
  EXPECT_EQ(events.eventState[2218], EventOff);
  UseCrystal(2222, ButtonDecide);
  EXPECT_EQ(events.eventState[2222], EventOff);
  EXPECT_EQ(events.eventState[2218], EventArmed);
  // The lit form is an event of its own on the crystal, so going back means starting 2218, not
  // 2222.
  UseCrystal(2218, ButtonDecide);
  EXPECT_EQ(events.eventState[2222], EventArmed);
  EXPECT_EQ(events.eventState[2218], EventOff);
}

TEST_F(PuzzlesTest, TheCrystalChoiceReadsNoButtonWhileTheBoxesSlideIn) {
  AtAreaStart();
  StartAt(2221);
  // Decide is pressed only once the counter stands at 4, when the page's slide is over.
  while (Script().step != 40) Frame(Script().frameCounter == 4 ? std::initializer_list<int>{ButtonDecide}
                                                                 : std::initializer_list<int>{});
  // Decide is held from the step's first frame, yet the step still takes 5 frames, so the press
  // can't cut the slide short.
  EXPECT_EQ(FramesInStep(40, {ButtonDecide}), 5);
  EXPECT_EQ(Script().step, 50);
  // With both buttons in one frame the choice must still settle on a single branch. The counter
  // stays at 4, so the next page does not slide in again.
  Frame({ButtonDecide, ButtonCancel});
  EXPECT_EQ(Script().step, 100);
  EXPECT_EQ(Script().frameCounter, 4);
}

TEST_F(PuzzlesTest, EveryRiddleGatePairLeadsBothWaysOnOneCrystalForm) {
  int gates = 0;
  for (const script::MemberRow& row : script::FloorMembers(22)) {
    const auto* g = std::get_if<script::RiddleGate>(&row.member);
    if (g == nullptr) continue;
    ++gates;
    // Gates pair up as an odd number and the even one after it: 2225 with 2226.
    const int partner = row.eventNo % 2 == 1 ? row.eventNo + 1 : row.eventNo - 1;
    const auto* other = script::FindMember(script::FloorMembers(22), partner);
    ASSERT_NE(other, nullptr);
    const auto& p = std::get<script::RiddleGate>(other->member);
    EXPECT_EQ(p.tests, g->tests) << row.eventNo;
    EXPECT_STREQ(p.inscription, g->inscription) << row.eventNo;
    // The last four digits of a location pack the cell as x * 100 + y, so 2433 is (24, 33). A
    // gate's own x and y are where it leads, and must be its partner's cell.
    const int code = events.eventLocation[partner] % 10000;
    EXPECT_EQ(Cell(g->x, g->y), Cell(code / 100, code % 100)) << row.eventNo;
    // "断て" asks for the unlit form, the others for the lit one.
    const bool cut = std::string(g->inscription).find("断て") != std::string::npos;
    // The unlit forms are numbered from 2221 on and the lit ones below, so the number alone tells
    // which form a gate reads.
    EXPECT_EQ(g->tests >= 2221, cut) << row.eventNo;
  }
  // Without this count the loop would also pass if it found no gate.
  EXPECT_EQ(gates, 32);
}

TEST_F(PuzzlesTest, Floor24AtTheStartOnlyGate2415CarriesAndAtFiveOnly2420) {
  AtAreaStart();
  // Each gate is entered facing right: the open one sets the party down one cell to the right, the
  // other seven one cell to the left.
  const auto only = [&](int open) {
    for (int gate = 2415; gate <= 2422; ++gate) {
      SCOPED_TRACE(gate);
      const int code = events.eventLocation[gate] % 10000;
      const Cell cell = {code / 100, code % 100};
      EXPECT_EQ(Through(gate, FacingRight), gate == open ? Cell(cell.first + 1, cell.second)
                                                         : Cell(cell.first - 1, cell.second));
    }
  };
  EXPECT_EQ(script::CrystalSum(events), 0);
  only(2415);
  UseCrystal(2412, ButtonDecide);  // red
  UseCrystal(2414, ButtonDecide);  // blue
  // The open gate is 2415 plus the sum: 0 opens 2415, and red and blue together make 5, which
  // opens 2420.
  EXPECT_EQ(script::CrystalSum(events), 5);
  // The number gates leave the notice's fade where it stands (decided on
  // their first frame, they never draw the notice).
  system.work[0] = 5;
  only(2420);
  EXPECT_EQ(system.work[0], 5);
}

TEST_F(PuzzlesTest, ACircleSwitchWaitsSixtyFramesThenIsDoneWithTheTpCheck) {
  AtAreaStart();
  system.work[0] = 0;
  StartAt(2258);
  // Holding decide does not shorten the wait.
  EXPECT_EQ(FramesInStep(0, {ButtonDecide}), 60);
  EXPECT_EQ(system.work[0], 8);
  const std::string steps = PlaySteps(100);
  EXPECT_EQ(steps, "10 20 30 40 50 ");
  EXPECT_EQ(events.eventState[2258], EventDone);
  EXPECT_EQ(modeAtEnd, ModeTpCheck);
}

TEST_F(PuzzlesTest, EachFlowerCircleCarriesOnlyTheBearerOfItsOwnFlower) {
  AtAreaStart();
  // With one flower event done, only circle 2427 may take the 100 to 180 branch, which ends one
  // cell ahead. The other two take 10 to 60 and end one cell back, still facing up.
  events.eventState[2207] = EventDone;  // the rhododendron alone
  for (int circle : {2426, 2427, 2428}) {
    SCOPED_TRACE(circle);
    StartAt(circle);
    dungeon.facing = FacingUp;
    const Cell from = Here();
    const std::string steps = PlaySteps(400);
    EXPECT_EQ(ended, 1);
    if (circle == 2427) {
      EXPECT_EQ(steps, "0 100 110 120 130 140 150 160 170 180 ");
      EXPECT_EQ(Here(), Cell(from.first, from.second - 1));
    } else {
      EXPECT_EQ(steps, "0 10 20 30 40 50 60 ");
      EXPECT_EQ(Here(), Cell(from.first, from.second + 1));
    }
    EXPECT_EQ(dungeon.facing, FacingUp);
    EXPECT_EQ(events.eventState[circle], EventArmed);
  }
}

}  // namespace
