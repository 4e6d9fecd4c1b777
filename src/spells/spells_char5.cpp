/*
 * Draws spells 26 to 29 frame by frame: two aimed at the opposing side and two that put buffs on
 * the caster. The constructors attach the row, images and sounds, and Play(f) draws the frame and
 * reports through EndFrame. Spells 26, 27 and 29 keep ageing particles in work, which their
 * constructors clear first, and fill records on fixed frames, so their Play must be called once
 * per frame in order. Spell 28 stores nothing and works from f and the caster's position alone.
 */
#include "spells/spells_char5.h"

#include <cmath>

#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char5 {

constexpr fx::Row kRow26 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 18, .attackRate = 200, .defenseRate = 50,
                            .power = 100, .multiplier = 125, .accuracy = 100, .element = ElementNone,
                            .gaugeAfter = 8500};
constexpr fx::Row kRow27 = {.targetSide = SideOpposing, .scope = ScopeSpread, .spCost = 24, .attackRate = 165,
                            .defenseRate = 25, .power = 100, .multiplier = 200, .accuracy = 125,
                            .element = ElementNone, .gaugeAfter = 6500};
// Rows 28 and 29 name no target side, rates, power or multiplier, which leaves those at Row's
// defaults; their effect is given by the buff list.
constexpr fx::Row kRow28 = {.scope = ScopeSelf, .spCost = 24, .accuracy = 9999, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffEvasion, 100}}), .gaugeAfter = 6600};
constexpr fx::Row kRow29 = {.scope = ScopeSelf, .spCost = 48, .accuracy = 9999, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffAttack, 100}, {BuffDefense, -50}, {BuffSpirit, -50}}),
                            .gaugeAfter = 9999};

}  // namespace spells_char5

// ---- Spell 26: eleven slashes across the target ---------------------------------------------

namespace spells_char5 {

constexpr int kLast26 = 90;
// Slashes: age, dx, dy, angle in whole degrees.
constexpr int kSlashWords26 = 4, kSlashes26 = 20;

}  // namespace spells_char5

CSpell26::CSpell26(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(26), spells_char5::kRow26);
  fx::ClearWork(*this, 1000);
  fx::LoadImages(*this, {"img/Spell_Spell26_Graph0.png", "img/Spell_Spell26_Graph1.png", "img/Spell_Spell48_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル15"), "wav/hit_s08_a.wav", "wav/hit11.wav", "wav/hit34.wav",
                         fx::SoundT("_sonic001")});
}

int CSpell26::Play(int f) {
  using namespace spells_char5;
  fx::DrawBackdrop(*this, f, fx::LowDim());
  const fx::Pool slashes = fx::MakePool(*this, 0, kSlashWords26, kSlashes26);
  if (fx::OnStep(f, 30, 70, 4)) {
    // Frames 30 to 70 in steps of 4 fill records 0 to 10 of the 20.
    int* r = slashes[(f - 30) / 4];
    r[0] = 1;
    r[1] = fx::WithRandomSign(RandomUpTo(100));
    r[2] = fx::WithRandomSign(RandomUpTo(100));
    r[3] = RandomUpTo(360);
  }
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  for (int i = 0; i < kSlashes26; ++i) {
    int* r = slashes[i];
    const int a = r[0];
    // A slash stops ageing at 21, and that also ends its drawing.
    if (a < 1 || a > 20) continue;
    const double theta = fx::Radians(r[3]);
    // Only the offset is stored, so a slash follows the target's point if that changes between
    // frames.
    const int sx = t.x + r[1], sy = t.y + r[2];
    // A new slash comes every 4 frames, so on the frame where one reaches age 5 and asks for 0,
    // the next is at age 1 and asks for 120.
    if (a <= 5) fx::Flash(*this, 150 - 30 * a, 1);
    if (a <= 12) {
      Add(255);
      // The picture flies along its own angle at 100 pixels a frame: 500 before the point at age
      // 1, on it at age 6 and 600 beyond at age 12.
      Rot(sx + static_cast<int>(std::cos(theta) * (a - 6) * 100), sy + static_cast<int>(std::sin(theta) * (a - 6) * 100),
          1.0, theta, image[0]);
    }
    if (a >= 4) {
      Add(600 - 48 * (a - 4));
      Rot(sx, sy, 0.8 + 0.07 * (a - 4), 0.1 * (a - 4), image[2]);
      Rot(sx, sy, 0.6 + 0.1 * (a - 4), -0.1 * (a - 4), image[2]);
      Add(255 - 20 * (a - 4));
      Rot(sx, sy, 1 + 0.6 * (a - 4), theta + 90, image[1]);
    }
    ++r[0];
  }
  fx::CueEvery(*this, f, 30, 70, 4, {1, 2, 3, 4});
  return fx::EndFrame(f, kLast26);
}

