/*
 * Plays five spells frame by frame: each constructor stores the spell's row, clears the work words
 * and fills numbered image and sound slots, and each Play draws one frame from those slots. Moving
 * pieces are records of ints in the work array with their age in word 0; a record is drawn, then
 * moved and aged, so Play has to be called once per frame in rising order. Spells 241 and 245
 * share PlayBoulder and PlayImpact and hand them different slots, work words and start frames. An
 * Add or Sub setting holds for the draws after it, so the order of lines matters.
 */
#include "spells/spells_char28.h"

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

namespace spells_char28 {

// Designated initializers have to follow the order in which fx::Row declares its fields, and a
// field left out takes the default of fx::Row; kRow245, for instance, names no gaugeAfter.
constexpr fx::Row kRow241 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 36, .attackRate = 225, .defenseRate = 50,
                             .power = 100, .multiplier = 100, .accuracy = 110, .element = ElementNature,
                             .gaugeAfter = 4500};
constexpr fx::Row kRow242 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 60, .attackRate = 150, .magicRate = 150,
                             .defenseRate = 50, .spiritRate = 50, .power = 100, .multiplier = 150,
                             .accuracy = 999999, .statusPhase = 1, .buff = fx::Buffs({{BuffAgility, -40}}),
                             .element = ElementWind, .gaugeAfter = 2500};
// The play also sets the member's six stat modifiers to 0 on its last frame.
constexpr fx::Row kRow243 = {.scope = ScopeOne, .spCost = 48, .accuracy = 999999, .statusPhase = 1, .poison = -1,
                             .paralysis = -1, .silence = -1, .gaugeAfter = 5000};
constexpr fx::Row kRow244 = {.scope = ScopeSelf, .spCost = 80, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, 75}, {BuffDefense, 75}, {BuffAgility, -75}}),
                             .gaugeAfter = 8000};
constexpr fx::Row kRow245 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 88, .attackRate = 250, .defenseRate = 40,
                             .power = 100, .multiplier = 200, .accuracy = 110, .element = ElementWind};

// ---- The boulder and the impact it ends in (241 and 245) --------------------------------------

// The six debris cells of the block sheet, 100 x 100 side by side.
constexpr fx::CellRect kDebrisCells[6] = {{0, 0, 100, 100},   {100, 0, 100, 100}, {200, 0, 100, 100},
                                          {300, 0, 100, 100}, {400, 0, 100, 100}, {500, 0, 100, 100}};

// Picture and sound slots and work words of one impact.
struct Impact {
  int start;       // frame T
  int swirlShift;  // the swirls turn by 0.06 (d + shift)
  // Image slots. The six debris cells must sit in consecutive slots from firstCell, because a
  // debris record's cell number is added to it.
  int swirl, ring, spark, shockA, shockB, firstCell;
  // First work words of two pools. The debris pool spans 30 records of 7 words, so the 210 words
  // from debrisBase must not be used by anything else in the same spell.
  int sparkBase, debrisBase;
  int crashA, crashB;
};
// Debris {age, x, y, x speed, rise, cell, size}.
constexpr int kDebrisWords = 7, kDebris = 30, kDebrisLife = 30;
// Turn rates for the eight blades of the fan, paired by index with the eight blend values in
// PlayImpact; the mixed signs make some turn against the others.
constexpr double kImpactTurns[8] = {0.02, -0.02, 0.024, -0.028, -0.03, -0.02, 0.024, 0.02};

