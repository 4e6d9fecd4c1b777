/*
 * Plays five spells frame by frame. Spells 211 to 214 keep int records or counters in the work
 * array, where a zero first word means unused, and draw each one before advancing it; 215 keeps
 * none and works everything out from the frame number. Starts are tied to exact frames and ages
 * grow per call, so Play must run once for each frame, in order. Tints last until they are
 * changed, which makes the order of drawing matter. Spell 214 also changes the party itself,
 * adding HP on its last frame.
 */
#include "spells/spells_char22.h"

#include <cmath>

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/party_glows.h"

using fx::Add;
using fx::Rot;

namespace spells_char22 {

constexpr fx::Row kRow211 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 40, .magicRate = 250, .spiritRate = 50,
                             .power = 100, .multiplier = 150, .accuracy = 132, .gaugeAfter = 4000};
// The numbers of 212 and 213 match; they differ in the lowered modifier, attack here and magic
// there, and in the element.
constexpr fx::Row kRow212 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 60, .magicRate = 175, .spiritRate = 50,
                             .power = 100, .multiplier = 175, .accuracy = 180, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, -18}}), .element = ElementCold, .gaugeAfter = 3000};
constexpr fx::Row kRow213 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 60, .magicRate = 175, .spiritRate = 50,
                             .power = 100, .multiplier = 175, .accuracy = 180, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffMagic, -18}}), .element = ElementMagic, .gaugeAfter = 3000};
// The heal is the play's own, on its last frame.
constexpr fx::Row kRow214 = {.scope = ScopeOne, .spCost = 88, .accuracy = 9999999, .gaugeAfter = 2500};
constexpr fx::Row kRow215 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 138, .magicRate = 200, .spiritRate = 50,
                             .power = 100, .multiplier = 300, .accuracy = 200, .element = ElementSpirit};

// ---- Spell 211: orbs spiralling out of the enemy ---------------------------------------------

constexpr int kLast211 = 130;
// Orbs {age, x, y, degrees}; sparks {age, x, y, degrees, colour};
// motes {age, x, y, degrees}.
constexpr int kOrbWords211 = 4, kOrbs211 = 10;
constexpr int kSparkBase211 = 1000, kSparkWords211 = 5, kSparks211 = 1000;
// The sparks fill words 1000 to 5999 and end right where the motes begin, so kSparks211 cannot
// grow unless this base moves up.
constexpr int kMoteBase211 = 6000, kMoteWords211 = 4, kMotes211 = 300;
// Added to the orb's heading. Index / 2 gives the colour number, 0 for the first pair and 1 for
// the second.
constexpr int kSparkTurns211[4] = {-56, -64, 56, 64};  // red, red, blue, blue

// Leaves word 0 alone, since the age has to come from SpawnFirstFree; when the pool is full the
// spark is dropped.
void StartOrbSpark(const fx::Pool& pool, int x, int y, int degrees, int colour) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = x;
  r[2] = y;
  r[3] = degrees;
  r[4] = colour;
}

}  // namespace spells_char22

CSpell211::CSpell211(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(211), spells_char22::kRow211);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell312_Graph0.png", "img/Spell_Spell312_Graph2.png",
                         "img/Spell_Spell308_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundT("_power001"), fx::SoundT("_sonic004"), "wav/hit_p09.wav", "wav/バン.wav",
                         "wav/warp01.wav", "wav/warp02.wav"});
}

