// Spells 256-260 of character 31 and 261-263 of character 32.
#pragma once

#include "battle/spell.h"

// Declares eight battle spells that share one shape: a class derived from CSpell, built on a
// CBattle pointer, that overrides Play. Play takes a frame number and returns an int, so code
// holding a CSpell can run whichever spell it has in the same way, one frame per call.
class CSpell256 : public CSpell {
 public:
  explicit CSpell256(CBattle* battle);
  int Play(int frame) override;
};
class CSpell257 : public CSpell {
 public:
  explicit CSpell257(CBattle* battle);
  int Play(int frame) override;
};
class CSpell258 : public CSpell {
 public:
  explicit CSpell258(CBattle* battle);
  int Play(int frame) override;
};
class CSpell259 : public CSpell {
 public:
  explicit CSpell259(CBattle* battle);
  int Play(int frame) override;
};
class CSpell260 : public CSpell {
 public:
  explicit CSpell260(CBattle* battle);
  int Play(int frame) override;
};
class CSpell261 : public CSpell {
 public:
  explicit CSpell261(CBattle* battle);
  int Play(int frame) override;
};
class CSpell262 : public CSpell {
 public:
  explicit CSpell262(CBattle* battle);
  int Play(int frame) override;
};
class CSpell263 : public CSpell {
 public:
  explicit CSpell263(CBattle* battle);
  int Play(int frame) override;
};
