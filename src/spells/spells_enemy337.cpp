/*
 * Runs ten enemy spells, each pairing a constant row of battle figures with an animation.
 * Constructors apply the row, clear the work array and fill numbered picture and sound slots; Play
 * then takes a rising frame count and draws, moves and cues by it until the last frame, with the
 * main effects starting at frame 30. Particles are int records in pools at fixed word offsets of
 * the work array, started at age 1 and left to grow old, so a pool needs room for a whole play.
 * The helpers at the top share trails, bursts and a pulse between spells.
 */
#include "spells/spells_enemy337.h"

#include <cmath>

#include "battle/battle.h"
#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/spells_char24.h"

using fx::Add;
using fx::Radians;
using fx::Rot;

namespace spells_enemy337 {

// clang-format off
constexpr fx::Row kRow337 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100, .defenseRate = 50, .power = 100,
                             .multiplier = 200, .accuracy = 9999999, .statusPhase = 1, .silence = 100,
                             .buff = fx::Buffs({{BuffDefense, -100}}), .element = ElementSpirit, .gaugeAfter = 4000};
constexpr fx::Row kRow338 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 150, .defenseRate = 50, .power = 100,
                             .multiplier = 150, .accuracy = 9999999, .gaugeAfter = 3000};
constexpr fx::Row kRow339 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100, .magicRate = 100, .defenseRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 160, .accuracy = 9999999,
                             .element = ElementHeat, .gaugeAfter = 1500};
constexpr fx::Row kRow340 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 140, .defenseRate = 50, .power = 100,
                             .multiplier = 200, .accuracy = 99999999, .element = ElementHeat, .gaugeAfter = 4000};
constexpr fx::Row kRow341 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100, .magicRate = 100, .defenseRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 99999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, -100}, {BuffMagic, -100}}), .element = ElementWind,
                             .gaugeAfter = 4000};
constexpr fx::Row kRow342 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 100, .defenseRate = 50, .power = 100,
                             .multiplier = 200, .accuracy = 99999999, .element = ElementNature, .gaugeAfter = 3000};
constexpr fx::Row kRow343 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 150, .defenseRate = 50, .power = 100,
                             .multiplier = 300, .accuracy = 99999999, .element = ElementHeat};
constexpr fx::Row kRow344 = {.targetSide = SideOwn, .scope = ScopeSelf, .accuracy = 99999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 15}, {BuffSpirit, 15}}), .gaugeAfter = 8000};
constexpr fx::Row kRow345 = {.targetSide = SideOwn, .scope = ScopeSelf, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 15}, {BuffSpirit, 15}}), .gaugeAfter = 5000};
constexpr fx::Row kRow346 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100, .defenseRate = 50, .power = 100,
                             .multiplier = 300, .accuracy = 300, .element = ElementNature, .gaugeAfter = 1000};
// clang-format on

// Trails {age, x, y} rising 2 pixels a frame and fading out by age 32.
void DrawRisingTrails(const fx::Pool& trails, int image) {
  for (int i = 0; i < trails.count; ++i) {
    int* r = trails[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(255 - 8 * age);
    Rot(r[1], r[2] - 2 * age, 0.4, 0.0, image);
    // The age keeps climbing after the fade and the record is not cleared, so a trail holds its
    // place for the whole play. Pools must be sized for all trails laid, not for those in view.
    r[0] = age + 1;
  }
}

// When the pool is full the trail is dropped without notice. The age is left to SpawnFirstFree;
// only the place is set here.
void LeaveTrail(const fx::Pool& trails, int x, int y) {
  if (int* r = trails.SpawnFirstFree()) {
    r[1] = x;
    r[2] = y;
  }
}

// Bursts {age, x, y, heading, speed, size} flying out for thirty frames at
// scale size / 10, turned to their heading.
void DrawBursts(const fx::Pool& bursts, int image) {
  for (int i = 0; i < bursts.count; ++i) {
    int* r = bursts[i];
    const int age = r[0];
    if (age < 1 || age > 30) continue;
    Add(255);
    Rot(r[1], r[2], r[5] / 10.0, Radians(r[3]), image);
    r[0] = age + 1;
    fx::StepRecord(r);
  }
}

// Writes over whatever the record holds, so the caller must pick an index not in use; the spells
// here work it out from the step number. Bursts start at the screen centre.
void StartBurst(int* r, int heading, int speed, int size) {
  r[0] = 1;
  r[1] = 320;
  r[2] = 240;
  r[3] = heading;
  r[4] = speed;
  r[5] = size;
}

// The pulsing glow high on the screen of the second boss set.
void DrawPulse(int f, int y, int image) {
  // Steps down from 186 to 6 over 31 frames and jumps back. Call it from frame 30 on: earlier, the
  // remainder is negative and the value goes above 186.
  Add(186 - 6 * ((f - 30) % 31));
  Rot(320, y, 1.25, 0.0, image);
}

}  // namespace spells_enemy337

