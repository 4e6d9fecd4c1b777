/*
 * Plays four attack spells, two centred on the targeted enemy and two on the middle of the screen.
 * Building a spell copies in its row, clears the work array and loads pictures and sounds in the
 * order Play indexes them. Each Play call draws the backdrop, starts new records in pools cut from
 * the work array, then draws and advances the live ones, with nothing kept between calls except
 * those records. Pool bases are plain word offsets, so pool sizes and bases must be changed
 * together. The visible action begins on frame 30 throughout.
 */
#include "spells/spells_char26.h"

#include <cmath>

#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/party_glows.h"

using fx::Add;
using fx::Rot;

namespace spells_char26 {

// Fields left out of a row, here magicRate, spiritRate and element among others, keep the defaults
// of fx::Row. Designated initialisers must follow the order in which Row declares its members.
constexpr fx::Row kRow231 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 10, .attackRate = 100, .defenseRate = 50,
                             .power = 100, .multiplier = 125, .accuracy = 110, .gaugeAfter = 9000};
// The poison grows with the caster's level; the constructor sets it.
constexpr fx::Row kRow232 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 60, .attackRate = 150, .magicRate = 150,
                             .defenseRate = 50, .spiritRate = 50, .power = 100, .multiplier = 175, .accuracy = 140,
                             .statusPhase = 1, .buff = fx::Buffs({{BuffDefense, -50}}), .element = ElementSpirit,
                             .gaugeAfter = 3200};
constexpr fx::Row kRow233 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 72, .attackRate = 320, .defenseRate = 50,
                             .power = 100, .multiplier = 100, .accuracy = 180, .gaugeAfter = 3000};
constexpr fx::Row kRow234 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 84, .attackRate = 200, .magicRate = 200,
                             .defenseRate = 50, .spiritRate = 50, .power = 100, .multiplier = 200, .accuracy = 180,
                             .element = ElementHeat, .gaugeAfter = 3500};

// ---- Spell 231: six flashes about the enemy ---------------------------------------------------

constexpr int kLast231 = 100;
// Flashes {age, x, y, size (tenths)}.
constexpr int kFlashWords = 4, kFlashes = 20;

}  // namespace spells_char26

CSpell231::CSpell231(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(231), spells_char26::kRow231);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell0_Graph0.png", "img/Spell_Spell21_Graph0.png"});
  fx::LoadSounds(*this, {"wav/fm001.wav", "wav/fm000.wav", "wav/hit_p09.wav", "wav/warp01_a.wav"});
}

int CSpell231::Play(int f) {
  using namespace spells_char26;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast231));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  const fx::Pool flashes = fx::MakePool(*this, 0, kFlashWords, kFlashes);
  if (f == 30 || f == 45 || f == 60) {
    for (int n = 0; n < 2; ++n) {
      // Three start frames with two flashes each use 6 of the 20 records, so the null check is
      // only a guard for later changes. SpawnFirstFree must hand back a live age, since r[0] is
      // not set here.
      int* r = flashes.SpawnFirstFree();
      if (r == nullptr) break;
      r[1] = e.x + 80 - RandomUpTo(160);
      r[2] = e.y + 80 - RandomUpTo(160);
      r[3] = 16;
    }
  }
  for (int i = 0; i < kFlashes; ++i) {
    int* r = flashes[i];
    const int a = r[0];
    if (a < 1) continue;
    // For the first nine frames a half-strength copy shoots out from scale 3.5 to 27.5 behind the
    // flash proper.
    if (a < 10) {
      Add(128);
      Rot(r[1], r[2], 3 * a + 0.5, 0.0, image[0]);
    }
    Add(255 - 6 * a);
    Rot(r[1], r[2], r[3] / 10.0, 0.0, image[0]);
    r[0] = a + 1;
    // Growth starts late and speeds up: the size stays 16 (scale 1.6) through age 20, then gains
    // 1, 2, 3 and so on. At age 30 it is 16 + 55 = 71, drawn at 7.1. Meanwhile the blend drops by
    // 6 a frame and is spent by age 43.
    if (r[0] > 20) r[3] += r[0] - 20;
  }
  fx::Cue(*this, f, 30, {0, 2, 3});
  fx::Cue(*this, f, 45, {1, 2, 3});
  fx::Cue(*this, f, 60, {0, 2, 3});
  return fx::EndFrame(f, kLast231);
}

// ---- Spell 232: sparks orbit the enemy, then a seal opens -------------------------------------

