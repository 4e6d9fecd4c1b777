/*
 * Plays a run of enemy spells frame by frame. Each constructor sets up a battle row, clears the
 * work area and loads pictures; each Play then draws the frame it is given and returns the result
 * of fx::EndFrame. Moving things are integer records in pools laid over the work area, with the
 * age in word 0 and 0 meaning free. Drawing a record also moves it on, so a frame must be played
 * once and in order. Two spells also change the battle when EndFrame returns 1, and two hand their
 * drawing to players shared with other spells.
 */
#include "spells/spells_boss417.h"

#include <cmath>
#include <initializer_list>

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/battle_changes.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/spells_char1.h"
#include "spells/spells_char16.h"

using fx::Add;
using fx::Radians;
using fx::Rot;

namespace spells_boss417 {

// clang-format off
constexpr fx::Row kRow417 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 125, .spiritRate = 50, .power = 100,
                             .multiplier = 150, .accuracy = 99999999, .element = ElementNature, .gaugeAfter = 6600};
// Designated initialisers must follow the member order of fx::Row, so a new field goes in at its
// declared place, not at the end; fields left out keep their defaults.
constexpr fx::Row kRow418 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 125, .spiritRate = 50, .power = 100,
                             .multiplier = 125, .accuracy = 99999999, .element = ElementNature, .gaugeAfter = 1000};
constexpr fx::Row kRow419 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 125, .spiritRate = 50, .power = 100,
                             .multiplier = 200, .accuracy = 99999999, .element = ElementNature, .gaugeAfter = 2400};
constexpr fx::Row kRow420 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 500, .spiritRate = 50, .power = 100,
                             .multiplier = 200, .accuracy = 99999999, .element = ElementMagic};
constexpr fx::Row kRow421 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 400, .power = 100, .multiplier = 100,
                             .accuracy = 99999999};
// The poison strength is the caster's level times 25, set when the spell is made.
constexpr fx::Row kRow422 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 165, .accuracy = 99999999, .statusPhase = 1, .paralysis = 40, .death = 40,
                             .buff = fx::Buffs({{BuffAttack, -40}, {BuffDefense, -40}, {BuffMagic, -40}, {BuffSpirit, -40},
                                                {BuffAgility, -40}, {BuffEvasion, -40}}),
                             .element = ElementSpirit, .gaugeAfter = 2000};
constexpr fx::Row kRow423 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 150, .spiritRate = 50, .power = 100,
                             .multiplier = 250, .accuracy = 99999999};
constexpr fx::Row kRow424 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 300, .power = 100, .multiplier = 100,
                             .accuracy = 99999999, .element = ElementMagic};
constexpr fx::Row kRow425 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 150, .spiritRate = 50, .power = 100,
                             .multiplier = 150, .accuracy = 99999999, .element = ElementHeat, .gaugeAfter = 3800};
constexpr fx::Row kRow426 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 80, .spiritRate = 50, .power = 100,
                             .multiplier = 300, .accuracy = 99999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffSpirit, -50}}), .element = ElementHeat, .gaugeAfter = 3000};
constexpr fx::Row kRow427 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 150, .defenseRate = 50, .power = 100,
                             .multiplier = 150, .accuracy = 99999999, .gaugeAfter = 6000};
constexpr fx::Row kRow428 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 200, .spiritRate = 50, .power = 100,
                             .multiplier = 200, .accuracy = 99999999, .element = ElementMagic, .gaugeAfter = 5000};
// clang-format on

}  // namespace spells_boss417

// ---- The flowers: the shared spark sheet -----------------------------------------------------

namespace spells_boss417 {

// The six 40 x 40 cells of the spark sheet in image 3, cut into images 4-9.
constexpr int kFirstCell = 4;

void LoadFlower(CSpell& s, CBattle* b, const char* name, const fx::Row& row, const char* p0, const char* p1,
                const char* p2) {
  fx::Setup(s, b, name, row);
  fx::ClearWork(s, kSpellWorkSize);
  // The spark sheet has to be image 3 for its cells to start at kFirstCell, so three pictures must
  // come before it. A spell that needs fewer repeats one to fill the place, and extra pictures are
  // added afterwards, from index 10.
  fx::LoadImages(s, {p0, p1, p2, "img/Spell_Spell49_Graph3.png"});
  fx::AddCells(s, 3, fx::kTopRowCells);
}

}  // namespace spells_boss417

// ---- Spell 417: three orbs fall on the target and burst into blooms and sparks ---------------

namespace spells_boss417 {
constexpr int kLast417 = 110;
// The orbs use words 0-14 and the sparks 100-1899. Three orbs throw 40 sparks each, 120 in all,
// well within the 300 records.
constexpr int kOrbWords417 = 5, kOrbs417 = 3, kSparkBase417 = 100, kSparks417 = 300, kBloomAge417 = 20;
}  // namespace spells_boss417

CSpell417::CSpell417(CBattle* b) {
  spells_boss417::LoadFlower(*this, b, "花弾", spells_boss417::kRow417, "img/Spell_Spell125_Graph1.png", "img/Spell_Spell49_Graph11.png",
             "img/Spell_Spell49_Graph11.png");
  lastSound = -1;
}

