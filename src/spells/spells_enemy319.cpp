#include "spells/spells_enemy319.h"

#include "battle/battle.h"
#include "battle/enemy.h"
#include "kit/kit.h"
#include "spells/battle_changes.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/summon_tables.h"

using fx::Add;
using fx::Rot;

namespace spells_enemy319 {

// clang-format off
constexpr fx::Row kRow319 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 200, .accuracy = 999999,
                             .gaugeAfter = 4000};
constexpr fx::Row kRow320 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 150,
                             .spiritRate = 50, .power = 100, .multiplier = 200, .accuracy = 999999,
                             .element = ElementMagic, .gaugeAfter = 3000};
constexpr fx::Row kRow321 = {.accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, 50}, {BuffDefense, 50}, {BuffMagic, 50}, {BuffSpirit, 50}})};
constexpr fx::Row kRow322 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 200, .accuracy = 999999,
                             .gaugeAfter = 4000};
constexpr fx::Row kRow323 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 150, .accuracy = 999999,
                             .element = ElementHeat, .gaugeAfter = 3000};
constexpr fx::Row kRow324 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 200,
                             .defenseRate = 50, .power = 100, .multiplier = 100, .accuracy = 999999,
                             .element = ElementWind, .gaugeAfter = 2000};
constexpr fx::Row kRow325 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 130, .accuracy = 999999,
                             .element = ElementHeat, .gaugeAfter = 10000};
constexpr fx::Row kRow326 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 130, .accuracy = 999999,
                             .element = ElementHeat, .gaugeAfter = 5000};
constexpr fx::Row kRow327 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 150,
                             .defenseRate = 50, .power = 100, .multiplier = 150, .accuracy = 999999,
                             .element = ElementWind, .gaugeAfter = 10000};
// clang-format on

// Two copies of a picture turning opposite ways as they grow and fade, the
// core of several hits: add 600 - 20c at 0.4 + grow1 c, then add 600 - 25c at
// 0.3 + grow2 c.
void TwinSpin(int x, int y, int c, double grow1, double grow2, int image) {
  Add(600 - 20 * c);
  Rot(x, y, 0.4 + grow1 * c, 0.06 * c, image);
  Add(600 - 25 * c);
  Rot(x, y, 0.3 + grow2 * c, -0.06 * c, image);
}

}  // namespace spells_enemy319

// ---- Spell 319: rings of needles from the caster, every fourth frame -----------------------

namespace spells_enemy319 {

constexpr int kLast319 = 160;
// Needles: age, x, y, heading, speed, size in tenths. Never freed.
constexpr int kNeedleWords319 = 6;
constexpr int kNeedles319 = 1500;
constexpr int kNeedlesPerRing319 = 20;
constexpr int kNeedleLife319 = 30;
constexpr int kRingEvery319 = 4;

}  // namespace spells_enemy319

CSpell319::CSpell319(CBattle* b) {
  fx::Setup(*this, b, "千本針", spells_enemy319::kRow319);
  fx::LoadImages(*this, {"img/Spell_Spell68_Graph1.png", "img/Spell_Spell2_Graph0.png"});
  fx::LoadSounds(*this, {"wav/cursor25.wav", "wav/chari15_a.wav", "wav/chari15_b.wav"});
}

