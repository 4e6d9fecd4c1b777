#include "spells/spells_enemy310.h"

#include <cmath>

#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

using fx::Add;
using fx::Rot;

namespace spells_enemy310 {

// clang-format off
constexpr fx::Row kRow310 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 150,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 999999,
                             .element = ElementHeat, .gaugeAfter = 3200};
constexpr fx::Row kRow311 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 150, .accuracy = 999999,
                             .element = ElementNature, .gaugeAfter = 5000};
constexpr fx::Row kRow312 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 150,
                             .power = 100, .multiplier = 300, .accuracy = 999999,
                             .element = ElementSpirit, .gaugeAfter = 2000};
constexpr fx::Row kRow313 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 150,
                             .defenseRate = 50, .power = 100, .multiplier = 150, .accuracy = 999999,
                             .element = ElementMagic, .gaugeAfter = 4000};
constexpr fx::Row kRow314 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 999999,
                             .statusPhase = 1, .buff = fx::Buffs({{BuffAttack, -30}}),
                             .element = ElementCold, .gaugeAfter = 3500};
constexpr fx::Row kRow315 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 999999,
                             .statusPhase = 1, .buff = fx::Buffs({{BuffMagic, -30}}),
                             .gaugeAfter = 3500};
constexpr fx::Row kRow316 = {.scope = ScopeOne, .magicRate = -1280, .power = 100, .multiplier = 100,
                             .accuracy = 999999, .gaugeAfter = 500};
constexpr fx::Row kRow317 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 135,
                             .power = 100, .multiplier = 350, .accuracy = 999999,
                             .element = ElementSpirit, .gaugeAfter = 2000};
constexpr fx::Row kRow318 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100,
                             .magicRate = 100, .defenseRate = 50, .spiritRate = 50, .power = 100,
                             .multiplier = 160, .accuracy = 999999, .gaugeAfter = 5000};
// clang-format on

}  // namespace spells_enemy310

// ---- Spell 310: flames gathering on a ring and pouring down --------------------------------

namespace spells_enemy310 {

constexpr int kLast310 = 150;
// Pools A (records 0-299) and B (300-599) share one layout of five words:
// age, x, y, heading, speed; pool C (600-699) has six: the same and a colour.
// Record r lies at work[words x r], so the pools run on from one another.
// None is ever freed.
constexpr int kWordsAB310 = 5;
constexpr int kWordsC310 = 6;
constexpr int kFirstB310 = 300, kFirstC310 = 600;
constexpr int kPoolSize310 = 300, kPoolSizeC310 = 100;
constexpr int kRingX310 = 320, kRingY310 = 60, kRingRadius310 = 150;
constexpr int kGrowAge310 = 20;  // pool A stands still until this age

// A flame in the first free record of a pool whose records are numbered from
// `first`: record n stands on the ring at 90 + turn x 6n degrees and heads
// for heading + turn x 6n.
void SpawnOnRing310(const fx::Pool& pool, int first, int turn, int heading, int speed) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  const int n = first + static_cast<int>((r - pool[0]) / pool.size);
  const double a = fx::Radians(90 + turn * 6 * n);
  r[1] = static_cast<int>(kRingX310 + kRingRadius310 * std::cos(a));
  r[2] = static_cast<int>(kRingY310 + kRingRadius310 * std::sin(a));
  r[3] = heading + turn * 6 * n;
  r[4] = speed;
}

// Half a step along the heading: each component truncated, then halved.
void HalfStep(int* r) {
  r[1] += fx::StepX(r[4], r[3]) / 2;
  r[2] += fx::StepY(r[4], r[3]) / 2;
}

// The colour of a record, through the rainbow tint and additive blend.
void TintedAdd(int blend, int colour) {
  Add(blend);
  fx::RainbowTint(colour);
}

}  // namespace spells_enemy310

