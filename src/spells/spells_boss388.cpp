/*
 * Plays twelve battle spells as frame-by-frame animations drawn from pictures, sounds and small
 * integer records. A constructor applies the spell's settings row, clears the shared work array
 * and fills the picture and sound slots; Play then draws one frame, cues sounds by frame number
 * and returns what EndFrame gives. Moving pieces live in pools laid over the work array and age by
 * one step per call, and several are seeded on one exact frame, so frames have to be played in
 * order without skipping or repeating. Four of the spells also change battle state on a single
 * frame: a form change or break, or a loss of TP.
 */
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

using fx::Add;
using fx::Radians;
using fx::Rot;

namespace spells_boss388 {

// clang-format off
constexpr fx::Row kRow388 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100, .magicRate = 100, .defenseRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 180, .accuracy = 9999999,
                             .element = ElementMagic, .gaugeAfter = 1000};
constexpr fx::Row kRow389 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100, .magicRate = 100, .defenseRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 225, .accuracy = 9999999,
                             .element = ElementHeat};
// Both form spells, 390 and 391, are set up from this row, so a change here reaches the two of
// them.
constexpr fx::Row kRow390 = {.targetSide = SideOwn, .scope = ScopeOne, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 7}, {BuffSpirit, 7}}), .gaugeAfter = 5000};
constexpr fx::Row kRow392 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100, .magicRate = 100, .defenseRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 100, .accuracy = 9999999, .gaugeAfter = 5000};
constexpr fx::Row kRow393 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 70, .magicRate = 70, .defenseRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 135, .accuracy = 9999999, .gaugeAfter = 2500};
constexpr fx::Row kRow394 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 175, .accuracy = 9999999, .element = ElementCold, .gaugeAfter = 3000};
constexpr fx::Row kRow395 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 100, .magicRate = 100, .defenseRate = 50,
                             .spiritRate = 50, .power = 100, .multiplier = 150, .accuracy = 9999999,
                             .element = ElementNature};
constexpr fx::Row kRow396 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 300, .accuracy = 9999999, .element = ElementMagic, .gaugeAfter = 2000};
constexpr fx::Row kRow397 = {.targetSide = SideOwn, .scope = ScopeAll, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, 66}, {BuffDefense, 66}, {BuffMagic, 66}, {BuffSpirit, 66}}),
                             .gaugeAfter = 5000};
constexpr fx::Row kRow398 = {.targetSide = SideOwn, .scope = ScopeOne, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffMagic, 200}}), .gaugeAfter = 2500};
constexpr fx::Row kRow399 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100, .spiritRate = 50, .power = 100,
                             .multiplier = 150, .accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, -100}, {BuffDefense, -100}, {BuffMagic, -100}, {BuffSpirit, -100}}),
                             .element = ElementSpirit, .gaugeAfter = 2500};
// clang-format on

}  // namespace spells_boss388

// ---- Spell 388: rings closing and opening, sparks rising and falling, squashed discs --------

namespace spells_boss388 {

constexpr int kLast388 = 120;
// First work words of the four pools. Each pool has to end before the next begins: 7 x 28 ring
// words end at 196, 6 x 400 rising words at 2600, 6 x 500 falling words at 6000 and 8 x 10 quad
// words at 7080. Raising a count or a record size means checking these gaps.
constexpr int kRingBase388 = 0, kRiseBase388 = 200, kFallBase388 = 3000, kQuadBase388 = 7000;

}  // namespace spells_boss388

// The order of the pictures sets the slot numbers Play draws with: 0 and 1 for the rings, 2 and 3
// for the swirls, 4 and 5 for the flat discs. The work is cleared because a record counts as live
// once its first word reaches 1, so leftover values would be drawn as pieces.
CSpell388::CSpell388(CBattle* b) {
  fx::Setup(*this, b, "魔光環", spells_boss388::kRow388);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph4.png", "img/Spell_Spell8_Graph0.png", "img/Spell_Spell21_Graph0.png",
                         "img/Spell_Spell3_Graph13.png", "img/Spell_Spell205_Graph3.png", "img/Spell_Spell67_Graph0.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/eco00_r.wav", fx::SoundT("_laser000"), fx::SoundT("_laser002"),
                         "wav/warp02.wav"});
}

