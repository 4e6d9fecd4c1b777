/*
 * Supplies the building blocks with which spells draw and move bursts, streaks, rings and trails,
 * plus a few nearly complete plays such as the war cry and the gate. The particle helpers share
 * one scheme: a start function fills records in the spell's `work`, and a draw function, called
 * once a frame, draws each live record at its present state and then ages and moves it. Word 0 is
 * the age and 0 means free, so `work` has to be zeroed before the first spawn. Apart from the
 * fading trail, no draw here sets an age back to 0, so a pool must hold the whole play's spawns.
 */
#include "spells/enemy_effects.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"

namespace fx {

// Rolls the sign before the size, the reverse of WithRandomSign, so swapping the two helpers
// changes what each roll of the random sequence is used for.
int PlusMinus(int n) {
  const int coin = RandomUpTo(1);
  const int value = RandomUpTo(n);
  return coin == 1 ? value : -value;
}

// The range test comes first so that formation is never read outside the front slots; a slot out
// of range counts as empty.
bool FrontHolds(const CSpell& s, int slot) {
  return slot >= 0 && slot < kFrontSlots && s.battle->party->formation[slot] != kEmptySlot;
}

// Gives nullptr for an empty slot and also for a formation entry outside the character table, so
// callers must test the result.
CChara* FrontChara(const CSpell& s, int slot) {
  if (!FrontHolds(s, slot)) return nullptr;
  const int k = s.battle->party->formation[slot];
  return k >= 0 && k < kCharaCount ? s.battle->party->chara[k] : nullptr;
}

ScreenPos TargetPartyPoint(const CSpell& s) { return PartyPoint(TargetSlot(s)); }

// Level 0 stands for "no enemy in the acting slot", which includes a slot number out of range.
int CasterEnemyLevel(const CSpell& s) {
  const int slot = s.battle->actorSlot;
  if (slot < 0 || slot >= kEnemySlots || s.battle->enemy[slot] == nullptr) return 0;
  return s.battle->enemy[slot]->level;
}

// Blend, scale and turn are all linear in age. The blend may run below zero, since the kit clamps
// it.
void DrawLayer(int x, int y, int age, const Layer& layer, int image) {
  Add(layer.blend - layer.fade * age);
  Rot(x, y, layer.scale + layer.growth * age, layer.turn * age, image);
}

void LayerTrio(int x, int y, int age, const Layer (&layers)[3], int p, int q) {
  DrawLayer(x, y, age, layers[0], p);
  DrawLayer(x, y, age, layers[1], p);
  DrawLayer(x, y, age, layers[2], q);
}

void StartHit(int* r, ScreenPos at) {
  r[0] = 1;
  // Each axis lands from 100 below to 50 above the given coordinate. The two rolls sit in separate
  // statements because C++ leaves the order of calls within one expression open, and the random
  // sequence depends on it.
  r[1] = at.x + RandomUpTo(50);
  r[1] -= RandomUpTo(100);
  r[2] = at.y + RandomUpTo(50);
  r[2] -= RandomUpTo(100);
}

// No age limit applies here: a hit ends only by its layers fading out, so each layer needs a fade
// that takes its blend to 0.
void DrawHits(const Pool& hits, const Layer (&layers)[3], int p, int q) {
  for (int i = 0; i < hits.count; ++i) {
    int* r = hits[i];
    if (r[0] < 1) continue;
    LayerTrio(r[1], r[2] + 8, r[0], layers, p, q);
    r[0] += 1;
  }
}

// Two pools share `work`: motes from word 0, sparks from kSparkBase. Each is spawned, drawn and
// aged here, so call this exactly once per frame.
void PlayMotesAndSparks(CSpell& s, int frame, const MoteField& m, int x0, int xSpan, int moteImage,
                        int sparkImage) {
  const Pool motes = MakePool(s, 0, kMoteWords, kMotes);
  if (frame >= 30 && frame <= m.moteLast) {
    for (int k = 0; k < m.perFrame; ++k) {
      int* r = motes.SpawnFirstFree();
      // A full pool ends this frame's spawning. Spent motes keep their age and are never reused,
      // so the pool can fill for good.
      if (r == nullptr) break;
      r[1] = RandomUpTo(1) == 1 ? 1 : 0;
      r[2] = x0 + RandomUpTo(xSpan);
      r[3] = 320 + RandomUpTo(140);
    }
  }
  // Only the first moteDrawn records are drawn and aged; the figure must not exceed kMotes.
  for (int k = 0; k < m.moteDrawn; ++k) {
    int* r = motes[k];
    const int age = r[0];
    if (age < 1 || age > m.moteAgeEnd) continue;
    // Brightness climbs by `rise` a frame up to `peak` and then drops at the same rate. The two
    // halves join smoothly when top is about twice rise x peak.
    Add(age <= m.peak ? m.rise * age : m.top - m.rise * age);
    Rot(r[2], r[3], 2.0, 0.0, moteImage);
    r[2] += r[1] == 0 ? 2 : -2;
    r[0] = age + 1;
  }
  const Pool sparks = MakePool(s, kSparkBase, kSparkWords, kSparks);
  if (OnStep(frame, 30, m.sparkLast, 3)) {
    // The record index is the frame offset, so with a step of 3 only records 0, 3, 6 and so on are
    // filled. sparkLast - 30 must stay below kSparks.
    int* r = sparks[frame - 30];
    r[0] = 1;
    r[1] = x0 + RandomUpTo(xSpan);
    r[2] = 320 + RandomUpTo(140);
    r[3] = RandomUpTo(359);
  }
  for (int k = 0; k < kSparks; ++k) {
    int* r = sparks[k];
    const int age = r[0];
    if (age < 1 || age > 10) continue;
    Add(255 - 20 * age);
    Rot(r[1], r[2], 0.1 + 0.05 * age, Radians(r[3]), sparkImage);
    None();
    r[0] = age + 1;
  }
}

ScreenPos CasterPoint(const CSpell& s) { return EnemyPoint(s, ActorSlot(s)); }

// The cast truncates toward zero, and kDegree is slightly short of a true degree. Speed 10 at
// heading 90 gives sin(1.57) x 10 = 9.99999..., so StepY returns 9, not 10.
int StepX(int speed, int headingDegrees) { return static_cast<int>(speed * std::cos(headingDegrees * kDegree)); }
int StepY(int speed, int headingDegrees) { return static_cast<int>(speed * std::sin(headingDegrees * kDegree)); }

void StepRecord(int* r) {
  r[1] += StepX(r[4], r[3]);
  r[2] += StepY(r[4], r[3]);
}

void SparkBurst(CSpell& s, int base, int first, int x, int y) {
  SparkBurst(s, base, first, kBurstSparks, x, y, kBurstRolls);
}

// Overwrites records first to first + count - 1 whether or not they are live, so bursts that
// overlap in time need ranges of their own.
void SparkBurst(CSpell& s, int base, int first, int count, int x, int y, const SparkRolls& rolls) {
  const Pool pool = MakePool(s, base, kBurstWords, first + count);
  for (int i = first; i < first + count; ++i) {
    int* r = pool[i];
    r[0] = 1;
    r[1] = x;
    r[2] = y;
    // Integer halving makes an odd span lopsided: 20 gives -10 to 10, but 5 gives -2 to 3.
    r[3] = RandomUpTo(rolls.stepSpan) - rolls.stepSpan / 2;
    r[4] = RandomUpTo(rolls.stepSpan) - rolls.stepSpan / 2;
    r[5] = RandomUpTo(rolls.growthMax);
    r[6] = rolls.fadeMin + RandomUpTo(rolls.fadeSpan);
  }
}

void DrawBurstSparks(CSpell& s, int base, int first, int count, int maxAge, int image) {
  const Pool pool = MakePool(s, base, kBurstWords, first + count);
  for (int i = first; i < first + count; ++i) {
    int* r = pool[i];
    const int age = r[0];
    if (age < 1 || age > maxAge) continue;
    // Starting at 500 holds the spark at full strength for a while: with a fade of 20 it is still
    // 260 at age 12 and reaches 0 at age 25.
    Add(500 - age * r[6]);
    Rot(r[1], r[2], age * r[5] / 100.0 + 0.15, 0.0, image);
    r[0] = age + 1;
    r[1] += r[3];
    r[2] += r[4];
  }
}

// Two rings turn opposite ways and fade out at h = 15 and h = 12. Slot must be a front slot, as it
// indexes the offsets, and frame should not be before start, or h goes negative.
void RingPair(int slot, int frame, int start, int image) {
  // Each slot's pair starts turned by its own offsets, so neighbours differ.
  static constexpr double kOffsets[kFrontSlots][2] = {{0, 0}, {3, 2}, {1, 0}, {4, 2}};
  const int h = frame - start;
  const ScreenPos p = PartyPoint(slot);
  Add(600 - 40 * h);
  Rot(p.x, p.y, 0.4 + 0.12 * h, 0.1 * h + kOffsets[slot][0], image);
  Add(600 - 50 * h);
  Rot(p.x, p.y, 0.3 + 0.15 * h, kOffsets[slot][1] - 0.1 * h, image);
}

// Only the base angle is converted from degrees; the turn per frame is added as radians. Ray
// indexes the eight-entry fan table, so it must be 0 to 7.
double FanAngle(int ray, int frame) { return Radians(kFanDegrees[ray]) + kFanTurns[ray] * frame; }

void DrawFallingBlade(const CSpell& s, int f, int x, int yAt30, int image) {
  if (f < 30 || f > 44) return;
  // Runs from 500 on frame 30 to 20 on frame 42 and is below zero after that, so the blade has
  // vanished before the window closes.
  Add(1700 - 40 * f);
  Rot(x, yAt30 + 30 * (f - 30), 1.0, 0.0, s.image[image]);
}

void PlayWarCry(CSpell& s, int f) {
  constexpr int kWords = 6, kStreaks = kWarCryWords / kWords;
  DrawBackdrop(s, f, LowDim());
  const ScreenPos e = TargetEnemyPoint(s);
  if (f >= 30) {
    Tint(255, 180, 180);
    // Ring k starts on frame 30 + 4k, the last on frame 54. Each fades by 20 a frame, from 255 to
    // 15 at t = 12.
    for (int k = 0; k < 7; ++k) {
      const int t = f - 30 - 4 * k;
      if (t < 0) continue;
      Add(255 - 20 * t);
      Rot(e.x, e.y, 0.5 + 0.2 * t, 0.0, s.image[0]);
    }
    // One more ring fades faster; its last frame, t = 8, draws at 255 - 240 = 15, so cutting it
    // off there hardly shows.
    if (f >= 58 && f <= 66) {
      const int t = f - 58;
      Add(255 - 30 * t);
      Rot(e.x, e.y, 0.5 + 0.2 * t, 0.0, s.image[0]);
    }
    Untint();
  }
  const Pool streaks = MakePool(s, 0, kWords, kStreaks);
  if (f >= 30 && f <= 60) {
    int* r = streaks[f - 30];
    // A rolled age of 0 leaves the record free, so some frames start no streak; other ages start
    // it partway through its rise and fade.
    r[0] = RandomUpTo(10);
    const int right = RandomUpTo(30);
    const int left = RandomUpTo(60);
    r[1] = e.x + right - left;
    r[2] = RandomUpTo(30) + e.y;
    r[3] = 4 + RandomUpTo(4);
    r[4] = 10 + RandomUpTo(20);
    r[5] = 4 + RandomUpTo(4);
  }
  if (f >= 30) {
    for (int k = 0; k < kStreaks; ++k) {
      int* r = streaks[k];
      const int age = r[0];
      if (age < 1) continue;
      Add(255 - 15 * age);
      // The top edge climbs faster than the bottom one, so the streak lengthens as it rises. With
      // speeds 10 and 4 at age 5 it spans y - 50 to y - 20.
      Stretch(r[1], r[2] - r[4] * age, r[1] + r[5], r[2] - r[3] * age, s.image[1]);
      r[0] = age + 1;
    }
  }
}

void PlayFlares(CSpell& s, int f, int step) {
  constexpr int kWords = 2, kFlares = kFlareWords / kWords, kLife = 40;
  const Pool flares = MakePool(s, 0, kWords, kFlares);
  if (OnStep(f, 30, 90, step)) {
    // Halving the offset gives each flare its own record for a step of 2 or more; a step of 1
    // would put two frames on one record. Frame 90 uses record 30.
    int* r = flares[(f - 30) / 2];
    r[0] = 1;
    r[1] = RandomUpTo(359);
  }
  for (int i = 0; i < kFlares; ++i) {
    int* r = flares[i];
    const int age = r[0];
    if (age < 1 || age > kLife) continue;
    Add(255 - 8 * age);
    Rot(320, 240, 0.5 * age, r[1], s.image[0]);
    r[0] = age + 1;
  }
}

void DrawFallingStar(int f, ScreenPos at, int image) {
  if (f < 30 || f >= kStarLands) return;
  None();
  // The drop doubles every 5 frames, so the star hangs and then plunges: it is 1 pixel at frame 30
  // and 32 at frame 55, where y is at.y - 188 and the scale has shrunk to 1.
  const int y = static_cast<int>(at.y - 220 + std::pow(2.0, (f - 30) / 5.0));
  Rot(at.x, y, 2 - 0.04 * (f - 30), 0.14 * f, image);
}

void DrawBlessing(const CSpell& s, int f) {
  DrawBackdrop(s, f, StandardDim(kBlessingLast));
  if (f < 30) return;
  // Each picture brightens from its own start, but from frame 80 they share one fall that ignores
  // `start`, so all reach 0 together on frame 100.
  const auto strength = [f](int start) { return f < 80 ? 8 * (f - start) : 240 - 12 * (f - 80); };
  Add(strength(30));
  Rot(320, 180, 1.0, 0.12 * f, s.image[0]);
  for (int start : {30, 40, 50}) {
    if (f < start) continue;
    Add(strength(start));
    Rot(320, 180, 3 - 0.1 * (f - start), -0.12 * f, s.image[1]);
  }
}

// The size and its growth are in hundredths of the picture's scale. When the pool is full the
// spark is dropped silently.
void StartRingSpark(const Pool& pool, int x, int y, int size, int growth) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = x;
  r[2] = y;
  r[3] = RandomUpTo(359);
  r[4] = size;
  r[5] = growth;
}