CSpell310::CSpell310(CBattle* b) {
  fx::Setup(*this, b, "紅蓮の輪舞", spells_enemy310::kRow310);
  fx::LoadImages(*this,
                 {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell3_Graph0.png", "img/Spell_Spell308_Graph0.png"});
  fx::LoadSounds(*this,
                 {fx::SoundM("-属性-炎05"), fx::SoundM("-属性-闇01"), fx::SoundM("-属性-炎08"), "wav/gun11_r.wav"});
}

int CSpell310::Play(int f) {
  using namespace spells_enemy310;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast310));
  if (f < 30) return fx::EndFrame(f, kLast310);
  const int glow = 3000 - 20 * f;
  const fx::Pool poolA = fx::MakePool(*this, 0, kWordsAB310, kPoolSize310);
  const fx::Pool poolB = fx::MakePool(*this, kWordsAB310 * kFirstB310, kWordsAB310, kPoolSize310);
  const fx::Pool poolC = fx::MakePool(*this, kWordsC310 * kFirstC310, kWordsC310, kPoolSizeC310);

  // Two flames each for pools A and B, mirrored about the ring's bottom.
  SpawnOnRing310(poolA, 0, 1, -90, 0);
  SpawnOnRing310(poolA, 0, -1, 270, 0);
  SpawnOnRing310(poolB, kFirstB310, 1, 90, 16);
  SpawnOnRing310(poolB, kFirstB310, -1, 90, 16);

  // Pool A: a flame stands and brightens, then swells and falls ever faster.
  for (int i = 0; i < kPoolSize310; ++i) {
    int* r = poolA[i];
    if (r[0] >= 1 && r[0] < kGrowAge310) {
      Add(glow);
      Rot(r[1], r[2], 0.5, 0.0, image[0]);
      Rot(r[1], r[2], 0.5, 0.0, image[0]);
      fx::Alpha(12 * r[0]);
      Rot(r[1], r[2], 0.5, 0.0, image[1]);
      r[0] += 1;
    }
    if (r[0] >= kGrowAge310) {
      Add(glow);
      const double scale = 0.5 + 0.02 * (r[0] - kGrowAge310);
      Rot(r[1], r[2], scale, 0.0, image[0]);
      Rot(r[1], r[2], scale, 0.0, image[0]);
      r[0] += 1;
      HalfStep(r);
      r[4] += 1;
    }
  }
  for (int j = 0; j < kPoolSize310; ++j) {
    int* r = poolB[j];
    if (r[0] < 1) continue;
    Add(glow);
    Rot(r[1], r[2], 1.0 + 0.04 * r[0], 0.0, image[0]);
    r[0] += 1;
    HalfStep(r);
  }

  // Pool C: sparks thrown from the two upper corners every fifth frame.
  if (f % 5 == 0) {
    if (int* r = poolC.SpawnFirstFree()) {
      r[1] = 60, r[2] = 60, r[3] = 90 - (f - 30), r[4] = 32, r[5] = 0;
    }
    if (int* r = poolC.SpawnFirstFree()) {
      r[1] = 580, r[2] = 60, r[3] = f + 60, r[4] = 32, r[5] = 0;
    }
  }
  for (int k = 0; k < kPoolSizeC310; ++k) {
    int* r = poolC[k];
    if (r[0] < 1) continue;
    TintedAdd(255, r[5]);
    const double scale = 0.15 * r[0] + 0.01;
    Rot(r[1], r[2], scale, fx::Radians(r[3]), image[2]);
    Rot(r[1], r[2], scale, fx::Radians(r[3]), image[2]);
    r[0] += 1;
    fx::StepRecord(r);
  }
  fx::Untint();

  Add(glow);
  for (int x : {60, 580}) {
    Rot(x, 60, 1.0, 0.0, image[0]);
    Rot(x, 60, 1.0, 0.0, image[0]);
  }
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 30, 130, 5, {1, 2});
  fx::CueEvery(*this, f, 30, kLast310, 5, {3});
  return fx::EndFrame(f, kLast310);
}

// ---- Spell 311: a ring of leaves and a red swirl -------------------------------------------

namespace spells_enemy310 {

constexpr int kLast311 = 100;
// Ring records: age, x, y, heading, speed (always 0), kind.
constexpr int kRingWords311 = 6;
constexpr int kRing311 = 36;
// Swirl records from work[1000]: age, x, y, heading, speed, turn (0 right, 1
// left).
constexpr int kSwirlBase311 = 1000;
constexpr int kSwirlWords311 = 6;
constexpr int kSwirl311 = 200;
constexpr int kSwirlBatch311 = 50;
constexpr int kSwirlFrames311[4] = {30, 40, 50, 60};

}  // namespace spells_enemy310

CSpell311::CSpell311(CBattle* b) {
  fx::Setup(*this, b, "樹海の渦", spells_enemy310::kRow311);
  fx::LoadImages(*this, {"img/Spell_Spell56_Graph1.png", "img/Spell_Spell56_Graph0.png", "img/Spell_Spell18_Graph0.png",
                         "img/Spell_Spell7_Graph4.png", "img/Spell_Spell8_Graph1.png"});
  fx::LoadSounds(*this,
                 {fx::SoundT("_power001"), "wav/shoot08.wav", fx::SoundM("-マジカル14"), fx::SoundT("_sonic005")});
}

