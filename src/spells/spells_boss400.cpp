/*
 * Plays ten battle spells as frame-driven animations over an integer work buffer that each spell
 * owns. A constructor binds the spell's row, clears the work and loads pictures or sounds; Play
 * then draws the frame it is given, starts that frame's sounds and returns the end-of-frame
 * result. What lasts between frames sits in pools of records cut from the work, where r[0] is an
 * age and a value below 1 means idle. Ages advance per call while cues test the frame number, so
 * frames must come one at a time and in order. The gates and the twin spirals run through shared
 * players.
 */
#include "spells/spells_boss400.h"

#include <cmath>
#include <initializer_list>

#include "battle/battle.h"
#include "kit/kit.h"
#include "spells/battle_changes.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/spells_boss376.h"
#include "spells/summon_tables.h"

using fx::Add;
using fx::Radians;
using fx::Rot;

namespace spells_boss400 {

// clang-format off
constexpr fx::Row kRow400 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 300, .spiritRate = 50, .power = 100,
                             .multiplier = 100, .accuracy = 999999, .element = ElementWind, .gaugeAfter = 2500};
constexpr fx::Row kRow401 = {.targetSide = SideOwn, .scope = ScopeOne, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, 50}, {BuffDefense, 50}, {BuffMagic, 50}, {BuffSpirit, 50},
                                                {BuffAgility, 50}}),
                             .gaugeAfter = 5000};
// The gauge loss that goes with this spell is not part of the row: CSpell402::Play applies it
// itself at the end of the play.
constexpr fx::Row kRow402 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 150, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, -100}, {BuffDefense, -100}, {BuffMagic, -100},
                                                {BuffSpirit, -100}, {BuffAgility, -100}}),
                             .element = ElementSpirit, .gaugeAfter = 4000};
constexpr fx::Row kRow403 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100, .magicRate = 100, .defenseRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 999999,
                             .element = ElementMagic, .gaugeAfter = 4000};
// Matches kRow403 but for a multiplier of 200 instead of 100 and a gaugeAfter of 5000 instead of
// 4000.
constexpr fx::Row kRow408 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100, .magicRate = 100, .defenseRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 200, .accuracy = 999999,
                             .element = ElementMagic, .gaugeAfter = 5000};
// Unlike kRow403 and kRow408 it names no element, so that field keeps its default; both offensive
// rates are doubled to 200 while the multiplier stays at 100.
constexpr fx::Row kRow409 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 200, .magicRate = 200, .defenseRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 999999, .gaugeAfter = 2000};
// Shared by spells 404 to 406, whose real effect is the summon made by their callback; the row
// itself only raises defense and spirit.
constexpr fx::Row kRowGate = {.targetSide = SideOwn, .scope = ScopeSelf, .accuracy = 999999, .statusPhase = 1,
                              .buff = fx::Buffs({{BuffDefense, 15}, {BuffSpirit, 15}})};
constexpr fx::Row kRow407 = {.targetSide = SideOwn, .scope = ScopeSelf, .accuracy = 99999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 15}, {BuffSpirit, 15}})};
// clang-format on

}  // namespace spells_boss400

// ---- Spell 400: ten points each fire three bolts, the last straight to the right -------------

namespace spells_boss400 {

// Has to outlast the latest point. Drawing runs to life 101, so a point that starts with life 1 on
// frame 79 is finished on frame 179.
constexpr int kLast400 = 190;
constexpr int kPoints400 = 10;

// A bolt through the point along d, `reach` x 160 pixels out: halo, head,
// and the spent glow left at the point.
void Shot400(const CSpell& s, int x, int y, double d, int reach, int glow, double glowScale) {
  // `reach` may be negative, which puts the bolt behind the point. Callers pass -6 to 13, so it
  // starts 960 pixels on the near side, crosses the point at 0 and ends 2080 pixels beyond it.
  const int px = x + static_cast<int>(std::cos(d) * reach * 160);
  const int py = y + static_cast<int>(std::sin(d) * reach * 160);
  Add(150);
  Rot(px, py, 7.0, 0.0, s.image[2]);
  Add(255);
  Rot(px, py, 2.5, d, s.image[1]);
  Add(glow);
  Rot(x, y, glowScale, d, s.image[0]);
}

// Drawn twice under a single Add, since the blend setting holds for the draws that follow; the
// overlap doubles the light.
void Charge400(const CSpell& s, int x, int y, int p, double scale, double d) {
  Add(p);
  Rot(x, y, scale, d, s.image[0]);
  Rot(x, y, scale, d, s.image[0]);
}

}  // namespace spells_boss400

