/*
 * Builds and plays the spells 256 to 263, each from a constant row of battle values, a constructor
 * that loads its media and a Play driven by the frame number. Constructors run Setup first and
 * then adjust fields or clear the work words. Play draws the frame, triggers sounds and returns
 * the result of fx::EndFrame. Particles live in the spell's work words between calls and are
 * spawned on exact frames, so frames have to arrive in order without gaps. Spells 257 to 259
 * borrow their pictures from shared functions, and 257 and 262 also change party state on their
 * last frame.
 */
#include "spells/spells_char31.h"

#include <cmath>

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/battle_changes.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/party_glows.h"
#include "spells/spells_boss388.h"

using fx::Add;
using fx::Rot;

namespace spells_char31 {

// Rows are compile-time constants, so anything that depends on the state of the battle, like the
// TP condition of spell 257, has to be applied in a constructor after Setup.
constexpr fx::Row kRow256 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 52, .attackRate = 200, .defenseRate = 25,
                             .power = 100, .multiplier = 175, .accuracy = 125, .gaugeAfter = 4800};
// Its status stage and modifiers only when the caster has TP (the constructor).
constexpr fx::Row kRow257 = {.scope = ScopeAll, .spCost = 188, .power = 100, .multiplier = 100, .accuracy = 9999999};
constexpr fx::Row kRow258 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 88, .attackRate = 200, .defenseRate = 50,
                             .power = 100, .multiplier = 200, .accuracy = 200, .element = ElementNature,
                             .gaugeAfter = 3000};
constexpr fx::Row kRow259 = {.targetSide = SideOpposing, .scope = ScopeSpread, .spCost = 88, .attackRate = 150, .magicRate = 150,
                             .defenseRate = 50, .spiritRate = 50, .power = 100, .multiplier = 250, .accuracy = 200,
                             .element = ElementMagic, .gaugeAfter = 3000};
constexpr fx::Row kRow260 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 132, .attackRate = 150, .magicRate = 150,
                             .defenseRate = 50, .spiritRate = 50, .power = 100, .multiplier = 200, .accuracy = 300,
                             .gaugeAfter = 2000};
constexpr fx::Row kRow261 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 60, .magicRate = 50, .power = 100,
                             .multiplier = 100, .accuracy = 200, .statusPhase = 1, .paralysis = 120,
                             .buff = fx::Buffs({{BuffAgility, -100}})};
// The play also halves the other front gauges on its last frame.
constexpr fx::Row kRow262 = {
    .scope = ScopeAll, .spCost = 124, .magicRate = 50, .power = 100, .multiplier = 100, .accuracy = 99999999,
    .statusPhase = 1, .buff = fx::Buffs({{BuffAttack, 75}, {BuffDefense, 75}, {BuffMagic, 75}, {BuffSpirit, 75}})};
constexpr fx::Row kRow263 = {
    .targetSide = SideOpposing, .scope = ScopeAll, .spCost = 88, .accuracy = 200, .statusPhase = 1,
    .buff = fx::Buffs({{BuffAttack, -100}, {BuffDefense, -100}, {BuffMagic, -100}, {BuffSpirit, -100}})};

}  // namespace spells_char31

// ---- Spell 256: a rosette of rings, crossed cuts and sparks on one enemy --------------------------

namespace spells_char31 {
// The cuts stop being drawn after frame 70, leaving the rosette, the widening rings and any
// remaining sparks for the last frames.
constexpr int kLast256 = 76;
constexpr fx::SparkRolls kSparkRolls256 = {24, 2, 15, 20};
}  // namespace spells_char31

CSpell256::CSpell256(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(256), spells_char31::kRow256);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell26_Graph0.png", "img/Spell_Spell48_Graph0.png",
                         "img/Spell_Spell44_Graph1.png", "img/Spell_Spell130_Graph1.png", "img/Spell_Spell9_Graph5.png"});
  fx::LoadSounds(*this, {fx::SoundT("_metalhit000"), fx::SoundM("-マジカル14"), fx::SoundT("_slash003"), "wav/warp02.wav"});
}

