/*
 * Plays nine enemy spells, numbers 347 to 355, as animations worked out from the frame number. A
 * constructor binds the spell to its stats row, clears the work array and loads images and sounds,
 * which Play then picks by their position in those lists. Play draws the backdrop first, then the
 * effects over it, then cues sounds and hands the frame and the spell's last frame to EndFrame,
 * whose result it returns. Things that live for several frames sit in pools laid over the work
 * array, with the age in r[0] and 0 meaning free. Ages advance once per call, so Play has to be
 * called once per frame, in order.
 */
#include "spells/spells_enemy347.h"

#include "battle/battle.h"
#include "kit/kit.h"
#include "spells/battle_changes.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

using fx::Add;
using fx::Radians;
using fx::Rot;

namespace spells_enemy347 {

// clang-format off
constexpr fx::Row kRow347 = {.targetSide = SideOwn, .scope = ScopeAll, .accuracy = 99999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 100}, {BuffSpirit, 100}}), .gaugeAfter = 1000};
// Rows that carry a buff or paralysis also set statusPhase to 1, and rows with neither leave it
// out; keep the two together when editing. This row both does damage and takes 50 from agility.
constexpr fx::Row kRow348 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 150, .accuracy = 99999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAgility, -50}}), .element = ElementMagic, .gaugeAfter = 2000};
constexpr fx::Row kRow349 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 125, .spiritRate = 50, .power = 100,
                             .multiplier = 175, .accuracy = 99999999, .element = ElementNature, .gaugeAfter = 1000};
constexpr fx::Row kRow350 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 80, .spiritRate = 50, .power = 100,
                             .multiplier = 300, .accuracy = 99999999, .element = ElementNature, .gaugeAfter = 1000};
constexpr fx::Row kRow351 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 150, .spiritRate = 50, .power = 100,
                             .multiplier = 120, .accuracy = 99999, .statusPhase = 1, .paralysis = 50,
                             .element = ElementWind, .gaugeAfter = 5000};
// No rates, power or multiplier, as this spell only supports its own side. The filling of the
// gauges is not in the row; Play does it on the last frame.
constexpr fx::Row kRow352 = {.targetSide = SideOwn, .scope = ScopeAll, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 25}, {BuffSpirit, 25}}), .gaugeAfter = 1000};
constexpr fx::Row kRow353 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 250, .accuracy = 99999999, .statusPhase = 1, .paralysis = 50,
                             .element = ElementSpirit, .gaugeAfter = 1000};
// The two rows from here on use attackRate and defenseRate where the damage rows above use
// magicRate and spiritRate.
constexpr fx::Row kRow354 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100, .defenseRate = 50, .power = 100,
                             .multiplier = 135, .accuracy = 9999999, .element = ElementNature, .gaugeAfter = 2000};
constexpr fx::Row kRow355 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100, .defenseRate = 50, .power = 100,
                             .multiplier = 100, .accuracy = 9999999, .gaugeAfter = 3000};
// clang-format on

}  // namespace spells_enemy347

// ---- Spell 347: the glow swells, rings spread and the screen whitens -----------------------

namespace spells_enemy347 {
// Passed to both StandardDim and EndFrame, so the backdrop's dimming and the end of the spell move
// together when this changes.
constexpr int kLast347 = 110;
}

CSpell347::CSpell347(CBattle* b) {
  fx::Setup(*this, b, "鉄壁陣", spells_enemy347::kRow347);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell347_Graph0.png", "img/Spell_Spell21_Graph4.png", "img/Spell_Spell12_Graph3.png",
                         "img/Spell_Spell81_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇02"), fx::SoundT("_power000"), "wav/power07.wav", fx::SoundT("_mind000")});
}

