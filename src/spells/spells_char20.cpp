/*
 * Builds and plays five spells: each constructor applies a constexpr row, clears the work array
 * and loads pictures and sounds, and Play then draws one frame per call. Moving parts are
 * fixed-size int records in that array with the age in word 0; zero means not started, and a live
 * record is drawn first and moved afterwards. Starts are matched to exact frame numbers and ages
 * grow per call, so frames must come one by one in order. Spells 204 and 205 share one routine,
 * which also raises battle modifiers.
 */
#include "spells/spells_char20.h"

#include <cmath>
#include <cstdlib>

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/party_glows.h"

using fx::Add;
using fx::Rot;

namespace spells_char20 {

// Designated initializers must follow the order in which fx::Row declares its members, and a field
// left out keeps its default.
constexpr fx::Row kRow201 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 60, .magicRate = 250, .spiritRate = 50,
                             .power = 100, .multiplier = 150, .accuracy = 174, .element = ElementSpirit,
                             .gaugeAfter = 4000};
constexpr fx::Row kRow202 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 60, .magicRate = 150, .spiritRate = 50,
                             .power = 100, .multiplier = 350, .accuracy = 174, .element = ElementMagic,
                             .gaugeAfter = 4000};
constexpr fx::Row kRow203 = {.targetSide = SideOpposing, .scope = ScopeSpread, .spCost = 48, .attackRate = 175,
                             .magicRate = 175, .defenseRate = 50, .spiritRate = 50, .power = 100,
                             .multiplier = 200, .accuracy = 120, .gaugeAfter = 7000};
// The front row gets its raises from the status stage; the play lifts the reserve.
constexpr fx::Row kRow204 = {.scope = ScopeAll, .spCost = 112, .accuracy = 99999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 20}, {BuffSpirit, 20}}), .gaugeAfter = 4000};
constexpr fx::Row kRow205 = {.scope = ScopeAll, .spCost = 112, .accuracy = 99999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, 20}, {BuffMagic, 20}}), .gaugeAfter = 3500};

// ---- Spell 201: four comets ---------------------------------------------------------------

constexpr int kLast201 = 100;
// Comets {age, x, y, speed, degrees}; trail sparks {age, x, y, degrees, kind}
// are records 30-129 of the same five words.
constexpr int kCometWords = 5, kComets = 10, kCometLife = 40;
// At five words a record the ten comets end at word 49 and the trail runs from 150 to 649, so the
// pools cannot overlap.
constexpr int kTrailBase = 150, kTrails = 100, kTrailLife = 30;
struct CometStart {
  int frame, x, degrees;
};
// Row i starts comet i, and the parity of i picks its pictures. The sound cues in Play repeat
// these frames by hand.
constexpr CometStart kComets201[4] = {{30, 400, 128}, {40, 240, 45}, {50, 360, 106}, {60, 270, 40}};

}  // namespace spells_char20

