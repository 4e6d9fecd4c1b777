#include "spells/spells_enemy120.h"

#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/spells_char9.h"

using fx::Add;
using fx::Rot;

namespace spells_enemy120 {

constexpr fx::Row kRow120 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 250,
                             .accuracy = 9999999, .gaugeAfter = 5000};
constexpr fx::Row kRow121 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 200,
                             .accuracy = 9999999, .element = ElementWind, .gaugeAfter = 3000};
constexpr fx::Row kRow122 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .element = ElementNature, .gaugeAfter = 3000};
// Focus: no damage step, so the status stage gives the caster its spirit
// and the gauge starts again from 0.
constexpr fx::Row kRow123 = {.spiritRate = 5, .accuracy = 9999999,
                             .buff = fx::Buffs({{BuffSpirit, 20}})};
// With a damage step and no status stage, its spirit delta never lands.
constexpr fx::Row kRow124 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 130, .accuracy = 9999999,
                             .buff = fx::Buffs({{BuffSpirit, 20}}), .element = ElementCold,
                             .gaugeAfter = 4000};
constexpr fx::Row kRow125 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
                             .statusPhase = 1, .paralysis = 100, .element = ElementSpirit,
                             .gaugeAfter = 4000};
constexpr fx::Row kRow126 = {.scope = ScopeOne, .accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, 50}, {BuffDefense, -10}, {BuffSpirit, -10}}),
                             .gaugeAfter = 5000};
constexpr fx::Row kRow127 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 200,
                             .accuracy = 9999999, .gaugeAfter = 4000};
constexpr fx::Row kRow128 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 120,
                             .defenseRate = 40, .power = 100, .multiplier = 140,
                             .accuracy = 9999999, .gaugeAfter = 4000};
constexpr fx::Row kRow129 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 130, .accuracy = 9999999,
                             .element = ElementHeat, .gaugeAfter = 4000};

// Records of three words: age, x speed, y.
constexpr int kLineWords = 3;

// ---- Rings of wind from the screen centre (spells 124 and 129) ------------------------------

// Records of two words: age, turn (radians as rolled, no degree factor);
// record (f - 30) / 2 on every even frame of 30-90.
constexpr int kWindRingWords = 2;
constexpr int kWindRings = 50;
constexpr int kWindRingLife = 40;

void PlayWindRings(CSpell& s, int f) {
  const fx::Pool rings = fx::MakePool(s, 0, kWindRingWords, kWindRings);
  if (fx::OnStep(f, 30, 90, 2)) {
    int* r = rings[(f - 30) / 2];
    r[0] = 1;
    r[1] = RandomUpTo(359);
  }
  for (int k = 0; k < kWindRings; ++k) {
    int* r = rings[k];
    const int age = r[0];
    if (age < 1 || age > kWindRingLife) continue;
    Add(255 - 8 * age);
    Rot(320, 240, 0.5 * age, r[1], s.image[0]);
    r[0] = age + 1;
  }
}

}  // namespace spells_enemy120

// ---- Spell 120: a slowing blade and a storm of cuts, the slashes of spell 47 ---------------

CSpell120::CSpell120(CBattle* b) {
  fx::Setup(*this, b, "千刃斬り", spells_enemy120::kRow120);
  fx::ClearWork(*this, kSpellWorkSize);
  LoadSlashStorm(*this);
}

// The cut points stand about the member's panel anchor, y 406.
int CSpell120::Play(int f) { return PlaySlashStorm(*this, f, fx::TargetPartyPoint(*this)); }

// ---- Spell 121: a gale over the party, the winds of spell 48 -------------------------------

namespace spells_enemy120 {

// Whirlwinds: age, x, strength, strength step; record (f - 140) / 2 on every
// second frame of 140-150.
constexpr int kWhirlBase121 = 7000, kWhirlWords121 = 4, kWhirls121 = 20;

}  // namespace spells_enemy120

CSpell121::CSpell121(CBattle* b) {
  using namespace spells_enemy120;
  fx::Setup(*this, b, "烈風撃", kRow121);
  fx::ClearWork(*this, kWhirlBase121 + kWhirls121 * kWhirlWords121);
  LoadGale(*this, "wav/風04.wav");
}

