/*
 * Plays five spells: four that hit all enemies and one that strengthens a single party member. The
 * constructors copy a row, clear the work array and load media; Play then rebuilds its pool views
 * on each call and runs the records they point to, whose ages tell idle from live. Several
 * starters derive a record's angle from its place in the pool, so the order in which records are
 * handed out shapes the picture. Two spells also write party state on their last frame, one a
 * gauge and the other ailments and stat modifiers.
 */
#include "spells/spells_char27.h"

#include <cmath>

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/party_glows.h"

using fx::Add;
using fx::Rot;

namespace spells_char27 {

constexpr fx::Row kRow236 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 64, .magicRate = 175, .spiritRate = 50,
                             .power = 100, .multiplier = 175, .accuracy = 200, .gaugeAfter = 3000};
// The play also lifts the member's gauge past full on its last frame.
constexpr fx::Row kRow237 = {.scope = ScopeOne, .spCost = 132, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, 25},
                                                {BuffDefense, 25},
                                                {BuffMagic, 25},
                                                {BuffSpirit, 25},
                                                {BuffAgility, 25},
                                                {BuffEvasion, 25}}),
                             .gaugeAfter = 5000};
constexpr fx::Row kRow238 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 64, .magicRate = 250, .power = 100,
                             .multiplier = 100, .accuracy = 150, .element = ElementHeat, .gaugeAfter = 4000};
// The play also cures the caster on its last frame.
constexpr fx::Row kRow239 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 64, .magicRate = 125, .power = 100,
                             .multiplier = 250, .accuracy = 160, .element = ElementNature, .gaugeAfter = 4000};
// Unlike the other rows here, this one sets no gaugeAfter, so the default of fx::Row applies.
constexpr fx::Row kRow240 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 158, .magicRate = 250, .power = 100,
                             .multiplier = 250, .accuracy = 200, .element = ElementSpirit};

// ---- Spell 236: streamers and drops from the top of the screen --------------------------------

constexpr int kLast236 = 130;
// Streamers {age, x, y, degrees, speed, tint}; drops {age, x, y, dx, dy, tint}.
constexpr int kStreamWords = 6, kStreamers = 500, kDropBase = 5000, kDrops = 500;

void StartStreamer(const fx::Pool& pool, int radius, int sign, int turn, int speed, int tint) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  // The record number sets the place on the circle, 6 degrees per record, so 60 records make a
  // full turn. With radius 60, sign 1 and turn -60, record 10 sits at 60 degrees, (350, 111), and
  // heads along 0 degrees.
  const int n = static_cast<int>(r - pool.work) / pool.size;
  const double t = fx::Radians(sign * 6 * n);
  r[1] = static_cast<int>(320 + radius * std::cos(t));
  r[2] = static_cast<int>(60 + radius * std::sin(t));
  r[3] = sign * 6 * n + turn;
  r[4] = speed;
  r[5] = tint;
}

// Starts a drop near the top centre. Its dy is mostly negative and Play adds 1 to it each frame,
// so such a drop hops up before it falls. A full pool skips the drop.
void StartDrop(const fx::Pool& pool, int tint) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = 420 - RandomUpTo(200);
  r[2] = 110 - RandomUpTo(100);
  r[3] = RandomUpTo(12) - 6;
  r[4] = RandomUpTo(10) - 8;
  r[5] = tint;
}

// The pair of turning glows at (320, 60): scales 0.3 + slow d and 0.3 + fast d.
void DrawTwinGlow(int f, int d, double slow, double fast, int image) {
  Rot(320, 60, 0.3 + slow * d, 0.1 * f, image);
  Rot(320, 60, 0.3 + fast * d, -0.1 * f, image);
}

}  // namespace spells_char27

CSpell236::CSpell236(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(236), spells_char27::kRow236);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell308_Graph0.png", "img/Spell_Spell9_Graph0.png", "img/Spell_Spell308_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundT("_laser002"), fx::SoundT("_laser000"), "wav/00.wav", "wav/01.wav"});
}

