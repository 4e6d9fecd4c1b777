/*
 * Draws nine enemy spells one frame per call: seven strikes at the party and two spells that raise
 * the enemies' own stats. Before frame 30 a play shows only the backdrop; after that it draws from
 * the frame number and, in most spells, from records in the work words. Births are tied to exact
 * frames and records age as they are played, so frames must come once each and in rising order.
 * Spells 302, 303 and 306 share the spark pool and its two helpers, 305 and 306 the sinking orb
 * and the rings. Only 309 changes battle state by its own hand, on its last frame.
 */
#include "spells/spells_enemy301.h"

#include <cmath>

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

using fx::Add;
using fx::Radians;
using fx::Rot;

namespace spells_enemy301 {

// clang-format off
constexpr fx::Row kRow301 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 85,
                             .spiritRate = 50, .power = 100, .multiplier = 150, .accuracy = 99999,
                             .element = ElementMagic, .gaugeAfter = 4000};
constexpr fx::Row kRow302 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 165,
                             .defenseRate = 50, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .gaugeAfter = 1000};
constexpr fx::Row kRow303 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 150, .accuracy = 999999,
                             .gaugeAfter = 3000};
constexpr fx::Row kRow304 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 150,
                             .defenseRate = 50, .power = 100, .multiplier = 200, .accuracy = 999999,
                             .element = ElementNature, .gaugeAfter = 3800};
constexpr fx::Row kRow305 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 150,
                             .defenseRate = 50, .power = 100, .multiplier = 300, .accuracy = 999999,
                             .element = ElementNature, .gaugeAfter = 3000};
constexpr fx::Row kRow306 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 200, .accuracy = 999999,
                             .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, -100}, {BuffDefense, -100}, {BuffMagic, -100}, {BuffSpirit, -100}, {BuffAgility, -100}}),
                             .element = ElementMagic, .gaugeAfter = 4000};
constexpr fx::Row kRow307 = {.accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 200}, {BuffSpirit, 200}}),
                             .gaugeAfter = 5000};
constexpr fx::Row kRow308 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 130, .accuracy = 999999,
                             .gaugeAfter = 3200};
constexpr fx::Row kRow309 = {.scope = ScopeAll, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, 33}, {BuffDefense, 33}, {BuffMagic, 33}, {BuffSpirit, 33}, {BuffAgility, 33}}),
                             .gaugeAfter = 5000};
// clang-format on

// The spark burst of the strikes 302, 303 and 306: sixty sparks a target
// from a pool of 300 records at work[0]; their growth is rolled up to 2.
constexpr int kSparkPool = 300;
constexpr fx::SparkRolls kStrikeSparks = {24, 2, 15, 20};

// `first` is the record where this burst begins, so that several bursts can live in one pool:
// spell 303 passes 60 x slot, and slot 2 takes records 120 to 179.
void StrikeSparks(CSpell& s, int first, ScreenPos at) {
  fx::SparkBurst(s, 0, first, fx::kBurstSparks, at.x, at.y, kStrikeSparks);
}
void DrawStrikeSparks(CSpell& s, int image) { fx::DrawBurstSparks(s, 0, 0, kSparkPool, fx::kAnyAge, image); }

// The swirl of a strike at age h: the picture twice, growing and turning
// both ways.
void StrikeSwirl(ScreenPos at, int h, int image) {
  // Starts above 255, so the swirl stays at full strength for four frames (264 at h = 3) before it
  // dims, and it reaches zero at h = 25.
  Add(300 - 12 * h);
  Rot(at.x, at.y, 0.8 + 0.14 * h, 0.07 * h, image);
  Add(300 - 12 * h);
  Rot(at.x, at.y, 1.0 + 0.15 * h, -0.07 * h, image);
}

// Two rings growing out of (x, y), the second five frames after the first.
void TwoRings(ScreenPos at, int f, int first, int image) {
  for (int start : {first, first + 5}) {
    if (f < start || f > start + 20) continue;
    Add(255 - 20 * (f - start));
    Rot(at.x, at.y, 1 + (f - start), 0.0, image);
  }
}

