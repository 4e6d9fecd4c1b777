/*
 * Plays four spells frame by frame, each made of a constant fx::Row of battle numbers and a Play
 * driven by the frame number. A constructor passes the row to fx::Setup, clears the work area and
 * loads pictures and sounds in the slot order that Play indexes. What must survive between frames,
 * such as fragment positions, lives in records that fx::MakePool lays over the work area. Play
 * relies on getting each frame once, in ascending order, because one-off steps test for an exact
 * frame and records advance one step per call.
 */
#include "spells/spells_char23.h"

#include "battle/battle.h"
#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/party_glows.h"

using fx::Add;
using fx::Rot;

namespace spells_char23 {

// Designated initialisers must follow the order in which fx::Row declares its fields, and a field
// left out takes its default. kRow219 depends on that for its side, scope and gauge.
constexpr fx::Row kRow216 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 48, .attackRate = 200, .defenseRate = 50,
                             .power = 100, .multiplier = 225, .accuracy = 110, .element = ElementNature,
                             .gaugeAfter = 3000};
constexpr fx::Row kRow217 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 64, .attackRate = 150, .defenseRate = 50,
                             .power = 100, .multiplier = 350, .accuracy = 150, .element = ElementNature,
                             .gaugeAfter = 1000};
// The play may strip the target's raised modifiers before the damage.
constexpr fx::Row kRow218 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 76, .attackRate = 150, .defenseRate = 50,
                             .power = 100, .multiplier = 250, .accuracy = 999999, .element = ElementMagic,
                             .gaugeAfter = 3000};
// A stance on the caster itself (its own side, itself alone): hard and still,
// and unable to act or cast for a while; its gauge starts again from 0.
constexpr fx::Row kRow219 = {.spCost = 128, .accuracy = 999999, .statusPhase = 1, .paralysis = 200, .silence = 200,
                             .buff = fx::Buffs({{BuffDefense, 100}, {BuffSpirit, 100}, {BuffAgility, -100},
                                                {BuffEvasion, -100}})};

// ---- Spell 216: a block falls on the enemy and shatters --------------------------------------

constexpr int kLast216 = 80;
// The fall ends on the frame before this, and the fragments, bursts, fan, flash and second cue all
// count from it.
constexpr int kImpact216 = 50;
// Fragments {age, x, y, dx, rise, cell slot, size}.
constexpr int kPieceWords = 7, kPieces = 30, kPieceLife = 30;
// Entry i here and entry i of the fade table belong to the same part of the fan, so both tables
// must stay in step.
constexpr double kFanTurns216[8] = {0.01, -0.01, 0.014, -0.018, -0.01, -0.01, 0.014, 0.01};
constexpr int kFanFades216[8] = {20, 25, 22, 30, 20, 25, 22, 30};

}  // namespace spells_char23

CSpell216::CSpell216(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(216), spells_char23::kRow216);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell304_Graph0.png", "img/Spell_Spell304_Graph1.png"});
  static constexpr fx::CellRect kCells[] = {{0, 0, 100, 100},   {100, 0, 100, 100}, {200, 0, 100, 100},
                                            {300, 0, 100, 100}, {400, 0, 100, 100}, {500, 0, 100, 100}};
  // Slots follow load order: the two pictures take 0 and 1, the six cells 2-7, the next two
  // pictures 8 and 9. Play picks a fragment cell as 2 + RandomUpTo(5), so another cell or an
  // earlier picture would shift its indexes.
  fx::AddCells(*this, 1, kCells);
  fx::AddImages(*this, {"img/Spell_Spell0_Graph0.png", "img/Spell_Spell9_Graph5.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", "wav/warp01.wav", fx::SoundT("_bom001"), "wav/crash20_c.wav"});
}