int CSpell121::Play(int f) {
  using namespace spells_enemy120;
  DrawGaleWinds(*this, f, {.yMin = 250, .yRange = 230, .hitYMin = 250, .hitYRange = 200});
  if (f >= 140) {
    const int c = f - 140;
    Add(800 - 24 * c);
    Rot(0, 360, 1 + 0.8 * c, 0.0, image[1]);
  }
  const fx::Pool whirls = fx::MakePool(*this, kWhirlBase121, kWhirlWords121, kWhirls121);
  if (fx::OnStep(f, 140, 150, 2)) {
    const int e = (f - 140) / 2;
    int* r = whirls[e];
    r[0] = 1;
    r[1] = 80 * e + 60;
    r[2] = 255;
    r[3] = 12;
  }
  // Figured in single precision, and the blend stays additive after each.
  for (int k = 0; k < kWhirls121 && f >= 140; ++k) {
    int* r = whirls[k];
    const int age = r[0];
    if (age < 1) continue;
    Add(r[2]);
    const float a = static_cast<float>(age);
    fx::Quad(image[3], 100.0f, static_cast<float>(r[1]), 360.0f, a / 2.4f, 0.33f + 0.08f * a, 1.0f + 0.24f * a);
    r[0] = age + 1;
    r[2] -= r[3];
  }
  return EndGale(*this, f);
}

// ---- Spell 122: a storm of blossoms, the leaf storm of spell 49 ---------------------------

namespace spells_enemy120 {

constexpr int kLineBase122 = 3000, kLines122 = 600;

// The blossoms open lower than the leaves, and the batches after the first
// fall below the blast or rise above the middle of the screen.
constexpr LeafStorm kStorm122 = {
    .glow = {320, 340},
    .lineY = 150,
    .resetForLines = true,
    .blasts = {{320, 440, 70, 120}, {400, 370, 74, 132}, {200, 400, 78, 144}},
    .batches = {{30, 0, 100, 320, 340, 240, true, 120, 30},
                {120, 100, 50, 320, 440, 240, false, 150, 0},
                {132, 150, 50, 400, 370, 170, false, 150, 0},
                {144, 200, 50, 200, 400, 280, false, 150, 0}},
};

}  // namespace spells_enemy120

CSpell122::CSpell122(CBattle* b) {
  using namespace spells_enemy120;
  fx::Setup(*this, b, "花吹雪", kRow122);
  fx::ClearWork(*this, kLineBase122 + kLines122 * kLineWords);
  LoadLeafStorm(*this, "wav/風00.wav");
}

int CSpell122::Play(int f) { return PlayLeafStorm(*this, f, spells_enemy120::kStorm122); }

// ---- Spell 123: focus -----------------------------------------------------------------------

namespace spells_enemy120 {

constexpr int kLast123 = 100;

}  // namespace spells_enemy120

CSpell123::CSpell123(CBattle* b) {
  fx::Setup(*this, b, "集中", spells_enemy120::kRow123);
  fx::LoadImages(*this, {"img/Spell_Spell46_Graph2.png", "img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル14"), "wav/warp02.wav", fx::SoundT("_metalhit000")});
}

int CSpell123::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy120::kLast123));
  // Drawn on whatever enemy slot the script named; the spirit goes to the caster.
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  if (f >= 30 && f <= 69) {
    Add(600 - 15 * (f - 30));
    Rot(e.x, e.y, 8.5 - 0.2 * (f - 30), 0.0, image[0]);
  }
  if (f >= 60 && f <= 99) {
    Add(255 - 6 * (f - 50));
    Rot(e.x, e.y, 0.2 + 0.05 * (f - 50), 0.0, image[1]);
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 60, {2});
  return fx::EndFrame(f, spells_enemy120::kLast123);
}

// ---- Spells 124 and 129: freezing and burning winds ---------------------------------------

namespace spells_enemy120 {

constexpr int kLast124 = 110;

}  // namespace spells_enemy120

