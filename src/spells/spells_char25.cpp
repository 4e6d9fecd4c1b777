/*
 * Animates three attack spells and applies their cost or gauge effect to the party. A constructor
 * fills the spell from its row, clears the work array and loads pictures and sounds; Play then
 * takes one frame number, splits the work array into pools of fixed-size int records, starts
 * records on set frames, and draws and moves the live ones. Word 0 of a record is its age, and
 * below 1 means idle, so the clearing must come before the first Play. Records move one step per
 * call, so frames must come once each and in order. Recoil and gauge changes wait for the last
 * frame.
 */
#include "spells/spells_char25.h"

#include <cmath>

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/party_glows.h"

using fx::Add;
using fx::Rot;

namespace spells_char25 {

// The strike costs its owner a recoil on the last frame.
constexpr fx::Row kRow226 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 66, .attackRate = 200, .defenseRate = 50,
                             .power = 100, .multiplier = 225, .accuracy = 125, .gaugeAfter = 5000};
// The other front members' gauges are halved on the last frame.
constexpr fx::Row kRow227 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 100, .attackRate = 200, .magicRate = 200,
                             .defenseRate = 50, .spiritRate = 50, .power = 100, .multiplier = 150, .accuracy = 180,
                             .element = ElementMagic, .gaugeAfter = 5000};
// ... and emptied by this one.
constexpr fx::Row kRow228 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 166, .attackRate = 300, .magicRate = 300,
                             .defenseRate = 50, .spiritRate = 50, .power = 100, .multiplier = 150, .accuracy = 200,
                             .element = ElementHeat, .gaugeAfter = 2000};

// ---- Spell 226: a rainbow band and striking stars --------------------------------------------

constexpr int kLast226 = 130;
constexpr int kOwner226 = 25;  // the character whose strike this is
// Band lights {age, x, y, degrees, tint}; stars {age, x, y, dx, dy, tint},
// records 20-26 of six words.
constexpr int kBandWords = 5, kBand = 14;
// The pool starts where record 20 of a six-word layout would lie: 20 x 6 = 120. The band takes
// words 0-69 (14 x 5), so the two do not meet, and the band can grow to 24 records before it
// reaches the stars.
constexpr int kStarBase = 120, kStarWords = 6, kStars = 7, kFirstStar = 20;
constexpr int kStrikeAge = 50;
constexpr int kBandTurn = 80;  // the band opens out from this frame

// The recoil: c = (attack / 10) x 4 - defence / 2, at least 0; HP falls by
// (c / 10) x 4 and a fall below 0 leaves 1.
void Recoil(CSpell& s) {
  // With attack 105 and defence 40 the cost is 10 x 4 - 20 = 20, and HP falls by 2 x 4 = 8. Each
  // division by 10 drops its remainder before the multiplication, so reordering the arithmetic
  // changes the result. An empty slot pays nothing.
  CChara* c = s.battle->party->chara[kOwner226];
  if (c == nullptr) return;
  int cost = (c->attack / 10) * 4 - c->defense / 2;
  if (cost < 0) cost = 0;
  c->hp -= (cost / 10) * 4;
  if (c->hp < 0) c->hp = 1;
}

}  // namespace spells_char25

