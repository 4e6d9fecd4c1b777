/*
 * Draws nine enemy attacks frame by frame and holds the battle figures for each. A constructor
 * hands its row to fx::Setup, then loads pictures and sounds into slots that the play addresses by
 * number, so load order matters. A typical play dims the backdrop, starts records at set frames,
 * draws and ages them and cues sounds until its last frame. Moving pieces are int records in pools
 * laid over the shared work array, with the age in word 0 and 0 for idle, so live pools must not
 * overlap and frames must come in order without gaps.
 */
#include "spells/spells_enemy328.h"

#include <cmath>

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/battle_changes.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/spells_enemy177.h"
#include "spells/spells_enemy319.h"

using fx::Add;
using fx::Radians;
using fx::Rot;

namespace spells_enemy328 {

// clang-format off
constexpr fx::Row kRow328 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 150, .defenseRate = 50, .power = 100,
                             .multiplier = 150, .accuracy = 999999, .element = ElementWind, .gaugeAfter = 5000};
constexpr fx::Row kRow329 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 175, .accuracy = 999999, .statusPhase = 1, .death = 60, .gaugeAfter = 5000};
constexpr fx::Row kRow330 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 175, .spiritRate = 50, .power = 100,
                             .multiplier = 175, .accuracy = 9999999, .element = ElementSpirit, .gaugeAfter = 3800};
constexpr fx::Row kRow331 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 80, .spiritRate = 50, .power = 100,
                             .multiplier = 250, .accuracy = 9999999, .statusPhase = 1, .death = 60,
                             .element = ElementSpirit, .gaugeAfter = 2500};
constexpr fx::Row kRow332 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 120, .spiritRate = 50, .power = 100,
                             .multiplier = 200, .accuracy = 9999999, .statusPhase = 1, .death = 200,
                             .element = ElementSpirit, .gaugeAfter = 500};
constexpr fx::Row kRow333 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 100, .defenseRate = 50, .power = 100,
                             .multiplier = 160, .accuracy = 9999999, .gaugeAfter = 3000};
constexpr fx::Row kRow334 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 100, .magicRate = 100, .defenseRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
                             .element = ElementNature, .gaugeAfter = 2000};
constexpr fx::Row kRow335 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100, .defenseRate = 50, .power = 100,
                             .multiplier = 300, .accuracy = 9999999, .gaugeAfter = 2000};
constexpr fx::Row kRow336 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100, .defenseRate = 50, .power = 100,
                             .multiplier = 125, .accuracy = 9999999, .gaugeAfter = 9900};
// clang-format on

// Six 40 x 40 cells along the top of a sheet.
constexpr fx::CellRect kSixCells[6] = {{0, 0, 40, 40},   {40, 0, 40, 40},  {80, 0, 40, 40},
                                       {120, 0, 40, 40}, {160, 0, 40, 40}, {200, 0, 40, 40}};

}  // namespace spells_enemy328

// ---- Spell 328: the beam of 327, leaving the caster's gauge at half -------------------------

CSpell328::CSpell328(CBattle* b) {
  // The beam's name, loader and play are shared with 327; only the row is this spell's own.
  fx::Setup(*this, b, kBeamName327, spells_enemy328::kRow328);
  LoadFallingBeam(*this);
}

int CSpell328::Play(int f) { return PlayFallingBeam(*this, f); }

// ---- Spell 329: butterflies burst from the target, which loses its gauge ------------------

namespace spells_enemy328 {
// Record index of the first spark, not a word offset. The butterfly pool lies over words 0 to 179
// (30 records of 6 words) from the same base 0, and SparkBurst and DrawBurstSparks must both be
// given this index to find the same records.
constexpr int kFirstSpark329 = 60;
}  // namespace spells_enemy328

void LoadButterflyBurst(CSpell& s) {
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, {"img/Spell_Spell329_Graph0.png", "img/Spell_Spell329_Graph1.png", "img/Spell_Spell0_Graph0.png",
                     "img/Spell_Spell81_Graph3.png"});
  fx::LoadSounds(s, {"wav/don14.wav", "wav/warp01.wav", fx::SoundM("-マジカル14")});
}

