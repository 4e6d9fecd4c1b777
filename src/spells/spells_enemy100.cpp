/*
 * Plays ten enemy spells. Each constructor gives fx::Setup a name and a row and loads pictures and
 * sounds, which Play then names by index; each Play draws frame f and returns fx::EndFrame's
 * result. Spells 100, 101, 104 and 105 keep no records between calls. Spells 102, 103, 106, 107
 * and 108 keep theirs in pools over the work array, which their constructors clear, and since
 * drawing also ages the records, their frames must be played once each and in order. Spells 102
 * and 103 share PlayLeaves, and 109 leaves its drawing to fx::PlayWarCry.
 */
#include "spells/spells_enemy100.h"

#include <cmath>

#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

using fx::Add;
using fx::Rot;

namespace spells_enemy100 {

// Fields left out keep fx::Row's defaults. Only this row and the next have an accuracy of 80; the
// other eight have 9999999.
constexpr fx::Row kRow100 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 120,
                             .spiritRate = 60, .power = 100, .multiplier = 100, .accuracy = 80,
                             .element = ElementCold, .gaugeAfter = 3500};
// No rates, power or multiplier: the row's one effect is the agility buff of -30.
constexpr fx::Row kRow101 = {.targetSide = SideOpposing, .scope = ScopeAll, .accuracy = 80,
                             .statusPhase = 1, .buff = fx::Buffs({{BuffAgility, -30}}),
                             .gaugeAfter = 3500};
constexpr fx::Row kRow102 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 115,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
                             .element = ElementNature, .gaugeAfter = 3800};
// The same as 102 but for the magic rate, 100 against 115.
constexpr fx::Row kRow103 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
                             .element = ElementNature, .gaugeAfter = 3800};
constexpr fx::Row kRow104 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 125,
                             .defenseRate = 50, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .gaugeAfter = 4400};
constexpr fx::Row kRow105 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 80,
                             .defenseRate = 50, .power = 100, .multiplier = 300,
                             .accuracy = 9999999, .element = ElementSpirit, .gaugeAfter = 5000};
constexpr fx::Row kRow106 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100,
                             .defenseRate = 15, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .gaugeAfter = 5000};
constexpr fx::Row kRow107 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 110,
                             .defenseRate = 50, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .gaugeAfter = 8500};
constexpr fx::Row kRow108 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
                             .element = ElementHeat, .gaugeAfter = 6500};
// Names neither side nor scope, so the defaults of fx::Row decide who receives the attack buff.
constexpr fx::Row kRow109 = {.accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, 50}}), .gaugeAfter = 7500};

}  // namespace spells_enemy100

// ---- Spell 100: cold mist drifting over every member --------------------------------------

namespace spells_enemy100 {

constexpr int kLast100 = 80;

// Three drifting copies per member: from which frame, blend step, x = base +
// direction x f + 114 i, y.
struct Drift {
  int first, step, base, direction, y;
};
// The base is where the copy would stand on frame 0, not where it appears. The first copy shows up
// on frame 31 at 190 + 31 = 221 for member 0 and drifts right; the second on frame 36 at 295 - 36
// = 259 and drifts left.
constexpr Drift kDrifts100[3] = {{31, 5, 190, 1, 380}, {36, 6, 295, -1, 400}, {41, 8, 178, 1, 416}};

}  // namespace spells_enemy100

CSpell100::CSpell100(CBattle* b) {
  fx::Setup(*this, b, "漂う冷気", spells_enemy100::kRow100);
  fx::LoadImages(*this, {"img/Spell_Spell100_Graph0.png"});
  fx::LoadSounds(*this, {"wav/freeze00.wav", "wav/freeze02.wav"});
}