int CSpell319::Play(int f) {
  using namespace spells_enemy319;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast319));
  const fx::Pool pool = fx::MakePool(*this, 0, kNeedleWords319, kNeedles319);
  // Each ring is turned by one roll and is faster and larger than the last.
  const bool ring = f >= 30 && (f - 30) % kRingEvery319 == 0;
  if (ring) {
    const int n = (f - 30) / kRingEvery319;
    const ScreenPos c = fx::CasterPoint(*this);
    const int turn = RandomUpTo(359);
    for (int i = 0; i < kNeedlesPerRing319; ++i) {
      int* r = pool[kNeedlesPerRing319 * n + i];
      r[0] = 1;
      r[1] = c.x;
      r[2] = c.y;
      r[3] = 18 * i + turn;
      r[4] = 20 + n;
      r[5] = 10 + 2 * n;
    }
  }
  for (int i = 0; i < kNeedles319; ++i) {
    int* r = pool[i];
    if (r[0] < 1 || r[0] > kNeedleLife319) continue;
    Add(255);
    Rot(r[1], r[2], r[5] / 10.0, fx::Radians(r[3]), image[0]);
    r[0] += 1;
    fx::StepRecord(r);
  }
  if (ring) {
    for (int j : {0, 1, 2}) fx::Sound(*this, j);
  }
  return fx::EndFrame(f, kLast319);
}

// ---- Spell 320: discs closing on the target, then a burst of rays and sparks ---------------

namespace spells_enemy319 {

constexpr int kLast320 = 76;
constexpr int kHit320 = 38;
constexpr int kSparkBase320 = 100;
constexpr int kSparks320 = 300;
// How fast each of the eight rays fades, in drawing order.
constexpr int kRayFades320[8] = {20, 25, 22, 30, 20, 25, 22, 30};

}  // namespace spells_enemy319

CSpell320::CSpell320(CBattle* b) {
  fx::Setup(*this, b, "魔光穿", spells_enemy319::kRow320);
  fx::LoadImages(*this,
                 {"img/Spell_Spell46_Graph0.png", "img/Spell_Spell10_Graph0.png", "img/Spell_Spell133_Graph2.png",
                  "img/Spell_Spell3_Graph13.png", "img/Spell_Spell46_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル14"), fx::SoundT("_slash003"), fx::SoundT("_hit003")});
}

int CSpell320::Play(int f) {
  using namespace spells_enemy319;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast320));
  const ScreenPos t = fx::TargetPartyPoint(*this);
  const int c = f - kHit320;
  if (f >= 30 && f < kHit320) {
    // Unblended, whatever the parameter says: the discs are drawn solid.
    SetBlend(fx::BlendNone, 100 + 20 * (f - 30));
    Rot(t.x, t.y, 5.2 - 0.6 * (f - 30), 0.04 * f, image[1]);
    Rot(t.x, t.y, 4.2 - 0.6 * (f - 30), -0.04 * f, image[1]);
  }
  if (f >= kHit320) {
    TwinSpin(t.x, t.y, c, 0.08, 0.1, image[0]);
    for (int i = 0; i < 8; ++i) {
      Add(600 - kRayFades320[i] * c);
      Rot(t.x, t.y, 1.0, fx::FanAngle(i, f), image[2]);
    }
  }
  if (f == kHit320) fx::SparkBurst(*this, kSparkBase320, 0, t.x, t.y);
  fx::DrawBurstSparks(*this, kSparkBase320, 0, kSparks320, fx::kAnyAge, image[3]);
  if (f >= kHit320) {
    Add(559 - 8 * f);
    for (int k : {4, 1}) {
      Rot(t.x, t.y, 0.2 + 0.3 * c, 0.0, image[k]);
      Rot(t.x, t.y, 0.2 + 0.5 * c, 0.0, image[k]);
      Rot(t.x, t.y, 0.2 + 0.8 * c, 3.14, image[k]);
    }
    fx::Flash(*this, 424 - 8 * f, 1);
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, kHit320, {1, 2});
  return fx::EndFrame(f, kLast320);
}

// ---- Spell 321: kind 108 rises out of the screen and kind 109 takes slot 0 -----------------

namespace spells_enemy319 {

constexpr int kLast321 = 200;
// The picture stands where the scripted battle puts kind 108: enemy slot 0.
constexpr ScreenPos kStand321 = summons::kNewFormStand;
constexpr int kReplaceFrame321 = 100;

// The white box: a line widening sideways from frame 30 that opens up and
// down from frame 38, full strength from 56 and fading over 160-199.
void WhiteBox321(int f) {
  if (f < 30 || f > 199) return;
  Add(f <= 159 ? 10 * (f - 30) : 255 - 6 * (f - 160));
  const int open = f >= 38 ? 10 * (f - 38) : 0;
  DrawRect(320 - 40 * (f - 30), 178 - open, 320 + 40 * (f - 30), 182 + open, ColorOf(255, 255, 255), 1);
}

}  // namespace spells_enemy319