// ---- Spell 337: eight orbs circle the target and their streaks fly in ---------------------

namespace spells_enemy337 {
constexpr int kLast337 = 130;
// Word offsets: orbs use 0 to 39 (8 records of 5), trails 300 to 1499 (400 of 3), streaks 2000 to
// 2799 (200 of 4).
constexpr int kTrailBase337 = 300, kStreakBase337 = 2000;
}  // namespace spells_enemy337

CSpell337::CSpell337(CBattle* b) {
  fx::Setup(*this, b, "呪縛環", spells_enemy337::kRow337);
  // Depends on the caster, so it cannot sit in the constant row; it is set after Setup has applied
  // that row. A level of 30 gives 600.
  poison = 20 * fx::CasterEnemyLevel(*this);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell312_Graph2.png", "img/Spell_Spell21_Graph5.png",
                         "img/Spell_Spell21_Graph6.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル15"), fx::SoundM("-マジカル13"), "wav/don14.wav", "wav/fire02.wav",
                         fx::SoundM("-属性-炎08"), "wav/don20.wav"});
}

int CSpell337::Play(int f) {
  using namespace spells_enemy337;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast337));
  const int px = fx::TargetPartyPoint(*this).x;
  if (f >= 90) {
    const double scale = f < 95 ? 1 + 0.1 * (f - 90) : 1.5;
    Add(2600 - 20 * f);
    Rot(px, 406, scale, 0.0, image[2]);
    Rot(px, 406, scale, 0.1 * f, image[3]);
    Rot(px, 406, 1.5, -0.1 * f, image[3]);
  }
  const fx::Pool orbs = fx::MakePool(*this, 0, 5, 8);
  const fx::Pool trails = fx::MakePool(*this, kTrailBase337, 3, 400);
  const fx::Pool streaks = fx::MakePool(*this, kStreakBase337, 4, 200);
  if (f == 30) {
    for (int r = 0; r < orbs.count; ++r) {
      int* o = orbs[r];
      o[0] = 1;
      o[1] = static_cast<int>(px + 150 * std::cos(Radians(45 * r)));
      o[2] = static_cast<int>(406 + 150 * std::sin(Radians(45 * r)));
      o[3] = 45 * r;
      o[4] = 150;
    }
  }
  for (int i = 0; i < orbs.count; ++i) {
    int* o = orbs[i];
    const int age = o[0];
    if (age < 1 || age >= 60) continue;
    Add(255);
    Rot(o[1], o[2], 1 - 0.01 * age, 0.0, image[0]);
    Rot(o[1], o[2], 1 - 0.01 * age, 0.0, image[0]);
    const int grown = ++o[0];
    o[1] = static_cast<int>(px + o[4] * std::cos(Radians(o[3])));
    o[2] = static_cast<int>(406 + o[4] * std::sin(Radians(o[3])));
    o[3] += 3;
    // The radius swells from 150 to 176 by age 14, then shrinks by 3 a frame to 38 at age 60, so
    // the orbs close in on the target.
    o[4] += grown < 15 ? 2 : -3;
    if (grown % 2 == 1 && grown <= 60) LeaveTrail(trails, o[1], o[2]);
    if (grown <= 20) {
      if (int* r = streaks.SpawnFirstFree()) {
        r[1] = o[1];
        r[2] = o[2];
        // o[3] points outward from the target, so half a turn back aims the streak at it. Each orb
        // leaves 19 streaks, 152 in all for 200 records.
        r[3] = o[3] - 180;
      }
    }
  }
  DrawRisingTrails(trails, image[0]);
  for (int i = 0; i < streaks.count; ++i) {
    int* r = streaks[i];
    if (r[0] < 1) continue;
    fx::Alpha(2600 - 20 * f);
    Rot(r[1], r[2], 1.0, Radians(r[3]), image[1]);
    // A streak hangs where it was laid until its own age reaches 60, then flies 20 pixels a frame.
    // They leave in the order they were laid, and nothing stops them at the target.
    if (++r[0] >= 60) {
      r[1] += fx::StepX(20, r[3]);
      r[2] += fx::StepY(20, r[3]);
    }
  }
  if (f >= 90) fx::Flash(*this, 848 - 8 * f, 1);
  fx::Cue(*this, f, 30, {0, 1, 3, 4});
  fx::Cue(*this, f, 90, {2, 5});
  return fx::EndFrame(f, kLast337);
}

