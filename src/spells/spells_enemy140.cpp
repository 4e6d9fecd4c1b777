/*
 * Plays nine enemy spells, 140 to 148, as animations driven by a frame number, each paired with a
 * constant row of battle figures. A constructor hands its row to fx::Setup, loads images and
 * sounds, and clears the part of the work array that the spell's particles need. Play then draws
 * one frame from f and, in the particle spells, from the ages the previous call left in that
 * array. Frames must therefore come in order and once each: a skipped frame misses its spawn, and
 * a repeated one ages particles twice. Spell 147 leaves its whole frame to PlayCornerSources.
 */
#include "spells/spells_enemy140.h"

#include <cmath>

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/spells_char10.h"

using fx::Add;
using fx::Rot;

namespace spells_enemy140 {

// Designated initialisers must follow the order in which fx::Row declares its members, so a new
// field goes in at its declared place, not at the end. A member left out keeps the default that
// fx::Row gives it.
constexpr fx::Row kRow140 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 150, .accuracy = 9999999,
                             .element = ElementHeat, .gaugeAfter = 3500};
constexpr fx::Row kRow141 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 130,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
                             .element = ElementNature, .gaugeAfter = 4500};
constexpr fx::Row kRow142 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 100,
                             .spiritRate = 75, .power = 100, .multiplier = 175, .accuracy = 9999999,
                             .element = ElementHeat, .gaugeAfter = 4800};
// statusPhase goes together with a status to apply: this row and kRow145 set it beside a
// paralysis, kRow147 beside a buff, and the rows with neither leave it out.
constexpr fx::Row kRow143 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
                             .statusPhase = 1, .paralysis = 30, .element = ElementSpirit,
                             .gaugeAfter = 5000};
constexpr fx::Row kRow144 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 175, .accuracy = 999999,
                             .element = ElementHeat, .gaugeAfter = 3000};
// Sets no rates, power or multiplier, so these stay at their defaults; the row's weight lies in
// its paralysis of 250, against 30 in kRow143.
constexpr fx::Row kRow145 = {.targetSide = SideOpposing, .scope = ScopeOne, .accuracy = 9999999,
                             .statusPhase = 1, .paralysis = 250, .gaugeAfter = 4500};
// Names defenseRate where kRow140 to kRow144 name spiritRate, and gives no element; kRow148 does
// the same.
constexpr fx::Row kRow146 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 100,
                             .defenseRate = 70, .power = 100, .multiplier = 150, .accuracy = 999999,
                             .gaugeAfter = 4500};
constexpr fx::Row kRow147 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 999999,
                             .statusPhase = 1, .buff = fx::Buffs({{BuffDefense, -66}}),
                             .element = ElementMagic, .gaugeAfter = 4500};
constexpr fx::Row kRow148 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 150,
                             .defenseRate = 50, .power = 100, .multiplier = 100, .accuracy = 999999,
                             .gaugeAfter = 3000};

}  // namespace spells_enemy140

// ---- Spell 140: chains of flame running along the party row -------------------------------

