/*
 * Draws eight enemy spells one frame per call, from the frame number and from records kept in the
 * spell's work words. A constructor passes a constant row of rates, buffs and gauge values to the
 * setup, clears the work words and loads pictures and sounds, which the play then addresses by
 * index. Records are started on exact frame numbers and age by one per call, so frames must be
 * played once each, in rising order. Spells 193 and 194 hand their whole play to shared routines,
 * and 197 and 198 share one way of drawing souls.
 */
#include "spells/spells_enemy192.h"

#include "battle/battle.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/party_glows.h"
#include "spells/spirit_trails.h"

using fx::Add;
using fx::Rot;

namespace spells_enemy192 {

constexpr fx::Row kRow192 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 100, .accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, -25}, {BuffSpirit, -25}}), .element = ElementMagic,
                             .gaugeAfter = 3500};
constexpr fx::Row kRow193 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 200, .accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, -50},
                                                {BuffDefense, -50},
                                                {BuffMagic, -50},
                                                {BuffSpirit, -50},
                                                {BuffAgility, -50}}),
                             .element = ElementMagic, .gaugeAfter = 3000};
constexpr fx::Row kRow194 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 150, .spiritRate = 50, .power = 100,
                             .multiplier = 100, .accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, -100},
                                                {BuffDefense, -100},
                                                {BuffMagic, -100},
                                                {BuffSpirit, -100},
                                                {BuffAgility, -100}}),
                             .element = ElementMagic, .gaugeAfter = 4000};
constexpr fx::Row kRow195 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 75, .spiritRate = 50, .power = 100,
                             .multiplier = 100, .accuracy = 9999999, .statusPhase = 1, .poison = 600,
                             .element = ElementNature, .gaugeAfter = 3500};
// Target side, scope, rates and power are not given, so they keep the defaults of the row type; a
// change to those defaults would alter this spell without touching this line.
constexpr fx::Row kRow196 = {.accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, 40},
                                                {BuffDefense, 40},
                                                {BuffMagic, 40},
                                                {BuffSpirit, 40},
                                                {BuffAgility, 40}}),
                             .gaugeAfter = 5000};
constexpr fx::Row kRow197 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 125, .accuracy = 9999999, .statusPhase = 1, .death = 100,
                             .element = ElementSpirit, .gaugeAfter = 4000};
constexpr fx::Row kRow198 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 100, .accuracy = 9999999, .statusPhase = 1, .death = 50,
                             .element = ElementSpirit, .gaugeAfter = 2500};
constexpr fx::Row kRow199 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 100, .accuracy = 9999999, .element = ElementHeat, .gaugeAfter = 4000};

// The souls of 197 and 198: spirits from work[0], their trail of 2000 motes
// from work[1000], the motes at a third of a spirit's size.
constexpr int kTrailBase = 1000, kTrailMotes = 2000;
constexpr double kMoteScale = 0.35;

// The trail is a view rebuilt on every call over the same work words, so its motes carry over from
// frame to frame. The spirits' records must end before word 1000: the 50 spirits of spell 198
// leave room for 20 words each.
void DrawSouls(CSpell& s, const fx::Pool& spirits, int image) {
  const fx::Pool trail = fx::MakePool(s, kTrailBase, fx::kTrailWords, kTrailMotes);
  fx::DrawSpirits(spirits, trail, 1.0, 0.0, image);
  fx::DrawRisingTrail(trail, kMoteScale, image);
}

}  // namespace spells_enemy192

// ---- Spell 192: a red veil, staring eyes and radiating rays ----------------------------------

namespace spells_enemy192 {

constexpr int kLast192 = 90;
constexpr int kEyesFade192 = 70;
constexpr double kEyeGrowth192[3] = {0.008, 0.012, 0.02};
constexpr int kWaves192 = 10, kWaveDelay192 = 5;
constexpr int kRayLast192 = 80, kRayTop192 = 150, kRayFade192 = 8;

// Takes the standard dimming with its timing untouched and changes only how the screen behind is
// shown: a grey picture with the second and third tint entries at zero, so just the first entry is
// left to colour it.
constexpr fx::Dim RedVeil(int last) {
  fx::Dim d = fx::StandardDim(last);
  d.screen = fx::Screen::Gray;
  d.tint[1] = 0;
  d.tint[2] = 0;
  return d;
}

}  // namespace spells_enemy192

CSpell192::CSpell192(CBattle* b) {
  fx::Setup(*this, b, "凝視の呪い", spells_enemy192::kRow192);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell192_Graph0.png", "img/Spell_Spell49_Graph11.png",
                         "img/Spell_Spell49_Graph2.png"});
  fx::LoadSounds(*this, {"wav/noise15.wav", fx::SoundM("-属性-闇02"), fx::SoundM("-属性-闇01")});
}