// Seeds each pool on its own frames, then draws and advances the live records. In a ring or disc
// record word 0 is the age, starting at 1, and a record below 1 is skipped.
int CSpell388::Play(int f) {
  using namespace spells_boss388;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast388));
  const fx::Pool ring = fx::MakePool(*this, kRingBase388, 7, 28);
  if (f == 30) {
    for (int k = 0; k < ring.count; ++k) {
      int* r = ring[k];
      // The first 14 rings open from radius 20 and the other 14 close from radius 120, each group
      // using its own picture.
      const bool inner = k < 14;
      r[0] = 1;
      r[3] = 20 * k;
      r[4] = inner ? 0 : 1;
      r[5] = inner ? 20 : 120;
      r[6] = inner ? 2 : -2;
      r[1] = static_cast<int>(320 + r[5] * std::cos(Radians(r[3])));
      r[2] = 240;
    }
  }
  for (int k = 0; k < ring.count; ++k) {
    int* r = ring[k];
    const int life = r[0];
    if (life < 1) continue;
    Add(650 - 5 * f);
    Rot(r[1], r[2], life < 50 ? 1.5 : 1.5 + 0.1 * (life - 50), 1.57, image[r[4]]);
    r[0] = life + 1;
    // The x for the next frame is taken before the angle and radius move on, so a ring is drawn at
    // the same place on its first two frames.
    r[1] = static_cast<int>(320 + r[5] * std::cos(Radians(r[3])));
    r[3] += 8;
    r[5] += r[6];
    // From age 50 the radius changes twice as fast. An outer ring goes from 120 down to 24 in 48
    // steps of 2, then by 4 a frame, reaching 0 when its age becomes 55. After that the radius is
    // negative, which carries the ring out again on the opposite side.
    if (r[0] >= 50) r[5] += r[6];
  }
  const fx::Pool rising = fx::MakePool(*this, kRiseBase388, 6, 400);
  const fx::Pool falling = fx::MakePool(*this, kFallBase388, 6, 500);
  // Five sparks on each of 50 frames make 250 for each swirl, which the pools of 400 and 500 can
  // hold even if no record is freed.
  if (f >= 30 && f <= 79) {
    for (int k = 0; k < 5; ++k) fx::SpawnSwirl(rising, 440, 1);
  }
  fx::DrawSwirl(rising, 440, 6, image[2]);
  if (f >= 30 && f <= 79) {
    for (int k = 0; k < 5; ++k) fx::SpawnSwirl(falling, 40, -1);
  }
  fx::DrawSwirl(falling, 40, 6, image[3]);
  const fx::Pool quads = fx::MakePool(*this, kQuadBase388, 8, 10);
  if (fx::OnStep(f, 30, 60, 5)) {
    if (int* r = quads.SpawnFirstFree()) {
      // Runs from 0 to 6, one disc every five frames. Even discs start at y 440 and climb, odd
      // ones start at 40 and sink, and later ones move and grow faster: on frame 35, n is 1, the
      // speed is 6 downward and the growth is 7 a frame.
      const int n = (f - 30) / 5;
      r[1] = 320;
      r[3] = 0;
      r[5] = 50;
      r[6] = (f - 30) / 2 + 5;
      const bool even = n % 2 == 0;
      r[2] = even ? 440 : 40;
      r[4] = even ? -(5 + n) : 5 + n;
      r[7] = even ? 0 : 1;
    }
  }
  for (int i = 0; i < quads.count; ++i) {
    int* r = quads[i];
    const int life = r[0];
    if (life < 1) continue;
    const float size = static_cast<float>(r[5]);
    // Brightness climbs to 240 at age 30, goes on from 247 at age 31 and has run out at age 62.
    Add(life <= 30 ? 8 * life : 495 - 8 * life);
    // The height is about a third of the width, which makes the picture look like a disc seen at a
    // slant.
    fx::Quad(image[4 + r[7]], 165.0f, static_cast<float>(r[1]), static_cast<float>(r[2]), static_cast<float>(f) * 0.1f,
             size * 0.01f, size * 0.0033f);
    r[0] = life + 1;
    r[1] += r[3];
    r[2] += r[4];
    r[5] += r[6];
  }
  fx::Cue(*this, f, 30, {0, 1, 2, 3, 4});
  return fx::EndFrame(f, kLast388);
}

// ---- Spell 389: two comets swinging past each other, blasts of embers, pillars -------------

namespace spells_boss388 {

constexpr int kLast389 = 120;
constexpr int kCometBase389 = 0, kBlastBase389 = 20, kEmberBase389 = 100;

// Takes the standard timing for this spell's length and replaces only the screen source and the
// tint, leaving the blend mode as StandardDim set it.
fx::Dim RedVeil389() {
  fx::Dim d = fx::StandardDim(kLast389);
  d.screen = fx::Screen::Gray;
  d.tint[0] = 255;
  d.tint[1] = 0;
  d.tint[2] = 0;
  return d;
}

// Puts one ember within 40 of the blast's height. The size word grows with the blast's age, so
// embers thrown later and farther out are larger. When no record is free the ember is left out.
void SpawnEmber389(const fx::Pool& embers, int x, int blastY, int life) {
  int* r = embers.SpawnFirstFree();
  if (r == nullptr) return;
  r[1] = x;
  r[2] = blastY + 40 - RandomUpTo(80);
  r[3] = 4 + 2 * life + RandomUpTo(6);
}

}  // namespace spells_boss388

CSpell389::CSpell389(CBattle* b) {
  fx::Setup(*this, b, "紅蓮彗星", spells_boss388::kRow389);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png", "img/Spell_Spell203_Graph3.png",
                         "img/Spell_Spell205_Graph3.png", "img/Spell_Spell56_Graph0.png", "img/Spell_Spell228_Graph2.png",
                         "img/Spell_Spell144_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", fx::SoundM("-属性-炎01"), "wav/fire02.wav", "wav/don06.wav",
                         fx::SoundM("-属性-炎05")});
}

