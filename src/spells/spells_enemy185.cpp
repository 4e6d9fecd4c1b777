/*
 * Defines seven enemy spells, numbers 185 to 191: their damage or buff data and their animation.
 * Each constructor hands a constant row to fx::Setup, clears the spell's work array and loads
 * pictures and sounds, which Play then picks by position in those lists. A Play(f) call paints
 * frame f, partly from plain formulas in f and partly from particle records in work, spawned on
 * set frames and aged by one per draw. Frames therefore have to arrive once each and in rising
 * order: a skipped one loses its spawns, a repeated one ages particles twice. Add sets the blend
 * for the draws that follow it, so the order of calls matters.
 */
#include "spells/spells_enemy185.h"

#include <cmath>

#include "battle/battle.h"
#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/party_glows.h"
#include "spells/summon_tables.h"

using fx::Add;
using fx::Rot;

namespace spells_enemy185 {

constexpr fx::Row kRow185 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 175, .accuracy = 9999999, .element = ElementNature};
constexpr fx::Row kRow186 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100, .defenseRate = 50, .power = 100,
                             .multiplier = 200, .accuracy = 9999999, .element = ElementHeat, .gaugeAfter = 5000};
constexpr fx::Row kRow187 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 100, .defenseRate = 50, .power = 100,
                             .multiplier = 150, .accuracy = 9999999, .element = ElementCold, .gaugeAfter = 3000};
constexpr fx::Row kRow188 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100, .defenseRate = 50, .power = 100,
                             .multiplier = 100, .accuracy = 9999999, .element = ElementNature, .gaugeAfter = 3000};
// Names no side, scope or power, so those keep the defaults of fx::Row; what the spell does to the
// battle is the four buffs.
constexpr fx::Row kRow189 = {.accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 100}, {BuffSpirit, 100}, {BuffAgility, 50},
                                                {BuffEvasion, 100}}),
                             .gaugeAfter = 5000};
constexpr fx::Row kRow190 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 300, .defenseRate = 50, .power = 100,
                             .multiplier = 100, .accuracy = 9999999, .element = ElementHeat, .gaugeAfter = 1000};
// The caster spends its whole turn: its gauge is left empty.
constexpr fx::Row kRow191 = {.accuracy = 99999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 15}, {BuffSpirit, 15}})};

}  // namespace spells_enemy185

// ---- Spell 185: rings swelling over the whole screen ------------------------------------------

namespace spells_enemy185 {

constexpr int kLast185 = 150;
// Rings {age, size in hundredths} from work[0], each started in the first free record.
constexpr int kRings185 = 100;
// The last three starts equal kBursts185, so each of the later rings sets out together with a
// burst. Six rings in all fit easily in the 100 records.
constexpr int kRingStarts185[] = {30, 40, 50, 80, 90, 100};
constexpr int kBursts185[] = {80, 90, 100};

}  // namespace spells_enemy185

CSpell185::CSpell185(CBattle* b) {
  fx::Setup(*this, b, "大地の波紋", spells_enemy185::kRow185);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell185_Graph0.png", "img/Spell_Spell185_Graph1.png",
                         "img/Spell_Spell3_Graph3.png"});
  fx::LoadSounds(*this, {"wav/power16.wav", "wav/power32.wav", "wav/00.wav", fx::SoundM("-属性-水05"),
                         "wav/warp02.wav", "wav/power33.wav"});
}