int CSpell236::Play(int f) {
  using namespace spells_char27;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast236));
  const fx::Pool streamers = fx::MakePool(*this, 0, kStreamWords, kStreamers);
  const fx::Pool drops = fx::MakePool(*this, kDropBase, kStreamWords, kDrops);
  if (f >= 30) {
    // The two streamer calls share one pool whose ages never return to 0, so the first takes the
    // even records and the second the odd ones; each arm thus advances 12 degrees a frame, in
    // opposite directions. Frames 30-130 use 202 of the 500 records in either pool. Adding or
    // dropping a start call changes the spacing.
    StartStreamer(streamers, 60, 1, -60, 40, f % 7);
    StartDrop(drops, f % 7);
    StartStreamer(streamers, 120, -1, 60, 32, (f + 3) % 7);
    StartDrop(drops, f % 7);
  }
  for (int i = 0; i < kStreamers; ++i) {
    int* r = streamers[i];
    const int a = r[0];
    if (a < 1) continue;
    fx::RainbowTint(r[5]);
    Add(255);
    Rot(r[1], r[2], 0.15 * a + 0.01, fx::Radians(r[3]), image[0]);
    Rot(r[1], r[2], 0.15 * a + 0.01, fx::Radians(r[3]), image[0]);
    r[0] = a + 1;
    fx::StepRecord(r);
  }
  for (int i = 0; i < kDrops; ++i) {
    int* r = drops[i];
    const int a = r[0];
    if (a < 1) continue;
    fx::RainbowTint(r[5]);
    Add(255);
    Rot(r[1], r[2], 1.0, 0.0, image[2]);
    r[0] = a + 1;
    r[1] += r[3];
    r[2] += r[4];
    ++r[4];
  }
  // The tint set for the last drop would otherwise colour the glows drawn next.
  fx::Untint();
  if (f >= 30) {
    Add(2 * f - 60);
    DrawTwinGlow(f, f - 30, 0.006, 0.01, image[1]);
  }
  // A second, much faster pair opens over the slow one: after 20 frames its scales are 8.3 and
  // 12.3, while the flash climbs to 240 on the last frame.
  if (f >= 110) {
    Add(8 * (f - 110));
    DrawTwinGlow(f, f - 110, 0.4, 0.6, image[1]);
    fx::Flash(*this, 12 * (f - 110), 1);
  }
  fx::CueEvery(*this, f, 30, 100, 5, {0, 1});
  fx::Cue(*this, f, 30, {2});
  fx::Cue(*this, f, 110, {3});
  return fx::EndFrame(f, kLast236);
}

// ---- Spell 237: sparks bloom on one member, whose gauge runs over ----------------------------

namespace spells_char27 {

constexpr int kLast237 = 90;
// Sparks {age, x, y, speed, degrees}.
constexpr int kBloomWords = 5, kBlooms = 30;
constexpr int kOverfullGauge = 11000;

}  // namespace spells_char27

CSpell237::CSpell237(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(237), spells_char27::kRow237);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell10_Graph0.png", "img/Spell_Spell54_Graph3.png",
                         "img/Spell_Spell5_Graph1.png"});
  fx::LoadSounds(*this, {"wav/01.wav", "wav/00.wav", fx::SoundT("_laser002"), fx::SoundT("_laser000")});
}

