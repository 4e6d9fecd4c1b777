/*
 * Animates four spells with the shared effect helpers. A constructor sets the spell up from its
 * row, clears work and loads pictures and sounds, whose list positions are the indexes Play uses.
 * Play draws frame f from the backdrop up and returns what EndFrame gives. Spells 76, 78 and 79
 * keep moving things as integer records in work, where age 0 means unused and drawing a record
 * also advances it, so frames must be played once each and in order. Spell 77 has no records and
 * works from f.
 */
#include "spells/spells_char15.h"

#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char15 {

// Designated initializers must follow the order in which fx::Row declares its fields; a field left
// out, such as paralysis here, keeps its default.
constexpr fx::Row kRow76 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 25, .magicRate = 200, .spiritRate = 50,
                            .power = 100, .multiplier = 200, .accuracy = 140, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffDefense, -50}}), .element = ElementWind, .gaugeAfter = 4500};
constexpr fx::Row kRow77 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 48, .magicRate = 200, .spiritRate = 50,
                            .power = 100, .multiplier = 190, .accuracy = 160, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffDefense, -40}}), .element = ElementWind, .gaugeAfter = 3800};
constexpr fx::Row kRow78 = {.scope = ScopeOne, .spCost = 40, .accuracy = 9999, .statusPhase = 1, .paralysis = 300,
                            .buff = fx::Buffs({{BuffAttack, 72}, {BuffMagic, 72}}), .gaugeAfter = 6000};
constexpr fx::Row kRow79 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 60, .magicRate = 250, .spiritRate = 50,
                            .power = 100, .multiplier = 175, .accuracy = 150, .element = ElementWind,
                            .gaugeAfter = 2800};

// Orbs and orbiters: age, x, y, heading, speed, turn. Sparks: age, x, y, dx, dy, growth, fade.
constexpr int kOrbWords = 6, kSparkWords = fx::kDriftSparkWords, kSparkBase = 1000;
// Rings: age, x, y, fade, scale in hundredths, growth, angle in degrees.
constexpr int kRingWords = 7, kRings = 30;

// Growth is added after the draw, so scale 30 with growth 12 shows as 0.30, 0.42, 0.54. A ring
// with fade 20 has blend 280 at age 1 and 0 at age 15.
void DrawRings(const fx::Pool& p, int image) {
  for (int i = 0; i < p.count; ++i) {
    int* r = p[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(300 - r[3] * a);
    Rot(r[1], r[2], r[4] / 100.0, fx::Radians(r[6]), image);
    ++r[0];
    r[4] += r[5];
  }
}

// The glow of spells 78 and 79, frames 30-149.
void Glow(int f, int x, int y, int image) {
  // The blend climbs 10 a frame to 890 on frame 119, restarts at 300 on frame 120 and falls to 10
  // on 149. The scale ignores that break and grows steadily from 0.8 to 6.75.
  if (f < 30 || f > 149) return;
  const int k = f - 30;
  Add(f <= 119 ? 10 * k : 300 - 10 * (f - 120));
  Rot(x, y, 0.8 + 0.05 * k, 0.0, image);
}

}  // namespace spells_char15

// ---- Spell 76: six orbs in a star, bursting into sparks ------------------------------------------------

namespace spells_char15 {

constexpr int kLast76 = 140;
constexpr int kOrbs76 = 6, kSparks76 = 200;

}  // namespace spells_char15

CSpell76::CSpell76(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(76), spells_char15::kRow76);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell5_Graph1.png", "img/Spell_Spell3_Graph4.png", "img/Spell_Spell3_Graph13.png",
                         "img/Spell_Spell10_Graph0.png", "img/Spell_Spell76_Graph4.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", fx::SoundT("_gun002"), "wav/noise20.wav", "wav/バン.wav"});
}

