// Boss spells 388-399: the arrow boss's two heaviest attacks, the six-form
// boss's form changes, TP-draining attacks and form specials, the magic
// surge and the fourfold barrier.
#pragma once

#include "battle/spell.h"

class CSpell388 : public CSpell {
 public:
  explicit CSpell388(CBattle* battle);
  int Play(int frame) override;
};
class CSpell389 : public CSpell {
 public:
  explicit CSpell389(CBattle* battle);
  int Play(int frame) override;
};
class CSpell390 : public CSpell {
 public:
  explicit CSpell390(CBattle* battle);
  int Play(int frame) override;
};
class CSpell391 : public CSpell {
 public:
  explicit CSpell391(CBattle* battle);
  int Play(int frame) override;
};
class CSpell392 : public CSpell {
 public:
  explicit CSpell392(CBattle* battle);
  int Play(int frame) override;
};
class CSpell393 : public CSpell {
 public:
  explicit CSpell393(CBattle* battle);
  int Play(int frame) override;
};
class CSpell394 : public CSpell {
 public:
  explicit CSpell394(CBattle* battle);
  int Play(int frame) override;

 protected:
  // The play with another sweep for its fourth sound (the frost wand's).
  CSpell394(CBattle* battle, const char* sweep);
};
class CSpell395 : public CSpell {
 public:
  explicit CSpell395(CBattle* battle);
  int Play(int frame) override;
};
class CSpell396 : public CSpell {
 public:
  explicit CSpell396(CBattle* battle);
  int Play(int frame) override;
};
class CSpell397 : public CSpell {
 public:
  explicit CSpell397(CBattle* battle);
  int Play(int frame) override;
};
class CSpell398 : public CSpell {
 public:
  explicit CSpell398(CBattle* battle);
  int Play(int frame) override;
};
class CSpell399 : public CSpell {
 public:
  explicit CSpell399(CBattle* battle);
  int Play(int frame) override;
};

// The nine slashes of 392 on the party target, which spell 370 plays too,
// starting the first `sounds` sounds on frame 30.
int PlayNineSlashes(CSpell& s, int frame, int sounds);

// The drawing of spell 393 without its sounds and its TP loss, which the
// staff of destruction shares.
void DrawStaffOfRuin(CSpell& spell, int frame);

// The plays party spells 258, 259 and 257 share with 395, 396 and 397: each
// loader clears the work and loads the pictures; a Draw runs a frame but for
// its sounds and the end of the frame, which each spell adds with its own.
inline constexpr int kGreenVeilsLast = 120, kStarLancesLast = 150, kCheerBurstsLast = 120;
void LoadGreenVeils(CSpell& s);
void DrawGreenVeils(CSpell& s, int frame);
void LoadStarLances(CSpell& s);
void DrawStarLances(CSpell& s, int frame);
void LoadCheerBursts(CSpell& s);
void DrawCheerBursts(CSpell& s, int frame);
