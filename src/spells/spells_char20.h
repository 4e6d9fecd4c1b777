// Spells 201-205 of character 20.
#pragma once

#include "battle/spell.h"

// Five spell classes that override CSpell's Play, which gets the frame number and returns an int.
// None adds a data member, so anything kept between frames must sit in storage inherited from
// CSpell.
class CSpell201 : public CSpell {
 public:
  explicit CSpell201(CBattle* battle);
  int Play(int frame) override;
};
class CSpell202 : public CSpell {
 public:
  explicit CSpell202(CBattle* battle);
  int Play(int frame) override;
};
class CSpell203 : public CSpell {
 public:
  explicit CSpell203(CBattle* battle);
  int Play(int frame) override;
};
class CSpell204 : public CSpell {
 public:
  explicit CSpell204(CBattle* battle);
  int Play(int frame) override;
};
class CSpell205 : public CSpell {
 public:
  explicit CSpell205(CBattle* battle);
  int Play(int frame) override;
};