CSpell226::CSpell226(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(226), spells_char25::kRow226);
  fx::ClearWork(*this, kSpellWorkSize);
  // The order of both lists matters: Play picks pictures as image[0], image[1] and so on, and the
  // Cue calls name sounds by their position in the second list.
  fx::LoadImages(*this, {"img/Spell_Spell342_Graph0.png", "img/Spell_Spell308_Graph2.png",
                         "img/Spell_Spell342_Graph1.png", "img/Spell_Spell21_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundT("_power001"), fx::SoundT("_laser000"), fx::SoundT("_laser002"), "wav/warp01.wav"});
}

int CSpell226::Play(int f) {
  using namespace spells_char25;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast226));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  const fx::Pool band = fx::MakePool(*this, 0, kBandWords, kBand);
  if (f == 30) {
    for (int i = 0; i < kBand; ++i) {
      int* r = band[i];
      r[0] = 1;
      r[1] = static_cast<int>(e.x + 80 * std::cos(fx::Radians(10 * i)));
      r[2] = 240;
      r[3] = 20 * i;
      r[4] = i % 7;
    }
  }
  for (int i = 0; i < kBand; ++i) {
    int* r = band[i];
    if (r[0] < 1) continue;
    fx::RainbowTint(r[4]);
    Add(650 - 5 * f);
    Rot(r[1], r[2], 1.5, 1.57, image[0]);
    const int age = ++r[0];
    // Age is f - 28 at this point, because the record starts at 1 on frame 30 and has just been
    // stepped. The radius shrinks to 80 - 51 = 29 on frame 79, is 4 x 52 - 170 = 38 on frame 80
    // and then grows by 4 a frame. Moving the start frame or kBandTurn alone would open a visible
    // jump between the two formulas.
    const double reach = f < kBandTurn ? 80 - age : 4 * age - 170;
    r[1] = static_cast<int>(e.x + std::cos(fx::Radians(r[3])) * reach);
    r[3] += 8;
  }
  fx::Untint();
  const fx::Pool stars = fx::MakePool(*this, kStarBase, kStarWords, kStars);
  if (fx::OnStep(f, 30, 70, 5)) {
    // The new record's age is left to SpawnFirstFree, as nothing here writes r[0]. No age goes
    // back to 0 later, so each of the seven records serves once and further steps get null.
    if (int* r = stars.SpawnFirstFree()) {
      // Turns the pointer back into a record number: 12 ints past the start is record 12 / 6 = 2,
      // so j is 22. The parity of j picks the first sideways direction and must agree with `even`
      // in the loop below, which pulls the other way.
      const int j = kFirstStar + static_cast<int>(r - stars[0]) / kStarWords;
      r[1] = e.x + 100 - RandomUpTo(200);
      r[2] = 580 - RandomUpTo(100);
      r[3] = j % 2 == 0 ? RandomUpTo(5) + 10 : -(RandomUpTo(5) + 10);
      r[4] = -(RandomUpTo(7) + 3);
      r[5] = j - kFirstStar;
    }
  }
  for (int n = 0; n < kStars; ++n) {
    int* r = stars[n];
    const int a = r[0];
    if (a < 1) continue;
    const bool even = (kFirstStar + n) % 2 == 0;
    fx::RainbowTint(r[5]);
    if (a < kStrikeAge) {
      Add(255);
      Rot(r[1], r[2], 3.5, 0.0, image[1]);
      // The upward speed grows by 1 a frame, so even the lowest, slowest start (y 580, dy -3) is
      // above -50 after 34 steps. The star then waits there with its column fixed, and the strike
      // at age 50 comes from above the screen.
      if (r[2] > -50) {
        r[1] += r[3];
        r[2] += r[4];
        r[3] += even ? -1 : 1;
        r[4] -= 1;
      }
    } else {
      // The star started on frame 30 strikes on frame 79. The picture at mid-height fades from 255
      // to 3 by s = 21, while the other one falls 150 pixels a frame down the same column. Drawing
      // each twice adds its light twice.
      const int s = a - kStrikeAge;
      Add(255 - 12 * s);
      Rot(r[1], 240, 7 - 0.3 * s, 1.57, image[0]);
      Rot(r[1], 240, 7 - 0.3 * s, 1.57, image[0]);
      Add(255);
      Rot(r[1], r[2], 3.0, 1.57, image[2]);
      Rot(r[1], r[2], 3.0, 1.57, image[2]);
      r[2] += 150;
    }
    r[0] = a + 1;
  }
  fx::Untint();
  if (f >= kBandTurn) fx::Flash(*this, 120 - 8 * (f - kBandTurn), 1);
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 70, 100, 2, {1, 2});
  fx::CueEvery(*this, f, 30, 70, 5, {3});  // also when the pool is full and no star starts
  // The equality test charges the recoil on a single frame; a range test would take HP again on
  // each call it matched.
  if (f == kLast226) Recoil(*this);
  return fx::EndFrame(f, kLast226);
}

