/*
 * Builds and plays four spells as animations driven by a frame number. Each constructor hands a
 * constant row of battle figures to fx::Setup, clears the work array, then loads pictures and
 * sounds whose positions in the lists are the indices used later. Play draws the backdrop first,
 * layers pictures over it, cues sounds by frame and ends through fx::EndFrame. Thrown rings keep
 * their records in the work array between frames, so that play needs its frames one after another.
 */
#include "spells/spells_char37.h"

#include <cstdlib>

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/party_glows.h"

using fx::Add;
using fx::Rot;

namespace spells_char37 {

// Fields left out of a row keep the default fx::Row gives them, and designated initializers have
// to follow the order in which fx::Row declares its fields.
constexpr fx::Row kRow286 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 24, .attackRate = 200, .defenseRate = 50,
                             .power = 100, .multiplier = 200, .accuracy = 125, .gaugeAfter = 6800};
// The poison grows with the caster's level, set by the constructor.
constexpr fx::Row kRow287 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 80, .attackRate = 200, .defenseRate = 50,
                             .power = 100, .multiplier = 200, .accuracy = 150, .statusPhase = 1, .paralysis = 70,
                             .element = ElementNature, .gaugeAfter = 2500};
// Set against kRow287 this has a multiplier of 300 instead of 200, a paralysis of 20 instead of
// 70, and no element.
constexpr fx::Row kRow288 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 80, .attackRate = 200, .defenseRate = 50,
                             .power = 100, .multiplier = 300, .accuracy = 150, .statusPhase = 1, .paralysis = 20,
                             .gaugeAfter = 3500};
// Negative strengths cure; the play also turns the member's lowered stats
// around on its last frame.
constexpr fx::Row kRow289 = {.scope = ScopeOne, .spCost = 40, .accuracy = 99999999, .statusPhase = 1, .poison = -1,
                             .paralysis = -1, .silence = -1, .gaugeAfter = 6500};

}  // namespace spells_char37

// ---- Spell 286: a fist falls on one enemy ------------------------------------------------------

namespace spells_char37 {

constexpr int kLast286 = 70;
// The six glints along the screen's middle row: x offset from the enemy, how
// many pixels a frame they slide (f times the sign), and scale.
struct Glint {
  int dx, slide;
  double scale;
};
constexpr Glint kGlints286[] = {{0, 0, 5.0}, {20, 1, 1.0}, {60, -1, 1.0}, {140, -1, 1.5}, {0, -1, 3.0}, {-110, 1, 1.0}};

}  // namespace spells_char37

CSpell286::CSpell286(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(286), spells_char37::kRow286);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell330_Graph2.png", "img/Spell_Spell330_Graph3.png",
                         "img/Spell_Spell382_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇01"), fx::SoundT("_slash003"), "wav/warp02.wav", fx::SoundT("_sonic005")});
}

int CSpell286::Play(int f) {
  using namespace spells_char37;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast286));
  if (f >= 30) {
    const ScreenPos e = fx::TargetEnemyPoint(*this);
    const int s = f - 30;
    Add(255 - 12 * s);
    // The slide counts from frame 0, not from the blow: the glint at 60 with slide -1 first shows
    // 30 to the right of the enemy on frame 30 and ends 10 to its left on frame 70.
    for (const Glint& g : kGlints286) Rot(e.x + g.dx + g.slide * f, 240, g.scale, 0.0, image[2]);
    Add(255);
    // Starts at y 0 and drops 60 pixels a frame, so it is at y 480 on frame 38.
    Rot(e.x, 60 * s, 2.5, 1.57, image[0]);
    Add(255 - 10 * s);
    Rot(e.x, e.y, 3.5 + 0.15 * s, 1.57, image[1]);
    // The second identical draw lies over the first and strengthens it; dropping either repeat
    // would weaken that shape.
    Rot(e.x, e.y, 3.5 + 0.15 * s, 1.57, image[1]);
    Rot(e.x, e.y, 3.0 + 1.5 * s, 1.57, image[1]);
    Rot(e.x, e.y, 3.0 + 1.5 * s, 1.57, image[1]);
  }
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast286);
}

// ---- Spell 287: poisoned claws spraying from the centre ---------------------------------------

namespace spells_char37 {

constexpr int kLast287 = 90;
constexpr int kPoisonFactor287 = 70;
constexpr int kClawStarts287[] = {30, 40, 50};
constexpr fx::Spray kSpray287 = {.base = 200, .count = 500, .perFrame = 8, .first = 30, .last = 60, .x = 320,
                                 .y = 240, .speedMin = 10, .speedSpan = 10, .spinSpan = 4};

}  // namespace spells_char37

CSpell287::CSpell287(CBattle* b) {
  // The battle reaches the spell only through this call, and the level lookup below works from the
  // spell, so Setup has to come first. The row itself names no poison.
  fx::Setup(*this, b, fx::PartySpellName(287), spells_char37::kRow287);
  // The caster's level when the spell is made, not when it lands.
  poison = fx::LevelScaledPoison(fx::CasterLevel(*this), spells_char37::kPoisonFactor287);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell372_Graph0.png", "img/Spell_Spell81_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇01"), fx::SoundM("-属性-闇02"), "wav/noise15.wav"});
}

