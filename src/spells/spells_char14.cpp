/*
 * Sets up and animates four wind and agility spells, 71 to 74, three aimed at the opposing side
 * and one that raises agility. The constructors fill the row, clear the work words and load images
 * and sounds in the order by which Play indexes them. Play then draws one frame from the frame
 * number and from particles kept in pools inside the work words, where an age below 1 marks an
 * idle slot. Drawing a particle also ages it, so each frame's picture depends on the frames played
 * before it. Spell 74 also keeps a spawn counter there and raises a buff on its last frame.
 */
#include "spells/spells_char14.h"

#include <cmath>

#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char14 {

constexpr fx::Row kRow71 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 32, .attackRate = 165, .defenseRate = 50,
                            .power = 100, .multiplier = 200, .accuracy = 115, .element = ElementWind,
                            .gaugeAfter = 6500};
constexpr fx::Row kRow72 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 50, .attackRate = 115, .defenseRate = 50,
                            .power = 100, .multiplier = 250, .accuracy = 140, .element = ElementWind,
                            .gaugeAfter = 6000};
// A support row: it names no opposing side, attack figures or element, only an agility buff of 50,
// and its accuracy is far above that of the other rows.
constexpr fx::Row kRow73 = {.scope = ScopeOne, .spCost = 28, .accuracy = 99999999, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffAgility, 50}}), .gaugeAfter = 7500};
constexpr fx::Row kRow74 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 70, .attackRate = 150, .defenseRate = 50,
                            .power = 100, .multiplier = 250, .accuracy = 140, .element = ElementWind,
                            .gaugeAfter = 7000};

}  // namespace spells_char14

// ---- Spell 71: the drop, the burst and the whirlwind of rings --------------------------------------------

namespace spells_char14 {

constexpr int kLast71 = 100;
// Rings from word 8000: age, height, size, a word nothing reads.
constexpr int kRingBase71 = 8000, kRingWords71 = 4, kRings71 = 100;

}  // namespace spells_char14

CSpell71::CSpell71(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(71), spells_char14::kRow71);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell33_Graph3.png", "img/Spell_Spell71_Graph1.png", "img/Spell_Spell6_Graph0.png",
                         "img/Spell_Spell72_Graph3.png", "img/Spell_Spell25_Graph1.png", "img/Spell_Spell54_Graph3.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", fx::SoundT("_slash003"), fx::SoundM("-属性-炎06")});
}

int CSpell71::Play(int f) {
  using namespace spells_char14;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast71));
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  if (f >= 30 && f <= 49) {
    const int k = f - 30;
    Add(20 * k);
    // Falls 15 a frame from 300 above the target. Frame 49 is still 15 short, and the burst opens
    // at the target on frame 50, where the next step would have landed.
    Rot(t.x, t.y - 300 + 15 * k, 1.5 - 0.04 * k, 0.0, image[2]);
  }
  // Four layers start together but spread at different rates. The copy growing by 2.2 starts at 1
  // and has overtaken the one that starts at 5 by k = 3: 7.6 against 6.2.
  if (f >= 50) {
    const int k = f - 50;
    Add(255 - 12 * k);
    Rot(t.x, t.y, 5 + 0.4 * k, 0.0, image[4]);
    Add(255 - 8 * k);
    Rot(t.x, t.y, 3 + 0.3 * k, 0.0, image[4]);
    Rot(t.x, t.y, 1 + 2.2 * k, 0.0, image[4]);
    Add(400 - 10 * k);
    Rot(t.x, t.y, 1 + 0.4 * k, fx::Radians(225), image[5]);
  }
  const fx::Pool rings = fx::MakePool(*this, kRingBase71, kRingWords71, kRings71);
  // Nine rings, one every second frame, build a funnel from the ground up: ring 0 sits at height 0
  // with size 4, ring 8 at height 160 with size 20.
  if (fx::OnStep(f, 50, 66, 2)) {
    const int j = (f - 50) / 2;
    int* r = rings[j];
    r[0] = 1;
    r[1] = 20 * j;
    r[2] = 4 + 2 * j;
    r[3] = 150;
  }
  for (int i = 0; i < kRings71; ++i) {
    int* r = rings[i];
    const int a = r[0];
    if (a < 1) continue;
    // The level peaks at 280 on age 7 and falls by 20 a frame to 0 on age 21.
    Add(a <= 6 ? 45 * a : 300 - 20 * (a - 6));
    const float y = static_cast<float>(t.y - r[1]);
    // Width stays 4.5 times the height at every age, which keeps the ring's flat look. Ring 8 at
    // age 6 gives 1.5 x 2.2 = 3.3 by about 0.73.
    const float sx = static_cast<float>(1.5 * (r[2] / 10.0 + a / 30.0));
    const float sy = static_cast<float>(r[2] / 30.0 + a / 90.0);
    const float angle = static_cast<float>(-0.5 * a);
    fx::Quad(image[1], 100.0f, static_cast<float>(t.x), y, angle, sx, sy);
    fx::Quad(image[0], 100.0f, static_cast<float>(t.x), y, angle, sx, sy);
    ++r[0];
  }
  if (f >= 50 && f <= 69) fx::Flash(*this, 200 - 10 * (f - 50), 0);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 50, {2, 3});
  return fx::EndFrame(f, kLast71);
}

