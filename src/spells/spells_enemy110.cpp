#include "spells/spells_enemy110.h"

#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

using fx::Add;
using fx::Rot;
using fx::BreakIntoShards;
using fx::DrawShards;
using fx::ShardRoll;

namespace spells_enemy110 {

// The caster heals itself: negative rates make the raw value negative.
constexpr fx::Row kRow110 = {.attackRate = -100, .magicRate = -100, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .gaugeAfter = 5000};
constexpr fx::Row kRow111 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 120,
                             .defenseRate = 40, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .gaugeAfter = 4500};
constexpr fx::Row kRow112 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
                             .statusPhase = 1, .paralysis = 20, .gaugeAfter = 3000};
// Its poison is set from the caster's level.
constexpr fx::Row kRow113 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
                             .statusPhase = 1, .gaugeAfter = 3000};
constexpr fx::Row kRow114 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 110,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
                             .element = ElementCold, .gaugeAfter = 4000};
constexpr fx::Row kRow115 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 120,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
                             .element = ElementHeat, .gaugeAfter = 4000};
constexpr fx::Row kRow116 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100,
                             .magicRate = 100, .defenseRate = 50, .spiritRate = 50, .power = 100,
                             .multiplier = 70, .accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAgility, -100}}), .element = ElementCold,
                             .gaugeAfter = 5000};
constexpr fx::Row kRow117 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 30,
                             .magicRate = 100, .defenseRate = 15, .spiritRate = 50, .power = 100,
                             .multiplier = 75, .accuracy = 9999999, .statusPhase = 1,
                             .paralysis = 40, .element = ElementCold, .gaugeAfter = 5000};
constexpr fx::Row kRow118 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 50,
                             .magicRate = 100, .defenseRate = 25, .spiritRate = 50, .power = 100,
                             .multiplier = 80, .accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAgility, -40}}), .element = ElementCold,
                             .gaugeAfter = 3000};
constexpr fx::Row kRow119 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 175,
                             .accuracy = 9999999, .gaugeAfter = 5000};

// ---- Ice shards: the pieces an icicle or a crystal breaks into ----------------------------

// A shard is age, x, y, x speed, rise, image slot; it flies up, falls back
// and fades over thirty frames.
constexpr int kShardWords = 6;
constexpr int kShardsPerBreak = 6;

// How the shards of one break are rolled and how they fly: the ice shards
// the party's ice spells share.

// ---- Icicles flying in straight lines onto the points where they burst --------------------

// An icicle reaches its impact point I on frame T and is drawn on the thirty
// frames before, at I + (dx, dy) x (T - f), turned 0.3 x (f - angleFrom).
// It bursts at B and its shards fly from P. The x of I, B and P is counted
// from the play's base x.
struct Icicle {
  int impact;
  int ix, iy, dx, dy;
  int angleFrom;
  int bx, by;
  int px, py;
};
constexpr int kFlight = 30;

// Scale scale0 + growth x (f - first frame).
void DrawIcicle(const CSpell& s, int f, int baseX, const Icicle& c, double scale0, double growth, int image) {
  const int first = c.impact - kFlight;
  if (f < first || f >= c.impact) return;
  const int left = c.impact - f;
  Add(255);
  Rot(baseX + c.ix + c.dx * left, c.iy + c.dy * left, scale0 + growth * (f - first), 0.3 * (f - c.angleFrom),
      s.image[image]);
}

// The burst, from the impact frame to the end.
void DrawBurst(const CSpell& s, int f, int baseX, const Icicle& c, int image) {
  if (f < c.impact) return;
  const int t = f - c.impact;
  Add(255 - 20 * t);
  Rot(baseX + c.bx, c.by, 0.3 + 0.3 * t, 0.0, s.image[image]);
}

// The white flash of a burst, over its first nine frames, without transparency.
void BurstFlash(const CSpell& s, int f, int impact) {
  if (f >= impact && f <= impact + 8) fx::Flash(s, 128 - 17 * (f - impact), 0);
}

