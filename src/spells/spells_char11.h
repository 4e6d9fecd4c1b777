// Spells 56-60 of character 11.
#pragma once

#include "battle/spell.h"

// Declares three spells, each set up by its constructor from the battle and then drawn frame by
// frame through Play.
class CSpell56 : public CSpell {
 public:
  explicit CSpell56(CBattle* battle);
  int Play(int frame) override;
};
class CSpell57 : public CSpell {
 public:
  explicit CSpell57(CBattle* battle);
  int Play(int frame) override;
};
class CSpell58 : public CSpell {
 public:
  explicit CSpell58(CBattle* battle);
  int Play(int frame) override;
};
