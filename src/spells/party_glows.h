// Pieces the spells of characters 20-27 share: glows, sparks and fans that
// several of their plays draw with figures of their own. Every constant is a
// parameter, so one piece serves each spell that differs only in figures.
#pragma once

#include "battle/battle_defs.h"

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
// The rise and spread rolls and the last age drawn default to the figures
// above; a spiral of its own names them: rise riseMin + R(riseSpan), spread
// spreadMin + R(spreadSpan), ages 1..life.
struct Spiral {
  int cx, cy;
  int rising;  // +1 climbs, -1 sinks
  int fade;
  int riseMin = 4, riseSpan = 8, spreadMin = 2, spreadSpan = 8;
  int life = 1 << 30;
};
void StartSpiralSpark(const Pool& pool, const Spiral& sp, int degrees);
void DrawSpiralSparks(const Pool& pool, const Spiral& sp, int image);

// ---- A swirl round one member, and puffs at its feet -------------------------------------------
// On frames 30-79, five spiral sparks a frame (a Spiral about (x, 400): fade
// 8, rise 4 + R(8), spread 1 + R(4), ages 1-30) in 500 records from work[0],
// each with its angle R(359) rolled first; then four puffs a frame in the
// first free of 300 records {age, x, y, dx, dy, fade} from work[6000]:
// x - 40 + R(80), 406, dx R(20) - 10, dy 2 + R(2), fade 8 + R(4). A puff of
// age 1-30 draws additive 255 - fade x age at scale puffScale + puffGrowth x
// age, then moves and ages; every third age its dy falls by 1.
void PlayMemberSwirl(CSpell& s, int frame, int x, double puffScale, double puffGrowth, int image);

// ---- Puffs turning where they start ------------------------------------------------------------
// Records {age, x, y, growth, fade, degrees}. A start takes the first free
// record at (x, y) with growth 3 + R(5), fade 8 + R(4) and degrees R(359);
// records of age 1-30 draw additive 255 - fade x age at scale age x growth
// / 100 + 0.1, turned by their degrees, and age.
void StartPuff(const Pool& pool, int x, int y);
void DrawPuffs(const Pool& pool, int image);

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

// ---- A spray of sparks from one point ----------------------------------------------------------
// Records {age, x, y, degrees, speed, spin} from work[base], `count` of them.
// On frames first..last the records perFrame (f - first) onwards, perFrame of
// them, are filled at (x, y) without a search: degrees R(360), speed
// speedMin + R(speedSpan), spin R(spinSpan) negated when the coin rolled
// after it shows 1. Records of age 1..40 draw additive 255 - 5 age at scale
// 0.7 turned by their heading, then age, step along the heading and turn.
struct Spray {
  int base, count, perFrame, first, last;
  int x, y;
  int speedMin, speedSpan, spinSpan;
};
void PlaySpray(CSpell& s, int frame, const Spray& sp, int image);

// ---- Rings thrown out along a fan of headings -------------------------------------------------
// Records {age, x, y, degrees, speed, size}. A throw fills `count` records,
// each the first free one, at (x, y) with degrees firstDegrees + stepDegrees i,
// the speed and the size. The walk draws every record with an age twice at
// additive 255 and scale size / 100, then ages it, steps it along its
// heading, and adds 1 to the speed and 4 to the size: records never end.
void ThrowRings(const Pool& pool, int x, int y, int count, int firstDegrees, int stepDegrees, int speed, int size);
void DrawThrownRings(const Pool& pool, int image);

// ---- A seal that closes on a point and shatters -----------------------------------------------
// Pictures: slots 1-4 the shard cells, 5 the crack, 6 the closing ring, 7 the
// seal, 8 the spark. Frames 30-37: two rings closing and turning, drawn with
// blend mode none (its parameter ringParam + ringStep (f - 30), passed on).
// Frame 38: thirty shards {age, x, y, dx, dy, degrees, spin, size %, growth,
// alpha, fade, cell} from work[0], rolled in that order around `at`, and
// sixty growing sparks (burst records 100-159 from work[0]); from 38 the
// seal and eight cracks under additive 255 - 6 (f - 38), a white flash on
// 38-47. Shards and sparks never end; a shard's alpha keeps falling.
inline constexpr int kSealShatters = 38;
void PlaySealShatter(CSpell& s, int frame, ScreenPos at, int ringParam, int ringStep);
// The whole seal spell of party spell 208 and enemy spell 194: its pictures
// (the shard sheet and its four cells, then the crack, ring, seal and spark)
// and sounds, and its play to frame 90 with the seal at `at`.
void LoadSealShatter(CSpell& s);
int PlaySealSpell(CSpell& s, int frame, ScreenPos at, int ringParam, int ringStep);

// ---- Six orbs flying out from the centre ------------------------------------------------------
// Party spell 207 and enemy spell 193, to frame 80: on frame 30 six orbs
// {age, x, y, speed 24, heading 60 i} from work[0] fly out from (320, 240),
// each drawn as picture 1 along its heading and picture 2 turning, leaving on
// every even age a bubble {age, x, y, size 1, hold 2 + R(5)} about it (x and
// y within 60) in the first free of 500 records of `bubbleWords` words from
// work[bubbleBase], and every frame an ember {age, x, y} within 20 in the first
// free of 1000 records from work[emberBase]. Embers fade 12 a frame; bubbles
// (picture 0, blend none at `bubbleBlend`) grow 3 a frame to their hold, then
// after ten frames shrink away.
struct OrbVolley {
  int bubbleBase, bubbleWords, emberBase, bubbleBlend;
};
int PlayOrbVolley(CSpell& s, int frame, const OrbVolley& volley);

// ---- Motes drifting sideways over the screen ---------------------------------------------------
// Four a frame on 30-79, each the first free of 1000 records {age, leftward,
// x, y} from work[0], rolled in that order; each drifts 2 pixels a frame for
// 59 frames under additive 3 x age, fading from age 30 (party spell 209's
// motes, enemy spell 195's bubbles).
void DrawDriftingMotes(CSpell& s, int frame, int image);

}  // namespace fx
