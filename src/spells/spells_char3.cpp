/*
 * Plays five spells frame by frame, each from a constructor that fills image and sound slots and a
 * Play that draws one frame. Spells 16 to 18 keep sparks, shards, knives and bursts as int records
 * in the work array and advance them as they draw, so they need every frame once and in order.
 * Spells 19 and 20 keep no records: their pictures follow from the frame number and constant
 * tables, plus a random shake in 20. A blend setting holds for the draws after it, so a draw moved
 * past one changes its look.
 */
#include "spells/spells_char3.h"

#include <cmath>

#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char3 {

constexpr fx::Row kRow16 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 24,
                            .attackRate = 150, .magicRate = 50, .defenseRate = 50, .spiritRate = 25,
                            .power = 100, .multiplier = 125, .accuracy = 100, .gaugeAfter = 4000};
constexpr fx::Row kRow17 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 48,
                            .attackRate = 100, .defenseRate = 50, .power = 100, .multiplier = 550,
                            .accuracy = 135, .gaugeAfter = 4800};
constexpr fx::Row kRow18 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 68,
                            .attackRate = 200, .magicRate = 50, .defenseRate = 50, .power = 100,
                            .multiplier = 165, .accuracy = 99999, .gaugeAfter = 2500};
constexpr fx::Row kRow19 = {.scope = ScopeAll, .spCost = 122, .accuracy = 9999, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffAgility, 40}})};
constexpr fx::Row kRow20 = {.spCost = 100, .accuracy = 9999, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffAgility, 100}}), .gaugeAfter = 8000};

// ---- Spell 16: the burst from the caster's panel ----------------------------------------

constexpr int kLast16 = 124;
// Sparks: age, dx, dy, life. Shards: age, x, y, angle (degrees), speed, spin.
constexpr int kSparkWords16 = 4, kSparks16 = 40;
constexpr int kShardBase16 = 200, kShardWords16 = 6, kShards16 = 500;

}  // namespace spells_char3

CSpell16::CSpell16(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(16), spells_char3::kRow16);
  fx::ClearWork(*this, 1000);
  fx::LoadImages(*this, {"img/Spell_Spell16_Graph0.png", "img/Spell_Spell16_Graph1.png", "img/Spell_Spell16_Graph2.png",
                         "img/Spell_Spell5_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_sonic005"), fx::SoundT("_slash003"), "wav/chari15_a.wav", "wav/chari15_b.wav",
                         "wav/chari16.wav"});
}

