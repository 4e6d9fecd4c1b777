#include "spells/spells_boss388.h"

#include <cmath>
#include <string>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/battle_changes.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

namespace {

using fx::Add;
using fx::Radians;
using fx::Rot;

// clang-format off
constexpr fx::Row kRow390 = {.targetSide = 0, .scope = ScopeOne, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 7}, {BuffSpirit, 7}}), .gaugeAfter = 5000};
constexpr fx::Row kRow392 = {.targetSide = 1, .scope = ScopeOne, .attackRate = 100, .magicRate = 100, .defenseRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999, .gaugeAfter = 5000};
constexpr fx::Row kRow393 = {.targetSide = 1, .scope = ScopeAll, .attackRate = 70, .magicRate = 70, .defenseRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 135, .accuracy = 9999999, .gaugeAfter = 2500};
constexpr fx::Row kRow398 = {.targetSide = 0, .scope = ScopeOne, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffMagic, 200}}), .gaugeAfter = 2500};
constexpr fx::Row kRow399 = {.targetSide = 1, .scope = ScopeAll, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 150, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, -100}, {BuffDefense, -100}, {BuffMagic, -100}, {BuffSpirit, -100}}),
                             .element = ElementSpirit, .gaugeAfter = 2500};
// clang-format on

}  // namespace

// ---- Spells 390 and 391: the six-form boss changes or breaks its form under a white glow --

namespace {

constexpr int kLast390 = 90;
constexpr int kFormChangeFrame = 60;

// The boss's script state: work[3] the form (0 initial, 1-6 the element
// forms, 7 final), work[4] the turns counted in it, and for form f of 1-6
// work[3 + 2f] its active flag and work[4 + 2f] its stored hit points.
constexpr int kFormWord = 3, kTurnsWord = 4;
constexpr int kFinalForm = 7, kFinalHp = 200000;
constexpr int ActiveWord(int form) { return 3 + 2 * form; }
constexpr int HpWord(int form) { return 4 + 2 * form; }

struct Form {
  const char* word;  // the picture's suffix
  int resist[change::kResists];
};
constexpr Form kForms[8] = {
    {"初期", {100, 100, 100, 100, 100, 100}}, {"熱", {500, 50, 100, 100, 100, 100}},
    {"冷", {50, 500, 100, 100, 100, 100}},    {"風", {100, 100, 500, 50, 100, 100}},
    {"自然", {100, 100, 50, 500, 100, 100}},  {"魔", {100, 100, 100, 100, 500, 50}},
    {"霊", {100, 100, 100, 100, 50, 500}},    {"最終", {150, 150, 150, 150, 150, 150}},
};

void TakeElementForm(CEnemy& e, int form) {
  e.hp = form == kFinalForm ? kFinalHp : e.work[HpWord(form)];
  e.work[kFormWord] = form;
  change::SetResists(e, kForms[form].resist);
  const std::string path = std::string("img/Enemy_BOSS_") + e.name + "_" + kForms[form].word + ".png";
  change::SwapPicture(e, path.c_str());
  // Every form is centred with the same size, whatever its picture measures.
  e.width = 440;
  e.height = 362;
}

bool AnyFormActive(const CEnemy& e) {
  for (int form = 1; form <= 6; ++form)
    if (e.work[ActiveWord(form)] == 1) return true;
  return false;
}

// One pass of the draw: a form other than the current one is rolled, with up
// to three re-rolls when the roll names the current form; 0 when the form
// rolled is destroyed.
int DrawForm(const CEnemy& e) {
  const int current = e.work[kFormWord];
  int n = RandomUpTo(5);
  for (int k = 0; k < 3; ++k)
    if (n + 1 == current) n = RandomUpTo(5);
  return e.work[ActiveWord(n + 1)] == 1 ? n + 1 : 0;
}

// The caster, when it stands in the acting slot and its form lies in 0-6.
CEnemy* FormCaster(const CSpell& s) {
  CEnemy* e = change::EnemyIn(*s.battle, s.battle->actorSlot);
  if (e == nullptr) return nullptr;
  const int form = e->work[kFormWord];
  return form >= 0 && form <= 6 ? e : nullptr;
}

void ChangeForm(CEnemy& e) {
  const int current = e.work[kFormWord];
  if (current != 0) {
    e.work[HpWord(current)] = e.hp;
    e.work[kTurnsWord] = 0;
  }
  // With every form destroyed the draw could never end: the boss stays.
  if (!AnyFormActive(e)) return;
  int form = 0;
  while (form == 0) form = DrawForm(e);
  TakeElementForm(e, form);
}

void BreakForm(CEnemy& e) {
  e.work[ActiveWord(e.work[kFormWord])] = 0;
  e.work[kTurnsWord] = 0;
  for (;;) {
    if (!AnyFormActive(e)) {
      TakeElementForm(e, kFinalForm);
      return;
    }
    const int form = DrawForm(e);
    if (form != 0) {
      TakeElementForm(e, form);
      return;
    }
  }
}

void SetUpForms(CSpell& s, CBattle* b, std::initializer_list<const char*> sounds) {
  fx::Setup(s, b, "転身", kRow390);
  fx::ClearWork(s, SpellWorkSize);
  fx::LoadImages(s, {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph0.png",
                     "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(s, sounds);
}

int PlayForms(CSpell& s, int f, void (*apply)(CEnemy&), std::initializer_list<int> sounds) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast390));
  if (f == kFormChangeFrame) {
    if (CEnemy* e = FormCaster(s)) apply(*e);
  }
  if (f >= 30 && f <= 89) fx::Flash(s, f <= 59 ? 10 * (f - 30) : 255 - 10 * (f - 60), 1);
  fx::Cue(s, f, 30, sounds);
  return fx::EndFrame(f, kLast390);
}

}  // namespace

