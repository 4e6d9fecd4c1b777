// How an action ends, rewards and drops, victory EXP, TP loss and the three
// ways a battle ends.
#include "../shell/temp_dir.h"
#include "battle_fixture.h"
#include "dungeon/event.h"
#include "savedata/savedata.h"

namespace {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;

// Adds to the battle fixture a way to finish an action. RunToResult stops once the HP changes are
// made; what follows from them (removal of the fallen, rewards, drops, the next phase) shows only
// after the stage's last frame, so tests of those call both helpers in that order.
class OutcomeTest : public BattleTest {
 protected:
  // Runs the result stage from its HP changes to its frame 75.
  void FinishResultStage() {
    // Runs 74 calls, because RunToResult has already spent the stage's first frame. One call fewer
    // leaves the phase at PhaseAction, as the next test shows.
    for (int f = 1; f < 75; ++f) battle.ResolveAction();
  }
};

TEST_F(OutcomeTest, AnActionWithoutStatusEndsAfter75Frames) {
  Put(0, 0);
  PutEnemy(0);
  PutEnemy(1);
  TestSpell& s = Act(0, 0, 1);
  // Half of the 5000 the basic attack uses, so the gauge check at the end can only pass with the
  // spell's own value.
  s.gaugeAfter = 2500;
  s.spCost = 30;
  ScriptRandom({10});
  RunToResult();
  // The SP cost is already paid when the HP changes come, not at the end of the action: 100 - 30 =
  // 70.
  EXPECT_EQ(party.chara[0]->sp, 70);
  // These 73 calls reach the stage's frame 74, where nothing has ended yet. The single call after
  // the loop is the one that ends the action and clears its stage, frame, spell and target marks.
  for (int f = 1; f < 74; ++f) battle.ResolveAction();
  EXPECT_EQ(battle.phase, PhaseAction);
  battle.ResolveAction();
  EXPECT_EQ(battle.phase, PhasePickActor);
  EXPECT_EQ(battle.actionStage, StageAnimate);
  EXPECT_EQ(battle.actionFrame, 0);
  EXPECT_EQ(battle.partyGauge[0], 2500);
  EXPECT_EQ(battle.currentSpell, nullptr);
  EXPECT_EQ(battle.targeted[1], 0);
  EXPECT_EQ(battle.damage[1], 0);
}

struct DropCase {
  int dropItem;
  int chance;
  std::vector<int> rolls;  // the spread roll, then the drop roll
  std::vector<int> maxima;
  int dropped;
};

// The item drops when RandomUpTo(1024) is below the chance; an enemy without
// an item draws nothing.
TEST_F(OutcomeTest, DefeatedEnemiesPayTheirRewardsAndMayDrop) {
  // A chance of 1024 still fails on a roll of 1024, since the roll must be strictly below it, and
  // a chance of 0 fails even on a roll of 0. The last row has no item, so the spread roll is its
  // only draw.
  const DropCase cases[] = {
      {7, 1024, {10, 1024}, {20, 1024}, kNoItem},
      {7, 1024, {10, 1023}, {20, 1024}, 7},
      {7, 0, {10, 0}, {20, 1024}, kNoItem},
      {kNoItem, 1024, {10}, {20}, kNoItem},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "chance " << c.chance);
    Put(0, 0);
    TestEnemy& e = PutEnemy(0);
    e.hp = 1;
    e.exp = 120;
    e.skillPts = 9;
    e.dropItem = c.dropItem;
    e.dropChance = c.chance;
    // A second enemy stays standing, so that defeating the first does not also win the battle.
    PutEnemy(1);
    Act(0, 0, 0);
    ScriptRandom(c.rolls);
    RunToResult();
    FinishResultStage();
    EXPECT_EQ(battle.enemy[0], nullptr);
    EXPECT_EQ(battle.enemyGauge[0], 0);
    EXPECT_EQ(battle.gainedExp, 120);
    EXPECT_EQ(battle.gainedSkillPts, 9);
    EXPECT_EQ(battle.dropItem[0], c.dropped);
    EXPECT_EQ(RandomMaxima(), c.maxima);
    NextCase();
    // The totals and the drop list are cleared by hand, so that 120, 9 and the expected drop stand
    // for one case alone.
    battle.gainedExp = battle.gainedSkillPts = 0;
    for (int& d : battle.dropItem) d = kNoItem;
  }
}

