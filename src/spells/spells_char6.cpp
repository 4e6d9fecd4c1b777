/*
 * Sets up and draws four party spells, each frame worked out from the frame number Play receives.
 * A constructor hands its row of battle numbers to fx::Setup and loads pictures and sounds, whose
 * list order fixes the slots Play uses later. Play then draws backdrop, pictures and flashes, cues
 * sounds and ends through fx::EndFrame. Spells 32, 33 and 34 also keep particles as int records in
 * the spell's work area, reached through fx::Pool. Their ages advance by one per Play call, and
 * spawns hang on exact frames, so frames must come once each and in order.
 */
#include "spells/spells_char6.h"

#include <cmath>

#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char6 {

// The rows use designated initialisers: a member left out keeps its default, and C++ demands
// declaration order, so a new field has to go in at its own place.
constexpr fx::Row kRow31 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 20, .attackRate = 150, .defenseRate = 50,
                            .power = 100, .multiplier = 300, .accuracy = 150, .element = ElementSpirit,
                            .gaugeAfter = 5000};
constexpr fx::Row kRow32 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 20, .attackRate = 450, .defenseRate = 50,
                            .power = 100, .multiplier = 100, .accuracy = 95, .element = ElementNone,
                            .gaugeAfter = 5000};
constexpr fx::Row kRow33 = {.scope = ScopeSelf, .spCost = 44, .attackRate = -120, .magicRate = -120, .power = 100,
                            .multiplier = 100, .accuracy = 9999, .gaugeAfter = 5000};
constexpr fx::Row kRow34 = {.scope = ScopeOne, .spCost = 10, .attackRate = -33, .magicRate = -33, .power = 100,
                            .multiplier = 100, .accuracy = 99999, .statusPhase = 1, .poison = -1, .paralysis = -1,
                            .silence = -1, .gaugeAfter = 5000};

}  // namespace spells_char6

// ---- Spell 31: the spirit swell under blue and white ---------------------------------------------

namespace spells_char6 {

constexpr int kLast31 = 100;
constexpr double kRingTurn31 = 0.5233333333333334;

}  // namespace spells_char6

// There is no ClearWork here because Play keeps nothing between frames; each position, scale and
// blend comes from f alone.
CSpell31::CSpell31(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(31), spells_char6::kRow31);
  fx::LoadImages(*this, {"img/Spell_Spell31_Graph0.png", "img/Spell_Spell31_Graph1.png", "img/Spell_Spell31_Graph2.png",
                         "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp02.wav", fx::SoundT("_laser002"), fx::SoundT("_sonic004")});
}

int CSpell31::Play(int f) {
  using namespace spells_char6;
  if (f >= 30 && f <= 44) fx::DrawBackdrop(*this, f, fx::LowDim());
  if (f >= 45) {
    // The black screen takes over from the backdrop, which stops at frame 44. Its alpha starts at
    // 128 and is down to 8 by frame 55.
    fx::Alpha(128 - 12 * (f - 45));
    fx::DrawScreen(*this, fx::Screen::Black, 1);
    fx::Glow(*this, 8 * (f - 45), 0, 0, 255);
    if (f >= 80) fx::Flash(*this, 13 * (f - 80), 1);
  }
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  if (f >= 45) {
    const double scale = 0.5 + 0.08 * (f - 45);
    Add(255);
    Rot(t.x, t.y, scale, 0.0, image[0]);
    Rot(t.x, t.y, scale, 0.06 * f, image[1]);
    Rot(t.x, t.y, scale, -0.06 * f, image[1]);
  }
  if (f >= 30) {
    // Fades in by 12 a frame, 12 at frame 30 and 120 at frame 39, then holds at 128, so the switch
    // causes no visible jump.
    Add(f <= 39 ? 12 * (f - 29) : 128);
    Rot(t.x, t.y, 0.2 + 0.05 * (f - 30), 0.18 * f, image[2]);
    Rot(t.x, t.y, 0.3 + 0.05 * (f - 30), -0.28 * f, image[2]);
    Rot(t.x, t.y, 0.8 + 0.05 * (f - 30), 0.28 * f, image[2]);
    // The two outer pairs fade at different speeds: this one is at 3 on frame 50, while the faster
    // one below is at 15 on frame 41 already. Each is drawn twice to add its light twice.
    Add(255 - 12 * (f - 29));
    for (int i = 0; i < 2; ++i) Rot(t.x, t.y, 2 + 0.8 * (f - 30), kRingTurn31, image[3]);
    Add(255 - 20 * (f - 29));
    for (int i = 0; i < 2; ++i) Rot(t.x, t.y, 2.5 + 1.2 * (f - 30), -kRingTurn31, image[3]);
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 45, {1, 2});
  return fx::EndFrame(f, kLast31);
}

