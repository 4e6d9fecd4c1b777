/*
 * Plays enemy spells 130 to 139, one frame per call. The rows at the top hold the battle numbers,
 * and a constructor passes its row to fx::Setup with the spell's name, then loads the images and
 * sounds that Play picks by their place in those lists. Play draws the backdrop first, lays the
 * effects over it, cues sounds and returns the result of fx::EndFrame. Particles and running
 * counters live in work, which the constructors of the spells that use it clear. Play moves them
 * on at each call, so frames must come once each and in rising order.
 */
#include "spells/spells_enemy130.h"

#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

using fx::Add;
using fx::Rot;

namespace spells_enemy130 {

// No power or multiplier is set, so there is no damage step and the defence gain is what the spell
// does.
constexpr fx::Row kRow130 = {.accuracy = 9999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 100}}), .gaugeAfter = 6000};
constexpr fx::Row kRow131 = {.scope = ScopeAll, .accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 60}}), .gaugeAfter = 5000};
constexpr fx::Row kRow132 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 125,
                             .defenseRate = 50, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .element = ElementWind, .gaugeAfter = 3800};
constexpr fx::Row kRow133 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 100,
                             .spiritRate = 70, .power = 100, .multiplier = 200, .accuracy = 9999999,
                             .element = ElementMagic, .gaugeAfter = 5000};
constexpr fx::Row kRow134 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 80,
                             .spiritRate = 100, .power = 100, .multiplier = 250,
                             .accuracy = 9999999, .element = ElementMagic, .gaugeAfter = 5000};
constexpr fx::Row kRow135 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 80,
                             .power = 100, .multiplier = 100, .accuracy = 9999999,
                             .element = ElementMagic, .gaugeAfter = 3600};
// Damage and five stat drops share this row. Beside a damage step the buff list lands only through
// the status stage, so without statusPhase = 1 the spell would deal its damage and lower nothing.
constexpr fx::Row kRow136 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100,
                             .spiritRate = 100, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, -50}, {BuffDefense, -50}, {BuffMagic, -50}, {BuffSpirit, -50}, {BuffAgility, -50}}),
                             .element = ElementMagic, .gaugeAfter = 5000};
constexpr fx::Row kRow137 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100,
                             .defenseRate = 50, .power = 100, .multiplier = 120,
                             .accuracy = 9999999, .gaugeAfter = 6500};
constexpr fx::Row kRow138 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
                             .statusPhase = 1, .paralysis = 120, .gaugeAfter = 4000};
// Without power or multiplier there is no damage step; the silence value is the whole effect on
// the target.
constexpr fx::Row kRow139 = {.targetSide = SideOpposing, .scope = ScopeOne, .accuracy = 9999999,
                             .statusPhase = 1, .silence = 200, .gaugeAfter = 4500};

}  // namespace spells_enemy130

// ---- Spell 130: three shields closing on the caster ---------------------------------------

namespace spells_enemy130 {

// The same last frame goes to fx::StandardDim and fx::EndFrame, so that the dimming and the end of
// the spell stay in step when it changes.
constexpr int kLast130 = 80;

// A copy shrinks 0.1 a frame from `start` for thirty frames, then rests at `rest`.
struct Closing {
  int first;
  double start, rest;
};
// Each start is its rest plus 30 * 0.1 = 3.0, so a shield glides into its resting size without a
// jump. Change one figure, or kShrinkFrames130, and the others must follow.
constexpr Closing kShields130[3] = {{30, 4.0, 1.0}, {40, 4.3, 1.3}, {50, 4.6, 1.6}};
constexpr int kShrinkFrames130 = 30;

}  // namespace spells_enemy130

CSpell130::CSpell130(CBattle* b) {
  fx::Setup(*this, b, "鉄壁の構え", spells_enemy130::kRow130);
  fx::LoadImages(*this, {"img/Spell_Spell10_Graph0.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_coin000"), "wav/power33.wav"});
}

