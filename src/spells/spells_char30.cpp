// Character 30 plays three effects of the boss spells 380-382 with words of
// its own, a summoned figure whose strength depends on who else stands in
// the formation, and a call that readies the rest of the front row.
#include "spells/spells_char30.h"

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/battle_changes.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/spells_boss376.h"

using fx::Add;
using fx::Rot;

namespace spells_char30 {

// Fields not named in a row keep the defaults of fx::Row. Designators have to follow the member
// order of that struct, so a new one goes in at its declared place, not simply at the end.
constexpr fx::Row kRow251 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 64, .magicRate = 125, .spiritRate = 50,
                             .power = 100, .multiplier = 300, .accuracy = 180, .statusPhase = 1, .paralysis = 35,
                             .buff = fx::Buffs({{BuffAgility, -15}}), .element = ElementSpirit, .gaugeAfter = 4000};
constexpr fx::Row kRow252 = {.targetSide = SideOpposing, .scope = ScopeSpread, .spCost = 64, .magicRate = 250, .defenseRate = 50,
                             .power = 100, .multiplier = 150, .accuracy = 130, .element = ElementWind,
                             .gaugeAfter = 4000};
// The constructor raises magicRate and multiplier by the formation.
constexpr fx::Row kRow253 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 100, .magicRate = 150, .defenseRate = 50,
                             .power = 100, .multiplier = 150, .accuracy = 140, .gaugeAfter = 5000};
// Nothing through the battle: the play readies the other front members.
constexpr fx::Row kRow254 = {.scope = ScopeAll, .spCost = 244, .power = 100, .multiplier = 100, .accuracy = 999999};
constexpr fx::Row kRow255 = {.scope = ScopeAll, .spCost = 88, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 50}, {BuffSpirit, 50}}), .gaugeAfter = 3000};

}  // namespace spells_char30

// ---- Spell 251: light and dark beams across the screen ----------------------------------------

CSpell251::CSpell251(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(251), spells_char30::kRow251);
  LoadLightDarkNet(*this);
}

// The shared function supplies the whole frame and the return value, so a change there alters this
// spell as well as any other user.
int CSpell251::Play(int f) { return PlayLightDarkNet(*this, f); }

// ---- Spell 252: three fliers striking in lightning dashes ---------------------------------------

CSpell252::CSpell252(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(252), spells_char30::kRow252);
  LoadFlierStrikes(*this);
}

int CSpell252::Play(int f) { return PlayFlierStrikes(*this, f); }

// ---- Spell 253: a summoned figure flies in, cuts the enemy and leaves ---------------------------

namespace spells_char30 {

// The backdrop dimming and EndFrame both take this number, so lengthening the play here moves them
// together; the spawn and cue frames in Play are separate literals.
constexpr int kLast253 = 120;
// Halos {age, x, y, growth, fade, degrees}; strikes {age, dx, dy, degrees}.
constexpr int kHaloWords = 6, kHalos = 100, kStrikeBase = 1200, kStrikeWords = 4, kStrikes = 10;
// The two characters whose standing strengthens the summons.
constexpr int kMagicAide = 5, kPowerAide = 20;

enum class Standing { Absent, Front, Reserve };

// Where character `chara` stands: the last formation slot that holds it wins.
Standing StandingOf(const CParty& party, int chara) {
  // Starting from Absent means a party without the character simply earns no bonus.
  Standing at = Standing::Absent;
  // Slots below kFrontSlots count as front, the remaining ones as reserve. The scan runs to the
  // end without a break, which is what lets a later slot override an earlier one.
  for (int slot = 0; slot < kPartySlots; ++slot)
    if (party.formation[slot] == chara) at = slot < kFrontSlots ? Standing::Front : Standing::Reserve;
  return at;
}

// Added to a base of 150 from the row: an aide in reserve gives 200, one in front gives 250, an
// absent one leaves 150.
int Bonus(Standing at) { return at == Standing::Front ? 100 : at == Standing::Reserve ? 50 : 0; }

// Three joined legs relative to the enemy point e. At frame 30 the figure is 500 right of it and
// 300 above, closing by 25 and 15 a frame, so the offset is exactly zero at frame 50. It waits
// until frame 90 and then leaves up and to the left at the same speed. Changing a boundary or a
// speed alone makes the figure jump.
ScreenPos FigurePoint(int f, ScreenPos e) {
  if (f < 50) return {e.x + 500 - 25 * (f - 30), e.y - 300 + 15 * (f - 30)};
  if (f < 90) return e;
  return {e.x - 25 * (f - 90), e.y - 15 * (f - 90)};
}

}  // namespace spells_char30

