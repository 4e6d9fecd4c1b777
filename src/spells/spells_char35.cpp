/*
 * Holds the figures and frame-by-frame plays of eight battle spells, two of which also help the
 * party on their last frame. Constructors apply a constant row and load pictures and sounds; the
 * plays keep bolts, shards and leaves as integer records in the shared work array, with the age in
 * the first word. Where a play uses two pools, their base offsets must not overlap. Plays expect
 * consecutive frame numbers, because spawns test exact frames and records move by one step per
 * call. The final spell hands both its loading and its play to the great burst routines.
 */
#include "spells/spells_char35.h"

#include <algorithm>
#include <cmath>

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/spells_char1.h"

using fx::Add;
using fx::Radians;
using fx::Rot;

namespace spells_char35 {

constexpr fx::Row kRow276 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 48, .attackRate = 100, .magicRate = 150,
                             .defenseRate = 10, .spiritRate = 50, .power = 100, .multiplier = 150, .accuracy = 125,
                             .element = ElementSpirit, .gaugeAfter = 6600};
// The one row in this file that names no element, and the one that sets defenseRate without
// spiritRate.
constexpr fx::Row kRow277 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 96, .magicRate = 200, .defenseRate = 50,
                             .power = 100, .multiplier = 175, .accuracy = 150, .gaugeAfter = 3500};
constexpr fx::Row kRow278 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 88, .magicRate = 250, .spiritRate = 50,
                             .power = 100, .multiplier = 250, .accuracy = 125, .element = ElementCold,
                             .gaugeAfter = 2500};
constexpr fx::Row kRow279 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 148, .magicRate = 200, .spiritRate = 50,
                             .power = 100, .multiplier = 300, .accuracy = 125, .element = ElementWind,
                             .gaugeAfter = 2000};
constexpr fx::Row kRow281 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 32, .magicRate = 175, .spiritRate = 50,
                             .power = 100, .multiplier = 175, .accuracy = 225, .element = ElementNature,
                             .gaugeAfter = 6600};
// The play also heals the front line on its last frame.
constexpr fx::Row kRow282 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 144, .magicRate = 150, .spiritRate = 50,
                             .power = 100, .multiplier = 300, .accuracy = 150, .element = ElementNature,
                             .gaugeAfter = 1000};
// The play also eases the front line's lowered stats on its last frame.
constexpr fx::Row kRow283 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 96, .magicRate = 300, .spiritRate = 50,
                             .power = 100, .multiplier = 125, .accuracy = 125, .element = ElementNature,
                             .gaugeAfter = 2400};
// The constructor sets spCost and multiplier from the caster's SP.
constexpr fx::Row kRow284 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 550, .spiritRate = 50, .power = 100,
                             .accuracy = 125, .element = ElementMagic};

// Spells 281, 282 and 283 each load exactly four pictures and then cut picture 3 into cells, so
// the cells begin at index 4. Adding or removing a picture before AddCells would shift them and
// this constant would no longer fit.
constexpr int kFirstLeafCell = 4;

}  // namespace spells_char35

// ---- Spell 276: pairs of thunderbolts moving apart over one enemy -------------------------------

namespace spells_char35 {
constexpr int kLast276 = 90;
}  // namespace spells_char35

CSpell276::CSpell276(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(276), spells_char35::kRow276);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell201_Graph5.png", "img/Spell_Spell21_Graph4.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", fx::SoundT("_laser000"), fx::SoundT("_laser002"),
                         fx::SoundT("_sonic001")});
}

