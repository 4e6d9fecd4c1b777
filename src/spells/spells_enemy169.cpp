/*
 * Plays enemy attacks on the party as frame-driven animations. A constructor binds a rule row
 * through fx::Setup and loads pictures and sounds; Play then draws the picture for frame f, fires
 * the cues and returns what fx::EndFrame gives. The rows hold the battle numbers, and spell 170
 * alone also changes a member directly. Some motion is computed from f, while sparks live in pools
 * of ints cut from the spell's work area, where life 0 means idle and the draw loops age the
 * records. Frames must therefore come once each and in order, with a launch made before the draw
 * of the same frame.
 */
#include "spells/spells_enemy169.h"

#include <cmath>
#include <cstdlib>

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

using fx::Add;
using fx::Rot;

namespace spells_enemy169 {

// Designated initialisers must follow the order in which fx::Row declares its members, and a
// member left out keeps its default. A row is data only: editing it changes the battle numbers
// without touching the animation.
constexpr fx::Row kRow169 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 115,
                             .accuracy = 9999999, .statusPhase = 1, .paralysis = 300,
                             .element = ElementWind, .gaugeAfter = 5000};
// The row carries the paralysis but says nothing of SP; emptying it is done by hand at the end of
// CSpell170::Play.
constexpr fx::Row kRow170 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 115, .accuracy = 999999,
                             .statusPhase = 1, .paralysis = 60, .element = ElementMagic,
                             .gaugeAfter = 5000};
// Strikes the whole side and lowers four abilities by 50 in the same action. The picture is drawn
// at a fixed place instead of on a target, to match the wide scope.
constexpr fx::Row kRow171 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 120, .accuracy = 9999999,
                             .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, -50}, {BuffDefense, -50}, {BuffMagic, -50}, {BuffSpirit, -50}}),
                             .element = ElementMagic, .gaugeAfter = 2000};
// Sets no statusPhase and no status. Its defenseRate of 20 is the lowest among the rows here that
// use attackRate.
constexpr fx::Row kRow172 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100,
                             .defenseRate = 20, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .element = ElementHeat, .gaugeAfter = 5000};
constexpr fx::Row kRow173 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 200,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
                             .element = ElementMagic, .gaugeAfter = 2000};
constexpr fx::Row kRow174 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 125,
                             .defenseRate = 50, .power = 100, .multiplier = 150,
                             .accuracy = 9999999, .gaugeAfter = 3000};
// Pairs two statuses of equal value with two lowered abilities, so this one row covers the whole
// effect of the seal.
constexpr fx::Row kRow175 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .statusPhase = 1, .poison = 400, .paralysis = 400,
                             .buff = fx::Buffs({{BuffAgility, -100}, {BuffEvasion, -100}}),
                             .gaugeAfter = 4000};
// One row serves all three steps of the strike; the three impacts in Play are pictures and do not
// carry separate numbers.
constexpr fx::Row kRow176 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 250,
                             .defenseRate = 50, .power = 100, .multiplier = 200,
                             .accuracy = 9999999, .gaugeAfter = 2000};

// ---- Shared by the blows of 172 and 176 and the boss line's charges ------------------------

// Strike sparks: {life, x, y, size, degrees}, four a step; on its first
// frame a spark jumps out by 130 + 12 step and stays there.
constexpr int kStrikeWords = 5, kStrikeSparks = 500, kStrikeSparkLife = 40;

// Fills the four records that belong to this step, so step 0 takes 0-3 and step 6 takes 24-27.
// Records are not reused, which limits callers to steps 0-124 in a pool of 500. The jump outward
// is left to DrawStrikeSparks, so that must run on the same frame with the same step.
void StartStrikeSparks(CSpell& s, int base, int step, ScreenPos p) {
  const fx::Pool pool = fx::MakePool(s, base, kStrikeWords, kStrikeSparks);
  for (int i = 4 * step; i < 4 * step + 4; ++i) {
    int* r = pool[i];
    r[0] = 1;
    r[1] = p.x;
    r[2] = p.y;
    r[3] = RandomUpTo(6) + 4;
    r[4] = RandomUpTo(359);
  }
}

