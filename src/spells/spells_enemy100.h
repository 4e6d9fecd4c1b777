// Enemy spells 100-109: the ordinary attacks and support moves of the first
// floors' enemies and bosses.
#pragma once

#include "battle/spell.h"

// Gives ten enemy spells a common shape: each derives from CSpell, is built from a CBattle pointer
// and overrides Play, which takes a frame number. None of them declares a data member, so whatever
// a spell must remember between frames has to live in CSpell or outside the object.
class CSpell100 : public CSpell {
 public:
  // Being explicit, this keeps a bare CBattle* from silently converting into a spell.
  explicit CSpell100(CBattle* battle);
  int Play(int frame) override;
};
class CSpell101 : public CSpell {
 public:
  explicit CSpell101(CBattle* battle);
  int Play(int frame) override;
};
class CSpell102 : public CSpell {
 public:
  explicit CSpell102(CBattle* battle);
  int Play(int frame) override;
};
class CSpell103 : public CSpell {
 public:
  explicit CSpell103(CBattle* battle);
  int Play(int frame) override;
};
class CSpell104 : public CSpell {
 public:
  explicit CSpell104(CBattle* battle);
  int Play(int frame) override;
};
class CSpell105 : public CSpell {
 public:
  explicit CSpell105(CBattle* battle);
  int Play(int frame) override;
};
class CSpell106 : public CSpell {
 public:
  explicit CSpell106(CBattle* battle);
  int Play(int frame) override;
};
class CSpell107 : public CSpell {
 public:
  explicit CSpell107(CBattle* battle);
  int Play(int frame) override;
};
class CSpell108 : public CSpell {
 public:
  explicit CSpell108(CBattle* battle);
  int Play(int frame) override;
};
class CSpell109 : public CSpell {
 public:
  explicit CSpell109(CBattle* battle);
  // Because of override, a change to the signature of CSpell's Play stops compilation here instead
  // of leaving an unrelated overload.
  int Play(int frame) override;
};
