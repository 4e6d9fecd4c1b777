// Enemy spells 192-199: the curses of one line of sorcerers (a red veil of
// staring eyes, flying orbs, a shattering seal, poison bubbles, a pink
// self-blessing), two spirit-element death spells and a common fire attack.
#pragma once

#include "battle/spell.h"

class CSpell192 : public CSpell {
 public:
  explicit CSpell192(CBattle* battle);
  int Play(int frame) override;
};
class CSpell193 : public CSpell {
 public:
  explicit CSpell193(CBattle* battle);
  int Play(int frame) override;
};
class CSpell194 : public CSpell {
 public:
  explicit CSpell194(CBattle* battle);
  int Play(int frame) override;
};
class CSpell195 : public CSpell {
 public:
  explicit CSpell195(CBattle* battle);
  int Play(int frame) override;
};
class CSpell196 : public CSpell {
 public:
  explicit CSpell196(CBattle* battle);
  int Play(int frame) override;
};
class CSpell197 : public CSpell {
 public:
  explicit CSpell197(CBattle* battle);
  int Play(int frame) override;
};
class CSpell198 : public CSpell {
 public:
  explicit CSpell198(CBattle* battle);
  int Play(int frame) override;
};
class CSpell199 : public CSpell {
 public:
  explicit CSpell199(CBattle* battle);
  int Play(int frame) override;
};
