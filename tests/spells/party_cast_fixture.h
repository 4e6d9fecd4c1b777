// The frame for the party spells' play tests: party slot 0 casts on slot 1
// of the spell's side.
#pragma once

#include <memory>
#include <vector>

#include "enemy_spell_fixture.h"

class PartyCastTest : public EnemySpellTest {
 protected:
  PartyCastTest() {
    battle.actorSide = 0;
    battle.actorSlot = 0;
    battle.targetSlot = 1;
  }

  // Plays frames 0 to last - 1 as the battle does, shown or unseen.
  void PlayThrough(CSpell& s, int last, bool shown) {
    spelltest::PlayUpTo(s, 30);
    if (!shown) s.ReleaseHandles();
    for (int f = 30; f < last; ++f) s.Play(f);
  }
};
