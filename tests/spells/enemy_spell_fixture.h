// The enemy spells' test frame: an enemy in slot 0 acts on party slot 2.
#pragma once

#include <memory>

#include "spell_fixture.h"

class EnemySpellTest : public SpellTest {
 protected:
  EnemySpellTest() {
    battle.actorSide = 1;
    battle.actorSlot = 0;
    battle.targetSlot = 2;
  }
  ~EnemySpellTest() override { kit::test::StopScriptingRandom(); }

  std::unique_ptr<CSpell> Cast(int no) { return std::unique_ptr<CSpell>(Make(no)); }
};