int CSpell276::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_char35::kLast276));
  const int ex = fx::TargetEnemyPoint(*this).x;
  const int t = f - 30;
  const fx::Pool bolts = fx::MakePool(*this, 0, 5, 50);
  // Eleven frames from 30 to 80, with a pair on each, come to 22 bolts for 50 records, so nothing
  // has to be freed once a bolt has left the screen.
  const bool boltFrame = fx::OnStep(f, 30, 80, 5);
  if (boltFrame) {
    for (int side : {1, -1}) {
      int* r = bolts.SpawnFirstFree();
      if (r == nullptr) break;
      // The pair moves apart by four pixels a side per frame: both start on the enemy's x on frame
      // 30, and on frame 50 they stand at 80 to the left and right. That first pair coincides and
      // is drawn at double size.
      r[1] = ex + side * 4 * t;
      r[2] = 0;
      r[3] = 60;
      r[4] = f == 30 ? 200 : 100;
    }
  }
  for (int i = 0; i < bolts.count; ++i) {
    int* r = bolts[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(255);
    // The angle is 1.57 radians, about a quarter turn. A bolt starts at y 0 and drops 60 a frame,
    // so at age 9 it is at y 480, the bottom edge.
    Rot(r[1], r[2], r[4] / 100.0, 1.57, image[0]);
    Add(255 - 25 * a);
    // The glow stays at mid-height while the bolt falls past it. Dividing by 50 instead of 100
    // makes it twice the bolt's scale; it has faded to 5 by age 10.
    Rot(r[1], 240, r[4] / 50.0, 1.57, image[1]);
    r[0] = a + 1;
    r[2] += r[3];
  }
  if (boltFrame) fx::Cue(*this, f, f, {0, 1, 2, 3, 4});
  return fx::EndFrame(f, spells_char35::kLast276);
}

// ---- Spell 277: two fans of streaks sweeping out of the centre -----------------------------------

namespace spells_char35 {

constexpr int kLast277 = 136;
// Streaks {age, x, y, degrees, speed, picture}, eight a frame written by number.
constexpr int kStreakBase277 = 5000, kStreakWords277 = 6, kStreaks277 = 500;

// Carries a streak that is more than 80 pixels outside the 640 by 480 screen over to the opposite
// margin. The tests form one chain, so a single axis is handled per call; a streak past a corner
// has its other axis moved on the next frame. The landing values do not trigger a test themselves,
// so it does not bounce back.
void Wrap(int* r) {
  if (r[1] < -80) {
    r[1] = 720;
  } else if (r[1] > 720) {
    r[1] = -80;
  } else if (r[2] < -80) {
    r[2] = 560;
  } else if (r[2] > 560) {
    r[2] = -80;
  }
}

}  // namespace spells_char35

CSpell277::CSpell277(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(277), spells_char35::kRow277);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell16_Graph2.png", "img2/Spell_Spell277_Graph1.png", "img/Spell_Spell376_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇02"), "wav/gun11.wav", "wav/eco00.wav", "wav/warp02.wav"});
}

int CSpell277::Play(int f) {
  using namespace spells_char35;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast277));
  const int t = f - 30;
  const fx::Pool streaks = fx::MakePool(*this, kStreakBase277, kStreakWords277, kStreaks277);
  const bool streakFrame = fx::OnStep(f, 30, 100, 4);
  if (streakFrame) {
    for (int k = 0; k < 8; ++k) {
      // Records are addressed by number. Four frames between volleys move 2 * t on by 8, exactly
      // one volley, so none overwrites another. As t is 70 at most, the highest index stays under
      // 148. Changing the step or the volley size means changing this formula.
      int* r = streaks[2 * t + k];
      const bool first = k < 4;
      r[0] = 1;
      r[1] = 320;
      r[2] = 240;
      // One fan's heading grows by two degrees a frame while the other's shrinks, so they sweep
      // through each other: at f = 50 the formulas give 164 and 174 before the random part, and
      // they meet between frames 52 and 53.
      r[3] = first ? 2 * f + 64 - RandomUpTo(8) : 274 - 2 * f - RandomUpTo(8);
      r[4] = RandomUpTo(3);
      r[5] = first ? 0 : 1;
    }
  }
  for (int i = 0; i < kStreaks277; ++i) {
    int* r = streaks[i];
    const int a = r[0];
    // A streak is dropped after thirty draws by being skipped, with its age left at 31. Records
    // are not reused, so there is no need to clear it.
    if (a < 1 || a > 30) continue;
    Add(255);
    Rot(r[1], r[2], 1.0, Radians(r[3]), image[r[5]]);
    r[0] = a + 1;
    // Speed goes up before the step is taken, so even a streak that drew a speed of 0 leaves the
    // centre on its first frame.
    r[4] += 3;
    r[1] += fx::StepX(r[4], r[3]);
    r[2] += fx::StepY(r[4], r[3]);
    Wrap(r);
  }
  if (f >= 30) {
    // Starts at 900 on frame 30 and stays above 255 through frame 94, so the rings hold at full
    // before they fade; the value is 0 on frame 120, sixteen frames before the end.
    Add(1200 - 10 * f);
    Rot(320, 240, 1.2, 0.08 * f, image[2]);
    Rot(320, 240, 1.2, -0.08 * f, image[2]);
  }
  fx::Cue(*this, f, 30, {0});
  if (streakFrame) fx::Cue(*this, f, f, {1, 2, 3});
  return fx::EndFrame(f, kLast277);
}