int CSpell389::Play(int f) {
  using namespace spells_boss388;
  fx::DrawBackdrop(*this, f, RedVeil389());
  const fx::Pool comets = fx::MakePool(*this, kCometBase389, 5, 2);
  if (f == 30) {
    // Age, x, y, sideways speed and angle in degrees. The two comets mirror each other about x 320
    // and fly apart first.
    const int start[2][5] = {{1, 360, 80, -18, 45}, {1, 280, 80, 18, 135}};
    for (int k = 0; k < 2; ++k)
      for (int j = 0; j < 5; ++j) comets[k][j] = start[k][j];
  }
  for (int k = 0; k < 2; ++k) {
    int* r = comets[k];
    const int life = r[0];
    if (life < 1) continue;
    Add(255);
    Rot(r[1], r[2], 0.6, 0.1 * life, image[3]);
    Rot(r[1], r[2], 1.0, 0.0, image[4]);
    Rot(r[1], r[2], 1 + 0.03 * life, Radians(r[4]), image[5]);
    // Age 50 falls on frame 79, where this extra glow starts from size 0 and then swells.
    if (life >= 50) Rot(r[1], r[2], 0.4 * (life - 50), 0.1 * life, image[3]);
    r[0] = life + 1;
    r[1] += r[3];
    // Comet 0 speeds up rightward, comet 1 leftward: slowly while still
    // moving away, every frame once it has turned.
    const int dir = k == 0 ? 1 : -1;
    // Comet 0 starts at speed -18 and loses one on every second frame, so it comes to rest after
    // frame 64 at x 36, having covered 324. Comet 1 does the same to the right and stops at x 604.
    // From there the speed changes every frame, so the way back is much quicker.
    if (dir * r[3] >= 0 || r[0] % 2 == 0) r[3] += dir;
    r[4] -= 4 * dir;
  }
  const fx::Pool blasts = fx::MakePool(*this, kBlastBase389, 3, 3);
  const fx::Pool embers = fx::MakePool(*this, kEmberBase389, 4, 500);
  if (f == 80) {
    for (int k = 0; k < 3; ++k) {
      int* r = blasts[k];
      r[0] = 1;
      r[1] = 220 + RandomUpTo(200);
      r[2] = 160 + RandomUpTo(160);
    }
  }
  for (int k = 0; k < 3; ++k) {
    int* r = blasts[k];
    const int life = r[0];
    if (life < 1 || life > 49) continue;
    Add(255);
    Rot(r[1], r[2], 5 - 0.2 * life, 0.0, image[2]);
    // The two embers land 25 farther out on either side for each frame of the blast's age, so the
    // fire spreads from the centre. Three blasts over frames 80 to 120 ask for 246 embers, within
    // the 500 records.
    SpawnEmber389(embers, r[1] + 25 * life, r[2], life);
    SpawnEmber389(embers, r[1] - 25 * life, r[2], life);
    r[0] = life + 1;
  }
  if (f >= 30) {
    for (int i = 0; i < embers.count; ++i) {
      int* r = embers[i];
      const int life = r[0];
      if (life < 1 || life > 40) continue;
      Add(life <= 20 ? 30 * life : 555 - 15 * life);
      // The size word is divided as a whole number: 86 adds 8, not 8.6, so embers fall into size
      // steps.
      Rot(r[1], r[2], 0.1 * life + r[3] / 10, 0.0, image[0]);
      Add(128 - 10 * life);
      Rot(r[1], r[2], 0.1 * life + 0.3, 0.0, image[1]);
      r[0] = life + 1;
    }
  }
  if (f >= 80) {
    // Starts at 255 on frame 80 and has run out by frame 112, while the five pictures keep
    // growing.
    Add(895 - 8 * f);
    for (int y = 100; y <= 340; y += 60) Rot(320, y, 0.15 * (f - 80), 0.0, image[6]);
  }
  if (f >= 100) fx::Flash(*this, 12 * (f - 100), 1);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 80, {2, 3, 4, 5});
  return fx::EndFrame(f, kLast389);
}

// ---- Spells 390 and 391: the six-form boss changes or breaks its form under a white glow --

namespace spells_boss388 {

constexpr int kLast390 = 90;
constexpr int kFormChangeFrame = 60;

// The boss's script state: work[3] the form (0 initial, 1-6 the element
// forms, 7 final), work[4] the turns counted in it, and for form f of 1-6
// work[3 + 2f] its active flag and work[4 + 2f] its stored hit points.
constexpr int kFormWord = 3, kTurnsWord = 4;
constexpr int kFinalForm = 7, kFinalHp = 200000;
// Forms 1 to 6 use words 5 to 16 in pairs: form 3 has its flag in word 9 and its points in word
// 10. For form 0 the two formulas give words 3 and 4, which are the form and turns words
// themselves, so callers have to treat form 0 with care.
constexpr int ActiveWord(int form) { return 3 + 2 * form; }
constexpr int HpWord(int form) { return 4 + 2 * form; }

struct Form {
  const char* word;  // the picture's suffix
  int resist[change::kResists];
};
// Indexed by the value of the form word, so the rows cannot be reordered. Each element form raises
// one entry to 500 and lowers its partner in the same pair to 50, while forms 0 and 7 hold one
// level throughout.
constexpr Form kForms[8] = {
    {"初期", {100, 100, 100, 100, 100, 100}}, {"熱", {500, 50, 100, 100, 100, 100}},
    {"冷", {50, 500, 100, 100, 100, 100}},    {"風", {100, 100, 500, 50, 100, 100}},
    {"自然", {100, 100, 50, 500, 100, 100}},  {"魔", {100, 100, 100, 100, 500, 50}},
    {"霊", {100, 100, 100, 100, 50, 500}},    {"最終", {150, 150, 150, 150, 150, 150}},
};

// Moves the boss into a form: hit points, form word, resistances, picture and size. Element forms
// get back the hit points stored in their own word, so a caller that wants to keep the outgoing
// form's points has to save them first. The final form has no such word here and starts at 200000.
void TakeElementForm(CEnemy& e, int form) {
  e.hp = form == kFinalForm ? kFinalHp : e.work[HpWord(form)];
  e.work[kFormWord] = form;
  change::SetResists(e, kForms[form].resist);
  const std::string suffix = std::string("_") + kForms[form].word + ".png";
  change::TakeFormPicture(e, "_初期.png", suffix.c_str());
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
  // The cap of three re-rolls matters when the current form is the only one still active: without
  // it the roll could never settle. It also means the current form can come out of the draw.
  for (int k = 0; k < 3; ++k)
    if (n + 1 == current) n = RandomUpTo(5);
  return e.work[ActiveWord(n + 1)] == 1 ? n + 1 : 0;
}

// The caster, when it stands in the acting slot and its form lies in 0-6.
CEnemy* FormCaster(const CSpell& s) {
  // The caster is looked up afresh from the acting slot. A boss in the final form yields null, so
  // neither spell moves it out of that form.
  CEnemy* e = change::EnemyIn(*s.battle, s.battle->actorSlot);
  if (e == nullptr) return nullptr;
  const int form = e->work[kFormWord];
  return form >= 0 && form <= 6 ? e : nullptr;
}

void ChangeForm(CEnemy& e) {
  const int current = e.work[kFormWord];
  // Form 0 has no stored points: HpWord(0) is the turns word, and saving there would overwrite the
  // count. For the other forms the points must be saved before the draw, because the draw may give
  // back the same form, which then reads them straight back.
  if (current != 0) {
    e.work[HpWord(current)] = e.hp;
    e.work[kTurnsWord] = 0;
  }
  // With every form destroyed the draw could never end: the boss stays.
  if (!AnyFormActive(e)) return;
  // DrawForm returns 0 when it lands on a destroyed form, so it is repeated until an active one
  // comes up. The check above guarantees that there is one to find.
  int form = 0;
  while (form == 0) form = DrawForm(e);
  TakeElementForm(e, form);
}

// Destroys the current form and moves on to another active one, or to the final form when none is
// left. The old hit points are not saved, since a form with its flag cleared is not drawn again.
void BreakForm(CEnemy& e) {
  // In form 0 this writes word 3, the form word, which already holds 0, so nothing is destroyed
  // and the draw goes on as usual.
  e.work[ActiveWord(e.work[kFormWord])] = 0;
  e.work[kTurnsWord] = 0;
  for (;;) {
    // Tested before each draw, so breaking the last active form leads to the final form instead of
    // a draw without end.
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

// Shared set-up of the two form spells, which differ only in the sounds they load.
void SetUpForms(CSpell& s, CBattle* b, std::initializer_list<const char*> sounds) {
  fx::Setup(s, b, "転身", kRow390);
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph0.png",
                     "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(s, sounds);
}

// Shared frame of the two form spells. The apply function, ChangeForm for 390 and BreakForm for
// 391, runs once on frame 60, and the sounds list names the slots cued on frame 30.
int PlayForms(CSpell& s, int f, void (*apply)(CEnemy&), std::initializer_list<int> sounds) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast390));
  if (f == kFormChangeFrame) {
    if (CEnemy* e = FormCaster(s)) apply(*e);
  }
  // The white rises by 10 a frame, passes 255 at frame 56 and stands at 255 on frame 60, when the
  // form is swapped, so the new picture appears under the full glow. It has faded out by frame 86.
  if (f >= 30 && f <= 89) fx::Flash(s, f <= 59 ? 10 * (f - 30) : 255 - 10 * (f - 60), 1);
  fx::Cue(s, f, 30, sounds);
  return fx::EndFrame(f, kLast390);
}

}  // namespace spells_boss388

