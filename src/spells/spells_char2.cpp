/*
 * Plays two party spells: three spears striking one enemy, and drops that fall round a party
 * member and give off smoke. The spear spell keeps no state between calls; everything it draws
 * follows from the frame number and the target's position. The second spell stores its drops and
 * smoke in the work array, which its constructor clears, and ages them on each call, so its frames
 * must come once each and in order. A drop's age decides which stage is drawn and when it sheds
 * smoke.
 */
#include "spells/spells_char2.h"

#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char2 {

constexpr fx::Row kRow11 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 24,
                            .attackRate = 200, .defenseRate = 50, .power = 100, .multiplier = 160,
                            .accuracy = 130, .gaugeAfter = 5000};
// The poison strength comes from the caster's level when the spell is made.
constexpr fx::Row kRow12 = {.spCost = 66, .accuracy = 99999, .statusPhase = 1, .paralysis = 500,
                            .buff = fx::Buffs({{BuffAttack, 60}, {BuffDefense, 60}, {BuffMagic, 60}, {BuffSpirit, 60}}),
                            .gaugeAfter = 5000};

// ---- Spell 11: three spears -----------------------------------------------------------------

constexpr int kLast11 = 196;

// A spear comes in over four frames from (T + step x (land - f)), lands and
// fades from its fade frame.
struct Spear {
  // Play needs first <= land <= fade: a spear is skipped before first, offset until land and at
  // full light until fade.
  int first, land, fade;
  int stepX, stepY;
  double scale, angle;
};
// For the first spear, frame 30 is four frames short of landing and puts it 320 pixels left of and
// 320 above the target; frame 33 leaves 80 each way, and frame 34 none.
constexpr Spear kSpears11[3] = {
    {30, 34, 160, -80, -80, 1.4, 5.495},
    {58, 62, 170, 80, -80, 1.4, 0.785},
    {120, 123, 180, 0, -120, 2.0, 0.0},  // at the target from frame 123 already
};

}  // namespace spells_char2

CSpell11::CSpell11(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(11), spells_char2::kRow11);
  fx::LoadImages(*this, {"img/Spell_Spell11_Graph0.png", "img/Spell_Spell49_Graph0.png", "img/Spell_Spell49_Graph2.png",
                         "img/Spell_Spell49_Graph1.png", "img/Spell_Spell5_Graph1.png", "img/Spell_Spell11_Graph5.png"});
  fx::LoadSounds(*this, {"wav/crash17.wav", "wav/sha04.wav", fx::SoundM("-属性-闇01"), fx::SoundT("_sonic005"),
                         "wav/crash22_a.wav", "wav/don06.wav"});
}