// Draws the impact for any frame from im.start on and returns at once before it. Glows and shock
// rings are computed from d, the frames since the start, and keep no state, while sparks and
// debris are seeded when d is 0 and then live in the work array. If the start frame is skipped,
// those two are never seeded.
void PlayImpact(CSpell& s, int f, const Impact& im) {
  if (f < im.start) return;
  const int d = f - im.start;
  const ScreenPos e = fx::TargetEnemyPoint(s);
  const int t = d + im.swirlShift;
  Add(600 - 20 * d);
  Rot(e.x, e.y, 0.4 + 0.08 * d, 0.06 * t, s.image[im.swirl]);
  Add(600 - 25 * d);
  Rot(e.x, e.y, 0.3 + 0.1 * d, -0.06 * t, s.image[im.swirl]);
  const int blends[8] = {600 - 20 * d, 600 - 25 * d, 600 - 22 * d, 600 - 30 * d,
                         600 - 20 * d, 600 - 25 * d, 600 - 22 * d, 600 - 30 * d};
  fx::DrawFan(e.x, e.y, 1.0, f, kImpactTurns, blends, s.image[im.ring]);
  if (d == 0) fx::SparkBurst(s, im.sparkBase, 0, e.x, e.y);
  fx::DrawBurstSparks(s, im.sparkBase, 0, fx::kBurstSparks, fx::kAnyAge, s.image[im.spark]);
  Add(255 - 8 * d);
  // Each of the two pictures is drawn at three growth rates, which gives spreading rings: at d = 1
  // the sizes are 0.5, 0.7 and 1.0, at d = 10 they are 3.2, 5.2 and 8.2.
  for (int shock : {im.shockA, im.shockB}) {
    Rot(e.x, e.y, 0.2 + 0.3 * d, 0.0, s.image[shock]);
    Rot(e.x, e.y, 0.2 + 0.5 * d, 0.0, s.image[shock]);
    Rot(e.x, e.y, 0.2 + 0.8 * d, 3.14, s.image[shock]);
  }
  const fx::Pool debris = fx::MakePool(s, im.debrisBase, kDebrisWords, kDebris);
  if (d == 0) {
    for (int i = 0; i < kDebris; ++i) {
      int* r = debris[i];
      // The starting ages differ, so the pieces do not all vanish on one frame. The 1 is added
      // because the loop below takes an age under 1 for an unused record.
      r[0] = 1 + RandomUpTo(7);
      r[1] = e.x;
      r[2] = e.y;
      r[3] = fx::WithRandomSign(RandomUpTo(16));
      r[4] = 4 + RandomUpTo(16);
      r[5] = RandomUpTo(5);
      r[6] = 5 + RandomUpTo(15);
    }
  }
  for (int i = 0; i < kDebris; ++i) {
    int* r = debris[i];
    const int a = r[0];
    if (a < 1 || a > kDebrisLife) continue;
    // The blend reaches 0 at age 30, which is kDebrisLife; the age then becomes 31 and the record
    // is skipped from there on.
    Add(750 - 25 * a);
    Rot(r[1], r[2], r[6] / 10.0, 0.1 * f, s.image[im.firstCell + r[5]]);
    r[0] = a + 1;
    r[1] += r[3];
    r[2] -= r[4];
    // Lowering the rise by one each frame acts as gravity: a piece that starts with rise 10 climbs
    // for ten frames, stands still for one and then falls faster and faster.
    --r[4];
  }
  fx::Flash(s, 120 - 8 * d, 1);
  fx::Cue(s, f, im.start, {im.crashA, im.crashB});
}

// The boulder thrown up from 80 above the enemy, from frame `start` on for
// fifty frames: it rises, slows and drops back onto the enemy.
void PlayBoulder(CSpell& s, int f, int start, int heightWord, int image) {
  // The height and speed persist between frames in two neighbouring work words, so heightWord + 1
  // must be free as well. Both are set only on the start frame.
  int& height = s.work[heightWord];
  int& speed = s.work[heightWord + 1];
  const ScreenPos e = fx::TargetEnemyPoint(s);
  if (f == start) {
    height = e.y - 80;
    speed = -10;
  }
  if (f < start || f >= start + 50) return;
  Add(20 * (f - start));
  Rot(e.x, height, 2 - 0.02 * (f - start), 0.15 * f, image);
  // The speed grows by one on even frames only. From an even start frame the boulder goes from 80
  // above the enemy point to a peak of 180 above (10 + 2 * (9 + ... + 1) = 100 higher) and is last
  // drawn 30 below it.
  height += speed;
  if (f % 2 == 0) ++speed;
}

}  // namespace spells_char28

// ---- Spell 241: a boulder dropped onto one enemy ------------------------------------------------

namespace spells_char28 {
constexpr int kLast241 = 120;
// Slots 0 to 6 come from LoadImages and the cells cut from slot 6 follow as 7 to 12, hence
// firstCell 7. In the work array the debris takes words 0 to 209, the sparks begin at 500 and the
// boulder keeps 9998 and 9999.
constexpr Impact kImpact241 = {.start = 80, .swirlShift = 0, .swirl = 0, .ring = 2, .spark = 3, .shockA = 4,
                               .shockB = 1, .firstCell = 7, .sparkBase = 500, .debrisBase = 0, .crashA = 2,
                               .crashB = 3};
}  // namespace spells_char28

