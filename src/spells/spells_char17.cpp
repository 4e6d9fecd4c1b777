/*
 * Animates four spells, three of them through free functions that take the spell as an argument:
 * one loads the pictures and sounds, another draws from them by list position, so loading has to
 * come first. Play turns the frame number into a backdrop, moving layers and sound cues and
 * returns EndFrame's result. Spells 87, 88 and 89 also carry state in work from frame to frame,
 * cleared by the constructor and aged as it is drawn, which makes them depend on frames arriving
 * once each and in order.
 */
#include "spells/spells_char17.h"

#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char17 {

constexpr fx::Row kRow86 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 30, .attackRate = 200, .defenseRate = 50,
                            .power = 100, .multiplier = 250, .accuracy = 140, .statusPhase = 1, .paralysis = 80,
                            .element = ElementMagic, .gaugeAfter = 4500};
constexpr fx::Row kRow87 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 65, .magicRate = 200, .spiritRate = 50,
                            .power = 100, .multiplier = 225, .accuracy = 180, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffSpirit, -25}}), .element = ElementCold, .gaugeAfter = 2800};
constexpr fx::Row kRow88 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 50, .attackRate = 300, .defenseRate = 50,
                            .power = 100, .multiplier = 265, .accuracy = 140, .element = ElementNature,
                            .gaugeAfter = 2000};
constexpr fx::Row kRow89 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 55, .magicRate = 200, .spiritRate = 50,
                            .power = 100, .multiplier = 225, .accuracy = 160, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffDefense, -15}}), .element = ElementNature, .gaugeAfter = 2800};

}  // namespace spells_char17

// ---- Spell 86: six rings opening over the target -------------------------------------------------------

namespace spells_char17 {

constexpr int kLast86 = 140;
// Radians added to the turn of each ring, so that the six do not line up.
constexpr double kRingTurn86[6] = {0, 1.0, 3.6, 5.0, 1.4, 3.14};

// Up 8 a frame for 30 frames from s, then down 8 a frame from 255.
int RingBlend(int f, int s) { return f <= s + 30 ? 8 * (f - s) : 255 - 8 * (f - s - 30); }

}  // namespace spells_char17

// Fills the spell passed in. DrawTurningRings draws with image[0], so this has to run before it.
void LoadTurningRings(CSpell& s) {
  fx::LoadImages(s, {"img/Spell_Spell130_Graph1.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(s, {"wav/power34.wav", fx::SoundT("_sonic005"), fx::SoundM("-属性-闇02"), fx::SoundM("-マジカル02")});
}

void DrawTurningRings(CSpell& s, int f, ScreenPos t) {
  using namespace spells_char17;
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast86));
  for (int k = 0; k < 6; ++k) {
    // Rings start on frames 30, 40 and so on to 80 and show for 60 frames, so the last ends on
    // 139. The blend climbs to 240, goes on from 247 and falls to 23.
    const int start = 30 + 10 * k;
    if (f < start || f > start + 59) continue;
    Add(RingBlend(f, start));
    fx::RotAt(t.x, t.y, 120, 76, 0.5 + 0.02 * (f - start), 0.2 * f + kRingTurn86[k], s.image[0]);
  }
  // The core shrinks through nothing at frame 50 and turns over: its scale goes negative.
  if (f >= 30 && f <= 89) {
    Add(RingBlend(f, 30));
    fx::RotAt(t.x, t.y, 120, 100, 2.0 - 0.1 * (f - 30), 2.0 + 0.14 * f, s.image[0]);
  }
}

CSpell86::CSpell86(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(86), spells_char17::kRow86);
  fx::ClearWork(*this, kSpellWorkSize);
  LoadTurningRings(*this);
}

int CSpell86::Play(int f) {
  DrawTurningRings(*this, f, fx::TargetEnemyPoint(*this));
  for (int at : {30, 50, 70}) fx::Cue(*this, f, at, {0});
  fx::Cue(*this, f, 30, {1, 2, 3});
  return fx::EndFrame(f, spells_char17::kLast86);
}

// ---- Spell 87: the downpour under a blue veil -------------------------------------------------------------

namespace spells_char17 {

constexpr int kLast87 = 120;
// Streaks from word 0: age, x, y, scale x 10, dy. Drops from 4000: age, x, y, dx, dy, growth, fade.
constexpr int kStreakWords87 = 5, kStreaks87 = 100;
// Streaks end at word 499 and drops fill words 4000-6799. Four drops on each of 70 frames use 280
// of the 400 records.
constexpr int kDropBase87 = 4000, kDropWords87 = 7, kDrops87 = 400;
constexpr fx::RainLaw kDropLaw87 = {40, 560, -32, 20, 20, 0, 2, 6, 6};

constexpr fx::Dim Veil87() {
  fx::Dim d = fx::StandardDim(kLast87);
  d.screen = fx::Screen::Gray;
  d.tint[0] = 0;
  d.tint[1] = 0;
  d.tint[2] = 255;
  return d;
}

}  // namespace spells_char17

