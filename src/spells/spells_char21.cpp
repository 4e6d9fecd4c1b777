/*
 * Sets up five spells and draws them a frame at a time; 207 and 208 hand the whole frame to a
 * shared fx routine, while the others combine backdrop, drawing, sound cues and EndFrame here.
 * Each constructor applies a constexpr row first, then clears the work array and loads what Play
 * will draw and sound. The stat changes of 206, 208 and 210 sit in their rows, while 209 adds a
 * poison based on level at construction.
 */
#include "spells/spells_char21.h"

#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/party_glows.h"

using fx::Add;
using fx::Rot;

namespace spells_char21 {

// Puts one signed amount on six modifiers: spell 208 lowers them by 15 and spell 210 raises them
// by 40. Being constexpr, the lambda can be called inside the constexpr rows.
constexpr auto kSixStats = [](int delta) {
  return fx::Buffs({{BuffAttack, delta},
                    {BuffDefense, delta},
                    {BuffMagic, delta},
                    {BuffSpirit, delta},
                    {BuffAgility, delta},
                    {BuffEvasion, delta}});
};

constexpr fx::Row kRow206 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 56, .magicRate = 155, .spiritRate = 50,
                             .power = 100, .multiplier = 250, .accuracy = 160, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffSpirit, -35}}), .element = ElementMagic, .gaugeAfter = 3500};
constexpr fx::Row kRow207 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 56, .magicRate = 135, .spiritRate = 50,
                             .power = 100, .multiplier = 350, .accuracy = 132, .element = ElementMagic,
                             .gaugeAfter = 3500};
constexpr fx::Row kRow208 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 48, .magicRate = 200, .spiritRate = 50,
                             .power = 100, .multiplier = 200, .accuracy = 116, .statusPhase = 1,
                             .buff = kSixStats(-15), .element = ElementHeat, .gaugeAfter = 3000};
// The poison grows with the caster's level; the constructor sets it.
constexpr fx::Row kRow209 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 48, .magicRate = 100, .spiritRate = 50,
                             .power = 100, .multiplier = 200, .accuracy = 180, .statusPhase = 1,
                             .element = ElementNature, .gaugeAfter = 3000};
// All six stats up for the caster itself: its own side, itself alone.
constexpr fx::Row kRow210 = {.spCost = 72, .accuracy = 999999, .statusPhase = 1, .buff = kSixStats(40),
                             .gaugeAfter = 8400};

// ---- Spell 206: a red dim, a swelling glow and spreading rings -------------------------------

constexpr int kLast206 = 90;

// The gray screen under red, on the common law.
constexpr fx::Dim RedDim(int last) {
  // Starts from the standard dim so that only the screen and the tint differ; zeroing two channels
  // leaves just the first, red.
  fx::Dim d = fx::StandardDim(last);
  d.screen = fx::Screen::Gray;
  d.tint[1] = 0;
  d.tint[2] = 0;
  return d;
}

}  // namespace spells_char21

CSpell206::CSpell206(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(206), spells_char21::kRow206);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell192_Graph0.png", "img/Spell_Spell49_Graph11.png",
                         "img/Spell_Spell49_Graph2.png"});
  fx::LoadSounds(*this, {"wav/noise15.wav", fx::SoundM("-属性-闇02"), fx::SoundM("-属性-闇01")});
}

