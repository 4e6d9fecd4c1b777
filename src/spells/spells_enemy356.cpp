/*
 * Sets up and plays ten enemy spells, one picture frame at a time. Each constructor ties a row of
 * battle figures to the spell, clears its work ints and loads pictures and sounds into numbered
 * slots; Play then draws one frame and returns what EndFrame makes of the frame number. Whatever
 * moves is a record of ints in the work array whose first int is its life, 0 while unused. The
 * drawing loops also age these records, so Play has to run once per frame, with rising numbers.
 * Spells 360-362 share one player steered by a table, and the bursts and the rings with rosette
 * are open to other spells too.
 */
#include "spells/spells_enemy356.h"

#include <cmath>

#include "battle/battle.h"
#include "kit/kit.h"
#include "spells/battle_changes.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

using fx::Add;
using fx::Radians;
using fx::Rot;

namespace spells_enemy356 {

// clang-format off
constexpr fx::Row kRow356 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 100, .defenseRate = 50, .power = 100,
                             .multiplier = 175, .accuracy = 9999999, .element = ElementWind, .gaugeAfter = 3000};
// The one row of this group that names both attackRate and magicRate, and the only one with buffs.
// It names no gaugeAfter, so that field keeps the default of fx::Row.
constexpr fx::Row kRow357 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100, .magicRate = 100, .defenseRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999, .statusPhase = 1,
                             .paralysis = 50, .silence = 100, .death = 50,
                             .buff = fx::Buffs({{BuffAttack, -50}, {BuffDefense, -50}, {BuffMagic, -50}, {BuffSpirit, -50}}),
                             .element = ElementMagic};
constexpr fx::Row kRow358 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 100, .accuracy = 9999999, .element = ElementWind, .gaugeAfter = 10200};
constexpr fx::Row kRow359 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 110, .spiritRate = 50, .power = 100,
                             .multiplier = 200, .accuracy = 9999999, .element = ElementHeat, .gaugeAfter = 2000};
constexpr fx::Row kRow360 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 120, .power = 100, .multiplier = 120,
                             .accuracy = 9999999, .gaugeAfter = 3000};
constexpr fx::Row kRow361 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 120, .power = 100, .multiplier = 150,
                             .accuracy = 9999999, .gaugeAfter = 4500};
constexpr fx::Row kRow362 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 120, .power = 100, .multiplier = 120,
                             .accuracy = 9999999, .gaugeAfter = 5000};
// The poison is missing here although statusPhase is set: it depends on the caster's level, so the
// constructor of 363 writes it once Setup has run.
constexpr fx::Row kRow363 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 50, .spiritRate = 50, .power = 100,
                             .multiplier = 100, .accuracy = 9999999, .statusPhase = 1, .element = ElementNature,
                             .gaugeAfter = 3600};
constexpr fx::Row kRow364 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 120, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .statusPhase = 1, .paralysis = 200, .gaugeAfter = 5000};
constexpr fx::Row kRow365 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100, .spiritRate = 25, .power = 100,
                             .multiplier = 100, .accuracy = 999999, .element = ElementHeat, .gaugeAfter = 3000};
// clang-format on

// A wash of grayScreen under a tint, added on the standard darkening's schedule.
fx::Dim Wash(int last, int r, int g, int b) {
  fx::Dim d = fx::StandardDim(last);
  d.screen = fx::Screen::Gray;
  d.mode = fx::BlendAdd;
  d.tint[0] = r;
  d.tint[1] = g;
  d.tint[2] = b;
  return d;
}

