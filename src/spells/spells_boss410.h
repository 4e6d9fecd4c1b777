// Boss spells 410-416: the gates through which the second summoner calls its
// three followers, and the four stages of the charged wave strike.
#pragma once

#include "battle/spell.h"

class CSpell410 : public CSpell {
 public:
  explicit CSpell410(CBattle* battle);
  int Play(int frame) override;
};
class CSpell411 : public CSpell {
 public:
  explicit CSpell411(CBattle* battle);
  int Play(int frame) override;
};
class CSpell412 : public CSpell {
 public:
  explicit CSpell412(CBattle* battle);
  int Play(int frame) override;
};
class CSpell413 : public CSpell {
 public:
  explicit CSpell413(CBattle* battle);
  int Play(int frame) override;
};
class CSpell414 : public CSpell {
 public:
  explicit CSpell414(CBattle* battle);
  int Play(int frame) override;
};
class CSpell415 : public CSpell {
 public:
  explicit CSpell415(CBattle* battle);
  int Play(int frame) override;
};
class CSpell416 : public CSpell {
 public:
  explicit CSpell416(CBattle* battle);
  int Play(int frame) override;
};