int CSpell211::Play(int f) {
  using namespace spells_char22;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast211));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  const fx::Pool orbs = fx::MakePool(*this, 0, kOrbWords211, kOrbs211);
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase211, kSparkWords211, kSparks211);
  const fx::Pool motes = fx::MakePool(*this, kMoteBase211, kMoteWords211, kMotes211);
  if (f == 30) {
    for (int i = 0; i < kOrbs211; ++i) {
      int* r = orbs[i];
      const double t = fx::Radians(36 * i);
      r[0] = 1;
      r[1] = static_cast<int>(e.x + 50 * std::cos(t));
      r[2] = static_cast<int>(e.y + 50 * std::sin(t));
      r[3] = 36 * i;
    }
  }
  // One blend serves orbs, sparks and motes, so they fade together: 2000 at frame 30, still 260 at
  // 117, and 0 at 130.
  const int blend = 2600 - 20 * f;
  fx::Tint(128, 128, 255);
  for (int i = 0; i < kOrbs211; ++i) {
    int* r = orbs[i];
    if (r[0] < 1) continue;
    Add(blend);
    Rot(r[1], r[2], 0.6, 0.1 * f, image[0]);
    const int age = ++r[0];
    const double t = fx::Radians(r[3]);
    // Worked out afresh from angle and age, so rounding cannot build up. The orb moves out a pixel
    // and turns 3 degrees each frame.
    r[1] = static_cast<int>(e.x + std::cos(t) * (age + 50));
    r[2] = static_cast<int>(e.y + std::sin(t) * (age + 50));
    r[3] += 3;
    if (age % 2 == 0) {
      for (int k = 0; k < 4; ++k) StartOrbSpark(sparks, r[1], r[2], r[3] + kSparkTurns211[k], k / 2);
    }
    // Ages 6 to 102 hold 17 multiples of six, so ten orbs shed at most 170 motes and the 300
    // records need no freeing.
    if (age % 6 == 0) {
      if (int* m = motes.SpawnFirstFree()) {
        m[1] = r[1];
        m[2] = r[2];
        m[3] = r[3] - 180;
      }
    }
  }
  fx::Untint();
  for (int i = 0; i < kSparks211; ++i) {
    int* r = sparks[i];
    if (r[0] < 1) continue;
    if (r[4] == 0) {
      fx::Tint(255, 128, 128);
    } else {
      fx::Tint(128, 128, 255);
    }
    Add(blend);
    Rot(r[1], r[2], 1.5, fx::Radians(r[3]), image[1]);
    ++r[0];
    r[1] += fx::StepX(24, r[3]);
    r[2] += fx::StepY(24, r[3]);
    // Age 0 hands the record back to the pool. Ten orbs shed 40 sparks every second frame, so
    // without this the 1000 records would run out after 25 rounds.
    if (r[1] < -20 || r[1] > 660 || r[2] < -20 || r[2] > 500) r[0] = 0;
  }
  // Ends the tint of the last spark, which would otherwise colour the motes.
  fx::Untint();
  for (int i = 0; i < kMotes211; ++i) {
    int* r = motes[i];
    if (r[0] < 1) continue;
    Add(blend);
    Rot(r[1], r[2], 0.2, 0.0, image[2]);
    ++r[0];
    r[1] += fx::StepX(8, r[3]);
    r[2] += fx::StepY(8, r[3]);
  }
  fx::Cue(*this, f, 30, {0, 1, 2, 3, 4, 5});
  fx::CueEvery(*this, f, 37, 100, 7, {2, 4, 5});
  return fx::EndFrame(f, kLast211);
}

// ---- Spell 212: two waves crossing among drifting particles ----------------------------------

namespace spells_char22 {

constexpr int kLast212 = 120;
// Particles {age, x, y, degrees, speed, turn, growth, scale (percent)}.
constexpr int kDriftWords = 8, kDrifts = 120, kSecondDrift = 50;

constexpr fx::Dim BlueGrayDim(int last) {
  fx::Dim d = fx::StandardDim(last);
  d.screen = fx::Screen::Gray;
  d.tint[0] = 128;
  d.tint[1] = 128;
  return d;
}

void StartDrift(int* r, int f, int growthLow) {
  r[0] = 1;
  r[1] = RandomUpTo(640);
  r[2] = RandomUpTo(400);
  r[3] = RandomUpTo(360);
  r[4] = 5 + RandomUpTo(5);
  r[5] = fx::WithRandomSign(1 + RandomUpTo(2));
  r[6] = growthLow + RandomUpTo(14);
  // In percent and rising with f, so later particles start larger: at least 0 on frame 30 but at
  // least 59 on frame 89.
  r[7] = f - 30 + RandomUpTo(40);
}

}  // namespace spells_char22

