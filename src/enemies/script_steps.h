// Steps of the action scripts that several kinds share beyond the ladder of
// enemy_actions.h: unstored chance rolls, ladders whose first rungs hand an
// empty target on to the next rung, the opening move on a pass counter and
// the heal that raises the caster's magic first. Every constant is a
// parameter.
#pragma once

#include "enemies/enemy_actions.h"

// An unstored roll: true when RandomUpTo(max) is below `percent`. Drawn only
// when called, so a caller tests it last in its condition.
bool Chance(int percent, int max = 99);

// The rung of `roll`; a rolled rung that ends at or below `fallThroughUpTo`
// and finds its slot empty hands on to the next rung, which makes its own
// target roll. False when the pass ends without a choice.
bool PerformFallingThrough(CEnemy& e, int roll, Ladder ladder, int fallThroughUpTo);

// Passes of action roll and falling-through rung until a spell is cast.
void RunFallingLadder(CEnemy& e, Ladder ladder, int fallThroughUpTo);

// A heal whose strength comes from the caster's magic at resolution: every
// pass first stores `baseMagic`, and the rung of `spell` stores `raisedMagic`
// before it casts.
struct MagicRaise {
  int baseMagic;
  int spell;
  int raisedMagic;
};

// Passes of action roll and rung, with the magic switch of `raise`.
void RunLadderRaisingMagic(CEnemy& e, Ladder ladder, const MagicRaise& raise);

// The opening move: every pass advances work[counterWord] first, then draws
// the action roll; the first pass of the enemy's life makes `opening`, the
// later ones the ladder.
void RunLadderAfterOpening(CEnemy& e, Ladder ladder, const Move& opening, int counterWord);

// Passes of action roll, a count of the enemy side into work[countWord] and,
// when the enemy stands alone, `alone` in place of the ladder.
void RunLadderUnlessAlone(CEnemy& e, Ladder ladder, const Move& alone, int countWord);