// Rings live in work from one frame to the next, while the bursts are worked out from f alone.
// Only the size is written at a spawn, so SpawnFirstFree has to leave the age at 1 or more for the
// ring to be drawn. Sizes are hundredths: 10 means scale 0.10.
int CSpell185::Play(int f) {
  using namespace spells_enemy185;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast185));
  const fx::Pool rings = fx::MakePool(*this, 0, 2, kRings185);
  for (int start : kRingStarts185) {
    if (f != start) continue;
    if (int* r = rings.SpawnFirstFree()) r[1] = 10;
  }
  // A ring is not retired by age; it grows until the spell ends. Starting from 10, it gains 6 over
  // each of 29 draws to reach 184, then 2 over each of 15 to reach 214. The late formula starts
  // below zero, with -8 at age 45 and 0 at 49, so the ring draws in to 194 before it swells away.
  for (int i = 0; i < kRings185; ++i) {
    int* r = rings[i];
    const int age = r[0];
    if (age < 1) continue;
    // The level depends on the frame and not on the ring's age, so all rings fade together: 2400
    // on frame 30, under 255 from frame 138, and 0 on frame 150.
    Add(3000 - 20 * f);
    Rot(320, 240, r[1] / 100.0, 0.04 * f, image[0]);
    Rot(320, 240, r[1] / 100.0, -0.04 * f, image[1]);
    // Quick, then slow, then ever faster: from age 45 the growth is 2 age - 98.
    r[1] += age < 30 ? 6 : age < 45 ? 2 : 2 * age - 98;
    r[0] = age + 1;
  }
  // A burst keeps growing at full strength once begun. The one from frame 80 is at scale 0.2 + 0.5
  // * 70 = 35.2 on frame 150.
  for (int g : kBursts185) {
    if (f < g) continue;
    Add(255);
    Rot(320, 240, 0.2 + 0.5 * (f - g), 0.0, image[2]);
  }
  fx::Cue(*this, f, 20, {3});
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 40, {0});
  fx::Cue(*this, f, 50, {0, 1, 2});
  for (int g : kBursts185) fx::Cue(*this, f, g, {4, 5});
  return fx::EndFrame(f, kLast185);
}

// ---- Spell 186: two thrusts at the target and a spray of sparks --------------------------------

namespace spells_enemy185 {

constexpr int kLast186 = 85;
// Sparks {life, x, y, size, degrees} from work[0], four a frame by number on
// frames 50-69; each jumps off its start on its first frame and shows for 40.
constexpr int kSparkWords186 = 5, kSparks186 = 500, kPerFrame186 = 4, kSparkLife186 = 40;

// Valid for f from 50 upward only, since an earlier frame would give a negative record number.
// Play calls it on 50-59 for the first thrust and 60-69 for the second, which fill records 0-39
// and 40-79, so the two sprays don't overwrite each other.
void StartSparks186(const fx::Pool& sparks, int f, int x, int y) {
  for (int i = 0; i < kPerFrame186; ++i) {
    int* r = sparks[kPerFrame186 * (f - 50) + i];
    r[0] = 1;
    r[1] = x;
    r[2] = y;
    r[3] = RandomUpTo(6) + 4;
    r[4] = RandomUpTo(359);
  }
}

}  // namespace spells_enemy185

CSpell186::CSpell186(CBattle* b) {
  fx::Setup(*this, b, "炎の二段突き", spells_enemy185::kRow186);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph14.png", "img/Spell_Spell3_Graph13.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/バン.wav"});
}

int CSpell186::Play(int f) {
  using namespace spells_enemy185;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast186));
  // Party slots are taken as 114 pixels apart: the first thrust is placed at x 212 for slot 0 and
  // at 440 for slot 2.
  const int dx = 114 * fx::TargetSlot(*this);
  const fx::Pool sparks = fx::MakePool(*this, 0, kSparkWords186, kSparks186);
  if (f >= 30 && f <= 49) {
    Add(20 * (f - 30));
    fx::RotAt(212 + dx, 406, 100, 0, 1.25 - 0.05 * (f - 30), 0.22000000000000003 * (f - 30), image[0]);
  }
  if (f >= 50 && f <= 59) StartSparks186(sparks, f, 200 + dx, 406);
  if (f >= 40 && f <= 59) {
    // The level still counts from frame 30 although the motion counts from 40, so the second
    // thrust enters at 200 instead of fading in from 0.
    Add(20 * (f - 30));
    fx::RotAt(272 + dx, 366, 100, 0, 1.25 - 0.05 * (f - 40), 0.157 * (f - 40), image[0]);
  }
  if (f >= 60 && f <= 69) StartSparks186(sparks, f, 284 + dx, 366);
  if (f >= 50) {
    for (int i = 0; i < kSparks186; ++i) {
      int* r = sparks[i];
      const int life = r[0];
      if (life < 1 || life > kSparkLife186) continue;
      // The spark's only move: one jump of at least 40 times the cosine and sine, after which it
      // stays put and just swells. The reach is rolled separately for x and y, so sparks scatter
      // around their angle and not strictly along it.
      if (life == 1) {
        const double t = fx::Radians(r[4]);
        r[1] += static_cast<int>(std::cos(t) * (12 * RandomUpTo(5) + 40));
        r[2] += static_cast<int>(std::sin(t) * (12 * RandomUpTo(5) + 40));
      }
      // Rises to 300 at life 10, then drops from 235 at life 11 and passes zero at life 23. The
      // second layer below passes zero earlier, at life 13.
      Add(life <= 10 ? 30 * life : 255 - 20 * (life - 10));
      Rot(r[1], r[2], 0.1 * life + r[3] / 10, 0.0, image[1]);
      Add(128 - 10 * life);
      Rot(r[1], r[2], 0.18 * life + 0.3, 0.0, image[0]);
      r[0] = life + 1;
    }
  }
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 50, 70, 10, {1});
  return fx::EndFrame(f, kLast186);
}