CSpell212::CSpell212(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(212), spells_char22::kRow212);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell177_Graph0.png", "img/Spell_Spell314_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル15"), fx::SoundM("-属性-水04"), fx::SoundM("-属性-水13")});
}

int CSpell212::Play(int f) {
  using namespace spells_char22;
  fx::DrawBackdrop(*this, f, BlueGrayDim(kLast212));
  if (f >= 30) {
    // Holds at 100 to frame 110, then loses 10 a frame and reaches 0 at frame 120.
    Add(f <= 109 ? 100 : 100 - 10 * (f - 110));
    // The waves start at x 240 and 400, move 4 pixels a frame towards each other and cross on
    // frame 50, both at 320.
    Rot(120 + 4 * f, 240, 2.8, fx::Radians(90), image[0]);
    Rot(520 - 4 * f, 240, 2.8, fx::Radians(270), image[0]);
  }
  const fx::Pool drifts = fx::MakePool(*this, 0, kDriftWords, kDrifts);
  if (f >= 30 && f <= 89) {
    StartDrift(drifts[f - 30], f, -6);
    // Records are picked by frame, not by a search. From frame 80 the first call reuses records 50
    // to 59, which this one filled on frames 30 to 39; their blend ran out at age 40, so nothing
    // visible is cut off.
    StartDrift(drifts[f - 30 + kSecondDrift], f, -8);
  }
  for (int i = 0; i < kDrifts; ++i) {
    int* r = drifts[i];
    const int a = r[0];
    if (a < 1) continue;
    if (a <= 20) {
      Add(12 * a);
    } else {
      // Takes over at 240, where the additive rise stopped at age 20, and reaches 0 at age 40.
      fx::Alpha(240 - 12 * (a - 20));
    }
    Rot(r[1], r[2], r[7] / 100.0, fx::Radians(r[3]), image[1]);
    r[0] = a + 1;
    r[1] += fx::StepX(r[4], r[3]);
    r[2] += fx::StepY(r[4], r[3]);
    r[3] += r[5];
    r[7] += r[6];
  }
  fx::Cue(*this, f, 0, {2});
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 40, {1});
  return fx::EndFrame(f, kLast212);
}

// ---- Spell 213: points swinging through a growing glow ---------------------------------------

namespace spells_char22 {

constexpr int kLast213 = 110;
// Points {age, x, y, degrees, unused, radius, radius step}.
constexpr int kPointWords = 7, kPoints = 14;
// Square counters: one starts on each of frames 30, 40, 50 and 60.
constexpr int kSquareBase = 9000, kSquareCounters = 5;

}  // namespace spells_char22

CSpell213::CSpell213(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(213), spells_char22::kRow213);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell5_Graph0.png", "img/Spell_Spell3_Graph13.png",
                         "img/Spell_Spell67_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundT("_power001"), "wav/power04.wav", "wav/01.wav", "wav/00.wav", "wav/power04.wav",
                         fx::SoundM("-属性-闇02"), "wav/warp01.wav", "wav/warp02.wav", "wav/eco00_r.wav",
                         fx::SoundM("-属性-炎05")});
}

