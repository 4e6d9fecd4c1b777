// Enemy spells 310-318: the boss sets' magic on the whole party, a heal of an
// ally, and the combined strike of the first floors' guardian.
#pragma once

#include "battle/spell.h"

class CSpell310 : public CSpell {
 public:
  explicit CSpell310(CBattle* battle);
  int Play(int frame) override;
};
class CSpell311 : public CSpell {
 public:
  explicit CSpell311(CBattle* battle);
  int Play(int frame) override;
};
class CSpell312 : public CSpell {
 public:
  explicit CSpell312(CBattle* battle);
  int Play(int frame) override;
};
class CSpell313 : public CSpell {
 public:
  explicit CSpell313(CBattle* battle);
  int Play(int frame) override;
};
class CSpell314 : public CSpell {
 public:
  explicit CSpell314(CBattle* battle);
  int Play(int frame) override;
};
class CSpell315 : public CSpell {
 public:
  explicit CSpell315(CBattle* battle);
  int Play(int frame) override;
};
class CSpell316 : public CSpell {
 public:
  explicit CSpell316(CBattle* battle);
  int Play(int frame) override;
};
class CSpell317 : public CSpell {
 public:
  explicit CSpell317(CBattle* battle);
  int Play(int frame) override;
};
class CSpell318 : public CSpell {
 public:
  explicit CSpell318(CBattle* battle);
  int Play(int frame) override;
};