// The drop list has four places. With one taken, items 10, 11 and 12 fill places 1 to 3 and item
// 13 finds no room, but its roll is drawn all the same.
TEST_F(OutcomeTest, AFifthDropIsLost) {
  Put(0, 0);
  for (int slot = 0; slot < 4; ++slot) {
    TestEnemy& e = PutEnemy(slot);
    e.hp = 1;
    e.dropItem = 10 + slot;
    e.dropChance = 1024;
  }
  battle.dropItem[0] = 3;  // one drop from an earlier action
  TestSpell& s = Act(0, 0, 0);
  s.scope = ScopeAll;
  // The four spread rolls come first, one per target, and the four drop rolls follow when the
  // enemies are removed. Each 0 is below the chance of 1024, so every enemy drops.
  ScriptRandom({10, 10, 10, 10, 0, 0, 0, 0});
  RunToResult();
  FinishResultStage();
  EXPECT_EQ(battle.dropItem[0], 3);
  EXPECT_EQ(battle.dropItem[1], 10);
  EXPECT_EQ(battle.dropItem[2], 11);
  EXPECT_EQ(battle.dropItem[3], 12);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{20, 20, 20, 20, 1024, 1024, 1024, 1024}));
  // With no enemy left the action ends in PhaseVictory instead of PhasePickActor, and the spell is
  // deleted on this path too.
  EXPECT_EQ(battle.phase, PhaseVictory);
  EXPECT_EQ(battle.currentSpell, nullptr);
}

// A fallen member leaves the formation and the slot's gauge goes to 0, but the character itself
// stays in the party's list with 0 HP.
TEST_F(OutcomeTest, TheLastMemberFallingLosesTheBattle) {
  CChara& m = Put(2, 0);
  m.hp = 10;
  PutEnemy(0);
  Act(1, 0, 2);
  ScriptRandom({10});
  RunToResult();
  FinishResultStage();
  EXPECT_EQ(party.formation[2], kEmptySlot);
  EXPECT_EQ(m.hp, 0);
  EXPECT_EQ(battle.partyGauge[2], 0);
  EXPECT_EQ(battle.phase, PhaseDefeat);
  EXPECT_EQ(battle.currentSpell, nullptr);
  EXPECT_NE(battle.enemy[0], nullptr);  // deleted by the end-of-battle reset
}

struct ExpCase {
  int gained;
  int before;
  int front, reserve, absent;  // EXP gained by each
};

// Character 0 stands in front, 1 in reserve and the others outside the formation. Those outside
// get four fifths, truncated: 7 x 0.8 = 5.6 gives 5. In the last row only 46 points fit under the
// cap, so the smaller share of 80 is cut to 46 as well.
TEST_F(OutcomeTest, VictoryExpForFrontReserveAndAbsentCharacters) {
  const ExpCase cases[] = {
      {10, 0, 10, 10, 8},
      {7, 0, 7, 7, 5},
      {100, 2147483600, 46, 46, 46},  // held at 2,147,483,646
  };
  for (const ExpCase& c : cases) {
    SCOPED_TRACE(c.gained);
    Put(0, 0);
    Put(9, 1);
    for (int k = 0; k < kCharaCount; ++k) party.chara[k]->exp = c.before;
    battle.phase = PhaseVictory;
    // The screen's wait is over at frame 80, so the next call takes the confirm and pays.
    battle.resultFrame = 80;
    battle.gainedExp = c.gained;
    Press(ButtonDecide);
    battle.RunVictory();
    EXPECT_EQ(party.chara[0]->exp - c.before, c.front);
    EXPECT_EQ(party.chara[1]->exp - c.before, c.reserve);
    EXPECT_EQ(party.chara[2]->exp - c.before, c.absent);
    EXPECT_EQ(party.chara[39]->exp - c.before, c.absent);
    EXPECT_EQ(battle.gainedExp, 0);
    EXPECT_EQ(battle.resultFrame, 81);
  }
}

