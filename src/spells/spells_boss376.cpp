#include "spells/spells_boss376.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "kit/kit.h"
#include "spells/battle_changes.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

namespace {

using fx::Add;
using fx::Radians;
using fx::Rot;

// clang-format off
constexpr fx::Row kRow376 = {.targetSide = 1, .scope = ScopeOne, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 150, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, -50}, {BuffSpirit, -50}}), .element = ElementSpirit, .gaugeAfter = 4500};
constexpr fx::Row kRow377 = {.targetSide = 1, .scope = ScopeAll, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 150, .accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, -100}, {BuffSpirit, -100}}), .element = ElementSpirit, .gaugeAfter = 2000};
constexpr fx::Row kRow378 = {.targetSide = 1, .scope = ScopeAll, .magicRate = 70, .spiritRate = 50, .power = 100,
                             .multiplier = 250, .accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, -50}, {BuffMagic, -50}}), .element = ElementSpirit, .gaugeAfter = 2000};
constexpr fx::Row kRow383 = {.targetSide = 1, .scope = ScopeAll, .power = 100, .multiplier = 100, .accuracy = 999999};
constexpr fx::Row kRow384 = {.targetSide = 0, .scope = ScopeOne, .accuracy = 999999, .statusPhase = 1, .poison = -1,
                             .paralysis = -1, .gaugeAfter = 5000};
constexpr fx::Row kRow385 = {.targetSide = 0, .scope = ScopeSelf, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 50}, {BuffSpirit, 50}}), .gaugeAfter = 5000};
// clang-format on

}  // namespace

// ---- Spell 376: two rings turning apart on the target, which loses its gauge ------------

namespace {
constexpr int kLast376 = 90;
}

CSpell376::CSpell376(CBattle* b) {
  fx::Setup(*this, b, "崩輪", kRow376);
  fx::ClearWork(*this, SpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell376_Graph0.png", "img/Spell_Spell376_Graph1.png",
                         "img/Spell_Spell37_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp01_a.wav", fx::SoundT("_power000"), "wav/power36.wav"});
}

int CSpell376::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast376));
  const ScreenPos a = fx::TargetPartyPoint(*this);
  if (f >= 30) {
    Add(f <= 79 ? 15 * (f - 30) : 255 - 25 * (f - 80));
    Rot(a.x, a.y, 1.0, Radians(5 * (f - 30)), image[0]);
    Rot(a.x, a.y, 1.0, Radians(-5 * (f - 30)), image[0]);
  }
  const fx::Pool sparks = fx::MakePool(*this, 0, 6, 10);
  const bool spawn = f >= 31 && (f - 30) % 9 == 0;
  if (spawn) fx::StartRingSpark(sparks, a.x, 405, 100, 10);
  fx::DrawRingSparks(sparks, false, image[1], image[2]);
  fx::Cue(*this, f, 30, {0});
  if (spawn) fx::Cue(*this, f, f, {1, 2});
  if (f == kLast376) change::SetPartyGauge(*battle, battle->targetSlot, 0);
  return fx::EndFrame(f, kLast376);
}

// ---- Spell 377: six rings over the screen's centre ----------------------------------------

namespace {
constexpr int kLast377 = 120;
}

CSpell377::CSpell377(CBattle* b) {
  fx::Setup(*this, b, "六崩輪", kRow377);
  fx::ClearWork(*this, SpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell377_Graph0.png", "img/Spell_Spell377_Graph1.png",
                         "img/Spell_Spell69_Graph2.png", "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp01_a.wav", fx::SoundT("_power000"), "wav/power36.wav", "wav/eco00.wav"});
}

int CSpell377::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast377));
  if (f >= 30) {
    Add(f <= 109 ? 15 * (f - 30) : 255 - 25 * (f - 110));
    const double turn = Radians(9 * (f - 30));
    for (double scale : {1.5, 1.5, 1.75}) {
      Rot(320, 240, scale, turn, image[0]);
      Rot(320, 240, scale, -turn, image[0]);
    }
  }
  const fx::Pool sparks = fx::MakePool(*this, 0, 6, 30);
  const bool spawn = f >= 31 && (f - 30) % 5 == 0;
  if (spawn) fx::StartRingSpark(sparks, 320, 240, 150, 20);
  fx::DrawRingSparks(sparks, true, image[1], image[2]);
  fx::Cue(*this, f, 30, {0});
  if (spawn) fx::Cue(*this, f, f, {1, 2, 3});
  return fx::EndFrame(f, kLast377);
}

// ---- Spell 378: four walls of plates sweeping in along the edges ---------------------------

