/*
 * Plays four party spells frame by frame: falling water, star rings, a self-buff and a locked-on
 * blast. The constructors register a row, clear the work array and load pictures and sounds, and
 * Play derives most shapes straight from the frame number. Water, stars and sparks are instead
 * kept as records in the work array, where Play starts them on set frames and ages them on later
 * calls. Frames must therefore come one by one and in order. Later draws land over earlier ones,
 * so the sequence inside each Play matters too.
 */
#include "spells/spells_char19.h"

#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char19 {

// Covers the whole opposing side, as the next row does, but with the cold element.
constexpr fx::Row kRow96 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 48, .attackRate = 100, .defenseRate = 50,
                            .power = 100, .multiplier = 550, .accuracy = 180, .element = ElementCold,
                            .gaugeAfter = 4000};
constexpr fx::Row kRow97 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 50, .attackRate = 200, .defenseRate = 50,
                            .power = 100, .multiplier = 250, .accuracy = 180, .element = ElementNature,
                            .gaugeAfter = 3600};
// Aimed at the caster alone; evasion gets 66 where the other three attributes get 50.
constexpr fx::Row kRow98 = {.scope = ScopeSelf, .spCost = 64, .accuracy = 9999, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffDefense, 50}, {BuffSpirit, 50}, {BuffAgility, 50}, {BuffEvasion, 66}}),
                            .element = ElementNature, .gaugeAfter = 3600};
// The only one of these rows aimed at a single opponent, which is why its Play asks for
// TargetEnemyPoint.
constexpr fx::Row kRow99 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 88, .attackRate = 800, .defenseRate = 50,
                            .power = 100, .multiplier = 125, .accuracy = 110, .element = ElementNone, .gaugeAfter = 0};

}  // namespace spells_char19

// ---- Spell 96: the cascade of falling water ----------------------------------------------------------------

namespace spells_char19 {

constexpr int kLast96 = 140;
// Columns from word 0: age, x, y, speed, fade. Spray from 1000 and drops from
// 4000: age, x, y, dx, dy, growth, fade.
constexpr int kColumnWords96 = 5, kColumns96 = 100;
// The pools must not overlap: columns take words 0-499, spray 1000-3799 and drops 4000-6799, at
// 400 records of 7 words for each of the last two.
constexpr int kSprayBase96 = 1000, kDropBase96 = 4000, kRainWords96 = 7, kRain96 = 400;
constexpr fx::RainLaw kSprayLaw96 = {40, 560, -32, 12, 12, 2, 2, 3, 3};
constexpr fx::RainLaw kDropLaw96 = {40, 560, -32, 20, 20, 0, 2, 6, 6};

}  // namespace spells_char19

CSpell96::CSpell96(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(96), spells_char19::kRow96);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell22_Graph2.png", "img/Spell_Spell3_Graph13.png", "img/Spell_Spell10_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-水10"), "wav/風04.wav", fx::SoundM("-属性-炎02")});
}

int CSpell96::Play(int f) {
  using namespace spells_char19;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast96));
  // Spawning ends early enough for the tail to play out: a column started at frame 109 is last
  // drawn at 137, before the spell ends at 140.
  const bool spawning = f >= 30 && f <= 109;
  const fx::Pool columns = fx::MakePool(*this, 0, kColumnWords96, kColumns96);
  if (spawning) {
    // Each frame owns a record, so no search is needed: frames 30-109 give indices 0-79, inside
    // the 100. Widening the spawn window has to respect that limit, and the limit of 400 for the
    // four spray and four drop records a frame below.
    int* r = columns[f - 30];
    r[0] = 1;
    r[1] = RandomUpTo(640);
    r[2] = -40;
    r[3] = RandomUpTo(50) + 20;
    r[4] = RandomUpTo(3) + 3;
  }
  for (int i = 0; i < kColumns96; ++i) {
    int* r = columns[i];
    const int a = r[0];
    // The age stops at 30, so a finished column stays in its record unseen.
    if (a < 1 || a > 29) continue;
    Add(100 - a * r[4]);
    // The top stays at -40 while the bottom runs down by the speed each frame: at speed 20 and age
    // 5 the column reaches y 60.
    fx::Stretch(r[1] - 90, r[2], r[1] + 90, r[2] + r[3] * a, image[0]);
    ++r[0];
  }
  const fx::Pool spray = fx::MakePool(*this, kSprayBase96, kRainWords96, kRain96);
  if (spawning) {
    for (int i = 0; i < 4; ++i) fx::SpawnRain(spray[4 * (f - 30) + i], kSprayLaw96);
  }
  fx::DrawRain(spray, 29, 100, 0.0, image[1]);
  const fx::Pool drops = fx::MakePool(*this, kDropBase96, kRainWords96, kRain96);
  if (spawning) {
    for (int i = 0; i < 4; ++i) fx::SpawnRain(drops[4 * (f - 30) + i], kDropLaw96);
  }
  fx::DrawRain(drops, 34, 255, 1.0, image[2]);
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, kLast96);
}

