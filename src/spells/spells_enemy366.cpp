/*
 * Sets up and plays ten more enemy spells, among them a haste for the whole own side, slashes, a
 * cut screen, a summoning and two storms. Several only bring their own battle row, pictures and
 * sounds and hand the frame to a player shared with another spell, so the order of their picture
 * lists is part of the deal with that player. The others keep records of ints in the spell's work
 * array, with the life in the first int, and fill, draw and age them inside Play. That makes Play
 * depend on being run once for each frame, in order.
 */
#include "spells/spells_enemy366.h"

#include "battle/battle.h"
#include "kit/kit.h"
#include "spells/battle_changes.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/spells_boss376.h"
#include "spells/spells_boss388.h"
#include "spells/spells_enemy328.h"
#include "spells/spells_enemy356.h"
#include "spells/summon_tables.h"

using fx::Add;
using fx::Radians;
using fx::Rot;

namespace spells_enemy366 {

// clang-format off
constexpr fx::Row kRow366 = {.targetSide = SideOwn, .scope = ScopeAll, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAgility, 60}}), .gaugeAfter = 2000};
constexpr fx::Row kRow367 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 100, .defenseRate = 50, .power = 100,
                             .multiplier = 250, .accuracy = 999999, .gaugeAfter = 2000};
constexpr fx::Row kRow368 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 100, .defenseRate = 50, .power = 100,
                             .multiplier = 100, .accuracy = 9999999, .statusPhase = 1, .silence = 128, .gaugeAfter = 2500};
constexpr fx::Row kRow369 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 50, .defenseRate = 50, .power = 100,
                             .multiplier = 100, .accuracy = 9999999, .statusPhase = 1, .death = 66, .gaugeAfter = 2500};
constexpr fx::Row kRow370 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 500, .defenseRate = 50, .power = 100,
                             .multiplier = 500, .accuracy = 9999999, .statusPhase = 1, .paralysis = 500, .silence = 250,
                             .death = 100, .gaugeAfter = 3000};
constexpr fx::Row kRow371 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 200, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .statusPhase = 1, .paralysis = 200, .gaugeAfter = 3000};
constexpr fx::Row kRow374 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 200, .accuracy = 9999999, .statusPhase = 1, .paralysis = 100,
                             .buff = fx::Buffs({{BuffDefense, -30}, {BuffSpirit, -30}}), .element = ElementWind,
                             .gaugeAfter = 3000};
constexpr fx::Row kRow372 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 180, .accuracy = 999999, .statusPhase = 1, .paralysis = 200, .silence = 100,
                             .death = 50, .element = ElementMagic};
// No power and no rates: the row carries only the caster's own buff, and the new enemy comes from
// the callback in Play.
constexpr fx::Row kRow373 = {.targetSide = SideOwn, .scope = ScopeSelf, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 20}, {BuffSpirit, 20}})};
constexpr fx::Row kRow375 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 200, .accuracy = 9999999, .statusPhase = 1, .paralysis = 200,
                             .buff = fx::Buffs({{BuffAgility, -50}}), .element = ElementWind, .gaugeAfter = 1000};
// clang-format on

}  // namespace spells_enemy366

// ---- Spell 366: falling motes under the pillar of light -----------------------------------

namespace spells_enemy366 {

constexpr int kLast366 = 140;
// The halos take the rays' records of 384 from work[0]; the motes follow.
constexpr int kMoteBase366 = 300, kMotes366 = 100;
// Slot numbers that hang together: the sheet in 9, its six cells in 10-15, the glow in 16. The end
// of the cells and the glow are the same number because the glow is loaded right after the cells.
constexpr int kSheet366 = 9, kFirstCell366 = 10, kCellEnd366 = 16, kGlow366 = 16;
constexpr fx::CellRect kCells366[6] = {{0, 0, 40, 40},   {40, 0, 40, 40},  {80, 0, 40, 40},
                                       {120, 0, 40, 40}, {160, 0, 40, 40}, {200, 0, 40, 40}};

void SpawnMotes366(const fx::Pool& motes) {
  for (int i = 0; i < motes.count; ++i) {
    int* r = motes[i];
    // Lives start anywhere from 1 to 6, so the motes do not all change their picture on the same
    // frame.
    r[0] = RandomUpTo(5) + 1;
    r[1] = RandomUpTo(120) + 260;
    r[2] = RandomUpTo(80) - 140;
    r[3] = RandomUpTo(1) == 1 ? RandomUpTo(2) : -RandomUpTo(2);
    // The fall is kept in tenths and negative, -20 to -70; Play subtracts a tenth of it, which
    // moves the mote down.
    r[4] = -RandomUpTo(50) - 20;
    r[5] = RandomUpTo(5) + kFirstCell366;
  }
}

}  // namespace spells_enemy366

