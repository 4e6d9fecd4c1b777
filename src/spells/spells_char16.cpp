/*
 * Animates four spells: slashes, comets, rings with rising streaks, and a beam with shards.
 * Constructors copy a row into the spell, clear work and load pictures and sounds; Play then draws
 * the backdrop, the layers computed from f and the records kept in work, and returns EndFrame's
 * result. Records persist between calls and age as they are drawn, so a skipped or repeated frame
 * would put them out of step with the layers, flashes and sounds tied to f. Spell 81 is driven by
 * tables of glows and slashes, the others by formulas in the drawing code.
 */
#include "spells/spells_char16.h"

#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char16 {

constexpr fx::Row kRow81 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 32, .attackRate = 165, .defenseRate = 50,
                            .power = 100, .multiplier = 165, .accuracy = 110, .statusPhase = 1, .death = 40,
                            .element = ElementNone, .gaugeAfter = 4500};
constexpr fx::Row kRow82 = {.targetSide = SideOpposing, .scope = ScopeSpread, .spCost = 48, .attackRate = 150, .defenseRate = 50,
                            .power = 100, .multiplier = 165, .accuracy = 125, .statusPhase = 1, .death = 40,
                            .element = ElementCold, .gaugeAfter = 4000};
// Its poison is set from the caster's level.
constexpr fx::Row kRow83 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 60, .attackRate = 50, .defenseRate = 50,
                            .power = 100, .multiplier = 250, .accuracy = 150, .statusPhase = 1, .paralysis = 30,
                            .death = 30,
                            .buff = fx::Buffs({{BuffDefense, -25}, {BuffSpirit, -25}, {BuffAgility, -25},
                                               {BuffEvasion, -150}}),
                            .element = ElementSpirit, .gaugeAfter = 5000};
constexpr fx::Row kRow84 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 54, .attackRate = 250, .defenseRate = 50,
                            .power = 100, .multiplier = 200, .accuracy = 125, .statusPhase = 1, .death = 75,
                            .element = ElementSpirit, .gaugeAfter = 4000};

}  // namespace spells_char16

// ---- Spell 81: three slashes across the target -------------------------------------------------------

namespace spells_char16 {

constexpr int kLast81 = 140;
constexpr int kSparks81 = 300;
// A turning glow: frames first..last, additive top - fade (f - from), at T +
// (dx, dy), angle (a0 + turn (f - turnFrom)) degrees.
struct SwingGlow {
  int first, last, top, fade, from, dx, dy;
  double scale;
  int a0, turn, turnFrom;
};
// The third glow counts its fade and turn from frames other than its first. On frame 60 its blend
// is 600 - 20 * -5 = 700 and its angle 160 + 22 * 15 = 490 degrees; on frame 95 the blend is 0.
constexpr SwingGlow kGlows81[3] = {{30, 60, 300, 10, 30, 8, 40, 1.6, -110, -16, 30},
                                   {45, 75, 300, 10, 45, 58, 80, 1.6, -160, -16, 45},
                                   {60, 95, 600, 20, 65, 0, 0, 2.4, 160, 22, 45}};
// A slash of u = f - first: its centre S = T + (sx, sy), the sweep from T +
// (wx, wy) moving (vx, vy) a frame; draws a and b at S (b's scale counts u +
// bLead), c at the sweep, d and e at S.
struct Slash {
  // kSlashes81 fills these fields by position, so adding or moving one here shifts the values of
  // the table.
  int first, last, sx, sy, wx, wy, vx, vy;
  int abTop, abFade;
  double aAngle;
  double b0, bGrow;
  int bLead;
  double bAngle;
  double cGrow, cAngle;
  int dTop, dFade;
  double d0, dGrow;
  int eTop, eFade;
  double e0, eGrow;
};
// The sweeps cross the slash centre two frames in. The first has -180 + 2 * 100 = 20, which is its
// sx; the third drops from -300 by 150 a frame to 0, which is its sy.
constexpr Slash kSlashes81[3] = {
    {45, 65, 20, -40, -180, -40, 100, 0, 300, 15, 0, 2.5, 0.2, 5, -42, 0.5, 0, 300, 20, 0.5, 0.07, 300, 18, 0.7, 0.09},
    {60, 80, 70, 20, -130, 20, 100, 0, 300, 15, 0, 2.5, 0.2, 0, -50, 0.5, 0, 300, 20, 0.5, 0.07, 300, 18, 0.7, 0.09},
    {80, 120, 0, 0, 0, -300, 0, 150, 200, 12, 90, 5, 0.3, 0, -115, 1, 90, 300, 12, 0.8, 0.14, 300, 12, 1, 0.15},
};

void DrawGlow(const CSpell& s, int f, ScreenPos t, const SwingGlow& g) {
  if (f < g.first || f > g.last) return;
  Add(g.top - g.fade * (f - g.from));
  Rot(t.x + g.dx, t.y + g.dy, g.scale, fx::Radians(g.a0 + g.turn * (f - g.turnFrom)), s.image[0]);
}

// The sweep keeps blend 255 and goes by moving, while the other layers fade. For the first slash,
// a and b fall from 300 to 0 at u = 20 and d at u = 15. Layers d and e turn opposite ways.
void DrawSlash(const CSpell& s, int f, ScreenPos t, const Slash& c) {
  if (f < c.first || f > c.last) return;
  const int u = f - c.first;
  const int x = t.x + c.sx, y = t.y + c.sy;
  Add(c.abTop - c.abFade * u);
  Rot(x, y, 2.0, fx::Radians(c.aAngle), s.image[1]);
  Add(c.abTop - c.abFade * u);
  Rot(x, y, c.b0 + c.bGrow * (u + c.bLead), fx::Radians(c.bAngle), s.image[1]);
  Add(255);
  Rot(t.x + c.wx + c.vx * u, t.y + c.wy + c.vy * u, 1 + c.cGrow * u, fx::Radians(c.cAngle), s.image[1]);
  Add(c.dTop - c.dFade * u);
  Rot(x, y, c.d0 + c.dGrow * u, 0.07 * u, s.image[2]);
  Add(c.eTop - c.eFade * u);
  Rot(x, y, c.e0 + c.eGrow * u, -0.07 * u, s.image[2]);
}

}  // namespace spells_char16