int CSpell237::Play(int f) {
  using namespace spells_char27;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast237));
  const ScreenPos p = fx::PartyPoint(fx::TargetSlot(*this));
  const fx::Pool blooms = fx::MakePool(*this, 0, kBloomWords, kBlooms);
  if (f == 30) {
    // All the sparks start on the member's point in the same frame and differ only in their random
    // heading, so the pool is written directly.
    for (int i = 0; i < kBlooms; ++i) {
      int* r = blooms[i];
      r[0] = 1;
      r[1] = p.x;
      r[2] = p.y;
      r[3] = 18;
      r[4] = RandomUpTo(359);
    }
  }
  for (int i = 0; i < kBlooms; ++i) {
    int* r = blooms[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(a < 30 ? 12 * a : 30 * a);
    Rot(r[1], r[2], 0.5, 0.0, image[0]);
    Rot(r[1], r[2], 0.5, 0.0, image[0]);
    // The resting sparks gain two further pictures from age 30, frame 59, both starting at blend 0
    // so that they fade in.
    if (a >= 30) {
      Add(6 * (a - 30));
      Rot(r[1], r[2], 0.3 + 0.02 * (a - 30), 0.1 * a, image[1]);
      Add(10 * (a - 30));
      Rot(r[1], r[2], 0.3 + 0.05 * (a - 30), fx::Radians(r[4] - 45), image[2]);
    }
    r[0] = a + 1;
    // The speed falls from 18 to 2 over 17 steps, which carries a spark about 18 + 17 + ... + 2 =
    // 170 pixels before it rests. Speed and degrees sit in the opposite order to the records
    // StepRecord moves, so the step is done by hand here.
    if (a <= 17) {
      r[1] += fx::StepX(r[3], r[4]);
      r[2] += fx::StepY(r[3], r[4]);
      --r[3];
    }
  }
  if (f >= 50) {
    Add(10 * (f - 50));
    for (double grow : {0.05, 0.1, 0.15}) Rot(p.x, p.y, 0.1 + grow * (f - 50), 0.1 * f, image[3]);
  }
  if (f >= 70) fx::Flash(*this, 12 * (f - 70), 1);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 50, {2, 3});
  if (f == kLast237) {
    const int slot = fx::TargetSlot(*this);
    // The gauge is set, not added to, so its earlier value does not matter. The range check keeps
    // a target slot outside the party from writing past the array.
    if (slot >= 0 && slot < kPartySlots) battle->partyGauge[slot] = kOverfullGauge;
  }
  return fx::EndFrame(f, kLast237);
}

// ---- Spell 238: fountains and a ring of sparks at the top ------------------------------------

namespace spells_char27 {

constexpr int kLast238 = 150;
// The inner pool takes words 0-1499 and the outer one starts right at 1500, so kInner cannot grow
// alone. The outer sparks, two a frame over frames 30-150, need 242 of their 300 records.
constexpr int kSparkWords238 = 5, kInner = 300, kOuterBase = 1500, kOuter = 300;
constexpr int kFountainBase = 3600, kFountainWords = 6, kFountains = 100;
constexpr int kOuterSpeed = 16, kFountainSpeed = 32;

void StartOuterSpark(const fx::Pool& pool, int sign) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  // Play starts one spark of each sign per frame, so sign 1 gets the even records and sign -1 the
  // odd ones. Both arms begin at the bottom of the circle, record 0 at 90 degrees and (320, 210),
  // record 1 at 84 degrees, and run round it in opposite directions.
  const int n = static_cast<int>(r - pool.work) / pool.size;
  const int degrees = 90 + sign * 6 * n;
  const double t = fx::Radians(degrees);
  r[1] = static_cast<int>(320 + 150 * std::cos(t));
  r[2] = static_cast<int>(60 + 150 * std::sin(t));
  r[3] = degrees;
  r[4] = kOuterSpeed;
}

void StartFountain(const fx::Pool& pool, int x, int degrees) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = x;
  r[2] = 60;
  r[3] = degrees;
  r[4] = kFountainSpeed;
  r[5] = 0;
}

}  // namespace spells_char27

CSpell238::CSpell238(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(238), spells_char27::kRow238);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell3_Graph0.png", "img/Spell_Spell308_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-炎05"), fx::SoundM("-属性-闇01"), fx::SoundM("-属性-炎08"),
                         "wav/gun11_r.wav"});
}