// ---- Spell 227: rings spinning at the centre, sparks and halos -------------------------------

namespace spells_char25 {

constexpr int kLast227 = 120;
// Rings {age, x, y, degrees, picture, radius, step}; sparks {age, x, y,
// degrees, rise, spread}; halos {age, x, y, dx, dy, size, size step, picture}.
constexpr int kRingWords227 = 7, kRings227 = 28;
// The rising pool fills words 600-2999 (400 x 6) and the sinking pool begins at 3000, so kRises
// cannot grow unless kSinkBase moves. The sinking pool ends at 5999, well short of the halos at
// 9000.
constexpr int kRiseBase = 600, kRises = 400, kSinkBase = 3000, kSinks = 500, kSparkWords227 = 6;
constexpr fx::Spiral kRising227 = {320, 440, 1, 6};
constexpr fx::Spiral kSinking227 = {320, 40, -1, 6};
constexpr int kHaloBase = 9000, kHaloWords = 8, kHalos = 10;

// Every front slot but the caster's: the gauges the last frames of 227 and 228 change.
template <typename Change>
void OtherFrontGauges(CSpell& s, Change change) {
  // `change` maps an old gauge value to the new one: spell 227 passes g / 2, so 7001 becomes 3500,
  // and spell 228 passes a constant 0. The caster's slot is skipped, so its own gauge is left to
  // other code.
  for (int k = 0; k < kFrontSlots; ++k)
    if (k != fx::ActorSlot(s)) s.battle->partyGauge[k] = change(s.battle->partyGauge[k]);
}

}  // namespace spells_char25

CSpell227::CSpell227(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(227), spells_char25::kRow227);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph4.png", "img/Spell_Spell8_Graph0.png", "img/Spell_Spell21_Graph0.png",
                         "img/Spell_Spell3_Graph13.png", "img/Spell_Spell205_Graph3.png",
                         "img/Spell_Spell67_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/eco00_r.wav", fx::SoundT("_laser000"), fx::SoundT("_laser002"),
                         "wav/warp02.wav"});
}

