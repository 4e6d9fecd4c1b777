// The chest and the stairs templates, and the shared gains, joins and moves.
#include <climits>

#include "events/steps.h"
#include "events/templates.h"
#include "script_fixture.h"

namespace {

using namespace script;

// Plays the chest and stairs templates frame by frame and checks what they leave in the party, the
// dungeon and the event table. Small CEvent classes bind each description to the template's load
// and run calls; Begin installs one as the current script, and the fixture's Frame runs it until
// Run returns 1. The shared gains, moves and town drawing are called directly, without a frame.
constexpr Chest kItemChest = {.item = 8, .text = "入手！"};
constexpr Chest kPointsChest = {.skillPts = 300, .text = "SkillPts300獲得！", .chestY = kChestHigh};

template <const Chest& chest, int eventNo>
class CTestChest : public CEvent {
 public:
  explicit CTestChest(CEventList* list) { LoadChest(*this, list); }
  int Run() override { return RunChest(*this, eventNo, chest); }
};

constexpr Stairs kUp = {.to = {.floor = 2, .x = 39, .y = 17, .up = 1}};

class CTestStairs : public CEvent {
 public:
  explicit CTestStairs(CEventList* list) { LoadStairs(*this, list); }
  int Run() override { return RunStairs(*this, 122, kUp); }
};

class TemplateTest : public ScriptTest {
 protected:
  // Bypasses the event factory that Start uses. The new script is built before the assignment
  // deletes any earlier one, and running must be 1 or Frame would skip it.
  template <typename T>
  void Begin() {
    events.currentEvent = std::make_unique<T>(&events);
    events.running = 1;
  }
};

TEST_F(TemplateTest, TheChestTakesDecideOnlyWhereItsStepsAllow) {
  events.eventState[118] = EventArmed;
  Begin<CTestChest<kItemChest, 118>>();
  EXPECT_EQ(Script().lastImage, 3);
  // Step 0: decide on its first frame.
  EXPECT_EQ(FramesInStep(0, {ButtonDecide}), 1);
  // Step 1: the chest slides in; decide counts only at counter 10.
  EXPECT_EQ(FramesInStep(1, {ButtonDecide}), 10);
  // The chest had slid from 580 to 220 at y 75.
  EXPECT_EQ(FramesInStep(2, {ButtonDecide}), 1);
  EXPECT_EQ(FramesInStep(3, {ButtonDecide}), 1);
  // Step 4: the boxes slide for 5 frames, whatever is pressed.
  std::vector<TraceCall> calls;
  for (int f = 1; f <= 5; ++f) {
    calls = Frame({ButtonDecide, ButtonCancel});
    // The box moves 40 left a frame, from x 592 on the first to 432 on the fifth.
    EXPECT_TRUE(Has(ArgsOf(calls, "DrawTextFormat"),
                    std::to_string(632 - 40 * f) + ",302,16777215,\"開ける…Ｚｷｰ\""));
    EXPECT_EQ(Script().step, f < 5 ? 4 : 5);
  }
  EXPECT_EQ(Script().frameCounter, 5);
  // Step 5: decide opens, with the portraits at rest.
  Frame({ButtonDecide, ButtonCancel});
  // With both buttons down decide wins: cancel alone leads to step 20.
  EXPECT_EQ(Script().step, 10);
  EXPECT_EQ(Script().frameCounter, 4);
  EXPECT_EQ(FramesInStep(10, {ButtonDecide}), 1);
  // Step 11: the chest fades; decide counts at counter 10.
  party.itemOwned[8] = 254;
  // The blend falls by 26 a frame, from 229 to 21 on the ninth; a tenth fall would pass below
  // zero, and that is the frame on which the script ends.
  for (int f = 1; f <= 9; ++f) {
    calls = Frame({ButtonDecide});
    EXPECT_TRUE(Has(ArgsOf(calls, "SetBlend"), "1," + std::to_string(255 - 26 * f))) << f;
    ASSERT_EQ(ended, 0) << f;
  }
  calls = Frame({ButtonDecide});
  ASSERT_EQ(ended, 1);
  EXPECT_FALSE(HasFooter(calls));
  EXPECT_EQ(party.itemSeen[8], 1);
  EXPECT_EQ(party.itemOwned[8], 255);
  EXPECT_EQ(events.eventState[118], EventDone);
  EXPECT_EQ(events.running, 0);
  EXPECT_EQ(dungeon.active, 1);
}

TEST_F(TemplateTest, TheGainNoticeNamesTheItemThroughAFormat) {
  equip.name[8] = "100%の指輪";  // a name that would be a format
  Begin<CTestChest<kItemChest, 118>>();
  GoTo(Script(), 11, 0);
  const auto texts = ArgsOf(Frame(), "DrawTextFormat");
  // The percent sign comes through intact, so the name was passed as an argument and not read as
  // part of the format.
  EXPECT_TRUE(Has(texts, "182,162,16777215,\"「100%の指輪」入手！\""));
}

TEST_F(TemplateTest, AFullCountStaysAt255AndSkillPointsHoldAtTheTop) {
  party.itemOwned[8] = 255;
  GainItem(party, 8);
  EXPECT_EQ(party.itemOwned[8], 255);
  EXPECT_EQ(party.itemSeen[8], 1);
  GainItem(party, 150);  // no such item: nothing
  GainItem(party, -1);
  party.skillPts = INT_MAX - 100;
  GainSkillPts(party, 300);
  // Only 100 points of room were left for the 300, and a plain addition would overflow a signed
  // int.
  EXPECT_EQ(party.skillPts, INT_MAX);
}

TEST_F(TemplateTest, AClosedChestStaysArmedAndASkillPointChestPays) {
  events.eventState[120] = EventArmed;
  party.skillPts = 1000;
  Begin<CTestChest<kPointsChest, 120>>();
  // Enters at the choice, with the counter at the 5 that the slide leaves.
  GoTo(Script(), 5, 5);
  Frame({ButtonCancel});
  EXPECT_EQ(Script().step, 20);
  EXPECT_EQ(Script().frameCounter, 4);
  Frame({ButtonDecide});
  EXPECT_EQ(ended, 1);
  // Declining pays nothing and keeps the event armed, so the same chest can be opened by the
  // second script below.
  EXPECT_EQ(events.eventState[120], EventArmed);
  EXPECT_EQ(party.skillPts, 1000);

  Begin<CTestChest<kPointsChest, 120>>();
  GoTo(Script(), 11, 0);
  // Ten frames are needed because decide does not count before counter 10.
  for (int f = 1; f <= 10; ++f) Frame({ButtonDecide});
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(party.skillPts, 1300);
  EXPECT_EQ(events.eventState[120], EventDone);
}

TEST_F(TemplateTest, TheStairsAskFromTheFirstFrameAndChangeFloorUnderTheCover) {
  Begin<CTestStairs>();
  EXPECT_EQ(Script().lastImage, 0);
  auto calls = Frame({ButtonCancel});
  EXPECT_EQ(ended, 1);  // declined: the stairs stay as they were
  EXPECT_TRUE(Has(ArgsOf(calls, "DrawTextFormat"), "182,162,16777215,\"上の階層に移動しますか？\""));

  Begin<CTestStairs>();
  calls = Frame({ButtonDecide});
  EXPECT_EQ(Script().step, 1);
  EXPECT_EQ(system.transitionMode, TransitionCover);
  // The party is moved on the frame that leaves step 1, after 36 frames with no button pressed.
  EXPECT_EQ(FramesInStep(1, {}), 36);
  EXPECT_EQ(dungeon.floor, 2);
  EXPECT_EQ(dungeon.x, 39);
  EXPECT_EQ(dungeon.y, 17);
  EXPECT_EQ(dungeon.cellChecked, 0);
  EXPECT_EQ(Script().frameCounter, 36);
  // No step follows this one: the count stops because Frame deletes the finished script.
  EXPECT_EQ(FramesInStep(2, {}), 36);
  EXPECT_EQ(ended, 1);
}

TEST_F(TemplateTest, MovesStayOnTheGrid) {
  Begin<CTestStairs>();
  const struct {
    int x, y, facing, cells, toX, toY;
  } kCases[] = {
      {0, 5, FacingLeft, 1, 0, 5},   {49, 5, FacingRight, 1, 49, 5}, {5, 0, FacingUp, 1, 5, 0},
      {5, 49, FacingDown, 1, 5, 49}, {5, 5, FacingLeft, -1, 6, 5},   {5, 5, FacingDown, 1, 5, 6},
  };
  for (const auto& c : kCases) {
    dungeon.x = c.x;
    dungeon.y = c.y;
    dungeon.facing = c.facing;
    // A negative count walks backwards: facing left from x 5, -1 cells lead to x 6. On the border,
    // a step outwards leaves the party where it is.
    StepParty(Script(), c.cells);
    EXPECT_EQ(dungeon.x, c.toX);
    EXPECT_EQ(dungeon.y, c.toY);
  }
  // The target is a cell, not an offset, and each axis is held within 0 to 49 by itself, so -3, 60
  // becomes 0, 49.
  MoveParty(Script(), -3, 60);
  EXPECT_EQ(dungeon.x, 0);
  EXPECT_EQ(dungeon.y, 49);
  // The map is indexed by row first, then column.
  EXPECT_EQ(dungeon.observMap[49][0], kExplored);
}

}  // namespace