// The orb that sinks 3 pixels a frame from frame 30 and stands from frame
// 70 `drop` pixels lower, drawn `copies` times until frame 89.
void SinkingOrb(int f, ScreenPos rest, int drop, int copies, int image) {
  if (f < 30 || f >= 90) return;
  // The sink covers 3 x 40 = 120 pixels, which is why both callers pass a drop of 120: frame 69
  // stands 3 pixels above the rest point and frame 70 is on it. Another drop would make the orb
  // jump.
  const int y = f < 70 ? rest.y - drop + 3 * (f - 30) : rest.y;
  Add(8 * (f - 30));
  for (int i = 0; i < copies; ++i) Rot(rest.x, y, 1.0, 0.0, image);
}

}  // namespace spells_enemy301

// ---- Spell 301: shards tumbling over the whole screen --------------------------------------

namespace spells_enemy301 {

constexpr int kLast301 = 120;
// Records: age, x, y, heading, speed, spin, growth, size; never freed.
constexpr int kWords301 = 8, kPool301 = 100;
constexpr int kSpawnLast301 = 79;

void Roll301(int* r) {
  r[0] = 1;
  r[1] = RandomUpTo(640);
  r[2] = RandomUpTo(400);
  r[3] = RandomUpTo(360);
  r[4] = RandomUpTo(10) + 10;
  r[5] = fx::WithRandomSign(RandomUpTo(2) + 1);
  // A negative growth makes a shard shrink while it flies. Size is in hundredths: 60 with a growth
  // of 4 is 100 after ten frames, which draws the shard at 1.0 and its glow at 2.0.
  r[6] = RandomUpTo(10) - 6;
  r[7] = RandomUpTo(60) + 30;
}

}  // namespace spells_enemy301

CSpell301::CSpell301(CBattle* b) {
  fx::Setup(*this, b, "魔晶の乱舞", spells_enemy301::kRow301);
  fx::LoadImages(*this, {"img/Spell_Spell301_Graph0.png", "img/Spell_Spell81_Graph3.png"});
  fx::LoadSounds(*this, {"wav/warp00.wav", "wav/power05.wav", "wav/warp01.wav", "wav/warp02.wav"});
}

int CSpell301::Play(int f) {
  using namespace spells_enemy301;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast301));
  if (f < 30) return fx::EndFrame(f, kLast301);
  const fx::Pool pool = fx::MakePool(*this, 0, kWords301, kPool301);
  if (f <= kSpawnLast301) {
    // Two births a frame for 50 frames fill the 100 records exactly once: frame 30 takes 0 and 50,
    // frame 79 takes 49 and 99. A longer birth span would index past the pool.
    Roll301(pool[f - 30]);
    Roll301(pool[f + 20]);
  }
  for (int i = 0; i < kPool301; ++i) {
    int* r = pool[i];
    if (r[0] < 1) continue;
    // Past age 40 the fade runs negative: the shard goes on unseen.
    const int v = r[0] <= 20 ? 12 * r[0] : 240 - 12 * (r[0] - 20);
    const double angle = Radians(r[3]);
    // v rises by 12 a frame to 240 at age 20 and falls back to 0 at age 40. It drives both the
    // additive glow, drawn twice at double size, and the shard laid over it.
    Add(v);
    Rot(r[1], r[2], r[7] / 50.0, angle, image[1]);
    Rot(r[1], r[2], r[7] / 50.0, angle, image[1]);
    fx::Alpha(v);
    Rot(r[1], r[2], r[7] / 100.0, angle, image[0]);
    r[0] += 1;
    // The step uses the heading before the spin is added. Since the heading is also the drawing
    // angle, a shard turns and bends its path by the same degrees.
    r[1] += fx::StepX(r[4], r[3]);
    r[2] += fx::StepY(r[4], r[3]);
    r[3] += r[5];
    r[7] += r[6];
  }
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 30, kSpawnLast301, 1, {1, 2, 3});
  return fx::EndFrame(f, kLast301);
}

// ---- Spell 302: a falling slash and sparks on one member -----------------------------------

namespace spells_enemy301 {

constexpr int kLast302 = 76;
constexpr int kSlashEnd302 = 70;

}  // namespace spells_enemy301

