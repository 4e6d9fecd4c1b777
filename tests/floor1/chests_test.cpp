// Floor 1's four chests and its stairs: what each gives, the notice of the
// gain, and what is left armed.
#include <climits>

#include "floor1_fixture.h"

namespace {

// Gains stop at their ceiling: an item count of 255 stays 255, and INT_MAX - 100 points plus 300
// end at INT_MAX. The notice still shows and the chest is still spent.
TEST_F(Floor1Test, EachChestGivesItsOwnGainOnce) {
  const struct {
    int event;
    int item;      // -1: skill points
    int ownedBefore;
    int ownedAfter;
    int pointsBefore;
    int pointsAfter;
    const char* notice;
  } kCases[] = {
      {118, 8, 0, 1, 0, 0, "「丈夫な肌着」入手！"},
      {118, 8, 254, 255, 0, 0, "「丈夫な肌着」入手！"},
      {118, 8, 255, 255, 0, 0, "「丈夫な肌着」入手！"},  // a saved count is one byte
      {119, 52, 2, 3, 0, 0, "「癒しの鈴」獲得！"},
      {120, -1, 0, 0, 1000, 1300, "SkillPts300獲得！"},
      {120, -1, 0, 0, INT_MAX - 100, INT_MAX, "SkillPts300獲得！"},
      {121, 20, 0, 1, 0, 0, "「魔導の耳飾り」獲得！"},
  };
  for (const auto& c : kCases) {
    Play([&] {
      ev().eventState[c.event] = EventArmed;
      if (c.item >= 0) {
        party().itemOwned[c.item] = c.ownedBefore;
        // Cleared so that the 1 expected afterwards can come from this chest and nothing earlier.
        party().itemSeen[c.item] = 0;
      }
      // Set in the item rows too, where it must come out unchanged.
      party().skillPts = c.pointsBefore;
      Start(c.event);
      AdvanceTo(11);
      // Recording starts at the notice's step and spans ten frames; the text may be drawn in any
      // of them.
      kit::test::StartRecording();
      Idle(10);
      EXPECT_TRUE(Has(CallsOf(kit::test::StopRecording()),
                      "DrawTextFormat\t182,162,16777215,\"" + std::string(c.notice) + "\""))
          << c.event;
      ASSERT_EQ(Decide(), 1);
      if (c.item >= 0) {
        EXPECT_EQ(party().itemOwned[c.item], c.ownedAfter) << c.event;
        EXPECT_EQ(party().itemSeen[c.item], 1);
      }
      EXPECT_EQ(party().skillPts, c.pointsAfter) << c.event;
      EXPECT_EQ(ev().eventState[c.event], EventDone);
      Delete();
    });
  }
}

TEST_F(Floor1Test, AChestLeftClosedStaysArmed) {
  Play([&] {
    ev().eventState[120] = EventArmed;
    party().skillPts = 5;
    Start(120);
    AdvanceTo(5);
    Cancel();
    // Cancel leads to a page of its own at step 20, which still needs a decide to end the event.
    EXPECT_EQ(script().step, 20);
    Idle(1);
    ASSERT_EQ(Decide(), 1);
    EXPECT_EQ(party().skillPts, 5);
    EXPECT_EQ(ev().eventState[120], EventArmed);
    Delete();
  });
}

TEST_F(Floor1Test, TheStairsDeclinedLeaveThePartyWhereItStands) {
  Play([&] {
    ev().eventState[122] = EventArmed;
    // Accepting would land the party on floor 2 at 39,17, so floor and x both tell staying from
    // leaving.
    dungeon().SetPosition(1, 40, 17);
    Start(122);
    Idle(2);
    ASSERT_EQ(Cancel(), 1);
    EXPECT_EQ(dungeon().floor, 1);
    EXPECT_EQ(dungeon().x, 40);
    EXPECT_EQ(dungeon().y, 17);
    EXPECT_EQ(ev().eventState[122], EventArmed);
    Delete();
  });
}

}  // namespace