CSpell400::CSpell400(CBattle* b) {
  fx::Setup(*this, b, "雷弾斉射", spells_boss400::kRow400);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell380_Graph1.png", "img/Spell_Spell3_Graph13.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", fx::SoundT("_laser000"), fx::SoundT("_laser002"),
                         fx::SoundT("_metalhit000")});
}

// Each point's record holds life, x, y and an angle in degrees, and life alone decides what is
// drawn. The stages are separate ifs and not an else chain because they overlap: on lives 20 to 23
// the first charge is ending while the second has begun, and the second runs on beneath the first
// bolt.
int CSpell400::Play(int f) {
  using namespace spells_boss400;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast400));
  const fx::Pool points = fx::MakePool(*this, 0, 4, kPoints400);
  SpawnFlier(points, f, 30, 79, 5);  // its points are placed as the fliers are
  for (int i = 0; i < points.count; ++i) {
    int* r = points[i];
    const int life = r[0];
    if (life < 1) continue;
    const int x = r[1], y = r[2];
    const double first = Radians(r[3]);
    // Strength falls and the picture shrinks together: life 1 gives 230 at scale 9.1, life 10
    // gives 5 at scale 1.
    if (life <= 23) Charge400(*this, x, y, 255 - 25 * life, 10 - 0.9 * life, first);
    // The constants are set so that each stage opens at full strength: 735 - 20 * 24 = 255 here,
    // and likewise 755 - 25 * 20 and 1135 - 20 * 44 below. Moving a stage's first life means
    // moving its constant too.
    if (life >= 24 && life <= 43) Shot400(*this, x, y, first, life - 30, 735 - 20 * life, 4 - 0.3 * (life - 24));
    if (life >= 20 && life <= 43) Charge400(*this, x, y, 755 - 25 * life, 10 - 0.9 * (life - 20), Radians(r[3] + 90));
    if (life >= 44 && life <= 63) {
      Shot400(*this, x, y, Radians(r[3] + 270), life - 50, 1135 - 20 * life, 4 - 0.3 * (life - 44));
    }
    if (life >= 58 && life <= 81) Charge400(*this, x, y, 1705 - 25 * life, 15 - 1.4 * (life - 58), 0.0);
    if (life >= 82 && life <= 101) {
      // Same idea as Shot400 but level and faster: 250 pixels a frame, from 1500 left of the point
      // at life 82, through it at 88, to 3250 right of it at 101.
      const int px = x + (life - 88) * 250;
      Add(150);
      Rot(px, y, 8.0, 0.0, image[2]);
      Add(255);
      Rot(px, y, 3.0, 0.0, image[1]);
      Add(1895 - 20 * life);
      Rot(x, y, 6 - 0.5 * (life - 82), 0.0, image[0]);
    }
    r[0] = life + 1;
  }
  fx::CueEvery(*this, f, 30, 155, 5, {0, 1, 2, 3, 4});
  return fx::EndFrame(f, kLast400);
}

// ---- Spell 401: two flat discs spin about a growing core, sparks swirl upward -------------

namespace spells_boss400 {
constexpr int kLast401 = 120;
// At six words each the sparks take 3000 words of the work.
constexpr int kSparks401 = 500;
}  // namespace spells_boss400