// A glow gathers on the caster's panel during frames 30 to 59, and frame 60 sets off the burst:
// expanding glows, 40 sparks seeded at once and shards added over 30 frames. Frame 60 must not be
// skipped, since the sparks are seeded on it alone.
int CSpell16::Play(int f) {
  using namespace spells_char3;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast16));
  const ScreenPos p = fx::PartyPoint(fx::ActorSlot(*this));
  if (f >= 60 && f <= 89) {
    Add(735 - 8 * f);
    Rot(p.x, p.y, 1 + 0.36 * (f - 60), 0.0, image[0]);
  }
  if (f >= 30 && f <= 59) {
    Add(8 * f - 232);
    // The glow shrinks from 0.70 at frame 30 to 0.51 at frame 49 and then holds 0.5, the size at
    // which the layers of the burst begin.
    Rot(p.x, p.y, f <= 49 ? 0.5 + 0.01 * (50 - f) : 0.5, 0.2 * f, image[3]);
  } else if (f >= 60) {
    const int u = f - 60;
    // The three fading layers all start at 255 on frame 60 (735 - 480, 615 - 360, 495 - 240). The
    // slower a layer grows, the sooner it fades; they drop below 0 at frames 92, 103 and 124,
    // while the two fastest stay at 255.
    Add(735 - 8 * f);
    Rot(p.x, p.y, 0.5 + 0.02 * u, 0.2 * f, image[3]);
    Add(615 - 6 * f);
    Rot(p.x, p.y, 0.5 + 0.04 * u, 0.2 * f, image[3]);
    Add(495 - 4 * f);
    Rot(p.x, p.y, 0.5 + 0.07 * u, 0.2 * f, image[3]);
    Add(255);
    Rot(p.x, p.y, 0.5 + 0.1 * u, 0.2 * f, image[3]);
    Add(255);
    Rot(p.x, p.y, 0.5 + 0.14 * u, 0.2 * f, image[3]);
  }
  const fx::Pool sparks = fx::MakePool(*this, 0, kSparkWords16, kSparks16);
  if (f == 60) {
    for (int i = 0; i < kSparks16; ++i) {
      int* s = sparks[i];
      s[0] = RandomUpTo(5);
      // The 1 is added before the sign is chosen, so no spark gets a speed of 0 on either axis and
      // hangs on the panel.
      s[1] = fx::WithRandomSign(RandomUpTo(8) + 1);
      s[2] = fx::WithRandomSign(RandomUpTo(8) + 1);
      s[3] = RandomUpTo(20) + 12;
    }
  }
  // Here age 0 counts as alive, unlike in the other pools: a record of zeros passes the test below
  // because 0 is not greater than 0. This frame check is what keeps unseeded sparks from being
  // drawn.
  if (f >= 60) {
    for (int i = 0; i < kSparks16; ++i) {
      int* s = sparks[i];
      if (s[0] > s[3]) continue;
      Add((s[3] - s[0]) * 24);
      // The position is worked out from the age rather than stored: a spark with dx 3 is 30 pixels
      // to the side at age 10.
      fx::Plain(p.x + s[1] * s[0], p.y + s[2] * s[0], image[1]);
      ++s[0];
    }
  }
  const fx::Pool shards = fx::MakePool(*this, kShardBase16, kShardWords16, kShards16);
  if (f >= 60 && f <= 89) {
    // Each frame fills its own block of eight records, 0 to 7 on frame 60 and 232 to 239 on frame
    // 89, so a shard in flight is never overwritten.
    for (int i = 8 * (f - 60); i < 8 * (f - 60) + 8; ++i) {
      int* s = shards[i];
      s[0] = 1;
      s[1] = p.x;
      s[2] = p.y;
      s[3] = RandomUpTo(360);
      s[4] = RandomUpTo(16) + 16;
      s[5] = fx::WithRandomSign(RandomUpTo(2));
    }
  }
  if (f >= 60) {
    for (int i = 0; i < kShards16; ++i) {
      int* s = shards[i];
      if (s[0] < 1 || s[0] > 40) continue;
      Add(255);
      Rot(s[1], s[2], 1.0, s[3] * fx::kDegree, image[2]);
      ++s[0];
      // Each step is cut to whole pixels: speed 20 at 45 degrees moves 14 on both axes, not 14.14.
      // The spin is added to the heading after the move, so the path bends.
      s[1] += static_cast<int>(s[4] * std::cos(s[3] * fx::kDegree));
      s[2] += static_cast<int>(s[4] * std::sin(s[3] * fx::kDegree));
      s[3] += s[5];
    }
  }
  if (f >= 60 && f <= 79) fx::Flash(*this, 200 - 10 * (f - 60), 1);
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 60, 85, 5, {1, 2, 3, 4});
  return fx::EndFrame(f, kLast16);
}

// ---- Spell 17: a thousand knives, a hundred and fifty of them drawn ----------------------

namespace spells_char3 {

constexpr int kLast17 = 130;
// Knives: age, x, y, vx, vy, angle (degrees).
constexpr int kKnifeWords17 = 6, kKnives17 = 1000, kKnivesSpawned17 = 150;

}  // namespace spells_char3

CSpell17::CSpell17(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(17), spells_char3::kRow17);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell16_Graph2.png", "img/Spell_Spell16_Graph0.png", "img/Spell_Spell5_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル27"), fx::SoundT("_slash003"), "wav/chari16.wav", "wav/chari15_b.wav",
                         "wav/chari15_a.wav"});
}