int CSpell213::Play(int f) {
  using namespace spells_char22;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast213));
  if (f >= 30) {
    const int d = f - 30;
    Add(f <= 79 ? 10 * d : 300 - 10 * (f - 80));
    Rot(320, 240, 3 + 0.05 * d, 0.0, image[2]);
    Rot(320, 240, 3 + 0.05 * d, 0.0, image[2]);
    Rot(320, 240, 0.3 + 0.007 * d, 0.15 * f, image[1]);
  }
  const fx::Pool points = fx::MakePool(*this, 0, kPointWords, kPoints);
  if (f == 30) {
    for (int i = 0; i < kPoints; ++i) {
      int* r = points[i];
      r[0] = 1;
      // The points stay on the line y = 240; only x follows the angle, so the circling shows as a
      // swing from side to side.
      r[1] = static_cast<int>(320 + 120 * std::cos(fx::Radians(20 * i)));
      r[2] = 240;
      r[3] = 20 * i;
      r[4] = 0;
      r[5] = 120;
      r[6] = -4;
    }
  }
  for (int i = 0; i < kPoints; ++i) {
    int* r = points[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(1100 - 10 * f);
    Rot(r[1], r[2], a < 50 ? 1.5 : 1.5 + 0.1 * (a - 50), fx::Radians(90), image[0]);
    r[0] = a + 1;
    r[1] = static_cast<int>(320 + r[5] * std::cos(fx::Radians(r[3])));
    r[3] += 8;
    // The radius falls from 120 to 0 in 30 steps and then turns negative, which carries each point
    // to the opposite side and outwards again.
    r[5] += r[6];
  }
  int* squares = work + kSquareBase;
  if (f == 30 || f == 40 || f == 50 || f == 60) {
    for (int k = 0; k < kSquareCounters; ++k) {
      // Takes the first counter still at 0. Without the break, a single start frame would set all
      // the idle counters going at once.
      if (squares[k] == 0) {
        squares[k] = 1;
        break;
      }
    }
  }
  for (int k = 0; k < kSquareCounters; ++k) {
    const int c = squares[k];
    if (c < 1) continue;
    // Reaches 0 at count 40, while the square goes on growing by 0.2 across and 0.06 down per
    // frame.
    Add(400 - 10 * c);
    fx::Quad(image[3], 120.0f, 320.0f, 240.0f, 0.1f * static_cast<float>(f), 0.2f * static_cast<float>(c),
             0.06f * static_cast<float>(c));
    squares[k] = c + 1;
  }
  fx::Cue(*this, f, 30, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  return fx::EndFrame(f, kLast213);
}

// ---- Spell 214: a heal falling on one member's column ----------------------------------------

namespace spells_char22 {

constexpr int kLast214 = 100;
// Falling lights {age, x, y, fall, size}; the streaks follow from work[1000].
constexpr int kLightWords = 5, kLights = 100;
// The lights need words 0 to 499, so the streaks begin clear of them.
constexpr int kStreakBase214 = 1000;
constexpr int kFloorY214 = 486;

// The chosen member gains half its maximum HP, past the maximum, unless its
// HP already stands above it.
void HealHalf(CSpell& s) {
  const int slot = fx::TargetSlot(s);
  if (slot < 0 || slot >= kPartySlots) return;
  const int k = s.battle->party->formation[slot];
  if (k < 0 || k >= kCharaCount) return;
  CChara& c = *s.battle->party->chara[k];
  // A member at 300 of 300 HP goes to 450; a second cast then finds 450 above 300 and adds
  // nothing. An odd maximum rounds down, so 301 gives 150.
  if (c.hp <= c.maxHp) c.hp += c.maxHp / 2;
}

}  // namespace spells_char22

CSpell214::CSpell214(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(214), spells_char22::kRow214);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell4_Graph5.png", "img/Spell_Spell73_Graph0.png",
                         "img/Spell_Spell10_Graph1.png"});
  fx::LoadSounds(*this, {"wav/00.wav", "wav/warp01.wav", "wav/warp02.wav"});
}