CSpell81::CSpell81(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(81), spells_char16::kRow81);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell49_Graph1.png", "img/Spell_Spell49_Graph0.png",
                         "img/Spell_Spell81_Graph3.png"});
  fx::LoadSounds(*this, {"wav/swing08.wav", fx::SoundT("_slash001r"), "wav/swing08_e.wav", fx::SoundT("_slash001"),
                         fx::SoundT("_slash003"), fx::SoundT("_metalhit001")});
}

int CSpell81::Play(int f) {
  using namespace spells_char16;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast81));
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  for (int i = 0; i < 3; ++i) {
    DrawGlow(*this, f, t, kGlows81[i]);
    DrawSlash(*this, f, t, kSlashes81[i]);
  }
  const fx::Pool sparks = fx::MakePool(*this, 0, fx::kDriftSparkWords, kSparks81);
  // These are the first frames of the first two slashes, and the sparks start at their centres.
  // The frame numbers are repeated here, not read from the table, so both places must change
  // together.
  if (f == 45 || f == 60) {
    const Slash& c = kSlashes81[f == 45 ? 0 : 1];
    const int first = f == 45 ? 0 : 30;
    for (int i = first; i < first + 30; ++i) fx::SpawnDriftSpark(sparks[i], t.x + c.sx, t.y + c.sy, 8, 0, 1, 15, 20);
  }
  if (f == 80) {
    for (int i = 60; i < 120; ++i) fx::SpawnDriftSpark(sparks[i], t.x, t.y, 12, 0, 2, 15, 20);
  }
  fx::DrawDriftSparks(sparks, 500, 0.15, image[3]);
  if (f >= 45 && f <= 54) fx::Flash(*this, 100 - 10 * (f - 45), 0);
  if (f >= 60 && f <= 69) fx::Flash(*this, 100 - 10 * (f - 60), 0);
  if (f >= 80 && f <= 99) fx::Flash(*this, 160 - 8 * (f - 80), 0);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 45, {1, 5, 2});
  fx::Cue(*this, f, 60, {3, 5, 0});
  fx::Cue(*this, f, 80, {4, 5});
  return fx::EndFrame(f, kLast81);
}

// ---- Spell 82: ninety comets with rising trails --------------------------------------------------------

namespace spells_char16 {

constexpr int kLast82 = 140;
// Comets from word 0: age, x, y, dx, dy, change of dy. Trails from word 1000:
// age, x, y, rise per age; a trail's record is freed when it has lived.
constexpr int kCometWords82 = 6, kComets82 = 90;
constexpr int kTrailBase82 = 1000, kTrails82 = 2000;

}  // namespace spells_char16

CSpell82::CSpell82(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(82), spells_char16::kRow82);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell49_Graph1.png", "img/Spell_Spell49_Graph0.png",
                         "img/Spell_Spell81_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇01"), fx::SoundM("-属性-闇03"), "wav/power34.wav"});
}