// The six pieces of spell 36's ice sheet, cut at spans of their own.
constexpr fx::CellRect kIceCells[6] = {{0, 0, 73, 76},   {73, 0, 135, 76}, {111, 0, 67, 76},
                                       {178, 0, 102, 76}, {208, 0, 72, 76}, {239, 0, 33, 76}};

}  // namespace spells_enemy110

// ---- Spell 110: a ring of light that heals the caster -------------------------------------

namespace spells_enemy110 {

constexpr int kLast110 = 160;

// Rising rings: age, y, size, image slot; records 0-8 set on frames 50-90.
constexpr int kRingWords110 = 4;
constexpr int kRings110 = 20;
constexpr int kRingFirst110 = 50, kRingEvery110 = 5;
struct Ring110 {
  int y, size, image;
};
constexpr Ring110 kRingRows110[9] = {{260, 14, 5}, {250, 12, 4}, {220, 20, 4}, {200, 16, 3}, {180, 18, 3},
                                     {150, 24, 2}, {140, 30, 2}, {132, 28, 1}, {160, 36, 1}};

}  // namespace spells_enemy110

CSpell110::CSpell110(CBattle* b) {
  using namespace spells_enemy110;
  fx::Setup(*this, b, "癒しの円環", kRow110);
  fx::ClearWork(*this, kRings110 * kRingWords110);
  fx::LoadImages(*this, {"img/Spell_Spell33_Graph0.png", "img/Spell_Spell33_Graph1.png",
                         "img/Spell_Spell33_Graph2.png", "img/Spell_Spell33_Graph3.png",
                         "img/Spell_Spell33_Graph4.png", "img/Spell_Spell33_Graph5.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル10"), fx::SoundM("-属性-水06"), "wav/warp01.wav", "wav/00.wav"});
}

int CSpell110::Play(int f) {
  using namespace spells_enemy110;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast110));
  if (f >= 30) {
    Add(128);
    // Ten degrees a frame, backwards, flat on the ground.
    fx::Quad(image[0], 225.0f, 320.0f, 290.0f, -0.17444445f * static_cast<float>(f), 1.0f, 0.33f);
  }
  const fx::Pool rings = fx::MakePool(*this, 0, kRingWords110, kRings110);
  if (fx::OnStep(f, kRingFirst110, kRingFirst110 + 8 * kRingEvery110, kRingEvery110)) {
    const int k = (f - kRingFirst110) / kRingEvery110;
    int* r = rings[k];
    r[0] = 1;
    r[1] = kRingRows110[k].y;
    r[2] = kRingRows110[k].size;
    r[3] = kRingRows110[k].image;
  }
  for (int k = 0; k < kRings110; ++k) {
    int* r = rings[k];
    const int age = r[0];
    if (age < 1) continue;
    Add(age <= 50 ? 12 * age : 255 - 15 * (age - 50));
    const float size = static_cast<float>(r[2]);
    fx::Quad(image[r[3]], 100.0f, 320.0f, static_cast<float>(r[1]), -0.3f * static_cast<float>(age), size / 10.0f,
             size / 30.0f);
    r[0] = age + 1;
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 50, {1, 2, 3});
  fx::CueEvery(*this, f, 60, 90, 10, {2});
  return fx::EndFrame(f, kLast110);
}

// ---- Spell 111: a falling blade -----------------------------------------------------------

namespace spells_enemy110 {

constexpr int kLast111 = 50;

}  // namespace spells_enemy110

CSpell111::CSpell111(CBattle* b) {
  fx::Setup(*this, b, "スラッシュ", spells_enemy110::kRow111);
  fx::LoadImages(*this, {"img/Spell_Spell111_Graph0.png", "img/Spell_Spell46_Graph0.png",
                         "img/Spell_Spell46_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundT("_slash003")});
}

int CSpell111::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy110::kLast111));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  fx::DrawFallingBlade(*this, f, p.x, 246, 0);
  if (f >= 34) fx::HitTrio(p.x, p.y, f - 34, image[1], image[2]);
  fx::Cue(*this, f, 30, {0});
  return fx::EndFrame(f, spells_enemy110::kLast111);
}