// Draws and ages the whole pool. The step matters only to sparks at life 1, which are the ones
// just started; later calls may pass a step past the last launch, since no spark is then at life
// 1. A spent spark rests at life 41 and is skipped from then on.
void DrawStrikeSparks(CSpell& s, int base, int step, int spark, int glow) {
  const fx::Pool pool = fx::MakePool(s, base, kStrikeWords, kStrikeSparks);
  for (int i = 0; i < kStrikeSparks; ++i) {
    int* r = pool[i];
    const int life = r[0];
    if (life < 1 || life > kStrikeSparkLife) continue;
    if (life == 1) {
      // The throw grows with the step, so later sparks land further out: 130 pixels at step 0, 202
      // at step 6 and 358 at step 19. It happens once, because life moves on to 2 below.
      r[1] += fx::StepX(130 + 12 * step, r[4]);
      r[2] += fx::StepY(130 + 12 * step, r[4]);
    }
    // Rises from 30 at life 1 to 600 at life 20, then restarts from 235 at life 21 and falls by 20
    // a frame, dropping below zero from life 33.
    Add(life <= 20 ? 30 * life : 255 - 20 * (life - 20));
    // Only a size of 10 adds a whole unit of scale.
    Rot(r[1], r[2], 0.1 * life + r[3] / 10, 0.0, spark);
    // The glow is brief beside the spark: 118 at life 1, 8 at life 12 and negative after that,
    // while its scale keeps growing.
    Add(128 - 10 * life);
    Rot(r[1], r[2], 0.18 * life + 0.3, 0.0, glow);
    r[0] = life + 1;
  }
}

// The charge closing on the target over sixteen frames, u = 0..15.
void DrawCharge(ScreenPos p, int u, int image) {
  // One blend level covers all four draws. The scales start far apart, at 5, 5, 10 and 16, and run
  // down to about -0.25, -0.25, 1 and 1 at u = 15, so the copies close in together. Angles are in
  // radians, 3.14 being half a turn.
  Add(8 * u);
  Rot(p.x, p.y, 5 - 0.35 * u, 0.0, image);
  Rot(p.x, p.y, 5 - 0.35 * u, 3.14, image);
  Rot(p.x, p.y, 10 - 0.6 * u, 3.14, image);
  Rot(p.x, p.y, 16 - u, 0.0, image);
}

// Nine rays turning slowly apart from the impact, c frames after it; the
// last five fade by `lateFade` a frame.
void DrawRays(ScreenPos p, int c, int lateFade, int image) {
  // Angles are in radians, and each ray has its own drift, so the fan opens unevenly instead of
  // turning as one piece. The early four drop below zero at c = 32; the late five do so at c = 22
  // with a lateFade of 12, or at c = 43 with 6.
  const double early[4] = {1.8 - 0.02 * c, 0.9 - 0.05 * c, 1.2 + 0.04 * c, 4.1 - 0.03 * c};
  const double late[5] = {1.4 + 0.02 * c, 3.8 + 0.03 * c, 5.8 - 0.02 * c, 5.1 + 0.02 * c, 0.3 - 0.03 * c};
  Add(255 - 8 * c);
  for (double a : early) Rot(p.x, p.y, 1.0, a, image);
  Add(255 - lateFade * c);
  for (double a : late) Rot(p.x, p.y, 1.0, a, image);
}

}  // namespace spells_enemy169

// ---- Spell 169: a wind touch in three gusts ---------------------------------------------------

namespace spells_enemy169 {

constexpr int kLast169 = 80;
// Gusts on frames 30, 40 and 50, each at its own point beside the target.
constexpr int kGusts169 = 3;
// The three arrays are read side by side by gust number, so a new gust needs an entry in each, and
// a start frame here needs a matching sound cue in Play.
constexpr int kGustStart169[kGusts169] = {30, 40, 50};
constexpr int kGustDx169[kGusts169] = {212, 266, 236};
constexpr int kGustY169[kGusts169] = {406, 376, 426};
// Puffs: 30 burst records a gust from work[100]; motes {life, x, y, degrees}
// from work[5000], record f - 30 on even frames 30-60, shown ten frames.
constexpr int kPuffBase169 = 100, kPuffs169 = 100, kPuffsPerGust169 = 30;
constexpr fx::SparkRolls kPuffRolls169 = {12, 4, 15, 20};
constexpr int kMoteBase169 = 5000, kMoteWords169 = 4, kMotes169 = 200, kMoteLife169 = 10;

}  // namespace spells_enemy169

// Work is cleared because the draw loops read every record's life from the first frame on, before
// a launch has written any. The order of the picture list matters too, since Play picks its
// pictures by position.
CSpell169::CSpell169(CBattle* b) {
  fx::Setup(*this, b, "痺れ風", spells_enemy169::kRow169);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell0_Graph0.png", "img/Spell_Spell3_Graph13.png",
                         "img/Spell_Spell77_Graph3.png"});
  fx::LoadSounds(*this, {"wav/noise05.wav", "wav/hit_p00_a.wav", "wav/hit_p00_b.wav"});
}

