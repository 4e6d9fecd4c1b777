// Base of every action of a battle: the basic attack, the party's spells and
// the enemies' moves. A spell carries the parameters the battle computes the
// action from and draws its own animation, one frame per call of Play.
// Every one of the 426 spell classes includes this header: keep it light.
#pragma once

#include "battle/battle_defs.h"

class CBattle;

inline constexpr int kSpellWorkSize = 10000;
inline constexpr int kSpellHandleSlots = 32;

class CSpell {
 public:
  CSpell();
  virtual ~CSpell();
  CSpell(const CSpell&) = delete;
  CSpell& operator=(const CSpell&) = delete;

  // Draws frame `frame` of the animation and makes the spell's timed
  // changes; 1 on the last frame, 0 on every other.
  virtual int Play(int frame);

  // Releases every handle in the slots and empties them, so a second call
  // (the cut of an unseen animation, then the destructor) releases nothing.
  void ReleaseHandles();

  CBattle* battle = nullptr;
  const char* name = "";

  // The thirty parameter words.
  SpellSide targetSide;
  SpellScope scope;
  int spCost;
  int attackRate;   // percent of the actor's attack; negative heals
  int magicRate;    // percent of the actor's magic; negative heals
  int defenseRate;  // percent of the target's defence subtracted
  int spiritRate;   // percent of the target's spirit subtracted
  int power;        // 0: the action has no damage step
  int multiplier;
  int accuracy;     // every action hits; kept for the record
  int statusPhase;  // 1: a status stage follows the numbers
  int poison;       // strengths given; negative cures
  int paralysis;
  int silence;
  int death;        // instant-death chance
  int fifthAilment; // closes the ailment words; always 0
  int buff[kBuffCount];  // modifier changes in Buff order
  Element element;
  int gaugeAfter;   // the actor's gauge once the action ends

  int work[kSpellWorkSize];
  int image[kSpellHandleSlots];
  int lastImage;
  int sound[kSpellHandleSlots];
  int lastSound;
};