int CSpell347::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy347::kLast347));
  if (f >= 30) {
    const int g = f - 30;
    // A blend set by Add, Alpha or Sub holds for the Rot calls after it until the next one, so
    // moving a line between blocks changes its strength.
    Add(128);
    Rot(320, 240, 1 + 0.005 * g, 0.0, image[0]);
    // A pulse of 31 frames: g % 31 runs from 0 to 30, so the strength falls from 186 to 6 and
    // jumps back at frames 61 and 92. The sizes below follow g itself and keep growing across the
    // jumps.
    Add(186 - 6 * (g % 31));
    Rot(320, 240, 1.25 + 0.006 * g, 0.0, image[0]);
    Rot(320, 240, 6 + 0.02 * g, 0.0, image[3]);
    // The strength drops below zero at frame 73 (255 - 6 * 43 = -3), before the size reaches zero
    // at frame 80. Check both if either rate changes.
    Add(255 - 6 * g);
    Rot(320, 240, 5 - 0.1 * g, 1.57, image[1]);
  }
  // Three copies of one image, told apart by their start frame. Size and strength count from the
  // start, but the angle counts from f, so the copies turn in step. At frame 80 their sizes are
  // 3.5, 2.0 and 0.5.
  for (int start : {50, 65, 80}) {
    if (f < start) continue;
    Add(8 * (f - start));
    Rot(320, 240, 0.5 + 0.1 * (f - start), 0.1 * f, image[2]);
  }
  if (f >= 80) fx::Flash(*this, 8 * (f - 80), 1);
  fx::Cue(*this, f, 30, {0, 1, 3});
  // The frames here repeat the start frames of the three copies above, so that a sound falls on
  // each; change both lists together.
  for (int at : {50, 65, 80}) fx::Cue(*this, f, at, {2});
  return fx::EndFrame(f, spells_enemy347::kLast347);
}

// ---- Spell 348: turning discs, a dark core and particles flung out -------------------------

namespace spells_enemy347 {
constexpr int kLast348 = 120;
// First work index of the particle pool, which takes 7 ints for each of 300 records and so covers
// 100 to 2199.
constexpr int kParticleBase348 = 100;
}  // namespace spells_enemy347

CSpell348::CSpell348(CBattle* b) {
  fx::Setup(*this, b, "魔重波", spells_enemy347::kRow348);
  // The pool in Play takes an age below 1 as unused, so the work array must be zero before the
  // first frame.
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell12_Graph0.png", "img/Spell_Spell83_Graph3.png", "img/Spell_Spell3_Graph4.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇02"), "wav/noise15.wav", "wav/power26.wav"});
}

int CSpell348::Play(int f) {
  using namespace spells_enemy347;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast348));
  if (f >= 30) {
    const int b = f - 30;
    // Splits the swell from the fade-out at frame 90. After it the strengths of 100 and 200 reach
    // zero at frame 110 and those of 255 pass it at frame 112, so the discs and core are gone
    // before the last frame, 120.
    const bool early = f < 90;
    Add(early ? 100 : 100 - 5 * (f - 90));
    Rot(320, 240, 0.8 + 0.01 * b, 0.1 * f, image[1]);
    Rot(320, 240, 1 + 0.04 * b, -0.1 * f, image[1]);
    if (early) {
      // While it builds up, this disc is drawn with ordinary alpha and so covers what is behind
      // it; from frame 90 it switches to additive light and fades.
      fx::Alpha(10 * b);
    } else {
      Add(255 - 12 * (f - 90));
    }
    Rot(320, 240, 1 + 0.02 * b, 0.1 * f, image[0]);
    Add(early ? 10 * b : 255 - 12 * (f - 90));
    Rot(320, 240, 1 + 0.04 * b, -0.1 * f, image[0]);
    // Subtractive drawing darkens the screen, which makes the core. It comes after the discs so
    // that it cuts into them.
    fx::Sub(early ? 200 : 200 - 10 * (f - 90));
    Rot(320, 240, 0.1 + 0.025 * b, 0.0, image[2]);
  }
  const fx::Pool particles = fx::MakePool(*this, kParticleBase348, 7, 300);
  // Two particles a frame over 61 frames makes 122 at most. Play does not set an age back to 0, so
  // the pool of 300 must hold the whole run.
  if (f >= 30 && f <= 90) {
    for (int k = 0; k < 2; ++k) {
      int* r = particles.SpawnFirstFree();
      if (r == nullptr) break;
      r[1] = 320;
      r[2] = 240;
      // r[3] and r[4] are the speed in pixels per frame, r[5] the growth in hundredths of size per
      // frame and r[6] the strength lost per frame.
      r[3] = RandomUpTo(60) - 30;
      r[4] = RandomUpTo(60) - 30;
      r[5] = RandomUpTo(5) + 2;
      r[6] = RandomUpTo(20) + 15;
    }
  }
  for (int i = 0; i < particles.count; ++i) {
    int* r = particles[i];
    const int age = r[0];
    if (age < 1) continue;
    // With r[6] at 20 the particle is gone at age 25; if r[5] is 5, its size by then is 25 * 5 /
    // 100.0 + 0.15 = 1.4. Dividing by 100.0 rather than 100 keeps the fraction.
    fx::Sub(500 - age * r[6]);
    Rot(r[1], r[2], (age * r[5]) / 100.0 + 0.15, 0.0, image[2]);
    // Moving after drawing puts a new particle at the exact centre on its first frame.
    r[0] = age + 1;
    r[1] += r[3];
    r[2] += r[4];
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 30, 90, 5, {2});
  return fx::EndFrame(f, kLast348);
}

