// The town scene: the main menu, the hand-over at full cover, the town
// events, the music of each screen and the formation restored after a run.
#include <memory>

#include "dungeon/event.h"
#include "events/event_factory_test.h"
#include "facility_fixture.h"

namespace {

// A town script that only records that it started.
class CStubScript : public CEvent {
 public:
  // Keeps the list in the inherited member, which the base class does not receive through a
  // constructor here.
  explicit CStubScript(CEventList* list) { eventList = list; }
  int Run() override { return 0; }
};

// The number of the event whose script was created last. It starts at -1 because 0 is itself an
// event number.
int g_created = -1;

// Notes the number before building the stub, so a test can tell which event the town started
// without running a real script.
std::unique_ptr<CEvent> CreateStub(int eventNo, CEventList* list) {
  g_created = eventNo;
  return std::make_unique<CStubScript>(list);
}

// Swaps the script creator of floor 0 for the stub while a test lives. The constructor keeps the
// old creator in old_ and the destructor puts it back; without that, later tests in the same
// process would get stubs.
class TownSceneTest : public FacilityTest {
 protected:
  TownSceneTest() : old_(ReplaceFloorScripts(0, CreateStub)) { g_created = -1; }
  ~TownSceneTest() override { ReplaceFloorScripts(0, old_); }
  ScriptCreator old_;
};

// From entry 0, Up wraps to 4, the last of the five entries, and Down wraps back to 0.
TEST_F(TownSceneTest, TheMainMenuWrapsAndDescribesTheEntry) {
  EXPECT_EQ(Sounds(Frame({ButtonUp})), std::vector<int>{kSelect});
  EXPECT_EQ(town.mainCursor, 4);
  const auto calls = Frame({ButtonDown});
  EXPECT_EQ(town.mainCursor, 0);
  Frame({ButtonDown});
  // A frame without buttons, recorded once the cursor already stands on entry 1.
  const auto second = Frame();
  EXPECT_TRUE(Drew(second, "30,224,手に入れたスキルポイントを使って、"));
  EXPECT_TRUE(Drew(second, "30,239,キャラのパラメータ強化を行います"));
  // The entry under the cursor stands 16 px further right.
  const auto images = ArgsOf(second, "DrawImage");
  const std::string highlighted = "32,96," + std::to_string(town.menuEntry[1]) + ",1";
  EXPECT_NE(std::find(images.begin(), images.end(), highlighted), images.end());
}

TEST_F(TownSceneTest, TheMainMenuClearsTheWorkAreaEveryFrame) {
  system.work[0] = 5;
  system.work[9999] = 7;
  Frame();
  EXPECT_EQ(system.work[0], 0);
  EXPECT_EQ(system.work[9999], 0);
}

// Both buttons are answered in the same frame, hence two decision sounds, but the camp menu wins:
// the facility under the cursor is not entered. The hand-over from town to menu is checked after
// Settle, when the transition has run.
TEST_F(TownSceneTest, DecideAndCancelTogetherOpenTheCampMenu) {
  const auto calls = Frame({ButtonDecide, ButtonCancel});
  EXPECT_EQ(Sounds(calls), (std::vector<int>{kDecision, kDecision}));
  Settle();
  EXPECT_EQ(town.facility, FacilityMain);
  EXPECT_EQ(town.active, 0);
  EXPECT_EQ(menu.active, 1);
  EXPECT_EQ(menu.fromDungeon, 0);
  EXPECT_EQ(town.openMenu, 1);
}

TEST_F(TownSceneTest, EachEntryOpensItsFacilityWithItsMusic) {
  const struct {
    int facility;
    const char* music;
  } kCases[] = {
      {FacilityLevelUp, "bgm3/町01.OGG"},
      {FacilityTraining, "bgm3/町02.OGG"},
      {FacilityParty, "bgm3/町03.OGG"},
      {FacilityRecord, "bgm3/町04.OGG"},
  };
  for (const auto& t : kCases) {
    town.facility = FacilityMain;
    // Facility numbers run one above the menu entries: entry 1 leads to facility 2, the training,
    // and entry 4 to facility 5, the record house. The gate, entry 3, is left out of this table.
    town.mainCursor = t.facility - 1;
    kit::test::StartRecording();
    // Called directly, without the fade that normally leads up to it, so the recording holds just
    // what the change itself does.
    town.ChangeScene();
    const auto calls = ParseTrace(kit::test::StopRecording());
    EXPECT_EQ(town.facility, t.facility);
    EXPECT_EQ(town.mainCursor, 0);
    const auto loads = ArgsOf(calls, "LoadSoundFile");
    ASSERT_EQ(loads.size(), 1u);
    // The argument text begins with the quoted file name, so cutting at the first comma leaves the
    // name to compare.
    EXPECT_EQ(loads[0].substr(0, loads[0].find(',')), std::string("\"") + t.music + "\"");
  }
}

TEST_F(TownSceneTest, TheOtherMusicSetPlaysTheBgmPieces) {
  party.musicSet = 1;
  // ChangeScene goes from a facility back to the main menu, so the piece loaded here is the main
  // menu's.
  town.facility = FacilityLevelUp;
  kit::test::StartRecording();
  town.ChangeScene();
  const auto loads = ArgsOf(ParseTrace(kit::test::StopRecording()), "LoadSoundFile");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].substr(0, loads[0].find(',')), "\"bgm/Town.ogg\"");
}

