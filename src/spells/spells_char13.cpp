/*
 * Sets up and animates four attack spells, 66 to 69. Each constructor passes its row to fx::Setup,
 * clears the work words, then loads images and sounds, which Play picks by their position in those
 * lists. Play draws one frame; particles live in the spell's integer work words, split into pools
 * at fixed bases, and word 0 of a particle is its age, idle below 1. Drawing a particle also
 * advances its age, so Play needs its frames in rising order. Pictures, flashes and sound cues are
 * tied together only by matching frame numbers, so an event and its companions must be moved
 * together.
 */
#include "spells/spells_char13.h"

#include <cmath>
#include <utility>

#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char13 {

// Designated initialisers must keep the order in which fx::Row declares its fields, and a field
// left out takes the default given there.
constexpr fx::Row kRow66 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 30, .attackRate = 175, .defenseRate = 50,
                            .power = 100, .multiplier = 200, .accuracy = 100, .element = ElementNone,
                            .gaugeAfter = 1800};
// Its poison is set from the caster's level.
constexpr fx::Row kRow67 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 32, .attackRate = 150, .defenseRate = 50,
                            .power = 100, .multiplier = 100, .accuracy = 140, .statusPhase = 1, .paralysis = 30,
                            .element = ElementSpirit, .gaugeAfter = 6500};
// The one row here with ScopeAll; Play accordingly draws at screen positions and asks for no
// target point.
constexpr fx::Row kRow68 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 48, .attackRate = 100, .defenseRate = 50,
                            .power = 100, .multiplier = 250, .accuracy = 150, .element = ElementWind,
                            .gaugeAfter = 4000};
constexpr fx::Row kRow69 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 58, .attackRate = 250, .defenseRate = 40,
                            .power = 100, .multiplier = 200, .accuracy = 110, .element = ElementHeat, .gaugeAfter = 0};

}  // namespace spells_char13

// ---- Spell 66: four movers, their trail and the fan --------------------------------------------------

namespace spells_char13 {

constexpr int kLast66 = 110;
// Movers from word 0: age, x, y, heading, speed, turn. Trail from word 100: age, x, y.
constexpr int kMoverWords66 = 6, kMovers66 = 4;
// At three words each, the 200 slots run from word 100 to 699, clear of the movers in words 0 to
// 23.
constexpr int kTrailBase66 = 100, kTrailWords66 = 3, kTrail66 = 200;
// Must stay above 79, the last age drawn as a plain dot, or a bursting dot would pass through both
// branches of the trail loop.
constexpr int kBurstAge66 = 100;  // the age the whole trail jumps to at frame 70

}  // namespace spells_char13

CSpell66::CSpell66(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(66), spells_char13::kRow66);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell6_Graph0.png", "img/Spell_Spell23_Graph0.png", "img/Spell_Spell9_Graph4.png",
                         "img/Spell_Spell57_Graph1.png", "img/Spell_Spell57_Graph2.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", "wav/warp01.wav", "wav/power04.wav", "wav/バン.wav", "wav/don14.wav"});
}