namespace spells_char26 {

constexpr int kLast232 = 130;
// The orbiting sparks live through ages 1-59, which are frames 30-88, so they are gone just before
// the seal opens on frame 90. Moving either the seal or kOrbitLife needs the other checked.
constexpr int kSeal232 = 90;
constexpr int kPoisonFactor232 = 45;
// Orbiting sparks {age, x, y, degrees, radius}; motes {age, x, y};
// wisps {age, x, y, degrees}.
constexpr int kOrbitWords = 5, kOrbits = 8, kOrbitLife = 59;
// The motes take words 300-1499 and the wisps start at 2000. Each of the eight sparks drops 29
// motes, 232 in all, so 400 records suffice without reuse.
constexpr int kMoteBase232 = 300, kMotes232 = 400;
constexpr int kWispBase = 2000, kWispWords = 4, kWisps = 200;

// The seal: picture `flat` at scale s, `turning` at s and at `wide`, both
// ways, all at additive `blend`.
void DrawSeal(int x, int y, int f, double s, double wide, int blend, int flat, int turning) {
  // The blend is set once and holds for all three pictures. The two turning ones spin opposite
  // ways, so once s has grown to `wide` they overlap as a counter-rotating pair.
  Add(blend);
  Rot(x, y, s, 0.0, flat);
  Rot(x, y, s, 0.1 * f, turning);
  Rot(x, y, wide, -0.1 * f, turning);
}

}  // namespace spells_char26

CSpell232::CSpell232(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(232), spells_char26::kRow232);
  // Replaces whatever poison the row gave, so it has to come after Setup, which is also what hands
  // the spell its battle. The level is read here once, so the strength is fixed when the spell is
  // built.
  poison = fx::LevelScaledPoison(fx::CasterLevel(*this), spells_char26::kPoisonFactor232);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell312_Graph2.png", "img/Spell_Spell21_Graph5.png",
                         "img/Spell_Spell21_Graph6.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル15"), fx::SoundM("-マジカル13"), "wav/don14.wav", "wav/fire02.wav",
                         fx::SoundM("-属性-炎08"), "wav/don20.wav"});
}

int CSpell232::Play(int f) {
  using namespace spells_char26;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast232));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  if (f >= kSeal232) {
    // Opens from scale 1 to 1.5 in five frames. The blend starts at 800 and stays above 255
    // through frame 117, so the fade shows only over the last dozen frames and hits 0 on frame
    // 130. Drawn first, the seal lies beneath the sparks.
    DrawSeal(e.x, e.y, f, f < 95 ? 1 + 0.1 * (f - kSeal232) : 1.5, 1.5, 2600 - 20 * f, image[2], image[3]);
  }
  const fx::Pool orbits = fx::MakePool(*this, 0, kOrbitWords, kOrbits);
  const fx::Pool motes = fx::MakePool(*this, kMoteBase232, 3, kMotes232);
  const fx::Pool wisps = fx::MakePool(*this, kWispBase, kWispWords, kWisps);
  if (f == 30) {
    for (int i = 0; i < kOrbits; ++i) {
      int* r = orbits[i];
      const double t = fx::Radians(45 * i);
      r[0] = 1;
      r[3] = 45 * i;
      r[1] = static_cast<int>(e.x + 150 * std::cos(t));
      r[2] = static_cast<int>(e.y + 150 * std::sin(t));
      r[4] = 150;
    }
  }
  for (int i = 0; i < kOrbits; ++i) {
    int* r = orbits[i];
    const int a = r[0];
    if (a < 1 || a > kOrbitLife) continue;
    Add(255);
    Rot(r[1], r[2], 1 - 0.01 * a, 0.0, image[0]);
    Rot(r[1], r[2], 1 - 0.01 * a, 0.0, image[0]);
    const int age = ++r[0];
    const double t = fx::Radians(r[3]);
    r[1] = static_cast<int>(e.x + r[4] * std::cos(t));
    r[2] = static_cast<int>(e.y + r[4] * std::sin(t));
    r[3] += 3;
    // The radius swells from 150 to 176 over the 13 steps up to age 14, then shrinks by 3 a frame
    // to 38 at age 60. The position above uses the old radius and angle, so a change shows one
    // frame later.
    r[4] += age < 15 ? 2 : -3;
    if (age % 2 == 1) fx::StartTrailMote(motes, r[1], r[2]);
    if (age <= 20) {
      if (int* w = wisps.SpawnFirstFree()) {
        w[1] = r[1];
        w[2] = r[2];
        // r[3] points outward from the enemy, so taking off 180 aims the wisp back at the centre.
        // The angle has already been advanced by 3 for the next frame, which sets the aim slightly
        // to one side.
        w[3] = r[3] - 180;
      }
    }
  }
  fx::DrawTrailMotes(motes, image[0]);
  for (int i = 0; i < kWisps; ++i) {
    int* r = wisps[i];
    if (r[0] < 1) continue;
    fx::Alpha(2600 - 20 * f);
    Rot(r[1], r[2], 1.0, fx::Radians(r[3]), image[1]);
    // A wisp hangs where it was left until its age reaches 60, then rushes inward 20 pixels a
    // frame. Those from frame 30 start moving on frame 88, the last ones from frame 48 on frame
    // 106, so the rush runs across the opening of the seal.
    if (++r[0] >= 60) {
      r[1] += fx::StepX(20, r[3]);
      r[2] += fx::StepY(20, r[3]);
    }
  }
  if (f >= kSeal232) fx::Flash(*this, 128 - 8 * (f - kSeal232), 1);
  fx::Cue(*this, f, 30, {0, 1, 3, 4});
  fx::Cue(*this, f, kSeal232, {2, 5});
  return fx::EndFrame(f, kLast232);
}

