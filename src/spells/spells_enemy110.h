// Enemy spells 110-119: the slash of many floor enemies, the hail, fire and
// ice of the first bosses, and the self-heal of floor 1's second guardian.
#pragma once

#include "battle/spell.h"

class CSpell110 : public CSpell {
 public:
  explicit CSpell110(CBattle* battle);
  int Play(int frame) override;
};
class CSpell111 : public CSpell {
 public:
  explicit CSpell111(CBattle* battle);
  int Play(int frame) override;
};
class CSpell112 : public CSpell {
 public:
  explicit CSpell112(CBattle* battle);
  int Play(int frame) override;
};
class CSpell113 : public CSpell {
 public:
  explicit CSpell113(CBattle* battle);
  int Play(int frame) override;
};
class CSpell114 : public CSpell {
 public:
  explicit CSpell114(CBattle* battle);
  int Play(int frame) override;
};
class CSpell115 : public CSpell {
 public:
  explicit CSpell115(CBattle* battle);
  int Play(int frame) override;
};
class CSpell116 : public CSpell {
 public:
  explicit CSpell116(CBattle* battle);
  int Play(int frame) override;
};
class CSpell117 : public CSpell {
 public:
  explicit CSpell117(CBattle* battle);
  int Play(int frame) override;
};
class CSpell118 : public CSpell {
 public:
  explicit CSpell118(CBattle* battle);
  int Play(int frame) override;
};
class CSpell119 : public CSpell {
 public:
  explicit CSpell119(CBattle* battle);
  int Play(int frame) override;
};