namespace spells_enemy140 {

// Goes to both the darkening schedule and EndFrame, so the two move together when it changes. The
// later kLast constants are used the same way.
constexpr int kLast140 = 130;

// Flames: {age, x, y, length}. A chain's head starts on its frame; each
// link, when its age reaches kNextLink140, starts the next record 38 pixels
// to the right and one frame longer-lived, so a link follows every 3 frames.
constexpr int kFlameWords140 = 4, kFlames140 = 1000;
// A head started on frame 30 is drawn at ages 1 to 4 on frames 30 to 33; on frame 33 its age
// becomes 5 and the next link starts.
constexpr int kNextLink140 = 5, kLinkStep140 = 38;
struct Chain {
  int frame, record, y, length;
};
// The first records lie 300 apart so that chains never write into each other. The chain from frame
// 30 adds a link every 3 frames, so by frame 130 it has reached record 33, far below 300.
constexpr Chain kChains140[3] = {{30, 0, 406, 12}, {40, 300, 370, 10}, {52, 600, 440, 16}};

// Fire rings: a swelling kind (add 30 g, scale 3 - 0.07 g) and a fading one
// (add 600 - 15 g, scale 0.1 - 0.07 g, which passes through zero).
struct Ring {
  int first, x, y;
  bool swelling;
};
constexpr Ring kRings140[6] = {{30, 300, 340, true},  {40, 80, 420, false}, {50, 120, 450, true},
                               {60, 400, 380, false}, {70, 340, 400, true}, {80, 510, 380, false}};
// Forty frames is where the fading strength 600 - 15 g reaches zero. The swelling scale is still
// positive by then, 0.27 at g = 39. The last ring, from frame 80, is thus gone after frame 119.
constexpr int kRingFrames140 = 40;

}  // namespace spells_enemy140

CSpell140::CSpell140(CBattle* b) {
  using namespace spells_enemy140;
  fx::Setup(*this, b, "連鎖火炎", kRow140);
  // Age 0 marks an unused record, so the pool has to be cleared before the first frame. The size
  // must cover the whole pool laid out in Play: 1000 records of 4 words.
  fx::ClearWork(*this, kFlames140 * kFlameWords140);
  // Play picks images and sounds by their position in these lists, so reordering an entry means
  // changing the indices in Play as well.
  fx::LoadImages(*this, {"img/Spell_Spell140_Graph0.png", "img/Spell_Spell26_Graph1.png",
                         "img/Spell_Spell130_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-炎05"), "wav/fire02.wav", fx::SoundM("-属性-炎08"), "wav/bom36.wav"});
}

int CSpell140::Play(int f) {
  using namespace spells_enemy140;
  // The backdrop comes first because everything after it is painted on top.
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast140));
  const fx::Pool flames = fx::MakePool(*this, 0, kFlameWords140, kFlames140);
  // Writes only the head of each chain; the loop below grows the other links from it.
  for (const Chain& c : kChains140) {
    if (f != c.frame) continue;
    int* r = flames[c.record];
    r[0] = 1;
    r[1] = 60;
    r[2] = c.y;
    r[3] = c.length;
  }
  // Must run upwards: a link started in record i + 1 is still ahead of the loop and is drawn at
  // age 1 in the same frame. Running downwards would delay each link by a frame and stretch the
  // spacing from 3 to 4.
  for (int i = 0; i < kFlames140; ++i) {
    int* r = flames[i];
    const int p = r[0], x = r[1], y = r[2], length = r[3];
    // A flame fades for five frames past its length, then stops ageing, so its record stays out of
    // use. With length 12 it is last drawn at age 17, at strength 255 - 40 * 5 = 55.
    if (p < 1 || p > length + 5) continue;
    Add(p < length ? 255 : 255 - 40 * (p - length));
    fx::Stretch(x - 2 * p - 20, y - 10 * p, x + 2 * p + 20, y + p, image[0]);
    Add(240 - 20 * p);
    Rot(x, y, 1.2 + 0.3 * p, 0.0, image[1]);
    fx::None();
    r[0] = p + 1;
    // The age passes this value once in a flame's life, so each flame starts one successor at
    // most. The bound on i keeps the last record from writing past the pool.
    if (r[0] == kNextLink140 && i + 1 < kFlames140) {
      int* next = flames[i + 1];
      next[0] = 1;
      next[1] = x + kLinkStep140;
      next[2] = y;
      next[3] = length + 1;
    }
  }
  for (const Ring& ring : kRings140) {
    const int g = f - ring.first;
    if (g < 0 || g >= kRingFrames140) continue;
    Add(ring.swelling ? 30 * g : 600 - 15 * g);
    Rot(ring.x, ring.y, ring.swelling ? 3 - 0.07 * g : 0.1 - 0.07 * g, 0.1 * f, image[2]);
    fx::None();
  }
  fx::Cue(*this, f, 30, {0, 1});
  for (const Chain& c : kChains140) fx::Cue(*this, f, c.frame, {2});
  // The steps of ten fall on the starting frames of the six rings, 30 to 80.
  fx::CueEvery(*this, f, 30, 80, 10, {3});
  return fx::EndFrame(f, kLast140);
}

