// Spells 1-5 of character 0.
#pragma once

#include "battle/spell.h"

// Declares five spells with the same two members: a constructor that takes the battle and prepares
// the spell, and a Play override that presents one frame for each call.
class CSpell1 : public CSpell {
 public:
  explicit CSpell1(CBattle* battle);
  int Play(int frame) override;
};
class CSpell2 : public CSpell {
 public:
  explicit CSpell2(CBattle* battle);
  int Play(int frame) override;
};
class CSpell3 : public CSpell {
 public:
  explicit CSpell3(CBattle* battle);
  int Play(int frame) override;
};
class CSpell4 : public CSpell {
 public:
  explicit CSpell4(CBattle* battle);
  int Play(int frame) override;
};
class CSpell5 : public CSpell {
 public:
  explicit CSpell5(CBattle* battle);
  int Play(int frame) override;
};
