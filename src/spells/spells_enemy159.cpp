/*
 * Defines ten enemy spells, each pairing a constant table of battle numbers with an animation
 * computed frame by frame. A constructor first ties the spell to its battle, name and row through
 * Setup, then loads the pictures and sounds that Play refers to by load order. Play draws one
 * frame, fires the sounds due on it and passes on EndFrame's result. Many shapes are pure formulas
 * of the frame number, but bursts, sparks and petals are records in the spell's work memory that
 * age as they are drawn. Those spells therefore need Play called once for each frame, in order,
 * since records start on exact frames.
 */
#include "spells/spells_enemy159.h"

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

using fx::Add;
using fx::Rot;

namespace spells_enemy159 {

// targetSide is left at its default, which is how the blessing reaches an ally; the rows aimed at
// the party name SideOpposing.
constexpr fx::Row kRow159 = {.scope = ScopeOne, .accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 200}}), .gaugeAfter = 5000};
constexpr fx::Row kRow160 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 140,
                             .accuracy = 9999999, .statusPhase = 1, .paralysis = 40,
                             .gaugeAfter = 4000};
// The row carries no poison amount, because that depends on the caster's level and so cannot be a
// constant; the constructor fills it in. Row 162 works the same way.
constexpr fx::Row kRow161 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .statusPhase = 1, .gaugeAfter = 4500};
constexpr fx::Row kRow162 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 50,
                             .defenseRate = 50, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .statusPhase = 1, .element = ElementNature,
                             .gaugeAfter = 4000};
constexpr fx::Row kRow163 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100,
                             .defenseRate = 20, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .gaugeAfter = 4500};
constexpr fx::Row kRow164 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 175,
                             .accuracy = 9999999, .gaugeAfter = 3500};
constexpr fx::Row kRow165 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 60,
                             .defenseRate = 50, .power = 100, .multiplier = 150,
                             .accuracy = 9999999, .statusPhase = 1, .paralysis = 400,
                             .gaugeAfter = 4000};
// The caster spends its whole turn: its gauge is left empty.
constexpr fx::Row kRow166 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 30,
                             .spiritRate = 50, .power = 100, .multiplier = 100,
                             .accuracy = 9999999};
constexpr fx::Row kRow167 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 50,
                             .defenseRate = 50, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .statusPhase = 1, .paralysis = 128,
                             .element = ElementNature, .gaugeAfter = 4000};
constexpr fx::Row kRow168 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 115,
                             .spiritRate = 50, .power = 100, .multiplier = 125, .accuracy = 9999999,
                             .element = ElementNature, .gaugeAfter = 4000};

// The sparks of these spells: 300 records of fx::kBurstWords.
constexpr int kSparks = 300;

}  // namespace spells_enemy159

// ---- Spell 159: a blessing of defence on an ally --------------------------------------------

CSpell159::CSpell159(CBattle* b) {
  fx::Setup(*this, b, "守りの加護", spells_enemy159::kRow159);
  fx::LoadImages(*this, {"img/Spell_Spell47_Graph3.png", "img/Spell_Spell67_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル27"), fx::SoundM("-マジカル13"), fx::SoundT("_coin000")});
}

// DrawBlessing gets only the spell and the frame, so the pictures must stay in the slots the
// constructor gave them. Spell 151 shares the same drawing and length.
int CSpell159::Play(int f) {
  fx::DrawBlessing(*this, f);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 60, {2});
  return fx::EndFrame(f, fx::kBlessingLast);
}

// ---- Spell 160: a numbing blow closing on the target -------------------------------------

namespace spells_enemy159 {

constexpr int kLast160 = 90;
constexpr int kBlow160 = 50;

}  // namespace spells_enemy159

// No work memory is cleared here because Play keeps no records: each shape's size and strength
// come straight from the frame number.
CSpell160::CSpell160(CBattle* b) {
  fx::Setup(*this, b, "痺れ打ち", spells_enemy159::kRow160);
  fx::LoadImages(*this, {"img/Spell_Spell160_Graph0.png", "img/Spell_Spell144_Graph1.png",
                         "img/Spell_Spell0_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", "wav/warp01.wav", "wav/バン.wav"});
}

