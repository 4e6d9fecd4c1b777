/*
 * Plays spells 376 to 387 as animations driven by a frame number. Each constructor passes a
 * constant row of battle values to fx::Setup, clears the work array and loads images and sounds,
 * which Play then addresses by their place in the list. Play draws the picture for frame f, sounds
 * the cues due on it and returns what fx::EndFrame makes of f and the last frame. Moving parts
 * live between frames as records in the work array, with a life counter in word 0 that drawing
 * advances, so frames have to be played in order and once each. A few spells also change the
 * battle directly, on one chosen frame.
 */
#include "spells/spells_boss376.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "kit/kit.h"
#include "spells/battle_changes.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

using fx::Add;
using fx::Radians;
using fx::Rot;

namespace spells_boss376 {

// clang-format off
constexpr fx::Row kRow376 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 150, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, -50}, {BuffSpirit, -50}}), .element = ElementSpirit, .gaugeAfter = 4500};
// Takes twice as much off defense and spirit as row 376, -100 against -50, and has ScopeAll in
// place of ScopeOne. Designated initialisers must follow the order in which fx::Row declares its
// members, so a new field cannot be put just anywhere.
constexpr fx::Row kRow377 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 150, .accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, -100}, {BuffSpirit, -100}}), .element = ElementSpirit, .gaugeAfter = 2000};
constexpr fx::Row kRow378 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 70, .spiritRate = 50, .power = 100,
                             .multiplier = 250, .accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, -50}, {BuffMagic, -50}}), .element = ElementSpirit, .gaugeAfter = 2000};
// statusPhase and buff are not named here, so they keep the defaults of fx::Row.
constexpr fx::Row kRow379 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 150, .spiritRate = 50, .power = 100,
                             .multiplier = 150, .accuracy = 9999999, .element = ElementWind, .gaugeAfter = 4000};
constexpr fx::Row kRow380 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 250, .spiritRate = 50, .power = 100,
                             .multiplier = 100, .accuracy = 9999999, .element = ElementWind, .gaugeAfter = 2500};
constexpr fx::Row kRow381 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 200, .accuracy = 9999999, .statusPhase = 1, .paralysis = 100,
                             .buff = fx::Buffs({{BuffAgility, -40}}), .element = ElementSpirit, .gaugeAfter = 2000};
constexpr fx::Row kRow382 = {.targetSide = SideOwn, .scope = ScopeAll, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, 50}, {BuffDefense, 50}, {BuffMagic, 50}, {BuffSpirit, 50},
                                                {BuffAgility, 50}, {BuffEvasion, 50}}),
                             .element = ElementSpirit, .gaugeAfter = 5000};
// Emptying the SP is not part of the row. CSpell383::Play does that itself on its last frame.
constexpr fx::Row kRow383 = {.targetSide = SideOpposing, .scope = ScopeAll, .power = 100, .multiplier = 100, .accuracy = 999999};
// The row does not hold the lifting of lowered stats either; CSpell384::Play calls for it.
constexpr fx::Row kRow384 = {.targetSide = SideOwn, .scope = ScopeOne, .accuracy = 999999, .statusPhase = 1, .poison = -1,
                             .paralysis = -1, .gaugeAfter = 5000};
// Used by both 385 and 386 through SetUpFormChange, so a change here alters both spells.
constexpr fx::Row kRow385 = {.targetSide = SideOwn, .scope = ScopeSelf, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 50}, {BuffSpirit, 50}}), .gaugeAfter = 5000};
// The only row here built on attackRate and defenseRate; the magic rows use magicRate and
// spiritRate instead.
constexpr fx::Row kRow387 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100, .defenseRate = 50, .power = 100,
                             .multiplier = 250, .accuracy = 9999999, .gaugeAfter = 5000};
// clang-format on

}  // namespace spells_boss376

// ---- Spell 376: two rings turning apart on the target, which loses its gauge ------------

namespace spells_boss376 {
// Tied to the fade in Play: 255 - 25 * (90 - 80) leaves a strength of 5 on this frame. Moving the
// end means moving the fade too.
constexpr int kLast376 = 90;
}

CSpell376::CSpell376(CBattle* b) {
  fx::Setup(*this, b, "崩輪", spells_boss376::kRow376);
  fx::ClearWork(*this, kSpellWorkSize);
  // The order sets the indexes used in Play: image[0] is the ring, image[1] and image[2] go to the
  // sparks.
  fx::LoadImages(*this, {"img/Spell_Spell376_Graph0.png", "img/Spell_Spell376_Graph1.png",
                         "img/Spell_Spell37_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp01_a.wav", fx::SoundT("_power000"), "wav/power36.wav"});
}