// Draws one frame of comets for the spell passed in, using its work and image[0]. Sounds and the
// return value are left to the caller; growth and trailScale go straight to the helpers.
void DrawComets(CSpell& s, int f, double growth, double trailScale) {
  using namespace spells_char16;
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast82));
  const fx::Pool comets = fx::MakePool(s, 0, kCometWords82, kComets82);
  const fx::Pool trails = fx::MakePool(s, kTrailBase82, fx::kTrailMoteWords, kTrails82);
  if (f >= 30 && f <= 119) {
    // One comet a frame takes record f - 30, so records 0-89 are filled once each and no comet is
    // overwritten.
    int* r = comets[f - 30];
    r[0] = 1;
    // Starts just past the left edge. At 20 to 40 pixels a frame, the way from -20 to 640 takes 17
    // to 33 frames.
    r[1] = -20;
    r[2] = RandomUpTo(480);
    r[3] = RandomUpTo(20) + 20;
    r[4] = RandomUpTo(24) - 12;
    r[5] = RandomUpTo(2) - 1;
  }
  fx::DrawTrailingFliers(comets, trails, s.image[0], growth);
  fx::DrawFadingTrail(trails, s.image[0], trailScale);
  if (f >= 30 && f <= 59) fx::Flash(s, 240 - 8 * (f - 30), 0);
}

int CSpell82::Play(int f) {
  DrawComets(*this, f, 0.0, 0.35);
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 30, 117, 3, {2});
  return fx::EndFrame(f, spells_char16::kLast82);
}

// ---- Spell 83: two flat rings and a rain of rising streaks ---------------------------------------------

namespace spells_char16 {

constexpr int kLast83 = 150;
constexpr int kMx83 = 320, kMy83 = 340;
// Streaks: age, x, y, bottom rise, top rise, width, kind 1-3.
constexpr int kStreakWords83 = 7, kStreaks83 = 1000;
constexpr int kWideStreak83 = 50;

}  // namespace spells_char16

CSpell83::CSpell83(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(83), spells_char16::kRow83);
  // Must come after Setup: CasterLevel is given nothing but this spell, and Setup is what connects
  // the spell to its battle. The row itself carries no poison.
  poison = fx::LevelScaledPoison(fx::CasterLevel(*this), 45);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell83_Graph0.png", "img/Spell_Spell16_Graph1.png", "img/Spell_Spell81_Graph3.png",
                         "img/Spell_Spell83_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル02"), fx::SoundM("-マジカル27"), "wav/00.wav", fx::SoundM("-マジカル25")});
}

int CSpell83::Play(int f) {
  using namespace spells_char16;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast83));
  if (f >= 30 && f <= 139) {
    const int k = f - 30;
    const float angle = static_cast<float>(f) * 0.18f;
    Add(8 * k);
    // Both rings are a quarter as tall as they are wide. One shrinks from 5 to 0 on frame 80 and
    // goes on into negative scales, to -5.9; the other opens from 0.3 to 4.66.
    const double closing = 5 - 0.1 * k, opening = 0.3 + 0.04 * k;
    fx::Quad(image[3], 200.0f, static_cast<float>(kMx83), static_cast<float>(kMy83), angle,
             static_cast<float>(closing), static_cast<float>(0.25 * closing));
    fx::Quad(image[3], 200.0f, static_cast<float>(kMx83), static_cast<float>(kMy83), angle,
             static_cast<float>(opening), static_cast<float>(0.25 * opening));
    Add(128);
    Rot(kMx83, kMy83, 0.6 * (f - 30), 0.0, image[0]);
    if (f >= 60) Rot(kMx83, kMy83, 0.2 * (f - 60), 0.0, image[0]);
  }
  const fx::Pool streaks = fx::MakePool(*this, 0, kStreakWords83, kStreaks83);
  if (f >= 30 && f <= 120) {
    for (int q = 0; q < 6; ++q) {
      int* r = streaks[6 * (f - 30) + q];
      // The random age staggers the streaks: one given 10 first shows at blend 155 and already
      // risen, while one given 0 stays idle.
      r[0] = RandomUpTo(10);
      // The spread widens with time, from at most 90 pixels either side of 320 on frame 30 to 360
      // on frame 120.
      r[1] = RandomUpTo(1) == 1 ? 320 + RandomUpTo(3 * f) : 320 - RandomUpTo(3 * f);
      r[2] = 480 - RandomUpTo(200);
      r[3] = RandomUpTo(8) + 8;
      r[4] = RandomUpTo(10) + 17;
      r[5] = RandomUpTo(4) + 4;
      r[6] = RandomUpTo(7) == 0 ? 3 : RandomUpTo(1) + 1;
    }
  }
  if (f >= 30 && f <= 139) {
    for (int i = 0; i < kStreaks83; ++i) {
      int* r = streaks[i];
      const int a = r[0];
      if (a < 1) continue;
      const int w = r[6] == 3 ? kWideStreak83 : r[5];
      Add(255 - 10 * a);
      // The top rises 17-27 a frame and the bottom 8-16, so the top stays above the bottom and the
      // streak lengthens as it climbs. With rises 27 and 8 it is 19 tall at age 1 and 95 at age 5.
      fx::Stretch(r[1], r[2] - r[4] * a, r[1] + w, r[2] - r[3] * a, image[r[6] == 1 ? 1 : 2]);
      ++r[0];
    }
  }
  if (f >= 30 && f <= 59) fx::Flash(*this, 240 - 8 * (f - 30), 0);
  // Climbs from 15 to 247 on frame 139, then the next flash takes over at 240 and falls. The peak
  // covers the cut after frame 139, when the rings and streaks stop being drawn.
  if (f >= 110 && f <= 139) fx::Flash(*this, 8 * f - 865, 0);
  if (f >= 140 && f <= 149) fx::Flash(*this, 240 - 24 * (f - 140), 0);
  fx::Cue(*this, f, 30, {0, 1, 3});
  fx::Cue(*this, f, 100, {2});
  return fx::EndFrame(f, kLast83);
}

