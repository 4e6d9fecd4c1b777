// Pieces the enemy spells add to the shared effect helpers (spells/effects.h).
#pragma once

#include "battle/battle_defs.h"

class CSpell;

namespace fx {

// "± R(n)": a coin first, then RandomUpTo(n); the value is added when the
// coin shows 1 and subtracted otherwise. (fx::WithRandomSign rolls the value
// first and negates it on the coin.)
int PlusMinus(int n);

// Whether front party slot k holds a member.
bool FrontHolds(const CSpell& s, int slot);

// The party slot anchor of the battle's target slot.
ScreenPos TargetPartyPoint(const CSpell& s);

// The level of the acting enemy (enemy slot actorSlot); 0 when that slot is empty.
int CasterEnemyLevel(const CSpell& s);

}  // namespace fx
