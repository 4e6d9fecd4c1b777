// Enemy spells 185-191: rings swelling over the whole screen, a double
// thrust, a waterfall, a core throwing rings, a shimmering guard, a charged
// beam that bursts on one member, and the summoning of minions.
#pragma once

#include "battle/spell.h"

namespace summons {
struct RolledPair;
}

class CSpell185 : public CSpell {
 public:
  explicit CSpell185(CBattle* battle);
  int Play(int frame) override;
};
class CSpell186 : public CSpell {
 public:
  explicit CSpell186(CBattle* battle);
  int Play(int frame) override;
};
class CSpell187 : public CSpell {
 public:
  explicit CSpell187(CBattle* battle);
  int Play(int frame) override;
};
class CSpell188 : public CSpell {
 public:
  explicit CSpell188(CBattle* battle);
  int Play(int frame) override;
};
class CSpell189 : public CSpell {
 public:
  explicit CSpell189(CBattle* battle);
  int Play(int frame) override;
};
class CSpell190 : public CSpell {
 public:
  explicit CSpell190(CBattle* battle);
  int Play(int frame) override;
};
class CSpell191 : public CSpell {
 public:
  explicit CSpell191(CBattle* battle);
  int Play(int frame) override;
};

// The play of spell 191 with the two kinds it calls into the empty slots 1-3.
int PlayMinionCall(CSpell& s, int frame, const summons::RolledPair& kinds);