int CSpell376::Play(int f) {
  using namespace spells_boss376;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast376));
  const ScreenPos a = fx::TargetPartyPoint(*this);
  if (f >= 30) {
    // Strength climbs 15 a frame from 0 at frame 30, reaches 255 at frame 47 and goes on up to 735
    // at frame 79. Frame 80 starts again from 255 and loses 25 a frame. Add is therefore handed
    // values well above 255.
    Add(f <= 79 ? 15 * (f - 30) : 255 - 25 * (f - 80));
    Rot(a.x, a.y, 1.0, Radians(5 * (f - 30)), image[0]);
    Rot(a.x, a.y, 1.0, Radians(-5 * (f - 30)), image[0]);
  }
  const fx::Pool sparks = fx::MakePool(*this, 0, 6, 10);
  // True on frames 39, 48, 57, 66, 75 and 84. That is six sparks for a pool of ten records, so the
  // pool cannot run out. Frame 30 itself is kept out by the f >= 31 test.
  const bool spawn = f >= 31 && (f - 30) % 9 == 0;
  if (spawn) fx::StartRingSpark(sparks, a.x, 405, 100, 10);
  fx::DrawRingSparks(sparks, false, image[1], image[2]);
  fx::Cue(*this, f, 30, {0});
  // Passing f as its own cue frame makes the cue match at once, which leaves the timing to spawn.
  if (spawn) fx::Cue(*this, f, f, {1, 2});
  // Done on the last frame alone, so the gauge is emptied once and after the rings have faded.
  if (f == kLast376) change::SetPartyGauge(*battle, battle->targetSlot, 0);
  return fx::EndFrame(f, kLast376);
}

// ---- Spell 377: six rings over the screen's centre ----------------------------------------

namespace spells_boss376 {
constexpr int kLast377 = 120;
}

CSpell377::CSpell377(CBattle* b) {
  fx::Setup(*this, b, "六崩輪", spells_boss376::kRow377);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell377_Graph0.png", "img/Spell_Spell377_Graph1.png",
                         "img/Spell_Spell69_Graph2.png", "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp01_a.wav", fx::SoundT("_power000"), "wav/power36.wav", "wav/eco00.wav"});
}

int CSpell377::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_boss376::kLast377));
  if (f >= 30) {
    // The same rise and fall as in spell 376 with a longer hold: the fall starts at frame 110 and
    // is down to 5 at frame 120.
    Add(f <= 109 ? 15 * (f - 30) : 255 - 25 * (f - 110));
    const double turn = Radians(9 * (f - 30));
    // Each entry draws one pair of rings turning opposite ways, six draws in all. The two 1.5
    // entries land exactly on each other, which makes that pair stronger than the outer one at
    // 1.75.
    for (double scale : {1.5, 1.5, 1.75}) {
      Rot(320, 240, scale, turn, image[0]);
      Rot(320, 240, scale, -turn, image[0]);
    }
  }
  const fx::Pool sparks = fx::MakePool(*this, 0, 6, 30);
  // True every fifth frame from 35 to 120, 18 times in all, against a pool of 30 records.
  const bool spawn = f >= 31 && (f - 30) % 5 == 0;
  if (spawn) fx::StartRingSpark(sparks, 320, 240, 150, 20);
  fx::DrawRingSparks(sparks, true, image[1], image[2]);
  fx::Cue(*this, f, 30, {0});
  if (spawn) fx::Cue(*this, f, f, {1, 2, 3});
  return fx::EndFrame(f, spells_boss376::kLast377);
}

// ---- Spell 378: four walls of plates sweeping in along the edges ---------------------------

namespace spells_boss376 {

constexpr int kLast378 = 100;

// One side's three plates: start point, heading, and the rolled speed and
// size as  base + R(10) x (r + speedShift)  and  R(5) x (r + sizeShift) + 4,
// the speed along x or y and signed by `sign`.
struct Wall {
  int x, y, angle;
  // Chooses the axis that gets the whole speed; the other axis stays at 0, so a plate runs
  // straight along its edge.
  bool alongX;
  int sign, speedShift, sizeShift;
};
// In order: along the bottom to the right, up the right edge, along the top to the left, down the
// left edge. The shifts offset the plate number r, which runs on from 0 to 11. The third wall
// holds plates 6 to 8, and its speedShift of -4 brings the factors back to 2, 3 and 4, the same as
// for the first wall.
constexpr Wall kWalls378[4] = {
    {-200, 480, 0, true, 1, 2, 1},
    {640, 680, 270, false, -1, 0, 0},
    {840, 0, 180, true, -1, -4, -3},
    {0, -200, 90, false, 1, -7, -6},
};

}  // namespace spells_boss376

CSpell378::CSpell378(CBattle* b) {
  fx::Setup(*this, b, "四方壁", spells_boss376::kRow378);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell378_Graph0.png", "img/Spell_Spell23_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル06"), fx::SoundT("_power001"), "wav/warp01.wav", "wav/power36.wav"});
}

