/*
 * Draws glows, sparks, rings and motes for spells, one frame per call. Except for DrawFan, moving
 * things live as int records in pools laid over the spell's work words, with word 0 as the age; a
 * record below age 1 is not drawn. The Play functions start records on set frames and then walk
 * the pool, while the Start and Draw pairs leave the pool and the timing to the caller. The walks
 * that draw records also age and move them, so each should run once a frame. Pools of one spell
 * share the same words, so their bases must keep them apart.
 */
#include "spells/party_glows.h"

#include <cmath>

#include "battle/spell.h"
#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

namespace fx {

// Ring j starts on frame 30 + 4j, so eight rings follow one another, later ones growing faster. On
// frame 40, ring 2 has age 2, add 235 and scale 0.5 + 0.16 * 2 = 0.82.
void RingsAndStreaks(CSpell& s, int f, int x, int ringY, int streakY, int base, int ringImage, int streakImage) {
  if (f >= 30) {
    Tint(255, 180, 180);
    for (int j = 0; j < 8; ++j) {
      const int a = f - (30 + 4 * j);
      if (a < 0) continue;
      Add(255 - 10 * a);
      Rot(x, ringY, 0.5 + (0.1 + 0.03 * j) * a, 0.0, ringImage);
    }
    // The tint is lifted before the streaks, which are drawn in their own colours.
    None();
    Untint();
  }
  const Pool streaks = MakePool(s, base, kStreakWords, kStreaks);
  if (f >= 30 && f <= 79) {
    // The frame picks the record, without a search: frames 30 to 79 fill records 0 to 49. A rolled
    // age of 0 leaves the record unseen, because the walk below skips it.
    int* r = streaks[f - 30];
    r[0] = RandomUpTo(10);
    r[1] = x + RandomUpTo(30);
    r[1] -= RandomUpTo(60);
    r[2] = streakY + RandomUpTo(30);
    r[3] = 4 + RandomUpTo(4);
    r[4] = 10 + RandomUpTo(20);
    r[5] = 4 + RandomUpTo(4);
  }
  for (int i = 0; i < kStreaks; ++i) {
    int* r = streaks[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(255 - 10 * a);
    // Both ends are worked out from the fixed start height, and the upper end climbs faster, so
    // the streak lengthens. With rises 4 and 10 at age 5, it spans 50 to 20 pixels above its
    // start.
    Stretch(r[1], r[2] - r[4] * a, r[1] + r[5], r[2] - r[3] * a, streakImage);
    r[0] = a + 1;
  }
}

// Places a spark on an ellipse of radius 50, a third as high as wide. Word 0 is not written here,
// so the live mark has to come from SpawnFirstFree. With a full pool nothing starts and no rolls
// are used.
void StartSpiralSpark(const Pool& pool, const Spiral& sp, int degrees) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  const double t = Radians(degrees);
  r[1] = static_cast<int>(sp.cx + 50 * std::cos(t));
  r[2] = static_cast<int>(sp.cy + 50 * std::sin(t) / 3);
  r[3] = degrees;
  r[4] = sp.rising * (RandomUpTo(sp.riseSpan) + sp.riseMin);
  r[5] = RandomUpTo(sp.spreadSpan) + sp.spreadMin;
}

void DrawSpiralSparks(const Pool& pool, const Spiral& sp, int image) {
  for (int i = 0; i < pool.count; ++i) {
    int* r = pool[i];
    if (r[0] < 1 || r[0] > sp.life) continue;
    Add(255 - sp.fade * r[0]);
    Rot(r[1], r[2], 0.8, 0.0, image);
    const int age = ++r[0];
    // The place is worked out afresh from the centre and the new age, so truncation does not build
    // up. With spread 2, the step to age 2 gives radius 54. A rising of 1 moves the spark up the
    // screen, -1 down.
    const int radius = age * r[5] + 50;
    const double t = Radians(r[3]);
    r[1] = static_cast<int>(sp.cx + radius * std::cos(t));
    r[2] = static_cast<int>(sp.cy - age * r[4] + radius * std::sin(t) / 3);
    r[3] += 5;
  }
}

// Runs two pools side by side: swirling sparks in words 0 to 2999 and puffs from word 6000. The
// fifty spawning frames start at most 250 sparks and 200 puffs, so neither pool of 500 and 300 can
// fill up.
void PlayMemberSwirl(CSpell& s, int f, int x, double puffScale, double puffGrowth, int image) {
  constexpr int kLife = 30;
  const Spiral swirl = {.cx = x, .cy = 400, .rising = 1, .fade = 8, .riseMin = 4, .riseSpan = 8, .spreadMin = 1,
                        .spreadSpan = 4, .life = kLife};
  const bool spawning = f >= 30 && f <= 79;
  const Pool swirls = MakePool(s, 0, 6, 500);
  if (spawning) {
    for (int n = 0; n < 5; ++n) StartSpiralSpark(swirls, swirl, RandomUpTo(359));
  }
  DrawSpiralSparks(swirls, swirl, image);
  const Pool puffs = MakePool(s, 6000, 6, 300);
  if (spawning) {
    for (int n = 0; n < 4; ++n) {
      int* r = puffs.SpawnFirstFree();
      if (r == nullptr) break;
      r[1] = x - 40 + RandomUpTo(80);
      r[2] = 406;
      r[3] = RandomUpTo(20) - 10;
      r[4] = 2 + RandomUpTo(2);
      r[5] = 8 + RandomUpTo(4);
    }
  }
  for (int i = 0; i < puffs.count; ++i) {
    int* r = puffs[i];
    const int a = r[0];
    if (a < 1 || a > kLife) continue;
    Add(255 - a * r[5]);
    Rot(r[1], r[2], puffScale + puffGrowth * a, 0.0, image);
    r[0] = a + 1;
    r[1] += r[3];
    r[2] += r[4];
    // Words 3 and 4 are the steps in x and y. The downward step loses 1 at every third age, so a
    // puff sinks, halts and then rises: a step of 2 becomes 0 at age 6 and -1 at age 9.
    if (r[0] % 3 == 0) --r[4];
  }
}

void StartPuff(const Pool& pool, int x, int y) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = x;
  r[2] = y;
  r[3] = 3 + RandomUpTo(5);
  r[4] = 8 + RandomUpTo(4);
  r[5] = RandomUpTo(359);
}