int CSpell214::Play(int f) {
  using namespace spells_char22;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast214));
  const int x = fx::PartyPoint(fx::TargetSlot(*this)).x;
  if (f >= 30) {
    Add(1000 - 10 * f);
    Rot(x, 6, 3.5 + 0.04 * (f - 30), 0.0, image[0]);
  }
  const fx::Pool lights = fx::MakePool(*this, 0, kLightWords, kLights);
  if (f >= 30 && f <= 60) {
    // One light a frame fills records 0 to 30 in turn, so no search for a free record is needed.
    int* r = lights[f - 30];
    r[0] = 1;
    r[1] = x + RandomUpTo(120) - 60;
    r[2] = 106;
    r[3] = 4 + RandomUpTo(4);
    r[4] = 6 + RandomUpTo(12);
  }
  for (int i = 0; i < kLights; ++i) {
    int* r = lights[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(255 - 4 * a);
    Rot(r[1], r[2], r[4] / 10, 0.1 * a, image[1]);
    r[0] = a + 1;
    r[2] += r[3];
  }
  fx::RingsAndStreaks(*this, f, x, kFloorY214, kFloorY214, kStreakBase214, image[2], image[3]);
  fx::None();
  fx::Cue(*this, f, 30, {0, 1, 2});
  // Equality keeps the heal to a single frame; a range test could add the HP more than once.
  if (f == kLast214) HealHalf(*this);
  return fx::EndFrame(f, kLast214);
}

// ---- Spell 215: counter-turning rings, rays and a white-out -----------------------------------

namespace spells_char22 {

constexpr int kLast215 = 120;
constexpr int kFade215 = 100;
struct Ring215 {
  double scale;
  int sign;  // turn direction
  int rise;  // additive rise a frame before the fade
};
// Outer rings brighten sooner: with a rise of 60 the last passes 255 on frame 35, with 10 the
// first does so on frame 56. Neighbours turn in opposite directions.
constexpr Ring215 kRings215[10] = {{0.35, -1, 10}, {0.45, 1, 20}, {0.6, -1, 20}, {0.8, 1, 30}, {1.0, -1, 30},
                                   {1.2, 1, 40},   {1.4, -1, 40}, {1.6, 1, 50}, {1.8, -1, 50}, {2.0, 1, 60}};
constexpr double kSpiralGrowth215[4] = {0.06, 0.1, 0.15, 0.22};

}  // namespace spells_char22

CSpell215::CSpell215(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(215), spells_char22::kRow215);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell31_Graph0.png", "img/Spell_Spell31_Graph1.png",
                         "img/Spell_Spell215_Graph3.png", "img/Spell_Spell67_Graph0.png",
                         "img/Spell_Spell133_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundT("_power000"), fx::SoundM("-マジカル14"), fx::SoundT("_laser000"),
                         "wav/cursor25.wav"});
}

int CSpell215::Play(int f) {
  using namespace spells_char22;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast215));
  if (f >= 30) {
    for (const Ring215& r : kRings215) {
      // At the fade each ring restarts from 255, whatever its rise, and is down to 15 at frame
      // 120.
      Add(f < kFade215 ? r.rise * (f - 30) : 255 - 12 * (f - kFade215));
      Rot(320, 240, r.scale, r.sign * 0.1 * f, image[2]);
    }
  }
  if (f >= 45) {
    const double scale = 0.5 + 0.06 * (f - 45);
    Add(255);
    Rot(320, 240, scale, 0.0, image[0]);
    Rot(320, 240, scale, 0.06 * f, image[1]);
    Rot(320, 240, scale, -0.06 * f, image[1]);
  }
  if (f >= 30) {
    Add(12 * (f - 30));
    for (int i = 0; i < 4; ++i) {
      Rot(320, 240, 0.5 + kSpiralGrowth215[i] * (f - 30), (i % 2 == 0 ? 0.06 : -0.06) * f, image[3]);
    }
  }
  if (f >= 38) {
    // Drops below 255 at frame 83 and reaches 0 at frame 108. DrawFan is given an array of eight
    // blends, so the one value is repeated.
    const int blend = 700 - 10 * (f - 38);
    const int blends[8] = {blend, blend, blend, blend, blend, blend, blend, blend};
    fx::DrawFan(320, 240, 1.0, f, fx::kFanTurns, blends, image[4]);
  }
  // Comes after the other drawing so that it lies over it, growing from 0 at frame 100 to 240 at
  // frame 120.
  if (f >= kFade215) fx::Flash(*this, 12 * (f - kFade215), 1);
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 30, 100, 5, {2, 3});
  return fx::EndFrame(f, kLast215);
}