void LoadDownpour(CSpell& s) {
  fx::LoadImages(s, {"img/Spell_Spell177_Graph1.png", "img/Spell_Spell10_Graph1.png"});
  fx::LoadSounds(s, {"wav/風01.wav", fx::SoundM("-属性-水05")});
}

CSpell87::CSpell87(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(87), spells_char17::kRow87);
  fx::ClearWork(*this, kSpellWorkSize);
  LoadDownpour(*this);
}

// Streaks {life, x, y, size, speed}, record f - 30 on frames 30-89.
void DrawColdStreaks(CSpell& s, int f, int blend, int image) {
  using namespace spells_char17;
  const fx::Pool streaks = fx::MakePool(s, 0, kStreakWords87, kStreaks87);
  if (f >= 30 && f <= 89) {
    int* r = streaks[f - 30];
    r[0] = 1;
    r[1] = RandomUpTo(640);
    r[2] = -200;
    r[3] = RandomUpTo(5) + 5;
    r[4] = RandomUpTo(40) + 40;
  }
  for (int i = 0; i < kStreaks87; ++i) {
    int* r = streaks[i];
    // The blend is constant, so a streak goes by falling, not by fading. Even the slowest, at 40 a
    // frame, has come from -200 to 920 by its 29th and last draw.
    if (r[0] < 1 || r[0] > 29) continue;
    Add(blend);
    Rot(r[1], r[2], r[3] / 10.0, 0.0, image);
    ++r[0];
    r[2] += r[4];
  }
}

// Plays a whole frame, sound included, for a spell already prepared by LoadDownpour. Streaks are
// drawn first, so the drops fall in front of them.
int PlayDownpour(CSpell& s, int f) {
  using namespace spells_char17;
  fx::DrawBackdrop(s, f, Veil87());
  DrawColdStreaks(s, f, 100, s.image[0]);
  const fx::Pool drops = fx::MakePool(s, kDropBase87, kDropWords87, kDrops87);
  if (f >= 30 && f <= 99) {
    for (int i = 0; i < 4; ++i) fx::SpawnRain(drops[4 * (f - 30) + i], kDropLaw87);
  }
  fx::DrawRain(drops, 34, 255, 1.0, s.image[1]);
  fx::Cue(s, f, 30, {0, 1});
  return fx::EndFrame(f, kLast87);
}

int CSpell87::Play(int f) { return PlayDownpour(*this, f); }

// ---- Spell 88: two unseen heads shedding sparks ------------------------------------------------------------

namespace spells_char17 {

constexpr int kLast88 = 150;
// Heads from word 0: age, x, y, angle, speed, turn. Sparks from word 100: age, x, y, dx, dy, kind.
constexpr int kHeadWords88 = 6, kHeads88 = 2;
constexpr int kSparkBase88 = 100, kSparkWords88 = 6, kSparks88 = 1500;

// 6..12 or -12..-6: the sign rolled first.
int Kick() { return RandomUpTo(1) == 1 ? RandomUpTo(6) + 6 : -6 - RandomUpTo(6); }

// Brakes a speed of either sign without overshooting 0: a kick of 6 carries a spark 6 + 5 + 4 + 3
// + 2 + 1 = 21 pixels.
int TowardZero(int v) { return v > 0 ? v - 1 : v < 0 ? v + 1 : 0; }

}  // namespace spells_char17

// The order matters: PlaySparkSpirals takes images 0, 1 and 4 for sparks of kind 0 and images 2, 3
// and 5 for kind 1.
void LoadSparkSpirals(CSpell& s) {
  fx::LoadImages(s, {"img/Spell_Spell10_Graph1.png", "img/Spell_Spell3_Graph13.png", "img/Spell_Spell34_Graph2.png",
                     "img/Spell_Spell34_Graph0.png", "img/Spell_Spell10_Graph0.png", "img/Spell_Spell3_Graph3.png"});
  fx::LoadSounds(s, {fx::SoundM("-マジカル08"), fx::SoundT("_gun002"), "wav/hit_p09.wav"});
}

