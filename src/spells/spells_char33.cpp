/*
 * Holds the figures and animations of eight battle spells. Each constructor hands a constant row
 * of costs, rates and modifiers to fx::Setup, clears the work array and loads pictures and sounds;
 * Play then draws a single frame. Moving things live in pools laid over the work array, in records
 * whose first word is an age, with under 1 meaning empty. Play must run once per frame in rising
 * order, since spawns and cues compare exact frame numbers and ages advance by one per call. The
 * last three spells share an opening sweep, which takes the first three picture indices.
 */
#include "spells/spells_char33.h"

#include <algorithm>

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/party_glows.h"
#include "spells/spells_boss376.h"

using fx::Add;
using fx::Radians;
using fx::Rot;
using fx::Sub;

namespace spells_char33 {

// Designated initializers have to follow the order in which fx::Row declares its fields, and a
// field left out keeps that struct's default. The four modifiers are negative, so this row lowers
// stats by 15 apiece on top of its damage figures.
constexpr fx::Row kRow266 = {
    .targetSide = SideOpposing, .scope = ScopeOne, .spCost = 48, .magicRate = 150, .spiritRate = 50, .power = 100,
    .multiplier = 250, .accuracy = 140, .statusPhase = 1,
    .buff = fx::Buffs({{BuffAttack, -15}, {BuffDefense, -15}, {BuffMagic, -15}, {BuffSpirit, -15}}),
    .element = ElementSpirit, .gaugeAfter = 5000};
// Same pattern as kRow266, aimed at the whole opposing side: 144 SP against 48, a multiplier of
// 350 against 250 and cuts of 25 against 15, with a gaugeAfter of 1500 where the other has 5000.
constexpr fx::Row kRow267 = {
    .targetSide = SideOpposing, .scope = ScopeAll, .spCost = 144, .magicRate = 150, .spiritRate = 50, .power = 100,
    .multiplier = 350, .accuracy = 160, .statusPhase = 1,
    .buff = fx::Buffs({{BuffAttack, -25}, {BuffDefense, -25}, {BuffMagic, -25}, {BuffSpirit, -25}}),
    .element = ElementSpirit, .gaugeAfter = 1500};
// Gives attackRate beside magicRate and defenseRate beside spiritRate, so both kinds of strength
// and both kinds of resistance count. The other damaging rows of this file have magicRate without
// attackRate.
constexpr fx::Row kRow268 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 92, .attackRate = 200, .magicRate = 200,
                             .defenseRate = 50, .spiritRate = 50, .power = 100, .multiplier = 150, .accuracy = 200,
                             .element = ElementMagic, .gaugeAfter = 4000};
constexpr fx::Row kRow269 = {.targetSide = SideOpposing, .scope = ScopeSpread, .spCost = 144, .magicRate = 300, .spiritRate = 50,
                             .power = 100, .multiplier = 150, .accuracy = 200, .element = ElementWind,
                             .gaugeAfter = 3000};
// Has no power, multiplier, rates or element, so its effect rests on the six raises of 75. With
// ScopeSelf the target slot that Play asks for is the caster's own.
constexpr fx::Row kRow270 = {.scope = ScopeSelf, .spCost = 88, .accuracy = 99999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, 75},
                                                {BuffDefense, 75},
                                                {BuffMagic, 75},
                                                {BuffSpirit, 75},
                                                {BuffAgility, 75},
                                                {BuffEvasion, 75}})};
constexpr fx::Row kRow271 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 168, .magicRate = 350, .power = 100,
                             .multiplier = 100, .accuracy = 99999999, .element = ElementMagic};
// The play also shifts the caster's own modifiers on its last frame.
constexpr fx::Row kRow272 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 80, .magicRate = 150, .spiritRate = 50,
                             .power = 100, .multiplier = 150, .accuracy = 99999999, .element = ElementHeat,
                             .gaugeAfter = 5000};
constexpr fx::Row kRow273 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 112, .magicRate = 150, .spiritRate = 50,
                             .power = 100, .multiplier = 300, .accuracy = 200, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffSpirit, -25}}), .element = ElementHeat, .gaugeAfter = 3000};