CSpell366::CSpell366(CBattle* b) {
  using namespace spells_enemy366;
  fx::Setup(*this, b, "疾風の光", kRow366);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell133_Graph2.png"});
  // AddImages fills the slot after lastImage, so moving it to 8 puts the sheet into 9. The sheet,
  // its cells and the glow must then be added in this order, or the slot constants would point at
  // other pictures.
  lastImage = kSheet366 - 1;  // slots 2-8 stay empty
  fx::AddImages(*this, {"img/Spell_Spell49_Graph3.png"});
  fx::AddCells(*this, kSheet366, kCells366);
  fx::AddImages(*this, {"img/Spell_Spell3_Graph13.png"});
  fx::LoadSounds(*this, {"wav/00.wav", fx::SoundT("_power001"), "wav/power19.wav"});
}

int CSpell366::Play(int f) {
  using namespace spells_enemy366;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast366));
  // The pillar and rays use the work ints from 0 up, which is why the motes start at 300;
  // ClearWork in the constructor covers both.
  DrawPillarAndRays(*this, f, image[0], image[1]);
  const fx::Pool motes = fx::MakePool(*this, kMoteBase366, 6, kMotes366);
  if (f == 30) SpawnMotes366(motes);
  for (int i = 0; i < motes.count; ++i) {
    int* r = motes[i];
    if (r[0] < 1) continue;
    // The glow and the mote hold steady until frame 120 and then fade at matched speeds: on frame
    // 138 they are down to 2 and 21, just before the spell ends at 140.
    Add(f < 120 ? 128 : 128 - 7 * (f - 120));
    Rot(r[1], r[2], 1.0, 0.0, image[kGlow366]);
    Add(f < 120 ? 255 : 255 - 13 * (f - 120));
    fx::Tint(100, 255, 255);
    Rot(r[1], r[2], 0.8, 0.0, image[r[5]]);
    // Undone for each mote, since the next one's glow is to be drawn without the tint.
    fx::Untint();
    r[0] += 1;
    r[1] += r[3];
    // Whole-number division drops the last digit: -29 / 10 is -2, so that mote falls 2 pixels a
    // frame, and the range comes to 2 to 7.
    r[2] -= r[4] / 10;
    // The cell moves on only when the life is a multiple of 5, as the increment stands behind the
    // && and is not reached otherwise. After cell 15 it wraps to 10; without the wrap slot 16, the
    // glow, would be drawn as a mote.
    if (r[0] % 5 == 0 && ++r[5] == kCellEnd366) r[5] = kFirstCell366;
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 30, 96, 6, {2});
  return fx::EndFrame(f, kLast366);
}

// ---- Spell 367: slashes all over the screen ---------------------------------------------

namespace spells_enemy366 {
constexpr int kLast367 = 90;
}

CSpell367::CSpell367(CBattle* b) {
  fx::Setup(*this, b, "千刃", spells_enemy366::kRow367);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell360_Graph0.png", "img/Spell_Spell18_Graph1.png", "img/Spell_Spell49_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundT("_metalhit001"), fx::SoundT("_slash003"), "wav/chari15_b.wav", "wav/warp02.wav"});
}

