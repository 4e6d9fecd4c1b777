/*
 * Draws the attack animations of spells 21 to 25, one frame per call. Each constructor gives the
 * object its row of cost and strength figures, its images and its sounds; Play then draws whatever
 * frame f needs, cues the sounds due on it and returns EndFrame's answer for f and the spell's
 * last frame. Particles live in the object's int array work, cut into pools of fixed-width records
 * whose word 0 is an age: below 1 is free, 1 is newly born, and Play adds one as it draws. Births
 * are tied to exact frame numbers and ages to calls, so Play needs one call per frame, in rising
 * order.
 */
#include "spells/spells_char4.h"

#include <algorithm>
#include <cmath>

#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char4 {

// Designated initialisers must follow the order in which fx::Row declares its fields, and a field
// left out, such as the element in row 25, takes its default.
constexpr fx::Row kRow21 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 52,
                            .magicRate = 225, .spiritRate = 50, .power = 100, .multiplier = 225,
                            .accuracy = 9999, .element = ElementHeat, .gaugeAfter = 1500};
constexpr fx::Row kRow22 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 30,
                            .magicRate = 250, .spiritRate = 50, .power = 100, .multiplier = 100,
                            .accuracy = 140, .element = ElementCold, .gaugeAfter = 2500};
constexpr fx::Row kRow23 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 30,
                            .magicRate = 100, .spiritRate = 50, .power = 100, .multiplier = 450,
                            .accuracy = 180, .element = ElementWind, .gaugeAfter = 2500};
constexpr fx::Row kRow24 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 30,
                            .magicRate = 180, .spiritRate = 50, .power = 100, .multiplier = 180,
                            .accuracy = 150, .element = ElementNature, .gaugeAfter = 2500};
// The one row here with ScopeOne: spell 25 looks up its target's point, while the other four draw
// at fixed screen positions.
constexpr fx::Row kRow25 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 52,
                            .magicRate = 250, .spiritRate = 25, .power = 100, .multiplier = 200,
                            .accuracy = 120, .gaugeAfter = 4000};

// ---- Spell 21: the crimson cannon -----------------------------------------------------------

constexpr int kLast21 = 180;
// Embers: age, x, y, size. Rays: age, angle (degrees), spin, kind.
constexpr int kEmberBase21 = 1000, kEmberWords21 = 4, kEmbers21 = 200;
// The embers end at word 1000 + 200 * 4 - 1 = 1799, so the rays at 2000 don't touch them.
// Enlarging either pool must keep the ranges apart.
constexpr int kRayBase21 = 2000, kRayWords21 = 4, kRays21 = 25;

// The low dim, which from frame 85 falls 12 a frame from 68 under the red glow.
constexpr fx::Dim Backdrop21() {
  fx::Dim d = fx::LowDim();
  d.fallStart = 85;
  d.fallTop = 68;
  d.fallStep = 12;
  return d;
}

// x, y, size of an ember about (x0, 240).
void RollEmber(int* e, int x0) {
  e[0] = 1;
  // x lands between x0 - 60 and x0 + 30. Subtracting in a second statement fixes the order of the
  // two random draws, which a single expression would leave unspecified.
  e[1] = x0 + RandomUpTo(30);
  e[1] -= RandomUpTo(60);
  e[2] = 240 - RandomUpTo(60);
  e[2] += RandomUpTo(30);
  e[3] = RandomUpTo(6) + 4;
}

}  // namespace spells_char4

CSpell21::CSpell21(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(21), spells_char4::kRow21);
  fx::ClearWork(*this, kSpellWorkSize);
  // Play picks images by their place in this list, with 8, 9 and 10 as the three ray kinds, so
  // inserting a picture earlier shifts every later use.
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png", "img/Spell_Spell33_Graph0.png",
                         "img/Spell_Spell5_Graph1.png", "img/Spell_Spell21_Graph4.png", "img/Spell_Spell21_Graph5.png",
                         "img/Spell_Spell21_Graph6.png", "img/Spell_Spell21_Graph7.png", "img/Spell_Spell9_Graph4.png",
                         "img/Spell_Spell9_Graph5.png", "img/Spell_Spell9_Graph6.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル08"), "wav/power04.wav", "wav/warp02.wav", fx::SoundM("-属性-炎05"),
                         fx::SoundM("-属性-炎06"), fx::SoundT("_gun002"), "wav/bom14.wav"});
}