CSpell241::CSpell241(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(241), spells_char28::kRow241);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell48_Graph0.png", "img/Spell_Spell23_Graph0.png", "img/Spell_Spell9_Graph5.png",
                         "img/Spell_Spell44_Graph1.png", "img/Spell_Spell48_Graph2.png", "img/Spell_Spell131_Graph0.png",
                         "img/Spell_Spell304_Graph1.png"});
  fx::AddCells(*this, 6, spells_char28::kDebrisCells);
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", "wav/crash20_c.wav", "wav/crash21.wav"});
}

int CSpell241::Play(int f) {
  using namespace spells_char28;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast241));
  // The boulder is drawn on frames 30 to 79 and the impact begins on 80, so one takes over from
  // the other without a gap. Moving either start means moving the other.
  PlayBoulder(*this, f, 30, 9998, image[5]);
  PlayImpact(*this, f, kImpact241);
  fx::Cue(*this, f, 30, {0, 1});
  return fx::EndFrame(f, kLast241);
}

// ---- Spell 242: a black hole in the centre drinks in the screen ---------------------------------

namespace spells_char28 {

constexpr int kLast242 = 120;
// Particles {age, x, y, x speed, y speed, aim degrees}, positions and speeds
// in hundredths of a pixel.
constexpr int kSinkWords = 6, kSinks = 500, kSinkLife = 20, kSinkStarts = 12;

// Starts one particle at a random place on the 640 x 480 screen or a margin round it, and does
// nothing when the pool has no free record. The age is not written here, so the draw loop depends
// on SpawnFirstFree for it.
void StartSink(const fx::Pool& pool) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = (RandomUpTo(840) - 100) * 100;
  r[2] = (RandomUpTo(580) - 50) * 100;
  const int aim = fx::Degrees(std::atan2(24000.0 - r[2], 32000.0 - r[1]));
  const double t = fx::Radians(aim);
  // A twentieth of the distance per axis, scaled by the aim, which also supplies the sign. From
  // (120, 240) the aim is 0 and the speed 1000, or 10 pixels, so 20 frames end at x = 320. From
  // (120, 40) the aim is 45 degrees and each speed 707, so the particle covers about 141 of the
  // 200 pixels per axis.
  r[3] = static_cast<int>(std::cos(t) * (std::abs(r[1] - 32000) / 20));
  r[4] = static_cast<int>(std::sin(t) * (std::abs(r[2] - 24000) / 20));
  r[5] = aim;
}

}  // namespace spells_char28

CSpell242::CSpell242(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(242), spells_char28::kRow242);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell242_Graph0.png", "img/Spell_Spell83_Graph3.png", "img/Spell_Spell16_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇02"), "wav/warp00.wav", fx::SoundT("_sonic005")});
}

int CSpell242::Play(int f) {
  using namespace spells_char28;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast242));
  if (f >= 30) {
    const int c = f - 30;
    // From frame 90 the glows fade instead of holding: the added layers reach 0 at frame 110 and
    // the subtracted one falls below 0 at frame 112, ahead of the last frame.
    const bool closing = f >= 90;
    Add(closing ? 100 - 5 * (f - 90) : 100);
    Rot(320, 240, 0.8 + 0.01 * c, 0.1 * f, image[1]);
    Rot(320, 240, 1 + 0.04 * c, -0.1 * f, image[1]);
    // The subtracted pictures come after the first glow and before the bright core, so they darken
    // the glow and leave the core on top. While opening, the strength passes 255 at frame 56.
    fx::Sub(closing ? 255 - 12 * (f - 90) : 10 * c);
    Rot(320, 240, 1 + 0.02 * c, 0.1 * f, image[0]);
    Rot(320, 240, 1 + 0.04 * c, -0.1 * f, image[0]);
    Add(closing ? 200 - 10 * (f - 90) : 200);
    Rot(320, 240, 0.1 + 0.025 * c, 0.0, image[2]);
    const fx::Pool sinks = fx::MakePool(*this, 0, kSinkWords, kSinks);
    // No particle starts after frame 90, which leaves the last ones time to run their 20 frames
    // before the play ends at 120.
    if (f <= 90) {
      for (int k = 0; k < kSinkStarts; ++k) StartSink(sinks);
    }
    for (int i = 0; i < kSinks; ++i) {
      int* r = sinks[i];
      const int a = r[0];
      if (a < 1 || a > kSinkLife) continue;
      Add(255 - 12 * a);
      // Positions are in hundredths, so they are divided only for drawing; the fractions stay in
      // the record and slow particles do not lose their movement to rounding.
      Rot(r[1] / 100, r[2] / 100, 1 - 0.04 * a, fx::Radians(r[5]), image[2]);
      r[1] += r[3];
      r[2] += r[4];
      r[0] = a + 1;
    }
  }
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, kLast242);
}