int CSpell160::Play(int f) {
  using namespace spells_enemy159;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast160));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  // Two copies close in on the target while brightening, the second held at a fixed turn of 1.0.
  // On the last frame, b = 19, their scales are 6.1 - 5.7 = 0.4 and 10.1 - 9.5 = 0.6, so both stay
  // positive; a later blow frame would need slower shrinking.
  if (f >= 30 && f < kBlow160) {
    const int b = f - 30;
    Add(15 * b);
    Rot(p.x, p.y, 6.1 - 0.3 * b, 0.0, image[1]);
    Add(9 * b);
    Rot(p.x, p.y, 10.1 - 0.5 * b, 1.0, image[1]);
  }
  // The main picture shrinks from scale 3 by 0.2 a frame, which would reach 1 exactly at the blow.
  // The branch below picks it up at scale 1, so the size does not jump.
  if (f >= 40 && f < kBlow160) {
    Add(20 * (f - 40));
    Rot(p.x, p.y, 3 - 0.2 * (f - 40), 0.0, image[0]);
  }
  if (f >= kBlow160) {
    const int u = f - kBlow160;
    // The two afterimages run out before the spell does: 255 - 8u falls below zero at u = 32 and
    // 255 - 7u at u = 37, against a last drawn u of 39.
    if (f < kLast160) {
      Add(255 - 8 * u);
      Rot(p.x, p.y, 1 + 0.08 * u, 0.0, image[0]);
      Add(255 - 7 * u);
      Rot(p.x, p.y, 1 + 0.01 * u, 0.0, image[0]);
    }
    // Both shock rings share one blend setting and differ only in speed. At u = 19 the strength is
    // down to 10 and the scales are about 17 and 28.
    if (u < 20) {
      Add(200 - 10 * u);
      Rot(p.x, p.y, 1 + 0.85 * u, 0.0, image[2]);
      Rot(p.x, p.y, 1 + 1.4 * u, 0.0, image[2]);
    }
    fx::Flash(*this, 150 - 15 * u, 1);
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, kBlow160, {2});
  return fx::EndFrame(f, kLast160);
}

// ---- Spell 161: two poisoned bites, each bursting into sparks -------------------------------

namespace spells_enemy159 {

constexpr int kLast161 = 70;
constexpr int kPoisonPerLevel161 = 20;

// Bursts: {age, x, y} at work[0-29]; sparks from work[100], thirty to a burst.
constexpr int kHitWords161 = 3, kHits161 = 10;
// Burst records take words 0-29, so starting the sparks at 100 leaves a gap. Raising kHits161
// above 33 would run the bursts into the sparks, as 34 x 3 = 102.
constexpr int kSparkBase161 = 100;
constexpr int kSparksPerHit161 = 30;
constexpr fx::SparkRolls kRolls161 = {12, 2, 15, 20};

}  // namespace spells_enemy159

CSpell161::CSpell161(CBattle* b) {
  using namespace spells_enemy159;
  // Setup comes first because it is the only call that hands the battle to the spell, and the
  // caster's level is looked up through the spell. A level 5 caster gives 20 x 5 = 100 poison.
  fx::Setup(*this, b, "毒牙", kRow161);
  // The caster's level when the spell is made, not when it lands.
  poison = kPoisonPerLevel161 * fx::CasterEnemyLevel(*this);
  // Clears both regions, the gap included. An age of zero marks a record as not started, so
  // leftovers from earlier use must not survive.
  fx::ClearWork(*this, kSparkBase161 + kSparks * fx::kBurstWords);
  fx::LoadImages(*this, {"img/Spell_Spell49_Graph0.png", "img/Spell_Spell49_Graph2.png",
                         "img/Spell_Spell81_Graph3.png"});
  fx::LoadSounds(*this, {"wav/saku06.wav", "wav/swing38.wav", "wav/noise15.wav", "wav/warp01.wav"});
}