// ---- Spell 187: a waterfall from the top of the screen ----------------------------------------

namespace spells_enemy185 {

constexpr int kLast187 = 140;
// Spawning covers 80 frames, 30-109, which uses 80 of the 100 stream records and 320 of the 400 in
// each drop pool. A later last frame has to stay within those counts.
constexpr int kSpawnLast187 = 109;
// Streams {life, x, y, length, fade} from work[0], record f - 30; drops
// {life, x, y, dx, dy, growth, fade} in two pools from work[500] and
// work[3300], four a frame by number.
constexpr int kStreamWords187 = 5, kStreams187 = 100, kStreamLife187 = 29;
constexpr int kDropWords187 = 7, kDrops187 = 400, kDropsPerFrame187 = 4;
// The three pools lie end to end: streams take 5 * 100 words up to 500, small drops 7 * 400 up to
// 3300, and big drops run on to 6100. Changing a word count or a pool size means moving the bases
// after it.
constexpr int kSmallBase187 = 500, kBigBase187 = 3300;

// A pool of drops: where they start, how they are rolled and drawn.
struct Drops {
  // Each pair is a least value and the span of the random roll added to it; life is the last age
  // drawn and top the blend level the fade is taken from.
  int base, fallMin, fallSpan, growMin, growSpan, fadeMin, fadeSpan;
  int life, top;
  double lift;  // added to the scale life x growth / 10
};
constexpr Drops kSmall187 = {kSmallBase187, 12, 12, 2, 2, 3, 3, 29, 100, 0.0};
// Growth may roll 0 here, which would give scale 0; the lift of 1.0 keeps such a drop at its
// natural size.
constexpr Drops kBig187 = {kBigBase187, 20, 20, 0, 2, 6, 6, 34, 255, 1.0};

// Spawns and advances one pool; image is a loaded picture, not an index into the list. A drop is
// drawn before it moves, so it first shows at y -32. Past d.life its record is skipped, not
// cleared, which works because each record is used for one drop only.
void PlayDrops(CSpell& s, int f, const Drops& d, int image) {
  const fx::Pool drops = fx::MakePool(s, d.base, kDropWords187, kDrops187);
  if (f >= 30 && f <= kSpawnLast187) {
    for (int i = 0; i < kDropsPerFrame187; ++i) {
      int* r = drops[kDropsPerFrame187 * (f - 30) + i];
      r[0] = 1;
      r[1] = RandomUpTo(560) + 40;
      r[2] = -32;
      r[3] = RandomUpTo(4) - 2;
      r[4] = RandomUpTo(d.fallSpan) + d.fallMin;
      r[5] = RandomUpTo(d.growSpan) + d.growMin;
      r[6] = RandomUpTo(d.fadeSpan) + d.fadeMin;
    }
  }
  for (int i = 0; i < kDrops187; ++i) {
    int* r = drops[i];
    const int life = r[0];
    if (life < 1 || life > d.life) continue;
    Add(d.top - life * r[6]);
    Rot(r[1], r[2], life * r[5] / 10.0 + d.lift, 0.0, image);
    r[0] = life + 1;
    r[1] += r[3];
    r[2] += r[4];
  }
}

}  // namespace spells_enemy185

CSpell187::CSpell187(CBattle* b) {
  fx::Setup(*this, b, "氷瀑", spells_enemy185::kRow187);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell22_Graph2.png", "img/Spell_Spell3_Graph13.png",
                         "img/Spell_Spell10_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-水10"), "wav/風04.wav", fx::SoundM("-属性-炎02")});
}