// Position and blend both come from f and i, so there are no records to clear. Each slot has its
// own 114 pixel column.
int CSpell100::Play(int f) {
  using namespace spells_enemy100;
  for (int i = 0; i < 4; ++i) {
    // A slot that fails the test is skipped, but the others keep their places because x depends on
    // i, not on a running count.
    if (!fx::FrontHolds(*this, i)) continue;
    for (const Drift& d : kDrifts100) {
      if (f < d.first) continue;
      // Subtracting first - 1 makes the first visible frame one full step bright instead of 0: the
      // 5 step copy goes 5, 10, 15 and reaches 250 on frame 80.
      Add(d.step * (f - (d.first - 1)));
      Rot(d.base + d.direction * f + 114 * i, d.y, 1.0, 0.0, image[0]);
    }
  }
  fx::Cue(*this, f, 30, {0, 1});
  return fx::EndFrame(f, kLast100);
}

// ---- Spell 101: slowing spores over every member ------------------------------------------

namespace spells_enemy100 {

constexpr int kLast101 = 90;

// A flip-book of five pictures, eight frames each (the last nine): its
// point (114 i + dx - R(6), y), first frame and first picture.
struct FlipBook {
  int dx, y, first, firstImage;
};
// Books one and two show pictures 0-4, book three 5-9. The latest starts on 50 and so ends on 90,
// the spell's last frame; a later start would be cut short.
constexpr FlipBook kBooks101[3] = {{230, 391, 30, 0}, {262, 399, 50, 0}, {248, 408, 40, 5}};
constexpr int kPageFrames101 = 8;
constexpr int kPages101 = 5;
constexpr int kBookFrames101 = 40;  // first .. first + 40
constexpr int kJitter101 = 6;

}  // namespace spells_enemy100

CSpell101::CSpell101(CBattle* b) {
  fx::Setup(*this, b, "鈍足の胞子", spells_enemy100::kRow101);
  fx::LoadImages(*this, {"img/Spell_Spell101_Graph0.png", "img/Spell_Spell101_Graph1.png",
                         "img/Spell_Spell101_Graph2.png", "img/Spell_Spell101_Graph3.png",
                         "img/Spell_Spell101_Graph4.png", "img/Spell_Spell101_Graph5.png",
                         "img/Spell_Spell101_Graph6.png", "img/Spell_Spell101_Graph7.png",
                         "img/Spell_Spell101_Graph8.png", "img/Spell_Spell101_Graph9.png"});
  fx::LoadSounds(*this, {"wav/noise15.wav", "wav/fm001.wav", "wav/fm000.wav"});
}

// Pages follow from f alone; only the sideways shake is random.
int CSpell101::Play(int f) {
  using namespace spells_enemy100;
  for (int i = 0; i < 4 && f >= 30; ++i) {
    if (!fx::FrontHolds(*this, i)) continue;
    fx::Alpha(255);
    for (const FlipBook& book : kBooks101) {
      if (f < book.first || f > book.first + kBookFrames101) continue;
      int page = (f - book.first) / kPageFrames101;
      // The range includes both ends, 41 frames, so the last one would give 40 / 8 = page 5. The
      // clamp holds page 4 for it.
      if (page >= kPages101) page = kPages101 - 1;
      // Rolled anew for each book on each frame, so the spores tremble between 0 and 6 pixels to
      // the left of their place.
      const int jitter = RandomUpTo(kJitter101);
      Rot(114 * i + book.dx - jitter, book.y, 0.66, 0.0, image[book.firstImage + page]);
    }
  }
  fx::Cue(*this, f, 20, {0});
  fx::Cue(*this, f, 30, {1, 2});
  return fx::EndFrame(f, kLast101);
}

// ---- Spells 102 and 103: whirling leaves ---------------------------------------------------

