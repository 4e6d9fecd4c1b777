/*
 * Plays five party spells frame by frame. A constructor hands a name and row to fx::Setup, then
 * loads pictures and sounds whose list position is the index Play uses. Play draws the backdrop,
 * then, where a spell has moving parts, fills, draws and ages records in pools laid over its work
 * array, and returns fx::EndFrame's result. Those records live on between calls and are filled on
 * exact frames, so frames must come one at a time and in order. Spells 47, 48 and 49 keep their
 * shared drawing in free functions that take the target or tables as arguments.
 */
#include "spells/spells_char9.h"

#include <cmath>

#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char9 {

// C++ wants designated initialisers in the order fx::Row declares its fields, so a new entry goes
// in its declared place, not at the end. A field left out keeps the row's default.
constexpr fx::Row kRow46 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 40, .attackRate = 200, .defenseRate = 50,
                            .power = 100, .multiplier = 200, .accuracy = 120, .element = ElementNone,
                            .gaugeAfter = 4000};
constexpr fx::Row kRow47 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 88, .attackRate = 250, .defenseRate = 50,
                            .power = 100, .multiplier = 300, .accuracy = 150, .element = ElementNone,
                            .gaugeAfter = 1000};
constexpr fx::Row kRow48 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 110, .attackRate = 250, .defenseRate = 50,
                            .power = 100, .multiplier = 250, .accuracy = 110, .element = ElementWind,
                            .gaugeAfter = 0};
constexpr fx::Row kRow49 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 88, .attackRate = 200, .defenseRate = 25,
                            .power = 100, .multiplier = 200, .accuracy = 125, .element = ElementNature,
                            .gaugeAfter = 5000};
// Has no rates, power or multiplier: what it carries is the buff list, attack +50 paid for with
// -25 on defense and on spirit.
constexpr fx::Row kRow50 = {.scope = ScopeSelf, .spCost = 50, .accuracy = 9999, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffAttack, 50}, {BuffDefense, -25}, {BuffSpirit, -25}}),
                            .gaugeAfter = 7500};

// Hits: age, x, y.
constexpr int kHitWords = 3;

}  // namespace spells_char9

// ---- Spell 46: a wide slash and four bursts ---------------------------------------------------------

namespace spells_char9 {

constexpr int kLast46 = 90;
// Room for ten, of which the spawn below fills four: frames 60, 64, 68 and 72 give records 0 to 3.
constexpr int kHits46 = 10;

}  // namespace spells_char9

// Its burst pool's words start at 0 with the object; nothing else is cleared.
CSpell46::CSpell46(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(46), spells_char9::kRow46);
  fx::LoadImages(*this, {"img/Spell_Spell46_Graph0.png", "img/Spell_Spell46_Graph1.png", "img/Spell_Spell46_Graph2.png",
                         "img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", "wav/warp01.wav", fx::SoundT("_metalhit000"), fx::SoundT("_metalhit001"),
                         fx::SoundT("_slash003")});
}

