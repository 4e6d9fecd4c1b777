// Spells 71-75 of character 14.
#pragma once

#include "battle/spell.h"

// Four battle spells, constructed from the battle they belong to and then played through the Play
// override, which takes a frame number and returns an int.
class CSpell71 : public CSpell {
 public:
  explicit CSpell71(CBattle* battle);
  int Play(int frame) override;
};
class CSpell72 : public CSpell {
 public:
  explicit CSpell72(CBattle* battle);
  int Play(int frame) override;
};
class CSpell73 : public CSpell {
 public:
  explicit CSpell73(CBattle* battle);
  int Play(int frame) override;
};
class CSpell74 : public CSpell {
 public:
  explicit CSpell74(CBattle* battle);
  int Play(int frame) override;
};
