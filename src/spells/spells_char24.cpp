/*
 * Animates four spells aimed at the opposing side, each with a constructor that hands a row to
 * fx::Setup and loads numbered pictures and sounds, and a Play that draws frame f. Moving objects
 * are records of ints in the spell's work area whose first word is an age: 0 means unused, and a
 * live record is drawn, then aged for the next frame. Pools are plain offset ranges, so their
 * bases, word counts and record counts must change together to keep them apart. Spawns hang on
 * exact frames, so Play needs each frame once and in order.
 */
#include "spells/spells_char24.h"

#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/party_glows.h"

using fx::Add;
using fx::Rot;

namespace spells_char24 {

// The rows here set magicRate and spiritRate and leave the attack and defence rates at their
// defaults.
constexpr fx::Row kRow221 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 60, .magicRate = 200, .spiritRate = 50,
                             .power = 100, .multiplier = 200, .accuracy = 125, .element = ElementHeat,
                             .gaugeAfter = 4000};
constexpr fx::Row kRow222 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 60, .magicRate = 135, .spiritRate = 50,
                             .power = 100, .multiplier = 250, .accuracy = 160, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, -12}, {BuffMagic, -12}}), .element = ElementWind,
                             .gaugeAfter = 3000};
constexpr fx::Row kRow223 = {.targetSide = SideOpposing, .scope = ScopeSpread, .spCost = 60, .magicRate = 125, .spiritRate = 50,
                             .power = 100, .multiplier = 350, .accuracy = 135, .gaugeAfter = 3000};
constexpr fx::Row kRow224 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 118, .magicRate = 200, .spiritRate = 50,
                             .power = 100, .multiplier = 275, .accuracy = 160, .element = ElementHeat,
                             .gaugeAfter = 500};

// ---- Spell 221: a fireball drops from the enemy and shoots up ---------------------------------

constexpr int kLast221 = 90;
// The head and its trail {age, x, y, dx, dy, brightness}: record i holds
// the head as it was i frames before.
constexpr int kTrailWords221 = 6, kTrail221 = 15;
// Embers {age, x, y, size}, record a started as the head reaches age a.
constexpr int kEmberBase221 = 1000, kEmberWords = 4, kEmbers221 = 200;
// The head reaches age 10 after nine moves, while it is still falling, so the first frames of the
// drop have no embers.
constexpr int kFirstEmberAge = 10;

}  // namespace spells_char24

CSpell221::CSpell221(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(221), spells_char24::kRow221);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell340_Graph0.png", "img/Spell_Spell21_Graph4.png", "img/Spell_Spell21_Graph0.png",
                         "img/Spell_Spell21_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_sonic001"), fx::SoundM("-属性-炎06"), fx::SoundT("_slash003"),
                         fx::SoundM("-属性-炎08"), "wav/fire02.wav", fx::SoundM("-属性-炎05"), "wav/バン.wav"});
}

int CSpell221::Play(int f) {
  using namespace spells_char24;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast221));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  if (f >= 30) {
    Add(255 - 6 * (f - 30));
    Rot(e.x, 240, 10 - 0.2 * (f - 30), fx::Radians(90), image[1]);
  }
  const fx::Pool trail = fx::MakePool(*this, 0, kTrailWords221, kTrail221);
  const fx::Pool embers = fx::MakePool(*this, kEmberBase221, kEmberWords, kEmbers221);
  // Seeds the head once. With dy starting at 24 and losing 2 a frame, it sinks 24 + 22 + ... + 2 =
  // 156 pixels in twelve moves, then turns and is back at the enemy's height after 25.
  if (f == 30) {
    int* h = trail[0];
    h[0] = 1;
    h[1] = e.x;
    h[2] = e.y;
    h[3] = 0;
    h[4] = 24;
    h[5] = 0;
  }
  // Runs from tail to head so that each record is handed on before the one in front overwrites it;
  // the other direction would spread the head through the whole trail in one frame. The head moves
  // only after the loop, so record 1 keeps the position just drawn.
  for (int i = kTrail221 - 1; i >= 0; --i) {
    int* r = trail[i];
    if (r[0] < 1) continue;
    const int b = r[5];
    // The integer division leaves the tail almost dark: with b = 100 the step is 7, and record 14
    // gets 100 - 98 = 2.
    Add(b - i * (b / 14));
    Rot(r[1], r[2], 0.6 + 0.01 * r[0], 0.0, image[0]);
    if (i == 0) Rot(r[1], r[2], 7.0, 0.0, image[2]);
    if (i + 1 < kTrail221) {
      int* next = trail[i + 1];
      for (int w = 0; w < kTrailWords221; ++w) next[w] = r[w];
    }
  }
  int* h = trail[0];
  if (h[0] >= 1) {
    ++h[0];
    h[1] += h[3];
    h[2] += h[4];
    h[4] -= 2;
    // Climbs from 0 in tens and stops at 260, the first value not below 255.
    if (h[5] < 255) h[5] += 10;
    // The head's age doubles as the ember index, so each record is started once, and the upper
    // bound keeps the index inside the pool.
    if (h[0] >= kFirstEmberAge && h[0] < kEmbers221) {
      int* r = embers[h[0]];
      r[0] = 1;
      r[1] = h[1] + RandomUpTo(200) - 100;
      // Starts 10 to 90 pixels below the head, which is behind it once it climbs.
      r[2] = h[2] + 10 + RandomUpTo(80);
      r[3] = 4 + RandomUpTo(6);
    }
  }
  if (f >= 30) fx::DrawEmbers(embers, 14, image[2], image[3]);
  if (f >= 30) fx::Flash(*this, 100 - 8 * (f - 30), 1);
  fx::Cue(*this, f, 30, {0, 1, 2, 3, 4, 5});
  fx::Cue(*this, f, 40, {6});
  return fx::EndFrame(f, kLast221);
}