int PlaySparkSpirals(CSpell& s, int f, ScreenPos t) {
  using namespace spells_char17;
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast88));
  const fx::Pool heads = fx::MakePool(s, 0, kHeadWords88, kHeads88);
  const fx::Pool sparks = fx::MakePool(s, kSparkBase88, kSparkWords88, kSparks88);
  if (f == 30) {
    for (int i = 0; i < kHeads88; ++i) {
      int* r = heads[i];
      r[0] = 1;
      r[1] = t.x;
      r[2] = t.y;
      r[3] = 180 * i;
      r[4] = 0;
      r[5] = 8;
    }
  }
  for (int i = 0; i < kHeads88; ++i) {
    int* r = heads[i];
    if (r[0] < 1 || r[0] > 60) continue;
    ++r[0];
    // Steering comes before the speed is raised, so the first move has speed 0. Rising speed with
    // a turn of 8 degrees makes a widening spiral, one full circle in 45 frames.
    fx::Steer(r);
    ++r[4];
    for (int n = 0; n < 4; ++n) {
      // The head's age, now 2-61, picks a block of 8 records, 4 for each head. The highest index
      // is 8 * 61 + 4 + 3 = 495, and no record is used twice.
      int* q = sparks[8 * r[0] + 4 * i + n];
      q[0] = 1;
      q[1] = r[1] + RandomUpTo(60) - 30;
      q[2] = r[2] + RandomUpTo(60) - 30;
      q[3] = Kick();
      q[4] = Kick();
      q[5] = i;
    }
  }
  for (int i = 0; i < kSparks88; ++i) {
    int* r = sparks[i];
    const int a = r[0];
    if (a < 1 || a > 75) continue;
    const int kind = r[5] == 1 ? 1 : 0;
    // Sparks hang still up to age 39 and fly from 40 to 55. Those 16 frames are enough to brake
    // the strongest kick, 12, to rest before the spark swells and fades.
    if (a <= 39) {
      Add(255);
      Rot(r[1], r[2], 0.8, 0.0, s.image[2 * kind]);
    } else if (a <= 55) {
      Add(255);
      Rot(r[1], r[2], 0.3, 0.0, s.image[2 * kind + 1]);
      r[1] += r[3];
      r[2] += r[4];
      r[3] = TowardZero(r[3]);
      r[4] = TowardZero(r[4]);
    } else {
      const int k = a - 56;
      Add(255 - 10 * k);
      Rot(r[1], r[2], 0.5 + 0.05 * k, 0.0, s.image[2 * kind]);
      Add(255 - 20 * k);
      Rot(r[1], r[2], 0.2 + 0.1 * k, 0.0, s.image[4 + kind]);
    }
    ++r[0];
  }
  fx::Cue(s, f, 30, {0, 1});
  // Starts as the first sparks take off: laid on frame 30, they reach age 40 on frame 69.
  fx::CueEvery(s, f, 70, 140, 5, {2});
  return fx::EndFrame(f, kLast88);
}

CSpell88::CSpell88(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(88), spells_char17::kRow88);
  fx::ClearWork(*this, kSpellWorkSize);
  LoadSparkSpirals(*this);
}

int CSpell88::Play(int f) { return PlaySparkSpirals(*this, f, fx::TargetEnemyPoint(*this)); }

// ---- Spell 89: six pairs of rings that pause and then race outward --------------------------------------------

namespace spells_char17 {

constexpr int kLast89 = 150;
// Ring i keeps its age in word i and its size (scale x 100) in word 100 + i.
constexpr int kRings89 = 100, kSizes89 = 100;
constexpr int kBursts89[3] = {80, 90, 100};

// The last three frames are also those of kBursts89, so the two must be changed together.
bool RingStart89(int f) { return f == 30 || f == 40 || f == 50 || f == 80 || f == 90 || f == 100; }

}  // namespace spells_char17

CSpell89::CSpell89(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(89), spells_char17::kRow89);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell185_Graph0.png", "img/Spell_Spell185_Graph1.png", "img/Spell_Spell3_Graph3.png"});
  fx::LoadSounds(*this, {"wav/power16.wav", "wav/power32.wav", "wav/00.wav", fx::SoundM("-属性-水05"), "wav/warp02.wav",
                         "wav/power33.wav"});
}

int CSpell89::Play(int f) {
  using namespace spells_char17;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast89));
  if (RingStart89(f)) {
    // Takes the first word with age 0. Ages only grow, so the six rings end up in words 0-5.
    for (int i = 0; i < kRings89; ++i) {
      if (work[i] != 0) continue;
      work[i] = 1;
      work[kSizes89 + i] = 10;
      break;
    }
  }
  for (int i = 0; i < kRings89; ++i) {
    const int age = work[i];
    if (age < 1) continue;
    int& size = work[kSizes89 + i];
    // Depends on f and not on the ring's age, so all rings fade together: 260 on frame 137, 0 on
    // frame 150.
    Add(3000 - 20 * f);
    Rot(320, 240, size / 100.0, 0.04 * f, image[0]);
    Rot(320, 240, size / 100.0, -0.04 * f, image[1]);
    work[i] = age + 1;
    // Uses the age before the increment. From 10 the size gains 6 a frame up to 184, then 2 a
    // frame up to 214. From age 45 the steps are -8, -6, -4, -2 and 0, drawing the ring back to
    // 194, and after that they rise by 2 each frame, so it races outward.
    size += age < 30 ? 6 : age <= 44 ? 2 : 2 * (age + 1) - 100;
  }
  for (int s : kBursts89) {
    // A burst keeps blend 255 and grows by 0.5 a frame until the spell ends: the one from frame 80
    // has scale 5.2 on frame 90.
    if (f < s) continue;
    Add(255);
    Rot(320, 240, 0.2 + 0.5 * (f - s), 0.0, image[2]);
  }
  fx::Cue(*this, f, 20, {3});
  for (int at : {30, 40, 50}) fx::Cue(*this, f, at, {0});
  fx::Cue(*this, f, 50, {1, 2});
  for (int at : {80, 90, 100}) fx::Cue(*this, f, at, {4, 5});
  return fx::EndFrame(f, kLast89);
}