int CSpell417::Play(int f) {
  using namespace spells_boss417;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast417));
  const fx::Pool orbs = fx::MakePool(*this, 0, kOrbWords417, kOrbs417);
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase417, 6, kSparks417);
  if (fx::OnStep(f, 30, 60, 15)) {
    // Frames 30, 45 and 60 give records 0, 1 and 2, so each orb has its own.
    int* r = orbs[(f - 30) / 15];
    r[0] = 1;
    r[1] = fx::PartyPoint(fx::TargetSlot(*this)).x + 40 - RandomUpTo(80);
    r[2] = 446 - RandomUpTo(80);
    r[3] = 2 - RandomUpTo(4);
    r[4] = 2 - RandomUpTo(4);
  }
  for (int i = 0; i < orbs.count; ++i) {
    int* r = orbs[i];
    const int age = r[0];
    if (age < 1) continue;
    if (age < kBloomAge417) {
      Add(255);
      Rot(r[1], r[2], 2 - 0.06 * age, 0.0, image[0]);
      r[0] = age + 1;
      r[1] += r[3];
      r[2] += r[4];
      // Age goes up by one a frame, so the equality holds once per orb and its sparks are thrown a
      // single time, at the spot where the bloom will open. The orb of frame 30 is drawn at age 19
      // on frame 48, throws then, and blooms from frame 49.
      if (r[0] == kBloomAge417) fx::ThrowCellSparks(sparks, 40, r[1], r[2]);
    } else {
      Add(255 - 6 * (age - kBloomAge417));
      // Drawn twice in the same place, because under additive blending the second copy adds to the
      // brightness of the first.
      Rot(r[1], r[2], 0.2 + 0.04 * (age - kBloomAge417), 0.07 * f, image[1]);
      Rot(r[1], r[2], 0.2 + 0.04 * (age - kBloomAge417), 0.07 * f, image[1]);
      r[0] = age + 1;
    }
  }
  fx::DrawCellSparks(*this, sparks, fx::kAnyAge, kFirstCell);
  return fx::EndFrame(f, kLast417);
}

// ---- Spell 418: a turning ground circle, rising spirals and drift; the enemies heal ----------

namespace spells_boss417 {
constexpr int kLast418 = 150;
// Rings fill words 0-3499 exactly and drift follows at 3500-6999, so neither pool can grow without
// moving the other. Fifty spawning frames of five records use 250 of the 500 in each.
constexpr int kRingWords418 = 7, kRings418 = 500, kDriftBase418 = 3500, kDrifts418 = 500;
constexpr int kHeal418 = 1500000;
}  // namespace spells_boss417

CSpell418::CSpell418(CBattle* b) {
  spells_boss417::LoadFlower(*this, b, "花輪陣", spells_boss417::kRow418, "img/Spell_Spell33_Graph0.png", "img/Spell_Spell21_Graph4.png",
             "img/Spell_Spell125_Graph1.png");
  lastSound = -1;
}