int CSpell130::Play(int f) {
  using namespace spells_enemy130;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast130));
  // Its users aim it at their own slot, so this is the caster.
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  // Sets the blend once for all three shields; no shield is drawn before frame 30, the first
  // entry's start.
  if (f >= 30) Add(255);
  for (const Closing& c : kShields130) {
    if (f < c.first) continue;
    // At frame 45 the first shield stands at 4.0 - 1.5 = 2.5 and the second at 4.3 - 0.5 = 3.8,
    // while the third has yet to appear.
    const double scale = f - c.first < kShrinkFrames130 ? c.start - 0.1 * (f - c.first) : c.rest;
    Rot(e.x, e.y, scale, 0.0, image[0]);
  }
  for (const Closing& c : kShields130) fx::Cue(*this, f, c.first, {0});
  // Frame 60 is when the first shield comes to rest, 30 + kShrinkFrames130.
  fx::Cue(*this, f, 60, {1});
  return fx::EndFrame(f, kLast130);
}

// ---- Spell 131: a guard ring over every enemy ---------------------------------------------

namespace spells_enemy130 {

constexpr int kLast131 = 110;

}  // namespace spells_enemy130

CSpell131::CSpell131(CBattle* b) {
  fx::Setup(*this, b, "守護の陣", spells_enemy130::kRow131);
  fx::LoadImages(*this, {"img/Spell_Spell131_Graph0.png", "img/Spell_Spell130_Graph1.png"});
  fx::LoadSounds(*this, {"wav/power34.wav", fx::SoundM("-マジカル08"), fx::SoundM("-マジカル13"), "wav/power32.wav"});
}

int CSpell131::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy130::kLast131));
  for (int i = 0; i < kEnemySlots; ++i) {
    // Empty slots are passed over before their position is asked for, so rings appear only on
    // enemies that are present.
    if (!fx::EnemyPresent(*this, i)) continue;
    const ScreenPos e = fx::EnemyPoint(*this, i);
    if (f >= 30 && f <= 79) {
      Add(255);
      // Two copies close in while turning opposite ways. By frame 79 they are down to 5.4 - 4.9 =
      // 0.5 and 6.8 - 6.125 = 0.675, just before the guard ring replaces them.
      Rot(e.x, e.y, 5.4 - 0.1 * (f - 30), 0.2 * f, image[1]);
      Rot(e.x, e.y, 6.8 - 0.125 * (f - 30), -0.13 * f, image[1]);
    }
    if (f >= 80 && f <= 109) {
      const int g = f - 80;
      // The strength starts far above 255, so the visible fade begins late: it is still 275 at
      // frame 99, then 250 at frame 100 and 25 at frame 109.
      fx::Alpha(750 - 25 * g);
      Rot(e.x, e.y, 1.0, 0.0, image[0]);
      // A fainter additive copy spreads from the same ring, reaching scale 2.74 as its strength
      // falls to 5 on frame 109.
      Add(150 - 5 * g);
      Rot(e.x, e.y, 1.0 + 0.06 * g, 0.0, image[0]);
    }
  }
  // Stands outside the slot loop so that the screen flashes once a frame, whatever the number of
  // enemies.
  if (f >= 80) fx::Flash(*this, 100 - 8 * (f - 80), 1);
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::Cue(*this, f, 80, {3});
  return fx::EndFrame(f, spells_enemy130::kLast131);
}

// ---- Spell 132: wind blades sweeping the front row ----------------------------------------

namespace spells_enemy130 {

constexpr int kLast132 = 70;

// Sweeps cross from x = -100 at `speed` pixels a frame from their first frame.
struct Sweep {
  int first, speed, y;
};
// At 78 pixels a frame a blade starts at -100 and is at 680, past the right edge, ten frames
// later; the middle one at 60 needs fourteen frames to get as far.
constexpr Sweep kSweeps132[3] = {{30, 78, 406}, {39, 60, 440}, {45, 78, 396}};

// Hits: {age, x, y}; wave w strikes front slot k on frame first + k into
// record 4 w + k.
constexpr int kHitWords132 = 3, kHits132 = 20;
// The waves start a little after the sweeps so that the hits run along the row behind a blade.
// Starts must lie far enough apart for the slots of one wave to be done before the next begins,
// though each wave has its own records.
constexpr int kWaves132[3] = {32, 42, 47};
// Strength, fade a frame, scale, growth a frame and turn a frame. The first two layers run out
// after 240 / 16 = 300 / 20 = 15 steps, the last after 240 / 30 = 8.
constexpr fx::Layer kHitLayers132[3] = {{240, 16, 0.4, 0.08, 0.1}, {300, 20, 0.3, 0.1, -0.1}, {240, 30, 0.2, 0.16, 0.0}};

}  // namespace spells_enemy130