// ---- Spell 141: thorn vines lashing the target --------------------------------------------

namespace spells_enemy140 {

constexpr int kLast141 = 90;

// Vines grow 0.2 a frame for ten frames from their first frame, then stay at 2.
struct Vine {
  // dx is measured from the target, while y is a fixed screen height, so a vine follows its target
  // sideways only.
  int first, dx, y, degrees;
};
constexpr Vine kVines141[4] = {{30, 10, 0, 6}, {36, 40, 480, -25}, {42, 50, 0, 15}, {48, -26, 480, -4}};

// Hits: {age, x, y}, records 0-3 on their frames; ages without bound.
constexpr int kHitWords141 = 3, kHits141 = 10;
// Hit k uses record k, so there may be no more entries here than the pool has records.
constexpr int kHitFrames141[4] = {35, 39, 47, 51};

}  // namespace spells_enemy140

CSpell141::CSpell141(CBattle* b) {
  using namespace spells_enemy140;
  fx::Setup(*this, b, "茨の鞭", kRow141);
  fx::ClearWork(*this, kHits141 * kHitWords141);
  fx::LoadImages(*this, {"img/Spell_Spell141_Graph0.png", "img/Spell_Spell74_Graph2.png",
                         "img/Spell_Spell141_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル14"), "wav/swing02.wav", "wav/swing04.wav", "wav/swing08.wav"});
}

int CSpell141::Play(int f) {
  using namespace spells_enemy140;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast141));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  // Set once for all the vines drawn below. The strength falls by 10 a frame and reaches zero on
  // frame 90, the spell's last; no vine starts before frame 30, so none is drawn without it.
  if (f >= 30) Add(600 - 10 * (f - 30));
  for (const Vine& v : kVines141) {
    if (f < v.first) continue;
    // Both branches meet at 2.0 on the tenth frame after the start, so the growth ends without a
    // jump. On its first frame a vine has scale 0.
    const double scale = f - v.first < 10 ? 0.2 * (f - v.first) : 2.0;
    Rot(p.x + v.dx, v.y, scale, fx::Radians(v.degrees), image[0]);
  }
  const fx::Pool hits = fx::MakePool(*this, 0, kHitWords141, kHits141);
  for (int k = 0; k < 4; ++k) {
    if (f != kHitFrames141[k]) continue;
    fx::StartHit(hits[k], p);
  }
  fx::DrawHits(hits, fx::kHitLayers, image[1], image[2]);
  fx::Cue(*this, f, 30, {0});
  for (int at : kHitFrames141) fx::Cue(*this, f, at, {1, 2, 3});
  return fx::EndFrame(f, kLast141);
}

// ---- Spell 142: will-o'-wisps around the target -------------------------------------------

namespace spells_enemy140 {

constexpr int kLast142 = 100;

// Wisps: {age, x, y} from work[0]; embers: {age, x, y, end} from work[100],
// four to a wisp. Wisp c starts on frame 30 + 8 c up to 80.
constexpr int kWispWords142 = 3, kWisps142 = 10;
// The wisps take the first 30 words, so a base of 100 keeps the embers clear of them. A larger
// wisp pool must still end below this base.
constexpr int kEmberBase142 = 100, kEmberWords142 = 4, kEmbers142 = 500;
constexpr int kEmbersPerWisp142 = 4;
constexpr int kWispLife142 = 30;

}  // namespace spells_enemy140