// Both the butterflies and the sparks are started at frame 30 ahead of their draw calls, so they
// show on that very frame. A play that skipped frame 30 would have neither.
void DrawButterflyBurst(CSpell& s, int f, ScreenPos t) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kButterflyBurstLast));
  const fx::Pool flies = fx::MakePool(s, 0, 6, 30);
  if (f == 30) fx::SpawnButterflies(flies, 0, t.x, t.y);
  fx::DrawButterflies(s, flies, f, 0.0);
  if (f >= 30) {
    Add(255);
    Rot(t.x, t.y, 3 * (f - 30) + 0.5, 0.0, s.image[2]);
    Rot(t.x, t.y, 4 * (f - 30) + 0.5, 0.0, s.image[2]);
  }
  if (f == 30) fx::SparkBurst(s, 0, spells_enemy328::kFirstSpark329, t.x, t.y);
  fx::DrawBurstSparks(s, 0, spells_enemy328::kFirstSpark329, fx::kBurstSparks, fx::kAnyAge, s.image[3]);
  fx::Cue(s, f, 30, {0, 1, 2});
}

CSpell329::CSpell329(CBattle* b) {
  fx::Setup(*this, b, "胡蝶葬", spells_enemy328::kRow329);
  LoadButterflyBurst(*this);
}

int CSpell329::Play(int f) {
  DrawButterflyBurst(*this, f, fx::TargetPartyPoint(*this));
  // The equality test empties the gauge once, as the play closes, so this spell leaves it alone
  // while the butterflies are still on screen.
  if (f == kButterflyBurstLast) change::SetPartyGauge(*battle, battle->targetSlot, 0);
  return fx::EndFrame(f, kButterflyBurstLast);
}

// ---- Spell 330: a curtain on the left fires ten spears across the screen ------------------

namespace spells_enemy328 {

// Word offsets into the work array. Spears take words 0 to 29 (10 records of 3), embers 100 to
// 1849 (250 of 7) and motes 2000 to 5499 (500 of 7), so the three pools stay apart. Enlarging a
// pool means checking the next base.
constexpr int kEmberBase330 = 100, kMoteBase330 = 2000;

}  // namespace spells_enemy328

void LoadSpearCurtain(CSpell& s) {
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell329_Graph0.png", "img/Spell_Spell330_Graph2.png",
                     "img/Spell_Spell330_Graph3.png", "img/Spell_Spell81_Graph3.png", "img/Spell_Spell21_Graph4.png"});
  fx::LoadSounds(s, {fx::SoundT("_power001"), fx::SoundM("-属性-闇02"), "wav/power36.wav"});
}