// ---- Spell 243: a swirl round one member, whose stat modifiers settle ---------------------------

namespace spells_char28 {

constexpr int kLast243 = 120;
}  // namespace spells_char28

CSpell243::CSpell243(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(243), spells_char28::kRow243);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell243_Graph0.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", fx::SoundT("_sonic004")});
}

int CSpell243::Play(int f) {
  using namespace spells_char28;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast243));
  const int slot = fx::TargetSlot(*this);
  const int x = fx::PartyPoint(slot).x;
  fx::PlayMemberSwirl(*this, f, x, 1.0, 0.1, image[0]);
  fx::Cue(*this, f, 30, {0, 1, 2});
  // Raised and lowered alike; the resistances keep theirs.
  if (f == kLast243 && slot >= 0 && slot < kFrontSlots) {
    // The slot is checked before it indexes partyBuff, and the clearing happens on the last frame
    // alone, so a play that stops earlier leaves the modifiers as they were. The loop needs
    // BuffAttack to BuffEvasion to stay consecutive.
    for (int k = BuffAttack; k <= BuffEvasion; ++k) battle->partyBuff[slot][k] = 0;
  }
  return fx::EndFrame(f, kLast243);
}

// ---- Spell 244: rings and streaks rise from the caster ------------------------------------------

namespace spells_char28 {
constexpr int kLast244 = 100;
}  // namespace spells_char28

CSpell244::CSpell244(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(244), spells_char28::kRow244);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell244_Graph0.png", "img/Spell_Spell16_Graph1.png"});
  fx::LoadSounds(*this, {"wav/noise20.wav", "wav/power04.wav", "wav/power19.wav"});
}

int CSpell244::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_char28::kLast244));
  // The place comes from the target slot, not the actor slot, so drawing on the caster rests on
  // the ScopeSelf of kRow244.
  const ScreenPos p = fx::PartyPoint(fx::TargetSlot(*this));
  fx::RingsAndStreaks(*this, f, p.x, p.y, p.y, 0, image[0], image[1]);
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, spells_char28::kLast244);
}

// ---- Spell 245: a whirl of cuts, then the boulder -----------------------------------------------

namespace spells_char28 {

constexpr int kLast245 = 130;
// Work words of this spell: puffs 0 to 299, orbits 700 to 839, flashes 2000 to 2199, sparks from
// 3000, debris 8000 to 8209, the boulder 9996 and 9997, and scratch 9998 and 9999. A new or larger
// pool has to fit between them.
constexpr Impact kImpact245 = {.start = 90, .swirlShift = 10, .swirl = 9, .ring = 10, .spark = 11, .shockA = 13,
                               .shockB = 12, .firstCell = 3, .sparkBase = 3000, .debrisBase = 8000, .crashA = 3,
                               .crashB = 4};
// Swirl flashes {age, degrees, spin, size}; puffs {age, x, y, growth, fade,
// degrees}; orbiting debris {age, x, y, degrees, radius, spin, cell}.
constexpr int kFlashBase = 2000, kFlashWords = 4, kFlashes = 50;
constexpr int kPuffWords245 = 6, kPuffs245 = 50;
constexpr int kOrbitBase = 700, kOrbitWords = 7, kOrbits = 20;

// Reads the angle from word 3 and writes the position to words 1 and 2, so the angle must be set
// before the call.
void PlaceOnOrbit(int* r, ScreenPos e, int radius) {
  const double t = fx::Radians(r[3]);
  r[1] = static_cast<int>(std::cos(t) * radius + e.x);
  r[2] = static_cast<int>(std::sin(t) * radius + e.y);
}

}  // namespace spells_char28