int CSpell161::Play(int f) {
  using namespace spells_enemy159;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast161));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  const fx::Pool hits = fx::MakePool(*this, 0, kHitWords161, kHits161);
  if (f == 30) {
    int* r = hits[0];
    r[0] = 1;
    r[1] = p.x + 50 - RandomUpTo(100);
    r[2] = 446 - RandomUpTo(80);
    fx::SparkBurst(*this, kSparkBase161, 0, kSparksPerHit161, r[1], r[2], kRolls161);
  }
  // StartHit has to run before SparkBurst, which reads the burst's position back out of r[1] and
  // r[2]. The sparks go to records 30-59, so the first bite's sparks, still in flight, are not
  // overwritten.
  if (f == 40) {
    int* r = hits[1];
    fx::StartHit(r, p);
    fx::SparkBurst(*this, kSparkBase161, kSparksPerHit161, kSparksPerHit161, r[1], r[2], kRolls161);
  }
  fx::DrawHits(hits, fx::kHitLayers, image[0], image[1]);
  fx::DrawBurstSparks(*this, kSparkBase161, 0, kSparks, fx::kAnyAge, image[2]);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 40, {2, 3});
  return fx::EndFrame(f, kLast161);
}

// ---- Spells 162 and 167: sparks falling across the whole screen ----------------------------

namespace spells_enemy159 {

constexpr int kLast162 = 140;
constexpr int kPoisonPerLevel162 = 16;

// Two sparks a frame on frames 30-113, in records 2 (f - 30) and the next,
// from above the screen across its width.
void PlaySparkFall(CSpell& s, int f) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast162));
  const fx::Pool sparks = fx::MakePool(s, 0, fx::kBurstWords, kSparks);
  // The window covers 84 frames, so two sparks a frame use records 0-167 of the 300 and none is
  // used twice. Lengthening it past frame 179 would overrun the pool.
  if (f >= 30 && f <= 113) {
    for (int i = 0; i < 2; ++i) {
      int* r = sparks[2 * (f - 30) + i];
      // Fills by hand the same record layout that SparkBurst fills for the other spells, because
      // DrawBurstSparks reads these words; a change to that layout must be made here too.
      r[0] = 1;
      r[1] = 40 + RandomUpTo(560);
      r[2] = -20;
      r[3] = RandomUpTo(2) - 1;
      r[4] = 6 + RandomUpTo(6);
      r[5] = RandomUpTo(1);
      r[6] = 10 + RandomUpTo(14);
    }
  }
  fx::DrawBurstSparks(s, 0, 0, kSparks, fx::kAnyAge, s.image[0]);
  fx::Cue(s, f, 30, {0, 1, 2});
}

// Picture 1 is loaded with the sparks and never drawn.
void LoadSparkFall(CSpell& s, const char* spark, const char* sound) {
  // The caller's sound becomes number 2, which PlaySparkFall cues on frame 30 along with the two
  // common ones.
  fx::ClearWork(s, kSparks * fx::kBurstWords);
  fx::LoadImages(s, {spark, "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(s, {fx::SoundM("-属性-闇02"), fx::SoundM("-マジカル03"), sound});
}

}  // namespace spells_enemy159

CSpell162::CSpell162(CBattle* b) {
  using namespace spells_enemy159;
  fx::Setup(*this, b, "毒の雨", kRow162);
  // Poison grows with the caster's level as it stands when the spell is made: level 5 gives 16 x 5
  // = 80. It follows Setup, which gives the spell its battle.
  poison = kPoisonPerLevel162 * fx::CasterEnemyLevel(*this);
  LoadSparkFall(*this, "img/Spell_Spell81_Graph3.png", "wav/noise15.wav");
}

int CSpell162::Play(int f) {
  spells_enemy159::PlaySparkFall(*this, f);
  // Repeats the spell's own sound midway through the fall, on top of the shared cue at frame 30.
  fx::Cue(*this, f, 70, {2});
  return fx::EndFrame(f, spells_enemy159::kLast162);
}

// Needs nothing from the caster, unlike spell 162: its paralysis is a constant in the row.
CSpell167::CSpell167(CBattle* b) {
  fx::Setup(*this, b, "痺れ粉", spells_enemy159::kRow167);
  spells_enemy159::LoadSparkFall(*this, "img/Spell_Spell56_Graph0.png", "wav/noise11_b.wav");
}

int CSpell167::Play(int f) {
  spells_enemy159::PlaySparkFall(*this, f);
  return fx::EndFrame(f, spells_enemy159::kLast162);
}

// ---- Spell 163: seven bursts of claws about the target ------------------------------------

namespace spells_enemy159 {

constexpr int kLast163 = 80;

// Bursts: {age, x, y}, one every third frame of 30-48 in record (f - 30) / 2.
constexpr int kHitWords163 = 3, kHits163 = 10;
constexpr fx::Layer kLayers163[3] = {{300, 15, 0.05, 0.05, 0.1}, {300, 20, 0.05, 0.07, -0.1}, {300, 25, 0.1, 0.1, 0.0}};

}  // namespace spells_enemy159

CSpell163::CSpell163(CBattle* b) {
  using namespace spells_enemy159;
  fx::Setup(*this, b, "乱れ爪", kRow163);
  fx::ClearWork(*this, kHits163 * kHitWords163);
  fx::LoadImages(*this, {"img/Spell_Spell78_Graph0.png", "img/Spell_Spell46_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇01"), "wav/swing08_e.wav", "wav/swing08.wav"});
}