CSpell253::CSpell253(CBattle* b) {
  using namespace spells_char30;
  // Setup has to come before the bonuses, because they are added on top of the row's magicRate and
  // multiplier.
  fx::Setup(*this, b, fx::PartySpellName(253), kRow253);
  const Standing magic = StandingOf(*b->party, kMagicAide), power = StandingOf(*b->party, kPowerAide);
  magicRate += Bonus(magic);
  multiplier += Bonus(power);
  // With both aides in front the sums would be 250 each; this replaces them with 300.
  if (magic == Standing::Front && power == Standing::Front) magicRate = multiplier = 300;
  // The drawing loops in Play skip records whose age is below 1, so zeroed work words mean that
  // nothing is shown until something is spawned.
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell253_Graph0.png", "img/Spell_Spell253_Graph1.png", "img/Spell_Spell376_Graph1.png",
                         "img/Spell_Spell253_Graph3.png", "img/Spell_Spell48_Graph0.png", "img/Spell_Spell26_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp01_a.wav", "wav/hit_p09.wav", "wav/bosu11_a.wav", "wav/warp02.wav"});
}

int CSpell253::Play(int f) {
  using namespace spells_char30;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast253));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  if (f >= 30) {
    const ScreenPos p = FigurePoint(f, e);
    Add(255);
    Rot(p.x, p.y, 0.8, 0.2 * f, image[2]);
    Rot(p.x, p.y, 1.2, 0.2 * f, image[2]);
    // A blend mode stays in force for the draws that follow it, so the additive mode of the two
    // glows is dropped before the figure itself is drawn.
    fx::None();
    Rot(p.x, p.y, 1.0, -0.25 * f, image[0]);
  }
  const fx::Pool halos = fx::MakePool(*this, 0, kHaloWords, kHalos);
  // True on frames 51, 54 and so on to 90, 14 in all, well within the 100 records. The flag is
  // kept because the sound near the end of the method uses the same frames, whether or not a
  // record was free.
  const bool haloFrame = f >= 50 && f <= 90 && f % 3 == 0;
  if (haloFrame) {
    if (int* r = halos.SpawnFirstFree()) {
      r[1] = e.x;
      r[2] = e.y;
      r[3] = RandomUpTo(20) + 5;
      r[4] = RandomUpTo(15) + 25;
      r[5] = RandomUpTo(359);
    }
  }
  // Halos occupy words 0 to 599 and strikes 1200 to 1239, so the two pools do not overlap.
  // Enlarging either one has to keep it that way.
  const fx::Pool strikes = fx::MakePool(*this, kStrikeBase, kStrikeWords, kStrikes);
  const bool strikeFrame = fx::OnStep(f, 30, 80, 10);
  if (strikeFrame) {
    if (int* r = strikes.SpawnFirstFree()) {
      r[1] = fx::WithRandomSign(RandomUpTo(100));
      r[2] = fx::WithRandomSign(RandomUpTo(100));
      r[3] = RandomUpTo(359);
    }
  }
  for (int i = 0; i < kStrikes; ++i) {
    int* r = strikes[i];
    const int a = r[0];
    // A strike lives for ages 1 to 20. After the last drawn age it is left at 21, which this test
    // skips from then on.
    if (a < 1 || a > 20) continue;
    const int qx = e.x + r[1], qy = e.y + r[2];
    // The dash runs along the record's angle: 300 short of the strike point at age 1, on it at age
    // 6 and 360 past it at age 12.
    if (a <= 12) {
      const int rx = qx + fx::StepX(60 * (a - 6), r[3]), ry = qy + fx::StepY(60 * (a - 6), r[3]);
      Add(255);
      Rot(rx, ry, 1.0, -0.1 * f, image[2]);
      fx::None();
      Rot(rx, ry, 1.0, 0.3 * f, image[1]);
    }
    // The flash at the strike point begins two frames before the dashing picture crosses it. Its
    // light strengths are last above zero at s = 12, where they are 24 and 15.
    if (a >= 4) {
      const int s = a - 4;
      Add(600 - 48 * s);
      Rot(qx, qy, 0.8 + 0.07 * s, 0.1 * s, image[4]);
      Rot(qx, qy, 0.6 + 0.1 * s, -0.1 * s, image[4]);
      Add(255 - 20 * s);
      Rot(qx, qy, 1 + 0.6 * s, fx::Radians(r[3]) + 90, image[5]);
    }
    r[0] = a + 1;
  }
  for (int i = 0; i < kHalos; ++i) {
    int* r = halos[i];
    const int a = r[0];
    if (a < 1 || a > 10) continue;
    const double turn = fx::Radians(r[5]);
    // With growth 10 and fade 30, age 5 gives strength 105 at scale 1.1 for the inner picture, and
    // 180 at 1.25 for the outer one, which fades at half the rate.
    Add(255 - a * r[4]);
    Rot(r[1], r[2], a * r[3] / 100.0 + 0.6, turn, image[3]);
    Add(255 - (a * r[4]) / 2);
    Rot(r[1], r[2], a * r[3] / 200.0 + 1, turn, image[2]);
    r[0] = a + 1;
  }
  fx::Cue(*this, f, 30, {0});
  if (strikeFrame) fx::Sound(*this, 1);
  if (haloFrame) fx::Sound(*this, 2);
  fx::Cue(*this, f, 90, {3});
  return fx::EndFrame(f, kLast253);
}

