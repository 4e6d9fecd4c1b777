// Spells 226-228 of character 25.
#pragma once

#include "battle/spell.h"

// Each spell is built for one battle and then played through Play, one call per frame, up to its
// last frame.
class CSpell226 : public CSpell {
 public:
  explicit CSpell226(CBattle* battle);
  int Play(int frame) override;
};
class CSpell227 : public CSpell {
 public:
  explicit CSpell227(CBattle* battle);
  int Play(int frame) override;
};
class CSpell228 : public CSpell {
 public:
  explicit CSpell228(CBattle* battle);
  int Play(int frame) override;
};