int CSpell163::Play(int f) {
  using namespace spells_enemy159;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast163));
  const int p = fx::TargetPartyPoint(*this).x;
  const fx::Pool hits = fx::MakePool(*this, 0, kHitWords163, kHits163);
  // The whole-number division gives records 0, 1, 3, 4, 6, 7 and 9 for frames 30, 33, 36, 39, 42,
  // 45 and 48. They are distinct and just fit the ten records, so a later last frame or a smaller
  // pool would write past the end.
  if (fx::OnStep(f, 30, 48, 3)) {
    int* r = hits[(f - 30) / 2];
    r[0] = 1;
    r[1] = p + 50 - RandomUpTo(100);
    r[2] = 456 - RandomUpTo(100);
  }
  fx::DrawHits(hits, kLayers163, image[0], image[1]);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 40, {2});
  fx::Cue(*this, f, 50, {1});
  return fx::EndFrame(f, kLast163);
}

// ---- Spells 164 and 165: a charged blow and its impact under the target -------------------

namespace spells_enemy159 {

constexpr int kLast164 = 120;
constexpr int kImpact164 = 85;
// Shared by spells 164 and 165, whose impacts at frames 85 and 60 both leave room for 30 frames
// before the end. The glow is nearly out by then: 255 - 8 x 29 = 23.
constexpr int kImpactFrames = 30;

// The impact at age u under the member's panel x: a rising glow and two
// rings drawn twice each.
void DrawImpact(const CSpell& s, int x, int u) {
  // Both spells that call this must load the glow as picture 1 and the ring as picture 2. The
  // rings fade faster the faster they grow: at u = 10 the slow pair has scale 5 and strength 95,
  // the fast pair scale 9 and strength 5.
  Add(255 - 8 * u);
  Rot(x, 300, 0.5 + 0.2 * u, 0.0, s.image[1]);
  Add(255 - 16 * u);
  Rot(x, 426, 1 + 0.4 * u, 0.0, s.image[2]);
  Rot(x, 426, 1 + 0.4 * u, 0.0, s.image[2]);
  Add(255 - 25 * u);
  Rot(x, 426, 1 + 0.8 * u, 0.0, s.image[2]);
  Rot(x, 426, 1 + 0.8 * u, 0.0, s.image[2]);
}

// A flat square of picture 0 under the member, drawn twice.
void DrawSquare(const CSpell& s, int x, float angle, float sx, float sy) {
  // Sets no blend of its own, so the caller must choose one first; that one setting serves both
  // passes.
  for (int i = 0; i < 2; ++i) fx::Quad(s.image[0], 110.0f, static_cast<float>(x), 426.0f, angle, sx, sy);
}

}  // namespace spells_enemy159

CSpell164::CSpell164(CBattle* b) {
  fx::Setup(*this, b, "魔方陣撃", spells_enemy159::kRow164);
  fx::LoadImages(*this, {"img/Spell_Spell164_Graph0.png", "img/Spell_Spell5_Graph3.png",
                         "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_mind000"), fx::SoundT("_power001"), fx::SoundT("_laser000")});
}

