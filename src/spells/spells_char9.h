// Spells 46-50 of character 9.
#pragma once

#include "battle/spell.h"

class CSpell46 : public CSpell {
 public:
  explicit CSpell46(CBattle* battle);
  int Play(int frame) override;
};
class CSpell47 : public CSpell {
 public:
  explicit CSpell47(CBattle* battle);
  int Play(int frame) override;
};
class CSpell48 : public CSpell {
 public:
  explicit CSpell48(CBattle* battle);
  int Play(int frame) override;
};
class CSpell49 : public CSpell {
 public:
  explicit CSpell49(CBattle* battle);
  int Play(int frame) override;
};
class CSpell50 : public CSpell {
 public:
  explicit CSpell50(CBattle* battle);
  int Play(int frame) override;
};

// The circle and slashes of spell 47, which enemy spell 120 plays over a
// party member: everything is drawn about `target`, the slashes at points
// 100 (or 66 and 66) away from it in eight directions, none of them one of
// the three before it.
void LoadSlashStorm(CSpell& s);
int PlaySlashStorm(CSpell& s, int frame, ScreenPos target);

// The winds of spell 48, which enemy spell 121 blows lower over the party
// row: the backdrop, wind streaks and lines at y yMin + R(yRange), and twelve
// hits at x 100 + R(440), y hitYMin + R(hitYRange). Each spell then draws its
// own gust and columns, and ends its frame with EndGale: the flashes and
// sounds both share. Sound 0, the wind, is each spell's own.
struct GaleWinds {
  int yMin, yRange, hitYMin, hitYRange;
};
void LoadGale(CSpell& s, const char* wind);
void DrawGaleWinds(CSpell& s, int frame, const GaleWinds& winds);
int EndGale(CSpell& s, int frame);

// The storm of leaves of spell 49, which enemy spell 122 plays with blossoms:
// an opening glow, racing lines, three bursts each followed by a blast, and
// four batches of leaves that flutter through six cells (pictures 4-9) and
// are blown to the right from frame 70. Pictures 0-2 the blasts, 10 the
// glow, 11 the bursts' ring, 12 the lines.
struct LeafStorm {
  ScreenPos glow;
  int lineY;            // the lines' y is lineY + R(300)
  bool resetForLines;   // a blend of none set again before the lines
  struct Blast {
    int x, y, burst, bloom;  // the point and the first frames of its burst and its blast
  } blasts[3];
  // Leaves first..first + count - 1, rolled on `frame`: age, x about cx, y
  // below lowY or above highY on a coin, x speed (a drift either way, else
  // -R(10) - 4), lift R(liftRoll) + liftBase, cell.
  struct Batch {
    int frame, first, count, cx, lowY, highY;
    bool drifting;
    int liftRoll, liftBase;
  } batches[4];
};
int PlayLeafStorm(CSpell& s, int frame, const LeafStorm& storm);
// Its pictures and sounds; the first sound, the wind, is the storm's own.
void LoadLeafStorm(CSpell& s, const char* wind);