int CSpell378::Play(int f) {
  using namespace spells_boss376;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast378));
  const fx::Pool walls = fx::MakePool(*this, 0, 7, 20);
  if (f == 30) {
    for (int r = 0; r < 12; ++r) {
      const Wall& w = kWalls378[r / 3];
      int* rec = walls[r];
      // The factor grows along a wall, so its plates tend to spread out. Plate 6 with shift -4
      // gets 15 plus twice the roll, plate 8 gets 15 plus four times its own roll.
      const int speed = 15 + RandomUpTo(10) * (r + w.speedShift);
      rec[0] = 1;
      rec[1] = w.x;
      rec[2] = w.y;
      rec[3] = w.alongX ? w.sign * speed : 0;
      rec[4] = w.alongX ? 0 : w.sign * speed;
      rec[5] = w.angle;
      rec[6] = RandomUpTo(5) * (r + w.sizeShift) + 4;
    }
  }
  for (int i = 0; i < walls.count; ++i) {
    int* r = walls[i];
    const int life = r[0];
    if (life < 1) continue;
    Add(255 - 4 * life);
    // r[6] holds the size in tenths, and life adds another tenth every five frames. A stored 4 is
    // drawn at 0.42 on life 1 and at 1.4 on life 50.
    Rot(r[1], r[2], (r[6] + life / 5.0) / 10.0, Radians(r[5]), image[0]);
    r[0] = life + 1;
    // The step comes after the draw, so a plate is first seen at its start point from the table.
    r[1] += r[3];
    r[2] += r[4];
  }
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast378);
}

// ---- Spell 379: fliers crossing from the left ---------------------------------------------

namespace spells_boss376 {
constexpr int kLast379 = 90;
}

CSpell379::CSpell379(CBattle* b) {
  fx::Setup(*this, b, "疾風群", spells_boss376::kRow379);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell329_Graph0.png", "img/Spell_Spell342_Graph1.png",
                         "img/Spell_Spell25_Graph1.png", "img/Spell_Spell3_Graph13.png", "img/Spell_Spell8_Graph0.png"});
  fx::LoadSounds(*this, {"wav/shoot08.wav", "wav/gun11_r.wav", "wav/warp02.wav"});
}

int CSpell379::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_boss376::kLast379));
  const fx::Pool fliers = fx::MakePool(*this, 0, 3, 10);
  // True on 32, 36 and so on to 60, eight times, so the ten records are enough for a whole play.
  const bool spawn = f >= 30 && f <= 60 && f % 4 == 0;
  if (spawn) {
    // SpawnFirstFree has to set the life counter itself: nothing here writes r[0], and the loop
    // below skips a record whose life is under 1.
    if (int* r = fliers.SpawnFirstFree()) {
      r[1] = 140 - RandomUpTo(80);
      r[2] = 360 - RandomUpTo(240);
    }
  }
  for (int i = 0; i < fliers.count; ++i) {
    int* r = fliers[i];
    const int life = r[0];
    if (life < 1) continue;
    Add(600 - 48 * life);
    Rot(r[1], r[2], 0.75 * life + 0.5, 1.57, image[3]);
    Add(600 - 60 * life);
    // The flash stays at x 320 and takes only its height from the flier. Its strength is 0 at life
    // 10, before the size 4 - 0.3 * life would turn negative at life 14.
    Rot(320, r[2], 4 - 0.3 * life, 0.0, image[5]);
    Add(255);
    fx::Tint(128, 128, 255);
    // The flier's place is worked out from its life and not stored: 120 to the right per frame.
    // Starting from x 140 it is at 740 on life 5.
    Rot(r[1] + 120 * life, r[2], 2.5, 0.0, image[2]);
    // The tint has to be lifted before the next draw, or the glow would come out blue as well.
    fx::Untint();
    Add(96);
    Rot(r[1] + 120 * life, r[2], 5.0, 0.0, image[4]);
    r[0] = life + 1;
  }
  if (spawn) fx::Cue(*this, f, f, {0, 1, 2});
  return fx::EndFrame(f, spells_boss376::kLast379);
}

// ---- Spell 380: three fliers striking four times each in lightning dashes -----------------

namespace spells_boss376 {

// A strike gathers at its point, shrinking and fading, drawn twice.
void Charge380(const CSpell& s, int x, int y, int t, double scale, double shrink, double angle) {
  // The fade and the shrinking are matched. At t = 10 the strength is 5, and both charges used
  // below have size 1.0: 10.0 - 0.9 * 10 and 15.0 - 1.4 * 10.
  Add(255 - 25 * t);
  Rot(x, y, scale - shrink * t, angle, s.image[0]);
  Rot(x, y, scale - shrink * t, angle, s.image[0]);
}

// Then it dashes: the bolt at its point, and the spent charge fading at the flier.
void Dash(const CSpell& s, ScreenPos at, int x, int y, int fade, double angle, const FlierDash& d) {
  Add(150);
  Rot(at.x, at.y, d.glow, 0.0, s.image[2]);
  Add(255);
  Rot(at.x, at.y, d.bolt, angle, s.image[1]);
  // Falls faster than the dash lasts: 15 is left at fade 12, while the callers go on to fade 19.
  Add(255 - 20 * fade);
  Rot(x, y, d.spent - d.spentShrink * fade, angle, s.image[0]);
}

constexpr FlierDash kSideDash380 = {7.0, 2.5, 4.0, 0.3};

}  // namespace spells_boss376