CSpell124::CSpell124(CBattle* b) {
  using namespace spells_enemy120;
  fx::Setup(*this, b, "凍える風", kRow124);
  fx::ClearWork(*this, kWindRings * kWindRingWords);
  fx::LoadImages(*this, {"img/Spell_Spell46_Graph2.png", "img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {"wav/風04.wav", fx::SoundM("-属性-水07")});
}

int CSpell124::Play(int f) {
  using namespace spells_enemy120;
  constexpr fx::Dim dim = fx::StandardDim(kLast124);
  fx::DrawBackdrop(*this, f, dim);
  if (f >= 30) fx::Glow(*this, fx::DimLevel(dim, f), 0, 0, 255);
  PlayWindRings(*this, f);
  fx::Cue(*this, f, 30, {0, 1});
  return fx::EndFrame(f, kLast124);
}

CSpell129::CSpell129(CBattle* b) {
  using namespace spells_enemy120;
  fx::Setup(*this, b, "火炎の風", kRow129);
  fx::ClearWork(*this, kWindRings * kWindRingWords);
  fx::LoadImages(*this, {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {"wav/風04.wav", "wav/fire02.wav"});
}

int CSpell129::Play(int f) {
  using namespace spells_enemy120;
  // No dim: a red glow with the dim's law in its place.
  if (f >= 30) fx::Glow(*this, fx::DimLevel(fx::StandardDim(kLast124), f), 255, 0, 0);
  PlayWindRings(*this, f);
  fx::Cue(*this, f, 30, {0, 1});
  return fx::EndFrame(f, kLast124);
}

// ---- Spell 125: a column of sparks and binding seals --------------------------------------

namespace spells_enemy120 {

constexpr int kLast125 = 110;

// Sparks: age, x, y, size, fade step; record f - 30 on frames 30-59.
constexpr int kSparkWords125 = 5, kSparks125 = 50, kSparkLife125 = 64;
// Seals: age, x, y, start angle and spin in degrees; record (f - 30) / 4 on
// frames 32, 36, ..., 48.
constexpr int kSealBase125 = 1000, kSealWords125 = 5, kSeals125 = 10;

}  // namespace spells_enemy120

CSpell125::CSpell125(CBattle* b) {
  using namespace spells_enemy120;
  fx::Setup(*this, b, "呪縛の封印", kRow125);
  fx::ClearWork(*this, kSealBase125 + kSeals125 * kSealWords125);
  fx::LoadImages(*this, {"img/Spell_Spell125_Graph0.png", "img/Spell_Spell125_Graph1.png"});
  fx::LoadSounds(*this, {"wav/noise15.wav", fx::SoundM("-属性-闇01"), fx::SoundT("_sonic004")});
}

int CSpell125::Play(int f) {
  using namespace spells_enemy120;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast125));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  const fx::Pool sparks = fx::MakePool(*this, 0, kSparkWords125, kSparks125);
  if (f >= 30 && f <= 59) {
    int* r = sparks[f - 30];
    r[0] = 1;
    r[1] = p.x + fx::PlusMinus(40);
    r[2] = 10 * (f - 30) + 106 + fx::PlusMinus(40);
    r[3] = RandomUpTo(7) + 3;
    r[4] = RandomUpTo(4) + 4;
  }
  for (int k = 0; k < kSparks125; ++k) {
    int* r = sparks[k];
    const int age = r[0];
    if (age < 1 || age > kSparkLife125) continue;
    Add(255 - age * r[4]);
    Rot(r[1], r[2], r[3] / 10.0, 0.0, image[1]);
    r[0] = age + 1;
  }
  const fx::Pool seals = fx::MakePool(*this, kSealBase125, kSealWords125, kSeals125);
  if (fx::OnStep(f, 32, 48, 4)) {
    const int b = (f - 30) / 4;
    int* r = seals[b];
    r[0] = 1;
    r[1] = p.x;
    r[2] = RandomUpTo(1) == 1 ? 106 + 40 * b + RandomUpTo(40) : 106 + 60 * b - RandomUpTo(40);
    r[3] = RandomUpTo(359);
    r[4] = RandomUpTo(20) + 12;
  }
  for (int k = 0; k < kSeals125; ++k) {
    int* r = seals[k];
    const int age = r[0];
    if (age < 1) continue;
    Add(255 - 10 * age);
    const float a = static_cast<float>(age);
    fx::Quad(image[0], 80.0f, static_cast<float>(r[1]), static_cast<float>(r[2]),
             static_cast<float>(fx::Radians(r[3] + r[4] * age)), 1.0f + 0.07f * a, 0.2f + 0.014f * a);
    r[0] = age + 1;
  }
  fx::Cue(*this, f, 20, {2});
  fx::Cue(*this, f, 30, {0, 1});
  return fx::EndFrame(f, kLast125);
}

// ---- Spell 126: a war cry over an ally ----------------------------------------------------

namespace spells_enemy120 {

constexpr int kLast126 = 70;

}  // namespace spells_enemy120

CSpell126::CSpell126(CBattle* b) {
  fx::Setup(*this, b, "鼓舞の雄叫び", spells_enemy120::kRow126);
  fx::ClearWork(*this, fx::kWarCryWords);
  fx::LoadImages(*this, {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"});
}

int CSpell126::Play(int f) {
  fx::PlayWarCry(*this, f);
  return fx::EndFrame(f, spells_enemy120::kLast126);
}

// ---- Spell 127: two slashes -----------------------------------------------------------------

namespace spells_enemy120 {

constexpr int kLast127 = 70;

}  // namespace spells_enemy120

CSpell127::CSpell127(CBattle* b) {
  fx::Setup(*this, b, "二段斬り", spells_enemy120::kRow127);
  fx::LoadImages(*this, {"img/Spell_Spell111_Graph0.png", "img/Spell_Spell46_Graph0.png",
                         "img/Spell_Spell46_Graph2.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", fx::SoundT("_slash003"), fx::SoundT("_metalhit001")});
}

int CSpell127::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy120::kLast127));
  const int x = fx::TargetPartyPoint(*this).x;
  fx::DrawFallingBlade(*this, f, x - 28, 218, 0);
  if (f >= 34) fx::HitTrio(x - 28, 378, f - 34, image[1], image[2]);
  if (f >= 40 && f <= 54) {
    Add(500 - 40 * (f - 40));
    Rot(x + 20, 586 - 30 * (f - 40), 1.0, 0.0, image[0]);
  }
  if (f >= 44) {
    // The second trio starts its sprites turned by -1 and +1 radian.
    const int a = f - 44;
    Add(600 - 40 * a);
    Rot(x + 20, 426, 0.4 + 0.12 * a, 0.1 * (f - 54), image[1]);
    Add(600 - 50 * a);
    Rot(x + 20, 426, 0.3 + 0.15 * a, 0.1 * (54 - f), image[1]);
    Add(500 - 60 * a);
    Rot(x + 20, 426, 0.2 + 0.24 * a, 0.0, image[2]);
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 40, {1});
  fx::Cue(*this, f, 44, {2});
  return fx::EndFrame(f, spells_enemy120::kLast127);
}