int CSpell418::Play(int f) {
  using namespace spells_boss417;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast418));
  if (f >= 30) {
    Add(10 * (f - 30));
    fx::Quad(image[0], 225.0f, 320.0f, 338.0f, 0.1f * static_cast<float>(f), 1.0f, 0.33f);
  }
  if (f >= 30 && f <= 59) {
    // The brightness climbs from 0 to 116 by frame 59; the next block then jumps to 255 at frame
    // 60 and falls to 27 at frame 79, while the scale leaps from 1 to 5 and grows on.
    Add(4 * f - 120);
    Rot(320, 240, 1.0, 1.57, image[1]);
  }
  if (f >= 60 && f <= 79) {
    Add(975 - 12 * f);
    Rot(320, 240, 5 + 0.2 * (f - 60), 1.57, image[1]);
  }
  const bool spawning = f >= 60 && f <= 109;
  const fx::Pool rings = fx::MakePool(*this, 0, kRingWords418, kRings418);
  if (spawning) {
    for (int k = 0; k < 5; ++k) {
      int* r = rings.SpawnFirstFree();
      if (r == nullptr) break;
      // The angle is rolled first because the start position on the next two lines is worked out
      // from it.
      r[3] = RandomUpTo(359);
      r[1] = static_cast<int>(320 + std::cos(Radians(r[3])) * 50);
      r[2] = static_cast<int>(338 + std::sin(Radians(r[3])) * 50 / 3);
      r[4] = RandomUpTo(10) + 5;
      r[5] = RandomUpTo(8) + 2;
      r[6] = RandomUpTo(5);
    }
  }
  for (int i = 0; i < rings.count; ++i) {
    int* r = rings[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(255 - 6 * age);
    Rot(r[1], r[2], 1.2, 0.0, image[kFirstCell + r[6]]);
    r[0] = age + 1;
    // The position is worked out anew from age and angle instead of being added up. At age 10 with
    // r[5] = 4 and r[4] = 8 the radius is 90 and the centre has risen 80 pixels, from 338 to 258.
    // The sine part is divided by 3 to flatten the circle, and the 5 degrees added afterwards turn
    // it into a spiral.
    const int radius = r[0] * r[5] + 50;
    r[1] = static_cast<int>(320 + std::cos(Radians(r[3])) * radius);
    r[2] = static_cast<int>(338 - r[0] * r[4] + std::sin(Radians(r[3])) * radius / 3);
    r[3] += 5;
  }
  const fx::Pool drift = fx::MakePool(*this, kDriftBase418, 7, kDrifts418);
  if (spawning) {
    for (int k = 0; k < 5; ++k) {
      int* r = drift.SpawnFirstFree();
      if (r == nullptr) break;
      r[1] = 320;
      r[2] = 338;
      r[3] = 12 - RandomUpTo(24);
      r[4] = 1 - RandomUpTo(2);
      r[5] = RandomUpTo(8) + 2;
      r[6] = RandomUpTo(5);
    }
  }
  for (int i = 0; i < drift.count; ++i) {
    int* r = drift[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(255 - 8 * age);
    Rot(r[1], r[2], 1.0, 0.0, image[2]);
    r[0] = age + 1;
    r[1] += r[3];
    r[2] += r[4];
  }
  const int end = fx::EndFrame(f, kLast418);
  // The heal hangs on EndFrame's result, not on a frame number, so changing kLast418 moves it
  // along with the end of the play.
  if (end == 1) change::HealEnemies(*battle, kHeal418);
  return end;
}

// ---- Spell 419: blossoms open at random places and throw sparks ----------------------------

namespace spells_boss417 {
constexpr int kLast419 = 120;
// Blossoms use words 0-59. Spawning on every third frame from 30 to 78 makes 17 of them, and at 30
// sparks each they need 510 of the 600 spark records.
constexpr int kBlossoms419 = 20, kSparkBase419 = 100, kSparks419 = 600, kLife419 = 39;
}  // namespace spells_boss417

CSpell419::CSpell419(CBattle* b) {
  spells_boss417::LoadFlower(*this, b, "花嵐", spells_boss417::kRow419, "img/Spell_Spell143_Graph0.png", "img/Spell_Spell49_Graph11.png",
             "img/Spell_Spell49_Graph11.png");
  fx::AddImages(*this, {"img/Spell_Spell362_Graph0.png", "img/Spell_Spell49_Graph0.png"});
  lastSound = -1;
}

int CSpell419::Play(int f) {
  using namespace spells_boss417;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast419));
  const fx::Pool blossoms = fx::MakePool(*this, 0, 3, kBlossoms419);
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase419, 6, kSparks419);
  if (fx::OnStep(f, 30, 80, 3)) {
    if (int* r = blossoms.SpawnFirstFree()) {
      r[1] = RandomUpTo(400) + 120;
      r[2] = RandomUpTo(360) + 60;
    }
  }
  for (int i = 0; i < blossoms.count; ++i) {
    int* r = blossoms[i];
    const int age = r[0];
    // A blossom stops at age 40 with word 0 still set, so its record is not taken again during the
    // play. At age 39 the main picture is down to 255 - 6 * 39 = 21, so little is cut off.
    if (age < 1 || age > kLife419) continue;
    Add(255 - 6 * age);
    Rot(r[1], r[2], 0.2 + 0.04 * age, 0.07 * f, image[0]);
    Rot(r[1], r[2], 0.2 + 0.04 * age, 0.07 * f, image[0]);
    Add(255 - 25 * age);
    Rot(r[1], r[2], 1 + 0.01 * age, 0.0, image[10]);
    // The layers go out one after another: image 10 is nearly dark at age 10, this one stays above
    // 255 until age 10 and ends after 18, and the smaller copy below reaches 0 at age 15.
    Add(600 - 32 * age);
    Rot(r[1], r[2], 1.2 + 0.1 * age, 0.1 * age, image[11]);
    Add(600 - 40 * age);
    Rot(r[1], r[2], 0.9 + 0.14 * age, 0.1 * age, image[11]);
    r[0] = age + 1;
    // Age 2 is reached on the frame the blossom is first drawn, so the sparks leave as it opens.
    if (r[0] == 2) fx::ThrowCellSparks(sparks, 30, r[1], r[2]);
  }
  fx::DrawCellSparks(*this, sparks, kLife419, kFirstCell);
  return fx::EndFrame(f, kLast419);
}

// ---- Spell 420: the charge, spinning rings and streaks, and the widening burst ---------------

namespace spells_boss417 {

constexpr int kLast420 = 160;
// Rings fill words 0-599 and streaks 600-919. Both are indexed straight from the frame number, so
// kLast420 also guards the pools: the streak index (f - 70) / 2 would reach 80, one past the end,
// at frame 230.
constexpr int kRingWords420 = 3, kRings420 = 200, kStreakBase420 = 600, kStreakWords420 = 4, kStreaks420 = 80;

// The seven layers of the burst: growth of the scale a frame and turn a frame.
struct Layer420 {
  double growth, turn;
};
// The signs of the turns differ, so the layers spin against one another. By frame 150, 32 frames
// in, the fastest has a scale of 0.5 + 0.36 * 32 = 12.02 and the slowest 3.06.
constexpr Layer420 kBurst420[7] = {{0.36, 0.12}, {0.24, 0.06}, {0.36, -0.2}, {0.4, -0.06},
                                   {0.48, 0.08}, {0.12, -0.1}, {0.08, 0.04}};

}  // namespace spells_boss417