int PlaySpearCurtain(CSpell& s, int f) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kSpearCurtainLast));
  if (f >= 30 && f <= 39) {
    const int g = f - 30;
    Add(128);
    fx::Stretch(60 - 11 * g, 75, 60 + 11 * g, 405, s.image[0]);
    Add(255 - 25 * g);
    Rot(60, 240, 3 * g + 0.5, 0.0, s.image[3]);
  } else if (f >= 40) {
    Add(2200 - 20 * f);
    fx::Stretch(-48, 75, 168, 405, s.image[0]);
  }
  const fx::Pool spears = fx::MakePool(s, 0, 3, 10);
  const fx::Pool embers = fx::MakePool(s, spells_enemy328::kEmberBase330, 7, 250);
  const fx::Pool motes = fx::MakePool(s, spells_enemy328::kMoteBase330, 7, 500);
  // True on frames 52, 56 and so on to 88, ten times in all. Spears never return their records, so
  // the pool's ten are just enough; an eleventh would find none free and be skipped.
  const bool spawn = f >= 50 && f <= 90 && f % 4 == 0;
  if (spawn) {
    if (int* r = spears.SpawnFirstFree()) {
      r[1] = 140 - RandomUpTo(80);
      r[2] = 360 - RandomUpTo(240);
    }
  }
  for (int i = 0; i < spears.count; ++i) {
    int* r = spears[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(600 - 48 * age);
    Rot(r[1], r[2], 0.6 * age + 0.5, 0.0, s.image[3]);
    Add(600 - 60 * age);
    Rot(320, r[2], 0.3 * age + 3, 0.0, s.image[5]);
    Add(255);
    // The stored x is where the spear was fired and does not change; the flight is added while
    // drawing. Fired at 100, a spear is drawn at 700 at age 5, past the 640-pixel width.
    Rot(r[1] + 120 * age, r[2], 2.5, 0.0, s.image[2]);
    r[0] = age + 1;
    // A spear starts at age 1, so this holds once, on its first frame. Ten spears leave 60 embers
    // and 180 motes in all, within the pools of 250 and 500.
    if (r[0] == 2) {
      for (int k = 0; k < 6; ++k) fx::StartTrail(embers, r[1], r[2], 18, 18, 6, 6);
      for (int k = 0; k < 18; ++k) fx::StartTrail(motes, r[1], r[2], 3, 17, 4, 4);
    }
  }
  fx::DrawTrails(embers, 2.0, 0.0, s.image[1], 1);
  fx::DrawTrails(motes, 0.6, 0.0, s.image[4], 2);
  fx::Cue(s, f, 30, {0, 1});
  if (spawn) fx::Cue(s, f, f, {2});
  return fx::EndFrame(f, kSpearCurtainLast);
}

CSpell330::CSpell330(CBattle* b) {
  fx::Setup(*this, b, "霊槍幕", spells_enemy328::kRow330);
  LoadSpearCurtain(*this);
}

int CSpell330::Play(int f) { return PlaySpearCurtain(*this, f); }

// ---- Spell 331: butterflies circle the centre and burst twice; the front's gauges halve ---

namespace spells_enemy328 {

constexpr int kBurstBase331 = 3000;

// The orbit groups: first record, count, frame, degrees a record, start
// radius, turn a frame (the second half turns back), radius step, picture.
struct Orbit331 {
  int first, count, frame, spacing, r0, step, radiusStep, picture;
};
// The groups pack the pool without gaps: each first index is the previous first plus its count,
// ending at record 119. In each group half the count times the spacing is 360 degrees, so both
// halves are full rings, one turning each way.
constexpr Orbit331 kOrbits331[6] = {
    {0, 16, 30, 45, 75, 4, 3, 1},  {16, 20, 30, 36, 60, 3, -5, 0}, {36, 16, 30, 45, 20, 2, 2, 0},
    {52, 24, 30, 30, 30, 4, -7, 1}, {76, 20, 60, 36, 60, 3, -5, 0}, {96, 24, 60, 30, 30, 4, -7, 1},
};

void SpawnOrbits331(const fx::Pool& pool, int f) {
  for (const Orbit331& o : kOrbits331) {
    if (o.frame != f) continue;
    for (int j = 0; j < o.count; ++j) {
      const int i = o.first + j;
      int* r = pool[i];
      const int angle = o.spacing * i;
      r[0] = 1;
      r[1] = static_cast<int>(320 + o.r0 * std::cos(Radians(angle)));
      r[2] = static_cast<int>(240 + o.r0 * std::sin(Radians(angle)));
      r[3] = angle;
      r[4] = j < o.count / 2 ? o.step : -o.step;
      // r0 places the butterfly for its first drawn frame only. After that DrawButterflyOrbits
      // works from this radius, which starts at 75 in every group.
      r[5] = 75;
      r[6] = o.radiusStep;
      r[7] = o.picture;
    }
  }
}

}  // namespace spells_enemy328