// Paying and leaving take two separate confirms. Decide is down during the whole wait without
// effect; the 81st call pays, and only a later confirm starts the cover.
TEST_F(OutcomeTest, TheVictoryScreenWaitsThenPaysOnTheFirstConfirm) {
  Put(0, 0);
  battle.phase = PhaseVictory;
  battle.gainedSkillPts = 40;
  battle.dropItem[0] = 5;
  battle.dropItem[1] = 5;
  party.itemOwned[5] = 254;
  Press(ButtonDecide);
  for (int f = 0; f < 80; ++f) battle.RunVictory();
  EXPECT_EQ(battle.resultFrame, 80);
  EXPECT_EQ(party.skillPts, 0);
  battle.RunVictory();
  EXPECT_EQ(party.skillPts, 40);
  // The total is cleared as it is paid, so the second confirm cannot pay it again.
  EXPECT_EQ(battle.gainedSkillPts, 0);
  EXPECT_EQ(party.itemOwned[5], 255);  // the second piece finds the count full
  EXPECT_EQ(party.itemSeen[5], 1);
  EXPECT_EQ(system.transitionMode, TransitionNone);
  Press(0);
  battle.RunVictory();
  EXPECT_EQ(system.transitionMode, TransitionNone);
  Press(ButtonDecide);
  battle.RunVictory();
  EXPECT_EQ(system.transitionMode, TransitionCover);
}

struct TpCase {
  int hp;  // of 100
  int lost;
};

// The steps lie at 100, 75, 50 and 25 percent, and a value exactly on one of the lower three
// belongs to the costlier side: 76 costs 2 and 75 costs 3. After the loss HP is refilled, which
// matters when losses follow one another.
TEST_F(OutcomeTest, TpLossByHpPercent) {
  const TpCase cases[] = {{100, 1}, {99, 2}, {76, 2}, {75, 3}, {51, 3},
                          {50, 4},  {26, 4}, {25, 5}, {1, 5}};
  for (const TpCase& c : cases) {
    SCOPED_TRACE(c.hp);
    CChara& m = Put(3, 0);
    m.maxHp = 100;
    m.hp = c.hp;
    m.tp = 10;
    battle.ApplyTpLoss();
    EXPECT_EQ(m.tp, 10 - c.lost);
    EXPECT_EQ(m.hp, 100);
  }
  // At 1 HP the loss is 5, more than the 2 TP left, so TP stops at 0.
  CChara& low = Put(3, 0);
  low.tp = 2;
  low.hp = 1;
  battle.ApplyTpLoss();
  EXPECT_EQ(low.tp, 0);
}

// The first loss refills HP, so the two that follow see a full member and cost 1 each. The member
// at 60 percent pays 3 + 1 + 1 = 5, not three times 3. Reserve members are healed but pay nothing.
TEST_F(OutcomeTest, EscapeCostsThreeTpLossesAndReturnsToTheDungeon) {
  CChara& full = Put(0, 0);
  CChara& hurt = Put(1, 1);
  CChara& reserve = Put(4, 2);
  hurt.hp = 600;  // 60 %
  reserve.hp = 10;
  PutEnemy(0);
  battle.active = 1;
  battle.battleId = 0;
  battle.phase = PhaseCommand;
  // ChangeScene tells an escape by the command phase with the cursor on Escape; setting both
  // directly leaves out the input and the cover.
  battle.commandCursor = CommandEscape;
  battle.ChangeScene();
  EXPECT_EQ(full.tp, 7);
  EXPECT_EQ(hurt.tp, 5);
  EXPECT_EQ(hurt.hp, 1000);
  EXPECT_EQ(reserve.hp, 1000);
  EXPECT_EQ(reserve.tp, 10);
  EXPECT_EQ(battle.active, 0);
  EXPECT_EQ(battle.enemy[0], nullptr);
  EXPECT_EQ(battle.commandCursor, CommandAttack);
  EXPECT_EQ(dungeon.active, 1);
  EXPECT_EQ(dungeon.mode, 3);
  // An escape is not counted as a battle, unlike the victory in the next test.
  EXPECT_EQ(party.battleCount, 0);
}

