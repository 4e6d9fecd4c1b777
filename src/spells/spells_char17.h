// Spells 86-90 of character 17.
#pragma once

#include "battle/spell.h"

class CSpell86 : public CSpell {
 public:
  explicit CSpell86(CBattle* battle);
  int Play(int frame) override;
};
class CSpell87 : public CSpell {
 public:
  explicit CSpell87(CBattle* battle);
  int Play(int frame) override;
};
class CSpell88 : public CSpell {
 public:
  explicit CSpell88(CBattle* battle);
  int Play(int frame) override;
};
class CSpell89 : public CSpell {
 public:
  explicit CSpell89(CBattle* battle);
  int Play(int frame) override;
};

// The cold streaks falling from above the screen, one started on each frame
// 30-89 in work[0] and drawn for 29 frames under additive `blend`: spell 87's
// downpour and enemy spell 177's ice storm draw them.
void DrawColdStreaks(CSpell& s, int frame, int blend, int image);
// Spell 87's whole downpour under its blue veil, which enemy spell 183 plays
// too: its pictures and sounds, and its play.
void LoadDownpour(CSpell& s);
int PlayDownpour(CSpell& s, int frame);
// Spell 86's six rings and shrinking core about `target`, with its backdrop,
// which enemy spell 182 draws over a party member: its pictures and sounds,
// and the drawing of a frame (each spell cues its own sounds).
void LoadTurningRings(CSpell& s);
void DrawTurningRings(CSpell& s, int frame, ScreenPos target);
// Spell 88's two unseen heads spiralling out from `target` and the sparks
// they shed, which enemy spell 184 plays over a party member: its pictures
// and sounds, and its play.
void LoadSparkSpirals(CSpell& s);
int PlaySparkSpirals(CSpell& s, int frame, ScreenPos target);
