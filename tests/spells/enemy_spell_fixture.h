// The enemy spells' test frame: an enemy in slot 0 acts on party slot 2.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "spell_fixture.h"

class EnemySpellTest : public SpellTest {
 protected:
  EnemySpellTest() {
    battle.actorSide = 1;
    battle.actorSlot = 0;
    battle.targetSlot = 2;
  }
  ~EnemySpellTest() override { kit::test::StopScriptingRandom(); }

  std::unique_ptr<CSpell> Cast(int no) { return Make(no); }

  // Plays spell `no` as the battle does with the animations off; returns the
  // display frames the animation stage took.
  int AnimateUnseen(int no) {
    battle.showAnimation = 0;
    battle.phase = PhaseAction;
    battle.currentSpell = Make(no);
    battle.actionStage = StageAnimate;
    battle.actionFrame = 0;
    int frames = 0;
    while (battle.actionStage == StageAnimate && frames < 1000) {
      battle.DrawAction();
      ++frames;
      if (battle.actionStage == StageAnimate) ++battle.actionFrame;
    }
    battle.currentSpell.reset();
    return frames;
  }

  // The maxima RandomUpTo was called with on `frame` of a fresh cast.
  std::vector<int> RollsOn(int no, int frame) {
    auto s = Cast(no);
    spelltest::PlayUpTo(*s, frame);
    kit::test::ScriptRandom({});
    s->Play(frame);
    return kit::test::RandomMaxima();
  }

  // The sound slots `frame` of a fresh cast started, in order.
  std::vector<int> SoundsOn(int no, int frame) {
    auto s = Cast(no);
    spelltest::PlayUpTo(*s, frame);
    return spelltest::SoundSlots(*s, Frame(*s, frame));
  }

  // The records of the pool of `count` records of `words` words from work
  // word `base` that are taken once a fresh cast has played `frames` frames.
  int TakenAfter(int no, int frames, int base, int words, int count) {
    auto s = Cast(no);
    spelltest::PlayUpTo(*s, frames);
    return spelltest::Taken(*s, base, words, count);
  }

  // A summon's case: the slots taken before it, its rolls (one of 100 for
  // each empty slot of 1-3, in slot order) and the kind each slot is given
  // (-1: the slot stays as it was).
  struct SummonCase {
    std::array<bool, 4> occupied;
    std::vector<int> rolls;
    std::array<int, 4> kinds;
  };
  // Summon `no` in each case, shown and unseen (cast from slot 2 where slot 0
  // is empty): no slot changes before frame 60, then each called kind stands
  // in its slot at the summons' places.
  void ExpectSummons(int no, std::initializer_list<SummonCase> cases) {
    const ScreenPos stands[4] = {{0, 0}, {200, 220}, {320, 220}, {440, 220}};
    for (const SummonCase& c : cases) {
      for (bool shown : {true, false}) {
        SCOPED_TRACE(testing::Message() << c.kinds[1] << " " << c.kinds[2] << " " << c.kinds[3] << " " << shown);
        for (int slot = 0; slot < 4; ++slot) {
          battle.enemy[slot].reset();
          battle.enemyPos[slot] = {7, 7};
          if (c.occupied[slot]) PutEnemy(slot);
        }
        battle.actorSlot = c.occupied[0] ? 0 : 2;
        if (shown) {
          auto s = Cast(no);
          spelltest::PlayUpTo(*s, 60);
          for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(battle.enemy[slot] != nullptr, c.occupied[slot]);
          kit::test::ScriptRandom(c.rolls);
          s->Play(60);
        } else {
          kit::test::ScriptRandom(c.rolls);
          AnimateUnseen(no);
        }
        EXPECT_EQ(kit::test::RandomMaxima(), std::vector<int>(c.rolls.size(), 100));
        for (int slot = 0; slot < 4; ++slot) {
          SCOPED_TRACE(slot);
          if (c.kinds[slot] < 0) {
            EXPECT_EQ(battle.enemy[slot] != nullptr, c.occupied[slot]);
            EXPECT_EQ(battle.enemyPos[slot].x, 7);
            continue;
          }
          ASSERT_NE(battle.enemy[slot], nullptr);
          EXPECT_EQ(battle.enemy[slot]->kind, c.kinds[slot]);
          EXPECT_EQ(battle.enemyPos[slot].x, stands[slot].x);
          EXPECT_EQ(battle.enemyPos[slot].y, stands[slot].y);
        }
        kit::test::StopScriptingRandom();
      }
    }
  }
};