// ---- Spell 349: thorns strike from the top and bottom edges in turn -----------------------

namespace spells_enemy347 {
constexpr int kLast349 = 130;
}

CSpell349::CSpell349(CBattle* b) {
  fx::Setup(*this, b, "茨雨", spells_enemy347::kRow349);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell141_Graph0.png", "img/Spell_Spell6_Graph2.png", "img/Spell_Spell141_Graph2.png"});
  fx::LoadSounds(*this, {"wav/eco00.wav", "wav/fm001.wav", "wav/fm000.wav"});
}

int CSpell349::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy347::kLast349));
  const fx::Pool strikes = fx::MakePool(*this, 0, 6, 100);
  // Kept in a variable because the sound cue at the end of Play must fall on the same frames as
  // the new strikes.
  const bool spawn = fx::OnStep(f, 30, 100, 2);
  if (spawn) {
    for (int i = 0; i < strikes.count; ++i) {
      int* r = strikes[i];
      if (r[0] != 0) continue;
      // The side comes from the slot number. Used slots are not freed, so they fill in the order
      // 0, 1, 2 and the strikes alternate between top and bottom.
      const bool top = i % 2 == 0;
      r[0] = 1;
      r[1] = RandomUpTo(640);
      r[2] = top ? 0 : 480;
      r[3] = RandomUpTo(66) - 33;
      // The hit mark lands within 40 pixels to either side of the thorn's root.
      r[4] = r[1] + 40 - RandomUpTo(80);
      r[5] = (top ? 40 : 400) - RandomUpTo(80);
      break;
    }
  }
  for (int i = 0; i < strikes.count; ++i) {
    int* r = strikes[i];
    const int age = r[0];
    if (age < 1) continue;
    // Fades by the spell's frame and not by age, so all thorns vanish together whenever they
    // struck: 260 at frame 117, 240 at frame 118 and 0 at frame 130, the last.
    Add(2600 - 20 * f);
    // Grows by 0.3 a frame and reaches 3.0 at age 10, where the fixed size takes over without a
    // jump.
    Rot(r[1], r[2], age <= 10 ? 0.3 * age : 3.0, Radians(r[3]), image[0]);
    if (age <= 15) fx::LayerTrio(r[4], r[5], age, fx::kHitLayers, image[1], image[2]);
    r[0] = age + 1;
  }
  // Passing f as its own cue frame makes the sounds play on every frame that adds a strike.
  if (spawn) fx::Cue(*this, f, f, {0, 1, 2});
  return fx::EndFrame(f, spells_enemy347::kLast349);
}

// ---- Spell 350: a falling light, a burst and ripples turning on the ground ----------------

namespace spells_enemy347 {

constexpr int kLast350 = 90;
// One entry of the ripple timetable: the frame it starts, its height on the screen and its
// starting width in tenths of the drawn size.
struct Ripple350 {
  int frame, y, width;
};
constexpr Ripple350 kRipples350[9] = {{50, 260, 14}, {52, 250, 12}, {54, 220, 20}, {56, 200, 16}, {58, 180, 18},
                                      {60, 150, 20}, {62, 140, 16}, {64, 132, 14}, {66, 160, 12}};

}  // namespace spells_enemy347

CSpell350::CSpell350(CBattle* b) {
  fx::Setup(*this, b, "大地震", spells_enemy347::kRow350);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell33_Graph3.png", "img/Spell_Spell44_Graph1.png", "img/Spell_Spell346_Graph2.png",
                         "img/Spell_Spell26_Graph1.png"});
  fx::LoadSounds(*this, {"wav/swing04.wav", "wav/eco00.wav", "wav/warp02.wav", "wav/warp01.wav", "wav/バン.wav",
                         fx::SoundT("_slash003"), fx::SoundT("_sonic005")});
}