// Word 3 is the growth in hundredths a frame and word 4 the fade. At age 10 with growth 5 and fade
// 8, a puff is drawn at scale 0.6 and add 175, its angle staying as rolled.
void DrawPuffs(const Pool& pool, int image) {
  for (int i = 0; i < pool.count; ++i) {
    int* r = pool[i];
    const int a = r[0];
    if (a < 1 || a > 30) continue;
    Add(255 - a * r[4]);
    Rot(r[1], r[2], a * r[3] / 100.0 + 0.1, Radians(r[5]), image);
    r[0] = a + 1;
  }
}

void DrawEmbers(const Pool& pool, int peak, int glowImage, int haloImage) {
  for (int i = 0; i < pool.count; ++i) {
    int* r = pool[i];
    const int a = r[0];
    if (a < 1 || a > 40) continue;
    // Brightens by 30 a frame up to the peak age, then dims by 15. With a peak of 8, ages 8 and 9
    // both give 240, so the turn shows no jump.
    Add(a <= peak ? 30 * a : 255 - 15 * (a - peak));
    Rot(r[1], r[2], 0.1 * a + r[3] / 10, 0.0, glowImage);
    Add(128 - 10 * a);
    Rot(r[1], r[2], 0.1 * a + 0.3, 0.0, haloImage);
    r[0] = a + 1;
  }
}

void DrawTrailMotes(const Pool& pool, int image) {
  for (int i = 0; i < pool.count; ++i) {
    int* r = pool[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(255 - 8 * a);
    // The rise comes from the age alone; the stored y stays at the starting point.
    Rot(r[1], r[2] - 2 * a, 0.4, 0.0, image);
    r[0] = a + 1;
  }
}

void StartTrailMote(const Pool& pool, int x, int y) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = x;
  r[2] = y;
}

