// Enemy spells 140-148: fire chains, vines, wisps and washes, and the four
// moves of the doll-master boss drawn over the enemies' side of the screen.
#pragma once

#include "battle/spell.h"

class CSpell140 : public CSpell {
 public:
  explicit CSpell140(CBattle* battle);
  int Play(int frame) override;
};
class CSpell141 : public CSpell {
 public:
  explicit CSpell141(CBattle* battle);
  int Play(int frame) override;
};
class CSpell142 : public CSpell {
 public:
  explicit CSpell142(CBattle* battle);
  int Play(int frame) override;
};
class CSpell143 : public CSpell {
 public:
  explicit CSpell143(CBattle* battle);
  int Play(int frame) override;
};
class CSpell144 : public CSpell {
 public:
  explicit CSpell144(CBattle* battle);
  int Play(int frame) override;
};
class CSpell145 : public CSpell {
 public:
  explicit CSpell145(CBattle* battle);
  int Play(int frame) override;
};
class CSpell146 : public CSpell {
 public:
  explicit CSpell146(CBattle* battle);
  int Play(int frame) override;
};
class CSpell147 : public CSpell {
 public:
  explicit CSpell147(CBattle* battle);
  int Play(int frame) override;
};
class CSpell148 : public CSpell {
 public:
  explicit CSpell148(CBattle* battle);
  int Play(int frame) override;
};