CSpell321::CSpell321(CBattle* b) {
  fx::Setup(*this, b, "変貌", spells_enemy319::kRow321);
  fx::LoadImages(*this, {"img/Spell_Spell321_Graph0.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this,
                 {fx::SoundT("_power001"), fx::SoundM("-マジカル14"), fx::SoundT("_power000"), "wav/warp02.wav"});
}

int CSpell321::Play(int f) { return PlayReplacement(*this, f, summons::kNewForm321); }

int PlayReplacement(CSpell& s, int f, int kind) {
  using namespace spells_enemy319;
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast321));
  WhiteBox321(f);
  const int x = kStand321.x, y = kStand321.y;
  if (f >= 70 && f <= 99) {
    fx::Tint(0, 0, 0);
    fx::Alpha(8 * (f - 70));
    Rot(x, y, 1.0, 0.0, s.image[0]);
    fx::Untint();
  }
  if (f >= 100 && f <= 129) {
    const int v = 8 * (f - 100);
    fx::Tint(v, v, v);
    fx::Alpha(255);
    Rot(x, y, 1.0, 0.0, s.image[0]);
    fx::Untint();
  }
  if (f >= 130 && f <= 159) {
    fx::Alpha(255);
    Rot(x, y - 10 * (f - 130), 1.0, 0.0, s.image[0]);
  }
  // Slot 0 is replaced whichever slot cast the spell.
  if (f == kReplaceFrame321) change::Replace(*s.battle, summons::kReplacedSlot, kind, kStand321);
  fx::Cue(s, f, 30, {0, 1});
  fx::Cue(s, f, 70, {2, 3});
  return fx::EndFrame(f, kLast321);
}

// ---- Spell 322: two wheels and two waves of rings and sparks over the party ----------------

namespace spells_enemy319 {

constexpr int kLast322 = 100;
// Spin totals of the two wheels, kept from frame to frame.
constexpr int kSpinA322 = 9999;
constexpr int kSpinB322 = 9998;
constexpr int kSparks322 = 480;
constexpr int kSparkLife322 = 34;
constexpr int kFirstWave322 = 240;  // wave 2's sparks follow wave 1's 240

// A wave over the front: per slot in order, its start frame and its sparks.
struct WaveSlot {
  int slot, start, firstSpark;
};
constexpr WaveSlot kWave1_322[4] = {{0, 55, 0}, {1, 57, 60}, {2, 58, 120}, {3, 59, 180}};
constexpr WaveSlot kWave2_322[4] = {{3, 65, 240}, {2, 67, 300}, {1, 69, 360}, {0, 71, 420}};

// A wheel turning ever faster: its total grows by (f - from) / 2 a frame; it
// fades in for 15 frames and then out.
int TurnWheel(int* total, int f, int from) {
  *total += (f - from) / 2;
  Add(f < from + 15 ? 20 * (f - from) : 250 - 12 * (f - (from + 15)));
  return *total;
}

void Wave322(CSpell& s, int f, const WaveSlot (&wave)[4], int image) {
  for (const WaveSlot& w : wave) {
    if (!fx::FrontHolds(s, w.slot) || f < w.start) continue;
    const ScreenPos p = fx::PartyPoint(w.slot);
    if (f == w.start) fx::SparkBurst(s, 0, w.firstSpark, p.x, p.y);
    fx::RingPair(w.slot, f, w.start, image);
  }
}

}  // namespace spells_enemy319