// Nothing but the backdrop and the spark call runs before frame 30; t counts from there and drives
// the sizes and strengths.
int CSpell256::Play(int f) {
  using namespace spells_char31;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast256));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  const int t = f - 30;
  if (f >= 30) {
    fx::DrawRosette(e.x, e.y, f, f - 50, image[5]);
    Add(255);
    Rot(e.x, e.y, 0.5 + 0.6 * t, 0.1 * f, image[4]);
    Rot(e.x, e.y, 0.5 + 0.8 * t, 0.1 * f, image[4]);
  }
  // The first cut's strength, 255 - 10 * t, passes below zero at t = 26, while its shrinking scale
  // is still 0.4. The light is thus spent before the scale reaches zero at t = 30.
  if (f >= 30 && f <= 70) {
    Add(255 - 10 * t);
    Rot(e.x, e.y, 3 - 0.1 * t, fx::Radians(90), image[1]);
    Add(200 - 12 * t);
    Rot(e.x, e.y, 3 + 0.1 * t, fx::Radians(-115), image[1]);
    Add(300 - 12 * t);
    Rot(e.x, e.y, 0.8 + 0.14 * t, 0.07 * t, image[2]);
    Rot(e.x, e.y, 1 + 0.15 * t, -0.07 * t, image[2]);
  }
  // The burst is seeded on this single frame, while the draw call below runs on every frame. Both
  // calls must be given the same place and count, or the drawing would look at other records than
  // those filled.
  if (f == 30) fx::SparkBurst(*this, 0, 0, fx::kBurstSparks, e.x, e.y, kSparkRolls256);
  fx::DrawBurstSparks(*this, 0, 0, fx::kBurstSparks, fx::kAnyAge, image[3]);
  // The flash starts at 80 and reaches 0 ten frames later, at frame 40.
  if (f >= 30) fx::Flash(*this, 80 - 8 * t, 1);
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast256);
}

// ---- Spell 257: puffs and sparks from the centre; the caster's TP is spent ----------------------

namespace spells_char31 {

// Tied to the shared drawing, so the TP is spent on the frame where that drawing ends.
constexpr int kLast257 = kCheerBurstsLast;

}  // namespace spells_char31

CSpell257::CSpell257(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(257), spells_char31::kRow257);
  // TP is tested when the spell is built but spent only on the last frame of Play, so the effect
  // is decided before the TP is gone. With no TP, statusPhase and the modifiers stay as Setup left
  // them.
  if (fx::Caster(*this).tp > 0) {
    statusPhase = 1;
    for (int k : {BuffAttack, BuffDefense, BuffMagic, BuffSpirit}) buff[k] = 100;
  }
  // The pictures come from the shared loader; the sounds are this spell's own, and the cue numbers
  // in Play index the list below.
  LoadCheerBursts(*this);
  fx::LoadSounds(*this, {fx::SoundM("-マジカル10"), fx::SoundM("-マジカル11"), fx::SoundM("-マジカル13"),
                         fx::SoundT("_sonic004"), fx::SoundT("_power000"), "wav/eco00_r.wav"});
}

int CSpell257::Play(int f) {
  DrawCheerBursts(*this, f);
  fx::Cue(*this, f, 30, {0, 2, 3, 4, 5});
  for (int at : {40, 50, 60}) fx::Cue(*this, f, at, {3, 4});
  // Spending waits for the last frame and happens whether or not the constructor granted the
  // modifiers; with TP already at 0 it changes nothing.
  if (f == spells_char31::kLast257) {
    const int slot = fx::ActorSlot(*this);
    // The formation entry is used as an index into chara, so a caster outside the front slots or
    // an empty slot must be stopped here first. The range test comes before the lookup for the
    // same reason.
    if (slot >= 0 && slot < kFrontSlots && battle->party->formation[slot] != kEmptySlot) {
      battle->party->chara[battle->party->formation[slot]]->tp = 0;
    }
  }
  return fx::EndFrame(f, spells_char31::kLast257);
}

// ---- Spell 258: green light and fluttering leaves over the enemies ------------------------------

namespace spells_char31 {

// Taken from the shared drawing, so EndFrame closes the spell on the frame where the veils finish.
constexpr int kLast258 = kGreenVeilsLast;

}  // namespace spells_char31

CSpell258::CSpell258(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(258), spells_char31::kRow258);
  // Pictures only are shared; the following call sets the sounds that the two cues in Play refer
  // to by position.
  LoadGreenVeils(*this);
  fx::LoadSounds(*this, {"wav/01.wav", "wav/power34.wav", fx::SoundT("_power000"), "wav/00.wav", "wav/warp01.wav",
                         "wav/warp02.wav"});
}