// The two pictures fade at different rates from different tops, yet both reach 0 at life 10.
void DrawRingSparks(const Pool& pool, bool turnFirst, int p, int q) {
  for (int i = 0; i < pool.count; ++i) {
    int* r = pool[i];
    const int life = r[0];
    if (life < 1) continue;
    Add(300 - 30 * life);
    Rot(r[1], r[2], r[4] / 100.0, turnFirst ? Radians(r[3]) : 0.0, p);
    Add(400 - 40 * life);
    Rot(r[1], r[2], 0.5 * life + 0.5, Radians(r[3]), q);
    r[0] = life + 1;
    r[4] += r[5];
  }
}

void DrawSurgeRings(int f, int x, int y, int image) {
  for (int k = 0; k < 8; ++k) {
    const int start = 30 + 4 * k;
    if (f < start) continue;
    Add(255 - 10 * (f - start));
    // Later rings widen faster, from 0.1 a frame for ring 0 to 0.31 for ring 7, and so close in on
    // the earlier ones.
    Rot(x, y, 0.5 + (0.1 + 0.03 * k) * (f - start), 0.0, image);
  }
}

void StartSurgeStreak(const Pool& streaks, int f, int x, int y) {
  if (f < 30 || f > 79) return;
  // One record per frame from 30 to 79, so the pool needs at least 50.
  int* r = streaks[f - 30];
  r[0] = RandomUpTo(10);
  r[1] = x + RandomUpTo(30);
  r[1] -= RandomUpTo(60);
  r[2] = y + RandomUpTo(30);
  r[3] = RandomUpTo(4) + 4;
  r[4] = RandomUpTo(20) + 10;
  r[5] = RandomUpTo(4) + 4;
}