CSpell302::CSpell302(CBattle* b) {
  fx::Setup(*this, b, "重撃", spells_enemy301::kRow302);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell46_Graph1.png",
                         "img/Spell_Spell46_Graph0.png", "img/Spell_Spell3_Graph13.png"});
  fx::LoadSounds(*this, {fx::SoundT("_metalhit001"), fx::SoundT("_slash003")});
}

int CSpell302::Play(int f) {
  using namespace spells_enemy301;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast302));
  if (f < 30) return fx::EndFrame(f, kLast302);
  const ScreenPos p = fx::TargetPartyPoint(*this);
  const int h = f - 30;
  if (f <= kSlashEnd302) {
    Add(200 - 12 * h);
    Rot(p.x, p.y, 2.0, Radians(90), image[1]);
    Add(200 - 12 * h);
    Rot(p.x, p.y, 5.0 + 0.3 * h, Radians(-115), image[1]);
    Add(255);
    // The falling slash does not fade; it leaves by moving. It starts at height 106 whatever the
    // target, drops 150 a frame while its scale grows by 1, and its centre is at 556, below the
    // screen, by h = 3.
    Rot(p.x, 106 + 150 * h, 1.0 + h, Radians(90), image[1]);
    StrikeSwirl(p, h, image[2]);
  }
  if (f == 30) StrikeSparks(*this, 0, p);
  DrawStrikeSparks(*this, image[3]);
  fx::Flash(*this, 80 - 8 * h, 1);
  fx::Cue(*this, f, 30, {0, 1});
  return fx::EndFrame(f, kLast302);
}

// ---- Spell 303: slashes down the front row, one slot after another -------------------------

namespace spells_enemy301 {

constexpr int kLast303 = 70;
constexpr int kFirstSlash303 = 32, kSlashStep303 = 4;

}  // namespace spells_enemy301

CSpell303::CSpell303(CBattle* b) {
  fx::Setup(*this, b, "薙ぎ払い", spells_enemy301::kRow303);
  fx::LoadImages(*this, {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell46_Graph1.png",
                         "img/Spell_Spell3_Graph13.png"});
  fx::LoadSounds(*this, {fx::SoundT("_metalhit001"), fx::SoundT("_slash003"), fx::SoundM("-マジカル14")});
}

int CSpell303::Play(int f) {
  using namespace spells_enemy301;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast303));
  if (f < 30) return fx::EndFrame(f, kLast303);
  const int h = f - 30;
  // Above 255 until h = 18 and exactly 0 at h = 40, the last frame, while the picture shrinks from
  // scale 5 to 1.
  Add(480 - 12 * h);
  Rot(320, 406, 5.0 - 0.1 * h, 0.0, image[0]);
  for (int k = 0; k < kFrontSlots; ++k) {
    const int start = kFirstSlash303 + kSlashStep303 * k;
    // An empty slot loses its slash but not its time: slot k starts on 32 + 4k, so slot 2 strikes
    // on frame 40 even when slot 1 is empty.
    if (!fx::FrontHolds(*this, k) || f < start) continue;
    const int t = f - start;
    Add(300 - 20 * t);
    // The slash crosses its slot diagonally, 30 pixels a frame both ways: for slot 2 it starts at
    // (270, 206) and is at (420, 356) after five frames. Its light is spent at t = 15.
    Rot(42 + 114 * k + 30 * t, 206 + 30 * t, 5.0 - 0.1 * t, Radians(45), image[1]);
  }
  for (int k = 0; k < kFrontSlots; ++k) {
    if (fx::FrontHolds(*this, k) && f == kFirstSlash303 + kSlashStep303 * k)
      StrikeSparks(*this, fx::kBurstSparks * k, fx::PartyPoint(k));
  }
  DrawStrikeSparks(*this, image[2]);
  fx::Flash(*this, 80 - 8 * h, 1);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, kFirstSlash303, {1, 2});
  return fx::EndFrame(f, kLast303);
}

// ---- Spell 304: a block pressed down onto one member ---------------------------------------