void LoadButterflyOrbits(CSpell& s) {
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, {"img/Spell_Spell329_Graph0.png", "img/Spell_Spell329_Graph1.png", "img/Spell_Spell308_Graph2.png"});
  fx::LoadSounds(s, {fx::SoundT("_power000"), fx::SoundM("-マジカル14"), "wav/00.wav", "wav/warp01.wav",
                     "wav/noise15.wav", fx::SoundM("-属性-闇02")});
}

void DrawButterflyOrbits(CSpell& s, int f) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kButterflyOrbitsLast));
  const fx::Pool orbits = fx::MakePool(s, 0, 8, 300);
  spells_enemy328::SpawnOrbits331(orbits, f);
  for (int i = 0; i < orbits.count; ++i) {
    int* r = orbits[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(255);
    Rot(r[1], r[2], 0.005 * age + 0.8, Radians(r[3] + 90), s.image[r[7]]);
    r[0] = age + 1;
    // The new place is worked out after drawing, for the next frame. A radius that shrinks past
    // zero puts the butterfly on the far side of the centre: at -5 a frame, 75 reaches 0 after 15
    // frames and then opens out again.
    r[1] = static_cast<int>(320 + r[5] * std::cos(Radians(r[3])));
    r[2] = static_cast<int>(240 + r[5] * std::sin(Radians(r[3])));
    r[3] += r[4];
    r[5] += r[6];
  }
  const fx::Pool bursts = fx::MakePool(s, spells_enemy328::kBurstBase331, 6, 60);
  if (f == 30) fx::SpawnButterflies(bursts, 0, 320, 240);
  if (f == 70) fx::SpawnButterflies(bursts, 28, 320, 240);
  fx::DrawButterflies(s, bursts, f, 0.01);
  if (f >= 110) fx::Flash(s, 12 * (f - 110), 1);
  fx::Cue(s, f, 30, {0, 1, 2, 3, 4, 5});
}

CSpell331::CSpell331(CBattle* b) {
  fx::Setup(*this, b, "胡蝶乱舞", spells_enemy328::kRow331);
  LoadButterflyOrbits(*this);
}

int CSpell331::Play(int f) {
  DrawButterflyOrbits(*this, f);
  if (f == kButterflyOrbitsLast) change::HalveFrontGauges(*battle);
  return fx::EndFrame(f, kButterflyOrbitsLast);
}

// ---- Spell 332: a gate, petals, a spinning flower, rays and four spirals ------------------

namespace spells_enemy328 {

// Two single words near the top of the work array, clear of the records, which end at word 3599
// (600 records of 6). LoadFlowerGate gives them their start values.
constexpr int kSpinAngle332 = 9999, kSpinSpeed332 = 9998;
constexpr int kFirstSpiral332 = 50, kSpiralEnd332 = 500, kFirstPetal332 = 500, kPetals332 = 100;
// Picture slots, fixed by the load order in LoadFlowerGate: ten pictures fill 0 to 9, the six
// cells cut from slot 9 follow as 10 to 15, and the glow comes last as 16. Adding a picture
// earlier shifts them all.
constexpr int kPetalSheet332 = 9, kFirstCell332 = 10, kCellEnd332 = 16, kPetalGlow332 = 16;

struct Ring332 {
  int start;
  double scale, turn;
};
constexpr Ring332 kRings332[4] = {{50, 0.25, 0.1}, {60, 0.5, -0.1}, {70, 0.75, 0.1}, {80, 1.0, -0.1}};
struct Spiral332 {
  int frame, first, radius, turn;
};
// Each entry fills 40 records from its first, so the four take records 50 to 209 in turn. The turn
// of 90 degrees either way sends them off sideways to the circle instead of straight out.
constexpr Spiral332 kSpirals332[4] = {{70, 50, 50, -90}, {80, 90, 100, 90}, {90, 130, 150, -90}, {100, 170, 200, 90}};

// Rises by 12 a frame from the start, then falls from 255 after frame 120 whatever the start was:
// with start 50, frame 60 gives 120 and frame 130 gives 135.
int Fade332(int f, int start) { return f < 120 ? 12 * (f - start) : 255 - 12 * (f - 120); }

}  // namespace spells_enemy328

