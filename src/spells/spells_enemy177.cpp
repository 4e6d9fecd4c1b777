#include "spells/spells_enemy177.h"

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/spells_char16.h"
#include "spells/spells_char17.h"

using fx::Add;
using fx::Rot;

namespace spells_enemy177 {

constexpr fx::Row kRow177 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 135, .accuracy = 9999999,
                             .element = ElementCold, .gaugeAfter = 3000};
constexpr fx::Row kRow178 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 120, .accuracy = 9999999,
                             .element = ElementMagic, .gaugeAfter = 3500};
constexpr fx::Row kRow179 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
                             .statusPhase = 1, .death = 300, .element = ElementSpirit,
                             .gaugeAfter = 3500};
// The poison is the caster's level times twelve, set by the constructor.
constexpr fx::Row kRow180 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 80,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
                             .statusPhase = 1, .paralysis = 200, .silence = 100,
                             .gaugeAfter = 3500};
constexpr fx::Row kRow181 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 100,
                             .magicRate = 100, .defenseRate = 50, .spiritRate = 50, .power = 100,
                             .multiplier = 100, .accuracy = 9999999, .element = ElementNature,
                             .gaugeAfter = 4000};
constexpr fx::Row kRow182 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 75,
                             .defenseRate = 50, .power = 100, .multiplier = 250,
                             .accuracy = 9999999, .statusPhase = 1, .paralysis = 70,
                             .element = ElementMagic, .gaugeAfter = 4500};
constexpr fx::Row kRow183 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 70,
                             .spiritRate = 50, .power = 100, .multiplier = 200, .accuracy = 9999999,
                             .element = ElementCold, .gaugeAfter = 3500};
// The caster spends its whole turn: its gauge is left empty.
constexpr fx::Row kRow184 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 125,
                             .defenseRate = 50, .power = 100, .multiplier = 250,
                             .accuracy = 9999999, .element = ElementNature};

}  // namespace spells_enemy177

// ---- Spell 177: an ice storm ----------------------------------------------------------------

namespace spells_enemy177 {

constexpr int kLast177 = 110;
constexpr int kVeilFade177 = 100;
// Frost bursts {life, x, y, size} from work[1000] and ice shards {life, x,
// y, size, speed, picture} from work[2000], each record f - 30 on 30-89.
constexpr int kFrostBase177 = 1000, kFrostWords177 = 4;
constexpr int kShardBase177 = 2000, kShardWords177 = 6;
constexpr int kPerPool177 = 100, kLife177 = 29;
// The fragments' spans along the strip of picture 3: six cells, slots 4-9.
constexpr fx::CellRect kShardCells177[] = {{0, 0, 73, 76},   {73, 0, 135, 76}, {111, 0, 67, 76},
                                           {178, 0, 102, 76}, {208, 0, 72, 76}, {239, 0, 33, 76}};
constexpr int kShardSheet177 = 3, kFirstShard177 = 4;
constexpr int kRainLast = 89;  // the frost and shards start with the cold streaks, on frames 30-89

}  // namespace spells_enemy177

CSpell177::CSpell177(CBattle* b) {
  using namespace spells_enemy177;
  fx::Setup(*this, b, "氷嵐", kRow177);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell177_Graph0.png", "img/Spell_Spell177_Graph1.png",
                         "img/Spell_Spell46_Graph0.png", "img/Spell_Spell36_Graph1.png"});
  fx::AddCells(*this, kShardSheet177, kShardCells177);
  fx::LoadSounds(*this, {"wav/風01.wav", fx::SoundM("-属性-水05"), "wav/がらがら2.wav"});
}