int CSpell311::Play(int f) {
  using namespace spells_enemy310;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast311));
  const int glow = 2000 - 20 * f;
  const fx::Pool ring = fx::MakePool(*this, 0, kRingWords311, kRing311);
  if (f == 30) {
    for (int i = 0; i < kRing311; ++i) {
      int* r = ring[i];
      const double a = fx::Radians(20 * i);
      r[0] = 1;
      r[1] = static_cast<int>(320 + 60 * std::cos(a));
      r[2] = static_cast<int>(240 + 60 * std::sin(a));
      r[3] = i < kRing311 / 2 ? 20 * i - 90 : 20 * i + 90;
      r[4] = 0;
      r[5] = i < kRing311 / 2 ? 0 : 1;
    }
  }
  // Both kinds shrink through zero and on: the kit is handed the negative
  // scales.
  for (int i = 0; i < kRing311; ++i) {
    int* r = ring[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(glow);
    if (r[5] == 0) {
      Rot(r[1], r[2], 5.0 - 0.1 * age, fx::Radians(r[3]), image[2]);
    } else {
      Rot(r[1], r[2], 0.5 - 0.1 * age, fx::Radians(r[3] - 90), image[3]);
    }
    r[0] = age + 1;
  }

  const fx::Pool swirl = fx::MakePool(*this, kSwirlBase311, kSwirlWords311, kSwirl311);
  for (int n = 0; n < 4; ++n) {
    if (f != kSwirlFrames311[n]) continue;
    for (int i = kSwirlBatch311 * n; i < kSwirlBatch311 * (n + 1); ++i) {
      int* r = swirl[i];
      r[0] = 1;
      r[1] = 320;
      r[2] = 240;
      r[3] = RandomUpTo(359);
      r[4] = 12;
      r[5] = n % 2;
    }
  }
  fx::Tint(255, 100, 100);
  for (int i = 0; i < kSwirl311; ++i) {
    int* r = swirl[i];
    if (r[0] < 1) continue;
    Add(glow);
    Rot(r[1], r[2], 0.1 + 0.03 * r[0], 0.1 * f, image[4]);
    r[0] += 1;
    fx::StepRecord(r);
    r[3] += r[5] == 0 ? 5 : -5;
  }
  fx::Untint();
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast311);
}

// ---- Spell 312: seven coloured orbs, sparks from above and bolts turning on the party ------

namespace spells_enemy310 {

constexpr int kLast312 = 150;
constexpr int kOrbY312[7] = {230, 220, 210, 200, 210, 220, 230};
constexpr ScreenPos Orb312(int g) { return {230 + 30 * g, kOrbY312[g]}; }
// Bolts: age, x, y, heading, speed, colour, turned.
constexpr int kBoltWords312 = 7;
constexpr int kBolts312 = 100;
constexpr int kBoltFrame312 = 50;
// Sparks from work[1000]: age, x, y, heading, speed, colour.
constexpr int kSparkBase312 = 1000;
constexpr int kSparkWords312 = 6;
constexpr int kSparks312 = 1000;
constexpr int kSparkLife312 = 50;

}  // namespace spells_enemy310

CSpell312::CSpell312(CBattle* b) {
  fx::Setup(*this, b, "七彩の雷", spells_enemy310::kRow312);
  fx::LoadImages(*this, {"img/Spell_Spell312_Graph0.png", "img/Spell_Spell0_Graph0.png",
                         "img/Spell_Spell312_Graph2.png", "img/Spell_Spell308_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundT("_gun002"), "wav/warp01.wav", "wav/warp02.wav", "wav/00.wav", "wav/gun11.wav",
                         "wav/warp01_a.wav", "wav/eco00_r.wav", fx::SoundT("_laser002")});
}

