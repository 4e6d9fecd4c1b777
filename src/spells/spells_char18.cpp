/*
 * Plays four party spells, each as a function of a frame number. A constructor hands its row to
 * fx::Setup, clears the work array and loads pictures and sounds; Play then draws the backdrop,
 * starts and moves particles, cues sounds and returns EndFrame's result. Glows and circles are
 * worked out afresh from the frame, but particles live in pools laid over the work array and carry
 * over from call to call. Play therefore expects each frame once and in rising order: skipping
 * frame 60, for instance, would lose a whole burst.
 */
#include "spells/spells_char18.h"

#include <cmath>

#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char18 {

// Fields a row doesn't name keep their defaults, and C++ wants the named ones in the order fx::Row
// declares them. This row covers the whole opposing side and carries an evasion change of -50.
constexpr fx::Row kRow91 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 46, .magicRate = 180, .spiritRate = 50,
                            .power = 100, .multiplier = 180, .accuracy = 180, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffEvasion, -50}}), .element = ElementSpirit, .gaugeAfter = 3500};
// The one row of these four with no statusPhase: it names no buff or ailment.
constexpr fx::Row kRow92 = {.targetSide = SideOpposing, .scope = ScopeSpread, .spCost = 66, .magicRate = 200, .spiritRate = 50,
                            .power = 100, .multiplier = 200, .accuracy = 180, .element = ElementNone,
                            .gaugeAfter = 4500};
// The ailment values of -1 travel in the row, but lowered attributes are handled apart, by
// LiftPenalties on Play's last frame.
constexpr fx::Row kRow93 = {.scope = ScopeOne, .spCost = 48, .magicRate = -100, .power = 100, .multiplier = 100,
                            .accuracy = 99999, .statusPhase = 1, .poison = -1, .paralysis = -1, .silence = -1,
                            .gaugeAfter = 2500};
// Six attributes take +35 each, for the one party member whose slot Play looks up.
constexpr fx::Row kRow94 = {.scope = ScopeOne, .spCost = 68, .accuracy = 9999, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffAttack, 35},
                                               {BuffDefense, 35},
                                               {BuffMagic, 35},
                                               {BuffSpirit, 35},
                                               {BuffAgility, 35},
                                               {BuffEvasion, 35}}),
                            .gaugeAfter = 3500};

// Fliers: age, x, y, angle in degrees, speed.
constexpr int kFlierWords = 5;

}  // namespace spells_char18

// ---- Spell 91: two magic circles burst into rings of stars ----------------------------------------------

namespace spells_char18 {

// Goes to both StandardDim and EndFrame, so the backdrop and the end of the spell move together.
constexpr int kLast91 = 120;
constexpr int kStars91 = 144;
constexpr ScreenPos kCircles91[2] = {{160, 80}, {480, 80}};
// Radians per frame, multiplied by the frame number. Play flips the sign for the right-hand circle
// so that the pair mirror each other.
constexpr double kCircleTurns91[3] = {0.06, 0.08, -0.07};

}  // namespace spells_char18

CSpell91::CSpell91(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(91), spells_char18::kRow91);
  fx::ClearWork(*this, kSpellWorkSize);
  // Play picks pictures by index, so this order has to match its uses of image[0] to image[3].
  fx::LoadImages(*this, {"img/Spell_Spell46_Graph0.png", "img/Spell_Spell8_Graph0.png", "img/Spell_Spell10_Graph0.png",
                         "img/Spell_Spell360_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundT("_power000"), fx::SoundT("_laser000"), "wav/warp02.wav", "wav/warp01.wav"});
}

int CSpell91::Play(int f) {
  using namespace spells_char18;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast91));
  if (f >= 30) {
    // Full light to frame 59; then 735 - 8 x f carries on from 255 at frame 60 and runs out by 92,
    // while the circles swell by 0.1 a frame.
    Add(f <= 59 ? 255 : 735 - 8 * f);
    const double scale = f <= 59 ? 0.6 : 0.6 + 0.1 * (f - 60);
    for (int side = 0; side < 2; ++side) {
      const ScreenPos c = kCircles91[side];
      for (double turn : kCircleTurns91) Rot(c.x, c.y, scale, (side == 0 ? turn : -turn) * f, image[0]);
    }
  }
  if (f >= 30 && f <= 49) {
    // Over these 20 frames the quarter-turned picture shrinks from scale 5.0 to 1.2 while the one
    // on the circles grows from 0.4 to 2.3, both dimming.
    Add(255 - 12 * (f - 30));
    Rot(160, 240, 5.0 - 0.2 * (f - 30), 1.57, image[1]);
    Rot(480, 240, 5.0 - 0.2 * (f - 30), 1.57, image[1]);
    Add(255 - 15 * (f - 30));
    for (const ScreenPos& c : kCircles91) Rot(c.x, c.y, 0.4 + 0.1 * (f - 30), 0.0, image[2]);
  }
  // The light closes on each centre and comes out the far side: negative scales from frame 61.
  if (f >= 30) {
    Add(8 * (f - 30));
    for (const ScreenPos& c : kCircles91) Rot(c.x, c.y, 18.2 - 0.6 * (f - 30), 0.0, image[2]);
  }
  const fx::Pool stars = fx::MakePool(*this, 0, kFlierWords, kStars91);
  // The left ring takes records 0-35 and the right ring 36-71, so neither overwrites the other.
  // Testing for exactly frame 60 keeps the rings from being started again.
  if (f == 60) {
    fx::SpawnStarRing(stars, 0, 36, 160, 80, 50, 90, 26);
    fx::SpawnStarRing(stars, 36, 36, 480, 80, 50, -90, 26);
  }
  fx::DrawFliers(stars, 0.25, 0.03, image[3]);
  if (f >= 30 && f <= 49) fx::Flash(*this, 100 - 5 * (f - 30), 1);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 60, {1, 2, 3});
  return fx::EndFrame(f, kLast91);
}

