/*
 * Plays spells 6 to 10, each driven by a frame number. The constructors bind a row of battle
 * values and load images and sounds, and where a spell keeps sparks, light points, stars, rays or
 * shards they clear the work array, whose slots Play then moves on by one step per call. Frames
 * must therefore come once each and in order. The shows of spells 6 and 9 are free functions that
 * take the spell and the target point, so they can run for any spell prepared with the same
 * images, sounds and cleared work array. Spell 10 only cues sounds.
 */
#include "spells/spells_char1.h"

#include <algorithm>
#include <cmath>

#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char1 {

constexpr fx::Row kRow6 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 16,
                           .magicRate = 180, .spiritRate = 50, .power = 100, .multiplier = 200,
                           .accuracy = 94, .element = ElementMagic, .gaugeAfter = 5000};
constexpr fx::Row kRow7 = {.targetSide = SideOpposing, .scope = ScopeSpread, .spCost = 32,
                           .magicRate = 200, .spiritRate = 50, .power = 100, .multiplier = 200,
                           .accuracy = 84, .element = ElementMagic, .gaugeAfter = 5000};
constexpr fx::Row kRow8 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 56,
                           .magicRate = 250, .spiritRate = 50, .power = 100, .multiplier = 150,
                           .accuracy = 180, .element = ElementMagic, .gaugeAfter = 2500};
// The SP cost and the multiplier come from the caster when the spell is made.
constexpr fx::Row kRow9 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 700,
                           .spiritRate = 50, .power = 100, .accuracy = 125,
                           .element = ElementMagic};
constexpr fx::Row kRow10 = {.spCost = 72, .accuracy = 99999999, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffMagic, 40}}), .gaugeAfter = 7000};

// ---- Spell 6: three missiles --------------------------------------------------------------

constexpr int kLast6 = 130;
// Sparks: fx, vx, fy, vy (tenths of a pixel), scale (percent), step, turn, life.
constexpr int kSparkWords6 = 8, kSparksPerBurst6 = 30;

// Missile k flies from frame s for 20 frames at (T + a f + b) and bursts at s + 20 at T + c.
struct Missile {
  int s;
  int ax, bx, ay, by;
  int cx, cy;
};
// The offsets are chosen so that a path ends exactly at its burst point: a * (s + 20) + b equals
// c. For the first missile that is 4 * 50 - 220 = -20 and 2 * 50 - 130 = -30. The path uses the
// absolute frame, so changing s means working out bx and by again.
constexpr Missile kMissiles6[3] = {
    {30, 4, -220, 2, -130, -20, -30},
    {45, -6, 410, 3, -195, 20, 0},
    {60, 2, -170, -6, 510, -10, 30},
};

}  // namespace spells_char1

CSpell6::CSpell6(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(6), spells_char1::kRow6);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell6_Graph0.png", "img/Spell_Spell6_Graph1.png", "img/Spell_Spell6_Graph2.png",
                         "img/Spell_Spell6_Graph3.png"});
  fx::LoadSounds(*this, {"wav/don20.wav", "wav/warp01.wav", "wav/don14.wav"});
}

int CSpell6::Play(int f) {
  PlayThreeMissiles(*this, f, fx::TargetEnemyPoint(*this));
  return fx::EndFrame(f, spells_char1::kLast6);
}