namespace spells_enemy301 {

constexpr int kLast304 = 80;
constexpr int kImpact304 = 50;
// Debris records: age, x, y, dx, rise, cell, size; drawn up to age 30.
constexpr int kWords304 = 7, kDebris304 = 30, kDebrisAge304 = 30;
constexpr fx::CellRect kCells304[] = {{0, 0, 100, 100},   {100, 0, 100, 100}, {200, 0, 100, 100},
                                      {300, 0, 100, 100}, {400, 0, 100, 100}, {500, 0, 100, 100}};

// The eight rays of the ring: how fast each fades, its angle in degrees and
// its turn in radians a frame.
struct Ray304 {
  int fade, degrees;
  double turn;
};
constexpr Ray304 kRays304[8] = {{20, 120, 0.01},  {25, 300, -0.01}, {22, 180, 0.014}, {30, 40, -0.018},
                                {20, 190, -0.01}, {25, 260, -0.01}, {22, 90, 0.014},  {30, 320, 0.01}};

}  // namespace spells_enemy301

CSpell304::CSpell304(CBattle* b) {
  fx::Setup(*this, b, "圧壊", spells_enemy301::kRow304);
  fx::LoadImages(*this, {"img/Spell_Spell304_Graph0.png", "img/Spell_Spell304_Graph1.png"});
  // The order of loading sets the indices: two pictures at 0 and 1, the six cells at 2 to 7, then
  // the two added below at 8 and 9. Play uses these numbers, so a picture put in earlier would
  // shift them.
  fx::AddCells(*this, 1, spells_enemy301::kCells304);
  fx::AddImages(*this, {"img/Spell_Spell0_Graph0.png", "img/Spell_Spell9_Graph5.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", "wav/warp01.wav", fx::SoundT("_bom001"), "wav/crash20_c.wav"});
}

int CSpell304::Play(int f) {
  using namespace spells_enemy301;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast304));
  if (f < 30) return fx::EndFrame(f, kLast304);
  const ScreenPos p = fx::TargetPartyPoint(*this);
  if (f < kImpact304) {
    // The block falls 24 pixels a frame from above the screen, -134 on frame 30 to 322 on frame
    // 49. Only x comes from the target; the member's height is not used.
    const int y = 24 * (f - 30) - 134;
    Add(255);
    Rot(p.x, y, 1.4, 0.0, image[0]);
    Add(100);
    Rot(p.x, y, 1.9, 0.0, image[0]);
  }

  const fx::Pool debris = fx::MakePool(*this, 0, kWords304, kDebris304);
  if (f == kImpact304) {
    for (int i = 0; i < kDebris304; ++i) {
      int* r = debris[i];
      // Ages start at random from 1 up, so the pieces do not die together. A piece that starts at
      // 8 is drawn for 23 frames, one that starts at 1 for 30.
      r[0] = RandomUpTo(7) + 1;
      r[1] = p.x;
      r[2] = p.y;
      r[3] = fx::WithRandomSign(RandomUpTo(16));
      r[4] = RandomUpTo(8) + 4;
      r[5] = RandomUpTo(5) + 2;
      r[6] = RandomUpTo(15) + 5;
    }
  }
  for (int i = 0; i < kDebris304; ++i) {
    int* r = debris[i];
    if (r[0] < 1 || r[0] > kDebrisAge304) continue;
    // Full up to age 19 (275), then dimming to 0 at age 30, the last age drawn.
    Add(750 - 25 * r[0]);
    Rot(r[1], r[2], r[6] / 10.0, 0.1 * f, image[r[5]]);
    r[0] += 1;
    r[1] += r[3];
    r[2] -= r[4];
    // The rise loses 1 a frame and turns negative: 4 climbs 4, 3, 2, 1, rests once and then falls
    // ever faster.
    r[4] -= 1;
  }

  const int h = f - kImpact304;
  if (h >= 0 && h < 10) {
    // The burst of the impact is cut, not faded out: at h = 9 it still has 120, with image[8]
    // grown to 31.7, and on the next frame it is gone.
    Add(255 - 15 * h);
    Rot(p.x, p.y, h + 0.2, 0.0, image[1]);
    Rot(p.x, p.y, h + 1.2, -2.0, image[1]);
    Add(255 - 15 * h);
    Rot(p.x, p.y, 3.5 * h + 0.2, 0.0, image[8]);
    Rot(p.x, p.y, 3.5 * h + 1.2, -2.0, image[8]);
  }
  if (h >= 0) {
    for (const Ray304& ray : kRays304) {
      Add(400 - ray.fade * h);
      // The turn is multiplied by f, not h, so a ray of 0.01 is already half a radian past its
      // listed angle on the impact frame. A fade of 20 reaches zero at h = 20, one of 30 drops
      // below it at h = 14.
      Rot(p.x, p.y, 1.0, Radians(ray.degrees) + ray.turn * f, image[9]);
    }
    fx::Flash(*this, 100 - 10 * h, 1);
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, kImpact304, {2, 3});
  return fx::EndFrame(f, kLast304);
}