// ---- Spell 222: a pulsing glow and twenty-five double bursts ---------------------------------

namespace spells_char24 {

constexpr int kLast222 = 150;
// Two pools of {age, x, y, degrees, speed, size}; two turning counters.
constexpr int kBurstWords222 = 6, kBursts222 = 500, kSecondBase222 = 5000, kBurstLife222 = 30;
// The second pool covers words 5000 to 7999, so these two words lie beyond both pools. The work
// area must hold at least 10000 words.
constexpr int kCounterA = 9999, kCounterB = 9998;

// Draws, ages and moves each live record in one pass. accel joins the speed before the step, so a
// burst launched at speed 0 already moves on its first frame. The records passed to fx::StepRecord
// keep x, y, degrees and speed in words 1-4, and that order must stay.
void DrawBurstRing(const fx::Pool& pool, int image, int accel) {
  for (int i = 0; i < pool.count; ++i) {
    int* r = pool[i];
    const int a = r[0];
    if (a < 1 || a > kBurstLife222) continue;
    Add(255);
    Rot(r[1], r[2], r[5] / 10.0, fx::Radians(r[3]), image);
    r[0] = a + 1;
    r[4] += accel;
    fx::StepRecord(r);
  }
}

// Fills all six words, so nothing of an earlier use remains. The size is in tenths, as
// DrawBurstRing divides it by 10.
void SetBurst(int* r, int degrees, int speed, int size) {
  r[0] = 1;
  r[1] = 320;
  r[2] = 240;
  r[3] = degrees;
  r[4] = speed;
  r[5] = size;
}

}  // namespace spells_char24

CSpell222::CSpell222(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(222), spells_char24::kRow222);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell340_Graph0.png", "img/Spell_Spell312_Graph2.png", "img/Spell_Spell16_Graph2.png",
                         "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/風04.wav", fx::SoundM("-属性-炎06"), "wav/gun11.wav", "wav/chari15_b.wav"});
}

int CSpell222::Play(int f) {
  using namespace spells_char24;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast222));
  if (f >= 30) {
    Add(128);
    Rot(320, 180, 1.0, 0.0, image[0]);
    // A sawtooth pulse of 31 frames: 186 sinks to 6, then jumps back, first on frame 61.
    Add(186 - 6 * ((f - 30) % 31));
    Rot(320, 160, 1.25, 0.0, image[0]);
  }
  const bool burst = fx::OnStep(f, 30, 128, 4);
  // The burst number, 0 to 24, used only when burst is true. The last burst fills records 192-199,
  // so no record is used twice.
  const int k = (f - 30) / 4;
  const fx::Pool first = fx::MakePool(*this, 0, kBurstWords222, kBursts222);
  const fx::Pool second = fx::MakePool(*this, kSecondBase222, kBurstWords222, kBursts222);
  if (burst) {
    // The counter lives in the work area and keeps its value between frames, so each ring is
    // turned 8 degrees from the one before: 8, then 16. The second pool's counter runs down and
    // turns the other way.
    work[kCounterA] += 8;
    for (int i = 0; i < 8; ++i) SetBurst(first[8 * k + i], 45 * i + work[kCounterA], k + 20, 2 * k + 10);
  }
  // The tint is meant for the first pool alone, so fx::Untint has to come before the second is
  // drawn.
  fx::Tint(128, 255, 128);
  DrawBurstRing(first, image[1], 0);
  fx::Untint();
  if (burst) {
    work[kCounterB] -= 8;
    for (int i = 0; i < 8; ++i) SetBurst(second[8 * k + i], work[kCounterB] - 45 * i, 0, k + 10);
  }
  DrawBurstRing(second, image[2], 3);
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 30, 128, 4, {2, 3});
  return fx::EndFrame(f, kLast222);
}