int CSpell350::Play(int f) {
  using namespace spells_enemy347;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast350));
  // The light does not move. Its centre stays above the top edge and its size goes from 6 to 11.7,
  // so it reaches further down each frame until the burst replaces it at frame 50.
  if (f >= 30 && f <= 49) {
    Add(128);
    Rot(320, -160, 6 + 0.3 * (f - 30), 0.0, image[1]);
  }
  if (f >= 50) {
    const int b = f - 50;
    Add(255 - 5 * b);
    Rot(320, 260, 15 - 0.3 * b, Radians(-90), image[2]);
    Rot(320, 260, 3 + 3 * b, 0.0, image[3]);
    Rot(320, 260, 10 + 0.3 * b, 0.0, image[3]);
  }
  const fx::Pool ripples = fx::MakePool(*this, 0, 4, 20);
  // Entry k always goes to slot k, so no search for a free slot is needed. The 9 must match the
  // length of the table and stay within the pool's 20 records. The test is for the exact frame, so
  // a frame that is not played loses its ripple.
  for (int k = 0; k < 9; ++k) {
    if (f != kRipples350[k].frame) continue;
    int* r = ripples[k];
    r[0] = 1;
    r[1] = kRipples350[k].y;
    r[2] = kRipples350[k].width;
  }
  for (int i = 0; i < ripples.count; ++i) {
    int* r = ripples[i];
    const int age = r[0];
    if (age < 1) continue;
    // Width is span / 10 and height a third of that, which lays the ripple flat. The first entry,
    // width 14, has span 17 at age 1 and is drawn 1.7 by about 0.57.
    const int span = 3 * age + r[2];
    // Passes zero at age 22. The last ripple starts at frame 66 and gets there at frame 87, before
    // the spell ends at 90.
    Add(255 - 12 * age);
    fx::Quad(image[0], 100.0f, 320.0f, static_cast<float>(r[1]), -0.3f * static_cast<float>(age),
             static_cast<float>(span) / 10.0f, static_cast<float>(span) / 30.0f);
    r[0] = age + 1;
  }
  // The guard matters: before frame 50 the formula gives more than 128, not less. From there the
  // flash is gone by frame 66.
  if (f >= 50) fx::Flash(*this, 128 - 8 * (f - 50), 1);
  fx::Cue(*this, f, 30, {0, 6});
  fx::Cue(*this, f, 50, {1, 2, 3, 4, 5});
  return fx::EndFrame(f, kLast350);
}

// ---- Spell 351: a gust strikes the target and scatters debris ------------------------------

namespace spells_enemy347 {
constexpr int kLast351 = 60;
}

CSpell351::CSpell351(CBattle* b) {
  fx::Setup(*this, b, "烈風撃", spells_enemy347::kRow351);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell351_Graph0.png", "img/Spell_Spell351_Graph1.png", "img/Spell_Spell48_Graph0.png",
                         "img/Spell_Spell44_Graph1.png", "img/Spell_Spell56_Graph0.png"});
  fx::LoadSounds(*this, {"wav/mizu10_b.wav", "wav/hit_p09.wav", "wav/don06.wav", "wav/noise18.wav"});
}

int CSpell351::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy347::kLast351));
  const ScreenPos t = fx::TargetPartyPoint(*this);
  if (f >= 30) {
    // The four layers all start at strength 400 on frame 30 and differ in how fast they fall, by
    // 10, 15, 12 and 15 a frame, so they thin out one after another.
    Add(700 - 10 * f);
    Rot(t.x, t.y, 1.0, Radians(-135), image[0]);
    Add(850 - 15 * f);
    Rot(t.x, t.y, 1.0, Radians(-96), image[1]);
    Add(760 - 12 * f);
    Rot(t.x, t.y, 1.0, Radians(-70), image[0]);
    Add(850 - 15 * f);
    Rot(t.x, t.y, 0.6 + 0.06 * (f - 30), 0.0, image[4]);
  }
  // The sparks are made once, on frame 30; the draw call below runs on every frame and carries
  // them on from there.
  if (f == 30) fx::SparkBurst(*this, 0, 60, fx::kBurstSparks, t.x, t.y, {48, 5, 15, 20});
  fx::DrawBurstSparks(*this, 0, 0, 300, fx::kAnyAge, image[3]);
  // Without the frame test the screen would flash from the start, since 340 - 8 * f is largest at
  // frame 0. On frame 30 it is 100, and it is below zero from frame 43.
  if (f >= 30) fx::Flash(*this, 340 - 8 * f, 1);
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, spells_enemy347::kLast351);
}

// ---- Spell 352: rings over the enemies, whose fellows' gauges fill --------------------------

