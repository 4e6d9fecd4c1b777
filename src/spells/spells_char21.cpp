#include "spells/spells_char21.h"

#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/party_glows.h"

namespace {

using fx::Add;
using fx::Rot;

constexpr auto kSixStats = [](int delta) {
  return fx::Buffs({{BuffAttack, delta},
                    {BuffDefense, delta},
                    {BuffMagic, delta},
                    {BuffSpirit, delta},
                    {BuffAgility, delta},
                    {BuffEvasion, delta}});
};

constexpr fx::Row kRow206 = {.targetSide = 1, .scope = ScopeAll, .spCost = 56, .magicRate = 155, .spiritRate = 50,
                             .power = 100, .multiplier = 250, .accuracy = 160, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffSpirit, -35}}), .element = ElementMagic, .gaugeAfter = 3500};
constexpr fx::Row kRow207 = {.targetSide = 1, .scope = ScopeAll, .spCost = 56, .magicRate = 135, .spiritRate = 50,
                             .power = 100, .multiplier = 350, .accuracy = 132, .element = ElementMagic,
                             .gaugeAfter = 3500};
constexpr fx::Row kRow208 = {.targetSide = 1, .scope = ScopeOne, .spCost = 48, .magicRate = 200, .spiritRate = 50,
                             .power = 100, .multiplier = 200, .accuracy = 116, .statusPhase = 1,
                             .buff = kSixStats(-15), .element = ElementHeat, .gaugeAfter = 3000};
// The poison grows with the caster's level; the constructor sets it.
constexpr fx::Row kRow209 = {.targetSide = 1, .scope = ScopeAll, .spCost = 48, .magicRate = 100, .spiritRate = 50,
                             .power = 100, .multiplier = 200, .accuracy = 180, .statusPhase = 1,
                             .element = ElementNature, .gaugeAfter = 3000};
// All six stats up for the caster itself: its own side, itself alone.
constexpr fx::Row kRow210 = {.spCost = 72, .accuracy = 999999, .statusPhase = 1, .buff = kSixStats(40),
                             .gaugeAfter = 8400};

// ---- Spell 206: a red dim, a swelling glow and spreading rings -------------------------------

constexpr int kLast206 = 90;

// The gray screen under red, on the common law.
constexpr fx::Dim RedDim(int last) {
  fx::Dim d = fx::StandardDim(last);
  d.screen = fx::Screen::Gray;
  d.tint[1] = 0;
  d.tint[2] = 0;
  return d;
}

}  // namespace

CSpell206::CSpell206(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(206), kRow206);
  fx::ClearWork(*this, SpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell192_Graph0.png", "img/Spell_Spell49_Graph11.png",
                         "img/Spell_Spell49_Graph2.png"});
  fx::LoadSounds(*this, {"wav/noise15.wav", fx::SoundM("-属性-闇02"), fx::SoundM("-属性-闇01")});
}

int CSpell206::Play(int f) {
  fx::DrawBackdrop(*this, f, RedDim(kLast206));
  if (f >= 30) {
    const int d = f - 30;
    Add(f <= 70 ? 128 : 128 - 7 * (f - 70));
    Rot(320, 240, 0.8 + 0.008 * d, 0.0, image[0]);
    Rot(320, 240, 0.8 + 0.012 * d, 0.0, image[0]);
    Rot(320, 240, 0.8 + 0.02 * d, 0.0, image[0]);
    Add(20 * d);
    for (int j = 0; j < 10; ++j) {
      if (d < 5 * j) continue;
      Rot(320, 240, 0.2 + 0.5 * (d - 5 * j), 0.0, image[1]);
    }
  }
  fx::PlayTurnedFlares(*this, f, 0, 30, 80, 320, 240, 150, 8, image[2]);
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::CueEvery(*this, f, 35, 75, 5, {2});
  return fx::EndFrame(f, kLast206);
}

// ---- Spell 207: six orbs trailing bubbles ----------------------------------------------------

namespace {

constexpr int kLast207 = 80;
// Orbs {age, x, y, speed, degrees}; bubbles {age, x, y, size, hold, spare};
// glow dots {age, x, y}.
constexpr int kOrbWords207 = 5, kOrbs207 = 10;
constexpr int kBubbleBase = 1000, kBubbleWords = 6, kBubbles = 500;
constexpr int kDotBase = 5000, kDotWords = 3, kDots = 1000;

}  // namespace