// The three pictures of character 34's openings, and the sweep they make on
// frames 0-59: one crossing leftwards, two rightwards.
void LoadSweep(CSpell& s) {
  // These become image[0] to image[2]. DrawSweep draws only the first two; image[2] is for the
  // plays, as the meteor of 271, the spark of 272 and the disc of each sun in 273. Call this
  // before fx::AddImages, whose pictures then start at image[3].
  fx::LoadImages(s, {"img2/Spell_Spell271_Graph0.png", "img2/Spell_Spell271_Graph1.png",
                     "img2/Spell_Spell271_Graph2.png"});
}

void DrawSweep(const CSpell& s, int f) {
  if (f > 59) return;
  // Strength climbs by 12 a frame to 240 on frame 20, then falls from 243 on frame 21 to 3 on
  // frame 41. The pictures move 10 pixels a frame, so on frame 30 image[0] is at x 340 and both
  // copies of image[1] are at x 300.
  Add(f <= 20 ? 12 * f : 255 - 12 * (f - 20));
  Rot(640 - 10 * f, 200, 1.0, 0.0, s.image[0]);
  Rot(10 * f, 120, 1.0, 0.0, s.image[1]);
  Rot(10 * f, 280, 1.0, 0.0, s.image[1]);
}

}  // namespace spells_char33

// ---- Spell 266: a ring turning both ways on one enemy, with bursts -----------------------------

namespace spells_char33 {
constexpr int kLast266 = 90;
}  // namespace spells_char33

// List order matters here and in the constructors below: a picture's place is its index in image,
// and a sound's place is the number given to fx::Cue. The pools in Play count on ClearWork having
// left their ages under 1, or stale records would be drawn.
CSpell266::CSpell266(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(266), spells_char33::kRow266);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell376_Graph0.png", "img/Spell_Spell376_Graph1.png", "img/Spell_Spell37_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp01_a.wav", fx::SoundT("_power000"), "wav/power36.wav", "wav/eco00.wav"});
}

int CSpell266::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_char33::kLast266));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  const int t = f - 30;
  if (f >= 30) {
    // The ring's strength rises by 15 a frame, passing 255 on frame 47 and reaching 735 on frame
    // 79, so it is at full for a long stretch. Frame 80 restarts from 255 and the fall of 25 a
    // frame leaves 5 on frame 90, the last.
    const int c = f <= 79 ? 15 * t : 255 - 25 * (f - 80);
    Add(c);
    Rot(e.x, e.y, 1.5, Radians(5 * t), image[0]);
    Rot(e.x, e.y, 1.5, Radians(-5 * t), image[0]);
    // The subtractive pair goes over the additive one at two thirds of its size, so the middle of
    // the ring darkens while its rim stays bright.
    Sub(c);
    Rot(e.x, e.y, 1.0, Radians(-5 * t), image[0]);
    Rot(e.x, e.y, 1.0, Radians(5 * t), image[0]);
  }
  const fx::Pool bursts = fx::MakePool(*this, 0, 6, 10);
  // t % 9 is also 0 on frame 30 and for negative t such as -9, hence the lower bound of 31. That
  // leaves frames 39, 48, 57, 66, 75 and 84, six bursts for ten records.
  const bool burstFrame = f >= 31 && t % 9 == 0;
  if (burstFrame) fx::StartRingSpark(bursts, e.x, e.y, 140, 14);
  for (int i = 0; i < bursts.count; ++i) {
    int* r = bursts[i];
    const int a = r[0];
    if (a < 1) continue;
    const double size = r[4] / 100.0, grow = 0.5 * a + 0.5, turn = Radians(r[3]);
    // All four strengths reach 0 at age 10. Each glow is drawn additively at full scale and then
    // subtracted at 0.7 of it, which leaves a bright border around a dark core. No age is set back
    // to 0 here; six bursts fit the pool without reuse.
    Add(300 - 30 * a);
    Rot(r[1], r[2], size, 0.0, image[1]);
    Add(400 - 40 * a);
    Rot(r[1], r[2], grow, turn, image[2]);
    Sub(300 - 30 * a);
    Rot(r[1], r[2], size * 0.7, 0.0, image[1]);
    Sub(400 - 40 * a);
    Rot(r[1], r[2], grow * 0.7, turn, image[2]);
    r[0] = a + 1;
    r[4] += r[5];
  }
  fx::Cue(*this, f, 30, {0});
  // Passing f as the trigger frame too makes the cue fire at once, in step with the burst just
  // started.
  if (burstFrame) fx::Cue(*this, f, f, {1, 2, 3});
  return fx::EndFrame(f, spells_char33::kLast266);
}