// Draws one flier for its present life and changes nothing, so the caller must advance r[0].
// Charge and dash pairs follow each other on that counter: the first along heading r[3], the
// second at a right angle to it, then levelShots level ones. A charge begins before the previous
// dash has ended, so two strikes can be on screen together.
void FlierStrikes(const CSpell& s, const int* r, int levelShots, const FlierDash& level) {
  using namespace spells_boss376;
  const int life = r[0], x = r[1], y = r[2], th = r[3];
  // No lower limit is tested. The caller has to leave out records with a life under 1.
  if (life <= 23) Charge380(s, x, y, life, 10.0, 0.9, Radians(th));
  if (life >= 24 && life <= 43) {
    // The bolt starts behind the flier and shoots through it: -960 at life 24, 0 at life 30 and
    // 2080 at life 43.
    const int d = 160 * (life - 30);
    Dash(s, {fx::StepX(d, th) + x, fx::StepY(d, th) + y}, x, y, life - 24, Radians(th), kSideDash380);
  }
  if (life >= 20 && life <= 43) Charge380(s, x, y, life - 20, 10.0, 0.9, Radians(th + 90));
  if (life >= 44 && life <= 63) {
    const int d = 160 * (life - 50);
    Dash(s, {fx::StepX(d, th + 270) + x, fx::StepY(d, th + 270) + y}, x, y, life - 44, Radians(th + 270),
         kSideDash380);
  }
  for (int k = 0; k < levelShots; ++k) {
    // Each further level shot comes 20 frames later and 120 higher. For k = 1 the charge runs from
    // life 78 to 101 and the dash from 102 to 121.
    const int shift = 20 * k, up = 120 * k;
    if (life >= 58 + shift && life <= 81 + shift) Charge380(s, x, y - up, life - 58 - shift, 15.0, 1.4, 0.0);
    if (life >= 82 + shift && life <= 101 + shift) {
      Dash(s, {x + 250 * (life - 88 - shift), y - up}, x, y - up, life - 82 - shift, 0.0, level);
    }
  }
}

void LoadFlierStrikes(CSpell& s) {
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell380_Graph1.png", "img/Spell_Spell3_Graph13.png"});
  fx::LoadSounds(s, {"wav/warp01.wav", "wav/warp02.wav", fx::SoundT("_laser000"), fx::SoundT("_laser002")});
}

// Starts a flier on the stepped frames from first to last and does nothing when the pool is full.
// PlayFlierStrikes steps on 30, 36, 42 and 48 but has three records and frees none, so the last
// step adds nothing.
void SpawnFlier(const fx::Pool& fliers, int f, int first, int last, int step) {
  if (!fx::OnStep(f, first, last, step)) return;
  if (int* r = fliers.SpawnFirstFree()) {
    r[1] = 100 + RandomUpTo(160);
    r[2] = 160 + RandomUpTo(160);
    // Gives a heading between -140 and -40 degrees.
    r[3] = RandomUpTo(100) - 140;
  }
}

// Runs the whole animation for any spell prepared with LoadFlierStrikes, whose image order
// Charge380 and Dash rely on. It takes the spell as CSpell&, so it is not bound to CSpell380.
int PlayFlierStrikes(CSpell& s, int f) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kFlierStrikesLast));
  const fx::Pool fliers = fx::MakePool(s, 0, 4, 3);
  SpawnFlier(fliers, f, 30, 49, 6);
  for (int i = 0; i < fliers.count; ++i) {
    int* r = fliers[i];
    if (r[0] < 1) continue;
    FlierStrikes(s, r, 2, kLongDash380);
    r[0] += 1;
  }
  fx::CueEvery(s, f, 30, 129, 6, {0, 1, 2, 3});
  return fx::EndFrame(f, kFlierStrikesLast);
}

CSpell380::CSpell380(CBattle* b) {
  fx::Setup(*this, b, "雷翼", spells_boss376::kRow380);
  LoadFlierStrikes(*this);
}

int CSpell380::Play(int f) { return PlayFlierStrikes(*this, f); }

// ---- Spell 381: launchers of light and darkness leaving a net of marks --------------------

namespace spells_boss376 {

// The launchers take 4 records of 5 words, words 0 to 19. The marks take words 150 to 649, so the
// two pools stay apart; raising either count must keep that true and fit the work array.
constexpr int kMarkBase381 = 150, kMarks381 = 100;
struct Launcher381 {
  int frame, x, angle;
};
constexpr Launcher381 kLaunchers381[4] = {{30, 400, 128}, {40, 240, 45}, {50, 360, 106}, {60, 270, 40}};

// Stores one mark with its place, angle and blend kind. When the pool is full the mark is dropped
// silently.
void LeaveMark381(const fx::Pool& marks, int x, int y, int angle, int dark) {
  int* r = marks.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = x;
  r[2] = y;
  r[3] = angle;
  r[4] = dark;
}

}  // namespace spells_boss376

void LoadLightDarkNet(CSpell& s) {
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell380_Graph1.png", "img/Spell_Spell381_Graph2.png",
                     "img/Spell_Spell10_Graph1.png"});
  fx::LoadSounds(s, {fx::SoundT("_laser000"), fx::SoundT("_laser002"), "wav/noise21.wav", fx::SoundM("-属性-闇01")});
}

