// Enemy spells 319-327: the needle storm, the magic strike, the transformation
// of kind 108, the wheels' waves, and the wind and fire attacks of the later
// bosses. Spell 323 is complete but no enemy casts it: the factory has no
// case for it.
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
class CSpell321 : public CSpell {
 public:
  explicit CSpell321(CBattle* battle);
  int Play(int frame) override;
};
class CSpell322 : public CSpell {
 public:
  explicit CSpell322(CBattle* battle);
  int Play(int frame) override;
};
class CSpell323 : public CSpell {
 public:
  explicit CSpell323(CBattle* battle);
  int Play(int frame) override;
};
class CSpell324 : public CSpell {
 public:
  explicit CSpell324(CBattle* battle);
  int Play(int frame) override;
};
class CSpell325 : public CSpell {
 public:
  explicit CSpell325(CBattle* battle);
  int Play(int frame) override;
};
class CSpell326 : public CSpell {
 public:
  explicit CSpell326(CBattle* battle);
  int Play(int frame) override;
};
class CSpell327 : public CSpell {
 public:
  explicit CSpell327(CBattle* battle);
  int Play(int frame) override;
};

// The beam of 327, which its twin 328 plays too: the display name the two
// share, the pictures and sounds, and the frame.
inline constexpr const char* kBeamName327 = "天墜の光";
void LoadFallingBeam(CSpell& s);
int PlayFallingBeam(CSpell& s, int frame);

// The play of spell 321 with the kind that takes slot 0 on frame 100.
int PlayReplacement(CSpell& s, int frame, int kind);