int CSpell227::Play(int f) {
  using namespace spells_char25;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast227));
  const fx::Pool rings = fx::MakePool(*this, 0, kRingWords227, kRings227);
  if (f == 30) {
    for (int i = 0; i < kRings227; ++i) {
      int* r = rings[i];
      const bool inner = i < 14;
      const int radius = inner ? 20 : 120;
      r[0] = 1;
      r[2] = 240;
      r[3] = 20 * i;
      r[1] = static_cast<int>(320 + radius * std::cos(fx::Radians(r[3])));
      r[4] = inner ? 0 : 1;
      r[5] = radius;
      r[6] = inner ? 2 : -2;
    }
  }
  for (int i = 0; i < kRings227; ++i) {
    int* r = rings[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(650 - 5 * f);
    // Both branches give 1.5 at age 50, so the growth starts without a jump and reaches 2.5 at age
    // 60.
    Rot(r[1], r[2], a < 50 ? 1.5 : 1.5 + 0.1 * (a - 50), 1.57, image[r[4]]);
    r[0] = a + 1;
    r[1] = static_cast<int>(320 + r[5] * std::cos(fx::Radians(r[3])));
    r[3] += 8;
    // Inner rings widen from 20 and outer ones close in from 120, so the two sets cross at radius
    // 70 after 25 steps. From age 50 the second addition doubles the pace. The outer radius passes
    // 0 and goes negative without a clamp; the cosine then lands on the opposite side, so those
    // pictures pass through the centre and spread again. Only x is recomputed, which keeps them on
    // one horizontal line.
    r[5] += r[6];
    if (r[0] >= 50) r[5] += r[6];
  }
  const fx::Pool rising = fx::MakePool(*this, kRiseBase, kSparkWords227, kRises);
  const fx::Pool sinking = fx::MakePool(*this, kSinkBase, kSparkWords227, kSinks);
  // Fifty frames of five sparks make 250 starts, which fits both the 400 and the 500 records even
  // if none is ever freed.
  if (f >= 30 && f <= 79) {
    for (int n = 0; n < 5; ++n) fx::StartSpiralSpark(rising, kRising227, RandomUpTo(359));
  }
  fx::DrawSpiralSparks(rising, kRising227, image[2]);
  if (f >= 30 && f <= 79) {
    for (int n = 0; n < 5; ++n) fx::StartSpiralSpark(sinking, kSinking227, RandomUpTo(359));
  }
  fx::DrawSpiralSparks(sinking, kSinking227, image[3]);
  const fx::Pool halos = fx::MakePool(*this, kHaloBase, kHaloWords, kHalos);
  if (fx::OnStep(f, 30, 60, 5)) {
    if (int* r = halos.SpawnFirstFree()) {
      // Even steps start at the bottom and rise, odd ones start at the top and sink, each faster
      // than the one before. On frame 45, c is 3: y 40, dy 8, size step 7 + 5 = 12, and picture
      // image[5].
      const int c = (f - 30) / 5;
      r[1] = 320;
      r[3] = 0;
      r[5] = 50;
      r[6] = (f - 30) / 2 + 5;
      r[2] = c % 2 == 0 ? 440 : 40;
      r[4] = c % 2 == 0 ? -(c + 5) : c + 5;
      r[7] = c % 2;
    }
  }
  for (int i = 0; i < kHalos; ++i) {
    int* r = halos[i];
    const int a = r[0];
    if (a < 1) continue;
    // Fades in to 240 at age 30, goes on from 247 at age 31 and runs out at age 62. The 495 is
    // chosen so that the two slopes meet closely.
    Add(a <= 30 ? 8 * a : 495 - 8 * a);
    const float size = static_cast<float>(r[5]);
    fx::Quad(image[4 + r[7]], 165.0f, static_cast<float>(r[1]), static_cast<float>(r[2]),
             0.1f * static_cast<float>(f), 0.01f * size, 0.0033f * size);
    r[0] = a + 1;
    r[1] += r[3];
    r[2] += r[4];
    r[5] += r[6];
  }
  fx::Cue(*this, f, 30, {0, 1, 2, 3, 4});
  if (f == kLast227) OtherFrontGauges(*this, [](int g) { return g / 2; });
  return fx::EndFrame(f, kLast227);
}

// ---- Spell 228: wheels, bursts and pillars under a red dim -----------------------------------

namespace spells_char25 {

constexpr int kLast228 = 120;
constexpr int kBurstFrame228 = 80;
// Wheels {age, x, y, dx, degrees}; bursts {age, x, y, -, -}; embers {age, x, y, size}.
constexpr int kWheelWords = 5;
// Words 50-64 lie clear of the two wheels (0-9) and of the embers from 1000 on. Life 49 means ages
// 1 to 49 are drawn; an older burst is skipped but keeps its record.
constexpr int kBurstBase228 = 50, kBurstWords228 = 5, kBursts228 = 3, kBurstLife228 = 49;
constexpr int kEmberBase228 = 1000, kEmberWords228 = 4, kEmbers228 = 500;
constexpr int kPillarY[5] = {100, 160, 220, 280, 340};

// Starts from the standard dim for this length, so the timing stays in step with `last`, then
// grays the screen and zeroes two tint channels to leave only the first.
constexpr fx::Dim RedGrayDim(int last) {
  fx::Dim d = fx::StandardDim(last);
  d.screen = fx::Screen::Gray;
  d.tint[1] = 0;
  d.tint[2] = 0;
  return d;
}

// Places an ember within 40 pixels above or below burstY, with a size that grows by 2 for each
// frame of the burst's age: at age 10 it is at least 24. A full pool drops the ember silently.
void StartEmber(const fx::Pool& pool, int x, int burstY, int age) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = x;
  r[2] = burstY + 40 - RandomUpTo(80);
  r[3] = RandomUpTo(6) + 2 * age + 4;
}

}  // namespace spells_char25

CSpell228::CSpell228(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(228), spells_char25::kRow228);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png", "img/Spell_Spell203_Graph3.png",
                         "img/Spell_Spell205_Graph3.png", "img/Spell_Spell56_Graph0.png",
                         "img/Spell_Spell228_Graph2.png", "img/Spell_Spell144_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", fx::SoundM("-属性-炎01"), "wav/fire02.wav",
                         "wav/don06.wav", fx::SoundM("-属性-炎06")});
}