int CSpell206::Play(int f) {
  using namespace spells_char21;
  fx::DrawBackdrop(*this, f, RedDim(kLast206));
  if (f >= 30) {
    const int d = f - 30;
    // Steady at 128 to frame 70, then down by 7 a frame, leaving 2 at frame 88.
    Add(f <= 70 ? 128 : 128 - 7 * (f - 70));
    // One glow at three growth rates spreads apart: at frame 90 the sizes are 1.28, 1.52 and 2.0.
    Rot(320, 240, 0.8 + 0.008 * d, 0.0, image[0]);
    Rot(320, 240, 0.8 + 0.012 * d, 0.0, image[0]);
    Rot(320, 240, 0.8 + 0.02 * d, 0.0, image[0]);
    Add(20 * d);
    for (int j = 0; j < 10; ++j) {
      // Ring j waits until d reaches 5 * j, so the ten start on frames 30, 35 and so on to 75.
      // Each then grows by 0.5 a frame, which keeps neighbours 2.5 apart in size.
      if (d < 5 * j) continue;
      Rot(320, 240, 0.2 + 0.5 * (d - 5 * j), 0.0, image[1]);
    }
  }
  fx::PlayTurnedFlares(*this, f, 0, 30, 80, 320, 240, 150, 8, image[2]);
  fx::Cue(*this, f, 30, {0, 1, 2});
  // Marks rings 1 to 9 as they start; ring 0 has its sound in the cue at frame 30.
  fx::CueEvery(*this, f, 35, 75, 5, {2});
  return fx::EndFrame(f, kLast206);
}

// ---- Spell 207: six orbs trailing bubbles ----------------------------------------------------

namespace spells_char21 {

// Bubbles {age, x, y, size, hold, spare} from work[1000]; glow dots {age, x, y} from work[5000].
constexpr int kBubbleBase = 1000, kBubbleWords = 6;
// The bubbles have the 4000 words below this base, room for 666 records of six words.
constexpr int kDotBase = 5000;

}  // namespace spells_char21

CSpell207::CSpell207(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(207), spells_char21::kRow207);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell193_Graph0.png", "img/Spell_Spell193_Graph1.png",
                         "img/Spell_Spell21_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-炎08"), "wav/warp00.wav", "wav/power39.wav", "wav/don14.wav"});
}

int CSpell207::Play(int f) {
  using namespace spells_char21;
  // PlayOrbVolley also supplies the return value, so this spell only has to say where its records
  // lie in work.
  return fx::PlayOrbVolley(*this, f, {.bubbleBase = kBubbleBase, .bubbleWords = kBubbleWords, .emberBase = kDotBase,
                                      .bubbleBlend = 0});
}

// ---- Spell 208: rings close on the enemy, which bursts ---------------------------------------

CSpell208::CSpell208(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(208), spells_char21::kRow208);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadSealShatter(*this);
}

// Relies on what LoadSealShatter loaded in the constructor, so the two calls belong together. The
// enemy's point is looked up again on every frame.
int CSpell208::Play(int f) { return fx::PlaySealSpell(*this, f, fx::TargetEnemyPoint(*this), 0, 0); }

// ---- Spell 209: motes drifting over the screen -----------------------------------------------

namespace spells_char21 {

constexpr int kLast209 = 130;
constexpr int kPoisonFactor209 = 60;

}  // namespace spells_char21

CSpell209::CSpell209(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(209), spells_char21::kRow209);
  // Comes after Setup, the first call here to be given the battle. The level is read once, at
  // construction, because a constexpr row cannot know it.
  poison = fx::LevelScaledPoison(fx::CasterLevel(*this), spells_char21::kPoisonFactor209);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell34_Graph0.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル15"), "wav/noise15.wav"});
}

int CSpell209::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_char21::kLast209));
  fx::DrawDriftingMotes(*this, f, image[0]);
  fx::Cue(*this, f, 30, {0, 1});
  return fx::EndFrame(f, spells_char21::kLast209);
}

// ---- Spell 210: rings and rising streaks at the caster ---------------------------------------

namespace spells_char21 {

constexpr int kLast210 = 110;
// The dim fades from frame 90, gone by frame 100.
constexpr int kDimFall210 = 90;

}  // namespace spells_char21

CSpell210::CSpell210(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(210), spells_char21::kRow210);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {"wav/00.wav", "wav/power03.wav", "wav/power09.wav"});
}

int CSpell210::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDimFallingFrom(spells_char21::kDimFall210));
  const ScreenPos p = fx::PartyPoint(fx::TargetSlot(*this));
  // Nothing else in this spell keeps records, so the streaks may start at word 0 of work.
  fx::RingsAndStreaks(*this, f, p.x, p.y, p.y, 0, image[0], image[1]);
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, spells_char21::kLast210);
}
