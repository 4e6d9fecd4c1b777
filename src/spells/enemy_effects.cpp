#include "spells/enemy_effects.h"

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"

namespace fx {

int PlusMinus(int n) {
  const int coin = RandomUpTo(1);
  const int value = RandomUpTo(n);
  return coin == 1 ? value : -value;
}

bool FrontHolds(const CSpell& s, int slot) {
  return slot >= 0 && slot < FrontSlots && s.battle->party->formation[slot] != EmptySlot;
}

ScreenPos TargetPartyPoint(const CSpell& s) { return PartyPoint(TargetSlot(s)); }

int CasterEnemyLevel(const CSpell& s) {
  const int slot = s.battle->actorSlot;
  if (slot < 0 || slot >= EnemySlots || s.battle->enemy[slot] == nullptr) return 0;
  return s.battle->enemy[slot]->level;
}

}  // namespace fx
