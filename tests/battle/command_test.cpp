// The player's command input and the member swap.
#include "battle_fixture.h"

namespace {

// Drives the battle's command input one button press at a time and checks the state, phase,
// cursors and costs that follow. Each test first calls Pick, which makes a front member the actor,
// and most then feed presses through Step. Those tests follow the input from the main menu into a
// target, spell, focus or swap state and back, or on to the next phase. Two tests call SwapMember
// directly, to check a swap's bookkeeping without the menus.
class CommandTest : public BattleTest {
 protected:
  // Front member `chara` in `slot` is picked to act.
  CChara& Pick(int slot, int chara) {
    CChara& c = Put(slot, chara);
    battle.partyGauge[slot] = 10000;
    battle.phase = PhasePickActor;
    battle.PickActor();
    // Lowered only after PickActor has used the full 10000, so that a later 7500 shows that a swap
    // wrote the gauge.
    battle.partyGauge[slot] = 5000;
    return c;
  }
  // Press clears the earlier push first, so a button counts for one call only; 0 steps a frame
  // with no button.
  void Step(int button) {
    Press(button);
    battle.InputCommand();
  }
};

TEST_F(CommandTest, TheCursorWrapsOverTheFiveCommands) {
  Pick(0, 0);
  Step(ButtonUp);
  EXPECT_EQ(battle.commandCursor, CommandEscape);
  Step(ButtonDown);
  EXPECT_EQ(battle.commandCursor, CommandAttack);
  Step(ButtonDown);
  EXPECT_EQ(battle.commandCursor, CommandSpell);
}

TEST_F(CommandTest, AttackChoosesTheLowestEnemyAndStopsAtTheEnds) {
  Pick(0, 0);
  // Slots 0 and 2 stay empty: the cursor must start at 1, not 0, and Right must jump from 1 to 3.
  PutEnemy(1);
  PutEnemy(3);
  Step(ButtonDecide);
  ASSERT_EQ(battle.commandState, InputTarget);
  ASSERT_NE(battle.currentSpell, nullptr);
  EXPECT_EQ(battle.targetSlot, 1);
  Step(ButtonLeft);
  EXPECT_EQ(battle.targetSlot, 1);
  Step(ButtonRight);
  EXPECT_EQ(battle.targetSlot, 3);
  Step(ButtonRight);
  EXPECT_EQ(battle.targetSlot, 3);
  Step(ButtonDecide);
  EXPECT_EQ(battle.phase, PhaseAction);
  EXPECT_EQ(battle.commandState, InputMain);
}

TEST_F(CommandTest, CancelAtTheTargetDeletesTheSpellAndGoesBack) {
  Pick(0, 0);
  // Placed in slot 2 so that the target's return to 0 on cancel can be seen.
  PutEnemy(2);
  Step(ButtonDecide);
  Step(ButtonCancel);
  EXPECT_EQ(battle.currentSpell, nullptr);
  EXPECT_EQ(battle.targetSlot, 0);
  EXPECT_EQ(battle.commandState, InputMain);
  EXPECT_EQ(battle.phase, PhaseCommand);
}

TEST_F(CommandTest, TheSpellCommandIsRefusedWhileSilenced) {
  Pick(0, 0);
  battle.partyAilment[0][AilmentSilence] = 2;
  battle.commandCursor = CommandSpell;
  Step(ButtonDecide);
  EXPECT_EQ(battle.commandState, InputMain);
  battle.partyAilment[0][AilmentSilence] = 0;
  Step(ButtonDecide);
  EXPECT_EQ(battle.commandState, InputSpellList);
}

TEST_F(CommandTest, SpellRowsRefuseEmptySlotsAndMissingSp) {
  CChara& c = Pick(0, 0);
  for (int i = 0; i < kSpellSlots; ++i) c.spellNo[i] = -1;
  c.spellNo[0] = 0;  // the basic attack's number stands in for a spell
  c.spellSp[0] = 50;
  // One short of the cost of 50; below, exactly 50 is enough.
  c.sp = 49;
  battle.commandCursor = CommandSpell;
  Step(ButtonDecide);
  Step(ButtonDecide);
  EXPECT_EQ(battle.currentSpell, nullptr);  // too little SP
  EXPECT_EQ(battle.commandState, InputSpellList);
  Step(ButtonDown);
  Step(ButtonDecide);  // an empty row
  EXPECT_EQ(battle.currentSpell, nullptr);
  Step(ButtonUp);
  c.sp = 50;
  PutEnemy(2);
  Step(ButtonDecide);
  ASSERT_NE(battle.currentSpell, nullptr);
  EXPECT_EQ(battle.commandState, InputTarget);
  EXPECT_EQ(battle.targetSlot, 2);
  // Cancel goes back one level, to the spell list and its row, since the spell was chosen there
  // and not from the main menu.
  Step(ButtonCancel);
  EXPECT_EQ(battle.commandState, InputSpellList);
  EXPECT_EQ(battle.spellCursor, 0);
}

TEST_F(CommandTest, FocusGainsSpAfter90FramesAndDoublesForCharacterNine) {
  for (int chara : {0, 9}) {
    SCOPED_TRACE(chara);
    CChara& c = Pick(1, chara);
    c.maxSp = 500;
    c.sp = 100;
    c.recoveryRate = 10;  // trunc(500 / 100 x 10) = 50, at most 20
    battle.commandCursor = CommandFocus;
    Step(ButtonDecide);
    ASSERT_EQ(battle.commandState, InputFocus);
    // These 90 steps gain nothing; the next one pays. The gain of 50 is cut to 20 and doubled
    // after the cut, so 100 SP becomes 120, or 140 for character 9.
    for (int f = 0; f < 90; ++f) Step(0);
    EXPECT_EQ(c.sp, 100);
    Step(0);
    EXPECT_EQ(c.sp, chara == 9 ? 140 : 120);
    EXPECT_EQ(battle.phase, PhasePickActor);
    EXPECT_EQ(battle.partyGauge[1], 5000);
    party.formation[1] = kEmptySlot;
  }
}

TEST_F(CommandTest, SwapOutNeedsThreeTp) {
  CChara& c = Pick(0, 0);
  Put(4, 1);
  c.tp = 2;
  battle.commandCursor = CommandSwap;
  Step(ButtonDecide);
  Step(ButtonDecide);
  EXPECT_EQ(battle.commandState, InputNoTp);
  // The message ignores Decide and holds for 60 steps; the 61st returns to the choice of who
  // leaves.
  for (int f = 0; f < 60; ++f) Step(ButtonDecide);
  EXPECT_EQ(battle.commandState, InputNoTp);
  Step(0);
  EXPECT_EQ(battle.commandState, InputSwapOut);
  EXPECT_EQ(battle.messageTimer, 0);
  // Three TP are needed but only one is spent, so 2 remain after the swap.
  c.tp = 3;
  Step(ButtonDecide);
  ASSERT_EQ(battle.commandState, InputSwapIn);
  Step(ButtonDecide);
  EXPECT_EQ(party.formation[0], 1);
  EXPECT_EQ(party.formation[4], 0);
  EXPECT_EQ(c.tp, 2);
  EXPECT_EQ(battle.phase, PhasePickActor);
}

TEST_F(CommandTest, TheLastFrontMemberCannotLeaveForAnEmptySlot) {
  Pick(0, 0);
  Put(9, 1);
  battle.commandCursor = CommandSwap;
  Step(ButtonDecide);
  Step(ButtonDecide);
  ASSERT_EQ(battle.commandState, InputSwapIn);
  Step(ButtonDecide);  // slot 4 is empty
  EXPECT_EQ(battle.commandState, InputNoMembersLeft);
  // 61 steps again, but this message returns to the choice of who enters.
  for (int f = 0; f <= 60; ++f) Step(0);
  EXPECT_EQ(battle.commandState, InputSwapIn);
  Step(ButtonUp);
  Step(ButtonRight);
  EXPECT_EQ(battle.swapInCursor, 9);
  // The sole front member may leave now, because character 1 takes the slot.
  Step(ButtonDecide);
  EXPECT_EQ(party.formation[0], 1);
  EXPECT_EQ(party.formation[9], 0);
}

TEST_F(CommandTest, SwapCarriesModifiersAndAilmentsAndSetsTheGauges) {
  Pick(1, 0);
  Put(0, 2).tp = 5;
  Put(6, 3);
  battle.partyBuff[0][BuffDefense] = 30;
  battle.partyAilment[0][AilmentPoison] = 40;
  battle.partyBuff[6][BuffMagic] = -10;
  // Modifiers and ailments trade places with the members: the 30 and the poison go to slot 6, the
  // -10 comes to slot 0. The leaving member pays the TP, 5 to 4, not the actor in slot 1.
  battle.SwapMember(0, 6);
  EXPECT_EQ(party.formation[0], 3);
  EXPECT_EQ(party.formation[6], 2);
  EXPECT_EQ(party.chara[2]->tp, 4);
  EXPECT_EQ(battle.partyBuff[6][BuffDefense], 30);
  EXPECT_EQ(battle.partyAilment[6][AilmentPoison], 40);
  EXPECT_EQ(battle.partyBuff[0][BuffMagic], -10);
  EXPECT_EQ(battle.partyAilment[0][AilmentPoison], 0);
  EXPECT_EQ(battle.partyGauge[1], 7500);  // the actor
  EXPECT_EQ(battle.partyGauge[0], 7500);
  EXPECT_EQ(battle.partyGauge[6], 5000);
}

TEST_F(CommandTest, FillingAnEmptyFrontSlotCostsNoTp) {
  CChara& actor = Pick(0, 0);
  CChara& newcomer = Put(5, 1);
  // Nobody leaves slot 2, so there is no one to charge; the newcomer still starts at 7500.
  battle.SwapMember(2, 5);
  EXPECT_EQ(party.formation[2], 1);
  EXPECT_EQ(party.formation[5], kEmptySlot);
  EXPECT_EQ(actor.tp, 10);
  EXPECT_EQ(newcomer.tp, 10);
  EXPECT_EQ(battle.partyGauge[2], 7500);
}

TEST_F(CommandTest, EscapeStartsTheCoverInARandomBattle) {
  Pick(0, 0);
  battle.battleId = 0;
  battle.commandCursor = CommandEscape;
  Step(ButtonDecide);
  // The fixture set the transition to none, so the cover can only come from the escape.
  EXPECT_EQ(system.transitionMode, TransitionCover);
}

}  // namespace