int CSpell76::Play(int f) {
  using namespace spells_char15;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast76));
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  if (f >= 30 && f <= 59) {
    const int k = f - 30;
    Add(13 * k);
    Rot(t.x, t.y, 5 - 0.16 * k, 0.16 * f, image[0]);
  }
  // Orbs fill words 0-35 of work and sparks start at word 1000, so the pools stay apart.
  const fx::Pool orbs = fx::MakePool(*this, 0, kOrbWords, kOrbs76);
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase, kSparkWords, kSparks76);
  if (f == 60) {
    for (int i = 0; i < kOrbs76; ++i) {
      int* r = orbs[i];
      r[0] = 1;
      r[1] = t.x;
      r[2] = t.y;
      r[3] = 60 * i;
      r[4] = 14;
      r[5] = 6;
    }
  }
  for (int i = 0; i < kOrbs76; ++i) {
    int* r = orbs[i];
    // An orb made on frame 60 is drawn that same frame and turns 40 on frame 98. The burst block
    // below then takes it in the same pass and leaves it at 41, so this block does not move it
    // again.
    if (r[0] >= 1 && r[0] <= 40) {
      Add(255);
      Rot(r[1], r[2], 1.0, fx::Radians(r[3]), image[1]);
      ++r[0];
      fx::Steer(r);
      if (r[0] == 40) {
        // Steering is over, so the heading word is reused as a random angle for the burst layer
        // drawn with image[4].
        r[3] = RandomUpTo(359);
        for (int j = 0; j < 8; ++j) fx::SpawnDriftSpark(sparks[8 * i + j], r[1], r[2], 8, 0, 5, 6, 6);
      }
    }
    const int a = r[0];
    // The three layers open at blends 80, 300 and 300. The first and third reach 0 at age 60, but
    // the second still has 6 at age 82, which falls on frame 140, kLast76.
    if (a >= 40) {
      const int k = a - 40;
      Add(240 - 4 * a);
      Rot(r[1], r[2], 0.3 + 0.35 * k, 0.0, image[3]);
      Add(580 - 7 * a);
      Rot(r[1], r[2], 0.4 + 0.07 * k, 0.0, image[2]);
      Add(900 - 15 * a);
      Rot(r[1], r[2], 0.5 + 0.4 * k, fx::Radians(r[3]), image[4]);
      ++r[0];
    }
  }
  fx::DrawDriftSparks(sparks, 255, 0.3, image[2]);
  if (f >= 60 && f <= 79) fx::Flash(*this, 200 - 10 * (f - 60), 0);
  if (f >= 100 && f <= 119) fx::Flash(*this, 200 - 10 * (f - 100), 0);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 60, {2, 3});
  fx::Cue(*this, f, 100, {4});
  return fx::EndFrame(f, kLast76);
}

// ---- Spell 77: the charge, the storm and three volleys of lightning ----------------------------------------

namespace spells_char15 {

constexpr int kLast77 = 150;
struct Bolt {
  double scale, angle;
};
// A volley with fewer than five bolts is padded with {}, so drawing must stop at count. Bolt
// angles are in radians.
struct Volley {
  int first;
  int count;
  Bolt bolts[5];
};
// Volleys start 20 frames apart but show for 30, so two overlap on frames 80-89 and 100-109.
constexpr Volley kVolleys77[3] = {{60, 4, {{12, 2.1}, {8, 2.4}, {6, 1.7}, {10, 0.9}, {}}},
                                  {80, 5, {{6, 2.2}, {8, 2.6}, {10, 1.4}, {14, 0.8}, {8, 1.1}}},
                                  {100, 4, {{8, 2.2}, {5, 1.1}, {14, 1.7}, {10, 1.9}, {}}}};

}  // namespace spells_char15

CSpell77::CSpell77(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(77), spells_char15::kRow77);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell5_Graph1.png", "img/Spell_Spell5_Graph3.png", "img/Spell_Spell3_Graph4.png",
                         "img/Spell_Spell77_Graph3.png", "img/Spell_Spell77_Graph4.png", "img/Spell_Spell31_Graph1.png",
                         "img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル14"), fx::SoundT("_lightning000"), fx::SoundT("r_bom34"),
                         "wav/noise18.wav", fx::SoundM("-マジカル27")});
}