// Works in two acts around the centre (320, 240): frames 30 to 80 spin shrinking pictures inwards,
// and from 85 a flash, a red glow, a beam and growing discs burst outwards. Embers and rays carry
// over between calls in work; the rest is computed from f.
int CSpell21::Play(int f) {
  using namespace spells_char4;
  fx::DrawBackdrop(*this, f, Backdrop21());
  if (f >= 85) fx::Glow(*this, 8 * (f - 80), 255, 0, 0);
  if (f >= 160) fx::Flash(*this, 13 * (f - 160), 1);
  if (f >= 30 && f <= 80) {
    Add(50);
    // The spin slows as it closes, from about 1300 degrees at f = 30 to about 12 at f = 80. The
    // base 84 - f must stay positive, since a negative base with the exponent 1.8 yields NaN; the
    // upper limit of 80 ensures that.
    Rot(320, 240, 0.8, std::pow(84 - f, 1.8) * fx::kDegree, image[2]);
    Add(10 * (f - 30));
    fx::Tint(255, 30, 0);
    const double angle = 12 * f * fx::kDegree;
    Rot(320, 240, 0.05 * (84 - f), angle, image[3]);
    Rot(320, 240, 0.055 * (84 - f), angle, image[3]);
    Rot(320, 240, 0.06 * (84 - f), angle, image[3]);
    // The tint has to end here, or it would carry over to the beam and embers drawn next.
    fx::Untint();
  }
  if (f >= 88) {
    Add(255);
    // The beam first widens by 12 pixels a side each frame and spans 8 to 632 at f = 114. From 115
    // it fills 0 to 640 and thickens instead, covering y 231 to 249 on that frame.
    if (f <= 114) {
      fx::Stretch(320 - 12 * (f - 88), 236, 320 + 12 * (f - 88), 244, image[4]);
    } else {
      fx::Stretch(0, 236 - 5 * (f - 114), 640, 244 + 5 * (f - 114), image[4]);
    }
  }
  const fx::Pool embers = fx::MakePool(*this, kEmberBase21, kEmberWords21, kEmbers21);
  if (fx::OnStep(f, 30, 72, 6)) RollEmber(embers[(f - 30) / 6], 320);
  if (fx::OnStep(f, 86, 114, 4)) {
    // Pairs step outwards from the centre: f = 86 gives n = 0 and k = 14, so records 28 and 29 at
    // x 420 and 220; f = 114 gives records 42 and 43 at 616 and 24. Counting k from frame 30 keeps
    // them clear of records 0 to 7, used by the earlier series.
    const int n = (f - 86) / 4, k = (f - 30) / 4;
    RollEmber(embers[2 * k], 420 + 28 * n);
    RollEmber(embers[2 * k + 1], 220 - 28 * n);
  }
  if (f >= 30) {
    for (int i = 0; i < kEmbers21; ++i) {
      int* e = embers[i];
      const int a = e[0];
      // An ember past age 40 is skipped without ageing further, so it rests at 41 and isn't drawn
      // again.
      if (a < 1 || a > 40) continue;
      Add(a <= 20 ? 30 * a : 255 - 15 * (a - 20));
      Rot(e[1], e[2], 0.1 * a + e[3] / 10, 0.0, image[0]);
      Add(128 - 10 * a);
      Rot(e[1], e[2], 0.1 * a + 0.3, 0.0, image[1]);
      ++e[0];
    }
  }
  if (f >= 85) {
    const double scale = 0.075 * (f - 85);
    Add(255);
    Rot(320, 240, scale, 0.0, image[5]);
    Rot(320, 240, scale, 8 * f * fx::kDegree, image[6]);
    Rot(320, 240, scale, -8 * f * fx::kDegree, image[6]);
    Add(f <= 94 ? 12 * (f - 84) : 128);
    // These angles are in radians already, unlike the 8 * f degrees above: 0.18 a frame is about
    // 10 degrees.
    Rot(320, 240, 0.2 + 0.045 * (f - 85), 0.18 * f, image[7]);
    Rot(320, 240, 0.3 + 0.05 * (f - 85), -0.28 * f, image[7]);
    Rot(320, 240, 0.8 + 0.06 * (f - 85), 0.28 * f, image[7]);
  }
  const fx::Pool rays = fx::MakePool(*this, kRayBase21, kRayWords21, kRays21);
  if (fx::OnStep(f, 86, 128, 2)) {
    // Frames 86 to 128 map to records 3 to 24, and 24 is the last of the 25. A later end frame
    // needs a larger kRays21.
    int* r = rays[(f - 80) / 2];
    r[0] = 1;
    r[1] = RandomUpTo(359);
    r[2] = fx::WithRandomSign(RandomUpTo(4) + 1);
    r[3] = RandomUpTo(2);
  }
  // Rays have no final age: each gains 6 in blend and turns by its own signed 1 to 5 degrees every
  // frame until the spell ends.
  for (int i = 0; i < kRays21; ++i) {
    int* r = rays[i];
    if (r[0] < 1) continue;
    Add(6 * r[0]);
    Rot(320, 240, 1.0, r[1] * fx::kDegree, image[8 + std::clamp(r[3], 0, 2)]);
    ++r[0];
    r[1] += r[2];
  }
  // Falls by 17 a frame and reaches exactly 0 at f = 100.
  if (f >= 85 && f <= 100) fx::Flash(*this, 255 - 17 * (f - 85), 0);
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::Cue(*this, f, 85, {3, 4, 6});
  fx::CueEvery(*this, f, 86, 114, 4, {5});
  return fx::EndFrame(f, kLast21);
}

