// Spells 276-279 of character 35 and 281-284 of character 36.
#pragma once

#include "battle/spell.h"

// Declares eight spells with one shared shape: each is built from a CBattle pointer and overrides
// Play, which takes a frame number and returns an int, so code that holds a CSpell can run them
// alike. The constructors are explicit, which keeps a bare CBattle pointer from turning into a
// spell unasked.
class CSpell276 : public CSpell {
 public:
  explicit CSpell276(CBattle* battle);
  int Play(int frame) override;
};
class CSpell277 : public CSpell {
 public:
  explicit CSpell277(CBattle* battle);
  int Play(int frame) override;
};
class CSpell278 : public CSpell {
 public:
  explicit CSpell278(CBattle* battle);
  int Play(int frame) override;
};
class CSpell279 : public CSpell {
 public:
  explicit CSpell279(CBattle* battle);
  int Play(int frame) override;
};
class CSpell281 : public CSpell {
 public:
  explicit CSpell281(CBattle* battle);
  int Play(int frame) override;
};
class CSpell282 : public CSpell {
 public:
  explicit CSpell282(CBattle* battle);
  int Play(int frame) override;
};
class CSpell283 : public CSpell {
 public:
  explicit CSpell283(CBattle* battle);
  int Play(int frame) override;
};
class CSpell284 : public CSpell {
 public:
  explicit CSpell284(CBattle* battle);
  int Play(int frame) override;
};