// ---- Spell 112: shadows rising under each member ------------------------------------------

namespace spells_enemy110 {

constexpr int kLast112 = 130;

// Shadows: age, party slot; record k set on frame 30 + 10 k when slot k stands.
constexpr int kShadowWords112 = 2;
constexpr int kShadows112 = 4;
constexpr int kShadowRise112 = 30;  // fades in until this age, then bursts

}  // namespace spells_enemy110

CSpell112::CSpell112(CBattle* b) {
  using namespace spells_enemy110;
  fx::Setup(*this, b, "影縛り", kRow112);
  fx::ClearWork(*this, kShadows112 * kShadowWords112);
  fx::LoadImages(*this, {"img/Spell_Spell12_Graph2.png", "img/Spell_Spell26_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇01"), fx::SoundT("_bom001"), fx::SoundT("_hit004"),
                         fx::SoundT("_hit004")});
}

int CSpell112::Play(int f) {
  using namespace spells_enemy110;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast112));
  const fx::Pool shadows = fx::MakePool(*this, 0, kShadowWords112, kShadows112);
  if (fx::OnStep(f, 30, 60, 10)) {
    const int k = (f - 30) / 10;
    if (fx::FrontHolds(*this, k)) {
      shadows[k][0] = 1;
      shadows[k][1] = k;
    }
  }
  for (int k = 0; k < kShadows112; ++k) {
    int* r = shadows[k];
    const int age = r[0];
    if (age < 1) continue;
    const ScreenPos p = fx::PartyPoint(r[1], 242, 114, 426);
    fx::Alpha(age < kShadowRise112 ? 8 * age : 255 - 8 * (age - kShadowRise112));
    fx::Tint(0, 0, 0);  // a black silhouette
    Rot(p.x, p.y, 1.0, 0.0, image[0]);
    fx::Untint();
    if (age >= kShadowRise112) {
      const int s = age - kShadowRise112;
      Add(255 - 12 * s);
      Rot(p.x, p.y, 0.4 + 0.3 * s, 0.0, image[1]);
    }
    r[0] = age + 1;
  }
  if (f >= 60 && f <= 99) fx::Flash(*this, 128 - 15 * ((f - 60) % 10), 0);
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 50, 80, 10, {1, 2, 3});
  return fx::EndFrame(f, kLast112);
}

// ---- Spell 113: a poisonous mist over the party -------------------------------------------

namespace spells_enemy110 {

constexpr int kLast113 = 140;

// Mist: age, drift (1 to the left), x, y; four spawns a frame on 30-79.
constexpr int kMistWords113 = 4;
constexpr int kMists113 = 1000;
constexpr int kMistLife113 = 59;
constexpr int kPoisonPerLevel113 = 15;

}  // namespace spells_enemy110

CSpell113::CSpell113(CBattle* b) {
  using namespace spells_enemy110;
  fx::Setup(*this, b, "怪しい霧", kRow113);
  poison = kPoisonPerLevel113 * fx::CasterEnemyLevel(*this);
  fx::ClearWork(*this, kMists113 * kMistWords113);
  fx::LoadImages(*this, {"img/Spell_Spell113_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル02"), fx::SoundM("-マジカル15")});
}

int CSpell113::Play(int f) {
  using namespace spells_enemy110;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast113));
  const fx::Pool mist = fx::MakePool(*this, 0, kMistWords113, kMists113);
  if (f >= 30 && f <= 79) {
    for (int i = 0; i < 4; ++i) {
      int* r = mist.SpawnFirstFree();
      if (r == nullptr) break;
      r[1] = RandomUpTo(1) == 1 ? 1 : 0;
      r[2] = RandomUpTo(560) + 40;
      r[3] = RandomUpTo(140) + 320;
    }
  }
  for (int k = 0; k < kMists113; ++k) {
    int* r = mist[k];
    const int age = r[0];
    if (age < 1 || age > kMistLife113) continue;
    Add(age < 30 ? 3 * age : 90 - 3 * (age - 30));
    Rot(r[2], r[3], 2.0, 0.0, image[0]);
    r[2] += r[1] == 1 ? -2 : 2;
    r[0] = age + 1;
  }
  fx::Cue(*this, f, 30, {0, 1});
  return fx::EndFrame(f, kLast113);
}