CSpell132::CSpell132(CBattle* b) {
  using namespace spells_enemy130;
  fx::Setup(*this, b, "裂空刃", kRow132);
  // A record with age 0 is idle, so the pool has to be cleared before the first frame.
  fx::ClearWork(*this, kHits132 * kHitWords132);
  fx::LoadImages(*this, {"img/Spell_Spell74_Graph4.png", "img/Spell_Spell74_Graph2.png",
                         "img/Spell_Spell46_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundT("_sonic001"), "wav/warp01.wav", fx::SoundT("_hit000"), fx::SoundT("_hit001")});
}

int CSpell132::Play(int f) {
  using namespace spells_enemy130;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast132));
  if (f >= 30) Add(155);
  for (const Sweep& w : kSweeps132)
    if (f >= w.first) Rot(w.speed * (f - w.first) - 100, w.y, 1.0, 0.0, image[0]);
  const fx::Pool hits = fx::MakePool(*this, 0, kHitWords132, kHits132);
  for (int wave = 0; wave < 3; ++wave) {
    // The slot to strike follows from the frame alone: at frame 48 the third wave gives k = 1 and
    // record 4 * 2 + 1 = 9, while the older waves give 16 and 6. Before a wave starts k is
    // negative, and the next test rejects it before it can index the pool.
    const int k = f - kWaves132[wave];
    if (!fx::FrontHolds(*this, k)) continue;  // also false outside the front slots
    fx::StartHit(hits[4 * wave + k], fx::PartyPoint(k));
  }
  // Drawn after the waves have started their hits, so a hit made on this frame is in the pool when
  // the pool is drawn.
  fx::DrawHits(hits, kHitLayers132, image[1], image[2]);
  fx::Cue(*this, f, 25, {1});
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 32, {2});
  fx::Cue(*this, f, 42, {3});
  fx::Cue(*this, f, 47, {2});
  return fx::EndFrame(f, kLast132);
}

// ---- Spell 133: a magic shot bursting into a fan of rays ----------------------------------

namespace spells_enemy130 {

constexpr int kLast133 = 76;
// The shot shrinks by 0.6 a frame from 5.2 and is at 1.0 on frame 37, the last before the burst. A
// later burst would need a slower shrink, or the scale would pass through zero.
constexpr int kBurst133 = 38;

// The fan's rays: fade a frame and turn a frame, in kFanDegrees' order.
struct Ray {
  int fade;
  double turn;
};
// One entry for each of the eight angles taken from fx::kFanDegrees. The uneven fades and turns
// make the rays come apart: a fade of 30 is used up 20 frames after the burst, a fade of 20 only
// after 30.
constexpr Ray kRays133[8] = {{20, 0.02},  {25, -0.02}, {22, 0.024}, {30, -0.028},
                             {20, -0.03}, {25, -0.02}, {22, 0.024}, {30, 0.02}};

}  // namespace spells_enemy130

CSpell133::CSpell133(CBattle* b) {
  fx::Setup(*this, b, "魔弾", spells_enemy130::kRow133);
  fx::LoadImages(*this, {"img/Spell_Spell46_Graph0.png", "img/Spell_Spell10_Graph0.png",
                         "img/Spell_Spell133_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル14"), fx::SoundT("_power001"), fx::SoundT("_bom27_a"),
                         fx::SoundT("_slash003"), "wav/バン.wav"});
}

int CSpell133::Play(int f) {
  using namespace spells_enemy130;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast133));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  if (f >= 30 && f < kBurst133) {
    // The incoming shot is drawn without the additive blend; the burst then sets its own strength
    // before each sprite.
    fx::None();
    Rot(p.x, p.y, 5.2 - 0.6 * (f - 30), 0.0, image[1]);
  }
  if (f >= kBurst133) {
    const int b = f - kBurst133;
    Add(600 - 20 * b);
    Rot(p.x, p.y, 0.4 + 0.08 * b, 0.06 * b, image[0]);
    Add(600 - 25 * b);
    Rot(p.x, p.y, 0.3 + 0.1 * b, -0.06 * b, image[0]);
    for (int i = 0; i < 8; ++i) {
      Add(600 - kRays133[i].fade * b);
      // The turn counts from frame 0, not from the burst, so a ray with 0.02 is already 38 * 0.02
      // = 0.76 radians off its fan angle when it first shows. Moving kBurst133 therefore also
      // shifts the opening angles.
      Rot(p.x, p.y, 1.0, fx::Radians(fx::kFanDegrees[i]) + kRays133[i].turn * f, image[2]);
    }
    // Fades with the burst and is used up fifteen frames in, at frame 53.
    fx::Flash(*this, 120 - 8 * b, 1);
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, kBurst133, {1, 2, 3, 4});
  return fx::EndFrame(f, kLast133);
}