// Each gust is a growing ring computed from f alone plus a burst of puffs kept in work, and loose
// motes drift over the same stretch. Horizontal places are given for slot 0 and shifted by 114
// pixels a slot, so the first gust on slot 2 stands at 212 + 228 = 440.
int CSpell169::Play(int f) {
  using namespace spells_enemy169;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast169));
  const int s = fx::TargetSlot(*this);
  for (int g = 0; g < kGusts169; ++g) {
    const int t = kGustStart169[g];
    if (f < t) continue;
    // The level falls from 255 to 5 over 25 frames while the scale goes from 1 to 11. Gusts start
    // ten frames apart, so the second opens while the first still stands at 155.
    Add(255 - 10 * (f - t));
    Rot(kGustDx169[g] + 114 * s, kGustY169[g], 1 + 0.4 * (f - t), 0.0, image[0]);
  }
  for (int g = 0; g < kGusts169; ++g) {
    // Gust g owns records 30g to 30g + 29, so the three bursts never overwrite one another and use
    // 90 of the 100 puffs.
    if (f == kGustStart169[g])
      fx::SparkBurst(*this, kPuffBase169, kPuffsPerGust169 * g, kPuffsPerGust169, kGustDx169[g] + 114 * s,
                     kGustY169[g], kPuffRolls169);
  }
  fx::DrawBurstSparks(*this, kPuffBase169, 0, kPuffs169, fx::kAnyAge, image[1]);
  const fx::Pool motes = fx::MakePool(*this, kMoteBase169, kMoteWords169, kMotes169);
  if (fx::OnStep(f, 30, 60, 2)) {
    // Only even frames reach this line, so records 0, 2, 4 up to 30 are used and the odd ones stay
    // idle. With a launch every second frame and ten frames of life, about five motes show at a
    // time.
    int* r = motes[f - 30];
    r[0] = 1;
    r[1] = 212 + 114 * s + RandomUpTo(60);
    r[2] = 320 + RandomUpTo(140);
    r[3] = RandomUpTo(359);
  }
  for (int i = 0; i < kMotes169; ++i) {
    int* r = motes[i];
    if (r[0] < 1 || r[0] > kMoteLife169) continue;
    // Stays above 255 up to life 8 and ends at 200 on life 10, so a mote goes out abruptly instead
    // of fading to nothing.
    Add(500 - 30 * r[0]);
    Rot(r[1], r[2], 0.06 * r[0] + 0.1, fx::Radians(r[3]), image[2]);
    fx::None();
    ++r[0];
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 40, {2});
  fx::Cue(*this, f, 50, {1});
  return fx::EndFrame(f, kLast169);
}

// ---- Spell 170: a curse bursting on a member and emptying its SP ------------------------------

namespace spells_enemy169 {

constexpr int kLast170 = 80;
constexpr int kSparks170 = 300, kSparksSet170 = 60, kSparkLife170 = 49;
constexpr fx::SparkRolls kRolls170 = {24, 2, 10, 10};

}  // namespace spells_enemy169

CSpell170::CSpell170(CBattle* b) {
  fx::Setup(*this, b, "魔力喰い", spells_enemy169::kRow170);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell143_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundT("_death000"), fx::SoundT("_power001")});
}

int CSpell170::Play(int f) {
  using namespace spells_enemy169;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast170));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  if (f == 30) fx::SparkBurst(*this, 0, 0, kSparksSet170, p.x, p.y, kRolls170);
  fx::DrawBurstSparks(*this, 0, 0, kSparks170, kSparkLife170, image[0]);
  if (f >= 30) {
    // The level runs from 255 on frame 30 to 5 on frame 80, so changing kLast170 means changing
    // this slope as well. The two copies turn in opposite directions and grow at different rates.
    Add(255 - 5 * (f - 30));
    Rot(p.x, p.y, 0.05 * (f - 30) + 0.2, 0.1 * f, image[1]);
    Rot(p.x, p.y, 0.06 * (f - 30) + 0.5, -0.1 * f, image[1]);
    fx::Flash(*this, 360 - 8 * f, 1);
  }
  fx::Cue(*this, f, 30, {0, 1});
  // Keyed on the frame alone, so it lands with the animations off too.
  if (f == kLast170) {
    // fx::FrontChara can give null, so the slot is tested before SP is written. The write needs
    // frame 80 to be reached, which is why it shares kLast170 with fx::EndFrame.
    if (CChara* c = fx::FrontChara(*this, fx::TargetSlot(*this))) c->sp = 0;
  }
  return fx::EndFrame(f, kLast170);
}

// ---- Spell 171: a weakening veil over the screen's upper middle -------------------------------

namespace spells_enemy169 {

constexpr int kLast171 = 90;
constexpr int kVeilEnd171 = 80;

}  // namespace spells_enemy169

// No work is cleared, because this spell keeps no records: its whole picture follows from f.
CSpell171::CSpell171(CBattle* b) {
  fx::Setup(*this, b, "衰弱の帳", spells_enemy169::kRow171);
  fx::LoadImages(*this, {"img/Spell_Spell83_Graph3.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル15"), fx::SoundM("-属性-水14"), "wav/power37.wav"});
}

