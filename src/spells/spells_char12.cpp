/*
 * Draws three attacks made of moving particles kept in pools of the work. A record starts when its
 * age is set to 1; the frames after that draw it and raise the age, which picks its stage, such as
 * flight or burst. Spells 62 and 63 share the flier helpers: FlyFlier counts the age up to the
 * life, and the burst code in Play counts on from there. Frames must therefore come once each and
 * in order.
 */
#include "spells/spells_char12.h"

#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char12 {

// Spells 61 and 62 take their poison from the caster's level.
constexpr fx::Row kRow61 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 28, .attackRate = 150, .defenseRate = 50,
                            .power = 100, .multiplier = 200, .accuracy = 125, .statusPhase = 1,
                            .element = ElementNature, .gaugeAfter = 4500};
constexpr fx::Row kRow62 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 50, .attackRate = 125, .defenseRate = 50,
                            .power = 100, .multiplier = 200, .accuracy = 110, .statusPhase = 1,
                            .element = ElementNature, .gaugeAfter = 3600};
constexpr fx::Row kRow63 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 68, .attackRate = 200, .defenseRate = 50,
                            .power = 100, .multiplier = 225, .accuracy = 140, .element = ElementNature,
                            .gaugeAfter = 3200};

// Fliers: age, x, y, heading, speed, turn, life, size.
constexpr int kFlierWords = 8;

// Anywhere on the upper screen, a heading, speed 5-10, a turn of 2-7 either way.
void SpawnFlier(int* r, int life) {
  r[0] = 1;
  r[1] = RandomUpTo(640);
  r[2] = RandomUpTo(400);
  r[3] = RandomUpTo(360);
  r[4] = RandomUpTo(5) + 5;
  r[5] = fx::WithRandomSign(RandomUpTo(5) + 2);
  r[6] = life;
  r[7] = RandomUpTo(6) + 3;
}

// Flies while younger than its life: additive 7 x age, turned along its heading.
void FlyFlier(int* r, double scale, int image) {
  // Stops at the life without counting, leaving the age to the caller. When the count gets there
  // the caller sees burst step 0 at once, so the last flight picture and the first burst picture
  // share a frame.
  if (r[0] >= r[6]) return;
  Add(7 * r[0]);
  Rot(r[1], r[2], scale, fx::Radians(r[3]), image);
  ++r[0];
  // Steer is given just the record, and spell 61's movers go through it too, so words 1-5 must
  // keep the same order in both layouts.
  fx::Steer(r);
}

// The burst's scale at step k: 0.06 k size / 3 + 0.2 and the like.
double BurstScale(double rate, int k, int size, double base) { return rate * k * size / 3 + base; }

}  // namespace spells_char12

// ---- Spell 61: four movers and their sparks ----------------------------------------------------------

namespace spells_char12 {

constexpr int kLast61 = 140;
// Movers from word 0: age, x, y, heading, speed, turn. Sparks from word 100: age, x, y.
constexpr int kMoverWords61 = 6, kMovers61 = 4;
constexpr int kSparkBase61 = 100, kSparkWords61 = 3, kSparks61 = 100;

}  // namespace spells_char12

CSpell61::CSpell61(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(61), spells_char12::kRow61);
  // Comes after Setup, which takes the row, so that the row cannot replace this value.
  poison = fx::LevelScaledPoison(fx::CasterLevel(*this), 100);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell6_Graph0.png", "img/Spell_Spell10_Graph1.png", "img/Spell_Spell46_Graph0.png",
                         "img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {"wav/don14.wav", fx::SoundM("-マジカル24"), fx::SoundM("-マジカル25"), fx::SoundT("_gun002")});
}