CSpell201::CSpell201(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(201), spells_char20::kRow201);
  fx::ClearWork(*this, kSpellWorkSize);
  // Two sets of four in matching order: even comets use 0 to 3 and odd ones 4 to 7, as head, halo
  // and two trail pictures.
  fx::LoadImages(*this, {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell380_Graph1.png",
                         "img/Spell_Spell381_Graph2.png", "img/Spell_Spell10_Graph1.png",
                         "img/Spell_Spell21_Graph4.png", "img/Spell_Spell201_Graph5.png",
                         "img/Spell_Spell201_Graph6.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {"wav/cursor25.wav", "wav/gun11.wav", "wav/power36.wav"});
}

int CSpell201::Play(int f) {
  using namespace spells_char20;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast201));
  const fx::Pool comets = fx::MakePool(*this, 0, kCometWords, kComets);
  const fx::Pool trail = fx::MakePool(*this, kTrailBase, kCometWords, kTrails);
  for (int i = 0; i < 4; ++i) {
    if (f != kComets201[i].frame) continue;
    int* c = comets[i];
    c[0] = 1;
    c[1] = kComets201[i].x;
    c[2] = -60;
    c[3] = 80;
    c[4] = kComets201[i].degrees;
  }
  for (int i = 0; i < kComets; ++i) {
    int* c = comets[i];
    const int a = c[0];
    // The upper bound is needed because a finished comet stays at age 41 and is not set back to
    // zero.
    if (a < 1 || a > kCometLife) continue;
    const int head = i % 2 == 0 ? image[0] : image[4];
    const int halo = i % 2 == 0 ? image[1] : image[5];
    const double angle = fx::Radians(c[4]);
    // Still 260 at age 14, then down by 10 a frame to 0 at age 40, the last one drawn.
    Add(400 - 10 * a);
    Rot(c[1], c[2], 9 - 0.2 * a, angle, head);
    Rot(c[1], c[2], 9 - 0.2 * a, angle, head);
    Rot(c[1], c[2], 2.5, angle, halo);
    c[0] = a + 1;
    // The test allows 100 pixels beyond the 640 by 480 screen. Past that a comet stops moving and
    // shedding sparks but still ages.
    if (c[1] > -100 && c[1] < 740 && c[2] > -100 && c[2] < 580) {
      c[1] += fx::StepX(c[3], c[4]);
      c[2] += fx::StepY(c[3], c[4]);
      // With up to 40 degrees added, the headings fall within 20 degrees of square to the path,
      // one on each side.
      const int turns[2] = {70, -110};
      for (int turn : turns) {
        // Only words 1 to 4 are filled here; the draw loop needs an age of at least 1, which has
        // to come from SpawnFirstFree. A full pool drops the spark.
        int* t = trail.SpawnFirstFree();
        if (t == nullptr) continue;
        t[1] = c[1];
        t[2] = c[2];
        t[3] = c[4] + turn + RandomUpTo(40);
        t[4] = i % 2;
      }
    }
  }
  for (int i = 0; i < kTrails; ++i) {
    int* t = trail[i];
    const int a = t[0];
    if (a < 1 || a > kTrailLife) continue;
    const bool odd = t[4] == 1;
    Add(300 - 10 * a);
    Rot(t[1], t[2], 2.0, 0.0, odd ? image[7] : image[3]);
    Rot(t[1], t[2], 4 - 0.1 * a, fx::Radians(t[3]), odd ? image[6] : image[2]);
    t[0] = a + 1;
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 50, {0});
  fx::Cue(*this, f, 40, {1});
  fx::Cue(*this, f, 60, {1});
  fx::CueEvery(*this, f, 30, 60, 10, {2});
  return fx::EndFrame(f, kLast201);
}

// ---- Spell 202: particles drawn to the centre, then a burst ----------------------------------

namespace spells_char20 {

constexpr int kLast202 = 130;
// Converging particles {age, x, y (hundredths), dx, dy, aim, picture slot}.
constexpr int kDrawWords = 7, kDrawn = 300, kDrawnLife = 20;
// Burst particles {age, x, y, degrees, speed}.
constexpr int kBurstWords202 = 5, kBurst202 = 240;
constexpr int kBurstFrame = 80;

}  // namespace spells_char20

CSpell202::CSpell202(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(202), spells_char20::kRow202);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell49_Graph3.png"});
  static constexpr fx::CellRect kCells[] = {{0, 0, 40, 40},   {40, 0, 40, 40},  {80, 0, 40, 40},
                                            {120, 0, 40, 40}, {160, 0, 40, 40}, {200, 0, 40, 40}};
  // The sheet is picture 0, its six cells become 1 to 6 and the next two files 7 and 8. Play uses
  // those numbers, so the three calls must keep their order.
  fx::AddCells(*this, 0, kCells);
  fx::AddImages(*this, {"img/Spell_Spell69_Graph1.png", "img/Spell_Spell382_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル14"), fx::SoundT("_gun002"), fx::SoundT("_laser000"),
                         "wav/shoot08.wav"});
}

