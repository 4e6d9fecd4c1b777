/*
 * Plays five spells of whole-side scope through two shared animations. 291 and 292 strike the
 * opposing side and run PlayCrush, which works everything out from the frame number; 293 to 295
 * carry a stat buff and run PlayRally, which moves records in the work array from frame to frame.
 * The shared plays know pictures and sounds only by list position, so each constructor must load
 * them in the order its play expects.
 */
#include "spells/spells_char38.h"

#include <cmath>

#include "battle/battle.h"
#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char38 {

constexpr fx::Row kRow291 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 52, .attackRate = 185, .defenseRate = 50,
                             .power = 100, .multiplier = 185, .accuracy = 140, .gaugeAfter = 4000};
// Differs from kRow291 only in setting spiritRate where that row sets defenseRate.
constexpr fx::Row kRow292 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 52, .attackRate = 185, .spiritRate = 50,
                             .power = 100, .multiplier = 185, .accuracy = 140, .gaugeAfter = 4000};
// The three rally rows differ only in which stat gets the 48, so a change of cost or gauge has to
// be made in all three to keep them level.
constexpr fx::Row kRow293 = {.scope = ScopeAll, .spCost = 80, .accuracy = 99999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, 48}}), .gaugeAfter = 3000};
constexpr fx::Row kRow294 = {.scope = ScopeAll, .spCost = 80, .accuracy = 99999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffMagic, 48}}), .gaugeAfter = 3000};
constexpr fx::Row kRow295 = {.scope = ScopeAll, .spCost = 80, .accuracy = 99999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 48}}), .gaugeAfter = 3000};

// ---- Spells 291 and 292: one crushing play, with pictures of their own --------------------------

constexpr int kLast291 = 110;
// The flash climbs 12 a frame from here and reaches 240 on frame 110, the last one.
constexpr int kWhiteOut291 = 90;
constexpr double kHaloScales291[3] = {0.6, 1.0, 1.4};
// The largest halo grows fastest, so they spread apart: by frame 110 the scales are 2.2, 3.4 and
// 4.6.
constexpr double kHaloGrowth291[3] = {0.02, 0.03, 0.04};
constexpr double kHaloTurns291[3] = {0.08, -0.08, 0.08};

int PlayCrush(const CSpell& s, int f) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast291));
  if (f >= 30) {
    const int n = f - 30;
    Add(12 * n);
    Rot(320, 240, 1.4, 0.03 * f, s.image[0]);
    Rot(320, 240, 2.0, -0.03 * f, s.image[0]);
    Add(15 * n);
    for (int image : {s.image[1], s.image[2]})
      for (int k = 0; k < 3; ++k) Rot(320, 240, kHaloScales291[k] + kHaloGrowth291[k] * n, kHaloTurns291[k] * f, image);
  }
  if (f >= kWhiteOut291) fx::Flash(s, 12 * (f - kWhiteOut291), 1);
  fx::Cue(s, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast291);
}

// ---- Spells 293-295: one rallying spiral under a tint of its own --------------------------------

constexpr int kLast293 = 100;
// Eighteen records {age, x, y, degrees, tint} from work[0], set on frame 30.
constexpr int kWords293 = 5, kRecords293 = 18;