CSpell390::CSpell390(CBattle* b) { SetUpForms(*this, b, {"wav/power03.wav", "wav/power09.wav"}); }
int CSpell390::Play(int f) { return PlayForms(*this, f, ChangeForm, {0, 1}); }

CSpell391::CSpell391(CBattle* b) {
  SetUpForms(*this, b, {"wav/power03.wav", "wav/power09.wav", "wav/氷破壊.wav"});
}
int CSpell391::Play(int f) { return PlayForms(*this, f, BreakForm, {0, 1, 2}); }

// ---- Spell 392: nine slashes on one member, who loses a point of TP ----------------------

namespace {

constexpr int kLast392 = 76;
// Per slash: the fade rate of its strength and its turn a frame; the ninth
// fades and turns like the eighth but starts from 0.
constexpr int kSlashFade392[9] = {20, 25, 22, 30, 20, 25, 22, 30, 30};
constexpr double kSlashTurn392[9] = {0.01, -0.01, 0.014, -0.018, -0.01, -0.01, 0.014, 0.01, 0.01};

}  // namespace

CSpell392::CSpell392(CBattle* b) {
  fx::Setup(*this, b, "奪命斬", kRow392);
  fx::ClearWork(*this, SpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell26_Graph0.png", "img/Spell_Spell48_Graph0.png",
                         "img/Spell_Spell44_Graph1.png", "img/Spell_Spell130_Graph1.png", "img/Spell_Spell9_Graph5.png"});
  fx::LoadSounds(*this, {fx::SoundT("_metalhit000"), fx::SoundM("-マジカル14"), fx::SoundT("_slash003"), "wav/warp02.wav"});
}

int CSpell392::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast392));
  const ScreenPos a = fx::TargetPartyPoint(*this);
  if (f >= 30) {
    for (int i = 0; i < 9; ++i) {
      Add(400 - kSlashFade392[i] * (f - 50));
      const double base = i < 8 ? Radians(fx::kFanDegrees[i]) : 0.0;
      Rot(a.x, a.y, 1.0, base + kSlashTurn392[i] * f, image[5]);
    }
    Add(255);
    Rot(a.x, a.y, 0.5 + 0.6 * (f - 30), 0.1 * f, image[4]);
    Rot(a.x, a.y, 0.5 + 0.8 * (f - 30), 0.1 * f, image[4]);
  }
  if (f >= 30 && f <= 70) {
    const int t = f - 30;
    Add(255 - 10 * t);
    Rot(a.x, a.y, 3 - 0.1 * t, 1.5700000000000003, image[1]);
    Add(200 - 12 * t);
    Rot(a.x, a.y, 3 + 0.1 * t, -2.006111111111111, image[1]);
    Add(300 - 12 * t);
    Rot(a.x, a.y, 0.8 + 0.14 * t, 0.07 * t, image[2]);
    Add(300 - 12 * t);
    Rot(a.x, a.y, 1 + 0.15 * t, -0.07 * t, image[2]);
  }
  constexpr int kSparks = 60;
  if (f == 30) fx::SparkBurst(*this, 0, 0, kSparks, a.x, a.y, {24, 2, 15, 20});
  fx::DrawBurstSparks(*this, 0, 0, kSparks, fx::kAnyAge, image[3]);
  if (f >= 30) fx::Flash(*this, 320 - 8 * f, 1);
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  if (f == kLast392) change::TakeFrontTp(*battle, battle->targetSlot, 1);
  return fx::EndFrame(f, kLast392);
}