// ---- Spell 97: four discs and four rings of stars ------------------------------------------------------------

namespace spells_char19 {

constexpr int kLast97 = 100;
// Stars: age, x, y, angle in degrees, speed.
constexpr int kStarWords97 = 5, kStars97 = 144;
// One ring's starting radius and the speed of its stars; the outer rings are also the faster ones.
struct StarRing {
  int radius, speed;
};
constexpr StarRing kRings97[4] = {{25, 20}, {50, 22}, {75, 24}, {100, 26}};

}  // namespace spells_char19

CSpell97::CSpell97(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(97), spells_char19::kRow97);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell7_Graph0.png", "img/Spell_Spell46_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_laser000"), "wav/01.wav"});
}

int CSpell97::Play(int f) {
  using namespace spells_char19;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast97));
  // Four rings of 36 stars fill the 144 records exactly, so a fifth ring would need a larger pool.
  const fx::Pool stars = fx::MakePool(*this, 0, kStarWords97, kStars97);
  for (int k = 0; k < 4; ++k) {
    // Disc k appears at frame 30, 40, 50 or 60 and stays to the end, with scales from 0.5 to 2.0.
    // All turn by the same 0.1 x f and so move as one.
    const int s = 30 + 10 * k;
    if (f < s) continue;
    Add(255);
    Rot(320, 240, 0.5 * (k + 1), 0.1 * f, image[0]);
    // Only the disc's first frame starts its ring; the sign of the 90 degrees alternates from ring
    // to ring.
    if (f == s) fx::SpawnStarRing(stars, 36 * k, 36, 320, 240, kRings97[k].radius, k % 2 == 0 ? -90 : 90, kRings97[k].speed);
  }
  // Kept outside the loop so that all four rings are handled once a frame, not once per disc.
  fx::DrawFliers(stars, 0.01, 0.12, image[1]);
  for (int at : {30, 40, 50, 60}) fx::Cue(*this, f, at, {0});
  for (int at : {40, 50, 60}) fx::Cue(*this, f, at, {1});
  return fx::EndFrame(f, kLast97);
}

// ---- Spell 98: two discs over the caster and a white-out ---------------------------------------------------------

namespace spells_char19 {

// The closing flash climbs by 12 a frame from frame 70 and stands at 240 here, so a later end
// would change how white the screen gets.
constexpr int kLast98 = 90;

}  // namespace spells_char19

CSpell98::CSpell98(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(98), spells_char19::kRow98);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell189_Graph0.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {"wav/power36.wav", "wav/warp01.wav", "wav/warp02.wav", fx::SoundM("-属性-炎01")});
}

int CSpell98::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_char19::kLast98));
  const ScreenPos q = fx::PartyPoint(fx::TargetSlot(*this));
  if (f >= 30) {
    // The first disc shrinks through nothing at frame 40 and is drawn turned over after.
    Add(5 * (f - 30));
    Rot(q.x, q.y, 1 - 0.1 * (f - 30), 0.1 * f, image[0]);
    Add(5 * (f - 30));
    // Grows from 0.1 at frame 30 to 3.1 at frame 90, turning against the first disc.
    Rot(q.x, q.y, 0.1 + 0.05 * (f - 30), -0.1 * f, image[0]);
  }
  if (f >= 70) fx::Flash(*this, 12 * (f - 70), 1);
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, spells_char19::kLast98);
}

// ---- Spell 99: lock-on rings, the beam and the blast -------------------------------------------------------------

namespace spells_char19 {

constexpr int kLast99 = 140;
constexpr int kSparkBase99 = 100, kSparks99 = 300;
// A ring at scale base turns by spin radians a frame until frame stop, then stands still at angle
// 0.
struct LockRing {
  double base, spin;
  int stop;
};
// The rings lock from the smallest outward, ten frames apart, and all are still by frame 80,
// before the closing starts at 90.
constexpr LockRing kLocks99[4] = {{1.0, 0.1, 50}, {1.5, 0.2, 60}, {2.0, -0.12, 70}, {2.5, 0.12, 80}};
// Light lost per frame, starting angle in radians and turn per frame.
struct Ray {
  int fade;
  double angle, turn;
};
constexpr Ray kRays99[8] = {{20, 2.0933333333333337, 0.01},  {25, 5.233333333333334, -0.01},
                            {22, 3.1400000000000006, 0.012}, {30, 0.6977777777777778, -0.018},
                            {20, 3.3144444444444447, -0.015}, {25, 4.535555555555556, -0.02},
                            {22, 1.5700000000000003, 0.012}, {30, 5.582222222222223, 0.01}};
// The slot is an index into image, so it depends on the order of the constructor's picture list;
// grow is the scale gained per frame.
struct Wave {
  int slot;
  double grow, angle;
};
constexpr Wave kShock99[6] = {{7, 0.3, 0}, {7, 0.5, 0}, {7, 0.8, 3.14}, {4, 0.3, 0}, {4, 0.5, 0}, {1, 0.8, 3.14}};

}  // namespace spells_char19