int CSpell171::Play(int f) {
  using namespace spells_enemy169;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast171));
  if (f >= 30 && f <= kVeilEnd171) {
    const int b = f - 30;
    // The level climbs from 0 to 500 over the veil's 51 frames and has no fade-out; the flash that
    // begins on its last frame covers the cut.
    Add(10 * b);
    Rot(320, 180, 0.1 * b, 0.05 * f, image[0]);
    // Shrinks through nothing on frame 55 and grows back turned half a turn.
    Rot(320, 180, 2 - 0.08 * b, 0.1 * f, image[0]);
  }
  // Starts at 200 on frame 80 and reaches 0 exactly on frame 90, the last one.
  if (f >= kVeilEnd171) fx::Flash(*this, 200 - 20 * (f - kVeilEnd171), 1);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 60, {1, 2});
  return fx::EndFrame(f, kLast171);
}

// ---- Spell 172: a burning blow falling on a member --------------------------------------------

namespace spells_enemy169 {

constexpr int kLast172 = 76;
constexpr int kBlowEnd172 = 70;
constexpr int kSparkBase172 = 2000, kSparkSteps172 = 7;

}  // namespace spells_enemy169

CSpell172::CSpell172(CBattle* b) {
  fx::Setup(*this, b, "灼熱撃", spells_enemy169::kRow172);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell49_Graph1.png",
                         "img/Spell_Spell49_Graph0.png", "img/Spell_Spell81_Graph3.png",
                         "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png"});
  fx::LoadSounds(*this, {"wav/hit_s06.wav", fx::SoundT("_slash003"), fx::SoundT("_bom005")});
}

// The blow's layers are computed from b, the frames since impact, and last until frame 70. Only
// the strike sparks keep state in work, and they go on being drawn after the blow's layers stop.
int CSpell172::Play(int f) {
  using namespace spells_enemy169;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast172));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  const int b = f - 30;
  if (f >= 30 && f <= kBlowEnd172) {
    Add(200 - 12 * b);
    Rot(p.x, p.y, 2.0, fx::Radians(90), image[1]);
    Add(200 - 12 * b);
    Rot(p.x, p.y, 5 + 0.3 * b, fx::Radians(-115), image[1]);
    Rot(p.x, p.y, 5 + 0.3 * b, fx::Radians(-115), image[1]);
    // A streak falling 150 pixels a frame.
    Add(255);
    // Starts at y = 106 and grows by a whole unit of scale a frame; three frames later it is
    // already at 556. It takes the target's x only, since y belongs to the fall.
    Rot(p.x, 106 + 150 * b, 1 + b, fx::Radians(90), image[1]);
    Add(300 - 12 * b);
    Rot(p.x, p.y, 0.8 + 0.14 * b, 0.07 * b, image[2]);
    Add(300 - 12 * b);
    Rot(p.x, p.y, 1 + 0.15 * b, -0.07 * b, image[2]);
  }
  // Launches on frames 30-36, 28 sparks in all. This must come before the draw below, which gives
  // a spark its outward jump only while its life is 1.
  if (f >= 30 && b < kSparkSteps172) StartStrikeSparks(*this, kSparkBase172, b, p);
  if (f >= 30) {
    DrawStrikeSparks(*this, kSparkBase172, b, image[4], image[5]);
    fx::Flash(*this, 368 - 8 * f, 1);
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 37, {2});
  return fx::EndFrame(f, kLast172);
}

// ---- Spell 173: motes gathering over the party, then a blast ----------------------------------

namespace spells_enemy169 {

constexpr int kLast173 = 140;
constexpr int kBlast173 = 80;
// Gathering motes {life, x, y, dx, dy, degrees}: ten a frame on 30-50.
constexpr int kGatherWords173 = 6, kGather173 = 300, kGatherPerFrame173 = 10, kGatherLast173 = 50;
constexpr int kGatherLife173 = 20;
// Blast sparks {life, x, y, dx, dy, size, fade} from work[3000]: twenty a frame on 80-100.
constexpr int kBurstBase173 = 3000, kBurstWords173 = 7, kBurst173 = 500, kBurstPerFrame173 = 20;
constexpr int kBurstLast173 = 100, kBurstLife173 = 40;

// Places a mote anywhere over the field and fixes its step once, so it flies straight. The step on
// each axis is the distance from (320, 180) divided by 20, the mote's life in frames, in whole
// pixels: 400 pixels off gives 20 and less than 20 off gives 0.
void StartGatherMote(int* r) {
  r[0] = 1;
  r[1] = RandomUpTo(840) - 100;
  r[2] = RandomUpTo(580) - 50;
  // The heading takes the arguments the other way round from the offsets it
  // is applied to; that is how the motes swirl in.
  r[5] = fx::Degrees(std::atan2(320 - r[2], 180 - r[1]));
  r[3] = fx::StepX(std::abs(r[1] - 320) / 20, r[5]);
  r[4] = fx::StepY(std::abs(r[2] - 180) / 20, r[5]);
}

// Starts at (320, 220), where the gathering light is centred. Speed is drawn separately for each
// axis, so sparks fill a square spread and one may hardly move. The fade is rolled per spark: at
// 22 it is below zero by life 12, while at 6 it still shows 15 at life 40.
void StartBlastSpark(int* r) {
  r[0] = 1;
  r[1] = 320;
  r[2] = 220;
  r[3] = fx::WithRandomSign(RandomUpTo(30));
  r[4] = fx::WithRandomSign(RandomUpTo(30));
  r[5] = RandomUpTo(10) + 6;
  r[6] = RandomUpTo(16) + 6;
}

}  // namespace spells_enemy169