int CSpell367::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy366::kLast367));
  // 41 records for the 41 frames from 30 to 70, so f - 30 is the index and no search for a free
  // one is needed. A longer fill range needs a larger pool.
  const fx::Pool slashes = fx::MakePool(*this, 0, 4, 41);
  if (f >= 30 && f <= 70) {
    int* r = slashes[f - 30];
    r[0] = 1;
    r[1] = RandomUpTo(640);
    r[2] = RandomUpTo(480);
    r[3] = RandomUpTo(359);
  }
  for (int i = 0; i < slashes.count; ++i) {
    int* r = slashes[i];
    const int life = r[0];
    if (life < 1 || life > 16) continue;
    // The strength starts far above 255, so a slash stays bright at first: 280 at life 9, 200 at
    // life 10, 40 at life 12.
    Add(1000 - 80 * life);
    Rot(r[1], r[2], 2 - 0.1 * life, Radians(r[3]), image[0]);
    r[0] = life + 1;
  }
  // Falls from 255 to 15 on frame 60, and the range ends before the value could drop below zero.
  if (f >= 30 && f <= 60) fx::Flash(*this, 255 - 8 * (f - 30), 0);
  fx::Cue(*this, f, 30, {0});
  // The fifth sound is started too; no sound fills its slot.
  fx::CueEvery(*this, f, 30, 70, 2, {1, 2, 3, 4});
  return fx::EndFrame(f, spells_enemy366::kLast367);
}

// ---- Spell 368: the row slash of 333 with a halo on each member ----------------------------

CSpell368::CSpell368(CBattle* b) {
  fx::Setup(*this, b, "封声閃", spells_enemy366::kRow368);
  fx::ClearWork(*this, kSpellWorkSize);
  // PlayRowSlash finds these pictures by slot, so they must keep this order.
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph4.png", "img/Spell_Spell81_Graph3.png", "img/Spell_Spell49_Graph0.png",
                         "img/Spell_Spell330_Graph2.png", "img/Spell_Spell306_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundT("_mind000"), fx::SoundT("_power000"), fx::SoundT("_sonic005"),
                         fx::SoundT("_metalhit001")});
}

int CSpell368::Play(int f) { return PlayRowSlash(*this, f, 4); }

// ---- Spell 369: the screen cut along the party row -------------------------------------------

namespace spells_enemy366 {
constexpr int kLast369 = 90;
// The two captured pieces follow the four loaded pictures, which take slots 0 to 3.
constexpr int kUpper369 = 4, kStrip369 = 5;
}  // namespace spells_enemy366

CSpell369::CSpell369(CBattle* b) {
  using namespace spells_enemy366;
  fx::Setup(*this, b, "断界", kRow369);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell11_Graph5.png",
                         "img/Spell_Spell25_Graph1.png"});
  // The heights 406 and 74 add up to the full 480, so the two pieces meet at the party row without
  // gap or overlap.
  image[kUpper369] = CreateBlankImage(640, 406, 0);
  image[kStrip369] = CreateBlankImage(640, 74, 0);
  // The blanks were put into their slots directly, so the last slot used has to be noted by hand.
  lastImage = kStrip369;
  fx::LoadSounds(*this, {fx::SoundT("_metalhit001"), "wav/warp01.wav", "wav/warp02.wav"});
}

int CSpell369::Play(int f) {
  using namespace spells_enemy366;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast369));
  // Captured once, after the backdrop and before anything of the spell is drawn. The last two
  // numbers are the lower right corner, not a size: the strip runs from y 406 to 480.
  if (f == 30) {
    CaptureScreenRect(0, 0, 640, 406, image[kUpper369]);
    CaptureScreenRect(0, 406, 640, 480, image[kStrip369]);
  }
  if (f >= 30) {
    const int g = f - 30;
    // Covers the live scene fully at first and then lets it back in: 260 at g = 34, 250 at g = 35
    // and 0 on frame 90, the last.
    fx::Alpha(600 - 10 * g);
    // The black goes under the two pieces, so the space they leave as they slide apart is dark and
    // does not show the scene. At 4 pixels a frame that space is 240 wide by the end.
    fx::DrawScreen(*this, fx::Screen::Black, 1);
    DrawImage(-4 * g, 0, image[kUpper369], 1);
    DrawImage(4 * g, 406, image[kStrip369], 1);
    Add(255 - 5 * g);
    Rot(320, 406, 5 - 0.1 * g, 0.0, image[0]);
    // Two copies leave the cut up and down at 16 pixels a frame, growing as the middle one
    // shrinks.
    Rot(320, 406 + 16 * g, 1 + 0.1 * g, 0.0, image[0]);
    Rot(320, 406 - 16 * g, 1 + 0.1 * g, 0.0, image[0]);
    fx::Flash(*this, 200 - 8 * g, 1);
  }
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, kLast369);
}

