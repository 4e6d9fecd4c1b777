// Spells 236-240 of character 27.
#pragma once

#include "battle/spell.h"

// Declares five spell classes of one shape: a constructor that takes the battle and cannot be used
// for implicit conversion, and an override of Play that takes a frame number and returns an int.
class CSpell236 : public CSpell {
 public:
  explicit CSpell236(CBattle* battle);
  int Play(int frame) override;
};
class CSpell237 : public CSpell {
 public:
  explicit CSpell237(CBattle* battle);
  int Play(int frame) override;
};
class CSpell238 : public CSpell {
 public:
  explicit CSpell238(CBattle* battle);
  int Play(int frame) override;
};
class CSpell239 : public CSpell {
 public:
  explicit CSpell239(CBattle* battle);
  int Play(int frame) override;
};
class CSpell240 : public CSpell {
 public:
  explicit CSpell240(CBattle* battle);
  int Play(int frame) override;
};