CSpell390::CSpell390(CBattle* b) { spells_boss388::SetUpForms(*this, b, {"wav/power03.wav", "wav/power09.wav"}); }
int CSpell390::Play(int f) { return spells_boss388::PlayForms(*this, f, spells_boss388::ChangeForm, {0, 1}); }

CSpell391::CSpell391(CBattle* b) {
  spells_boss388::SetUpForms(*this, b, {"wav/power03.wav", "wav/power09.wav", "wav/氷破壊.wav"});
}
int CSpell391::Play(int f) { return spells_boss388::PlayForms(*this, f, spells_boss388::BreakForm, {0, 1, 2}); }

// ---- Spell 392: nine slashes on one member, who loses a point of TP ----------------------

namespace spells_boss388 {

constexpr int kLast392 = 76;

}  // namespace spells_boss388

CSpell392::CSpell392(CBattle* b) {
  fx::Setup(*this, b, "奪命斬", spells_boss388::kRow392);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell26_Graph0.png", "img/Spell_Spell48_Graph0.png",
                         "img/Spell_Spell44_Graph1.png", "img/Spell_Spell130_Graph1.png", "img/Spell_Spell9_Graph5.png"});
  fx::LoadSounds(*this, {fx::SoundT("_metalhit000"), fx::SoundM("-マジカル14"), fx::SoundT("_slash003"), "wav/warp02.wav"});
}

// Draws a whole frame on the target member and plays the first `sounds` slots on frame 30, so the
// caller must have loaded at least that many. It changes no battle state; the loss of TP is left
// to the caller.
int PlayNineSlashes(CSpell& s, int f, int sounds) {
  const int* image = s.image;
  fx::DrawBackdrop(s, f, fx::StandardDim(spells_boss388::kLast392));
  const ScreenPos a = fx::TargetPartyPoint(s);
  if (f >= 30) {
    fx::DrawRosette(a.x, a.y, f, f - 50, image[5]);
    Add(255);
    Rot(a.x, a.y, 0.5 + 0.6 * (f - 30), 0.1 * f, image[4]);
    Rot(a.x, a.y, 0.5 + 0.8 * (f - 30), 0.1 * f, image[4]);
  }
  if (f >= 30 && f <= 70) {
    const int t = f - 30;
    Add(255 - 10 * t);
    // This slash fades out at t 26, before its size would reach 0 at t 30. Changing one of the two
    // rates means checking the other.
    Rot(a.x, a.y, 3 - 0.1 * t, 1.5700000000000003, image[1]);
    Add(200 - 12 * t);
    Rot(a.x, a.y, 3 + 0.1 * t, -2.006111111111111, image[1]);
    Add(300 - 12 * t);
    Rot(a.x, a.y, 0.8 + 0.14 * t, 0.07 * t, image[2]);
    Add(300 - 12 * t);
    Rot(a.x, a.y, 1 + 0.15 * t, -0.07 * t, image[2]);
  }
  constexpr int kSparks = 60;
  if (f == 30) fx::SparkBurst(s, 0, 0, kSparks, a.x, a.y, {24, 2, 15, 20});
  fx::DrawBurstSparks(s, 0, 0, kSparks, fx::kAnyAge, image[3]);
  // A short flash only: 80 on frame 30 and 0 by frame 40.
  if (f >= 30) fx::Flash(s, 320 - 8 * f, 1);
  if (f == 30) {
    for (int k = 0; k < sounds; ++k) fx::Sound(s, k);
  }
  return fx::EndFrame(f, spells_boss388::kLast392);
}

int CSpell392::Play(int f) {
  // The frame is finished first and its result kept, so that the TP loss on the last frame comes
  // after the drawing and the return value is still EndFrame's.
  const int done = PlayNineSlashes(*this, f, 4);
  // The struck member loses a point of TP once the slashes have played.
  if (f == spells_boss388::kLast392) change::TakeFrontTp(*battle, battle->targetSlot, 1);
  return done;
}

// ---- Spell 393: a spinning floor, a ring, dark streaks and glyphs; the front loses TP -----