// ---- Spell 370: the nine slashes of 392, without the TP drain -------------------------------

CSpell370::CSpell370(CBattle* b) {
  fx::Setup(*this, b, "九閃", spells_enemy366::kRow370);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell26_Graph0.png", "img/Spell_Spell48_Graph0.png",
                         "img/Spell_Spell44_Graph1.png", "img/Spell_Spell130_Graph1.png", "img/Spell_Spell9_Graph5.png"});
  fx::LoadSounds(*this, {"wav/freeze07.wav", fx::SoundT("_slash003"), fx::SoundT("_power001")});
}

// The 3 agrees with the three sounds loaded in the constructor; change them together.
int CSpell370::Play(int f) { return PlayNineSlashes(*this, f, 3); }

// ---- Spell 371: ten bursts about the target, each with a rosette ----------------------------

namespace spells_enemy366 {
// Frames 30 to 84 by 6 give ten bursts in records 0 to 9, the whole pool of PlayBursts. Ending at
// 89 keeps out frame 90, which would ask for record 10.
constexpr BurstSet kTenBursts = {30, 89, 6, 29, 60, 6, true, 5};
}

CSpell371::CSpell371(CBattle* b) {
  fx::Setup(*this, b, "十連爆", spells_enemy366::kRow371);
  fx::ClearWork(*this, kSpellWorkSize);
  // The first five pictures are those of 364; the sixth lands in slot 5, where PlayBursts looks
  // for the rosette.
  fx::LoadImages(*this, {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell0_Graph0.png", "img/Spell_Spell57_Graph2.png",
                         "img/Spell_Spell19_Graph0.png", "img/Spell_Spell44_Graph1.png", "img/Spell_Spell9_Graph5.png"});
  fx::LoadSounds(*this, {"wav/warp01_a.wav", "wav/hit_p09.wav", fx::SoundT("_gun002"), "wav/バン.wav", "wav/warp02.wav"});
}

int CSpell371::Play(int f) { return PlayBursts(*this, f, spells_enemy366::kTenBursts); }

// ---- Spell 372: the rings and rosette of 365 -----------------------------------------------

CSpell372::CSpell372(CBattle* b) {
  fx::Setup(*this, b, "魔華", spells_enemy366::kRow372);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell372_Graph0.png", "img/Spell_Spell69_Graph3.png", "img/Spell_Spell9_Graph5.png",
                         "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/noise15.wav", "wav/gun11_r.wav", fx::SoundM("-属性-闇02")});
}

// The rings are drawn from slots 0 and 1 and the rosette from slot 2. The count 3 starts each of
// the sounds loaded above on frame 30.
int CSpell372::Play(int f) { return PlayRingsAndRosette(*this, f, 3); }

// ---- Spell 373: a white glow, and a kind-162 enemy joins in slot 1 or 2 ------------------

CSpell373::CSpell373(CBattle* b) {
  fx::Setup(*this, b, "召喚", spells_enemy366::kRow373);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell11_Graph5.png",
                         "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/power03.wav", "wav/power09.wav"});
}

// PlayGate does the drawing and decides when the callback runs; the callback gets the spell as its
// argument and so needs no capture.
int CSpell373::Play(int f) {
  return fx::PlayGate(*this, f, [](CSpell& s) {
    // Only the first empty slot of the two is asked; slots 0 and 3 never are.
    for (const summons::Call& p : summons::kGate373) {
      // A slot already held is passed over. With both held the loop runs out and nobody joins,
      // while the glow plays as usual.
      if (change::EnemyIn(*s.battle, p.slot) != nullptr) continue;
      change::Summon(*s.battle, p.slot, p.kind, p.at);
      break;
    }
  });
}