int PlayLightDarkNet(CSpell& s, int f) {
  using namespace spells_boss376;
  fx::DrawBackdrop(s, f, fx::StandardDim(kLightDarkNetLast));
  const fx::Pool launchers = fx::MakePool(s, 0, 5, 4);
  const fx::Pool marks = fx::MakePool(s, kMarkBase381, 5, kMarks381);
  for (int k = 0; k < 4; ++k) {
    if (f != kLaunchers381[k].frame) continue;
    // Launcher k always sits in record k, which lets the drawing loop read light or dark from k %
    // 2.
    int* r = launchers[k];
    r[0] = 1;
    r[1] = kLaunchers381[k].x;
    r[2] = -60;
    r[3] = 80;
    r[4] = kLaunchers381[k].angle;
  }
  for (int k = 0; k < 4; ++k) {
    int* r = launchers[k];
    const int life = r[0];
    if (life < 1 || life > 40) continue;
    const int dark = k % 2;
    // Reaches 0 at life 40, the last life drawn, when the size 9 - 0.2 * life has come down to 1.
    SetBlend(dark ? fx::BlendSub : fx::BlendAdd, 400 - 10 * life);
    const double angle = Radians(r[4]);
    Rot(r[1], r[2], 9 - 0.2 * life, angle, s.image[0]);
    Rot(r[1], r[2], 9 - 0.2 * life, angle, s.image[0]);
    Rot(r[1], r[2], 2.5, angle, s.image[1]);
    r[0] = life + 1;
    // Outside these limits a launcher stops moving and leaves no more marks, but still fades out
    // where it is. The start at y -60 is inside the limits, so the first step is always made.
    if (r[1] > -100 && r[1] < 740 && r[2] > -100 && r[2] < 580) {
      r[1] += fx::StepX(r[3], r[4]);
      r[2] += fx::StepY(r[3], r[4]);
      // The roll is spread around a right angle: first lies 70 to 110 degrees ahead of the
      // heading, second 70 to 110 degrees behind it. Each mark gets its own roll, which makes the
      // net uneven.
      const int first = r[4] + RandomUpTo(40) + 70;
      LeaveMark381(marks, r[1], r[2], first, dark);
      const int second = r[4] + RandomUpTo(40) - 110;
      LeaveMark381(marks, r[1], r[2], second, dark);
    }
  }
  for (int i = 0; i < marks.count; ++i) {
    int* r = marks[i];
    const int life = r[0];
    // A mark is drawn for 30 frames and ends at strength 0 and size 1. Its counter then rests at
    // 31 and not at 0.
    if (life < 1 || life > 30) continue;
    SetBlend(r[4] ? fx::BlendSub : fx::BlendAdd, 300 - 10 * life);
    Rot(r[1], r[2], 2.0, 0.0, s.image[3]);
    Rot(r[1], r[2], 4 - 0.1 * life, Radians(r[3]), s.image[2]);
    r[0] = life + 1;
  }
  fx::Cue(s, f, 30, {0, 1});
  fx::Cue(s, f, 40, {2, 3});
  fx::Cue(s, f, 50, {0, 1});
  fx::Cue(s, f, 60, {2, 3});
  return fx::EndFrame(f, kLightDarkNetLast);
}

CSpell381::CSpell381(CBattle* b) {
  fx::Setup(*this, b, "光闇網", spells_boss376::kRow381);
  LoadLightDarkNet(*this);
}

int CSpell381::Play(int f) { return PlayLightDarkNet(*this, f); }

// ---- Spell 382: circles laid on the ground, beams and climbing circles --------------------

namespace spells_boss376 {

constexpr ScreenPos kRest382[4] = {{430, 320}, {580, 390}, {372, 436}, {236, 354}};
// kLaid382 squashes a circle to about a third of its height so that it seems to lie on the ground.
constexpr float kCentreX382 = 408.0f, kLaid382 = 0.33f, kTurn382 = 0.18f;

float Turn382(int steps) { return static_cast<float>(steps) * kTurn382; }

}  // namespace spells_boss376

void LoadFourCircles(CSpell& s) {
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, {"img/Spell_Spell382_Graph0.png", "img/Spell_Spell382_Graph1.png", "img/Spell_Spell382_Graph2.png",
                     "img/Spell_Spell382_Graph3.png"});
  fx::LoadSounds(s, {fx::SoundT("_metalhit000"), fx::SoundT("_metalhit001"), "wav/00.wav"});
}