int CSpell164::Play(int f) {
  using namespace spells_enemy159;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast164));
  const int p = fx::TargetPartyPoint(*this).x;
  // The squares stop turning at frame 70 and stay at full strength.
  if (f >= 30) {
    // The strength passes 255 at frame 49, so the square is fully lit well before it stops
    // turning.
    Add(14 * (f - 30));
    DrawSquare(*this, p, static_cast<float>(f < 70 ? 0.1 * (f - 30) : 0.0), 1.0f, 0.33f);
  }
  if (f >= 42) {
    // Strength and angle count from frame 40 although drawing starts at 42, so the larger square
    // first shows at 28 and already turned by -0.28. It turns against the smaller one, and 0.6 to
    // 1.8 keeps about the same flattening as 0.33 to 1.
    Add(14 * (f - 40));
    DrawSquare(*this, p, static_cast<float>(f < 70 ? 0.14 * (40 - f) : 0.0), 1.8f, 0.6f);
  }
  // Picture 0 closes in unflattened as the charge. The scale reaches 4.5 - 0.3 x 14 = 0.3 on frame
  // 84 and would be zero on 85, where the impact takes over.
  if (f >= 70 && f < kImpact164) {
    Add(14 * (f - 70));
    Rot(p, 426, 4.5 - 0.3 * (f - 70), 0.1 * f, image[0]);
  }
  if (f >= kImpact164) {
    const int u = f - kImpact164;
    if (u < kImpactFrames) DrawImpact(*this, p, u);
    fx::Flash(*this, 128 - 12 * u, 1);
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 65, {1});
  fx::Cue(*this, f, kImpact164, {2});
  return fx::EndFrame(f, kLast164);
}

namespace spells_enemy159 {

constexpr int kLast165 = 100;
constexpr int kImpact165 = 60;

}  // namespace spells_enemy159

CSpell165::CSpell165(CBattle* b) {
  fx::Setup(*this, b, "麻痺の一撃", spells_enemy159::kRow165);
  fx::LoadImages(*this, {"img/Spell_Spell12_Graph2.png", "img/Spell_Spell5_Graph3.png",
                         "img/Spell_Spell25_Graph1.png", "img/Spell_Spell11_Graph5.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇02"), fx::SoundT("_laser000"), "wav/warp01.wav"});
}

int CSpell165::Play(int f) {
  using namespace spells_enemy159;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast165));
  const int p = fx::TargetPartyPoint(*this).x;
  if (f >= 30) {
    // A black shadow cut out of the screen, and its rim in the same cut.
    const int s = f - 30;
    // The subtraction passes 255 at s = 26, frame 56, so the shadow is at its deepest just before
    // the impact at 60.
    fx::Sub(10 * s);
    fx::Tint(0, 0, 0);
    Rot(p, 426, 1.6 + 0.02 * s, 0.0, image[0]);
    // The black tint must come off before the rim is drawn, or it would colour the rim and
    // whatever follows. The subtractive blend stays in force for the rim.
    fx::Untint();
    Rot(p, 426, 1.6 + 0.01 * s, 0.0, image[3]);
  }
  // Drawn after the shadow so that the light lies over it; DrawImpact sets its own additive blend,
  // replacing the subtractive one.
  if (f >= kImpact165) {
    const int u = f - kImpact165;
    if (u < kImpactFrames) DrawImpact(*this, p, u);
    fx::Flash(*this, 120 - 8 * u, 1);
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, kImpact165, {1, 2});
  return fx::EndFrame(f, kLast165);
}

// ---- Spell 166: a curse bursting on each member in turn and emptying their SP --------------

namespace spells_enemy159 {

constexpr int kLast166 = 140;
constexpr fx::SparkRolls kRolls166 = {24, 2, 10, 10};
constexpr int kSparkAge166 = 49;

// Front slot k's station starts on frame 30 + 20 k.
constexpr int StationStart(int k) { return 30 + 20 * k; }

}  // namespace spells_enemy159

CSpell166::CSpell166(CBattle* b) {
  fx::Setup(*this, b, "虚無の呪詛", spells_enemy159::kRow166);
  // Each front slot owns a block of kBurstSparks records, so kBurstSparks x kFrontSlots must stay
  // within the kSparks records cleared here.
  fx::ClearWork(*this, spells_enemy159::kSparks * fx::kBurstWords);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell143_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundT("_death000"), fx::SoundT("_death001"), fx::SoundT("_power001")});
}