int CSpell46::Play(int f) {
  using namespace spells_char9;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast46));
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  const fx::Pool hits = fx::MakePool(*this, 0, kHitWords, kHits46);
  if (fx::OnStep(f, 60, 72, 4)) {
    int* r = hits[(f - 60) / 4];
    r[0] = 1;
    // The offset is 15 + R(50) - R(100), so from -85 to +65 on each axis. Taking the second roll
    // in its own statement fixes the order of the rolls; within one expression C++ would leave it
    // open.
    r[1] = t.x + 15 + RandomUpTo(50);
    r[1] -= RandomUpTo(100);
    r[2] = t.y + 15 + RandomUpTo(50);
    r[2] -= RandomUpTo(100);
  }
  if (f >= 30 && f <= 40) {
    const int u = f - 30;
    // The slash fades as it widens: at u = 0 it is 200 by 40 at level 300, at u = 10 it is 3200 by
    // 60 at level 0.
    Add(300 - 30 * u);
    fx::Stretch(t.x - 100 - 150 * u, t.y - 20 - u, t.x + 100 + 150 * u, t.y + 20 + u, image[1]);
    Rot(t.x, t.y, 0.4 + 0.1 * u, 0.0, image[3]);
  }
  // Runs after the spawn, so a new burst is drawn at age 1 on its own frame. Age 0 marks a record
  // not yet filled; a filled one goes on ageing until the spell ends.
  for (int i = 0; i < kHits46; ++i) {
    int* r = hits[i];
    if (r[0] < 1) continue;
    fx::HitTrio(r[1], r[2] + 8, r[0], image[0], image[2]);
    ++r[0];
  }
  if (f >= 30 && f <= 40) fx::Flash(*this, 128 - 14 * (f - 30), 1);
  // Pulses 128, 104, 80, 56 and starts again every four frames, in step with the bursts. It runs
  // to 75 so that the burst of frame 72 gets its full pulse.
  if (f >= 60 && f <= 75) fx::Flash(*this, 128 - 24 * ((f - 60) % 4), 1);
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::CueEvery(*this, f, 64, 72, 4, {3, 4});
  return fx::EndFrame(f, kLast46);
}

// ---- Spell 47: the circle and twenty-three slashes -------------------------------------------------

namespace spells_char9 {

constexpr int kLast47 = 200;
// Slashes: age, x, y, angle in degrees; record f / 2.
constexpr int kSlashWords47 = 4, kSlashes47 = 200;
// The last three directions and the latest.
constexpr int kHistory47 = 9996;
// Eight offsets clockwise from straight up in 45 degree steps, y growing downwards. The index
// doubles as the angle: entry 3, right and down, gives a slash at 135 degrees.
constexpr ScreenPos kDirection47[8] = {{0, -100}, {66, -66}, {100, 0}, {66, 66},
                                       {0, 100},  {-66, 66}, {-100, 0}, {-66, -66}};
// A stuck random source could roll one of the last three forever: after
// this many rolls the lowest direction unlike them is taken, which no fair
// source comes near.
constexpr int kDirectionTries47 = 1000;

// A direction 0-7 unlike each of the three before the latest one.
int NextDirection(int* history) {
  history[0] = history[1];
  history[1] = history[2];
  history[2] = history[3];
  const auto repeats = [history](int d) { return d == history[0] || d == history[1] || d == history[2]; };
  int d = RandomUpTo(7);
  for (int n = 1; n < kDirectionTries47 && repeats(d); ++n) d = RandomUpTo(7);
  // Three values can rule out at most three of the eight directions, so the count upwards stops at
  // 3 or earlier: a history of 0, 1, 2 gives 3.
  if (repeats(d)) {
    d = 0;
    while (repeats(d)) ++d;
  }
  history[3] = d;
  return d;
}

}  // namespace spells_char9

// The order is fixed by PlaySlashStorm: picture 1 is the slash, 3 the circle, 0 and 2 the flare
// around each hit, and the cues name the sounds by position.
void LoadSlashStorm(CSpell& s) {
  fx::LoadImages(s, {"img/Spell_Spell46_Graph0.png", "img/Spell_Spell47_Graph1.png", "img/Spell_Spell46_Graph2.png",
                     "img/Spell_Spell47_Graph3.png"});
  fx::LoadSounds(s, {fx::SoundM("-マジカル26"), fx::SoundM("-マジカル15"), "wav/hit34.wav", "wav/hit_s08_a.wav",
                     fx::SoundM("-マジカル13"), fx::SoundT("_metalhit001"), fx::SoundT("_metalhit000")});
}