namespace spells_boss388 {

constexpr int kLast393 = 150;
constexpr int kRingBase393 = 0, kStreakBase393 = 100, kGlyphBase393 = 4000;
// Seven words each, so the streaks end at word 3502, short of the glyphs at 4000.
constexpr int kStreaks393 = 486;

// Looks for a free record itself, because the starting age is rolled and may be 0. Streaks are not
// freed after they fade, and six a frame over 91 frames ask for up to 546, so the pool can fill
// up; further streaks are then dropped.
void SpawnStreak393(const fx::Pool& streaks, int f) {
  int* r = nullptr;
  for (int i = 0; i < streaks.count && r == nullptr; ++i)
    if (streaks[i][0] == 0) r = streaks[i];
  if (r == nullptr) return;
  // A streak rolled with life 0 leaves its record free for the next one.
  r[0] = RandomUpTo(10);
  // Spreads the streaks around x 320 by up to three times the frame number: 230 to 410 on frame
  // 30, and -40 to 680 by frame 120.
  r[1] = 320 + 3 * f - RandomUpTo(6 * f);
  r[2] = 480 - RandomUpTo(200);
  r[3] = 8 + RandomUpTo(8);
  // The foot rises by 8 to 16 per frame of age and the top by 17 to 27. The ranges do not overlap,
  // so the top stays above the foot and the streak lengthens as it climbs.
  r[4] = 17 + RandomUpTo(10);
  r[5] = 4 + RandomUpTo(4);
  // One roll in eight gives kind 3, drawn 50 wide; the rest split between kinds 1 and 2, which
  // keep the narrow width of 4 to 8. Kind 1 alone uses image[1].
  r[6] = RandomUpTo(7) == 0 ? 3 : 1 + RandomUpTo(1);
}

}  // namespace spells_boss388

CSpell393::CSpell393(CBattle* b) {
  fx::Setup(*this, b, "奪命陣", spells_boss388::kRow393);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell203_Graph3.png", "img/Spell_Spell16_Graph1.png", "img/Spell_Spell81_Graph3.png",
                         "img/Spell_Spell260_Graph0.png", "img/Spell_Spell346_Graph0.png", "img/Spell_Spell346_Graph1.png",
                         "img/Spell_Spell346_Graph2.png"});
  fx::LoadSounds(*this, {"wav/01.wav", fx::SoundM("-マジカル13"), fx::SoundT("_sonic001"), fx::SoundT("_mind000"),
                         "wav/power07.wav", "wav/00.wav", fx::SoundM("-マジカル12")});
}

// The staff of ruin without its sounds: the turning floor, the ring of
// pillars, the dark streaks, the glyphs and the closing white-out.
void DrawStaffOfRuin(CSpell& spell, int f) {
  using namespace spells_boss388;
  fx::DrawBackdrop(spell, f, fx::StandardDim(kLast393));
  if (f >= 30 && f <= 149) {
    // Grows from 0.3 on frame 30 to about 5 on frame 149. The quad is drawn a quarter as high as
    // it is wide, so the turning picture seems to lie on the floor.
    const float s = 0.3f + 0.04f * static_cast<float>(f - 30);
    Add(4 * f - 120);
    fx::Quad(spell.image[3], 200.0f, 320.0f, 300.0f, static_cast<float>(f) * 0.18f, s, s * 0.25f);
  }
  const fx::Pool ring = fx::MakePool(spell, kRingBase393, 6, 14);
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
    Rot(r[1], r[2], life < 70 ? 1.5 : 1.5 + 0.1 * (life - 70), 1.57, spell.image[0]);
    r[0] = life + 1;
    r[1] = static_cast<int>(320 + r[4] * std::cos(Radians(r[3])));
    r[3] += 8;
    // The radius falls from 120 by 4 a frame, reaches 0 after 30 frames and goes on below it, so
    // the pillars cross over and open out on the other side.
    r[4] += r[5];
  }
  const fx::Pool streaks = fx::MakePool(spell, kStreakBase393, 7, kStreaks393);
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
      const int picture = r[6] == 1 ? spell.image[1] : spell.image[2];
      fx::Stretch(r[1], r[2] - r[4] * life, r[1] + w, r[2] - r[3] * life, picture);
      r[0] = life + 1;
    }
  }
  const fx::Pool glyphs = fx::MakePool(spell, kGlyphBase393, 6, 100);
  if (fx::OnStep(f, 30, 90, 2)) fx::StartGlyph(glyphs, 4);
  fx::DrawGlyphs(spell, glyphs, spell.image[6]);
  if (f >= 130) fx::Flash(spell, 13 * (f - 130), 1);
}

int CSpell393::Play(int f) {
  DrawStaffOfRuin(*this, f);
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::CueEvery(*this, f, 30, 116, 2, {3});
  fx::CueEvery(*this, f, 30, 85, 5, {0});
  fx::Cue(*this, f, 50, {4});
  fx::Cue(*this, f, 100, {5, 5, 5});
  // Every front slot loses a point on the closing frame, whereas spell 392 takes one from its
  // target alone.
  if (f == spells_boss388::kLast393) {
    for (int s = 0; s < kFrontSlots; ++s) change::TakeFrontTp(*battle, s, 1);
  }
  return fx::EndFrame(f, spells_boss388::kLast393);
}

// ---- Spell 394: shards of ice spinning out under a blue glow --------------------------------

namespace spells_boss388 {

constexpr int kLast394 = 110;

// Unlike the red veil of 389, this one also sets the blend mode, so the blue is added to the
// picture.
fx::Dim BlueGlow394() {
  fx::Dim d = fx::StandardDim(kLast394);
  d.screen = fx::Screen::Gray;
  d.mode = fx::BlendAdd;
  d.tint[0] = 0;
  d.tint[1] = 0;
  d.tint[2] = 255;
  return d;
}

}  // namespace spells_boss388

CSpell394::CSpell394(CBattle* b) : CSpell394(b, fx::SoundT("_sonic001")) {}

// The sweep sound goes into slot 3, the last one cued on frame 30. Taking it as a parameter lets
// the same spell be built with another sound there.
CSpell394::CSpell394(CBattle* b, const char* sweep) {
  fx::Setup(*this, b, "氷華乱舞", spells_boss388::kRow394);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell37_Graph0.png", "img/Spell_Spell37_Graph0.png"});
  fx::LoadSounds(*this, {"wav/freeze03.wav", "wav/風04.wav", "wav/water02.wav", sweep});
}