CSpell173::CSpell173(CBattle* b) {
  fx::Setup(*this, b, "魔爆", spells_enemy169::kRow173);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell34_Graph0.png", "img/Spell_Spell6_Graph0.png",
                         "img/Spell_Spell6_Graph3.png"});
  fx::LoadSounds(*this, {"wav/warp00.wav", fx::SoundT("_sonic004"), fx::SoundT("_bom34"),
                         fx::SoundM("-属性-炎03")});
}

// Two pools share the work area: gathering motes take ints 0-1799 and blast sparks start at 3000,
// so raising either count must keep them apart. Drawing turns from gathering to blast on frame 80,
// where light, flash and sound all start together.
int CSpell173::Play(int f) {
  using namespace spells_enemy169;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast173));
  const int b = f - 30;
  if (f >= 30 && f <= kBlast173) {
    Add(10 * b);
    Rot(320, 220, 0.5 + 0.05 * b, 0.0, image[1]);
    Add(10 * b);
    // Closes from scale 11 to 1 on frame 80, the same frame on which the blast's copies start out
    // from 1, so the light seems to collapse and rebound.
    Rot(320, 220, 11 - 0.2 * b, 0.0, image[2]);
  }
  if (f >= 30) {
    Add(10 * b);
    Rot(290, 210, 11 + 0.2 * b, 0.0, image[2]);
  }
  if (f >= kBlast173) {
    Add(255);
    Rot(290, 210, 1 + (f - kBlast173), 0.0, image[2]);
    Rot(290, 210, 1 + 1.4 * (f - kBlast173), 0.0, image[2]);
  }
  const fx::Pool gather = fx::MakePool(*this, 0, kGatherWords173, kGather173);
  if (f >= 30 && f <= kGatherLast173)
    for (int i = 0; i < kGatherPerFrame173; ++i) StartGatherMote(gather[kGatherPerFrame173 * b + i]);
  for (int i = 0; i < kGather173; ++i) {
    int* r = gather[i];
    if (r[0] < 1 || r[0] > kGatherLife173) continue;
    Add(255 - 12 * r[0]);
    Rot(r[1], r[2], 1 - 0.04 * r[0], fx::Radians(r[5]), image[0]);
    r[1] += r[3];
    r[2] += r[4];
    ++r[0];
  }
  const fx::Pool burst = fx::MakePool(*this, kBurstBase173, kBurstWords173, kBurst173);
  if (f >= kBlast173 && f <= kBurstLast173)
    for (int i = 0; i < kBurstPerFrame173; ++i) StartBlastSpark(burst[kBurstPerFrame173 * (f - kBlast173) + i]);
  for (int i = 0; i < kBurst173; ++i) {
    int* r = burst[i];
    if (r[0] < 1 || r[0] > kBurstLife173) continue;
    Add(255 - r[0] * r[6]);
    // The size is divided as a whole number: 6 to 9 add nothing and 10 to 16 add one full unit, so
    // sparks come in two sizes. The spark is drawn before it moves, so its first picture is at the
    // centre.
    Rot(r[1], r[2], r[5] / 10 + 0.1 * r[0], 0.0, image[0]);
    ++r[0];
    r[1] += r[3];
    r[2] += r[4];
  }
  if (f >= kBlast173) fx::Flash(*this, 200 - 10 * (f - kBlast173), 1);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, kBlast173, {2, 3});
  return fx::EndFrame(f, kLast173);
}

// ---- Spell 174: four orbiters leaving marks that burst at once --------------------------------

namespace spells_enemy169 {

constexpr int kLast174 = 110;
constexpr int kBurst174 = 70;
constexpr int kChargeStart174 = 54;
// Orbiters {life, x, y, degrees, speed, turn} from work[0], shown 38 frames;
// marks {life, x, y} from work[100]. A mark lives on 1-79 until the burst
// moves it to 100, and bursts on 100-129.
constexpr int kOrbiters174 = 4, kOrbiterWords174 = 6, kOrbiterLife174 = 38;
constexpr int kMarkBase174 = 100, kMarkWords174 = 3, kMarks174 = 200;
constexpr int kMarkLife174 = 79, kMarkBurst174 = 100, kMarkBurstEnd174 = 129;

}  // namespace spells_enemy169