CSpell401::CSpell401(CBattle* b) {
  fx::Setup(*this, b, "力場昇華", spells_boss400::kRow401);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell12_Graph0.png", "img/Spell_Spell81_Graph3.png", "img/Spell_Spell382_Graph3.png"});
  fx::LoadSounds(*this, {"wav/noise15.wav", "wav/warp02.wav", fx::SoundT("_sonic001"), fx::SoundM("-属性-闇02")});
}

// The discs and the core are worked out from the frame number alone; only the sparks keep state in
// the work.
int CSpell401::Play(int f) {
  using namespace spells_boss400;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast401));
  if (f >= 30) {
    // The rise passes 255 by frame 56 and keeps counting, which holds the discs bright until frame
    // 100; from there 12 a frame brings them down to 15 on frame 120.
    const int g = f < 100 ? 10 * (f - 30) : 255 - 12 * (f - 100);
    const float turn = 0.12f * static_cast<float>(f);
    Add(g);
    // Unequal width and height factors, 1.0 by 0.3, squash the picture into a disc seen from the
    // side. The second one takes the negated turn, so the two spin against each other.
    fx::Quad(image[0], 140.0f, 320.0f, 240.0f, turn, 1.0f, 0.3f);
    Add(g);
    fx::Quad(image[0], 140.0f, 320.0f, 240.0f, -turn, 1.5f, 0.5f);
    // The core turns from rising to fading on frame 80, twenty frames before the discs, yet its
    // scale goes on growing by 0.1 a frame and reaches 10 on frame 120.
    Add(f < 80 ? 10 * (f - 30) : 255 - 8 * (f - 80));
    Rot(320, 240, 1 + 0.1 * (f - 30), 0.0, image[2]);
  }
  const fx::Pool sparks = fx::MakePool(*this, 0, 6, kSparks401);
  if (f >= 30 && f <= 79) {
    fx::SpawnSwirl(sparks, 240, 1);
    fx::SpawnSwirl(sparks, 240, 1);
  }
  fx::DrawSwirl(sparks, 240, 8, image[1]);
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast401);
}

// ---- Spell 402: counter-turning barrier rings and widening seals; the gauge is broken -----

namespace spells_boss400 {
constexpr int kLast402 = 90;
// Seals are never released, so the pool must hold every one of a play: frames 39, 48, 57, 66, 75
// and 84 make six.
constexpr int kSeals402 = 10;
}  // namespace spells_boss400

CSpell402::CSpell402(CBattle* b) {
  fx::Setup(*this, b, "破陣結界", spells_boss400::kRow402);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell376_Graph0.png", "img/Spell_Spell376_Graph1.png", "img/Spell_Spell37_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp01_a.wav", fx::SoundT("_power001"), "wav/power36.wav", "wav/eco00.wav"});
}