// ---- Spell 128: a diving blade ------------------------------------------------------------

namespace spells_enemy120 {

constexpr int kLast128 = 60;

}  // namespace spells_enemy120

CSpell128::CSpell128(CBattle* b) {
  fx::Setup(*this, b, "スラッシュダイブ", spells_enemy120::kRow128);
  fx::LoadImages(*this, {"img/Spell_Spell74_Graph0.png", "img/Spell_Spell74_Graph4.png",
                         "img/Spell_Spell74_Graph3.png", "img/Spell_Spell68_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_sonic001"), "wav/warp01.wav", fx::SoundT("_slash003")});
}

int CSpell128::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy120::kLast128));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  if (f >= 30) {
    const int d = f - 30;
    Add(40 * d);
    Rot(p.x, 40 * d, 1.4, 1.57, image[0]);
    Add(10 * d);
    Rot(p.x, 84 * d - 340, 1.0, 1.57, image[1]);
  }
  if (f >= 35) {
    const int c = f - 35;
    Add(255 - 20 * c);
    Rot(p.x, p.y, 3 + 0.3 * c, 0.0, image[2]);
    Add(255 - 40 * c);
    Rot(p.x, p.y, 3 + 0.8 * c, 1.57, image[3]);
    fx::Flash(*this, 120 - 8 * c, 1);
  }
  fx::Cue(*this, f, 25, {0});
  fx::Cue(*this, f, 30, {1});
  fx::Cue(*this, f, 35, {2});
  return fx::EndFrame(f, spells_enemy120::kLast128);
}