int CSpell61::Play(int f) {
  using namespace spells_char12;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast61));
  const fx::Pool movers = fx::MakePool(*this, 0, kMoverWords61, kMovers61);
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase61, kSparkWords61, kSparks61);
  // The target is looked up once, here; the movers then wander from that point on their own.
  if (f == 30) {
    const ScreenPos t = fx::TargetEnemyPoint(*this);
    for (int i = 0; i < kMovers61; ++i) {
      int* r = movers[i];
      r[0] = 1;
      r[1] = t.x;
      r[2] = t.y;
      r[3] = RandomUpTo(360);
      r[4] = 10;
      r[5] = fx::WithRandomSign(RandomUpTo(6) + 4);
    }
  }
  // Sparks are drawn before the movers that drop them, so a new spark first shows on the next
  // frame.
  for (int i = 0; i < kSparks61; ++i) {
    int* r = sparks[i];
    const int a = r[0];
    if (a < 1 || a > 44) continue;
    if (a <= 29) {
      Add(255);
      Rot(r[1], r[2], 1.0, 0.0, image[1]);
    } else {
      const int k = a - 30, x = r[1], y = r[2] + 8;
      Add(600 - 40 * k);
      Rot(x, y, 0.2 + 0.06 * k, 0.1 * k, image[2]);
      Add(600 - 50 * k);
      Rot(x, y, 0.15 + 0.08 * k, -0.1 * k, image[2]);
      Add(600 - 40 * k);
      Rot(x, y, 0.15 + 0.1 * k, 0.0, image[3]);
    }
    ++r[0];
  }
  for (int i = 0; i < kMovers61; ++i) {
    int* r = movers[i];
    if (r[0] < 1 || r[0] > 60) continue;
    Add(600 - 10 * r[0]);
    Rot(r[1], r[2], 1.0, fx::Radians(r[3]), image[0]);
    ++r[0];
    fx::Steer(r);
    if (r[0] % 4 == 0) {
      // The age here is a multiple of 4 from 4 to 60 and i is 0-3, so the indices 4-63 do not
      // collide and no spark is overwritten.
      int* s = sparks[r[0] + i];
      s[0] = 1;
      s[1] = r[1];
      s[2] = r[2];
    }
  }
  if (f >= 30 && f <= 39) fx::Flash(*this, 100 - 10 * (f - 30), 0);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 50, {2});
  fx::CueEvery(*this, f, 54, 120, 6, {3});
  return fx::EndFrame(f, kLast61);
}

// ---- Spell 62: sixty fireflies around two turning pictures --------------------------------------------

namespace spells_char12 {

constexpr int kLast62 = 140;
constexpr int kFliers62 = 60;

}  // namespace spells_char12

CSpell62::CSpell62(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(62), spells_char12::kRow62);
  poison = fx::LevelScaledPoison(fx::CasterLevel(*this), 90);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell6_Graph0.png", "img/Spell_Spell46_Graph0.png", "img/Spell_Spell10_Graph0.png",
                         "img/Spell_Spell7_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル03"), "wav/power04.wav", "wav/hit_p09.wav", fx::SoundT("_gun002")});
}

int CSpell62::Play(int f) {
  using namespace spells_char12;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast62));
  if (f >= 30 && f <= 89) {
    Add(3 * (f - 30));
    // Both scales shrink towards 0 at frame 90, when the flash takes over: at 89 they are 0.08 and
    // 0.16.
    Rot(320, 180, 4.8 - 0.08 * (f - 30), 0.1 * f, image[3]);
    Rot(320, 180, 9.6 - 0.16 * (f - 30), -0.1 * f, image[3]);
  }
  const fx::Pool fliers = fx::MakePool(*this, 0, kFlierWords, kFliers62);
  // Later fliers get shorter lives, from 60 down to 30, so births spread over frames 30-89 start
  // their bursts closer together, on frames 88-117.
  if (f >= 30 && f <= 89) SpawnFlier(fliers[f - 30], (90 - f) / 2 + 30);
  for (int i = 0; i < kFliers62; ++i) {
    int* r = fliers[i];
    if (r[0] < 1) continue;
    FlyFlier(r, r[7] / 10.0, image[0]);
    const int k = r[0] - r[6];
    if (k < 0 || k > 14) continue;
    const int x = r[1], y = r[2] + 8, size = r[7];
    Add(600 - 40 * k);
    Rot(x, y, BurstScale(0.06, k, size, 0.2), 0.1 * k, image[1]);
    Add(600 - 50 * k);
    Rot(x, y, BurstScale(0.08, k, size, 0.15), -0.1 * k, image[1]);
    Add(200 - 12 * k);
    Rot(x, y, BurstScale(0.08, k, size, 0.15), 0.0, image[2]);
    // This count takes over from FlyFlier's; without it a flier would hang at burst step 0.
    ++r[0];
  }
  if (f >= 90 && f <= 109) fx::Flash(*this, 255 - 12 * (f - 90), 0);
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 90, 130, 3, {2, 3});
  return fx::EndFrame(f, kLast62);
}

