/*
 * Draws four battle attacks frame by frame. Each constructor fills the spell from a constant row,
 * clears the work and loads pictures and sounds whose slot order the drawing code relies on; Play
 * then draws frame f and returns what EndFrame gives. Spells 51 and 54 work everything out from f,
 * while 52 and 53 keep ages and positions in the work that move on with each call, so frames must
 * come once each and in order. The ball and corner-source routines take the spell as an argument,
 * so another spell can run them with its own slots and work.
 */
#include "spells/spells_char10.h"

#include <cmath>

#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char10 {

constexpr fx::Row kRow51 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 36, .magicRate = 250, .defenseRate = 50,
                            .power = 100, .multiplier = 200, .accuracy = 105, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffAttack, -18}}), .element = ElementHeat, .gaugeAfter = 4000};
constexpr fx::Row kRow52 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 48, .magicRate = 150, .spiritRate = 50,
                            .power = 100, .multiplier = 275, .accuracy = 160, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffMagic, -18}}), .element = ElementNone, .gaugeAfter = 4000};
constexpr fx::Row kRow53 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 60, .magicRate = 200, .defenseRate = 50,
                            .power = 100, .multiplier = 200, .accuracy = 125, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffDefense, -25}}), .element = ElementNone, .gaugeAfter = 3000};
constexpr fx::Row kRow54 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 48, .magicRate = 100, .spiritRate = 50,
                            .power = 100, .multiplier = 500, .accuracy = 160, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffSpirit, -25}}), .element = ElementMagic, .gaugeAfter = 3000};

}  // namespace spells_char10

// ---- Spell 51: the falling ball ---------------------------------------------------------------------

namespace spells_char10 {

constexpr int kLast51 = 120;
// The burst's turning rays: blend top, fall a frame, then four angles (base, turn a frame).
struct RayFan {
  int top, fall;
  double angle[4][2];
};
// A fan's blend value is top - fall x u: the first reaches 0 at u = 25 (300 - 12 x 25), the second
// is down to 12 at u = 18. Angles are radians, so the first ray goes from 1 to 1.5 in those 25
// frames.
constexpr RayFan kRays51[2] = {
    {300, 12, {{1, 0.02}, {-1, 0.01}, {1.4, 0.004}, {-1.5, -0.003}}},
    {300, 16, {{1.6, -0.012}, {-0.4, -0.01}, {2, -0.016}, {-0.6, 0.01}}},
};

}  // namespace spells_char10

void LoadFallingBall(CSpell& s) {
  // Slot 0 is the falling picture and 1-4 belong to DrawBallBurst; sounds 0-2 are cued at frame 30
  // and 3-4 at the landing. Reordering either list changes what those indices draw or play.
  fx::LoadImages(s, {"img/Spell_Spell51_Graph0.png", "img/Spell_Spell51_Graph1.png", "img/Spell_Spell25_Graph1.png",
                     "img/Spell_Spell22_Graph2.png", "img/Spell_Spell9_Graph4.png"});
  fx::LoadSounds(s, {"wav/warp02.wav", "wav/power36.wav", fx::SoundM("-マジカル14"), "wav/bom00.wav",
                     fx::SoundM("-属性-炎06")});
}

// Works from u and its arguments without touching the work, so a caller can start the burst on
// whatever frame it likes.
void DrawBallBurst(const CSpell& s, ScreenPos t, int u, const BallBurst& burst) {
  Add(255 - 8 * u);
  Rot(t.x, t.y + 40, 2 + 0.1 * u, 0.0, s.image[2]);
  Add(255 - 10 * u);
  Rot(t.x, t.y + 40, 2 + 0.2 * u, 0.0, s.image[2]);
  if (burst.full) {
    Add(500 - 50 * u);
    Rot(t.x, t.y + 40, 2 + 2 * u, 0.0, s.image[2]);
    Add(500 - 50 * u);
    Rot(t.x, t.y + 40, 2 + 2.5 * u, 0.0, s.image[2]);
  }
  Add(255 - 7 * u);
  fx::Stretch(t.x - 90, t.y - 320 - 40 * u, t.x + 90, burst.streakBottom, s.image[3]);
  if (burst.full) {
    Add(255 - 7 * u);
    // The x edges come in the reverse order of the first streak's, and the top climbs 60 a frame
    // instead of 40 while the bottom stays put.
    fx::Stretch(t.x + 90, t.y - 320 - 60 * u, t.x - 90, burst.streakBottom, s.image[3]);
  }
  // The core lasts longest: its value is still 20 at u = 40, where those of the rings and streaks
  // have passed 0.
  Add(500 - 12 * u);
  Rot(t.x, t.y, 0.8 + 0.03 * u, 0.0, s.image[1]);
  if (burst.full) {
    for (const spells_char10::RayFan& fan : spells_char10::kRays51) {
      Add(fan.top - fan.fall * u);
      for (const auto& a : fan.angle) Rot(t.x, t.y, 1.0, a[0] + a[1] * u, s.image[4]);
    }
  }
  // The last flash, at u = 19, is flashTop - 190, so flashTop should not be under 190; 200 ends at
  // 10.
  if (u < 20) fx::Flash(s, burst.flashTop - 10 * u, 0);
}