// ---- Spell 114: hail onto one member ------------------------------------------------------

namespace spells_enemy110 {

constexpr int kLast114 = 120;

// Hail: age, dx, dy, picture slot; one spawn every fourth frame of 32-68.
constexpr int kHailWords114 = 4;
constexpr int kHails114 = 100;
constexpr int kHailFall114 = 30;   // falling while younger, then breaking
constexpr int kHailBreak114 = 50;  // gone from this age
constexpr fx::CellRect kHailCells114[6] = {{0, 0, 72, 76},  {73, 0, 39, 76},  {113, 0, 65, 76},
                                           {179, 0, 29, 76}, {209, 0, 30, 76}, {240, 0, 31, 76}};

}  // namespace spells_enemy110

CSpell114::CSpell114(CBattle* b) {
  using namespace spells_enemy110;
  fx::Setup(*this, b, "フリーズレイン", kRow114);
  fx::ClearWork(*this, kHails114 * kHailWords114);
  fx::LoadImages(*this, {"img/Spell_Spell36_Graph1.png"});
  fx::AddCells(*this, 0, kHailCells114);
  fx::AddImages(*this, {"img/Spell_Spell10_Graph0.png", "img/Spell_Spell46_Graph2.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", fx::SoundM("-属性-風02"), "wav/氷破壊.wav", "wav/crash25r.wav"});
}

int CSpell114::Play(int f) {
  using namespace spells_enemy110;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast114));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  const fx::Pool hail = fx::MakePool(*this, 0, kHailWords114, kHails114);
  const bool spawn = f >= 30 && f <= 69 && f % 4 == 0;
  if (spawn) {
    if (int* r = hail.SpawnFirstFree()) {
      r[1] = fx::PlusMinus(40);
      r[2] = -200 + fx::PlusMinus(50);
      r[3] = RandomUpTo(5) + 1;
    }
  }
  for (int k = 0; k < kHails114; ++k) {
    int* r = hail[k];
    const int age = r[0];
    if (age < 1) continue;
    if (age < kHailFall114) {
      Add(12 * age);
      Rot(p.x + r[1], 12 * age + r[2] + 46, 0.8, 0.0, image[r[3]]);
      r[2] += age / 2;  // the fall speeds up
    } else if (age < kHailBreak114) {
      const int s = age - kHailFall114;
      Add(255 - 15 * s);
      Rot(p.x + r[1], r[2] + 406, 0.2 + 0.08 * s, 0.0, image[7]);
      Rot(p.x + r[1], r[2] + 406, 0.4 + 0.04 * s, 0.0, image[8]);
    }
    r[0] = age + 1;
  }
  if (spawn) {
    fx::Sound(*this, 0);
    fx::Sound(*this, 1);
  }
  fx::CueEvery(*this, f, 60, 88, 4, {2, 3});
  return fx::EndFrame(f, kLast114);
}

// ---- Spell 115: fireballs circling one member ---------------------------------------------

namespace spells_enemy110 {

constexpr int kLast115 = 140;

// A fireball turned about a pivot of its picture placed on the target, for
// forty frames from `first`: scale 1.2 - 0.02 (f - first), angle turn f + add.
struct Orbit115 {
  int first, cx, cy;
  double turn, add;
};
constexpr Orbit115 kOrbits115[3] = {{30, 160, 160, 0.2, 0.0}, {50, -100, -100, 0.2, 3.6}, {70, 180, 180, -0.2, 0.0}};
constexpr int kOrbitFrames115 = 40;

// Explosions: age, x, y; ten records scattered about each blast point on its
// frame. The blast glow stands at its own point for thirty frames.
constexpr int kBlastWords115 = 3;
constexpr int kBlasts115 = 100;
constexpr int kBlastLife115 = 40;
constexpr int kGlowFrames115 = 30;
struct Blast115 {
  int frame, dx, y, glowDx, glowY;
};
constexpr Blast115 kBlastRows115[3] = {{70, 40, 376, 40, 366}, {90, -40, 396, -40, 396}, {110, 30, 436, 30, 436}};

}  // namespace spells_enemy110

