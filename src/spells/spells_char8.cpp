/*
 * Sets up and draws four spells, two striking the opposing side and two centred on a party member.
 * Constructors register the battle row and load media; Play draws the given frame and cues sounds
 * by their place in the loading list. Spells 41 and 42 put leaves into the first free work record,
 * and spell 44 writes sparkles to records picked by frame. Ages in those records advance once per
 * Play call, so each frame must be played once and in order. Spell 43 holds no records and follows
 * the frame alone.
 */
#include "spells/spells_char8.h"

#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char8 {

constexpr fx::Row kRow41 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 20, .magicRate = 225, .spiritRate = 10,
                            .power = 100, .multiplier = 150, .accuracy = 110, .element = ElementNature,
                            .gaugeAfter = 5000};
constexpr fx::Row kRow42 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 38, .magicRate = 200, .spiritRate = 30,
                            .power = 100, .multiplier = 150, .accuracy = 150, .element = ElementNature,
                            .gaugeAfter = 5000};
// The only row of the four with a buff, and the only one to set statusPhase; it names no attack or
// magic rate.
constexpr fx::Row kRow43 = {.scope = ScopeOne, .spCost = 12, .accuracy = 9999, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffDefense, 50}, {BuffSpirit, 50}}), .gaugeAfter = 6500};
constexpr fx::Row kRow44 = {.scope = ScopeOne, .spCost = 18, .magicRate = -180, .power = 100, .multiplier = 100,
                            .accuracy = 9999, .gaugeAfter = 5000};

}  // namespace spells_char8

// ---- Spell 41: eleven leaves burst around the target ----------------------------------------------

namespace spells_char8 {

constexpr int kLast41 = 120;
// Leaves: age, x, y; the spawn searches 100 records, the walk visits 50.
constexpr int kLeafWords41 = 3, kLeavesSearched41 = 100, kLeavesWalked41 = 50;

}  // namespace spells_char8

CSpell41::CSpell41(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(41), spells_char8::kRow41);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell41_Graph0.png", "img/Spell_Spell0_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-水10"), "wav/warp01.wav", fx::SoundT("_hit003"), fx::SoundT("_gun002")});
}

int CSpell41::Play(int f) {
  using namespace spells_char8;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast41));
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  const fx::Pool leaves = fx::MakePool(*this, 0, kLeafWords41, kLeavesSearched41);
  if (fx::OnStep(f, 30, 70, 4)) {
    // Null means no record was free, and the leaf is then skipped. The age is not written here, so
    // the spawn call itself must start it for the walk to see the leaf.
    if (int* r = leaves.SpawnFirstFree()) {
      r[1] = t.x + RandomUpTo(40);
      // Subtracting a second roll of twice the range spreads the leaf to both sides of the target,
      // about 40 either way.
      r[1] -= RandomUpTo(80);
      r[2] = t.y + RandomUpTo(40);
      r[2] -= RandomUpTo(80);
    }
  }
  for (int i = 0; i < kLeavesWalked41; ++i) {
    int* r = leaves[i];
    const int a = r[0];
    if (a < 1) continue;
    // A leaf turns 8 degrees a frame and shrinks from 1.26 to 0.14 until age 29. From age 30 it
    // bursts: the leaf spawned at frame 30 does so at frame 59.
    if (a <= 29) {
      Add(255);
      fx::RotAt(r[1], r[2], 80, 80, 1.3 - 0.04 * a, fx::Radians(8 * a), image[0]);
    } else {
      const int u = a - 30;
      Add(255 - 20 * u);
      Rot(r[1], r[2], 1 + 0.3 * u, 0.0, image[1]);
      Add(128 - 10 * u);
      Rot(r[1], r[2], 1 + 0.1 * u, 3.6633333333333336, image[0]);
      // Ends at u = 8, where the flash is down to 16.
      if (a <= 38) fx::Flash(*this, 64 - 6 * u, 0);
    }
    ++r[0];
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 70, 98, 4, {2, 3});
  return fx::EndFrame(f, kLast41);
}