namespace spells_enemy347 {

constexpr int kLast352 = 100;
constexpr int kFullGauge352 = 10000;

// Rises by 8 a frame from start, then from frame 80 falls by 12 whatever the start, reaching 0 at
// frame 100, the last. The copy that starts at 50 passes from 232 to 240 at the change, while
// earlier starts step down to 240.
int Strength352(int f, int start) { return f < 80 ? 8 * (f - start) : 240 - 12 * (f - 80); }

}  // namespace spells_enemy347

CSpell352::CSpell352(CBattle* b) {
  fx::Setup(*this, b, "鼓舞激励", spells_enemy347::kRow352);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell47_Graph3.png", "img/Spell_Spell5_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_power001"), "wav/power37.wav"});
}

int CSpell352::Play(int f) {
  using namespace spells_enemy347;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast352));
  if (f >= 30) {
    Add(Strength352(f, 30));
    Rot(320, 180, 1.0, 0.12 * f, image[0]);
    Rot(320, 180, 3 - 0.1 * (f - 30), -0.12 * f, image[1]);
  }
  for (int start : {40, 50}) {
    if (f < start) continue;
    Add(Strength352(f, start));
    Rot(320, 180, 3 - 0.1 * (f - start), -0.12 * f, image[1]);
  }
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 30, 80, 10, {1});
  // Runs on the last frame only, so the gauges fill once and after the animation. Empty slots are
  // passed over, and the caster's own slot is left out.
  if (f == kLast352) {
    for (int slot = 0; slot < kEnemySlots; ++slot) {
      if (slot != battle->actorSlot && change::EnemyIn(*battle, slot) != nullptr) {
        change::SetEnemyGauge(*battle, slot, kFullGauge352);
      }
    }
  }
  return fx::EndFrame(f, kLast352);
}

// ---- Spell 353: stars fall on the party with showers of sparks ------------------------------

namespace spells_enemy347 {
constexpr int kLast353 = 105;
// The three pools share the work array: stars use 0 to 59, sparks 100 to 1849 and embers 2000 to
// 5499. Enlarging a pool means checking that it stays clear of the next base.
constexpr int kSparkBase353 = 100, kEmberBase353 = 2000;
}  // namespace spells_enemy347

CSpell353::CSpell353(CBattle* b) {
  fx::Setup(*this, b, "流星雨", spells_enemy347::kRow353);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell4_Graph5.png", "img/Spell_Spell3_Graph4.png",
                         "img/Spell_Spell330_Graph3.png", "img/Spell_Spell3_Graph13.png", "img/Spell_Spell8_Graph0.png"});
  fx::LoadSounds(*this, {"wav/eco00.wav", "wav/eco00_r.wav", fx::SoundT("_laser000")});
}

int CSpell353::Play(int f) {
  using namespace spells_enemy347;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast353));
  const fx::Pool stars = fx::MakePool(*this, 0, 3, 20);
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase353, 7, 250);
  const fx::Pool embers = fx::MakePool(*this, kEmberBase353, 7, 500);
  // The first multiple of 4 in the range is 32 and the last 88, so 15 stars fall. That fits the 20
  // records though Play does not free any.
  const bool spawn = f >= 30 && f <= 90 && f % 4 == 0;
  if (spawn) {
    if (int* r = stars.SpawnFirstFree()) {
      r[1] = RandomUpTo(560) + 40;
      r[2] = -160;
    }
  }
  for (int i = 0; i < stars.count; ++i) {
    int* r = stars[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(600 - 48 * age);
    Rot(r[1], r[2], 0.5 + 0.6 * age, 0.0, image[3]);
    // Strength and size of this streak both reach zero at age 10, so change the two rates
    // together.
    Add(600 - 60 * age);
    Rot(r[1], 240, 8 - 0.8 * age, Radians(90), image[5]);
    Add(255);
    // r[2] stays at -160 and the fall comes from the age: y is -40 at age 1, 440 at age 5 and 560,
    // below the screen, at age 6. That is why full strength needs no fade.
    Rot(r[1], r[2] + 120 * age, 3.2, Radians(90), image[2]);
    r[0] = age + 1;
    // The age was just raised, so 2 means this was the star's first drawn frame. The test makes
    // each star release its sparks and embers once.
    if (r[0] != 2) continue;
    for (int k = 0; k < 6; ++k) {
      int* s = sparks.SpawnFirstFree();
      if (s == nullptr) break;
      s[1] = r[1];
      s[2] = r[2];
      s[3] = RandomUpTo(20) - 10;
      s[4] = RandomUpTo(18) + 18;
      s[5] = 255;
      s[6] = RandomUpTo(6) + 6;
    }
    for (int k = 0; k < 18; ++k) {
      int* s = embers.SpawnFirstFree();
      if (s == nullptr) break;
      // Embers start spread up to 24 pixels around the star with s[3] at zero, whereas sparks
      // start at the star's own x and vary s[3].
      s[1] = r[1] + 24 - RandomUpTo(48);
      s[2] = r[2];
      s[3] = 0;
      s[4] = RandomUpTo(45) + 15;
      s[5] = 255;
      s[6] = RandomUpTo(8) + 8;
    }
  }
  fx::DrawTrails(sparks, 2.0, 0.1, image[1], 1);
  fx::DrawTrails(embers, 0.6, 0.0, image[4], 2);
  if (spawn) fx::Cue(*this, f, f, {0, 1, 2});
  return fx::EndFrame(f, kLast353);
}

