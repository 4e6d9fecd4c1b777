// Boss spells 376-387: the rings and walls, the fliers and the net, the
// four-circle blessing, the party's SP drain, the cleansing and the two form
// changes of one boss, and the seven-colour arrows.
#pragma once

#include "battle/spell.h"

namespace fx {
struct Pool;
}

class CSpell376 : public CSpell {
 public:
  explicit CSpell376(CBattle* battle);
  int Play(int frame) override;
};
class CSpell377 : public CSpell {
 public:
  explicit CSpell377(CBattle* battle);
  int Play(int frame) override;
};
class CSpell378 : public CSpell {
 public:
  explicit CSpell378(CBattle* battle);
  int Play(int frame) override;
};
class CSpell379 : public CSpell {
 public:
  explicit CSpell379(CBattle* battle);
  int Play(int frame) override;
};
class CSpell380 : public CSpell {
 public:
  explicit CSpell380(CBattle* battle);
  int Play(int frame) override;
};
class CSpell381 : public CSpell {
 public:
  explicit CSpell381(CBattle* battle);
  int Play(int frame) override;
};
class CSpell382 : public CSpell {
 public:
  explicit CSpell382(CBattle* battle);
  int Play(int frame) override;
};
class CSpell383 : public CSpell {
 public:
  explicit CSpell383(CBattle* battle);
  int Play(int frame) override;
};
class CSpell384 : public CSpell {
 public:
  explicit CSpell384(CBattle* battle);
  int Play(int frame) override;
};
class CSpell385 : public CSpell {
 public:
  explicit CSpell385(CBattle* battle);
  int Play(int frame) override;
};
class CSpell386 : public CSpell {
 public:
  explicit CSpell386(CBattle* battle);
  int Play(int frame) override;
};
class CSpell387 : public CSpell {
 public:
  explicit CSpell387(CBattle* battle);
  int Play(int frame) override;
};

// The plays party spells 251, 252 and 255 share with 381, 380 and 382: each
// loader clears the work and loads the pictures and sounds in their slots;
// a Play is the whole frame, DrawFourCircles all of it but the sounds and
// the end of the frame, which the caller adds.
inline constexpr int kFlierStrikesLast = 160, kLightDarkNetLast = 100, kFourCirclesLast = 120;
void LoadFlierStrikes(CSpell& s);
int PlayFlierStrikes(CSpell& s, int frame);
void LoadLightDarkNet(CSpell& s);
int PlayLightDarkNet(CSpell& s, int frame);
void LoadFourCircles(CSpell& s);

// A flier's strikes at its age, record {age, x, y, degrees}: two charges
// and dashes along its heading and turned from it, then `levelShots` level
// dashes (the second 120 higher and 20 frames later) drawn at the scales of
// `level`: the glow, the bolt, the spent charge and how fast it shrinks.
struct FlierDash {
  double glow, bolt, spent, spentShrink;
};
inline constexpr FlierDash kLongDash380 = {15.0, 5.0, 6.0, 0.5};
void FlierStrikes(const CSpell& s, const int* r, int levelShots, const FlierDash& level);
// A new flier on every `step`-th frame from `first` to `last`, into the first
// free record of `fliers`: x 100 + a roll up to 160, y 160 + one, the
// heading -140 + one up to 100 degrees, rolled in that order.
void SpawnFlier(const fx::Pool& fliers, int frame, int first, int last, int step);
void DrawFourCircles(CSpell& s, int frame);

// The sparks of 383 drawn in from all over the screen, which spell 375 draws
// too with its own picture: ten started on each of frames 30-50 from
// work[0], drawn before frame 70.
void DrawInflow(CSpell& s, int frame, int image);
// The pillar of light and the turning rays of 384 from work[0], which spell
// 366 draws too.
void DrawPillarAndRays(CSpell& s, int frame, int pillar, int ray);
