// The gate: its list for a new game and with every restart point open, and
// the hand-over into the dungeon.
#include "facility_fixture.h"

namespace {

// Enter leaves the list already built, so a test marks relay events done and sets the formation
// before calling it.
class GateTest : public FacilityTest {
 protected:
  void OpenEveryRestartPoint() {
    for (const RestartPoint& r : kRestartPoints) events.eventState[r.relayEvent] = EventDone;
  }
  // The slots are all emptied first, so those after the listed members hold kEmptySlot; 0 cannot
  // mark an empty slot, since it is a character. Joined flags are added and none is taken back.
  void SetFormation(std::initializer_list<int> members) {
    std::fill(party.formation, party.formation + kPartySlots, kEmptySlot);
    int slot = 0;
    for (int k : members) {
      party.formation[slot++] = k;
      party.joined[k] = 1;
    }
  }
};

TEST_F(GateTest, ANewGameOffersLeavingAndFloorOne) {
  Enter(FacilityGate);
  EXPECT_EQ(town.gateLastEntry, 1);
  EXPECT_EQ(town.gateListBuilt, 1);
  const auto calls = Frame();
  EXPECT_TRUE(Drew(calls, "436,50,やっぱりやめとく"));
  EXPECT_TRUE(Drew(calls, "436,72,ダンジョンに入る！"));
  EXPECT_EQ(Texts(calls).size(), 5u);  // three lines of the keeper besides
  // Up on entry 0 wraps to the last entry and Down on the last wraps to entry 0, so with two
  // entries either button reaches the other one.
  EXPECT_EQ(Sounds(Frame({ButtonUp})), std::vector<int>{kSelect});
  EXPECT_EQ(town.gateCursor, 1);
  Frame({ButtonDown});
  EXPECT_EQ(town.gateCursor, 0);
}

TEST_F(GateTest, EveryRestartPointMakesTwentySixEntriesInTwoColumns) {
  OpenEveryRestartPoint();
  Enter(FacilityGate);
  EXPECT_EQ(town.gateLastEntry, 25);
  // Entries 0 and 1 are fixed and the restart points follow from 2 on, so with all of them open
  // index and table id coincide.
  for (int i = 2; i <= 25; ++i) EXPECT_EQ(town.gateList[i], i) << i;
  town.gateCursor = 18;
  const auto calls = Frame();
  // Rows stand 22 px apart from y 50: entry 17 is at 50 + 17 × 22 = 424, and entry 25, the eighth
  // of the second column, at 50 + 7 × 22 = 204.
  EXPECT_TRUE(Drew(calls, "436,424,20階から再開"));  // entry 17, the first column's last
  EXPECT_TRUE(Drew(calls, "236,50,22階から再開"));   // entry 18, 200 px left
  EXPECT_TRUE(Drew(calls, "236,204,30階から再開"));  // entry 25
  // The cursor's frame is drawn again over the plain one.
  const auto frames = ArgsOf(calls, "DrawImage");
  // The frame lies 16 px left of its entry's text and 2 px above it: 236,50 gives 220,48.
  const std::string frame18 = "220,48," + std::to_string(system.llChoices) + ",1";
  EXPECT_EQ(std::count(frames.begin(), frames.end(), frame18), 2);
  Frame({ButtonUp});
  Frame({ButtonUp});
  EXPECT_EQ(town.gateCursor, 16);
  town.gateCursor = 0;
  Frame({ButtonUp});
  EXPECT_EQ(town.gateCursor, 25);
}

TEST_F(GateTest, TheListFollowsTheTableOrderOfDoneRelays) {
  // Id 17 is marked done before id 2, yet id 2 is listed first; two open points after the fixed
  // entries make the last index 1 + 2 = 3.
  events.eventState[2010] = EventDone;   // id 17
  events.eventState[203] = EventDone;    // id 2
  events.eventState[3002] = EventArmed;  // not done: not offered
  Enter(FacilityGate);
  EXPECT_EQ(town.gateLastEntry, 3);
  EXPECT_EQ(town.gateList[2], 2);
  EXPECT_EQ(town.gateList[3], 17);
}

TEST_F(GateTest, DecideOnLeavingSoundsLikeCancelAndReturnsToTheMenu) {
  events.eventState[203] = EventDone;
  Enter(FacilityGate);
  EXPECT_EQ(Sounds(Frame({ButtonDecide})), std::vector<int>{kCancel});
  Settle();
  EXPECT_EQ(town.facility, FacilityMain);
  // Leaving clears the built flag and the restart entry, so the next visit has to build the list
  // again from the events done by then.
  EXPECT_EQ(town.gateListBuilt, 0);
  EXPECT_EQ(town.gateLastEntry, 1);
  EXPECT_EQ(town.gateList[2], 0);
  EXPECT_EQ(town.mainCursor, 0);
}

TEST_F(GateTest, TheGateIsSilent) {
  Enter(FacilityGate);
  EXPECT_EQ(town.TownMusic(), -1);
  EXPECT_EQ(CountOp(Frame(), "PlaySoundHandle"), 0);
}

TEST_F(GateTest, ARestartPointPlacesTheStoredFormationInTheDungeon) {
  events.eventState[2010] = EventDone;
  SetFormation({0, 3});
  Enter(FacilityGate);
  // Entry 2 is the first open restart point, here id 17: floor 20 at the table's cell 24,9, not at
  // the relay event's own cell 24,10.
  town.gateCursor = 2;
  EXPECT_EQ(Sounds(Frame({ButtonDecide})), std::vector<int>{kWarp});
  for (int i = 0; i < 40 && town.active == 1; ++i) Frame();
  EXPECT_EQ(town.active, 0);
  EXPECT_EQ(dungeon.active, 1);
  EXPECT_EQ(dungeon.floor, 20);
  EXPECT_EQ(dungeon.x, 24);
  EXPECT_EQ(dungeon.y, 9);
  EXPECT_EQ(town.facility, FacilityMain);
  EXPECT_EQ(town.gateCursor, 0);
  EXPECT_EQ(town.gateListBuilt, 0);
  EXPECT_EQ(town.savedFormation[0], 0);
  EXPECT_EQ(town.savedFormation[1], 3);
  EXPECT_EQ(town.savedFormation[2], kEmptySlot);
  dungeon.ReleaseFloor();
}

TEST_F(GateTest, FloorOneReArmsTheRecruitScenesOnlyWhileTheyAreOff) {
  const struct {
    int joinedSix;
    int before115, before116;
    int after115, after116;
  } kCases[] = {
      {0, EventOff, EventOff, EventArmed, EventArmed},
      {0, EventDone, EventOff, EventDone, EventArmed},
      {1, EventOff, EventOff, EventOff, EventOff},
  };
  for (const auto& t : kCases) {
    party.joined[6] = t.joinedSix;
    events.eventState[115] = t.before115;
    events.eventState[116] = t.before116;
    // ChangeScene is called directly, without a cover, and swaps the two active flags, so each
    // case first puts town, dungeon, facility and cursor back as they stand at the gate.
    town.SetActive(1);
    dungeon.SetActive(0);
    town.facility = FacilityGate;
    town.gateCursor = 1;
    town.ChangeScene();
    EXPECT_EQ(events.eventState[115], t.after115);
    EXPECT_EQ(events.eventState[116], t.after116);
    EXPECT_EQ(dungeon.floor, 1);
    EXPECT_EQ(dungeon.x, 19);
    EXPECT_EQ(dungeon.y, 19);
    EXPECT_EQ(dungeon.active, 1);
    EXPECT_EQ(town.active, 0);
    dungeon.ReleaseFloor();
  }
}

TEST_F(GateTest, TheRestartTableGivesTheCellsThatDifferFromTheRelays) {
  const RestartPoint* two = FindRestartPoint(2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->x, 39);  // event 203 stands at x 38
  const RestartPoint* seventeen = FindRestartPoint(17);
  ASSERT_NE(seventeen, nullptr);
  EXPECT_EQ(seventeen->y, 9);  // event 2010 stands at y 10
  // A location is packed as floor × 10000 + x × 100 + y: event 203 on floor 2 at cell 38,17 is
  // 23817.
  EXPECT_EQ(events.eventLocation[203], 2 * 10000 + 38 * 100 + 17);
  EXPECT_EQ(events.eventLocation[2010], 20 * 10000 + 24 * 100 + 10);
  // Every other row starts on its relay event's own cell.
  for (const RestartPoint& r : kRestartPoints) {
    if (r.id == 2 || r.id == 17) continue;
    EXPECT_EQ(events.eventLocation[r.relayEvent], r.floor * 10000 + r.x * 100 + r.y) << r.id;
  }
  EXPECT_EQ(FindRestartPoint(1), nullptr);
  EXPECT_EQ(FindRestartPoint(26), nullptr);
}

}  // namespace
