// Spells 291-295 of character 38.
#pragma once

#include "battle/spell.h"

// Declares five spells that share the CSpell interface: an explicit constructor takes the battle,
// and Play takes the frame to show and returns an int, so a caller can drive any of them the same
// way.
class CSpell291 : public CSpell {
 public:
  explicit CSpell291(CBattle* battle);
  int Play(int frame) override;
};
class CSpell292 : public CSpell {
 public:
  explicit CSpell292(CBattle* battle);
  int Play(int frame) override;
};
class CSpell293 : public CSpell {
 public:
  explicit CSpell293(CBattle* battle);
  int Play(int frame) override;
};
class CSpell294 : public CSpell {
 public:
  explicit CSpell294(CBattle* battle);
  int Play(int frame) override;
};
class CSpell295 : public CSpell {
 public:
  explicit CSpell295(CBattle* battle);
  int Play(int frame) override;
};