void LoadFlowerGate(CSpell& s) {
  using namespace spells_enemy328;
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell0_Graph0.png", "img/Spell_Spell21_Graph4.png",
                     "img/Spell_Spell52_Graph3.png", "img/Spell_Spell3_Graph1.png", "img/Spell_Spell63_Graph0.png",
                     "img/Spell_Spell83_Graph3.png", "img/Spell_Spell329_Graph0.png", "img/Spell_Spell329_Graph1.png",
                     "img/Spell_Spell49_Graph3.png"});
  fx::AddCells(s, kPetalSheet332, kSixCells);
  fx::AddImages(s, {"img/Spell_Spell81_Graph3.png"});
  fx::LoadSounds(s, {"wav/don14.wav", fx::SoundT("_laser000"), fx::SoundM("-マジカル13"), fx::SoundT("_slash003"),
                     "wav/warp01.wav", fx::SoundM("-属性-闇01"), "wav/warp02.wav", fx::SoundM("-属性-炎01")});
  // These must follow ClearWork, which would wipe them.
  s.work[kSpinAngle332] = 12;
  s.work[kSpinSpeed332] = 10;
}

int PlayFlowerGate(CSpell& s, int f) {
  using namespace spells_enemy328;
  fx::DrawBackdrop(s, f, fx::StandardDim(kFlowerGateLast));
  if (f >= 30 && f <= 39) {
    const int c = f - 30;
    Add(255);
    fx::Stretch(320 - 22 * c, 130, 320 + 22 * c, 350, s.image[0]);
    Add(100);
    fx::Stretch(320 - 33 * c, 15, 320 + 33 * c, 345, s.image[0]);
    Add(255 - 25 * c);
    Rot(320, 240, 4 * c + 0.5, 0.0, s.image[1]);
  } else if (f >= 40) {
    Add(2800 - 20 * f);
    fx::Stretch(104, 130, 536, 350, s.image[0]);
    Add(100);
    fx::Stretch(-4, 15, 644, 345, s.image[0]);
  }
  const fx::Pool records = fx::MakePool(s, 0, 6, kFirstPetal332 + kPetals332);
  if (f == 30) {
    for (int i = kFirstPetal332; i < kFirstPetal332 + kPetals332; ++i) {
      int* r = records[i];
      r[0] = RandomUpTo(5) + 1;
      r[1] = RandomUpTo(120) + 260;
      r[2] = RandomUpTo(80) + 200;
      // RandomUpTo includes its limit, so the coin toss has two results: about half the petals
      // drift right by up to 4 pixels a frame, the rest left by up to 8.
      r[3] = RandomUpTo(1) == 1 ? RandomUpTo(4) : -RandomUpTo(8);
      r[4] = RandomUpTo(120) + 30;
      r[5] = RandomUpTo(5) + kFirstCell332;
    }
  }
  for (int i = kFirstPetal332; i < kFirstPetal332 + kPetals332; ++i) {
    int* r = records[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(f < 120 ? 128 : 128 - 7 * (f - 120));
    Rot(r[1], r[2], 1.0, 0.0, s.image[kPetalGlow332]);
    Add(f < 120 ? 255 : 255 - 13 * (f - 120));
    Rot(r[1], r[2], 0.8, 0.0, s.image[r[5]]);
    r[0] = age + 1;
    r[1] += r[3];
    // The rise is kept in tenths of a pixel and loses 3 a frame until it is -20 or less. A petal
    // starting at 30 climbs 3 pixels, hangs still near 0, and settles at -21, which integer
    // division turns into a fall of 2 pixels a frame.
    r[2] -= r[4] / 10;
    if (r[4] > -20) r[4] -= 3;
    if (r[0] % 5 == 0 && ++r[5] == kCellEnd332) r[5] = kFirstCell332;
  }
  if (f >= 30 && f <= 59) {
    Add(1200 - 20 * f);
    for (int j = 0; j < 4; ++j) Rot(320, 240, 2.0, Radians(45 * j + s.work[kSpinAngle332]), s.image[2]);
    // Speed falls from 10 by one on every other frame and reaches 0 on frame 48, so the flower
    // turns 100 degrees in all, from 12 to 112. Both values carry over between calls, so a
    // repeated or skipped frame changes the result.
    s.work[kSpinAngle332] += s.work[kSpinSpeed332];
    if ((f - 30) % 2 == 0 && s.work[kSpinSpeed332] > 0) s.work[kSpinSpeed332] -= 1;
  }
  if (f >= 30 && f <= 49) {
    Add(255);
    Rot(320, 240, 1.0, 0.0, s.image[3]);
    for (int start : {30, 34}) {
      if (f < start || f > start + 9) continue;
      Add(255 - 25 * (f - start));
      Rot(320, 240, 0.2 + 0.05 * (f - start), 0.0, s.image[4]);
    }
  }
  // The rays are records of five words from s.work[0], below the spirals.
  const fx::Pool rays = fx::MakePool(s, 0, 5, 32);
  if (f == 50) {
    for (int i = 0; i < rays.count; ++i) {
      int* r = rays[i];
      r[0] = 1;
      r[1] = 320;
      r[2] = 240;
      r[3] = 45 * i;
      // Headings repeat every eight rays and the speed goes up with each eight, so each of the
      // eight directions holds four rays, at 12, 18, 24 and 30.
      r[4] = 12 + 6 * (i / 8);
    }
  }
  for (int i = 0; i < rays.count; ++i) {
    int* r = rays[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(255);
    Rot(r[1], r[2], 0.04 * age + 1, Radians(r[3] + 90), s.image[5]);
    r[0] = age + 1;
    fx::StepRecord(r);
  }
  for (int k = 0; k < 4; ++k) {
    const Ring332& ring = kRings332[k];
    if (f >= ring.start) {
      Add(Fade332(f, ring.start));
      Rot(320, 240, ring.scale, ring.turn * f, s.image[6]);
    }
    const Spiral332& g = kSpirals332[k];
    if (f != g.frame) continue;
    for (int i = g.first; i < g.first + 40; ++i) {
      int* r = records[i];
      r[0] = 1;
      r[1] = static_cast<int>(320 + g.radius * std::cos(Radians(36 * i)));
      r[2] = static_cast<int>(240 + g.radius * std::sin(Radians(36 * i)));
      r[3] = 36 * i + g.turn;
      // Ten records make a circle but the speed steps up every eight, so the steps fall at a
      // different angle on each lap. The 40 records run from speed 10 to speed 30.
      r[4] = 10 + 5 * ((i - g.first) / 8);
      r[5] = 7;
    }
  }
  for (int i = kFirstSpiral332; i < kSpiralEnd332; ++i) {
    int* r = records[i];
    const int age = r[0];
    if (age < 1) continue;
    // Fades by the frame and not by age, so all four spirals dim together and reach 0 at frame 140
    // however late they began.
    Add(2800 - 20 * f);
    Rot(r[1], r[2], 0.12 * age + 0.01, Radians(r[3]), s.image[r[5]]);
    r[0] = age + 1;
    fx::StepRecord(r);
  }
  fx::Cue(s, f, 30, {0, 1, 3});
  fx::Cue(s, f, 50, {4, 5, 6});
  fx::Cue(s, f, 60, {2, 5, 6, 7});
  return fx::EndFrame(f, kFlowerGateLast);
}

CSpell332::CSpell332(CBattle* b) {
  fx::Setup(*this, b, "冥花門", spells_enemy328::kRow332);
  LoadFlowerGate(*this);
}

int CSpell332::Play(int f) { return PlayFlowerGate(*this, f); }

// ---- Spell 333: a slash along the party row and bursts at every member --------------------

namespace spells_enemy328 {
constexpr int kLast333 = 100;
// Start frame of the burst at each front slot, timed to the slash, whose x in PlayRowSlash is
// -100, 140, 260 and 380 on these frames. A slot without a value here would get 0 and start at
// once.
constexpr int kStarts333[kFrontSlots] = {55, 57, 58, 59};
}  // namespace spells_enemy328

CSpell333::CSpell333(CBattle* b) {
  fx::Setup(*this, b, "横一閃", spells_enemy328::kRow333);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph4.png", "img/Spell_Spell81_Graph3.png", "img/Spell_Spell49_Graph0.png",
                         "img/Spell_Spell330_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundT("_mind000"), fx::SoundT("_metalhit001"), fx::SoundT("_sonic005"),
                         fx::SoundT("_slash003")});
}