int CSpell312::Play(int f) {
  using namespace spells_enemy310;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast312));
  if (f < 30) return fx::EndFrame(f, kLast312);
  const int glow = 3000 - 20 * f;
  for (int g = 0; g < 7; ++g) {
    TintedAdd(glow, g);
    Rot(Orb312(g).x, Orb312(g).y, 1.5, 0.1 * f, image[0]);
  }
  fx::Untint();
  Add(255 - 25 * (f - 30));
  Rot(320, 200, 0.5 + 3 * (f - 30), 0.0, image[1]);

  // Nine bolts fan out from each orb on frame 50.
  const fx::Pool bolts = fx::MakePool(*this, 0, kBoltWords312, kBolts312);
  if (f == kBoltFrame312) {
    for (int i = 0; i < 63; ++i) {
      int* r = bolts[i];
      const int g = i / 9;
      r[0] = 1;
      r[1] = Orb312(g).x;
      r[2] = Orb312(g).y;
      r[3] = 150 + 30 * (i % 9);
      r[4] = 11;
      r[5] = g;
      r[6] = 0;
    }
  }
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase312, kSparkWords312, kSparks312);
  if (f % 2 == 0) {
    for (int k = 0; k < 12; ++k) {
      int* r = sparks.SpawnFirstFree();
      if (r == nullptr) break;
      const int j = k % 6;
      r[1] = 320;
      r[2] = -100;
      r[3] = k < 6 ? 60 * j + f : 60 * j - f;
      r[4] = 14;
      r[5] = ((f - 30) / 2) % 7;
    }
  }
  // The sparks' scale follows the frame, not their age.
  const double sparkScale = 1.0 + 0.03 * (f - 50);
  for (int i = 0; i < kSparks312; ++i) {
    int* r = sparks[i];
    if (r[0] < 1 || r[0] > kSparkLife312) continue;
    TintedAdd(glow, r[5]);
    Rot(r[1], r[2], sparkScale, fx::Radians(r[3]), image[3]);
    r[0] += 1;
    fx::StepRecord(r);
  }
  fx::Untint();
  // A bolt that leaves by a side or the top turns once toward the party.
  for (int i = 0; i < kBolts312; ++i) {
    int* r = bolts[i];
    if (r[0] < 1) continue;
    fx::Alpha(glow);
    fx::RainbowTint(r[5]);
    Rot(r[1], r[2], 1.0 + 0.03 * r[0], fx::Radians(r[3]), image[2]);
    r[0] += 1;
    fx::StepRecord(r);
    if (r[6] == 0 && (r[1] < -20 || r[1] > 660 || r[2] < -20)) {
      r[3] = fx::Degrees(std::atan2(480 - r[2], 320 - r[1]));
      r[6] = 1;
    }
  }
  fx::Untint();
  fx::Cue(*this, f, 30, {0, 1, 3, 4, 5, 7});
  fx::Cue(*this, f, kBoltFrame312, {2, 5, 6});
  if (f != kBoltFrame312) fx::CueEvery(*this, f, 34, 130, 4, {5});
  return fx::EndFrame(f, kLast312);
}

// ---- Spell 313: orbs circling the target, shedding trails and dots -------------------------

namespace spells_enemy310 {

constexpr int kLast313 = 130;
// Orbs: age, x, y, angle.
constexpr int kOrbWords313 = 4;
constexpr int kOrbs313 = 10;
// Trails from work[1000]: age, x, y, heading, colour; freed off the screen.
constexpr int kTrailBase313 = 1000;
constexpr int kTrailWords313 = 5;
constexpr int kTrails313 = 1000;
// Dots from work[6000]: age, x, y, heading; never freed.
constexpr int kDotBase313 = 6000;
constexpr int kDotWords313 = 4;
constexpr int kDots313 = 300;
constexpr int kTrailTint313[2][3] = {{255, 128, 128}, {128, 128, 255}};

}  // namespace spells_enemy310

CSpell313::CSpell313(CBattle* b) {
  fx::Setup(*this, b, "魔星の環", spells_enemy310::kRow313);
  fx::LoadImages(*this,
                 {"img/Spell_Spell312_Graph0.png", "img/Spell_Spell312_Graph2.png", "img/Spell_Spell308_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundT("_power001"), fx::SoundT("_sonic004"), "wav/hit_p09.wav", "wav/バン.wav",
                         "wav/warp01.wav", "wav/warp02.wav"});
}