// ---- Spell 393: a spinning floor, a ring, dark streaks and glyphs; the front loses TP -----

namespace {

constexpr int kLast393 = 150;
constexpr int kRingBase393 = 0, kStreakBase393 = 100, kGlyphBase393 = 4000;
constexpr int kStreaks393 = 486;

void SpawnStreak393(const fx::Pool& streaks, int f) {
  int* r = nullptr;
  for (int i = 0; i < streaks.count && r == nullptr; ++i)
    if (streaks[i][0] == 0) r = streaks[i];
  if (r == nullptr) return;
  // A streak rolled with life 0 leaves its record free for the next one.
  r[0] = RandomUpTo(10);
  r[1] = 320 + 3 * f - RandomUpTo(6 * f);
  r[2] = 480 - RandomUpTo(200);
  r[3] = 8 + RandomUpTo(8);
  r[4] = 17 + RandomUpTo(10);
  r[5] = 4 + RandomUpTo(4);
  r[6] = RandomUpTo(7) == 0 ? 3 : 1 + RandomUpTo(1);
}

}  // namespace

CSpell393::CSpell393(CBattle* b) {
  fx::Setup(*this, b, "奪命陣", kRow393);
  fx::ClearWork(*this, SpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell203_Graph3.png", "img/Spell_Spell16_Graph1.png", "img/Spell_Spell81_Graph3.png",
                         "img/Spell_Spell260_Graph0.png", "img/Spell_Spell346_Graph0.png", "img/Spell_Spell346_Graph1.png",
                         "img/Spell_Spell346_Graph2.png"});
  fx::LoadSounds(*this, {"wav/01.wav", fx::SoundM("-マジカル13"), fx::SoundT("_sonic001"), fx::SoundT("_mind000"),
                         "wav/power07.wav", "wav/00.wav", fx::SoundM("-マジカル12")});
}

int CSpell393::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast393));
  if (f >= 30 && f <= 149) {
    const float s = 0.3f + 0.04f * static_cast<float>(f - 30);
    Add(4 * f - 120);
    fx::Quad(image[3], 200.0f, 320.0f, 300.0f, static_cast<float>(f) * 0.18f, s, s * 0.25f);
  }
  const fx::Pool ring = fx::MakePool(*this, kRingBase393, 6, 14);
  if (f == 30) {
    for (int k = 0; k < ring.count; ++k) {
      int* r = ring[k];
      r[0] = 1;
      r[3] = 20 * k;
      r[4] = 120;
      r[5] = -4;
      r[1] = static_cast<int>(320 + 120 * std::cos(Radians(r[3])));
      r[2] = 480;
    }
  }
  for (int k = 0; k < ring.count; ++k) {
    int* r = ring[k];
    const int life = r[0];
    if (life < 1) continue;
    Add(1500 - 10 * f);
    Rot(r[1], r[2], life < 70 ? 1.5 : 1.5 + 0.1 * (life - 70), 1.57, image[0]);
    r[0] = life + 1;
    r[1] = static_cast<int>(320 + r[4] * std::cos(Radians(r[3])));
    r[3] += 8;
    r[4] += r[5];
  }
  const fx::Pool streaks = fx::MakePool(*this, kStreakBase393, 7, kStreaks393);
  if (f >= 30 && f <= 120) {
    for (int k = 0; k < 6; ++k) SpawnStreak393(streaks, f);
  }
  if (f >= 30 && f <= 149) {
    for (int i = 0; i < streaks.count; ++i) {
      int* r = streaks[i];
      const int life = r[0];
      if (life < 1) continue;
      fx::Sub(255 - 10 * life);
      const int w = r[6] == 3 ? 50 : r[5];
      const int picture = r[6] == 1 ? image[1] : image[2];
      fx::Stretch(r[1], r[2] - r[4] * life, r[1] + w, r[2] - r[3] * life, picture);
      r[0] = life + 1;
    }
  }
  const fx::Pool glyphs = fx::MakePool(*this, kGlyphBase393, 6, 100);
  if (fx::OnStep(f, 30, 90, 2)) {
    if (int* r = glyphs.SpawnFirstFree()) {
      r[1] = RandomUpTo(640);
      r[2] = 200 + RandomUpTo(120);
      r[3] = 180 * RandomUpTo(1);
      r[4] = 30 + RandomUpTo(120);
      r[5] = 4 + RandomUpTo(1);
    }
  }
  for (int i = 0; i < glyphs.count; ++i) {
    int* r = glyphs[i];
    const int life = r[0];
    if (life < 1) continue;
    Add(5 * life);
    Rot(r[1], r[2], r[4] / 100.0, Radians(r[3]), image[r[5]]);
    if (life >= 20) Rot(r[1], r[2], r[4] / 2000.0 * life, -1.5700000000000003, image[6]);
    r[0] = life + 1;
  }
  if (f >= 130) fx::Flash(*this, 13 * (f - 130), 1);
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::CueEvery(*this, f, 30, 116, 2, {3});
  fx::CueEvery(*this, f, 30, 85, 5, {0});
  fx::Cue(*this, f, 50, {4});
  fx::Cue(*this, f, 100, {5, 5, 5});
  if (f == kLast393) {
    for (int s = 0; s < FrontSlots; ++s) change::TakeFrontTp(*battle, s, 1);
  }
  return fx::EndFrame(f, kLast393);
}