// Rings {life, turn}: record (f - 30) / 2 on every step-th frame of 30..last,
// the turn a whole number R(359) taken as radians, drawn for forty frames.
void PlayTurnRings(CSpell& s, int f, int last, int step, int add, int fade, double growth, int image, int second) {
  // The pool covers work[0] to work[99], 50 records of two ints, so a caller with records of its
  // own must place them from 100 on, as spell 359 does.
  const fx::Pool rings = fx::MakePool(s, 0, 2, 50);
  if (fx::OnStep(f, 30, last, step)) {
    // The index always halves the frame, whatever the step. Step 2 fills 0, 1, 2 and so on; step 3
    // fills 0, 1, 3, 4, 6, and the records left out stay 0 and are skipped below. `last` must stay
    // under 130, since frame 130 would give record 50, one past the pool.
    int* r = rings[(f - 30) / 2];
    r[0] = 1;
    r[1] = RandomUpTo(359);
  }
  for (int i = 0; i < rings.count; ++i) {
    int* r = rings[i];
    const int life = r[0];
    // A ring drawn at life 40 is stored as 41 and is passed over from then on, so its record is
    // not used twice.
    if (life < 1 || life > 40) continue;
    // With fade 0 the ring keeps its strength for all its frames. With 150 and 8, as in spell 365,
    // it is 142 at life 1, 6 at life 18 and below zero from 19.
    Add(add - fade * life);
    Rot(320, 240, growth * life, r[1], image);
    if (second >= 0) Rot(320, 240, growth * life, r[1], second);
    r[0] = life + 1;
  }
}

}  // namespace spells_enemy356

// ---- Spell 356: whirling columns along the party row -------------------------------------

namespace spells_enemy356 {
constexpr int kLast356 = 80;
}

CSpell356::CSpell356(CBattle* b) {
  fx::Setup(*this, b, "旋風柱", spells_enemy356::kRow356);
  // A record counts as unused while its first int is below 1, so the work ints must be clear
  // before the first frame or stale numbers would be drawn as columns.
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell33_Graph3.png", "img/Spell_Spell8_Graph0.png"});
  fx::LoadSounds(*this, {"wav/eco00.wav", "wav/eco00_r.wav", fx::SoundT("_slash003")});
}

int CSpell356::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy356::kLast356));
  if (f >= 30) {
    // Starts at 255 on frame 30 and is down to 55 on frame 80, while the size runs from 10 to
    // exactly 0 on that last frame.
    Add(375 - 4 * f);
    Rot(320, 406, 10 - 0.2 * (f - 30), 0.0, image[1]);
  }
  const fx::Pool columns = fx::MakePool(*this, 0, 5, 40);
  // Forty frames feed forty records, and a life never goes back to 0, so each frame finds one free
  // and the pool ends exactly full. Column p stands at x = 120 + 25 * p: p = 20 gives x 620, size
  // 150 and a growth of 30 per frame; from p = 21 the centre lies right of the 640-wide screen.
  if (f >= 30 && f <= 69) {
    if (int* r = columns.SpawnFirstFree()) {
      const int p = f - 30;
      r[1] = 120 + 25 * p;
      r[2] = 406;
      r[3] = 50 + 5 * p;
      r[4] = 10 + p;
    }
  }
  for (int i = 0; i < columns.count; ++i) {
    int* r = columns[i];
    const int life = r[0];
    if (life < 1) continue;
    // Sizes are kept in hundredths so that they fit the int record: the first column starts at 50,
    // which is drawn as 0.5.
    const float size = static_cast<float>(r[3]) / 100.0f;
    Add(255 - 15 * life);
    fx::Quad(image[0], 100.0f, static_cast<float>(r[1]), static_cast<float>(r[2]), 0.33f * static_cast<float>(f),
             0.33f * size, size);
    r[0] = life + 1;
    r[3] += r[4];
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 50, {1});
  fx::CueEvery(*this, f, 30, 69, 3, {2});
  return fx::EndFrame(f, spells_enemy356::kLast356);
}

// ---- Spell 357: the captured screen torn in two ------------------------------------------

namespace spells_enemy356 {
constexpr int kLast357 = 100;
}

CSpell357::CSpell357(CBattle* b) {
  fx::Setup(*this, b, "空間断裂", spells_enemy356::kRow357);
  fx::ClearWork(*this, kSpellWorkSize);
  // Slot 0 is a blank picture made to hold the screen. Setting lastImage to 0 makes AddImages go
  // on from slot 1; otherwise the count of filled slots would not include the blank.
  image[0] = CreateBlankImage(640, 480, 0);
  lastImage = 0;
  fx::AddImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_metalhit000"), fx::SoundT("_power001"), "wav/power36.wav", "wav/01.wav"});
}