// ---- Spell 134: twin stars above and below the target -------------------------------------

namespace spells_enemy130 {

constexpr int kLast134 = 150;
// The two heights lie 120 pixels either side of y 406, the party's panel anchor.
constexpr int kAbove134 = 286, kBelow134 = 526;
// This is 3.14 / 360, half a degree in radians with the same rounded pi as the 3.14 offsets in
// Play.
constexpr double kHalfDegree134 = 0.008722222222222223;

// The opening bursts at the two stars; the one above turns the other way.
constexpr fx::Layer kStarBurst134[2][3] = {
    {fx::kHitLayers[0], fx::kHitLayers[1], fx::kHitLayers[2]},
    {{600, 40, 0.4, 0.12, -0.1}, {600, 50, 0.3, 0.15, 0.1}, {500, 60, 0.2, 0.24, 0.0}}};

// The three bursts on the target: first frame and the growths of the layers.
struct Strike {
  int first;
  double a1, a2, a3, a4;
};
constexpr Strike kStrikes134[3] = {{85, 0.12, 0.15, 0.24, 0.1}, {105, 0.12, 0.15, 0.24, 0.18},
                                   {120, 0.18, 0.24, 0.32, 0.24}};
// Enough for the strongest layer to burn out, since 600 - 40 * 15 = 0. The second strike ends on
// frame 120, the very frame the third begins, so both are drawn there.
constexpr int kStrikeFrames134 = 16;

// Opaque flashes: first and last frame, strength at the first and fall a frame.
struct FlashRun {
  int first, last, top, fall;
};
// The first three runs stop just before their strength is spent: 200 - 190 = 10, 100 - 98 = 2 and
// 165 - 154 = 11.
constexpr FlashRun kFlashes134[4] = {{30, 49, 200, 10}, {85, 99, 100, 7}, {105, 119, 165, 11}, {120, 149, 255, 16}};

}  // namespace spells_enemy130

CSpell134::CSpell134(CBattle* b) {
  fx::Setup(*this, b, "双星魔撃", spells_enemy130::kRow134);
  // One word, the counter w that drives both the spin and the swelling halos; it must start at 0
  // because Play only adds to it.
  fx::ClearWork(*this, 1);
  fx::LoadImages(*this, {"img/Spell_Spell56_Graph0.png", "img/Spell_Spell56_Graph1.png",
                         "img/Spell_Spell54_Graph2.png", "img/Spell_Spell48_Graph0.png",
                         "img/Spell_Spell48_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル27"), fx::SoundT("_laser000"), "wav/warp02.wav", fx::SoundT("_sonic004")});
}