CSpell420::CSpell420(CBattle* b) {
  fx::Setup(*this, b, "極光砲", spells_boss417::kRow420);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell9_Graph0.png", "img/Spell_Spell9_Graph1.png", "img/Spell_Spell9_Graph2.png",
                         "img/Spell_Spell19_Graph13.png", "img/Spell_Spell9_Graph4.png", "img/Spell_Spell9_Graph5.png",
                         "img/Spell_Spell9_Graph6.png", "img/Spell_Spell9_Graph7.png", "img/Spell_Spell9_Graph8.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", fx::SoundM("-マジカル15"), "wav/風04.wav", fx::SoundT("_laser002"),
                         "wav/gun11.wav", fx::SoundM("-爆発34")});
}

int CSpell420::Play(int f) {
  using namespace spells_boss417;
  fx::DrawBackdrop(*this, f, fx::HoldDim());
  if (f >= 20 && f <= 40) {
    Add(15 * (f - 20));
    // Shrinks from 8 to 0.2 by frame 40 while brightening, which gathers the picture into the
    // centre.
    Rot(320, 240, 8 - 0.39 * (f - 20), 0.2 * f, image[3]);
  }
  const fx::Pool rings = fx::MakePool(*this, 0, kRingWords420, kRings420);
  if (f >= 30 && f % 3 == 0) {
    int* r = rings[(f - 30) / 3];
    r[0] = 1;
    r[1] = RandomUpTo(6) + 3;
    r[2] = RandomUpTo(359);
  }
  for (int i = 0; i < rings.count; ++i) {
    int* r = rings[i];
    const int age = r[0];
    // The brightness grows with age and has no fade, so the age limit is what takes a ring off the
    // screen.
    if (age < 1 || age > 32) continue;
    Add(24 * age);
    Rot(320, 240, 0.1 * r[1] * age, Radians(r[2]), image[2]);
    r[0] = age + 1;
  }
  if (f >= 40 && f <= 69) {
    // Three copies of one picture, each wider, dimmer and faster growing than the last: they start
    // at 255, 180 and 128 on frame 40 and are at 23, 6 and 12 on frame 69.
    Add(575 - 8 * f);
    Rot(320, 240, 0.3 + 0.03 * (f - 40), 0.0, image[0]);
    Add(420 - 6 * f);
    Rot(320, 240, 0.45 + 0.05 * (f - 40), 0.0, image[0]);
    Add(288 - 4 * f);
    Rot(320, 240, 0.6 + 0.07 * (f - 40), 0.0, image[0]);
  }
  if (f >= 40) {
    Add(128);
    Rot(320, 240, 8 - 0.12 * (f - 40), 0.2 * f, image[0]);
  }
  for (int start : {70, 75, 80}) {
    if (f < start || f > start + 69) continue;
    Add(10 * (f - start));
    Rot(320, 240, 0.1 + 0.4 * (f - start), 0.0, image[0]);
  }
  if (f >= 70 && f <= 139) {
    Add(255 - 6 * (f - 70));
    Rot(320, 240, 0.2 + 0.18 * (f - 70), 0.2 * f, image[1]);
    Add(255 - 3 * (f - 70));
    Rot(320, 240, 0.2 + 0.12 * (f - 70), -0.1 * f, image[1]);
  }
  const fx::Pool streaks = fx::MakePool(*this, kStreakBase420, kStreakWords420, kStreaks420);
  if (f >= 70 && f % 2 == 0) {
    int* r = streaks[(f - 70) / 2];
    r[0] = 1;
    r[1] = RandomUpTo(359);
    r[2] = RandomUpTo(4) + 1;
    // The sign is rolled apart from the size, which is 1 to 5, so a streak turns either way but
    // never stands still.
    if (RandomUpTo(1) == 1) r[2] = -r[2];
    r[3] = RandomUpTo(2);
  }
  for (int i = 0; i < streaks.count; ++i) {
    int* r = streaks[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(6 * age);
    Rot(320, 240, 1.0, Radians(r[1]), image[4 + r[3]]);
    r[0] = age + 1;
    r[1] += r[2];
  }
  if (f >= 118) {
    const int d = f - 118;
    // The layers start at 80 and pass 255 at frame 133 (12 * 15 + 80 = 260); the core in image 7
    // opens on the next frame.
    Add(12 * d + 80);
    for (const Layer420& l : kBurst420) Rot(320, 240, 0.5 + l.growth * d, l.turn * f, image[8]);
    Add(255);
    if (f >= 134) Rot(320, 240, 0.3 + 0.36 * (f - 134), 0.0, image[7]);
  }
  if (f >= 40 && f <= 54) fx::Flash(*this, 895 - 16 * f, 0);
  fx::Cue(*this, f, 20, {0});
  fx::Cue(*this, f, 30, {1});
  fx::Cue(*this, f, 40, {2});
  // Sounds on frames 75, 90, 105 and so on, every 15 frames, since 70 itself is not on the step.
  if (f >= 70 && (f - 30) % 15 == 0) fx::Sound(*this, 3);
  fx::Cue(*this, f, 70, {4, 5});
  return fx::EndFrame(f, kLast420);
}

// ---- Spell 421: pillars close in on the target, then a column of light -------------------------

namespace spells_boss417 {
constexpr int kLast421 = 150;
constexpr int kPillars421 = 20, kSparkBase421 = 100, kSparks421 = 50;
}  // namespace spells_boss417

CSpell421::CSpell421(CBattle* b) {
  fx::Setup(*this, b, "断罪光柱", spells_boss417::kRow421);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell382_Graph3.png", "img/Spell_Spell125_Graph1.png", "img/Spell_Spell81_Graph3.png",
                         "img/Spell_Spell330_Graph3.png", "img/Spell_Spell382_Graph3.png", "img/Spell_Spell330_Graph2.png"});
  lastSound = -1;
}