// ---- Spell 374: lightning strikes from left to right ------------------------------------

namespace spells_enemy366 {
constexpr int kLast374 = 110;
// The sparks begin right after the 20 strikes of 5 ints. Their 300 records are enough for 15
// sparks from each strike, even if none is freed in between.
constexpr int kSparkBase374 = 100, kSparks374 = 300;
}  // namespace spells_enemy366

CSpell374::CSpell374(CBattle* b) {
  fx::Setup(*this, b, "雷撃陣", spells_enemy366::kRow374);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell351_Graph0.png", "img/Spell_Spell351_Graph1.png", "img/Spell_Spell48_Graph0.png",
                         "img/Spell_Spell44_Graph1.png", "img/Spell_Spell56_Graph0.png", "img/Spell_Spell26_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_lightning000"), "wav/don06.wav", "wav/noise19.wav", "wav/don14.wav"});
}

int CSpell374::Play(int f) {
  using namespace spells_enemy366;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast374));
  const fx::Pool strikes = fx::MakePool(*this, 0, 5, 20);
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase374, fx::kBurstWords, kSparks374);
  if (fx::OnStep(f, 30, 90, 3)) {
    for (int i = 0; i < strikes.count; ++i) {
      int* r = strikes[i];
      // A used record never returns to 0, so the strikes take the records in order, one per step.
      // Record 19 goes on frame 87, and on frame 90 the loop finds nothing and adds none.
      if (r[0] != 0) continue;
      r[0] = 1;
      // The record number sets the place, which makes the strikes walk to the right: the first
      // falls at x 10 to 70, the one in record 10 at 410 to 470.
      r[1] = 70 + 40 * i - RandomUpTo(60);
      r[2] = 466 - RandomUpTo(120);
      // From -120 to -60 degrees, up to 30 either side of -90.
      r[3] = RandomUpTo(60) - 120;
      r[4] = RandomUpTo(1);
      break;
    }
  }
  for (int i = 0; i < strikes.count; ++i) {
    int* r = strikes[i];
    const int life = r[0];
    if (life < 1 || life > 40) continue;
    Add(400 - 12 * life);
    Rot(r[1], r[2], 1.0, Radians(r[3]), image[r[4]]);
    Add(400 - 10 * life);
    Rot(r[1], r[2], 0.6 + 0.06 * life, 0.0, image[4]);
    Add(200 - 20 * life);
    Rot(r[1], r[2], 1 + 0.5 * life, 0.0, image[5]);
    r[0] = life + 1;
    // The life has just been raised, so 2 means the strike was drawn for the first time on this
    // frame; each strike throws its sparks once.
    if (r[0] != 2) continue;
    for (int k = 0; k < 15; ++k) {
      int* s = sparks.SpawnFirstFree();
      if (s == nullptr) break;
      s[1] = r[1];
      s[2] = r[2];
      s[3] = RandomUpTo(32) - 16;
      s[4] = RandomUpTo(32) - 16;
      s[5] = RandomUpTo(5);
      s[6] = RandomUpTo(20) + 15;
    }
  }
  // Comes after the strikes so that sparks thrown on this frame are drawn on it as well.
  fx::DrawBurstSparks(*this, kSparkBase374, 0, kSparks374, 20, image[3]);
  if (f >= 30) fx::Flash(*this, 100 - 8 * (f - 30), 1);
  fx::CueEvery(*this, f, 30, 69, 3, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast374);
}

// ---- Spell 375: motes drawn in, then a storm of rings and sparkles -----------------------

namespace spells_enemy366 {
constexpr int kLast375 = 150;
// The rings take 100 records of 6 ints, 0-599, and the sparkles 600 of 4 ints, 600-2999, so the
// work array must hold at least 3000 ints.
constexpr int kRings375 = 100, kSparkleBase375 = 600, kSparkles375 = 600;
}  // namespace spells_enemy366

CSpell375::CSpell375(CBattle* b) {
  fx::Setup(*this, b, "雷嵐", spells_enemy366::kRow375);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell44_Graph1.png", "img/Spell_Spell351_Graph0.png", "img/Spell_Spell351_Graph1.png",
                         "img/Spell_Spell3_Graph13.png", "img/Spell_Spell31_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", "wav/noise18.wav", "wav/hit_p09.wav", "wav/noise19.wav"});
}