// ---- Spell 338: six rings spin out and drift apart amid bursts ----------------------------

namespace spells_enemy337 {
constexpr int kLast338 = 120;
// Trails run from word 600 to 2999 (800 records of 3) and bursts start at 3000, so the two pools
// touch: one more trail record would run into the first burst. The 64 sprites of 8 words end at
// 511.
constexpr int kTrailBase338 = 600, kBurstBase338 = 3000;
}  // namespace spells_enemy337

CSpell338::CSpell338(CBattle* b) {
  fx::Setup(*this, b, "散華輪", spells_enemy337::kRow338);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph5.png",
                         "img/Spell_Spell21_Graph6.png", "img/Spell_Spell68_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_laser000"), "wav/warp01.wav", fx::SoundM("-属性-炎08"), fx::SoundM("-属性-闇01")});
}

int CSpell338::Play(int f) {
  using namespace spells_enemy337;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast338));
  if (f >= 30) {
    const double scale = f < 38 ? 1 + 0.1 * (f - 30) : 1.8;
    Add(2200 - 20 * f);
    Rot(320, 240, scale, 0.0, image[2]);
    Rot(320, 240, scale, 0.1 * f, image[3]);
    Rot(320, 240, 1.8, -0.1 * f, image[3]);
  }
  const fx::Pool sprites = fx::MakePool(*this, 0, 8, 64);
  const fx::Pool trails = fx::MakePool(*this, kTrailBase338, 3, 800);
  if (fx::OnStep(f, 30, 80, 10)) {
    const int k = (f - 30) / 10;
    for (int i = 0; i < 8; ++i) {
      // Six steps fill 48 of the 64 records. n keeps counting over the rings, but 45 * n still
      // gives each ring the same eight angles; what differs is r[7], the drift heading, 60 degrees
      // further for each ring.
      const int n = 8 * k + i;
      int* r = sprites[n];
      r[0] = 1;
      r[1] = static_cast<int>(320 + 50 * std::cos(Radians(45 * n)));
      r[2] = static_cast<int>(240 + 50 * std::sin(Radians(45 * n)));
      r[3] = 45 * n;
      r[4] = 50;
      r[5] = 320;
      r[6] = 240;
      r[7] = 60 * k;
    }
  }
  for (int i = 0; i < sprites.count; ++i) {
    int* r = sprites[i];
    const int age = r[0];
    if (age < 1) continue;
    Add(255);
    Rot(r[1], r[2], 1 + 0.015 * age, 0.0, image[0]);
    Rot(r[1], r[2], 1 + 0.015 * age, 0.0, image[0]);
    r[0] = age + 1;
    r[3] += 6;
    r[4] += 3;
    // r[5] and r[6] are the ring's moving centre, r[4] its radius. The centre is cut to whole
    // pixels each frame, so from y = 240 a drift of 13.86 moves the ring of k = 1 down by 13,
    // while the ring of k = 5 goes up by 14.
    r[5] = static_cast<int>(r[5] + 16 * std::cos(Radians(r[7])));
    r[6] = static_cast<int>(r[6] + 16 * std::sin(Radians(r[7])));
    r[1] = static_cast<int>(r[5] + r[4] * std::cos(Radians(r[3])));
    r[2] = static_cast<int>(r[6] + r[4] * std::sin(Radians(r[3])));
    if (r[0] % 2 == 1) LeaveTrail(trails, r[1], r[2]);
  }
  DrawRisingTrails(trails, image[0]);
  const fx::Pool bursts = fx::MakePool(*this, kBurstBase338, 6, 1000);
  if (fx::OnStep(f, 30, 98, 4)) {
    const int n = (f - 30) / 4;
    const int turn = RandomUpTo(359);
    // Records 20n to 20n + 19 belong to step n; the last step, 17, ends at 359 of 1000. One random
    // turn is shared by the ring to keep its 18-degree spacing, and later rings are faster and
    // larger: size goes from 10 to 44, or scale 1.0 to 4.4.
    for (int i = 0; i < 20; ++i) StartBurst(bursts[20 * n + i], 18 * i + turn, n + 20, 2 * n + 10);
  }
  DrawBursts(bursts, image[4]);
  fx::CueEvery(*this, f, 30, 100, 5, {0, 1});
  fx::CueEvery(*this, f, 30, 80, 10, {2, 3});
  return fx::EndFrame(f, kLast338);
}