int CSpell238::Play(int f) {
  using namespace spells_char27;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast238));
  const int blend = 3000 - 20 * f;
  const fx::CircleSparks ring = {320, 60, 150, -90, 270, 0.02, 1, {image[0], image[0]}, {image[1], image[1]}};
  const fx::Pool inner = fx::MakePool(*this, 0, kSparkWords238, kInner);
  const fx::Pool outer = fx::MakePool(*this, kOuterBase, kSparkWords238, kOuter);
  const fx::Pool fountains = fx::MakePool(*this, kFountainBase, kFountainWords, kFountains);
  if (f >= 30) {
    fx::StartCirclePair(inner, ring);
    StartOuterSpark(outer, 1);
    StartOuterSpark(outer, -1);
  }
  fx::DrawCircleSparks(inner, ring, blend);
  for (int i = 0; i < kOuter; ++i) {
    int* r = outer[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(blend);
    Rot(r[1], r[2], 1 + 0.04 * a, 0.0, image[0]);
    r[0] = a + 1;
    // The halving slows the spark to about 8 pixels a frame along its outward heading.
    r[1] += fx::StepX(kOuterSpeed, r[3]) / 2;
    r[2] += fx::StepY(kOuterSpeed, r[3]) / 2;
  }
  if (f >= 30 && f % 5 == 0) {
    // The headings mirror each other about the vertical, as 180 - (120 - f) = f + 60. Both point
    // straight down on frame 30 and swing toward the middle, to -30 and 210 degrees by frame 150.
    // The 25 start frames use 50 of the 100 records.
    StartFountain(fountains, 60, 120 - f);
    StartFountain(fountains, 580, f + 60);
  }
  for (int i = 0; i < kFountains; ++i) {
    int* r = fountains[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(255);
    fx::Tint(255, 100, 100);
    Rot(r[1], r[2], 0.15 * a + 0.01, fx::Radians(r[3]), image[2]);
    Rot(r[1], r[2], 0.15 * a + 0.01, fx::Radians(r[3]), image[2]);
    r[0] = a + 1;
    r[1] += fx::StepX(kFountainSpeed, r[3]);
    r[2] += fx::StepY(kFountainSpeed, r[3]);
  }
  fx::Untint();
  if (f >= 30) {
    Add(blend);
    // Each place is listed twice on purpose of brightness: the additive blend then counts the glow
    // double.
    for (int x : {60, 60, 580, 580}) Rot(x, 60, 1.0, 0.0, image[0]);
  }
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 30, 130, 5, {1, 2});
  fx::CueEvery(*this, f, 30, 150, 5, {3});
  return fx::EndFrame(f, kLast238);
}

// ---- Spell 239: a standing ring and reddish bursts; the caster is cured ----------------------

namespace spells_char27 {

constexpr int kLast239 = 100;
// Ring pictures {age, x, y, degrees, speed, kind} (36 of 144 records used);
// bursts {age, x, y, degrees, speed, spin}, filled fifty at a time.
constexpr int kRingWords239 = 6, kRing239 = 36;
// The bursts take words 1000-2199, four blocks of 50. The ring stays below them even at 144
// records, which end at word 863.
constexpr int kBurstBase239 = 1000, kBurstWords239 = 6, kBurstBlock = 50;

// Poison, paralysis and silence cleared, and every lowered stat modifier
// back to 0.
void CureCaster(CSpell& s) {
  // An actor slot outside the party leaves everything untouched.
  const int a = fx::ActorSlot(s);
  if (a < 0 || a >= kPartySlots) return;
  for (int k : {AilmentPoison, AilmentParalysis, AilmentSilence}) s.battle->partyAilment[a][k] = 0;
  // The loop depends on BuffAttack to BuffEvasion being consecutive values, with every stat to be
  // restored between them. Raised modifiers are kept, since only values below 0 are reset.
  for (int b = BuffAttack; b <= BuffEvasion; ++b) {
    if (s.battle->partyBuff[a][b] < 0) s.battle->partyBuff[a][b] = 0;
  }
}

}  // namespace spells_char27

CSpell239::CSpell239(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(239), spells_char27::kRow239);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell56_Graph1.png", "img/Spell_Spell56_Graph0.png", "img/Spell_Spell18_Graph0.png",
                         "img/Spell_Spell7_Graph4.png", "img/Spell_Spell8_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_power001"), "wav/shoot08.wav", fx::SoundM("-マジカル14"), fx::SoundT("_sonic005")});
}