// The movers fly over frames 30 to 67 and drop dots behind them; frame 70 turns the dots into
// growing flares beneath the fan and the flash. The trail loop runs before the movers, so a dot
// first shows on the frame after it is dropped.
int CSpell66::Play(int f) {
  using namespace spells_char13;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast66));
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  const fx::Pool movers = fx::MakePool(*this, 0, kMoverWords66, kMovers66);
  const fx::Pool trail = fx::MakePool(*this, kTrailBase66, kTrailWords66, kTrail66);
  if (f == 30) {
    for (int i = 0; i < kMovers66; ++i) {
      int* r = movers[i];
      r[0] = 1;
      r[1] = t.x;
      r[2] = t.y;
      r[3] = 90 * i;
      r[4] = 30;
      r[5] = 10;
    }
  }
  for (int i = 0; i < kTrail66; ++i) {
    int* r = trail[i];
    if (r[0] >= 1 && r[0] <= 79) {
      Add(255);
      Rot(r[1], r[2], 1.0, 0.0, image[1]);
      // Only frame 70 triggers the jump. The dots have then reached ages 3 to 39, and all land on
      // 100 together, so the block below draws them with k = 0 in the same frame.
      r[0] = f == 70 ? kBurstAge66 : r[0] + 1;
    }
    // A plain dot gives a negative k and is skipped here. After k = 29 the age rests at 130,
    // outside both ranges, which retires the dot.
    const int k = r[0] - kBurstAge66;
    if (k >= 0 && k <= 29) {
      Add(255 - 10 * k);
      Rot(r[1], r[2], 0.18 * k, 0.0, image[3]);
      ++r[0];
    }
  }
  for (int i = 0; i < kMovers66; ++i) {
    int* r = movers[i];
    if (r[0] < 1 || r[0] > 38) continue;
    Add(600 - 10 * r[0]);
    Rot(r[1], r[2], 1.0, fx::Radians(r[3]), image[0]);
    ++r[0];
    fx::Steer(r);
    // The age has just been raised, so drops fall on ages 3, 6 and so on to 39, filling slots 4 to
    // 55. At age 3, mover 2 writes slot 4 * 1 + 2 = 6.
    if (r[0] % 3 == 0) {
      int* s = trail[4 * (r[0] / 3) + i];
      s[0] = 1;
      s[1] = r[1];
      s[2] = r[2];
    }
  }
  if (f >= 54 && f <= 69) fx::Converge(t.x, t.y, f - 54, image[4]);
  if (f >= 70) fx::RayFan(t.x, t.y, f - 70, 12, image[2]);
  if (f >= 70 && f <= 89) fx::Flash(*this, 255 - 12 * (f - 70), 0);
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::Cue(*this, f, 70, {3, 4});
  return fx::EndFrame(f, kLast66);
}

// ---- Spell 67: the picture and two slanted squares close on the target -------------------------------

namespace spells_char13 {

constexpr int kLast67 = 160;
// A slanted square: its turn a frame, and sx = base + grow (f - 30) up to frame
// 119, then late - k^2 / 100 (sy = 0.33 x (late + k^2 / 100)).
struct Slant {
  // The sign of turn sets the direction of rotation. late is the width at frame 120 and should lie
  // close to where the growth stops: 0.4 + 0.005 x 89 = 0.845 against 0.85.
  double turn, base, grow, late;
};
constexpr Slant kSlants67[2] = {{0.1, 0.4, 0.005, 0.85}, {-0.1, 0.8, 0.007, 1.4}};

}  // namespace spells_char13

CSpell67::CSpell67(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(67), spells_char13::kRow67);
  // Comes after Setup, whose row holds no poison value. The caster's level is read once, at
  // construction.
  poison = fx::LevelScaledPoison(fx::CasterLevel(*this), 60);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell67_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル02"), fx::SoundM("-マジカル13"), fx::SoundM("-マジカル12")});
}

int CSpell67::Play(int f) {
  using namespace spells_char13;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast67));
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  // Negative before frame 120, but only the branches for frame 120 onwards use it.
  const int k = f - 120;
  if (f >= 30) {
    Add(8 * (f - 30));
    // The two formulas meet at 0.85 on frame 120. The squared term then closes the picture ever
    // faster: 0.6 on frame 125 and 0.04 on frame 129.
    Rot(t.x, t.y, f <= 119 ? 0.4 + 0.005 * (f - 30) : 0.85 - 0.01 * k * k, 0.1 * f, image[0]);
  }
  // A second copy rushes in from scale 12 and reaches 12 - 0.4 x 30 = 0 on frame 130, when the
  // flash starts. Its level is already 560 on entry, so it has no fade-in of its own.
  if (f >= 100) {
    Add(8 * (f - 30));
    Rot(t.x, t.y, 12 - 0.4 * (f - 100), 0.1 * f, image[0]);
  }
  if (f >= 30) {
    for (const Slant& q : kSlants67) {
      double sx, sy;
      if (f <= 119) {
        sx = q.base + q.grow * (f - 30);
        sy = 0.33 * sx;
      } else {
        // Width and height part company here. With late = 0.85, frame 129 gives sx = 0.04 but sy =
        // 0.33 x 1.66, about 0.55, so the square narrows while it stretches.
        sx = q.late - 0.01 * k * k;
        sy = 0.33 * (q.late + 0.01 * k * k);
      }
      Add(8 * (f - 30));
      fx::Quad(image[0], 120.0f, static_cast<float>(t.x), static_cast<float>(t.y), static_cast<float>(q.turn * f),
               static_cast<float>(sx), static_cast<float>(sy));
    }
  }
  if (f >= 130 && f <= 159) fx::Flash(*this, 240 - 8 * (f - 130), 0);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 60, {1});
  fx::Cue(*this, f, 130, {2});
  return fx::EndFrame(f, kLast67);
}