namespace spells_enemy100 {

constexpr int kLast102 = 120;
// Records of three words: age, x, y. Never freed.
constexpr int kLeafWords = 3;
// More than enough: a leaf every third frame from 30 to 120 makes 31.
constexpr int kLeaves = 100;
constexpr int kLeafEvery = 3;
constexpr int kLeafSpacing = 30;
constexpr int kLeafLife = 40;  // drawn spinning while younger

struct LeafRow {
  int xSpread;  // x = 30 k ± R(xSpread)
  int y, ySpread;
};
// Leaves of 102 start low, around y 430, and stray up to 100 sideways; those of 103 start near the
// top, around y 40, and keep closer to their columns.
constexpr LeafRow kLeaves102 = {100, 430, 40};
constexpr LeafRow kLeaves103 = {40, 40, 40};

// The spawn and the spinning, shrinking leaves both spells share; older
// leaves are handed to `old` (103 lets them fall as streaks).
template <class Old>
void PlayLeaves(CSpell& s, int f, const LeafRow& row, Old&& old) {
  if (f < 30) return;
  const fx::Pool pool = fx::MakePool(s, 0, kLeafWords, kLeaves);
  if ((f - 30) % kLeafEvery == 0) {
    for (int k = 0; k < kLeaves; ++k) {
      int* r = pool[k];
      // Takes the first empty record. As none is ever freed, the leaves fill the pool in order,
      // and the break keeps it to one a spawn.
      if (r[0] != 0) continue;
      r[0] = 1;
      // The record number sets the column, so the leaves sweep to the right: frame 60 fills record
      // 10, around x = 300.
      r[1] = kLeafSpacing * k + fx::PlusMinus(row.xSpread);
      r[2] = row.y + fx::PlusMinus(row.ySpread);
      break;
    }
  }
  for (int k = 0; k < kLeaves; ++k) {
    int* r = pool[k];
    const int age = r[0];
    if (age < 1) continue;
    Add(8 * age);
    // The scale falls from 1.27 at age 1 to 0.13 at age 39. Past age 43 the formula would turn
    // negative, so a longer life needs a slower shrink.
    if (age < kLeafLife) {
      fx::RotAt(r[1], r[2], 0, 0, 1.3 - 0.03 * age, 0.2 * age, s.image[0]);
    } else {
      old(r[1], r[2], age);
    }
    // Ageing goes on after the spin ends, which is what drives the fall in spell 103.
    r[0] = age + 1;
  }
}

}  // namespace spells_enemy100

CSpell102::CSpell102(CBattle* b) {
  using namespace spells_enemy100;
  fx::Setup(*this, b, "舞い木の葉", kRow102);
  // Covers all 300 words of the pool; a leftover nonzero age would count as a live leaf and block
  // its record.
  fx::ClearWork(*this, kLeaves * kLeafWords);
  fx::LoadImages(*this, {"img/Spell_Spell102_Graph0.png"});
  fx::LoadSounds(*this, {"wav/風04.wav", "wav/がらがら.wav"});
}

int CSpell102::Play(int f) {
  using namespace spells_enemy100;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast102));
  // The empty callback makes a leaf vanish at age 40: the first, from frame 30, is last seen on
  // frame 68.
  PlayLeaves(*this, f, kLeaves102, [](int, int, int) {});
  fx::Cue(*this, f, 30, {0, 1});
  return fx::EndFrame(f, kLast102);
}

CSpell103::CSpell103(CBattle* b) {
  using namespace spells_enemy100;
  fx::Setup(*this, b, "降りしきる木の葉", kRow103);
  fx::ClearWork(*this, kLeaves * kLeafWords);
  fx::LoadImages(*this, {"img/Spell_Spell102_Graph0.png"});
  fx::LoadSounds(*this, {"wav/風04.wav", fx::SoundT("_power000"), "wav/warp01.wav"});
}

int CSpell103::Play(int f) {
  using namespace spells_enemy100;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast102));
  // Each leaf hangs spinning for 39 frames and then drops as a streak ten pixels wide.
  PlayLeaves(*this, f, kLeaves103, [this](int x, int y, int age) {
    const int fall = age - kLeafLife;
    // The top edge falls 15 pixels a frame and the bottom edge 45, so the streak lengthens as it
    // drops. At fall 0 it has no height; at fall 4 it spans y + 60 to y + 180.
    fx::Stretch(x - 5, y + 15 * fall, x + 5, y + 45 * fall, image[0]);
  });
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 60, 100, 10, {1, 2});
  return fx::EndFrame(f, kLast102);
}

// ---- Spell 104: a tackle ------------------------------------------------------------------

namespace spells_enemy100 {

constexpr int kLast104 = 120;

}  // namespace spells_enemy100