CSpell322::CSpell322(CBattle* b) {
  fx::Setup(*this, b, "双輪の波動", spells_enemy319::kRow322);
  fx::LoadImages(*this,
                 {"img/Spell_Spell52_Graph5.png", "img/Spell_Spell54_Graph3.png", "img/Spell_Spell18_Graph1.png",
                  "img/Spell_Spell46_Graph0.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell3_Graph13.png"});
  fx::LoadSounds(*this, {fx::SoundT("_laser000"), "wav/warp02.wav", "wav/gun11.wav"});
}

int CSpell322::Play(int f) {
  using namespace spells_enemy319;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast322));
  if (f >= 30) {
    const int a = TurnWheel(&work[kSpinA322], f, 30);
    for (int twice = 0; twice < 2; ++twice) Rot(280, 180, 1.0, fx::Radians(-(a - 90)), image[0]);
    TwinSpin(280, 180, f - 30, 0.05, 0.07, image[2]);
    Wave322(*this, f, kWave1_322, image[2]);
  }
  if (f >= 50) {
    const int b = TurnWheel(&work[kSpinB322], f, 50);
    Rot(360, 180, 1.0, fx::Radians(b - 90), image[1]);
    TwinSpin(360, 180, f - 50, 0.05, 0.07, image[3]);
    Wave322(*this, f, kWave2_322, image[3]);
  }
  fx::DrawBurstSparks(*this, 0, 0, kFirstWave322, kSparkLife322, image[4]);
  fx::DrawBurstSparks(*this, 0, kFirstWave322, kSparks322 - kFirstWave322, kSparkLife322, image[5]);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 50, {2, 0});
  return fx::EndFrame(f, kLast322);
}

// ---- Spell 323: the darkening alone (the factory never builds it) --------------------------

namespace spells_enemy319 {

constexpr int kLast323 = 60;

}  // namespace spells_enemy319

CSpell323::CSpell323(CBattle* b) {
  fx::Setup(*this, b, "焦熱の波", spells_enemy319::kRow323);
  fx::LoadImages(*this, {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"});
}

int CSpell323::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy319::kLast323));
  return fx::EndFrame(f, spells_enemy319::kLast323);
}

// ---- Spell 324: two flattened squares, a falling column and a shower of sparks -------------

namespace spells_enemy319 {

constexpr int kLast324 = 150;
constexpr int kTurn324 = 70;  // the squares swell again and the column falls from here
// Sparks: age, x, y, heading. They stand and fade out in ten frames.
constexpr int kSparkWords324 = 4;
constexpr int kSparks324 = 300;

// One square of image 0: its turn rate before and after the turn, and its
// (sx, sy) as a + b u, with u counting down to the turn and then up from it.
struct Square324 {
  float turnBefore, turnAfter;
  float sx, sxBefore, sxAfter;
  float sy, syBefore, syAfter;
};
constexpr Square324 kSquares324[2] = {
    {0.04f, 0.08f, 1.5f, 0.05f, 0.024f, 0.5f, 0.0166f, 0.008f},
    {-0.04f, -0.08f, 1.0f, 0.03f, 0.01f, 0.33f, 0.01f, 0.0033f},
};

}  // namespace spells_enemy319

CSpell324::CSpell324(CBattle* b) {
  fx::Setup(*this, b, "烈風陣", spells_enemy319::kRow324);
  fx::LoadImages(*this, {"img/Spell_Spell130_Graph1.png", "img/Spell_Spell56_Graph0.png", "img/Spell_Spell9_Graph6.png",
                         "img/Spell_Spell44_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル08"), "wav/バン.wav", "wav/shoot08.wav", "wav/gun11.wav"});
}