int CSpell134::Play(int f) {
  using namespace spells_enemy130;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast134));
  const int t = fx::TargetPartyPoint(*this).x;
  // Index 0 is the star below and index 1 the one above; turn and kStarBurst134 use the same
  // order, so a swap here must be made there too.
  const ScreenPos stars[2] = {{t, kBelow134}, {t, kAbove134}};  // D, then U
  const double turn[2] = {0.2 * f, -0.2 * f};
  int& w = work[0];
  if (f >= 30) {
    Add(255);
    for (const ScreenPos& s : stars) Rot(s.x, s.y, 1.0, 0.0, image[0]);
    // Stays above 255 up to frame 137 and reaches 0 at frame 150, which is kLast134.
    Add(3000 - 20 * f);
    for (int i = 0; i < 2; ++i) Rot(stars[i].x, stars[i].y, 0.5, turn[i], image[2]);
  }
  if (f >= 60) {
    Add(3000 - 20 * f);
    // A second pair of halos over the first, starting at the same 0.5 and growing with w. It is
    // drawn before w moves on, so frame 60 still uses 0.
    for (int i = 0; i < 2; ++i) Rot(stars[i].x, stars[i].y, 0.5 + 0.0025 * w, turn[i], image[2]);
  }
  if (f >= 45 && f <= 59) {
    Add(255);
    // Grows to 0.07 * 14 = 0.98 by frame 59, so the full-size spinning copy can take over at frame
    // 60 without a visible step. The upper one is turned half round to face the other.
    Rot(stars[0].x, stars[0].y, 0.07 * (f - 45), 0.0, image[1]);
    Rot(stars[1].x, stars[1].y, 0.07 * (f - 45), 3.14, image[1]);
  }
  if (f >= 60 && f <= 130) {
    Add(2600 - 20 * f);
    const double a = kHalfDegree134 * w;
    Rot(stars[0].x, stars[0].y, 1.0, a, image[1]);
    Rot(stars[1].x, stars[1].y, 1.0, a + 3.14, image[1]);
    // Adding a rising amount makes the spin accelerate: w is 0, 0, 1, 3, 6 on frames 60 to 64 and
    // rests at 2485 after frame 130. The halos above keep reading that value, so they hold a scale
    // of about 6.7 to the end.
    w += f - 60;
  }
  if (f >= 30 && f <= 45) {
    for (int i = 0; i < 2; ++i) fx::LayerTrio(stars[i].x, stars[i].y, f - 30, kStarBurst134[i], image[3], image[4]);
  }
  const ScreenPos p = fx::TargetPartyPoint(*this);
  for (const Strike& s : kStrikes134) {
    const int g = f - s.first;
    if (g < 0 || g >= kStrikeFrames134) continue;
    // Strengths and turns are shared by the three strikes; only the growths differ, which makes
    // the last one spread widest.
    const fx::Layer trio[3] = {{600, 40, 0.4, s.a1, 0.1}, {600, 50, 0.3, s.a2, -0.1}, {500, 60, 0.2, s.a3, 0.0}};
    fx::LayerTrio(p.x, p.y, g, trio, image[3], image[4]);
    Add(300 - 20 * g);
    Rot(p.x, p.y, s.a4 * g + 0.2, 0.2 * f, image[2]);
  }
  for (const FlashRun& r : kFlashes134)
    if (f >= r.first && f <= r.last) fx::Flash(*this, r.top - r.fall * (f - r.first), 0);
  fx::Cue(*this, f, 30, {0});
  // Each strike brings its own pair of sounds; the third also gets sound 3 from the line below.
  for (const Strike& s : kStrikes134) fx::Cue(*this, f, s.first, {1, 2});
  fx::Cue(*this, f, 120, {3});
  return fx::EndFrame(f, kLast134);
}

// ---- Spell 135: a chain of blasts over the upper screen -----------------------------------

namespace spells_enemy130 {

constexpr int kLast135 = 160;

// 11 a frame to 220 at frame 49, 230 to frame 149, then 22 a frame down.
constexpr fx::Dim kDim135{
    .rise = 11, .riseEnd = 49, .hold = 230, .fallStart = 150, .fallTop = 220, .fallStep = 22};

// Blasts: {age, x, y}, record (f - 30) / 8 on the frames below 120 that are
// multiples of 8; each lives 23 frames.
constexpr int kBlastWords135 = 3, kBlasts135 = 20;
// At age 23 the slowest layer, 184 - 8 * age, comes to exactly 0, so nothing vanishes abruptly.
constexpr int kBlastLife135 = 23;
constexpr int kBlown135 = 8;  // the age at which a blast bursts open
constexpr int kFinale135 = 110, kFinaleBurst135 = 126;
// The middle of the area the random blasts cover, 80 to 560 across and 40 to 320 down.
constexpr int kCentreX135 = 320, kCentreY135 = 180;

// True on 32, 40, ..., 112, eleven frames in all. Both the new record and its sounds depend on
// this test, which keeps them together.
bool BlastFrame135(int f) { return f >= 30 && f <= 119 && f % 8 == 0; }

}  // namespace spells_enemy130

CSpell135::CSpell135(CBattle* b) {
  using namespace spells_enemy130;
  // Takes its name from party spell 57 instead of holding a copy of the text.
  fx::Setup(*this, b, fx::PartySpellName(57), kRow135);
  fx::ClearWork(*this, kBlasts135 * kBlastWords135);
  fx::LoadImages(*this, {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell57_Graph1.png",
                         "img/Spell_Spell57_Graph2.png", "img/Spell_Spell19_Graph0.png",
                         "img/Spell_Spell23_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル27"), "wav/warp01.wav", "wav/hit_p09.wav", fx::SoundM("-属性-闇01"),
                         "wav/freeze04_0.wav"});
}

