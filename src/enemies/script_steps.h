// Steps of the action scripts that several kinds share beyond the ladders,
// falling-through rungs and unstored chance rolls of enemy_actions.h: the
// opening move on a pass counter and the heal that raises the caster's magic
// first. Every constant is a parameter.
#pragma once

#include "enemies/enemy_actions.h"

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