int CSpell324::Play(int f) {
  using namespace spells_enemy319;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast324));
  if (f >= 30) {
    const bool before = f < kTurn324;
    Add(before ? 8 * (f - 30) : 800 - 10 * (f - kTurn324));
    const float t = static_cast<float>(f - 30);
    const float u = static_cast<float>(before ? kTurn324 - f : f - kTurn324);
    for (const Square324& q : kSquares324) {
      const float angle = t * (before ? q.turnBefore : q.turnAfter);
      const float sx = q.sx + (before ? q.sxBefore : q.sxAfter) * u;
      const float sy = q.sy + (before ? q.syBefore : q.syAfter) * u;
      fx::Quad(image[0], 120.0f, 320.0f, 180.0f, angle, sx, sy);
    }
  }
  if (f >= kTurn324) {
    // One more copy of the column below each frame, down to y 460.
    Add(800 - 10 * (f - kTurn324));
    const int copies = f - kTurn324 + 1 < 7 ? f - kTurn324 + 1 : 7;
    for (int k = 0; k < copies; ++k) Rot(320, 220 + 40 * k, 3.0, 0.1 * f, image[1]);
  }
  const fx::Pool sparks = fx::MakePool(*this, 0, kSparkWords324, kSparks324);
  if (f >= 71 && f <= 137) {
    for (int q = 0; q < 3; ++q) {
      int* r = sparks[3 * (f - kTurn324) + q];
      const int roll = RandomUpTo(45);
      r[0] = 1;
      r[1] = 6 * roll;
      r[1] += RandomUpTo(40) + 165;
      r[2] = RandomUpTo(60) + 150;
      r[3] = -135 - 2 * roll;
    }
  }
  for (int i = 0; i < kSparks324; ++i) {
    int* r = sparks[i];
    if (r[0] < 1) continue;
    Add(250 - 25 * r[0]);
    Rot(r[1], r[2], 1.0, fx::Radians(r[3]), image[2]);
    Rot(r[1], r[2], 0.5, fx::Radians(r[3]), image[3]);
    r[0] += 1;
  }
  if (f >= kTurn324) fx::Flash(*this, 150 - 10 * (f - kTurn324), 1);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, kTurn324, {1, 3});
  fx::CueEvery(*this, f, 75, 137, 5, {2});
  return fx::EndFrame(f, kLast324);
}

// ---- Spells 325 and 326: explosions ringing out from the caster ----------------------------

namespace spells_enemy319 {

constexpr int kLast325 = 100;
// Explosions: age, x, y, size, heading. They stand where they were placed.
constexpr int kBase325 = 2000;
constexpr int kWords325 = 5;
constexpr int kBlasts325 = 500;
constexpr int kBlastLife325 = 40;

void Construct325(CSpell& s, CBattle* b, const fx::Row& row) {
  fx::Setup(s, b, "爆炎の輪", row);
  fx::LoadImages(s, {"img/Spell_Spell69_Graph0.png", "img/Spell_Spell69_Graph1.png", "img/Spell_Spell69_Graph2.png",
                     "img/Spell_Spell69_Graph3.png", "img/Spell_Spell3_Graph1.png", "img/Spell_Spell49_Graph11.png",
                     "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png", "img/Spell_Spell9_Graph4.png"});
  fx::LoadSounds(s, {"wav/バン.wav", fx::SoundT("_gun002"), fx::SoundM("-属性-炎01"), fx::SoundM("-属性-炎08"),
                     "wav/don14.wav", "wav/fire02.wav", "wav/mizu10_b.wav"});
}

int Play325(CSpell& s, int f) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast325));
  const fx::Pool blasts = fx::MakePool(s, kBase325, kWords325, kBlasts325);
  if (f >= 30 && f <= 62) {
    const ScreenPos c = fx::CasterPoint(s);
    for (int i = 0; i < 4; ++i) {
      int* r = blasts[4 * (f - 30) + i];
      r[0] = 1;
      r[1] = c.x;
      r[2] = c.y;
      r[3] = RandomUpTo(6) + 4;
      r[4] = RandomUpTo(359);
    }
  }
  if (f >= 30) {
    // A new explosion lands on a ring that widens 12 pixels a frame.
    const int radius = 130 + 12 * (f - 30);
    for (int i = 0; i < kBlasts325; ++i) {
      int* r = blasts[i];
      const int age = r[0];
      if (age < 1 || age > kBlastLife325) continue;
      if (age == 1) {
        r[1] += fx::StepX(radius, r[4]);
        r[2] += fx::StepY(radius, r[4]);
      }
      Add(age <= 20 ? 30 * age : 255 - 20 * (age - 20));
      Rot(r[1], r[2], 0.1 * age + r[3] / 10, 0.0, s.image[6]);
      Add(128 - 10 * age);
      Rot(r[1], r[2], 0.18 * age + 0.3, 0.0, s.image[7]);
      r[0] = age + 1;
    }
    fx::Flash(s, 200 - 10 * (f - 30), 1);
  }
  fx::Cue(s, f, 30, {0, 1, 2, 3, 4, 5, 6});
  fx::CueEvery(s, f, 35, 60, 5, {1});
  return fx::EndFrame(f, kLast325);
}

}  // namespace spells_enemy319