// Draws and cues one frame but leaves the end of the spell to the caller, which must report it
// through EndFrame. It expects the four images and three sounds in the order the CSpell6
// constructor loads them, and a cleared work array.
void PlayThreeMissiles(CSpell& s, int f, ScreenPos t) {
  using namespace spells_char1;
  const int* image = s.image;
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast6));
  const fx::Pool sparks = fx::MakePool(s, 0, kSparkWords6, 3 * kSparksPerBurst6);
  for (int k = 0; k < 3; ++k) {
    const Missile& m = kMissiles6[k];
    const int burst = m.s + 20;
    if (f >= m.s && f < burst) {
      fx::None();
      Rot(t.x + m.ax * f + m.bx, t.y + m.ay * f + m.by, 2 - (f - m.s) / 12.0, 0.0, image[0]);
    } else if (f == burst) {
      for (int i = 0; i < kSparksPerBurst6; ++i) {
        // Each missile owns a fixed block of 30 slots, so a later burst cannot overwrite the
        // sparks of an earlier one.
        int* r = sparks[kSparksPerBurst6 * k + i];
        // Positions and speeds are in tenths of a pixel so that slow movement survives in whole
        // numbers: a speed of 16 is 1.6 pixels a frame.
        r[0] = 10 * (t.x + m.cx);
        r[1] = fx::WithRandomSign(RandomUpTo(40) + 16);
        r[2] = 10 * (t.y + m.cy);
        r[3] = RandomUpTo(40) + 16;
        r[3] *= RandomUpTo(1) - 1;
        r[3] = fx::WithRandomSign(r[3]);
        r[4] = RandomUpTo(10) + 10;
        r[5] = RandomUpTo(4) + 1;
        r[6] = fx::RandomSign();
        r[7] = RandomUpTo(32) + 20;
      }
    } else if (f > burst) {
      for (int i = 0; i < kSparksPerBurst6; ++i) {
        int* r = sparks[kSparksPerBurst6 * k + i];
        // The life doubles as brightness. It starts between 20 and 52 and loses 1 a frame, so the
        // value passed starts between 120 and 312.
        Add(6 * r[7]);
        // 3.14 / 36 is about 5 degrees a frame, and r[6] picks the direction. The 80 only shifts
        // the starting angle.
        Rot(r[0] / 10, r[2] / 10, r[4] / 100.0, r[6] * 3.14 / 36 * (f - 80), image[1]);
        r[0] += r[1];
        r[2] += r[3];
        r[4] += r[5];
        r[7] -= 1;
      }
      fx::None();
    }
  }
  // The bursts get a loop of their own so that they are drawn after, and so on top of, every
  // missile and spark.
  for (const Missile& m : kMissiles6) {
    const int u = f - (m.s + 20);
    if (u < 0) continue;
    const int x = t.x + m.cx, y = t.y + m.cy;
    Add(400 - 32 * u);
    Rot(x, y, 0.6 + 0.04 * u, 0.1 * u, image[2]);
    Rot(x, y, 0.4 + 0.05 * u, -0.1 * u, image[2]);
    Add(400 - 16 * u);
    Rot(x, y, 0.5 + 0.35 * u, -0.1 * u, image[3]);
  }
  // The remainder restarts the flash at 50, 65 and 80, the frames on which the missiles burst.
  // These numbers and those in the two cues below repeat kMissiles6 by hand and must move with it.
  if (f >= 50 && f <= 94) fx::Flash(s, 200 - 15 * ((f - 50) % 15), 0);
  fx::CueEvery(s, f, 30, 60, 15, {0, 1});
  fx::CueEvery(s, f, 50, 80, 15, {2});
}

// ---- Spell 7: eight points of light firing beams ----------------------------------------

namespace spells_char1 {

constexpr int kLast7 = 200;
// Light points: age, x, y.
constexpr int kPointWords7 = 3, kPointsVisited7 = 20;

struct Gather {
  int s, d;
};
// These are three glints to the right of a light point, given as starting age and distance in
// pixels. Each shrinks from scale 2 to 0.4 over nine frames, and the farther ones start later.
constexpr Gather kGathers7[3] = {{40, 60}, {44, 120}, {48, 180}};
struct BeamSpark {
  int s, d, k;
  double c;
};
// These glints start at distance d once the beam fires, drift back towards the point by k pixels a
// frame and grow by c a frame. The farthest moves and grows fastest.
constexpr BeamSpark kBeamSparks7[3] = {{60, 60, 1, 0.3}, {62, 120, 2, 0.45}, {64, 180, 3, 0.6}};

}  // namespace spells_char1