CSpell104::CSpell104(CBattle* b) {
  fx::Setup(*this, b, "体当たり", spells_enemy100::kRow104);
  fx::LoadImages(*this, {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell0_Graph0.png",
                         "img/Spell_Spell21_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", "wav/bosu11_a.wav", "wav/bosu13.wav",
                         fx::SoundT("_hit002")});
}

// Three pictures close in on the target over 40 frames, then on frame 70 the blow bursts outwards.
// Everything follows from f and the target point.
int CSpell104::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy100::kLast104));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  if (f >= 30 && f <= 69) {
    const int s = f - 30;
    // Each level runs out before its scale does: the first is spent after s = 18 while its scale
    // reaches 0 at 19, the second after 25 against 27. Slowing a fade alone would show the picture
    // at a negative scale.
    Add(255 - 14 * s);
    Rot(p.x, p.y, 3.8 - 0.2 * s, 0.0, image[0]);
    Add(255 - 10 * s);
    Rot(p.x, p.y, 5.4 - 0.2 * s, 1.0, image[0]);
    Add(255 - 8 * s);
    Rot(p.x, p.y, 4.0 - 0.07 * s, 0.0, image[1]);
  }
  if (f >= 70) {
    const int s = f - 70;
    Add(255 - 7 * s);
    // One picture drawn twice at growth rates 0.25 and 0.35, so the second starts smaller and
    // overtakes the first after s = 3.
    Rot(p.x, p.y, 0.5 + 0.25 * s, 0.0, image[1]);
    Rot(p.x, p.y, 0.2 + 0.35 * s, 0.0, image[1]);
  }
  if (f >= 70 && f <= 81) {
    // Alpha replaces the additive blend for the white screen, which goes from 180 to 15 in twelve
    // frames.
    fx::Alpha(180 - 15 * (f - 70));
    fx::DrawScreen(*this, fx::Screen::White, 0);
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 70, {2, 3, 4});
  return fx::EndFrame(f, spells_enemy100::kLast104);
}

// ---- Spell 105: a spirit blast ------------------------------------------------------------

namespace spells_enemy100 {

constexpr int kLast105 = 100;

// Its own dim: 13 a frame to 104, 128 to frame 44, then 12 a frame down.
constexpr fx::Dim kDim105{.rise = 13, .hold = 128, .fallStart = 45, .fallTop = 128, .fallStep = 12};

constexpr double kTilt105 = 0.5233333333333334;  // 30 degrees through the degree factor

}  // namespace spells_enemy100

CSpell105::CSpell105(CBattle* b) {
  fx::Setup(*this, b, "霊魂の衝撃", spells_enemy100::kRow105);
  fx::LoadImages(*this, {"img/Spell_Spell31_Graph0.png", "img/Spell_Spell31_Graph1.png",
                         "img/Spell_Spell31_Graph2.png", "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", fx::SoundT("_laser002"), fx::SoundT("_sonic004")});
}

// A charge from frame 30 and a blast from 45 overlap around the target. The glow and flash are
// called before the pictures, so the pictures lie over them.
int CSpell105::Play(int f) {
  using namespace spells_enemy100;
  fx::DrawBackdrop(*this, f, kDim105);
  if (f >= 45) fx::Glow(*this, 8 * (f - 45), 0, 0, 255);
  if (f >= 80) fx::Flash(*this, 13 * (f - 80), 1);
  const ScreenPos p = fx::TargetPartyPoint(*this);
  if (f >= 45) {
    // Picture 0 and the two copies of picture 1 share this scale, so they grow as one while the
    // copies turn against each other.
    const double g = 0.5 + 0.08 * (f - 45);
    Add(255);
    Rot(p.x, p.y, g, 0.0, image[0]);
    Rot(p.x, p.y, g, 0.1 * f, image[1]);
    Rot(p.x, p.y, g, -0.1 * f, image[1]);
  }
  if (f >= 30) {
    const int s = f - 30;
    // Counts from 29 so that frame 30 already shows 12; ten steps reach 120, then it holds at 128.
    Add(f <= 39 ? 12 * (f - 29) : 128);
    Rot(p.x, p.y, 0.2 + 0.05 * s, 0.3 * f, image[2]);
    Rot(p.x, p.y, 0.3 + 0.05 * s, -0.4 * f, image[2]);
    Rot(p.x, p.y, 0.8 + 0.05 * s, 0.4 * f, image[2]);
    Add(255 - 12 * (f - 29));
    // The repeated call is not redundant: under the additive blend a second copy adds its light
    // again. The pair below crosses this one at the opposite tilt.
    Rot(p.x, p.y, 2.0 + 0.8 * s, kTilt105, image[3]);
    Rot(p.x, p.y, 2.0 + 0.8 * s, kTilt105, image[3]);
    Add(255 - 20 * (f - 29));
    Rot(p.x, p.y, 2.5 + 1.2 * s, -kTilt105, image[3]);
    Rot(p.x, p.y, 2.5 + 1.2 * s, -kTilt105, image[3]);
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 45, {1, 2});
  return fx::EndFrame(f, kLast105);
}