int CSpell11::Play(int f) {
  using namespace spells_char2;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast11));
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  if (f >= 30) {
    fx::Tint(255, 50, 20);
    Add(f <= 123 ? 20 * (f - 30) : 255 - 12 * (f - 124));
    // Holds 0.36 through the first two hits, then grows by 0.01 a frame to 0.9 at frame 123.
    const double scale = f <= 69 ? 0.36 : f <= 123 ? 0.36 + 0.01 * (f - 69) : 0.9 + 0.06 * (f - 94);
    Rot(t.x - 5, t.y, scale, 0.3 * f, image[4]);
    // Each of the first two landings sends out a spreading copy that has lost its light 13 frames
    // later.
    for (int s : {34, 62}) {
      if (f < s) continue;
      Add(255 - 20 * (f - s));
      Rot(t.x - 5, t.y, 0.36 + 0.12 * (f - s), 0.0, image[4]);
    }
    fx::Untint();
  }
  for (const Spear& s : kSpears11) {
    if (f < s.first) continue;
    int x = t.x, y = t.y;
    if (f < s.land) {
      x += s.stepX * (s.land - f);
      y += s.stepY * (s.land - f);
    }
    // The third spear starts to fade at 180 and still has light 15 on frame 196, the last one.
    Add(f < s.fade ? 255 : 255 - 15 * (f - s.fade));
    Rot(x, y, s.scale, s.angle, image[0]);
  }
  // Each of these three bursts is turned to the angle of the spear that has just landed.
  if (f >= 34) {
    Add(255 - 16 * (f - 34));
    Rot(t.x, t.y, 4 + 0.4 * (f - 34), 5.495, image[5]);
  }
  if (f >= 62) {
    Add(255 - 16 * (f - 62));
    Rot(t.x, t.y, 4 + 0.4 * (f - 62), 0.785, image[5]);
  }
  if (f >= 124) {
    Add(255 - 12 * (f - 124));
    Rot(t.x, t.y, 5 + 0.7 * (f - 124), 0.0, image[5]);
  }
  // The three impact windows never overlap, so the chain picks at most one. Each has two pictures
  // turning against each other, one still, and one set at a right angle to its spear, such as
  // 0.785 against 5.495.
  if (f >= 34 && f <= 59) {
    const int u = f - 34;
    Add(400 - 20 * u);
    Rot(t.x, t.y, 1.2 + 0.07 * u, 0.07 * f, image[1]);
    Rot(t.x, t.y, 0.9 + 0.09 * u, -0.07 * f, image[1]);
    Rot(t.x, t.y, 0.9 + 0.1 * u, 0.0, image[2]);
    Rot(t.x, t.y, 5 - 0.1 * u, 0.785, image[3]);
  } else if (f >= 62 && f <= 87) {
    const int u = f - 62;
    Add(400 - 20 * u);
    Rot(t.x, t.y, 1.2 + 0.07 * u, 0.07 * f, image[1]);
    Rot(t.x, t.y, 0.9 + 0.09 * u, -0.07 * f, image[1]);
    Rot(t.x, t.y, 0.9 + 0.1 * (f - 64), 0.0, image[2]);
    Rot(t.x, t.y, 5 - 0.1 * (f - 64), 5.495, image[3]);
  } else if (f >= 124 && f <= 179) {
    const int u = f - 124;
    Add(400 - 12 * u);
    Rot(t.x, t.y, 1.2 + 0.05 * u, 0.05 * f, image[1]);
    Rot(t.x, t.y, 0.9 + 0.06 * u, -0.05 * f, image[1]);
    Rot(t.x, t.y, 0.9 + 0.06 * u, 0.0, image[2]);
    Rot(t.x, t.y, 7.5 - 0.06 * u, 1.57, image[3]);
  }
  // The first two flashes are spent within seven frames; the third starts at twice the strength
  // and lasts 22.
  if (f >= 34) fx::Flash(*this, 128 - 20 * (f - 34), 1);
  if (f >= 62) fx::Flash(*this, 128 - 20 * (f - 62), 1);
  if (f >= 124) fx::Flash(*this, 255 - 12 * (f - 124), 1);
  if (f == 30 || f == 58) fx::Sound(*this, 0);
  // These are the hit frames; the third spear adds its own sounds at 120 and 124.
  if (f == 34 || f == 62 || f == 124) {
    fx::Sound(*this, 1);
    fx::Sound(*this, 2);
  }
  fx::Cue(*this, f, 60, {3});
  fx::Cue(*this, f, 120, {4});
  fx::Cue(*this, f, 124, {5});
  return fx::EndFrame(f, kLast11);
}

// ---- Spell 12: the frenzy cup -----------------------------------------------------------------

namespace spells_char2 {

constexpr int kLast12 = 180;
// Drops: age, x, y. Smoke: age, x, y, vx, vy.
constexpr int kDropWords12 = 3, kDropsVisited12 = 10;
// Smoke starts at word 1000, clear of the drops in words 0-29. Three drops shedding one puff a
// frame for 40 frames make at most 120 puffs, so the 500 records drawn cover them.
constexpr int kSmokeBase12 = 1000, kSmokeWords12 = 5, kSmokeSearched12 = 1000, kSmokeDrawn12 = 500;
// Sideways offset from the member, indexed by the order in which the drops start.
constexpr int kDropDx12[3] = {-30, 6, 30};

}  // namespace spells_char2

CSpell12::CSpell12(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(12), spells_char2::kRow12);
  // Follows Setup because the row names no poison value and the caster's level is read through
  // this spell.
  poison = fx::LevelScaledPoison(fx::CasterLevel(*this), 35);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell12_Graph0.png", "img/Spell_Spell12_Graph1.png", "img/Spell_Spell12_Graph2.png",
                         "img/Spell_Spell12_Graph3.png", "img/Spell_Spell11_Graph5.png", "img/Spell_Spell21_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル02"), fx::SoundM("-属性-闇02"), fx::SoundM("-属性-氷01")});
}