int CSpell258::Play(int f) {
  DrawGreenVeils(*this, f);
  fx::Cue(*this, f, 30, {0, 2});
  fx::Cue(*this, f, 50, {3, 4, 5});
  return fx::EndFrame(f, spells_char31::kLast258);
}

// ---- Spell 259: a bobbing column of stars and comets across the screen ---------------------------

namespace spells_char31 {

constexpr int kLast259 = kStarLancesLast;

}  // namespace spells_char31

CSpell259::CSpell259(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(259), spells_char31::kRow259);
  LoadStarLances(*this);
  fx::LoadSounds(*this, {fx::SoundT("_laser000"), fx::SoundT("_laser002"), "wav/shoot08.wav", "wav/warp02.wav",
                         "wav/warp01.wav"});
}

// The shared function draws the frame; this method adds the sounds and the end of the play.
int CSpell259::Play(int f) {
  DrawStarLances(*this, f);
  fx::Cue(*this, f, 30, {0, 1});
  // Passing f as both the current and the wanted frame makes the cue match whenever OnStep lets it
  // through, so one call sounds three effects on each step.
  if (fx::OnStep(f, 80, 110, 4)) fx::Cue(*this, f, f, {2, 3, 4});
  return fx::EndFrame(f, spells_char31::kLast259);
}

// ---- Spell 260: a widening seal, swaying lights and rising dark streaks -------------------------

namespace spells_char31 {

constexpr int kLast260 = 150;
// Lights are records 0-13 of seven words {age, x, y, phase, unused, radius,
// step}; dark streaks records 14-499 {age, x, y, low rise, high rise,
// width, picture}; glyphs {age, x, y, turn, size, picture} from work[3600].
constexpr int kRunWords = 7, kLights = 14, kRunEnd = 500, kGlyphBase260 = 3600, kGlyphs260 = 100;
// A streak of this picture is drawn with image 2 at a width of its own.
constexpr int kWideStreak = 3, kWideStreakWidth = 50;

// Takes the first record from 14 onward whose age is 0; the lights before it are never touched.
// When no record is free the call does nothing.
void StartDarkStreak(const fx::Pool& run, int f) {
  int* r = nullptr;
  for (int i = kLights; i < kRunEnd && r == nullptr; ++i)
    if (run[i][0] == 0) r = run[i];
  if (r == nullptr) return;
  // A random starting age staggers the streaks, some beginning already partly risen. A roll of 0
  // leaves the record free, so it is not drawn and a later call may fill it again.
  r[0] = RandomUpTo(10);
  // The spread widens with the frame: around 230 to 410 at frame 30, and about -40 to 680 at frame
  // 120, past both screen edges.
  r[1] = 320 + 3 * f - RandomUpTo(6 * f);
  r[2] = 480 - RandomUpTo(200);
  // The low rise is at most 16 and the high rise at least 17, so the top edge climbs faster than
  // the bottom one and the streak lengthens. With rises of 10 and 20, at age 5 it spans 50 to 100
  // above its start.
  r[3] = RandomUpTo(8) + 8;
  r[4] = RandomUpTo(10) + 17;
  r[5] = RandomUpTo(4) + 4;
  // A roll of 0 selects the wide streak; otherwise the value is 1 or 2 and decides which picture
  // is stretched.
  r[6] = RandomUpTo(7) == 0 ? kWideStreak : 1 + RandomUpTo(1);
}

}  // namespace spells_char31

CSpell260::CSpell260(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(260), spells_char31::kRow260);
  // StartDarkStreak recognises a free record by age 0, so the work words must be zero before the
  // first frame.
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell203_Graph3.png", "img/Spell_Spell16_Graph1.png", "img/Spell_Spell81_Graph3.png",
                         "img/Spell_Spell260_Graph0.png", "img/Spell_Spell346_Graph0.png", "img/Spell_Spell346_Graph1.png",
                         "img/Spell_Spell346_Graph2.png"});
  fx::LoadSounds(*this, {"wav/01.wav", fx::SoundM("-マジカル15"), fx::SoundT("_sonic004"), fx::SoundT("_mind001"),
                         "wav/power07.wav", "wav/00.wav", fx::SoundM("-マジカル13")});
}