// The knives are thrown up on frame 30, hang, and turn on the enemy. A knife's age is the frame
// less 29, so the stages by age below match fixed frames: the aim is taken at frame 89, and the
// flash and the bursting glow follow at 90.
int CSpell17::Play(int f) {
  using namespace spells_char3;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast17));
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  if (f >= 30 && f <= 59) {
    Add(495 - 8 * f);
    Rot(t.x, t.y, 1 + 0.45 * (f - 30), 0.0, image[1]);
    Rot(t.x, t.y, 1 + 0.88 * (f - 30), 0.0, image[1]);
  }
  if (f >= 30 && f <= 89) {
    Add(8 * f - 240);
    // The size reaches 0.795 at frame 89, so the layers that take over at 0.8 on frame 90 continue
    // it without a visible jump.
    Rot(t.x, t.y, 0.5 + 0.005 * (f - 30), 0.12 * f, image[2]);
  }
  if (f >= 90) {
    Add(255 - 10 * (f - 90));
    Rot(t.x, t.y, 0.8 + 0.2 * (f - 90), 0.12 * f, image[2]);
    Rot(t.x, t.y, 0.8 + 0.08 * (f - 90), 0.12 * f, image[2]);
  }
  const fx::Pool knives = fx::MakePool(*this, 0, kKnifeWords17, kKnives17);
  if (f == 30) {
    // The enemy slot number picks the panel the knives rise from.
    const ScreenPos from = fx::PartyPoint(fx::TargetSlot(*this));
    for (int i = 0; i < kKnivesSpawned17; ++i) {
      int* k = knives[i];
      if (k[0] != 0) continue;
      k[0] = 1;
      k[1] = from.x;
      k[2] = from.y;
      k[3] = fx::WithRandomSign(RandomUpTo(20));
      k[4] = -6 - RandomUpTo(35);
      k[5] = RandomUpTo(360);
    }
  }
  for (int i = 0; i < kKnives17; ++i) {
    int* k = knives[i];
    const int age = k[0];
    if (age < 1) continue;
    if (age <= 59) {
      Add(255);
      // Word 5 is a random starting angle in this stage, and the tumble is added only for drawing.
      // Its direction follows the sign of the sideways speed.
      const double spin = k[3] >= 0 ? 0.38 * age : -0.38 * age;
      Rot(k[1], k[2], 1.0, k[5] * fx::kDegree + spin, image[0]);
      // The knives move for 39 frames under a gravity of 1 and then spin in place until age 59. A
      // start speed of -30 gives -30 * 39 + 741 = -429, so that knife hangs 429 pixels above its
      // panel.
      if (age <= 39) {
        k[1] += k[3];
        k[2] += k[4];
        k[4] += 1;
      }
    } else if (age <= 99) {
      // Aims once: word 5 becomes the heading and words 3 and 4 a speed of about 40 pixels a
      // frame. Nothing stops a knife at the enemy, so one that starts 400 pixels away passes it
      // after some ten frames and flies on until age 99.
      if (age == 60) {
        k[5] = fx::Degrees(std::atan2(t.y - k[2], t.x - k[1]));
        k[3] = static_cast<int>(std::cos(k[5] * fx::kDegree) * 40);
        k[4] = static_cast<int>(std::sin(k[5] * fx::kDegree) * 40);
      }
      Add(255);
      Rot(k[1], k[2], 1.0, k[5] * fx::kDegree, image[0]);
      k[1] += k[3];
      k[2] += k[4];
    }
    ++k[0];
  }
  if (f >= 30 && f <= 49) fx::Flash(*this, 200 - 10 * (f - 30), 1);
  if (f >= 90 && f <= 109) fx::Flash(*this, 200 - 10 * (f - 90), 1);
  fx::Cue(*this, f, 30, {0, 1});
  // Three sounds repeat at steps of 10, 7 and 5 frames, so they mostly fall apart; frame 100 is a
  // step of all three.
  fx::CueEvery(*this, f, 90, 110, 10, {2});
  fx::CueEvery(*this, f, 93, 107, 7, {3});
  fx::CueEvery(*this, f, 90, 110, 5, {4});
  return fx::EndFrame(f, kLast17);
}

// ---- Spell 18: bursts all over the screen ---------------------------------------------------

namespace spells_char3 {

constexpr int kLast18 = 120;
// Bursts: age, x, y, angle word.
constexpr int kBurstWords18 = 4, kBursts18 = 200;

}  // namespace spells_char3

CSpell18::CSpell18(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(18), spells_char3::kRow18);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell362_Graph0.png", "img/Spell_Spell18_Graph1.png", "img/Spell_Spell49_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル13"), fx::SoundT("_power000"), "wav/hit_s08_a.wav", "wav/hit34.wav"});
}

