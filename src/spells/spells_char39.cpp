/*
 * Builds and plays three attack spells whose pictures are mostly small moving records. Each Play
 * lays pools over fixed stretches of the spell's work array, starts new records on set frames,
 * then draws and ages the live ones, so the frames have to be run in order on one spell object.
 * Pools of the same spell share that array and must not overlap. The constructors fill in the
 * battle row, clear the array and load the pictures and sounds that Play picks by index.
 */
#include "spells/spells_char39.h"

#include "battle/battle.h"
#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/party_glows.h"
#include "spells/spirit_trails.h"

using fx::Add;
using fx::Rot;

namespace spells_char39 {

// Sets neither defenseRate nor spiritRate, unlike the two rows below, which both use spiritRate.
constexpr fx::Row kRow296 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 120, .attackRate = 666, .power = 100,
                             .multiplier = 100, .accuracy = 99999999, .gaugeAfter = 1500};
// The poison grows with the caster's level, set by the constructor.
constexpr fx::Row kRow297 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 100, .magicRate = 130, .spiritRate = 50,
                             .power = 100, .multiplier = 300, .accuracy = 150, .statusPhase = 1, .paralysis = 30,
                             .death = 40,
                             .buff = fx::Buffs({{BuffAttack, -20},
                                                {BuffDefense, -20},
                                                {BuffMagic, -20},
                                                {BuffSpirit, -20},
                                                {BuffAgility, -20},
                                                {BuffEvasion, -20}}),
                             .element = ElementSpirit, .gaugeAfter = 1400};
constexpr fx::Row kRow298 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 240, .magicRate = 200, .spiritRate = 50,
                             .power = 100, .multiplier = 300, .accuracy = 160, .gaugeAfter = 4000};

}  // namespace spells_char39

// ---- Spell 296: beams close in on one enemy, which bursts ----------------------------------------

namespace spells_char39 {

constexpr int kLast296 = 150;
constexpr int kBurst296 = 90;
// Beams {age, x, y, dy, size} from work[500], a pair on every fifth frame of
// 30-60, each pair nearer the enemy and larger; burst glints {age, x, y,
// size, fade} from work[0], four a frame on 90-99, shown for 64 frames.
constexpr int kBeamBase296 = 500, kBeamWords296 = 5, kBeams296 = 20, kBeamLast296 = 60;
// Four glints on each of ten frames use 40 of the 50 records. The pool ends at word 250, well
// below the beams at 500.
constexpr int kGlintWords296 = 5, kGlints296 = 50, kGlintsPerFrame296 = 4, kGlintLife296 = 64;

// Starts one beam, or none when the pool is full. The age is not written here: the drawing loop
// skips records below 1, so it counts on SpawnFirstFree to mark the record live.
void StartBeam(const fx::Pool& beams, int x, int f) {
  int* r = beams.SpawnFirstFree();
  if (r == nullptr) return;
  // Frame 30 gives 6 and so the top, frame 35 gives 7 and so the bottom; both beams of a pair come
  // from the same edge.
  const bool fromTop = (f / 5) % 2 == 0;
  r[1] = x;
  r[2] = fromTop ? 0 : 480;
  r[3] = fromTop ? 48 : -48;
  // Hundredths of a scale: 100 on frame 30, 50 more with each pair, 400 on frame 60.
  r[4] = (f - 30) / 5 * 50 + 100;
}

}  // namespace spells_char39

CSpell296::CSpell296(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(296), spells_char39::kRow296);
  fx::ClearWork(*this, kSpellWorkSize);
  // Positions 0 and 4 hold the same picture, used by the burst and by the beams. Taking out the
  // first would shift the index of all the others.
  fx::LoadImages(*this, {"img/Spell_Spell382_Graph3.png", "img/Spell_Spell125_Graph1.png",
                         "img/Spell_Spell81_Graph3.png", "img/Spell_Spell330_Graph3.png",
                         "img/Spell_Spell382_Graph3.png", "img/Spell_Spell330_Graph2.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", fx::SoundT("_laser000"), fx::SoundT("_laser002"),
                         fx::SoundT("_sonic001"), fx::SoundT("_metalhit001"), "wav/bom36.wav"});
}