int CSpell313::Play(int f) {
  using namespace spells_enemy310;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast313));
  const int glow = 2600 - 20 * f;
  const ScreenPos p = fx::TargetPartyPoint(*this);
  const fx::Pool orbs = fx::MakePool(*this, 0, kOrbWords313, kOrbs313);
  const fx::Pool trails = fx::MakePool(*this, kTrailBase313, kTrailWords313, kTrails313);
  const fx::Pool dots = fx::MakePool(*this, kDotBase313, kDotWords313, kDots313);
  if (f == 30) {
    for (int i = 0; i < kOrbs313; ++i) {
      int* r = orbs[i];
      r[0] = 1;
      r[1] = static_cast<int>(p.x + 50 * std::cos(fx::Radians(36 * i)));
      r[2] = static_cast<int>(p.y + 50 * std::sin(fx::Radians(36 * i)));
      r[3] = 36 * i;
    }
  }
  fx::Tint(128, 128, 255);
  for (int i = 0; i < kOrbs313; ++i) {
    int* r = orbs[i];
    if (r[0] < 1) continue;
    Add(glow);
    Rot(r[1], r[2], 0.6, 0.1 * f, image[0]);
    // The orbs circle the target on a radius that grows a pixel a frame.
    r[0] += 1;
    r[1] = static_cast<int>(p.x + (r[0] + 50) * std::cos(fx::Radians(r[3])));
    r[2] = static_cast<int>(p.y + (r[0] + 50) * std::sin(fx::Radians(r[3])));
    r[3] += 3;
    if (r[0] % 2 == 0) {
      const int turns[4][2] = {{-56, 0}, {-64, 0}, {56, 1}, {64, 1}};
      for (const auto& t : turns) {
        int* trail = trails.SpawnFirstFree();
        if (trail == nullptr) continue;
        trail[1] = r[1];
        trail[2] = r[2];
        trail[3] = r[3] + t[0];
        trail[4] = t[1];
      }
    }
    if (r[0] % 6 == 0) {
      if (int* dot = dots.SpawnFirstFree()) {
        dot[1] = r[1];
        dot[2] = r[2];
        dot[3] = r[3] - 180;
      }
    }
  }
  fx::Untint();
  for (int i = 0; i < kTrails313; ++i) {
    int* r = trails[i];
    if (r[0] < 1) continue;
    const int* tint = kTrailTint313[r[4]];
    fx::Tint(tint[0], tint[1], tint[2]);
    Add(glow);
    Rot(r[1], r[2], 1.5, fx::Radians(r[3]), image[1]);
    r[0] += 1;
    r[1] += fx::StepX(24, r[3]);
    r[2] += fx::StepY(24, r[3]);
    if (r[1] < -20 || r[1] > 660 || r[2] < -20 || r[2] > 500) r[0] = 0;
  }
  fx::Untint();
  for (int i = 0; i < kDots313; ++i) {
    int* r = dots[i];
    if (r[0] < 1) continue;
    Add(glow);
    Rot(r[1], r[2], 0.2, 0.0, image[2]);
    r[0] += 1;
    r[1] += fx::StepX(8, r[3]);
    r[2] += fx::StepY(8, r[3]);
  }
  fx::Cue(*this, f, 30, {0, 1, 2, 3, 4, 5});
  fx::CueEvery(*this, f, 37, 100, 7, {2, 4, 5});
  return fx::EndFrame(f, kLast313);
}

// ---- Spell 314: crossing beams and drifting frost under a blue veil ------------------------

namespace spells_enemy310 {

constexpr int kLast314 = 120;
// The standard schedule, drawn with the gray screen under a blue tint.
constexpr fx::Dim BlueVeil314() {
  fx::Dim d = fx::StandardDim(kLast314);
  d.screen = fx::Screen::Gray;
  d.tint[0] = 128, d.tint[1] = 128, d.tint[2] = 255;
  return d;
}
// Flakes: age, x, y, heading, speed, spin, growth, size (hundredths).
constexpr int kWords314 = 8;
constexpr int kFlakes314 = 120;

void RollFlake314(int* r, int f, int growthBase) {
  r[0] = 1;
  r[1] = RandomUpTo(640);
  r[2] = RandomUpTo(400);
  r[3] = RandomUpTo(360);
  r[4] = RandomUpTo(5) + 5;
  r[5] = fx::WithRandomSign(RandomUpTo(2) + 1);
  r[6] = RandomUpTo(14) - growthBase;
  r[7] = f - 30;
  r[7] += RandomUpTo(40);
}

}  // namespace spells_enemy310

CSpell314::CSpell314(CBattle* b) {
  fx::Setup(*this, b, "凍てつく霧雨", spells_enemy310::kRow314);
  fx::LoadImages(*this, {"img/Spell_Spell177_Graph0.png", "img/Spell_Spell314_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル15"), fx::SoundM("-属性-水04"), fx::SoundM("-属性-水13")});
}