CSpell99::CSpell99(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(99), spells_char19::kRow99);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell164_Graph0.png", "img/Spell_Spell144_Graph1.png", "img/Spell_Spell56_Graph0.png",
                         "img/Spell_Spell48_Graph0.png", "img/Spell_Spell130_Graph0.png", "img/Spell_Spell9_Graph5.png",
                         "img/Spell_Spell44_Graph1.png", "img/Spell_Spell48_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundT("_power001"), fx::SoundT("_power000"), "wav/warp01.wav", "wav/don06.wav",
                         "wav/hit_p09.wav"});
}

int CSpell99::Play(int f) {
  using namespace spells_char19;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast99));
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  if (f >= 30 && f <= 119) {
    Add(f < 100 ? 12 * (f - 30) : 255 - 10 * (f - 100));
    // From frame 90 the rings close through nothing and on to negative scales.
    for (const LockRing& r : kLocks99) {
      if (f < r.stop) {
        Rot(t.x, t.y, r.base, r.spin * f, image[0]);
      } else {
        // The smallest ring reaches scale 0 at frame 95; the largest, at 2.5, passes it between
        // 102 and 103.
        Rot(t.x, t.y, f <= 89 ? r.base : r.base - 0.2 * (f - 90), 0.0, image[0]);
      }
    }
  }
  // Two copies draw in on the target, from 10 to 1 and from 5 to 0.5, brightening from 50 to 185
  // just before the blast.
  if (f >= 90 && f <= 99) {
    Add(15 * (f - 90) + 50);
    Rot(t.x, t.y, 10 - (f - 90), 0.0, image[1]);
    Rot(t.x, t.y, 5 - 0.5 * (f - 90), 0.0, image[1]);
  }
  if (f >= 80 && f <= 99) {
    Add(10 * (f - 80) + 100);
    // Comes down from 100 pixels above the target to 5 above it at frame 99, narrowing from 16 to
    // 0.8.
    Rot(t.x, t.y + 5 * (f - 80) - 100, 16 - 0.8 * (f - 80), 0.0, image[2]);
  }
  // Frames since the blast; negative before frame 100, so it is used only behind that test.
  const int e = f - 100;
  if (f >= 100) {
    // Starting at 600 puts off the dimming: the value first drops under 255 at e = 18 and reaches
    // zero at e = 30, against e = 24 for the second copy.
    Add(600 - 20 * e);
    Rot(t.x, t.y, 0.4 + 0.08 * e, 0.06 * e, image[3]);
    Add(600 - 25 * e);
    Rot(t.x, t.y, 0.3 + 0.1 * e, -0.06 * e, image[3]);
    for (const Ray& r : kRays99) {
      Add(600 - r.fade * e);
      // The turn is multiplied by f and not e, so a ray is already turned when it appears: the
      // first stands at about 2.09 + 1.0 radians on frame 100.
      Rot(t.x, t.y, 1.0, r.angle + r.turn * f, image[5]);
    }
  }
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase99, fx::kDriftSparkWords, kSparks99);
  if (f == 100) {
    // Writes records 0-59 directly, on this one frame.
    for (int i = 0; i < 60; ++i) fx::SpawnDriftSpark(sparks[i], t.x, t.y, 12, 2, 5, 15, 20);
  }
  fx::DrawDriftSparks(sparks, 500, 0.15, image[6]);
  if (f >= 100) {
    Add(975 - 8 * f);
    for (const Wave& w : kShock99) Rot(t.x, t.y, 0.2 + w.grow * e, w.angle, image[w.slot]);
    // Comes after the waves and sparks so that the flash, gone by frame 110, covers them too.
    fx::Flash(*this, 100 - 10 * e, 1);
  }
  for (int at : {30, 40, 50}) fx::Cue(*this, f, at, {0});
  fx::Cue(*this, f, 60, {1});
  fx::Cue(*this, f, 80, {2, 3, 4});
  return fx::EndFrame(f, kLast99);
}