int CSpell421::Play(int f) {
  using namespace spells_boss417;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast421));
  const int ax = fx::PartyPoint(fx::TargetSlot(*this)).x;
  const fx::Pool pillars = fx::MakePool(*this, 0, 5, kPillars421);
  if (fx::OnStep(f, 30, 60, 5)) {
    for (int side : {1, -1}) {
      int* r = pillars.SpawnFirstFree();
      if (r == nullptr) break;
      // Pairs stand 156 pixels either side of the target on frame 30 and close in 20 pixels with
      // each spawn, to 36 on frame 60.
      r[1] = ax + side * (36 + 4 * (60 - f));
      // Spawns come every five frames, so f / 5 goes up by one each time and the pairs start from
      // the top and the bottom in turn, beginning with the top at frame 30.
      const bool fromTop = (f / 5) % 2 == 0;
      r[2] = fromTop ? 0 : 480;
      r[3] = fromTop ? 48 : -48;
      // Scale in hundredths, since records hold integers: 100 on frame 30 up to 400 on frame 60,
      // drawn as 1.0 to 4.0.
      r[4] = 100 + 50 * (f - 30) / 5;
    }
  }
  for (int i = 0; i < pillars.count; ++i) {
    int* r = pillars[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(255 - 6 * age);
    Rot(r[1], 240, r[4] / 100.0, 0.0, image[4]);
    Add(255);
    Rot(r[1], r[2], r[4] / 100.0, 1.57, image[5]);
    r[0] = age + 1;
    r[2] += r[3];
  }
  if (f >= 90) {
    Add(705 - 5 * f);
    // The scale runs from 36 down to 0 at frame 150, which is kLast421; a longer play needs a
    // slower rate here.
    Rot(ax, 240, 36 - 0.6 * (f - 90), 0.0, image[0]);
    Add(2300 - 20 * f);
    Rot(ax, 486, 3 + 0.2 * (f - 90), 1.57, image[3]);
    Rot(ax, 486, 5 + 0.3 * (f - 90), 1.57, image[3]);
    Rot(ax, 486, 1 + (f - 90), 1.57, image[3]);
  }
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase421, 5, kSparks421);
  if (f >= 90 && f <= 99) {
    for (int n = 0; n < 4; ++n) {
      // Four sparks a frame for ten frames take 40 of the 50 records.
      for (int k = 0; k < sparks.count; ++k) {
        int* r = sparks[k];
        if (r[0] != 0) continue;
        r[0] = 1;
        r[1] = ax + 200 - RandomUpTo(400);
        // The record's index is part of the height, which is why the free record is searched for
        // here by hand. Record 0 lands between -14 and 226, record 10 between 136 and 376, so
        // later sparks appear lower down.
        r[2] = 226 + 15 * k - RandomUpTo(240);
        r[3] = RandomUpTo(18) + 5;
        r[4] = RandomUpTo(8) + 4;
        break;
      }
    }
  }
  for (int k = 0; k < sparks.count; ++k) {
    int* r = sparks[k];
    const int age = r[0];
    // The slowest fade is 4 a frame, which leaves 3 at age 63 and falls below 0 at age 64, so no
    // spark is cut off while still lit.
    if (age < 1 || age > 64) continue;
    Add(255 - age * r[4]);
    Rot(r[1], r[2], r[3] / 10.0, 0.0, image[1]);
    r[0] = age + 1;
  }
  if (f >= 90 && f <= 109) fx::Flash(*this, 660 - 6 * f, 0);
  return fx::EndFrame(f, kLast421);
}

// ---- Spell 422: the comets of spell 82, growing, with longer trails--------------------------------

namespace spells_boss417 {
constexpr int kLast422 = 140;
constexpr int kPoisonPerLevel422 = 25;
}  // namespace spells_boss417

CSpell422::CSpell422(CBattle* b) {
  fx::Setup(*this, b, "審判彗星", spells_boss417::kRow422);
  // Must follow Setup, which is what gives the spell its battle, as the caster's level is looked
  // up through the spell. A caster of level 40 gives 25 * 40 = 1000.
  poison = spells_boss417::kPoisonPerLevel422 * fx::CasterEnemyLevel(*this);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell49_Graph1.png", "img/Spell_Spell49_Graph0.png",
                         "img/Spell_Spell81_Graph3.png"});
  lastSound = -1;
}