namespace {

// Turns a record pointer back into its index: in a pool of six-word records, a pointer 18 words in
// is record 3.
int RecordNumber(const Pool& pool, const int* r) { return static_cast<int>(r - pool.work) / pool.size; }

// The record number sets the place on the circle, 6 degrees per record from the 90 degree point,
// with side choosing the direction. Word 3 is the later flight heading and word 4 the speed, which
// starts at 0.
void StartOnCircle(const Pool& pool, const CircleSparks& c, int side, int turn) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  const int n = RecordNumber(pool, r);
  const double t = Radians(90 + side * 6 * n);
  r[1] = static_cast<int>(c.cx + c.radius * std::cos(t));
  r[2] = static_cast<int>(c.cy + c.radius * std::sin(t));
  r[3] = side * 6 * n + turn;
  r[4] = 0;
}

}  // namespace

// Starting in an empty pool, the first spark takes an even record and the second the odd one after
// it. Records 0 to 3 then stand at 90, 84, 102 and 72 degrees, two arms creeping apart.
// DrawCircleSparks picks pictures by the same parity, so the order of these calls matters.
void StartCirclePair(const Pool& pool, const CircleSparks& c) {
  StartOnCircle(pool, c, 1, c.firstTurn);
  StartOnCircle(pool, c, -1, c.secondTurn);
}

void DrawCircleSparks(const Pool& pool, const CircleSparks& c, int blend) {
  for (int i = 0; i < pool.count; ++i) {
    int* r = pool[i];
    if (r[0] < 1) continue;
    const int p = RecordNumber(pool, r) % 2;
    if (r[0] < 20) {
      Add(blend);
      Rot(r[1], r[2], 0.5, 0.0, c.litImage[p]);
      Rot(r[1], r[2], 0.5, 0.0, c.litImage[p]);
      Alpha(12 * r[0]);
      Rot(r[1], r[2], 0.5, 0.0, c.glowImage[p]);
      ++r[0];
    }
    // Not an else: a spark of age 19 is drawn at rest, becomes 20 and is drawn here too in the
    // same frame, leaving with age 21. Its speed is still 0 then, so it first moves a frame later.
    if (r[0] >= 20) {
      const double scale = 0.5 + c.growth * (r[0] - 20);
      Add(blend);
      Rot(r[1], r[2], scale, 0.0, c.litImage[p]);
      Rot(r[1], r[2], scale, 0.0, c.litImage[p]);
      ++r[0];
      r[1] += StepX(r[4], r[3]) / 2;
      r[2] += StepY(r[4], r[3]) / 2;
      r[4] += c.accel;
    }
  }
}

// Each ray has its own blend and its own turn rate in radians a frame, added to its fixed angle
// from kFanDegrees.
void DrawFan(int x, int y, double scale, int frame, const double (&turns)[8], const int (&blends)[8], int image) {
  for (int i = 0; i < 8; ++i) {
    Add(blends[i]);
    Rot(x, y, scale, Radians(kFanDegrees[i]) + turns[i] * frame, image);
  }
}

// Starts a flare on every second frame from first, in record (f - first) / 2. The pool holds 50,
// so last may be at most 99 frames after first.
void PlayTurnedFlares(CSpell& s, int f, int base, int first, int last, int x, int y, int top, int fade,
                      int image) {
  const Pool flares = MakePool(s, base, 2, 50);
  if (f >= first && f <= last && (f - first) % 2 == 0) {
    int* r = flares[(f - first) / 2];
    r[0] = 1;
    r[1] = RandomUpTo(359);
  }
  for (int i = 0; i < flares.count; ++i) {
    int* r = flares[i];
    const int a = r[0];
    if (a < 1 || a > 40) continue;
    Add(top - fade * a);
    // The rolled whole number goes in as radians, without the conversion used for degrees
    // elsewhere.
    Rot(x, y, 0.5 * a, r[1], image);
    r[0] = a + 1;
  }
}