// ---- Spell 68: the storm from both upper corners ------------------------------------------------------

namespace spells_char13 {

constexpr int kLast68 = 160;
// Puffs from word 0: age, x, y, vx, vy, ax, ay, size. Streaks from word 4000: age, x, y, step, kind.
constexpr int kPuffWords68 = 8, kPuffs68 = 360;
// Puffs fill words 0 to 2879 and streaks 4000 to 7599. The counts are exactly 90 spawn frames
// times 4 and times 8, so a longer spawn window needs larger pools.
constexpr int kStreakBase68 = 4000, kStreakWords68 = 5, kStreaks68 = 720;
// 45 and 135 degrees in radians, with pi taken as 3.1415; they tilt each streak picture along its
// own path.
constexpr double kDown45 = 0.785375, kDown135 = 2.356125;

}  // namespace spells_char13

CSpell68::CSpell68(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(68), spells_char13::kRow68);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell68_Graph0.png", "img/Spell_Spell68_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル25"), fx::SoundM("-マジカル27"), fx::SoundT("_slash003")});
}

int CSpell68::Play(int f) {
  using namespace spells_char13;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast68));
  const fx::Pool puffs = fx::MakePool(*this, 0, kPuffWords68, kPuffs68);
  const fx::Pool streaks = fx::MakePool(*this, kStreakBase68, kStreakWords68, kStreaks68);
  // Slots come from the frame number, so no spawn reuses another's slot. Frame 119 fills puffs 356
  // to 359 and streaks 712 to 719, the last of both pools.
  if (f >= 30 && f <= 119) {
    for (int i = 0; i < 4; ++i) {
      int* r = puffs[4 * (f - 30) + i];
      r[0] = 1;
      r[2] = -100;
      // Even puffs start at x from -200 up to at most 100; odd ones mirror that about x = 320,
      // from 840 down to 540.
      if (i % 2 == 0) {
        r[1] = RandomUpTo(300) - 200;
        r[3] = RandomUpTo(10);
        r[4] = RandomUpTo(15) + 25;
        r[5] = RandomUpTo(2) + 1;
        r[6] = -1 - RandomUpTo(2);
      } else {
        r[1] = 840 - RandomUpTo(300);
        r[3] = -RandomUpTo(10);
        r[4] = RandomUpTo(15) + 25;
        r[5] = -1 - RandomUpTo(2);
        r[6] = 3;
      }
      r[7] = RandomUpTo(5);
    }
    for (int j = 0; j < 8; ++j) {
      int* r = streaks[8 * (f - 30) + j];
      r[0] = 1;
      r[2] = -100;
      r[1] = j % 2 == 0 ? RandomUpTo(800) - 500 : 1140 - RandomUpTo(800);
      r[3] = RandomUpTo(10) + 20;
      r[4] = j % 2;
    }
  }
  for (int i = 0; i < kStreaks68; ++i) {
    int* r = streaks[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(255);
    // The stored start never changes; the position is worked out from the age. With step 20, age
    // 10 lies 200 down and 200 sideways, and the equal offsets keep the streak on its diagonal.
    const int d = a * r[3];
    if (r[4] == 0) {
      Rot(r[1] + d, r[2] + d, 1.0, kDown45, image[1]);
    } else {
      Rot(r[1] - d, r[2] + d, 1.0, kDown135, image[1]);
    }
    ++r[0];
  }
  for (int i = 0; i < kPuffs68; ++i) {
    int* r = puffs[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(20 * a);
    // Word 7 is growth in hundredths a frame: a value of 5 takes the size from 0.55 at age 1 to
    // 1.0 at age 10.
    Rot(r[1], r[2], r[7] / 100.0 * a + 0.5, 0.0, image[0]);
    ++r[0];
    // Position moves before speed changes, so an acceleration shows one frame later. Word 6 is
    // subtracted from vy, so a negative value hastens the fall and a positive one slows it.
    r[1] += r[3];
    r[2] += r[4];
    r[3] += r[5];
    r[4] -= r[6];
  }
  if (f >= 130 && f <= 159) fx::Flash(*this, 240 - 8 * (f - 130), 0);
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 45, 139, 3, {2});
  return fx::EndFrame(f, kLast68);
}

