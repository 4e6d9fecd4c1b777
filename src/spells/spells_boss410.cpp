/*
 * Plays seven boss spells one frame at a time: a constructor sets up the battle row, clears the
 * work area and loads what the spell needs, then Play handles frame f and passes on the result
 * that ends or continues the play. The gate spells share one loader and differ only in the
 * follower their callback summons. The charges share a loader and a player steered by a stage
 * number, and the strike draws the charges' wave table at full count. The strike's particles live
 * in the work area and age one step per call, so Play expects the frames in order, once each.
 */
#include "spells/spells_boss410.h"

#include "battle/battle.h"
#include "kit/kit.h"
#include "spells/battle_changes.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/summon_tables.h"

using fx::Add;
using fx::Rot;

namespace spells_boss410 {

// clang-format off
constexpr fx::Row kRowGate = {.targetSide = SideOwn, .scope = ScopeSelf, .accuracy = 999999, .statusPhase = 1,
                              .buff = fx::Buffs({{BuffDefense, 10}, {BuffSpirit, 10}})};
constexpr fx::Row kRowCharge = {.targetSide = SideOwn, .scope = ScopeSelf, .accuracy = 999999, .statusPhase = 1,
                                .buff = fx::Buffs({{BuffMagic, 25}, {BuffSpirit, 25}}), .gaugeAfter = 4000};
constexpr fx::Row kRow416 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 140, .spiritRate = 50, .power = 100,
                             .multiplier = 600, .accuracy = 999999, .element = ElementSpirit};
// clang-format on

}  // namespace spells_boss410

// ---- Spells 410-412: a gate calls one follower into its own slot ----------------------------

namespace spells_boss410 {

constexpr const char* kGateName = "召喚門";

// K is a template argument, not a parameter, so each instance is a plain function that
// fx::PlayGate can take as its callback.
template <int K>
void CallFollower(CSpell& s) {
  const summons::Call& f = summons::kFollowerGates[K];
  change::Summon(*s.battle, f.slot, f.kind, f.at);
}

void LoadGate(CSpell& s, CBattle* b) {
  fx::Setup(s, b, kGateName, kRowGate);
  fx::ClearWork(s, kSpellWorkSize);
  s.lastImage = -1;
  fx::LoadSounds(s, {"wav/power03.wav", "wav/power09.wav"});
}

}  // namespace spells_boss410

CSpell410::CSpell410(CBattle* b) { spells_boss410::LoadGate(*this, b); }
int CSpell410::Play(int f) { return fx::PlayGate(*this, f, spells_boss410::CallFollower<0>); }

CSpell411::CSpell411(CBattle* b) { spells_boss410::LoadGate(*this, b); }
int CSpell411::Play(int f) { return fx::PlayGate(*this, f, spells_boss410::CallFollower<1>); }

CSpell412::CSpell412(CBattle* b) { spells_boss410::LoadGate(*this, b); }
int CSpell412::Play(int f) { return fx::PlayGate(*this, f, spells_boss410::CallFollower<2>); }

// ---- Spells 413-416: the waves that build up stage by stage, and the strike --------------

namespace spells_boss410 {

constexpr const char* kWaveName = "四重波動";

// A wave's two copies cross the screen in straight lines from frame `from`:
// copy k stands at (ax f + bx[k], ay f + by[k]); the wave rises 15 a frame
// for forty frames, then fades 10 a frame.
struct Wave {
  int from;
  // The offsets hold for frame 0, not for `from`. The first wave appears at frame 30, where copy 0
  // stands at (10 * 30 - 60, -30 + 330) = (240, 300) and copy 1 trails it by 800 pixels at (-560,
  // 300).
  int ax, bx[2], ay, by[2];
  double scale, turn;
};
constexpr Wave kWaves[3] = {
    {30, 10, {-60, -860}, -1, {330, 330}, 1.0, 0.0},
    {40, -1, {540, 540}, 12, {-180, -1380}, 1.5, 90 * fx::kDegree},
    {50, 15, {-550, -2150}, 2, {-40, -40}, 2.0, 0.0},
};

void DrawWaves(int f, int count, int image) {
  for (int w = 0; w < count; ++w) {
    const Wave& v = kWaves[w];
    if (f < v.from) continue;
    // The rise passes 255 after 17 frames, and the fade starts over from 255 whatever the rise had
    // reached; it is down to 5 at from + 65.
    Add(f < v.from + 40 ? 15 * (f - v.from) : 255 - 10 * (f - v.from - 40));
    for (int k = 0; k < 2; ++k) Rot(v.ax * f + v.bx[k], v.ay * f + v.by[k], v.scale, v.turn, image);
  }
}

// Stage n (1-3) of the charge: n waves, and the first n + 1 sounds on frame 30.
constexpr int kChargeLast[3] = {90, 100, 110};

void LoadCharge(CSpell& s, CBattle* b, int stage) {
  fx::Setup(s, b, kWaveName, kRowCharge);
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, {"img2/Spell_Spell413_Graph0.png"});
  constexpr const char* kSounds[4] = {fx::SoundM("-属性-闇01"), fx::SoundM("-マジカル13"), "wav/eco00_r.wav",
                                      fx::SoundT("_power000")};
  s.lastSound = -1;
  // lastSound ends as the index of the last sound loaded, so stage 1 leaves 1. The table holds
  // four names, which makes 3 the highest stage.
  for (int k = 0; k <= stage; ++k) {
    s.sound[k] = LoadSoundFile(kSounds[k], 3, -1);
    s.lastSound = k;
  }
}