int CSpell135::Play(int f) {
  using namespace spells_enemy130;
  fx::DrawBackdrop(*this, f, kDim135);
  const fx::Pool blasts = fx::MakePool(*this, 0, kBlastWords135, kBlasts135);
  if (BlastFrame135(f)) {
    // Integer division gives consecutive records: frame 32 yields 0, frame 40 yields 1 and frame
    // 112 yields 10, well inside the pool of 20.
    int* r = blasts[(f - 30) / 8];
    r[0] = 1;
    r[1] = 80 + RandomUpTo(480);
    r[2] = 40 + RandomUpTo(280);
  }
  for (int i = 0; i < kBlasts135; ++i) {
    int* r = blasts[i];
    const int age = r[0];
    if (age < 1 || age > kBlastLife135) continue;
    const int x = r[1], y = r[2];
    Add(240 - 10 * age);
    Rot(x, y, 1.2 - 0.15 * age, 0.0, image[0]);
    Rot(x, y, 0.8 - 0.1 * age, 3.14, image[0]);
    // Until it bursts, a ring closes on the point and is at 5 - 4.9 = 0.1 on age 7. The age limit
    // and this shrink rate belong together, as one more step would take the scale below zero.
    if (age < kBlown135) {
      Add(12 * age);
      Rot(x, y, 5 - 0.7 * age, 0.0, image[2]);
    } else {
      Add(320 - 20 * age);
      Rot(x, y, 0.4 + 0.8 * (age - kBlown135), 0.0, image[1]);
      Add(184 - 8 * age);
      Rot(x, y, 1 + 0.6 * (age - kBlown135), 0.0, image[4]);
    }
    // Runs from 216 - 96 = 120 at the burst to 12 at age 17; the next step would be 0. Blasts
    // start eight frames apart, so the flashes of two neighbours can overlap.
    if (age >= kBlown135 && age <= 17) fx::Flash(*this, 216 - 12 * age, 0);
    // Raised after drawing, so a new blast is shown at age 1. The age stops at 24, where the test
    // above skips the record for good.
    r[0] = age + 1;
  }
  constexpr int cx = kCentreX135, cy = kCentreY135;
  if (f >= kFinale135 && f < kFinaleBurst135) {
    const int g = f - kFinale135;
    // Four rings gather from different sizes while brightening from 0 to 120. The two largest
    // start at 10 and 16 and both arrive at scale 1 on frame 125, just before the burst.
    Add(8 * g);
    Rot(cx, cy, 5 - 0.35 * g, 0.0, image[2]);
    Rot(cx, cy, 5 - 0.35 * g, 3.14, image[2]);
    Rot(cx, cy, 10 - 0.6 * g, 3.14, image[2]);
    Rot(cx, cy, 16.0 - g, 0.0, image[2]);
  }
  if (f >= kFinaleBurst135) {
    const int h = f - kFinaleBurst135;
    Add(240 - 8 * h);
    // One copy stays at its size while the next expands from it, leaving a core behind the shock
    // wave.
    Rot(cx, cy, 1.2, 0.0, image[3]);
    Rot(cx, cy, 1.2 + 0.4 * h, 0.0, image[3]);
    Add(240 - 12 * h);
    Rot(cx, cy, 0.4 + 0.4 * h, 0.0, image[1]);
    Add(160 - 16 * h);
    Rot(cx, cy, 0.4 + 1.5 * h, 0.0, image[1]);
    if (h <= 19) fx::Flash(*this, 200 - 10 * h, 0);
  }
  fx::Cue(*this, f, 30, {0});
  // Sounds are started directly because these frames repeat, whereas a cue names a single frame.
  // They are heard when a blast appears, seven frames before it bursts.
  if (BlastFrame135(f)) {
    fx::Sound(*this, 1);
    fx::Sound(*this, 2);
  }
  fx::Cue(*this, f, kFinale135, {3, 4});
  return fx::EndFrame(f, kLast135);
}

// ---- Spell 136: rings that swell, collapse and turn inside out ----------------------------

