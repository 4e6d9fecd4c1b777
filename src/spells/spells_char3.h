// Spells 16-20 of character 3.
#pragma once

#include "battle/spell.h"

// A spell here is prepared by a constructor taking the battle, then advanced through the
// overridden Play, which gets the frame number and hands an int back to its caller.
class CSpell16 : public CSpell {
 public:
  explicit CSpell16(CBattle* battle);
  int Play(int frame) override;
};
class CSpell17 : public CSpell {
 public:
  explicit CSpell17(CBattle* battle);
  int Play(int frame) override;
};
class CSpell18 : public CSpell {
 public:
  explicit CSpell18(CBattle* battle);
  int Play(int frame) override;
};
class CSpell19 : public CSpell {
 public:
  explicit CSpell19(CBattle* battle);
  int Play(int frame) override;
};
class CSpell20 : public CSpell {
 public:
  explicit CSpell20(CBattle* battle);
  int Play(int frame) override;
};
