// Spells 211-215 of character 22.
#pragma once

#include "battle/spell.h"

// Declares five spells behind the CSpell interface: each constructor ties a spell to the battle it
// is cast in, and Play is handed a frame number and returns an int.
class CSpell211 : public CSpell {
 public:
  explicit CSpell211(CBattle* battle);
  int Play(int frame) override;
};
class CSpell212 : public CSpell {
 public:
  explicit CSpell212(CBattle* battle);
  int Play(int frame) override;
};
class CSpell213 : public CSpell {
 public:
  explicit CSpell213(CBattle* battle);
  int Play(int frame) override;
};
class CSpell214 : public CSpell {
 public:
  explicit CSpell214(CBattle* battle);
  int Play(int frame) override;
};
class CSpell215 : public CSpell {
 public:
  explicit CSpell215(CBattle* battle);
  int Play(int frame) override;
};