// ---- Spell 267: a seal turning in the centre, with bursts --------------------------------------

namespace spells_char33 {
constexpr int kLast267 = 120;
}  // namespace spells_char33

CSpell267::CSpell267(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(267), spells_char33::kRow267);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell377_Graph0.png", "img/Spell_Spell377_Graph1.png", "img/Spell_Spell69_Graph2.png",
                         "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp01_a.wav", fx::SoundT("_power000"), "wav/power36.wav", "wav/eco00.wav",
                         fx::SoundM("-属性-闇01"), fx::SoundM("-マジカル02")});
}

int CSpell267::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_char33::kLast267));
  const int t = f - 30;
  if (f >= 30) {
    // Held at 128, half strength, until frame 109, then down by 12 a frame from 110 to end at 8 on
    // frame 120.
    const int c = f <= 109 ? 128 : 128 - 12 * (f - 110);
    const double turn = Radians(9 * t);
    Add(c);
    // Each angle is listed twice on purpose: at half strength a picture laid down two times adds
    // up to a bright one. The outer layers grow by 0.03 a frame and the dark inner ones by 0.02,
    // so the bright rim widens; on frame 120 the scales are 4.2 and 2.8.
    for (double angle : {turn, -turn, turn, -turn}) Rot(320, 240, 1.5 + 0.03 * t, angle, image[0]);
    for (double angle : {turn, -turn}) Rot(320, 240, 1.75 + 0.03 * t, angle, image[0]);
    Sub(c);
    for (double angle : {-turn, turn, -turn, turn}) Rot(320, 240, 1 + 0.02 * t, angle, image[0]);
    for (double angle : {-turn, turn}) Rot(320, 240, 1.25 + 0.02 * t, angle, image[0]);
  }
  const fx::Pool bursts = fx::MakePool(*this, 0, 6, 30);
  // Fourteen bursts at most, on frames 35 to 100 in steps of five, against thirty records. The
  // same flag drives the spawn and the sounds, so the two cannot drift apart.
  const bool burstFrame = fx::OnStep(f, 35, 100, 5);
  if (burstFrame) fx::StartRingSpark(bursts, 320, 240, 150, 20);
  fx::DrawRingSparks(bursts, true, image[1], image[2]);
  fx::Cue(*this, f, 30, {5});
  if (burstFrame) fx::Cue(*this, f, f, {0, 1, 2, 3, 4});
  return fx::EndFrame(f, spells_char33::kLast267);
}

// ---- Spell 268: orbs, flashes and a shattering centre --------------------------------------------

namespace spells_char33 {

constexpr int kLast268 = 150;
// One frame number ties together the fragments, the last six orbs and the closing cue; the last
// flash row repeats it as a literal 106 and has to be changed with it.
constexpr int kShatter = 106;
// Fragments {age, x, y, dx, dy, degrees, spin, size, growth, strength,
// fade, cell} from work[1200]; orbs {age, x, y, size in tenths, degrees,
// picture} from work[0], written by number.
constexpr int kFragmentBase = 1200, kFragmentWords = 12, kFragments = 30, kFirstFragmentCell = 4;
// Twelve records of six words use work[0] to work[71], well below the fragments at work[1200],
// which run up to work[1559].
constexpr int kOrbWords = 6, kOrbs = 12;
// Four strips of 120 by 200 cut side by side from picture 3. The four loaded pictures hold indices
// 0 to 3, so the strips follow from index 4, which is kFirstFragmentCell.
constexpr fx::CellRect kShards268[4] = {{0, 0, 120, 200}, {120, 0, 120, 200}, {240, 0, 120, 200}, {360, 0, 120, 200}};

// Writes all six words, age included, so it can be used on a numbered record without asking the
// pool for a free one. Size is in tenths, so the smallest orb is drawn at 0.5, and the last word
// picks between image[0] and image[1].
void RandomOrb(int* r) {
  r[0] = 1;
  r[1] = 120 + RandomUpTo(440);
  r[2] = 80 + RandomUpTo(320);
  r[3] = 5 + RandomUpTo(5);
  r[4] = RandomUpTo(359);
  r[5] = RandomUpTo(1);
}

// The flashes: {first frame, last frame, start, fall a frame}.
struct Flash268 {
  int first, last, top, fall;
};
// Neighbouring rows share frames 76 and 86, where both match. That is harmless to the picture's
// strength: the earlier row has come down to 80 - 8 * 10 = 0 just as the next begins at 80.
constexpr Flash268 kFlashes268[5] = {{30, 50, 128, 8}, {66, 76, 80, 8}, {76, 86, 80, 8}, {86, 96, 80, 8},
                                     {106, 126, 128, 6}};

}  // namespace spells_char33

