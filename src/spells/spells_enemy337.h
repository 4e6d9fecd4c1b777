// Enemy spells 337-346: the orbs, rings and fire wheel of one boss set, the
// fire bird, the bursts, the coloured shots, the thrown rocks and the two
// guards of a second, and the breaking ground.
#pragma once

#include "battle/spell.h"

class CSpell337 : public CSpell {
 public:
  explicit CSpell337(CBattle* battle);
  int Play(int frame) override;
};
class CSpell338 : public CSpell {
 public:
  explicit CSpell338(CBattle* battle);
  int Play(int frame) override;
};
class CSpell339 : public CSpell {
 public:
  explicit CSpell339(CBattle* battle);
  int Play(int frame) override;
};
class CSpell340 : public CSpell {
 public:
  explicit CSpell340(CBattle* battle);
  int Play(int frame) override;
};
class CSpell341 : public CSpell {
 public:
  explicit CSpell341(CBattle* battle);
  int Play(int frame) override;
};
class CSpell342 : public CSpell {
 public:
  explicit CSpell342(CBattle* battle);
  int Play(int frame) override;
};
class CSpell343 : public CSpell {
 public:
  explicit CSpell343(CBattle* battle);
  int Play(int frame) override;
};
class CSpell344 : public CSpell {
 public:
  explicit CSpell344(CBattle* battle);
  int Play(int frame) override;
};
class CSpell345 : public CSpell {
 public:
  explicit CSpell345(CBattle* battle);
  int Play(int frame) override;
};
class CSpell346 : public CSpell {
 public:
  explicit CSpell346(CBattle* battle);
  int Play(int frame) override;
};