CSpell325::CSpell325(CBattle* b) { spells_enemy319::Construct325(*this, b, spells_enemy319::kRow325); }
int CSpell325::Play(int f) { return spells_enemy319::Play325(*this, f); }

CSpell326::CSpell326(CBattle* b) { spells_enemy319::Construct325(*this, b, spells_enemy319::kRow326); }
int CSpell326::Play(int f) { return spells_enemy319::Play325(*this, f); }

// ---- Spell 327: a beam falling down the target's column ------------------------------------

namespace spells_enemy319 {

constexpr int kLast327 = 100;
// Blobs: age, x, y, one set each frame, each 30 pixels below the last.
constexpr int kWords327 = 3;
constexpr int kBlobs327 = 100;
constexpr int kBlobLife327 = 60;

}  // namespace spells_enemy319

void LoadFallingBeam(CSpell& s) {
  fx::LoadImages(s, {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell11_Graph5.png",
                     "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(s, {"wav/greatBeam.wav", "wav/warp01.wav", "wav/warp02.wav", fx::SoundT("_sonic004")});
}

CSpell327::CSpell327(CBattle* b) {
  fx::Setup(*this, b, kBeamName327, spells_enemy319::kRow327);
  LoadFallingBeam(*this);
}

int CSpell327::Play(int f) { return PlayFallingBeam(*this, f); }

int PlayFallingBeam(CSpell& s, int f) {
  using namespace spells_enemy319;
  const int* image = s.image;
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast327));
  const fx::Pool blobs = fx::MakePool(s, 0, kWords327, kBlobs327);
  if (f >= 30) {
    int* r = blobs[f - 30];
    r[0] = 1;
    r[1] = fx::TargetPartyPoint(s).x;
    r[2] = 30 * (f - 30) - 40;
  }
  for (int i = 0; i < kBlobs327; ++i) {
    int* r = blobs[i];
    const int age = r[0];
    if (age < 1 || age > kBlobLife327) continue;
    const int x = r[1], y = r[2];
    const double turn = 0.1 * age;
    double outer, inner;
    int add, alpha;
    if (age <= 5) {
      add = 255, alpha = 200, outer = 0.4 * age, inner = 0.3 * age;
    } else if (age <= 15) {
      add = 255, alpha = 200, outer = 2 - 0.05 * (age - 6), inner = 1.5 - 0.05 * (age - 6);
    } else {
      add = alpha = 600 - 10 * age, outer = 1.5, inner = 1.0;
    }
    Add(add);
    Rot(x, y, outer, turn, image[0]);
    Rot(x, y, outer, turn, image[0]);
    fx::Alpha(alpha);
    Rot(x, y, inner, turn, image[1]);
    if (age <= 10) {
      Add(255 - 25 * age);
      Rot(x, y + 36, 0.5 * age, 0.0, image[2]);
      Rot(x, y + 32, 0.8 * age, 0.0, image[3]);
    }
    r[0] = age + 1;
  }
  fx::Cue(s, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast327);
}