CSpell142::CSpell142(CBattle* b) {
  using namespace spells_enemy140;
  fx::Setup(*this, b, "鬼火", kRow142);
  fx::ClearWork(*this, kEmberBase142 + kEmbers142 * kEmberWords142);
  fx::LoadImages(*this, {"img/Spell_Spell142_Graph0.png", "img/Spell_Spell125_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル15"), fx::SoundM("-属性-炎06")});
}

int CSpell142::Play(int f) {
  using namespace spells_enemy140;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast142));
  const int t = fx::TargetPartyPoint(*this).x;
  const fx::Pool wisps = fx::MakePool(*this, 0, kWispWords142, kWisps142);
  const fx::Pool embers = fx::MakePool(*this, kEmberBase142, kEmberWords142, kEmbers142);
  // Kept in a variable because the same test also triggers the sound at the end of the frame.
  const bool spawn = fx::OnStep(f, 30, 80, 8);
  if (spawn) {
    // Spawns fall on frames 30, 38 and so on to 78, giving wisps 0 to 6. Frame 46, for example,
    // gives wisp 2 and embers 8 to 11.
    const int c = (f - 30) / 8;
    int* w = wisps[c];
    w[0] = 1;
    w[1] = t + 60 - RandomUpTo(120);
    w[2] = 466 - RandomUpTo(120);
    for (int i = 0; i < kEmbersPerWisp142; ++i) {
      int* e = embers[kEmbersPerWisp142 * c + i];
      e[0] = 1;
      e[1] = w[1] + 60 - RandomUpTo(120);
      e[2] = w[2] + 60 - RandomUpTo(120);
      // The end is at most 32, so an ember's last drawn age is at most 31, where its strength is
      // still 100 - 6 * 15 = 10.
      e[3] = 20 + RandomUpTo(12);
    }
  }
  for (int c = 0; c < kWisps142; ++c) {
    int* w = wisps[c];
    const int s = w[0], x = w[1], y = w[2];
    if (s < 1 || s > kWispLife142) continue;
    // Rises to 240 at age 16 and falls to 30 at age 30, the last age drawn.
    Add(s <= 15 ? 15 * s : 255 - 15 * (s - 15));
    // The flame stands on y and grows upwards by 5 pixels a frame, while a second copy of the same
    // image floats above it, rising 2.
    fx::Stretch(x - s - 10, y - 5 * s - 50, x + s + 10, y, image[0]);
    Rot(x, y - 2 * s - 70, 1 + 0.04 * s, 0.0, image[0]);
    w[0] = s + 1;
  }
  for (int j = 0; j < kEmbers142; ++j) {
    int* e = embers[j];
    const int age = e[0];
    if (age < 1 || age >= e[3]) continue;
    Add(age <= 16 ? 6 * age : 100 - 6 * (age - 16));
    Rot(e[1], e[2] - age, 0.06 * age + 0.4, 0.0, image[1]);
    e[0] = age + 1;
  }
  fx::Cue(*this, f, 30, {0});
  if (spawn) fx::Sound(*this, 1);
  return fx::EndFrame(f, kLast142);
}

// ---- Spell 143: a soul-sapping pillar that drains the target's SP -------------------------

namespace spells_enemy140 {

constexpr int kLast143 = 90;
constexpr int kRise143 = 60;
// An amount of SP, unrelated to the frame number kRise143 that happens to have the same value.
constexpr int kDrain143 = 60;

}  // namespace spells_enemy140

// No work array is cleared here, since Play computes everything it draws from f alone.
CSpell143::CSpell143(CBattle* b) {
  fx::Setup(*this, b, "魂吸いの柱", spells_enemy140::kRow143);
  fx::LoadImages(*this, {"img/Spell_Spell143_Graph0.png", "img/Spell_Spell69_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_death000"), fx::SoundT("_power001"), fx::SoundM("-マジカル12")});
}