CSpell245::CSpell245(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(245), spells_char28::kRow245);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell72_Graph3.png", "img/Spell_Spell253_Graph3.png", "img/Spell_Spell304_Graph1.png"});
  // The order of loading fixes the slots: three pictures take 0 to 2, the six cells take 3 to 8
  // and the added pictures 9 to 14. kImpact245, image[14] and image[3 + r[6]] all depend on it.
  fx::AddCells(*this, 2, spells_char28::kDebrisCells);
  fx::AddImages(*this, {"img/Spell_Spell48_Graph0.png", "img/Spell_Spell9_Graph5.png", "img/Spell_Spell44_Graph1.png",
                        "img/Spell_Spell23_Graph0.png", "img/Spell_Spell48_Graph2.png",
                        "img/Spell_Spell131_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", fx::SoundT("_slash003"), "wav/crash20_c.wav",
                         "wav/crash21.wav"});
}

int CSpell245::Play(int f) {
  using namespace spells_char28;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast245));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  PlayBoulder(*this, f, 40, 9996, image[14]);

  const fx::Pool flashes = fx::MakePool(*this, kFlashBase, kFlashWords, kFlashes);
  if (fx::OnStep(f, 30, 99, 5)) {
    // One record per step: frame 30 uses record 0, frame 35 record 1, and frame 95 record 13, so
    // no record is reused.
    int* r = flashes[(f - 30) / 5];
    r[0] = 1;
    r[1] = RandomUpTo(359);
    r[2] = 10 + RandomUpTo(16);
    r[3] = RandomUpTo(15);
  }
  for (int i = 0; i < kFlashes; ++i) {
    int* r = flashes[i];
    const int a = r[0];
    if (a < 1 || a > 32) continue;
    // The blend climbs to 152 at age 19, steps to 240 at age 20 and falls to 0 at age 32, the last
    // age drawn.
    Add(a < 20 ? 8 * a : 640 - 20 * a);
    Rot(e.x, e.y, r[3] / 10.0 + 0.1 * a, fx::Radians(r[1]), image[0]);
    r[0] = a + 1;
    r[1] += r[2];
  }

  const fx::Pool puffs = fx::MakePool(*this, 0, kPuffWords245, kPuffs245);
  if (f >= 30 && f <= 96 && f % 2 == 0) fx::StartPuff(puffs, e.x, e.y);
  fx::DrawPuffs(puffs, image[1]);

  const fx::Pool orbits = fx::MakePool(*this, kOrbitBase, kOrbitWords, kOrbits);
  if (f == 30) {
    for (int i = 0; i < kOrbits; ++i) {
      int* r = orbits[i];
      work[9999] = RandomUpTo(359);
      work[9998] = 50 + RandomUpTo(50);
      r[0] = 1;
      r[3] = work[9999];
      r[4] = work[9998];
      PlaceOnOrbit(r, e, r[4]);
      r[5] = RandomUpTo(16) - 8;
      r[6] = RandomUpTo(5);
    }
  }
  for (int i = 0; i < kOrbits; ++i) {
    int* r = orbits[i];
    const int a = r[0];
    if (a < 1) continue;
    // The orbiting debris has no age limit; it ends by this blend, which drops below 255 at frame
    // 118 and reaches 0 on the last frame, 130.
    Add(2600 - 20 * f);
    Rot(r[1], r[2], 0.6, 0.1 * f, image[3 + r[6]]);
    r[0] = a + 1;
    // The age has already been raised here, so the circle widens by a pixel per frame: a base
    // radius of 70 gives 72 after the first draw. The spin is added afterwards and shows one frame
    // later.
    PlaceOnOrbit(r, e, r[4] + r[0]);
    r[3] += r[5];
  }

  // Drawn after the whirl so that the impact lies over it; its start at frame 90 follows the
  // boulder's last frame, 89.
  PlayImpact(*this, f, kImpact245);
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 30, 85, 5, {2});
  return fx::EndFrame(f, kLast245);
}