// ---- Spell 339: a wheel of fire whose flames fly outward ------------------------------------

namespace spells_enemy337 {
constexpr int kLast339 = 140;
}

CSpell339::CSpell339(CBattle* b) {
  fx::Setup(*this, b, "火輪", spells_enemy337::kRow339);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell3_Graph0.png", "img/Spell_Spell3_Graph4.png",
                         "img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph6.png", "img/Spell_Spell31_Graph1.png",
                         "img/Spell_Spell21_Graph5.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-炎05"), "wav/warp02.wav", fx::SoundM("-属性-炎08"), fx::SoundM("-属性-闇01")});
}

int CSpell339::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy337::kLast339));
  if (f >= 30) {
    Add(f < 110 ? 10 * (f - 30) : 255 - 10 * (f - 110));
    Rot(320, 240, 1.2, 0.05 * f, image[4]);
    Rot(320, 240, 3.0, 0.07 * f, image[4]);
    Rot(320, 240, 1.7, -0.06 * f, image[5]);
    Rot(320, 240, 2.4, -0.04 * f, image[5]);
    Add(f < 120 ? 10 * (f - 30) : 255 - 25 * (f - 120));
    Rot(320, 240, 1 + 0.03 * (f - 30), -0.08 * f, image[6]);
  }
  const fx::Pool flames = fx::MakePool(*this, 0, 5, 300);
  if (f >= 30) {
    for (int side : {1, -1}) {
      for (int s = 0; s < flames.count; ++s) {
        int* r = flames[s];
        // Takes the first unused record. Side 1 searches first on each frame, so it gets the even
        // records and side -1 the odd ones, and ages never return to 0. By frame 140 that is 222
        // of the 300 records.
        if (r[0] != 0) continue;
        const int at = 90 + side * 6 * s;
        r[0] = 1;
        r[1] = static_cast<int>(320 + 150 * std::cos(Radians(at)));
        r[2] = static_cast<int>(240 + 150 * std::sin(Radians(at)));
        // Both forms equal the angle at which the flame starts, give or take a full turn, so the
        // flames fly straight outward. s = 2 gives -258, the same as 102.
        r[3] = side == 1 ? 6 * s - 270 : 90 - 6 * s;
        r[4] = 0;
        break;
      }
    }
  }
  for (int s = 0; s < flames.count; ++s) {
    int* r = flames[s];
    if (r[0] < 1) continue;
    // Odd and even records belong to opposite sides of the wheel, so this picks pictures 0 and 1
    // for one side, 2 and 3 for the other.
    const int m = s % 2;
    if (r[0] < 20) {
      Add(3000 - 20 * f);
      Rot(r[1], r[2], 0.5, 0.0, image[2 * m]);
      Rot(r[1], r[2], 0.5, 0.0, image[2 * m]);
      fx::Alpha(12 * r[0]);
      Rot(r[1], r[2], 0.5, 0.0, image[2 * m + 1]);
      r[0] += 1;
    }
    // Not an else: when the block above brings the age to 20, the flame is drawn by both on that
    // frame and the age goes to 21. The first step has speed 0, so the flight starts gently,
    // gaining 2 a frame, halved.
    if (r[0] >= 20) {
      Add(3000 - 20 * f);
      Rot(r[1], r[2], 0.5 + 0.05 * (r[0] - 20), 0.0, image[2 * m]);
      Rot(r[1], r[2], 0.5 + 0.05 * (r[0] - 20), 0.0, image[2 * m]);
      r[0] += 1;
      r[1] += fx::StepX(r[4], r[3]) / 2;
      r[2] += fx::StepY(r[4], r[3]) / 2;
      r[4] += 2;
    }
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 40, 120, 7, {2, 3});
  return fx::EndFrame(f, spells_enemy337::kLast339);
}