int CSpell143::Play(int f) {
  using namespace spells_enemy140;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast143));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  if (f >= 30) {
    const int g = f - 30;
    Add(255 - 4 * g);
    // Two copies of one image turn in opposite directions and grow at slightly different rates.
    Rot(p.x, p.y, 0.2 + 0.05 * g, 0.1 * f, image[0]);
    Rot(p.x, p.y, 0.5 + 0.06 * g, -0.1 * f, image[0]);
  }
  if (f >= 30 && f < kRise143) {
    Add(8 * (f - 30));
    Rot(p.x, p.y, 5.0, 0.0, image[1]);
  }
  // Takes over from the block above on frame 60: the pillar, which had brightened in place to 232,
  // now climbs 14 pixels a frame and fades.
  if (f >= kRise143) {
    const int g = f - kRise143;
    Add(255 - 10 * g);
    Rot(p.x, p.y - 14 * g, 5.0, 0.0, image[1]);
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, kRise143, {1, 2});
  // The test for one exact frame makes the drain happen once, and it needs Play to be called for
  // frame 90 itself. The loss stops at zero: 200 SP becomes 140, and 45 becomes 0.
  if (f == kLast143) {
    // The enemies that cast it aim at a member; an empty slot loses nothing.
    if (CChara* c = fx::FrontChara(*this, fx::TargetSlot(*this))) c->sp = c->sp < kDrain143 ? 0 : c->sp - kDrain143;
  }
  return fx::EndFrame(f, kLast143);
}

// ---- Spell 144: flares wheeling over a red wash -------------------------------------------

namespace spells_enemy140 {

constexpr int kLast144 = 110;

// The darkening's schedule, laid as a red additive wash of the gray screen.
constexpr fx::Dim Wash144() {
  // Starts from the standard schedule so that the timing stays that of the other spells, and
  // replaces only the screen, the blend mode and two tint channels. Zeroing those two leaves
  // tint[0] alone to colour the wash.
  fx::Dim d = fx::StandardDim(kLast144);
  d.screen = fx::Screen::Gray;
  d.mode = fx::BlendAdd;
  d.tint[1] = 0;
  d.tint[2] = 0;
  return d;
}

}  // namespace spells_enemy140

CSpell144::CSpell144(CBattle* b) {
  fx::Setup(*this, b, "紅蓮の閃光", spells_enemy140::kRow144);
  // The flare records belong to PlayFlares, so their size comes from the fx constant and not from
  // this spell.
  fx::ClearWork(*this, fx::kFlareWords);
  fx::LoadImages(*this, {"img/Spell_Spell144_Graph1.png", "img/Spell_Spell144_Graph1.png"});
  fx::LoadSounds(*this, {"wav/風04.wav", fx::SoundM("-マジカル13"), fx::SoundM("-属性-水09"), "wav/fire02.wav",
                         "wav/mecha08.wav"});
}

int CSpell144::Play(int f) {
  fx::DrawBackdrop(*this, f, spells_enemy140::Wash144());
  fx::PlayFlares(*this, f, 3);  // on every third frame
  fx::Cue(*this, f, 30, {0, 1, 2, 3, 4});
  return fx::EndFrame(f, spells_enemy140::kLast144);
}

// ---- Spell 145: a paralysing haze about the target ----------------------------------------

namespace spells_enemy140 {

constexpr int kLast145 = 110;
constexpr fx::MoteField kHaze145 = {69, 1, 300, 39, 19, 5, 200, 100};

}  // namespace spells_enemy140

CSpell145::CSpell145(CBattle* b) {
  fx::Setup(*this, b, "縛糸", spells_enemy140::kRow145);
  // The sparks lie last in the work array, so their base plus their full length covers everything
  // PlayMotesAndSparks keeps there.
  fx::ClearWork(*this, fx::kSparkBase + fx::kSparks * fx::kSparkWords);
  fx::LoadImages(*this, {"img/Spell_Spell113_Graph0.png", "img/Spell_Spell77_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇01"), "wav/noise19.wav"});
}