CSpell268::CSpell268(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(268), spells_char33::kRow268);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell403_Graph0.png", "img/Spell_Spell403_Graph1.png", "img/Spell_Spell16_Graph0.png",
                         "img/Spell_Spell194_Graph0.png"});
  fx::AddCells(*this, 3, spells_char33::kShards268);
  fx::LoadSounds(*this, {"wav/crash25r.wav", "wav/warp01_a.wav", "wav/氷破壊.wav", fx::SoundM("-マジカル13"),
                         fx::SoundM("-属性-闇02"), fx::SoundM("-属性-闇01"), "wav/freeze04_0.wav",
                         fx::SoundT("_power000")});
}

int CSpell268::Play(int f) {
  using namespace spells_char33;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast268));
  const fx::Pool fragments = fx::MakePool(*this, kFragmentBase, kFragmentWords, kFragments);
  // Shattering before drawing puts the fragments on screen on frame 106 itself rather than one
  // frame later.
  if (f == kShatter) fx::ShatterShards(fragments);
  fx::DrawShards(*this, fragments, kFirstFragmentCell);
  const fx::Pool orbs = fx::MakePool(*this, 0, kOrbWords, kOrbs);
  // Orbs are placed by fixed record number: 0 to 2 here, 3 to 5 on frames 66, 76 and 86, and 6 to
  // 11 at the shatter. Each record is filled once, so none is freed and each orb stays up until
  // the end.
  if (f == 30) {
    for (int i = 0; i < 3; ++i) RandomOrb(orbs[i]);
  }
  if (f == 66) RandomOrb(orbs[3]);
  if (f == 76) RandomOrb(orbs[4]);
  if (f == 86) RandomOrb(orbs[5]);
  if (f == kShatter) {
    // The centre orb is set by hand: upright, picture 0, at 12 tenths of its size, larger than the
    // random orbs around it.
    int* c = orbs[6];
    c[0] = 1;
    c[1] = 320;
    c[2] = 240;
    c[3] = 12;
    c[4] = 0;
    c[5] = 0;
    for (int i = 7; i < kOrbs; ++i) RandomOrb(orbs[i]);
  }
  for (int i = 0; i < kOrbs; ++i) {
    int* r = orbs[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(255);
    Rot(r[1], r[2], r[3] / 10.0, Radians(r[4]), image[r[5]]);
    // A short glow opens with each orb, widening by a whole scale step a frame while it fades: 240
    // at age 1, 0 at age 17. The orb beneath keeps its full strength.
    Add(255 - 15 * a);
    Rot(r[1], r[2], a + 0.5, 0.0, image[2]);
    r[0] = a + 1;
  }
  for (const Flash268& l : kFlashes268)
    if (f >= l.first && f <= l.last) fx::Flash(*this, l.top - l.fall * (f - l.first), 1);
  fx::Cue(*this, f, 30, {0, 1, 3, 4, 5});
  for (int at : {66, 76, 86}) fx::Cue(*this, f, at, {0, 1, 5});
  fx::Cue(*this, f, kShatter, {0, 1, 2, 5, 6, 7});
  return fx::EndFrame(f, kLast268);
}

// ---- Spell 269: fliers striking three times in lightning dashes ----------------------------------

namespace spells_char33 {

constexpr int kLast269 = 190;
// Its level dash is the smaller one, and there is only one.
constexpr FlierDash kLevelDash269 = {8.0, 3.0, 6.0, 0.5};

}  // namespace spells_char33

CSpell269::CSpell269(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(269), spells_char33::kRow269);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell380_Graph1.png", "img/Spell_Spell3_Graph13.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", fx::SoundT("_laser000"), fx::SoundT("_laser002"),
                         fx::SoundT("_metalhit001")});
}