int CSpell239::Play(int f) {
  using namespace spells_char27;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast239));
  const int blend = 2000 - 20 * f;
  const fx::Pool ring = fx::MakePool(*this, 0, kRingWords239, kRing239);
  if (f == 30) {
    for (int i = 0; i < kRing239; ++i) {
      int* r = ring[i];
      const double t = fx::Radians(20 * i);
      r[0] = 1;
      r[1] = static_cast<int>(320 + 60 * std::cos(t));
      r[2] = static_cast<int>(240 + 60 * std::sin(t));
      r[4] = 0;
      // Records 18-35 lie on the same 18 places as 0-17, because 20 x 18 is a full turn, but face
      // the other way along the circle. The speed is 0, so StepRecord leaves them where they are
      // and the angle only turns the picture.
      r[3] = i < 18 ? 20 * i - 90 : 20 * i + 90;
      r[5] = i < 18 ? 0 : 1;
    }
  }
  for (int i = 0; i < kRing239; ++i) {
    int* r = ring[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(blend);
    if (r[5] == 0) {
      Rot(r[1], r[2], 5 - 0.1 * a, fx::Radians(r[3]), image[2]);
    } else {
      Rot(r[1], r[2], 0.5 - 0.1 * a, fx::Radians(r[3] - 90), image[3]);
    }
    r[0] = a + 1;
    fx::StepRecord(r);
  }
  const fx::Pool bursts = fx::MakePool(*this, kBurstBase239, kBurstWords239, 4 * kBurstBlock);
  if (f == 30 || f == 40 || f == 50 || f == 60) {
    // Frames 30, 40, 50 and 60 give blocks 0 to 3, so a new burst never overwrites an earlier one
    // that is still moving.
    const int block = (f - 30) / 10;
    for (int i = 0; i < kBurstBlock; ++i) {
      int* r = bursts[kBurstBlock * block + i];
      r[0] = 1;
      r[1] = 320;
      r[2] = 240;
      r[3] = RandomUpTo(359);
      r[4] = 12;
      r[5] = block % 2 == 0 ? 5 : -5;
    }
  }
  fx::Tint(255, 100, 100);
  for (int i = 0; i < bursts.count; ++i) {
    int* r = bursts[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(blend);
    Rot(r[1], r[2], 0.1 + 0.03 * a, 0.1 * f, image[4]);
    r[0] = a + 1;
    fx::StepRecord(r);
    // Turning the heading by 5 degrees after each 12-pixel step bends the path into a circle of 72
    // steps, about 137 pixels in radius. Blocks alternate in direction through the sign set at the
    // start.
    r[3] += r[5];
  }
  fx::Untint();
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  if (f == kLast239) CureCaster(*this);
  return fx::EndFrame(f, kLast239);
}

// ---- Spell 240: seven orbs, bending beams and a coloured shower ------------------------------

namespace spells_char27 {

constexpr int kLast240 = 150;
constexpr int kBeamFrame = 50;
// Beams {age, x, y, degrees, speed, tint, turned}; drops {age, x, y, degrees, speed, tint}.
constexpr int kBeamWords = 7, kBeams = 100, kBeamsFilled = 63, kBeamsPerOrb = 9;
constexpr int kShowerBase = 1000, kShowerWords = 6, kShower = 1000, kShowerLife = 50;

// Places the seven orbs on an arch 30 pixels apart: (230, 230) for k = 0, the peak (320, 200) for
// k = 3 and (410, 230) for k = 6. Both branches are needed, as y falls by 10 up to the middle and
// rises by 10 after it.
constexpr ScreenPos OrbPoint(int k) { return {230 + 30 * k, k <= 3 ? 230 - 10 * k : 170 + 10 * k}; }

void StartShowerDrop(const fx::Pool& pool, int degrees, int tint) {
  int* r = pool.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = 320;
  r[2] = -100;
  r[3] = degrees;
  r[4] = 14;
  r[5] = tint;
}

}  // namespace spells_char27

CSpell240::CSpell240(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(240), spells_char27::kRow240);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell312_Graph0.png", "img/Spell_Spell0_Graph0.png", "img/Spell_Spell312_Graph2.png",
                         "img/Spell_Spell308_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundT("_gun002"), "wav/warp01.wav", "wav/warp02.wav", "wav/00.wav", "wav/gun11.wav",
                         "wav/warp01_a.wav", "wav/eco00_r.wav", fx::SoundT("_laser002")});
}