// ---- Spell 72: three pools swirling round the middle ---------------------------------------------------

namespace spells_char14 {

constexpr int kLast72 = 180;
// Pool A from word 1000: age, size step, angle. Pool B from 2000: age, angle,
// turn, size. Pool C from 0: age, angle, turn, reach, direction.
constexpr int kBaseA72 = 1000, kWordsA72 = 3, kCountA72 = 200;
// Pool C ends at word 499, A at 1599 and B at 2799, so the three never share a word.
constexpr int kBaseB72 = 2000, kWordsB72 = 4, kCountB72 = 200;
constexpr int kWordsC72 = 5, kCountC72 = 100;

}  // namespace spells_char14

CSpell72::CSpell72(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(72), spells_char14::kRow72);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell71_Graph0.png", "img/Spell_Spell71_Graph1.png", "img/Spell_Spell9_Graph2.png",
                         "img/Spell_Spell72_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundT("_slash003"), "wav/風00.wav", "wav/hit_s06.wav", "wav/warp02.wav"});
}

int CSpell72::Play(int f) {
  using namespace spells_char14;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast72));
  const fx::Pool poolA = fx::MakePool(*this, kBaseA72, kWordsA72, kCountA72);
  // The remainder test agrees with the slot formula only because 30 is itself a multiple of 3. The
  // last spawn is on frame 165, in slot 45.
  if (f >= 30 && f <= 167 && f % 3 == 0) {
    int* r = poolA[(f - 30) / 3];
    r[0] = 1;
    r[1] = RandomUpTo(6) + 3;
    r[2] = RandomUpTo(359);
  }
  for (int i = 0; i < kCountA72; ++i) {
    int* r = poolA[i];
    const int a = r[0];
    if (a < 1 || a > 32) continue;
    Add(24 * a);
    // Word 1 is growth in tenths a frame, so a step of 3 reaches scale 9.6 at age 32, the last age
    // drawn.
    Rot(320, 240, 0.1 * (r[1] * a), fx::Radians(r[2]), image[2]);
    ++r[0];
  }
  const fx::Pool poolB = fx::MakePool(*this, kBaseB72, kWordsB72, kCountB72);
  if (fx::OnStep(f, 30, 147, 3)) {
    int* r = poolB[(f - 30) / 3];
    r[0] = 1;
    r[1] = RandomUpTo(359);
    r[2] = RandomUpTo(16) + 10;
    r[3] = RandomUpTo(15);
  }
  for (int i = 0; i < kCountB72; ++i) {
    int* r = poolB[i];
    const int a = r[0];
    if (a < 1 || a > 32) continue;
    // The branches meet without a jump: 228 at age 19, 240 at age 20, then down by 20 a frame to
    // exactly 0 at age 32.
    Add(a < 20 ? 12 * a : 240 - 20 * (a - 20));
    Rot(320, 240, r[3] / 10.0 + 0.1 * a, fx::Radians(r[1]), image[3]);
    ++r[0];
    r[1] += r[2];
  }
  const fx::Pool poolC = fx::MakePool(*this, 0, kWordsC72, kCountC72);
  if (fx::OnStep(f, 30, 118, 2)) {
    int* r = poolC[(f - 30) / 2];
    r[0] = 1;
    r[1] = RandomUpTo(359);
    r[2] = RandomUpTo(6) + 6;
    r[3] = RandomUpTo(4) + 2;
    r[4] = RandomUpTo(1);
  }
  for (int i = 0; i < kCountC72; ++i) {
    int* r = poolC[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(20 * a);
    // The offset grows with age while the picture shrinks. The scale reaches 0 at age 15 for
    // direction 0 and at age 30 for the other, which also turns the opposite way.
    const int d = r[3] * a;
    const double angle = fx::Radians(r[1]);
    if (r[4] == 0) {
      fx::RotAt(320, 180, d, d, 1.5 - 0.1 * a, -angle, image[1]);
    } else {
      fx::RotAt(320, 180, d, d, 1.5 - 0.05 * a, angle, image[1]);
    }
    ++r[0];
    // Added in whole degrees after the draw, so the rolled starting angle is the first one shown.
    r[1] += r[2];
  }
  if (f >= 30 && f <= 59) fx::Flash(*this, 240 - 8 * (f - 30), 0);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 35, {1});
  fx::CueEvery(*this, f, 45, 155, 5, {2, 3});
  return fx::EndFrame(f, kLast72);
}

