/*
 * Sets up and draws four ice spells, three striking the opposing side and one buffing its caster.
 * Constructors give the battle row to fx::Setup and fill the image slots, and Play draws one frame
 * at a time. Spells 36, 37 and 38 follow one pattern: an ice picture runs its course, then
 * fx::BreakIntoShards writes shard records into the work area and fx::DrawShards animates them on
 * later calls. Break points rely on exact frames or ages, so Play must see every frame once and in
 * order. Spell 39 keeps no records and derives its pieces from the frame alone.
 */
#include "spells/spells_char7.h"

#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char7 {

// All four rows here carry a status chance or a buff, and all four set statusPhase as well.
constexpr fx::Row kRow36 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 20, .attackRate = 150, .magicRate = 150,
                            .defenseRate = 50, .spiritRate = 50, .power = 130, .multiplier = 130, .accuracy = 115,
                            .statusPhase = 1, .buff = fx::Buffs({{BuffAgility, -50}}), .element = ElementCold,
                            .gaugeAfter = 5000};
constexpr fx::Row kRow37 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 40, .attackRate = 200, .defenseRate = 50,
                            .power = 100, .multiplier = 165, .accuracy = 135, .statusPhase = 1, .paralysis = 35,
                            .element = ElementCold, .gaugeAfter = 4000};
constexpr fx::Row kRow38 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 52, .attackRate = 200, .magicRate = 200,
                            .defenseRate = 50, .spiritRate = 50, .power = 100, .multiplier = 135, .accuracy = 130,
                            .statusPhase = 1, .buff = fx::Buffs({{BuffAgility, -30}}), .element = ElementCold,
                            .gaugeAfter = 2500};
constexpr fx::Row kRow39 = {.scope = ScopeSelf, .spCost = 36, .accuracy = 9999, .statusPhase = 1,
                            .buff = fx::Buffs({{BuffDefense, 50}, {BuffSpirit, 50}}), .gaugeAfter = 5000};

// The ice sheet's pieces as spell 39 cuts them.
constexpr fx::CellRect kIceCutsB[6] = {{0, 0, 73, 76},   {73, 0, 40, 76},  {113, 0, 66, 76},
                                       {179, 0, 30, 76}, {209, 0, 31, 76}, {240, 0, 32, 76}};

// The standard backdrop's curve on the blue-tinted gray screen.
constexpr fx::Dim BlueDim(int fallStart) {
  fx::Dim d = fx::StandardDimFallingFrom(fallStart);
  d.screen = fx::Screen::Gray;
  d.tint[0] = 0;
  d.tint[1] = 0;
  d.tint[2] = 255;
  return d;
}

// A burst from its start frame on: additive 255 - 20 (f - s), scale 0.3 + 0.3 (f - g).
void Burst(int f, int s, int g, int x, int y, int image) {
  if (f < s) return;
  Add(255 - 20 * (f - s));
  Rot(x, y, 0.3 + 0.3 * (f - g), 0.0, image);
}

}  // namespace spells_char7

// ---- Spell 36: three icicles into the target --------------------------------------------------

namespace spells_char7 {

constexpr int kLast36 = 120;
constexpr int kShards36 = 30;
constexpr fx::ShardRoll kShardRoll36 = {7, 10, 4, 8, 2};

}  // namespace spells_char7

// Slots are handed out in call order: two pictures, the cells cut from picture 1, then the burst
// picture that Play draws as image[8]. Adding a picture earlier would shift that number.
CSpell36::CSpell36(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(36), spells_char7::kRow36);
  fx::ClearWork(*this, 1000);
  fx::LoadImages(*this, {"img/Spell_Spell36_Graph0.png", "img/Spell_Spell36_Graph1.png"});
  fx::AddCells(*this, 1, fx::kIceCells);
  fx::AddImages(*this, {"img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-水06"), "wav/water02_0.wav", "wav/氷破壊.wav"});
}