int CSpell216::Play(int f) {
  using namespace spells_char23;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast216));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  if (f >= 30 && f < kImpact216) {
    // Drops 24 pixels a frame, from 540 above the target on frame 30 to 84 above it on frame 49.
    const int y = e.y - 540 + 24 * (f - 30);
    Add(255);
    Rot(e.x, y, 1.4, 0.0, image[0]);
    Add(100);
    Rot(e.x, y, 1.9, 0.0, image[0]);
  }
  const fx::Pool pieces = fx::MakePool(*this, 0, kPieceWords, kPieces);
  if (f == kImpact216) {
    for (int i = 0; i < kPieces; ++i) {
      int* r = pieces[i];
      // A random starting age makes the fragments vanish at different times, since age alone sets
      // their fade and their end.
      r[0] = 1 + RandomUpTo(7);
      r[1] = e.x;
      r[2] = e.y;
      r[3] = fx::WithRandomSign(RandomUpTo(16));
      r[4] = 4 + RandomUpTo(8);
      r[5] = 2 + RandomUpTo(5);
      r[6] = 5 + RandomUpTo(15);
    }
  }
  for (int i = 0; i < kPieces; ++i) {
    int* r = pieces[i];
    const int a = r[0];
    // Age 0 marks a record not yet launched and an age past kPieceLife a finished one, so before
    // the impact this skips the whole pool.
    if (a < 1 || a > kPieceLife) continue;
    // Stays above 255 until age 19, is 250 at age 20 and reaches 0 at age 30, so a fragment fades
    // only late in its life.
    Add(750 - 25 * a);
    Rot(r[1], r[2], r[6] / 10.0, 0.1 * f, image[r[5]]);
    r[0] = a + 1;
    r[1] += r[3];
    // Screen y grows downwards, so subtracting lifts the fragment. The rise loses 1 a frame, which
    // acts as gravity: a rise of 4 climbs 4, 3, 2, 1 and then falls.
    r[2] -= r[4];
    r[4] -= 1;
  }
  if (f >= kImpact216 && f <= kImpact216 + 9) {
    const int d = f - kImpact216;
    Add(255 - 15 * d);
    Rot(e.x, e.y, d + 0.2, 0.0, image[1]);
    Rot(e.x, e.y, d + 1.2, -2.0, image[1]);
    Rot(e.x, e.y, 3.5 * d + 0.2, 0.0, image[8]);
    Rot(e.x, e.y, 3.5 * d + 1.2, -2.0, image[8]);
  }
  if (f >= kImpact216) {
    const int d = f - kImpact216;
    int blends[8];
    for (int i = 0; i < 8; ++i) blends[i] = 400 - kFanFades216[i] * d;
    fx::DrawFan(e.x, e.y, 1.0, f, kFanTurns216, blends, image[9]);
    fx::Flash(*this, 100 - 10 * d, 1);
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, kImpact216, {2, 3});
  return fx::EndFrame(f, kLast216);
}

// ---- Spell 217: a light bursts at the centre, then blocks rise --------------------------------

namespace spells_char23 {

constexpr int kLast217 = 150;
// A block climbs from y0, beginning on frame start, then rests at y. The starts run from 90 to 114
// in threes, matching the cue steps in Play, so change both together.
struct Block217 {
  int start, x, y0, y, picture;
};
// The resting height is stored because it does not always continue the climb: the second block
// goes 720, 640, 560, 480, 400 and rests at 320, while the first jumps from 400 to 280.
constexpr Block217 kBlocks217[9] = {{90, 320, 720, 280, 0},  {93, 400, 720, 320, 1}, {96, 240, 840, 440, 2},
                                    {99, 460, 760, 360, 1},  {102, 180, 750, 350, 2}, {105, 520, 800, 400, 1},
                                    {108, 120, 750, 370, 2}, {111, 580, 740, 340, 1}, {114, 60, 820, 420, 2}};
constexpr int kBlockRise = 80, kBlockFrames = 5;

// The light sinking to `to` from 120 above it on frames 30-69, then resting,
// drawn `times` over at additive 8 (f - 30) to frame 89; then the two
// bursts of frames 70-90 and 75-95.
void SinkAndBurst(int f, ScreenPos to, int times, int light, int burst) {
  // On frame 69 the light is still 3 above its goal; it lands on frame 70, just as the first burst
  // opens.
  if (f >= 30 && f <= 89) {
    Add(8 * (f - 30));
    const int y = f <= 69 ? to.y - 120 + 3 * (f - 30) : to.y;
    for (int n = 0; n < times; ++n) Rot(to.x, y, 1.0, 0.0, light);
  }
  // Both bursts grow by 1 in scale per frame, so from frame 75 the second follows as a smaller
  // copy inside the first.
  for (int start : {70, 75}) {
    if (f < start || f > start + 20) continue;
    Add(255 - 20 * (f - start));
    Rot(to.x, to.y, 1 + (f - start), 0.0, burst);
  }
}

}  // namespace spells_char23

