// Boss spells of the ring boss and its neighbours: the rings and walls, the
// party's SP drain, the cleansing and the two form changes.
#pragma once

#include "battle/spell.h"

class CSpell376 : public CSpell {
 public:
  explicit CSpell376(CBattle* battle);
  int Play(int frame) override;
};
class CSpell377 : public CSpell {
 public:
  explicit CSpell377(CBattle* battle);
  int Play(int frame) override;
};
class CSpell378 : public CSpell {
 public:
  explicit CSpell378(CBattle* battle);
  int Play(int frame) override;
};
class CSpell383 : public CSpell {
 public:
  explicit CSpell383(CBattle* battle);
  int Play(int frame) override;
};
class CSpell384 : public CSpell {
 public:
  explicit CSpell384(CBattle* battle);
  int Play(int frame) override;
};
class CSpell385 : public CSpell {
 public:
  explicit CSpell385(CBattle* battle);
  int Play(int frame) override;
};
class CSpell386 : public CSpell {
 public:
  explicit CSpell386(CBattle* battle);
  int Play(int frame) override;
};