// ---- Spell 32: the column, the charge and the burst ---------------------------------------------

namespace spells_char6 {

constexpr int kLast32 = 120;
// Sparks: age, x, y, vx, vy, colour.
constexpr int kSparkWords32 = 6, kSparks32 = 30;
constexpr int kSparkTint32[6][3] = {{255, 180, 180}, {180, 255, 180}, {150, 150, 255},
                                    {255, 255, 150}, {255, 128, 255}, {180, 255, 255}};
// A ring sinking onto the target over 15 frames: start, height above, first scale, shrink.
struct SinkingRing {
  int start, dy;
  double scale, shrink;
};
// A ring keeps its place and only shrinks: the first goes from 7 to 7 - 0.35 * 14 = 2.1 on its
// last frame. The starts are 4 frames apart, so the three overlap.
constexpr SinkingRing kSinking32[3] = {{30, 180, 7, 0.35}, {34, 140, 6, 0.3}, {38, 100, 5, 0.3}};
// The burst's rings from frame 90: blend top, height above, first scale, growth.
struct BlastRing {
  int top, dy;
  double scale, grow;
};
// A top above 255 delays the visible fade: 390 - 12 * 11 is still 258 eleven frames into the
// burst, while 300 has dropped to 252 after four.
constexpr BlastRing kBlast32[4] = {{300, 0, 0.5, 0.7}, {330, 32, 0.5, 1.0}, {300, 0, 1.0, 0.4}, {390, 32, 1.5, 0.5}};

}  // namespace spells_char6

CSpell32::CSpell32(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(32), spells_char6::kRow32);
  // Clears the work area before Play first reads it, since the spark records live there from word
  // 0.
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell32_Graph0.png", "img/Spell_Spell32_Graph1.png", "img/Spell_Spell32_Graph2.png",
                         "img/Spell_Spell32_Graph3.png", "img/Spell_Spell33_Graph0.png"});
  fx::LoadSounds(*this, {"wav/hit_p09.wav", fx::SoundM("-マジカル10"), fx::SoundM("-マジカル14"), "wav/crash05.wav",
                         "wav/bom36.wav"});
}