// The rings are computed afresh each frame around the target's current point, while a seal keeps
// the x it was given when it appeared.
int CSpell402::Play(int f) {
  using namespace spells_boss400;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast402));
  const ScreenPos at = fx::PartyPoint(fx::TargetSlot(*this));
  if (f >= 30) {
    const int b = f - 30;
    const int c = f < 80 ? 15 * b : 255 - 25 * (f - 80);
    const double turn = Radians(5 * b);
    Add(c);
    Rot(at.x, at.y, 1.5, turn, image[0]);
    Add(c);
    Rot(at.x, at.y, 1.5, -turn, image[0]);
    // The same picture is subtracted at a smaller scale, cutting dark rings inside the bright
    // ones; each size is drawn in both directions of turn.
    fx::Sub(c);
    Rot(at.x, at.y, 1.0, -turn, image[0]);
    fx::Sub(c);
    Rot(at.x, at.y, 1.0, turn, image[0]);
  }
  const fx::Pool seals = fx::MakePool(*this, 0, 6, kSeals402);
  // Kept in a variable because the three seal sounds further down must start on exactly the frames
  // that add a seal.
  const bool sealFrame = f >= 31 && (f - 30) % 9 == 0;
  if (sealFrame) {
    if (int* r = seals.SpawnFirstFree()) {
      r[1] = at.x;
      // A fixed height, not the target's y: only x follows the target.
      r[2] = 405;
      r[3] = RandomUpTo(359);
      // Size in hundredths, as the work holds integers. It begins at 1.4 and r[5] adds 0.14 a
      // frame, so it is drawn at 2.52 on life 9.
      r[4] = 140;
      r[5] = 14;
    }
  }
  for (int i = 0; i < seals.count; ++i) {
    int* r = seals[i];
    const int life = r[0];
    if (life < 1) continue;
    const double turn = Radians(r[3]);
    const double size = r[4] / 100.0, glow = 0.5 * life + 0.5;
    // Both fades reach 0 at life 10 (300 - 30 * 10 and 400 - 40 * 10), so the bright and dark
    // layers of a seal vanish together.
    Add(300 - 30 * life);
    Rot(r[1], r[2], size, 0.0, image[1]);
    Add(400 - 40 * life);
    Rot(r[1], r[2], glow, turn, image[2]);
    fx::Sub(300 - 30 * life);
    Rot(r[1], r[2], 0.7 * size, 0.0, image[1]);
    fx::Sub(400 - 40 * life);
    Rot(r[1], r[2], 0.7 * glow, turn, image[2]);
    r[0] = life + 1;
    r[4] += r[5];
  }
  fx::Cue(*this, f, 30, {0});
  if (sealFrame) {
    for (int k : {1, 2, 3}) fx::Sound(*this, k);
  }
  // The result is held back so that the gauge is emptied only on the frame that reports 1, and the
  // caller still receives the same value.
  const int end = fx::EndFrame(f, kLast402);
  // The broken barrier leaves its target to charge from nothing.
  if (end == 1) change::SetPartyGauge(*battle, fx::TargetSlot(*this), 0);
  return end;
}

// ---- Spell 403: pictures thrown onto the screen in five waves, and a storm of shards -------

namespace spells_boss400 {

constexpr int kLast403 = 150;
constexpr int kShardBase403 = 0, kShardWords403 = 12, kShards403 = 30;
// The shards end at word 360 (12 * 30), so a base of 400 keeps the two pools apart. More or longer
// shard records would need this base moved.
constexpr int kPictureBase403 = 400, kPictureWords403 = 6, kPictures403 = 12;
// Frame 106 also appears in kThrows403 and kFlashes403. The centred picture is set inside the
// throw loop, so if this value and the last throw differ, that picture is never set.
constexpr int kStormFrame403 = 106;
constexpr int kFirstShardCell403 = 4;  // the shards' cells follow the four pictures
constexpr fx::CellRect kShardCells403[4] = {{0, 0, 120, 200}, {120, 0, 120, 200}, {240, 0, 120, 200}, {360, 0, 120, 200}};

// Which picture records each throw sets: the first record and how many.
struct Throw403 {
  int frame, first, count;
};
// The last throw starts at record 7 because Play fills record 6 itself with the centred picture; 7
// to 11 then complete the pool of 12.
constexpr Throw403 kThrows403[5] = {{30, 0, 3}, {66, 3, 1}, {76, 4, 1}, {86, 5, 1}, {106, 7, 5}};

// The flashes: first frame, last frame, strength and fade a frame.
struct Flash403 {
  int from, to, top, fade;
};
// A flash runs out as the next begins: the one from frame 66 is at 80 - 8 * 10 = 0 on frame 76,
// when its successor starts at 80.
constexpr Flash403 kFlashes403[5] = {{30, 50, 128, 8}, {66, 76, 80, 8}, {76, 86, 80, 8}, {86, 96, 80, 8}, {106, 126, 128, 6}};

// Fills life, x, y, scale in tenths, angle in degrees and picture index. The index goes straight
// into image[], so it has to stay on the two pictures loaded first.
void ThrowPicture403(int* r) {
  r[0] = 1;
  r[1] = 120 + RandomUpTo(440);
  r[2] = 80 + RandomUpTo(320);
  r[3] = 5 + RandomUpTo(5);
  r[4] = RandomUpTo(359);
  r[5] = RandomUpTo(1);
}

}  // namespace spells_boss400