int CSpell357::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy356::kLast357));
  // Taken after the backdrop and before the ghosts, so the copy holds the scene of frame 30
  // without any ghost in it.
  if (f == 30) CaptureScreenRect(0, 0, 640, 480, image[0]);
  const fx::Pool ghosts = fx::MakePool(*this, 0, 4, 2);
  if (f == 30) {
    // Each row is life, x, speed and the change of speed. The two rows mirror each other, so the
    // copies leave the centre in opposite directions.
    const int start[2][4] = {{1, 320, 9, -1}, {1, 320, -9, 1}};
    for (int k = 0; k < 2; ++k)
      for (int j = 0; j < 4; ++j) ghosts[k][j] = start[k][j];
  }
  for (int k = 0; k < 2 && f >= 30; ++k) {
    int* r = ghosts[k];
    if (r[0] < 1) continue;
    Add(5 * r[0]);
    Rot(r[1], 240, 1.0, 0.0, image[0]);
    r[0] += 1;
    r[1] += r[2];
    // The speed changes on every second frame only. The first ghost moves 9, 8, 8, 7, 7 and so on,
    // gets 81 pixels to the right (x 401), turns back and is drawn at 320 again on frame 66, then
    // swings on to the other side.
    if (r[0] % 2 == 0) r[2] += r[3];
  }
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, spells_enemy356::kLast357);
}

// ---- Spell 358: the gust of 351 on one member, with its sparks -----------------------------

namespace spells_enemy356 {
constexpr int kLast358 = 60;
}

CSpell358::CSpell358(CBattle* b) {
  fx::Setup(*this, b, "風刃", spells_enemy356::kRow358);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell351_Graph0.png", "img/Spell_Spell351_Graph1.png", "img/Spell_Spell48_Graph0.png",
                         "img/Spell_Spell44_Graph1.png", "img/Spell_Spell56_Graph0.png"});
  fx::LoadSounds(*this, {"wav/mizu10_b.wav", "wav/hit_p09.wav", "wav/don06.wav", "wav/noise18.wav"});
}

int CSpell358::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy356::kLast358));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  if (f >= 30) {
    const int g = f - 30;
    // The strengths begin at 400, above the 255 of full strength, so the fall shows late: 400 - 10
    // * g is still 260 at g = 14 and 250 at g = 15. The faster falls of 15 and 12 let the streaks
    // fade one after another.
    Add(400 - 10 * g);
    Rot(p.x, p.y, 1.0, Radians(-135), image[0]);
    Add(400 - 15 * g);
    Rot(p.x, p.y, 1.0, Radians(-96), image[1]);
    Add(400 - 12 * g);
    Rot(p.x, p.y, 1.0, Radians(-70), image[0]);
    Add(400 - 15 * g);
    Rot(p.x, p.y, 0.6 + 0.06 * g, 0.0, image[4]);
  }
  // The sparks are thrown on this one frame and drawn on every frame by the next call. Both name
  // the same base and count, and they must stay alike or the drawing would read other records.
  if (f == 30) fx::SparkBurst(*this, 0, 0, fx::kBurstSparks, p.x, p.y, {48, 5, 15, 20});
  fx::DrawBurstSparks(*this, 0, 0, fx::kBurstSparks, fx::kAnyAge, image[3]);
  if (f >= 30) fx::Flash(*this, 100 - 8 * (f - 30), 1);
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, spells_enemy356::kLast358);
}

// ---- Spell 359: fire bursts over a red wash --------------------------------------------------

namespace spells_enemy356 {
constexpr int kLast359 = 100;
// The work ints are shared out by hand: rings in 0-99, ten balls of 5 ints in 100-149, 250 sparks
// of 7 ints in 200-1949. Widening a record or a pool means moving the bases after it.
constexpr int kBallBase359 = 100, kSparkBase359 = 200;
}  // namespace spells_enemy356

CSpell359::CSpell359(CBattle* b) {
  fx::Setup(*this, b, "爆炎群", spells_enemy356::kRow359);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell0_Graph0.png",
                         "img/Spell_Spell144_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇01"), fx::SoundM("-属性-炎01"), fx::SoundM("-属性-炎08"), "wav/hit_p09.wav",
                         "wav/warp02.wav", "wav/fire02.wav"});
}

