// Spells 266-270 of character 33 and 271-273 of character 34.
#pragma once

#include "battle/spell.h"

// Declares eight more spells on the CSpell pattern, each with a constructor taking the battle it
// belongs to and its own Play. They keep no members of their own here, so what lasts from frame to
// frame has to live in what CSpell provides, and Play gets the time as its argument.
class CSpell266 : public CSpell {
 public:
  explicit CSpell266(CBattle* battle);
  int Play(int frame) override;
};
class CSpell267 : public CSpell {
 public:
  explicit CSpell267(CBattle* battle);
  int Play(int frame) override;
};
class CSpell268 : public CSpell {
 public:
  explicit CSpell268(CBattle* battle);
  int Play(int frame) override;
};
class CSpell269 : public CSpell {
 public:
  explicit CSpell269(CBattle* battle);
  int Play(int frame) override;
};
class CSpell270 : public CSpell {
 public:
  explicit CSpell270(CBattle* battle);
  int Play(int frame) override;
};
class CSpell271 : public CSpell {
 public:
  explicit CSpell271(CBattle* battle);
  int Play(int frame) override;
};
class CSpell272 : public CSpell {
 public:
  explicit CSpell272(CBattle* battle);
  int Play(int frame) override;
};
class CSpell273 : public CSpell {
 public:
  explicit CSpell273(CBattle* battle);
  int Play(int frame) override;
};