// Works out every layer from f alone and keeps no records in the work array. The layers start at
// frames 30, 40, 50, 70 and 90, and later ones are drawn over earlier ones.
void DrawFourCircles(CSpell& s, int f) {
  using namespace spells_boss376;
  fx::DrawBackdrop(s, f, fx::EarlyOpaqueDim());
  if (f >= 30) {
    Add(8 * (f - 29));
    fx::Quad(s.image[0], 165.0f, kCentreX382, 400.0f, Turn382(f - 29), 1.0f, kLaid382);
    fx::None();
  }
  if (f >= 40) {
    // The circle rises 3 a frame from 397 at frame 40 to 376 at frame 47, then rests at 374.
    const float y = f <= 47 ? static_cast<float>(400 - 3 * (f - 39)) : 374.0f;
    const float grow = static_cast<float>(f - 89);
    // Width grows three times as fast as height, 0.06 against 0.02, which nearly keeps the
    // flattened shape while the circle spreads after frame 89.
    const float sx = f <= 89 ? 1.0f : 1.0f + 0.06f * grow, sy = f <= 89 ? kLaid382 : kLaid382 + 0.02f * grow;
    Add(20 * (f - 39));
    fx::Quad(s.image[1], 200.0f, kCentreX382, y, Turn382(f - 39), sx, sy);
    fx::None();
  }
  if (f >= 50) {
    for (const ScreenPos& p : kRest382) {
      // t runs from 1 to 8 while rising. At t = 8 the sizes are 0.125 * 8 = 1.0 and 0.04125 * 8 =
      // 0.33, exactly the resting values, so nothing jumps at frame 58.
      const int t = f - 49;
      const bool rising = f <= 57;
      const float y = static_cast<float>(rising ? p.y + 36 - 4 * t : p.y);
      const float sx = rising ? 0.125f * static_cast<float>(t) : 1.0f;
      const float sy = rising ? 0.04125f * static_cast<float>(t) : kLaid382;
      Add(20 * t);
      // The count runs down as f goes up, so these four turn against the large circles.
      fx::Quad(s.image[2], 79.0f, static_cast<float>(p.x), y, Turn382(59 - f), sx, sy);
      fx::None();
    }
  }
  if (f >= 70) {
    const int m = 40 * (f - 69);
    Add(255);
    for (const ScreenPos& p : kRest382) fx::Stretch(p.x - 8, p.y - m, p.x + 8, p.y, s.image[3]);
    fx::None();
  }
  for (int start : {90, 94, 98, 102}) {
    if (f < start) continue;
    int rise = 0;
    // Adds 30, 29, 28 and so on, so the climb slows down. The limit at j = 30 stops it at 465,
    // about 346 on screen, and keeps negative terms from pulling the circle down again.
    for (int j = 0; j <= f - start && j <= 30; ++j) rise += 30 - j;
    Add(20 * (f - start + 1));
    fx::Quad(s.image[1], 200.0f, kCentreX382, 374.0f - 0.74482757f * static_cast<float>(rise), Turn382(f - start + 1),
             1.0f, kLaid382);
    fx::None();
  }
  if (f >= 90) {
    fx::Flash(s, 9 * (f - 89), 0);
    fx::None();
  }
}

CSpell382::CSpell382(CBattle* b) {
  fx::Setup(*this, b, "四環祝福", spells_boss376::kRow382);
  LoadFourCircles(*this);
}

int CSpell382::Play(int f) {
  DrawFourCircles(*this, f);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 40, {1, 0});
  fx::Cue(*this, f, 50, {1, 0});
  fx::Cue(*this, f, 70, {0, 1, 2});
  return fx::EndFrame(f, kFourCirclesLast);
}

// ---- Spell 383: sparks drawn in, two violet vortices, sparks flung out; SP emptied --------

namespace spells_boss376 {

constexpr int kLast383 = 140;

// Fills ten new records for frame f, in a block of its own: frame 30 takes 0 to 9, frame 50 takes
// 200 to 209. The caller must keep f at 30 or above and within the pool.
void SpawnInflow(const fx::Pool& pool, int f) {
  for (int i = 0; i < 10; ++i) {
    int* r = pool[10 * (f - 30) + i];
    r[0] = 1;
    // Places and speeds are kept in hundredths of a pixel, so slow sparks do not lose their
    // fraction. DrawInflow divides by 100 to draw.
    r[1] = (RandomUpTo(840) - 100) * 100;
    r[2] = (RandomUpTo(580) - 50) * 100;
    // The heading pairs 32000 with y and 24000 with x, unlike the speeds.
    const int angle = static_cast<int>(std::atan2(32000.0 - r[2], 24000.0 - r[1]) * 180 / 3.14);
    r[5] = angle;
    r[3] = static_cast<int>(std::cos(Radians(angle)) * (std::abs(r[1] - 32000) / 20));
    r[4] = static_cast<int>(std::sin(Radians(angle)) * (std::abs(r[2] - 24000) / 20));
  }
}

}  // namespace spells_boss376

void DrawInflow(CSpell& s, int f, int image) {
  const fx::Pool inflow = fx::MakePool(s, 0, 6, 300);
  if (f >= 30 && f <= 50) spells_boss376::SpawnInflow(inflow, f);
  // The last sparks start on frame 50 and reach life 20 on frame 69, so nothing is cut off. From
  // frame 70 the words are left alone for other use.
  if (f >= 70) return;
  for (int i = 0; i < inflow.count; ++i) {
    int* r = inflow[i];
    const int life = r[0];
    if (life < 1 || life > 20) continue;
    Add(255 - 12 * life);
    Rot(r[1] / 100, r[2] / 100, 1 - 0.04 * life, Radians(r[5]), image);
    r[1] += r[3];
    r[2] += r[4];
    r[0] = life + 1;
  }
}