// ---- Spell 354: pieces of the ground thrown up over a growing light ------------------------

namespace spells_enemy347 {
constexpr int kLast354 = 150;
}

CSpell354::CSpell354(CBattle* b) {
  fx::Setup(*this, b, "岩盤崩し", spells_enemy347::kRow354);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell346_Graph0.png", "img/Spell_Spell346_Graph1.png", "img/Spell_Spell346_Graph2.png",
                         "img/Spell_Spell26_Graph1.png"});
  fx::LoadSounds(*this, {"wav/バン.wav", "wav/crash20_c.wav", "wav/bosu11_a.wav"});
}

int CSpell354::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy347::kLast354));
  if (f >= 30) {
    Add(255);
    Rot(320, 260, 1 + 3 * (f - 30), 0.0, image[3]);
  }
  const fx::Pool pieces = fx::MakePool(*this, 0, 5, 10);
  // There is no upper frame limit; the pool is the limit. Pieces come every 6 frames from 30 to
  // 84, which fills the ten records, and as none is freed the null test turns later ones away.
  if (f >= 30 && f % 6 == 0) {
    if (int* r = pieces.SpawnFirstFree()) {
      r[1] = RandomUpTo(520) + 60;
      r[2] = RandomUpTo(120) + 220;
      r[3] = 180 * RandomUpTo(1);
      // Either upright or turned half round, which gives more variety from two images.
      r[4] = RandomUpTo(1);
    }
  }
  for (int i = 0; i < pieces.count; ++i) {
    int* r = pieces[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(10 * age);
    // r[4] is used directly as an image index, so the ground pieces must stay first in the
    // constructor's image list.
    Rot(r[1], r[2], 1.0, Radians(r[3]), image[r[4]]);
    Rot(r[1], r[2], 1.0, Radians(-90), image[2]);
    r[0] = age + 1;
  }
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 30, 96, 6, {1, 2});
  return fx::EndFrame(f, spells_enemy347::kLast354);
}

// ---- Spell 355: a rain of arrows over the party ---------------------------------------------

namespace spells_enemy347 {
constexpr int kLast355 = 100;
}

CSpell355::CSpell355(CBattle* b) {
  fx::Setup(*this, b, "矢の雨", spells_enemy347::kRow355);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell25_Graph1.png", "img/Spell_Spell11_Graph5.png",
                         "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/shoot08.wav", fx::SoundT("_laser002"), "wav/eco00_r.wav"});
}

int CSpell355::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy347::kLast355));
  const fx::Pool arrows = fx::MakePool(*this, 0, 3, 200);
  const bool spawn = fx::OnStep(f, 30, 86, 4);
  if (spawn) {
    if (int* r = arrows.SpawnFirstFree()) {
      r[1] = RandomUpTo(600) + 20;
      r[2] = 466 - RandomUpTo(120);
    }
  }
  for (int i = 0; i < arrows.count; ++i) {
    int* r = arrows[i];
    const int age = r[0];
    // At age 40 an arrow is neither drawn nor aged any more, and its record stays taken. The 15
    // arrows of a run are far below the pool's 200. The main streak is down to strength 21 on its
    // last frame, so the cut hardly shows.
    if (age < 1 || age >= 40) continue;
    Add(255 - 6 * age);
    // The angle is in radians, here about a quarter turn; elsewhere degrees go through Radians
    // first.
    Rot(r[1], r[2], 5 - 0.1 * age, 1.57, image[0]);
    Add(255 - 18 * age);
    Rot(r[1], r[2], 1 + 0.33 * age, 0.0, image[1]);
    r[0] = age + 1;
  }
  if (spawn) fx::Cue(*this, f, f, {0, 1, 2});
  return fx::EndFrame(f, spells_enemy347::kLast355);
}