int CSpell166::Play(int f) {
  using namespace spells_enemy159;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast166));
  // Starts sparks only on a station's exact first frame and only if the slot is held then. This
  // runs apart from the ring loop so that the sparks of all stations are drawn once, beneath the
  // rings.
  for (int k = 0; k < kFrontSlots; ++k) {
    if (f != StationStart(k) || !fx::FrontHolds(*this, k)) continue;
    const ScreenPos at = fx::PartyPoint(k);
    fx::SparkBurst(*this, 0, fx::kBurstSparks * k, fx::kBurstSparks, at.x, at.y, kRolls166);
  }
  fx::DrawBurstSparks(*this, 0, 0, kSparks, kSparkAge166, image[0]);
  for (int k = 0; k < kFrontSlots; ++k) {
    const int v = f - StationStart(k);
    if (v < 0 || !fx::FrontHolds(*this, k)) continue;
    const ScreenPos at = fx::PartyPoint(k);
    // A station's rings fade out at v = 51, so they overlap those of the next two stations. The
    // two copies turn opposite ways by f, not v, which keeps all stations turning in step.
    Add(255 - 5 * v);
    Rot(at.x, at.y, 0.2 + 0.05 * v, 0.1 * f, image[1]);
    Rot(at.x, at.y, 0.5 + 0.06 * v, -0.1 * f, image[1]);
    // The flash value reaches zero at v = 15, before the next station starts at v = 20, so each
    // member gets a separate flash.
    fx::Flash(*this, 120 - 8 * v, 1);
  }
  // Every station sounds, empty or not.
  for (int k = 0; k < kFrontSlots; ++k) fx::Cue(*this, f, StationStart(k), {0, 1, 2});
  // The SP loss is written straight to the characters, not through the row, and only on the final
  // frame; stopping the animation early would skip it. An empty slot gives a null pointer and is
  // passed over.
  if (f == kLast166) {
    // Alive or not, hit or not: every member standing in front loses all SP.
    for (int k = 0; k < kFrontSlots; ++k)
      if (CChara* c = fx::FrontChara(*this, k)) c->sp = 0;
  }
  return fx::EndFrame(f, kLast166);
}

// ---- Spell 168: petals spun about the screen's centre -------------------------------------

namespace spells_enemy159 {

constexpr int kLast168 = 152;

// Petals: {age, pivot x, pivot y, spin}, one a frame on frames 30-112 in
// the first free record; each is drawn turned about its own point of the
// picture for 80 frames, shrinking through nothing and growing back mirrored.
constexpr int kPetalWords168 = 4, kPetals168 = 100;
constexpr int kPetalLife168 = 80;

}  // namespace spells_enemy159

CSpell168::CSpell168(CBattle* b) {
  using namespace spells_enemy159;
  fx::Setup(*this, b, "花嵐", kRow168);
  fx::ClearWork(*this, kPetals168 * kPetalWords168);
  // Picture 1 is loaded and never drawn.
  fx::LoadImages(*this, {"img/Spell_Spell102_Graph0.png", "img/Spell_Spell5_Graph1.png"});
  fx::LoadSounds(*this, {"wav/00.wav", "wav/01.wav", "wav/02.wav", "wav/03.wav"});
}

int CSpell168::Play(int f) {
  using namespace spells_enemy159;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast168));
  const fx::Pool petals = fx::MakePool(*this, 0, kPetalWords168, kPetals168);
  // One petal a frame over 83 frames fits the 100 records even if none is reused. A full pool
  // would return null, and that frame's petal would simply be left out.
  if (f >= 30 && f <= 112) {
    if (int* r = petals.SpawnFirstFree()) {
      r[1] = fx::WithRandomSign(50 + RandomUpTo(50));
      r[2] = fx::WithRandomSign(50 + RandomUpTo(50));
      r[3] = fx::WithRandomSign(4 + RandomUpTo(4));
    }
  }
  for (int i = 0; i < kPetals168; ++i) {
    int* r = petals[i];
    const int age = r[0];
    if (age < 1 || age > kPetalLife168) continue;
    // Full strength holds to age 54, then fades to nothing at 80. The scale is 0.5 at age 10, zero
    // at age 20 and negative after that, which is what mirrors the petal as it grows to -3.
    Add(800 - 10 * age);
    // The pivot point of the picture is pinned to the screen's centre, so a petal whose pivot is
    // far off circles it widely. The spin is in degrees per frame of age: 6 at age 10 gives 60
    // degrees, converted to radians here.
    fx::RotAt(320, 240, r[1], r[2], 1 - 0.05 * age, fx::Radians(r[3] * age), image[0]);
    r[0] = age + 1;
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 60, {1});
  fx::Cue(*this, f, 130, {2, 3});
  return fx::EndFrame(f, kLast168);
}