int CSpell269::Play(int f) {
  using namespace spells_char33;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast269));
  const fx::Pool bolts = fx::MakePool(*this, 0, 4, 10);
  // The window from 30 to 75 in steps of five gives ten start frames, the same number as there are
  // records in the pool. Widening the window calls for more records.
  SpawnFlier(bolts, f, 30, 75, 5);
  for (int i = 0; i < bolts.count; ++i) {
    int* r = bolts[i];
    if (r[0] < 1) continue;
    // The age is advanced after the strike is drawn, so a flier gets a frame at age 1. Skipping
    // that step would freeze it at one point of its flight.
    FlierStrikes(*this, r, 1, kLevelDash269);
    r[0] += 1;
  }
  // The sounds go on until frame 155, eighty frames after the last start, because fliers already
  // under way are still striking.
  fx::CueEvery(*this, f, 30, 155, 5, {0, 1, 2, 3, 4});
  return fx::EndFrame(f, kLast269);
}

// ---- Spell 270: two squares turning under the caster and a rising swirl ---------------------------

namespace spells_char33 {
constexpr int kLast270 = 120;
}  // namespace spells_char33

CSpell270::CSpell270(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(270), spells_char33::kRow270);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell12_Graph0.png", "img/Spell_Spell81_Graph3.png", "img/Spell_Spell382_Graph3.png"});
  fx::LoadSounds(*this, {"wav/noise15.wav", "wav/warp02.wav", fx::SoundT("_sonic005"), fx::SoundM("-属性-闇01")});
}

int CSpell270::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_char33::kLast270));
  const ScreenPos a = fx::PartyPoint(fx::TargetSlot(*this));
  // Rebuilt each frame from the caster's position and given to both the start and the draw call,
  // so the sparks are placed and moved around the same centre.
  const fx::Spiral swirl = {.cx = a.x, .cy = a.y, .rising = 1, .fade = 8};
  // Two sparks a frame on frames 30 to 79 make 100, so the 500 records do not run out.
  const fx::Pool swirls = fx::MakePool(*this, 0, 6, 500);
  if (f >= 30) {
    const int t = f - 30;
    // Both fades rise by 10 a frame and restart from 255 when they turn. This one turns on frame
    // 100 and ends at 15; the glow below turns on frame 80 and is down to 7 on frame 111, so it is
    // gone before the squares are.
    const int q = f <= 99 ? 10 * t : 255 - 12 * (f - 100);
    const float turn = static_cast<float>(f) * 0.12f;
    const float x = static_cast<float>(a.x), y = static_cast<float>(a.y);
    Add(q);
    fx::Quad(image[0], 140.0f, x, y, turn, 1.0f, 0.3f);
    Add(q);
    fx::Quad(image[0], 140.0f, x, y, -turn, 1.5f, 0.5f);
    Add(f <= 79 ? 10 * t : 255 - 8 * (f - 80));
    Rot(a.x, a.y, 1 + 0.1 * t, 0.0, image[1]);
    if (f <= 79) {
      for (int k = 0; k < 2; ++k) fx::StartSpiralSpark(swirls, swirl, RandomUpTo(359));
    }
    fx::DrawSpiralSparks(swirls, swirl, image[2]);
  }
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, spells_char33::kLast270);
}

// ---- Spell 271: meteors falling after the sweep -----------------------------------------------

namespace spells_char33 {

constexpr int kLast271 = 130;
// Meteors {age, x, y, fall a frame, size %, shrink}; freed when they shrink away.
constexpr int kMeteorWords = 6, kMeteors = 30;

}  // namespace spells_char33

CSpell271::CSpell271(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(271), spells_char33::kRow271);
  fx::ClearWork(*this, kSpellWorkSize);
  spells_char33::LoadSweep(*this);
  fx::AddImages(*this, {"img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇02"), fx::SoundM("-マジカル27"), fx::SoundM("-マジカル10"),
                         fx::SoundT("_slash003"), "wav/warp01_a.wav", "wav/バン.wav", fx::SoundM("-属性-炎08")});
}