CSpell115::CSpell115(CBattle* b) {
  using namespace spells_enemy110;
  fx::Setup(*this, b, "ファイアボール", kRow115);
  fx::ClearWork(*this, kBlasts115 * kBlastWords115);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph5.png", "img/Spell_Spell21_Graph0.png",
                         "img/Spell_Spell0_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル26"), fx::SoundM("-マジカル27"), fx::SoundM("-爆発34"),
                         fx::SoundT("_hit003")});
}

int CSpell115::Play(int f) {
  using namespace spells_enemy110;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast115));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  for (const Orbit115& o : kOrbits115) {
    if (f < o.first || f >= o.first + kOrbitFrames115) continue;
    Add(255);
    fx::RotAt(p.x, p.y, o.cx, o.cy, 1.2 - 0.02 * (f - o.first), o.turn * f + o.add, image[0]);
  }
  const fx::Pool blasts = fx::MakePool(*this, 0, kBlastWords115, kBlasts115);
  for (int b = 0; b < 3; ++b) {
    if (f != kBlastRows115[b].frame) continue;
    for (int i = 0; i < 10; ++i) {
      int* r = blasts[10 * b + i];
      r[0] = 1;
      r[1] = p.x + kBlastRows115[b].dx + fx::PlusMinus(20);
      r[2] = kBlastRows115[b].y + fx::PlusMinus(20);
    }
  }
  if (f >= 30) {
    for (int k = 0; k < kBlasts115; ++k) {
      int* r = blasts[k];
      const int age = r[0];
      if (age < 1 || age > kBlastLife115) continue;
      Add(255 - 10 * age);
      Rot(r[1], r[2], 0.5 + 0.1 * age, 0.0, image[1]);
      Add(100 - 5 * age);
      Rot(r[1], r[2], 0.3 + 0.12 * age, 0.0, image[2]);
      r[0] = age + 1;
    }
  }
  for (const Blast115& b : kBlastRows115) {
    const int t = f - b.frame;
    if (t < 0 || t >= kGlowFrames115) continue;
    Add(255 - 10 * t);
    Rot(p.x + b.glowDx, b.glowY, 2 + 0.3 * t, 0.0, image[1]);
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 70, 110, 20, {2, 3});
  return fx::EndFrame(f, kLast115);
}

// ---- Spell 116: three icicles onto one member ---------------------------------------------

namespace spells_enemy110 {

constexpr int kLast116 = 108;

// The first icicle turns with the frame itself, the others from their start.
constexpr Icicle kIcicles116[3] = {
    {60, -50, 426, -2, -3, 0, -30, 426, -50, 426},
    {70, 0, 386, 1, -3, 40, 0, 386, 0, 386},
    {80, 40, 436, 4, -1, 50, 30, 426, 40, 436},
};
constexpr int kShards116 = 30;
constexpr ShardRoll kShardRoll116 = {7, 10, 4, 8, 2};

}  // namespace spells_enemy110

CSpell116::CSpell116(CBattle* b) {
  using namespace spells_enemy110;
  fx::Setup(*this, b, "アイシクルランス", kRow116);
  fx::ClearWork(*this, kShards116 * kShardWords);
  fx::LoadImages(*this, {"img/Spell_Spell36_Graph0.png", "img/Spell_Spell36_Graph1.png"});
  fx::AddCells(*this, 1, kIceCells);
  fx::AddImages(*this, {"img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-水06"), "wav/water02.wav", "wav/氷破壊.wav"});
}

