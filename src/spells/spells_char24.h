// Spells 221-224 of character 24.
#pragma once

#include "battle/spell.h"

class CSpell221 : public CSpell {
 public:
  explicit CSpell221(CBattle* battle);
  int Play(int frame) override;
};
class CSpell222 : public CSpell {
 public:
  explicit CSpell222(CBattle* battle);
  int Play(int frame) override;
};
class CSpell223 : public CSpell {
 public:
  explicit CSpell223(CBattle* battle);
  int Play(int frame) override;
};
class CSpell224 : public CSpell {
 public:
  explicit CSpell224(CBattle* battle);
  int Play(int frame) override;
};

// Spell 223's five coloured comets and their sparks, which enemy spell 342
// plays too.
int PlayColouredComets(CSpell& s, int frame);
