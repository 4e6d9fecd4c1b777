// Spells 66-70 of character 13.
#pragma once

#include "battle/spell.h"

// Declares four CSpell subclasses whose constructors fill in the row, work words, images and
// sounds that the matching Play override then uses frame by frame.
class CSpell66 : public CSpell {
 public:
  explicit CSpell66(CBattle* battle);
  int Play(int frame) override;
};
class CSpell67 : public CSpell {
 public:
  explicit CSpell67(CBattle* battle);
  int Play(int frame) override;
};
class CSpell68 : public CSpell {
 public:
  explicit CSpell68(CBattle* battle);
  int Play(int frame) override;
};
class CSpell69 : public CSpell {
 public:
  explicit CSpell69(CBattle* battle);
  int Play(int frame) override;
};
