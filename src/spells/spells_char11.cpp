/*
 * Draws two attacks and one party spell, a frame per call of Play, after constructors that take a
 * constant row and load pictures and sounds. Much of the motion is a running sum in the work
 * rather than a formula of f: a spin counter in spell 56, burst ages in 57, ring sizes in 58. Play
 * draws from the stored value and then moves it on, so a repeated or skipped frame shifts what
 * follows. Spell 58 also acts on the party, on its last frame.
 */
#include "spells/spells_char11.h"

#include "kit/kit.h"
#include "spells/effects.h"

using fx::Add;
using fx::Rot;

namespace spells_char11 {

constexpr fx::Row kRow56 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 32, .magicRate = 250, .spiritRate = 50,
                            .power = 100, .multiplier = 265, .accuracy = 140, .element = ElementMagic,
                            .gaugeAfter = 4000};
constexpr fx::Row kRow57 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 40, .magicRate = 200, .power = 100,
                            .multiplier = 100, .accuracy = 150, .element = ElementMagic, .gaugeAfter = 3800};
// Target side and element stay at Row's defaults. The lifting of penalties is not in the row; Play
// does that itself.
constexpr fx::Row kRow58 = {.scope = ScopeAll, .spCost = 36, .magicRate = -25, .power = 100, .multiplier = 100,
                            .accuracy = 9999, .gaugeAfter = 3000};

constexpr int kCx = 320, kCy = 180;

}  // namespace spells_char11

// ---- Spell 56: spinning marks above and below the target, then three bursts --------------------------

namespace spells_char11 {

constexpr int kLast56 = 150;
constexpr int kSpin56 = 0;  // word of the spin counter
// This is 3.14 / 360, about half a degree in radians for each unit of the spin counter.
constexpr double kSpinStep56 = 0.008722222222222223;
// A burst of k = f - first: two turns of picture 3, picture 4, and picture 2
// turning with the frame when ring > 0; scales s + g k.
struct Burst {
  int first;
  double s1, g1, s2, g2, s3, g3, s4, g4;
  bool ring;
};
constexpr Burst kBursts56[3] = {{85, 0.4, 0.12, 0.3, 0.15, 0.2, 0.24, 0.2, 0.1, true},
                                {105, 0.4, 0.12, 0.3, 0.15, 0.2, 0.24, 0.2, 0.18, true},
                                {120, 0.4, 0.18, 0.3, 0.24, 0.2, 0.32, 0.2, 0.24, true}};
// Has no ring, so its s4 and g4 are not read.
constexpr Burst kBurstA56 = {30, 0.4, 0.12, 0.3, 0.15, 0.2, 0.24, 0, 0, false};

// turn is +1 or -1: the first picture turns by turn x 0.1 k, the second the other way.
void DrawBurst(const CSpell& s, int f, int x, int y, const Burst& b, int turn) {
  const int k = f - b.first;
  // Lets Play call this on every frame. The window ends at k = 15, where 600 - 40 k and 300 - 20 k
  // come to 0.
  if (k < 0 || k > 15) return;
  Add(600 - 40 * k);
  Rot(x, y, b.s1 + b.g1 * k, turn * 0.1 * k, s.image[3]);
  Add(600 - 50 * k);
  Rot(x, y, b.s2 + b.g2 * k, -turn * 0.1 * k, s.image[3]);
  Add(500 - 60 * k);
  Rot(x, y, b.s3 + b.g3 * k, 0.0, s.image[4]);
  if (b.ring) {
    Add(300 - 20 * k);
    Rot(x, y, b.s4 + b.g4 * k, 0.2 * f, s.image[2]);
  }
}

}  // namespace spells_char11

CSpell56::CSpell56(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(56), spells_char11::kRow56);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell56_Graph0.png", "img/Spell_Spell56_Graph1.png", "img/Spell_Spell54_Graph2.png",
                         "img/Spell_Spell48_Graph0.png", "img/Spell_Spell48_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル27"), fx::SoundT("_laser000"), "wav/warp02.wav", fx::SoundT("_sonic004")});
}