int CSpell32::Play(int f) {
  using namespace spells_char6;
  fx::DrawBackdrop(*this, f, fx::HoldDim());
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  if (f >= 30 && f <= 40) {
    Add(500 - 50 * (f - 30));
    // The column narrows and moves together: at frame 30 it spans 60 across and y + 240 to y +
    // 460, at frame 40 it spans 40 across and y + 40 to y + 160, with the blend at 0.
    fx::Stretch(t.x + f - 60, t.y + 240 - 20 * (f - 30), t.x + 60 - f, t.y + 460 - 30 * (f - 30), image[0]);
  }
  for (const SinkingRing& r : kSinking32) {
    if (f < r.start || f > r.start + 14) continue;
    Add(128 - 8 * (f - r.start));
    Rot(t.x, t.y + r.dy, r.scale - r.shrink * (f - r.start), 0.0, image[2]);
  }
  if (f >= 30 && f <= 89) {
    Add(10 * (f - 30));
    // The turn slows to rest: 50 to the power 1.7 is about 773 degrees at frame 30, and 1 degree
    // at frame 79. The test on f is needed because std::pow gives NaN for a negative base with a
    // fractional exponent, which would start at frame 81.
    Rot(t.x, t.y, 0.6, f <= 79 ? std::pow(80 - f, 1.7) * fx::kDegree : 0.0, image[4]);
  }
  if (f >= 90) {
    Add(60 - 4 * (f - 90));
    Rot(t.x, t.y, 0.6 + 0.03 * (f - 90), 0.0, image[4]);
    Rot(t.x, t.y, 0.6 + 0.1 * (f - 90), 0.0, image[4]);
    const int d = f - 90;
    for (const BlastRing& r : kBlast32) {
      Add(r.top - 12 * d);
      Rot(t.x, t.y - r.dy, r.scale + r.grow * d, 0.0, image[2]);
    }
  }
  const fx::Pool sparks = fx::MakePool(*this, 0, kSparkWords32, kSparks32);
  // All thirty sparks are rolled on this one frame, before the walk below, so they are drawn at
  // their starting places in the same call.
  if (f == 90) {
    for (int i = 0; i < kSparks32; ++i) {
      int* r = sparks[i];
      r[0] = RandomUpTo(6);
      r[1] = t.x + RandomUpTo(24);
      r[1] -= RandomUpTo(48);
      r[2] = RandomUpTo(32) + t.y;
      r[3] = fx::WithRandomSign(RandomUpTo(10) + 2);
      r[4] = RandomUpTo(12) + 4;
      r[5] = RandomUpTo(5);
    }
  }
  if (f >= 90) {
    // Every record is walked, a spark whose age rolled 0 included.
    for (int i = 0; i < kSparks32; ++i) {
      int* r = sparks[i];
      Add(500 - 18 * r[0]);
      // The double remainder keeps the index within 0 to 5 even for a negative colour word, as %
      // takes the sign of its left side: -1 gives 5.
      const int* c = kSparkTint32[((r[5] % 6) + 6) % 6];
      fx::Tint(c[0], c[1], c[2]);
      fx::Plain(r[1], r[2], image[3]);
      // The record moves after it is drawn. The vertical speed is subtracted, so a spark's y falls
      // by 4 or more a frame.
      r[1] += r[3];
      r[2] -= r[4];
      ++r[0];
    }
    // The tint stays set across draws, so it has to be dropped before anything else is drawn.
    fx::Untint();
  }
  if (f >= 90 && f <= 100) fx::Flash(*this, 255 - 25 * (f - 90), 1);
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::Cue(*this, f, 90, {3, 4});
  return fx::EndFrame(f, kLast32);
}

// ---- Spell 33: nine turning shapes over the floor ring -------------------------------------------

namespace spells_char6 {

constexpr int kLast33 = 160;
// Shapes: age, y, size, picture slot.
constexpr int kShapeWords33 = 4, kShapes33 = 20;
struct ShapeSpawn {
  int y, size, slot;
};
// Record k appears at frame 50 + 5k.
constexpr ShapeSpawn kShapeSpawns33[9] = {{376, 14, 5}, {366, 12, 4}, {336, 20, 4}, {316, 16, 3}, {296, 18, 3},
                                          {266, 24, 2}, {256, 30, 2}, {246, 28, 1}, {276, 36, 1}};

}  // namespace spells_char6

CSpell33::CSpell33(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(33), spells_char6::kRow33);
  fx::ClearWork(*this, 1000);
  fx::LoadImages(*this, {"img/Spell_Spell33_Graph0.png", "img/Spell_Spell33_Graph1.png", "img/Spell_Spell33_Graph2.png",
                         "img/Spell_Spell33_Graph3.png", "img/Spell_Spell33_Graph4.png", "img/Spell_Spell33_Graph5.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル10"), fx::SoundM("-属性-水06"), "wav/warp01.wav", "wav/00.wav"});
}