int CSpell333::Play(int f) { return PlayRowSlash(*this, f, -1); }

// Runs a whole frame from picture slots 0 to 3 and sound slots 0 to 3 of the spell it is given, so
// any caller must load in the order CSpell333 uses. A halo slot is extra.
int PlayRowSlash(CSpell& s, int f, int halo) {
  using namespace spells_enemy328;
  const int* image = s.image;
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast333));
  if (f >= 30 && f <= 54) {
    Add(15 * (f - 30));
    DrawSegment(0, 406, 640, 406, ColorOf(255, 255, 255), 1);
  }
  if (f >= 55) {
    const int b = f - 55;
    Add(500 - 15 * b);
    Rot(320, 406, 5 - 0.15 * b, 0.0, image[0]);
    Add(500 - 15 * b);
    Rot(120 * b - 100, 406, 1.0, 0.0, image[3]);
  }
  for (int k = 0; k < kFrontSlots; ++k) {
    if (!fx::FrontHolds(s, k)) continue;
    const int start = kStarts333[k];
    const ScreenPos p = fx::PartyPoint(k);
    // Each slot has its own block of kBurstSparks records, so the bursts can fly together without
    // overwriting one another.
    if (f == start) fx::SparkBurst(s, 0, fx::kBurstSparks * k, p.x, p.y);
    if (f < start) continue;
    fx::RingPair(k, f, start, image[2]);
    if (halo >= 0) Rot(p.x, p.y, 1 + 0.05 * (f - start), 0.0, image[halo]);
  }
  fx::DrawBurstSparks(s, 0, 0, 8 * fx::kBurstSparks, 34, image[1]);
  if (f >= 55) fx::Flash(s, 540 - 8 * f, 1);
  fx::Cue(s, f, 30, {0});
  fx::Cue(s, f, 55, {1, 2, 3});
  return fx::EndFrame(f, kLast333);
}