CSpell174::CSpell174(CBattle* b) {
  fx::Setup(*this, b, "星環撃", spells_enemy169::kRow174);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell6_Graph0.png", "img/Spell_Spell23_Graph0.png",
                         "img/Spell_Spell9_Graph4.png", "img/Spell_Spell57_Graph1.png",
                         "img/Spell_Spell57_Graph2.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", "wav/warp01.wav", "wav/power04.wav", "wav/バン.wav", "wav/don14.wav"});
}

// Orbiters circle out from the target on frames 30-67 and drop marks as they go. Frame 70 turns
// all the standing marks into bursts at once, with the rays and flash. The charge fills the
// sixteen frames before it, 54-69, the range DrawCharge expects.
int CSpell174::Play(int f) {
  using namespace spells_enemy169;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast174));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  const fx::Pool orbiters = fx::MakePool(*this, 0, kOrbiterWords174, kOrbiters174);
  const fx::Pool marks = fx::MakePool(*this, kMarkBase174, kMarkWords174, kMarks174);
  if (f == 30) {
    for (int i = 0; i < kOrbiters174; ++i) {
      int* r = orbiters[i];
      r[0] = 1;
      r[1] = p.x;
      r[2] = p.y;
      // The four start a quarter turn apart from the same point. Turning ten degrees a frame, they
      // complete a full circle in 36 frames, just inside their 38 frames of life.
      r[3] = 90 * i;
      r[4] = 30;
      r[5] = 10;
    }
  }
  for (int i = 0; i < kMarks174; ++i) {
    int* r = marks[i];
    if (r[0] >= 1 && r[0] <= kMarkLife174) {
      Add(255);
      Rot(r[1], r[2], 1.0, 0.0, image[1]);
      ++r[0];
      // Only a live mark is moved, so idle records stay idle. The next test is separate and not an
      // else, so the mark is drawn whole and begins its burst on this same frame, at scale 0. All
      // bursts end by frame 99.
      if (f == kBurst174) r[0] = kMarkBurst174;
    }
    if (r[0] >= kMarkBurst174 && r[0] <= kMarkBurstEnd174) {
      Add(255 - 10 * (r[0] - kMarkBurst174));
      Rot(r[1], r[2], 0.18 * (r[0] - kMarkBurst174), 0.0, image[3]);
      ++r[0];
    }
  }
  for (int i = 0; i < kOrbiters174; ++i) {
    int* r = orbiters[i];
    if (r[0] < 1 || r[0] > kOrbiterLife174) continue;
    Add(600 - 10 * r[0]);
    Rot(r[1], r[2], 1.0, fx::Radians(r[3]), image[0]);
    ++r[0];
    fx::StepRecord(r);
    r[3] += r[5];
    // Tests the life after it was raised, so marks fall at 3, 6 and so on up to 39. At life 3
    // orbiter i writes record 4 + i, and at 39 record 52 + i, so no two share one. The marks were
    // already drawn this frame, so a new one first shows on the next.
    if (r[0] % 3 == 0) {
      int* m = marks[4 * (r[0] / 3) + i];
      m[0] = 1;
      m[1] = r[1];
      m[2] = r[2];
    }
  }
  if (f >= kChargeStart174 && f < kBurst174) DrawCharge(p, f - kChargeStart174, image[4]);
  if (f >= kBurst174) DrawRays(p, f - kBurst174, 12, image[2]);
  if (f >= kBurst174 && f < kBurst174 + 20) fx::Flash(*this, 255 - 12 * (f - kBurst174), 0);
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::Cue(*this, f, kBurst174, {3, 4});
  return fx::EndFrame(f, kLast174);
}

// ---- Spell 175: a binding seal of turning squares ---------------------------------------------

namespace spells_enemy169 {

constexpr int kLast175 = 160;
constexpr int kTighten175 = 120;
constexpr int kFlash175 = 130;

// The seal's horizontal and vertical scales: growing from `start` with the
// frame up to 119, then, by e = 0.01 (f - 120)^2, narrowing from `top`
// while they widen; past zero the square turns inside out.
struct SealScale {
  double sx, sy;
};
// The two phases meet closely at frame 120: the first square reaches 0.845 on frame 119 and starts
// again from 0.85. From there e grows with the square of time: on frame 129 it is 0.81 and sx is
// 0.04; on frame 130 it is 1 and sx is -0.15. A change to start or growth needs a matching top.
SealScale Seal(int f, double start, double growth, double top) {
  if (f < kTighten175) {
    const double sx = start + growth * (f - 30);
    return {sx, 0.33 * sx};
  }
  const double e = 0.01 * (f - kTighten175) * (f - kTighten175);
  return {top - e, 0.33 * (top + e)};
}

// Passes the same centre, angle and scales for either square, with sx and sy kept apart so that
// the seal lies flattened at about a third of its width until it tightens.
void SealQuad(int image, ScreenPos p, double angle, SealScale q) {
  fx::Quad(image, 120.0f, static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(angle),
           static_cast<float>(q.sx), static_cast<float>(q.sy));
}

}  // namespace spells_enemy169