int CSpell260::Play(int f) {
  using namespace spells_char31;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast260));
  const int t = f - 30;
  // The seal widens from scale 0.3 to 5.06 at frame 149. Its height is a quarter of its width,
  // which makes it lie flat like a ring on the floor.
  if (f >= 30 && f <= 149) {
    const float d = 0.3f + 0.04f * static_cast<float>(t);
    Add(4 * t);
    fx::Quad(image[3], 200.0f, 320.0f, 300.0f, 0.18f * static_cast<float>(f), d, d * 0.25f);
  }
  const fx::Pool run = fx::MakePool(*this, 0, kRunWords, kRunEnd);
  // The 14 lights are placed once, 20 degrees apart in phase, so they swing one after another
  // rather than together.
  if (f == 30) {
    for (int k = 0; k < kLights; ++k) {
      int* r = run[k];
      r[0] = 1;
      r[1] = static_cast<int>(320 + 120 * std::cos(fx::Radians(20 * k)));
      r[2] = 480;
      r[3] = 20 * k;
      r[4] = 0;
      r[5] = 120;
      // The radius loses 4 a step, reaching 0 after 30 steps and then turning negative. A negative
      // radius mirrors the swing, so the lights close in on the centre and then spread out again.
      r[6] = -4;
    }
  }
  for (int k = 0; k < kLights; ++k) {
    int* r = run[k];
    const int a = r[0];
    if (a < 1) continue;
    // The strength stays above 255 through frame 124, then drops by 10 a frame to 0 on frame 150,
    // the last one.
    Add(1500 - 10 * f);
    // The size holds at 1.5 until age 70, reached on frame 99, and grows by 0.1 a frame from there
    // without a jump.
    Rot(r[1], r[2], a < 70 ? 1.5 : 1.5 + 0.1 * (a - 70), 1.57, image[0]);
    r[0] = a + 1;
    // The new position is computed after drawing, so it shows on the next frame. Height stays
    // fixed; the lights sway sideways only.
    r[1] = static_cast<int>(320 + r[5] * std::cos(fx::Radians(r[3])));
    r[3] += 8;
    r[5] += r[6];
  }
  // Six calls on 91 frames make 546 attempts for 486 records. Streaks are not given back, so once
  // the records are used up the remaining calls have no effect.
  if (f >= 30 && f <= 120) {
    for (int k = 0; k < 6; ++k) StartDarkStreak(run, f);
  }
  if (f >= 30 && f <= 149) {
    for (int i = kLights; i < kRunEnd; ++i) {
      int* r = run[i];
      const int a = r[0];
      if (a < 1) continue;
      // Streaks darken what lies beneath them, and the strength falls by 10 with each age, passing
      // below zero at age 26.
      fx::Sub(255 - 10 * a);
      const bool wide = r[6] == kWideStreak;
      fx::Stretch(r[1], r[2] - r[4] * a, r[1] + (wide ? kWideStreakWidth : r[5]), r[2] - r[3] * a,
                  r[6] == 1 ? image[1] : image[2]);
      r[0] = a + 1;
    }
    // Leaves the subtracting mode, which would otherwise carry over to whatever is drawn next.
    fx::None();
  }
  // Lights and streaks fill words 0 to 3499 and the glyphs 3600 to 4199. Adding records to the
  // first pool beyond 514 would run into the glyphs.
  const fx::Pool glyphs = fx::MakePool(*this, kGlyphBase260, 6, kGlyphs260);
  if (f >= 30 && f <= 90 && f % 2 == 0) fx::StartGlyph(glyphs, 4);
  fx::DrawGlyphs(*this, glyphs, image[6]);
  if (f >= 130) fx::Flash(*this, 13 * (f - 130), 1);
  fx::Cue(*this, f, 30, {0, 1, 2});
  // The condition already picks the frames, so the sound is played directly: on even frames from
  // 30 to 116, 44 times in all.
  if (f >= 30 && f <= 116 && f % 2 == 0) fx::Sound(*this, 3);
  fx::CueEvery(*this, f, 30, 85, 5, {0});
  fx::Cue(*this, f, 50, {5});
  fx::Cue(*this, f, 100, {6});
  return fx::EndFrame(f, kLast260);
}

// ---- Spell 261: a turning picture with a trail of afterimages -----------------------------------

namespace spells_char31 {
constexpr int kLast261 = 110;
constexpr int kTrail261 = 20;
}  // namespace spells_char31

CSpell261::CSpell261(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(261), spells_char31::kRow261);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img2/Spell_Spell261_Graph0.png", "img/Spell_Spell16_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル26"), fx::SoundT("_power000"), "wav/power07.wav", "wav/noise15.wav"});
}