void DrawSurgeStreaks(const Pool& streaks, int image) {
  for (int i = 0; i < streaks.count; ++i) {
    int* r = streaks[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(255 - 10 * age);
    Stretch(r[1], r[2] - r[4] * age, r[1] + r[5], r[2] - r[3] * age, image);
    r[0] = age + 1;
  }
}

void StartTrail(const Pool& pool, int x, int y, int dxMin, int dxSpan, int fadeMin, int fadeSpan) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = x;
  r[2] = y;
  r[3] = dxMin + RandomUpTo(dxSpan);
  r[4] = RandomUpTo(20) - 10;
  r[5] = 255;
  // Word 5 holds the current brightness and word 6 its loss per frame, so each trail fades at its
  // own pace.
  r[6] = fadeMin + RandomUpTo(fadeSpan);
}

void DrawTrails(const Pool& pool, double scale, double turn, int image, int copies) {
  for (int i = 0; i < pool.count; ++i) {
    int* r = pool[i];
    const int life = r[0];
    // A trail stops for good once its brightness is 1 or less. With a loss of 50 it is drawn six
    // times: 255, 205, 155, 105, 55, 5.
    if (life < 1 || r[5] <= 1) continue;
    Add(r[5]);
    // Repeated additive draws at one spot brighten the picture beyond what a single draw can give.
    for (int k = 0; k < copies; ++k) Rot(r[1], r[2], scale, turn * life, image);
    r[0] = life + 1;
    r[1] += r[3];
    r[2] += r[4];
    r[5] -= r[6];
  }
}

