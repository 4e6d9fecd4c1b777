// Spells 81-85 of character 16.
#pragma once

#include "battle/spell.h"

class CSpell81 : public CSpell {
 public:
  explicit CSpell81(CBattle* battle);
  int Play(int frame) override;
};
class CSpell82 : public CSpell {
 public:
  explicit CSpell82(CBattle* battle);
  int Play(int frame) override;
};
class CSpell83 : public CSpell {
 public:
  explicit CSpell83(CBattle* battle);
  int Play(int frame) override;
};
class CSpell84 : public CSpell {
 public:
  explicit CSpell84(CBattle* battle);
  int Play(int frame) override;
};

// The backdrop, the ninety comets sweeping in from the left with their
// rising trails and the opening flash of spell 82, whose comets keep their
// size and trails stand at 0.35; spell 422 plays them too, its comets
// growing `growth` a frame of age. The caller starts the sounds and ends
// the frame.
void DrawComets(CSpell& s, int frame, double growth, double trailScale);