// ---- Spell 334: the petal storm of 181 --------------------------------------------------

namespace spells_enemy328 {
constexpr int kLast334 = 110;
}

CSpell334::CSpell334(CBattle* b) {
  fx::Setup(*this, b, "花嵐", spells_enemy328::kRow334);
  LoadPetalStorm(*this);
}

int CSpell334::Play(int f) {
  PlayPetalStorm(*this, f);
  // This play leaves the unblended mode with its parameter at 255.
  SetBlend(fx::BlendNone, 255);
  // The end is decided here from kLast334 alone, without EndFrame or a result from PlayPetalStorm.
  return f == spells_enemy328::kLast334 ? 1 : 0;
}

// ---- Spell 335: three cuts at the target --------------------------------------------------

namespace spells_enemy328 {

constexpr int kLast335 = 90;

struct Cut335 {
  int first, dx, y;
  int degrees;
};
constexpr Cut335 kCuts335[2] = {{30, 50, 376, 35}, {40, -30, 426, 136}};

}  // namespace spells_enemy328

CSpell335::CSpell335(CBattle* b) {
  fx::Setup(*this, b, "三連斬", spells_enemy328::kRow335);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell52_Graph1.png", "img/Spell_Spell51_Graph0.png", "img/Spell_Spell46_Graph0.png",
                         "img/Spell_Spell46_Graph1.png", "img/Spell_Spell46_Graph2.png"});
  fx::LoadSounds(*this, {"wav/chari15_b.wav", fx::SoundT("_slash003"), fx::SoundT("_metalhit001")});
}