// ---- Spell 73: eight tinted rings and rising light -------------------------------------------------------

namespace spells_char14 {

constexpr int kLast73 = 110;
// Streaks: age, x, y, bottom rise, top rise, width.
constexpr int kStreakWords73 = 6, kStreaks73 = 50;
// Later rings grow faster, by 0.03 more for each ring. There must be one entry for each pass of
// the ring loop in Play.
constexpr double kRingGrowth73[8] = {0.1, 0.13, 0.16, 0.19, 0.22, 0.25, 0.28, 0.31};

}  // namespace spells_char14

CSpell73::CSpell73(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(73), spells_char14::kRow73);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell73_Graph0.png", "img/Spell_Spell10_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル15"), fx::SoundM("-マジカル14")});
}

int CSpell73::Play(int f) {
  using namespace spells_char14;
  fx::DrawBackdrop(*this, f, fx::StandardDimFallingFrom(90));
  const ScreenPos p = fx::PartyPoint(fx::TargetSlot(*this));
  if (f >= 30) {
    fx::Tint(255, 180, 180);
    for (int k = 0; k < 8; ++k) {
      // Ring k starts 4k frames after the first, the last on frame 58. By then ring 0 has scale
      // 0.5 + 0.1 x 28 = 3.3 while ring 7 is at 0.5.
      const int j = f - 30 - 4 * k;
      if (j < 0) continue;
      Add(255 - 10 * j);
      Rot(p.x, p.y, 0.5 + kRingGrowth73[k] * j, 0.0, image[0]);
    }
    // Blend and tint are put back here so that the streaks drawn next do not take on the rings'
    // colour.
    fx::None();
    fx::Untint();
  }
  const fx::Pool streaks = fx::MakePool(*this, 0, kStreakWords73, kStreaks73);
  // One streak a frame for 50 frames fills the pool exactly, slot 49 on frame 79; widening the
  // window needs a larger kStreaks73. It is rolled before the draw call, so it shows at once.
  if (f >= 30 && f <= 79) fx::RollPanelStreak(streaks[f - 30], p.x, 406, fx::kPanelStreakLaw);
  if (f >= 30) fx::DrawPanelStreaks(streaks, image[1], 255, 10);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 50, {1});
  return fx::EndFrame(f, kLast73);
}

// ---- Spell 74: twenty slashes, and the caster quickens ----------------------------------------------------

namespace spells_char14 {

constexpr int kLast74 = 210;
// Slashes: age, dx, dy, angle in degrees. Word 9999 counts the spawns.
constexpr int kSlashWords74 = 4, kSlashes74 = 20;
// Needs a work array of at least 10000 words, and an initial 0 here so that the first slash takes
// slot 0.
constexpr int kCount74 = 9999;
// The gaps shrink from 30 frames to 4, so the slashes speed up before the steady run of one every
// 3 frames.
constexpr int kFixedSpawns74[11] = {30, 60, 80, 94, 104, 113, 121, 128, 134, 139, 143};

// True on 20 frames: the 11 listed and 9 more from 146 to 170, matching kSlashes74.
bool SpawnFrame74(int f) {
  for (int s : kFixedSpawns74)
    if (f == s) return true;
  return fx::OnStep(f, 146, 170, 3);
}

}  // namespace spells_char14