int CSpell36::Play(int f) {
  using namespace spells_char7;
  fx::DrawBackdrop(*this, f, BlueDim(110));
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  Burst(f, 60, 60, t.x - 30, t.y + 20, image[8]);
  Burst(f, 76, 76, t.x, t.y - 20, image[8]);
  Burst(f, 92, 92, t.x + 30, t.y + 20, image[8]);
  const fx::Pool shards = fx::MakePool(*this, 0, fx::kShardWords, kShards36);
  // Drawn ahead of the breaks below, so a group broken at frame 60 cannot be drawn before frame
  // 61.
  fx::DrawShards(*this, shards, f, 0.8, 0.1, false);
  if (f >= 30 && f <= 59) {
    Add(255);
    // The offsets count down to the point of the break: from x - 110, y - 70 at frame 30 the
    // icicle heads for x - 50, y + 20, reached at frame 60, where the shards take over. The other
    // two icicles work the same way, 16 and 32 frames later.
    Rot(t.x - 2 * (60 - f) - 50, t.y - 3 * (60 - f) + 20, 2 - 0.04 * (f - 30), 0.3 * f, image[0]);
  }
  if (f == 60) fx::BreakIntoShards(shards, 0, t.x - 50, t.y + 20, kShardRoll36);
  if (f >= 46 && f <= 75) {
    Add(255);
    Rot(t.x + (76 - f), t.y - 3 * (76 - f) - 20, 2 - 0.04 * (f - 46), 0.3 * (f - 46), image[0]);
  }
  // The second argument is the first shard record to fill. Steps of 6 keep the three groups apart,
  // so a later break does not overwrite shards still flying.
  if (f == 76) fx::BreakIntoShards(shards, 6, t.x, t.y - 20, kShardRoll36);
  if (f >= 62 && f <= 91) {
    Add(255);
    Rot(t.x + 4 * (92 - f) + 40, t.y - (92 - f) + 30, 2 - 0.04 * (f - 62), 0.3 * (f - 62), image[0]);
  }
  if (f == 92) fx::BreakIntoShards(shards, 12, t.x + 40, t.y + 30, kShardRoll36);
  for (int s : {60, 76, 92}) {
    // Falls from 128 to 8 over 16 frames. The windows 60-75, 76-91 and 92-107 touch without
    // overlapping, so one flash runs at a time.
    if (f >= s && f <= s + 15) fx::Flash(*this, 128 - 8 * (f - s), 0);
  }
  for (int s : {30, 46, 62}) fx::Cue(*this, f, s, {0, 1});
  for (int s : {60, 76, 92}) fx::Cue(*this, f, s, {2});
  return fx::EndFrame(f, kLast36);
}

// ---- Spell 37: five icicles out of the centre --------------------------------------------------

namespace spells_char7 {

constexpr int kLast37 = 160;
constexpr int kShards37 = 100;
constexpr fx::ShardRoll kShardRoll37 = {7, 15, 6, 12, 2};
// Rings from word 800: age, angle in whole degrees.
constexpr int kRingBase37 = 800, kRingWords37 = 2, kRings37 = 20;
struct IceShot {
  int s, g;      // icicle start; the burst's scale counts from g
  int bx, by;    // where it shatters, at s + 30
  int dx, dy;    // the icicle's step a frame away from the centre
  bool turnsByFrame;  // the first turns by 0.3 f, the others by 0.3 (f - s)
};
// The shatter point is stored, not derived: the first icicle moves from 320, 240 by -6, 1 a frame
// and gets to 140, 270 after 30 frames. Changing a step leaves bx and by where they are. Bursts
// begin at s + 30 but scale from g, so they open ever larger: 0.3, 1.5, 2.7, 3.9 and 5.1.
constexpr IceShot kShots37[5] = {{50, 80, 140, 270, -6, 1, true},
                                 {62, 88, 230, 150, -3, -3, false},
                                 {74, 96, 320, 270, 0, -1, false},
                                 {86, 104, 410, 390, 3, 5, false},
                                 {98, 112, 440, 300, 4, 2, false}};

}  // namespace spells_char7

CSpell37::CSpell37(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(37), spells_char7::kRow37);
  fx::ClearWork(*this, 1000);
  // As Play indexes them, slot 8 is the icicle and slot 9 the burst; both follow the cells, so
  // this loading order matters.
  fx::LoadImages(*this, {"img/Spell_Spell37_Graph0.png", "img/Spell_Spell36_Graph1.png"});
  fx::AddCells(*this, 1, fx::kIceCells);
  fx::AddImages(*this, {"img/Spell_Spell36_Graph0.png", "img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {"wav/風04.wav", fx::SoundM("-属性-炎06"), "wav/water02_0.wav", fx::SoundM("-属性-水06"),
                         "wav/氷破壊.wav"});
}