int CSpell177::Play(int f) {
  using namespace spells_enemy177;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast177));
  if (f >= 30) {
    // A veil over the whole width whose lower edge sinks 10 pixels a frame.
    Add(f >= kVeilFade177 ? 128 - 12 * (f - kVeilFade177) : 128);
    fx::Stretch(0, 0, 640, 480 + 10 * (f - 30), image[0]);
  }
  DrawColdStreaks(*this, f, 32, image[1]);
  const fx::Pool frost = fx::MakePool(*this, kFrostBase177, kFrostWords177, kPerPool177);
  if (f >= 30 && f <= kRainLast) {
    int* r = frost[f - 30];
    r[0] = 1;
    r[1] = RandomUpTo(560) + 40;
    r[2] = RandomUpTo(140) + 300;
    r[3] = RandomUpTo(5) + 5;
  }
  for (int i = 0; i < kPerPool177; ++i) {
    int* r = frost[i];
    const int life = r[0];
    if (life < 1 || life > kLife177) continue;
    Add(600 - 40 * life);
    Rot(r[1], r[2] + 8, life * 0.12 * r[3] / 10.0 + 0.4, 0.1 * life, image[2]);
    Add(600 - 50 * life);
    Rot(r[1], r[2] + 8, life * 0.15 * r[3] / 10.0 + 0.3, -0.1 * life, image[2]);
    r[0] = life + 1;
  }
  const fx::Pool shards = fx::MakePool(*this, kShardBase177, kShardWords177, kPerPool177);
  if (f >= 30 && f <= kRainLast) {
    int* r = shards[f - 30];
    r[0] = 1;
    r[1] = RandomUpTo(640);
    r[2] = -200;
    r[3] = RandomUpTo(15) + 5;
    r[4] = RandomUpTo(70) + 30;
    r[5] = RandomUpTo(5) + kFirstShard177;
  }
  for (int i = 0; i < kPerPool177; ++i) {
    int* r = shards[i];
    if (r[0] < 1 || r[0] > kLife177) continue;
    Add(255);
    Rot(r[1], r[2], r[3] / 10.0, 0.0, image[r[5]]);
    ++r[0];
    r[2] += r[4];
  }
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, kLast177);
}

// ---- Spell 178: a beam along the party row --------------------------------------------------

namespace spells_enemy177 {

constexpr int kLast178 = 100;
constexpr int kBeam178 = 55;
// Each front slot's burst starts as the beam passes it.
constexpr int kBurstStart178[kFrontSlots] = {55, 57, 58, 59};
constexpr int kPuffs178 = 480, kPuffLife178 = 34;

}  // namespace spells_enemy177

CSpell178::CSpell178(CBattle* b) {
  fx::Setup(*this, b, "光条", spells_enemy177::kRow178);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell3_Graph13.png",
                         "img/Spell_Spell46_Graph0.png"});
  fx::LoadSounds(*this, {"wav/power34.wav", fx::SoundT("_shot003"), fx::SoundT("_laser000")});
}

int CSpell178::Play(int f) {
  using namespace spells_enemy177;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast178));
  if (f >= 30) {
    Add(f <= kBeam178 ? 255 : 480 - 12 * (f - kBeam178));
    Rot(-40, 406, 1 + 0.25 * (f - 30), 0.0, image[1]);
  }
  if (f >= kBeam178) {
    Add(480 - 12 * (f - kBeam178));
    Rot(320, 406, 5 - 0.1 * (f - kBeam178), 0.0, image[0]);
  }
  for (int j = 0; j < kFrontSlots; ++j) {
    const int t = kBurstStart178[j];
    if (f < t || !fx::FrontHolds(*this, j)) continue;
    const ScreenPos at = fx::PartyPoint(j);
    if (f == t) fx::SparkBurst(*this, 0, fx::kBurstSparks * j, at.x, at.y);
    fx::RingPair(j, f, t, image[2]);
  }
  fx::DrawBurstSparks(*this, 0, 0, kPuffs178, kPuffLife178, image[1]);
  if (f >= kBeam178 && f < kBeam178 + 10) fx::Flash(*this, 100 - 10 * (f - kBeam178), 0);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, kBeam178, {2});
  return fx::EndFrame(f, kLast178);
}

// ---- Spell 179: orbs dropping, then rising with a trail -------------------------------------

namespace spells_enemy177 {

constexpr int kLast179 = 100;
// Orbs {life, x, y, dx, dy, ddy} from work[0], record f - 30 on 30-39; each
// leaves a trail mote {life, x, y, rise} in the first free record from
// work[1000] every frame, freed again after 19 frames.
constexpr int kOrbWords179 = 6, kOrbs179 = 10;
constexpr int kTrailBase179 = 1000, kTrail179 = 2000;

}  // namespace spells_enemy177

CSpell179::CSpell179(CBattle* b) {
  fx::Setup(*this, b, "冥府の灯", spells_enemy177::kRow179);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell16_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundT("_power001"), fx::SoundT("_sonic005")});
}