int CSpell359::Play(int f) {
  using namespace spells_enemy356;
  fx::DrawBackdrop(*this, f, Wash(kLast359, 255, 0, 0));
  PlayTurnRings(*this, f, 80, 2, 100, 0, 0.5, image[0], -1);
  const fx::Pool balls = fx::MakePool(*this, kBallBase359, 5, 10);
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase359, 7, 250);
  // Frames 30, 33 and so on to 57 make ten spawns, one for each record of the ball pool.
  const bool spawn = fx::OnStep(f, 30, 57, 3);
  if (spawn) {
    if (int* r = balls.SpawnFirstFree()) {
      r[1] = 320;
      r[2] = 240;
      r[3] = RandomUpTo(359);
      r[4] = RandomUpTo(16) + 10;
    }
  }
  for (int i = 0; i < balls.count; ++i) {
    int* r = balls[i];
    const int life = r[0];
    if (life < 1) continue;
    // For lives 1 to 9 the ball flies; StepRecord is called only here, so the burst stays at the
    // place reached. The picture is drawn twice because added light piles up and makes the core
    // brighter.
    if (life < 10) {
      Add(255);
      Rot(r[1], r[2], 2.0, 0.0, image[1]);
      Rot(r[1], r[2], 2.0, 0.0, image[1]);
      r[0] = life + 1;
      fx::StepRecord(r);
      continue;
    }
    const int h = life - 10;
    // Both fades meet the fixed 100 below on the first burst frame: at life 10, 120 - 20 and 130 -
    // 30 are each 100. After that the second falls faster, reaching 1 at life 43 against 34 for
    // the first.
    Add(120 - 2 * life);
    Rot(r[1], r[2], 2 + 0.2 * h, 0.0, image[1]);
    Add(130 - 3 * life);
    Rot(r[1], r[2], 1 + 0.7 * h, 0.0, image[2]);
    Add(100);
    Rot(r[1], r[2], 1 + 2.5 * h, 0.0, image[2]);
    Rot(r[1], r[2], 0.5 + h, 0.0, image[3]);
    r[0] = life + 1;
    // True for a single frame of each ball, life 10, so its debris is thrown once.
    if (h == 0) fx::ThrowDebris(sparks, 50, r[1], r[2]);
  }
  fx::DrawDebris(sparks, image[1]);
  fx::Cue(*this, f, 30, {0, 1, 2});
  // Passing f as its own start frame makes the cue fire at once, so these two sounds go with every
  // new ball.
  if (spawn) fx::Cue(*this, f, f, {3, 4});
  fx::Cue(*this, f, 30, {5});
  return fx::EndFrame(f, kLast359);
}

// ---- Spells 360-362: crossing blades; the caster quickens ----------------------------------