int CSpell422::Play(int f) {
  // The whole picture, backdrop included, is left to DrawComets, so the constructor's image order
  // has to suit that function.
  DrawComets(*this, f, 0.1, 0.6);
  return fx::EndFrame(f, spells_boss417::kLast422);
}

// ---- Spell 423: a fan of rays, bursts and widening streams from the centre ------------------

namespace spells_boss417 {
constexpr int kLast423 = 120;
// Bursts fill words 0-2999 and streams start right behind them. At most 31 * 12 = 372 bursts and 1
// + 3 + ... + 27 = 196 streams are spawned, so both fit in 500 records.
constexpr int kBursts423 = 500, kStreamBase423 = 3000, kStreams423 = 500;
}  // namespace spells_boss417

CSpell423::CSpell423(CBattle* b) {
  fx::Setup(*this, b, "審判光扇", spells_boss417::kRow423);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell381_Graph2.png", "img/Spell_Spell380_Graph1.png",
                         "img/Spell_Spell10_Graph0.png"});
  lastSound = -1;
}

int CSpell423::Play(int f) {
  using namespace spells_boss417;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast423));
  for (int k = 0; k < 5; ++k) {
    const int from = 30 + 7 * k;
    if (f < from) continue;
    Add(255 - 5 * (f - from));
    Rot(320, 240, 1.0, Radians(90 + 15 * k), image[1]);
    // The first ray points along 90 degrees and has no mirror image; without the test it would be
    // drawn twice and come out brighter. Later rays come in pairs, up to 30 and 150 degrees.
    if (k > 0) Rot(320, 240, 1.0, Radians(90 - 15 * k), image[1]);
  }
  const fx::Pool bursts = fx::MakePool(*this, 0, 6, kBursts423);
  if (f >= 30 && f <= 90 && f % 2 == 0) {
    for (int i = 0; i < 12; ++i) {
      int* r = bursts.SpawnFirstFree();
      if (r == nullptr) break;
      r[1] = 320;
      r[2] = 240;
      r[3] = 160 + 20 * i;
      r[4] = 5;
      r[5] = 30;
    }
  }
  for (int i = 0; i < bursts.count; ++i) {
    int* r = bursts[i];
    if (r[0] < 1) continue;
    Add(255);
    Rot(r[1], r[2], r[5] / 100.0, 0.0, image[0]);
    Rot(r[1], r[2], r[5] / 100.0, 0.0, image[0]);
    r[0] += 1;
    // x and y are changed here only by StepRecord, which is given the record before r[4] is
    // raised, so the first step still uses 5.
    fx::StepRecord(r);
    r[4] += 1;
    r[5] += 4;
  }
  const fx::Pool streams = fx::MakePool(*this, kStreamBase423, 5, kStreams423);
  if (fx::OnStep(f, 30, 99, 5)) {
    const int k = (f - 30) / 5;
    // Each spawn adds one direction on either side, 15 degrees apart: k = 0 sends one stream at
    // 90, k = 1 adds 105 and 75, and k = 3 covers 45 to 135 with seven. Odd i goes up from 90 and
    // even i goes down. By k = 12 the fan has closed into a full circle.
    for (int i = 0; i < 2 * k + 1; ++i) {
      int* r = streams.SpawnFirstFree();
      if (r == nullptr) break;
      r[1] = 320;
      r[2] = 240;
      r[3] = i % 2 == 1 ? 105 + 15 * (i / 2) : 90 - 15 * (i / 2);
      r[4] = 60;
    }
  }
  for (int i = 0; i < streams.count; ++i) {
    int* r = streams[i];
    if (r[0] < 1) continue;
    Add(255);
    Rot(r[1], r[2], 1.0, Radians(r[3]), image[2]);
    r[0] += 1;
    fx::StepRecord(r);
  }
  if (f >= 30) {
    Add(255);
    Rot(320, 240, 0.5 + 0.8 * (f - 30), 0.0, image[3]);
  }
  return fx::EndFrame(f, kLast423);
}

// ---- Spells 424-426: the fly-by, then meteors, an explosion or two vortices --------------------

namespace spells_boss417 {

void LoadFlyBy(CSpell& s, CBattle* b, const char* name, const fx::Row& row, std::initializer_list<const char*> more) {
  fx::Setup(s, b, name, row);
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, {"img2/Spell_Spell271_Graph0.png", "img2/Spell_Spell271_Graph1.png", "img2/Spell_Spell271_Graph2.png"});
  // The three shared pictures hold indexes 0-2, so a spell's own start at 3. DrawFlyBy uses 0 and
  // 1.
  fx::AddImages(s, more);
  s.lastSound = -1;
}

// From the play's first frame, before the backdrop: one picture crossing to
// the left and two to the right, fading in to frame 20 and out by frame 42.
void DrawFlyBy(const CSpell& s, int f) {
  if (f < 1 || f > 59) return;
  Add(f <= 20 ? 12 * f : 255 - 12 * (f - 20));
  Rot(640 - 10 * f, 200, 1.0, 0.0, s.image[0]);
  Rot(10 * f, 120, 1.0, 0.0, s.image[1]);
  Rot(10 * f, 280, 1.0, 0.0, s.image[1]);
}