int CSpell314::Play(int f) {
  using namespace spells_enemy310;
  fx::DrawBackdrop(*this, f, BlueVeil314());
  if (f >= 30) {
    Add(f < 110 ? 100 : 100 - 10 * (f - 110));
    Rot(4 * f + 120, 240, 2.8, fx::Radians(90), image[0]);
    Rot(520 - 4 * f, 240, 2.8, fx::Radians(270), image[0]);
  }
  const fx::Pool flakes = fx::MakePool(*this, 0, kWords314, kFlakes314);
  if (f >= 30 && f <= 89) {
    RollFlake314(flakes[f - 30], f, 6);
    RollFlake314(flakes[f + 20], f, 8);
  }
  for (int i = 0; i < kFlakes314; ++i) {
    int* r = flakes[i];
    const int age = r[0];
    if (age < 1) continue;
    if (age <= 20) {
      Add(12 * age);
    } else {
      fx::Alpha(240 - 12 * (age - 20));
    }
    Rot(r[1], r[2], r[7] / 100.0, fx::Radians(r[3]), image[1]);
    r[0] = age + 1;
    fx::StepRecord(r);
    r[3] += r[5];
    r[7] += r[6];
  }
  fx::Cue(*this, f, 0, {2});
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 40, {1});
  return fx::EndFrame(f, kLast314);
}

// ---- Spell 315: a core, closing pillars and spreading rings --------------------------------

namespace spells_enemy310 {

constexpr int kLast315 = 110;
// Pillars: age, x, y, angle, radius, step.
constexpr int kPillarWords315 = 6;
constexpr int kPillars315 = 14;
// Rings from work[9000]: one word, the age; five records, four ever used.
constexpr int kRingBase315 = 9000;
constexpr int kRings315 = 5;

}  // namespace spells_enemy310

CSpell315::CSpell315(CBattle* b) {
  fx::Setup(*this, b, "魔封の柱", spells_enemy310::kRow315);
  fx::LoadImages(*this, {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell5_Graph0.png", "img/Spell_Spell3_Graph13.png",
                         "img/Spell_Spell67_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundT("_power001"), "wav/power04.wav", "wav/01.wav", "wav/00.wav", "wav/power04.wav",
                         fx::SoundM("-属性-闇02"), "wav/warp01.wav", "wav/warp02.wav", "wav/eco00_r.wav",
                         fx::SoundM("-属性-炎05")});
}

int CSpell315::Play(int f) {
  using namespace spells_enemy310;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast315));
  if (f >= 30) {
    Add(f < 80 ? 10 * (f - 30) : 300 - 10 * (f - 80));
    Rot(320, 240, 3.0 + 0.05 * (f - 30), 0.0, image[2]);
    Rot(320, 240, 3.0 + 0.05 * (f - 30), 0.0, image[2]);
    Rot(320, 240, 0.3 + 0.007 * (f - 30), 0.15 * f, image[1]);
  }
  // The pillars close in on the centre, pass it at frame 60 and open out again.
  const fx::Pool pillars = fx::MakePool(*this, 0, kPillarWords315, kPillars315);
  if (f == 30) {
    for (int i = 0; i < kPillars315; ++i) {
      int* r = pillars[i];
      r[0] = 1;
      r[1] = static_cast<int>(320 + 120 * std::cos(fx::Radians(20 * i)));
      r[2] = 240;
      r[3] = 20 * i;
      r[4] = 120;
      r[5] = -4;
    }
  }
  for (int i = 0; i < kPillars315; ++i) {
    int* r = pillars[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(1100 - 10 * f);
    Rot(r[1], r[2], age < 50 ? 1.5 : 1.5 + 0.1 * (age - 50), 1.57, image[0]);
    r[0] = age + 1;
    r[1] = static_cast<int>(320 + r[4] * std::cos(fx::Radians(r[3])));
    r[3] += 8;
    r[4] += r[5];
  }
  const fx::Pool rings = fx::MakePool(*this, kRingBase315, 1, kRings315);
  if (f == 30 || f == 40 || f == 50 || f == 60) rings.SpawnFirstFree();
  for (int i = 0; i < kRings315; ++i) {
    int* r = rings[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(400 - 10 * a);
    fx::Quad(image[3], 120.0f, 320.0f, 240.0f, 0.1f * static_cast<float>(f), static_cast<float>(0.2 * a),
             static_cast<float>(0.06 * a));
    r[0] = a + 1;
  }
  fx::Cue(*this, f, 30, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  return fx::EndFrame(f, kLast315);
}

// ---- Spell 316: a healing rain on an ally --------------------------------------------------

namespace spells_enemy310 {

constexpr int kLast316 = 100;
// Drops: age, x, y, fall, size (tenths, cut to whole units).
constexpr int kDropWords316 = 5;
constexpr int kDrops316 = 100;
// Streaks from work[1000]: age, x, y, low rise, high rise, width.
constexpr int kStreakBase316 = 1000;

}  // namespace spells_enemy310

CSpell316::CSpell316(CBattle* b) {
  fx::Setup(*this, b, "癒しの雨", spells_enemy310::kRow316);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell4_Graph5.png", "img/Spell_Spell73_Graph0.png",
                         "img/Spell_Spell10_Graph1.png"});
  fx::LoadSounds(*this, {"wav/00.wav", "wav/warp01.wav", "wav/warp02.wav"});
}