CSpell74::CSpell74(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(74), spells_char14::kRow74);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell74_Graph0.png", "img/Spell_Spell10_Graph1.png", "img/Spell_Spell74_Graph2.png",
                         "img/Spell_Spell74_Graph3.png", "img/Spell_Spell74_Graph4.png"});
  fx::LoadSounds(*this, {"wav/cursor25.wav", fx::SoundT("_slash003"), fx::SoundT("_sonic004"), fx::SoundM("-マジカル13")});
}

int CSpell74::Play(int f) {
  using namespace spells_char14;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast74));
  const fx::Pool slashes = fx::MakePool(*this, 0, kSlashWords74, kSlashes74);
  if (SpawnFrame74(f)) {
    // The spawn frames are unevenly spaced, so the slot comes from a running count instead of from
    // the frame.
    const int n = work[kCount74];
    // With the animations off frame 30 runs twice; a spawn past the pool lands
    // in unused words and is never drawn.
    if (n >= 0 && kSlashWords74 * (n + 1) <= kCount74) {
      int* r = slashes[n];
      r[0] = 1;
      r[1] = fx::WithRandomSign(RandomUpTo(100));
      r[2] = fx::WithRandomSign(RandomUpTo(100));
      // Even slashes run within about 30 degrees of heading 0 and odd ones within 30 of 180, so
      // successive strokes cross from opposite sides.
      r[3] = n % 2 == 0 ? RandomUpTo(60) - 30 : RandomUpTo(60) + 150;
    }
    ++work[kCount74];
  }
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  for (int i = 0; i < kSlashes74; ++i) {
    int* r = slashes[i];
    const int a = r[0];
    if (a < 1 || a > 20) continue;
    const int qx = t.x + r[1], qy = t.y + r[2];
    const double angle = fx::Radians(r[3]);
    if (a <= 5) fx::Flash(*this, 150 - 30 * a, 1);
    if (a <= 12) {
      // The blade passes through its point at age 6: it starts 500 behind at age 1 and ends 600
      // beyond at age 12.
      const int bx = qx + static_cast<int>(std::cos(angle) * (a - 6) * 100);
      const int by = qy + static_cast<int>(std::sin(angle) * (a - 6) * 100);
      Add(255);
      Rot(bx, by, 2.0, angle, image[0]);
      Add(128 - 10 * a);
      Rot(bx, by, 1.0, angle, image[4]);
    }
    // The impact opens two ages before the blade reaches its point and overlaps it until age 12.
    // One image is drawn twice with opposite spins, and the last copy is turned a quarter circle
    // across the stroke.
    if (a >= 4) {
      const int k = a - 4;
      Add(600 - 48 * k);
      Rot(qx, qy, 0.8 + 0.07 * k, 0.1 * k, image[2]);
      Rot(qx, qy, 0.6 + 0.1 * k, -0.1 * k, image[2]);
      Add(255 - 20 * k);
      Rot(qx, qy, 2 + 1.6 * k, angle, image[1]);
      Rot(qx, qy, 1 + 0.6 * k, angle + 1.57, image[3]);
    }
    ++r[0];
  }
  if (f >= 176 && f <= 205) fx::Flash(*this, 300 - 10 * (f - 176), 0);
  // This sound leads each listed slash by 5 frames, the first on frame 25. In the steady run below
  // it plays together with the other two.
  for (int s : kFixedSpawns74) fx::Cue(*this, f, s - 5, {0});
  for (int s : kFixedSpawns74) fx::Cue(*this, f, s, {1, 2});
  fx::CueEvery(*this, f, 146, 179, 3, {0, 1, 2});
  fx::Cue(*this, f, 130, {3});
  // The equality test raises the buff on one frame only; a range test would repeat it every frame.
  // It goes to the caster's slot, not the target's.
  if (f == kLast74) fx::RaiseSlotBuff(*this, fx::ActorSlot(*this), BuffAgility, 30, 100);
  return fx::EndFrame(f, kLast74);
}