// A battle number other than 0 belongs to an event, so the event runs on and the dungeon stays
// inactive. Only front members lose TP and count the battle, while the reserve is still healed.
TEST_F(OutcomeTest, VictoryCountsTheBattleAndResumesTheEvent) {
  CChara& front = Put(0, 0);
  CChara& reserve = Put(4, 1);
  front.hp = 500;
  front.tp = 10;
  reserve.hp = 10;
  battle.active = 1;
  battle.battleId = 12;
  battle.phase = PhaseVictory;
  // Moved off its starting value, so that the 5000 below proves the reset reaches the gauges of
  // empty slots too.
  battle.enemyGauge[1] = 0;
  battle.ChangeScene();
  EXPECT_EQ(front.tp, 6);  // 50 %
  EXPECT_EQ(front.hp, 1000);
  EXPECT_EQ(reserve.hp, 1000);
  EXPECT_EQ(party.battleCount, 1);
  EXPECT_EQ(front.battleCount, 1);
  EXPECT_EQ(reserve.battleCount, 0);
  EXPECT_EQ(events.running, 1);
  EXPECT_EQ(dungeon.active, 0);
  EXPECT_EQ(battle.active, 0);
  EXPECT_EQ(battle.phase, PhaseCharge);
  EXPECT_EQ(battle.enemyGauge[1], 5000);
  EXPECT_EQ(battle.battleId, 12);  // never reset by the battle
}

TEST_F(OutcomeTest, EscapeInAScriptedBattleDoesNothing) {
  Put(0, 0);
  PutEnemy(0);
  battle.battleId = 3;
  battle.phase = PhaseCommand;
  battle.commandCursor = CommandEscape;
  Press(ButtonDecide);
  // The recording shows that the refused command makes no library call at all, not even a sound.
  kit::test::StartRecording();
  battle.InputCommand();
  const auto calls = kit::test::StopRecording();
  EXPECT_EQ(system.transitionMode, TransitionNone);
  EXPECT_TRUE(calls.empty());
}

TEST_F(OutcomeTest, DefeatHandsOverToTheTownAndDeletesTheEvent) {
  Put(0, 0);
  PutEnemy(1);
  battle.active = 1;
  battle.battleId = 7;
  battle.phase = PhaseDefeat;
  // The fields from here on are given values that differ from the expected ones, so each check
  // below sees a real change.
  battle.defeatFrame = 300;
  battle.defeatState = 1;
  events.currentEvent = std::make_unique<CEvent>();
  dungeon.active = 1;
  dungeon.mode = static_cast<DungeonMode>(2);  // no mode of its own
  town.active = 0;
  town.facility = FacilityParty;
  town.recordState = CTown::RecordLoading;
  battle.ChangeScene();
  EXPECT_EQ(battle.active, 0);
  EXPECT_EQ(battle.enemy[1], nullptr);
  EXPECT_EQ(battle.defeatFrame, 0);
  EXPECT_EQ(battle.defeatState, 0);
  EXPECT_EQ(events.currentEvent, nullptr);
  EXPECT_EQ(dungeon.active, 0);
  EXPECT_EQ(dungeon.mode, 0);
  EXPECT_EQ(town.active, 1);
  EXPECT_EQ(town.facility, 0);
  EXPECT_EQ(town.recordState, CTown::RecordMain);
  EXPECT_EQ(party.chara[0]->tp, 10);  // no TP lost
}

TEST_F(OutcomeTest, TheDefeatPhaseOpensTheLoadMenuAndKeepsItOpen) {
  TempDir dir;
  MakeSaveFolders();
  Put(0, 0);
  ASSERT_EQ(party.Save(2), 1);  // a slot to load: the menu cannot be left
  events.SaveStates(2);
  battle.phase = PhaseDefeat;
  Press(0);
  // The list of saves is already up during the 300-frame wait, but input counts only after it. The
  // frame counter then stays at 300.
  for (int f = 0; f < 299; ++f) battle.RunDefeat();
  EXPECT_EQ(town.recordState, CTown::RecordLoadList);
  battle.RunDefeat();
  EXPECT_EQ(battle.defeatFrame, 300);
  EXPECT_EQ(battle.defeatState, 0);
  Press(ButtonCancel);
  battle.RunDefeat();
  EXPECT_EQ(battle.defeatState, 1);
  town.recordState = CTown::RecordMain;  // as if the player backed out of the slot list
  battle.RunDefeat();
  EXPECT_EQ(town.recordState, CTown::RecordLoadList);
  EXPECT_EQ(battle.defeatFrame, 300);
}