int CSpell145::Play(int f) {
  using namespace spells_enemy140;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast145));
  fx::PlayMotesAndSparks(*this, f, kHaze145, fx::TargetPartyPoint(*this).x - 30, 60, image[0], image[1]);
  fx::Cue(*this, f, 30, {0, 1});
  return fx::EndFrame(f, kLast145);
}

// ---- Spell 146: a fireball dropped on the enemy slot of the target's number ---------------

namespace spells_enemy140 {

constexpr int kLast146 = 120;

}  // namespace spells_enemy140

CSpell146::CSpell146(CBattle* b) {
  // Name and pictures come from party spell 51, but the battle figures are this spell's own row.
  fx::Setup(*this, b, fx::PartySpellName(51), spells_enemy140::kRow146);
  fx::LoadImages(*this, {"img/Spell_Spell51_Graph0.png", "img/Spell_Spell51_Graph1.png",
                         "img/Spell_Spell25_Graph1.png", "img/Spell_Spell22_Graph2.png",
                         "img/Spell_Spell9_Graph4.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", "wav/power36.wav", fx::SoundM("-マジカル14"), fx::SoundT("_bom34")});
}

int CSpell146::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy140::kLast146));
  // Drawn where the enemy of the party target's slot number stands, as the
  // party's own version of this spell draws on its enemy target.
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  fx::DrawFallingStar(f, e, image[0]);
  // The burst counts its frames from the landing, so it gets 0 on frame kStarLands, the same frame
  // that plays sound 3.
  if (f >= fx::kStarLands) {
    const BallBurst shortBurst = {.streakBottom = e.x + 120, .flashTop = 100, .full = false};  // the bottom follows x
    DrawBallBurst(*this, e, f - fx::kStarLands, shortBurst);
  }
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::Cue(*this, f, fx::kStarLands, {3});
  return fx::EndFrame(f, spells_enemy140::kLast146);
}

// ---- Spell 147: dolls firing from two triangles of the upper screen -----------------------

namespace spells_enemy140 {

// Dolls: {age, x, y, side}, record (f - 30) / 4 on every fourth frame below
// 90; even records stand left (side 0), odd ones right (side 1).
constexpr int kDollWords147 = 4, kDolls147 = 50;

}  // namespace spells_enemy140

CSpell147::CSpell147(CBattle* b) {
  using namespace spells_enemy140;
  fx::Setup(*this, b, fx::PartySpellName(52), kRow147);
  fx::ClearWork(*this, kDolls147 * kDollWords147);
  fx::LoadImages(*this, {"img/Spell_Spell52_Graph1.png", "img/Spell_Spell51_Graph0.png",
                         "img/Spell_Spell10_Graph0.png", "img/Spell_Spell52_Graph3.png",
                         "img/Spell_Spell52_Graph4.png", "img/Spell_Spell52_Graph5.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル24"), "wav/shoot08.wav", "wav/gun11_r.wav", "wav/warp02.wav",
                         "wav/power01_b.wav"});
}

// PlayCornerSources works on the images, sounds and work array prepared by the constructor, so
// their order and size must suit that function.
int CSpell147::Play(int f) { return PlayCornerSources(*this, f, true); }

// ---- Spell 148: dolls spiralling out of the upper screen ----------------------------------

namespace spells_enemy140 {

constexpr int kLast148 = 180;

// Dolls: {age, degrees, spin, speed, kind} from work[0], record (f - 30) / 3
// on every third frame below 150; at age kBurstAge148 doll i sets off burst
// i: {age, x, y, degrees} from work[1000], drawn for 14 frames.
constexpr int kDollWords148 = 5, kDolls148 = 40;
// The dolls fill words 0 to 199, well below the bursts, whose 160 words end at 1160, the size
// cleared in the constructor.
constexpr int kBurstBase148 = 1000, kBurstWords148 = 4;
// Burst strength is 600 - 40 * age, which is 40 at age 14 and would be zero at 15.
constexpr int kBurstAge148 = 10, kBurstLife148 = 14;
constexpr int kCentreX148 = 320, kCentreY148 = 180;

}  // namespace spells_enemy140

