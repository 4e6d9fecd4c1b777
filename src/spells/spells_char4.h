// Spells 21-25 of character 4.
#pragma once

#include "battle/spell.h"

// Declares the five CSpell subclasses whose constructors load a spell's figures, images and
// sounds, and whose Play draws one frame, cues its sounds and returns the result of the
// end-of-frame check.
class CSpell21 : public CSpell {
 public:
  explicit CSpell21(CBattle* battle);
  int Play(int frame) override;
};
class CSpell22 : public CSpell {
 public:
  explicit CSpell22(CBattle* battle);
  int Play(int frame) override;
};
class CSpell23 : public CSpell {
 public:
  explicit CSpell23(CBattle* battle);
  int Play(int frame) override;
};
class CSpell24 : public CSpell {
 public:
  explicit CSpell24(CBattle* battle);
  int Play(int frame) override;
};
class CSpell25 : public CSpell {
 public:
  explicit CSpell25(CBattle* battle);
  int Play(int frame) override;
};