// ---- Spell 278: shards bursting out of one enemy ---------------------------------------------------

namespace spells_char35 {

constexpr int kLast278 = 90;
// Shards {age, x, y, speed, degrees, size %, growth}.
constexpr int kShardWords278 = 7, kShards278 = 500;

}  // namespace spells_char35

CSpell278::CSpell278(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(278), spells_char35::kRow278);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell10_Graph1.png", "img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundT("_metalhit000"), fx::SoundM("-属性-水08"), fx::SoundM("-マジカル15"),
                         fx::SoundM("-属性-水12")});
}

int CSpell278::Play(int f) {
  using namespace spells_char35;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast278));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  const fx::Pool shards = fx::MakePool(*this, 0, kShardWords278, kShards278);
  if (f >= 30 && f <= 70) {
    // One heading is shared by the four shards of a frame, while speed runs 8, 12, 16, 20 and size
    // 50, 70, 90, 110. They therefore string out along one ray with the largest in front. Frames
    // 30 to 70 start 164 of them, within the 500 records.
    const int heading = RandomUpTo(359);
    for (int i = 0; i < 4; ++i) {
      int* r = shards.SpawnFirstFree();
      if (r == nullptr) break;
      r[1] = e.x;
      r[2] = e.y;
      r[3] = 4 * i + 8;
      r[4] = heading;
      r[5] = 20 * i + 50;
      r[6] = 10;
    }
  }
  for (int i = 0; i < kShards278; ++i) {
    int* r = shards[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(255);
    Rot(r[1], r[2], r[5] / 100.0, 0.0, image[0]);
    r[0] = a + 1;
    r[1] += fx::StepX(r[3], r[4]);
    r[2] += fx::StepY(r[3], r[4]);
    r[5] += r[6];
  }
  if (f >= 30) {
    const int t = f - 30;
    Add(255);
    // Both glows begin at scale 0 and grow without fading, to 24 and 60 on frame 90, so they
    // spread far past the screen as the spell closes.
    Rot(e.x, e.y, 0.4 * t, 0.0, image[1]);
    Rot(e.x, e.y, 1.0 * t, 0.0, image[1]);
  }
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast278);
}

// ---- Spell 279: a shrinking ring and a storm of leaves -----------------------------------------------

namespace spells_char35 {

constexpr int kLast279 = 150;
// Leaves {age, x, 0, y, 0, size %, growth, degrees, spin, picture}.
constexpr int kLeafWords279 = 10, kLeaves279 = 50;

}  // namespace spells_char35

CSpell279::CSpell279(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(279), spells_char35::kRow279);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell9_Graph0.png", "img/Spell_Spell33_Graph0.png", "img/Spell_Spell33_Graph1.png",
                         "img/Spell_Spell33_Graph2.png", "img/Spell_Spell33_Graph3.png", "img/Spell_Spell33_Graph4.png",
                         "img/Spell_Spell33_Graph5.png", "img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", "wav/warp01.wav", "wav/01.wav", fx::SoundM("-マジカル10"), "wav/00.wav",
                         fx::SoundM("-属性-炎06")});
}