int CSpell187::Play(int f) {
  using namespace spells_enemy185;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast187));
  const fx::Pool streams = fx::MakePool(*this, 0, kStreamWords187, kStreams187);
  if (f >= 30 && f <= kSpawnLast187) {
    int* r = streams[f - 30];
    r[0] = 1;
    r[1] = RandomUpTo(640);
    r[2] = -40;
    r[3] = RandomUpTo(50) + 20;
    r[4] = RandomUpTo(3) + 3;
  }
  for (int i = 0; i < kStreams187; ++i) {
    int* r = streams[i];
    const int life = r[0];
    if (life < 1 || life > kStreamLife187) continue;
    Add(100 - life * r[4]);
    // The top edge stays at -40 while the bottom runs down: the shortest length, 20, reaches -40 +
    // 20 * 29 = 540 by its last draw, past the 480-line screen.
    fx::Stretch(r[1] - 90, r[2], r[1] + 90, r[2] + r[3] * life, image[0]);
    r[0] = life + 1;
  }
  PlayDrops(*this, f, kSmall187, image[1]);
  PlayDrops(*this, f, kBig187, image[2]);
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, kLast187);
}

// ---- Spell 188: a spinning core throws four rings along their tangents ------------------------

namespace spells_enemy185 {

constexpr int kLast188 = 100;
// Particles {life, x, y, heading, speed} from work[0]: ring k fills records
// 36k to 36k + 35, placed around the centre at radius 25 (k + 1) and sent
// off a quarter turn from the radius, alternately ahead and behind.
constexpr int kRingWords188 = 5, kPerRing188 = 36, kRingCount188 = 4;
constexpr int kRingStart188[kRingCount188] = {30, 40, 50, 60};

}  // namespace spells_enemy185

CSpell188::CSpell188(CBattle* b) {
  fx::Setup(*this, b, "旋核の環", spells_enemy185::kRow188);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell7_Graph0.png", "img/Spell_Spell46_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_laser000"), "wav/01.wav"});
}

int CSpell188::Play(int f) {
  using namespace spells_enemy185;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast188));
  const fx::Pool particles = fx::MakePool(*this, 0, kRingWords188, kPerRing188 * kRingCount188);
  // Set once for the cores; nothing in the ring loop changes the blend, so each core is drawn with
  // it.
  if (f >= 30) Add(255);
  for (int k = 0; k < kRingCount188; ++k) {
    if (f < kRingStart188[k]) continue;
    Rot(320, 240, 0.5 * (k + 1), 0.1 * f, image[0]);
    if (f != kRingStart188[k]) continue;
    const int radius = 25 * (k + 1);
    // Even rings leave a quarter turn behind their radius and odd rings ahead, so neighbours swirl
    // opposite ways. Particle 0 starts at (345, 240) with heading -90; particle 36 starts at (370,
    // 240) with heading 450, as angles run on past 360 without being wrapped.
    const int quarter = k % 2 == 0 ? -90 : 90;
    for (int i = kPerRing188 * k; i < kPerRing188 * (k + 1); ++i) {
      int* r = particles[i];
      const double t = fx::Radians(10 * i);
      r[0] = 1;
      r[1] = static_cast<int>(std::cos(t) * radius + 320);
      r[2] = static_cast<int>(std::sin(t) * radius + 240);
      r[3] = 10 * i + quarter;
      r[4] = 20 + 2 * k;
    }
  }
  for (int i = 0; i < particles.count; ++i) {
    int* r = particles[i];
    if (r[0] < 1) continue;
    Add(255);
    Rot(r[1], r[2], 0.12 * r[0] + 0.01, fx::Radians(r[3]), image[1]);
    ++r[0];
    // Nothing else here changes x and y after the spawn, so this step is what carries the particle
    // along its heading. It has no age limit and flies until the spell ends.
    fx::StepRecord(r);
  }
  for (int g : kRingStart188) fx::Cue(*this, f, g, {0});
  fx::CueEvery(*this, f, 40, 60, 10, {1});
  return fx::EndFrame(f, kLast188);
}

// ---- Spell 189: a shimmer on the caster, then a white-out -------------------------------------