CSpell403::CSpell403(CBattle* b) {
  fx::Setup(*this, b, "砕晶嵐", spells_boss400::kRow403);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell403_Graph0.png", "img/Spell_Spell403_Graph1.png", "img/Spell_Spell16_Graph0.png",
                         "img/Spell_Spell194_Graph0.png"});
  // Cuts image 3 into four cells, which take the indices from kFirstShardCell403 on. Adding a
  // picture to the list above shifts both the source index and that constant.
  fx::AddCells(*this, 3, spells_boss400::kShardCells403);
  fx::LoadSounds(*this, {"wav/crash25r.wav", "wav/warp01_a.wav", "wav/氷破壊.wav", fx::SoundM("-マジカル14"),
                         fx::SoundM("-属性-闇01"), fx::SoundM("-属性-闇03"), "wav/freeze04_0.wav", fx::SoundT("_power000"),
                         "wav/sha04.wav", fx::SoundM("-属性-闇03"), "wav/crash22_a.wav", "wav/don06.wav"});
}

// Draw order sets the layers: shards lowest, then pictures, then flashes over everything. The
// shards are set before they are drawn, so they show on the storm frame itself.
int CSpell403::Play(int f) {
  using namespace spells_boss400;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast403));
  const fx::Pool shards = fx::MakePool(*this, kShardBase403, kShardWords403, kShards403);
  if (f == kStormFrame403) fx::ShatterShards(shards);
  fx::DrawShards(*this, shards, kFirstShardCell403);
  const fx::Pool pictures = fx::MakePool(*this, kPictureBase403, kPictureWords403, kPictures403);
  for (const Throw403& t : kThrows403) {
    if (f != t.frame) continue;
    if (f == kStormFrame403) {
      int* r = pictures[6];
      r[0] = 1;
      r[1] = 320;
      r[2] = 240;
      r[3] = 12;
      r[4] = 0;
      r[5] = 0;
    }
    for (int k = 0; k < t.count; ++k) ThrowPicture403(pictures[t.first + k]);
  }
  for (int i = 0; i < pictures.count; ++i) {
    int* r = pictures[i];
    const int life = r[0];
    if (life < 1) continue;
    Add(255);
    Rot(r[1], r[2], r[3] / 10.0, Radians(r[4]), image[r[5]]);
    // The burst behind a throw grows by one scale step a frame and is gone at life 17, whereas the
    // picture stays at full strength until the play ends, as its life is never reset.
    Add(255 - 15 * life);
    Rot(r[1], r[2], life + 0.5, 0.0, image[2]);
    r[0] = life + 1;
  }
  for (const Flash403& fl : kFlashes403) {
    if (f >= fl.from && f <= fl.to) fx::Flash(*this, fl.top - fl.fade * (f - fl.from), 1);
  }
  fx::Cue(*this, f, 30, {0, 1, 3, 4, 5});
  for (int at : {66, 76, 86}) fx::Cue(*this, f, at, {0, 1, 5});
  fx::Cue(*this, f, kStormFrame403, {0, 1, 2, 5, 6, 7, 8, 9, 10, 11});
  return fx::EndFrame(f, kLast403);
}

// ---- Spells 404-406: a gate calls one minion into its own slot -------------------------------