TEST_F(OutcomeTest, AFormationWithoutEnemiesIsWonAtOnce) {
  Put(0, 0);
  battle.formationReady = 0;
  // With formationReady at 0, Run sets up the formation first. It finds no enemy afterwards, so
  // victory comes in the same frame and without EXP.
  battle.active = 1;
  battle.Run();
  EXPECT_EQ(battle.formationReady, 1);
  EXPECT_EQ(battle.phase, PhaseVictory);
  EXPECT_EQ(battle.gainedExp, 0);
}

TEST_F(OutcomeTest, TheEnemyTurnCallsTheScriptOnceAndActsInTheSameFrame) {
  Put(0, 0);
  TestEnemy& e = PutEnemy(2);
  // Stands in for an enemy's script: it has to leave both a spell and a target behind, as the
  // action starts from these two.
  e.choose = [this] {
    battle.currentSpell = std::make_unique<TestSpell>(&battle);
    battle.targetSlot = 0;
  };
  battle.actorSide = 1;
  battle.actorSlot = 2;
  battle.phase = PhaseEnemyTurn;
  battle.active = 1;
  battle.Run();
  EXPECT_EQ(e.turns, 1);
  EXPECT_EQ(battle.phase, PhaseAction);
  ASSERT_NE(battle.currentSpell, nullptr);
  // The drawing of the same frame already plays frame 0.
  EXPECT_EQ(static_cast<TestSpell*>(battle.currentSpell.get())->played, std::vector<int>{0});
}

}  // namespace

namespace {

// CreateSpell makes nothing for 13, so there is no action to play. The gauge must still drop from
// 10000 to 5000, or the same enemy would be picked again at once.
TEST_F(OutcomeTest, AnEnemyThatChoosesNothingLosesItsTurn) {
  Put(0, 0);
  TestEnemy& e = PutEnemy(1);
  e.choose = [this] { battle.CreateSpell(13); };  // a number without a class
  battle.actorSide = 1;
  battle.actorSlot = 1;
  battle.enemyGauge[1] = 10000;
  battle.phase = PhaseEnemyTurn;
  battle.EnemyTurn();
  EXPECT_EQ(battle.phase, PhasePickActor);
  EXPECT_EQ(battle.enemyGauge[1], 5000);
}

TEST_F(OutcomeTest, ScriptPassesAreBounded) {
  int passes = 0;
  // The counter is raised before it is compared, so it is never 0 and the pass never reports
  // success. The bound alone ends the loop.
  EXPECT_FALSE(RunScriptPasses([&] { return ++passes == 0; }));
  EXPECT_EQ(passes, kMaxScriptPasses);
  passes = 0;
  EXPECT_TRUE(RunScriptPasses([&] { return ++passes == 3; }));
  EXPECT_EQ(passes, 3);
}

// A whole random battle through Run: the member attacks first, the enemy
// falls, the victory screen is confirmed twice, and at full cover the party
// is back in the dungeon.
TEST_F(OutcomeTest, ARandomBattleFromTheFirstFrameToTheDungeon) {
  CChara& m = Put(0, 0);
  // By the charge rule 5000 agility gives 100 + 900 + 40 = 1040 points a step, so a gauge of 5000
  // passes 10000 on the fifth step.
  m.agility = 5000;
  m.tp = 10;
  TestEnemy& e = PutEnemy(0);
  e.hp = 60;
  e.exp = 25;
  e.skillPts = 3;
  battle.formationReady = 0;  // the formation adds nothing to the placed enemy
  battle.active = 1;
  battle.battleId = 0;
  // Ten rolls are supplied but only the spread of the single attack is drawn, as the last check
  // shows. The enemy has no item to roll for.
  kit::test::ScriptRandom(std::vector<int>(10, 10));
  int frames = 0;
  // The limit turns a battle that never ends into a failed check instead of a hang.
  for (; battle.active == 1 && frames < 2000; ++frames) {
    const bool confirm = battle.phase == PhaseCommand || battle.phase == PhaseVictory;
    // Decide is down on even frames only, and only where a confirm is wanted, so each confirm is a
    // fresh press.
    Press(confirm && frames % 2 == 0 ? ButtonDecide : 0);
    battle.Run();
  }
  EXPECT_EQ(battle.active, 0);
  EXPECT_EQ(dungeon.active, 1);
  EXPECT_EQ(dungeon.mode, 3);
  EXPECT_EQ(m.exp, 25);
  EXPECT_EQ(party.skillPts, 3);
  EXPECT_EQ(party.battleCount, 1);
  EXPECT_EQ(m.battleCount, 1);
  EXPECT_EQ(m.tp, 9);  // full HP costs 1
  EXPECT_EQ(battle.enemy[0], nullptr);
  EXPECT_EQ(battle.currentSpell, nullptr);
  EXPECT_EQ(kit::test::RandomMaxima(), std::vector<int>{20});
}

}  // namespace