namespace spells_enemy185 {

constexpr int kLast189 = 90;
constexpr int kWhiteOut189 = 70;

}  // namespace spells_enemy185

CSpell189::CSpell189(CBattle* b) {
  fx::Setup(*this, b, "鉄壁の揺らめき", spells_enemy185::kRow189);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell189_Graph0.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {"wav/power36.wav", "wav/warp01.wav", "wav/warp02.wav", fx::SoundM("-属性-炎01")});
}

int CSpell189::Play(int f) {
  using namespace spells_enemy185;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast189));
  if (f >= 30) {
    const ScreenPos c = fx::CasterPoint(*this);
    // The first layer shrinks through nothing on frame 40 and turns over after it.
    Add(5 * (f - 30));
    Rot(c.x, c.y, 1 - 0.1 * (f - 30), 0.1 * f, image[0]);
    Add(5 * (f - 30));
    Rot(c.x, c.y, 0.1 + 0.05 * (f - 30), -0.1 * f, image[0]);
  }
  // 840 is 12 * kWhiteOut189, so the flash starts from 0 on frame 70 and reaches 240 on frame 90.
  // Moving the white-out means changing both.
  if (f >= kWhiteOut189) fx::Flash(*this, 12 * f - 840, 1);
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast189);
}

// ---- Spell 190: a charged beam bursts on one member -------------------------------------------

namespace spells_enemy185 {

constexpr int kLast190 = 140;
constexpr int kImpact190 = 100;
// Four rings: scale, the frame they stop turning, and their turn before it.
struct ChargeRing {
  double scale;
  int settles;
  // Multiplied by the frame number, not added up, and replaced by 0 on the settling frame: the
  // first ring is at 4.9 radians on frame 49 and snaps upright on 50.
  double turn;
};
constexpr ChargeRing kRings190[] = {{1.0, 50, 0.1}, {1.5, 60, 0.2}, {2.0, 70, -0.12}, {2.5, 80, 0.12}};
constexpr double kShardTurns190[8] = {0.01, -0.01, 0.012, -0.018, -0.015, -0.02, 0.012, 0.01};
constexpr int kShardFades190[8] = {20, 25, 22, 30, 20, 25, 22, 30};
// Sparks {life, x, y, dx, dy, growth, fade} from work[0]: 60 of 300.
constexpr int kSparks190 = 60;

}  // namespace spells_enemy185

CSpell190::CSpell190(CBattle* b) {
  fx::Setup(*this, b, "灼撃", spells_enemy185::kRow190);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell164_Graph0.png", "img/Spell_Spell144_Graph1.png",
                         "img/Spell_Spell56_Graph0.png", "img/Spell_Spell48_Graph0.png",
                         "img/Spell_Spell130_Graph0.png", "img/Spell_Spell9_Graph5.png",
                         "img/Spell_Spell44_Graph1.png", "img/Spell_Spell48_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundT("_power001"), fx::SoundT("_power000"), "wav/warp01.wav", "wav/don06.wav",
                         "wav/hit_p09.wav"});
}