// Going back to the main menu resets different fields for each facility. Training loses its grid
// cursor and page but keeps the skill cursor; the party screen loses its slot but keeps its grid
// position; the record house starts over completely in the three fields checked.
TEST_F(TownSceneTest, LeavingAFacilityResetsItsGridButNotThePartyGrid) {
  town.facility = FacilityTraining;
  town.trainCursor = 5;
  town.trainPage = 3;
  town.skillCursor = 7;
  town.ChangeScene();
  EXPECT_EQ(town.facility, FacilityMain);
  EXPECT_EQ(town.trainCursor, 0);
  EXPECT_EQ(town.trainPage, 0);
  EXPECT_EQ(town.skillCursor, 7);

  town.facility = FacilityParty;
  town.partySlot = -2;
  town.partyCursor = 4;
  town.partyPage = 2;
  town.ChangeScene();
  EXPECT_EQ(town.partySlot, 0);
  EXPECT_EQ(town.partyCursor, 4);
  EXPECT_EQ(town.partyPage, 2);

  town.facility = FacilityRecord;
  town.recordState = CTown::RecordSaved;
  town.recordCursor = 2;
  town.loadWait = 9;
  town.ChangeScene();
  EXPECT_EQ(town.recordState, CTown::RecordMain);
  EXPECT_EQ(town.recordCursor, 0);
  EXPECT_EQ(town.loadWait, 0);
}

// States 3010 to 3012 belong to the superbosses and 3014 to 3016 to their rematches. When the
// first three are all 2, entering the record house sets the rematches to 1, whatever they held:
// {2, 0, 2} becomes {1, 1, 1}. A single superboss at 1 leaves the rematches as they were.
TEST_F(TownSceneTest, TheRecordHouseReArmsTheRematchesOnceTheSuperbossesFell) {
  const struct {
    int superboss[3];
    int rematch[3];
    int expected[3];
  } kCases[] = {
      {{2, 2, 2}, {2, 0, 2}, {1, 1, 1}},
      {{2, 2, 1}, {2, 0, 2}, {2, 0, 2}},
      {{2, 2, 2}, {1, 1, 1}, {1, 1, 1}},
  };
  for (const auto& t : kCases) {
    for (int i = 0; i < 3; ++i) {
      events.eventState[3010 + i] = t.superboss[i];
      events.eventState[3014 + i] = t.rematch[i];
    }
    town.facility = FacilityMain;
    town.mainCursor = 4;
    town.ChangeScene();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(events.eventState[3014 + i], t.expected[i]) << i;
  }
  // Entering another facility leaves them alone.
  events.eventState[3014] = 2;
  town.facility = FacilityMain;
  town.mainCursor = 0;
  town.ChangeScene();
  EXPECT_EQ(events.eventState[3014], 2);
}

// Entering the shrine first shows that the event waits for its own facility. On entering the
// training, the town gives up control: it goes inactive and the event list runs.
TEST_F(TownSceneTest, AnArmedEventOfAFacilityStartsOnEntering) {
  events.eventState[2] = EventArmed;  // placed at the training facility
  Enter(FacilityLevelUp);
  EXPECT_EQ(g_created, -1);
  town.facility = FacilityMain;
  town.mainCursor = 1;
  town.ChangeScene();
  EXPECT_EQ(g_created, 2);
  EXPECT_EQ(town.active, 0);
  EXPECT_EQ(events.running, 1);
}

// Even an armed event whose location is the gate creates no script, and the town stays active.
TEST_F(TownSceneTest, TheGateStartsNoEvent) {
  events.eventLocation[2] = FacilityGate;  // as if an event stood there
  events.eventState[2] = EventArmed;
  town.mainCursor = 3;
  town.ChangeScene();
  EXPECT_EQ(g_created, -1);
  EXPECT_EQ(town.active, 1);
}

// The town's own events are looked for in the frame itself, so this one starts although a facility
// is open.
TEST_F(TownSceneTest, AnArmedTownEventStartsFromTheTownsFrame) {
  events.eventState[6] = EventArmed;  // placed at the town's own frame
  town.facility = FacilityTraining;
  Frame();
  EXPECT_EQ(g_created, 6);
  EXPECT_EQ(town.active, 0);
  EXPECT_EQ(events.running, 1);
}

TEST_F(TownSceneTest, RestoreFormationBringsBackTheStoredSlotsRefilled) {
  // The slots hold a gap, characters out of order and the value 300, which has to come back
  // unchanged like the others.
  const int saved[kPartySlots] = {3,         kEmptySlot, 1,         300,       7,         kEmptySlot,
                                 kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
  for (int s = 0; s < kPartySlots; ++s) town.savedFormation[s] = saved[s];
  // The current values are set below their maximum so that a refill can be seen; character 9 gets
  // the same values to show who is not refilled.
  for (int k : {1, 3, 7, 9}) {
    CChara& c = Join(k, 5, 0);
    c.maxTp = 6;
    c.hp = 1;
    c.sp = 0;
    c.tp = 0;
  }
  std::fill(party.formation, party.formation + kPartySlots, kEmptySlot);
  // Slot 0 is taken by character 9 and must be overwritten by the stored 3.
  party.formation[0] = 9;
  town.RestoreFormation();
  for (int s = 0; s < kPartySlots; ++s) EXPECT_EQ(party.formation[s], saved[s]) << s;
  for (int k : {1, 3, 7}) {
    const CChara& c = *party.chara[k];
    EXPECT_EQ(c.hp, c.maxHp) << k;
    EXPECT_EQ(c.sp, c.maxSp) << k;
    EXPECT_EQ(c.tp, 6) << k;
  }
  // Character 9 left the formation and is not refilled.
  EXPECT_EQ(party.chara[9]->hp, 1);
  EXPECT_EQ(party.chara[9]->tp, 0);
}

}  // namespace