CSpell217::CSpell217(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(217), spells_char23::kRow217);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell305_Graph0.png", "img/Spell_Spell305_Graph1.png",
                         "img/Spell_Spell305_Graph2.png", "img/Spell_Spell3_Graph2.png", "img/Spell_Spell3_Graph3.png",
                         "img/Spell_Spell7_Graph2.png", "img/Spell_Spell0_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundT("_mind000"), fx::SoundT("_power000"), "wav/バン.wav", "wav/warp02.wav"});
}

int CSpell217::Play(int f) {
  using namespace spells_char23;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast217));
  SinkAndBurst(f, {320, 240}, 1, image[3], image[6]);
  if (f >= 90) {
    // One alpha serves all the blocks, so they fade together whatever their start: the last one
    // appears on frame 114 at 512 - 288 = 224.
    fx::Alpha(512 - 12 * (f - 90));
    for (const Block217& b : kBlocks217) {
      if (f < b.start) continue;
      const int y = f < b.start + kBlockFrames ? b.y0 - kBlockRise * (f - b.start) : b.y;
      Rot(b.x, y, 1.0, 0.0, image[b.picture]);
    }
    const int d = f - 90;
    Add(255 - 6 * d);
    Rot(320, 240, 0.2 + 0.8 * d, 0.0, image[4]);
    Rot(320, 240, 0.2 + 1.2 * d, 0.0, image[4]);
    Rot(320, 240, 5 - 0.12 * d, fx::Radians(90), image[5]);
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 70, {1});
  fx::CueEvery(*this, f, 90, 114, 3, {2, 3});
  return fx::EndFrame(f, kLast217);
}

// ---- Spell 218: a light sinks onto the enemy and strips its raises ---------------------------

namespace spells_char23 {

constexpr int kLast218 = 120;
// SinkAndBurst holds its resting light up to frame 89, so this burst takes over from it directly.
constexpr int kBurst218 = 90;
constexpr fx::SparkRolls kSparkRolls218 = {24, 2, 15, 20};
// Each raised stat modifier falls to 0 when a roll of R(99) comes under this.
constexpr int kStripChance = 40;

// Writes straight into the battle's enemy modifiers, so Play calls it on the last frame alone; a
// call on each frame would repeat the rolls. Values of 0 or below are left as they are.
void StripRaises(CSpell& s) {
  const int slot = fx::TargetSlot(s);
  for (int b = BuffAttack; b <= BuffEvasion; ++b) {
    // Rolled before the slot test, so a slot outside the enemy range uses up as many random
    // numbers as a valid one. A roll of 39 strips, 40 does not.
    const int roll = RandomUpTo(99);
    if (slot < 0 || slot >= kEnemySlots) continue;
    int& m = s.battle->enemyBuff[slot][b];
    if (roll < kStripChance && m > 0) m = 0;
  }
}

}  // namespace spells_char23

CSpell218::CSpell218(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(218), spells_char23::kRow218);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph4.png", "img/Spell_Spell49_Graph0.png",
                         "img/Spell_Spell306_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundT("_mind000"), fx::SoundT("_metalhit001"), "wav/01.wav"});
}