// ---- Spell 233: a seal, spiralling sparks and volleys of blades -------------------------------

namespace spells_char26 {

constexpr int kLast233 = 120;
// Sparks {age, x, y, degrees, radius, centre x, centre y, drift};
// motes {age, x, y}; blades {age, x, y, degrees, speed, scale (tenths)}.
constexpr int kSpiralWords = 8, kSpirals = 64, kGroup = 8;
// The motes fill words 600-2999 exactly up to kBladeBase, so more motes need a higher blade base.
// The sparks before them end at word 511.
constexpr int kMoteBase233 = 600, kMotes233 = 800;
constexpr int kBladeBase = 3000, kBladeWords = 6, kBlades233 = 1000, kVolley = 20, kBladeLife = 30;

}  // namespace spells_char26

CSpell233::CSpell233(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(233), spells_char26::kRow233);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph5.png",
                         "img/Spell_Spell21_Graph6.png", "img/Spell_Spell68_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_laser000"), "wav/warp01.wav", fx::SoundM("-属性-炎08"), fx::SoundM("-属性-闇01")});
}

int CSpell233::Play(int f) {
  using namespace spells_char26;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast233));
  // The scale climbs to 1.7 on frame 37 and holds at 1.8 from frame 38. The blend passes below 255
  // on frame 98 and reaches 0 on frame 110, ten frames before the end.
  if (f >= 30) DrawSeal(320, 240, f, f <= 37 ? 1 + 0.1 * (f - 30) : 1.8, 1.8, 2200 - 20 * f, image[2], image[3]);
  const fx::Pool spirals = fx::MakePool(*this, 0, kSpiralWords, kSpirals);
  const fx::Pool motes = fx::MakePool(*this, kMoteBase233, 3, kMotes233);
  if (fx::OnStep(f, 30, 80, 10)) {
    const int g = (f - 30) / 10;
    for (int j = 0; j < kGroup; ++j) {
      // Records are addressed directly, eight per start frame: frame 50 gives g = 2 and records
      // 16-23. With g at most 5, the highest is 47 of 64; a longer start range must keep g below
      // 8.
      const int n = kGroup * g + j;
      int* r = spirals[n];
      const double t = fx::Radians(45 * n);
      r[0] = 1;
      r[3] = 45 * n;
      r[1] = static_cast<int>(320 + 50 * std::cos(t));
      r[2] = static_cast<int>(240 + 50 * std::sin(t));
      r[4] = 50;
      r[5] = 320;
      r[6] = 240;
      // Each group's centre drifts off in its own direction, 60 degrees after the last, so six
      // groups cover the full circle.
      r[7] = 60 * g;
    }
  }
  for (int i = 0; i < kSpirals; ++i) {
    int* r = spirals[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(255);
    Rot(r[1], r[2], 1 + 0.015 * a, 0.0, image[0]);
    Rot(r[1], r[2], 1 + 0.015 * a, 0.0, image[0]);
    const int age = ++r[0];
    r[3] += 6;
    r[4] += 3;
    const double drift = fx::Radians(r[7]);
    // The centre is cut to a whole pixel every frame, so fractions of the drift are lost: heading
    // 120 degrees from y 240 gives 253.86, stored as 253.
    r[5] = static_cast<int>(r[5] + 16 * std::cos(drift));
    r[6] = static_cast<int>(r[6] + 16 * std::sin(drift));
    const double t = fx::Radians(r[3]);
    r[1] = static_cast<int>(r[5] + r[4] * std::cos(t));
    r[2] = static_cast<int>(r[6] + r[4] * std::sin(t));
    if (age % 2 == 1) fx::StartTrailMote(motes, r[1], r[2]);
  }
  fx::DrawTrailMotes(motes, image[0]);
  const fx::Pool blades = fx::MakePool(*this, kBladeBase, kBladeWords, kBlades233);
  if (fx::OnStep(f, 30, 98, 4)) {
    const int k = (f - 30) / 4;
    // One random turn for the whole volley keeps its 20 blades evenly 18 degrees apart while
    // different volleys do not line up.
    const int base = RandomUpTo(359);
    for (int j = 0; j < kVolley; ++j) {
      // Volley k owns records 20k to 20k + 19. The last, k = 17 on frame 98, ends at record 359,
      // with speed 37 and scale 4.4 against 20 and 1.0 for the first.
      int* r = blades[kVolley * k + j];
      r[0] = 1;
      r[1] = 320;
      r[2] = 240;
      r[3] = base + 18 * j;
      r[4] = k + 20;
      r[5] = 2 * k + 10;
    }
  }
  for (int i = 0; i < kBlades233; ++i) {
    int* r = blades[i];
    const int a = r[0];
    if (a < 1 || a > kBladeLife) continue;
    Add(255);
    Rot(r[1], r[2], r[5] / 10.0, fx::Radians(r[3]), image[4]);
    r[0] = a + 1;
    // StepRecord gets only the record, so x, y, degrees and speed have to stay in words 1 to 4, as
    // in the other record layouts that use it.
    fx::StepRecord(r);
  }
  fx::CueEvery(*this, f, 30, 100, 5, {0, 1});
  fx::CueEvery(*this, f, 30, 80, 10, {2, 3});
  return fx::EndFrame(f, kLast233);
}