// ---- Spell 223: five coloured comets ----------------------------------------------------------

namespace spells_char24 {

constexpr int kLast223 = 110;
// Comets {age, x, y, dx, colour}; sparks {age, x, y, degrees, speed, colour}.
constexpr int kCometWords223 = 5, kComets223 = 10;
// Comets end at word 49 and sparks run from 100 to 6099.
constexpr int kSparkBase223 = 100, kSparkWords223 = 6, kSparks223 = 1000;
constexpr int kColours223[5][3] = {{255, 100, 100}, {100, 255, 100}, {50, 50, 255}, {175, 100, 255}, {255, 255, 100}};

// The C++ remainder keeps the sign of the dividend, so the added 5 brings a negative colour into
// 0-4: -1 gives 4.
void TintColour(int c) {
  const int* t = kColours223[((c % 5) + 5) % 5];
  fx::Tint(t[0], t[1], t[2]);
}

}  // namespace spells_char24

CSpell223::CSpell223(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(223), spells_char24::kRow223);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell342_Graph0.png", "img/Spell_Spell342_Graph1.png",
                         "img/Spell_Spell312_Graph2.png", "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", "wav/cursor25.wav", "wav/power09.wav", "wav/power27.wav"});
}

// Expects s to have a cleared work area and its pictures and sounds in the slot order the
// CSpell223 constructor uses.
int PlayColouredComets(CSpell& s, int f) {
  using namespace spells_char24;
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast223));
  const fx::Pool comets = fx::MakePool(s, 0, kCometWords223, kComets223);
  const fx::Pool sparks = fx::MakePool(s, kSparkBase223, kSparkWords223, kSparks223);
  if (fx::OnStep(f, 30, 62, 8)) {
    const int i = (f - 30) / 8;
    int* r = comets[i];
    r[0] = 1;
    // Starts 50 to 150 pixels left of the screen edge; from -100 a comet is at 600 after seven
    // frames.
    r[1] = RandomUpTo(100) - 150;
    r[2] = 80 + RandomUpTo(320);
    r[3] = 100;
    r[4] = i;
  }
  for (int i = 0; i < kComets223; ++i) {
    int* r = comets[i];
    const int a = r[0];
    if (a < 1) continue;
    TintColour(r[4]);
    Add(255 - 5 * a);
    Rot(320, r[2], 5 - 0.1 * a, 0.0, s.image[0]);
    Add(500 - 5 * a);
    Rot(r[1], r[2], 1.5, 0.0, s.image[1]);
    r[0] = a + 1;
    r[1] += 100;
    // r[0] has already been raised, so sparks come on a comet's first eight frames: 24 per comet
    // and 120 for all five, well within the pool.
    for (int n = 0; r[0] < 10 && n < 3; ++n) {
      // The age in p[0] is not written here but left to SpawnFirstFree. On null the comet flies on
      // without new sparks.
      int* p = sparks.SpawnFirstFree();
      if (p == nullptr) break;
      p[1] = r[1];
      p[2] = r[2];
      p[3] = RandomUpTo(359);
      p[4] = 0;
      p[5] = r[4];
    }
  }
  fx::Untint();
  for (int i = 0; i < kSparks223; ++i) {
    int* r = sparks[i];
    const int a = r[0];
    if (a < 1) continue;
    TintColour(r[5]);
    Add(255);
    Rot(r[1], r[2], 2 + 0.02 * a, fx::Radians(r[3]), s.image[2]);
    r[0] = a + 1;
    fx::StepRecord(r);
    // The speed stays 0 for the first eight draws, so a spark hangs where the comet left it, then
    // gains 1 a frame in its random direction.
    if (r[0] > 8) ++r[4];
  }
  fx::Untint();
  fx::CueEvery(s, f, 30, 62, 8, {0, 1, 2});
  fx::CueEvery(s, f, 30, 100, 5, {3, 4});
  return fx::EndFrame(f, kLast223);
}

int CSpell223::Play(int f) { return PlayColouredComets(*this, f); }