namespace spells_enemy356 {

constexpr int kLast360 = 90;
// The counter sits in the last work int, far from the twenty blade records in 0-79, and is set
// back to 0 by the same ClearWork.
constexpr int kCounter360 = kSpellWorkSize - 1;

// How one of the three plays draws and places its blades.
struct Blades {
  int firstFill, lastFill, step;
  bool counted;      // record by a counter, else (f - 30) / step
  int spread;        // dx, dy = ±R(spread)
  // Moves only the centre x to the target's; otherwise it is 320. The centre y is 406 in both
  // cases.
  bool aroundTarget;
  int flashTop, flashFall;
  double bladeScale;
  double ringScale, ringGrow, ringTurn, ring2Scale, ring2Grow;
  int flareFade;
  double flareScale, flareGrow;  // flareScale < 0: no turned flare
  double starScale, starGrow;
};
constexpr Blades kBlades360 = {30, 63, 3, true, 100, false, 100, 20, 2.0, 0.8, 0.07, 0.1, 0.6, 0.1, 20, 2.0, 1.6, 1.0, 0.6};
// The negative flareScale drops the flare, and with it the star picture comes from slot 1 in place
// of 3, because spell 361 loads only three pictures. Frames 30 to 70 by 4 give 11 blades; the
// other two sets give 12.
constexpr Blades kBlades361 = {30, 70, 4, false, 70, true, 150, 30, 1.0, 0.8, 0.07, 0.1, 0.6, 0.1, 20, -1.0, 0.0, 1.0, 0.6};
constexpr Blades kBlades362 = {30, 63, 3, true, 100, false, 100, 20, 2.0, 0.5, 0.04, 0.03, 0.6, 0.06, 16, 2.0, 1.4, 1.0, 0.9};

void FillBlade(CSpell& s, int f, const Blades& k) {
  if (!fx::OnStep(f, k.firstFill, k.lastFill, k.step)) return;
  // Both ways number the blades 0, 1, 2 in order of appearance. DrawBlades looks at 20 records, so
  // a set of figures must not ask for more blades than that.
  const int n = k.counted ? s.work[kCounter360] : (f - 30) / k.step;
  if (k.counted) s.work[kCounter360] += 1;
  int* r = s.work + 4 * n;
  r[0] = 1;
  r[1] = fx::WithRandomSign(RandomUpTo(k.spread));
  r[2] = fx::WithRandomSign(RandomUpTo(k.spread));
  // Counted blades alternate: even ones lie within -20 to 20 degrees, odd ones within 160 to 200,
  // so neighbours cut across in opposite directions. The uncounted ones take any angle.
  r[3] = k.counted ? RandomUpTo(40) - 20 + 180 * (n % 2) : RandomUpTo(360);
}

void DrawBlades(CSpell& s, int f, const Blades& k) {
  const int cx = k.aroundTarget ? fx::TargetPartyPoint(s).x : 320;
  for (int i = 0; i < 20; ++i) {
    int* r = s.work + 4 * i;
    const int life = r[0];
    if (life < 1 || life > 20) continue;
    const int x = cx + r[1], y = 406 + r[2];
    const double a = Radians(r[3]);
    if (life <= 5) fx::Flash(s, k.flashTop - k.flashFall * life, 1);
    if (life <= 12) {
      Add(255);
      // The blade slides along its own angle and crosses its point at life 6. At angle 0 it starts
      // 500 pixels to the left at life 1 and is 600 to the right at life 12, its last drawn frame.
      Rot(x + static_cast<int>(std::cos(a) * (life - 6) * 100), y + static_cast<int>(std::sin(a) * (life - 6) * 100),
          k.bladeScale, a, s.image[0]);
    }
    if (life >= 4) {
      const int h = life - 4;
      // The hit begins at life 4, before the blade itself gets to the point. 600 - 48 * h is 264
      // at h = 7 and 216 at h = 8, so the rings start to dim only halfway through; they turn
      // against each other.
      Add(600 - 48 * h);
      Rot(x, y, k.ringScale + k.ringGrow * h, k.ringTurn * h, s.image[2]);
      Rot(x, y, k.ring2Scale + k.ring2Grow * h, -k.ringTurn * h, s.image[2]);
      Add(255 - k.flareFade * h);
      if (k.flareScale >= 0) Rot(x, y, k.flareScale + k.flareGrow * h, a, s.image[1]);
      // 1.57 is about a quarter turn, which sets this picture across the line of the cut.
      Rot(x, y, k.starScale + k.starGrow * h, a + 1.57, s.image[k.flareScale >= 0 ? 3 : 1]);
    }
    r[0] = life + 1;
  }
}

// Call it after fx::Setup. A count of 4 loads four sounds and any other number loads five, and the
// list given to PlayBlades must not name a slot beyond them.
void SetUpBlades(CSpell& s, std::initializer_list<const char*> pictures, int sounds) {
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, pictures);
  if (sounds == 4) {
    fx::LoadSounds(s, {fx::SoundT("_sonic001"), fx::SoundT("_laser002"), fx::SoundT("_laser000"),
                       fx::SoundT("_metalhit001")});
  } else {
    fx::LoadSounds(s, {fx::SoundT("_sonic001"), fx::SoundT("_laser002"), fx::SoundT("_laser000"),
                       fx::SoundT("_metalhit001"), fx::SoundT("_slash003")});
  }
}

int PlayBlades(CSpell& s, int f, const Blades& k, std::initializer_list<int> sounds) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast360));
  // Filling comes before drawing so that a new blade shows on the frame its sounds start.
  FillBlade(s, f, k);
  DrawBlades(s, f, k);
  fx::CueEvery(s, f, k.firstFill, k.lastFill, k.step, sounds);
  return fx::EndFrame(f, kLast360);
}

}  // namespace spells_enemy356

CSpell360::CSpell360(CBattle* b) {
  fx::Setup(*this, b, "交差斬", spells_enemy356::kRow360);
  spells_enemy356::SetUpBlades(*this, {"img/Spell_Spell360_Graph0.png", "img/Spell_Spell10_Graph1.png", "img/Spell_Spell46_Graph0.png",
                      "img/Spell_Spell25_Graph1.png", "img/Spell_Spell74_Graph4.png"}, 4);
}

