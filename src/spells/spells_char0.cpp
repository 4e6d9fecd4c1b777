/*
 * Plays five spells as scripts driven by a frame number. Each constructor binds the spell to a
 * constant row of battle values and loads its images and sounds, and Play then draws one frame,
 * cues the sounds due on it and returns what EndFrame reports. Spells 1, 2 and 5 work out their
 * pictures from the frame number, and spell 1 from the target's position as well. Spells 3 and 4
 * keep orbs, sparks and a turning card in the work array and move them on by one step per call, so
 * their Play has to run once for each frame, in order.
 */
#include "spells/spells_char0.h"

#include <cmath>

#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char0 {

// Designated initializers must follow the order of the members in fx::Row, and a member left out
// takes its default. A new value therefore goes in its declared place, not at the end.
constexpr fx::Row kRow1 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 20,
                           .attackRate = 150, .magicRate = 150, .defenseRate = 50, .spiritRate = 50,
                           .power = 100, .multiplier = 175, .accuracy = 120,
                           .element = ElementSpirit, .gaugeAfter = 4500};
constexpr fx::Row kRow2 = {.targetSide = SideOpposing, .scope = ScopeSpread, .spCost = 40,
                           .attackRate = 150, .magicRate = 150, .defenseRate = 50, .spiritRate = 50,
                           .power = 100, .multiplier = 200, .accuracy = 140, .statusPhase = 1,
                           .paralysis = 45, .element = ElementSpirit, .gaugeAfter = 3800};
constexpr fx::Row kRow3 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 60,
                           .attackRate = 200, .magicRate = 200, .defenseRate = 50, .spiritRate = 50,
                           .power = 100, .multiplier = 200, .accuracy = 160,
                           .element = ElementSpirit, .gaugeAfter = 3000};
// The magic rate is negative, where the attacking rows above have 150 or 200, in keeping with a
// spell that heals. The side, the element and gaugeAfter stay at their defaults.
constexpr fx::Row kRow4 = {.scope = ScopeAll, .spCost = 72, .magicRate = -66, .power = 100,
                           .multiplier = 100, .accuracy = 99999};
constexpr fx::Row kRow5 = {.scope = ScopeAll, .spCost = 88, .accuracy = 9999, .statusPhase = 1,
                           .buff = fx::Buffs({{BuffDefense, 50}, {BuffSpirit, 50}}),
                           .gaugeAfter = 3000};

// ---- Spell 1: the sealing of one enemy ------------------------------------------------

constexpr int kLast1 = 220;

// The four lights (and their bursts) N, E, S, W: offset, start s, fade t, end.
struct Light {
  int dx, dy, s, t, end;
};
// The starts are 20 frames apart but the fades only 5, so the lights appear one by one and vanish
// almost together: north holds from 100 to 159, west only from 160 to 174. Each end is t + 19,
// where the fade value has fallen to 255 - 12 * 19 = 27.
constexpr Light kLights1[4] = {{0, -80, 100, 160, 179}, {80, 0, 120, 165, 184}, {0, 80, 140, 170, 189}, {-80, 0, 160, 175, 194}};

// The four seals: first frame, offset, turn.
struct Seal {
  int first, dx, dy, turn;
};
// Each seal is drawn for 40 frames and the light with the same index starts on the next one: the
// first seal covers 60 to 99 and the north light starts at 100. Move both tables together.
constexpr Seal kSeals1[4] = {{60, -20, -76, 1}, {80, 76, -20, -1}, {100, -20, 76, 1}, {120, -76, -20, -1}};

}  // namespace spells_char0

CSpell1::CSpell1(CBattle* b) {
  // There is no ClearWork here, unlike in the other constructors of this file, because Play stores
  // nothing in the work array.
  fx::Setup(*this, b, fx::PartySpellName(1), spells_char0::kRow1);
  // Play picks images and sounds by their position in these lists, so inserting or reordering a
  // name changes what is drawn or heard.
  fx::LoadImages(*this, {"img/Spell_Spell1_Graph0.png", "img/Spell_Spell1_Graph1.png", "img/Spell_Spell5_Graph2.png",
                         "img/Spell_Spell46_Graph0.png", "img/Spell_Spell10_Graph0.png",
                         "img/Spell_Spell46_Graph2.png"});
  fx::LoadSounds(*this, {"wav/00.wav", "wav/cursor24.wav", "wav/01.wav", fx::SoundT("_death000"),
                         fx::SoundM("-マジカル13")});
}