int CSpell192::Play(int f) {
  using namespace spells_enemy192;
  fx::DrawBackdrop(*this, f, RedVeil(kLast192));
  if (f >= 30) {
    const int n = f - 30;
    // The eyes hold at 128 up to frame 70, then lose 7 a frame: 58 on frame 80, 2 on frame 88,
    // below zero from frame 89.
    Add(f <= kEyesFade192 ? 128 : 128 - 7 * (f - kEyesFade192));
    for (double grow : kEyeGrowth192) Rot(320, 240, 0.8 + grow * n, 0.0, image[0]);
    // One strength serves all the waves. It passes 255 on frame 43, at 20 x 13 = 260, so only the
    // first three waves are seen brightening; a wave born later starts at full strength.
    Add(20 * n);
    for (int k = 0; k < kWaves192 && n >= kWaveDelay192 * k; ++k)
      Rot(320, 240, 0.2 + 0.5 * (n - kWaveDelay192 * k), 0.0, image[1]);
  }
  fx::PlayTurnedFlares(*this, f, 0, 30, kRayLast192, 320, 240, kRayTop192, kRayFade192, image[2]);
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 30, 75, 5, {2});
  return fx::EndFrame(f, kLast192);
}

// ---- Spell 193: six orbs fly out, trailing embers and sparks ---------------------------------

namespace spells_enemy192 {

// Sparks {count, x, y, size, hold} from work[100]; embers {life, x, y} from work[3000].
constexpr int kSparkBase193 = 100, kSparkWords193 = 5;
constexpr int kEmberBase193 = 3000;

}  // namespace spells_enemy192

CSpell193::CSpell193(CBattle* b) {
  fx::Setup(*this, b, "六連魔弾", spells_enemy192::kRow193);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell193_Graph0.png", "img/Spell_Spell193_Graph1.png",
                         "img/Spell_Spell21_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-炎08"), "wav/warp00.wav", "wav/power39.wav", "wav/don14.wav"});
}

// The sparks are drawn with blend none, its parameter left at full.
int CSpell193::Play(int f) {
  using namespace spells_enemy192;
  // Only the record layout and the blend parameter are chosen here. Movement, sounds and the end
  // of the play are left to the shared volley, whose result goes straight back to the caller, so
  // the loading order in the constructor has to suit that routine.
  return fx::PlayOrbVolley(*this, f, {.bubbleBase = kSparkBase193, .bubbleWords = kSparkWords193,
                                      .emberBase = kEmberBase193, .bubbleBlend = 255});
}

// ---- Spell 194: a seal closes on the target and shatters, the seal of spell 208 ----------

CSpell194::CSpell194(CBattle* b) {
  fx::Setup(*this, b, "封印の砕片", spells_enemy192::kRow194);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadSealShatter(*this);
}

// The rings are drawn without blending, the parameter rising all the same.
int CSpell194::Play(int f) { return fx::PlaySealSpell(*this, f, fx::TargetPartyPoint(*this), 100, 20); }

// ---- Spell 195: poison bubbles drifting over the whole screen, the motes of spell 209 ------

namespace spells_enemy192 {
constexpr int kLast195 = 130;
}

CSpell195::CSpell195(CBattle* b) {
  fx::Setup(*this, b, "毒泡の霧", spells_enemy192::kRow195);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell34_Graph0.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル15"), "wav/noise15.wav"});
}

// Ends by its own test and not through the shared end-of-frame call: 1 on frame 130, 0 on any
// other. The test is for equality, so a caller that skipped that frame would not be told the spell
// is over.
int CSpell195::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy192::kLast195));
  fx::None();
  fx::DrawDriftingMotes(*this, f, image[0]);
  fx::Cue(*this, f, 30, {0, 1});
  // The last bubble's additive blend is left in force when the play returns.
  return f == spells_enemy192::kLast195 ? 1 : 0;
}

// ---- Spell 196: pink rings and rising streaks on the caster -----------------------------------

namespace spells_enemy192 {

constexpr int kLast196 = 100;

}  // namespace spells_enemy192

CSpell196::CSpell196(CBattle* b) {
  fx::Setup(*this, b, "魔力の昂ぶり", spells_enemy192::kRow196);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {"wav/00.wav", "wav/power03.wav", "wav/power09.wav"});
}

// The position comes from the target slot, read anew on each frame, so the effect lands on the
// caster only while target and caster are the same slot.
int CSpell196::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy192::kLast196));
  // The casters set the target to their own slot.
  const ScreenPos p = fx::TargetEnemyPoint(*this);
  fx::RingsAndStreaks(*this, f, p.x, p.y, p.y, 0, image[0], image[1]);
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, spells_enemy192::kLast196);
}