int PlayRally(CSpell& s, int f, int tint) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast293));
  const fx::Pool pool = fx::MakePool(s, 0, kWords293, kRecords293);
  // The records are laid out on this frame only. If it were skipped, their ages would stay below 1
  // and the loop below would draw nothing.
  if (f == 30) {
    for (int i = 0; i < kRecords293; ++i) {
      int* r = pool[i];
      r[0] = 1;
      // The spiral opens from a flat row at y 240: record 0 starts at x 400, record 9 at 320 and
      // record 17 at 241. Only after the first draw do the records move onto the curve.
      r[1] = static_cast<int>(std::cos(fx::Radians(10 * i)) * 80 + 320);
      r[2] = 240;
      r[3] = 20 * i;
      r[4] = tint;
    }
  }
  for (int i = 0; i < kRecords293; ++i) {
    int* r = pool[i];
    if (r[0] < 1) continue;
    fx::RainbowTint(r[4]);
    // The value is still 260 on frame 74, then falls through the last quarter of the play to 0 on
    // frame 100.
    Add(1000 - 10 * f);
    Rot(r[1], 240, 1.5, 1.57, s.image[0]);
    Rot(r[1], r[2], 1.0, 0.0, s.image[1]);
    Rot(r[1], r[2], 1.0, 0.0, s.image[1]);
    // The age rises before the radius is taken: record 0 moves from x 400 to 358 after its first
    // draw, with age 2 and radius 38. The radius then widens by 4 a frame.
    const int age = ++r[0];
    const int radius = 4 * age + 30;
    const double t = fx::Radians(r[3]);
    r[1] = static_cast<int>(std::cos(t) * radius + 320);
    // Dividing by 3 flattens the circle into an ellipse, as if it were seen from the side.
    r[2] = static_cast<int>(std::sin(t) * radius / 3 + 240);
    r[3] += 8;
  }
  // Takes the last record's tint off again, so it does not carry over into later drawing.
  fx::Untint();
  fx::Cue(s, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast293);
}

constexpr const char* kRallyPictures[] = {"img/Spell_Spell342_Graph0.png", "img/Spell_Spell243_Graph0.png"};

}  // namespace spells_char38

CSpell291::CSpell291(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(291), spells_char38::kRow291);
  fx::ClearWork(*this, kSpellWorkSize);
  // Order matters to PlayCrush: picture 0 is drawn twice, turning both ways, and pictures 1 and 2
  // form the haloes.
  fx::LoadImages(*this, {"img2/Spell_Spell291_Graph0.png", "img/Spell_Spell377_Graph1.png",
                         "img/Spell_Spell12_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇03"), fx::SoundM("-属性-炎05"), fx::SoundM("-マジカル15"),
                         fx::SoundM("-マジカル02")});
}

int CSpell291::Play(int f) { return spells_char38::PlayCrush(*this, f); }

CSpell292::CSpell292(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(292), spells_char38::kRow292);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img2/Spell_Spell292_Graph0.png", "img/Spell_Spell376_Graph1.png",
                         "img/Spell_Spell22_Graph0.png"});
  fx::LoadSounds(*this, {"wav/00.wav", fx::SoundM("-属性-炎05"), fx::SoundM("-マジカル15"), fx::SoundM("-マジカル02")});
}

int CSpell292::Play(int f) { return spells_char38::PlayCrush(*this, f); }

CSpell293::CSpell293(CBattle* b) {
  using namespace spells_char38;
  fx::Setup(*this, b, fx::PartySpellName(293), kRow293);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {kRallyPictures[0], kRallyPictures[1]});
  fx::LoadSounds(*this, {"wav/01.wav", "wav/00.wav", fx::SoundM("-マジカル10"), fx::SoundM("-属性-炎06")});
}

// The tint is stored in every record and passed to fx::RainbowTint at each draw; 294 and 295
// differ here only by passing 6 and 5.
int CSpell293::Play(int f) { return spells_char38::PlayRally(*this, f, 0); }

CSpell294::CSpell294(CBattle* b) {
  using namespace spells_char38;
  fx::Setup(*this, b, fx::PartySpellName(294), kRow294);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {kRallyPictures[0], kRallyPictures[1]});
  fx::LoadSounds(*this, {"wav/01.wav", "wav/00.wav", fx::SoundM("-マジカル10"), fx::SoundM("-属性-闇02")});
}

int CSpell294::Play(int f) { return spells_char38::PlayRally(*this, f, 6); }

CSpell295::CSpell295(CBattle* b) {
  using namespace spells_char38;
  fx::Setup(*this, b, fx::PartySpellName(295), kRow295);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {kRallyPictures[0], kRallyPictures[1]});
  fx::LoadSounds(*this, {"wav/01.wav", "wav/00.wav", fx::SoundM("-マジカル10"), fx::SoundM("-属性-水13")});
}

int CSpell295::Play(int f) { return spells_char38::PlayRally(*this, f, 5); }