int CSpell279::Play(int f) {
  using namespace spells_char35;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast279));
  const int t = f - 30;
  if (f >= 30) {
    Add(20 * t);
    Rot(320, 240, 0.7, 0.08 * f, image[1]);
    Add(20 * t);
    Rot(320, 240, 0.5 + 0.02 * t, -0.08 * f, image[0]);
  }
  // The ring shrinks from 5 to 0.25 on frame 49. Stopping there keeps the scale from reaching 0 on
  // the next step, and the flash takes over on frame 50.
  if (f >= 30 && f <= 49) {
    Add(255);
    Rot(320, 240, 5 - 0.25 * t, 0.0, image[7]);
  }
  const fx::Pool leaves = fx::MakePool(*this, 0, kLeafWords279, kLeaves279);
  // Starts one frame after the flash. At most 24 leaves appear by frame 120, so the fifty records
  // are enough without freeing.
  if (fx::OnStep(f, 51, 120, 3)) {
    if (int* r = leaves.SpawnFirstFree()) {
      r[1] = 420 - RandomUpTo(200);
      r[2] = 0;
      r[3] = 320 - RandomUpTo(80);
      r[4] = 0;
      r[5] = 50 + RandomUpTo(50);
      r[6] = 10 + RandomUpTo(10);
      r[7] = RandomUpTo(359);
      r[8] = 5 + RandomUpTo(5);
      r[9] = RandomUpTo(4);
    }
  }
  for (int i = 0; i < kLeaves279; ++i) {
    int* r = leaves[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(255 - 7 * a);
    // The five leaf pictures sit at indices 2 to 6, between the two rings and the shrinking ring
    // at 7. The range of the random pick in r[9] has to match that stretch.
    Rot(r[1], r[3], r[5] / 100.0, Radians(r[7]), image[2 + r[9]]);
    r[0] = a + 1;
    r[5] += r[6];
    r[7] += r[8];
  }
  // Two flashes frame the storm: this one starts at 120 and is spent by frame 62, while the one
  // below climbs from 0 on frame 130 to 260 on the last frame.
  if (f >= 50 && f <= 69) fx::Flash(*this, 120 - 10 * (f - 50), 1);
  if (f >= 130) fx::Flash(*this, 13 * (f - 130), 1);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 50, {2, 3, 4, 5});
  return fx::EndFrame(f, kLast279);
}

// ---- Spell 281: three seeds bursting into leaves on one enemy --------------------------------------

namespace spells_char35 {

constexpr int kLast281 = 110;
// Seeds {age, x, y, dx, dy}, records by number; leaves from work[60].
constexpr int kSeedWords = 5, kSeeds = 3, kLeafBase281 = 60, kLeaves281 = 300, kBurstAge = 20;
// A seed is drawn at age 1 on its start frame and so reaches kBurstAge nineteen frames later: the
// three bursts fall on frames 49, 64 and 79.
constexpr int kSeedFrames[kSeeds] = {30, 45, 60};

}  // namespace spells_char35

CSpell281::CSpell281(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(281), spells_char35::kRow281);
  fx::ClearWork(*this, kSpellWorkSize);
  // The same picture fills indices 1 and 2, which keeps the leaf sheet at index 3 and its cells at
  // kFirstLeafCell.
  fx::LoadImages(*this, {"img/Spell_Spell125_Graph1.png", "img/Spell_Spell49_Graph11.png", "img/Spell_Spell49_Graph11.png",
                         "img/Spell_Spell49_Graph3.png"});
  fx::AddCells(*this, 3, fx::kTopRowCells);
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", "wav/fm000.wav"});
}