int CSpell18::Play(int f) {
  using namespace spells_char3;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast18));
  const fx::Pool bursts = fx::MakePool(*this, 0, kBurstWords18, kBursts18);
  if (fx::OnStep(f, 30, 100, 2)) {
    // The index moves with the frame, so only even records are used: frame 30 takes record 0,
    // frame 32 record 2, frame 100 record 70. A record is therefore never taken twice.
    int* r = bursts[f - 30];
    r[0] = 1;
    r[1] = RandomUpTo(640);
    r[2] = RandomUpTo(480);
    r[3] = RandomUpTo(360);
  }
  for (int i = 0; i < kBursts18; ++i) {
    int* r = bursts[i];
    const int a = r[0];
    // A burst lives 16 frames, so one begun on frame 100 is last drawn on 115, before the play
    // ends.
    if (a < 1 || a > 16) continue;
    Add(600 - 40 * a);
    Rot(r[1], r[2], 0.5 + 0.07 * a, 0.066 * a, image[1]);
    // The layers go out one after another: this one reaches 0 at age 10, the first at 15, and the
    // last one below drops under 0 at age 9.
    Add(600 - 60 * a);
    Rot(r[1], r[2], 0.4 + 0.1 * a, -0.066 * a, image[1]);
    Add(255 - 20 * a);
    Rot(r[1], r[2], 0.2 + 0.2 * a, r[3] + 0.785, image[0]);  // the word taken as radians
    Add(1000 - 80 * a);
    Rot(r[1], r[2], 2 - 0.1 * a, r[3] * fx::kDegree, image[0]);
    Add(500 - 60 * a);
    Rot(r[1], r[2], 0.2 + 0.13 * a, 0.0, image[2]);
    ++r[0];
  }
  if (f >= 30 && f <= 60) fx::Flash(*this, 495 - 8 * f, 0);
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 30, 100, 2, {2, 3});
  return fx::EndFrame(f, kLast18);
}

// ---- Spell 19: the clock face -------------------------------------------------------------

namespace spells_char3 {

constexpr int kLast19 = 154;
constexpr ScreenPos kDial19 = {320, 200};
struct Numeral {
  int image;
  int x, y;    // where it fades in
  int vx, vy;  // pixels a frame toward the dial's centre
};
// Each row gives the image slot first, which matches the hour because the face is loaded in slot
// 0. The speeds bring a numeral to the centre in about 12 frames: the twelve goes from y = 100 to
// 100 + 8 * 12 = 196, against a centre at 200.
constexpr Numeral kNumerals19[12] = {
    {12, 320, 100, 0, 8},  {1, 368, 110, -4, 7}, {2, 408, 150, -7, 4}, {3, 422, 200, -8, 0},
    {4, 408, 250, -7, -4}, {5, 370, 290, -4, -7}, {6, 320, 304, 0, -8}, {7, 270, 290, 4, -7},
    {8, 232, 250, 7, -4},  {9, 220, 200, 8, 0},   {10, 232, 152, 7, 4}, {11, 268, 116, 4, 7},
};

}  // namespace spells_char3

CSpell19::CSpell19(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(19), spells_char3::kRow19);
  fx::LoadImages(*this, {"img/Spell_Spell19_Graph0.png", "img/Spell_Spell19_Graph1.png", "img/Spell_Spell19_Graph2.png",
                         "img/Spell_Spell19_Graph3.png", "img/Spell_Spell19_Graph4.png", "img/Spell_Spell19_Graph5.png",
                         "img/Spell_Spell19_Graph6.png", "img/Spell_Spell19_Graph7.png", "img/Spell_Spell19_Graph8.png",
                         "img/Spell_Spell19_Graph9.png", "img/Spell_Spell19_Graph10.png",
                         "img/Spell_Spell19_Graph11.png", "img/Spell_Spell19_Graph12.png",
                         "img/Spell_Spell19_Graph13.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル02"), fx::SoundM("-マジカル27"), fx::SoundM("-マジカル02"),
                         fx::SoundT("_coin000"), fx::SoundT("_mind000")});
}

