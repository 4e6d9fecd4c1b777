// The encounter gauge and roll, the TP check after a random battle, and the
// hand-over at full cover.
#include <algorithm>

#include "dungeon_fixture.h"

namespace {

class EncounterTest : public DungeonTest {
 protected:
  // A step to the right from (10, 10), through to its commit.
  void Step() {
    dungeon.cellChecked = 1;
    Frame({ButtonRight});
    for (int s = 0; s < 10; ++s) Frame();
  }
  // Frames until the screen is fully covered and the hand-over is done.
  void RunToCover() {
    for (int f = 0; f < 61 && system.transitionMode != TransitionNone && system.transitionMode != TransitionUncover; ++f) {
      Frame();
    }
  }
};

TEST_F(EncounterTest, AStepRaisesTheGaugeByHalfToTwiceTheRate) {
  struct Case {
    int floor, r;
    float gauge;
  } cases[] = {{1, 0, 1.5f}, {1, 15, 6.0f}, {18, 0, 0.6f}, {18, 15, 2.4f}, {16, 7, 2.4f}, {19, 5, 1.6f}};
  for (const Case& c : cases) {
    OpenFloor(c.floor, 10, 10);
    Corridor(10, 10, 11);
    dungeon.encounterGauge = 0.0f;
    kit::test::ScriptRandom({c.r});
    dungeon.cellChecked = 1;
    Frame({ButtonRight});
    EXPECT_EQ(dungeon.encounterGauge, c.gauge) << c.floor << " " << c.r;
    EXPECT_EQ(kit::test::RandomMaxima().back(), 15);
    dungeon.mode = ModeIdle;
  }
}

TEST_F(EncounterTest, TheRollComparesBelowTheGaugeMinusFiftyTruncated) {
  struct Case {
    float gauge;
    int r;
    bool battle;
  } cases[] = {{49.9f, 0, false}, {50.9f, 0, false}, {51.0f, 0, true}, {51.0f, 1, false},
               {120.5f, 69, true}, {120.5f, 70, false}, {151.0f, 100, true}};
  for (const Case& c : cases) {
    OpenFloor(1, 10, 10);
    system.transitionMode = TransitionNone;
    dungeon.encounterGauge = c.gauge;
    kit::test::ScriptRandom({c.r});
    dungeon.CheckEncounter();
    EXPECT_EQ(system.transitionMode == TransitionBattle, c.battle) << c.gauge << " " << c.r;
    if (c.gauge >= 50.0f) {
      EXPECT_EQ(kit::test::RandomMaxima().back(), 100);
    }
  }
}

TEST_F(EncounterTest, TheMKeySetsTwoHundredAndTheNextStepMeetsABattle) {
  OpenFloor(1, 10, 10);
  Corridor(10, 10, 11);
  party.formation[0] = 3;
  party.formation[2] = 7;
  party.formation[5] = 9;
  dungeon.cellChecked = 1;
  kit::test::SetInput(0, {50});
  Frame();
  EXPECT_EQ(dungeon.encounterGauge, 200.0f);
  kit::test::ClearInput();
  kit::test::ScriptRandom({15, 100});
  Step();
  EXPECT_EQ(system.transitionMode, TransitionBattle);
  EXPECT_EQ(dungeon.encounterGauge, 206.0f);  // cleared only at full cover
  EXPECT_EQ(party.chara[3]->battleCount, 1);
  EXPECT_EQ(party.chara[7]->battleCount, 1);
  EXPECT_EQ(party.chara[9]->battleCount, 0);  // the reserve does not fight

  RunToCover();
  EXPECT_EQ(dungeon.active, 0);
  EXPECT_EQ(dungeon.encounterGauge, 0.0f);
  EXPECT_EQ(battle.active, 1);
  EXPECT_EQ(battle.battleId, 0);
}

TEST_F(EncounterTest, CancelWhileIdleOpensTheCampMenuAtFullCover) {
  OpenFloor(1, 10, 10);
  dungeon.cellChecked = 1;
  Frame({ButtonCancel});
  EXPECT_EQ(system.transitionMode, TransitionCover);
  RunToCover();
  EXPECT_EQ(dungeon.active, 0);
  EXPECT_EQ(menu.active, 1);
  EXPECT_EQ(menu.fromDungeon, 1);
}

TEST_F(EncounterTest, TheFullMapOpensOnTheMapButtonAndClosesOnDecideOrCancel) {
  for (int close : {ButtonDecide, ButtonCancel}) {
    OpenFloor(1, 10, 10);
    dungeon.cellChecked = 1;
    Frame({ButtonMap});
    EXPECT_EQ(dungeon.mode, ModeMap);
    Frame({ButtonRight});
    EXPECT_EQ(dungeon.mode, ModeMap);
    Frame({close});
    EXPECT_EQ(dungeon.mode, ModeIdle);
    EXPECT_EQ(system.transitionMode, TransitionNone);
  }
}

TEST_F(EncounterTest, TheTpCheckExaminesOneSlotAFrameAndSlidesALeaverInAndOut) {
  OpenFloor(1, 10, 10);
  dungeon.cellChecked = 1;
  party.formation[0] = 0;
  party.formation[1] = 12;
  party.formation[6] = 13;
  party.chara[12]->tp = 0;
  party.chara[13]->tp = 0;
  party.chara[12]->stand = 9612;
  system.llChoices = 9500;
  dungeon.mode = ModeTpCheck;

  Frame();  // slot 0 goes on
  EXPECT_EQ(dungeon.tpCheckSlot, 1);
  Frame();  // slot 1 leaves: its first slide frame at once
  EXPECT_EQ(dungeon.tpCheckStage, 1);
  EXPECT_EQ(dungeon.tpCheckFrame, 1);
  for (int f = 2; f <= 7; ++f) Frame({ButtonDecide});  // decide counts only at 8
  const auto calls = Frame();
  EXPECT_EQ(dungeon.tpCheckStage, 1);
  EXPECT_EQ(dungeon.tpCheckFrame, 8);
  const auto draws = ArgsOf(calls, "DrawImage");
  EXPECT_NE(std::find(draws.begin(), draws.end(), "220,150,9500,1"), draws.end());  // the notice
  EXPECT_NE(std::find(draws.begin(), draws.end(), "0,30,9612,1"), draws.end());  // slid in
  Frame({ButtonDecide});
  EXPECT_EQ(dungeon.tpCheckStage, 2);
  EXPECT_EQ(dungeon.tpCheckFrame, 8);
  for (int f = 7; f >= 1; --f) {
    Frame();
    EXPECT_EQ(dungeon.tpCheckFrame, f);
  }
  Frame();
  EXPECT_EQ(party.formation[1], kEmptySlot);
  EXPECT_EQ(dungeon.tpCheckStage, 0);
  EXPECT_EQ(dungeon.tpCheckSlot, 2);

  // Slots 2-5 empty, then the reserve member of slot 6 leaves too.
  for (int f = 0; f < 5; ++f) Frame();
  EXPECT_EQ(dungeon.tpCheckStage, 1);
  EXPECT_EQ(dungeon.tpCheckSlot, 6);
  for (int f = 2; f <= 8; ++f) Frame();
  Frame({ButtonDecide});
  for (int f = 8; f >= 1; --f) Frame();
  EXPECT_EQ(party.formation[6], kEmptySlot);
  for (int f = 7; f < 11; ++f) Frame();
  EXPECT_EQ(dungeon.mode, ModeTpCheck);
  Frame();  // slot 11 ends the scan with a front member left
  EXPECT_EQ(dungeon.mode, ModeIdle);
  EXPECT_EQ(dungeon.tpCheckSlot, 0);
  EXPECT_EQ(party.formation[0], 0);
}

TEST_F(EncounterTest, AnEmptyFrontSendsThePartyHomeWithItsAutomapWritten) {
  OpenFloor(3, 10, 10);
  dungeon.cellChecked = 1;
  dungeon.observMap[4][7] = kExplored;
  party.formation[0] = 5;
  party.formation[4] = 6;  // a reserve member does not keep the party going
  party.chara[5]->tp = 0;
  for (int slot = 0; slot < kPartySlots; ++slot) town.savedFormation[slot] = party.formation[slot];
  party.chara[5]->hp = 1;
  dungeon.mode = ModeTpCheck;
  Frame();
  for (int f = 2; f <= 8; ++f) Frame();
  Frame({ButtonDecide});
  for (int f = 7; f >= 0; --f) Frame();
  EXPECT_EQ(party.formation[0], kEmptySlot);
  while (dungeon.tpCheckStage != 3) Frame();
  for (int f = 0; f < 8; ++f) Frame();
  EXPECT_EQ(dungeon.tpCheckFrame, 8);
  EXPECT_FALSE(std::filesystem::exists("save/data/DT03.kzd"));
  Frame({ButtonDecide});
  EXPECT_EQ(system.transitionMode, TransitionCover);
  RunToCover();
  EXPECT_EQ(dungeon.active, 0);
  EXPECT_EQ(dungeon.floor, 0);
  EXPECT_EQ(dungeon.mode, ModeIdle);
  EXPECT_EQ(town.active, 1);
  EXPECT_EQ(party.formation[0], 5);
  EXPECT_EQ(party.chara[5]->tp, party.chara[5]->maxTp);
  EXPECT_EQ(party.chara[5]->hp, party.chara[5]->maxHp);
  std::vector<unsigned char> dt(kMapCells);
  std::FILE* fp = std::fopen("save/data/DT03.kzd", "rb");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(std::fread(dt.data(), 1, kMapCells + 1, fp), static_cast<std::size_t>(kMapCells));
  std::fclose(fp);
  EXPECT_EQ(dt[4 * 50 + 7], kExplored);
  EXPECT_EQ(dt[0], kUnexplored);
}

TEST_F(EncounterTest, WalkingTheMapAndTheCampMenuWriteNoAutomap) {
  OpenFloor(2, 10, 10);
  Corridor(10, 10, 14);
  kit::test::ScriptRandom({0, 0, 0, 0});
  for (int i = 0; i < 3; ++i) Step();
  Frame({ButtonMap});
  Frame({ButtonCancel});
  Frame({ButtonCancel});
  RunToCover();
  EXPECT_EQ(menu.active, 1);
  EXPECT_FALSE(std::filesystem::exists("save/data/DT02.kzd"));
}

// A battle met on the step onto an event's cell leaves the party on that
// cell: the cell is looked up on the frame after the TP check has ended,
// and decide pressed all along moves nothing.
TEST_F(EncounterTest, ABattleOnTheStepOntoAnEventLeavesThePartyThereUntilTheTpCheckEnds) {
  OpenFloor(1, 10, 10);
  Corridor(10, 10, 12);
  events.eventLocation[140] = 11110;  // (11, 10); no script exists for it
  events.eventState[140] = EventArmed;
  party.formation[0] = 0;
  dungeon.cellChecked = 1;
  kit::test::SetInput(0, {50});
  Frame();
  kit::test::ClearInput();
  kit::test::ScriptRandom({15, 0});
  Step();
  ASSERT_EQ(system.transitionMode, TransitionBattle);
  EXPECT_EQ(dungeon.cellChecked, 0);
  RunToCover();
  ASSERT_EQ(battle.active, 1);

  // The battle won: the dungeon takes over with the TP check.
  battle.active = 0;
  system.transitionMode = TransitionNone;
  dungeon.ResumeAfterRandomBattle();
  int frames = 0;
  for (; frames < 20 && dungeon.mode == ModeTpCheck; ++frames) {
    Frame({ButtonDecide});
    EXPECT_EQ(dungeon.cellChecked, 0);
  }
  EXPECT_EQ(frames, kPartySlots);  // one slot a frame
  EXPECT_EQ(dungeon.mode, ModeIdle);
  Frame({ButtonDecide});
  EXPECT_EQ(dungeon.cellChecked, 1);
  EXPECT_EQ(dungeon.mode, ModeIdle);
  EXPECT_EQ(dungeon.x, 11);
  EXPECT_EQ(dungeon.y, 10);
}

TEST_F(EncounterTest, TheCellIsExaminedOncePerArrival) {
  OpenFloor(1, 10, 10);
  Corridor(10, 10, 11);
  events.eventLocation[140] = 11110;  // (11, 10); no script exists for it
  events.eventState[140] = EventArmed;
  kit::test::ScriptRandom({0});
  Frame();
  EXPECT_EQ(dungeon.cellChecked, 1);
  Step();
  EXPECT_EQ(dungeon.cellChecked, 0);
  Frame();
  EXPECT_EQ(dungeon.cellChecked, 1);
  EXPECT_EQ(dungeon.active, 1);  // a number without a script starts nothing
  EXPECT_EQ(events.running, 0);
}

}  // namespace