CSpell207::CSpell207(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(207), kRow207);
  fx::ClearWork(*this, SpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell193_Graph0.png", "img/Spell_Spell193_Graph1.png",
                         "img/Spell_Spell21_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-炎08"), "wav/warp00.wav", "wav/power39.wav", "wav/don14.wav"});
}

int CSpell207::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast207));
  const fx::Pool orbs = fx::MakePool(*this, 0, kOrbWords207, kOrbs207);
  const fx::Pool bubbles = fx::MakePool(*this, kBubbleBase, kBubbleWords, kBubbles);
  const fx::Pool dots = fx::MakePool(*this, kDotBase, kDotWords, kDots);
  if (f == 30) {
    for (int i = 0; i < 6; ++i) {
      int* r = orbs[i];
      r[0] = 1;
      r[1] = 320;
      r[2] = 240;
      r[3] = 24;
      r[4] = 60 * i;
    }
  }
  for (int i = 0; i < kOrbs207; ++i) {
    int* r = orbs[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(255);
    Rot(r[1], r[2], 1.0, fx::Radians(r[4]), image[1]);
    Rot(r[1], r[2], 2.0, 0.1 * a, image[2]);
    r[0] = a + 1;
    r[1] += fx::StepX(r[3], r[4]);
    r[2] += fx::StepY(r[3], r[4]);
    if (r[0] % 2 == 0) {
      if (int* bub = bubbles.SpawnFirstFree()) {
        bub[1] = r[1] - 60 + RandomUpTo(120);
        bub[2] = r[2] - 60 + RandomUpTo(120);
        bub[3] = 1;
        bub[4] = 2 + RandomUpTo(5);
        bub[5] = 1;
      }
    }
    if (int* dot = dots.SpawnFirstFree()) {
      dot[1] = r[1] - 20 + RandomUpTo(40);
      dot[2] = r[2] - 20 + RandomUpTo(40);
    }
  }
  for (int i = 0; i < kDots; ++i) {
    int* r = dots[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(255 - 12 * a);
    Rot(r[1], r[2], 1.0, 0.0, image[2]);
    r[0] = a + 1;
  }
  for (int i = 0; i < kBubbles; ++i) {
    int* r = bubbles[i];
    const int a = r[0];
    if (a < 1 || r[3] <= 0) continue;
    fx::None();
    Rot(r[1], r[2], r[3] / 20.0, 0.0, image[0]);
    if (a <= r[4]) {
      r[3] += 3;
    } else if (a > r[4] + 10) {
      r[3] -= 1;
    }
    r[0] = a + 1;
  }
  fx::Cue(*this, f, 30, {0, 1});
  fx::CueEvery(*this, f, 30, 80, 2, {2, 3});
  return fx::EndFrame(f, kLast207);
}

// ---- Spell 208: rings close on the enemy, which bursts ---------------------------------------

namespace {

constexpr int kLast208 = 90;
constexpr int kBurst208 = 38;
// Fragments {age, x, y, dx, dy, degrees, spin, size, growth, brightness, fade, cell}.
constexpr int kFragmentWords = 12, kFragments = 30;
constexpr fx::SparkRolls kSparkRolls208 = {24, 5, 15, 30};
constexpr int kFirstSpark208 = 100;
constexpr double kCrackTurns[8][2] = {{0.44, 0.01}, {4.44, -0.01}, {1.44, -0.01}, {1.66, -0.01},
                                      {2.56, 0.01}, {3.88, 0.01},  {5.8, -0.01},  {5.9, -0.01}};

}  // namespace

CSpell208::CSpell208(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(208), kRow208);
  fx::ClearWork(*this, SpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell194_Graph0.png"});
  static constexpr fx::CellRect kCells[] = {{0, 0, 120, 200}, {120, 0, 120, 200}, {240, 0, 120, 200}, {360, 0, 120, 200}};
  fx::AddCells(*this, 0, kCells);
  fx::AddImages(*this, {"img/Spell_Spell194_Graph5.png", "img/Spell_Spell49_Graph11.png", "img/Spell_Spell69_Graph0.png",
                        "img/Spell_Spell21_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp01_a.wav", "wav/crash22_a.wav", "wav/freeze07.wav"});
}

int CSpell208::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast208));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  if (f >= 30 && f <= 37) {
    fx::None();
    Rot(e.x, e.y, 5.2 - 0.6 * (f - 30), 0.04 * f, image[6]);
    Rot(e.x, e.y, 4.2 - 0.6 * (f - 30), -0.04 * f, image[6]);
  }
  const fx::Pool fragments = fx::MakePool(*this, 0, kFragmentWords, kFragments);
  if (f == kBurst208) {
    for (int i = 0; i < kFragments; ++i) {
      int* r = fragments[i];
      r[0] = 1;
      r[1] = e.x - 50 + RandomUpTo(100);
      r[2] = e.y - 50 + RandomUpTo(100);
      r[3] = -8 + RandomUpTo(16);
      r[4] = -8 + RandomUpTo(16);
      r[5] = RandomUpTo(359);
      r[6] = -6 + RandomUpTo(12);
      r[7] = 10 + RandomUpTo(30);
      r[8] = 2 + RandomUpTo(4);
      r[9] = 255 - RandomUpTo(50);
      r[10] = 5 + RandomUpTo(10);
      r[11] = RandomUpTo(3);
    }
  }
  for (int i = 0; i < kFragments; ++i) {
    int* r = fragments[i];
    if (r[0] < 1) continue;
    Add(r[9]);
    Rot(r[1], r[2], r[7] / 100.0, fx::Radians(r[5]), image[1 + r[11]]);
    ++r[0];
    r[1] += r[3];
    r[2] += r[4];
    r[5] += r[6];
    r[7] += r[8];
    r[9] -= r[10];
  }
  if (f >= kBurst208) {
    const int d = f - kBurst208;
    Add(255 - 6 * d);
    Rot(e.x, e.y, 1.0, 0.0, image[7]);
    for (const auto& t : kCrackTurns) Rot(e.x, e.y, 1.0, t[0] + t[1] * d, image[5]);
  }
  if (f == kBurst208) fx::SparkBurst(*this, 0, kFirstSpark208, fx::kBurstSparks, e.x, e.y, kSparkRolls208);
  fx::DrawBurstSparks(*this, 0, kFirstSpark208, fx::kBurstSparks, fx::kAnyAge, image[8]);
  if (f >= kBurst208 && f <= kBurst208 + 9) fx::Flash(*this, 100 - 10 * (f - kBurst208), 1);
  fx::Cue(*this, f, 30, {0});
  fx::Cue(*this, f, kBurst208, {1, 2});
  return fx::EndFrame(f, kLast208);
}