// Sends out four rings: six at speed 12, six at 15, eight at 20 and eight at 23. The pool must
// hold first + 28 records.
void SpawnButterflies(const Pool& pool, int first, int x, int y) {
  for (int j = 0; j < 28; ++j) {
    const int i = first + j;
    int* r = pool[i];
    r[0] = 1;
    r[1] = x;
    r[2] = y;
    const bool wide = j < 12;
    // Headings use i rather than j, but any `first` shifts them by whole multiples of 60 or 45
    // degrees, so the rings keep their shape.
    r[3] = wide ? 60 * i : 45 * i - 540;
    r[4] = wide ? (j < 6 ? 12 : 15) : (j < 20 ? 20 : 23);
    r[5] = wide ? 1 : 0;
  }
}

void DrawButterflies(const CSpell& s, const Pool& pool, int f, double growth) {
  for (int i = 0; i < pool.count; ++i) {
    int* r = pool[i];
    const int age = r[0];
    if (age < 1) continue;
    // The fade follows the frame, not the age, so batches spawned at different times all vanish on
    // frame 90.
    Add(900 - 10 * f);
    Rot(r[1], r[2], 0.8 + growth * age, Radians(r[3]), s.image[r[5]]);
    r[0] = age + 1;
    StepRecord(r);
    // Speed falls by one each frame and goes on below zero: a butterfly of speed 12 slows to a
    // stop after 12 steps, then flies back along its heading.
    r[4] -= 1;
  }
}

