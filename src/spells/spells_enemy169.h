// Enemy spells 169-176: a paralysing wind touch, a curse that empties a
// member's SP, a weakening veil over the party, a burning blow, a gathering
// blast, and the three actions of one boss line: orbiting marks that burst,
// a binding seal of turning squares, and a three-step strike.
#pragma once

#include "battle/spell.h"

class CSpell169 : public CSpell {
 public:
  explicit CSpell169(CBattle* battle);
  int Play(int frame) override;
};
class CSpell170 : public CSpell {
 public:
  explicit CSpell170(CBattle* battle);
  int Play(int frame) override;
};
class CSpell171 : public CSpell {
 public:
  explicit CSpell171(CBattle* battle);
  int Play(int frame) override;
};
class CSpell172 : public CSpell {
 public:
  explicit CSpell172(CBattle* battle);
  int Play(int frame) override;
};
class CSpell173 : public CSpell {
 public:
  explicit CSpell173(CBattle* battle);
  int Play(int frame) override;
};
class CSpell174 : public CSpell {
 public:
  explicit CSpell174(CBattle* battle);
  int Play(int frame) override;
};
class CSpell175 : public CSpell {
 public:
  explicit CSpell175(CBattle* battle);
  int Play(int frame) override;
};
class CSpell176 : public CSpell {
 public:
  explicit CSpell176(CBattle* battle);
  int Play(int frame) override;
};