int CSpell179::Play(int f) {
  using namespace spells_enemy177;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast179));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  const fx::Pool orbs = fx::MakePool(*this, 0, kOrbWords179, kOrbs179);
  const fx::Pool trail = fx::MakePool(*this, kTrailBase179, fx::kTrailMoteWords, kTrail179);
  if (f >= 30 && f - 30 < kOrbs179) {
    int* r = orbs[f - 30];
    r[0] = 1;
    r[1] = p.x;
    r[2] = p.y;
    r[3] = RandomUpTo(4) - 2;
    r[4] = RandomUpTo(12) + 6;
    r[5] = -1 - RandomUpTo(2);
  }
  fx::DrawTrailingFliers(orbs, trail, image[0], 0.0);
  fx::DrawFadingTrail(trail, image[0], 0.35);
  fx::Cue(*this, f, 30, {0, 1});
  return fx::EndFrame(f, kLast179);
}

// ---- Spell 180: a poisoning howl from the caster --------------------------------------------

namespace spells_enemy177 {

constexpr int kLast180 = 70;
constexpr int kPoisonPerLevel180 = 12;
// Three waves; the first two last 23 frames, the last runs to the end.
constexpr int kWaveStart180[3] = {30, 38, 46};
constexpr int kWaveEnd180[3] = {52, 60, kLast180};
constexpr double kWaveTurns180[3] = {1.2, 3.2, 0.0};
constexpr double kShadowGrowth180[3] = {0.16, 0.2, 0.24};
constexpr double kGlowGrowth180[3] = {0.5, 0.6, 0.7};

}  // namespace spells_enemy177

CSpell180::CSpell180(CBattle* b) {
  fx::Setup(*this, b, "毒の咆哮", spells_enemy177::kRow180);
  // The caster's level when the spell is made, not when it lands.
  poison = spells_enemy177::kPoisonPerLevel180 * fx::CasterEnemyLevel(*this);
  fx::LoadImages(*this, {"img/Spell_Spell5_Graph1.png", "img/Spell_Spell69_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇01")});
}

int CSpell180::Play(int f) {
  using namespace spells_enemy177;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast180));
  const ScreenPos c = fx::CasterPoint(*this);
  for (int w = 0; w < 3; ++w) {
    if (f < kWaveStart180[w] || f > kWaveEnd180[w]) continue;
    const int d = f - kWaveStart180[w];
    fx::Sub(255);
    for (int i = 0; i < 3; ++i) Rot(c.x, c.y, 0.3 + kShadowGrowth180[i] * d, kWaveTurns180[i], image[0]);
    Add(100);
    for (int i = 0; i < 3; ++i) Rot(c.x, c.y, 0.3 + kGlowGrowth180[i] * d, kWaveTurns180[i], image[1]);
  }
  for (int t : kWaveStart180) fx::Cue(*this, f, t, {0});
  return fx::EndFrame(f, kLast180);
}

// ---- Spell 181: a storm of petals and wind streaks ------------------------------------------

namespace spells_enemy177 {

constexpr int kLast181 = 110;
// Petals {life, x, y, dx, rise, picture} from work[0], 240 set on frame 30;
// streaks {life, speed, y} from work[3000], three a frame on 64-90. Neither
// ever ends.
constexpr int kPetalWords181 = 6, kPetals181 = 250, kPetalsSet181 = 240;
constexpr int kStreakBase181 = 3000, kStreakWords181 = 3, kStreaks181 = 600;
constexpr int kStreakFirst181 = 64, kStreakLast181 = 90, kStreaksPerFrame181 = 3;
// Six cells of a leaf's turn cut from picture 3 into slots 4-9.
constexpr fx::CellRect kLeafCells181[] = {{0, 0, 40, 40},   {40, 0, 40, 40},  {80, 0, 40, 40},
                                          {120, 0, 40, 40}, {160, 0, 40, 40}, {200, 0, 40, 40}};
constexpr int kLeafSheet181 = 3, kFirstLeaf181 = 4, kLeaves181 = 6, kStreakImage181 = 12;

}  // namespace spells_enemy177

void LoadPetalStorm(CSpell& s) {
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, {"img/Spell_Spell49_Graph0.png", "img/Spell_Spell49_Graph1.png", "img/Spell_Spell49_Graph2.png",
                     "img/Spell_Spell49_Graph3.png"});
  fx::AddCells(s, spells_enemy177::kLeafSheet181, spells_enemy177::kLeafCells181);
  fx::AddImages(s, {"img/Spell_Spell16_Graph0.png", "img/Spell_Spell49_Graph11.png", "img/Spell_Spell49_Graph12.png"});
  fx::LoadSounds(s, {"wav/風04.wav"});
}

