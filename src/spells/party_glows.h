// Pieces the spells of characters 20-27 share: glows, sparks and fans that
// several of their plays draw with figures of their own. Every constant is a
// parameter, so one piece serves each spell that differs only in figures.
#pragma once

class CSpell;

namespace fx {

struct Pool;

// ---- Rings and rising streaks over one point ------------------------------------------------
// Eight rings under the brightness (255, 180, 180): ring j starts on frame
// 30 + 4j and, a frames later, draws additive 255 - 10a at (x, ringY) with
// scale 0.5 + (0.1 + 0.03j) a. Then fifty streaks from work[base], records
// {age, x, y, slow rise, fast rise, width}: record f - 30 on frames 30-79,
// rolled age R(10) (0 never shows), x + R(30) - R(60), streakY + R(30),
// 4 + R(4), 10 + R(20), 4 + R(4); each drawn stretched from
// (x, y - fast a) to (x + width, y - slow a) at additive 255 - 10a.
inline constexpr int kStreakWords = 6, kStreaks = 50;
void RingsAndStreaks(CSpell& s, int frame, int x, int ringY, int streakY, int base, int ringImage,
                     int streakImage);

// ---- Sparks spiralling up on a flat ellipse -------------------------------------------------
// Records {age, x, y, degrees, rise, spread}. A start takes the first free
// record with its angle given, rise R(8) + 4 (negated for a sinking spiral)
// and spread R(8) + 2, placed 50 from (cx, cy) on an ellipse three times
// wider than high. The walk draws additive 255 - fade x age at scale 0.8,
// then with r = age x spread + 50 places the spark at
// (cx + r cos, cy - age x rise + r sin / 3), truncated, and turns it 5.
struct Spiral {
  int cx, cy;
  int rising;  // +1 climbs, -1 sinks
  int fade;
};
void StartSpiralSpark(const Pool& pool, const Spiral& sp, int degrees);
void DrawSpiralSparks(const Pool& pool, const Spiral& sp, int image);

// ---- Embers: a glow with a halo ---------------------------------------------------------------
// Records {age, x, y, size} drawn for ages 1-40: additive 30 age up to
// `peak`, then 255 - 15 (age - peak), the glow at scale 0.1 age + size / 10
// (whole numbers); additive 128 - 10 age, the halo at 0.1 age + 0.3.
void DrawEmbers(const Pool& pool, int peak, int glowImage, int haloImage);

// ---- Trail motes: records {age, x, y} rising 2 a frame ----------------------------------------
// Additive 255 - 8 age, scale 0.4, drawn at (x, y - 2 age), without end.
void DrawTrailMotes(const Pool& pool, int image);
// Starts a mote in the first free record.
void StartTrailMote(const Pool& pool, int x, int y);

// ---- Sparks waiting on a circle, then flying off --------------------------------------------
// Records {age, x, y, degrees, speed}. A pair starts each frame in the first
// free records, record number n (counted from work[0]) placing each: the
// first on the circle at 90 + 6n degrees heading 6n + firstTurn, the second
// at 90 - 6n heading secondTurn - 6n, both at rest. The walk draws, below
// age 20, `lit` additively twice at 0.5 and the glow picture with alpha
// 12 age; from age 20, `lit` twice at 0.5 + growth (age - 20), moving by
// trunc(speed cos) / 2 and trunc(speed sin) / 2, the speed growing by accel.
// The pictures go by the parity of the record number.
struct CircleSparks {
  int cx, cy, radius;
  int firstTurn, secondTurn;
  double growth;
  int accel;
  int litImage[2], glowImage[2];
};
void StartCirclePair(const Pool& pool, const CircleSparks& c);
void DrawCircleSparks(const Pool& pool, const CircleSparks& c, int blend);

// ---- The eight-ray fan with turns and blends of its own --------------------------------------
// Ray i at kFanDegrees[i] degrees + turns[i] x frame radians, additive
// blends[i], scale `scale`, centred on (x, y).
void DrawFan(int x, int y, double scale, int frame, const double (&turns)[8], const int (&blends)[8], int image);

// ---- Flares turned by whole radians ---------------------------------------------------------
// Fifty records {age, turn} from work[base]: record (f - first) / 2 on the
// even frames first..last, the turn R(359) taken as radians; each drawn for
// ages 1-40 at additive top - fade x age, scale 0.5 age, at (x, y).
void PlayTurnedFlares(CSpell& s, int frame, int base, int first, int last, int x, int y, int top, int fade,
                      int image);

// ---- Spark records {age, x, y, dx, dy, growth, fade} ----------------------------------------
// As fx::DrawBurstSparks, with the smallest scale given: additive
// 500 - age x fade, scale age x growth / 100 + minScale.
void DrawGrowingSparks(const Pool& pool, double minScale, int image);

}  // namespace fx