CSpell7::CSpell7(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(7), spells_char1::kRow7);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell7_Graph3.png", "img/Spell_Spell7_Graph0.png", "img/Spell_Spell7_Graph4.png",
                         "img/Spell_Spell7_Graph1.png", "img/Spell_Spell7_Graph2.png"});
  fx::LoadSounds(*this, {"wav/warp01_a.wav", "wav/gun11_r.wav", "wav/warp01_a.wav"});
}

int CSpell7::Play(int f) {
  using namespace spells_char1;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast7));
  const fx::Pool points = fx::MakePool(*this, 0, kPointWords7, kPointsVisited7);
  if (fx::OnStep(f, 30, 100, 10)) {
    // Frames 30 to 100 fill slots 0 to 7. The other slots the loop below visits keep age 0 and are
    // skipped.
    int* r = points[(f - 30) / 10];
    r[0] = 1;
    // The points stay in the left part of the screen, x 20 to 160, because their beams run to the
    // right.
    r[1] = RandomUpTo(140) + 20;
    r[2] = RandomUpTo(300) + 40;
  }
  for (int i = 0; i < kPointsVisited7; ++i) {
    int* r = points[i];
    const int a = r[0];
    if (a < 1) continue;
    const int x = r[1], y = r[2];
    const float fa = static_cast<float>(a);
    if (a <= 30) {
      Add(12 * a);
      const float s = 1.0f - 0.03f * fa;
      fx::Quad(image[0], 165.0f, static_cast<float>(x), static_cast<float>(y), 0.2f * fa, s, s / 0.33f);
    }
    if (a >= 30) {
      if (a <= 59) {
        Add(255);
        // The scale falls to 0.42 at age 59, and the next branch starts at 0.4 and grows, so the
        // change of direction shows no jump.
        const float s = 1.0f - 0.02f * static_cast<float>(a - 30);
        fx::Quad(image[1], 53.0f, static_cast<float>(x), static_cast<float>(y), 0.2f * fa, s / 3.0f, s);
      } else {
        Add(255 - 5 * (a - 60));
        const float s = 0.4f + 0.04f * static_cast<float>(a - 60);
        fx::Quad(image[1], 53.0f, static_cast<float>(x), static_cast<float>(y), 0.36f * fa, s / 3.0f, s);
      }
    }
    if (a >= 30 && a <= 40) {
      Add(255 - 25 * (a - 30));
      Rot(x, y, 0.5 + 0.3 * (a - 30), 0.0, image[2]);
      Rot(x, y, 0.5 + 0.3 * (a - 30), 0.0, image[3]);
    }
    if (a >= 30 && a <= 60) {
      for (const Gather& g : kGathers7) {
        if (a < g.s || a > g.s + 8) continue;
        Add(255 - 32 * (a - g.s));
        Rot(x + g.d, y, 2 - 0.2 * (a - g.s), 0.0, image[3]);
      }
    }
    if (a >= 60 && a <= 100) {
      const int h = a - 60;
      Add(600 - 15 * h);
      // The beam gains 100 pixels of length a frame and loses a pixel above and below every third
      // frame. Its height goes from 56 to 30 at h = 40, where the value passed to Add also reaches
      // 0.
      fx::Stretch(x, y - 28 + h / 3, x + 100 * h, y + 28 - h / 3, image[4]);
      for (const BeamSpark& s : kBeamSparks7) {
        if (a < s.s) continue;
        Add(500 - 32 * (a - s.s));
        Rot(x + s.d - s.k * (a - s.s), y, s.c * (a - s.s), 0.0, image[3]);
      }
    }
    // The flash lasts nine frames and the points are made ten frames apart, so no two flashes
    // overlap.
    if (a >= 30 && a <= 38) fx::Flash(*this, 200 - 24 * (a - 30), 0);
    ++r[0];
  }
  fx::CueEvery(*this, f, 60, 150, 10, {0, 1, 2});
  return fx::EndFrame(f, kLast7);
}

// ---- Spell 8: closing rings and a band of stars ----------------------------------------