int CSpell360::Play(int f) {
  using namespace spells_enemy356;
  const int done = PlayBlades(*this, f, kBlades360, {0, 1, 2, 3});
  // Done on the closing frame alone, after the drawing; on every frame the raise would be asked
  // for again and again. The return value is kept aside so that the buff does not alter when the
  // spell ends.
  if (f == kLast360) change::RaiseEnemyBuff(*battle, battle->actorSlot, BuffAgility, 30, 100);
  return done;
}

CSpell361::CSpell361(CBattle* b) {
  fx::Setup(*this, b, "乱れ斬", spells_enemy356::kRow361);
  spells_enemy356::SetUpBlades(*this, {"img/Spell_Spell360_Graph0.png", "img/Spell_Spell25_Graph1.png", "img/Spell_Spell46_Graph0.png"}, 4);
}

int CSpell361::Play(int f) {
  using namespace spells_enemy356;
  const int done = PlayBlades(*this, f, kBlades361, {0, 1, 2, 3});
  if (f == kLast360) change::RaiseEnemyBuff(*battle, battle->actorSlot, BuffAgility, 30, 100);
  return done;
}

CSpell362::CSpell362(CBattle* b) {
  fx::Setup(*this, b, "神速斬", spells_enemy356::kRow362);
  spells_enemy356::SetUpBlades(*this, {"img/Spell_Spell362_Graph0.png", "img/Spell_Spell29_Graph1.png", "img/Spell_Spell69_Graph2.png",
                      "img/Spell_Spell11_Graph5.png", "img/Spell_Spell74_Graph4.png"}, 5);
}

int CSpell362::Play(int f) {
  using namespace spells_enemy356;
  const int done = PlayBlades(*this, f, kBlades362, {0, 1, 2, 3, 4});
  // Spell 362 sets the agility buff to 200 where 360 and 361 raise it.
  if (f == kLast360) change::SetEnemyBuff(*battle, battle->actorSlot, BuffAgility, 200);
  return done;
}

// ---- Spell 363: a purple wash with turning sigils; poison by the caster's level ------------

namespace spells_enemy356 {
constexpr int kLast363 = 110;
}

CSpell363::CSpell363(CBattle* b) {
  fx::Setup(*this, b, "毒霧陣", spells_enemy356::kRow363);
  // Must follow Setup, which is given the battle and the row. A caster of level 3 gives 360.
  poison = 120 * fx::CasterEnemyLevel(*this);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell49_Graph2.png", "img/Spell_Spell198_Graph2.png", "img/Spell_Spell11_Graph5.png",
                         "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/noise15.wav", fx::SoundT("_death001")});
}

int CSpell363::Play(int f) {
  using namespace spells_enemy356;
  fx::DrawBackdrop(*this, f, Wash(kLast363, 100, 0, 255));
  // The tint stays in force until Untint, so it colours both sigils; without that call the rings
  // below would turn purple as well.
  fx::Tint(200, 0, 255);
  for (int start : {30, 40}) {
    if (f < start) continue;
    const int turn = start == 30 ? 1 : -1;
    // Each sigil brightens by 8 a frame for 30 frames to 240, then loses 6 a frame. The one from
    // 30 peaks at 60 and is gone at 100; the one from 40 peaks at 70 and reaches 0 on the last
    // frame, 110.
    Add(f < start + 30 ? 8 * (f - start) : 240 - 6 * (f - start - 30));
    Rot(320, 240, 1.0, turn * 0.1 * f, image[1]);
  }
  fx::Untint();
  PlayTurnRings(*this, f, 90, 2, 100, 0, 0.5, image[0], -1);
  fx::Cue(*this, f, 30, {0, 1});
  return fx::EndFrame(f, kLast363);
}

// ---- Spell 364: four bursts about the target -------------------------------------------------

namespace spells_enemy356 {
constexpr int kLast364 = 110;
// Fills on frames 32, 40, 48 and 56, which (f - 30) / 8 turns into records 0 to 3.
constexpr BurstSet kFourBursts = {32, 56, 8, 23, 120, 12, false, 3};
}  // namespace spells_enemy356