// ---- Spell 84: the beam, the flash cross and forty shards ------------------------------------------------

namespace spells_char16 {

constexpr int kLast84 = 90;
// Shards: age, x, y, size in tenths, fade.
constexpr int kShardWords84 = 5, kShards84 = 50;

}  // namespace spells_char16

CSpell84::CSpell84(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(84), spells_char16::kRow84);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell382_Graph3.png", "img/Spell_Spell125_Graph1.png", "img/Spell_Spell81_Graph3.png",
                         "img/Spell_Spell330_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundT("_metalhit001"), fx::SoundT("_slash003"), fx::SoundT("_sonic005"),
                         "wav/freeze07.wav", "wav/chari15_a.wav", "wav/warp02.wav"});
}

int CSpell84::Play(int f) {
  using namespace spells_char16;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast84));
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  if (f >= 30) {
    const int k = f - 30;
    Add(255 - 5 * k);
    Rot(t.x, 240, 36 - 0.6 * k, 0.0, image[0]);
    // One blend serves all three copies and reaches 0 on frame 55. They grow by 0.2, 0.3 and 1 a
    // frame, so they spread apart as they fade.
    Add(500 - 20 * k);
    Rot(t.x, t.y + 80, 3 + 0.2 * k, 1.57, image[3]);
    Rot(t.x, t.y + 80, 5 + 0.3 * k, 1.57, image[3]);
    Rot(t.x, t.y + 80, 1 + k, 1.57, image[3]);
  }
  const fx::Pool shards = fx::MakePool(*this, 0, kShardWords84, kShards84);
  if (f >= 30 && f <= 39) {
    // Four shards on each of ten frames make 40. Ages do not return to 0, so the first free record
    // is the next unused one and 50 records are enough.
    for (int n = 0; n < 4; ++n) {
      for (int j = 0; j < kShards84; ++j) {
        int* r = shards[j];
        if (r[0] != 0) continue;
        r[0] = 1;
        r[1] = t.x + 200 - RandomUpTo(400);
        // The record number sets the height: the base line is 180 above the target for record 0
        // and 405 below it for record 39, less a roll up to 240. Shards therefore tend to appear
        // lower as time passes.
        r[2] = t.y - 180 + 15 * j - RandomUpTo(240);
        r[3] = RandomUpTo(18) + 5;
        r[4] = RandomUpTo(8) + 4;
        break;
      }
    }
  }
  for (int i = 0; i < kShards84; ++i) {
    int* r = shards[i];
    const int a = r[0];
    // Shards stay where they were made and only fade. Even the slowest fade, 4, gives 255 - 4 * 64
    // = -1 at age 64, so the limit cuts none off early.
    if (a < 1 || a > 64) continue;
    Add(255 - a * r[4]);
    Rot(r[1], r[2], r[3] / 10.0, 0.0, image[1]);
    ++r[0];
  }
  if (f >= 30 && f <= 49) fx::Flash(*this, 120 - 6 * (f - 30), 0);
  fx::Cue(*this, f, 30, {0, 1, 2, 3, 4, 5});
  return fx::EndFrame(f, kLast84);
}