// ---- Spell 42: the orange whirl and the spiralling leaves -----------------------------------------

namespace spells_char8 {

constexpr int kLast42 = 152;
// Leaves: age, offset x, offset y (the picture's own point on the centre), spin.
constexpr int kLeafWords42 = 4, kLeaves42 = 100;
// The whirl's three turns start at frames 30, 34 and 38 at these sizes.
constexpr double kWhirlScale42[3] = {1.2, 1.4, 1.6};

}  // namespace spells_char8

CSpell42::CSpell42(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(42), spells_char8::kRow42);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell41_Graph0.png", "img/Spell_Spell5_Graph1.png"});
  fx::LoadSounds(*this, {"wav/風04.wav", "wav/warp01.wav", "wav/がらがら.wav"});
}

int CSpell42::Play(int f) {
  using namespace spells_char8;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast42));
  const fx::Pool leaves = fx::MakePool(*this, 0, kLeafWords42, kLeaves42);
  // One leaf a frame for 83 frames. A finished record stops at age 81 instead of returning to 0,
  // so the pool needs a record for every leaf, and 100 is enough.
  if (f >= 30 && f <= 112) {
    if (int* r = leaves.SpawnFirstFree()) {
      // The random sign keeps both offsets at least 50 away from zero, so no leaf turns about its
      // own middle.
      r[1] = fx::WithRandomSign(RandomUpTo(50) + 50);
      r[2] = fx::WithRandomSign(RandomUpTo(50) + 50);
      r[3] = fx::WithRandomSign(RandomUpTo(4) + 4);
    }
  }
  if (f >= 30) {
    Add(12 * (f - 30));
    fx::Tint(255, 60, 0);
    for (int k = 0; k < 3; ++k) {
      // Scales count from frame 30 for all three, so each turn enters at the same size: 1.2 at
      // frame 30, 1.4 - 0.2 at frame 34, 1.6 - 0.4 at frame 38.
      if (f >= 30 + 4 * k) Rot(320, 240, kWhirlScale42[k] - 0.05 * (f - 30), 0.4 * f, image[1]);
    }
    fx::Untint();
  }
  for (int i = 0; i < kLeaves42; ++i) {
    int* r = leaves[i];
    const int a = r[0];
    if (a < 1 || a > 80) continue;
    // Stays above 255 up to age 54, then fades to exactly 0 at age 80, the last age drawn.
    Add(800 - 10 * a);
    fx::RotAt(320, 240, r[1], r[2], 1 - 0.05 * a, fx::Radians(r[3] * a), image[0]);
    ++r[0];
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 40, {2});
  return fx::EndFrame(f, kLast42);
}

// ---- Spell 43: the picture winding down inside orange rings -----------------------------------------

namespace spells_char8 {

constexpr int kLast43 = 120;

}  // namespace spells_char8

CSpell43::CSpell43(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(43), spells_char8::kRow43);
  fx::LoadImages(*this, {"img/Spell_Spell43_Graph0.png", "img/Spell_Spell24_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundT("_sonic005"), fx::SoundM("-マジカル12"), fx::SoundM("-マジカル14"),
                         fx::SoundT("_metalhit001")});
}