int CSpell202::Play(int f) {
  using namespace spells_char20;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast202));
  // Five particles start on each of frames 30 to 60, 155 in all against room for 300. One started
  // on frame 60 has its twentieth and last draw on 79, right before the burst.
  if (f >= 30 && f < kBurstFrame) {
    const fx::Pool drawn = fx::MakePool(*this, 0, kDrawWords, kDrawn);
    for (int n = 0; f <= 60 && n < 5; ++n) {
      int* r = drawn.SpawnFirstFree();
      if (r == nullptr) break;
      r[1] = (RandomUpTo(840) - 100) * 100;
      r[2] = (RandomUpTo(580) - 50) * 100;
      r[6] = 1 + RandomUpTo(5);
      r[5] = fx::Degrees(std::atan2(24000.0 - r[2], 32000.0 - r[1]));
      // Steps are in hundredths of a pixel: a twentieth of the distance on each axis, scaled by
      // the aim. Level with the centre and 320 pixels to its left, dx is 32000 / 20 * cos 0 =
      // 1600, or 16 pixels, and twenty steps arrive.
      r[3] = static_cast<int>(std::cos(fx::Radians(r[5])) * (std::abs(r[1] - 32000) / 20));
      r[4] = static_cast<int>(std::sin(fx::Radians(r[5])) * (std::abs(r[2] - 24000) / 20));
    }
    for (int i = 0; i < kDrawn; ++i) {
      int* r = drawn[i];
      const int a = r[0];
      if (a < 1 || a > kDrawnLife) continue;
      Add(255 - 12 * a);
      Rot(r[1] / 100, r[2] / 100, 1 - 0.04 * a, fx::Radians(r[5]), image[r[6]]);
      r[1] += r[3];
      r[2] += r[4];
      r[0] = a + 1;
      // Moves to the next cell at every fifth age and wraps from 6 to 1, because 0 is the whole
      // sheet.
      if (r[0] % 5 == 0 && ++r[6] == 7) r[6] = 1;
    }
  }
  // Drops the 7-word records before the same words are laid out as 5-word burst records. It must
  // stay ahead of the fill below, which it would otherwise erase.
  if (f == kBurstFrame) fx::ClearWork(*this, kSpellWorkSize);
  if (f >= kBurstFrame) {
    const int d = f - kBurstFrame;
    for (int i = 0; i < 20; ++i) {
      Add(255 - 10 * d);
      Rot(320, 240, 5 - 0.2 * d, fx::Radians(90 + 9 * i), image[8]);
    }
    const fx::Pool burst = fx::MakePool(*this, 0, kBurstWords202, kBurst202);
    if (f == kBurstFrame) {
      for (int i = 0; i < kBurst202; ++i) {
        int* r = burst[i];
        r[0] = 1;
        r[1] = 320;
        r[2] = 240;
        // Forty steps of nine degrees make a full circle, and each circle has one speed: particles
        // 0 to 39 get 10, 40 to 79 get 18, and the sixth circle gets 50.
        r[3] = 9 * i;
        r[4] = 10 + 8 * (i / 40);
      }
    }
    for (int i = 0; i < kBurst202; ++i) {
      int* r = burst[i];
      if (r[0] < 1) continue;
      Add(255);
      Rot(r[1], r[2], 1.8, 0.0, image[7]);
      ++r[0];
      fx::StepRecord(r);
    }
    fx::Flash(*this, 150 - 10 * d, 1);
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, kBurstFrame, {1, 2, 3});
  return fx::EndFrame(f, kLast202);
}

// ---- Spell 203: blades sweeping in from both sides -------------------------------------------