// ---- Spell 254: a cyan swirl readies the rest of the front row ----------------------------------

namespace spells_char30 {

constexpr int kLast254 = 100;
// Character 27 is made to act first of all.
constexpr int kEagerChara = 27, kEagerGauge = 12000;

}  // namespace spells_char30

CSpell254::CSpell254(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(254), spells_char30::kRow254);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell198_Graph2.png", "img/Spell_Spell125_Graph1.png", "img/Spell_Spell11_Graph5.png",
                         "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_mind000"), fx::SoundT("_mind001"), "wav/noise15.wav", fx::SoundM("-マジカル13")});
}

int CSpell254::Play(int f) {
  using namespace spells_char30;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast254));
  fx::DrawTwinSwirls(*this, f, 30, 0, 255, 255);
  fx::PlaySpinOut(*this, f, 30, 60, image[1]);
  // The flash climbs from 0 at frame 60 to 240 at frame 100, the frame on which the gauges change.
  if (f >= 60) fx::Flash(*this, 6 * (f - 60), 1);
  fx::Cue(*this, f, 20, {1});
  fx::Cue(*this, f, 25, {0});
  fx::Cue(*this, f, 30, {2});
  fx::Cue(*this, f, 40, {3});
  // Gauges are written on this one frame, so they are not set again and again while the swirl
  // plays.
  if (f == kLast254) {
    for (int slot = 0; slot < kFrontSlots; ++slot) {
      const int chara = battle->party->formation[slot];
      // The caster is passed over, and so are empty slots, which hold no character to ready.
      if (slot == battle->actorSlot || chara == kEmptySlot) continue;
      // The gauge is addressed by formation slot; the character number only selects the amount.
      change::SetPartyGauge(*battle, slot, chara == kEagerChara ? kEagerGauge : kGaugeFull);
    }
  }
  return fx::EndFrame(f, kLast254);
}

// ---- Spell 255: four seals on the floor and a rising barrier --------------------------------------

CSpell255::CSpell255(CBattle* b) {
  // Setup fills in the row, while pictures and sounds come from LoadFourCircles. The cue numbers 0
  // to 2 in Play therefore depend on the order in which that function loads its sounds.
  fx::Setup(*this, b, fx::PartySpellName(255), spells_char30::kRow255);
  LoadFourCircles(*this);
}

// Drawing is shared, but the sound timing is set here: later cues add sounds 1 and 2 to the first
// one.
int CSpell255::Play(int f) {
  DrawFourCircles(*this, f);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 40, {0, 1});
  fx::Cue(*this, f, 50, {0, 1});
  fx::Cue(*this, f, 70, {0, 1, 2});
  // The end frame belongs to the shared drawing, so the spell keeps in step if that drawing
  // changes length.
  return fx::EndFrame(f, kFourCirclesLast);
}