int CSpell37::Play(int f) {
  using namespace spells_char7;
  fx::DrawBackdrop(*this, f, BlueDim(150));
  const fx::Pool rings = fx::MakePool(*this, kRingBase37, kRingWords37, kRings37);
  // Twelve rings, records 0 to 11, each with a random angle that it keeps as it widens.
  if (fx::OnStep(f, 30, 118, 8)) {
    int* r = rings[(f - 30) / 8];
    r[0] = 1;
    r[1] = RandomUpTo(360);
  }
  for (int i = 0; i < kRings37; ++i) {
    int* r = rings[i];
    const int a = r[0];
    if (a < 1) continue;
    // A ring only brightens, passing 255 at age 13, and leaves by growing 0.15 a frame rather than
    // by fading.
    Add(20 * a);
    Rot(320, 240, 0.15 * a + 0.1, fx::Radians(r[1]), image[0]);
    ++r[0];
  }
  for (const IceShot& k : kShots37) Burst(f, k.s + 30, k.g, k.bx, k.by, image[9]);
  const fx::Pool shards = fx::MakePool(*this, 0, fx::kShardWords, kShards37);
  for (int k = 0; k < 5; ++k) {
    const IceShot& shot = kShots37[k];
    if (f >= shot.s && f <= shot.s + 29) {
      const int d = f - shot.s;
      Add(255);
      // Grows from 0.2 to 1.94 over its 30 frames while moving away from the centre.
      Rot(320 + shot.dx * d, 240 + shot.dy * d, 0.2 + 0.06 * d, shot.turnsByFrame ? 0.3 * f : 0.3 * d, image[8]);
    }
    // Five groups of six fill records 0 to 29 of the 100.
    if (f == shot.s + 30) fx::BreakIntoShards(shards, 6 * k, shot.bx, shot.by, kShardRoll37);
  }
  fx::DrawShards(*this, shards, f, 2.0, 0.1, false);
  for (const IceShot& k : kShots37) {
    const int s = k.s + 30;
    const int end = s == 128 ? 136 : s + 12;
    // The value falls by 17 a frame, from 128 at s to 9 at s + 7, and is below zero for the rest
    // of the window.
    if (f >= s && f <= end) fx::Flash(*this, 128 - 17 * (f - s), 0);
  }
  fx::Cue(*this, f, 30, {0, 1});
  for (const IceShot& k : kShots37) fx::Cue(*this, f, k.s, {2, 3});
  for (const IceShot& k : kShots37) fx::Cue(*this, f, k.s + 30, {4});
  return fx::EndFrame(f, kLast37);
}

// ---- Spell 38: the diamond of crystals ------------------------------------------------------------

namespace spells_char7 {

constexpr int kLast38 = 180;
// Crystals from word 0: age, x, y, angle in whole degrees. Shards from word 1000.
constexpr int kCrystalWords38 = 4, kCrystals38 = 100;
// Crystals take words 0 to 399, which leaves them clear of the shards at 1000.
constexpr int kShardBase38 = 1000, kShards38 = 1000;
constexpr int kGrid38 = 80;
constexpr fx::ShardRoll kShardRoll38 = {-1, 10, 4, 8, 4};

// Keeps BlueDim's gray screen and blue tint but replaces the blend mode, the rise and the hold,
// and passes kNoFall in place of a fading frame.
constexpr fx::Dim Backdrop38() {
  fx::Dim d = BlueDim(fx::kNoFall);
  d.mode = fx::BlendAdd;
  d.rise = 13;
  d.riseZero = 49;
  d.riseEnd = 57;
  d.hold = 128;
  d.firstFrame = 50;
  return d;
}

// Setting the age to 1 is what brings the record to life for the walk in Play. The grid step is
// 80, so a = -2, b = 1 lands on 160, 320.
void PlaceCrystal(int* r, int a, int b) {
  r[0] = 1;
  r[1] = 320 + kGrid38 * a;
  r[2] = 240 + kGrid38 * b;
  r[3] = RandomUpTo(360);
}

// Ring r: the grid points with |a| + |b| = r, the four tips first.
void SpawnRing(const fx::Pool& p, int ring) {
  if (ring == 0) {
    PlaceCrystal(p[0], 0, 0);
    return;
  }
  // Counts the points of all smaller rings, 1 + 4 * (1 + ... + (ring - 1)), so each ring starts
  // right after the one before: ring 1 at record 1, ring 2 at 5, ring 3 at 13.
  int n = 2 * ring * (ring - 1) + 1;
  PlaceCrystal(p[n++], -ring, 0);
  PlaceCrystal(p[n++], ring, 0);
  PlaceCrystal(p[n++], 0, -ring);
  PlaceCrystal(p[n++], 0, ring);
  // Fills the four sides between the tips, ring - 1 points each, which brings the ring to 4 * ring
  // points.
  for (int k = 1; k < ring; ++k) {
    PlaceCrystal(p[n++], -k, -(ring - k));
    PlaceCrystal(p[n++], k, -(ring - k));
    PlaceCrystal(p[n++], -k, ring - k);
    PlaceCrystal(p[n++], k, ring - k);
  }
}

}  // namespace spells_char7

CSpell38::CSpell38(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(38), spells_char7::kRow38);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell38_Graph0.png", "img/Spell_Spell10_Graph0.png", "img/Spell_Spell37_Graph0.png",
                         "img/Spell_Spell36_Graph1.png"});
  fx::AddCells(*this, 3, fx::kIceCells);
  fx::LoadSounds(*this, {"wav/freeze04_0.wav", "wav/freeze02.wav", "wav/freeze01.wav", "wav/氷破壊.wav"});
}