namespace spells_char1 {

constexpr int kLast8 = 180;
// Stars: age, colour, vx, vy, growth.
constexpr int kStarWords8 = 5, kStars8 = 200;
constexpr int kStarTints8[6][3] = {{255, 100, 100}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 128, 255}, {0, 255, 255}};

}  // namespace spells_char1

CSpell8::CSpell8(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(8), spells_char1::kRow8);
  // This is exactly the star pool, 200 slots of 5 words. Raise it if either constant grows, or
  // stars would start from leftover values.
  fx::ClearWork(*this, 1000);
  fx::LoadImages(*this, {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell8_Graph1.png", "img/Spell_Spell5_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", fx::SoundT("_laser002"), "wav/shoot03.wav", "wav/power37.wav"});
}

int CSpell8::Play(int f) {
  using namespace spells_char1;
  fx::DrawBackdrop(*this, f, fx::EarlyOpaqueDim());
  Add(255);
  if (f >= 30 && f <= 62) {
    // The bar widens by 10 pixels on each side a frame and spans the whole 640 at frame 61, just
    // before the band below takes over at full width.
    fx::Stretch(320 - 10 * (f - 29), 186, 320 + 10 * (f - 29), 194, image[0]);
    for (int j = 0; j < 5; ++j) {
      // Five copies run the same shrink, each one frame later and 50 dimmer than the last, which
      // leaves a trail. The upper limit moves with j so that the scale stops at 0 and does not
      // turn negative.
      if (f < 30 + j || f > 58 + j) continue;
      Add(255 - 50 * j);
      Rot(320, 190, 0.045 * (58 + j - f), 0.24 * f, image[2]);
    }
  }
  if (f >= 63) {
    Add(255);
    // The three circles start ten frames apart, but the later ones grow faster and overtake: at
    // frame 180 their scales are 4.72, 5.616 and 6.468.
    Rot(320, 190, 0.04 * (f - 62), 0.24 * f, image[2]);
    if (f >= 73) Rot(320, 190, 0.052 * (f - 72), 0.24 * f, image[2]);
    if (f >= 83) Rot(320, 190, 0.066 * (f - 82), 0.24 * f, image[2]);
    const fx::Pool stars = fx::MakePool(*this, 0, kStarWords8, kStars8);
    // One star is added each frame from 63 on, so 118 by frame 180, which leaves room in the 200
    // slots.
    if (int* s = stars.SpawnFirstFree()) {
      s[1] = RandomUpTo(5);
      s[2] = fx::WithRandomSign(RandomUpTo(80) + 40);
      s[3] = fx::WithRandomSign(RandomUpTo(80) + 40);
      s[4] = RandomUpTo(16) + 4;
    }
    // The band is drawn over the circles and under the stars. It opens by 7 pixels a frame both
    // ways, meeting the top of the screen at frame 88 and passing the bottom at 103.
    fx::Stretch(0, 182 - 7 * (f - 62), 640, 198 + 7 * (f - 62), image[0]);
    for (int i = 0; i < kStars8; ++i) {
      int* s = stars[i];
      const int age = s[0];
      if (age < 1) continue;
      // The clamp keeps the lookup inside the six tints whatever the work array holds.
      const int* tint = kStarTints8[std::clamp(s[1], 0, 5)];
      fx::Tint(tint[0], tint[1], tint[2]);
      Rot(320 + age * (s[2] / 10), 190 + s[3] * age / 10, s[4] * age / 100.0 + 0.5, 0.08 * age, image[1]);
      // The tint has to be taken off again, or it would colour whatever is drawn next.
      fx::Untint();
      ++s[0];
    }
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 60, {1});
  fx::CueEvery(*this, f, 65, 150, 5, {2, 3});
  return fx::EndFrame(f, kLast8);
}

// ---- Spell 9: all the caster's SP in one blow ----------------------------------------------

namespace spells_char1 {

// Rays: age, size, angle in degrees. Shards: age, angle, spin, kind.
constexpr int kRayWords9 = 3, kRays9 = 200;
// Rays fill words 0 to 599, so shards starting at 1000 cannot collide with them.
constexpr int kShardBase9 = 1000, kShardWords9 = 4, kShards9 = 80;

struct Bloom {
  double grow, turn;  // scale 0.5 + grow s, angle turn f
};
constexpr Bloom kBlooms9[7] = {{0.36, 0.12}, {0.24, 0.06}, {0.36, -0.2}, {0.4, -0.06},
                               {0.48, 0.08}, {0.12, -0.1}, {0.08, 0.04}};

}  // namespace spells_char1

// Call this after Setup, as it replaces the row's SP cost and multiplier with values taken from
// the caster. The blast sound lands at index 3, the one PlayGreatBurst repeats every 15 frames.
void LoadGreatBurst(CSpell& s, const char* blast) {
  s.spCost = fx::CasterSp(s);
  // All the caster's SP becomes the cost. The multiplier gains 1 for every 10 SP above 160 and
  // stops at 200: 160 SP give 100, 500 give 134, and 1160 or more give 200. Below 160 it drops
  // under 100, for example to 90 at 60 SP.
  s.multiplier = std::min(100 + (s.spCost - 160) / 10, 200);
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, {"img/Spell_Spell9_Graph0.png", "img/Spell_Spell9_Graph1.png", "img/Spell_Spell9_Graph2.png",
                     "img/Spell_Spell19_Graph13.png", "img/Spell_Spell9_Graph4.png", "img/Spell_Spell9_Graph5.png",
                     "img/Spell_Spell9_Graph6.png", "img/Spell_Spell9_Graph7.png", "img/Spell_Spell9_Graph8.png"});
  fx::LoadSounds(s, {"wav/warp02.wav", fx::SoundT("_power000"), "wav/風04.wav", blast, "wav/gun11.wav",
                     fx::SoundM("-マジカル27")});
}

