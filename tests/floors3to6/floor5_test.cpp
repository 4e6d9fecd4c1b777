// Floor 5: the springs' refill, flash and notice frame by frame, Gorvinel's
// 400 battles, the frogs and Pendrask at the seventh, the circles and their
// guardians, the teleport tiles.
#include "events/templates.h"
#include "floors_fixture.h"

using script::kFrogItem;
using script::kWanderingSet;

namespace floor5_test {

TEST_F(FloorsTest, ASpringRefillsEveryMembersSpThenFlashesBlueAndShowsTheRestNotice) {
  PlayOn(5, [&] {
    // Empties the whole formation first, so that only the three members placed below are in it.
    for (int i = 0; i < 12; ++i) party().formation[i] = kEmptySlot;
    const int members[] = {0, 1, 7};
    // The slots used, 0, 3 and 9, leave gaps between them: a refill that stopped at the first
    // empty slot would miss members 1 and 7.
    party().formation[0] = 0;
    party().formation[3] = 1;
    party().formation[9] = 7;  // the reserve is refilled too
    for (int c : members) {
      // Each maximum differs (50, 51 and 57), so a refill that used one member's maximum for all
      // would fail. HP and TP are set low to show that the spring leaves them as they are.
      party().Chara(c).maxSp = 50 + c;
      party().Chara(c).sp = c;
      party().Chara(c).hp = 3;
      party().Chara(c).tp = 2;
    }
    party().Chara(2).sp = 1;  // not in the formation
    ev().eventState[509] = EventArmed;
    dungeon().SetPosition(5, 39, 47);
    Start(509);
    AdvanceTo(60);
    Idle(5);
    Decide();
    ASSERT_EQ(script().step, 70);
    for (int c : members) {
      EXPECT_EQ(party().Chara(c).sp, 50 + c);
      EXPECT_EQ(party().Chara(c).hp, 3);
      EXPECT_EQ(party().Chara(c).tp, 2);
    }
    EXPECT_EQ(party().Chara(2).sp, 1);
    const std::string gray = Picture(0, 0, system().grayScreen, 1);
    // The blend grows by 11 a frame, from 11 to 253 on frame 23. Frame 24, where it would be 264
    // and past 255, sets no blend for the picture and moves on to step 80.
    for (int c = 1; c <= 24; ++c) {
      const auto calls = RecordFrame(true);  // the flash reads no button
      EXPECT_EQ(BlendsBefore(calls, "2", gray), c < 24 ? std::vector<int>{11 * c} : std::vector<int>{}) << c;
      ASSERT_EQ(script().step, c < 24 ? 70 : 80) << c;
    }
    // The notice fades in at 66 a frame; decide closes it on its first frame.
    const auto calls = RecordFrame(false);
    EXPECT_TRUE(Has(calls, "SetBlend\t1,66"));
    EXPECT_TRUE(Has(calls, "DrawTextFormat\t90,150,16777215,\"休憩地点！\""));
    EXPECT_TRUE(Has(calls, "DrawTextFormat\t90,184,16777215,\"全員のＳＰが回復しました！\""));
    EXPECT_EQ(Decide(), 1);
    // The spring stays armed after its notice, so it can be used again on a later visit.
    EXPECT_EQ(ev().eventState[509], EventArmed);
    Delete();
  });
}

TEST_F(FloorsTest, TheSakeSpringPlaysOnceThenItsShortSceneOnEveryLaterVisit) {
  PlayOn(5, [&] {
    // 509 is the spring on another cell, (39, 47). It is armed here for the two visits at the end,
    // which show that it repeats.
    for (int n : {509, 510}) ev().eventState[n] = EventArmed;
    EXPECT_EQ(VisitCell(9, 3), "CEvent510");
    EXPECT_EQ(ev().eventState[510], EventDone);
    EXPECT_EQ(ev().eventState[511], EventArmed);
    // The cell still counts as checked after 510, which keeps the newly armed 511 from starting on
    // the same spot at once.
    EXPECT_EQ(dungeon().cellChecked, 1);  // 511 waits for the next arrival
    EXPECT_EQ(VisitCell(9, 3), "CEvent511");
    EXPECT_EQ(VisitCell(9, 3), "CEvent511");
    EXPECT_EQ(ev().eventState[511], EventArmed);
    EXPECT_EQ(VisitCell(39, 47), "CEvent509");
    EXPECT_EQ(VisitCell(39, 47), "CEvent509");
  });
}

// 399 and 400 are the two sides of the limit. The event plays in both cases, but below the limit
// it stays armed and nobody joins, so the party can come back later.
TEST_F(FloorsTest, GorvinelComesOnlyFromTheFourHundredthBattle) {
  for (int battles : {399, 400}) {
    PlayOn(5, [&] {
      party().battleCount = battles;
      ev().eventState[512] = EventArmed;
      EXPECT_EQ(VisitCell(3, 3), "CEvent512");
      EXPECT_EQ(party().joined[13], battles >= 400 ? 1 : 0);
      EXPECT_EQ(ev().eventState[512], battles >= 400 ? EventDone : EventArmed);
      if (battles >= 400) {
        EXPECT_EQ(party().Chara(13).tp, 25);
      }
    });
  }
}

TEST_F(FloorsTest, EachFrogGivesTheItemAndTheSeventhBringsPendrask) {
  PlayOn(5, [&] {
    // Marks all seven as done and then arms one again, so the single visit to 516 completes the
    // set without playing the other six.
    for (int n : kWanderingSet) ev().eventState[n] = EventDone;
    ev().eventState[516] = EventArmed;  // the last of the seven
    const int owned = party().itemOwned[kFrogItem];
    EXPECT_EQ(VisitCell(7, 25), "row 516");
    EXPECT_EQ(party().joined[17], 1);
    ev().eventState[517] = EventArmed;
    // Takes the member out again, so that a second join would be visible. With 516 armed once
    // more, finishing 517 leaves the set at six of seven.
    party().joined[17] = 0;
    ev().eventState[516] = EventArmed;  // not all seven done: no Pendrask
    EXPECT_EQ(VisitCell(41, 35), "row 517");
    EXPECT_EQ(party().joined[17], 0);
    // Both frogs gave their item, the one that completed the set and the one that did not.
    EXPECT_EQ(party().itemOwned[kFrogItem], owned + 2);
    EXPECT_EQ(party().itemSeen[kFrogItem], 1);
  });
}

TEST_F(FloorsTest, TheFrogsNoticeWaitsThirtyFramesAndNamesTheItemOfTheTable) {
  PlayOn(5, [&] {
    ev().eventState[516] = EventArmed;
    dungeon().SetPosition(5, 7, 25);
    Start(516);
    AdvanceTo(30);
    // The expected text is built from the equipment table's own name, so the notice has to follow
    // the table.
    const std::string notice = std::string(party().equip->name[kFrogItem]) + "　を手に入れた！";
    for (int c = 1; c < 30; ++c) {
      const auto calls = RecordFrame(true);
      ASSERT_EQ(script().step, 30) << c;
      EXPECT_TRUE(Has(calls, "DrawTextFormat\t188,182,16777215,\"" + notice + "\"")) << c;
    }
    // Read after 29 presses and just before the 30th. An item handed over earlier would already be
    // in this number, and the check for one more would fail.
    const int owned = party().itemOwned[kFrogItem];
    Decide();
    EXPECT_EQ(script().step, 40);
    EXPECT_EQ(party().itemOwned[kFrogItem], owned + 1);
    Delete();
  });
}

// The circles form two pairs that lead to each other: 504 and 505 wait for 605, 506 and 507 for
// 508. Each runs in a fresh play, so no guardian's state carries over to the next.
TEST_F(FloorsTest, EachCircleOfFloorFiveOpensWithItsOwnGuardian) {
  const struct {
    int eventNo;
    int x;
    int y;
    int guard;
    int toX;
    int toY;
  } kCircles[] = {{504, 24, 34, 605, 24, 36}, {505, 24, 36, 605, 24, 34},
                  {506, 16, 31, 508, 17, 32}, {507, 17, 32, 508, 16, 31}};
  for (const auto& c : kCircles) {
    PlayOn(5, [&] {
      SCOPED_TRACE(c.eventNo);
      ev().eventState[c.eventNo] = EventArmed;
      ev().eventState[c.guard == 605 ? 508 : 605] = EventDone;  // the other guardian opens nothing here
      EXPECT_EQ(VisitCell(c.x, c.y), "row " + std::to_string(c.eventNo));
      EXPECT_EQ(dungeon().x, c.x);
      ev().eventState[c.guard] = EventDone;
      EXPECT_EQ(VisitCell(c.x, c.y), "row " + std::to_string(c.eventNo));
      EXPECT_EQ(dungeon().x, c.toX);
      EXPECT_EQ(dungeon().y, c.toY);
    });
  }
}

// A tile's own state is its switch: off gives no event at all, armed moves the party. It stays
// armed afterwards, so it can be used repeatedly.
TEST_F(FloorsTest, EachTeleportTileWorksOnceItsSwitchHasArmedIt) {
  const struct {
    int eventNo;
    int x;
    int y;
    int toX;
    int toY;
  } kTiles[] = {{523, 33, 19, 33, 18}, {524, 32, 17, 31, 17}, {525, 30, 18, 30, 19}};
  PlayOn(5, [&] {
    for (const auto& t : kTiles) {
      SCOPED_TRACE(t.eventNo);
      EXPECT_EQ(VisitCell(t.x, t.y), "");
      ev().eventState[t.eventNo] = EventArmed;
      EXPECT_EQ(VisitCell(t.x, t.y), "row " + std::to_string(t.eventNo));
      EXPECT_EQ(dungeon().x, t.toX);
      EXPECT_EQ(dungeon().y, t.toY);
      EXPECT_EQ(ev().eventState[t.eventNo], EventArmed);
    }
  });
}

// Only the battle number is checked. Each scene is deleted after its first frame, before the fight
// is played, to make room for the next one.
TEST_F(FloorsTest, TheRematchesOfFloorFiveFightTheirOwnBattles) {
  const struct {
    int eventNo;
    int battleId;
  } kRematches[] = {{527, 57}, {528, 58}, {529, 59}};
  PlayOn(5, [&] {
    for (const auto& r : kRematches) {
      ev().eventState[r.eventNo] = EventArmed;
      Start(r.eventNo);
      Idle(1);
      EXPECT_EQ(battle().battleId, r.battleId);
      Delete();
    }
  });
}

}  // namespace floor5_test