int CSpell1::Play(int f) {
  using namespace spells_char0;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast1));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  if (f >= 30) {
    Add(14 * (f - 30));
    if (f <= 79) {
      // The turn slows down as it nears zero: about 773 degrees at frame 30, 1 degree at frame 79,
      // then the still picture. The limit of 79 also keeps the base positive, since pow of a
      // negative number to a fractional power gives no usable result.
      Rot(e.x, e.y, 1.0, std::pow(80 - f, 1.7) * fx::kDegree, image[2]);
    } else if (f <= 159) {
      Rot(e.x, e.y, 1.0, 0.0, image[2]);
    } else {
      // Scale 1 and angle 0 at frame 160 join the still phase without a jump. The scale reaches
      // 3.4 at frame 220.
      Rot(e.x, e.y, 0.04 * (f - 160) + 1, std::pow(f - 160, 1.8) * fx::kDegree, image[2]);
    }
  }
  for (const Light& l : kLights1) {
    if (f >= l.s && f < l.t) {
      Add(255);
      Rot(e.x + l.dx, e.y + l.dy, 0.6, 0.0, image[2]);
    } else if (f >= l.t && f <= l.end) {
      Add(255 - 12 * (f - l.t));
      Rot(e.x + l.dx, e.y + l.dy, 0.1 * (f - l.t) + 0.6, 0.0, image[2]);
    }
  }
  Add(255);
  for (const Seal& s : kSeals1) {
    if (f < s.first || f > s.first + 39) continue;
    const int k = f - s.first;
    // With k at most 39 the scale runs from 2.0 down to 0.05, so a longer window would take it to
    // zero and below.
    fx::RotAt(e.x + s.dx, e.y + s.dy, 150 - 5 * k, 150 - 5 * k, 2.0 - 0.05 * k, s.turn * 0.14 * k, image[0]);
  }
  for (const Light& l : kLights1) {
    if (f < l.s || f > l.s + 39) continue;
    const int k = f - l.s;
    const int x = e.x + l.dx, y = e.y + l.dy;
    Add(255 - 25 * k);
    Rot(x, y, 0.1 * k + 0.6, 0.0, image[2]);
    Rot(x, y, 0.25 * k + 0.6, 0.0, image[2]);
    // This value stays above 255 through k = 11 and reaches 0 at k = 20, so the two turning
    // pictures outlast the glow above, whose value is already below 0 at k = 11.
    Add(600 - 30 * k);
    Rot(x, y, 0.05 * k + 0.4, 0.06 * k, image[3]);
    Rot(x, y, 0.07 * k + 0.3, -0.06 * k, image[3]);
  }
  if (f >= 160) {
    // One factor scales all the layers below, so they keep their proportions while growing from
    // nothing at frame 160. At frame 220 it is 30, which makes the largest layer 18 times its
    // size.
    const double grow = (f - 160) * 0.5;
    Add(255);
    Rot(e.x, e.y, grow * 0.6, 0.12 * f, image[4]);
    Add(128);
    Rot(e.x, e.y, grow * 0.13, 0.06 * f, image[1]);
    Rot(e.x, e.y, grow * 0.13, -0.06 * f, image[1]);
    Add(255);
    Rot(e.x, e.y, grow * 0.16, 0.08 * f, image[0]);
  }
  // The remainder restarts the flash at 100, 120, 140 and 160, the frames on which the lights
  // start, and lets it fall from 200 to 10 in between.
  if (f >= 100 && f <= 179) fx::Flash(*this, 200 - 10 * ((f - 100) % 20), 0);
  if (f >= 200) fx::Flash(*this, 13 * (f - 200), 0);
  fx::Cue(*this, f, 30, {0});
  // These frames repeat the first frames of kSeals1, and the next line repeats the starts in
  // kLights1. Neither is read from its table, so a change of timing has to be made in both places.
  if (f == 60 || f == 80 || f == 100 || f == 120) fx::Sound(*this, 1);
  if (f == 100 || f == 120 || f == 140 || f == 160) fx::Sound(*this, 2);
  fx::Cue(*this, f, 160, {3, 4});
  return fx::EndFrame(f, kLast1);
}