// ---- Spell 92: two volleys of crossing beams ------------------------------------------------------------

namespace spells_char18 {

constexpr int kLast92 = 80;
constexpr int kBeams92 = 100;

// Claims a free record, or drops the beam when there is none. Word 0, the age, is not written here
// although Play draws only records aged 1 or more, so SpawnFirstFree has to have set it.
void SpawnBeam(const fx::Pool& p, int x, int y, int angle) {
  int* r = p.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = x;
  r[2] = y;
  r[3] = angle;
  r[4] = 60;
}

}  // namespace spells_char18

CSpell92::CSpell92(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(92), spells_char18::kRow92);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell360_Graph0.png", "img/Spell_Spell8_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundT("_laser002"), "wav/warp02.wav", "wav/warp01.wav", fx::SoundT("_laser000")});
}

int CSpell92::Play(int f) {
  using namespace spells_char18;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast92));
  const fx::Pool beams = fx::MakePool(*this, 0, kFlierWords, kBeams92);
  // Each beam starts 60 pixels right of the one before: x is -500 at frame 30 and -440 at 32. One
  // volley enters from below at y 600, the other eight frames later from above at -240. That makes
  // at most 48 beams by frame 80, within the 100 records.
  if (fx::OnStep(f, 30, kLast92, 2)) SpawnBeam(beams, 30 * (f - 30) - 500, 600, -35);
  if (fx::OnStep(f, 38, kLast92, 2)) SpawnBeam(beams, 30 * (f - 38) - 500, -240, 35);
  for (int i = 0; i < kBeams92; ++i) {
    int* r = beams[i];
    const int a = r[0];
    if (a < 1) continue;
    const double angle = fx::Radians(r[3]);
    Add(255);
    Rot(r[1], r[2], 1.0, angle, image[0]);
    // The flare on the beam is down to 5 at age 10 and below zero at 11, before its scale turns
    // negative at 13.
    Add(255 - 25 * a);
    Rot(r[1], r[2], 5 - 0.4 * a, angle, image[1]);
    ++r[0];
    fx::StepRecord(r);
  }
  // Sounds keep each volley's own two-frame beat but stop at frame 60, while beams go on starting.
  fx::CueEvery(*this, f, 30, 60, 2, {0, 1, 2});
  fx::CueEvery(*this, f, 38, 60, 2, {1, 2, 3});
  return fx::EndFrame(f, kLast92);
}

// ---- Spell 93: circles, a pillar and spiralling motes; the member's penalties lift ----------------------------

namespace spells_char18 {

constexpr int kLast93 = 120;
// Motes: age, x, y, angle in degrees, rise, spread. Word 9999 keeps the last angle rolled.
constexpr int kMoteWords93 = 6, kMotes93 = 500;
// The motes fill words 0-2999 (500 records of 6), so this word lies clear of them. The work array
// has to be longer than 9999 words.
constexpr int kLastAngle93 = 9999;

}  // namespace spells_char18

CSpell93::CSpell93(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(93), spells_char18::kRow93);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell93_Graph0.png", "img/Spell_Spell34_Graph0.png", "img/Spell_Spell8_Graph0.png"});
  fx::LoadSounds(*this, {"wav/00.wav", fx::SoundT("_power001"), fx::SoundM("-マジカル14"), fx::SoundM("-属性-炎03")});
}