// Before the first frame the caller must have run LoadSlashStorm and cleared the work array,
// because slash ages and the direction history are both read from it. Apart from those, everything
// is worked out from f and t.
int PlaySlashStorm(CSpell& s, int f, ScreenPos t) {
  using namespace spells_char9;
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast47));
  if (f >= 30 && f <= 169) {
    // Rises from 0 to 108 in ten frames, holds 128 until 119, then climbs by 12 a frame up to the
    // release at 170.
    Add(f <= 39 ? 12 * (f - 30) : f <= 119 ? 128 : 128 + 12 * (f - 120));
    // The circle spins down to rest: 120 to the power 1.5 is about 1315 degrees on frame 30, and 1
    // degree on frame 149. After that the angle must be a plain 0, since a negative base with a
    // fractional power gives NaN.
    Rot(t.x, t.y, 1.0, f <= 149 ? std::pow(150 - f, 1.5) * fx::kDegree : 0.0, s.image[3]);
  }
  if (f >= 170) {
    const int u = f - 170;
    Add(255 - 15 * u);
    Rot(t.x, t.y, 1.2 + 0.15 * u, 0.0, s.image[3]);
    Add(255 - 13 * u);
    Rot(t.x, t.y, 1 + 0.06 * u, 0.0, s.image[3]);
  }
  const fx::Pool slashes = fx::MakePool(s, 0, kSlashWords47, kSlashes47);
  // Frames 32 to 120 in steps of four make 23 slashes. The index f / 2 runs 16, 18 and so on to
  // 60, so no slash overwrites another and the pool's 200 records are ample.
  if (f >= 32 && f <= 120 && f % 4 == 0) {
    const int d = NextDirection(s.work + kHistory47);
    int* r = slashes[f / 2];
    r[0] = 1;
    r[1] = t.x + kDirection47[d].x;
    r[2] = t.y + kDirection47[d].y;
    r[3] = 45 * d;
  }
  for (int i = 0; i < kSlashes47; ++i) {
    int* r = slashes[i];
    const int a = r[0];
    // A finished slash stops at age 21 and stays there, so it is skipped without being reset.
    if (a < 1 || a > 20) continue;
    const int x = r[1], y = r[2] + 8;
    // The layers go out one after another: the flare of picture 2 at age 10, the slash itself at
    // 16, the two counter-turning ones at 15 and 18.
    Add(600 - 33 * a);
    Rot(x, y, 0.4 + 0.09 * a, 0.1 * a, s.image[0]);
    Add(600 - 40 * a);
    Rot(x, y, 0.3 + 0.12 * a, -0.1 * a, s.image[0]);
    Add(400 - 24 * a);
    Rot(x, y, 1 + a, fx::Radians(r[3]), s.image[1]);
    Add(500 - 50 * a);
    Rot(x, y, 0.2 + 0.4 * a, 0.0, s.image[2]);
    ++r[0];
  }
  if (f >= 170) {
    const int u = f - 170;
    Add(1000 - 38 * u);
    Rot(t.x, t.y, 2 + 1.2 * u, 1.5700000000000003, s.image[1]);
    Add(600 - 20 * u);
    Rot(t.x, t.y, 1.2 + 0.14 * u, 0.07 * u, s.image[0]);
    Add(600 - 26 * u);
    Rot(t.x, t.y, 0.9 + 0.18 * u, -0.07 * u, s.image[0]);
  }
  // Brightest, at 100, on frames divisible by four, which are the frames the slashes appear on; it
  // then drops to 76, 52 and 28.
  if (f >= 30 && f <= 125) fx::Flash(s, 100 - 24 * (f % 4), 1);
  if (f >= 170 && f <= 190) fx::Flash(s, 255 - 18 * (f - 170), 1);
  fx::Cue(s, f, 30, {0, 1});
  fx::CueEvery(s, f, 32, 120, 4, {2, 3});
  fx::Cue(s, f, 120, {4});
  fx::Cue(s, f, 170, {5, 6});
  return fx::EndFrame(f, kLast47);
}

CSpell47::CSpell47(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(47), spells_char9::kRow47);
  // Clears the whole array, not just the slashes: the history sits far beyond them at words 9996
  // to 9999.
  fx::ClearWork(*this, kSpellWorkSize);
  LoadSlashStorm(*this);
}

