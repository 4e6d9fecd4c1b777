// Enemy spells 366-375: the falling motes under the pillar of light, the
// slashes over the screen, the row slash with halos, the screen cut along
// the party row, the nine slashes on one member, the ten bursts, the magic
// rosette, the summons of kind 162, the lightning strikes and the storm of
// rings and sparkles.
#pragma once

#include "battle/spell.h"

class CSpell366 : public CSpell {
 public:
  explicit CSpell366(CBattle* battle);
  int Play(int frame) override;
};
class CSpell367 : public CSpell {
 public:
  explicit CSpell367(CBattle* battle);
  int Play(int frame) override;
};
class CSpell368 : public CSpell {
 public:
  explicit CSpell368(CBattle* battle);
  int Play(int frame) override;
};
class CSpell369 : public CSpell {
 public:
  explicit CSpell369(CBattle* battle);
  int Play(int frame) override;
};
class CSpell370 : public CSpell {
 public:
  explicit CSpell370(CBattle* battle);
  int Play(int frame) override;
};
class CSpell371 : public CSpell {
 public:
  explicit CSpell371(CBattle* battle);
  int Play(int frame) override;
};
class CSpell372 : public CSpell {
 public:
  explicit CSpell372(CBattle* battle);
  int Play(int frame) override;
};
class CSpell373 : public CSpell {
 public:
  explicit CSpell373(CBattle* battle);
  int Play(int frame) override;
};
class CSpell374 : public CSpell {
 public:
  explicit CSpell374(CBattle* battle);
  int Play(int frame) override;
};
class CSpell375 : public CSpell {
 public:
  explicit CSpell375(CBattle* battle);
  int Play(int frame) override;
};