// ---- Spell 2: four waves of crossing slashes -------------------------------------------

namespace spells_char0 {

constexpr int kLast2 = 150;
struct Wave {
  int s;
  double angle;  // 0 vertical, 1.57 horizontal
  int slashFrames;
  int m;  // strength step of the cross
};
// The waves start 15 frames apart, which is just the length of the flash each one sets off in
// Play, so the flashes follow one another without overlapping. The slashes overlap: the first wave
// is drawn until frame 109, when all the others are running.
constexpr Wave kWaves2[4] = {{30, 0.0, 80, 6}, {45, 1.57, 80, 6}, {60, 0.0, 85, 5}, {75, 1.57, 80, 10}};

}  // namespace spells_char0

CSpell2::CSpell2(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(2), spells_char0::kRow2);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell2_Graph0.png", "img/Spell_Spell37_Graph0.png", "img/Spell_Spell8_Graph0.png"});
  fx::LoadSounds(*this, {"wav/freeze03.wav", "wav/freeze04.wav", "wav/power32.wav", fx::SoundT("_slash003"),
                         "wav/warp01.wav"});
}

int CSpell2::Play(int f) {
  using namespace spells_char0;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast2));
  for (const Wave& w : kWaves2) {
    const int d = f - w.s;
    if (d < 0 || d > 29) continue;
    Add(200 - 20 * d);
    Rot(320, 240, 0.35 * d + 1, 0.0, image[0]);
  }
  for (int k = 0; k < 4; ++k) {
    const Wave& w = kWaves2[k];
    const int d = f - w.s;
    if (d < 0 || d >= w.slashFrames) continue;
    // The distance grows with the square of the age and is cut to whole pixels, so the two slashes
    // part slowly and then race away: 121 / 4 = 30 at d = 11, and 400 at d = 40.
    const int q = static_cast<int>(std::pow(d, 2)) / 4;
    Add(255);
    // Even waves part up and down and odd ones left and right. This relies on the angles in
    // kWaves2 alternating in the same way, so reordering that table breaks the match.
    if (k % 2 == 0) {
      Rot(320, 240 - q, 0.75 * d + 4, w.angle, image[2]);
      Rot(320, 240 + q, 0.75 * d + 4, w.angle, image[2]);
    } else {
      Rot(320 - q, 240, 0.75 * d + 4, w.angle, image[2]);
      Rot(320 + q, 240, 0.75 * d + 4, w.angle, image[2]);
    }
    // The large cross brightens while the small one below fades, whose value drops under 0 at d =
    // 26. A step of 10 passes 255 at d = 26, a step of 6 only at d = 43, so the last wave comes up
    // fastest.
    Add(w.m * d);
    Rot(320, 240, 0.4 * d, 0.0, image[1]);
    // This is the same picture given half a turn, so that the pair fills both sides of the centre.
    // The small cross does the same with a quarter and three quarters of a turn.
    Rot(320, 240, 0.4 * d, 3.14, image[1]);
    Rot(320, 240, 0.2 * d, 0.0, image[1]);
    Rot(320, 240, 0.2 * d, 3.14, image[1]);
    Add(255 - 10 * d);
    Rot(320, 240, 0.1 * d, 1.57, image[1]);
    Rot(320, 240, 0.1 * d, 4.71, image[1]);
  }
  for (const Wave& w : kWaves2) {
    const int d = f - w.s;
    if (d >= 0 && d <= 14) fx::Flash(*this, 150 - 10 * d, 0);
  }
  fx::Cue(*this, f, 30, {0, 3, 4});
  fx::Cue(*this, f, 45, {1, 3, 4});
  fx::Cue(*this, f, 60, {0, 3, 4});
  fx::Cue(*this, f, 75, {2, 3, 4});
  return fx::EndFrame(f, kLast2);
}