// ---- Spell 234: a spinning core and sparks streaming from a circle --------------------------

namespace spells_char26 {

constexpr int kLast234 = 140;
constexpr int kSparkWords234 = 5, kSparks234 = 300;

}  // namespace spells_char26

CSpell234::CSpell234(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(234), spells_char26::kRow234);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell3_Graph0.png", "img/Spell_Spell3_Graph4.png",
                         "img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph6.png", "img/Spell_Spell31_Graph1.png",
                         "img/Spell_Spell21_Graph5.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-炎05"), "wav/warp02.wav", fx::SoundM("-属性-炎08"), fx::SoundM("-属性-闇01")});
}

int CSpell234::Play(int f) {
  using namespace spells_char26;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast234));
  if (f >= 30) {
    // The brightness ramps up by 10 a frame and passes 255 from frame 56; on frame 110 it restarts
    // from 255 and is spent by frame 136. The growing picture below holds until frame 119 and then
    // fades at 25 a frame, gone by frame 131.
    Add(f <= 109 ? 10 * (f - 30) : 255 - 10 * (f - 110));
    Rot(320, 240, 1.2, 0.05 * f, image[4]);
    Rot(320, 240, 3.0, 0.07 * f, image[4]);
    Rot(320, 240, 1.7, -0.06 * f, image[5]);
    Rot(320, 240, 2.4, -0.04 * f, image[5]);
    Add(f <= 119 ? 10 * (f - 30) : 255 - 25 * (f - 120));
    Rot(320, 240, 1 + 0.03 * (f - 30), -0.08 * f, image[6]);
  }
  // The same description goes to both the starting and the drawing call, so the two agree on the
  // circle. It is rebuilt each frame and holds no state; the sparks live in the work array.
  const fx::CircleSparks ring = {320, 240, 150, -270, 90, 0.05, 2, {image[0], image[2]}, {image[1], image[3]}};
  const fx::Pool sparks = fx::MakePool(*this, 0, kSparkWords234, kSparks234);
  if (f >= 30) fx::StartCirclePair(sparks, ring);
  fx::DrawCircleSparks(sparks, ring, 3000 - 20 * f);
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 40, 120, 7, {2, 3});
  return fx::EndFrame(f, kLast234);
}