// Walks records laid out as in the spark burst, without an age limit. With growth 3 and fade 20,
// age 10 gives add 300 and scale 0.3 + minScale.
void DrawGrowingSparks(const Pool& pool, double minScale, int image) {
  for (int i = 0; i < pool.count; ++i) {
    int* r = pool[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(500 - a * r[6]);
    Rot(r[1], r[2], a * r[5] / 100.0 + minScale, 0.0, image);
    r[0] = a + 1;
    r[1] += r[3];
    r[2] += r[4];
  }
}

void PlaySpray(CSpell& s, int f, const Spray& sp, int image) {
  const Pool pool = MakePool(s, sp.base, 6, sp.count);
  if (f >= sp.first && f <= sp.last) {
    for (int k = 0; k < sp.perFrame; ++k) {
      // Records are taken by frame number, not searched for: with 8 a frame, the third frame fills
      // records 16 to 23. The count must therefore be at least perFrame * (last - first + 1).
      int* r = pool[sp.perFrame * (f - sp.first) + k];
      r[0] = 1;
      r[1] = sp.x;
      r[2] = sp.y;
      r[3] = RandomUpTo(360);
      r[4] = sp.speedMin + RandomUpTo(sp.speedSpan);
      r[5] = WithRandomSign(RandomUpTo(sp.spinSpan));
    }
  }
  for (int i = 0; i < sp.count; ++i) {
    int* r = pool[i];
    const int a = r[0];
    if (a < 1 || a > 40) continue;
    Add(255 - 5 * a);
    Rot(r[1], r[2], 0.7, Radians(r[3]), image);
    r[0] = a + 1;
    // StepRecord reads the heading and speed from words 3 and 4, so the spark moves along its old
    // heading before the spin turns it.
    StepRecord(r);
    r[3] += r[5];
  }
}

// Fans the rings out by heading: a first heading of 0 and a step of 45 give 0, 45, 90 and so on. A
// full pool ends the throw, dropping the rest.
void ThrowRings(const Pool& pool, int x, int y, int count, int firstDegrees, int stepDegrees, int speed, int size) {
  for (int i = 0; i < count; ++i) {
    int* r = pool.SpawnFirstFree();
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
    r[3] = firstDegrees + stepDegrees * i;
    r[4] = speed;
    r[5] = size;
  }
}

// Speed gains 1 and size 4 hundredths after each move. There is no age limit and no fade, so a
// ring stays live at full add until the caller stops drawing it.
void DrawThrownRings(const Pool& pool, int image) {
  for (int i = 0; i < pool.count; ++i) {
    int* r = pool[i];
    if (r[0] < 1) continue;
    Add(255);
    Rot(r[1], r[2], r[5] / 100.0, 0.0, image);
    Rot(r[1], r[2], r[5] / 100.0, 0.0, image);
    ++r[0];
    StepRecord(r);
    ++r[4];
    r[5] += 4;
  }
}

namespace {

// Shards fill words 0 to 359. The sparks, in seven-word records counted from the same base, begin
// at record 100, word 700, and so stay clear of them.
constexpr int kSealShardWords = 12, kShards = 30, kFirstSealSpark = 100;
constexpr SparkRolls kSealSparkRolls = {24, 5, 15, 30};
// Each pair is a starting angle in radians and the turn added each frame.
constexpr double kCrackTurns[8][2] = {{0.44, 0.01}, {4.44, -0.01}, {1.44, -0.01}, {1.66, -0.01},
                                      {2.56, 0.01}, {3.88, 0.01},  {5.8, -0.01},  {5.9, -0.01}};

}  // namespace

// The loading order fixes the slots PlaySealShatter draws from: the sheet in 0, its four cells in
// 1 to 4, then cracks, closing rings, centre glow and sparks in 5 to 8.
void LoadSealShatter(CSpell& s) {
  LoadImages(s, {"img/Spell_Spell194_Graph0.png"});
  static constexpr CellRect kCells[] = {{0, 0, 120, 200}, {120, 0, 120, 200}, {240, 0, 120, 200}, {360, 0, 120, 200}};
  AddCells(s, 0, kCells);
  AddImages(s, {"img/Spell_Spell194_Graph5.png", "img/Spell_Spell49_Graph11.png", "img/Spell_Spell69_Graph0.png",
                "img/Spell_Spell21_Graph0.png"});
  LoadSounds(s, {"wav/warp01_a.wav", "wav/crash22_a.wav", "wav/freeze07.wav"});
}

int PlaySealSpell(CSpell& s, int f, ScreenPos at, int ringParam, int ringStep) {
  constexpr int kLast = 90;
  DrawBackdrop(s, f, StandardDim(kLast));
  PlaySealShatter(s, f, at, ringParam, ringStep);
  Cue(s, f, 30, {0});
  Cue(s, f, kSealShatters, {1, 2});
  return EndFrame(f, kLast);
}

// Six orbs fly out from the screen's centre 60 degrees apart, shedding embers every frame and
// bubbles every second one. The orbs are walked first, so what they shed is drawn in the same
// frame.
int PlayOrbVolley(CSpell& s, int f, const OrbVolley& v) {
  constexpr int kLast = 80, kOrbs = 10, kBubbles = 500, kEmbers = 1000, kStay = 10;
  const int* image = s.image;
  DrawBackdrop(s, f, StandardDim(kLast));
  const Pool orbs = MakePool(s, 0, 5, kOrbs);
  // The orbs take words 0 to 49. The bases passed in must start the bubbles and embers beyond them
  // and keep those two pools apart, the embers alone needing 3000 words.
  const Pool bubbles = MakePool(s, v.bubbleBase, v.bubbleWords, kBubbles);
  const Pool embers = MakePool(s, v.emberBase, 3, kEmbers);
  if (f == 30) {
    for (int i = 0; i < 6; ++i) {
      int* r = orbs[i];
      r[0] = 1;
      r[1] = 320;
      r[2] = 240;
      r[3] = 24;
      r[4] = 60 * i;
    }
  }
  for (int i = 0; i < kOrbs; ++i) {
    int* r = orbs[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(255);
    Rot(r[1], r[2], 1.0, Radians(r[4]), image[1]);
    Rot(r[1], r[2], 2.0, 0.1 * a, image[2]);
    r[0] = a + 1;
    r[1] += StepX(r[3], r[4]);
    r[2] += StepY(r[3], r[4]);
    if (r[0] % 2 == 0) {
      if (int* b = bubbles.SpawnFirstFree()) {
        b[1] = r[1] - 60 + RandomUpTo(120);
        b[2] = r[2] - 60 + RandomUpTo(120);
        b[3] = 1;
        b[4] = 2 + RandomUpTo(5);
        // In a five-word pool, b[5] would be the age of the next record.
        if (v.bubbleWords > 5) b[5] = 1;  // the six-word records keep a mark in their last word
      }
    }
    if (int* e = embers.SpawnFirstFree()) {
      e[1] = r[1] - 20 + RandomUpTo(40);
      e[2] = r[2] - 20 + RandomUpTo(40);
    }
  }
  for (int i = 0; i < kEmbers; ++i) {
    int* r = embers[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(255 - 12 * a);
    Rot(r[1], r[2], 1.0, 0.0, image[2]);
    r[0] = a + 1;
  }
  for (int i = 0; i < kBubbles; ++i) {
    int* r = bubbles[i];
    const int a = r[0];
    // Size is in twentieths and ends the bubble: it gains 3 a frame up to age r[4], holds for ten
    // frames, then loses 1 a frame. With r[4] = 2 it grows from 1 to 7, holds through age 12, and
    // is gone after seven more frames.
    if (a < 1 || r[3] <= 0) continue;
    SetBlend(BlendNone, v.bubbleBlend);
    Rot(r[1], r[2], r[3] / 20.0, 0.0, image[0]);
    if (a <= r[4]) {
      r[3] += 3;
    } else if (a > r[4] + kStay) {
      r[3] -= 1;
    }
    r[0] = a + 1;
  }
  Cue(s, f, 30, {0, 1});
  CueEvery(s, f, 30, kLast, 2, {2, 3});
  return EndFrame(f, kLast);
}

// At most 200 motes start in a pool of 1000. Each brightens by 3 a frame to 90 at age 30, then
// dims to 3 at age 59, its last drawn frame. Word 1 picks the drift, 0 for right and 1 for left.
void DrawDriftingMotes(CSpell& s, int f, int image) {
  constexpr int kWords = 4, kCount = 1000, kLife = 59, kPeak = 30;
  const Pool motes = MakePool(s, 0, kWords, kCount);
  for (int n = 0; f >= 30 && f <= 79 && n < 4; ++n) {
    int* r = motes.SpawnFirstFree();
    if (r == nullptr) break;
    r[1] = RandomUpTo(1) == 1 ? 1 : 0;
    r[2] = 40 + RandomUpTo(560);
    r[3] = RandomUpTo(480);
  }
  for (int i = 0; i < kCount; ++i) {
    int* r = motes[i];
    const int a = r[0];
    if (a < 1 || a > kLife) continue;
    Add(a < kPeak ? 3 * a : 180 - 3 * a);
    Rot(r[2], r[3], 2.0, 0.0, image);
    r[2] += r[1] == 0 ? 2 : -2;
    r[0] = a + 1;
  }
}

// Two rings close in, turning opposite ways, until frame kSealShatters, when shards and sparks are
// started. Both starts come before their draws, so the pieces show on that very frame.
void PlaySealShatter(CSpell& s, int f, ScreenPos at, int ringParam, int ringStep) {
  const int* image = s.image;
  if (f >= 30 && f < kSealShatters) {
    SetBlend(BlendNone, ringParam + ringStep * (f - 30));
    Rot(at.x, at.y, 5.2 - 0.6 * (f - 30), 0.04 * f, image[6]);
    Rot(at.x, at.y, 4.2 - 0.6 * (f - 30), -0.04 * f, image[6]);
  }
  const Pool shards = MakePool(s, 0, kSealShardWords, kShards);
  if (f == kSealShatters) {
    for (int i = 0; i < kShards; ++i) {
      int* r = shards[i];
      r[0] = 1;
      r[1] = at.x - 50 + RandomUpTo(100);
      r[2] = at.y - 50 + RandomUpTo(100);
      r[3] = -8 + RandomUpTo(16);
      r[4] = -8 + RandomUpTo(16);
      r[5] = RandomUpTo(359);
      r[6] = -6 + RandomUpTo(12);
      r[7] = 10 + RandomUpTo(30);
      r[8] = 2 + RandomUpTo(4);
      r[9] = 255 - RandomUpTo(50);
      r[10] = 5 + RandomUpTo(10);
      r[11] = RandomUpTo(3);
    }
  }
  for (int i = 0; i < kShards; ++i) {
    int* r = shards[i];
    if (r[0] < 1) continue;
    Add(r[9]);
    // The roll of 0 to 3 picks one of the four cells in slots 1 to 4.
    Rot(r[1], r[2], r[7] / 100.0, Radians(r[5]), image[1 + r[11]]);
    ++r[0];
    r[1] += r[3];
    r[2] += r[4];
    r[5] += r[6];
    r[7] += r[8];
    r[9] -= r[10];
  }
  if (f >= kSealShatters) {
    const int d = f - kSealShatters;
    // This one blend serves both the centre glow and the eight cracks, so they fade together.
    Add(255 - 6 * d);
    Rot(at.x, at.y, 1.0, 0.0, image[7]);
    for (const auto& t : kCrackTurns) Rot(at.x, at.y, 1.0, t[0] + t[1] * d, image[5]);
  }
  if (f == kSealShatters) SparkBurst(s, 0, kFirstSealSpark, kBurstSparks, at.x, at.y, kSealSparkRolls);
  DrawBurstSparks(s, 0, kFirstSealSpark, kBurstSparks, kAnyAge, image[8]);
  // The flash falls from 100 to 10 over ten frames.
  if (f >= kSealShatters && f <= kSealShatters + 9) Flash(s, 100 - 10 * (f - kSealShatters), 1);
}

}  // namespace fx