// ---- Spell 27: bands, lines and five sweeps under a red glow ----------------------------------

namespace spells_char5 {

constexpr int kLast27 = 110;
// Bands: age, x, y, vx, length, height. Lines: age, speed, y.
constexpr int kBandWords27 = 6, kBands27 = 200;
constexpr int kLineBase27 = 3000, kLineWords27 = 3, kLines27 = 600;
// A sweep from its start frame s: d = f - s, q = trunc(d^2); x1 = 4f + x1Add,
// x2 = trunc(x2Mul d^2) + x2Add; y1 and y2 differ in shape from sweep to sweep.
struct Sweep {
  int s, x1Add;
  double x2Mul;
  int x2Add;
};
// x1Add depends on s: -244 is -100 - 4 * 36, which makes sweep 1 start at x -100. Moving a start
// frame without adjusting x1Add shifts that edge by 4 pixels a frame.
constexpr Sweep kSweeps27[5] = {
    {30, -220, 2.5, 110}, {36, -244, 2.5, 110}, {42, -368, 3.0, -10}, {48, -292, 2.7, 110}, {54, -316, 3.5, 110}};

// Some edges use f and others d or q, so a changed start frame alters the shape as well as the
// timing. Sweep 0 at f = 40 has d = 10 and q = 100, giving y1 = 177 and y2 = 300, with x from -60
// to 360.
void SweepYs(int i, int f, int d, int q, int& y1, int& y2) {
  switch (i) {
    case 0: y1 = 210 - q / 3; y2 = 2 * f + 220; break;
    case 1: y1 = q + 220; y2 = 150 - 6 * d; break;
    case 2: y1 = 230 - q; y2 = 4 * f + 132; break;
    case 3: y1 = q / 3 + 310; y2 = 240 - 2 * d; break;
    default: y1 = 210 - q; y2 = 6 * d + 280; break;
  }
}

}  // namespace spells_char5

CSpell27::CSpell27(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(27), spells_char5::kRow27);
  // The lines end at word 3000 + 600 * 3 - 1 = 4799, just inside these 5000.
  fx::ClearWork(*this, 5000);
  fx::LoadImages(*this, {"img/Spell_Spell27_Graph0.png"});
  fx::LoadSounds(*this, {"wav/風01.wav", fx::SoundM("-属性-炎04"), fx::SoundM("-属性-炎06")});
}

int CSpell27::Play(int f) {
  using namespace spells_char5;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast27));
  const fx::Pool bands = fx::MakePool(*this, 0, kBandWords27, kBands27);
  const fx::Pool lines = fx::MakePool(*this, kLineBase27, kLineWords27, kLines27);
  if (f >= 30 && f <= 79) {
    fx::RollBand(bands[f - 30], fx::kWindBands);
    for (int n = 0; n < 3; ++n) fx::RollLine(lines[3 * (f - 30) + n], 20, 30, 50, 300);
  }
  if (f >= 30) {
    fx::DrawBands(bands, image[0], 20, 255, 0);
    fx::DrawLines(lines, image[0], 20, 255, 0);
  }
  for (int i = 0; i < 5; ++i) {
    const Sweep& w = kSweeps27[i];
    if (f < w.s) continue;
    const int d = f - w.s;
    const int q = static_cast<int>(std::pow(d, 2));
    int y1 = 0, y2 = 0;
    SweepYs(i, f, d, q, y1, y2);
    Add(255);
    fx::Stretch(4 * f + w.x1Add, y1, static_cast<int>(w.x2Mul * std::pow(d, 2)) + w.x2Add, y2, image[0]);
  }
  // The glow climbs by 2 a frame from 0 at f = 30 to 140 at f = 100, then drops by 14 and reaches
  // 0 at 110, which is kLast27. A new length needs new figures here.
  if (f >= 30) fx::Glow(*this, f <= 99 ? 2 * f - 60 : 140 - 14 * (f - 100), 255, 0, 0, 0);
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, kLast27);
}

