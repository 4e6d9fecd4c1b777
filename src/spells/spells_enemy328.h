// Enemy spells 328-336: the beam's twin, the spirit boss's butterflies,
// spears, orbits and flower gate, a slash along the party row, the petal
// storm, three cuts and the landing prints.
#pragma once

#include "battle/spell.h"

class CSpell328 : public CSpell {
 public:
  explicit CSpell328(CBattle* battle);
  int Play(int frame) override;
};
class CSpell329 : public CSpell {
 public:
  explicit CSpell329(CBattle* battle);
  int Play(int frame) override;
};
class CSpell330 : public CSpell {
 public:
  explicit CSpell330(CBattle* battle);
  int Play(int frame) override;
};
class CSpell331 : public CSpell {
 public:
  explicit CSpell331(CBattle* battle);
  int Play(int frame) override;
};
class CSpell332 : public CSpell {
 public:
  explicit CSpell332(CBattle* battle);
  int Play(int frame) override;
};
class CSpell333 : public CSpell {
 public:
  explicit CSpell333(CBattle* battle);
  int Play(int frame) override;
};
class CSpell334 : public CSpell {
 public:
  explicit CSpell334(CBattle* battle);
  int Play(int frame) override;
};
class CSpell335 : public CSpell {
 public:
  explicit CSpell335(CBattle* battle);
  int Play(int frame) override;
};
class CSpell336 : public CSpell {
 public:
  explicit CSpell336(CBattle* battle);
  int Play(int frame) override;
};

// The row slash of 333, which spell 368 plays too with a halo of picture
// slot `halo` over each ring pair (-1: none).
int PlayRowSlash(CSpell& s, int frame, int halo);
