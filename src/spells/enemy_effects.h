// Pieces the enemy spells add to the shared effect helpers (spells/effects.h).
#pragma once

#include "battle/battle_defs.h"

class CChara;
class CSpell;

namespace fx {
struct Pool;
}

namespace fx {

// "± R(n)": a coin first, then RandomUpTo(n); the value is added when the
// coin shows 1 and subtracted otherwise. (fx::WithRandomSign rolls the value
// first and negates it on the coin.)
int PlusMinus(int n);

// Whether front party slot k holds a member.
bool FrontHolds(const CSpell& s, int slot);

// The character standing in front slot k, or null when the slot holds none.
CChara* FrontChara(const CSpell& s, int slot);

// The party slot anchor of the battle's target slot.
ScreenPos TargetPartyPoint(const CSpell& s);

// The level of the acting enemy (enemy slot actorSlot); 0 when that slot is empty.
int CasterEnemyLevel(const CSpell& s);
// The acting enemy's point: the enemy anchor of the acting slot.
ScreenPos CasterPoint(const CSpell& s);

// One step along a heading in whole degrees: trunc(speed cos(heading)) and
// trunc(speed sin(heading)), each truncated on its own.
int StepX(int speed, int headingDegrees);
int StepY(int speed, int headingDegrees);
// Moves a record laid out {age, x, y, heading, speed, ...} one such step.
void StepRecord(int* r);

// ---- The spark burst --------------------------------------------------------------------
// Records of seven words: age, x, y, dx, dy, growth, fade. A burst fills 60
// records from `first` at (x, y), each rolled in record order; a pool walk
// draws the records with age 1..maxAge additively, fading by `fade` a frame,
// and moves them, on past the point where the fade hides them.
inline constexpr int kBurstWords = 7;
inline constexpr int kBurstSparks = 60;
inline constexpr int kAnyAge = 1 << 30;  // a walk without an age limit
void SparkBurst(CSpell& s, int base, int first, int x, int y);
// The rolls of a burst: step = R(stepSpan) - stepSpan / 2 on each axis,
// growth = R(growthMax), fade = fadeMin + R(fadeSpan), in that order.
struct SparkRolls {
  int stepSpan, growthMax, fadeMin, fadeSpan;
};
inline constexpr SparkRolls kBurstRolls = {24, 3, 15, 20};
// `count` records from `first`, all at (x, y), with the given rolls.
void SparkBurst(CSpell& s, int base, int first, int count, int x, int y, const SparkRolls& rolls);
void DrawBurstSparks(CSpell& s, int base, int first, int count, int maxAge, int image);

// The ring pair at front slot k from frame `start`: two copies of `image`
// growing and fading at the slot's point, turned by the slot's offsets.
void RingPair(int slot, int frame, int start, int image);

// The eight-ray fan (kFanDegrees) turns each ray by its own rate in radians a
// frame: ray i stands at kFanDegrees[i] degrees + kFanTurns[i] x frame.
inline constexpr double kFanTurns[8] = {0.02, -0.02, 0.024, -0.028, -0.03, -0.02, 0.024, 0.02};
double FanAngle(int ray, int frame);

// One layer of a burst at age a: add blend - fade a, the picture at scale
// scale + growth a, turned turn a. A trio of them makes the hit bursts whose
// figures differ from fx::HitTrio's.
struct Layer {
  int blend, fade;
  double scale, growth, turn;
};
void DrawLayer(int x, int y, int age, const Layer& layer, int image);
// Layers 0 and 1 with picture p, then layer 2 with picture q.
void LayerTrio(int x, int y, int age, const Layer (&layers)[3], int p, int q);
// The layers of fx::HitTrio.
inline constexpr Layer kHitLayers[3] = {{600, 40, 0.4, 0.12, 0.1}, {600, 50, 0.3, 0.15, -0.1}, {500, 60, 0.2, 0.24, 0.0}};

// Hit records {age, x, y}. StartHit starts one at `at`, each axis moved by
// + R(50) - R(100) (x rolled first); DrawHits draws every live record of the
// pool with the trio at (x, y + 8) and ages it, without bound.
void StartHit(int* r, ScreenPos at);
void DrawHits(const Pool& hits, const Layer (&layers)[3], int p, int q);

// Motes drifting sideways and sparks twinkling over the party row: the hexes
// that creep over the members' feet.
//   motes:  records {age, direction, x, y} from work[0], `perFrame` a frame on
//           frames 30..moteLast in the first free record, visited over the
//           first `moteDrawn`; drawn while the age is at most moteAgeEnd, at
//           add rise x age up to `peak`, then top - rise x age; 2 pixels a
//           frame right (direction 0) or left (1).
//   sparks: records {age, x, y, degrees} from work[5000], record f - 30 on
//           the frames 30..sparkLast divisible by 3; drawn for ten frames.
// Both start at x = x0 + R(xSpan), y = 320 + R(140).
struct MoteField {
  int moteLast, perFrame, moteDrawn, moteAgeEnd, peak, rise, top;
  int sparkLast;
};
inline constexpr int kMoteWords = 4, kMotes = 1000;
inline constexpr int kSparkBase = 5000, kSparkWords = 4, kSparks = 200;
void PlayMotesAndSparks(CSpell& s, int frame, const MoteField& m, int x0, int xSpan, int moteImage,
                        int sparkImage);

// A blade falling 30 px a frame on frames 30-44, from (x, yAt30), additive
// 1700 - 40 f: the opening of the slashes.
void DrawFallingBlade(const CSpell& s, int frame, int x, int yAt30, int image);

// The war cry: under the low dim, red-tinted rings growing one after another
// at the target enemy's anchor and streaks rising from it, from pictures 0
// (ring) and 1 (streak). The streaks are fifty records of six words (age,
// x, y, slow rise, fast rise, width) from work[0], one set on each frame of
// 30-60 with an age of 0-10 (0 never shows).
inline constexpr int kWarCryWords = 50 * 6;
void PlayWarCry(CSpell& s, int frame);

// Flares spinning out of the screen's centre: fifty records {age, turn} from
// work[0], record (f - 30) / 2 on every step-th frame of 30-90, the turn a
// whole number R(359) taken as radians; picture 0 grows 0.5 a frame of age
// and fades 8 a frame for 40 frames.
inline constexpr int kFlareWords = 50 * 2;
void PlayFlares(CSpell& s, int frame, int step);

// The star of the falling-star spells, frames 30-69 without blending: it
// drops 2^((f - 30) / 5) pixels below 220 above `at`, shrinking and turning.
inline constexpr int kStarLands = 70;
void DrawFallingStar(int frame, ScreenPos at, int image);

// The blessing on an ally, drawn at (320, 180) whichever ally it is: under
// the standard dim to frame 100, picture 0 turning, and three copies of
// picture 1 from frames 30, 40 and 50 shrinking through nothing and growing
// back mirrored; each rises 8 a frame from its start and fades from frame 80.
void DrawBlessing(const CSpell& s, int frame);
inline constexpr int kBlessingLast = 100;

// The sparks of the boss rings: records {life, x, y, angle, size, growth}.
// A start takes the first free record at (x, y) with a rolled angle R(359);
// each live record draws picture p at scale size / 100 (turned by its angle
// when `turnFirst`), then picture q growing half a unit a frame and turned,
// both fading out over ten frames, and its size grows.
void StartRingSpark(const Pool& pool, int x, int y, int size, int growth);
void DrawRingSparks(const Pool& pool, bool turnFirst, int p, int q);

// The surge on an enemy: eight rings at (x, y), ring k from frame 30 + 4k
// at add 255 - 10 a frame, growing 0.1 + 0.03k a frame from 0.5; the caller
// sets and lifts the tint. Then streaks rising from it: records {life, x, y,
// low rise, high rise, width} of six words, record f - 30 on each frame of
// 30-79 with a life of 0-10 (0 never shows) about (x, y); each live one a
// stretched `image` from y - high x life to y - low x life.
void DrawSurgeRings(int frame, int x, int y, int image);
inline constexpr int kSurgeStreaks = 50, kSurgeStreakWords = 6;
void StartSurgeStreak(const Pool& streaks, int frame, int x, int y);
void DrawSurgeStreaks(const Pool& streaks, int image);

// Trails {life, x, y, dx, dy, strength, fade} thrown off a spear or a star:
// a start takes the first free record at (x, y) with dx = dxMin + R(dxSpan),
// dy = R(20) - 10, strength 255 and fade = fadeMin + R(fadeSpan), rolled in
// that order (nothing when the pool is full). Each record is drawn while its
// strength is above 1, `copies` times at add strength, turned turn x life,
// and moves on by its steps, losing its fade.
void StartTrail(const Pool& pool, int x, int y, int dxMin, int dxSpan, int fadeMin, int fadeSpan);
void DrawTrails(const Pool& pool, double scale, double turn, int image, int copies);

// The butterflies of the spirit boss: 28 records {age, x, y, heading, speed,
// picture} from record `first`, all at (x, y): twelve of picture 1 heading
// 60 i (speed 12, then 15 for the second six) and sixteen of picture 0
// heading 45 i - 540 (speed 20, then 23), i the record's own number. Each
// live one is drawn at add 900 - 10 f, scale 0.8 + growth x age, turned to
// its heading, then steps along it and slows by 1, on into reverse.
void SpawnButterflies(const Pool& pool, int first, int x, int y);
void DrawButterflies(const CSpell& s, const Pool& pool, int frame, double growth);

// Floating glyphs {age, x, y, turn, size, picture}: a start takes the first
// free record with x = R(640), y = 200 + R(120), turn 180 R(1) degrees,
// size 30 + R(120) and picture slot firstPicture + R(1). Each live one is
// drawn at add 5 x age, scale size / 100, and from age 20 the picture
// `shine` grows over it, turned a quarter back.
void StartGlyph(const Pool& pool, int firstPicture);

// The rosette: nine copies of `image` at (x, y), scale 1, each on its own
// fan angle turning with the frame, fading from add 400 by its own rate
// times c (the ninth fades as the eighth and stands at 0 + 0.01 f);
// `copies` draws only the first ones.
void DrawRosette(int x, int y, int frame, int c, int image, int copies = 9);

// Debris of a burst, spark-burst records {age, x, y, dx, dy, growth, fade}:
// `count` starts, each in the first free record (dropped when none is),
// with steps R(32) - 16, growth R(6) and fade R(20) + 15; drawn at add
// 500 - age x fade, scale age x growth / 100 + 0.25, and moved by their steps.
void ThrowDebris(const Pool& pool, int count, int x, int y);
void DrawDebris(const Pool& pool, int image);
void DrawGlyphs(const CSpell& s, const Pool& pool, int shine);

// Fliers {life, x, y, dx, dy, ddy}: each live one is drawn twice at add
// 255 and scale 1 + growth x life, then it ages, moves by (dx, dy) and its
// dy grows by ddy; it leaves a trail mote {life, x, y, rise} at its new point
// in the first free record of `trails` (none when that pool is full), rise
// 2 + R(6). DrawFadingTrail draws the motes of ages 1..19 at `scale`, fading
// 15 a frame and rising by their rise, and frees each after its 19th frame.
inline constexpr int kTrailMoteWords = 4, kTrailMoteLife = 19;
void DrawTrailingFliers(const Pool& fliers, const Pool& trails, int image, double growth);
void DrawFadingTrail(const Pool& trails, int image, double scale);
// Sparks {life, x, y, angle, rise, spread} swirling out of an ellipse about
// (320, centre), a third as high as wide: a start takes the first free
// record with angle R(359), rise riseSign (4 + R(8)) and spread 2 + R(8).
// Each live one is drawn at add 255 - fade x life, scale 0.8, then its
// radius widens by its spread a frame as it rises and turns 5 degrees.
void SpawnSwirl(const Pool& pool, int centre, int riseSign);
void DrawSwirl(const Pool& pool, int centre, int fade, int image);

// Rays {life, spin, angle} hanging from (320, -200): each of life 1-40 is
// drawn at add 15 x life, from life 21 255 - 12 (life - 20), scale 1.4,
// turned angle + spin x life degrees; then it ages. Past 40 it rests.
void DrawHangingRays(const Pool& rays, int image);

// The summoning gate: the standard dim to its last frame 90, `summon` on
// frame 60 (the summon itself, whatever the summoner's slots), a white flash
// rising 10 a frame from frame 30 and falling from 255 on frame 60, and
// sounds 0 and 1 on frame 30.
inline constexpr int kGateLast = 90, kGateSummonFrame = 60;
int PlayGate(CSpell& s, int frame, void (*summon)(CSpell&));

// Two swirls of picture 0 at the screen's centre under the brightness
// (r, g, b), set and reset every frame: the first from `first`, add 9 a
// frame for twenty frames and then 180 falling 4 a frame, turning 0.2 f
// radians; the second ten frames later, turning back.
void DrawTwinSwirls(const CSpell& s, int frame, int first, int r, int g, int b);

// Sparks flung from the screen's centre: 500 records {age, x, y, degrees,
// speed, spin} from work[200]. On frames first..last the eight records
// 8 (f - first) onward start without a search: degrees R(360), speed
// 16 + R(16), spin R(10) negated when the coin after it shows 1. From
// `first` on, records of age 1-40 draw add 255 - 5 age at scale 0.7 turned
// by their heading, then step along it and turn by their spin.
void PlaySpinOut(CSpell& s, int frame, int first, int last, int image);

// Sparks {age, x, y, dx, dy, cell}: `count` start in the first free records
// at (x, y), dx and dy 6 - R(12) and cell R(5), rolled in that order.
void ThrowCellSparks(const Pool& sparks, int count, int x, int y);
// Sparks of age 1..maxAge at add 255 - 6 x age, the picture firstCell + their
// cell at scale 1; then they age and drift.
void DrawCellSparks(const CSpell& s, const Pool& sparks, int maxAge, int firstCell);

// Shards {age, x, y, dx, dy, degrees, spin, size %, growth, strength, fade,
// cell}: ShatterShards starts every record about the screen's centre, rolled
// in word order (x 270 + R(100), y 190 + R(100), dx and dy R(24) - 12,
// degrees R(359), spin R(12) - 6, size 10 + R(30), growth 2 + R(4),
// strength 255 - R(50), fade 5 + R(10), cell R(3)); DrawShards draws the
// live ones at add strength, the picture firstCell + cell, and moves, turns,
// grows and fades them.
void ShatterShards(const Pool& shards);
void DrawShards(const CSpell& s, const Pool& shards, int firstCell);

}  // namespace fx