int CSpell116::Play(int f) {
  using namespace spells_enemy110;
  fx::DrawBackdrop(*this, f, fx::LowDim());
  if (f >= 30) fx::Glow(*this, fx::DimLevel(fx::LowDim(), f), 0, 0, 255);
  const int x = fx::TargetPartyPoint(*this).x;
  const fx::Pool shards = fx::MakePool(*this, 0, kShardWords, kShards116);
  // Shards first: the ones a hit sets now show from the next frame.
  DrawShards(*this, shards, f, 0.8, 0.1, false);
  for (const Icicle& c : kIcicles116) DrawIcicle(*this, f, x, c, 2.0, -0.04, 0);
  for (const Icicle& c : kIcicles116) DrawBurst(*this, f, x, c, 8);
  for (int k = 0; k < 3; ++k) {
    const Icicle& c = kIcicles116[k];
    if (f == c.impact) BreakIntoShards(shards, kShardsPerBreak * k, x + c.px, c.py, kShardRoll116);
  }
  for (const Icicle& c : kIcicles116) BurstFlash(*this, f, c.impact);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 46, {0, 1});
  fx::Cue(*this, f, 62, {0, 1});
  fx::CueEvery(*this, f, 60, 92, 16, {2});
  return fx::EndFrame(f, kLast116);
}

// ---- Spell 117: icicles flying out of a blizzard ------------------------------------------

namespace spells_enemy110 {

constexpr int kLast117 = 134;

// Blizzard rings: age, angle in degrees; one every eighth frame from 30.
constexpr int kRingBase117 = 800, kRingWords117 = 2, kRings117 = 20;
constexpr int kRingEvery117 = 8;

// Each leaves the centre (320, 240) thirty frames before its burst; the
// third rises to (320, 210) but bursts 30 px below the centre.
constexpr Icicle kIcicles117[5] = {
    {80, 140, 270, 6, -1, 0, 140, 270, 140, 270},
    {88, 230, 150, 3, 3, 58, 230, 150, 230, 150},
    {96, 320, 210, 0, 1, 66, 320, 270, 320, 270},
    {104, 410, 390, -3, -5, 74, 410, 390, 410, 390},
    {112, 440, 300, -4, -2, 82, 440, 300, 440, 300},
};
constexpr int kShards117 = 100;
constexpr ShardRoll kShardRoll117 = {7, 15, 6, 12, 2};

}  // namespace spells_enemy110

CSpell117::CSpell117(CBattle* b) {
  using namespace spells_enemy110;
  fx::Setup(*this, b, "ブリザード", kRow117);
  fx::ClearWork(*this, kRingBase117 + kRings117 * kRingWords117);
  fx::LoadImages(*this, {"img/Spell_Spell37_Graph0.png", "img/Spell_Spell36_Graph1.png"});
  fx::AddCells(*this, 1, kIceCells);
  fx::AddImages(*this, {"img/Spell_Spell36_Graph0.png", "img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {"wav/風.wav", fx::SoundM("-属性-炎06"), "wav/water02.wav", fx::SoundM("-属性-水06"),
                         "wav/氷破壊.wav"});
}

int CSpell117::Play(int f) {
  using namespace spells_enemy110;
  fx::DrawBackdrop(*this, f, fx::LowDim());
  const fx::Pool rings = fx::MakePool(*this, kRingBase117, kRingWords117, kRings117);
  if (fx::OnStep(f, 30, kLast117, kRingEvery117)) {
    int* r = rings[(f - 30) / kRingEvery117];
    r[0] = 1;
    r[1] = RandomUpTo(360);
  }
  for (int k = 0; k < kRings117; ++k) {
    int* r = rings[k];
    const int age = r[0];
    if (age < 1) continue;
    Add(20 * age);
    Rot(320, 240, 0.1 + 0.15 * age, fx::Radians(r[1]), image[0]);
    r[0] = age + 1;
  }
  for (const Icicle& c : kIcicles117) DrawIcicle(*this, f, 0, c, 0.2, 0.06, 8);
  for (const Icicle& c : kIcicles117) DrawBurst(*this, f, 0, c, 9);
  const fx::Pool shards = fx::MakePool(*this, 0, kShardWords, kShards117);
  for (int k = 0; k < 5; ++k) {
    const Icicle& c = kIcicles117[k];
    if (f == c.impact) BreakIntoShards(shards, kShardsPerBreak * k, c.px, c.py, kShardRoll117);
  }
  DrawShards(*this, shards, f, 2.0, 0.1, false);
  for (const Icicle& c : kIcicles117) BurstFlash(*this, f, c.impact);
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 50, 98, 12, {2, 3});
  fx::CueEvery(*this, f, 80, 128, 12, {4});
  return fx::EndFrame(f, kLast117);
}