int CSpell394::Play(int f) {
  fx::DrawBackdrop(*this, f, spells_boss388::BlueGlow394());
  // The shards' whole-number turns are taken as radians.
  fx::PlayFlares(*this, f, 2);
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  for (int at : {50, 70, 90}) fx::Cue(*this, f, at, {0});
  return fx::EndFrame(f, spells_boss388::kLast394);
}

// ---- Spell 395: green veils, a spinning bloom and leaves flung up --------------------------

namespace spells_boss388 {

constexpr fx::CellRect kLeafCells395[6] = {{0, 0, 40, 40},   {40, 0, 40, 40},  {80, 0, 40, 40},
                                           {120, 0, 40, 40}, {160, 0, 40, 40}, {200, 0, 40, 40}};
// The six leaf cells take picture slots 4 to 9, right after the four pictures loaded first; the
// end value is one past the last cell.
constexpr int kFirstLeaf395 = 4, kLeafEnd395 = 10;

}  // namespace spells_boss388

// The loading order is fixed by the slot numbers used in DrawGreenVeils: four pictures in 0 to 3,
// the six cells cut from picture 3 in 4 to 9, then the leaf glow in 10 and the bloom in 11.
// Another picture added before the cells would shift the later slots.
void LoadGreenVeils(CSpell& s) {
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, {"img/Spell_Spell395_Graph0.png", "img/Spell_Spell395_Graph1.png",
                     "img/Spell_Spell395_Graph2.png", "img/Spell_Spell49_Graph3.png"});
  fx::AddCells(s, 3, spells_boss388::kLeafCells395);
  fx::AddImages(s, {"img/Spell_Spell34_Graph0.png", "img/Spell_Spell24_Graph0.png"});
}

// Draws everything of the spell but its sounds and the end of the frame, which the caller adds.
// The veils change over at frame 100 without a visible jump: the second gives 200 from either
// formula there, then fades to 0 at frame 120.
void DrawGreenVeils(CSpell& s, int f) {
  using namespace spells_boss388;
  fx::DrawBackdrop(s, f, fx::StandardDim(kGreenVeilsLast));
  if (f >= 30 && f <= 89) {
    Add(248 - 4 * f);
    fx::Plain(0, 0, s.image[0]);
  }
  if (f >= 50) {
    Add(f < 100 ? 200 : 1200 - 10 * f);
    fx::Plain(0, 0, s.image[1]);
  }
  if (f >= 30) {
    Add(f < 100 ? 6 * f - 180 : 1455 - 12 * f);
    fx::Plain(0, 0, s.image[2]);
  }
  if (f >= 50) {
    Add(2 * f - 40);
    // Two copies of the bloom turn against each other and grow at different rates, both starting
    // from size 0 on frame 50.
    Rot(320, 240, 0.04 * (f - 50), 0.1 * f, s.image[11]);
    Add(3 * f - 90);
    Rot(320, 240, 0.06 * (f - 50), -0.1 * f, s.image[11]);
  }
  const fx::Pool leaves = fx::MakePool(s, 0, 6, 100);
  if (f == 50) {
    for (int i = 0; i < leaves.count; ++i) {
      int* r = leaves[i];
      // The starting ages are rolled from 1 to 6 so that the leaves do not all change cell on the
      // same frame.
      r[0] = 1 + RandomUpTo(5);
      r[1] = 320 + fx::PlusMinus(60);
      r[2] = 240 + fx::PlusMinus(40);
      r[3] = fx::PlusMinus(4);
      r[4] = 30 + RandomUpTo(120);
      r[5] = kFirstLeaf395 + RandomUpTo(5);
    }
  }
  for (int i = 0; i < leaves.count; ++i) {
    int* r = leaves[i];
    const int life = r[0];
    if (life < 1) continue;
    Add(f < 100 ? 128 : 828 - 7 * f);
    Rot(r[1], r[2], 1.0, 0.0, s.image[10]);
    Add(f < 100 ? 255 : 1555 - 13 * f);
    fx::Tint(100, 255, 150);
    Rot(r[1], r[2], 0.8, 0.0, s.image[r[5]]);
    fx::Untint();
    r[0] = life + 1;
    r[1] += r[3];
    // The climb is kept in tenths and cut to a whole number. A leaf rolled at 30 rises by 3, 2, 2,
    // 2, 1, 1, 1, hangs still while the word lies between 9 and -9, then sinks.
    r[2] -= r[4] / 10;
    // Stops the slowing at -20 to -22, so a falling leaf settles at 2 a frame.
    if (r[4] > -20) r[4] -= 3;
    // Steps to the next cell every fifth frame and wraps from 9 back to 4. Without the wrap the
    // leaf would be drawn with the glow in slot 10.
    if (r[0] % 5 == 0 && ++r[5] == kLeafEnd395) r[5] = kFirstLeaf395;
  }
  if (f >= 30) fx::Flash(s, 440 - 8 * f, 1);
}

CSpell395::CSpell395(CBattle* b) {
  fx::Setup(*this, b, "翠嵐", spells_boss388::kRow395);
  LoadGreenVeils(*this);
  fx::LoadSounds(*this, {"wav/01.wav", "wav/power34.wav", fx::SoundT("_power001"), "wav/00.wav", "wav/warp01.wav",
                         "wav/warp02.wav"});
}

int CSpell395::Play(int f) {
  DrawGreenVeils(*this, f);
  fx::Cue(*this, f, 30, {0, 2});
  fx::Cue(*this, f, 50, {3, 4, 5});
  return fx::EndFrame(f, kGreenVeilsLast);
}

// ---- Spell 396: a ring standing on its edge and stars streaking in with their trails -------