// ---- Spell 3: six orbs bursting into sparks -------------------------------------------

namespace spells_char0 {

constexpr int kLast3 = 270;
// Orbs: age, x, y, spin, kind. Sparks: age, x, y, size, kind.
constexpr int kOrbBase3 = 0, kOrbWords3 = 5, kOrbs3 = 10;
// Orbs use words 0 to 49 and sparks start at 1000, so the pools cannot overlap. Six orbs throw at
// most 6 * 30 = 180 sparks, which fits the 200 slots that Play ages and draws. More orbs or bigger
// bursts need kSparksDrawn3 raised as well.
constexpr int kSparkBase3 = 1000, kSparkWords3 = 5, kSparks3 = 500, kSparksDrawn3 = 200;

}  // namespace spells_char0

CSpell3::CSpell3(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(3), spells_char0::kRow3);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph0.png", "img/Spell_Spell3_Graph1.png", "img/Spell_Spell18_Graph1.png",
                         "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png",
                         "img/Spell_Spell3_Graph2.png", "img/Spell_Spell3_Graph3.png", "img/Spell_Spell6_Graph2.png",
                         "img/Spell_Spell34_Graph0.png", "img/Spell_Spell34_Graph1.png",
                         "img/Spell_Spell3_Graph4.png", "img/Spell_Spell10_Graph0.png",
                         "img/Spell_Spell46_Graph0.png", "img/Spell_Spell3_Graph13.png",
                         "img/Spell_Spell3_Graph14.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", "wav/noise02.wav", "wav/don14.wav", "wav/bom36.wav"});
}

int CSpell3::Play(int f) {
  using namespace spells_char0;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast3));
  const fx::Pool orbs = fx::MakePool(*this, kOrbBase3, kOrbWords3, kOrbs3);
  const fx::Pool sparks = fx::MakePool(*this, kSparkBase3, kSparkWords3, kSparks3);
  if (fx::OnStep(f, 30, 130, 20)) {
    // Frames 30, 50 and so on up to 130 give the indices 0 to 5, so each orb has a slot of its
    // own.
    const int i = (f - 30) / 20;
    int* o = orbs[i];
    o[0] = 1;
    o[1] = RandomUpTo(440) + 100;
    o[2] = RandomUpTo(240) + 80;
    o[3] = RandomUpTo(1) == 1 ? 1 : -1;
    o[4] = i % 3;
  }
  for (int i = 0; i < kOrbs3; ++i) {
    int* o = orbs[i];
    const int age = o[0];
    if (age < 1 || age > 150) continue;
    // The images come in three blocks of five, one block for each kind: the orb, two pictures for
    // its burst and two for its sparks. Kind 2 starts at image[10], so a block must keep its
    // length and inner order.
    const int* p = image + 5 * o[4];
    if (age <= 89) {
      Add(255);
      fx::RotAt(o[1], o[2], 200, 200, 2.0 - 0.021 * age, 0.08 * age * o[3], p[0]);
    } else if (age <= 149) {
      const int a = age - 90;
      Add(600 - 15 * a);
      Rot(o[1], o[2], 0.04 * a + 1, 0.05 * a, p[2]);
      Rot(o[1], o[2], 0.05 * a + 0.7, -0.05 * a, p[2]);
      Add(255 - 5 * a);
      Rot(o[1], o[2], 0.25 * a + 0.5, 0.0, p[1]);
      Rot(o[1], o[2], 0.08 * a + 0.3, 0.0, p[1]);
    }
    // The age passes 90 on one call only, so each orb bursts once. An orb made at frame 30 already
    // has age 1 in that frame and bursts at frame 119.
    if (age == 90) {
      for (int n = 0; n < 30; ++n) {
        int* s = sparks.SpawnFirstFree();
        if (s == nullptr) break;
        // The random starting age of 1 to 9 keeps the sparks from pulsing in step. It must not be
        // 0, because the loop below neither draws nor ages such a slot.
        s[0] = RandomUpTo(8) + 1;
        s[1] = o[1] + RandomUpTo(120);
        // Two separate draws, one added and one taken away, spread the sparks from 160 pixels
        // before the orb to 120 after it and gather most of them near the middle of that span.
        s[1] -= RandomUpTo(160);
        s[2] = o[2] + RandomUpTo(120);
        s[2] -= RandomUpTo(160);
        s[3] = RandomUpTo(6) + 4;
        s[4] = o[4];
      }
    }
    ++o[0];
  }
  for (int i = 0; i < kSparksDrawn3; ++i) {
    int* s = sparks[i];
    const int age = s[0];
    if (age < 1 || age > 80) continue;
    const int* p = image + 5 * s[4];
    // The value climbs to 400 at age 20, drops to 247 at age 21 and is below 0 from age 52, so a
    // spark flares up quickly and then dies away.
    Add(age <= 20 ? 20 * age : 415 - 8 * age);
    Rot(s[1], s[2], 0.05 * age + s[3] / 10, 0.0, p[3]);
    Add(128 - 5 * age);
    Rot(s[1], s[2], 0.05 * age + 0.3, 0.0, p[4]);
    ++s[0];
  }
  fx::CueEvery(*this, f, 110, 210, 20, {2, 3});  // 80 frames after each spawn, before the spawn's own
  fx::CueEvery(*this, f, 30, 130, 20, {0, 1});
  return fx::EndFrame(f, kLast3);
}

