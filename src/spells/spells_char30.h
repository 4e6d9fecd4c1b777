// Spells 251-255 of character 30.
#pragma once

#include "battle/spell.h"

// Construction takes the battle the spell acts in, and Play then receives a frame number per call.
// Both are declared here alone, so formation bonuses and gauge changes stay out of the interface.
class CSpell251 : public CSpell {
 public:
  explicit CSpell251(CBattle* battle);
  int Play(int frame) override;
};
class CSpell252 : public CSpell {
 public:
  explicit CSpell252(CBattle* battle);
  int Play(int frame) override;
};
class CSpell253 : public CSpell {
 public:
  explicit CSpell253(CBattle* battle);
  int Play(int frame) override;
};
class CSpell254 : public CSpell {
 public:
  explicit CSpell254(CBattle* battle);
  int Play(int frame) override;
};
class CSpell255 : public CSpell {
 public:
  explicit CSpell255(CBattle* battle);
  int Play(int frame) override;
};
