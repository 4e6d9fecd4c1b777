// Spells 96-100 of character 19.
#pragma once

#include "battle/spell.h"

// All four spells are driven alike: the constructor prepares the row, pictures and sounds, and
// Play takes the frame number to draw and cue.
class CSpell96 : public CSpell {
 public:
  explicit CSpell96(CBattle* battle);
  int Play(int frame) override;
};
class CSpell97 : public CSpell {
 public:
  explicit CSpell97(CBattle* battle);
  int Play(int frame) override;
};
class CSpell98 : public CSpell {
 public:
  explicit CSpell98(CBattle* battle);
  int Play(int frame) override;
};
class CSpell99 : public CSpell {
 public:
  explicit CSpell99(CBattle* battle);
  int Play(int frame) override;
};