int CSpell12::Play(int f) {
  using namespace spells_char2;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast12));
  const ScreenPos p = fx::PartyPoint(fx::TargetSlot(*this));
  const fx::Pool drops = fx::MakePool(*this, 0, kDropWords12, kDropsVisited12);
  const fx::Pool smoke = fx::MakePool(*this, kSmokeBase12, kSmokeWords12, kSmokeSearched12);
  // Frames 30, 40 and 50 give i = 0, 1 and 2, the whole of kDropDx12; a longer range would read
  // past its end.
  if (fx::OnStep(f, 30, 50, 10)) {
    const int i = (f - 30) / 10;
    int* r = drops[i];
    r[0] = 1;
    r[1] = p.x + kDropDx12[i];
    // A coin toss picks the side, so the landing height lies between 386 and 426.
    r[2] = RandomUpTo(1) == 1 ? 406 + RandomUpTo(20) : 406 - RandomUpTo(20);
  }
  // Begins one frame after the first drop lands. Both floor pictures are down to light 15 on frame
  // 180.
  if (f >= 60) {
    Add(f <= 159 ? 5 * (f - 60) : 255 - 12 * (f - 160));
    fx::Quad(image[3], 117.0f, static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(0.1 * (f - 29)),
             1.0f, 0.33f);
    Add(f <= 139 ? 5 * (f - 60) : 255 - 6 * (f - 140));
    fx::Quad(image[0], 100.0f, static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(0.16 * (f - 29)),
             static_cast<float>(0.02 * (f - 60)), static_cast<float>(0.02 * (f - 60) / 3));
  }
  for (int i = 0; i < kDropsVisited12; ++i) {
    int* r = drops[i];
    const int a = r[0];
    if (a < 1) continue;
    const int x = r[1], y = r[2];
    if (a <= 29) {
      Add(12 * a);
      // The fall covers a x a / 5 of 180 pixels: 20 at age 10 and 168 at age 29. Age 30 would give
      // exactly 180, so the landed picture takes over at y without a jump.
      Rot(x, y - 180 + a * a / 5, 0.8, 0.0, image[1]);  // falls faster and faster
    }
    if (a >= 30 && a <= 39) {
      fx::Sub(255 - 25 * (a - 30));
      Rot(x, y, 0.5 + 0.3 * (a - 30), 0.0, image[4]);
    }
    if (a >= 30 && a <= 49) {
      // Darkens from 255 to 84 by age 49, leading into the fixed 64 of the next stage.
      const int light = 255 - 9 * (a - 30);
      fx::None();
      fx::Tint(light, light, light);
      Rot(x, y, 0.8, 0.0, image[2]);
      fx::Untint();
    }
    if (a >= 50 && a <= 109) {
      // Stays above 255 until age 78, then fades to 8 at age 109.
      fx::Alpha(880 - 8 * a);
      fx::Tint(64, 64, 64);
      Rot(x, y, 0.8 + 0.018 * (a - 50), 0.0, image[2]);
      fx::Untint();
    }
    if (a >= 50 && a <= 89) {
      if (int* s = smoke.SpawnFirstFree()) {
        // A random first age of 1-6 staggers the puffs; it must not be 0, which would leave the
        // record free.
        s[0] = RandomUpTo(5) + 1;
        s[1] = RandomUpTo(1) == 1 ? x + RandomUpTo(32) : x - RandomUpTo(32);
        s[2] = y - RandomUpTo(48);
        s[3] = RandomUpTo(1) == 1 ? RandomUpTo(3) : -RandomUpTo(3);
        s[4] = -RandomUpTo(6);
      }
    }
    ++r[0];
  }
  for (int i = 0; i < kSmokeDrawn12; ++i) {
    int* s = smoke[i];
    const int age = s[0];
    // The age stops at 31, so a spent puff is no longer drawn or moved.
    if (age < 1 || age > 30) continue;
    // Darkening climbs to 150 at age 15 and falls back to 0 at age 30, so puffs come and go
    // softly.
    fx::Sub(age <= 14 ? 10 * age : 150 - 10 * (age - 15));
    Rot(s[1], s[2], 0.8, 0.0, image[5]);
    ++s[0];
    s[1] += s[3];
    s[2] += s[4];
  }
  // Sound 2 marks the start of each drop.
  fx::Cue(*this, f, 30, {0, 2});
  fx::Cue(*this, f, 40, {2});
  fx::Cue(*this, f, 50, {1, 2});
  return fx::EndFrame(f, kLast12);
}