namespace spells_char20 {

constexpr int kLast203 = 100;
// Blades {age, x, y, degrees}; sparks {age, x, y, degrees, speed, brightness, fade}.
constexpr int kBladeWords = 4, kBlades = 20;
constexpr int kSparkWords203 = 7;
// The blades use words 0 to 79, the small sparks 100 to 1849 and the large ones 2000 to 5499;
// larger counts must fit these gaps.
constexpr int kSmallBase = 100, kSmall = 250, kLargeBase = 2000, kLarge = 500;

// `count` sparks about (x, y) along `degrees`, speed lo + R(lo), fade fadeLo + R(fadeLo).
void SpawnBladeSparks(const fx::Pool& pool, int count, int x, int y, int degrees, int lo, int fadeLo) {
  for (int n = 0; n < count; ++n) {
    int* r = pool.SpawnFirstFree();
    if (r == nullptr) return;
    r[1] = x + 40 - RandomUpTo(80);
    r[2] = y + 40 - RandomUpTo(80);
    r[3] = degrees;
    r[4] = lo + RandomUpTo(lo);
    r[5] = 255;
    r[6] = fadeLo + RandomUpTo(fadeLo);
  }
}

// Moves a blade spark and dims it.
void AgeBladeSpark(int* r) {
  ++r[0];
  r[1] += fx::StepX(r[4], r[3]);
  r[2] += fx::StepY(r[4], r[3]);
  // Brightness, not age, ends a spark: the draw loops skip it at 1 or less. With a fade of 6 it is
  // drawn 43 times, from 255 down to 3.
  r[5] -= r[6];
}

}  // namespace spells_char20

CSpell203::CSpell203(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(203), spells_char20::kRow203);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell382_Graph3.png", "img/Spell_Spell330_Graph2.png",
                         "img/Spell_Spell81_Graph3.png", "img/Spell_Spell16_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", fx::SoundT("_slash003"), fx::SoundT("_sonic001")});
}

int CSpell203::Play(int f) {
  using namespace spells_char20;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast203));
  const fx::Pool blades = fx::MakePool(*this, 0, kBladeWords, kBlades);
  const fx::Pool small = fx::MakePool(*this, kSmallBase, kSparkWords203, kSmall);
  const fx::Pool large = fx::MakePool(*this, kLargeBase, kSparkWords203, kLarge);
  const bool spawn = fx::OnStep(f, 30, 80, 5);
  if (spawn) {
    if (int* r = blades.SpawnFirstFree()) {
      // The record's index, from the pointer distance in words. Blades are not freed, so the index
      // grows with each start and its parity swaps the side.
      const int n = static_cast<int>(r - blades[0]) / kBladeWords;
      r[2] = 140 + RandomUpTo(200);
      const int roll = RandomUpTo(40);
      // Even blades enter from the left, within 20 degrees of 0; odd ones enter from the right,
      // within 20 degrees of 180.
      r[1] = n % 2 == 0 ? -160 : 800;
      r[3] = n % 2 == 0 ? roll - 20 : roll + 160;
    }
  }
  for (int i = 0; i < kBlades; ++i) {
    int* r = blades[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(600 - 30 * a);
    Rot(r[1], r[2], 9 - 0.4 * a, fx::Radians(r[3] + 90), image[0]);
    Add(255);
    Rot(r[1], r[2], 3.2, fx::Radians(r[3]), image[1]);
    r[0] = a + 1;
    r[1] += fx::StepX(100, r[3]);
    r[2] += fx::StepY(100, r[3]);
    // True once per blade, right after its first step, so the sparks start around x -60 or 700,
    // just outside the screen.
    if (r[0] == 2) {
      SpawnBladeSparks(small, 6, r[1], r[2], r[3], 10, 6);
      SpawnBladeSparks(large, 18, r[1], r[2], r[3], 25, 8);
    }
  }
  for (int i = 0; i < kSmall; ++i) {
    int* r = small[i];
    if (r[0] < 1 || r[5] <= 1) continue;
    Add(r[5]);
    Rot(r[1], r[2], 2.0, 0.1 * r[0], image[2]);
    AgeBladeSpark(r);
  }
  for (int i = 0; i < kLarge; ++i) {
    int* r = large[i];
    if (r[0] < 1 || r[5] <= 1) continue;
    Add(r[5]);
    Rot(r[1], r[2], 0.6, 0.0, image[2]);
    Rot(r[1], r[2], 0.6, 0.0, image[2]);
    AgeBladeSpark(r);
  }
  fx::CueEvery(*this, f, 30, 80, 5, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast203);
}

// ---- Spells 204 and 205: circles turning on the party's side ---------------------------------