int PlayCharge(CSpell& s, int f, int stage) {
  // Stages count from 1, hence the - 1. Each entry lies 60 frames after the newest wave's start
  // (30 + 60 = 90 for stage 1), so that wave still has a brightness of 255 - 10 * 20 = 55 on the
  // last frame.
  const int last = kChargeLast[stage - 1];
  fx::DrawBackdrop(s, f, fx::StandardDim(last));
  DrawWaves(f, stage, s.image[0]);
  if (f == 30) {
    // The stage must be the one given to LoadCharge, or this asks for sounds that were not loaded.
    for (int k = 0; k <= stage; ++k) fx::Sound(s, k);
  }
  return fx::EndFrame(f, last);
}

}  // namespace spells_boss410

CSpell413::CSpell413(CBattle* b) { spells_boss410::LoadCharge(*this, b, 1); }
int CSpell413::Play(int f) { return spells_boss410::PlayCharge(*this, f, 1); }

CSpell414::CSpell414(CBattle* b) { spells_boss410::LoadCharge(*this, b, 2); }
int CSpell414::Play(int f) { return spells_boss410::PlayCharge(*this, f, 2); }

CSpell415::CSpell415(CBattle* b) { spells_boss410::LoadCharge(*this, b, 3); }
int CSpell415::Play(int f) { return spells_boss410::PlayCharge(*this, f, 3); }

namespace spells_boss410 {

constexpr int kLast416 = 150;
// The pools lie in the work area without overlap: streaks take words 0-3499 (500 records of 7),
// rays 3500-3571, motes 3600-3679 and sparks 3700-4299. Raising a count or a record size can mean
// moving the bases after it.
constexpr int kStreakBase416 = 0, kStreakWords416 = 7, kStreaks416 = 500;
constexpr int kRayBase416 = 3500, kRayWords416 = 3, kRays416 = 24;
constexpr int kMoteBase416 = 3600, kMoteWords416 = 4, kMotes416 = 20;
constexpr int kSparkBase416 = 3700, kSparkWords416 = 6, kSparks416 = 100;
constexpr fx::CellRect kSparkCells416[6] = {{0, 0, 40, 40},   {40, 0, 40, 40},  {80, 0, 40, 40},
                                            {120, 0, 40, 40}, {160, 0, 40, 40}, {200, 0, 40, 40}};

// Streaks {life, x, y, bottom rate, top rate, width, wide} rising from the
// floor; a life roll of 0 leaves the record free for the next spawn.
void SpawnStreak416(const fx::Pool& streaks, int f) {
  for (int i = 0; i < streaks.count; ++i) {
    int* r = streaks[i];
    if (r[0] != 0) continue;
    r[0] = RandomUpTo(10);
    r[1] = 320 + 3 * f - RandomUpTo(6 * f);
    r[2] = 480 - RandomUpTo(200);
    r[3] = 8 + RandomUpTo(8);
    r[4] = 17 + RandomUpTo(10);
    r[5] = 4 + RandomUpTo(4);
    r[6] = RandomUpTo(7) == 0 ? 1 : 0;
    return;
  }
}

}  // namespace spells_boss410

CSpell416::CSpell416(CBattle* b) {
  using namespace spells_boss410;
  fx::Setup(*this, b, kWaveName, kRow416);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell56_Graph0.png", "img/Spell_Spell9_Graph5.png", "img2/Spell_Spell413_Graph0.png",
                         "img2/Spell_Spell416_Graph3.png", "img/Spell_Spell3_Graph13.png", "img/Spell_Spell44_Graph1.png",
                         "img/Spell_Spell49_Graph3.png"});
  // The sheet is image 6, the last of the seven pictures just loaded, so its cells land at 7-12,
  // where Play finds them with 7 + r[5].
  fx::AddCells(*this, 6, kSparkCells416);
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇01"), "wav/power04.wav", "wav/eco00_r.wav", fx::SoundT("_power000"),
                         fx::SoundM("-属性-炎01"), fx::SoundM("-マジカル21"), "wav/風04.wav", fx::SoundT("_laser000"),
                         "wav/00.wav"});
}