CSpell175::CSpell175(CBattle* b) {
  fx::Setup(*this, b, "束縛の印", spells_enemy169::kRow175);
  fx::LoadImages(*this, {"img/Spell_Spell67_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル02"), fx::SoundM("-マジカル13"), fx::SoundM("-マジカル12")});
}

int CSpell175::Play(int f) {
  using namespace spells_enemy169;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast175));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  if (f >= 30) {
    const int glow = 8 * (f - 30);
    Add(glow);
    // Uses the inner square's horizontal scale as an even zoom, so this flat copy shrinks through
    // nothing between frames 129 and 130, just as the square does.
    Rot(p.x, p.y, Seal(f, 0.4, 0.005, 0.85).sx, 0.1 * f, image[0]);
    if (f >= 100) {
      Add(glow);
      // Closes from scale 12 on frame 100 to 0 on frame 130, the frame of the flash and the last
      // cue, and grows again past it with the scale negative.
      Rot(p.x, p.y, 12 - 0.4 * (f - 100), 0.1 * f, image[0]);
    }
    Add(glow);
    SealQuad(image[0], p, 0.1 * f, Seal(f, 0.4, 0.005, 0.85));
    SealQuad(image[0], p, -0.1 * f, Seal(f, 0.8, 0.007, 1.4));
  }
  if (f >= kFlash175 && f < kFlash175 + 30) fx::Flash(*this, 240 - 8 * (f - kFlash175), 0);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 60, {1});
  fx::Cue(*this, f, kFlash175, {2});
  return fx::EndFrame(f, kLast175);
}

// ---- Spell 176: a three-step strike -----------------------------------------------------------

namespace spells_enemy169 {

constexpr int kLast176 = 180;
constexpr int kStrike1 = 38, kStrike2 = 68, kStrike3 = 128;
constexpr int kFinalCharge176 = 112;
// Two pools of 200 flying sparks {life, x, y, degrees}, at work[0] and
// work[1000]; strike sparks from work[2000], four a frame on 128-147.
constexpr int kFlyWords176 = 4, kFly176 = 200;
constexpr int kFly2Base176 = 1000, kSparkBase176 = 2000, kSparkSteps176 = 20;

// Refills the whole pool at once, so it suits a single launch; calling it again would cut short
// sparks still flying. The offsets only add, so callers pass the target's x less 40 to centre the
// 80-pixel spread on it.
void StartFly(const fx::Pool& pool, ScreenPos at) {
  for (int i = 0; i < kFly176; ++i) {
    int* r = pool[i];
    r[0] = 1;
    r[1] = at.x + RandomUpTo(80);
    r[2] = at.y + RandomUpTo(80);
    r[3] = RandomUpTo(359);
  }
}

// Out by `jump` on the first frame and by 20 - life on lives 2-19, still,
// then back from `backFrom` by (life - backFrom) / `backSlow`, to `lastLife`.
struct Flight {
  int jump, backFrom, backSlow, lastLife;
};
// The first pool jumps 10 and then moves 18, 17 down to 1, or 181 pixels in all. It hangs still on
// lives 20-59 and then returns by 0, 0, 1, 1 and so on up to 14 a frame. The heading never
// changes, so a spark goes back along the line it came out on.
void DrawFly(const fx::Pool& pool, const Flight& fl, int image) {
  for (int i = 0; i < kFly176; ++i) {
    int* r = pool[i];
    const int life = r[0];
    if (life < 1 || life > fl.lastLife) continue;
    int step = 0;
    if (life == 1) step = fl.jump;
    else if (life <= 19) step = 20 - life;
    else if (life >= fl.backFrom) step = -((life - fl.backFrom) / fl.backSlow);
    // A step back is truncated before it is turned around.
    if (step >= 0) {
      r[1] += fx::StepX(step, r[3]);
      r[2] += fx::StepY(step, r[3]);
    } else {
      r[1] -= fx::StepX(-step, r[3]);
      r[2] -= fx::StepY(-step, r[3]);
    }
    Add(255);
    Rot(r[1], r[2], 1.0, 0.0, image);
    r[0] = life + 1;
  }
}

// An impact ring trio at age d: one ring fading fast, two slower.
struct Impact {
  double growth;
  int lateFade;
  double scale2, growth2, scale3, growth3;
};
// The first ring is gone by d = 11. The other two share lateFade: at 15 they reach 0 on d = 17,
// and at 8 they still show 23 on d = 29, so the last strike's rings outlast the earlier ones.
void DrawImpact(ScreenPos p, int d, const Impact& im, int image) {
  Add(255 - 25 * d);
  Rot(p.x, p.y, 1 + im.growth * d, 0.0, image);
  Add(255 - im.lateFade * d);
  Rot(p.x, p.y, im.scale2 + im.growth2 * d, 0.0, image);
  Rot(p.x, p.y, im.scale3 + im.growth3 * d, 0.0, image);
}

// Made for eight frames, u = 0 to 7, over which the scales fall from 2.5 and 5 to 0.05 and 0.1. A
// longer run would take them below zero.
void DrawShortCharge(ScreenPos p, int u, int image) {
  Add(15 * u);
  Rot(p.x, p.y, 2.5 - 0.35 * u, 0.0, image);
  Rot(p.x, p.y, 5 - 0.7 * u, 3.14, image);
}

}  // namespace spells_enemy169