namespace {

constexpr int kLast378 = 100;

// One side's three plates: start point, heading, and the rolled speed and
// size as  base + R(10) x (r + speedShift)  and  R(5) x (r + sizeShift) + 4,
// the speed along x or y and signed by `sign`.
struct Wall {
  int x, y, angle;
  bool alongX;
  int sign, speedShift, sizeShift;
};
constexpr Wall kWalls378[4] = {
    {-200, 480, 0, true, 1, 2, 1},
    {640, 680, 270, false, -1, 0, 0},
    {840, 0, 180, true, -1, -4, -3},
    {0, -200, 90, false, 1, -7, -6},
};

}  // namespace

CSpell378::CSpell378(CBattle* b) {
  fx::Setup(*this, b, "四方壁", kRow378);
  fx::ClearWork(*this, SpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell378_Graph0.png", "img/Spell_Spell23_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル06"), fx::SoundT("_power001"), "wav/warp01.wav", "wav/power36.wav"});
}

int CSpell378::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast378));
  const fx::Pool walls = fx::MakePool(*this, 0, 7, 20);
  if (f == 30) {
    for (int r = 0; r < 12; ++r) {
      const Wall& w = kWalls378[r / 3];
      int* rec = walls[r];
      const int speed = 15 + RandomUpTo(10) * (r + w.speedShift);
      rec[0] = 1;
      rec[1] = w.x;
      rec[2] = w.y;
      rec[3] = w.alongX ? w.sign * speed : 0;
      rec[4] = w.alongX ? 0 : w.sign * speed;
      rec[5] = w.angle;
      rec[6] = RandomUpTo(5) * (r + w.sizeShift) + 4;
    }
  }
  for (int i = 0; i < walls.count; ++i) {
    int* r = walls[i];
    const int life = r[0];
    if (life < 1) continue;
    Add(255 - 4 * life);
    Rot(r[1], r[2], (r[6] + life / 5.0) / 10.0, Radians(r[5]), image[0]);
    r[0] = life + 1;
    r[1] += r[3];
    r[2] += r[4];
  }
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast378);
}

// ---- Spell 383: sparks drawn in, two violet vortices, sparks flung out; SP emptied --------

namespace {

constexpr int kLast383 = 140;
constexpr int kOutflowBase383 = 200;

void SpawnInflow383(const fx::Pool& pool, int f) {
  for (int i = 0; i < 10; ++i) {
    int* r = pool[10 * (f - 30) + i];
    r[0] = 1;
    r[1] = (RandomUpTo(840) - 100) * 100;
    r[2] = (RandomUpTo(580) - 50) * 100;
    // The heading pairs 32000 with y and 24000 with x, unlike the speeds.
    const int angle = static_cast<int>(std::atan2(32000.0 - r[2], 24000.0 - r[1]) * 180 / 3.14);
    r[5] = angle;
    r[3] = static_cast<int>(std::cos(Radians(angle)) * (std::abs(r[1] - 32000) / 20));
    r[4] = static_cast<int>(std::sin(Radians(angle)) * (std::abs(r[2] - 24000) / 20));
  }
}

}  // namespace

CSpell383::CSpell383(CBattle* b) {
  fx::Setup(*this, b, "魔力枯渇", kRow383);
  fx::ClearWork(*this, SpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell198_Graph2.png", "img/Spell_Spell125_Graph1.png",
                         "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/gun11.wav", "wav/eco00.wav", "wav/warp01.wav", "wav/noise15.wav"});
}