// ---- Spell 22: three ice sites ----------------------------------------------------------------

namespace spells_char4 {

constexpr int kLast22 = 130;
// Drops: age, x, y, dx, dy; 120 a site.
constexpr int kDropWords22 = 5, kDropsPerSite22 = 120;
// A screen point and the frame s on which it bursts. Ring, pillars, drops, flash and sounds are
// timed from s, the whirl from s - 20, so changing s moves the whole site in time.
struct Site {
  int x, y, s;
};
constexpr Site kSites22[3] = {{170, 280, 50}, {320, 240, 70}, {530, 270, 90}};
constexpr int kRingDy22[3] = {8, 0, 0};  // site 1's ring sits 8 pixels below its point
// The three pillars of a site: first frame after s, x shift, bottom below the point.
struct Pillar {
  int delay, dx, bottom;
};
constexpr Pillar kPillars22[3] = {{0, 0, 0}, {5, -60, 32}, {10, 48, 22}};

}  // namespace spells_char4

CSpell22::CSpell22(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(22), spells_char4::kRow22);
  // The drops take 3 * 120 records of 5 words, 1800 of these 5000.
  fx::ClearWork(*this, 5000);
  fx::LoadImages(*this, {"img/Spell_Spell22_Graph0.png", "img/Spell_Spell22_Graph1.png", "img/Spell_Spell22_Graph2.png",
                         "img/Spell_Spell10_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル23"), fx::SoundM("-属性-水06"), fx::SoundM("-属性-水01"),
                         "wav/water02.wav"});
}

int CSpell22::Play(int f) {
  using namespace spells_char4;
  fx::DrawBackdrop(*this, f, fx::LowDim());
  // Each layer runs over all three sites before the next layer starts, so pictures stack by kind
  // and not by site.
  for (int i = 0; i < 3; ++i) {
    const Site& s = kSites22[i];
    if (f < s.s || f > s.s + 15) continue;
    // Over sixteen frames the blend drops from 255 to 30 while the scale grows from 0 to 6.
    Add(255 - 15 * (f - s.s));
    Rot(s.x, s.y + kRingDy22[i], 0.4 * (f - s.s), 0.0, image[1]);
  }
  for (const Site& s : kSites22) {
    const int first = s.s - 20;  // the whirl starts turning 20 frames before its site
    if (f < first) continue;
    const float t = static_cast<float>(f - first + 1);
    Add(255);
    fx::Quad(image[0], 143.0f, static_cast<float>(s.x), static_cast<float>(s.y), 0.22f * t, 0.02f * t,
             0.0066f * t);
  }
  for (const Site& s : kSites22) {
    for (const Pillar& p : kPillars22) {
      // Once started, a pillar stays to the end and its top climbs 60 pixels a frame. The first
      // one of site 1 has its top at 220 on frame 50 and at -20 on frame 54.
      const int start = s.s + p.delay;
      if (f < start) continue;
      const int bottom = s.y + p.bottom;
      Add(255);
      fx::Stretch(s.x - 90 + p.dx, bottom - 60 * (f - start + 1), s.x + 90 + p.dx, bottom, image[2]);
    }
  }
  const fx::Pool drops = fx::MakePool(*this, 0, kDropWords22, 3 * kDropsPerSite22);
  for (int i = 0; i < 3; ++i) {
    const Site& s = kSites22[i];
    // The births need f to equal s exactly; site i fills its own block, records 120 * i to 120 * i
    // + 119, once.
    if (f != s.s) continue;
    for (int n = 0; n < kDropsPerSite22; ++n) {
      int* r = drops[kDropsPerSite22 * i + n];
      // Random starting ages make one burst uneven in brightness: Add receives 251 for age 1 but
      // 175 for age 20.
      r[0] = RandomUpTo(20);  // 0 leaves the record free
      r[1] = s.x + RandomUpTo(30);
      r[1] -= RandomUpTo(60);
      r[2] = s.y + RandomUpTo(10);
      r[2] -= RandomUpTo(10);
      r[3] = fx::WithRandomSign(RandomUpTo(12) + 1);
      r[4] = RandomUpTo(20);
    }
  }
  if (f >= 50) {
    for (int i = 0; i < 3 * kDropsPerSite22; ++i) {
      int* r = drops[i];
      if (r[0] < 1) continue;
      Add(255 - 4 * r[0]);
      Rot(r[1], r[2], 1.0, 0.0, image[3]);
      ++r[0];
      r[1] += r[3];
      // The drop moves before its lift shrinks, so a lift of 10 climbs 10 + 9 + ... + 1 = 55
      // pixels and then falls ever faster.
      r[2] -= r[4];
      r[4] -= 1;
    }
  }
  for (const Site& s : kSites22) {
    // Each flash lasts 20 frames, the spacing of the sites, so one ends as the next begins: 50 to
    // 69, 70 to 89, 90 to 109.
    if (f >= s.s && f <= s.s + 19) fx::Flash(*this, 200 - 10 * (f - s.s), 0);
  }
  fx::Cue(*this, f, 50, {0});
  for (const Site& s : kSites22) fx::Cue(*this, f, s.s, {1, 2, 3});
  return fx::EndFrame(f, kLast22);
}