// ---- Spell 209: motes drifting over the screen -----------------------------------------------

namespace {

constexpr int kLast209 = 130;
constexpr int kPoisonFactor209 = 60;
// Motes {age, direction, x, y}.
constexpr int kMoteWords209 = 4, kMotes209 = 1000, kMoteLife209 = 59;

}  // namespace

CSpell209::CSpell209(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(209), kRow209);
  poison = fx::LevelScaledPoison(fx::CasterLevel(*this), kPoisonFactor209);
  fx::ClearWork(*this, SpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell34_Graph0.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル15"), "wav/noise15.wav"});
}

int CSpell209::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast209));
  const fx::Pool motes = fx::MakePool(*this, 0, kMoteWords209, kMotes209);
  for (int n = 0; f >= 30 && f <= 79 && n < 4; ++n) {
    int* r = motes.SpawnFirstFree();
    if (r == nullptr) break;
    r[1] = RandomUpTo(1) == 1 ? 1 : 0;
    r[2] = 40 + RandomUpTo(560);
    r[3] = RandomUpTo(480);
  }
  for (int i = 0; i < kMotes209; ++i) {
    int* r = motes[i];
    const int a = r[0];
    if (a < 1 || a > kMoteLife209) continue;
    Add(a < 30 ? 3 * a : 180 - 3 * a);
    Rot(r[2], r[3], 2.0, 0.0, image[0]);
    r[2] += r[1] == 0 ? 2 : -2;
    r[0] = a + 1;
  }
  fx::Cue(*this, f, 30, {0, 1});
  return fx::EndFrame(f, kLast209);
}

// ---- Spell 210: rings and rising streaks at the caster ---------------------------------------

namespace {

constexpr int kLast210 = 110;
// The dim fades from frame 90, gone by frame 100.
constexpr int kDimFall210 = 90;

}  // namespace

CSpell210::CSpell210(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(210), kRow210);
  fx::ClearWork(*this, SpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {"wav/00.wav", "wav/power03.wav", "wav/power09.wav"});
}

int CSpell210::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDimFallingFrom(kDimFall210));
  const ScreenPos p = fx::PartyPoint(fx::TargetSlot(*this));
  fx::RingsAndStreaks(*this, f, p.x, p.y, p.y, 0, image[0], image[1]);
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, kLast210);
}