int CSpell33::Play(int f) {
  using namespace spells_char6;
  fx::DrawBackdrop(*this, f, fx::LowDim());
  const ScreenPos p = fx::PartyPoint(fx::TargetSlot(*this));
  if (f >= 30) {
    Add(128);
    fx::Quad(image[0], 225.0f, static_cast<float>(p.x), 406.0f, static_cast<float>(-0.17444445192813873 * f), 1.0f,
             0.33f);
  }
  const fx::Pool shapes = fx::MakePool(*this, 0, kShapeWords33, kShapes33);
  if (fx::OnStep(f, 50, 90, 5)) {
    const int k = (f - 50) / 5;
    int* r = shapes[k];
    r[0] = 1;
    r[1] = kShapeSpawns33[k].y;
    r[2] = kShapeSpawns33[k].size;
    r[3] = kShapeSpawns33[k].slot;
  }
  for (int i = 0; i < kShapes33; ++i) {
    int* r = shapes[i];
    const int a = r[0];
    if (a < 1) continue;
    // Rises by 12 a frame, passing 255 at age 22, and holds bright until age 50. It then drops
    // from 240 at age 51 to 0 at age 67.
    Add(a <= 50 ? 12 * a : 255 - 15 * (a - 50));
    // Falls back to slot 0 if the stored slot lies outside the image array.
    const int slot = r[3] >= 0 && r[3] < kSpellHandleSlots ? r[3] : 0;
    const float size = static_cast<float>(r[2]);
    // Dividing by 10 and by 30 keeps the 3 to 1 flattening of the floor ring: size 14 gives 1.4
    // and about 0.47. The size is a float here, so the fractions survive.
    fx::Quad(image[slot], 100.0f, static_cast<float>(p.x), static_cast<float>(r[1]), static_cast<float>(-0.3 * a),
             size / 10.0f, size / 30.0f);
    ++r[0];
  }
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, 50, {1, 2, 3});
  // Sound 2 sounds first at frame 50 with the others, then again on every second shape.
  for (int at : {60, 70, 80, 90}) fx::Cue(*this, f, at, {2});
  return fx::EndFrame(f, kLast33);
}

// ---- Spell 34: orbs and streaks over the member healed --------------------------------------------

namespace spells_char6 {

constexpr int kLast34 = 96;
// Orbs from word 1000: age, x, y, size. Streaks from word 0: age, x, y, slow, fast, width.
constexpr int kOrbBase34 = 1000, kOrbWords34 = 4, kOrbs34 = 20;
constexpr int kStreakWords34 = 6, kStreaks34 = 50;
constexpr fx::EmberLaw kOrbLaw34 = {30, 60, 60, 30, 4, 6};

}  // namespace spells_char6

CSpell34::CSpell34(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(34), spells_char6::kRow34);
  fx::ClearWork(*this, 2000);
  fx::LoadImages(*this, {"img/Spell_Spell34_Graph0.png", "img/Spell_Spell34_Graph1.png", "img/Spell_Spell34_Graph2.png"});
  fx::LoadSounds(*this, {"wav/power04.wav", "wav/power34.wav", "wav/warp02.wav", "wav/eco00_r.wav",
                         fx::SoundT("_power001")});
}

int CSpell34::Play(int f) {
  using namespace spells_char6;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast34));
  // Party members stand 114 pixels apart, so slot 2 gives 114 * 2 + 242 = 470.
  const int x0 = 114 * fx::TargetSlot(*this) + 242;
  const fx::Pool orbs = fx::MakePool(*this, kOrbBase34, kOrbWords34, kOrbs34);
  // Fills orb records 0 to 5, at frames 30, 38, 46, 54, 62 and 70; the untouched ones keep age 0
  // and are skipped.
  if (fx::OnStep(f, 30, 70, 8)) fx::RollEmberAt(orbs[(f - 30) / 8], x0, 406, kOrbLaw34);
  if (f >= 30) {
    for (int i = 0; i < kOrbs34; ++i) {
      int* r = orbs[i];
      const int a = r[0];
      if (a < 1) continue;
      Add(a <= 20 ? 30 * a : 255 - 15 * (a - 20));
      Rot(r[1], r[2], 0.1 * a + r[3] / 10, 0.0, image[0]);
      // The second picture fades sooner: it is at 8 by age 12, while the first stays lit until age
      // 36.
      Add(128 - 10 * a);
      Rot(r[1], r[2], 0.1 * a + 0.3, 0.0, image[1]);
      ++r[0];
    }
  }
  const fx::Pool streaks = fx::MakePool(*this, 0, kStreakWords34, kStreaks34);
  // One streak a frame, each in its own record: frame 78 fills record 48, within the 50 available.
  if (f >= 30 && f <= 78) fx::RollPanelStreak(streaks[f - 30], x0, 406, fx::kPanelStreakLaw);
  if (f >= 30) fx::DrawPanelStreaks(streaks, image[2], 255, 15);
  fx::Cue(*this, f, 30, {0, 1, 2, 3, 4});
  return fx::EndFrame(f, kLast34);
}