// ---- Spell 23: the gale ---------------------------------------------------------------------

namespace spells_char4 {

constexpr int kLast23 = 120;
// Streaks: age, x, y, speed, length, height. Lines: age, speed, y. Gusts: age, y, size, x.
constexpr int kStreakWords23 = 6, kStreaks23 = 200;
constexpr int kLineBase23 = 3000, kLineWords23 = 3, kLines23 = 600;
constexpr int kGustBase23 = 8000, kGustWords23 = 4, kGusts23 = 100;
// A column of gusts at one x: the first is born on frame first at y top, and each later one two
// frames after and 20 pixels higher.
struct GustSeries {
  int x, first, top;
};
constexpr GustSeries kGustSeries23[3] = {{150, 50, 260}, {400, 60, 210}, {500, 70, 240}};
constexpr int kGustsPerSeries23 = 13;

}  // namespace spells_char4

CSpell23::CSpell23(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(23), spells_char4::kRow23);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell23_Graph0.png", "img/Spell_Spell33_Graph5.png"});
  fx::LoadSounds(*this, {"wav/風_023.wav", "wav/eco00.wav", "wav/power36.wav"});
}

int CSpell23::Play(int f) {
  using namespace spells_char4;
  fx::DrawBackdrop(*this, f, fx::LowDim());
  const fx::Pool streaks = fx::MakePool(*this, 0, kStreakWords23, kStreaks23);
  const fx::Pool lines = fx::MakePool(*this, kLineBase23, kLineWords23, kLines23);
  const fx::Pool gusts = fx::MakePool(*this, kGustBase23, kGustWords23, kGusts23);
  fx::None();
  if (f >= 30) {
    int* r = streaks[f - 30];
    r[0] = 1;
    r[1] = -100;
    r[2] = RandomUpTo(300) + 50;
    r[3] = RandomUpTo(8) + 8;
    r[4] = RandomUpTo(80) + 40;
    r[5] = RandomUpTo(24) + 6;
    for (int i = 0; i < kStreaks23; ++i) {
      int* s = streaks[i];
      if (s[0] < 1) continue;
      // The left edge moves by the speed while the width grows by the length each frame. With
      // speed 8 and length 40 a streak covers -100 to -60 at age 1 and -92 to -12 at age 2.
      fx::Stretch(s[1], s[2], s[1] + s[4] * s[0], s[2] + s[5], image[0]);
      ++s[0];
      s[1] += s[3];
    }
    for (int n = 0; n < 3; ++n) {
      int* l = lines[3 * (f - 30) + n];
      l[0] = 1;
      l[1] = RandomUpTo(30) + 20;
      l[2] = RandomUpTo(300) + 50;
    }
    for (int i = 0; i < kLines23; ++i) {
      int* l = lines[i];
      if (l[0] < 1) continue;
      // Age times speed is the distance travelled: at speed 20 the 160-pixel line covers -120 to
      // 40, then -100 to 60.
      fx::Stretch(l[0] * l[1] - 140, l[2], l[0] * l[1] + 20, l[2] + 3, image[0]);
      ++l[0];
    }
  }
  for (int i = 0; i < 3; ++i) {
    const GustSeries& g = kGustSeries23[i];
    const int k = (f - g.first) / 2;
    // Before a series starts k can be negative, and on odd gaps it is rounded; both cases are
    // dropped here before k serves as an index.
    if (f < g.first || (f - g.first) % 2 != 0 || k >= kGustsPerSeries23) continue;
    // For example, series i = 1 at f = 70 has k = 5, which fills record 18 with y 110 and size 6.
    int* r = gusts[kGustsPerSeries23 * i + k];
    r[0] = 1;
    r[1] = g.top - 20 * k;
    r[2] = 4 + k / 2;
    r[3] = g.x;
  }
  for (int i = 0; i < kGusts23; ++i) {
    int* r = gusts[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(age <= 12 ? 30 * age : 255 - 12 * (age - 12));
    fx::Quad(image[1], 100.0f, static_cast<float>(r[3]), static_cast<float>(r[1]), static_cast<float>(-0.5 * age),
             static_cast<float>(r[2] / 10.0 + age / 15.0), static_cast<float>(r[2] / 30.0 + age / 45.0));
    ++r[0];
  }
  fx::Cue(*this, f, 30, {0});
  // Frames 50, 60 and 70 are the first frames of the three gust series, so the two timings must
  // change together.
  fx::CueEvery(*this, f, 50, 70, 10, {1, 2});
  return fx::EndFrame(f, kLast23);
}

// ---- Spell 24: nine double blooms -------------------------------------------------------------

namespace spells_char4 {

constexpr int kLast24 = 150;
// Blooms: age, y, size, a spare word.
constexpr int kBloomWords24 = 4, kBloomsWalked24 = 20;
constexpr int kBloomY24[9] = {260, 250, 220, 200, 180, 150, 140, 132, 160};

// Rises by 12 a frame to 600 at age 50, then drops to 243 at age 51 and fades to 3 at age 71.
int BloomBlend(int age) { return age <= 50 ? 12 * age : 255 - 12 * (age - 50); }

}  // namespace spells_char4

// Its pool's words start at 0 with the object; nothing else is cleared.
CSpell24::CSpell24(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(24), spells_char4::kRow24);
  fx::LoadImages(*this, {"img/Spell_Spell24_Graph0.png", "img/Spell_Spell33_Graph4.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", fx::SoundM("-属性-炎01"), fx::SoundM("-属性-炎08"), fx::SoundM("-マジカル14")});
}

