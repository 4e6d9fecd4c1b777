/*
 * Runs whole scripts pass by pass, each pass drawing one action roll even when a fixed move then
 * ignores it.
 */
#include "enemies/script_steps.h"

#include "battle/enemy.h"

void RunLadderRaisingMagic(CEnemy& e, Ladder ladder, const MagicRaise& raise) {
  RunScriptPasses([&] {
    // Reset on every pass, so the raise from an earlier heal does not strengthen later moves.
    e.magic = raise.baseMagic;
    const Rung* r = FindRung(ActionRoll(e), ladder);
    if (r == nullptr) return false;
    if (r->move.spell == raise.spell) e.magic = raise.raisedMagic;
    return Perform(e, r->move);
  });
}

void RunLadderAfterOpening(CEnemy& e, Ladder ladder, const Move& opening, int counterWord) {
  RunScriptPasses([&] {
    // Counts passes, not successful moves: an opening that fails is not tried again.
    ++e.work[counterWord];
    const int roll = ActionRoll(e);
    if (e.work[counterWord] == 1) return Perform(e, opening);
    return PerformRung(e, roll, ladder);
  });
}

void RunLadderUnlessAlone(CEnemy& e, Ladder ladder, const Move& alone, int countWord) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    e.work[countWord] = EnemiesPresent(e, 0, 3);
    if (e.work[countWord] == 1) return Perform(e, alone);
    return PerformRung(e, roll, ladder);
  });
}