// ---- Spell 305: an orb sinks, rocks rise over the whole screen -----------------------------

namespace spells_enemy301 {

constexpr int kLast305 = 150;
constexpr int kRise305 = 90;
constexpr ScreenPos kCentre305 = {320, 240};

// A rock rising 80 pixels a frame for five frames from `start`, then resting.
struct Rock305 {
  // The resting height is not where the climb ends. Rock 0 goes from 720 to 400 in its five frames
  // and stands at 280 from the sixth.
  int image, x, start, fromY, restY;
};
constexpr Rock305 kRocks305[9] = {
    {0, 320, 90, 720, 280},  {1, 400, 93, 720, 320},  {2, 240, 96, 840, 440},
    {1, 460, 99, 760, 360},  {2, 180, 102, 750, 350}, {1, 520, 105, 800, 400},
    {2, 120, 108, 750, 370}, {1, 580, 111, 740, 340}, {2, 60, 114, 820, 420},
};

}  // namespace spells_enemy301

CSpell305::CSpell305(CBattle* b) {
  fx::Setup(*this, b, "大地の怒り", spells_enemy301::kRow305);
  fx::LoadImages(*this, {"img/Spell_Spell305_Graph0.png", "img/Spell_Spell305_Graph1.png",
                         "img/Spell_Spell305_Graph2.png", "img/Spell_Spell3_Graph2.png",
                         "img/Spell_Spell3_Graph3.png", "img/Spell_Spell7_Graph2.png",
                         "img/Spell_Spell0_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundT("_mind000"), fx::SoundT("_power000"), "wav/バン.wav", "wav/warp02.wav"});
}

int CSpell305::Play(int f) {
  using namespace spells_enemy301;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast305));
  if (f < 30) return fx::EndFrame(f, kLast305);
  // The orb is drawn until frame 89 and the first rock starts on frame 90, so one takes over from
  // the other; moving either means moving both.
  SinkingOrb(f, kCentre305, 120, 1, image[3]);
  TwoRings(kCentre305, f, 70, image[6]);

  // One fade for every rock: full up to frame 111, gone from frame 133.
  fx::Alpha(1592 - 12 * f);
  if (f >= kRise305) {
    for (const Rock305& rock : kRocks305) {
      // Drawn in table order, so later rocks lie over earlier ones. The shared fade does not wait
      // for them: the last rock starts on frame 114 with 1592 - 1368 = 224.
      if (f < rock.start) continue;
      const int y = f <= rock.start + 4 ? rock.fromY - 80 * (f - rock.start) : rock.restY;
      Rot(rock.x, y, 1.0, 0.0, image[rock.image]);
    }
    const int h = f - kRise305;
    Add(255 - 6 * h);
    Rot(kCentre305.x, kCentre305.y, 0.2 + 0.8 * h, 0.0, image[4]);
    Rot(kCentre305.x, kCentre305.y, 0.2 + 1.2 * h, 0.0, image[4]);
    Rot(kCentre305.x, kCentre305.y, 5.0 - 0.12 * h, Radians(90), image[5]);
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 70, {1});
  for (const Rock305& rock : kRocks305) fx::Cue(*this, f, rock.start, {2, 3});
  return fx::EndFrame(f, kLast305);
}

// ---- Spell 306: an orb sinks onto one member and breaks its strength -----------------------

namespace spells_enemy301 {

constexpr int kLast306 = 120;
constexpr int kStrike306 = 90;

}  // namespace spells_enemy301