// ---- Spell 4: the healing card ------------------------------------------------------------

namespace spells_char0 {

constexpr int kLast4 = 200;
// Sparks: age, x, y, vx, vy, start angle in degrees.
constexpr int kSparkWords4 = 6, kSparks4 = 1000;
// The card: direction d, speed v, signed half-width W in tenths of a pixel.
constexpr int kCardDir = 9997, kCardSpeed = 9998, kCardWidth = 9999;

}  // namespace spells_char0

CSpell4::CSpell4(CBattle* b) {
  using namespace spells_char0;
  fx::Setup(*this, b, fx::PartySpellName(4), kRow4);
  fx::ClearWork(*this, kSpellWorkSize);
  // These two values must be set after ClearWork, or it would wipe them. The card starts at its
  // full half-width of 30 pixels and begins by narrowing. The three card words lie beyond the
  // spark pool, which ends at word 5999.
  work[kCardWidth] = 300;
  work[kCardDir] = -1;
  fx::LoadImages(*this, {"img/Spell_Spell4_Graph0.png", "img/Spell_Spell4_Graph1.png", "img/Spell_Spell46_Graph1.png",
                         "img/Spell_Spell22_Graph1.png", "img/Spell_Spell5_Graph1.png", "img/Spell_Spell4_Graph5.png",
                         "img/Spell_Spell5_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundT("_metalhit001"), fx::SoundM("-マジカル14"), "wav/eco00_r.wav", "wav/power04.wav",
                         "wav/00.wav", fx::SoundM("-マジカル21")});
}