CSpell181::CSpell181(CBattle* b) {
  fx::Setup(*this, b, "花吹雪", spells_enemy177::kRow181);
  LoadPetalStorm(*this);
}

int CSpell181::Play(int f) {
  PlayPetalStorm(*this, f);
  return fx::EndFrame(f, spells_enemy177::kLast181);
}

void PlayPetalStorm(CSpell& s, int f) {
  using namespace spells_enemy177;
  const int* image = s.image;
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast181));
  const fx::Pool petals = fx::MakePool(s, 0, kPetalWords181, kPetals181);
  const fx::Pool streaks = fx::MakePool(s, kStreakBase181, kStreakWords181, kStreaks181);
  if (f == 30) {
    // Off-screen to the left, about the party row.
    for (int i = 0; i < kPetalsSet181; ++i) {
      int* r = petals[i];
      r[0] = RandomUpTo(5) + 1;
      r[1] = -100 + fx::PlusMinus(60);
      r[2] = 340 + fx::PlusMinus(40);
      r[3] = fx::PlusMinus(20);
      r[4] = RandomUpTo(120) + 30;
      r[5] = RandomUpTo(5);
    }
  }
  if (f >= kStreakFirst181 && f <= kStreakLast181) {
    for (int i = 0; i < kStreaksPerFrame181; ++i) {
      int* r = streaks[kStreaksPerFrame181 * (f - kStreakFirst181) + i];
      r[0] = 1;
      r[1] = RandomUpTo(48) + 30;
      r[2] = RandomUpTo(360) + 100;
    }
  }
  if (f >= 30) {
    for (int i = 0; i < kStreaks181; ++i) {
      int* r = streaks[i];
      if (r[0] < 1) continue;
      Add(255);
      fx::Stretch(r[1] * r[0] - 140, r[2], r[1] * r[0] + 20, r[2] + 3, image[kStreakImage181]);
      ++r[0];
    }
  }
  for (int i = 0; i < kPetals181; ++i) {
    int* r = petals[i];
    if (r[0] < 1) continue;
    Add(255);
    Rot(r[1], r[2], 0.8, 0.0, image[kFirstLeaf181 + r[5]]);
    ++r[0];
    r[1] += r[3];
    r[2] -= r[4] / 10;
    ++r[3];
    if (r[4] > -20) r[4] -= 3;
    // The petal flutters through the six cells.
    if (r[0] % 5 == 0) r[5] = (r[5] + 1) % kLeaves181;
  }
  fx::Cue(s, f, 30, {0});
}

// ---- Spell 182: rings spinning about a member, the rings of spell 86 -------------------------

namespace spells_enemy177 {

constexpr int kLast182 = 140;

}  // namespace spells_enemy177

CSpell182::CSpell182(CBattle* b) {
  fx::Setup(*this, b, "回転輪", spells_enemy177::kRow182);
  LoadTurningRings(*this);
}

// Its sounds 2 and 3 are loaded but never heard.
int CSpell182::Play(int f) {
  DrawTurningRings(*this, f, fx::TargetPartyPoint(*this));
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 50, {0});
  fx::Cue(*this, f, 70, {0});
  return fx::EndFrame(f, spells_enemy177::kLast182);
}

// ---- Spell 183: cold rain under a blue veil, the downpour of spell 87 -------------------------

CSpell183::CSpell183(CBattle* b) {
  fx::Setup(*this, b, "冷雨", spells_enemy177::kRow183);
  fx::ClearWork(*this, kSpellWorkSize);
  LoadDownpour(*this);
}

int CSpell183::Play(int f) { return PlayDownpour(*this, f); }

// ---- Spell 184: two spirals of sparks, the spirals of spell 88 ------------------------------

CSpell184::CSpell184(CBattle* b) {
  fx::Setup(*this, b, "双螺旋", spells_enemy177::kRow184);
  fx::ClearWork(*this, kSpellWorkSize);
  LoadSparkSpirals(*this);
}

int CSpell184::Play(int f) { return PlaySparkSpirals(*this, f, fx::TargetPartyPoint(*this)); }