// Here work holds plain angles in degrees rather than a pool: word 0 belongs to the leading
// picture and words 1 to 19 to the copies trailing it.
int CSpell261::Play(int f) {
  using namespace spells_char31;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast261));
  if (f == 30) {
    // Copies start 6 degrees apart, the same as the leader's first step below, so the trail
    // already looks as if it had been turning.
    for (int i = 0; i < kTrail261; ++i) work[i] = -6 * i;
  }
  if (f >= 30) {
    // Oldest first; each copy then takes the angle the next newer one had.
    for (int i = kTrail261 - 1; i >= 0; --i) {
      // The leader is drawn at 200 and each older copy 10 weaker, down to 10 for the last.
      Add(200 - 10 * i);
      Rot(320, 240, 1.5, fx::Radians(work[i]), image[0]);
      if (i > 0) {
        // Running from high index to low keeps the newer angle intact until it has been copied;
        // the other direction would spread word 0 over the whole trail at once.
        work[i] = work[i - 1];
      } else {
        // Integer division makes the turn slow in steps: 6 degrees at frame 30, 5 from frame 31, 1
        // down to frame 80 and 0 from 81 to 99, when the copies close up on the leader. It then
        // reverses, by -1 from frame 100 and -2 at frame 110.
        work[0] += (90 - f) / 10;
      }
    }
  }
  if (f >= 90) fx::Flash(*this, 12 * (f - 90), 1);
  fx::Cue(*this, f, 30, {0, 2, 3});
  fx::Cue(*this, f, 90, {1});
  return fx::EndFrame(f, kLast261);
}

// ---- Spell 262: sparks rising and glows drifting; the other front gauges halve -------------------

namespace spells_char31 {

// The sparks take words 0 to 1799 and the glows 2000 to 2399, so there is room for 33 more sparks
// before the pools would meet.
constexpr int kLast262 = 120;
// Sparks {age, x, y, dx, dy, size}; glows {age, x, dx, size}.
constexpr int kSparkWords262 = 6, kSparks262 = 300, kGlowBase262 = 2000, kGlowWords262 = 4, kGlows262 = 100;

}  // namespace spells_char31

CSpell262::CSpell262(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(262), spells_char31::kRow262);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell382_Graph3.png"});
  fx::LoadSounds(*this, {"wav/eco00_r.wav", fx::SoundM("-マジカル09"), fx::SoundM("-マジカル10"), fx::SoundM("-マジカル13")});
}

int CSpell262::Play(int f) {
  using namespace spells_char31;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast262));
  const fx::Pool sparks = fx::MakePool(*this, 0, kSparkWords262, kSparks262);
  // Two sparks on each of 50 frames make 100, a third of the pool. They start at y = 540, below
  // the visible area, and climb into view.
  if (f >= 30 && f <= 79) {
    for (int k = 0; k < 2; ++k) {
      int* r = sparks.SpawnFirstFree();
      if (r == nullptr) break;
      r[1] = RandomUpTo(640);
      r[2] = 540;
      r[3] = 2 - RandomUpTo(4);
      r[4] = -4 - RandomUpTo(6);
      r[5] = RandomUpTo(180) + 20;
    }
  }
  for (int i = 0; i < kSparks262; ++i) {
    int* r = sparks[i];
    const int a = r[0];
    if (a < 1) continue;
    // Sparks are not retired: the strength is last above zero at age 42, and later ages go on
    // being stepped.
    Add(255 - 6 * a);
    Rot(r[1], r[2], r[5] / 100.0, 0.0, image[0]);
    r[0] = a + 1;
    r[1] += r[3];
    r[2] += r[4];
  }
  const fx::Pool glows = fx::MakePool(*this, kGlowBase262, kGlowWords262, kGlows262);
  if (fx::OnStep(f, 30, 89, 3)) {
    if (int* r = glows.SpawnFirstFree()) {
      r[1] = RandomUpTo(640);
      r[2] = 4 - RandomUpTo(8);
      // A rolled drift of 0 becomes 1, so no glow hangs still.
      if (r[2] == 0) r[2] = 1;
      r[3] = RandomUpTo(500) + 100;
    }
  }
  for (int i = 0; i < kGlows262; ++i) {
    int* r = glows[i];
    const int a = r[0];
    if (a < 1) continue;
    // The glow brightens by 25 a frame to 225 at age 9, peaks at 255 at age 10 and then loses 6 a
    // frame, passing zero after age 52.
    Add(a < 10 ? 25 * a : 315 - 6 * a);
    Rot(r[1], 240, r[3] / 100.0, 0.0, image[1]);
    r[0] = a + 1;
    r[1] += r[2];
  }
  fx::Cue(*this, f, 30, {0, 2, 3});
  // Restricted to the last frame because halving on every frame would run the gauges down to
  // nothing. The caster's slot is left out, and an odd value rounds down, so 4001 becomes 2000.
  if (f == kLast262) {
    // Empty slots too: the gauge word is halved whoever stands there.
    for (int slot = 0; slot < kFrontSlots; ++slot)
      if (slot != battle->actorSlot) change::SetPartyGauge(*battle, slot, battle->partyGauge[slot] / 2);
  }
  return fx::EndFrame(f, kLast262);
}