int CSpell24::Play(int f) {
  using namespace spells_char4;
  fx::DrawBackdrop(*this, f, fx::LowDim());
  const fx::Pool blooms = fx::MakePool(*this, 0, kBloomWords24, kBloomsWalked24);
  // The nine steps from 50 to 90 match the nine entries of kBloomY24, so f = 70 takes entry 4, y
  // 180. A wider range needs a longer table.
  if (fx::OnStep(f, 50, 90, 5)) {
    const int i = (f - 50) / 5;
    int* r = blooms[i];
    r[0] = 1;
    r[1] = kBloomY24[i];
    r[2] = 4;
  }
  for (int i = 0; i < kBloomsWalked24; ++i) {
    int* r = blooms[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(BloomBlend(age));
    fx::Quad(image[1], 100.0f, 320.0f, static_cast<float>(r[1]), static_cast<float>(-0.3 * age),
             static_cast<float>((r[2] + age) / 10.0), static_cast<float>((r[2] + age) / 30.0));
    // Ageing here puts the second pass one step ahead: a new bloom is drawn at age 1 with size
    // 0.5, then below at age 2 with size 0.75. The separate passes also keep all of image 0 after
    // all of image 1.
    ++r[0];
  }
  for (int i = 0; i < kBloomsWalked24; ++i) {
    const int* r = blooms[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(BloomBlend(age));
    fx::Quad(image[0], 100.0f, 320.0f, static_cast<float>(r[1]), static_cast<float>(-0.3 * age),
             static_cast<float>((r[2] + age) / 8.0), static_cast<float>((r[2] + age) / 24.0));
  }
  fx::CueEvery(*this, f, 50, 90, 5, {0});
  fx::Cue(*this, f, 50, {1, 2});
  fx::Cue(*this, f, 90, {3});
  return fx::EndFrame(f, kLast24);
}

// ---- Spell 25: columns circling the target ------------------------------------------------------

namespace spells_char4 {

constexpr int kLast25 = 100;
// Columns: age, x, y; stream A from record 0, stream B from record 800.
constexpr int kColumnWords25 = 3, kColumns25 = 3300, kStreamB25 = 800;
// The 3300 records of 3 words fill words 0 to 9899, so these two words lie beyond the columns.
constexpr int kPhaseB25 = 9998, kPhaseA25 = 9999;
constexpr int kPhases25 = 21;
// Taken in order, the entries go once round a flat ring, x from -110 to 102 and y from -26 to 42.
// Entry 0 is above the target's point and entry 11 below it.
constexpr ScreenPos kOffsets25[kPhases25] = {
    {0, -26},  {-32, -24}, {-45, -20}, {-68, -12}, {-90, -4}, {-110, 0}, {-102, 14},
    {-90, 26}, {-68, 34},  {-44, 42},  {-20, 42},  {6, 42},   {32, 40},  {60, 36},
    {82, 26},  {98, 14},   {102, 2},   {88, -8},   {68, -16}, {44, -24}, {22, -24},
};

// Stands a column at the target plus the stream's offset and turns the stream on.
void SpawnColumn(int* column, int& phase, ScreenPos t) {
  // phase refers to a word in work, so it lasts from call to call. A value outside the table
  // restarts at 0 and can't index past kOffsets25.
  if (phase < 0 || phase >= kPhases25) phase = 0;
  column[0] = 1;
  column[1] = t.x + kOffsets25[phase].x;
  column[2] = t.y + kOffsets25[phase].y;
  if (++phase == kPhases25) phase = 0;
}

}  // namespace spells_char4

CSpell25::CSpell25(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(25), spells_char4::kRow25);
  fx::ClearWork(*this, kSpellWorkSize);
  // Starts stream B about half a ring from stream A. This must come after ClearWork, which would
  // wipe it.
  work[spells_char4::kPhaseB25] = 11;
  fx::LoadImages(*this, {"img/Spell_Spell25_Graph0.png", "img/Spell_Spell25_Graph1.png", "img/Spell_Spell5_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", fx::SoundT("_sonic005"), fx::SoundM("-属性-水06"), fx::SoundM("-属性-水07"),
                         "wav/warp01.wav", fx::SoundM("-属性-水12")});
}

int CSpell25::Play(int f) {
  using namespace spells_char4;
  fx::DrawBackdrop(*this, f, fx::LowDim());
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  if (f >= 30) {
    Add(255);
    fx::Quad(image[2], 200.0f, static_cast<float>(t.x), static_cast<float>(t.y), static_cast<float>(0.22 * (f - 29)),
             0.6f, 0.2f);
  }
  const fx::Pool columns = fx::MakePool(*this, 0, kColumnWords25, kColumns25);
  // Frames 30 to 99 give 24 columns a stream against 21 offsets, so stream A's column 21 stands at
  // entry 0 again. Both streams advance together and keep their distance.
  if (fx::OnStep(f, 30, 99, 3)) {
    const int e = (f - 30) / 3;
    SpawnColumn(columns[e], work[kPhaseA25], t);
    SpawnColumn(columns[kStreamB25 + e], work[kPhaseB25], t);
  }
  if (f >= 30) {
    for (int i = 0; i < kColumns25; ++i) {
      int* c = columns[i];
      const int a = c[0];
      if (a < 1) continue;
      const int x = c[1], y = c[2];
      // The two shapes join up: at age 10 the column is 200 wide and 300 high, and from age 11 the
      // width holds while the height shrinks by 15 a frame.
      if (a <= 10) {
        Add(50 * a);
        fx::Stretch(x - 50 - 5 * a, y - 30 * a, x + 50 + 5 * a, y, image[0]);
      } else {
        Add(255 - 20 * (a - 10));
        fx::Stretch(x - 100, y - 300 + 15 * (a - 10), x + 100, y, image[0]);
      }
      if (a <= 16) {
        Add(255 - 15 * a);
        Rot(x, y, 0.66 + 0.2 * a, 0.0, image[1]);
      }
      ++c[0];
    }
  }
  fx::Cue(*this, f, 20, {1});
  fx::Cue(*this, f, 30, {0, 2, 3, 4, 5});
  return fx::EndFrame(f, kLast25);
}