// ---- Spell 63: seventy butterflies and the wheel of blades ----------------------------------------------

namespace spells_char12 {

constexpr int kLast63 = 140;
// Frames 30-99 fill 70 of these; the rest keep age 0 and are skipped.
constexpr int kFliers63 = 100;
// Blades from word 1000: age, base angle (hundredths of a radian), kind.
constexpr int kBladeBase63 = 1000, kBladeWords63 = 3, kBlades63 = 1000;

}  // namespace spells_char12

CSpell63::CSpell63(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(63), spells_char12::kRow63);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell63_Graph0.png", "img/Spell_Spell63_Graph1.png", "img/Spell_Spell10_Graph1.png",
                         "img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル25"), "wav/warp01.wav", "wav/warp02.wav", fx::SoundT("_slash003")});
}

int CSpell63::Play(int f) {
  using namespace spells_char12;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast63));
  const fx::Pool fliers = fx::MakePool(*this, 0, kFlierWords, kFliers63);
  if (f >= 30 && f <= 99) SpawnFlier(fliers[f - 30], 30);
  for (int i = 0; i < kFliers63; ++i) {
    int* r = fliers[i];
    if (r[0] < 1) continue;
    FlyFlier(r, r[7] * 2 / 10.0, image[2]);
    // This 30 must match the life given to SpawnFlier above.
    const int k = r[0] - 30;
    if (k < 0 || k > 14) continue;
    Add(200 - 12 * k);
    Rot(r[1], r[2] + 8, BurstScale(0.08, k, r[7], 0.15), 0.0, image[3]);
    ++r[0];
  }
  // Fliers end at word 799 and blades run from 1000 to 3999, so the work has to hold at least 4000
  // words.
  const fx::Pool blades = fx::MakePool(*this, kBladeBase63, kBladeWords63, kBlades63);
  if (fx::OnStep(f, 70, 138, 4)) {
    for (int j = 0; j < 6; ++j) {
      // Waves come four frames apart, so their first slots are 24 apart; the last wave, at frame
      // 138, takes 408-413.
      int* r = blades[6 * (f - 70) + j];
      r[0] = 1;
      // 1.04 radians is about a sixth of a turn, which spaces the six blades evenly. 2 f - 140 is
      // 0 at frame 70 and adds 0.08 radians per wave, so each wave starts a little further round.
      r[1] = 104 * j - 140 + 2 * f;
      r[2] = j % 2;
    }
  }
  for (int i = 0; i < kBlades63; ++i) {
    int* r = blades[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(255);
    const bool first = r[2] == 0;
    // Blades have no last age: the offset grows by 6 a frame until the spell ends. The two kinds
    // turn opposite ways, and they alternate within a wave.
    fx::RotAt(320, 240, 6 * a + 100, 6 * a + 100, 0.5 + 0.01 * a, r[1] / 100.0 + (first ? 0.06 : -0.06) * a,
              image[first ? 0 : 1]);
    ++r[0];
  }
  if (f >= 60 && f <= 79) fx::Flash(*this, 255 - 12 * (f - 60), 0);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 60, {1, 2});
  fx::CueEvery(*this, f, 60, 139, 3, {3});
  return fx::EndFrame(f, kLast63);
}