CSpell383::CSpell383(CBattle* b) {
  fx::Setup(*this, b, "魔力枯渇", spells_boss376::kRow383);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell198_Graph2.png", "img/Spell_Spell125_Graph1.png",
                         "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/gun11.wav", "wav/eco00.wav", "wav/warp01.wav", "wav/noise15.wav"});
}

int CSpell383::Play(int f) {
  using namespace spells_boss376;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast383));
  fx::DrawTwinSwirls(*this, f, 70, 200, 0, 255);
  DrawInflow(*this, f, image[1]);
  // Must stay between DrawInflow and PlaySpinOut. The spin-out begins on this same frame, and the
  // clearing removes the inflow's leftover records before it.
  if (f == 70) fx::ClearWork(*this, kSpellWorkSize);
  fx::PlaySpinOut(*this, f, 70, 99, image[1]);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 50, {2, 3});
  // Takes no target slot, unlike the gauge change in spell 376. It runs once, on the closing
  // frame.
  if (f == kLast383) change::EmptyFormationSp(*battle);
  return fx::EndFrame(f, kLast383);
}

// ---- Spell 384: a pillar of light over the enemy, whose lowered stats are lifted ----------

namespace spells_boss376 {
constexpr int kLast384 = 140;
}

void DrawPillarAndRays(CSpell& s, int f, int pillar, int ray) {
  if (f >= 30) {
    const int g = f - 30;
    // Starts far above 255 to hold the light at full for long: still 260 at frame 114, then down
    // to 0 at frame 140, which is also kLast384.
    Add(1100 - 10 * g);
    Rot(320, -140, 3.5 + 0.04 * g, 0.0, pillar);
    Rot(320, -800, 10 + 0.3 * g, 0.0, pillar);
  }
  const fx::Pool rays = fx::MakePool(s, 0, 3, 100);
  if (fx::OnStep(f, 30, 100, 3)) {
    // The index comes from the frame, so each ray has its own record: 0 at frame 30, up to 23 at
    // frame 99, out of 100.
    int* r = rays[(f - 30) / 3];
    r[0] = 1;
    // Gives 1 or 2, and the next line may flip the sign, so the value is never 0.
    r[1] = RandomUpTo(1) + 1;
    if (RandomUpTo(1) == 1) r[1] = -r[1];
    r[2] = RandomUpTo(359);
  }
  fx::DrawHangingRays(rays, ray);
}

CSpell384::CSpell384(CBattle* b) {
  fx::Setup(*this, b, "浄化", spells_boss376::kRow384);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell133_Graph2.png"});
  fx::LoadSounds(*this, {"wav/00.wav", "wav/eco00.wav", fx::SoundT("_power000")});
}

int CSpell384::Play(int f) {
  using namespace spells_boss376;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast384));
  DrawPillarAndRays(*this, f, image[0], image[1]);
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 30, 100, 6, {1, 2});
  // Acts on the target slot only after the light has gone out.
  if (f == kLast384) change::LiftLoweredStats(*battle, battle->targetSlot);
  return fx::EndFrame(f, kLast384);
}

// ---- Spells 385 and 386: the boss takes its second or third form behind a white flash -----

namespace spells_boss376 {

constexpr int kLast385 = 90;

// The boss's form pictures share the first form's file name, the form's
// digit in place of the 1.
void TakeForm(CSpell& s, const char* ending) {
  CEnemy* caster = change::EnemyIn(*s.battle, s.battle->actorSlot);
  // Without an enemy in the acting slot the picture stays as it is, and the flash still plays.
  if (caster == nullptr) return;
  change::TakeFormPicture(*caster, "1.png", ending);
}

void SetUpFormChange(CSpell& s, CBattle* b) {
  fx::Setup(s, b, "変容", kRow385);
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph0.png",
                     "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(s, {fx::SoundM("-マジカル14"), fx::SoundT("_power000")});
}

// Common Play of 385 and 386. swapFrame must lie between 0 and kLast385, or the form never
// changes.
int PlayFormChange(CSpell& s, int f, int swapFrame, const char* ending) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast385));
  if (f == swapFrame) TakeForm(s, ending);
  // The flash builds up until frame 59 and fades from 255 at frame 60. Spell 385 swaps on frame
  // 60, under the full flash; spell 386 swaps on frame 30, when the flash begins.
  if (f >= 30 && f <= 89) fx::Flash(s, f <= 59 ? 10 * (f - 30) : 255 - 10 * (f - 60), 1);
  fx::Cue(s, f, 30, {0, 1});
  return fx::EndFrame(f, kLast385);
}

}  // namespace spells_boss376

CSpell385::CSpell385(CBattle* b) { spells_boss376::SetUpFormChange(*this, b); }
int CSpell385::Play(int f) { return spells_boss376::PlayFormChange(*this, f, 60, "2.png"); }

CSpell386::CSpell386(CBattle* b) { spells_boss376::SetUpFormChange(*this, b); }
int CSpell386::Play(int f) { return spells_boss376::PlayFormChange(*this, f, 30, "3.png"); }