int CSpell287::Play(int f) {
  using namespace spells_char37;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast287));
  for (int g : kClawStarts287) {
    if (f < g) continue;
    Add(255);
    // Each claw grows by its own age but turns by the shared frame, so on frame 50 the three stand
    // at scales 8.2, 4.2 and 0.2 with the same angle.
    Rot(320, 240, 0.2 + 0.4 * (f - g), 0.08 * f, image[0]);
  }
  fx::PlaySpray(*this, f, kSpray287, image[1]);
  for (int g : kClawStarts287) fx::Cue(*this, f, g, {0});
  fx::Cue(*this, f, 30, {1, 2});
  return fx::EndFrame(f, kLast287);
}

// ---- Spell 288: a crest over the field, rings thrown out from it --------------------------------

namespace spells_char37 {

constexpr int kLast288 = 150;
// The crest closes in from frame 30, stands still from 50 and bursts from 70. Ring throws end by
// 110, which leaves 40 frames for the last ones to fly out.
constexpr int kCrestHeld288 = 50, kCrestBurst288 = 70, kThrowLast288 = 110;
// Rings {age, x, y, degrees, speed, size} from work[0]: eighteen, one each
// 20 degrees, on every even frame of the burst.
constexpr int kRingWords288 = 6, kRings288 = 500, kRingsPerThrow288 = 18;
constexpr double kHaloScales288[3] = {0.6, 1.0, 1.4};
// The smallest halo grows fastest: four frames into the burst all three meet at scale 1.8, and
// after that their order of size is reversed.
constexpr double kHaloGrowth288[3] = {0.3, 0.2, 0.1};
constexpr double kHaloTurns288[3] = {0.08, -0.08, 0.08};

}  // namespace spells_char37

CSpell288::CSpell288(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(288), spells_char37::kRow288);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img2/Spell_Spell288_Graph0.png", "img/Spell_Spell93_Graph0.png",
                         "img/Spell_Spell34_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇02"), "wav/noise15.wav", fx::SoundM("-属性-闇01"), "wav/power37.wav",
                         "wav/warp01.wav"});
}

int CSpell288::Play(int f) {
  using namespace spells_char37;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast288));
  if (f >= 30) {
    if (f < kCrestHeld288) {
      fx::Alpha(12 * (f - 30));
      Rot(320, 240, 3.0 - 0.1 * (f - 30), 0.0, image[0]);
    } else if (f < kCrestBurst288) {
      fx::Alpha(255);
      Rot(320, 240, 1.0, 0.0, image[0]);
    } else {
      fx::Alpha(255 - 8 * (f - kCrestBurst288));
      Rot(320, 240, 1 + 0.1 * (f - kCrestBurst288), 0.0, image[0]);
    }
    const bool burst = f >= kCrestBurst288;
    const int s = f - kCrestBurst288;
    Add(burst ? 255 : 12 * (f - 30));
    for (int k = 0; k < 3; ++k)
      Rot(320, 240, kHaloScales288[k] + (burst ? kHaloGrowth288[k] * s : 0.0), kHaloTurns288[k] * f, image[1]);
  }
  const fx::Pool rings = fx::MakePool(*this, 0, kRingWords288, kRings288);
  // Throws on 70, 72 and so on to 110 make 21 times 18, or 378 rings, so the pool of 500 holds
  // them even if none is freed. The same flag starts the sounds below, which keeps them in step
  // with the throws.
  const bool throwing = fx::OnStep(f, kCrestBurst288, kThrowLast288, 2);
  if (throwing) fx::ThrowRings(rings, 320, 240, kRingsPerThrow288, 0, 20, 5, 60);
  fx::DrawThrownRings(rings, image[2]);
  if (f >= kCrestBurst288) fx::Flash(*this, 240 - 12 * (f - kCrestBurst288), 1);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, kCrestBurst288, {2});
  if (throwing) {
    fx::Sound(*this, 3);
    fx::Sound(*this, 4);
  }
  return fx::EndFrame(f, kLast288);
}

// ---- Spell 289: a swirl of light lifts one member's ailments ------------------------------------

namespace spells_char37 {

constexpr int kLast289 = 120;
// The six stat modifiers the play turns positive; the resistances stay.
constexpr int kTurnedBuffs289 = BuffEvasion + 1;

}  // namespace spells_char37

CSpell289::CSpell289(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(289), spells_char37::kRow289);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", fx::SoundT("_sonic004")});
}

int CSpell289::Play(int f) {
  using namespace spells_char37;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast289));
  const int px = fx::PartyPoint(fx::TargetSlot(*this)).x;
  fx::PlayMemberSwirl(*this, f, px, 0.3, 0.05, image[0]);
  fx::Cue(*this, f, 30, {0, 1, 2});
  // The stats change on the last frame alone, so a play that stops earlier leaves them as they
  // were.
  if (f == kLast289) {
    const int slot = fx::TargetSlot(*this);
    // The slot indexes partyBuff directly, so one outside the party must change nothing.
    if (slot >= 0 && slot < kPartySlots) {
      // A modifier of -20 becomes 20, while 20 and 0 stay. Counting from 0 relies on the stat
      // modifiers standing before the resistances in the Buff order.
      for (int k = 0; k < kTurnedBuffs289; ++k) battle->partyBuff[slot][k] = std::abs(battle->partyBuff[slot][k]);
    }
  }
  return fx::EndFrame(f, kLast289);
}
