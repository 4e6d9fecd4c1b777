#include "spells/spells_enemy319.h"

#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

namespace {

using fx::Add;
using fx::Rot;

constexpr fx::Row kRow319 = {1, ScopeAll, 0, 100, 0, 50, 0, 100, 200, 999999, 0, 0, 0, 0, 0, 0, {}, ElementNone, 4000};
constexpr fx::Row kRow320 = {1, ScopeOne, 0, 0, 150, 0, 50, 100, 200, 999999, 0, 0, 0, 0, 0, 0, {}, ElementMagic, 3000};

}  // namespace

// ---- Spell 319: rings of needles from the caster, every fourth frame ----------------------

namespace {

constexpr int kLast319 = 160;
// Needles: age, x, y, heading, speed, size in tenths. Never freed.
constexpr int kNeedleWords319 = 6;
constexpr int kNeedles319 = 1500;
constexpr int kNeedlesPerRing319 = 20;
constexpr int kNeedleLife319 = 30;
constexpr int kRingEvery319 = 4;

}  // namespace

CSpell319::CSpell319(CBattle* b) {
  fx::Setup(*this, b, "千本針", kRow319);
  fx::LoadImages(*this, {"img/Spell_Spell68_Graph1.png", "img/Spell_Spell2_Graph0.png"});
  fx::LoadSounds(*this, {"wav/cursor25.wav", "wav/chari15_a.wav", "wav/chari15_b.wav"});
}

int CSpell319::Play(int f) {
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

namespace {

constexpr int kLast320 = 76;
constexpr int kHit320 = 38;
constexpr int kSparkBase320 = 100;
constexpr int kSparks320 = 300;
// How fast each of the eight rays fades, in drawing order.
constexpr int kRayFades320[8] = {20, 25, 22, 30, 20, 25, 22, 30};

}  // namespace

CSpell320::CSpell320(CBattle* b) {
  fx::Setup(*this, b, "魔光穿", kRow320);
  fx::LoadImages(*this, {"img/Spell_Spell46_Graph0.png", "img/Spell_Spell10_Graph0.png",
                         "img/Spell_Spell133_Graph2.png", "img/Spell_Spell3_Graph13.png",
                         "img/Spell_Spell46_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル14"), fx::SoundT("_slash003"), fx::SoundT("_hit003")});
}

int CSpell320::Play(int f) {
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
    Add(600 - 20 * c);
    Rot(t.x, t.y, 0.4 + 0.08 * c, 0.06 * c, image[0]);
    Add(600 - 25 * c);
    Rot(t.x, t.y, 0.3 + 0.1 * c, -0.06 * c, image[0]);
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