// ---- Spell 398: pink rings and rising streaks on the caster --------------------------------

namespace {
constexpr int kLast398 = 100;
}

CSpell398::CSpell398(CBattle* b) {
  fx::Setup(*this, b, "魔力増幅", kRow398);
  fx::ClearWork(*this, SpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {"wav/00.wav", "wav/power03.wav", "wav/power09.wav"});
}

int CSpell398::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast398));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  fx::Tint(255, 180, 180);
  fx::DrawSurgeRings(f, e.x, e.y, image[0]);
  fx::Untint();
  const fx::Pool streaks = fx::MakePool(*this, 0, fx::kSurgeStreakWords, fx::kSurgeStreaks);
  fx::StartSurgeStreak(streaks, f, e.x, e.y);
  if (f >= 30) fx::DrawSurgeStreaks(streaks, image[1]);
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, kLast398);
}

// ---- Spell 399: a fourfold barrier of turning rings and bursts -----------------------------

namespace {
constexpr int kLast399 = 120;
}

CSpell399::CSpell399(CBattle* b) {
  fx::Setup(*this, b, "四重結界", kRow399);
  fx::ClearWork(*this, SpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell377_Graph0.png", "img/Spell_Spell377_Graph1.png",
                         "img/Spell_Spell69_Graph2.png", "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp01_a.wav", fx::SoundT("_power000"), "wav/power36.wav", "wav/eco00.wav",
                         fx::SoundM("-属性-闇01"), fx::SoundM("-マジカル14")});
}

int CSpell399::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast399));
  if (f >= 30) {
    const int t = f - 30;
    const int p = f < 110 ? 128 : 1448 - 12 * f;
    const double g = t * fx::kDegree * 9, h = -g;
    Add(p);
    for (double scale : {1.5, 1.5, 1.75}) {
      Rot(320, 240, scale + 0.03 * t, g, image[0]);
      Rot(320, 240, scale + 0.03 * t, h, image[0]);
    }
    fx::Sub(p);
    for (double scale : {1.0, 1.0, 1.25}) {
      Rot(320, 240, scale + 0.02 * t, h, image[0]);
      Rot(320, 240, scale + 0.02 * t, g, image[0]);
    }
  }
  const fx::Pool bursts = fx::MakePool(*this, 0, 6, 30);
  const bool spawn = fx::OnStep(f, 35, 100, 5);
  if (spawn) fx::StartRingSpark(bursts, 320, 240, 150, 20);
  fx::DrawRingSparks(bursts, true, image[1], image[2]);
  fx::Cue(*this, f, 30, {5});
  if (spawn) fx::Cue(*this, f, f, {0, 1, 2, 3, 4});
  return fx::EndFrame(f, kLast399);
}