namespace {

// Only a reserve member: no front member could ever act, so nothing would end
// the battle but a defeat.
TEST_F(OutcomeTest, ABattleWithoutAFrontMemberIsLostAtOnce) {
  Put(5, 4);
  PutEnemy(0);
  battle.active = 1;
  battle.battleId = 0;
  battle.phase = PhaseCharge;
  const int gauge = battle.partyGauge[5];
  int frames = 0;
  // The limit only keeps the test from hanging; defeat has to come in the very first frame, before
  // any charging.
  for (; battle.phase != PhaseDefeat && frames < 600; ++frames) battle.Run();
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(battle.phase, PhaseDefeat);
  EXPECT_EQ(battle.partyGauge[5], gauge);  // nothing charged
  for (int f = 0; f < 300; ++f) battle.Run();
  EXPECT_EQ(battle.defeatFrame, 300);
  EXPECT_EQ(town.recordState, CTown::RecordLoadList);
}

}  // namespace

namespace {

// A party wiped out before its first save: Cancel on the list of empty slots
// ends the game and goes back to the title at full cover.
TEST_F(OutcomeTest, AGameOverWithNoSaveGoesBackToTheTitle) {
  TempDir dir;
  MakeSaveFolders();
  Put(0, 0);
  system.gameMode = GameModePlay;
  battle.active = 1;
  battle.phase = PhaseDefeat;
  Press(0);
  for (int f = 0; f < 300; ++f) battle.RunDefeat();
  Press(ButtonCancel);
  battle.RunDefeat();
  ASSERT_EQ(battle.defeatState, 1);
  // Cancel is let go before the menu opens, so that it does not count as backing out of the list.
  Press(0);
  battle.RunDefeat();
  ASSERT_EQ(town.recordState, CTown::RecordLoadList);
  for (int k = 0; k < 3; ++k) ASSERT_EQ(town.shownSlots[k].face, savedata::SlotFace::Empty);
  Press(ButtonDecide);  // no slot takes it
  battle.RunDefeat();
  EXPECT_EQ(town.recordState, CTown::RecordLoadList);
  Press(ButtonCancel);
  battle.RunDefeat();
  // With a save to load, Cancel is refused here; with three empty slots it is the only way out.
  // The press only starts the cover, and the scene changes later, inside Run.
  EXPECT_EQ(system.transitionMode, TransitionCover);
  Press(0);
  for (int f = 0; f < 100 && battle.active == 1; ++f) battle.Run();
  EXPECT_EQ(battle.active, 0);
  EXPECT_EQ(system.gameMode, GameModeTitle);
  EXPECT_EQ(town.active, 1);
  EXPECT_EQ(town.recordState, CTown::RecordMain);
  EXPECT_EQ(battle.defeatFrame, 0);
}

}  // namespace
