// Enemy spells 319-327: the needle storm, the magic strike, the transformation
// of kind 108, the wheels' waves, and the wind and fire attacks of the later
// bosses.
#pragma once

#include "battle/spell.h"

class CSpell319 : public CSpell {
 public:
  explicit CSpell319(CBattle* battle);
  int Play(int frame) override;
};
class CSpell320 : public CSpell {
 public:
  explicit CSpell320(CBattle* battle);
  int Play(int frame) override;
};