namespace spells_enemy130 {

constexpr int kLast136 = 150;

// Ring k draws from `first` at scale w_k / 200 and then grows w_k by top - f.
struct Swell {
  int first, top;
  double turn;
};
// For each ring 2 * top - first is 110, so the gains and losses cancel after frame 110 and all
// three collapse to nothing together on frame 111. Keep that sum equal when retiming one.
constexpr Swell kSwells136[3] = {{30, 70, 0.1}, {50, 80, -0.1}, {70, 90, 0.1}};
constexpr int kCore136 = 90;  // the fourth counter grows by f - 90 from here

}  // namespace spells_enemy130

CSpell136::CSpell136(CBattle* b) {
  fx::Setup(*this, b, "魔渦崩し", spells_enemy130::kRow136);
  // Three ring counters and the core's; all four are running sums and have to begin at 0.
  fx::ClearWork(*this, 4);
  fx::LoadImages(*this, {"img/Spell_Spell54_Graph2.png", "img/Spell_Spell7_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル12"), fx::SoundM("-マジカル02"), "wav/warp02.wav", "wav/warp01.wav"});
}

int CSpell136::Play(int f) {
  using namespace spells_enemy130;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast136));
  if (f >= 30) Add(255);
  for (int k = 0; k < 3; ++k) {
    const Swell& s = kSwells136[k];
    if (f < s.first) continue;
    // Drawn before the counter moves, so a ring opens at scale 0. The first gains 40, 39, 38 and
    // so on, peaks at 820 / 200 = 4.1 around frame 70 and then shrinks; past frame 111 the scale
    // is negative.
    Rot(320, 180, work[k] / 200.0, s.turn * f, image[0]);
    work[k] += s.top - f;
  }
  if (f >= kCore136) {
    // Uses the blend set for the rings. Two copies at different sizes and speeds turn against each
    // other, and the larger is at 780 / 200 = 3.9 by frame 130.
    Rot(320, 180, work[3] / 200.0, -0.1 * f, image[1]);
    Rot(320, 180, work[3] / 300.0, 0.14 * f, image[1]);
    work[3] += f - kCore136;
  }
  // Here the flash builds instead of fading, from 15 to 243, and covers the picture as the spell
  // ends.
  if (f >= 130 && f <= 149) fx::Flash(*this, 15 + 12 * (f - 130), 0);
  for (const Swell& s : kSwells136) fx::Cue(*this, f, s.first, {0});
  fx::Cue(*this, f, 30, {1});
  fx::Cue(*this, f, kCore136, {2, 3});
  return fx::EndFrame(f, kLast136);
}

// ---- Spell 137: a falling blade that shatters on the target -------------------------------

namespace spells_enemy130 {

constexpr int kLast137 = 100;
// Frame 50 is when the blade gets to the target: 30 * 20 - 206 = 394, close to the anchor at y
// 406. A change to the fall speed or start height needs a new impact frame.
constexpr int kImpact137 = 50;

// Shards: x, x speed, y, y speed, size, growth, spin, life; all thirty made
// on the impact frame.
constexpr int kShardWords137 = 8, kShards137 = 30;

}  // namespace spells_enemy130