CSpell148::CSpell148(CBattle* b) {
  using namespace spells_enemy140;
  fx::Setup(*this, b, fx::PartySpellName(53), kRow148);
  fx::ClearWork(*this, kBurstBase148 + kDolls148 * kBurstWords148);
  fx::LoadImages(*this, {"img/Spell_Spell52_Graph1.png", "img/Spell_Spell51_Graph0.png",
                         "img/Spell_Spell46_Graph0.png", "img/Spell_Spell46_Graph1.png",
                         "img/Spell_Spell46_Graph2.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", fx::SoundT("_sonic004"), "wav/hit34.wav", "wav/hit_s08_a.wav"});
}

int CSpell148::Play(int f) {
  using namespace spells_enemy140;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast148));
  const fx::Pool dolls = fx::MakePool(*this, 0, kDollWords148, kDolls148);
  const fx::Pool bursts = fx::MakePool(*this, kBurstBase148, kBurstWords148, kDolls148);
  // The last spawn is on frame 147 and gives record 39, the last of the pool. A longer range or a
  // shorter step needs a larger kDolls148.
  const bool spawn = fx::OnStep(f, 30, 149, 3);
  if (spawn) {
    int* r = dolls[(f - 30) / 3];
    r[0] = 1;
    r[1] = RandomUpTo(359);
    r[2] = 6 + RandomUpTo(6);
    r[3] = 2 + RandomUpTo(4);
    r[4] = RandomUpTo(1);
  }
  fx::None();
  // Dolls have no final age: once started, each is drawn until the spell ends.
  for (int i = 0; i < kDolls148; ++i) {
    int* r = dolls[i];
    const int p = r[0];
    if (p < 1) continue;
    // The distance from the centre grows with age and the angle by the spin each frame, which
    // together make the spiral. A doll of speed 3 has an offset of -30 at age 10.
    const int offset = -p * r[3];
    // The two kinds turn in opposite directions and use different images.
    const double angle = r[4] == 0 ? -fx::Radians(r[1]) : fx::Radians(r[1]);
    fx::RotAt(kCentreX148, kCentreY148, offset, offset, 1 + 0.05 * p, angle, image[r[4] == 0 ? 0 : 1]);
    // Doll and burst share an index, so each doll sets off one burst, at a random place and not
    // where the doll is. The loop below runs afterwards and draws it in the same frame. The last
    // doll's burst starts on frame 156 and ends on 169, before the spell does.
    if (p == kBurstAge148) {
      int* q = bursts[i];
      q[0] = 1;
      q[1] = 160 + RandomUpTo(320);
      q[2] = 40 + RandomUpTo(280);
      q[3] = RandomUpTo(359);
    }
    r[0] = p + 1;
    r[1] += r[2];
  }
  for (int i = 0; i < kDolls148; ++i) {
    int* q = bursts[i];
    const int age = q[0];
    if (age < 1 || age > kBurstLife148) continue;
    Add(600 - 40 * age);
    Rot(q[1], q[2] + 8, 0.5 + 0.2 * age, fx::Radians(q[3]), image[3]);
    fx::HitTrio(q[1], q[2] + 8, age, image[2], image[4]);
    q[0] = age + 1;
    // The age has already moved on here, so the flash covers the first three frames of a burst, at
    // 60, 40 and 20.
    if (q[0] < 5) fx::Flash(*this, 100 - 20 * q[0], 0);
  }
  // The sounds follow the start of a doll, not its burst nine frames later.
  if (spawn) {
    for (int j : {0, 1, 2, 3}) fx::Sound(*this, j);
  }
  return fx::EndFrame(f, kLast148);
}