namespace spells_boss400 {

constexpr const char* kGateName = "召喚門";

// The table index is a template argument, so each gate has a plain function to hand to PlayGate
// with no state of its own.
template <int K>
void CallMinion(CSpell& s) {
  const summons::Call& m = summons::kMinionGates[K];
  change::Summon(*s.battle, m.slot, m.kind, m.at);
}

void LoadGate(CSpell& s, CBattle* b, const char* name, const fx::Row& row) {
  fx::Setup(s, b, name, row);
  fx::ClearWork(s, kSpellWorkSize);
  // No pictures are loaded here, which the -1 records.
  s.lastImage = -1;
  fx::LoadSounds(s, {"wav/power03.wav", "wav/power09.wav"});
}

}  // namespace spells_boss400

CSpell404::CSpell404(CBattle* b) { spells_boss400::LoadGate(*this, b, spells_boss400::kGateName, spells_boss400::kRowGate); }
int CSpell404::Play(int f) { return fx::PlayGate(*this, f, spells_boss400::CallMinion<0>); }

CSpell405::CSpell405(CBattle* b) { spells_boss400::LoadGate(*this, b, spells_boss400::kGateName, spells_boss400::kRowGate); }
int CSpell405::Play(int f) { return fx::PlayGate(*this, f, spells_boss400::CallMinion<1>); }

CSpell406::CSpell406(CBattle* b) { spells_boss400::LoadGate(*this, b, spells_boss400::kGateName, spells_boss400::kRowGate); }
int CSpell406::Play(int f) { return fx::PlayGate(*this, f, spells_boss400::CallMinion<2>); }

// ---- Spell 407: soldiers fill every empty slot but the captain's --------------------------

namespace spells_boss400 {

// Shaped like CallMinion so that PlayGate can take either one as its callback.
void CallSoldiers(CSpell& s) { summons::CallRow(*s.battle, summons::kSoldiers407); }

}  // namespace spells_boss400

CSpell407::CSpell407(CBattle* b) { spells_boss400::LoadGate(*this, b, "兵団召集", spells_boss400::kRow407); }
int CSpell407::Play(int f) { return fx::PlayGate(*this, f, spells_boss400::CallSoldiers); }

// ---- Spells 408 and 409: two streams spiral out of the caster, a ring circles it ------------