int CSpell47::Play(int f) { return PlaySlashStorm(*this, f, fx::TargetEnemyPoint(*this)); }

// ---- Spell 48: wind, bursts and six whirling columns ------------------------------------------------

namespace spells_char9 {

constexpr int kLast48 = 180;
// Streaks from word 0, lines from 3000, bursts (age, x, y) from 6000, columns
// (age, x, blend, fade) from 7000.
constexpr int kStreakWords48 = 6, kStreaks48 = 200;
// The four pools share one work array and must not meet: streaks end at word 1199, lines at 4799,
// bursts at 6149 and columns at 7079. Check these ends before raising a count.
constexpr int kLineBase48 = 3000, kLineWords48 = 3, kLines48 = 600;
constexpr int kBurstBase48 = 6000, kBursts48 = 50;
constexpr int kColumnBase48 = 7000, kColumnWords48 = 4, kColumns48 = 20;

}  // namespace spells_char9

void LoadGale(CSpell& s, const char* wind) {
  fx::LoadImages(s, {"img/Spell_Spell48_Graph0.png", "img/Spell_Spell48_Graph1.png", "img/Spell_Spell48_Graph2.png",
                     "img/Spell_Spell33_Graph5.png", "img/Spell_Spell23_Graph0.png"});
  fx::LoadSounds(s, {wind, fx::SoundM("-属性-水07"), fx::SoundT("_slash003"), "wav/hit_s08_a.wav",
                     fx::SoundM("-マジカル13"), fx::SoundT("_power000"), fx::SoundT("_metalhit001")});
}

// Call it first in Play, since it draws the backdrop. It fills one streak and three lines a frame
// from 30 to 150, which uses 121 of 200 streaks and 363 of 600 lines, so records are not reused.
void DrawGaleWinds(CSpell& s, int f, const GaleWinds& winds) {
  using namespace spells_char9;
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast48));
  const fx::Pool streaks = fx::MakePool(s, 0, kStreakWords48, kStreaks48);
  const fx::Pool lines = fx::MakePool(s, kLineBase48, kLineWords48, kLines48);
  if (f >= 30 && f <= 150) {
    // A copy of the common band law with just the height changed, so each spell can place its
    // winds without touching the shared constant.
    fx::BandLaw law = fx::kWindBands;
    law.yMin = winds.yMin;
    law.yRange = winds.yRange;
    fx::RollBand(streaks[f - 30], law);
    for (int n = 0; n < 3; ++n) fx::RollLine(lines[3 * (f - 30) + n], 20, 30, winds.yMin, winds.yRange);
  }
  if (f >= 30) {
    fx::DrawBands(streaks, s.image[4], 60, 600, 10);
    fx::DrawLines(lines, s.image[4], 60, 600, 10);
  }
  const fx::Pool bursts = fx::MakePool(s, kBurstBase48, kHitWords, kBursts48);
  if (fx::OnStep(f, 30, 96, 6)) {
    // Steps of six from 30 to 96 give records 0 to 11, the twelve hits.
    int* r = bursts[(f - 30) / 6];
    r[0] = 1;
    r[1] = RandomUpTo(440) + 100;
    r[2] = RandomUpTo(winds.hitYRange) + winds.hitYMin;
  }
  for (int i = 0; i < kBursts48; ++i) {
    int* r = bursts[i];
    const int a = r[0];
    if (a < 1 || a > 30) continue;
    Add(1000 - 40 * a);
    Rot(r[1], r[2], 0.6 + 0.3 * a, 0.0, s.image[1]);
    Add(600 - 24 * a);
    Rot(r[1], r[2], 0.6 + 0.05 * a, 0.07 * a, s.image[0]);
    Add(600 - 28 * a);
    Rot(r[1], r[2], 0.3 + 0.08 * a, -0.07 * a, s.image[0]);
    Add(500 - 40 * a);
    Rot(r[1], r[2], 0.4 + 0.12 * a, 0.0, s.image[2]);
    ++r[0];
  }
}