CSpell9::CSpell9(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(9), spells_char1::kRow9);
  // This comes second so that the cost and multiplier it works out have the last word over the
  // row, which names neither.
  LoadGreatBurst(*this, "wav/sha04.wav");
}

// Needs a spell prepared by LoadGreatBurst and takes the centre as a parameter, so the caller
// decides where it bursts. The light gathers from frame 20, bursts at 40, throws rings and shards
// from 70 and is swamped by the blooms from 118.
int PlayGreatBurst(CSpell& s, int f, ScreenPos t) {
  using namespace spells_char1;
  fx::DrawBackdrop(s, f, fx::HoldDim());
  if (f >= 20 && f <= 40) {
    Add(15 * (f - 20));
    Rot(t.x, t.y, 8 - 0.39 * (f - 20), 0.2 * f, s.image[3]);
  }
  const fx::Pool rays = fx::MakePool(s, 0, kRayWords9, kRays9);
  if (f >= 30 && f % 3 == 0) {
    // Slot numbers come straight from the frame, with no search for a free one. The start frame 30
    // is itself a multiple of 3, so frames 30, 33 and 36 give 0, 1 and 2.
    int* r = rays[(f - 30) / 3];
    r[0] = 1;
    r[1] = RandomUpTo(6) + 3;
    r[2] = RandomUpTo(359);
  }
  for (int i = 0; i < kRays9; ++i) {
    int* r = rays[i];
    if (r[0] < 1 || r[0] > 32) continue;
    Add(24 * r[0]);
    Rot(t.x, t.y, 0.1 * r[1] * r[0], r[2] * fx::kDegree, s.image[2]);
    ++r[0];
  }
  if (f >= 40 && f <= 69) {
    const int u = f - 40;
    // The three layers share one picture and one clock. The larger a layer is, the dimmer it
    // starts, which gives a bright core with a soft edge.
    Add(255 - 8 * u);
    Rot(t.x, t.y, 0.3 + 0.03 * u, 0.0, s.image[0]);
    Add(180 - 6 * u);
    Rot(t.x, t.y, 0.45 + 0.05 * u, 0.0, s.image[0]);
    Add(128 - 4 * u);
    Rot(t.x, t.y, 0.6 + 0.07 * u, 0.0, s.image[0]);
  }
  if (f >= 40) {
    Add(128);
    Rot(t.x, t.y, 8 - 0.12 * (f - 40), 0.2 * f, s.image[0]);  // negative from frame 107, passed as it is
  }
  for (int w : {70, 75, 80}) {
    if (f < w || f > w + 69) continue;
    Add(10 * (f - w));
    Rot(t.x, t.y, 0.1 + 0.4 * (f - w), 0.0, s.image[0]);
  }
  if (f >= 70 && f <= 139) {
    Add(255 - 6 * (f - 70));
    Rot(t.x, t.y, 0.2 + 0.18 * (f - 70), 0.2 * f, s.image[1]);
    Add(255 - 3 * (f - 70));
    Rot(t.x, t.y, 0.2 + 0.12 * (f - 70), -0.1 * f, s.image[1]);
  }
  const fx::Pool shards = fx::MakePool(s, kShardBase9, kShardWords9, kShards9);
  if (f >= 70 && f % 2 == 0) {
    // The 80 slots last until frame 228, which gives index 79. Frame 230 would give 80, so
    // kGreatBurstLast has to stay below 230 unless the pool grows.
    int* r = shards[(f - 70) / 2];
    r[0] = 1;
    r[1] = RandomUpTo(359);
    r[2] = fx::WithRandomSign(RandomUpTo(4) + 1);
    r[3] = RandomUpTo(2);
  }
  for (int i = 0; i < kShards9; ++i) {
    int* r = shards[i];
    if (r[0] < 1) continue;
    Add(6 * r[0]);
    // The three kinds map to images 4 to 6. The clamp stops any other value from reaching the
    // pictures beyond, which the closing blooms use.
    Rot(t.x, t.y, 1.0, r[1] * fx::kDegree, s.image[4 + std::clamp(r[3], 0, 2)]);
    ++r[0];
    r[1] += r[2];
  }
  if (f >= 118) {
    const int l = f - 118;
    Add(80 + 12 * l);
    // Seven copies of one picture grow at different rates and turn in both directions, so they
    // blend into one churning light. The solid centre follows 16 frames later.
    for (const Bloom& bl : kBlooms9) Rot(t.x, t.y, 0.5 + bl.grow * l, bl.turn * f, s.image[8]);
    Add(255);
    if (f >= 134) Rot(t.x, t.y, 0.3 + 0.36 * (f - 134), 0.0, s.image[7]);
  }
  if (f >= 40 && f <= 54) fx::Flash(s, 255 - 16 * (f - 40), 0);
  fx::Cue(s, f, 20, {0});
  fx::Cue(s, f, 30, {1});
  fx::Cue(s, f, 40, {2});
  fx::Cue(s, f, 70, {4, 5});
  fx::CueEvery(s, f, 75, 150, 15, {3});
  return fx::EndFrame(f, kGreatBurstLast);
}

int CSpell9::Play(int f) { return PlayGreatBurst(*this, f, fx::TargetEnemyPoint(*this)); }

// ---- Spell 10: the caster's own magic ------------------------------------------------------

namespace spells_char1 {
constexpr int kLast10 = 60;
}

CSpell10::CSpell10(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(10), spells_char1::kRow10);
  fx::LoadImages(*this, {"img/Spell_Spell10_Graph0.png", "img/Spell_Spell10_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル14"), "wav/warp02.wav", fx::SoundT("_metalhit000")});
}

// Sounds only: not even a blend call.
int CSpell10::Play(int f) {
  // Both cues come before the return, so the last sound is still started on frame 60, the frame
  // that ends the spell.
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 60, {2});
  // The spell reports its end only when called with exactly frame 60. Any other frame returns 0,
  // so skipping that one would leave it unfinished.
  return f == spells_char1::kLast10 ? 1 : 0;
}