int CSpell93::Play(int f) {
  using namespace spells_char18;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast93));
  const int slot = fx::TargetSlot(*this);
  const int px = fx::PartyPoint(slot).x;
  if (f >= 30) {
    Add(f < 100 ? 10 * (f - 30) : 255 - 12 * (f - 100));
    // The last two arguments flatten the circle to about a third of its width, so it seems to lie
    // on the floor; the opposite angle signs turn the two circles against each other.
    fx::Quad(image[0], 140.0f, static_cast<float>(px), 430.0f, static_cast<float>(0.12 * f), 1.0f, 0.3f);
    fx::Quad(image[0], 140.0f, static_cast<float>(px), 400.0f, static_cast<float>(-0.12 * f), 1.5f, 0.5f);
    Add(f < 80 ? 10 * (f - 30) : 895 - 8 * f);
    Rot(px, 240, 1 + 0.1 * (f - 30), 1.57, image[2]);
  }
  const fx::Pool motes = fx::MakePool(*this, 0, kMoteWords93, kMotes93);
  // Two motes a frame for 50 frames claim 100 records, well inside the 500.
  if (f >= 30 && f <= 79) {
    for (int n = 0; n < 2; ++n) {
      int* r = motes.SpawnFirstFree();
      if (r == nullptr) break;
      const int a = RandomUpTo(359);
      work[kLastAngle93] = a;
      const double rad = fx::Radians(a);
      r[1] = static_cast<int>(50 * std::cos(rad) + px);
      r[2] = static_cast<int>(50 * std::sin(rad) / 3 + 400);
      r[3] = a;
      r[4] = RandomUpTo(8) + 4;
      r[5] = RandomUpTo(8) + 2;
    }
  }
  for (int i = 0; i < kMotes93; ++i) {
    int* r = motes[i];
    if (r[0] < 1) continue;
    Add(255 - 8 * r[0]);
    Rot(r[1], r[2], 0.8, 0.0, image[1]);
    // The next position is worked out afresh from age and angle, not added to the last one. At
    // angle 0, spread 2 and rise 4, a mote reaching age 2 has a reach of 54 and goes to px + 54,
    // 392. The angle then gains 5 degrees, which makes the path a spiral.
    const int age = ++r[0];
    const double reach = age * r[5] + 50;
    const double rad = fx::Radians(r[3]);
    r[1] = static_cast<int>(std::cos(rad) * reach + px);
    r[2] = static_cast<int>(std::sin(rad) * reach / 3 + 400 - age * r[4]);
    r[3] += 5;
  }
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  // The count runs from BuffAttack to BuffEvasion inclusive, hence the + 1, and relies on the
  // attributes between them being numbered in one run.
  if (f == kLast93) fx::LiftPenalties(*this, slot, BuffAttack, BuffEvasion - BuffAttack + 1);
  return fx::EndFrame(f, kLast93);
}

// ---- Spell 94: the closing ring and sparks of seven colours ---------------------------------------------------

namespace spells_char18 {

constexpr int kLast94 = 100;
// Sparks from word 5000: age, x, y, dx, dy, colour 0-6.
constexpr int kSparkBase94 = 5000, kSparkWords94 = 6, kSparks94 = 150;

}  // namespace spells_char18

CSpell94::CSpell94(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(94), spells_char18::kRow94);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell33_Graph0.png", "img/Spell_Spell308_Graph2.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", "wav/01.wav", "wav/00.wav"});
}

int CSpell94::Play(int f) {
  using namespace spells_char18;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast94));
  const ScreenPos q = fx::PartyPoint(fx::TargetSlot(*this));
  if (f >= 30 && f <= 59) {
    // The ring closes from 1.6 to 0.44 by frame 59 and so meets the steady 0.4 ring that takes
    // over at 60.
    Add(5 * (f - 30));
    Rot(q.x, q.y, 1.6 - 0.04 * (f - 30), 0.0, image[0]);
  }
  if (f >= 60) {
    Add(255);
    Rot(q.x, q.y, 0.4, 0.0, image[0]);
    Add(255 - 10 * (f - 60));
    Rot(q.x, q.y, 0.4 + 0.02 * (f - 60), 0.0, image[0]);
  }
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase94, kSparkWords94, kSparks94);
  if (f == 60) {
    for (int i = 0; i < kSparks94; ++i) {
      int* r = sparks[i];
      // An age of zero marks a free record. Setting it to 1 lets the loop below draw the sparks in
      // this same frame.
      if (r[0] != 0) continue;
      r[0] = 1;
      r[1] = q.x;
      r[2] = q.y;
      r[3] = RandomUpTo(24) - 12;
      r[4] = RandomUpTo(24) - 12;
      r[5] = RandomUpTo(6);
    }
  }
  if (f >= 60) {
    for (int i = 0; i < kSparks94; ++i) {
      int* r = sparks[i];
      if (r[0] < 1) continue;
      // A spark is at age 41 on frame 100, so it still has light 50 when the spell ends.
      Add(255 - 5 * r[0]);
      fx::RainbowTint(r[5]);
      Rot(r[1], r[2], 1.0, 0.0, image[1]);
      ++r[0];
      r[1] += r[3];
      r[2] += r[4];
    }
    // The tint is set for each spark, so one reset after the loop keeps the last colour off later
    // drawing.
    fx::Untint();
  }
  fx::Cue(*this, f, 30, {0, 1, 3});
  fx::Cue(*this, f, 60, {2});
  return fx::EndFrame(f, kLast94);
}