// ---- Spell 118: a diamond of crystals over the whole screen -------------------------------

namespace spells_enemy110 {

constexpr int kLast118 = 180;

// Crystals: age, x, y, angle in degrees. Ring k (the grid points k steps
// from the centre) appears on frame 60 + 4 k; each crystal shatters into
// six shards of its own (shards 6 i to 6 i + 5) once sixty frames old.
constexpr int kCrystalWords118 = 4;
constexpr int kCrystals118 = 100;
constexpr int kCrystalLife118 = 60;
constexpr int kCrystalRings118 = 7;
constexpr int kGrid118 = 80;
constexpr int kShardBase118 = 1000, kShards118 = 1000;
constexpr ShardRoll kShardRoll118 = {-1, 10, 4, 8, 4};

void SetCrystal(const fx::Pool& crystals, int* next, int dx, int dy) {
  int* r = crystals[(*next)++];
  r[0] = 1;
  r[1] = 320 + kGrid118 * dx;
  r[2] = 240 + kGrid118 * dy;
  r[3] = RandomUpTo(360);
}

// The ring's points in their order: the four tips, then the sides.
void SpawnCrystalRing(const fx::Pool& crystals, int k) {
  int next = k == 0 ? 0 : 1 + 2 * k * (k - 1);  // the crystals of the rings before
  if (k == 0) {
    SetCrystal(crystals, &next, 0, 0);
    return;
  }
  SetCrystal(crystals, &next, -k, 0);
  SetCrystal(crystals, &next, k, 0);
  SetCrystal(crystals, &next, 0, -k);
  SetCrystal(crystals, &next, 0, k);
  for (int j = 1; j < k; ++j) {
    SetCrystal(crystals, &next, -j, -(k - j));
    SetCrystal(crystals, &next, j, -(k - j));
    SetCrystal(crystals, &next, -j, k - j);
    SetCrystal(crystals, &next, j, k - j);
  }
}

}  // namespace spells_enemy110

CSpell118::CSpell118(CBattle* b) {
  using namespace spells_enemy110;
  fx::Setup(*this, b, "ダイヤモンドダスト", kRow118);
  fx::ClearWork(*this, kShardBase118 + kShards118 * kShardWords);
  fx::LoadImages(*this, {"img/Spell_Spell38_Graph0.png", "img/Spell_Spell10_Graph0.png",
                         "img/Spell_Spell37_Graph0.png", "img/Spell_Spell36_Graph1.png"});
  fx::AddCells(*this, 3, kIceCells);
  fx::LoadSounds(*this, {"wav/freeze04.wav", "wav/freeze02.wav", "wav/freeze01.wav", "wav/氷破壊.wav"});
}