// ---- Spell 106: a crushing blow -----------------------------------------------------------

namespace spells_enemy100 {

constexpr int kLast106 = 120;

// Sparks: age, x, y, dx, dy, colour; all thirty filled on the blow's frame.
constexpr int kSparkWords106 = 6;
constexpr int kSparks106 = 30;
// Frame literals in Play depend on this: the charge ends on 89, its turn on 80 and the flash on
// 100. Move them together.
constexpr int kBlow106 = 90;
// One row for each value of the colour word, rolled 0 to 5; a seventh tint needs a wider roll.
constexpr int kSparkTints106[6][3] = {{255, 180, 180}, {180, 255, 180}, {150, 150, 255},
                                      {255, 255, 150}, {255, 128, 255}, {180, 255, 255}};

// The four rings of the blow: blend start, y, scale start and growth.
struct Ring {
  int blend, y;
  double scale, growth;
};
// Only x follows the target; each ring keeps its own height. With level 300 falling by 20 a frame,
// the first ring is spent at s = 15, when its scale has reached 19.
constexpr Ring kRings106[4] = {{300, 406, 1.0, 1.2}, {330, 374, 1.0, 1.8}, {300, 406, 1.0, 0.5}, {390, 374, 1.5, 0.6}};

}  // namespace spells_enemy100

CSpell106::CSpell106(CBattle* b) {
  using namespace spells_enemy100;
  fx::Setup(*this, b, "渾身の一撃", kRow106);
  fx::ClearWork(*this, kSparks106 * kSparkWords106);
  fx::LoadImages(*this, {"img/Spell_Spell32_Graph0.png", "img/Spell_Spell32_Graph1.png",
                         "img/Spell_Spell32_Graph2.png", "img/Spell_Spell32_Graph3.png",
                         "img/Spell_Spell33_Graph0.png"});
  fx::LoadSounds(*this, {"wav/hit_p09.wav", fx::SoundM("-マジカル10"), fx::SoundM("-マジカル14"),
                         "wav/crash05.wav", "wav/bom36.wav"});
}