int CSpell281::Play(int f) {
  using namespace spells_char35;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast281));
  const ScreenPos at = fx::TargetEnemyPoint(*this);
  const fx::Pool seeds = fx::MakePool(*this, 0, kSeedWords, kSeeds);
  const fx::Pool leaves = fx::MakePool(*this, kLeafBase281, 6, kLeaves281);
  for (int k = 0; k < kSeeds; ++k) {
    if (f != kSeedFrames[k]) continue;
    int* r = seeds[k];
    r[0] = 1;
    // Subtracting a random part from a fixed half centres the spread: up to 40 pixels around the
    // enemy here, and a drift of up to 2 pixels a frame below.
    r[1] = at.x + 40 - RandomUpTo(80);
    r[2] = at.y + 40 - RandomUpTo(80);
    r[3] = 2 - RandomUpTo(4);
    r[4] = 2 - RandomUpTo(4);
  }
  for (int k = 0; k < kSeeds; ++k) {
    int* r = seeds[k];
    const int a = r[0];
    if (a < 1) continue;
    // Before the burst the seed drifts and shrinks, from scale 1.94 at age 1 to 0.86 at age 19.
    // From kBurstAge on it stays where it is, so the blossom opens at the point the leaves are
    // thrown from.
    if (a < kBurstAge) {
      Add(255);
      Rot(r[1], r[2], 2 - 0.06 * a, 0.0, image[0]);
      r[0] = a + 1;
      r[1] += r[3];
      r[2] += r[4];
    } else {
      // The seed bursts on the first frame it is drawn open.
      if (a == kBurstAge) fx::ThrowCellSparks(leaves, 40, r[1], r[2]);
      Add(255 - 6 * (a - kBurstAge));
      Rot(r[1], r[2], 0.2 + 0.04 * (a - kBurstAge), 0.07 * f, image[1]);
      Rot(r[1], r[2], 0.2 + 0.04 * (a - kBurstAge), 0.07 * f, image[1]);
      r[0] = a + 1;
    }
  }
  fx::DrawCellSparks(*this, leaves, fx::kAnyAge, kFirstLeafCell);
  fx::Cue(*this, f, 30, {0, 1});
  // Sound 2 comes on frames 45, 60 and, below, 75, four frames ahead of each burst, while sounds 0
  // and 1 go with the start of a new seed.
  for (int at45 : {45, 60}) fx::Cue(*this, f, at45, {2, 0, 1});
  fx::Cue(*this, f, 75, {2});
  return fx::EndFrame(f, kLast281);
}

// ---- Spell 282: a circle on the ground, rising leaves and dust; the front line heals ---------------

namespace spells_char35 {

constexpr int kLast282 = 150;
// Rising leaves {age, x, y, degrees, rise, spread, cell}; dust {age, x, y,
// dx, dy, -, -} from work[3500].
constexpr int kRiseWords = 7, kRisers = 500, kDustBase = 3500, kDust = 500;

}  // namespace spells_char35

CSpell282::CSpell282(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(282), spells_char35::kRow282);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell33_Graph0.png", "img/Spell_Spell21_Graph4.png", "img/Spell_Spell125_Graph1.png",
                         "img/Spell_Spell49_Graph3.png"});
  fx::AddCells(*this, 3, fx::kTopRowCells);
  fx::LoadSounds(*this, {"wav/00.wav", "wav/01.wav", fx::SoundT("_power001"), "wav/風04.wav", fx::SoundM("-属性-水05")});
}