// ---- Spell 28: the twin picture over the caster -------------------------------------------------

namespace spells_char5 {

constexpr int kLast28 = 130;

}  // namespace spells_char5

CSpell28::CSpell28(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(28), spells_char5::kRow28);
  fx::LoadImages(*this, {"img/Spell_Spell10_Graph1.png", "img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル08"), fx::SoundT("_power000"), fx::SoundM("-マジカル12")});
}

int CSpell28::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::LowDim());
  const ScreenPos p = fx::PartyPoint(fx::TargetSlot(*this));
  for (int start : {96, 100, 104}) {
    if (f < start) continue;
    Add(255);
    // The + 1 gives each ring a visible size on its first frame; it then grows until the spell
    // ends.
    Rot(p.x, p.y, 0.06 * (f - start + 1), 0.0, image[1]);
  }
  if (f >= 30) {
    // Shrinks from 2 at f = 30 to 0.05 at f = 95, then grows again from 0.06 at f = 96, the frame
    // of the first ring and of the second group of sounds.
    const double scale = f <= 95 ? 2 - 0.03 * (f - 30) : 0.06 * (f - 95);
    Add(255);
    fx::RotAt(p.x, p.y, 100, 100, scale, 0.157 * f, image[0]);
    // Adding 3.14, about half a turn, keeps the second copy opposite the first as both rotate.
    fx::RotAt(p.x, p.y, 100, 100, scale, 0.157 * f + 3.14, image[0]);
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 96, {1, 2});
  return fx::EndFrame(f, spells_char5::kLast28);
}

// ---- Spell 29: reddened rings and rising streaks -----------------------------------------------

namespace spells_char5 {

constexpr int kLast29 = 70;
// Streaks: age, x, y, slow, fast, width.
constexpr int kStreakWords29 = 6, kStreaks29 = 50;

}  // namespace spells_char5

CSpell29::CSpell29(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(29), spells_char5::kRow29);
  fx::ClearWork(*this, 1000);
  fx::LoadImages(*this, {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {"wav/noise15.wav", fx::SoundM("-マジカル13"), fx::SoundM("-属性-氷01")});
}

int CSpell29::Play(int f) {
  using namespace spells_char5;
  fx::DrawBackdrop(*this, f, fx::LowDim());
  const int slot = fx::TargetSlot(*this);
  const ScreenPos p = fx::PartyPoint(slot);
  fx::Tint(255, 180, 180);
  for (int k = 0; k < 7; ++k) {
    const int s = 30 + 4 * k;
    if (f < s) continue;
    Add(255 - 20 * (f - s));
    Rot(p.x, p.y, 0.5 + 0.2 * (f - s), 0.0, image[0]);
  }
  // This ring keeps the 4-frame spacing, 30 + 4 * 7 = 58, but fades by 30 a frame instead of 20.
  // That brings it to 15 on frame 66, its last.
  if (f >= 58 && f <= 66) {
    Add(255 - 30 * (f - 58));
    Rot(p.x, p.y, 0.5 + 0.2 * (f - 58), 0.0, image[0]);
  }
  // Lifts the tint so that the streaks below are drawn in their own colours.
  fx::Untint();
  const fx::Pool streaks = fx::MakePool(*this, 0, kStreakWords29, kStreaks29);
  // One streak is born per frame, filling records 0 to 30 of the 50. The x follows the party slot
  // in steps of 114: slot 0 gives 242 and slot 2 gives 470.
  if (f >= 30 && f <= 60) fx::RollPanelStreak(streaks[f - 30], 114 * slot + 242, 406, fx::kPanelStreakLaw);
  if (f >= 30) fx::DrawPanelStreaks(streaks, image[1], 255, 15);
  fx::Cue(*this, f, 20, {1});
  // Slot 3 is never filled: the ice chime stays unheard, as it always was.
  fx::Cue(*this, f, 30, {0, 3});
  return fx::EndFrame(f, kLast29);
}