int CSpell190::Play(int f) {
  using namespace spells_enemy185;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast190));
  const ScreenPos t = fx::TargetPartyPoint(*this);
  if (f >= 30 && f <= 119) {
    Add(f < kImpact190 ? 12 * (f - 30) : 255 - 10 * (f - kImpact190));
    for (const ChargeRing& r : kRings190) {
      // From frame 90 the rings close in by 0.2 a frame. The smallest reaches zero on frame 95 and
      // the largest between 102 and 103; beyond that the scale is negative.
      const double scale = f >= 90 ? r.scale - 0.2 * (f - 90) : r.scale;
      Rot(t.x, t.y, scale, f < r.settles ? r.turn * f : 0.0, image[0]);
    }
  }
  if (f >= 90 && f < kImpact190) {
    Add(50 + 15 * (f - 90));
    Rot(t.x, t.y, 10 - (f - 90), 0.0, image[1]);
    Rot(t.x, t.y, 5 - 0.5 * (f - 90), 0.0, image[1]);
  }
  if (f >= 80 && f < kImpact190) {
    Add(100 + 10 * (f - 80));
    // Follows the target's x but a fixed path in y, from 306 down to 401 on frame 99, while
    // shrinking from scale 16 to 0.8.
    Rot(t.x, 306 + 5 * (f - 80), 16 - 0.8 * (f - 80), 0.0, image[2]);
  }
  const fx::Pool sparks = fx::MakePool(*this, 0, fx::kBurstWords, kSparks190);
  if (f >= kImpact190) {
    const int d = f - kImpact190;
    Add(600 - 20 * d);
    Rot(t.x, t.y, 0.4 + 0.08 * d, 0.06 * d, image[3]);
    Add(600 - 25 * d);
    Rot(t.x, t.y, 0.3 + 0.1 * d, -0.06 * d, image[3]);
    int blends[8];
    // The shards go out at different times: a fade of 30 reaches zero 20 frames after impact, a
    // fade of 20 after 30 frames. Entry k here belongs with entry k of kShardTurns190.
    for (int k = 0; k < 8; ++k) blends[k] = 600 - kShardFades190[k] * d;
    fx::DrawFan(t.x, t.y, 1.0, f, kShardTurns190, blends, image[5]);
  }
  // Has to come before DrawGrowingSparks for the sparks to show on the impact frame itself. The
  // roll less 12 lets them fly to either side, up or down.
  if (f == kImpact190) {
    for (int i = 0; i < kSparks190; ++i) {
      int* r = sparks[i];
      r[0] = 1;
      r[1] = t.x;
      r[2] = t.y;
      r[3] = RandomUpTo(24) - 12;
      r[4] = RandomUpTo(24) - 12;
      r[5] = RandomUpTo(5) + 2;
      r[6] = RandomUpTo(20) + 15;
    }
  }
  fx::DrawGrowingSparks(sparks, 0.15, image[6]);
  if (f >= kImpact190) {
    const int d = f - kImpact190;
    // Written in f, not d: 175 on frame 100, below zero from frame 122. A change to kImpact190
    // needs a new constant here.
    Add(975 - 8 * f);
    Rot(t.x, t.y, 0.2 + 0.3 * d, 0.0, image[7]);
    Rot(t.x, t.y, 0.2 + 0.5 * d, 0.0, image[7]);
    Rot(t.x, t.y, 0.2 + 0.8 * d, 3.14, image[7]);
    Rot(t.x, t.y, 0.2 + 0.3 * d, 0.0, image[4]);
    Rot(t.x, t.y, 0.2 + 0.5 * d, 0.0, image[4]);
    Rot(t.x, t.y, 0.2 + 0.8 * d, 3.14, image[1]);
    fx::Flash(*this, 100 - 10 * d, 1);
  }
  fx::CueEvery(*this, f, 30, 50, 10, {0});
  fx::Cue(*this, f, 60, {1});
  fx::Cue(*this, f, 80, {2, 3, 4});
  return fx::EndFrame(f, kLast190);
}

// ---- Spell 191: the summoning of minions ------------------------------------------------------

namespace spells_enemy185 {

constexpr int kLast191 = 90;
constexpr int kSummon191 = 60;

}  // namespace spells_enemy185

CSpell191::CSpell191(CBattle* b) {
  fx::Setup(*this, b, "眷属召喚", spells_enemy185::kRow191);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {"wav/power03.wav", "wav/power09.wav"});
}

// The row only buffs defence and spirit; the minions themselves come from the animation, through
// the table passed on here.
int CSpell191::Play(int f) {
  return PlayMinionCall(*this, f, summons::kMinions191);
}

// Calls the minions that kinds describes, on frame 60 alone, so playback that misses that frame
// summons nobody and one that repeats it calls them again. The flash climbs by 10 a frame to 290
// on frame 59 and restarts at 255 on 60, so the row arrives while it is at its height. Any spell
// using this gets the same 90-frame length.
int PlayMinionCall(CSpell& s, int f, const summons::RolledPair& kinds) {
  using namespace spells_enemy185;
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast191));
  if (f == kSummon191) summons::CallRow(*s.battle, kinds);
  if (f >= 30 && f < kSummon191) fx::Flash(s, 10 * (f - 30), 1);
  if (f >= kSummon191 && f < kLast191) fx::Flash(s, 255 - 10 * (f - kSummon191), 1);
  fx::Cue(s, f, 30, {0, 1});
  return fx::EndFrame(f, kLast191);
}