int CSpell282::Play(int f) {
  using namespace spells_char35;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast282));
  if (f >= 30) {
    const int t = f - 30;
    Add(10 * t);
    fx::Quad(image[0], 225.0f, 320.0f, 338.0f, static_cast<float>(f) * 0.1f, 1.0f, 0.33f);
    if (f <= 59) {
      // The beam builds at its own size up to 116 on frame 59, then jumps to five times the scale
      // and 255 on frame 60, the same frame the leaves begin to rise.
      Add(4 * t);
      Rot(320, 240, 1.0, 1.57, image[1]);
    } else if (f <= 79) {
      Add(255 - 12 * (f - 60));
      Rot(320, 240, 5 + 0.2 * (f - 60), 1.57, image[1]);
    }
    const bool rising = f >= 60 && f <= 109;
    const fx::Pool risers = fx::MakePool(*this, 0, kRiseWords, kRisers);
    if (rising) {
      // Five leaves a frame over fifty frames take 250 of 500 records. The leaf pool ends at
      // work[3499], directly before the dust, so a larger kRisers or kRiseWords needs kDustBase
      // moved as well.
      for (int k = 0; k < 5; ++k) {
        const int angle = RandomUpTo(359);
        int* r = risers.SpawnFirstFree();
        if (r == nullptr) break;
        r[1] = static_cast<int>(std::cos(Radians(angle)) * 50 + 320);
        // The sine makes this a floating-point division, so the third is not cut to a whole number
        // early. It flattens the ring to match the circle on the ground, which is drawn with a
        // factor of 0.33.
        r[2] = static_cast<int>(std::sin(Radians(angle)) * 50 / 3 + 338);
        r[3] = angle;
        r[4] = 5 + RandomUpTo(10);
        r[5] = 2 + RandomUpTo(8);
        r[6] = RandomUpTo(5);
      }
    }
    for (int i = 0; i < kRisers; ++i) {
      int* r = risers[i];
      if (r[0] < 1) continue;
      Add(255 - 6 * r[0]);
      Rot(r[1], r[2], 1.2, 0.0, image[kFirstLeafCell + r[6]]);
      // Position is worked out afresh from age and angle, so rounding to whole pixels does not
      // build up. A leaf at 0 degrees with rise 5 and spread 2 starts at (370, 338); its age
      // becomes 2, the radius 54, and it moves to (374, 328). The angle then gains 5 degrees,
      // which turns the climb into a widening spiral.
      const int a = ++r[0];
      const int radius = a * r[5] + 50;
      r[1] = static_cast<int>(std::cos(Radians(r[3])) * radius + 320);
      r[2] = static_cast<int>(std::sin(Radians(r[3])) * radius / 3 + 338 - a * r[4]);
      r[3] += 5;
    }
    const fx::Pool dust = fx::MakePool(*this, kDustBase, 7, kDust);
    if (rising) {
      for (int k = 0; k < 5; ++k) {
        int* r = dust.SpawnFirstFree();
        if (r == nullptr) break;
        r[1] = 320;
        r[2] = 338;
        // Sideways speed reaches 12 either way but vertical speed only 1, so the dust spreads flat
        // along the ground.
        r[3] = 12 - RandomUpTo(24);
        r[4] = 1 - RandomUpTo(2);
      }
    }
    for (int i = 0; i < kDust; ++i) {
      int* r = dust[i];
      const int a = r[0];
      if (a < 1) continue;
      Add(255 - 8 * a);
      Rot(r[1], r[2], 1.0, 0.0, image[2]);
      r[0] = a + 1;
      r[1] += r[3];
      r[2] += r[4];
    }
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 60, {2, 3, 4});
  // The result is kept so that the healing can come after EndFrame and still leave its return
  // value untouched.
  const int result = fx::EndFrame(f, kLast282);
  if (f == kLast282) {
    for (int slot = 0; slot < kFrontSlots; ++slot) {
      CChara* c = fx::FrontChara(*this, slot);
      if (c == nullptr) continue;
      // Gives a tenth of maximum HP, rounded down and held at the maximum: with maxHp 995 the gain
      // is 99, and someone at 950 ends on 995. Slots without a character are skipped above.
      c->hp = std::min(c->hp + c->maxHp / 10, c->maxHp);
    }
  }
  return result;
}

// ---- Spell 283: blossoms opening into leaves; the front line's lowered stats ease ------------------

namespace spells_char35 {

constexpr int kLast283 = 120;
// Blossoms {age, x, y}; leaves from work[60].
constexpr int kBlossoms = 20, kLeafBase283 = 60, kLeaves283 = 600, kBloomLife = 39;

}  // namespace spells_char35

CSpell283::CSpell283(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(283), spells_char35::kRow283);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell143_Graph0.png", "img/Spell_Spell49_Graph11.png", "img/Spell_Spell49_Graph11.png",
                         "img/Spell_Spell49_Graph3.png"});
  fx::AddCells(*this, 3, fx::kTopRowCells);
  // Comes after AddCells on purpose: with the cells at indices 4 to 9, these two pictures get 10
  // and 11, the numbers Play uses.
  fx::AddImages(*this, {"img/Spell_Spell362_Graph0.png", "img/Spell_Spell49_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", fx::SoundT("_laser000"), "wav/hit_p09.wav", "wav/バン.wav",
                         fx::SoundT("_sonic005"), "wav/風04.wav"});
}