int CSpell218::Play(int f) {
  using namespace spells_char23;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast218));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  SinkAndBurst(f, e, 2, image[0], image[0]);
  const int d = f - kBurst218;
  if (f >= kBurst218) {
    Add(200 - 12 * d);
    Rot(e.x, e.y, 5 - 0.1 * d, fx::Radians(90), image[1]);
    Add(300 - 12 * d);
    Rot(e.x, e.y, 0.8 + 0.14 * d, 0.07 * d, image[2]);
    Add(300 - 12 * d);
    Rot(e.x, e.y, 1 + 0.15 * d, -0.07 * d, image[2]);
  }
  // Written before the draw call below, so the sparks already show on the burst frame.
  if (f == kBurst218) fx::SparkBurst(*this, 0, 0, fx::kBurstSparks, e.x, e.y, kSparkRolls218);
  fx::DrawBurstSparks(*this, 0, 0, fx::kBurstSparks, fx::kAnyAge, image[0]);
  // Kept apart from the block above so that this picture is drawn over the sparks. Its first copy
  // reaches 0 exactly on the last frame: 300 - 10 * 30.
  if (f >= kBurst218) {
    Add(300 - 10 * d);
    Rot(e.x, e.y, 1 + 0.03 * d, 0.0, image[3]);
    Add(300 - 20 * d);
    Rot(e.x, e.y, 1 + 0.1 * d, 0.0, image[3]);
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, kBurst218, {1, 2});
  if (f == kLast218) StripRaises(*this);
  return fx::EndFrame(f, kLast218);
}

// ---- Spell 219: a glow and sparkles on the caster ---------------------------------------------

namespace spells_char23 {

constexpr int kLast219 = 90;
// Sparkles {age, x, y, unused, degrees, growth, fade}.
constexpr int kSparkleWords = 7, kSparkles = 300, kSparkleLife = 19;

}  // namespace spells_char23

CSpell219::CSpell219(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(219), spells_char23::kRow219);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell307_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_power001"), "wav/warp01_a.wav", "wav/power36.wav"});
}

int CSpell219::Play(int f) {
  using namespace spells_char23;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast219));
  // The row leaves the target on the caster's own side, so the slot is looked up among the party
  // and not among the enemies.
  const ScreenPos p = fx::PartyPoint(fx::TargetSlot(*this));
  if (f >= 30) {
    Add(3 * (f - 30));
    Rot(p.x, p.y, 1 + 0.2 * (f - 30), 0.0, image[0]);
  }
  const fx::Pool sparkles = fx::MakePool(*this, 0, kSparkleWords, kSparkles);
  if (fx::OnStep(f, 30, 76, 2)) {
    // f - 30 gives each spawn a record of its own, the even ones from 0 to 46, so a new sparkle
    // never overwrites a live one.
    int* r = sparkles[f - 30];
    r[0] = 1;
    r[1] = p.x + RandomUpTo(200) - 100;
    r[2] = p.y + RandomUpTo(200) - 100;
    r[4] = RandomUpTo(359);
    r[5] = 2 + RandomUpTo(13);
    r[6] = 15 + RandomUpTo(15);
  }
  for (int i = 0; i < kSparkles; ++i) {
    int* r = sparkles[i];
    const int a = r[0];
    if (a < 1 || a > kSparkleLife) continue;
    Add(250 - a * r[6]);
    // Growth is in hundredths of scale per frame: growth 10 at age 5 gives 0.65.
    const double scale = a * r[5] / 100.0 + 0.15;
    Rot(r[1], r[2], scale, fx::Radians(r[4]), image[1]);
    // The repeated additive draw strengthens the sparkle's light.
    Rot(r[1], r[2], scale, fx::Radians(r[4]), image[1]);
    r[0] = a + 1;
  }
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 30, 60, 10, {1, 2});
  return fx::EndFrame(f, kLast219);
}