// ---- Spell 69: two clouds drawn back and the final blast ----------------------------------------------

namespace spells_char13 {

constexpr int kLast69 = 180;
// Clouds from words 0 and 1000: age, x, y, heading. Blast from 2000: age, x, y, size, heading.
constexpr int kCloudWords69 = 4, kCloud69 = 200;
constexpr int kSecondCloudBase69 = 1000;
// The clouds end at words 799 and 1799, so this base keeps the blast clear of both.
constexpr int kBlastBase69 = 2000, kBlastWords69 = 5, kBlast69 = 500;

// Moves (x, y) along the heading by d: x += trunc(cos d), then y += trunc(sin d).
void Push(int* x, int* y, int heading, int d) {
  // Each axis is cut to a whole number separately, so short steps can vanish: heading 60 with d =
  // 1 gives 0.5 and 0.87, and the point does not move.
  const double h = fx::Radians(heading);
  *x += static_cast<int>(std::cos(h) * d);
  *y += static_cast<int>(std::sin(h) * d);
}

// Inward moves subtract the same amounts.
void Pull(int* x, int* y, int heading, int d) {
  // Truncating before subtracting makes this the exact reverse of a Push with the same heading and
  // distance, with no rounding drift.
  const double h = fx::Radians(heading);
  *x -= static_cast<int>(std::cos(h) * d);
  *y -= static_cast<int>(std::sin(h) * d);
}

// A cloud bursts out at age 1 by `first`, drifts out 18, 17, ... 1 over ages
// 2-19, and from age `back` is drawn back by pull(age).
struct Cloud {
  int spawn, base, first, back, last, image;
  bool halfPull;  // the first cloud comes back at (a - back) / 2 a frame
};
// Both clouds end on frame 126, just before the blast: 38 + 89 - 1 and 68 + 59 - 1. Ignoring
// truncation, the first goes out 10 + 171 = 181 and comes back 210, passing the middle, while the
// second goes out 271 and comes back 190, stopping short of it.
constexpr Cloud kClouds69[2] = {{38, 0, 10, 60, 89, 0, true}, {68, kSecondCloudBase69, 100, 40, 59, 1, false}};

// Three copies of one image spread from the target. The first starts at scale 1, grows by grow1
// and fades by 25 a frame; the others start at s2 and s3, grow by g2 and g3, and share fade2.
struct Shock {
  int first, image;
  double grow1;
  int fade2;
  double s2, g2, s3, g3;
};
// The first column repeats the spawn frames of the two clouds and the opening frame of the blast,
// and has to follow them if they move.
constexpr Shock kShocks69[3] = {{38, 4, 1.0, 15, 0.5, 0.2, 0.6, 0.3},
                                {68, 5, 1.2, 15, 0.5, 0.3, 0.7, 0.45},
                                {128, 4, 1.0, 8, 0.5, 0.5, 0.6, 0.6}};

}  // namespace spells_char13

CSpell69::CSpell69(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(69), spells_char13::kRow69);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell69_Graph0.png", "img/Spell_Spell69_Graph1.png", "img/Spell_Spell69_Graph2.png",
                         "img/Spell_Spell69_Graph3.png", "img/Spell_Spell3_Graph1.png", "img/Spell_Spell49_Graph11.png",
                         "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png", "img/Spell_Spell9_Graph4.png"});
  fx::LoadSounds(*this, {fx::SoundT("_gun002"), "wav/バン.wav", "wav/warp02.wav", "wav/crash21.wav", "wav/gun13_a.wav"});
}