int CSpell283::Play(int f) {
  using namespace spells_char35;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast283));
  const fx::Pool blossoms = fx::MakePool(*this, 0, 3, kBlossoms);
  const fx::Pool leaves = fx::MakePool(*this, kLeafBase283, 6, kLeaves283);
  // Seventeen blossoms at most, each throwing 30 leaves: 510 leaves for 600 records. Blossoms past
  // kBloomLife are skipped but keep their record, so the twenty places must cover all of them.
  const bool bloomFrame = fx::OnStep(f, 30, 78, 3);
  if (bloomFrame) {
    if (int* r = blossoms.SpawnFirstFree()) {
      r[1] = 120 + RandomUpTo(400);
      r[2] = 60 + RandomUpTo(360);
    }
  }
  for (int i = 0; i < kBlossoms; ++i) {
    int* r = blossoms[i];
    const int a = r[0];
    if (a < 1 || a > kBloomLife) continue;
    Add(255 - 6 * a);
    // Drawing the same picture twice in additive mode makes it brighter than one full-strength
    // draw could.
    Rot(r[1], r[2], 0.2 + 0.04 * a, 0.07 * f, image[0]);
    Rot(r[1], r[2], 0.2 + 0.04 * a, 0.07 * f, image[0]);
    Add(255 - 25 * a);
    Rot(r[1], r[2], 1 + 0.01 * a, 0.0, image[10]);
    // Starting from 600 holds these two layers above 255 for the first ages before they fade. At
    // age 8 they stand at 344 and 280, and the second reaches 0 at age 15.
    Add(600 - 32 * a);
    Rot(r[1], r[2], 1.2 + 0.1 * a, 0.1 * a, image[11]);
    Add(600 - 40 * a);
    Rot(r[1], r[2], 0.9 + 0.14 * a, 0.1 * a, image[11]);
    r[0] = a + 1;
    // The age has just gone from 1 to 2, so this is true once per blossom, on the frame it first
    // appears.
    if (r[0] == 2) fx::ThrowCellSparks(leaves, 30, r[1], r[2]);
  }
  fx::DrawCellSparks(*this, leaves, kBloomLife, kFirstLeafCell);
  if (bloomFrame) fx::Cue(*this, f, f, {0, 1, 2, 3, 4, 5});
  fx::Cue(*this, f, 30, {6});
  const int result = fx::EndFrame(f, kLast283);
  if (f == kLast283) {
    for (int slot = 0; slot < kFrontSlots; ++slot) {
      if (!fx::FrontHolds(*this, slot)) continue;
      // Walks the modifiers by number, so the stats to be eased must lie between BuffAttack and
      // BuffEvasion in the enumeration.
      for (int k = BuffAttack; k <= BuffEvasion; ++k) {
        int& m = battle->partyBuff[slot][k];
        // Raised stats are left alone. Integer division rounds towards zero, so -25 becomes -12
        // and -1 becomes 0; a lowered stat is never made worse.
        if (m < 0) m /= 2;
      }
    }
  }
  return result;
}

// ---- Spell 284: everything the caster has, spent on one great burst over the centre ------------

CSpell284::CSpell284(CBattle* b) {
  // Unlike the other constructors here, this one makes no ClearWork, LoadImages or LoadSounds call
  // itself. After Setup has applied the row, the rest is left to LoadGreatBurst, which is told
  // which sound file to use.
  fx::Setup(*this, b, fx::PartySpellName(284), spells_char35::kRow284);
  LoadGreatBurst(*this, "wav/bom36.wav");
}

// The burst is pinned to the middle of the screen instead of an enemy's position, in keeping with
// a row that targets the whole opposing side.
int CSpell284::Play(int f) { return PlayGreatBurst(*this, f, {320, 240}); }