int CSpell38::Play(int f) {
  using namespace spells_char7;
  fx::DrawBackdrop(*this, f, Backdrop38());
  if (f >= 50) {
    Add(255);
    // The second copy starts smaller but grows faster; both are at 2.2 on frame 53, and from then
    // on it is the larger.
    Rot(320, 240, 1.2 + 0.25 * (f - 49), 0.0, image[1]);
    Rot(320, 240, 0.55 * (f - 49), 0.0, image[1]);
  }
  if (f >= 58) {
    Add(255);
    Rot(320, 240, 0.5 * (f - 58), 0.0, image[2]);
    Rot(320, 240, 0.25 * (f - 58), 1.0, image[2]);
  }
  const fx::Pool crystals = fx::MakePool(*this, 0, kCrystalWords38, kCrystals38);
  const fx::Pool shards = fx::MakePool(*this, kShardBase38, fx::kShardWords, kShards38);
  // Rings 0 to 6 appear 4 frames apart, 85 crystals in all, within the 100 records. A seventh step
  // would need 28 more and overrun the pool.
  if (fx::OnStep(f, 60, 84, 4)) SpawnRing(crystals, (f - 60) / 4);
  for (int n = 0; n < kCrystals38; ++n) {
    int* r = crystals[n];
    const int a = r[0];
    if (a < 1 || a > 60) continue;
    Add(20 * a);
    Rot(r[1], r[2], 1.0, fx::Radians(r[3]), image[0]);
    // The age stops at 61, so a crystal breaks exactly once. Ring 0, placed at frame 60, breaks at
    // frame 119 and each further ring 4 frames later. Record n owns shards 6 * n onward; the last
    // crystal, 84, starts at 504 of 1000.
    if (++r[0] == 61) fx::BreakIntoShards(shards, 6 * n, r[1], r[2], kShardRoll38);
  }
  fx::DrawShards(*this, shards, f, 1.25, 0.1, true);
  if (f >= 58 && f <= 65) fx::Flash(*this, 128 - 17 * (f - 58), 1);
  if (f >= 120 && f <= 128) fx::Flash(*this, 255 - 30 * (f - 120), 1);
  fx::Cue(*this, f, 50, {0});
  fx::CueEvery(*this, f, 60, 76, 4, {1, 2});
  fx::CueEvery(*this, f, 120, 135, 5, {3});
  return fx::EndFrame(f, kLast38);
}

// ---- Spell 39: five ice pieces over the caster -----------------------------------------------------

namespace spells_char7 {

constexpr int kLast39 = 140;
// A piece flies in over 30 frames from its start s and rests at (X + rx, ry);
// at frame f it stands (dx, dy) x (s + 30 - f) from its rest point.
struct Piece {
  int slot, s, rx, ry, dx, dy;
};
constexpr Piece kPieces39[5] = {{1, 30, 218, 390, -1, -2},
                                {2, 38, 248, 382, 1, -1},
                                {3, 46, 220, 428, 1, 1},
                                {5, 54, 254, 418, 1, 1},
                                {6, 62, 242, 406, -1, 1}};

}  // namespace spells_char7

CSpell39::CSpell39(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(39), spells_char7::kRow39);
  fx::LoadImages(*this, {"img/Spell_Spell36_Graph1.png"});
  // Cuts picture 0 into six cells, slots 1 to 6, so the picture added next lands in slot 7.
  fx::AddCells(*this, 0, spells_char7::kIceCutsB);
  fx::AddImages(*this, {"img/Spell_Spell36_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル13"), "wav/freeze01.wav", fx::SoundT("_metalhit000"),
                         fx::SoundM("-属性-氷01")});
}

int CSpell39::Play(int f) {
  using namespace spells_char7;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast39));
  const int x = 114 * fx::TargetSlot(*this);
  for (const Piece& p : kPieces39) {
    if (f < p.s) continue;
    // Frames left to the rest point: 30 at the start, 1 at s + 29, then 0. The first piece
    // therefore starts at x + 188, 330 and settles at x + 218, 390.
    const int left = f <= p.s + 29 ? p.s + 30 - f : 0;
    Add(left > 0 ? 15 * (f - p.s) : 255);
    Rot(x + p.rx + p.dx * left, p.ry + p.dy * left, 0.8, 0.0, image[p.slot]);
  }
  if (f >= 108) {
    Add(255);
    // The last piece comes to rest at frame 92, well before this. A steady copy stays while a
    // second one grows and fades over it; the pieces are still drawn beneath.
    Rot(x + 236, 406, 1.2, 0.0, image[7]);
    Add(255 - 8 * (f - 108));
    Rot(x + 236, 406, 1.2 + 0.06 * (f - 108), 0.0, image[7]);
    fx::Flash(*this, 128 - 16 * (f - 108), 0);
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 108, {2, 3});
  return fx::EndFrame(f, kLast39);
}