int CSpell4::Play(int f) {
  using namespace spells_char0;
  fx::DrawBackdrop(*this, f, fx::StandardDimFallingFrom(180));
  if (f >= 30) {
    // From frame 170 this is 255 - 8 * (f - 170) written out. The card and the two beams use the
    // same expression, so they all fade together.
    Add(f <= 169 ? 8 * (f - 29) : 1615 - 8 * f);
    fx::Quad(image[4], 200.0f, 320.0f, 454.0f, static_cast<float>(f - 29) * 0.18f, 0.5f, 0.165f);
  }
  if (f >= 32 && f <= 51) {
    Add(255 - 12 * (f - 32));
    Rot(320, 454, 0.24 * (f - 32) + 0.33, 0.0, image[3]);
    Rot(320, 454, 0.12 * (f - 32) + 0.33, 0.0, image[3]);
  }
  if (f >= 90) {
    Add(255 - 15 * (f - 90));
    Rot(320, 454, 0.4 * (f - 90) + 0.33, 0.0, image[3]);
    Add(615 - 4 * f);
    Rot(320, 454, 0.08 * (f - 90) + 0.33, 0.0, image[3]);
  }
  if (f >= 30) {
    if (f <= 169) {
      fx::None();
    } else {
      fx::Alpha(1615 - 8 * f);
    }
    // These are references into the work array, so the card's width, direction and speed carry
    // over to the next frame.
    int& w = work[kCardWidth];
    int& d = work[kCardDir];
    int& v = work[kCardSpeed];
    // The sign of w tells which face is showing. At 300 the card spans x 290 to 350, at 0 it is
    // edge-on, and below 0 the edges change places and the other picture is used.
    fx::Stretch(320 - w / 10, 386, 320 + w / 10, 454, w >= 0 ? image[0] : image[1]);
    // The spin slows from 100 at frame 30 to 2 at frame 79, creeps until 89, pauses at 90 and then
    // speeds up to 220 at frame 200.
    v = f <= 79 ? 2 * (80 - f) : f <= 89 ? 2 : 2 * (f - 90);
    if (d == -1) {
      w -= v;
      if (w < -300) {
        d = 1;
        // The overshoot is folded back instead of cut off, so the spin stays even: -340 becomes
        // -260. One fold is enough as long as the speed does not exceed 600, the full travel.
        w = -600 - w;
      }
    } else {
      w += v;
      if (w > 300) {
        d = -1;
        w = 600 - w;
      }
    }
  }
  if (f >= 30 && f <= 59) {
    Add(495 - 8 * f);
    Rot(320, 240, (f - 30) + 0.7, 1.57, image[2]);
  }
  if (f >= 80 && f <= 89) {
    Add(20 * (f - 80));
    fx::Stretch(316, 454 + 64 * (f - 80), 324, 454 - 64 * (f - 80), image[6]);
  }
  if (f >= 90) {
    Add(f <= 169 ? 255 : 1615 - 8 * f);
    // The beams start 240 pixels apart and close by 14 a frame, so they cross near frame 107 and
    // go on outwards.
    Rot(200 + 7 * (f - 90), 240, (f - 90) + 6, 0.0, image[6]);
    Rot(440 - 7 * (f - 90), 240, (f - 90) + 6, 0.0, image[6]);
  }
  const fx::Pool sparks = fx::MakePool(*this, 0, kSparkWords4, kSparks4);
  if (f >= 90 && f <= 167) {
    for (int n = 0; n < 2; ++n) {
      // The age is not written here, so SpawnFirstFree has to hand out the slot already started,
      // as the loop below skips ages under 1. Two sparks a frame for 78 frames make 156, far below
      // the 1000 slots.
      int* s = sparks.SpawnFirstFree();
      if (s == nullptr) break;
      s[1] = 320;
      s[2] = 420;
      s[3] = fx::WithRandomSign(RandomUpTo(5) + 1);
      s[4] = RandomUpTo(10) - 2;
      s[5] = RandomUpTo(360);
    }
  }
  for (int i = 0; i < kSparks4; ++i) {
    int* s = sparks[i];
    const int age = s[0];
    if (age < 1 || age > 50) continue;
    Add(400 - 8 * age);
    Rot(s[1], s[2], 0.1 * age + 0.4, s[5] * fx::kDegree + 0.15 * age, image[5]);
    ++s[0];
    s[1] += s[3];
    // The speed counts upwards, hence the minus. It lies between -2 and 8, so a few sparks sink
    // while most of them rise.
    s[2] -= s[4];
  }
  if (f >= 30 && f <= 49) fx::Flash(*this, 255 - 12 * (f - 30), 0);
  if (f >= 90 && f <= 109) fx::Flash(*this, 255 - 12 * (f - 90), 0);
  if (f >= 160 && f <= 200) fx::Flash(*this, 6 * (f - 160), 0);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 80, {2, 3, 4, 5});
  return fx::EndFrame(f, kLast4);
}

// ---- Spell 5: the great protective circle --------------------------------------------------