void StartGlyph(const Pool& pool, int firstPicture) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = RandomUpTo(640);
  r[2] = 200 + RandomUpTo(120);
  r[3] = 180 * RandomUpTo(1);
  r[4] = 30 + RandomUpTo(120);
  r[5] = firstPicture + RandomUpTo(1);
}

void DrawGlyphs(const CSpell& s, const Pool& pool, int shine) {
  for (int i = 0; i < pool.count; ++i) {
    int* r = pool[i];
    const int life = r[0];
    if (life < 1) continue;
    Add(5 * life);
    Rot(r[1], r[2], r[4] / 100.0, Radians(r[3]), s.image[r[5]]);
    // The shine joins at life 20 at exactly the glyph's own scale (r[4] / 2000 x 20 = r[4] / 100)
    // and keeps growing, reaching twice that at life 40.
    if (life >= 20) Rot(r[1], r[2], r[4] / 2000.0 * life, -1.5700000000000003, shine);
    r[0] = life + 1;
  }
}

void DrawRosette(int x, int y, int f, int c, int image, int copies) {
  static constexpr int kFade[9] = {20, 25, 22, 30, 20, 25, 22, 30, 30};
  static constexpr double kTurn[9] = {0.01, -0.01, 0.014, -0.018, -0.01, -0.01, 0.014, 0.01, 0.01};
  for (int i = 0; i < copies && i < 9; ++i) {
    Add(400 - kFade[i] * c);
    // The fan table has only eight angles, so the ninth copy starts from angle 0. `c` drives the
    // fade and `f` the turning.
    const double base = i < 8 ? Radians(kFanDegrees[i]) : 0.0;
    Rot(x, y, 1.0, base + kTurn[i] * f, image);
  }
}

void ThrowDebris(const Pool& pool, int count, int x, int y) {
  for (int k = 0; k < count; ++k) {
    int* d = pool.SpawnFirstFree();
    if (d == nullptr) break;
    d[1] = x;
    d[2] = y;
    d[3] = RandomUpTo(32) - 16;
    d[4] = RandomUpTo(32) - 16;
    d[5] = RandomUpTo(6);
    d[6] = RandomUpTo(20) + 15;
  }
}