int CSpell56::Play(int f) {
  using namespace spells_char11;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast56));
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  const int lx = t.x, ly = t.y + 120, hx = t.x, hy = t.y - 120;
  int& spin = work[kSpin56];
  if (f >= 30) {
    Add(255);
    Rot(lx, ly, 1.0, 0.0, image[0]);
    Rot(hx, hy, 1.0, 0.0, image[0]);
    Add(3000 - 20 * f);
    Rot(lx, ly, 0.5, 0.2 * f, image[2]);
    Rot(hx, hy, 0.5, -0.2 * f, image[2]);
  }
  // The counter is 0 at first, so this pair starts at 0.5, on top of the steady pair above, and
  // grows away from it to about 6.5 by frame 130.
  if (f >= 60) {
    Add(3000 - 20 * f);
    Rot(lx, ly, 0.5 + 0.0025 * spin, 0.2 * f, image[2]);
    Rot(hx, hy, 0.5 + 0.0025 * spin, -0.2 * f, image[2]);
  }
  if (f >= 45 && f <= 59) {
    Add(255);
    // Grows to 0.98 by frame 59; the next block takes over at 1.0 with the same angles, the
    // counter still being 0.
    Rot(lx, ly, 0.07 * (f - 45), 0.0, image[1]);
    Rot(hx, hy, 0.07 * (f - 45), 3.14, image[1]);
  }
  if (f >= 60 && f <= 130) {
    Add(2600 - 20 * f);
    Rot(lx, ly, 1.0, kSpinStep56 * spin, image[1]);
    Rot(hx, hy, 1.0, kSpinStep56 * spin + 3.14, image[1]);
    // Adds one more than on the frame before, so the turn speeds up: the counter is 0 when frames
    // 60 and 61 are drawn, 1 on 62, 3 on 63 and 2415 on 130. Both blocks that read it have drawn
    // by now.
    spin += f - 60;
  }
  DrawBurst(*this, f, lx, ly, kBurstA56, 1);
  DrawBurst(*this, f, hx, hy, kBurstA56, -1);
  for (const Burst& b : kBursts56) DrawBurst(*this, f, t.x, t.y, b, 1);
  if (f >= 30 && f <= 49) fx::Flash(*this, 200 - 10 * (f - 30), 0);
  if (f >= 85 && f <= 99) fx::Flash(*this, 100 - 7 * (f - 85), 0);
  if (f >= 105 && f <= 119) fx::Flash(*this, 165 - 11 * (f - 105), 0);
  if (f >= 120 && f <= 149) fx::Flash(*this, 255 - 16 * (f - 120), 0);
  fx::Cue(*this, f, 30, {0});
  for (int at : {85, 105, 120}) fx::Cue(*this, f, at, {1, 2});
  fx::Cue(*this, f, 120, {3});
  return fx::EndFrame(f, kLast56);
}

// ---- Spell 57: eleven bursts and the collapse onto one point ----------------------------------------------

namespace spells_char11 {

constexpr int kLast57 = 160;
// Bursts: age, x, y.
constexpr int kBurstWords57 = 3, kBursts57 = 20;

constexpr fx::Dim Backdrop57() {
  fx::Dim d;
  d.rise = 11;
  d.riseEnd = 49;
  d.hold = 230;
  // A fall from 220 by 22 takes ten frames, from 150 to the last frame, 160.
  d.fallStart = 150;
  d.fallTop = 220;
  d.fallStep = 22;
  return d;
}

}  // namespace spells_char11

CSpell57::CSpell57(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(57), spells_char11::kRow57);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell57_Graph1.png", "img/Spell_Spell57_Graph2.png",
                         "img/Spell_Spell19_Graph0.png", "img/Spell_Spell23_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル27"), "wav/warp01.wav", "wav/hit_p09.wav", fx::SoundM("-属性-闇01"),
                         "wav/freeze04_0.wav"});
}