int CSpell69::Play(int f) {
  using namespace spells_char13;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast69));
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  for (const Cloud& c : kClouds69) {
    const fx::Pool cloud = fx::MakePool(*this, c.base, kCloudWords69, kCloud69);
    if (f == c.spawn) {
      for (int i = 0; i < kCloud69; ++i) {
        int* r = cloud[i];
        r[0] = 1;
        r[1] = t.x + RandomUpTo(80) - 40;
        r[2] = t.y + RandomUpTo(80) - 40;
        r[3] = RandomUpTo(359);
      }
    }
    for (int i = 0; i < kCloud69; ++i) {
      int* r = cloud[i];
      const int a = r[0];
      if (a < 1 || a > c.last) continue;
      if (a == 1) Push(&r[1], &r[2], r[3], c.first);
      if (a >= 2 && a <= 19) Push(&r[1], &r[2], r[3], 20 - a);
      if (a >= c.back) Pull(&r[1], &r[2], r[3], c.halfPull ? (a - c.back) / 2 : a - c.back);
      Add(255);
      Rot(r[1], r[2], 1.0, 0.0, image[c.image]);
      ++r[0];
    }
  }
  const fx::Pool blast = fx::MakePool(*this, kBlastBase69, kBlastWords69, kBlast69);
  if (f >= 128 && f <= 147) {
    for (int i = 0; i < 4; ++i) {
      // Twenty spawn frames of four particles use slots 0 to 79 of the pool.
      int* r = blast[4 * (f - 128) + i];
      r[0] = 1;
      r[1] = t.x;
      r[2] = t.y;
      r[3] = RandomUpTo(6) + 4;
      r[4] = RandomUpTo(359);
    }
  }
  if (f >= 128) {
    for (int i = 0; i < kBlast69; ++i) {
      int* r = blast[i];
      const int a = r[0];
      if (a < 1 || a > 40) continue;
      // Happens once per particle, on its spawn frame, so the ring of starting points widens with
      // time: radius 130 on frame 128 and 358 on frame 147.
      if (a == 1) Push(&r[1], &r[2], r[4], 130 + 12 * (f - 128));
      // The level climbs to 600 at age 20, then restarts at 235 on age 21 and loses 20 a frame,
      // leaving 15 at age 32.
      Add(a <= 20 ? 30 * a : 655 - 20 * a);
      Rot(r[1], r[2], 0.1 * a + r[3] / 10, 0.0, image[6]);
      Add(128 - 10 * a);
      Rot(r[1], r[2], 0.3 + 0.18 * a, 0.0, image[7]);
      ++r[0];
    }
  }
  if (f >= 112 && f <= 127) fx::Converge(t.x, t.y, f - 112, image[2]);
  if (f >= 128) fx::RayFan(t.x, t.y, f - 128, 6, image[8]);
  for (const Shock& s : kShocks69) {
    const int k = f - s.first;
    if (k < 0 || k > 29) continue;
    Add(255 - 25 * k);
    Rot(t.x, t.y, 1 + s.grow1 * k, 0.0, image[s.image]);
    Add(255 - s.fade2 * k);
    Rot(t.x, t.y, s.s2 + s.g2 * k, 0.0, image[s.image]);
    Rot(t.x, t.y, s.s3 + s.g3 * k, 0.0, image[s.image]);
  }
  // Two copies shrink onto the target in the eight frames before each cloud bursts. At k = 7 the
  // scales are 0.05 and 0.1, so they are almost gone when frame 38 or 68 arrives.
  for (const auto& [first, slot] : {std::pair{30, 2}, std::pair{60, 3}}) {
    const int k = f - first;
    if (k < 0 || k > 7) continue;
    Add(15 * k);
    Rot(t.x, t.y, 2.5 - 0.35 * k, 0.0, image[slot]);
    Rot(t.x, t.y, 5 - 0.7 * k, 3.14, image[slot]);
  }
  if (f >= 38 && f <= 67) fx::Flash(*this, 240 - 8 * (f - 38), 0);
  // Starts on the frame after the first flash ends, so the two never overlap.
  if (f >= 68 && f <= 97) fx::Flash(*this, 240 - 8 * (f - 68), 0);
  if (f >= 128 && f <= 157) fx::Flash(*this, 270 - 9 * (f - 128), 0);
  fx::Cue(*this, f, 38, {0});
  fx::Cue(*this, f, 68, {1});
  fx::Cue(*this, f, 112, {2});
  fx::Cue(*this, f, 128, {3, 4});
  return fx::EndFrame(f, kLast69);
}