// ---- Spell 263: three pictures meet in the centre and burst ---------------------------------------

namespace spells_char31 {

constexpr int kLast263 = 110;
// Burst {age, x, y, degrees, speed, size}.
constexpr int kBurstWords263 = 6, kBurst263 = 200;

}  // namespace spells_char31

CSpell263::CSpell263(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(263), spells_char31::kRow263);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell34_Graph0.png", "img/Spell_Spell3_Graph13.png",
                         "img/Spell_Spell243_Graph0.png", "img/Spell_Spell3_Graph1.png", "img/Spell_Spell3_Graph3.png",
                         "img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", "wav/warp01.wav", fx::SoundM("-属性-炎05"), "wav/バン.wav",
                         "wav/crash17.wav", fx::SoundT("_bom005")});
}

int CSpell263::Play(int f) {
  using namespace spells_char31;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast263));
  // The pictures start at (40, 360), (360, 0) and (520, 400). By t = 39 they are at (313, 243),
  // (321, 234) and (325, 244), close around the centre where the burst begins on the next frame.
  if (f >= 30 && f <= 69) {
    const int t = f - 30;
    const ScreenPos from[3] = {{40 + 7 * t, 360 - 3 * t}, {360 - t, 6 * t}, {520 - 5 * t, 400 - 4 * t}};
    Add(25 * t);
    for (int k = 0; k < 3; ++k) {
      // Drawn twice in the same place on purpose of brightness: with additive blending the second
      // pass adds the same light again.
      Rot(from[k].x, from[k].y, 4 - 0.06 * t, 0.0, image[k]);
      Rot(from[k].x, from[k].y, 4 - 0.06 * t, 0.0, image[k]);
    }
  }
  const fx::Pool burst = fx::MakePool(*this, 0, kBurstWords263, kBurst263);
  // Ten records on each of 11 frames make 110, which fits the pool of 200.
  if (f >= 70 && f <= 80) {
    for (int k = 0; k < 10; ++k) {
      int* r = burst.SpawnFirstFree();
      if (r == nullptr) break;
      r[1] = 320;
      r[2] = 240;
      r[3] = RandomUpTo(359);
      r[4] = RandomUpTo(8) + 2;
      r[5] = RandomUpTo(200) + 100;
    }
  }
  for (int i = 0; i < kBurst263; ++i) {
    int* r = burst[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(255 - 8 * a);
    Rot(r[1], r[2], r[5] / 100.0, 0.0, image[3]);
    r[0] = a + 1;
    // StepRecord is given nothing but the record, so the order of position, degrees and speed in
    // the words has to suit it; rearranging them here would break the motion.
    fx::StepRecord(r);
  }
  // Three pictures grow from the same scale at different rates, so they separate into nested
  // layers: at u = 10 the scales are 12.5, 8.5 and 4.5.
  if (f >= 70) {
    const int u = f - 70;
    Add(255);
    Rot(320, 240, 0.5 + 1.2 * u, 0.0, image[4]);
    Rot(320, 240, 0.5 + 0.8 * u, 0.0, image[5]);
    Rot(320, 240, 0.5 + 0.4 * u, 0.0, image[6]);
    // The flash falls from 200 at frame 70 to 0 at frame 90.
    fx::Flash(*this, 200 - 10 * u, 1);
  }
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::Cue(*this, f, 70, {3, 4, 5});
  return fx::EndFrame(f, kLast263);
}