CSpell306::CSpell306(CBattle* b) {
  fx::Setup(*this, b, "脱力の楔", spells_enemy301::kRow306);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph4.png",
                         "img/Spell_Spell49_Graph0.png", "img/Spell_Spell306_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundT("_mind000"), fx::SoundT("_metalhit001"), "wav/01.wav"});
}

int CSpell306::Play(int f) {
  using namespace spells_enemy301;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast306));
  if (f < 30) return fx::EndFrame(f, kLast306);
  const ScreenPos p = fx::TargetPartyPoint(*this);
  SinkingOrb(f, p, 120, 2, image[0]);
  TwoRings(p, f, 70, image[0]);
  const int h = f - kStrike306;
  if (h >= 0) {
    Add(200 - 12 * h);
    Rot(p.x, p.y, 5.0 - 0.1 * h, Radians(90), image[1]);
    StrikeSwirl(p, h, image[2]);
  }
  if (f == kStrike306) StrikeSparks(*this, 0, p);
  DrawStrikeSparks(*this, image[0]);
  // A second block of the strike, kept after the sparks so that image[3] lies on top. Its slower
  // layer runs down to 0 at h = 30, the last frame, the faster one at h = 15.
  if (h >= 0) {
    Add(300 - 10 * h);
    Rot(p.x, p.y, 1 + 0.03 * h, 0.0, image[3]);
    Add(300 - 20 * h);
    Rot(p.x, p.y, 1 + 0.1 * h, 0.0, image[3]);
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, kStrike306, {1, 2});
  return fx::EndFrame(f, kLast306);
}

// ---- Spell 307: the caster's guard, a swelling glow and glints -----------------------------

namespace spells_enemy301 {

constexpr int kLast307 = 90;
// Glint records: age, x, y, heading, growth, fade; drawn below age 20, never
// moved or freed.
constexpr int kWords307 = 6, kPool307 = 300, kSpawnLast307 = 76, kGlintAge307 = 20;

}  // namespace spells_enemy301

CSpell307::CSpell307(CBattle* b) {
  fx::Setup(*this, b, "鉄壁の構え", spells_enemy301::kRow307);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell307_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_power001"), "wav/warp01_a.wav", "wav/power36.wav"});
}

int CSpell307::Play(int f) {
  using namespace spells_enemy301;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast307));
  if (f < 30) return fx::EndFrame(f, kLast307);
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  Add(3 * (f - 30));
  Rot(e.x, e.y, 1 + 0.2 * (f - 30), 0.0, image[0]);

  const fx::Pool pool = fx::MakePool(*this, 0, kWords307, kPool307);
  // A glint every other frame from 30 to 76 makes 24, so the pool of 300 does not fill although
  // records are never reused.
  if (fx::OnStep(f, 30, kSpawnLast307, 2)) {
    if (int* r = pool.SpawnFirstFree()) {
      // The age word is not written here: the loop below skips ages under 1, so the record must
      // come from the pool already started.
      r[1] = e.x + RandomUpTo(200) - 100;
      r[2] = e.y + RandomUpTo(200) - 100;
      r[3] = RandomUpTo(359);
      r[4] = RandomUpTo(13) + 2;
      r[5] = RandomUpTo(15) + 15;
    }
  }
  for (int i = 0; i < kPool307; ++i) {
    int* r = pool[i];
    if (r[0] < 1 || r[0] >= kGlintAge307) continue;
    const double scale = r[0] * r[4] / 100.0 + 0.15;
    // The fade roll of 15 to 30 sets the lifetime: 15 goes below zero at age 17, 30 at age 9, both
    // before the age limit hides the glint.
    Add(250 - r[0] * r[5]);
    Rot(r[1], r[2], scale, Radians(r[3]), image[1]);
    Rot(r[1], r[2], scale, Radians(r[3]), image[1]);
    r[0] += 1;
  }
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::CueEvery(*this, f, 40, 60, 10, {1, 2});
  return fx::EndFrame(f, kLast307);
}

// ---- Spell 308: rainbow streaks and sparks from a point above ------------------------------