namespace spells_boss400 {

constexpr int kLast409 = 110;
constexpr int kStreamWords = 6, kStreamA = 500, kStreamB = 400, kRingWords = 4, kRing = 10;
constexpr int kStreamBaseA = 0, kStreamBaseB = kStreamBaseA + kStreamWords * kStreamA;
// The ring begins at word 5400, after 3000 words of stream A and 2400 of stream B, and ends at
// 5440; the work must be at least that long.
constexpr int kRingBase = kStreamBaseB + kStreamWords * kStreamB;

// The caster's point at radius 100 along `degrees`, the sum truncated.
ScreenPos AroundCaster(const CSpell& s, int degrees) {
  // Truncating the sum differs from truncating the offset as Shot400 does. With x 320 and 100
  // degrees, 320 - 17.36 gives 302, while the offset alone would give 303.
  const ScreenPos c = fx::EnemyPoint(s, fx::ActorSlot(s));
  return {static_cast<int>(c.x + 100 * std::cos(Radians(degrees))),
          static_cast<int>(c.y + 100 * std::sin(Radians(degrees)))};
}

// Adds twenty records 18 degrees apart, a full circle, whose start shifts by one degree a frame
// through `f`. If the pool is full the record is left out, and a later frame simply adds its own.
void SpawnStream(CSpell& s, const fx::Pool& stream, int f, int offset, int turn) {
  for (int i = 0; i < 20; ++i) {
    int* r = stream.SpawnFirstFree();
    if (r == nullptr) continue;
    const int a = f + 18 * i + offset;
    const ScreenPos p = AroundCaster(s, a);
    r[1] = p.x;
    r[2] = p.y;
    r[3] = a;
    r[4] = 24;
    r[5] = turn;
  }
}

// The step is taken before r[5] turns the heading, so the first move follows the starting angle;
// the repeated turn of 4 degrees a frame then bends the path into a spiral.
void DrawStream(const fx::Pool& stream, double scale, int image) {
  for (int i = 0; i < stream.count; ++i) {
    int* r = stream[i];
    if (r[0] < 1) continue;
    Add(255);
    Rot(r[1], r[2], scale, 0.0, image);
    Rot(r[1], r[2], scale, 0.0, image);
    r[0] += 1;
    fx::StepRecord(r);
    r[3] += r[5];
    // Releases the slot once a record is 20 pixels outside the 640 by 480 screen. Stream A adds
    // 600 records over a play but has room for 500, so it relies on this reuse.
    if (r[1] < -20 || r[1] > 660 || r[2] < -20 || r[2] > 500) r[0] = 0;
  }
}

// `growth` widens both streams a frame from frame 30 (409); `sounds` are
// the sounds started every fourth frame.
int PlaySpirals(CSpell& s, int f, double growth, std::initializer_list<int> sounds) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast409));
  const fx::Pool a = fx::MakePool(s, kStreamBaseA, kStreamWords, kStreamA);
  const fx::Pool b = fx::MakePool(s, kStreamBaseB, kStreamWords, kStreamB);
  const bool spawn = f >= 30 && f < 90 && f % 2 == 0;
  // Negative before frame 30, which has no effect because neither stream has records until then.
  // For 409 it reaches 0.6 on frame 90.
  const double grown = growth * (f - 30);
  if (spawn) SpawnStream(s, a, f, 0, 4);
  DrawStream(a, 0.35 + grown, s.image[0]);
  // -10800 is thirty whole turns back, so stream B starts from the same points as A; the opposite
  // sign of its turn is what sends it the other way.
  if (spawn) SpawnStream(s, b, f, -10800, -4);
  DrawStream(b, 0.5 + grown, s.image[0]);
  const fx::Pool ring = fx::MakePool(s, kRingBase, kRingWords, kRing);
  if (f == 30) {
    for (int k = 0; k < ring.count; ++k) {
      int* r = ring[k];
      const ScreenPos p = AroundCaster(s, 36 * k);
      r[0] = 1;
      r[1] = p.x;
      r[2] = p.y;
      r[3] = 36 * k;
    }
  }
  for (int k = 0; k < ring.count; ++k) {
    int* r = ring[k];
    if (r[0] < 1) continue;
    // Stays above 255 until frame 97, then fades to 0 on frame 110, the last frame of the play.
    Add(2200 - 20 * f);
    Rot(r[1], r[2], 0.7, 0.1 * f, s.image[0]);
    Rot(r[1], r[2], 0.7, 0.1 * f, s.image[0]);
    r[0] += 1;
    // The position is taken from the caster again each frame, so the ring stays with it. The angle
    // grows by 9 afterwards, one circle in 40 frames.
    const ScreenPos p = AroundCaster(s, r[3]);
    r[1] = p.x;
    r[2] = p.y;
    r[3] += 9;
  }
  fx::Cue(s, f, 30, {0, 1});
  fx::CueEvery(s, f, 30, 100, 4, sounds);
  return fx::EndFrame(f, kLast409);
}

}  // namespace spells_boss400

CSpell408::CSpell408(CBattle* b) {
  fx::Setup(*this, b, "双渦光", spells_boss400::kRow408);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph3.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", "wav/warp01_a.wav", fx::SoundT("_bom001")});
}

// Zero growth keeps both streams at their starting scales of 0.35 and 0.5.
int CSpell408::Play(int f) { return spells_boss400::PlaySpirals(*this, f, 0.0, {2, 3}); }

CSpell409::CSpell409(CBattle* b) {
  fx::Setup(*this, b, "双渦閃", spells_boss400::kRow409);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph13.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", "wav/warp01_a.wav", fx::SoundT("_bom001"), "wav/don14.wav"});
}

// The third listed sound, index 4, exists only in this spell's list; the indices passed here must
// match what the constructor loaded.
int CSpell409::Play(int f) { return spells_boss400::PlaySpirals(*this, f, 0.01, {2, 3, 4}); }