int CSpell316::Play(int f) {
  using namespace spells_enemy310;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast316));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  if (f >= 30) {
    Add(1000 - 10 * f);
    Rot(e.x, e.y - 400, 3.5 + 0.04 * (f - 30), 0.0, image[0]);
  }
  const fx::Pool drops = fx::MakePool(*this, 0, kDropWords316, kDrops316);
  if (f >= 30 && f <= 60) {
    int* r = drops[f - 30];
    r[0] = 1;
    r[1] = e.x + RandomUpTo(120) - 60;
    r[2] = e.y - 300;
    r[3] = RandomUpTo(4) + 4;
    r[4] = RandomUpTo(12) + 6;
  }
  // A drop's scale is its size in whole tenths: sizes below 10 draw nothing.
  for (int i = 0; i < kDrops316; ++i) {
    int* r = drops[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(255 - 4 * age);
    Rot(r[1], r[2], r[4] / 10, 0.1 * age, image[1]);
    r[0] = age + 1;
    r[2] += r[3];
  }
  fx::Tint(255, 180, 180);
  fx::DrawSurgeRings(f, e.x, e.y + 80, image[2]);
  fx::None();
  fx::Untint();
  const fx::Pool streaks = fx::MakePool(*this, kStreakBase316, fx::kSurgeStreakWords, fx::kSurgeStreaks);
  fx::StartSurgeStreak(streaks, f, e.x, e.y + 80);
  if (f >= 30) fx::DrawSurgeStreaks(streaks, image[3]);
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, kLast316);
}

// ---- Spell 317: spinning discs, a widening glow and the ray fan ----------------------------

namespace spells_enemy310 {

constexpr int kLast317 = 120;
constexpr int kFade317 = 100;  // the discs fade out and the screen whitens from here

// The ten discs: scale, turn direction (+1 with the frame, -1 against) and
// how fast each brightens.
struct Disc317 {
  double scale;
  int turn;
  int rise;
};
constexpr Disc317 kDiscs317[10] = {{0.35, -1, 10}, {0.45, 1, 20}, {0.6, -1, 20}, {0.8, 1, 30},  {1.0, -1, 30},
                                   {1.2, 1, 40},   {1.4, -1, 40}, {1.6, 1, 50},  {1.8, -1, 50}, {2.0, 1, 60}};
// The four rings of image 3: growth a frame and turn direction.
constexpr double kRingGrowth317[4] = {0.06, 0.1, 0.15, 0.22};

}  // namespace spells_enemy310

CSpell317::CSpell317(CBattle* b) {
  fx::Setup(*this, b, "霊光の渦", spells_enemy310::kRow317);
  fx::LoadImages(*this,
                 {"img/Spell_Spell31_Graph0.png", "img/Spell_Spell31_Graph1.png", "img/Spell_Spell215_Graph3.png",
                  "img/Spell_Spell67_Graph0.png", "img/Spell_Spell133_Graph2.png"});
  fx::LoadSounds(*this,
                 {fx::SoundT("_power000"), fx::SoundM("-マジカル14"), fx::SoundT("_laser000"), "wav/cursor25.wav"});
}