// Debris has no age cap and ends by its fade: a loss of 35 still leaves 10 at age 14, while a loss
// of 15 lasts to age 33.
void DrawDebris(const Pool& pool, int image) {
  for (int i = 0; i < pool.count; ++i) {
    int* r = pool[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(500 - age * r[6]);
    Rot(r[1], r[2], (age * r[5]) / 100.0 + 0.25, 0.0, image);
    r[0] = age + 1;
    r[1] += r[3];
    r[2] += r[4];
  }
}

void DrawTrailingFliers(const Pool& fliers, const Pool& trails, int image, double growth) {
  for (int i = 0; i < fliers.count; ++i) {
    int* r = fliers[i];
    if (r[0] < 1) continue;
    const double scale = 1 + growth * r[0];
    Add(255);
    // Drawn twice on purpose of brightness: the additive passes add up.
    Rot(r[1], r[2], scale, 0.0, image);
    Rot(r[1], r[2], scale, 0.0, image);
    ++r[0];
    r[1] += r[3];
    r[2] += r[4];
    // Word 5 is added to the vertical speed after the move, which bends the path into a curve.
    r[4] += r[5];
    // The mote is left at the flier's new position. With no free record the flier simply leaves a
    // gap in its trail.
    if (int* t = trails.SpawnFirstFree()) {
      t[1] = r[1];
      t[2] = r[2];
      t[3] = RandomUpTo(6) + 2;
    }
  }
}

void DrawFadingTrail(const Pool& trails, int image, double scale) {
  for (int i = 0; i < trails.count; ++i) {
    int* r = trails[i];
    const int a = r[0];
    if (a < 1 || a > kTrailMoteLife) continue;
    Add(255 - 15 * a);
    Rot(r[1], r[2] - a * r[3], scale, 0.0, image);
    // Clearing the age hands the record back to SpawnFirstFree, which is what lets
    // DrawTrailingFliers keep leaving motes from a small pool.
    if (++r[0] > kTrailMoteLife) r[0] = r[1] = r[2] = r[3] = 0;
  }
}

void SpawnSwirl(const Pool& pool, int centre, int riseSign) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  // The heading is rolled before the position because the starting point on the ellipse, flattened
  // to a third in height, is computed from it.
  r[3] = RandomUpTo(359);
  r[1] = static_cast<int>(320 + 50 * std::cos(Radians(r[3])));
  r[2] = static_cast<int>(centre + 50 * std::sin(Radians(r[3])) / 3);
  r[4] = riseSign * (4 + RandomUpTo(8));
  r[5] = 2 + RandomUpTo(8);
}

void DrawSwirl(const Pool& pool, int centre, int fade, int image) {
  for (int i = 0; i < pool.count; ++i) {
    int* r = pool[i];
    const int life = r[0];
    if (life < 1) continue;
    Add(255 - fade * life);
    Rot(r[1], r[2], 0.8, 0.0, image);
    r[0] = life + 1;
    // The position is rebuilt from age and heading instead of being stepped, so `centre` must
    // match the one given to SpawnSwirl. A growth of 3 gives radius 56 at life 2.
    const int radius = r[0] * r[5] + 50;
    r[1] = static_cast<int>(320 + radius * std::cos(Radians(r[3])));
    r[2] = static_cast<int>((centre - r[0] * r[4]) + radius * std::sin(Radians(r[3])) / 3);
    r[3] += 5;
  }
}

void DrawHangingRays(const Pool& rays, int image) {
  for (int i = 0; i < rays.count; ++i) {
    int* r = rays[i];
    const int life = r[0];
    if (life < 1 || life > 40) continue;
    // Peaks at 300 on life 20, goes on from 243 and is down to 15 at life 40, the last one drawn.
    Add(life <= 20 ? 15 * life : 255 - 12 * (life - 20));
    // The pivot lies above the screen, so the rays reach down from it. Word 2 is the starting
    // angle and word 1 the turn per frame, both in degrees and filled in by the caller.
    Rot(320, -200, 1.4, Radians(r[2] + r[1] * life), image);
    r[0] = life + 1;
  }
}

int PlayGate(CSpell& s, int f, void (*summon)(CSpell&)) {
  DrawBackdrop(s, f, StandardDim(kGateLast));
  // Runs once, on the frame when the flash is at its full 255, so what it changes first appears
  // under white. `summon` must not be null.
  if (f == kGateSummonFrame) summon(s);
  if (f >= 30 && f <= kGateLast - 1) Flash(s, f < kGateSummonFrame ? 10 * (f - 30) : 255 - 10 * (f - kGateSummonFrame), 1);
  Cue(s, f, 30, {0, 1});
  return EndFrame(f, kGateLast);
}