namespace spells_boss388 {

// The ring ends at word 56, the stars at 160, the sparks at 1950 and the motes at 5500. The sparks
// come within 50 words of the motes, so their pool has little room to grow.
constexpr int kRingBase396 = 0, kStarBase396 = 100, kSparkBase396 = 200, kMoteBase396 = 2000;

// Throws six sparks and 18 motes from one star. The mote words follow the same seven-word layout
// as the sparks, since DrawTrails draws both pools. Eight stars ask for 144 motes in all, well
// under the 500 records.
void ThrowTrails396(const fx::Pool& sparks, const fx::Pool& motes, int x, int y) {
  for (int k = 0; k < 6; ++k) fx::StartTrail(sparks, x, y, 18, 18, 6, 6);
  for (int k = 0; k < 18; ++k) {
    int* r = motes.SpawnFirstFree();
    if (r == nullptr) break;
    r[1] = x;
    r[2] = y + 24 - RandomUpTo(48);
    r[3] = 15 + RandomUpTo(45);
    r[4] = 0;
    r[5] = 255;
    r[6] = 8 + RandomUpTo(8);
  }
}

}  // namespace spells_boss388

void LoadStarLances(CSpell& s) {
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, {"img/Spell_Spell382_Graph3.png", "img/Spell_Spell49_Graph0.png", "img/Spell_Spell81_Graph3.png",
                     "img/Spell_Spell16_Graph1.png"});
}

// Draws the ring and the stars without sounds. The stars are started here on frames 80 to 108, and
// a caller that cues sounds for them has to use the same steps.
void DrawStarLances(CSpell& s, int f) {
  using namespace spells_boss388;
  fx::DrawBackdrop(s, f, fx::StandardDim(kStarLancesLast));
  const fx::Pool ring = fx::MakePool(s, kRingBase396, 4, 14);
  if (f == 30) {
    for (int k = 0; k < ring.count; ++k) {
      int* r = ring[k];
      r[0] = 1;
      r[1] = 320;
      r[3] = 20 * k;
      r[2] = static_cast<int>(240 + 80 * std::cos(Radians(10 * k)));
    }
  }
  for (int k = 0; k < ring.count; ++k) {
    int* r = ring[k];
    const int life = r[0];
    if (life < 1) continue;
    Add(1000 - 10 * f);
    Rot(r[1], r[2], 1.5, 1.57, s.image[0]);
    r[0] = life + 1;
    // The age is the frame less 28 at this point. The ring closes by one a frame to 29 on frame
    // 79, then starts again from 38 on frame 80 and opens by 4 a frame as the first star appears.
    const int radius = f < 80 ? 80 - r[0] : 4 * r[0] - 170;
    r[2] = static_cast<int>(240 + radius * std::cos(Radians(r[3])));
    r[3] += 8;
  }
  const fx::Pool stars = fx::MakePool(s, kStarBase396, 3, 20);
  const fx::Pool sparks = fx::MakePool(s, kSparkBase396, 7, 250);
  const fx::Pool motes = fx::MakePool(s, kMoteBase396, 7, 500);
  const bool spawn = fx::OnStep(f, 80, 108, 4);
  if (spawn) {
    if (int* r = stars.SpawnFirstFree()) {
      r[1] = -160;
      r[2] = 40 + RandomUpTo(400);
    }
  }
  for (int i = 0; i < stars.count; ++i) {
    int* r = stars[i];
    const int life = r[0];
    if (life < 1) continue;
    const int x = r[1] + 90 * life, y = r[2];
    Add(600 - 30 * life);
    // A beam lies along the star's whole path at its height. It fades out at age 20 with its size
    // still at 1, before the size could reach 0.
    Rot(320, y, 9 - 0.4 * life, 1.57, s.image[0]);
    Add(255);
    Rot(x, y, 2.0, 0.45 * f, s.image[1]);
    Rot(x, y, 1.8, 0.36 * f, s.image[1]);
    Rot(x, y, 1.7, -0.45 * f, s.image[1]);
    Rot(x, y, 1.9, -0.3 * f, s.image[1]);
    r[0] = life + 1;
    // The age is 2 only after a star's first drawn frame, so the trails are thrown once, from the
    // starting point off the left edge and not from the moving star.
    if (r[0] == 2) ThrowTrails396(sparks, motes, r[1], y);
  }
  fx::DrawTrails(sparks, 2.0, 0.1, s.image[2], 1);
  fx::DrawTrails(motes, 0.6, 0.0, s.image[2], 2);
  if (f >= 80) fx::Flash(s, 580 - 6 * f, 1);
}

CSpell396::CSpell396(CBattle* b) {
  fx::Setup(*this, b, "星光槍", spells_boss388::kRow396);
  LoadStarLances(*this);
  fx::LoadSounds(*this, {fx::SoundT("_laser000"), fx::SoundT("_laser002"), "wav/shoot08.wav", "wav/warp02.wav",
                         "wav/warp01.wav"});
}

int CSpell396::Play(int f) {
  DrawStarLances(*this, f);
  fx::Cue(*this, f, 30, {0, 1});
  // Repeats the star steps of DrawStarLances so that each star is heard as it appears. Passing f
  // as the cue frame makes the cue match at once, since OnStep has already chosen the frame.
  if (fx::OnStep(f, 80, 108, 4)) fx::Cue(*this, f, f, {2, 3, 4});
  return fx::EndFrame(f, kStarLancesLast);
}

// ---- Spell 397: rays and sparks bursting from the centre -------------------------------------

namespace spells_boss388 {
// The rays take 600 words, so the sparks at 1000 stay clear of them.
constexpr int kRayBase397 = 0, kSparkBase397 = 1000;
}  // namespace spells_boss388

void LoadCheerBursts(CSpell& s) {
  fx::ClearWork(s, kSpellWorkSize);
  fx::LoadImages(s, {"img/Spell_Spell253_Graph3.png", "img/Spell_Spell10_Graph1.png"});
}