int PlayFallingBall(CSpell& s, int f, ScreenPos t, int streakBottom) {
  fx::DrawBackdrop(s, f, fx::StandardDim(spells_char10::kLast51));
  fx::DrawFallingStar(f, t, s.image[0]);
  if (f >= fx::kStarLands) {
    DrawBallBurst(s, t, f - fx::kStarLands, {.streakBottom = streakBottom, .flashTop = 200, .full = true});
  }
  fx::Cue(s, f, 30, {0, 1, 2});
  fx::Cue(s, f, fx::kStarLands, {3, 4});
  return fx::EndFrame(f, spells_char10::kLast51);
}

CSpell51::CSpell51(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(51), spells_char10::kRow51);
  fx::ClearWork(*this, kSpellWorkSize);
  LoadFallingBall(*this);
}

int CSpell51::Play(int f) {
  // Asked for again on each frame, so the burst follows the point if it moves. The streaks end 120
  // below it, which makes them 440 tall at the landing (320 + 120).
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  return PlayFallingBall(*this, f, t, t.y + 120);
}

// ---- Spell 52: fifteen sources fire from the upper corners ---------------------------------------------

namespace spells_char10 {

// Long enough for the last source: started at frame 86, it shows its final stage, age 114, on
// frame 199.
constexpr int kLast52 = 200;
// Sources: age, x, y, side (0 left, 1 right).
constexpr int kSourceWords52 = 4, kSources52 = 50;

}  // namespace spells_char10

CSpell52::CSpell52(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(52), spells_char10::kRow52);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell52_Graph1.png", "img/Spell_Spell51_Graph0.png", "img/Spell_Spell10_Graph0.png",
                         "img/Spell_Spell52_Graph3.png", "img/Spell_Spell52_Graph4.png", "img/Spell_Spell52_Graph5.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル24"), "wav/shoot08.wav", "wav/gun11_r.wav", "wav/warp02.wav",
                         "wav/power01_b.wav"});
}

int PlayCornerSources(CSpell& s, int f, bool blendEachBurst) {
  using namespace spells_char10;
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast52));
  const fx::Pool sources = fx::MakePool(s, 0, kSourceWords52, kSources52);
  if (fx::OnStep(f, 30, 86, 4)) {
    // Frames 30, 34 and so on to 86 give k = 0-14, a fresh slot each time; even k go left and odd
    // k right.
    const int k = (f - 30) / 4;
    int* r = sources[k];
    r[0] = 1;
    if (k % 2 == 0) {
      r[1] = RandomUpTo(240) + 40;
      // The y limit shrinks towards the middle: x = 40 allows 20-260, x = 280 just 20. The right
      // side mirrors this, so the sources stay within two upper corner triangles.
      r[2] = RandomUpTo(280 - r[1]) + 20;
      r[3] = 0;
    } else {
      r[1] = RandomUpTo(240) + 360;
      r[2] = RandomUpTo(r[1] - 360) + 20;
      r[3] = 1;
    }
  }
  for (int i = 0; i < kSources52; ++i) {
    int* r = sources[i];
    const int a = r[0];
    if (a < 1) continue;
    const int side = r[3] == 1 ? 1 : 0;
    const int x = r[1], y = r[2];
    const int mx = side == 0 ? x + 20 : x - 20, my = y + 20;
    if (a <= 89) {
      // Fades in over nine frames, 25 to 225. The second formula drops below 255 only from age 78
      // and is down to 20 at age 89.
      fx::Alpha(a <= 9 ? 25 * a : 1800 - 20 * a);
      Rot(x, y, 1.0, 0.0, s.image[side]);
    }
    if (a <= 19) {
      Add(200 - 10 * a);
      Rot(x, y, 0.3 + 0.06 * a, 0.0, s.image[2]);
    }
    // The charge grows from 0 to 0.95 by age 39; the burst then picks the same picture up at scale
    // 1.
    if (a >= 20 && a <= 39) {
      Add(255);
      Rot(mx, my, 0.05 * (a - 20), 0.0, s.image[3]);
    }
    if (a >= 40 && a <= 73) {
      Add(500 - 20 * (a - 40));
      Rot(mx, my, 1 + 0.4 * (a - 40), 0.0, s.image[4 + side]);
      if (blendEachBurst) Add(500 - 20 * (a - 40));
      Rot(mx, my, 1 + 0.1 * (a - 40), 0.0, s.image[3]);
    }
    // Runs from 70 at age 40 down to 14 at age 47. Sources start four frames apart, so two of them
    // can flash on one frame.
    if (a >= 40 && a <= 47) fx::Flash(s, 390 - 8 * a, 0);
    if (a >= 75 && a <= 114) {
      Add(400 - 10 * (a - 75));
      Rot(x, y, 1 - 0.05 * (a - 75), 0.0, s.image[2]);
    }
    ++r[0];
  }
  fx::Cue(s, f, 30, {0});
  fx::CueEvery(s, f, 50, 138, 4, {1, 2});
  fx::CueEvery(s, f, 50, 158, 4, {3, 4});
  return fx::EndFrame(f, kLast52);
}