// Every picture is computed from the frame number, so the constructor clears no work words. The
// ring opens from frame 30, the face fades in from 44, the numerals follow one by one, and from
// 134 the face flares while the flash grows.
int CSpell19::Play(int f) {
  using namespace spells_char3;
  fx::DrawBackdrop(*this, f, fx::LowDim());
  const ScreenPos d = kDial19;
  if (f >= 30) {
    Add(255);
    if (f <= 49) {
      // Counting from 29 gives a size of 0.05 on the first frame and exactly 1.0 on frame 49,
      // where the fixed size takes over.
      Rot(d.x, d.y, 0.05 * (f - 29), 0.0, image[13]);
    } else if (f <= 99) {
      Rot(d.x, d.y, 1.0, 0.0, image[13]);
    } else {
      Rot(d.x, d.y, 1 - 0.03 * (f - 99), 0.06 * f, image[13]);  // negative from frame 133, as computed
    }
  }
  if (f >= 100) {
    Add(200 - 25 * (f - 99));
    Rot(d.x, d.y, 1 + 0.08 * (f - 99), 0.0, image[13]);
  }
  if (f >= 44) {
    Add(20 * (f - 44));
    Rot(d.x, d.y, 1.0, 0.0, image[0]);
  }
  if (f >= 134) {
    Add(255 - 25 * (f - 134));
    Rot(d.x, d.y, 1 + 0.2 * (f - 133), 0.0, image[0]);
  }
  for (int j = 0; j < 12; ++j) {
    const Numeral& n = kNumerals19[j];
    // Numerals appear four frames apart but leave two frames apart: the first is held on frames 50
    // to 103, the last on 94 to 125.
    if (f >= 50 + 4 * j && f <= 103 + 2 * j) {
      Add(20 * (f - 50 - 4 * j));
      Rot(n.x, n.y, 1.0, 0.0, image[n.image]);
    } else if (f >= 104 + 2 * j) {
      // m is 1 on the first moving frame, so the numeral leaves its place at once. The blend is
      // down to 5 when m is 12, just as it nears the centre.
      const int m = f - 103 - 2 * j;
      Add(225 - 20 * (f - 104 - 2 * j));
      Rot(n.x + n.vx * m, n.y + n.vy * m, 1.0, 0.0, image[n.image]);
    }
  }
  // This flash grows instead of fading, from 14 at frame 134 to 294 at 154, so the play ends at
  // its brightest.
  if (f >= 134) fx::Flash(*this, 14 * (f - 133), 0);
  fx::Cue(*this, f, 25, {1});
  fx::Cue(*this, f, 30, {0, 2});
  fx::Cue(*this, f, 44, {4});
  fx::Cue(*this, f, 134, {3});
  return fx::EndFrame(f, kLast19);
}

// ---- Spell 20: the shadow figures ------------------------------------------------------------

namespace spells_char3 {

constexpr int kLast20 = 170;
struct Figure {
  int x, y, first;
};
// The first frames are ten apart from 30 to 70, in step with the repeated sound cue in Play; a
// change to one calls for the same change to the other.
constexpr Figure kFigures20[5] = {{100, 80, 30}, {136, 220, 40}, {260, 160, 50}, {420, 200, 60}, {540, 160, 70}};

}  // namespace spells_char3

CSpell20::CSpell20(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(20), spells_char3::kRow20);
  fx::LoadImages(*this, {"img/Spell_Spell20_Graph0.png", "img/Spell_Spell20_Graph1.png", "img/Spell_Spell20_Graph2.png",
                         "img/Spell_Spell20_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇02"), "wav/crash20_c.wav", "wav/mizu10_b.wav", fx::SoundT("_mind001")});
}

int CSpell20::Play(int f) {
  using namespace spells_char3;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast20));
  if (f >= 30) {
    fx::Alpha(5 * (f - 29));
    Rot(320, 240, 1.0, 0.0, image[0]);
  }
  if (f >= 30 && f <= 109) {
    // Ends the alpha setting left by the background, which would otherwise also apply to the
    // figures.
    fx::None();
    for (const Figure& g : kFigures20) {
      if (f < g.first) continue;
      // The shake is applied to local copies, so it starts from the table's position each frame
      // and the figures do not drift away.
      int y = g.y + RandomUpTo(5);  // y jitters first, then x
      y -= RandomUpTo(10);
      int x = g.x + RandomUpTo(5);
      x -= RandomUpTo(10);
      Rot(x, y, 1.0, 0.0, image[1]);
    }
  }
  if (f >= 110) {
    fx::None();
    // Drawn after the background, which is still being drawn, and the figures stop at frame 109,
    // so this picture takes over the scene at 110.
    Rot(320, 240, 1.0, 0.0, image[2]);
    if (f <= 119) {
      // Opens sideways from no width at frame 110 to 450 pixels at 119. Its vertical middle, (140
      // + 378) / 2 = 259, is the y used for the centred draw that follows.
      fx::Stretch(320 - 25 * (f - 110), 140, 320 + 25 * (f - 110), 378, image[3]);
    } else {
      Rot(320, 259, 1.0, 0.0, image[3]);
    }
    fx::Flash(*this, 255 - 30 * (f - 110), 0);
  }
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 30, 70, 10, {1});
  fx::Cue(*this, f, 110, {2, 3});
  return fx::EndFrame(f, kLast20);
}