int CSpell106::Play(int f) {
  using namespace spells_enemy100;
  fx::DrawBackdrop(*this, f, fx::HoldDim());
  const ScreenPos p = fx::TargetPartyPoint(*this);
  if (f >= 30 && f <= 89) {
    Add(10 * (f - 30));
    // The picture turns to rest as it brightens: 50 to the power 1.7 is about 773 degrees on frame
    // 30, just over two turns, and 1 degree on frame 79. From there 0 is used, because a negative
    // base with a fractional power is NaN.
    const double angle = f <= 79 ? std::pow(80 - f, 1.7) * fx::kDegree : 0.0;
    Rot(p.x, p.y, 0.6, angle, image[4]);
  }
  if (f >= kBlow106) {
    const int s = f - kBlow106;
    Add(60 - 4 * s);
    Rot(p.x, p.y, 0.6 + 0.03 * s, 0.0, image[4]);
    Rot(p.x, p.y, 0.6 + 0.1 * s, 0.0, image[4]);
    for (const Ring& r : kRings106) {
      Add(r.blend - 20 * s);
      Rot(p.x, r.y, r.scale + r.growth * s, 0.0, image[2]);
    }
  }
  const fx::Pool sparks = fx::MakePool(*this, 0, kSparkWords106, kSparks106);
  if (f == kBlow106) {
    for (int k = 0; k < kSparks106; ++k) {
      int* r = sparks[k];
      // Sparks start at an age from 0 to 6. Age only sets brightness here, so this staggers their
      // fading: level 500 - 25 x age is gone at 20.
      r[0] = RandomUpTo(6);
      // Separate statements fix the order of the two rolls, which C++ leaves open inside one
      // expression. The start lies from 48 left to 24 right of the target point.
      const int right = RandomUpTo(24);
      const int left = RandomUpTo(48);
      r[1] = p.x + right - left;
      r[2] = 406 + RandomUpTo(32);
      r[3] = fx::WithRandomSign(2 + RandomUpTo(10));
      r[4] = 4 + RandomUpTo(12);
      r[5] = RandomUpTo(5);
    }
  }
  // The same frame that fills the sparks draws them, so the fill has to stand above this loop.
  if (f >= kBlow106) {
    for (int k = 0; k < kSparks106; ++k) {
      int* r = sparks[k];
      const int* tint = kSparkTints106[r[5]];
      Add(500 - 25 * r[0]);
      fx::Tint(tint[0], tint[1], tint[2]);
      fx::Plain(r[1], r[2], image[3]);
      // Moves after drawing, so the first frame shows the rolled position. The speeds never
      // change: a spark flies straight, 2 to 12 pixels sideways and 4 to 16 up each frame.
      r[1] += r[3];
      r[2] -= r[4];
      r[0] += 1;
    }
    // The tint stays in force until reset; without this the flash and later drawing would take the
    // last spark's colour.
    fx::Untint();
  }
  if (f >= kBlow106 && f <= 100) fx::Flash(*this, 255 - 25 * (f - kBlow106), 1);
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::Cue(*this, f, kBlow106, {3, 4});
  return fx::EndFrame(f, kLast106);
}

// ---- Spell 107: claws from every side -----------------------------------------------------

namespace spells_enemy100 {

constexpr int kLast107 = 90;

// Strikes: age, x, y, angle in degrees; record (f - 30) / 4 on every fourth
// frame from 30 to 70.
constexpr int kStrikeWords107 = 4;
// Eleven of these are used, records 0 to 10.
constexpr int kStrikes107 = 20;
// The strike of frame 70 reaches age 20 on frame 89, just inside the spell's length.
constexpr int kStrikeLife107 = 20;

}  // namespace spells_enemy100

CSpell107::CSpell107(CBattle* b) {
  using namespace spells_enemy100;
  fx::Setup(*this, b, "乱れ爪", kRow107);
  fx::ClearWork(*this, kStrikes107 * kStrikeWords107);
  fx::LoadImages(*this, {"img/Spell_Spell26_Graph0.png", "img/Spell_Spell26_Graph1.png",
                         "img/Spell_Spell48_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル15"), "wav/hit_s08_a.wav", "wav/hit11.wav", "wav/hit34.wav",
                         fx::SoundT("_sonic001"), fx::SoundM("-マジカル13")});
}