int CSpell375::Play(int f) {
  using namespace spells_enemy366;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast375));
  // Three bolts of eight frames each, on 30, 50 and 54, falling from 255 to 45. Their start frames
  // are repeated in the cues for sound 2 near the end and must be moved along with them.
  if (f >= 30 && f <= 37) {
    Add(255 - 30 * (f - 30));
    Rot(120, 480, 1.2, Radians(-98), image[1]);
  }
  if (f >= 50 && f <= 57) {
    Add(255 - 30 * (f - 50));
    Rot(500, 480, 1.5, Radians(-80), image[2]);
  }
  if (f >= 54 && f <= 61) {
    Add(255 - 30 * (f - 54));
    Rot(400, 480, 1.0, Radians(-92), image[1]);
  }
  DrawInflow(*this, f, image[3]);
  // Empties the work ints once, after this frame's inflow and before the first ring, so that both
  // pools start with free records only. Placed below the spawning it would wipe the rings just
  // made.
  if (f == 70) fx::ClearWork(*this, kSpellWorkSize);
  const fx::Pool rings = fx::MakePool(*this, 0, 6, kRings375);
  const fx::Pool sparkles = fx::MakePool(*this, kSparkleBase375, 4, kSparkles375);
  // Two rings on each of 50 frames use up the 100 records exactly, as a finished ring stays at
  // life 21 and is not free again.
  if (f >= 70 && f <= 119) {
    for (int k = 0; k < 2; ++k) {
      int* r = rings.SpawnFirstFree();
      if (r == nullptr) break;
      r[1] = RandomUpTo(359);
      r[2] = RandomUpTo(1) + 1;
      // The strength starts at 300 and loses 15 to 30 on each frame: at 15 it is still 15 on the
      // twentieth and last drawing, at 30 it is 0 on the eleventh.
      r[3] = 300;
      r[4] = RandomUpTo(15) + 15;
      r[5] = RandomUpTo(26) + 4;
    }
  }
  if (f >= 70) {
    for (int i = 0; i < rings.count; ++i) {
      int* r = rings[i];
      const int life = r[0];
      if (life < 1 || life > 20) continue;
      Add(r[3]);
      // The size is kept in tenths, 4 to 30, and 10.0 makes this a true division: 4 is drawn as
      // 0.4, not 0.
      Rot(320, 240, r[5] / 10.0, Radians(r[1]), image[r[2]]);
      r[0] = life + 1;
      r[3] -= r[4];
    }
  }
  if (f >= 70 && f <= 120) {
    for (int k = 0; k < 2; ++k) {
      int* r = sparkles.SpawnFirstFree();
      if (r == nullptr) break;
      r[1] = RandomUpTo(640);
      r[2] = RandomUpTo(480);
      r[3] = RandomUpTo(6) + 4;
    }
  }
  if (f >= 70) {
    for (int i = 0; i < sparkles.count; ++i) {
      int* r = sparkles[i];
      const int life = r[0];
      if (life < 1 || life > 40) continue;
      // Climbs by 30 a frame to 360 at life 12, goes on from 210 at life 13 and reaches 0 at life
      // 20.
      Add(life <= 12 ? 30 * life : 240 - 30 * (life - 12));
      // The size joins the growth as a whole number: only size 10 adds one.
      Rot(r[1], r[2], 0.15 * life + r[3] / 10, 0.0, image[3]);
      Add(128 - 10 * life);
      Rot(r[1], r[2], 0.3 + 0.1 * life, 0.0, image[4]);
      r[0] = life + 1;
    }
    fx::Flash(*this, 200 - 8 * (f - 70), 1);
  }
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::Cue(*this, f, 50, {2});
  fx::Cue(*this, f, 54, {2});
  // Step 1 starts this sound on each of the 41 frames from 70 to 110.
  fx::CueEvery(*this, f, 70, 110, 1, {3});
  fx::Cue(*this, f, 70, {4});
  return fx::EndFrame(f, kLast375);
}