// Belongs after the spell's own gust and columns, so that the flashes come on top of them, and its
// result is what Play must return.
int EndGale(CSpell& s, int f) {
  // Falls 100, 82, 64, 46, 28, 10 over the six frames between two hits.
  if (f >= 30 && f <= 104) fx::Flash(s, 100 - 18 * ((f - 30) % 6), 0);
  if (f >= 140 && f <= 156) fx::Flash(s, 255 - 15 * (f - 140), 0);
  fx::Cue(s, f, 30, {0, 1});
  fx::CueEvery(s, f, 30, 96, 6, {2, 3});
  fx::Cue(s, f, 100, {4});
  fx::Cue(s, f, 140, {5, 6});
  return fx::EndFrame(f, spells_char9::kLast48);
}

CSpell48::CSpell48(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(48), spells_char9::kRow48);
  fx::ClearWork(*this, kSpellWorkSize);
  LoadGale(*this, "wav/風02.wav");
}

// Adds the gust and columns between the shared winds and EndGale. The columns use words from 7000,
// which DrawGaleWinds leaves alone.
int CSpell48::Play(int f) {
  using namespace spells_char9;
  DrawGaleWinds(*this, f, {.yMin = 50, .yRange = 300, .hitYMin = 120, .hitYRange = 180});
  const fx::Pool columns = fx::MakePool(*this, kColumnBase48, kColumnWords48, kColumns48);
  if (f >= 140) {
    Add(800 - 24 * (f - 140));
    Rot(0, 240, 1 + 0.8 * (f - 140), 0.0, image[1]);
    if (fx::OnStep(f, 140, 150, 2)) {
      // Frames 140 to 150 give k = 0 to 5 and columns at x = 60, 140, 220, 300, 380 and 460, each
      // starting two frames after its left neighbour.
      const int k = (f - 140) / 2;
      int* r = columns[k];
      r[0] = 1;
      r[1] = 60 + 80 * k;
      // At 12 a frame the level of 255 is down to 3 on a column's twenty-second draw.
      r[2] = 255;
      r[3] = 12;
    }
    // The scales are summed in double from single-precision constants, and
    // blend none follows each column.
    for (int i = 0; i < kColumns48; ++i) {
      int* r = columns[i];
      const int a = r[0];
      if (a < 1) continue;
      Add(r[2]);
      fx::Quad(image[3], 100.0f, static_cast<float>(r[1]), 240.0f, static_cast<float>(a) / 2.4f,
               static_cast<float>(0.08 * a + 0.33f), static_cast<float>(0.24 * a + 1));
      fx::None();
      ++r[0];
      r[2] -= r[3];
    }
  }
  return EndGale(*this, f);
}

// ---- Spell 49: a storm of leaves and three blasts ---------------------------------------------------

namespace spells_char9 {

constexpr int kLast49 = 210;
// Leaves from word 0: age, x, y, vx, vy, cell 0-5. Lines from word 3000.
constexpr int kLeafWords49 = 6, kLeaves49 = 250;
constexpr int kLineBase49 = 3000, kLineWords49 = 3, kLines49 = 600;
constexpr fx::CellRect kLeafCells49[6] = {{0, 0, 40, 40},   {40, 0, 40, 40},  {80, 0, 40, 40},
                                          {120, 0, 40, 40}, {160, 0, 40, 40}, {200, 0, 40, 40}};
// The first cell comes after the four pictures of LoadLeafStorm's first list, so this number must
// follow any change to that list's length.
constexpr int kFirstCell49 = 4;
constexpr int kWind49 = 70;  // from here every leaf is blown to the right

// The later three batches start on the frames and at the points of the three blasts: 120, 132 and
// 144. The batches split the 250 leaves into 0-99, 100-149, 150-199 and 200-249; overlapping
// ranges would overwrite leaves still in flight.
constexpr LeafStorm kStorm49 = {
    .glow = {320, 240},
    .lineY = 50,
    .resetForLines = false,
    .blasts = {{320, 240, 70, 120}, {400, 170, 74, 132}, {200, 280, 78, 144}},
    .batches = {{30, 0, 100, 320, 240, 240, true, 120, 30},
                {120, 100, 50, 320, 240, 240, false, 150, 0},
                {132, 150, 50, 400, 170, 170, false, 150, 0},
                {144, 200, 50, 200, 280, 280, false, 150, 0}},
};

}  // namespace spells_char9

