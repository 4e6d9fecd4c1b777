// Enemy spells 301-309: the common magic and strikes of the middle floors,
// and the moves of two boss sets.
#pragma once

#include "battle/spell.h"

// Nine spells share one shape: each derives publicly from CSpell, is constructed from a CBattle
// pointer and overrides Play, so code holding a CSpell pointer can run them alike. None adds a
// data member, so whatever must last from one Play call to the next has to live in the base object
// or outside the class.
class CSpell301 : public CSpell {
 public:
  // Being explicit, this keeps a bare CBattle pointer from converting silently into a spell.
  explicit CSpell301(CBattle* battle);
  // With override, a signature that drifts from the base's virtual fails to compile instead of
  // adding an unrelated method.
  int Play(int frame) override;
};

class CSpell302 : public CSpell {
 public:
  explicit CSpell302(CBattle* battle);
  int Play(int frame) override;
};

class CSpell303 : public CSpell {
 public:
  explicit CSpell303(CBattle* battle);
  int Play(int frame) override;
};

class CSpell304 : public CSpell {
 public:
  explicit CSpell304(CBattle* battle);
  int Play(int frame) override;
};

class CSpell305 : public CSpell {
 public:
  explicit CSpell305(CBattle* battle);
  int Play(int frame) override;
};

class CSpell306 : public CSpell {
 public:
  explicit CSpell306(CBattle* battle);
  int Play(int frame) override;
};

class CSpell307 : public CSpell {
 public:
  explicit CSpell307(CBattle* battle);
  int Play(int frame) override;
};

class CSpell308 : public CSpell {
 public:
  explicit CSpell308(CBattle* battle);
  int Play(int frame) override;
};

class CSpell309 : public CSpell {
 public:
  explicit CSpell309(CBattle* battle);
  int Play(int frame) override;
};