int CSpell77::Play(int f) {
  using namespace spells_char15;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast77));
  if (f >= 30 && f <= 59) {
    const int k = f - 30;
    Add(12 * k);
    Rot(320, 24, 4.6 - 0.15 * k, 0.16 * f, image[0]);
    Add(255);
    Rot(320, 24, 0.1 * k, 1.57, image[1]);
    Add(255);
    Rot(320, 24, 0.05 * k, 0.0, image[2]);
  }
  if (f >= 60) {
    // Still counted from frame 30, so the storm opens already enlarged: on frame 60 k is 30 and
    // the first layer has scale 8.5.
    const int k = f - 30;
    Add(255);
    Rot(260, -240, 7 + 0.05 * k, 0.0, image[2]);
    // Both turning layers start at blend 255 on frame 60; this one runs out by frame 124, the
    // other at 145.
    Add(495 - 4 * f);
    Rot(320, -240, 3 + 0.05 * k, 0.03 * f, image[5]);
    Add(435 - 3 * f);
    Rot(320, -240, 3 + 0.05 * k, -0.03 * f, image[5]);
  }
  for (const Volley& v : kVolleys77) {
    if (f < v.first || f > v.first + 29) continue;
    // Set once for the whole volley: 450 on its first frame, 15 on its thirtieth.
    Add(450 - 15 * (f - v.first));
    for (int i = 0; i < v.count; ++i) Rot(320, 0, v.bolts[i].scale, v.bolts[i].angle, image[3]);
  }
  if (f >= 60 && f <= 79) fx::Flash(*this, 200 - 10 * (f - 60), 0);
  if (f >= 80 && f <= 89) fx::Flash(*this, 100 - 10 * (f - 80), 0);
  if (f >= 100 && f <= 109) fx::Flash(*this, 100 - 10 * (f - 100), 0);
  if (f >= 130 && f <= 149) fx::Flash(*this, 12 * (f - 130), 0);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 60, {1, 3});
  fx::Cue(*this, f, 80, {3, 4});
  fx::Cue(*this, f, 100, {2, 3});
  return fx::EndFrame(f, kLast77);
}

// ---- Spell 78: glow, sparks and rings over the member -----------------------------------------------------

namespace spells_char15 {

constexpr int kLast78 = 150;
constexpr int kSparks78 = 500, kSecondStream78 = 200;

}  // namespace spells_char15

CSpell78::CSpell78(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(78), spells_char15::kRow78);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell78_Graph0.png", "img/Spell_Spell3_Graph13.png"});
  fx::LoadSounds(*this, {"wav/noise21.wav", "wav/noise19.wav", fx::SoundM("-マジカル13")});
}

int CSpell78::Play(int f) {
  using namespace spells_char15;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast78));
  // Looked up again on each frame, so new sparks and rings start at the current point while older
  // rings keep the position stored in them.
  const ScreenPos p = fx::PartyPoint(fx::TargetSlot(*this));
  Glow(f, p.x, p.y, image[1]);
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase, kSparkWords, kSparks78);
  if (f >= 30 && f <= 119) {
    fx::SpawnDriftSpark(sparks[f - 30], p.x, p.y, 8, 0, 1, 20, 20);
    fx::SpawnDriftSpark(sparks[kSecondStream78 + f - 30], p.x, p.y, 8, 0, 1, 20, 20);
  }
  fx::DrawDriftSparks(sparks, 500, 0.15, image[1]);
  const fx::Pool rings = fx::MakePool(*this, 0, kRingWords, kRings);
  if (f >= 30 && f <= 119 && f % 3 == 0) {
    int* r = rings[(f - 30) / 4];
    r[0] = 1;
    r[1] = p.x;
    r[2] = p.y;
    // A fade of 20-40 uses up the blend of 300 between ages 8 and 15. The scale starts at
    // 0.20-0.40 and grows 0.12-0.17 a frame.
    r[3] = RandomUpTo(20) + 20;
    r[4] = RandomUpTo(20) + 20;
    r[5] = RandomUpTo(5) + 12;
    r[6] = RandomUpTo(359);
  }
  DrawRings(rings, image[0]);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 50, {2});
  return fx::EndFrame(f, kLast78);
}

// ---- Spell 79: the glow in the middle and sixteen orbiters with their trails ---------------------------------

namespace spells_char15 {

constexpr int kLast79 = 150;
constexpr int kSparks79 = 90;
// Layout of work for this spell: rings in words 0-209, sparks from 1000, orbiters 2000-2095,
// trails 4000-7999. kSpellWorkSize has to cover them all.
constexpr int kOrbiterBase79 = 2000, kOrbiters79 = 16;
// Trails from word 4000: age, x, y, angle in degrees.
constexpr int kTrailBase79 = 4000, kTrailWords79 = 4, kTrails79 = 1000;
struct Wave {
  int frame, angle0, speed, turn;
};
constexpr Wave kWaves79[4] = {{30, 0, 16, 3}, {50, 0, 24, -5}, {70, 45, 16, 4}, {90, 45, 20, -5}};

}  // namespace spells_char15

CSpell79::CSpell79(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(79), spells_char15::kRow79);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell78_Graph0.png", "img/Spell_Spell3_Graph13.png", "img/Spell_Spell3_Graph4.png",
                         "img/Spell_Spell79_Graph3.png", "img/Spell_Spell79_Graph4.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-水10"), fx::SoundT("_gun002"), "wav/warp01.wav", fx::SoundM("-属性-水06"),
                         "wav/noise19.wav"});
}