// The storm supplies places, bursts and batches, but the frames of the flashes, sounds, lines and
// wind are fixed here. A storm that moves its bursts off 70, 74 and 78 would lose step with them.
int PlayLeafStorm(CSpell& s, int f, const LeafStorm& storm) {
  using namespace spells_char9;
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast49));
  if (f >= 30 && f <= 59) {
    Add(300 - 10 * (f - 30));
    Rot(storm.glow.x, storm.glow.y, 1 + 0.5 * (f - 30), 0.0, s.image[10]);
  }
  const fx::Pool lines = fx::MakePool(s, kLineBase49, kLineWords49, kLines49);
  if (f >= 64 && f <= 164) {
    for (int n = 0; n < 3; ++n) fx::RollLine(lines[3 * (f - 64) + n], 20, 30, storm.lineY, 300);
  }
  // The lines keep the blend in force, none after the backdrop: they are never retired.
  if (f >= 64) {
    // The glow's additive blend is last set on frame 59, so with no reset the lines still find the
    // backdrop's blend in force.
    if (storm.resetForLines) fx::None();
    fx::DrawLines(lines, s.image[12], 1 << 30, fx::kKeepBlend, 0);
  }
  for (const LeafStorm::Blast& b : storm.blasts) {
    const int u = f - b.burst;
    if (u < 0 || u > 15) continue;
    Add(600 - 60 * u);
    Rot(b.x, b.y, 0.5 + 0.6 * u, 0.0, s.image[1]);
    Add(300 - 12 * u);
    Rot(b.x, b.y, 0.3 + 0.1 * u, 0.0, s.image[11]);
  }
  for (const LeafStorm::Blast& b : storm.blasts) {
    const int u = f - b.bloom;
    if (u < 0) continue;
    Add(300 - 10 * u);
    Rot(b.x, b.y, 0.5 + 0.3 * u, 0.0, s.image[11]);
    Add(600 - 32 * u);
    Rot(b.x, b.y, 1.2 + 0.1 * u, 0.1 * u, s.image[0]);
    Add(600 - 40 * u);
    Rot(b.x, b.y, 0.9 + 0.14 * u, -0.1 * u, s.image[0]);
    Add(600 - 50 * u);
    Rot(b.x, b.y, 0.9 + 0.14 * u, 0.0, s.image[2]);
    Add(600 - 24 * u);
    Rot(b.x, b.y, 0.5 + 0.3 * u, 0.0, s.image[1]);
  }
  const fx::Pool leaves = fx::MakePool(s, 0, kLeafWords49, kLeaves49);
  for (const LeafStorm::Batch& batch : storm.batches) {
    // An exact match, so each batch is thrown once; its frame must be one that is really played.
    if (f != batch.frame) continue;
    // The second bound keeps a batch whose range runs past the pool from writing beyond it.
    for (int k = batch.first; k < batch.first + batch.count && k < kLeaves49; ++k) {
      int* r = leaves[k];
      // Ages start anywhere from 1 to 6, so the leaves of a batch do not all turn to their next
      // cell on the same frame.
      r[0] = RandomUpTo(5) + 1;
      r[1] = batch.cx + fx::PlusMinus(60);
      r[2] = RandomUpTo(1) == 1 ? batch.lowY + RandomUpTo(40) : batch.highY - RandomUpTo(40);
      if (batch.drifting) {
        r[3] = RandomUpTo(1) == 1 ? RandomUpTo(4) : -RandomUpTo(8);
      } else {
        r[3] = -4 - RandomUpTo(10);
      }
      r[4] = RandomUpTo(batch.liftRoll) + batch.liftBase;
      r[5] = RandomUpTo(5);
    }
  }
  for (int i = 0; i < kLeaves49; ++i) {
    int* r = leaves[i];
    if (r[0] < 1) continue;
    Add(255);
    // Holds the picture index within 4 to 9 whatever the record contains.
    const int cell = r[5] >= 0 && r[5] < 6 ? r[5] : 0;
    Rot(r[1], r[2], 0.8, 0.0, s.image[kFirstCell49 + cell]);
    ++r[0];
    r[1] += r[3];
    // Lift is kept in tenths of a pixel and the division drops the remainder: 150 rises 15 pixels,
    // while 9 down to -9 leaves the leaf level.
    r[2] -= r[4] / 10;
    // One pixel a frame faster to the right each frame, so a leaf thrown at -14 hangs still after
    // fourteen frames and then blows away.
    if (f >= kWind49) ++r[3];
    // The lift settles between -20 and -22, which the division turns into a steady fall of two
    // pixels a frame.
    if (r[4] > -20) r[4] -= 3;
    // The cell advances only when the age is a multiple of five, because && skips the increment
    // otherwise; 6 wraps to 0.
    if (r[0] % 5 == 0 && ++r[5] == 6) r[5] = 0;
  }
  if (f >= 30 && f <= 39) fx::Flash(s, 128 - 12 * (f - 30), 0);
  if (f >= 70 && f <= 81) fx::Flash(s, 70 - 20 * ((f - 70) % 4), 0);
  if (f >= 120 && f <= 149) fx::Flash(s, 200 - 25 * ((f - 120) % 8), 0);
  fx::Cue(s, f, 30, {1, 2});
  fx::Cue(s, f, 64, {0});
  fx::Cue(s, f, 70, {3});
  fx::Cue(s, f, 74, {2});
  fx::Cue(s, f, 78, {4});
  fx::Cue(s, f, 120, {5});
  fx::Cue(s, f, 134, {6});
  fx::Cue(s, f, 144, {5});
  return fx::EndFrame(f, kLast49);
}

