// Boss spells 417-428: the flowers, the beam, the judgments, the fly-bys, the
// slash and the arrows.
#pragma once

#include "battle/spell.h"

// Declares twelve spell classes that share one shape: an explicit constructor that takes the
// battle, and an override of Play that takes a frame number and returns an int. None of them adds
// a data member, so whatever a spell keeps between frames has to sit in the CSpell base or outside
// the object. Because Play is marked override, a change to its signature in CSpell stops the build
// here until every class follows.
class CSpell417 : public CSpell {
 public:
  explicit CSpell417(CBattle* battle);
  int Play(int frame) override;
};
class CSpell418 : public CSpell {
 public:
  explicit CSpell418(CBattle* battle);
  int Play(int frame) override;
};
class CSpell419 : public CSpell {
 public:
  explicit CSpell419(CBattle* battle);
  int Play(int frame) override;
};
class CSpell420 : public CSpell {
 public:
  explicit CSpell420(CBattle* battle);
  int Play(int frame) override;
};
class CSpell421 : public CSpell {
 public:
  explicit CSpell421(CBattle* battle);
  int Play(int frame) override;
};
class CSpell422 : public CSpell {
 public:
  explicit CSpell422(CBattle* battle);
  int Play(int frame) override;
};
class CSpell423 : public CSpell {
 public:
  explicit CSpell423(CBattle* battle);
  int Play(int frame) override;
};
class CSpell424 : public CSpell {
 public:
  explicit CSpell424(CBattle* battle);
  int Play(int frame) override;
};
class CSpell425 : public CSpell {
 public:
  explicit CSpell425(CBattle* battle);
  int Play(int frame) override;
};
class CSpell426 : public CSpell {
 public:
  explicit CSpell426(CBattle* battle);
  int Play(int frame) override;
};
class CSpell427 : public CSpell {
 public:
  explicit CSpell427(CBattle* battle);
  int Play(int frame) override;
};
class CSpell428 : public CSpell {
 public:
  explicit CSpell428(CBattle* battle);
  int Play(int frame) override;
};