// ---- Spell 340: a fire bird dives onto the target and climbs through it -------------------

namespace spells_enemy337 {
constexpr int kLast340 = 90;
constexpr int kSegments340 = 16, kSparkBase340 = 1000;
}  // namespace spells_enemy337

CSpell340::CSpell340(CBattle* b) {
  fx::Setup(*this, b, "火鳥", spells_enemy337::kRow340);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell340_Graph0.png", "img/Spell_Spell21_Graph4.png", "img/Spell_Spell21_Graph0.png",
                         "img/Spell_Spell21_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_sonic001"), fx::SoundM("-属性-炎06"), fx::SoundT("_slash003"),
                         fx::SoundM("-属性-炎08"), "wav/fire02.wav", fx::SoundM("-属性-炎05"), "wav/バン.wav"});
}

int CSpell340::Play(int f) {
  using namespace spells_enemy337;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast340));
  const int px = fx::TargetPartyPoint(*this).x;
  if (f >= 30) {
    Add(255 - 6 * (f - 30));
    Rot(px, 240, 10 - 0.2 * (f - 30), Radians(90), image[1]);
  }
  const fx::Pool segments = fx::MakePool(*this, 0, 6, kSegments340);
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase340, 4, 200);
  int* head = segments[0];
  if (f == 30) {
    // Age, x, y, x speed, y speed and brightness. With a y speed of 24 losing 2 a frame, the bird
    // sinks from 406 to 562 in 12 moves, then climbs and is back at 406 after 25.
    const int start[6] = {1, px, 406, 0, 24, 0};
    for (int j = 0; j < 6; ++j) head[j] = start[j];
  }
  // From tail to head, so each segment takes the state its forerunner had before this frame and
  // the body trails one frame a link. The other way round would copy the head into every segment.
  // Starting at 14 keeps i + 1 inside the 16 records.
  for (int i = kSegments340 - 2; i >= 0; --i) {
    int* r = segments[i];
    if (r[0] < 1) continue;
    const int a = r[5];
    // Each segment uses its own brightness, which climbs by 10 to 260. There a / 14 is 18, so
    // segment 14 gets 260 - 252 = 8; under 14 the division gives 0 and nothing is taken off.
    Add(a - i * (a / 14));
    Rot(r[1], r[2], 0.6 + 0.01 * r[0], 0.0, image[0]);
    if (i == 0) Rot(r[1], r[2], 7.0, 0.0, image[2]);
    for (int j = 0; j < 6; ++j) segments[i + 1][j] = r[j];
  }
  if (head[0] >= 1) {
    head[0] += 1;
    head[1] += head[3];
    head[2] += head[4];
    head[4] -= 2;
    if (head[5] < 255) head[5] += 10;
    // The head's age doubles as the record index, giving one spark a frame from record 10 up
    // without a search. The upper test keeps it inside the pool.
    if (head[0] >= 10 && head[0] < sparks.count) {
      int* r = sparks[head[0]];
      r[0] = 1;
      r[1] = head[1] + 100 - RandomUpTo(200);
      r[2] = head[2] + 90 - RandomUpTo(80);
      r[3] = RandomUpTo(6) + 4;
    }
  }
  if (f >= 30) {
    for (int i = 0; i < sparks.count; ++i) {
      int* r = sparks[i];
      const int age = r[0];
      if (age < 1 || age > 40) continue;
      Add(age <= 14 ? 30 * age : 255 - 15 * (age - 14));
      Rot(r[1], r[2], 0.1 * age + r[3] / 10, 0.0, image[2]);
      Add(128 - 10 * age);
      Rot(r[1], r[2], 0.1 * age + 0.3, 0.0, image[3]);
      r[0] = age + 1;
    }
    fx::Flash(*this, 340 - 8 * f, 1);
  }
  fx::Cue(*this, f, 30, {0, 1, 2, 3, 4, 5});
  fx::Cue(*this, f, 40, {6});
  return fx::EndFrame(f, kLast340);
}