constexpr int kLast424 = 130, kLast425 = 140, kLast426 = 120;
constexpr int kMeteors424 = 30;
// Sparks use words 0-209 and embers 300-2049. The play spawns 25 sparks and 140 embers, so neither
// pool runs out.
constexpr int kSparks425 = 30, kEmberBase425 = 300, kEmbers425 = 250;

// Sparks and embers {age, x, vx, y, vy, size, grow} out of the centre: each
// speed min + R(span), negated when the next R(1) gives 1.
void Explode425(const fx::Pool& pool, int speedMin, int speedSpan, int grow) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = 320;
  // The speeds on the two axes are rolled separately and neither can be 0, as the minimum is above
  // 0. With 4 and 4 each is 4 to 8 in size, so sparks head for the corners, never straight along
  // an axis.
  r[2] = RandomUpTo(speedSpan) + speedMin;
  if (RandomUpTo(1) == 1) r[2] = -r[2];
  r[3] = 240;
  r[4] = RandomUpTo(speedSpan) + speedMin;
  if (RandomUpTo(1) == 1) r[4] = -r[4];
  r[5] = RandomUpTo(60) + 20;
  r[6] = grow;
}

void DrawExplosion425(const fx::Pool& pool, bool embers, int image) {
  for (int i = 0; i < pool.count; ++i) {
    int* r = pool[i];
    const int age = r[0];
    if (age < 1) continue;
    if (embers) {
      // Embers are alpha blended and grow more solid with age, passing 255 at age 13, while sparks
      // are added at full strength from the start. Neither fades out; they are carried off by
      // their speed.
      fx::Alpha(20 * age);
    } else {
      Add(255);
    }
    Rot(r[1], r[3], r[5] / 100.0, 0.0, image);
    r[0] = age + 1;
    r[1] += r[2];
    r[3] += r[4];
    r[5] += r[6];
  }
}

}  // namespace spells_boss417

CSpell424::CSpell424(CBattle* b) { spells_boss417::LoadFlyBy(*this, b, "流星襲来", spells_boss417::kRow424, {"img/Spell_Spell10_Graph0.png"}); }

int CSpell424::Play(int f) {
  using namespace spells_boss417;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast424));
  DrawFlyBy(*this, f);
  const fx::Pool meteors = fx::MakePool(*this, 0, 6, kMeteors424);
  // Multiples of 4 from 32 to 88 give 15 meteors, half of the pool.
  if (f >= 30 && f <= 89 && f % 4 == 0) {
    if (int* r = meteors.SpawnFirstFree()) {
      r[1] = RandomUpTo(640);
      r[2] = 40;
      r[3] = 7;
      r[4] = RandomUpTo(150) + 120;
      r[5] = 3;
    }
  }
  for (int i = 0; i < meteors.count; ++i) {
    int* r = meteors[i];
    const int age = r[0];
    if (age < 1) continue;
    if (age <= 20) {
      Add(240 - 12 * age);
      Rot(r[1], r[2], 0.4 * age, 0.0, image[3]);
    }
    Add(255);
    // r[2] keeps the start height and the fall is taken from age, while r[4] shrinks by 3 a frame.
    // A meteor of size 120 is last drawn at age 40, at y = 40 + 40 * 7 = 320 and scale 0.03, so
    // larger ones fall further.
    Rot(r[1], r[2] + age * r[3], r[4] / 100.0, 0.0, image[2]);
    r[0] = age + 1;
    r[4] -= r[5];
    // A size of 0 or less would draw nothing or a flipped picture, so the record is cleared here,
    // which also frees it for SpawnFirstFree.
    if (r[4] < 1) {
      for (int w = 0; w < 6; ++w) r[w] = 0;
    }
  }
  return fx::EndFrame(f, kLast424);
}

CSpell425::CSpell425(CBattle* b) { spells_boss417::LoadFlyBy(*this, b, "爆炎襲来", spells_boss417::kRow425, {"img/Spell_Spell10_Graph1.png"}); }

int CSpell425::Play(int f) {
  using namespace spells_boss417;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast425));
  DrawFlyBy(*this, f);
  const fx::Pool sparks = fx::MakePool(*this, 0, 7, kSparks425);
  if (f >= 30 && f <= 78 && f % 2 == 0) Explode425(sparks, 4, 4, 3);
  DrawExplosion425(sparks, false, image[2]);
  const fx::Pool embers = fx::MakePool(*this, kEmberBase425, 7, kEmbers425);
  if (f >= 30 && f <= 99) {
    // Two embers a frame at the same speeds, one growing by 0.02 and the other by 0.10, give a
    // fine and a billowing layer.
    Explode425(embers, 8, 8, 2);
    Explode425(embers, 8, 8, 10);
  }
  DrawExplosion425(embers, true, image[3]);
  const int end = fx::EndFrame(f, kLast425);
  if (end == 1) {
    // The blast spends the caster's guard to feed its magic.
    const int slot = fx::ActorSlot(*this);
    // Done on the frame where EndFrame returns 1, so the row and the drawing before it still work
    // with the old values.
    change::RaiseEnemyBuff(*battle, slot, BuffMagic, 35, 100);
    change::LowerEnemyBuff(*battle, slot, BuffDefense, 20, -50);
    change::LowerEnemyBuff(*battle, slot, BuffSpirit, 20, -50);
  }
  return end;
}