namespace spells_enemy301 {

constexpr int kLast308 = 130;
constexpr int kWhiteOut308 = 110;
// Two pools of six-word records, never freed: streaks (age, x, y, heading,
// speed, colour) at work[0] and sparks (age, x, y, dx, dy, colour) at
// work[5000].
constexpr int kWords308 = 6, kPool308 = 500, kSparkBase308 = 5000;
constexpr ScreenPos kSource308 = {320, 60};

// A streak on the circle of `radius` about the source, at turn x 6i degrees
// for its record i, heading turn x 6i + offset.
void SpawnStreak308(const fx::Pool& streaks, int radius, int turn, int offset, int speed, int colour) {
  int* r = streaks.SpawnFirstFree();
  if (r == nullptr) return;
  // The index is worked out from the distance in words between the new record and the first one.
  // As records are never freed, it also counts the births, and the two calls a frame take even and
  // odd numbers. With turn 1 the angles are 0, 12, 24 and so on, with turn -1 they are -6, -18,
  // -30: two arms winding opposite ways.
  const int i = static_cast<int>((r - streaks[0]) / streaks.size);
  const double a = Radians(turn * 6 * i);
  r[1] = static_cast<int>(kSource308.x + radius * std::cos(a));
  r[2] = static_cast<int>(kSource308.y + radius * std::sin(a));
  r[3] = turn * 6 * i + offset;
  r[4] = speed;
  r[5] = colour;
}

void SpawnSpark308(const fx::Pool& sparks, int colour) {
  int* r = sparks.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = 420 - RandomUpTo(200);
  r[2] = 110 - RandomUpTo(100);
  r[3] = RandomUpTo(12) - 6;
  r[4] = RandomUpTo(10) - 8;
  r[5] = colour;
}

// The source's glow: the picture twice, turning both ways.
void SourceGlow308(int f, double scale1, double scale2, int image) {
  Rot(kSource308.x, kSource308.y, scale1, 0.1 * f, image);
  Rot(kSource308.x, kSource308.y, scale2, -0.1 * f, image);
}

}  // namespace spells_enemy301

CSpell308::CSpell308(CBattle* b) {
  fx::Setup(*this, b, "虹光の奔流", spells_enemy301::kRow308);
  fx::LoadImages(*this, {"img/Spell_Spell308_Graph0.png", "img/Spell_Spell9_Graph0.png",
                         "img/Spell_Spell308_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundT("_laser002"), fx::SoundT("_laser000"), "wav/00.wav", "wav/01.wav"});
}

int CSpell308::Play(int f) {
  using namespace spells_enemy301;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast308));
  if (f < 30) return fx::EndFrame(f, kLast308);
  const fx::Pool streaks = fx::MakePool(*this, 0, kWords308, kPool308);
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase308, kWords308, kPool308);
  // Each pool gets two births a frame from frame 30 to 130, 202 in all, so 500 records suffice.
  // The streaks' 3000 words end well before the sparks at word 5000.
  SpawnStreak308(streaks, 60, 1, -60, 40, f % 7);
  SpawnSpark308(sparks, f % 7);
  SpawnStreak308(streaks, 120, -1, 60, 32, (f + 3) % 7);
  SpawnSpark308(sparks, f % 7);

  for (int i = 0; i < kPool308; ++i) {
    int* r = streaks[i];
    if (r[0] < 1) continue;
    Add(255);
    fx::RainbowTint(r[5]);
    const double scale = 0.15 * r[0] + 0.01;
    Rot(r[1], r[2], scale, Radians(r[3]), image[0]);
    Rot(r[1], r[2], scale, Radians(r[3]), image[0]);
    r[0] += 1;
    fx::StepRecord(r);
  }
  for (int i = 0; i < kPool308; ++i) {
    int* r = sparks[i];
    if (r[0] < 1) continue;
    Add(255);
    fx::RainbowTint(r[5]);
    Rot(r[1], r[2], 1.0, 0.0, image[2]);
    r[0] += 1;
    r[1] += r[3];
    r[2] += r[4];
    // dy grows by 1 a frame, so sparks thrown upward fall back. They are stepped by hand since
    // their words 3 and 4 hold dx and dy, not heading and speed.
    r[4] += 1;
  }
  // Must come before the glow, which would otherwise take the colour of the last record drawn.
  fx::Untint();

  Add(2 * (f - 30));
  SourceGlow308(f, 0.3 + 0.006 * (f - 30), 0.3 + 0.01 * (f - 30), image[1]);
  if (f >= kWhiteOut308) {
    const int h = f - kWhiteOut308;
    Add(8 * h);
    SourceGlow308(f, 0.3 + 0.4 * h, 0.3 + 0.6 * h, image[1]);
    fx::Flash(*this, 12 * h, 1);
  }
  fx::CueEvery(*this, f, 30, 100, 5, {0, 1});
  fx::Cue(*this, f, 30, {2});
  fx::Cue(*this, f, kWhiteOut308, {3});
  return fx::EndFrame(f, kLast308);
}