int CSpell240::Play(int f) {
  using namespace spells_char27;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast240));
  const int blend = 3000 - 20 * f;
  if (f >= 30) {
    Add(blend);
    for (int k = 0; k < 7; ++k) {
      const ScreenPos o = OrbPoint(k);
      fx::RainbowTint(k);
      Rot(o.x, o.y, 1.5, 0.1 * f, image[0]);
    }
    fx::Untint();
    // A flash on the middle orb's point that is spent in about ten frames while its scale races
    // from 0.5 to 30.5.
    Add(255 - 25 * (f - 30));
    Rot(320, 200, 3 * (f - 30) + 0.5, 0.0, image[1]);
  }
  const fx::Pool beams = fx::MakePool(*this, 0, kBeamWords, kBeams);
  if (f == kBeamFrame) {
    for (int i = 0; i < kBeamsFilled; ++i) {
      int* r = beams[i];
      const int k = i / kBeamsPerOrb;
      const ScreenPos o = OrbPoint(k);
      r[0] = 1;
      r[1] = o.x;
      r[2] = o.y;
      // Nine beams per orb fan out from 150 to 390 degrees. With y growing downward, this leaves
      // out 60, 90 and 120, so none starts steeply downward. kBeamsFilled must stay 7 x
      // kBeamsPerOrb, or k would run past the last orb.
      r[3] = 150 + 30 * (i % kBeamsPerOrb);
      r[4] = 11;
      r[5] = k;
      r[6] = 0;
    }
  }
  const fx::Pool shower = fx::MakePool(*this, kShowerBase, kShowerWords, kShower);
  if (f >= 30 && f % 2 == 0) {
    const int tint = ((f - 30) / 2) % 7;
    // The two sets of six arms turn in opposite directions, 2 degrees per start, as f rises by 2
    // between them. Twelve drops on each of 61 even frames make 732 starts, within the 1000
    // records although none is reset.
    for (int j = 0; j < 6; ++j) StartShowerDrop(shower, f + 60 * j, tint);
    for (int j = 0; j < 6; ++j) StartShowerDrop(shower, 60 * j - f, tint);
  }
  for (int i = 0; i < kShower; ++i) {
    int* r = shower[i];
    const int a = r[0];
    // Fifty steps of 14 pixels cover 700, enough for a drop sent straight down from y -100 to
    // leave the bottom. An expired drop stops at age 51 and is skipped from then on.
    if (a < 1 || a > kShowerLife) continue;
    fx::RainbowTint(r[5]);
    Add(blend);
    // The scale follows the spell's frame, not the drop's age, so all drops grow together, from
    // 0.4 on frame 30 to 4 on frame 150.
    Rot(r[1], r[2], 1 + 0.03 * (f - 50), fx::Radians(r[3]), image[3]);
    r[0] = a + 1;
    fx::StepRecord(r);
  }
  fx::Untint();
  for (int i = 0; i < kBeams; ++i) {
    int* r = beams[i];
    const int a = r[0];
    if (a < 1) continue;
    fx::RainbowTint(r[5]);
    fx::Alpha(blend);
    Rot(r[1], r[2], 1 + 0.03 * a, fx::Radians(r[3]), image[2]);
    r[0] = a + 1;
    fx::StepRecord(r);
    // Only the sides and the top are tested, because a beam sent back leaves through the bottom. A
    // beam going left from the first orb reaches x -23 after 23 steps and turns to about 36
    // degrees.
    if (r[6] == 0 && (r[1] < -20 || r[1] > 660 || r[2] < -20)) {
      // Heads back for the bottom centre of the screen, once.
      r[3] = fx::Degrees(std::atan2(480.0 - r[2], 320.0 - r[1]));
      // Without this mark, a beam that has passed the bottom centre and gone beyond a side would
      // be turned back again.
      r[6] = 1;
    }
  }
  fx::Untint();
  fx::Cue(*this, f, 30, {0, 1, 3, 4, 7});
  fx::Cue(*this, f, kBeamFrame, {2, 6});
  fx::CueEvery(*this, f, 30, 130, 4, {5});
  return fx::EndFrame(f, kLast240);
}