CSpell176::CSpell176(CBattle* b) {
  fx::Setup(*this, b, "三段撃", spells_enemy169::kRow176);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell69_Graph0.png", "img/Spell_Spell69_Graph1.png",
                         "img/Spell_Spell69_Graph2.png", "img/Spell_Spell69_Graph3.png",
                         "img/Spell_Spell3_Graph1.png", "img/Spell_Spell49_Graph11.png",
                         "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png",
                         "img/Spell_Spell9_Graph4.png"});
  fx::LoadSounds(*this, {fx::SoundT("_gun002"), "wav/バン.wav", "wav/warp02.wav", "wav/crash21.wav",
                         "wav/gun13_a.wav"});
}

// Three strikes land on frames 38, 68 and 128, each led in by a charge that stops on the frame
// before it. Both flying pools run out on frame 126, the first after 89 frames and the second
// after 59, so the air is clear for the last strike. The pools and the strike sparks sit at
// separate offsets in work, because they overlap in time.
int CSpell176::Play(int f) {
  using namespace spells_enemy169;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast176));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  const fx::Pool fly1 = fx::MakePool(*this, 0, kFlyWords176, kFly176);
  const fx::Pool fly2 = fx::MakePool(*this, kFly2Base176, kFlyWords176, kFly176);
  if (f == kStrike1) StartFly(fly1, {p.x - 40, 406});
  DrawFly(fly1, {10, 60, 2, 89}, image[0]);
  if (f == kStrike2) StartFly(fly2, {p.x - 40, 366});
  DrawFly(fly2, {100, 40, 1, 59}, image[1]);
  const int c = f - kStrike3;
  // Twenty launches of four use records 0-79. This has to precede the draw below, which throws a
  // spark outward only at life 1 and by the step given in the same frame.
  if (c >= 0 && c < kSparkSteps176) StartStrikeSparks(*this, kSparkBase176, c, p);
  if (c >= 0) DrawStrikeSparks(*this, kSparkBase176, c, image[6], image[7]);
  if (f >= kFinalCharge176 && f < kStrike3) DrawCharge(p, f - kFinalCharge176, image[2]);
  if (c >= 0) DrawRays(p, c, 6, image[8]);
  if (f >= kStrike1 && f < kStrike1 + 30) DrawImpact(p, f - kStrike1, {1.0, 15, 0.5, 0.2, 0.6, 0.3}, image[4]);
  if (f >= kStrike2 && f < kStrike2 + 30) DrawImpact(p, f - kStrike2, {1.2, 15, 0.5, 0.3, 0.7, 0.45}, image[5]);
  if (c >= 0 && c < 30) DrawImpact(p, c, {1.0, 8, 0.5, 0.5, 0.6, 0.6}, image[4]);
  if (f >= 30 && f < kStrike1) DrawShortCharge(p, f - 30, image[2]);
  if (f >= 60 && f < kStrike2) DrawShortCharge(p, f - 60, image[3]);
  if (f >= kStrike1 && f < kStrike1 + 30) fx::Flash(*this, 240 - 8 * (f - kStrike1), 0);
  if (f >= kStrike2 && f < kStrike2 + 30) fx::Flash(*this, 240 - 8 * (f - kStrike2), 0);
  // Falls by 9 a frame from 270 to 9 over its thirty frames, a little stronger than the 240 of the
  // first two strikes.
  if (c >= 0 && c < 30) fx::Flash(*this, 270 - 9 * c, 0);
  fx::Cue(*this, f, kStrike1, {0});
  fx::Cue(*this, f, kStrike2, {1});
  fx::Cue(*this, f, kFinalCharge176, {2});
  fx::Cue(*this, f, kStrike3, {3, 4});
  return fx::EndFrame(f, kLast176);
}