// ---- Spell 309: orbs fly out and bloom; the enemies shake off their penalties --------------

namespace spells_enemy301 {

constexpr int kLast309 = 90;
// Orb records: age, x, y, speed, heading; never freed.
constexpr int kWords309 = 5, kOrbs309 = 30;
constexpr int kFlyAge309 = 17, kBloomAge309 = 30;
// The penalties cleared at the end: the stat words of the first three slots.
constexpr int kClearedSlots309 = 3, kStatBuffs309 = 6;

}  // namespace spells_enemy301

CSpell309::CSpell309(CBattle* b) {
  fx::Setup(*this, b, "覇気の解放", spells_enemy301::kRow309);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell10_Graph0.png",
                         "img/Spell_Spell54_Graph3.png", "img/Spell_Spell5_Graph1.png"});
  fx::LoadSounds(*this, {"wav/01.wav", "wav/00.wav", fx::SoundT("_laser002"), fx::SoundT("_laser000")});
}

int CSpell309::Play(int f) {
  using namespace spells_enemy301;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast309));
  if (f < 30) return fx::EndFrame(f, kLast309);
  const fx::Pool orbs = fx::MakePool(*this, 0, kWords309, kOrbs309);
  if (f == 30) {
    for (int i = 0; i < kOrbs309; ++i) {
      int* r = orbs[i];
      r[0] = 1;
      r[1] = 320;
      r[2] = 240;
      r[3] = 18;
      r[4] = RandomUpTo(359);
    }
  }
  for (int i = 0; i < kOrbs309; ++i) {
    int* r = orbs[i];
    const int age = r[0];
    if (age < 1) continue;
    // Both laws are above 255 where they meet, 348 at age 29 and 900 at age 30, so the orb shows
    // no step when it blooms.
    Add(age < kBloomAge309 ? 12 * age : 30 * age);
    Rot(r[1], r[2], 0.5, 0.0, image[0]);
    Rot(r[1], r[2], 0.5, 0.0, image[0]);
    if (age >= kBloomAge309) {
      const int t = age - kBloomAge309;
      Add(6 * t);
      Rot(r[1], r[2], 0.3 + 0.02 * t, 0.1 * age, image[1]);
      Add(10 * t);
      Rot(r[1], r[2], 0.3 + 0.05 * t, Radians(r[4] - 45), image[2]);
    }
    r[0] += 1;
    // `age` is the value from before the increment. The speed starts at 18 and loses 1 a step, so
    // the 17 steps, 18 down to 2, carry the orb about 170 pixels before it stands still.
    if (age <= kFlyAge309) {
      r[1] += fx::StepX(r[3], r[4]);
      r[2] += fx::StepY(r[3], r[4]);
      r[3] -= 1;
    }
  }
  if (f >= 50) {
    const int h = f - 50;
    Add(10 * h);
    for (double grow : {0.05, 0.1, 0.15}) Rot(320, 240, 0.1 + grow * h, 0.1 * f, image[3]);
  }
  if (f >= 70) fx::Flash(*this, 12 * (f - 70), 1);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 50, {2, 3});

  // Done once, on the last frame. Only words below zero are reset, so -25 becomes 0 and a raise of
  // 40 is kept. Empty slots are skipped because there is no enemy to relieve.
  if (f == kLast309) {
    for (int k = 0; k < kClearedSlots309; ++k) {
      if (battle->enemy[k] == nullptr) continue;
      for (int j = 0; j < kStatBuffs309; ++j) {
        if (battle->enemyBuff[k][j] < 0) battle->enemyBuff[k][j] = 0;
      }
    }
  }
  return fx::EndFrame(f, kLast309);
}