int CSpell43::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_char8::kLast43));
  const ScreenPos p = fx::PartyPoint(fx::TargetSlot(*this));
  if (f >= 54 && f <= 83) {
    Add(4 * f - 120);
    // Scale and turn both count down to frame 84: from 2.8 and 3.6 radians at frame 54 to 1.06 and
    // 0.12 at frame 83. The still picture then takes over unturned.
    Rot(p.x, p.y, 1 + 0.06 * (84 - f), 0.12 * (84 - f), image[0]);
  }
  if (f >= 84) {
    Add(255);
    Rot(p.x, p.y, 0.8, 0.0, image[0]);
    Add(255 - 8 * (f - 84));
    Rot(p.x, p.y, 0.8 + 0.02 * (f - 84), 0.0, image[0]);
  }
  if (f >= 30 && f <= 83) {
    fx::Tint(255, 150, 0);
    for (int s : {30, 42, 54}) {
      if (f < s) continue;
      // Each ring brightens by 20 a frame for its first 20 frames, then fades from 245 by 10 a
      // frame. Rings start 12 frames apart and all stop at frame 83.
      Add(f < s + 21 ? 20 * (f - s) : 255 - 10 * (f - s - 20));
      Rot(p.x, p.y, 1.2 - 0.08 * (f - s), 0.1 * (f - s), image[1]);
    }
    fx::Untint();
  }
  if (f >= 54 && f <= 83) fx::Flash(*this, 3 * (f - 54), 0);
  // The flash has crept up to 87 by frame 83; here it jumps to 255 as the picture locks in, and is
  // down to 55 at frame 92.
  if (f >= 84 && f <= 92) fx::Flash(*this, 255 - 25 * (f - 84), 0);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 42, {1, 2});
  fx::Cue(*this, f, 84, {3});
  return fx::EndFrame(f, spells_char8::kLast43);
}

// ---- Spell 44: widening rings and sparkles over the member healed ---------------------------------

namespace spells_char8 {

constexpr int kLast44 = 130;
// Sparkles from word 1000: age, x, y, size 4-10.
constexpr int kSparkleBase44 = 1000, kSparkleWords44 = 4, kSparkles44 = 20;
constexpr fx::EmberLaw kSparkleLaw44 = {30, 60, 60, 30, 4, 6};

}  // namespace spells_char8

CSpell44::CSpell44(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(44), spells_char8::kRow44);
  // The clearing has to reach past word 1079, where the sparkle records end.
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell43_Graph0.png", "img/Spell_Spell44_Graph1.png", "img/Spell_Spell21_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル12"), fx::SoundM("-マジカル14"), fx::SoundT("_sonic005"),
                         "wav/power04.wav"});
}

int CSpell44::Play(int f) {
  using namespace spells_char8;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast44));
  const ScreenPos p = fx::PartyPoint(fx::TargetSlot(*this));
  if (f >= 30) {
    Add(128);
    Rot(p.x, p.y, 0.8, 0.0, image[0]);
    // A ring not yet started is drawn under the blend of the latest one that has.
    for (int s : {30, 60, 90}) {
      if (f >= s) Add(128 - 3 * (f - s));
      Rot(p.x, p.y, 0.5 + 0.02 * (f - s), 0.0, image[0]);
    }
  }
  const fx::Pool sparkles = fx::MakePool(*this, kSparkleBase44, kSparkleWords44, kSparkles44);
  // Spawning every 12 frames but dividing by 8 uses records 0, 1, 3, 4, 6 and 7. The gaps keep age
  // 0 and are skipped by the walk.
  if (fx::OnStep(f, 30, 90, 12)) fx::RollEmberAt(sparkles[(f - 30) / 8], p.x, 406, kSparkleLaw44);
  if (f >= 30) {
    for (int i = 0; i < kSparkles44; ++i) {
      int* r = sparkles[i];
      const int a = r[0];
      if (a < 1) continue;
      // Rises to 100 by age 10, holds to age 20, then falls by 6 a frame to 4 at age 36.
      Add(a <= 10 ? 10 * a : a <= 20 ? 100 : 100 - 6 * (a - 20));
      Rot(r[1], r[2], r[3] / 10 + 0.1 * a, 0.0, image[1]);
      Add(128 - 10 * a);
      Rot(r[1], r[2], 0.3 + 0.07 * a, 0.0, image[2]);
      ++r[0];
    }
  }
  // Climbs from 0 to 240 at frame 130, so the spell ends at its brightest.
  if (f >= 100) fx::Flash(*this, 8 * (f - 100), 1);
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast44);
}