int CSpell52::Play(int f) { return PlayCornerSources(*this, f, false); }

// ---- Spell 53: forty orbiters and their bursts --------------------------------------------------------

namespace spells_char10 {

constexpr int kLast53 = 180;
// Orbiters from word 0: age, angle, spin, reach, kind. Sparks from 1000: age, x, y, angle.
constexpr int kOrbiterWords53 = 5, kOrbiters53 = 40;
// Orbiters fill words 0-199 and sparks 1000-1159, so the two pools do not overlap.
constexpr int kSparkBase53 = 1000, kSparkWords53 = 4, kSparks53 = 40;

}  // namespace spells_char10

CSpell53::CSpell53(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(53), spells_char10::kRow53);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell52_Graph1.png", "img/Spell_Spell51_Graph0.png", "img/Spell_Spell46_Graph0.png",
                         "img/Spell_Spell46_Graph1.png", "img/Spell_Spell46_Graph2.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", fx::SoundT("_sonic004"), "wav/hit34.wav", "wav/hit_s08_a.wav"});
}

int CSpell53::Play(int f) {
  using namespace spells_char10;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast53));
  const fx::Pool orbiters = fx::MakePool(*this, 0, kOrbiterWords53, kOrbiters53);
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase53, kSparkWords53, kSparks53);
  // Frames 30 to 147 by threes give indices 0-39, exactly the pool's size; a longer run would need
  // a larger pool.
  if (fx::OnStep(f, 30, 147, 3)) {
    int* r = orbiters[(f - 30) / 3];
    r[0] = 1;
    r[1] = RandomUpTo(359);
    r[2] = RandomUpTo(6) + 6;
    r[3] = RandomUpTo(4) + 2;
    r[4] = RandomUpTo(1);
  }
  // Orbiters keep the blend in force: none, after the backdrop.
  for (int k = 0; k < kOrbiters53; ++k) {
    int* r = orbiters[k];
    const int a = r[0];
    if (a < 1) continue;
    const int d = a * r[3];
    const double angle = fx::Radians(r[1]);
    if (r[4] == 0) {
      fx::RotAt(320, 180, -d, -d, 1 + 0.05 * a, -angle, image[0]);
    } else {
      fx::RotAt(320, 180, -d, -d, 1 + 0.05 * a, angle, image[1]);
    }
    // The age equals 10 on a single call, so an orbiter starts one spark, in the slot of its own
    // index and at a random place unrelated to the orbiter.
    if (a == 10) {
      int* s = sparks[k];
      s[0] = 1;
      s[1] = RandomUpTo(320) + 160;
      s[2] = RandomUpTo(280) + 40;
      s[3] = RandomUpTo(359);
    }
    ++r[0];
    // The degrees are left to grow past 360, since whole turns do not change the picture.
    r[1] += r[2];
  }
  for (int k = 0; k < kSparks53; ++k) {
    int* r = sparks[k];
    const int a = r[0];
    if (a < 1 || a > 14) continue;
    const int x = r[1], y = r[2] + 8;
    Add(600 - 40 * a);
    Rot(x, y, 0.5 + 0.2 * a, fx::Radians(r[3]), image[3]);
    Add(600 - 40 * a);
    Rot(x, y, 0.4 + 0.12 * a, 0.1 * a, image[2]);
    Add(600 - 50 * a);
    Rot(x, y, 0.3 + 0.15 * a, -0.1 * a, image[2]);
    Add(500 - 60 * a);
    Rot(x, y, 0.2 + 0.24 * a, 0.0, image[4]);
    // Tested after the increment, so ages 1-3 flash 60, 40 and 20. Sparks start three frames
    // apart, so one flash ends as the next begins.
    if (++r[0] <= 4) fx::Flash(*this, 100 - 20 * r[0], 0);
  }
  fx::CueEvery(*this, f, 30, 147, 3, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast53);
}