CSpell137::CSpell137(CBattle* b) {
  using namespace spells_enemy130;
  fx::Setup(*this, b, "落刃", kRow137);
  fx::ClearWork(*this, kShards137 * kShardWords137);
  fx::LoadImages(*this, {"img/Spell_Spell74_Graph0.png", "img/Spell_Spell6_Graph1.png",
                         "img/Spell_Spell74_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundT("_sonic001"), fx::SoundT("_sonic005"), fx::SoundT("_slash003")});
}

int CSpell137::Play(int f) {
  using namespace spells_enemy130;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast137));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  if (f >= 30) {
    Add(255);
    // The blade does not stop at the impact; it keeps falling out of the picture behind the burst.
    Rot(p.x, 30 * (f - 30) - 206, 1.3, 1.57, image[0]);
  }
  if (f >= kImpact137) {
    const int g = f - kImpact137;
    Add(600 - 30 * g);
    Rot(p.x, p.y, 0.8 + 0.07 * g, 0.1 * g, image[2]);
    Rot(p.x, p.y, 0.6 + 0.1 * g, -0.1 * g, image[2]);
  }
  const fx::Pool shards = fx::MakePool(*this, 0, kShardWords137, kShards137);
  // The shards are rolled on this one frame only. If it were skipped, the later frames would draw
  // cleared records.
  if (f == kImpact137) {
    for (int i = 0; i < kShards137; ++i) {
      int* r = shards[i];
      r[0] = p.x;
      r[1] = fx::WithRandomSign(3 + RandomUpTo(3));
      r[2] = p.y;
      // Rolled in its own statement so that it comes before the roll below; within one expression
      // C++ leaves the order of the two open.
      const int speed = 3 + RandomUpTo(3);
      r[3] = fx::WithRandomSign(speed * (RandomUpTo(1) - 1));  // level about half the time
      r[4] = 10 + RandomUpTo(10);
      r[5] = 1 + RandomUpTo(4);
      r[6] = fx::RandomSign();
      // Doubles as brightness at six a point. The longest life, 50, runs out at frame 100, which
      // is kLast137.
      r[7] = 20 + RandomUpTo(30);
    }
  }
  if (f >= kImpact137) {
    for (int i = 0; i < kShards137; ++i) {
      int* r = shards[i];
      Add(6 * r[7]);
      // Size is kept in hundredths, since the records hold whole numbers. The spin is 5 degrees a
      // frame, counted from frame 80, so a shard starts 150 degrees away from upright and passes
      // through zero there.
      Rot(r[0], r[2], r[4] / 100.0, r[6] * (3.14 / 36) * (f - 80), image[1]);
      r[0] += r[1];
      r[2] += r[3];
      r[4] += r[5];
      r[7] -= 1;
    }
    fx::None();
    fx::Flash(*this, 120 - 8 * (f - kImpact137), 1);
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, kImpact137, {2});
  return fx::EndFrame(f, kLast137);
}

// ---- Spell 138: a numbing miasma over the whole row ---------------------------------------

namespace spells_enemy130 {

constexpr int kLast138 = 140;
constexpr fx::MoteField kMiasma138 = {79, 3, fx::kMotes, 59, 29, 3, 180, 118};

}  // namespace spells_enemy130

CSpell138::CSpell138(CBattle* b) {
  fx::Setup(*this, b, "痺れの瘴気", spells_enemy130::kRow138);
  // Clears through the end of the last spark record, so nothing left in work is taken for a live
  // particle.
  fx::ClearWork(*this, fx::kSparkBase + fx::kSparks * fx::kSparkWords);
  fx::LoadImages(*this, {"img/Spell_Spell113_Graph0.png", "img/Spell_Spell77_Graph3.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇02"), fx::SoundM("-マジカル15"), "wav/noise19.wav"});
}

int CSpell138::Play(int f) {
  using namespace spells_enemy130;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast138));
  // Creates, moves and draws both kinds of particle; Play itself adds only the backdrop and the
  // sounds.
  fx::PlayMotesAndSparks(*this, f, kMiasma138, 40, 560, image[0], image[1]);
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, kLast138);
}

// ---- Spell 139: a sealing sigil on the target ---------------------------------------------

namespace spells_enemy130 {

constexpr int kLast139 = 90;

}  // namespace spells_enemy130

CSpell139::CSpell139(CBattle* b) {
  fx::Setup(*this, b, "封声の印", spells_enemy130::kRow139);
  fx::LoadImages(*this, {"img/Spell_Spell139_Graph0.png", "img/Spell_Spell10_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", fx::SoundT("_metalhit000")});
}

int CSpell139::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_enemy130::kLast139));
  const ScreenPos p = fx::TargetPartyPoint(*this);
  if (f >= 30 && f <= 59) {
    const int g = f - 30;
    Add(60 + 3 * g);
    // The product is worked out from the left in floating point; grouping g / 30 would divide
    // whole numbers and give 0 on all these frames. The scale is 1.03 at g = 29 and the turn
    // nearly complete, so the still sigil of the next phase fits on.
    Rot(p.x, p.y, 1.9 - 0.03 * g, 6.28 * g / 30, image[0]);  // a full turn every thirty frames
    fx::None();
  }
  if (f >= 60 && f <= 89) {
    const int g = f - 60;
    Add(400 - 30 * g);
    Rot(p.x, p.y, 1.5 + 0.1 * g, 0.0, image[1]);
    // Holds above 255 for the first frames, then fades to 20 on frame 89, while the burst behind
    // it is spent after about thirteen.
    Add(600 - 20 * g);
    Rot(p.x, p.y, 1.0, 0.0, image[0]);
    fx::None();
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 60, {2});
  return fx::EndFrame(f, spells_enemy130::kLast139);
}