int CSpell271::Play(int f) {
  using namespace spells_char33;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast271));
  DrawSweep(*this, f);
  const fx::Pool meteors = fx::MakePool(*this, 0, kMeteorWords, kMeteors);
  // Multiples of four between 30 and 89 are 32 to 88, which makes fifteen meteors for thirty
  // records.
  const bool meteorFrame = f >= 30 && f <= 89 && f % 4 == 0;
  if (meteorFrame) {
    // SpawnFirstFree starts the age itself: the caller fills the words from r[1] on, and the loop
    // below would skip a record whose age was still under 1. A null result means the pool is full
    // and the meteor is left out.
    if (int* r = meteors.SpawnFirstFree()) {
      r[1] = RandomUpTo(640);
      r[2] = 40;
      r[3] = 7;
      r[4] = 120 + RandomUpTo(150);
      r[5] = 3;
    }
  }
  for (int i = 0; i < kMeteors; ++i) {
    int* r = meteors[i];
    const int a = r[0];
    if (a < 1) continue;
    if (a <= 20) {
      // A flare stays at the starting point while the meteor drops away from it, growing by 0.4 a
      // frame and fading to 0 at age 20.
      Add(240 - 12 * a);
      Rot(r[1], r[2], 0.4 * a, 0.0, image[3]);
    }
    Add(255);
    // Height comes from the age, with r[2] left at 40. A meteor of size 120 loses 3 a frame, so it
    // is drawn forty times, the last at y 320 and 3 percent, and is then freed. Larger ones live
    // longer and fall further.
    Rot(r[1], r[2] + a * r[3], r[4] / 100.0, 0.0, image[2]);
    r[0] = a + 1;
    r[4] -= r[5];
    if (r[4] <= 0) r[0] = 0;
  }
  fx::Cue(*this, f, 0, {0, 1, 2});
  if (meteorFrame) fx::Cue(*this, f, f, {3, 4, 5, 6});
  return fx::EndFrame(f, kLast271);
}

// ---- Spell 272: sparks and smoke from the centre; the caster trades guard for magic -------------

namespace spells_char33 {

constexpr int kLast272 = 140;
// Sparks and smoke {age, x, dx, y, dy, size %, growth}.
constexpr int kPuffWords272 = 7, kSparks272 = 30, kSmokeBase = 350, kSmoke = 250;

// Both speeds take a size of at least speedMin and then a random sign, so a puff leaves the centre
// along both axes and none hangs still. With speedMin 4 a puff moves four pixels or more each way
// per frame.
void StartFromCentre(const fx::Pool& pool, int speedMin, int growth) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = 320;
  r[2] = fx::WithRandomSign(speedMin + RandomUpTo(speedMin));
  r[3] = 240;
  r[4] = fx::WithRandomSign(speedMin + RandomUpTo(speedMin));
  r[5] = 20 + RandomUpTo(60);
  r[6] = growth;
}

// Draws first and moves afterwards, so a new puff shows once at the centre itself. Smoke thickens
// with age, passing 255 at age 13, while sparks stay at full strength. Records are never freed
// here, so each pool has to hold as many as its play starts. The last argument is a picture
// handle, not an index.
void DrawFromCentre(const fx::Pool& pool, bool smoke, int image) {
  for (int i = 0; i < pool.count; ++i) {
    int* r = pool[i];
    const int a = r[0];
    if (a < 1) continue;
    if (smoke) {
      fx::Alpha(20 * a);
    } else {
      Add(255);
    }
    Rot(r[1], r[3], r[5] / 100.0, 0.0, image);
    r[0] = a + 1;
    r[1] += r[2];
    r[3] += r[4];
    r[5] += r[6];
  }
}

}  // namespace spells_char33

CSpell272::CSpell272(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(272), spells_char33::kRow272);
  fx::ClearWork(*this, kSpellWorkSize);
  spells_char33::LoadSweep(*this);
  fx::AddImages(*this, {"img/Spell_Spell10_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇02"), fx::SoundM("-マジカル27"), fx::SoundM("-マジカル10"), "wav/warp01.wav",
                         "wav/warp02.wav", "wav/warp00.wav", fx::SoundM("-属性-炎01"), "wav/バン.wav",
                         fx::SoundT("_slash003")});
}