namespace {

TEST_F(TemplateTest, ATownScriptDrawsTheTownUnderItsStepAndEndsInTheTown) {
  // The stairs script only lends its CEvent to the drawing calls; its Run is never called here.
  Begin<CTestStairs>();
  kit::test::StartRecording();
  DrawTownView(Script(), 71, 72);
  DrawTownFooter(Script());
  const auto calls = ParseTrace(kit::test::StopRecording());
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(calls[0].op + " " + calls[0].args, "DrawImage 0,0," + std::to_string(system.wallPaper) + ",0");
  EXPECT_EQ(calls[1].op + " " + calls[1].args, "SetBlend 4,0");
  // The first town picture is drawn between two blend changes, and the blend is back at 0 before
  // the second.
  EXPECT_EQ(calls[2].op + " " + calls[2].args, "DrawImage 0,0,71,0");
  EXPECT_EQ(calls[3].op + " " + calls[3].args, "SetBlend 0,0");
  EXPECT_EQ(calls[4].op + " " + calls[4].args, "DrawImage 0,0,72,1");
  EXPECT_FALSE(HasFooter(calls));  // the town has no floor header

  // Cleared first, so that the 1 read below must come from EndTownScript.
  town.SetActive(0);
  EXPECT_EQ(EndTownScript(Script()), 1);
  EXPECT_EQ(events.running, 0);
  EXPECT_EQ(town.IsActive(), 1);
  // No Frame ran to delete the ended script, so the test drops it here.
  events.currentEvent.reset();
}

}  // namespace