// ---- Spell 341: green and white bursts turning opposite ways ------------------------------

namespace spells_enemy337 {
constexpr int kLast341 = 150;
// Two running turn angles kept as single words above both pools: the first pool ends at word 2999,
// the second covers 5000 to 7999.
constexpr int kTurnA341 = 9999, kTurnB341 = 9998, kPoolB341 = 5000;
}  // namespace spells_enemy337

CSpell341::CSpell341(CBattle* b) {
  fx::Setup(*this, b, "旋風陣", spells_enemy337::kRow341);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell340_Graph0.png", "img/Spell_Spell312_Graph2.png", "img/Spell_Spell16_Graph2.png",
                         "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/風04.wav", fx::SoundM("-属性-炎06"), "wav/gun11.wav", "wav/chari15_b.wav"});
}

int CSpell341::Play(int f) {
  using namespace spells_enemy337;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast341));
  if (f >= 30) {
    Add(128);
    Rot(320, 180, 1.0, 0.0, image[0]);
    DrawPulse(f, 160, image[0]);
  }
  const bool burst = fx::OnStep(f, 30, 128, 4);
  // Only meaningful when burst is set, on frames 30, 34 and so on to 126. n then runs 0 to 24, and
  // 8 * n + i reaches 199 of 500.
  const int n = (f - 30) / 4;
  const fx::Pool a = fx::MakePool(*this, 0, 6, 500);
  if (burst) {
    work[kTurnA341] += 8;
    for (int i = 0; i < 8; ++i) StartBurst(a[8 * n + i], 45 * i + work[kTurnA341], n + 20, 2 * n + 10);
  }
  fx::Tint(128, 255, 128);
  DrawBursts(a, image[1]);
  fx::Untint();
  const fx::Pool b = fx::MakePool(*this, kPoolB341, 6, 500);
  if (burst) {
    work[kTurnB341] -= 8;
    for (int i = 0; i < 8; ++i) StartBurst(b[8 * n + i], work[kTurnB341] - 45 * i, 0, n + 10);
  }
  // These start at speed 0 and gain 3 a frame before each step, so DrawBursts, which adds no
  // speed, cannot draw them. Turn and heading both run the other way from the first set.
  for (int i = 0; i < b.count; ++i) {
    int* r = b[i];
    const int age = r[0];
    if (age < 1 || age > 30) continue;
    Add(255);
    Rot(r[1], r[2], r[5] / 10.0, Radians(r[3]), image[2]);
    r[0] = age + 1;
    r[4] += 3;
    fx::StepRecord(r);
  }
  fx::Cue(*this, f, 30, {0, 1});
  if (burst) fx::Cue(*this, f, f, {2, 3});
  return fx::EndFrame(f, kLast341);
}

// ---- Spell 342: five coloured shots crossing the screen, the comets of spell 223 ---------

CSpell342::CSpell342(CBattle* b) {
  fx::Setup(*this, b, "五色弾", spells_enemy337::kRow342);
  fx::ClearWork(*this, kSpellWorkSize);
  // PlayColouredComets is given only the spell and the frame, so it must find its pictures and
  // sounds by slot; keep this order.
  fx::LoadImages(*this, {"img/Spell_Spell342_Graph0.png", "img/Spell_Spell342_Graph1.png", "img/Spell_Spell312_Graph2.png",
                         "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", "wav/cursor25.wav", "wav/power09.wav", "wav/power27.wav"});
}

int CSpell342::Play(int f) { return PlayColouredComets(*this, f); }

// ---- Spell 343: five rocks thrown from on high, slowing and bursting ----------------------

namespace spells_enemy337 {

constexpr int kLast343 = 150;
constexpr int kDebrisBase343 = 70, kWaveBase343 = 5000;
// One heading for each of the five throws, fanned 35 degrees apart around 90, which is straight
// down. Play indexes this by step, so more throws need more entries.
constexpr int kRockHeadings343[5] = {160, 125, 90, 55, 20};

}  // namespace spells_enemy337

CSpell343::CSpell343(CBattle* b) {
  fx::Setup(*this, b, "岩砕", spells_enemy337::kRow343);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell340_Graph0.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell0_Graph0.png",
                         "img/Spell_Spell144_Graph1.png", "img/Spell_Spell48_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundT("_sonic001"), "wav/warp01_a.wav", "wav/バン.wav", fx::SoundT("_slash003"),
                         "wav/warp02.wav", "wav/don14.wav"});
}