namespace spells_char20 {

constexpr int kLastCircles = 120;
constexpr int kSparkWords204 = 6, kSparks204 = 500;
constexpr fx::Spiral kCircleSpiral = {400, 400, 1, 8};
constexpr int kReserveRaise = 15;

// The turning circles, the glow and the spiralling sparks of 204 and 205;
// on the last frame every standing reserve member's two modifiers rise.
int PlayCircles(CSpell& s, int f, int buffA, int buffB) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kLastCircles));
  if (f >= 30) {
    // Climbs by 10 a frame, passing 255 at frame 56, then restarts from 255 at frame 100 and falls
    // to 15 at frame 120.
    const int law = f < 100 ? 10 * (f - 30) : 255 - 12 * (f - 100);
    const float d = static_cast<float>(f - 30);
    const float t = static_cast<float>(f);
    Add(law);
    fx::Quad(s.image[0], 165.0f, 400.0f, 430.0f, 0.12f * t, 1.0f, 0.3f);
    Add(law);
    fx::Quad(s.image[0], 165.0f, 400.0f, 400.0f, -0.12f * t, 1.5f, 0.5f);
    Add(law);
    // This pair rises and widens with d: by frame 120 the first has gone from y 430 to 70 and from
    // width 1 to 2.8.
    fx::Quad(s.image[3], 120.0f, 400.0f, 430.0f - 4 * d, 0.12f * t, 1.0f + 0.02f * d, 0.3f + 0.006f * d);
    Add(law);
    fx::Quad(s.image[3], 120.0f, 400.0f, 400.0f - 5 * d, -0.1f * t, 1.5f + 0.03f * d, 0.5f + 0.01f * d);
    Add(f < 80 ? 10 * (f - 30) : 255 - 8 * (f - 80));
    Rot(400, 240, 1 + 0.1 * (f - 30), 1.57, s.image[2]);
  }
  const fx::Pool sparks = fx::MakePool(s, 0, kSparkWords204, kSparks204);
  if (f >= 30 && f <= 79) {
    for (int n = 0; n < 5; ++n) {
      // Word 9999 only holds the random angle between the two calls; the spark pool ends at word
      // 2999, well below it.
      s.work[9999] = RandomUpTo(359);
      fx::StartSpiralSpark(sparks, kCircleSpiral, s.work[9999]);
    }
  }
  fx::DrawSpiralSparks(sparks, kCircleSpiral, s.image[1]);
  fx::Cue(s, f, 30, {0, 1, 2, 3});
  // Runs on the last frame alone, so a play cut short gives the reserve nothing, and a repeated
  // last frame would raise it twice.
  if (f == kLastCircles) {
    for (int slot = kFrontSlots; slot < kPartySlots; ++slot) {
      if (s.battle->party->formation[slot] == kEmptySlot) continue;
      for (int b : {buffA, buffB}) {
        int& m = s.battle->partyBuff[slot][b];
        m += kReserveRaise;
        // The cap turns 90 into 100, not 105.
        if (m > 100) m = 100;
      }
    }
  }
  return fx::EndFrame(f, kLastCircles);
}

}  // namespace spells_char20

CSpell204::CSpell204(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(204), spells_char20::kRow204);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell5_Graph0.png", "img/Spell_Spell3_Graph13.png", "img/Spell_Spell8_Graph0.png",
                         "img/Spell_Spell67_Graph0.png"});
  fx::LoadSounds(*this, {"wav/01.wav", "wav/00.wav", fx::SoundT("_power001"), "wav/power04.wav"});
}

int CSpell204::Play(int f) { return spells_char20::PlayCircles(*this, f, BuffDefense, BuffSpirit); }

CSpell205::CSpell205(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(205), spells_char20::kRow205);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell205_Graph0.png", "img/Spell_Spell21_Graph0.png",
                         "img/Spell_Spell21_Graph4.png", "img/Spell_Spell205_Graph3.png"});
  fx::LoadSounds(*this, {"wav/01.wav", fx::SoundM("-属性-炎01"), fx::SoundT("_power001"), fx::SoundM("-属性-炎08")});
}

int CSpell205::Play(int f) { return spells_char20::PlayCircles(*this, f, BuffAttack, BuffMagic); }