int CSpell228::Play(int f) {
  using namespace spells_char25;
  fx::DrawBackdrop(*this, f, RedGrayDim(kLast228));
  const fx::Pool wheels = fx::MakePool(*this, 0, kWheelWords, 2);
  if (f == 30) {
    const int starts[2][3] = {{360, -18, 45}, {280, 18, 135}};
    for (int w = 0; w < 2; ++w) {
      int* r = wheels[w];
      r[0] = 1;
      r[1] = starts[w][0];
      r[2] = 80;
      r[3] = starts[w][1];
      r[4] = starts[w][2];
    }
  }
  for (int w = 0; w < 2; ++w) {
    int* r = wheels[w];
    const int a = r[0];
    if (a < 1) continue;
    Add(255);
    Rot(r[1], r[2], 0.6, 0.1 * a, image[3]);
    Rot(r[1], r[2], 1.0, 0.0, image[4]);
    Rot(r[1], r[2], 1 + 0.03 * a, fx::Radians(r[4]), image[5]);
    // Starts at scale 0 on age 50, which is frame 79, just ahead of the bursts on frame 80, and
    // swells to 0.4 x 41 = 16.4 by frame 120.
    if (a >= 50) Rot(r[1], r[2], 0.4 * (a - 50), 0.1 * a, image[3]);
    r[0] = a + 1;
    r[1] += r[3];
    // Each wheel brakes every other frame, then races back every frame.
    const int toward = w == 0 ? 1 : -1;
    // The left-going wheel starts at 360 with dx -18 and loses 1 on every second frame, so it
    // travels 18 + 2 x (17 + ... + 1) = 324 pixels and turns at x 36. The other mirrors it and
    // turns at 604. At dx 0 the else branch takes over, and the speed then builds by 1 each frame.
    if (toward * r[3] < 0) {
      if (r[0] % 2 == 0) r[3] += toward;
    } else {
      r[3] += toward;
    }
    r[4] -= 4 * toward;
  }
  const fx::Pool bursts = fx::MakePool(*this, kBurstBase228, kBurstWords228, kBursts228);
  const fx::Pool embers = fx::MakePool(*this, kEmberBase228, kEmberWords228, kEmbers228);
  if (f == kBurstFrame228) {
    for (int i = 0; i < kBursts228; ++i) {
      int* r = bursts[i];
      r[0] = 1;
      r[1] = 220 + RandomUpTo(200);
      r[2] = 160 + RandomUpTo(160);
    }
  }
  for (int i = 0; i < kBursts228; ++i) {
    int* r = bursts[i];
    const int a = r[0];
    if (a < 1 || a > kBurstLife228) continue;
    Add(255);
    Rot(r[1], r[2], 5 - 0.2 * a, 0.0, image[2]);
    // Embers appear in pairs 25 pixels further out each frame, at x +/- 100 on age 4. Three bursts
    // over frames 80-120 make 3 x 2 x 41 = 246 starts, within the 500 records. They are started
    // before DrawEmbers runs, so they can show on the same frame.
    StartEmber(embers, r[1] + 25 * a, r[2], a);
    StartEmber(embers, r[1] - 25 * a, r[2], a);
    r[0] = a + 1;
  }
  if (f >= 30) fx::DrawEmbers(embers, 20, image[0], image[1]);
  if (f >= kBurstFrame228) {
    // The blend is 255 on frame 80 and used up by frame 112, while the five stacked pictures keep
    // growing by 0.15 a frame.
    Add(895 - 8 * f);
    for (int y : kPillarY) Rot(320, y, 0.15 * (f - kBurstFrame228), 0.0, image[6]);
  }
  if (f >= 100) fx::Flash(*this, 12 * (f - 100), 1);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, kBurstFrame228, {2, 3, 4, 5});
  if (f == kLast228) OtherFrontGauges(*this, [](int) { return 0; });
  return fx::EndFrame(f, kLast228);
}