int CSpell383::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast383));
  fx::Tint(200, 0, 255);
  if (f >= 70) {
    Add(f < 90 ? 9 * (f - 70) : 180 - 4 * (f - 90));
    Rot(320, 240, 1.0, 0.2 * f, image[0]);
  }
  if (f >= 80) {
    Add(f < 100 ? 9 * (f - 80) : 180 - 4 * (f - 100));
    Rot(320, 240, 1.0, -0.2 * f, image[0]);
  }
  fx::Untint();
  const fx::Pool inflow = fx::MakePool(*this, 0, 6, 300);
  if (f >= 30 && f <= 50) SpawnInflow383(inflow, f);
  if (f < 70) {
    for (int i = 0; i < inflow.count; ++i) {
      int* r = inflow[i];
      const int life = r[0];
      if (life < 1 || life > 20) continue;
      Add(255 - 12 * life);
      Rot(r[1] / 100, r[2] / 100, 1 - 0.04 * life, Radians(r[5]), image[1]);
      r[1] += r[3];
      r[2] += r[4];
      r[0] = life + 1;
    }
  }
  if (f == 70) fx::ClearWork(*this, SpellWorkSize);
  const fx::Pool outflow = fx::MakePool(*this, kOutflowBase383, 6, 500);
  if (f >= 70 && f <= 99) {
    for (int j = 0; j < 8; ++j) {
      int* r = outflow[8 * (f - 70) + j];
      r[0] = 1;
      r[1] = 320;
      r[2] = 240;
      r[3] = RandomUpTo(360);
      r[4] = RandomUpTo(16) + 16;
      r[5] = RandomUpTo(10);
      if (RandomUpTo(1) == 1) r[5] = -r[5];
    }
  }
  if (f >= 70) {
    for (int i = 0; i < outflow.count; ++i) {
      int* r = outflow[i];
      const int life = r[0];
      if (life < 1 || life > 40) continue;
      Add(255 - 5 * life);
      Rot(r[1], r[2], 0.7, Radians(r[3]), image[1]);
      r[0] = life + 1;
      r[1] += fx::StepX(r[4], r[3]);
      r[2] += fx::StepY(r[4], r[3]);
      r[3] += r[5];
    }
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 50, {2, 3});
  if (f == kLast383) change::EmptyFormationSp(*battle);
  return fx::EndFrame(f, kLast383);
}

// ---- Spell 384: a pillar of light over the enemy, whose lowered stats are lifted ----------

namespace {
constexpr int kLast384 = 140;
}

CSpell384::CSpell384(CBattle* b) {
  fx::Setup(*this, b, "浄化", kRow384);
  fx::ClearWork(*this, SpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell133_Graph2.png"});
  fx::LoadSounds(*this, {"wav/00.wav", "wav/eco00.wav", fx::SoundT("_power000")});
}

int CSpell384::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast384));
  if (f >= 30) {
    const int g = f - 30;
    Add(1100 - 10 * g);
    Rot(320, -140, 3.5 + 0.04 * g, 0.0, image[0]);
    Rot(320, -800, 10 + 0.3 * g, 0.0, image[0]);
  }
  const fx::Pool rays = fx::MakePool(*this, 0, 3, 100);
  if (fx::OnStep(f, 30, 100, 3)) {
    int* r = rays[(f - 30) / 3];
    r[0] = 1;
    r[1] = RandomUpTo(1) + 1;
    if (RandomUpTo(1) == 1) r[1] = -r[1];
    r[2] = RandomUpTo(359);
  }
  for (int i = 0; i < rays.count; ++i) {
    int* r = rays[i];
    const int life = r[0];
    if (life < 1 || life > 40) continue;
    Add(life <= 20 ? 15 * life : 255 - 12 * (life - 20));
    Rot(320, -200, 1.4, Radians(r[2] + r[1] * life), image[1]);
    r[0] = life + 1;
  }
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 30, 100, 6, {1, 2});
  if (f == kLast384) change::LiftLoweredStats(*battle, battle->targetSlot);
  return fx::EndFrame(f, kLast384);
}

// ---- Spells 385 and 386: the boss takes its second or third form behind a white flash -----

namespace {

constexpr int kLast385 = 90;

// The boss's form pictures share the first form's name: "img/Enemy_BOSS_"
// with its name and the form's digit.
void TakeForm(CSpell& s, char digit) {
  CEnemy* caster = change::EnemyIn(*s.battle, s.battle->actorSlot);
  if (caster == nullptr) return;
  const std::string path = std::string("img/Enemy_BOSS_") + caster->name + digit + ".png";
  change::SwapPicture(*caster, path.c_str());
}

void SetUpFormChange(CSpell& s, CBattle* b) {
  fx::Setup(s, b, "変容", kRow385);
  fx::ClearWork(s, SpellWorkSize);
  fx::LoadImages(s, {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph0.png",
                     "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(s, {fx::SoundM("-マジカル14"), fx::SoundT("_power000")});
}

int PlayFormChange(CSpell& s, int f, int swapFrame, char digit) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast385));
  if (f == swapFrame) TakeForm(s, digit);
  if (f >= 30 && f <= 89) fx::Flash(s, f <= 59 ? 10 * (f - 30) : 255 - 10 * (f - 60), 1);
  fx::Cue(s, f, 30, {0, 1});
  return fx::EndFrame(f, kLast385);
}

}  // namespace

CSpell385::CSpell385(CBattle* b) { SetUpFormChange(*this, b); }
int CSpell385::Play(int f) { return PlayFormChange(*this, f, 60, '2'); }

CSpell386::CSpell386(CBattle* b) { SetUpFormChange(*this, b); }
int CSpell386::Play(int f) { return PlayFormChange(*this, f, 30, '3'); }