int CSpell79::Play(int f) {
  using namespace spells_char15;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast79));
  Glow(f, 320, 240, image[1]);
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase, kSparkWords, kSparks79);
  if (f >= 30 && f <= 119) {
    int* r = sparks[f - 30];
    r[0] = 1;
    r[1] = 320;
    r[2] = 240;
    r[3] = RandomUpTo(16) - 8;
    r[4] = RandomUpTo(16) - 8;
    r[5] = RandomUpTo(7) + 3;
    // The fade ends as 15 plus a roll up to 20 less a roll up to 15, so 0 to 35. Separate
    // statements fix the order of the two rolls, which a single expression would leave
    // unspecified.
    r[6] = RandomUpTo(20);
    r[6] -= RandomUpTo(15);
    r[6] += 15;
  }
  fx::DrawDriftSparks(sparks, 500, 0.15, image[1]);
  const fx::Pool rings = fx::MakePool(*this, 0, kRingWords, kRings);
  if (f >= 30 && f <= 119 && f % 3 == 0) {
    int* r = rings[(f - 30) / 4];
    r[0] = 1;
    r[1] = 320;
    r[2] = 240;
    r[3] = RandomUpTo(15) + 10;
    r[4] = RandomUpTo(20) + 20;
    // Later rings spread faster: the first term is 0 on frame 30 and 8 on frame 117, giving a
    // growth of 20-25 there.
    r[5] = (f - 30) / 10 + RandomUpTo(5) + 12;
    r[6] = RandomUpTo(359);
  }
  DrawRings(rings, image[0]);
  const fx::Pool orbiters = fx::MakePool(*this, kOrbiterBase79, kOrbWords, kOrbiters79);
  for (int w = 0; w < 4; ++w) {
    if (f != kWaves79[w].frame) continue;
    // Wave w owns records 4w to 4w + 3, a quarter turn apart: wave 2 gets headings 45, 135, 225
    // and 315.
    for (int i = 4 * w; i < 4 * w + 4; ++i) {
      int* r = orbiters[i];
      r[0] = 1;
      r[1] = 320;
      r[2] = 240;
      r[3] = 90 * (i - 4 * w) + kWaves79[w].angle0;
      r[4] = kWaves79[w].speed;
      r[5] = kWaves79[w].turn;
    }
  }
  const fx::Pool trails = fx::MakePool(*this, kTrailBase79, kTrailWords79, kTrails79);
  // Trails are drawn before the orbiters lay new ones, so a mark first shows one frame after it is
  // laid, beneath the orbiters. It fades from 290 to 10 and is skipped from age 30.
  for (int i = 0; i < kTrails79; ++i) {
    int* r = trails[i];
    const int a = r[0];
    if (a < 1 || a > 29) continue;
    Add(300 - 10 * a);
    Rot(r[1], r[2], 0.7, fx::Radians(r[3]), image[3]);
    Rot(r[1], r[2], 1.4, fx::Radians(r[3]), image[4]);
    Rot(r[1], r[2], 1.4, 0.0, image[1]);
    ++r[0];
  }
  for (int i = 0; i < kOrbiters79; ++i) {
    int* r = orbiters[i];
    if (r[0] < 1 || r[0] > 40) continue;
    Add(255);
    Rot(r[1], r[2], 1.8, fx::Radians(r[3]), image[2]);
    ++r[0];
    fx::Steer(r);
    // Marks are laid at ages 3, 6 and so on to 39. The index gives each orbiter and step its own
    // record, from 16 up to 16 * 13 + 15 = 223.
    if (r[0] % 3 == 0) {
      int* s = trails[16 * (r[0] / 3) + i];
      s[0] = 1;
      s[1] = r[1];
      s[2] = r[2];
      s[3] = r[3] + 180 * RandomUpTo(1);
    }
  }
  // The remainder restarts the flash at 200 on frames 30, 50, 70 and 90, the frames on which the
  // waves are released.
  if (f >= 30 && f <= 109) fx::Flash(*this, 200 - 10 * ((f - 30) % 20), 0);
  fx::Cue(*this, f, 30, {0, 1, 2, 3, 4});
  for (int at : {50, 70, 90}) fx::Cue(*this, f, at, {1, 2, 3, 4});
  return fx::EndFrame(f, kLast79);
}