// Starts one ray a frame on frames 30 to 96 and one spark a frame on frames 30 to 100. That is 67
// and 71 records, so neither pool of 100 runs out.
void DrawCheerBursts(CSpell& s, int f) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kCheerBurstsLast));
  const fx::Pool rays = fx::MakePool(s, spells_boss388::kRayBase397, 6, 100);
  if (f >= 30 && f <= 96) {
    if (int* r = rays.SpawnFirstFree()) {
      r[1] = 320;
      r[2] = 240;
      r[3] = 3 + RandomUpTo(5);
      r[4] = 8 + RandomUpTo(4);
      r[5] = RandomUpTo(359);
    }
  }
  for (int i = 0; i < rays.count; ++i) {
    int* r = rays[i];
    const int life = r[0];
    // The slowest-fading ray, losing 8 a frame, still has a brightness of 15 at age 30; the age
    // limit is what ends it.
    if (life < 1 || life > 30) continue;
    Add(255 - life * r[4]);
    Rot(r[1], r[2], life * r[3] / 100.0 + 0.1, Radians(r[5]), s.image[0]);
    r[0] = life + 1;
  }
  const fx::Pool sparks = fx::MakePool(s, spells_boss388::kSparkBase397, 6, 100);
  if (f >= 30 && f <= 100) {
    if (int* r = sparks.SpawnFirstFree()) {
      r[1] = 320;
      r[2] = 240;
      r[3] = RandomUpTo(32) - 16;
      r[4] = RandomUpTo(32) - 16;
      r[5] = 2 + RandomUpTo(8);
    }
  }
  for (int i = 0; i < sparks.count; ++i) {
    int* r = sparks[i];
    const int life = r[0];
    if (life < 1) continue;
    // Reaches 0 at age 30, by which time a spark has drifted up to 480 along each axis.
    Add(300 - 10 * life);
    Rot(r[1], r[2], life * r[5] / 100.0 + 0.1, 0.0, s.image[1]);
    r[0] = life + 1;
    r[1] += r[3];
    r[2] += r[4];
  }
}

CSpell397::CSpell397(CBattle* b) {
  fx::Setup(*this, b, "鼓舞", spells_boss388::kRow397);
  LoadCheerBursts(*this);
  fx::LoadSounds(*this, {fx::SoundM("-マジカル13"), fx::SoundM("-マジカル14"), fx::SoundM("-マジカル15"),
                         fx::SoundT("_sonic001"), fx::SoundT("_power000"), "wav/eco00_r.wav"});
}

int CSpell397::Play(int f) {
  DrawCheerBursts(*this, f);
  fx::Cue(*this, f, 30, {0, 2, 3, 4, 5, 5});
  for (int at : {40, 50, 60}) fx::Cue(*this, f, at, {3, 4});
  return fx::EndFrame(f, kCheerBurstsLast);
}

// ---- Spell 398: pink rings and rising streaks on the caster --------------------------------

namespace spells_boss388 {
constexpr int kLast398 = 100;
}

CSpell398::CSpell398(CBattle* b) {
  fx::Setup(*this, b, "魔力増幅", spells_boss388::kRow398);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"});
  fx::LoadSounds(*this, {"wav/00.wav", "wav/power03.wav", "wav/power09.wav"});
}

int CSpell398::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_boss388::kLast398));
  const ScreenPos e = fx::TargetEnemyPoint(*this);
  // The pink tint is meant for the rings alone and is lifted before the streaks are drawn.
  fx::Tint(255, 180, 180);
  fx::DrawSurgeRings(f, e.x, e.y, image[0]);
  fx::Untint();
  const fx::Pool streaks = fx::MakePool(*this, 0, fx::kSurgeStreakWords, fx::kSurgeStreaks);
  fx::StartSurgeStreak(streaks, f, e.x, e.y);
  if (f >= 30) fx::DrawSurgeStreaks(streaks, image[1]);
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, spells_boss388::kLast398);
}

// ---- Spell 399: a fourfold barrier of turning rings and bursts -----------------------------

namespace spells_boss388 {
constexpr int kLast399 = 120;
}

CSpell399::CSpell399(CBattle* b) {
  fx::Setup(*this, b, "四重結界", spells_boss388::kRow399);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell377_Graph0.png", "img/Spell_Spell377_Graph1.png",
                         "img/Spell_Spell69_Graph2.png", "img/Spell_Spell25_Graph1.png"});
  fx::LoadSounds(*this, {"wav/warp01_a.wav", fx::SoundT("_power000"), "wav/power36.wav", "wav/eco00.wav",
                         fx::SoundM("-属性-闇01"), fx::SoundM("-マジカル14")});
}

int CSpell399::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(spells_boss388::kLast399));
  if (f >= 30) {
    const int t = f - 30;
    // Holds 128 and fades from frame 110 without a jump, since 1448 - 12 x 110 is also 128; 8 is
    // left on frame 120.
    const int p = f < 110 ? 128 : 1448 - 12 * f;
    const double g = t * fx::kDegree * 9, h = -g;
    Add(p);
    // The repeated 1.5 is deliberate in effect: that size is drawn twice in each direction, which
    // makes it stronger than the single outer one at 1.75.
    for (double scale : {1.5, 1.5, 1.75}) {
      Rot(320, 240, scale + 0.03 * t, g, image[0]);
      Rot(320, 240, scale + 0.03 * t, h, image[0]);
    }
    fx::Sub(p);
    // The dark rings start smaller and grow by 0.02 a frame against 0.03, so they stay inside the
    // bright ones: on frame 120 they reach at most 3.05 while the bright ones have passed 4. They
    // come second so that they darken what has just been added.
    for (double scale : {1.0, 1.0, 1.25}) {
      Rot(320, 240, scale + 0.02 * t, h, image[0]);
      Rot(320, 240, scale + 0.02 * t, g, image[0]);
    }
  }
  const fx::Pool bursts = fx::MakePool(*this, 0, 6, 30);
  // One test serves both the new burst and its sounds, so the two stay on the same frames: 35 to
  // 100 by fives, 14 bursts in a pool of 30.
  const bool spawn = fx::OnStep(f, 35, 100, 5);
  if (spawn) fx::StartRingSpark(bursts, 320, 240, 150, 20);
  fx::DrawRingSparks(bursts, true, image[1], image[2]);
  fx::Cue(*this, f, 30, {5});
  if (spawn) fx::Cue(*this, f, f, {0, 1, 2, 3, 4});
  return fx::EndFrame(f, spells_boss388::kLast399);
}