// ---- Spell 197: spinning discs under the target, spirits rising from it ----------------------

namespace spells_enemy192 {

constexpr int kLast197 = 100;
// One spirit is born on each of frames 30 to 49 and takes record f - 30, so the 20 records are
// filled exactly once. A later last frame needs a larger pool, or the index runs past its end.
constexpr int kSpirits197 = 20, kSpiritLast197 = 49, kSpiritDx197 = 8;

// A disc seen flat on the floor: the picture turned, then squashed, then
// moved under the target; its frames, height, turn rate, scale laws from
// `from`, and blend 255 - fade (f - fadeFrom).
struct Disc {
  int first, last, y;
  float turn, sx0, sxGrow, sy0, syGrow;
  // `from` is apart from `first`, so a disc can appear already grown. The second disc is first
  // drawn on frame 40 but counts from 30: n is 10, which gives a width scale of 1.3 + 0.65 = 1.95
  // and a height scale of 0.33 + 0.2 = 0.53.
  int from, fade, fadeFrom;
};
// The fades end well before the last frames: the first disc drops below zero on frame 56 (255 -
// 260), the second on 66, the third on 62. A slower fade has until `last` before the disc is cut
// off.
constexpr Disc kDiscs197[] = {
    {30, 70, 406, 0.2f, 1.0f, 0.05f, 0.25f, 0.015f, 30, 10, 30},
    {40, 80, 380, 0.16f, 1.3f, 0.065f, 0.33f, 0.02f, 30, 10, 40},
    {40, 80, 390, 0.22f, 1.5f, 0.072f, 0.4f, 0.025f, 40, 12, 40},
};

}  // namespace spells_enemy192

CSpell197::CSpell197(CBattle* b) {
  fx::Setup(*this, b, "死神の輪", spells_enemy192::kRow197);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell16_Graph0.png", "img/Spell_Spell33_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_power001"), fx::SoundT("_sonic005"), fx::SoundT("_death000"),
                         fx::SoundT("_death001")});
}

int CSpell197::Play(int f) {
  using namespace spells_enemy192;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast197));
  const ScreenPos t = fx::TargetPartyPoint(*this);
  for (const Disc& d : kDiscs197) {
    if (f < d.first || f > d.last) continue;
    const float n = static_cast<float>(f - d.from);
    Add(255 - d.fade * (f - d.fadeFrom));
    fx::Quad(image[2], 100.0f, static_cast<float>(t.x), static_cast<float>(d.y), d.turn * static_cast<float>(f),
             d.sx0 + d.sxGrow * n, d.sy0 + d.syGrow * n);
    fx::None();
  }
  if (f >= 30) {
    Add(255 - 12 * (f - 30));
    Rot(t.x, t.y, 2 + 0.5 * (f - 30), 0.0, image[1]);
    Rot(t.x, t.y, 2 + 0.12 * (f - 30), 0.0, image[1]);
  }
  const fx::Pool spirits = fx::MakePool(*this, 0, fx::kSpiritWords, kSpirits197);
  if (f >= 30 && f <= kSpiritLast197) fx::StartSpirit(spirits[f - 30], t.x, t.y, kSpiritDx197);
  DrawSouls(*this, spirits, image[0]);
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast197);
}

// ---- Spell 198: a purple vortex, spirits rising from every member ----------------------------

namespace spells_enemy192 {

constexpr int kLast198 = 120;
// Ten spirits from each occupied front slot, slot s on frames 30 + 5s to 39 + 5s.
constexpr int kSpirits198 = 50, kPerSlot198 = 10, kSlotDelay198 = 5, kSpiritDx198 = 4;

}  // namespace spells_enemy192

CSpell198::CSpell198(CBattle* b) {
  fx::Setup(*this, b, "怨霊の渦", spells_enemy192::kRow198);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell16_Graph0.png",
                         "img/Spell_Spell198_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇02"), fx::SoundT("_power001"), fx::SoundT("_sonic005"),
                         fx::SoundM("-マジカル27")});
}