CSpell364::CSpell364(CBattle* b) {
  fx::Setup(*this, b, "四連爆", spells_enemy356::kRow364);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell0_Graph0.png", "img/Spell_Spell57_Graph2.png",
                         "img/Spell_Spell19_Graph0.png", "img/Spell_Spell44_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp01_a.wav", "wav/hit_p09.wav", fx::SoundT("_gun002")});
}

int CSpell364::Play(int f) { return PlayBursts(*this, f, spells_enemy356::kFourBursts); }

int PlayBursts(CSpell& s, int f, const BurstSet& k) {
  const int* image = s.image;
  fx::DrawBackdrop(s, f, fx::StandardDim(spells_enemy356::kLast364));
  const fx::Pool bursts = fx::MakePool(s, 0, 3, 10);
  const bool fill = fx::OnStep(f, k.firstFill, k.lastFill, k.step);
  if (fill) {
    // The pool holds ten records, so the fill frames and step of a set must keep this index below
    // 10.
    int* r = bursts[(f - 30) / k.step];
    r[0] = 1;
    // Party members are taken to stand 114 pixels apart: slot 0 gives x from 162 to 322, slot 2
    // from 390 to 550.
    r[1] = 322 + 114 * s.battle->targetSlot - RandomUpTo(160);
    r[2] = 486 - RandomUpTo(160);
  }
  for (int i = 0; i < bursts.count; ++i) {
    int* r = bursts[i];
    const int life = r[0];
    if (life < 1 || life > k.lastLife) continue;
    if (life < 24) {
      Add(240 - 10 * life);
      // Both scales shrink to 0 at life 8, just when the blast below takes over: 1.2 - 0.15 * 8
      // and 0.8 - 0.1 * 8.
      Rot(r[1], r[2], 1.2 - 0.15 * life, 0.0, image[0]);
      Rot(r[1], r[2], 0.8 - 0.1 * life, 3.14, image[0]);
    }
    if (life < 8) {
      // The gathering phase: from life 1 to 7 the picture brightens from 12 to 84 while it closes
      // in from size 4.3 to 0.1.
      Add(12 * life);
      Rot(r[1], r[2], 5 - 0.7 * life, 0.0, image[2]);
    } else {
      const int h = life - 8;
      Add(255 - 20 * h);
      Rot(r[1], r[2], 0.4 + h, 0.0, image[1]);
      Rot(r[1], r[2], 1 + 5 * h, 0.0, image[1]);
      Add(120 - 8 * h);
      Rot(r[1], r[2], 1 + 0.6 * h, 0.0, image[4]);
      // The flash ends where both sets of figures would reach 0, at h = 10: 120 - 12 * 10 and 60 -
      // 6 * 10.
      if (life < 18) fx::Flash(s, k.flashTop - k.flashFall * h, 0);
      // Needs a picture in slot 5, so a spell that sets rosette must load six.
      if (k.rosette) fx::DrawRosette(r[1], r[2], f, h, image[5], 8);
    }
    r[0] = life + 1;
  }
  if (fill) {
    for (int j = 0; j < k.sounds; ++j) fx::Sound(s, j);
  }
  return fx::EndFrame(f, spells_enemy356::kLast364);
}

// ---- Spell 365: rings and the rosette over the centre ---------------------------------------

namespace spells_enemy356 {
constexpr int kLast365 = 80;
}

CSpell365::CSpell365(CBattle* b) {
  fx::Setup(*this, b, "炎華", spells_enemy356::kRow365);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell144_Graph1.png", "img/Spell_Spell130_Graph1.png", "img/Spell_Spell9_Graph5.png",
                         "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", "wav/cursor25.wav", "wav/eco00.wav"});
}

int CSpell365::Play(int f) { return PlayRingsAndRosette(*this, f, 4); }

int PlayRingsAndRosette(CSpell& s, int f, int sounds) {
  using namespace spells_enemy356;
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast365));
  PlayTurnRings(s, f, 60, 3, 150, 8, 0.4, s.image[0], s.image[1]);
  // The age handed over is counted from frame 50: it is -20 when the rosette first appears on
  // frame 30 and 30 on the last frame.
  if (f >= 30) fx::DrawRosette(320, 240, f, f - 50, s.image[2]);
  if (f == 30) {
    for (int k = 0; k < sounds; ++k) fx::Sound(s, k);
  }
  return fx::EndFrame(f, kLast365);
}