CSpell426::CSpell426(CBattle* b) {
  spells_boss417::LoadFlyBy(*this, b, "炎渦襲来", spells_boss417::kRow426, {"img/Spell_Spell21_Graph6.png", "img/Spell_Spell130_Graph1.png"});
}

int CSpell426::Play(int f) {
  using namespace spells_boss417;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast426));
  DrawFlyBy(*this, f);
  if (f >= 30) {
    Add(7 * (f - 30));
    // The two heights lie 640 pixels above and below the middle line at 240, so the vortices
    // mirror each other; the turn below changes sign with y for the same reason.
    for (int y : {-400, 880}) {
      Rot(320, y, 6.0, 0.0, image[2]);
      Rot(320, y, 8.4, 0.04 * f, image[3]);
      Rot(320, y, 8.4, -0.04 * f, image[3]);
    }
    Add(100);
    for (int y : {-400, 880}) {
      const double turn = y < 0 ? 0.05 * f : -0.05 * f;
      Rot(320, y, 0.08 * (f - 30), turn, image[4]);
      Rot(320, y, 0.12 * (f - 30), turn, image[4]);
    }
  }
  // Climbs to 247 on frame 119, so the screen is almost covered when the play ends.
  if (f >= 100) fx::Flash(*this, 13 * (f - 100), 1);
  return fx::EndFrame(f, kLast426);
}

// ---- Spell 427: a slash and a spray of sparks over each occupied front slot ----------------

namespace spells_boss417 {
constexpr int kLast427 = 70;
constexpr int kSparksPerSlot427 = 60;
constexpr fx::SparkRolls kSparkRolls427 = {24, 2, 15, 20};
}  // namespace spells_boss417

CSpell427::CSpell427(CBattle* b) {
  fx::Setup(*this, b, "薙ぎ払い", spells_boss417::kRow427);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell46_Graph1.png", "img/Spell_Spell3_Graph13.png"});
  fx::LoadSounds(*this, {fx::SoundT("_metalhit001"), fx::SoundT("_slash001"), fx::SoundM("-マジカル10")});
}

int CSpell427::Play(int f) {
  using namespace spells_boss417;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast427));
  if (f >= 30) {
    // Reaches 0 on frame 70, which is kLast427.
    Add(840 - 12 * f);
    Rot(320, 406, 5 - 0.1 * (f - 30), 0.0, image[0]);
  }
  for (int slot = 0; slot < kFrontSlots; ++slot) {
    const int from = 32 + 4 * slot;
    if (!fx::FrontHolds(*this, slot) || f < from) continue;
    const int d = f - from;
    Add(300 - 20 * d);
    // Moves 30 pixels a frame on both axes, a 45 degree path that matches the turn of 0.785
    // radians, and is down to 0 after 15 frames.
    Rot(42 + 114 * slot + 30 * d, 206 + 30 * d, 5 - 0.1 * d, 0.785, image[1]);
  }
  for (int slot = 0; slot < kFrontSlots; ++slot) {
    if (!fx::FrontHolds(*this, slot) || f != 32 + 4 * slot) continue;
    const ScreenPos at = fx::PartyPoint(slot);
    // Each slot owns its own 60 records, slot 2 starting at 120, so bursts that overlap in time
    // don't overwrite one another. The exact frame test fires once per slot, together with its
    // slash.
    fx::SparkBurst(*this, 0, kSparksPerSlot427 * slot, kSparksPerSlot427, at.x, at.y, kSparkRolls427);
  }
  fx::DrawBurstSparks(*this, 0, 0, kSparksPerSlot427 * kFrontSlots, fx::kAnyAge, image[2]);
  if (f >= 30) fx::Flash(*this, 320 - 8 * f, 1);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 32, {1, 2});
  return fx::EndFrame(f, kLast427);
}

// ---- Spell 428: spell 6's three missiles, loosed at the party target -----------------------

namespace spells_boss417 {
constexpr int kLast428 = 130;
}  // namespace spells_boss417

CSpell428::CSpell428(CBattle* b) {
  fx::Setup(*this, b, "三連魔矢", spells_boss417::kRow428);
  fx::ClearWork(*this, kSpellWorkSize);
  // PlayThreeMissiles is passed no indexes, so it relies on these pictures and sounds being in the
  // order it expects.
  fx::LoadImages(*this, {"img/Spell_Spell6_Graph0.png", "img/Spell_Spell6_Graph1.png", "img/Spell_Spell6_Graph2.png",
                         "img/Spell_Spell6_Graph3.png"});
  fx::LoadSounds(*this, {"wav/don20.wav", "wav/warp01.wav", "wav/don14.wav"});
}

int CSpell428::Play(int f) {
  // The target point is looked up again on every frame and not stored when the spell is made.
  PlayThreeMissiles(*this, f, fx::PartyPoint(fx::TargetSlot(*this)));
  return fx::EndFrame(f, spells_boss417::kLast428);
}