// Throws a claw across the target every fourth frame, each followed by its own burst. Several
// strikes are alive at once, each drawn by its own age.
int CSpell107::Play(int f) {
  using namespace spells_enemy100;
  fx::DrawBackdrop(*this, f, fx::LowDim());
  const ScreenPos p = fx::TargetPartyPoint(*this);
  const fx::Pool strikes = fx::MakePool(*this, 0, kStrikeWords107, kStrikes107);
  const bool spawn = fx::OnStep(f, 30, 70, 4);
  if (spawn) {
    int* r = strikes[(f - 30) / 4];
    r[0] = 1;
    // Stored as an offset of up to 70 either way, not as a screen point; the target is added on
    // each draw.
    r[1] = fx::WithRandomSign(RandomUpTo(70));
    r[2] = fx::WithRandomSign(RandomUpTo(70));
    r[3] = RandomUpTo(360);
  }
  for (int k = 0; k < kStrikes107; ++k) {
    int* r = strikes[k];
    const int age = r[0];
    if (age < 1 || age > kStrikeLife107) continue;
    const int x = p.x + r[1], y = p.y + r[2];
    const double a = fx::Radians(r[3]);
    // Gives 120, 90, 60, 30 and 0. The next strike starts as this one reaches age 5, so the
    // flashes follow on without a gap.
    if (age <= 5) fx::Flash(*this, 150 - 30 * age, 1);
    if (age <= 12) {
      Add(255);
      // The claw travels 100 pixels a frame along its own angle: 500 before the point at age 1, on
      // it at age 6, 600 beyond at age 12.
      const int dx = static_cast<int>(std::cos(a) * 100 * (age - 6));
      const int dy = static_cast<int>(std::sin(a) * 100 * (age - 6));
      Rot(x + dx, y + dy, 1.0, a, image[0]);
    }
    // The burst opens two frames before the claw crosses the point, and the two overlap until age
    // 12.
    if (age >= 4) {
      const int s = age - 4;
      Add(600 - 48 * s);
      Rot(x, y, 0.8 + 0.07 * s, 0.1 * s, image[2]);
      Rot(x, y, 0.6 + 0.1 * s, -0.1 * s, image[2]);
      Add(255 - 20 * s);
      Rot(x, y, 1 + 0.6 * s, a + 90.0, image[1]);  // 90 radians, as the claw was drawn
    }
    r[0] = age + 1;
  }
  if (spawn) {
    for (int j : {1, 2, 3, 4}) fx::Sound(*this, j);
  }
  return fx::EndFrame(f, kLast107);
}

// ---- Spell 108: a blazing breath ----------------------------------------------------------

namespace spells_enemy100 {

constexpr int kLast108 = 110;

// Flames: age, x, y, dx, length, height; record f - 30 on frames 30-79.
constexpr int kFlameBase108 = 0, kFlameWords108 = 6, kFlames108 = 200;
// Streaks: age, speed, y; records 3 (f - 30) + i on frames 30-79.
constexpr int kStreakBase108 = 3000, kStreakWords108 = 3, kStreaks108 = 600;
constexpr int kLife108 = 20;

// The five great tongues of flame, drawn stretched from their first frame:
// the rectangle at frame t, with q = (t - first)^2, q / 3 in integers and
// c q truncated.
struct Rect {
  int x1, y1, x2, y2;
};
// Tongue's constants have these frames worked into them, so that each tongue starts with its left
// edge at -100: 4 x 30 - 220 and 4 x 54 - 316 both give that. Changing a start means changing its
// case too.
constexpr int kTongueStarts108[5] = {30, 36, 42, 48, 54};

// Takes the spell's frame, not the tongue's age. Edges in t move evenly while those in q speed up:
// Tongue(0, 40) has q = 100 and gives -60, 307, 360, 430. Squaring drops the sign, so a frame
// before the start would also give a rectangle; the caller must rule that out.
Rect Tongue(int i, int t) {
  const int s = t - kTongueStarts108[i];
  const int q = s * s;
  switch (i) {
    case 0:
      return {4 * t - 220, 340 - q / 3, static_cast<int>(2.5 * q) + 110, 2 * t + 350};
    case 1:
      return {4 * t - 244, q + 350, static_cast<int>(2.5 * q) + 110, 496 - 6 * t};
    case 2:
      return {4 * t - 368, 360 - q, 3 * q - 10, 4 * t + 262};
    case 3:
      return {4 * t - 292, q / 3 + 440, static_cast<int>(2.7 * q) + 110, 466 - 2 * t};
    default:
      return {4 * t - 316, 340 - q, static_cast<int>(3.5 * q) + 110, 6 * t + 86};
  }
}

}  // namespace spells_enemy100

