// Spells 241-245 of character 28.
#pragma once

#include "battle/spell.h"

// Declares five spells whose constructors load the row, pictures and sounds that Play then uses by
// slot number; Play keeps moving pieces between calls, so frames must come in order.
class CSpell241 : public CSpell {
 public:
  explicit CSpell241(CBattle* battle);
  int Play(int frame) override;
};
class CSpell242 : public CSpell {
 public:
  explicit CSpell242(CBattle* battle);
  int Play(int frame) override;
};
class CSpell243 : public CSpell {
 public:
  explicit CSpell243(CBattle* battle);
  int Play(int frame) override;
};
class CSpell244 : public CSpell {
 public:
  explicit CSpell244(CBattle* battle);
  int Play(int frame) override;
};
class CSpell245 : public CSpell {
 public:
  explicit CSpell245(CBattle* battle);
  int Play(int frame) override;
};