int CSpell118::Play(int f) {
  using namespace spells_enemy110;
  if (f >= 50) fx::Glow(*this, f <= 57 ? 13 * (f - 49) : 128, 0, 0, 255);
  if (f >= 50) {
    Add(255);
    Rot(320, 240, 1.2 + 0.25 * (f - 49), 0.0, image[1]);
    Rot(320, 240, 0.55 * (f - 49), 0.0, image[1]);
  }
  if (f >= 58) {
    Add(255);
    Rot(320, 240, 0.5 * (f - 58), 0.0, image[2]);
    Rot(320, 240, 0.25 * (f - 58), 1.0, image[2]);
  }
  const fx::Pool crystals = fx::MakePool(*this, 0, kCrystalWords118, kCrystals118);
  const fx::Pool shards = fx::MakePool(*this, kShardBase118, kShardWords, kShards118);
  if (fx::OnStep(f, 60, 60 + 4 * (kCrystalRings118 - 1), 4)) SpawnCrystalRing(crystals, (f - 60) / 4);
  for (int i = 0; i < kCrystals118; ++i) {
    int* r = crystals[i];
    const int age = r[0];
    if (age < 1 || age > kCrystalLife118) continue;
    Add(20 * age);
    Rot(r[1], r[2], 1.0, fx::Radians(r[3]), image[0]);
    r[0] = age + 1;
    if (r[0] == kCrystalLife118 + 1) BreakIntoShards(shards, kShardsPerBreak * i, r[1], r[2], kShardRoll118);
  }
  DrawShards(*this, shards, f, 1.25, 0.1, true);
  if (f >= 58 && f <= 65) fx::Flash(*this, 128 - 17 * (f - 58), 1);
  if (f >= 120 && f <= 128) fx::Flash(*this, 255 - 30 * (f - 120), 1);
  fx::Cue(*this, f, 50, {0});
  fx::CueEvery(*this, f, 60, 76, 4, {1, 2});
  fx::CueEvery(*this, f, 120, 135, 5, {3});
  return fx::EndFrame(f, kLast118);
}

// ---- Spell 119: a wide slash and four hits ------------------------------------------------

namespace spells_enemy110 {

constexpr int kLast119 = 90;

// Hits: age, x, y; records 0-3 set on frames 60, 64, 68 and 72.
constexpr int kHitWords119 = 3;
constexpr int kHits119 = 10;

}  // namespace spells_enemy110

CSpell119::CSpell119(CBattle* b) {
  using namespace spells_enemy110;
  fx::Setup(*this, b, "ワイドスラッシュ", kRow119);
  fx::ClearWork(*this, kHits119 * kHitWords119);
  fx::LoadImages(*this, {"img/Spell_Spell46_Graph0.png", "img/Spell_Spell46_Graph1.png",
                         "img/Spell_Spell46_Graph2.png", "img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", "wav/warp01.wav", fx::SoundT("_metalhit000"),
                         fx::SoundT("_metalhit001"), fx::SoundT("_slash003")});
}

int CSpell119::Play(int f) {
  using namespace spells_enemy110;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast119));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  if (f >= 30 && f <= 40) {
    const int s = f - 30;
    Add(300 - 30 * s);
    fx::Stretch(p.x - 100 - 150 * s, 386 - s, p.x + 100 + 150 * s, 426 + s, image[1]);
    Rot(p.x, p.y, 0.4 + 0.1 * s, 0.0, image[3]);
    fx::Flash(*this, 128 - 14 * s, 1);
  }
  const fx::Pool hits = fx::MakePool(*this, 0, kHitWords119, kHits119);
  if (fx::OnStep(f, 60, 72, 4)) {
    int* r = hits[(f - 60) / 4];
    r[0] = 1;
    const int right = RandomUpTo(50);
    const int left = RandomUpTo(100);
    r[1] = p.x + 15 + right - left;
    const int down = RandomUpTo(50);
    const int up = RandomUpTo(100);
    r[2] = 421 + down - up;
  }
  for (int k = 0; k < kHits119; ++k) {
    int* r = hits[k];
    if (r[0] < 1) continue;
    fx::HitTrio(r[1], r[2] + 8, r[0], image[0], image[2]);
    r[0] += 1;
  }
  if (f >= 60 && f <= 75) fx::Flash(*this, 128 - 24 * ((f - 60) % 4), 1);
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::CueEvery(*this, f, 64, 72, 4, {3, 4});
  return fx::EndFrame(f, kLast119);
}