CSpell108::CSpell108(CBattle* b) {
  using namespace spells_enemy100;
  fx::Setup(*this, b, "灼熱の息吹", kRow108);
  // Clears from word 0 to the end of the streaks, 4800 words, including the gap between the pools.
  fx::ClearWork(*this, kStreakBase108 + kStreaks108 * kStreakWords108);
  fx::LoadImages(*this, {"img/Spell_Spell27_Graph0.png"});
  fx::LoadSounds(*this, {"wav/風04.wav", fx::SoundM("-属性-炎04"), fx::SoundM("-属性-炎06")});
}

// Builds the breath from one picture stretched three ways: flames, thin streaks and the great
// tongues. Frames 30 to 79 add one flame and three streaks each.
int CSpell108::Play(int f) {
  using namespace spells_enemy100;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast108));
  const fx::Pool flames = fx::MakePool(*this, kFlameBase108, kFlameWords108, kFlames108);
  const fx::Pool streaks = fx::MakePool(*this, kStreakBase108, kStreakWords108, kStreaks108);
  if (f >= 30 && f <= 79) {
    int* r = flames[f - 30];
    r[0] = 1;
    r[1] = -100;
    r[2] = 280 + RandomUpTo(200);
    r[3] = 8 + RandomUpTo(8);
    r[4] = 40 + RandomUpTo(80);
    r[5] = 6 + RandomUpTo(24);
    for (int i = 0; i < 3; ++i) {
      // Fifty frames of three fill records 0 to 149, so no streak is overwritten.
      int* q = streaks[3 * (f - 30) + i];
      q[0] = 1;
      q[1] = 20 + RandomUpTo(30);
      q[2] = 280 + RandomUpTo(200);
    }
  }
  // Set once for all the stretches below. Before frame 30 the pools are empty and no tongue has
  // begun, so nothing is drawn without it.
  if (f >= 30) Add(255);
  for (int k = 0; k < kFlames108; ++k) {
    int* r = flames[k];
    const int age = r[0];
    if (age < 1 || age > kLife108) continue;
    // The left edge moves by dx and the width is length x age, so the flame grows as it flies:
    // with dx 8 and length 40 it spans 52 to 852 at age 20.
    fx::Stretch(r[1], r[2], r[1] + r[4] * age, r[2] + r[5], image[0]);
    r[0] = age + 1;
    r[1] += r[3];
  }
  for (int k = 0; k < kStreaks108; ++k) {
    int* q = streaks[k];
    const int age = q[0];
    if (age < 1 || age > kLife108) continue;
    // No x is stored: the streak, 160 by 3, is placed from speed and age alone.
    fx::Stretch(q[1] * age - 140, q[2], q[1] * age + 20, q[2] + 3, image[0]);
    q[0] = age + 1;
  }
  for (int i = 0; i < 5; ++i) {
    if (f < kTongueStarts108[i]) continue;
    const Rect r = Tongue(i, f);
    fx::Stretch(r.x1, r.y1, r.x2, r.y2, image[0]);
  }
  // Rises by 2 a frame to 138 on frame 99, then falls by 14 from 140 and reaches 0 on 110, the
  // last frame.
  if (f >= 30) fx::Glow(*this, f <= 99 ? 2 * (f - 30) : 140 - 14 * (f - 100), 255, 0, 0, 0);
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, kLast108);
}

// ---- Spell 109: a war cry that raises the caster's attack ---------------------------------

namespace spells_enemy100 {

constexpr int kLast109 = 70;

}  // namespace spells_enemy100

CSpell109::CSpell109(CBattle* b) {
  fx::Setup(*this, b, "猛り", spells_enemy100::kRow109);
  // The size comes from fx because PlayWarCry, not this spell, lays out the records.
  fx::ClearWork(*this, fx::kWarCryWords);
  fx::LoadImages(*this, {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル02"), fx::SoundM("-マジカル03"), fx::SoundM("-マジカル13"),
                         fx::SoundM("-属性-氷01")});
}

// Adds just the sounds on frame 30 and the length of 70 frames to the shared war cry.
int CSpell109::Play(int f) {
  fx::PlayWarCry(*this, f);
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, spells_enemy100::kLast109);
}