// ---- Spell 387: a ring of seven colours and seven arrows coming down on the target --------

namespace spells_boss376 {

constexpr int kLast387 = 130;
// Counted in records of six words, so the arrows start at word 120, clear of the lights, which use
// 14 * 5 = 70 words. It is also added to i in the parity tests; an odd value would swap the
// arrows' sides.
constexpr int kFirstArrow387 = 20;

}  // namespace spells_boss376

CSpell387::CSpell387(CBattle* b) {
  fx::Setup(*this, b, "七色矢", spells_boss376::kRow387);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell342_Graph0.png", "img/Spell_Spell308_Graph2.png", "img/Spell_Spell342_Graph1.png",
                         "img/Spell_Spell21_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundT("_power001"), fx::SoundT("_laser000"), fx::SoundT("_laser002"), "wav/warp01.wav"});
}

int CSpell387::Play(int f) {
  using namespace spells_boss376;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast387));
  const int a = fx::TargetPartyPoint(*this).x;
  const fx::Pool lights = fx::MakePool(*this, 0, 5, 14);
  if (f == 30) {
    for (int i = 0; i < lights.count; ++i) {
      int* r = lights[i];
      r[0] = 1;
      r[1] = static_cast<int>(std::cos(Radians(10 * i)) * 80 + a);
      r[2] = 240;
      r[3] = 20 * i;
      r[4] = i % 7;
    }
  }
  for (int i = 0; i < lights.count; ++i) {
    int* r = lights[i];
    if (r[0] < 1) continue;
    fx::RainbowTint(r[4]);
    // Depends on f and not on life: 255 at frame 79 and 0 at frame 130, the last frame.
    Add(650 - 5 * f);
    Rot(r[1], r[2], 1.5, 1.57, image[0]);
    const int c = ++r[0];
    const double cosine = std::cos(Radians(r[3]));
    // c is f - 28 here. The ring closes to a half width of 29 at frame 79, then opens by 4 a
    // frame, from 38 at frame 80 to 238 at frame 130.
    r[1] = f <= 79 ? static_cast<int>(a + cosine * (80 - c)) : static_cast<int>(cosine * (4 * c - 170) + a);
    r[3] += 8;
  }
  fx::Untint();
  // The arrows are records 20-26 of six words counted from work[0].
  const fx::Pool arrows = fx::MakePool(*this, 6 * kFirstArrow387, 6, 7);
  // Steps on nine frames from 30 to 70, one arrow each. The seven records are used up at frame 60
  // and never return to 0, so the steps at 65 and 70 only sound their cue.
  if (fx::OnStep(f, 30, 70, 5)) {
    for (int i = 0; i < arrows.count; ++i) {
      int* r = arrows[i];
      if (r[0] != 0) continue;
      const bool even = (kFirstArrow387 + i) % 2 == 0;
      r[0] = 1;
      r[1] = a + 100 - RandomUpTo(200);
      r[2] = 580 - RandomUpTo(100);
      r[3] = even ? RandomUpTo(5) + 10 : -RandomUpTo(5) - 10;
      r[4] = -RandomUpTo(7) - 3;
      r[5] = i;
      break;
    }
  }
  for (int i = 0; i < arrows.count; ++i) {
    int* r = arrows[i];
    const int life = r[0];
    if (life < 1) continue;
    fx::RainbowTint(r[5]);
    if (life < 50) {
      Add(255);
      Rot(r[1], r[2], 3.5, 0.0, image[1]);
      // Stops the climb above the top edge. Even the slowest arrow, from y 580 with speed -3,
      // passes -50 after 34 steps, so it waits out of sight until life 50.
      if (r[2] > -50) {
        r[1] += r[3];
        r[2] += r[4];
        // Pulls against the sideways speed given at the start, so even arrows bend back to the
        // left and odd ones to the right.
        r[3] += (kFirstArrow387 + i) % 2 == 1 ? 1 : -1;
        r[4] -= 1;
      }
    } else {
      Add(255 - 12 * (life - 50));
      // The beam marks the arrow's column at a fixed height while the arrow itself drops 150 a
      // frame. It narrows from 7 to 0.7 at life 71, when its strength is 3.
      Rot(r[1], 240, 7 - 0.3 * (life - 50), 1.57, image[0]);
      Rot(r[1], 240, 7 - 0.3 * (life - 50), 1.57, image[0]);
      Add(255);
      Rot(r[1], r[2], 3.0, 1.57, image[2]);
      Rot(r[1], r[2], 3.0, 1.57, image[2]);
      r[2] += 150;
    }
    r[0] = life + 1;
  }
  fx::Untint();
  // The first arrow, started at frame 30, turns to fall at frame 79, so the flash follows right
  // behind it. It starts at 120 and is down to 0 at frame 95.
  if (f >= 80) fx::Flash(*this, 120 - 8 * (f - 80), 1);
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 70, 100, 2, {1, 2});
  fx::CueEvery(*this, f, 30, 70, 5, {3});
  return fx::EndFrame(f, kLast387);
}
