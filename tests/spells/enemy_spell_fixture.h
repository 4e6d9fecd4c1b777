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

  // Plays spell `no` as the battle does with the animations off; returns the
  // display frames the animation stage took.
  int AnimateUnseen(int no) {
    battle.showAnimation = 0;
    battle.phase = PhaseAction;
    CSpell* s = Make(no);
    battle.currentSpell = s;
    battle.actionStage = StageAnimate;
    battle.actionFrame = 0;
    int frames = 0;
    while (battle.actionStage == StageAnimate && frames < 1000) {
      battle.DrawAction();
      ++frames;
      if (battle.actionStage == StageAnimate) ++battle.actionFrame;
    }
    battle.currentSpell = nullptr;
    delete s;
    return frames;
  }
};
