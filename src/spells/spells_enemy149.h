// Enemy spells 149-158: a falling star at the caster, a silencing mist,
// a blessing, four tinted flares over the whole party, and heals and hexes
// raining from above the screen.
#pragma once

#include "battle/spell.h"

class CSpell149 : public CSpell {
 public:
  explicit CSpell149(CBattle* battle);
  int Play(int frame) override;
};
class CSpell150 : public CSpell {
 public:
  explicit CSpell150(CBattle* battle);
  int Play(int frame) override;
};
class CSpell151 : public CSpell {
 public:
  explicit CSpell151(CBattle* battle);
  int Play(int frame) override;
};
class CSpell152 : public CSpell {
 public:
  explicit CSpell152(CBattle* battle);
  int Play(int frame) override;
};
class CSpell153 : public CSpell {
 public:
  explicit CSpell153(CBattle* battle);
  int Play(int frame) override;
};
class CSpell154 : public CSpell {
 public:
  explicit CSpell154(CBattle* battle);
  int Play(int frame) override;
};
class CSpell155 : public CSpell {
 public:
  explicit CSpell155(CBattle* battle);
  int Play(int frame) override;
};
class CSpell156 : public CSpell {
 public:
  explicit CSpell156(CBattle* battle);
  int Play(int frame) override;
};
class CSpell157 : public CSpell {
 public:
  explicit CSpell157(CBattle* battle);
  int Play(int frame) override;
};
class CSpell158 : public CSpell {
 public:
  explicit CSpell158(CBattle* battle);
  int Play(int frame) override;
};