int CSpell343::Play(int f) {
  using namespace spells_enemy337;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast343));
  if (f >= 30) {
    Add(128);
    Rot(320, 80, 1.0, 0.0, image[0]);
    DrawPulse(f, 80, image[0]);
    // Has no Add of its own: it takes the brightness DrawPulse has just set, so the two pulse
    // together.
    Rot(320, 120, 6.0, 0.0, image[1]);
  }
  const fx::Pool rocks = fx::MakePool(*this, 0, 5, 10);
  const fx::Pool debris = fx::MakePool(*this, kDebrisBase343, 7, 250);
  if (fx::OnStep(f, 30, 62, 8)) {
    const int c = (f - 30) / 8;
    const int start[5] = {1, 320, 120, kRockHeadings343[c], 16};
    for (int j = 0; j < 5; ++j) rocks[c][j] = start[j];
  }
  for (int i = 0; i < rocks.count; ++i) {
    int* r = rocks[i];
    const int age = r[0];
    if (age < 1) continue;
    if (age < 40) {
      Add(255);
      Rot(r[1], r[2], 2.0, 0.0, image[1]);
      Rot(r[1], r[2], 2.0, 0.0, image[1]);
      r[0] = age + 1;
      fx::StepRecord(r);
      // The speed drops on every even age, from 16 to 0 at age 32, after about 256 pixels; the
      // rock then hangs until it bursts at age 40.
      if (r[0] % 2 == 0 && r[4] > 0) r[4] -= 1;
      continue;
    }
    const int b = age - 40;
    Add(495 - 6 * age);
    Rot(r[1], r[2], 2 + 0.2 * b, 0.0, image[1]);
    Add(575 - 8 * age);
    Rot(r[1], r[2], 1 + 0.7 * b, 0.0, image[2]);
    Add(255);
    Rot(r[1], r[2], 1 + 2.5 * b, 0.0, image[2]);
    Rot(r[1], r[2], 0.5 + b, 0.0, image[3]);
    r[0] = age + 1;
    // Holds once for each rock, on its first bursting frame. Five rocks throwing 50 pieces fill
    // the 250 records exactly, so another rock would need a larger pool.
    if (r[0] == 41) fx::ThrowDebris(debris, 50, r[1], r[2]);
  }
  fx::DrawDebris(debris, image[1]);
  const fx::Pool waves = fx::MakePool(*this, kWaveBase343, 2, 50);
  if (fx::OnStep(f, 70, 110, 2)) {
    int* r = waves[(f - 70) / 2];
    r[0] = 1;
    r[1] = RandomUpTo(359);
  }
  for (int i = 0; i < waves.count; ++i) {
    int* r = waves[i];
    const int age = r[0];
    if (age < 1 || age > 40) continue;
    Add(128 - 4 * age);
    // The turn is the whole number itself, taken as radians.
    Rot(320, 180, 0.5 * age, r[1], image[4]);
    r[0] = age + 1;
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 38, 62, 8, {1});
  fx::CueEvery(*this, f, 70, 102, 8, {2, 3, 5});
  fx::Cue(*this, f, 120, {4});
  return fx::EndFrame(f, kLast343);
}

// ---- Spell 344: the surge on the caster, rising from it -------------------------------------

namespace spells_enemy337 {
constexpr int kLast344 = 110;
constexpr int kDimLast344 = 100;  // its darkening ends ten frames before the play
}  // namespace spells_enemy337

CSpell344::CSpell344(CBattle* b) {
  fx::Setup(*this, b, "硬化", spells_enemy337::kRow344);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell25_Graph1.png", "img/Spell_Spell4_Graph5.png", "img/Spell_Spell3_Graph13.png"});
  fx::LoadSounds(*this, {"wav/00.wav", "wav/power04.wav"});
}