void DrawTwinSwirls(const CSpell& s, int f, int first, int r, int g, int b) {
  Tint(r, g, b);
  for (int k = 0; k < 2; ++k) {
    const int start = first + 10 * k;
    if (f < start) continue;
    // The rise and fall meet at 180, twenty frames after the start; the fall then takes 45 frames
    // to reach 0.
    Add(f < start + 20 ? 9 * (f - start) : 180 - 4 * (f - start - 20));
    Rot(320, 240, 1.0, (k == 0 ? 0.2 : -0.2) * f, s.image[0]);
  }
  Untint();
}

void PlaySpinOut(CSpell& s, int f, int first, int last, int image) {
  // Occupies work[200] to work[3199]; the calling spell must keep its other state out of that
  // range.
  const Pool sparks = MakePool(s, 200, 6, 500);
  if (f >= first && f <= last) {
    for (int j = 0; j < 8; ++j) {
      // Eight records a frame fill the 500 after 62 frames, so last - first must not exceed 61.
      int* r = sparks[8 * (f - first) + j];
      r[0] = 1;
      r[1] = 320;
      r[2] = 240;
      r[3] = RandomUpTo(360);
      r[4] = RandomUpTo(16) + 16;
      r[5] = RandomUpTo(10);
      if (RandomUpTo(1) == 1) r[5] = -r[5];
    }
  }
  if (f < first) return;
  for (int i = 0; i < sparks.count; ++i) {
    int* r = sparks[i];
    const int life = r[0];
    if (life < 1 || life > 40) continue;
    Add(255 - 5 * life);
    Rot(r[1], r[2], 0.7, Radians(r[3]), image);
    r[0] = life + 1;
    r[1] += StepX(r[4], r[3]);
    r[2] += StepY(r[4], r[3]);
    // The heading turns after the step, by a spin of up to 10 degrees either way, so each spark
    // curls outward.
    r[3] += r[5];
  }
}

void ThrowCellSparks(const Pool& sparks, int count, int x, int y) {
  for (int k = 0; k < count; ++k) {
    int* r = sparks.SpawnFirstFree();
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
    r[3] = 6 - RandomUpTo(12);
    r[4] = 6 - RandomUpTo(12);
    r[5] = RandomUpTo(5);
  }
}

// Picture slots firstCell to firstCell + 5 must be loaded, as word 5 picks one of six cells.
void DrawCellSparks(const CSpell& s, const Pool& sparks, int maxAge, int firstCell) {
  for (int i = 0; i < sparks.count; ++i) {
    int* r = sparks[i];
    const int age = r[0];
    if (age < 1 || age > maxAge) continue;
    Add(255 - 6 * age);
    Rot(r[1], r[2], 1.0, 0.0, s.image[firstCell + r[5]]);
    r[0] = age + 1;
    r[1] += r[3];
    r[2] += r[4];
  }
}

// Rewrites every record, live or not, so a second call restarts the whole pool. Records need at
// least 12 words.
void ShatterShards(const Pool& shards) {
  for (int i = 0; i < shards.count; ++i) {
    int* r = shards[i];
    r[0] = 1;
    r[1] = 270 + RandomUpTo(100);
    r[2] = 190 + RandomUpTo(100);
    r[3] = RandomUpTo(24) - 12;
    r[4] = RandomUpTo(24) - 12;
    r[5] = RandomUpTo(359);
    r[6] = RandomUpTo(12) - 6;
    r[7] = 10 + RandomUpTo(30);
    r[8] = 2 + RandomUpTo(4);
    r[9] = 255 - RandomUpTo(50);
    r[10] = 5 + RandomUpTo(10);
    r[11] = RandomUpTo(3);
  }
}

// Every rate of change lives in the record, so the shards drift, spin, grow and fade
// independently. The slowest fade, 5 a frame from 255, lasts 51 frames.
void DrawShards(const CSpell& s, const Pool& shards, int firstCell) {
  for (int i = 0; i < shards.count; ++i) {
    int* r = shards[i];
    if (r[0] < 1) continue;
    Add(r[9]);
    Rot(r[1], r[2], r[7] / 100.0, Radians(r[5]), s.image[firstCell + r[11]]);
    r[0] += 1;
    r[1] += r[3];
    r[2] += r[4];
    r[5] += r[6];
    r[7] += r[8];
    r[9] -= r[10];
  }
}

}  // namespace fx