int CSpell272::Play(int f) {
  using namespace spells_char33;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast272));
  DrawSweep(*this, f);
  const fx::Pool sparks = fx::MakePool(*this, 0, kPuffWords272, kSparks272);
  // Even frames from 30 to 78 give 25 sparks for 30 records. They use work[0] to work[209], which
  // stays clear of the smoke at work[350].
  const bool sparkFrame = f >= 30 && f <= 78 && f % 2 == 0;
  if (sparkFrame) StartFromCentre(sparks, 4, 3);
  DrawFromCentre(sparks, false, image[2]);
  const fx::Pool smoke = fx::MakePool(*this, kSmokeBase, kPuffWords272, kSmoke);
  if (f >= 30 && f <= 99) {
    // Two kinds of puff share a pool, one growing by 2 percent a frame and one by 10. Over seventy
    // frames that is 140 of 250 records. The smoke is drawn after the sparks and so covers them.
    StartFromCentre(smoke, 8, 2);
    StartFromCentre(smoke, 8, 10);
  }
  DrawFromCentre(smoke, true, image[3]);
  fx::Cue(*this, f, 0, {0, 1, 2});
  if (sparkFrame) fx::Cue(*this, f, f, {3, 4, 5, 6, 7, 8});
  if (f == kLast272) {
    const int slot = fx::ActorSlot(*this);
    // The slot is checked because it indexes partyBuff directly; an actor outside the front slots
    // gets no change.
    if (slot >= 0 && slot < kFrontSlots) {
      int* buffs = battle->partyBuff[slot];
      // The limits work on the sum, not on the step: magic at 80 goes to 100 rather than 115, and
      // defence at -40 goes to -50 rather than -60.
      buffs[BuffMagic] = std::min(buffs[BuffMagic] + 35, 100);
      buffs[BuffDefense] = std::max(buffs[BuffDefense] - 20, -50);
      buffs[BuffSpirit] = std::max(buffs[BuffSpirit] - 20, -50);
    }
  }
  return fx::EndFrame(f, kLast272);
}

// ---- Spell 273: two suns spinning above and below the screen ---------------------------------------

namespace spells_char33 {
constexpr int kLast273 = 120;
// Both centres lie off the screen, 640 pixels above and below the middle at y 240, so only the
// edges of the discs reach into view, evenly from both sides.
constexpr ScreenPos kSuns[2] = {{320, -400}, {320, 880}};
}  // namespace spells_char33

CSpell273::CSpell273(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(273), spells_char33::kRow273);
  fx::ClearWork(*this, kSpellWorkSize);
  spells_char33::LoadSweep(*this);
  fx::AddImages(*this, {"img/Spell_Spell21_Graph6.png", "img/Spell_Spell130_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇02"), fx::SoundM("-マジカル27"), fx::SoundM("-マジカル10"),
                         fx::SoundM("-属性-闇01"), fx::SoundM("-属性-炎01"), fx::SoundM("-属性-炎06"), "wav/bom36.wav"});
}

int CSpell273::Play(int f) {
  using namespace spells_char33;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast273));
  DrawSweep(*this, f);
  if (f >= 30) {
    const int t = f - 30;
    Add(7 * t);
    for (const ScreenPos& p : kSuns) {
      Rot(p.x, p.y, 6.0, 0.0, image[2]);
      Rot(p.x, p.y, 8.4, 0.04 * f, image[3]);
      Rot(p.x, p.y, 8.4, -0.04 * f, image[3]);
    }
    Add(100);
    // The suns get opposite turns, so their two coronas roll against each other. The scale starts
    // at 0 on frame 30 and reaches 7.2 and 10.8 on frame 120. Angles are already in radians here,
    // so fx::Radians is not used.
    for (int k = 0; k < 2; ++k) {
      const double turn = k == 0 ? 0.05 * f : -0.05 * f;
      Rot(kSuns[k].x, kSuns[k].y, 0.08 * t, turn, image[4]);
      Rot(kSuns[k].x, kSuns[k].y, 0.12 * t, turn, image[4]);
    }
  }
  // Ends the spell in a flash: 0 on frame 100, 130 on frame 110 and 260 on the last frame.
  if (f >= 100) fx::Flash(*this, 13 * (f - 100), 1);
  fx::Cue(*this, f, 0, {0, 1, 2});
  fx::Cue(*this, f, 30, {3, 4, 5, 6});
  return fx::EndFrame(f, kLast273);
}