int CSpell296::Play(int f) {
  using namespace spells_char39;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast296));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  const fx::Pool beams = fx::MakePool(*this, kBeamBase296, kBeamWords296, kBeams296);
  const bool beamFrame = fx::OnStep(f, 30, kBeamLast296, 5);
  if (beamFrame) {
    // The extra distance shrinks from 120 on frame 30 to 0 on frame 60, so the pairs close in from
    // 156 to 36 pixels either side of the enemy.
    const int b = (kBeamLast296 - f) * 20 / 5;
    StartBeam(beams, e.x + 36 + b, f);
    StartBeam(beams, e.x - 36 - b, f);
  }
  for (int i = 0; i < kBeams296; ++i) {
    int* r = beams[i];
    if (r[0] < 1) continue;
    Add(255 - 6 * r[0]);
    Rot(r[1], 240, r[4] / 100.0, 0.0, image[4]);
    Add(255);
    Rot(r[1], r[2], r[4] / 100.0, 1.57, image[5]);
    ++r[0];
    r[2] += r[3];
  }
  if (f >= kBurst296) {
    const int s = f - kBurst296;
    Add(255 - 5 * s);
    // The scale runs from 36 down to 0 exactly on frame 150, so a change to kLast296 or kBurst296
    // needs a new rate here.
    Rot(e.x, 240, 36 - 0.6 * s, 0.0, image[0]);
    Add(500 - 20 * s);
    for (double scale : {3 + 0.2 * s, 5 + 0.3 * s, 1.0 + s}) Rot(e.x, e.y + 80, scale, 1.57, image[3]);
  }
  const fx::Pool glints = fx::MakePool(*this, 0, kGlintWords296, kGlints296);
  if (f >= kBurst296 && f < kBurst296 + 10) {
    for (int n = 0; n < kGlintsPerFrame296; ++n) {
      int* r = glints.SpawnFirstFree();
      if (r == nullptr) break;
      // Recovers the record's index from its address: the fifth record lies 20 ints in, and 20 / 5
      // gives 4. Later records then start 15 pixels lower each, so the glints work their way down
      // the enemy.
      const int j = static_cast<int>(r - glints[0]) / kGlintWords296;
      r[1] = e.x + 200 - RandomUpTo(400);
      r[2] = e.y + 15 * j - 180 - RandomUpTo(240);
      r[3] = 5 + RandomUpTo(18);
      r[4] = 4 + RandomUpTo(8);
    }
  }
  for (int i = 0; i < kGlints296; ++i) {
    int* r = glints[i];
    const int age = r[0];
    // Even the slowest fade, 4 a frame, has used up the 255 by age 64, so the cutoff hides nothing
    // still visible. An expired record rests at age 65.
    if (age < 1 || age > kGlintLife296) continue;
    Add(255 - age * r[4]);
    Rot(r[1], r[2], r[3] / 10.0, 0.0, image[1]);
    r[0] = age + 1;
  }
  if (f >= kBurst296 && f < kBurst296 + 20) fx::Flash(*this, 120 - 6 * (f - kBurst296), 0);
  if (beamFrame) {
    for (int k = 0; k <= 4; ++k) fx::Sound(*this, k);
  }
  fx::Cue(*this, f, kBurst296, {5, 6});
  return fx::EndFrame(f, kLast296);
}

// ---- Spell 297: comets streak across the screen, trailing spirits --------------------------------

namespace spells_char39 {

constexpr int kLast297 = 140;
constexpr int kPoisonFactor297 = 40;
// Comets {age, x, y, dx, dy, ddy} from work[0], record f - 30 on 30-119;
// their trail of 2000 motes from work[1000].
constexpr int kComets297 = 90, kCometLast297 = 119;
// Ninety comets of six words end at word 540, so the trail can start at 1000 without touching
// them.
constexpr int kTrailBase297 = 1000, kTrail297 = 2000;

}  // namespace spells_char39

CSpell297::CSpell297(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(297), spells_char39::kRow297);
  // The caster's level when the spell is made, not when it lands.
  poison = fx::LevelScaledPoison(fx::CasterLevel(*this), spells_char39::kPoisonFactor297);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell49_Graph1.png", "img/Spell_Spell49_Graph0.png",
                         "img/Spell_Spell81_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇01"), fx::SoundM("-属性-闇03"), "wav/power34.wav", fx::SoundM("-属性-炎05")});
}

int CSpell297::Play(int f) {
  using namespace spells_char39;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast297));
  const fx::Pool comets = fx::MakePool(*this, 0, fx::kSpiritWords, kComets297);
  const fx::Pool trail = fx::MakePool(*this, kTrailBase297, fx::kTrailWords, kTrail297);
  if (f >= 30 && f <= kCometLast297) {
    // The index runs from 0 on frame 30 to 89 on frame 119, just filling the pool; kComets297 and
    // kCometLast297 have to change together.
    int* r = comets[f - 30];
    r[0] = 1;
    r[1] = -20;
    r[2] = RandomUpTo(480);
    r[3] = 20 + RandomUpTo(20);
    r[4] = RandomUpTo(24) - 12;
    // Taking off half the span centres the drift on level flight, so comets may climb or sink.
    r[5] = RandomUpTo(2) - 1;
  }
  fx::DrawSpirits(comets, trail, 1.0, 0.1, image[0]);
  fx::DrawRisingTrail(trail, 0.6, image[0]);
  if (f >= 30 && f <= 59) fx::Flash(*this, 240 - 8 * (f - 30), 0);
  fx::Cue(*this, f, 30, {0, 1, 3});
  // Sound 2 repeats every third frame, 30 times in all, while the other three play once.
  fx::CueEvery(*this, f, 30, 117, 3, {2});
  return fx::EndFrame(f, kLast297);
}