int CSpell344::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy337::kDimLast344));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  if (f >= 30) {
    Add(255 - 3 * (f - 30));
    Rot(e.x, e.y - 40, 0.5 + 0.15 * (f - 30), 0.0, image[2]);
  }
  fx::Tint(255, 180, 180);
  fx::DrawSurgeRings(f, e.x, e.y, image[0]);
  // The tint is for the rings only; None and Untint put the drawing state back before the streaks.
  fx::None();
  fx::Untint();
  const fx::Pool streaks = fx::MakePool(*this, 0, fx::kSurgeStreakWords, fx::kSurgeStreaks);
  fx::StartSurgeStreak(streaks, f, e.x, e.y);
  if (f >= 30) fx::DrawSurgeStreaks(streaks, image[1]);
  fx::Cue(*this, f, 30, {0, 1});
  return fx::EndFrame(f, spells_enemy337::kLast344);
}

// ---- Spell 345: the glow above swells and the screen whitens -------------------------------

namespace spells_enemy337 {
constexpr int kLast345 = 130;
}

CSpell345::CSpell345(CBattle* b) {
  fx::Setup(*this, b, "炎護", spells_enemy337::kRow345);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell340_Graph0.png", "img/Spell_Spell21_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-炎01"), fx::SoundM("-属性-炎08"), "wav/01.wav", "wav/eco00.wav"});
}

int CSpell345::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy337::kLast345));
  if (f >= 30) {
    const int g = f - 30;
    Add(128);
    Rot(320, 80, 1 + 0.005 * g, 0.0, image[0]);
    // The same beat as DrawPulse, written out because the scale grows here. The larger glow drawn
    // last in this block shares this brightness.
    Add(186 - 6 * (g % 31));
    Rot(320, 60, 1.25 + 0.006 * g, 0.0, image[0]);
    Rot(320, 120, 6 + 0.02 * g, 0.0, image[1]);
  }
  if (f >= 90) {
    Add(255 - 7 * (f - 90));
    Rot(320, 60, 1 + 0.08 * (f - 90), 0.0, image[0]);
  }
  // Rises by 8 a frame to 240 on frame 130, so the play ends at its whitest.
  if (f >= 100) fx::Flash(*this, 8 * (f - 100), 1);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 60, {0});
  fx::Cue(*this, f, 90, {1, 2, 3});
  return fx::EndFrame(f, spells_enemy337::kLast345);
}

// ---- Spell 346: pieces across the middle, then two turning quads and a white-out -----------

namespace spells_enemy337 {
constexpr int kLast346 = 140;
}

CSpell346::CSpell346(CBattle* b) {
  fx::Setup(*this, b, "地裂", spells_enemy337::kRow346);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell346_Graph0.png", "img/Spell_Spell346_Graph1.png", "img/Spell_Spell346_Graph2.png",
                         "img/Spell_Spell26_Graph1.png", "img/Spell_Spell130_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", "wav/crash20_c.wav", "wav/バン.wav", "wav/gun13_a.wav", "wav/bosu11_a.wav"});
}

int CSpell346::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy337::kLast346));
  if (f >= 100) {
    const int b = f - 100;
    Add(255);
    Rot(320, 260, 6 + 3 * b, -1.57, image[2]);
    Rot(320, 260, 1 + b, 0.0, image[3]);
    Rot(320, 260, 1 + 2 * b, 0.0, image[3]);
    // The two quads turn opposite ways about the same point, the second one larger. Their value
    // starts at 100 and passes 255 at frame 120.
    const float g = static_cast<float>(b);
    Add(8 * f - 700);
    fx::Quad(image[4], 120.0f, 320.0f, 260.0f, 0.1f * g, 1.0f + 0.05f * g, 0.25f + 0.015f * g);
    Add(8 * f - 700);
    fx::Quad(image[4], 120.0f, 320.0f, 260.0f, -0.1f * g, 1.5f + 0.075f * g, 0.4f + 0.02f * g);
  }
  const fx::Pool pieces = fx::MakePool(*this, 0, 6, 100);
  if (fx::OnStep(f, 30, 90, 2)) fx::StartGlyph(pieces, 0);
  fx::DrawGlyphs(*this, pieces, image[2]);
  // This flash falls from 100 to 0 at frame 110, where the next one takes over from 0 and climbs
  // to 360 on the last frame.
  if (f >= 100) fx::Flash(*this, 100 - 10 * (f - 100), 1);
  if (f >= 110) fx::Flash(*this, 12 * (f - 110), 1);
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 30, 90, 5, {1, 4});
  fx::Cue(*this, f, 100, {2, 3});
  return fx::EndFrame(f, spells_enemy337::kLast346);
}