int CSpell335::Play(int f) {
  using namespace spells_enemy328;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast335));
  const ScreenPos t = fx::TargetPartyPoint(*this);
  for (const Cut335& c : kCuts335) {
    const int b = f - c.first;
    // Each cut lasts 15 frames, so the first (30 to 44) and the second (40 to 54) overlap for
    // five.
    if (b < 0 || b > 14) continue;
    const int x = t.x + c.dx, y = c.y;
    Add(600 - 40 * b);
    Rot(x, y, 0.2 * b + 0.5, Radians(c.degrees), image[3]);
    fx::LayerTrio(x, y, b, fx::kHitLayers, image[2], image[4]);
    if (b <= 4) fx::Flash(*this, 100 - 20 * b, 0);
  }
  if (f >= 60 && f <= 89) {
    const int g = f - 60;
    Add(600 - 30 * g);
    Rot(t.x, t.y, 0.2 * g + 4.5, Radians(90), image[3]);
    Add(600 - 32 * g);
    // This layer and the next turn opposite ways, both in radians. Counting from frame 40 only
    // sets the opening angle: on frame 60 they stand at 2 and -2.
    Rot(t.x, t.y, 0.15 * g + 0.4, 0.1 * (f - 40), image[2]);
    Add(600 - 32 * g);
    Rot(t.x, t.y, 0.2 * g + 0.3, -0.1 * (f - 40), image[2]);
    Add(500 - 20 * g);
    Rot(t.x, t.y, 0.24 * g + 0.2, 0.0, image[4]);
    fx::Flash(*this, 580 - 8 * f, 0);
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 40, {0, 1});
  fx::Cue(*this, f, 60, {2, 1});
  return fx::EndFrame(f, kLast335);
}

// ---- Spell 336: three pairs of prints landing about the target ----------------------------

namespace spells_enemy328 {
constexpr int kLast336 = 100;
}

CSpell336::CSpell336(CBattle* b) {
  fx::Setup(*this, b, "衝撃痕", spells_enemy328::kRow336);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell0_Graph0.png", "img/Spell_Spell21_Graph0.png"});
  fx::LoadSounds(*this, {"wav/fm001.wav", "wav/fm000.wav", "wav/hit_p09.wav", "wav/warp01_a.wav"});
}

int CSpell336::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy328::kLast336));
  const int tx = fx::TargetPartyPoint(*this).x;
  const fx::Pool prints = fx::MakePool(*this, 0, 4, 20);
  if (f == 30 || f == 45 || f == 60) {
    for (int k = 0; k < 2; ++k) {
      int* r = prints.SpawnFirstFree();
      if (r == nullptr) break;
      r[1] = tx + 80 - RandomUpTo(160);
      r[2] = 486 - RandomUpTo(160);
      r[3] = 16;
    }
  }
  for (int i = 0; i < prints.count; ++i) {
    int* r = prints[i];
    const int age = r[0];
    if (age < 1) continue;
    if (age <= 9) {
      Add(128);
      Rot(r[1], r[2], 3 * age + 0.5, 0.0, image[0]);
    }
    Add(255 - 6 * age);
    Rot(r[1], r[2], r[3] / 10.0, 0.0, image[0]);
    r[0] = age + 1;
    // Size is in tenths and starts at 1.6. From age 21 the growth itself grows: 16, 17, 19, 22, so
    // the print swells ever faster as it fades.
    if (r[0] > 20) r[3] += r[0] - 20;
  }
  fx::Cue(*this, f, 30, {0, 2, 3});
  fx::Cue(*this, f, 45, {1, 2, 3});
  fx::Cue(*this, f, 60, {0, 2, 3});
  return fx::EndFrame(f, spells_enemy328::kLast336);
}