// ---- Spell 224: five fireballs fan out and explode -------------------------------------------

namespace spells_char24 {

constexpr int kLast224 = 150;
// Fireballs {age, x, y, degrees, speed}; sparks {age, x, y, dx, dy, growth, fade}.
constexpr int kBallWords = 5, kBalls = 10, kBallFlight = 40;
// Indexed by launch number, so a longer launch window in Play needs more entries.
constexpr int kBallDegrees[5] = {160, 125, 90, 55, 20};
// Balls end at word 49, clear of the sparks, and five blasts of 50 fill the 250 records exactly.
constexpr int kSparkBase224 = 70, kSparks224 = 250, kSparksPerBlast = 50;
constexpr fx::SparkRolls kSparkRolls224 = {32, 6, 15, 20};

}  // namespace spells_char24

CSpell224::CSpell224(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(224), spells_char24::kRow224);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell340_Graph0.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell0_Graph0.png",
                         "img/Spell_Spell144_Graph1.png", "img/Spell_Spell48_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundT("_sonic001"), "wav/warp01_a.wav", "wav/バン.wav", fx::SoundT("_slash003"),
                         "wav/warp02.wav", "wav/don14.wav"});
}

int CSpell224::Play(int f) {
  using namespace spells_char24;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast224));
  if (f >= 30) {
    Add(128);
    Rot(320, 80, 1.0, 0.0, image[0]);
    Add(186 - 6 * ((f - 30) % 31));
    Rot(320, 80, 1.25, 0.0, image[0]);
    Rot(320, 120, 6.0, 0.0, image[1]);
  }
  const fx::Pool balls = fx::MakePool(*this, 0, kBallWords, kBalls);
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase224, fx::kBurstWords, kSparks224);
  if (fx::OnStep(f, 30, 62, 8)) {
    const int i = (f - 30) / 8;
    int* r = balls[i];
    r[0] = 1;
    r[1] = 320;
    r[2] = 120;
    r[3] = kBallDegrees[i];
    r[4] = 16;
  }
  for (int i = 0; i < kBalls; ++i) {
    int* r = balls[i];
    const int a = r[0];
    if (a < 1) continue;
    if (a < kBallFlight) {
      Add(255);
      Rot(r[1], r[2], 2.0, 0.0, image[1]);
      Rot(r[1], r[2], 2.0, 0.0, image[1]);
      r[0] = a + 1;
      fx::StepRecord(r);
      // Slowing by 1 every second frame, a ball covers 16 + 2 * (15 + ... + 1) = 256 pixels and
      // stands still from age 32 until it explodes at 40.
      if (r[0] % 2 == 0 && r[4] > 0) --r[4];
      continue;
    }
    // No step is taken from here on, so the blast stays where the ball stopped. The ball launched
    // on frame 30 gets here on frame 69.
    const int e = a - kBallFlight;
    Add(255 - 6 * e);
    Rot(r[1], r[2], 2 + 0.2 * e, 0.0, image[1]);
    Add(255 - 8 * e);
    Rot(r[1], r[2], 1 + 0.7 * e, 0.0, image[2]);
    Add(255);
    Rot(r[1], r[2], 1 + 2.5 * e, 0.0, image[2]);
    Rot(r[1], r[2], 0.5 + e, 0.0, image[3]);
    r[0] = a + 1;
    // Holds on a single frame per ball; without it each later frame would add another burst.
    if (r[0] == kBallFlight + 1) {
      // The pool fills in order and is never freed: the first free record is the count in use.
      int used = 0;
      while (used < kSparks224 && sparks[used][0] != 0) ++used;
      // Caps the burst at the records still free: the fifth blast finds 200 in use and takes the
      // last 50.
      const int n = kSparks224 - used < kSparksPerBlast ? kSparks224 - used : kSparksPerBlast;
      if (n > 0) fx::SparkBurst(*this, kSparkBase224, used, n, r[1], r[2], kSparkRolls224);
    }
  }
  // Comes after the ball loop, so a blast's sparks show on the frame that creates them.
  fx::DrawGrowingSparks(sparks, 0.25, image[1]);
  fx::PlayTurnedFlares(*this, f, 5000, 70, 110, 320, 180, 128, 4, image[4]);
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 30, 62, 8, {1});
  // Fixed frames, each one after an explosion (69, 77 ... 101), so a change to kBallFlight or the
  // launch spacing must be repeated here.
  fx::CueEvery(*this, f, 70, 102, 8, {2, 3, 5});
  fx::Cue(*this, f, 120, {4});
  return fx::EndFrame(f, kLast224);
}