// ---- Spell 54: the spiral, the pulsing rings and the white-out -------------------------------------------

namespace spells_char10 {

constexpr int kLast54 = 180;
constexpr int kRingStarts54[4] = {90, 100, 110, 120};
constexpr double kQuarterTurns[4] = {0, 1.57, 3.14, 4.71};
// The four rings' sizes at frame 130 by the formula of the stage before: 0.3 + 0.03 x 40 = 1.5 for
// the ring begun at 90, then 1.2, 0.9 and 0.6. If one stage changes the other must follow, or the
// rings jump.
constexpr double kOuterScales54[4] = {1.5, 1.2, 0.9, 0.6};

}  // namespace spells_char10

CSpell54::CSpell54(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(54), spells_char10::kRow54);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell54_Graph0.png", "img/Spell_Spell31_Graph0.png", "img/Spell_Spell54_Graph2.png",
                         "img/Spell_Spell54_Graph3.png", "img/Spell_Spell9_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", "wav/01.wav", fx::SoundT("_metalhit001"), "wav/00.wav"});
}

int CSpell54::Play(int f) {
  using namespace spells_char10;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast54));
  if (f >= 30 && f <= 69) {
    Add(255);
    // From frame 30 to 69 the offset closes from -100 to -22 and the scale from 0.6 to 0.21 while
    // the angle runs on, which makes the spiral wind inwards.
    fx::RotAt(320, 164, 2 * f - 160, 2 * f - 160, 0.6 - 0.01 * (f - 30), 0.16 * f, image[1]);
  }
  if (f >= 70 && f <= 109) {
    const int u = f - 70;
    Add(255 - 8 * u);
    Rot(320, 180, 0.4 + 0.03 * u, 0.0, image[2]);
    Rot(320, 180, 0.4 + 0.06 * u, 0.0, image[2]);
    Add(255 - 16 * u);
    Rot(320, 180, 1 + 0.18 * u, 0.0, image[2]);
    Rot(320, 180, 1 + 0.24 * u, 0.0, image[2]);
  }
  if (f >= 90 && f <= 129) {
    Add(255);
    for (int s : kRingStarts54) {
      if (f >= s) Rot(320, 180, 0.3 + 0.03 * (f - s), 0.2 * f, image[2]);
    }
  }
  if (f >= 130) {
    Add(255);
    for (double s : kOuterScales54) Rot(320, 180, s + 0.09 * (f - 130), 0.2 * f, image[2]);
  }
  if (f >= 90 && f <= 129) {
    Add(255);
    for (int k = 0; k < 4; ++k) {
      const int s = kRingStarts54[k];
      if (f >= s) Rot(320, 180, 1 + 0.1 * (f - s), kQuarterTurns[k], image[3]);
    }
  }
  if (f >= 130) {
    const int u = f - 130;
    Add(255);
    // 5 - k carries on from the stage before, where 1 + 0.1 x 40 = 5 for the first and 4, 3 and 2
    // for the rest. The added turn starts at 0, so nothing jumps at frame 130.
    for (int k = 0; k < 4; ++k) Rot(320, 180, 5 - k + 0.2 * u, 0.1 * u + kQuarterTurns[k], image[3]);
  }
  if (f >= 70) {
    // The drawing above left the blend additive, so it is cleared first; coming after the rings,
    // this picture lies over them.
    fx::None();
    Rot(320, 180, 1.0, 0.0, image[0]);
    if (f <= 89) fx::Flash(*this, 200 - 10 * (f - 70), 0);
  }
  // The remainder restarts the flash at 100 on each ring's start, 90, 100, 110 and 120, and lets
  // it fall to 10 in between.
  if (f >= 90 && f <= 129) fx::Flash(*this, 100 - 10 * ((f - 90) % 10), 0);
  if (f >= 130 && f <= 149) fx::Flash(*this, 200 - 10 * (f - 130), 0);
  // Rises instead of falling: 0 at frame 150, 252 at 178 and 270 at the last frame, which gives
  // the white-out.
  if (f >= 150) fx::Flash(*this, 9 * (f - 150), 0);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 70, {1, 3});
  for (int s : kRingStarts54) fx::Cue(*this, f, s, {2});
  return fx::EndFrame(f, kLast54);
}