void LoadLeafStorm(CSpell& s, const char* wind) {
  fx::LoadImages(s, {"img/Spell_Spell49_Graph0.png", "img/Spell_Spell49_Graph1.png", "img/Spell_Spell49_Graph2.png",
                     "img/Spell_Spell49_Graph3.png"});
  // Must come between the two picture lists: it appends the six cells of picture 3 as 4 to 9,
  // which makes the next three pictures 10, 11 and 12.
  fx::AddCells(s, 3, spells_char9::kLeafCells49);
  fx::AddImages(s, {"img/Spell_Spell16_Graph0.png", "img/Spell_Spell49_Graph11.png", "img/Spell_Spell49_Graph12.png"});
  fx::LoadSounds(s, {wind, fx::SoundT("_gun002"), "wav/crash17.wav", fx::SoundT("_slash003"), fx::SoundT("_slash003"),
                     "wav/freeze07.wav", "wav/freeze06.wav"});
}

CSpell49::CSpell49(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(49), spells_char9::kRow49);
  fx::ClearWork(*this, kSpellWorkSize);
  LoadLeafStorm(*this, "wav/風02.wav");
}

int CSpell49::Play(int f) { return PlayLeafStorm(*this, f, spells_char9::kStorm49); }

// ---- Spell 50: never cast; only the darkening ----------------------------------------------------------

namespace spells_char9 {

constexpr int kLast50 = 60;

}  // namespace spells_char9

CSpell50::CSpell50(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(50), spells_char9::kRow50);
  fx::LoadImages(*this, {"img/Spell_Spell0_Graph0.png"});
}

// Keeps no records, so there is no work array to prepare.
int CSpell50::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::LowDim());
  return fx::EndFrame(f, spells_char9::kLast50);
}