int CSpell198::Play(int f) {
  using namespace spells_enemy192;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast198));
  // The tint holds for what is drawn until it is lifted; it is set after the backdrop and lifted
  // before the souls so that only the two vortex layers turn purple.
  fx::Tint(200, 0, 255);
  if (f >= 30) {
    // Rises by 6 a frame and falls by 4. Both laws give 180 on frame 60, so there is no jump, and
    // the layer is gone at 420 - 4 x 105 = 0. The second layer follows ten frames later, turns the
    // other way and reaches zero on frame 115.
    Add(f < 60 ? 6 * (f - 30) : 420 - 4 * f);
    Rot(320, 240, 1.0, 0.1 * f, image[2]);
  }
  if (f >= 40) {
    Add(f < 70 ? 6 * (f - 40) : 460 - 4 * f);
    Rot(320, 240, 1.0, -0.1 * f, image[2]);
  }
  fx::Untint();
  const fx::Pool spirits = fx::MakePool(*this, 0, fx::kSpiritWords, kSpirits198);
  for (int slot = 0; slot < kFrontSlots; ++slot) {
    // n is the slot's own clock. Slot 2 runs from frame 40 to 49, and on frame 43 its n of 3 fills
    // record 10 x 2 + 3 = 23. Empty slots leave their ten records unused; 50 records are enough
    // for slots 0 to 4.
    const int n = f - 30 - kSlotDelay198 * slot;
    if (n < 0 || n >= kPerSlot198 || !fx::FrontHolds(*this, slot)) continue;
    const ScreenPos p = fx::PartyPoint(slot);
    fx::StartSpirit(spirits[kPerSlot198 * slot + n], p.x, p.y, kSpiritDx198);
  }
  DrawSouls(*this, spirits, image[0]);
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  return fx::EndFrame(f, kLast198);
}

// ---- Spell 199: fire bombs tossed up, bursting into flames ------------------------------------

namespace spells_enemy192 {

constexpr int kLast199 = 150;
// Bombs {life, x, y, dx, dy} from work[0], one on each of frames 30, 40 and
// 50; each flies for 29 frames and bursts for 20. Flames {life, x, y, size}
// from work[100], two from each burst frame.
constexpr int kBombWords = 5, kBombs = 5, kBombFirst = 30, kBombStep = 10, kBombCount = 3;
constexpr int kFlight = 30, kBurstEnd = 49, kFlameSpread = 25;
// The bombs use words 0 to 24, well below the flames at 100. Three bombs with 20 burst frames and
// two flames a frame make 120 flames, so 500 records do not run out even if none is given back.
constexpr int kFlameBase = 100, kFlameWords = 4, kFlames = 500, kFlamePeak = 20;

void StartFlame(const fx::Pool& flames, int x, const int* bomb) {
  int* r = flames.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = x;
  r[2] = bomb[2] + 40 - RandomUpTo(80);
  r[3] = RandomUpTo(6) + bomb[0] - 26;
}

}  // namespace spells_enemy192

CSpell199::CSpell199(CBattle* b) {
  fx::Setup(*this, b, "火炎弾", spells_enemy192::kRow199);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png", "img/Spell_Spell21_Graph4.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", fx::SoundM("-属性-炎01"), fx::SoundM("-属性-炎04"),
                         "wav/バン.wav"});
}

int CSpell199::Play(int f) {
  using namespace spells_enemy192;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast199));
  const fx::Pool bombs = fx::MakePool(*this, 0, kBombWords, kBombs);
  const fx::Pool flames = fx::MakePool(*this, kFlameBase, kFlameWords, kFlames);
  if (fx::OnStep(f, kBombFirst, kBombFirst + kBombStep * (kBombCount - 1), kBombStep)) {
    int* r = bombs[(f - kBombFirst) / kBombStep];
    r[0] = 1;
    r[1] = RandomUpTo(280) + 120;
    r[2] = RandomUpTo(160) + 160;
    r[3] = 0;
    // dy starts upward and gains 1 a frame, which gives an arc. Over the 29 flight frames a start
    // of -8 ends 174 pixels lower, a start of -16 ends 58 pixels higher.
    r[4] = -8 - RandomUpTo(8);
  }
  for (int i = 0; i < kBombs; ++i) {
    int* r = bombs[i];
    const int life = r[0];
    if (life < 1 || life > kBurstEnd) continue;
    if (life < kFlight) {
      Add(255);
      Rot(r[1], r[2], 2 - 0.05 * life, 0.0, image[0]);
      Rot(r[1], r[2], 2 - 0.05 * life, 0.0, image[0]);
      r[0] = life + 1;
      r[1] += r[3];
      r[2] += r[4];
      ++r[4];
      continue;
    }
    const int e = life - kFlight;
    fx::Flash(*this, 100 - 10 * e, 1);
    Add(255);
    Rot(r[1], r[2], 5 - 0.2 * e, 0.0, image[2]);
    StartFlame(flames, r[1] + kFlameSpread * e, r);
    StartFlame(flames, r[1] - kFlameSpread * e, r);
    r[0] = life + 1;
  }
  if (f >= 30) fx::DrawEmbers(flames, kFlamePeak, image[0], image[1]);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 40, {0, 1});
  fx::Cue(*this, f, 50, {0, 1, 2, 3});
  fx::CueEvery(*this, f, 50, 130, 5, {4});
  return fx::EndFrame(f, kLast199);
}