int CSpell416::Play(int f) {
  using namespace spells_boss410;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast416));
  const fx::Pool streaks = fx::MakePool(*this, kStreakBase416, kStreakWords416, kStreaks416);
  if (f >= 30 && f <= 120) {
    for (int k = 0; k < 6; ++k) SpawnStreak416(streaks, f);
  }
  if (f >= 30 && f <= 149) {
    for (int i = 0; i < streaks.count; ++i) {
      int* r = streaks[i];
      const int life = r[0];
      if (life < 1) continue;
      Add(255 - 10 * life);
      // The top rate is at least 17 and the bottom rate at most 16, so a streak stretches as it
      // climbs. At life 10 with rates 17 and 8 it spans 170 to 80 pixels above its start.
      fx::Stretch(r[1], r[2] - r[4] * life, r[1] + (r[6] != 0 ? 50 : r[5]), r[2] - r[3] * life, image[4]);
      r[0] = life + 1;
    }
    fx::None();
  }
  if (f >= 30) {
    Add(1100 - 10 * (f - 30));
    Rot(320, -140, 3.5 + 0.04 * (f - 30), 0.0, image[0]);
    Rot(320, -800, 10 + 0.3 * (f - 30), 0.0, image[0]);
  }
  const fx::Pool rays = fx::MakePool(*this, kRayBase416, kRayWords416, kRays416);
  const bool rayFrame = fx::OnStep(f, 30, 100, 3);
  if (rayFrame) {
    // Frames 30 to 99 in steps of 3 give indexes 0 to 23, one for each of the 24 records, so no
    // search is needed.
    int* r = rays[(f - 30) / 3];
    r[0] = 1;
    r[1] = RandomUpTo(1) == 1 ? -1 : 1;
    r[2] = RandomUpTo(359);
  }
  fx::DrawHangingRays(rays, image[1]);
  const fx::Pool motes = fx::MakePool(*this, kMoteBase416, kMoteWords416, kMotes416);
  if (fx::OnStep(f, 30, 100, 5)) {
    if (int* r = motes.SpawnFirstFree()) {
      r[1] = 160 + RandomUpTo(320);
      r[2] = RandomUpTo(1) == 1 ? 1 + RandomUpTo(2) : -1 - RandomUpTo(2);
      r[3] = 8 + RandomUpTo(22);
    }
  }
  if (f < 140) {
    for (int i = 0; i < motes.count; ++i) {
      int* r = motes[i];
      const int life = r[0];
      if (life < 1) continue;
      Add(15 * life);
      Rot(r[1], 240, r[3] / 10.0 + 0.05 * life, 0.0, image[3]);
      r[0] = life + 1;
      r[1] += r[2];
    }
  }
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase416, kSparkWords416, kSparks416);
  if (f == 30) {
    for (int i = 0; i < sparks.count; ++i) {
      int* r = sparks[i];
      // Mixed starting ages keep the sparks from all changing cell on the same frame, as the
      // change below comes when the age is a multiple of 5.
      r[0] = 1 + RandomUpTo(5);
      r[1] = 260 + RandomUpTo(120);
      r[2] = RandomUpTo(80) - 140;
      r[3] = RandomUpTo(1) == 1 ? RandomUpTo(2) : -RandomUpTo(2);
      r[4] = -20 - RandomUpTo(50);
      r[5] = RandomUpTo(5);
    }
  }
  for (int i = 0; i < sparks.count; ++i) {
    int* r = sparks[i];
    if (r[0] < 1) continue;
    Add(f < 120 ? 128 : 128 - 7 * (f - 120));
    Rot(r[1], r[2], 1.0, 0.0, image[5]);
    Add(f < 120 ? 255 : 255 - 13 * (f - 120));
    fx::Tint(100, 255, 255);
    Rot(r[1], r[2], 0.8, 0.0, image[7 + r[5]]);
    fx::Untint();
    r[0] += 1;
    r[1] += r[3];
    // r[4] is -20 to -70, so a spark falls 2 to 7 whole pixels a frame.
    r[2] += -r[4] / 10;
    // The second test runs only when the first holds, so the cell moves on once in five frames and
    // wraps from 5 to 0.
    if (r[0] % 5 == 0 && ++r[5] >= 6) r[5] = 0;
  }
  DrawWaves(f, 3, image[2]);
  if (f >= 120 && f <= 139) fx::Flash(*this, 12 * (f - 120), 1);
  if (f >= 140 && f <= 149) fx::Flash(*this, 120 - 12 * (f - 140), 1);
  fx::Cue(*this, f, 30, {0, 1, 2, 3, 4, 5, 6, 8});
  if (rayFrame) fx::Sound(*this, 7);
  return fx::EndFrame(f, kLast416);
}