// ---- Spell 298: a fan of light, thrown rings and a downward spray of rays ------------------------

namespace spells_char39 {

constexpr int kLast298 = 120;
// The fan: pairs of rays mirrored about straight down, each from its frame.
struct FanPair {
  int from, degrees[2];
};
constexpr FanPair kFan298[] = {{30, {90, 90}}, {37, {105, 75}}, {44, {120, 60}}, {51, {135, 45}}, {58, {150, 30}}};
// Rings {age, x, y, degrees, speed, size} from work[0]; rays {age, x, y,
// degrees, speed} from work[5000], 1, 3, ... 27 on every fifth frame of 30-95.
constexpr int kRingWords298 = 6, kRings298 = 500, kRingLast298 = 90;
// The rings end at word 3000, so the rays at 5000 stay clear of them. Fourteen sprays of 1, 3 and
// so on to 27 rays add up to 196, within the 500 records.
constexpr int kRayBase298 = 5000, kRayWords298 = 5, kRays298 = 500, kRayLast298 = 95, kRaySpeed298 = 60;

}  // namespace spells_char39

CSpell298::CSpell298(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(298), spells_char39::kRow298);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell381_Graph2.png",
                         "img/Spell_Spell380_Graph1.png", "img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル15"), fx::SoundT("_laser000"), fx::SoundT("_slash003"), "wav/warp01.wav",
                         "wav/01.wav", "wav/warp02.wav", fx::SoundM("-属性-水07")});
}

int CSpell298::Play(int f) {
  using namespace spells_char39;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast298));
  for (const FanPair& p : kFan298) {
    if (f < p.from) continue;
    // Each pair fades by its own age, reaching 0 after 51 frames: the first on frame 81, the last
    // on 109.
    Add(255 - 5 * (f - p.from));
    Rot(320, 240, 1.0, fx::Radians(p.degrees[0]), image[1]);
    if (p.degrees[1] != p.degrees[0]) Rot(320, 240, 1.0, fx::Radians(p.degrees[1]), image[1]);
  }
  const fx::Pool rings = fx::MakePool(*this, 0, kRingWords298, kRings298);
  const bool ringFrame = fx::OnStep(f, 30, kRingLast298, 2);
  // Twelve rings in steps of 20 degrees from 160 reach 380. With 90 pointing straight down, that
  // sends them up and to the sides, away from the fan.
  if (ringFrame) fx::ThrowRings(rings, 320, 240, 12, 160, 20, 5, 30);
  fx::DrawThrownRings(rings, image[0]);
  const fx::Pool rays = fx::MakePool(*this, kRayBase298, kRayWords298, kRays298);
  if (fx::OnStep(f, 30, kRayLast298, 5)) {
    const int n = (f - 30) / 5 * 2 + 1;
    for (int i = 0; i < n; ++i) {
      int* r = rays.SpawnFirstFree();
      if (r == nullptr) break;
      r[1] = 320;
      r[2] = 240;
      // Alternates sides in steps of 15 degrees: five rays get 90, 105, 75, 120 and 60. From frame
      // 90 on there are 25 or more, which goes past a full circle, so some directions repeat.
      r[3] = i % 2 == 0 ? 90 - 15 * (i / 2) : 105 + 15 * (i / 2);
      r[4] = kRaySpeed298;
    }
  }
  for (int i = 0; i < kRays298; ++i) {
    int* r = rays[i];
    if (r[0] < 1) continue;
    Add(255);
    Rot(r[1], r[2], 1.0, fx::Radians(r[3]), image[2]);
    ++r[0];
    // Moving after the draw lets each new ray show once at the centre.
    fx::StepRecord(r);
  }
  if (f >= 30) {
    Add(255);
    Rot(320, 240, 0.5 + 0.8 * (f - 30), 0.0, image[3]);
  }
  fx::Cue(*this, f, 30, {0, 1, 2, 6});
  // These frames repeat the later start frames in kFan298 and have to be changed along with them.
  for (int g : {37, 44, 51, 58}) fx::Cue(*this, f, g, {1, 2});
  if (ringFrame) {
    for (int k : {3, 4, 5}) fx::Sound(*this, k);
  }
  return fx::EndFrame(f, kLast298);
}
