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

// The comets of spell 82, which enemy spell 179 drops as orbs: `comets`
// records {age, x, y, dx, dy, change of dy} from work[0], each drawn twice
// under additive 255 and moved, leaving a trail mote {age, x, y, rise} in the
// first free of `trails` records from work[trailBase]; a mote rises and fades
// for `trailLife` frames and is then freed.
void DrawCometsAndTrails(CSpell& s, int comets, int trailBase, int trails, int trailLife, int image);