namespace spells_char0 {

constexpr int kLast5 = 120;

struct SmallCircle {
  int x, y;  // where it settles from frame 58
};
constexpr SmallCircle kCircles5[4] = {{430, 320}, {580, 390}, {372, 436}, {236, 354}};
constexpr int kRingStarts5[4] = {90, 94, 98, 102};

}  // namespace spells_char0

CSpell5::CSpell5(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(5), spells_char0::kRow5);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell5_Graph0.png", "img/Spell_Spell5_Graph1.png", "img/Spell_Spell5_Graph2.png",
                         "img/Spell_Spell5_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル10"), "wav/power37.wav", fx::SoundT("_metalhit001"),
                         "wav/cursor26.wav", fx::SoundT("_power000"), fx::SoundT("_laser000")});
}

int CSpell5::Play(int f) {
  using namespace spells_char0;
  fx::DrawBackdrop(*this, f, fx::EarlyOpaqueDim());
  if (f >= 30) {
    Add(8 * (f - 29));
    fx::Quad(image[0], 165.0f, 408.0f, 400.0f, static_cast<float>(f - 29) * 0.18f, 1.0f, 0.33f);
  }
  if (f >= 40) {
    Add(20 * (f - 39));
    // The circle rises 3 pixels a frame, from 397 at frame 40 to 376 at frame 47, and rests at
    // 374, the height from which the later rings are measured.
    const float y = f <= 47 ? static_cast<float>(400 - 3 * (f - 39)) : 374.0f;
    float sx = 1.0f, sy = 0.33f;
    if (f > 89) {
      // Both scales grow at a ratio of three to one, which keeps the circle looking flat on the
      // ground as it spreads.
      sx = 1.0f + 0.06f * static_cast<float>(f - 89);
      sy = 0.33f + 0.02f * static_cast<float>(f - 89);
    }
    fx::Quad(image[1], 200.0f, 408.0f, y, static_cast<float>(f - 39) * 0.18f, sx, sy);
  }
  if (f >= 50) {
    Add(20 * (f - 49));
    const float angle = -static_cast<float>(f - 59) * 0.18f;
    for (const SmallCircle& c : kCircles5) {
      if (f <= 57) {
        // The small circles reach full size at frame 57 while still 4 pixels low. The next step
        // would bring that to 0, so the fixed branch takes over smoothly.
        fx::Quad(image[2], 79.0f, static_cast<float>(c.x), static_cast<float>(c.y + 36 - 4 * (f - 49)), angle,
                 0.125f * static_cast<float>(f - 49), 0.04125f * static_cast<float>(f - 49));
      } else {
        fx::Quad(image[2], 79.0f, static_cast<float>(c.x), static_cast<float>(c.y), angle, 1.0f, 0.33f);
      }
    }
  }
  if (f >= 70) {
    Add(255);
    // By frame 80 the height is 440, more than the lowest circle's y of 436, so every pillar then
    // reaches the top of the screen.
    const int h = 40 * (f - 69);
    for (const SmallCircle& c : kCircles5) fx::Stretch(c.x - 8, c.y - h, c.x + 8, c.y, image[3]);
  }
  for (int s : kRingStarts5) {
    if (f < s) continue;
    const int n = f - s;
    // The steps shrink by one each frame, so a ring slows as it climbs: at n = 2 the sum is 90 - 3
    // = 87, a lift of about 65 pixels. The sum peaks at 465 for n = 29 and 30 and would then
    // shrink. The first ring has n = 30 at frame 120, so a longer spell would make it sink again.
    const int sum = (n + 1) * 30 - n * (n + 1) / 2;  // 30 + 29 + ... + (30 - n)
    const float y = static_cast<float>(374 - sum * 0.74482757);
    Add(20 * (n + 1));
    fx::Quad(image[1], 200.0f, 408.0f, y, static_cast<float>(n + 1) * 0.18f, 1.0f, 0.33f);
  }
  if (f >= 90) fx::Flash(*this, 9 * (f - 89), 0);
  fx::Cue(*this, f, 30, {1, 0});
  fx::Cue(*this, f, 40, {2});
  fx::Cue(*this, f, 50, {3, 4});
  fx::Cue(*this, f, 70, {5});
  return fx::EndFrame(f, kLast5);
}