int CSpell57::Play(int f) {
  using namespace spells_char11;
  fx::DrawBackdrop(*this, f, Backdrop57());
  const fx::Pool bursts = fx::MakePool(*this, 0, kBurstWords57, kBursts57);
  if (fx::OnStep(f, 32, 112, 8)) {
    // Integer division absorbs the offset of 2: frame 32 gives 0, 40 gives 1 and 112 gives 10, so
    // the eleven bursts take slots 0-10.
    int* r = bursts[(f - 30) / 8];
    r[0] = 1;
    r[1] = RandomUpTo(480) + 80;
    r[2] = RandomUpTo(280) + 40;
  }
  for (int i = 0; i < kBursts57; ++i) {
    int* r = bursts[i];
    const int a = r[0];
    if (a < 1 || a > 23) continue;
    const int x = r[1], y = r[2];
    Add(240 - 10 * a);
    Rot(x, y, 1.2 - 0.15 * a, 0.0, image[0]);
    Rot(x, y, 0.8 - 0.1 * a, 3.14, image[0]);
    // Closes in from scale 4.3 to 0.1 over ages 1-7, then opens out from age 8 with two pictures
    // and a flash falling from 120 to 12.
    if (a <= 7) {
      Add(12 * a);
      Rot(x, y, 5 - 0.7 * a, 0.0, image[2]);
    } else {
      Add(320 - 20 * a);
      Rot(x, y, 0.4 + 0.8 * (a - 8), 0.0, image[1]);
      Add(184 - 8 * a);
      Rot(x, y, 1 + 0.6 * (a - 8), 0.0, image[4]);
      if (a <= 17) fx::Flash(*this, 216 - 12 * a, 0);
    }
    ++r[0];
  }
  if (f >= 110 && f <= 125) {
    // Steps 0-15 end just before frame 126, where the final flash and the growing pictures start
    // from the same point.
    fx::Converge(kCx, kCy, f - 110, image[2]);
  }
  if (f >= 126) {
    const int k = f - 126;
    Add(240 - 8 * k);
    Rot(kCx, kCy, 1.2, 0.0, image[3]);
    Rot(kCx, kCy, 1.2 + 0.4 * k, 0.0, image[3]);
    Add(240 - 12 * k);
    Rot(kCx, kCy, 0.4 + 0.4 * k, 0.0, image[1]);
    Add(160 - 16 * k);
    Rot(kCx, kCy, 0.4 + 1.5 * k, 0.0, image[1]);
  }
  if (f >= 126 && f <= 145) fx::Flash(*this, 200 - 10 * (f - 126), 0);
  fx::Cue(*this, f, 30, {0});
  fx::CueEvery(*this, f, 32, 112, 8, {1, 2});
  fx::Cue(*this, f, 110, {3, 4});
  return fx::EndFrame(f, kLast57);
}

// ---- Spell 58: rings that open and close, and the lifted penalties ------------------------------------------

namespace spells_char11 {

constexpr int kLast58 = 150;
// Words 0-3: each ring's size x 200 (the fourth's also read x 300).
struct Ring {
  int first, peak;  // drawn from `first` on, then grows by peak - f
  double turn;
};
constexpr Ring kRings58[3] = {{30, 70, 0.1}, {50, 80, -0.1}, {70, 90, 0.1}};

}  // namespace spells_char11

CSpell58::CSpell58(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(58), spells_char11::kRow58);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell54_Graph2.png", "img/Spell_Spell7_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル12"), fx::SoundM("-マジカル02"), "wav/warp02.wav", "wav/warp01.wav"});
}

int CSpell58::Play(int f) {
  using namespace spells_char11;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast58));
  for (int i = 0; i < 3; ++i) {
    const Ring& r = kRings58[i];
    if (f < r.first) continue;
    Add(255);
    // Drawn before the sum moves on. Ring 0 gains 40, 39 and so on, peaks at 40 x 41 / 2 = 820, a
    // scale of 4.1, and shrinks once f passes 70. The later rings have 30 and 20 frames to grow,
    // so they peak at 465 and 210.
    Rot(kCx, kCy, work[i] / 200.0, r.turn * f, image[0]);
    work[i] += r.peak - f;
  }
  if (f >= 90) {
    Add(255);
    // One sum gives two sizes that turn opposite ways. It grows faster with each frame and stands
    // at 1770 on frame 150, for scales of 8.85 and 5.9.
    Rot(kCx, kCy, work[3] / 200.0, -0.1 * f, image[1]);
    Rot(kCx, kCy, work[3] / 300.0, 0.14 * f, image[1]);
    work[3] += f - 90;
  }
  if (f >= 130 && f <= 149) fx::Flash(*this, 15 + 12 * (f - 130), 0);
  for (int at : {30, 50, 70}) fx::Cue(*this, f, at, {0});
  fx::Cue(*this, f, 30, {1});
  fx::Cue(*this, f, 90, {2, 3});
  // An exact match, so this runs on the closing frame and not before; a play that stops short of
  // frame 150 lifts nothing.
  if (f == kLast58) fx::LiftPartyPenalties(*this);
  return fx::EndFrame(f, kLast58);
}
