// Spells 91-95 of character 18.
#pragma once

#include "battle/spell.h"

// Built with its battle, a spell loads its pictures and sounds once; each Play call then draws the
// given frame and returns EndFrame's result.
class CSpell91 : public CSpell {
 public:
  explicit CSpell91(CBattle* battle);
  int Play(int frame) override;
};
class CSpell92 : public CSpell {
 public:
  explicit CSpell92(CBattle* battle);
  int Play(int frame) override;
};
class CSpell93 : public CSpell {
 public:
  explicit CSpell93(CBattle* battle);
  int Play(int frame) override;
};
class CSpell94 : public CSpell {
 public:
  explicit CSpell94(CBattle* battle);
  int Play(int frame) override;
};