int CSpell317::Play(int f) {
  using namespace spells_enemy310;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast317));
  if (f >= 30) {
    for (const Disc317& d : kDiscs317) {
      Add(f < kFade317 ? d.rise * (f - 30) : 255 - 12 * (f - kFade317));
      Rot(320, 240, d.scale, 0.1 * d.turn * f, image[2]);
    }
  }
  if (f >= 45) {
    Add(255);
    const double scale = 0.5 + 0.06 * (f - 45);
    Rot(320, 240, scale, 0.0, image[0]);
    Rot(320, 240, scale, 0.06 * f, image[1]);
    Rot(320, 240, scale, -0.06 * f, image[1]);
  }
  if (f >= 30) {
    Add(12 * (f - 30));
    for (int k = 0; k < 4; ++k)
      Rot(320, 240, 0.5 + kRingGrowth317[k] * (f - 30), (k % 2 == 0 ? 0.06 : -0.06) * f, image[3]);
  }
  if (f >= 38) {
    Add(700 - 10 * (f - 38));
    for (int i = 0; i < 8; ++i) Rot(320, 240, 1.0, fx::FanAngle(i, f), image[4]);
  }
  if (f >= kFade317) fx::Flash(*this, 12 * (f - kFade317), 1);
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 30, 100, 5, {2, 3});
  return fx::EndFrame(f, kLast317);
}

// ---- Spell 318: orbs flung from the caster, each leaving a trail ---------------------------

namespace spells_enemy310 {

constexpr int kLast318 = 210;
// Orbs: age, x, y, heading, speed, picture. Never freed; drawn while young.
constexpr int kOrbWords318 = 6;
constexpr int kOrbs318 = 100;
constexpr int kOrbLife318 = 50;
constexpr int kOrbSpeed318 = 14;
// Trails: the same layout from work[1000], freed once off the screen.
constexpr int kTrailBase318 = 1000;
constexpr int kTrails318 = 1000;
constexpr int kTrailLife318 = 40;

}  // namespace spells_enemy310

CSpell318::CSpell318(CBattle* b) {
  fx::Setup(*this, b, "魔闘連撃", spells_enemy310::kRow318);
  fx::LoadImages(*this,
                 {"img/Spell_Spell10_Graph1.png", "img/Spell_Spell29_Graph1.png", "img/Spell_Spell3_Graph13.png",
                  "img/Spell_Spell21_Graph0.png", "img/Spell_Spell2_Graph0.png", "img/Spell_Spell16_Graph0.png"});
  // The third sound is loaded with the set and never played.
  fx::LoadSounds(*this, {"wav/power32.wav", "wav/warp02.wav", fx::SoundM("-マジカル30")});
}

int CSpell318::Play(int f) {
  using namespace spells_enemy310;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast318));
  if (f < 30) return fx::EndFrame(f, kLast318);
  const ScreenPos c = fx::CasterPoint(*this);

  const int p = (f - 30) % 10;
  Add(200 - 20 * p);
  Rot(c.x, c.y, 0.5 + 0.2 * p, 0.0, image[4]);
  Rot(c.x, c.y, 0.1 + 0.1 * p, 0.0, image[5]);

  // Four orbs every tenth frame, two pairs turning opposite ways.
  const fx::Pool orbs = fx::MakePool(*this, 0, kOrbWords318, kOrbs318);
  if ((f - 30) % 10 == 0) {
    const int n = (f - 30) / 10;
    const int t = f - 30;
    const int headings[4] = {-t, 90 + t, 180 - t, 270 + t};
    for (int j = 0; j < 4; ++j) {
      int* r = orbs[4 * n + j];
      r[0] = 1;
      r[1] = c.x;
      r[2] = c.y;
      r[3] = headings[j];
      r[4] = kOrbSpeed318;
      r[5] = j % 2;
    }
  }

  const fx::Pool trails = fx::MakePool(*this, kTrailBase318, kOrbWords318, kTrails318);
  for (int i = 0; i < kOrbs318; ++i) {
    int* r = orbs[i];
    if (r[0] < 1 || r[0] > kOrbLife318) continue;
    Add(255);
    Rot(r[1], r[2], 2.0, 0.0, image[r[5]]);
    r[0] += 1;
    fx::StepRecord(r);
    if (int* t = trails.SpawnFirstFree()) {
      t[1] = r[1];
      t[2] = r[2];
      t[3] = r[3] - 90;
      t[4] = 1;
      t[5] = r[5] + 2;
    }
  }

  for (int i = 0; i < kTrails318; ++i) {
    int* r = trails[i];
    if (r[0] < 1 || r[0] > kTrailLife318) continue;
    Add(255);
    Rot(r[1], r[2], 0.32, 0.0, image[r[5]]);
    r[0] += 1;
    fx::StepRecord(r);
    r[4] += 1;
    if (r[1] < -10 || r[1] > 650 || r[2] < -10 || r[2] > 490) r[0] = 0;
  }

  fx::CueEvery(*this, f, 30, kLast318, 10, {0, 1});
  return fx::EndFrame(f, kLast318);
}
