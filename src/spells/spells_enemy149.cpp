#include "spells/spells_enemy149.h"

#include "battle/battle.h"
#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/spells_char10.h"

using fx::Add;
using fx::Rot;

namespace spells_enemy149 {

constexpr fx::Row kRow149 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 150,
                             .defenseRate = 70, .power = 100, .multiplier = 150, .accuracy = 999999,
                             .gaugeAfter = 3000};
constexpr fx::Row kRow150 = {.targetSide = SideOpposing, .scope = ScopeAll, .accuracy = 9999999,
                             .statusPhase = 1, .silence = 100, .gaugeAfter = 3000};
constexpr fx::Row kRow151 = {.scope = ScopeOne, .accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffSpirit, 200}}), .gaugeAfter = 5000};
constexpr fx::Row kRow152 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 130, .accuracy = 9999999,
                             .element = ElementWind, .gaugeAfter = 4000};
constexpr fx::Row kRow153 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 130, .accuracy = 9999,
                             .element = ElementNature, .gaugeAfter = 4000};
constexpr fx::Row kRow154 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 130, .accuracy = 9999999,
                             .element = ElementMagic, .gaugeAfter = 4000};
constexpr fx::Row kRow155 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 100,
                             .spiritRate = 50, .power = 100, .multiplier = 130, .accuracy = 9999999,
                             .element = ElementSpirit, .gaugeAfter = 4000};
constexpr fx::Row kRow156 = {.scope = ScopeOne, .magicRate = -3300, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .gaugeAfter = 5000};
constexpr fx::Row kRow157 = {.targetSide = SideOpposing, .scope = ScopeOne, .accuracy = 9999999,
                             .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, -100}, {BuffDefense, -100}, {BuffMagic, -100}, {BuffSpirit, -100}, {BuffAgility, -100}}),
                             .gaugeAfter = 3000};
constexpr fx::Row kRow158 = {.scope = ScopeAll, .magicRate = -200, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .gaugeAfter = 3000};

}  // namespace spells_enemy149

// ---- Spell 149: a star falling onto the caster and bursting there, the ball of spell 51 ----

CSpell149::CSpell149(CBattle* b) {
  fx::Setup(*this, b, "流星落とし", spells_enemy149::kRow149);
  LoadFallingBall(*this);
}

int CSpell149::Play(int f) {
  // Everything happens at the caster, whoever the target is; the columns'
  // bottom edge follows the caster's x, not its y.
  const ScreenPos c = fx::CasterPoint(*this);
  return PlayFallingBall(*this, f, c, c.x + 120);
}

// ---- Spell 150: a silencing mist drifting over the party row -------------------------------

namespace spells_enemy149 {

constexpr int kLast150 = 140;
// Four motes a frame on frames 30-79 in the first free records, shown for
// 59 frames of age, rising 3 a frame to age 29 and falling from 180 - 3 x age;
// no twinkling sparks.
constexpr fx::MoteField kMist150 = {79, 4, fx::kMotes, 59, 29, 3, 180, 0};

}  // namespace spells_enemy149

CSpell150::CSpell150(CBattle* b) {
  fx::Setup(*this, b, "沈黙の霧", spells_enemy149::kRow150);
  fx::ClearWork(*this, fx::kMotes * fx::kMoteWords);
  fx::LoadImages(*this, {"img/Spell_Spell150_Graph0.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇02"), fx::SoundM("-マジカル15")});
}

int CSpell150::Play(int f) {
  using namespace spells_enemy149;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast150));
  fx::PlayMotesAndSparks(*this, f, kMist150, 40, 560, image[0], -1);
  fx::Cue(*this, f, 30, {0, 1});
  return fx::EndFrame(f, kLast150);
}

// ---- Spell 151: a blessing of spirit on an ally ---------------------------------------------

CSpell151::CSpell151(CBattle* b) {
  fx::Setup(*this, b, "精神の加護", spells_enemy149::kRow151);
  fx::LoadImages(*this, {"img/Spell_Spell47_Graph3.png", "img/Spell_Spell5_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundM("-マジカル27"), fx::SoundM("-マジカル13"), fx::SoundT("_coin000"),
                         fx::SoundM("-マジカル15")});
}

int CSpell151::Play(int f) {
  fx::DrawBlessing(*this, f);
  fx::Cue(*this, f, 30, {0, 1});
  fx::Cue(*this, f, 40, {2});
  fx::Cue(*this, f, 50, {2});
  fx::Cue(*this, f, 60, {3});
  return fx::EndFrame(f, fx::kBlessingLast);
}

// ---- Spells 152-155: flares spinning over a tinted wash, one tint per element --------------

namespace spells_enemy149 {

constexpr int kLast152 = 110;

struct Hue {
  int r, g, b;
};

// The wash sets its tint on every frame, drawn or not, and takes it off again.
void DrawWash(const CSpell& s, int f, const Hue& tint) {
  fx::Tint(tint.r, tint.g, tint.b);
  if (f >= 30) {
    Add(fx::DimLevel(fx::StandardDim(kLast152), f));
    fx::DrawScreen(s, fx::Screen::Gray, 1);
  }
  fx::None();
  fx::Untint();
}

// The flares come untinted over the wash, one every second frame.
int PlayTintedFlares(CSpell& s, int f, const Hue& tint, std::initializer_list<int> sounds) {
  DrawWash(s, f, tint);
  fx::PlayFlares(s, f, 2);
  fx::Cue(s, f, 30, sounds);
  return fx::EndFrame(f, kLast152);
}

// Picture 1 is loaded with the flare and never drawn.
void LoadFlares(CSpell& s, const char* flare) { fx::LoadImages(s, {flare, "img/Spell_Spell29_Graph1.png"}); }

constexpr Hue kTint152 = {255, 220, 0};
constexpr Hue kTint153 = {60, 255, 0};
constexpr Hue kTint154 = {100, 0, 255};
constexpr Hue kTint155 = {0, 255, 255};

}  // namespace spells_enemy149

CSpell152::CSpell152(CBattle* b) {
  fx::Setup(*this, b, "疾風閃", spells_enemy149::kRow152);
  fx::ClearWork(*this, fx::kFlareWords);
  spells_enemy149::LoadFlares(*this, "img/Spell_Spell48_Graph2.png");
  fx::LoadSounds(*this, {"wav/風04.wav", fx::SoundM("-属性-水07"), "wav/noise20.wav"});
}

int CSpell152::Play(int f) { return spells_enemy149::PlayTintedFlares(*this, f, spells_enemy149::kTint152, {0, 1, 2}); }

CSpell153::CSpell153(CBattle* b) {
  fx::Setup(*this, b, "翠緑閃", spells_enemy149::kRow153);
  fx::ClearWork(*this, fx::kFlareWords);
  spells_enemy149::LoadFlares(*this, "img/Spell_Spell141_Graph2.png");
  fx::LoadSounds(*this, {"wav/風04.wav", fx::SoundM("-マジカル13"), fx::SoundM("-属性-水07")});
}

int CSpell153::Play(int f) { return spells_enemy149::PlayTintedFlares(*this, f, spells_enemy149::kTint153, {0, 1, 2}); }

CSpell154::CSpell154(CBattle* b) {
  fx::Setup(*this, b, "魔光閃", spells_enemy149::kRow154);
  fx::ClearWork(*this, fx::kFlareWords);
  spells_enemy149::LoadFlares(*this, "img/Spell_Spell49_Graph2.png");
  fx::LoadSounds(*this, {"wav/風04.wav", fx::SoundM("-マジカル13"), fx::SoundM("-属性-水07"), fx::SoundM("-属性-闇02")});
}

int CSpell154::Play(int f) { return spells_enemy149::PlayTintedFlares(*this, f, spells_enemy149::kTint154, {0, 1, 2, 3}); }

CSpell155::CSpell155(CBattle* b) {
  fx::Setup(*this, b, "霊光閃", spells_enemy149::kRow155);
  fx::ClearWork(*this, fx::kFlareWords);
  spells_enemy149::LoadFlares(*this, "img/Spell_Spell155_Graph0.png");
  fx::LoadSounds(*this, {"wav/風04.wav", fx::SoundM("-マジカル13"), fx::SoundM("-属性-水07")});
}

int CSpell155::Play(int f) { return spells_enemy149::PlayTintedFlares(*this, f, spells_enemy149::kTint155, {0, 1, 2}); }

// ---- Spells 156 and 157: a light from above, and motes raining under it ---------------------

namespace spells_enemy149 {

constexpr int kLast156 = 140;

// The light: image 0 at (x, y), growing `growth` a frame from 3.5, at full
// strength to frame 114 and gone at 140. The motes: records {age, x, y,
// fall, size} from work[0], record f - 30 on frames 30-90, starting at
// x0 + R(120) and height `startY`, drawn with image 1 at scale size / 10 in
// whole numbers (nothing below size 10), fading 4 a frame and never retired.
struct Rain {
  ScreenPos light;
  double growth;
  int x0, startY;
  int mode;  // the motes' blend: additive for a heal, subtractive for a hex
};
constexpr int kDropWords156 = 5, kDrops156 = 100;

void PlayRain(CSpell& s, int f, const Rain& rain) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kLast156));
  if (f >= 30) {
    Add(1400 - 10 * f);
    Rot(rain.light.x, rain.light.y, 3.5 + rain.growth * (f - 30), 0.0, s.image[0]);
  }
  const fx::Pool drops = fx::MakePool(s, 0, kDropWords156, kDrops156);
  if (f >= 30 && f <= 90) {
    int* r = drops[f - 30];
    r[0] = 1;
    r[1] = rain.x0 + RandomUpTo(120);
    r[2] = rain.startY;
    r[3] = 4 + RandomUpTo(4);
    r[4] = 6 + RandomUpTo(12);
  }
  for (int i = 0; i < kDrops156; ++i) {
    int* r = drops[i];
    const int age = r[0];
    if (age < 1) continue;
    SetBlend(rain.mode, 255 - 4 * age);
    Rot(r[1], r[2], static_cast<double>(r[4] / 10), 0.1 * age, s.image[1]);
    r[0] = age + 1;
    r[2] += r[3];
  }
}

}  // namespace spells_enemy149

CSpell156::CSpell156(CBattle* b) {
  using namespace spells_enemy149;
  fx::Setup(*this, b, "癒しの光", kRow156);
  fx::ClearWork(*this, kDrops156 * kDropWords156);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell4_Graph5.png"});
  fx::LoadSounds(*this, {fx::SoundT("_mind000"), "wav/00.wav", fx::SoundM("-マジカル25"), fx::SoundM("-属性-炎04")});
}

int CSpell156::Play(int f) {
  const ScreenPos t = fx::TargetEnemyPoint(*this);
  spells_enemy149::PlayRain(*this, f, {{t.x, t.y - 400}, 0.04, t.x - 60, t.y - 300, fx::BlendAdd});
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::Cue(*this, f, 50, {3});
  return fx::EndFrame(f, spells_enemy149::kLast156);
}

CSpell157::CSpell157(CBattle* b) {
  using namespace spells_enemy149;
  fx::Setup(*this, b, "衰弱の呪い", kRow157);
  fx::ClearWork(*this, kDrops156 * kDropWords156);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell4_Graph5.png"});
  fx::LoadSounds(*this, {"wav/noise17.wav", fx::SoundT("_mind001"), fx::SoundT("_mind000")});
}

int CSpell157::Play(int f) {
  // Drawn above the member's panel, from beyond the top of the screen.
  const int p = fx::TargetPartyPoint(*this).x;
  spells_enemy149::PlayRain(*this, f, {{p, -200}, 0.05, p - 60, -100, fx::BlendSub});
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, spells_enemy149::kLast156);
}

// ---- Spell 158: lights turning high over the enemies, healing them all ---------------------

namespace spells_enemy149 {

constexpr int kLast158 = 140;

// Wheels: {age, spin, degrees}, record u / 3 on the frames 30-100 where
// u = f - 30 is a multiple of 3; each turns by its spin in degrees a frame
// of age from its start angle, for 40 frames.
constexpr int kWheelWords158 = 3, kWheels158 = 100;

}  // namespace spells_enemy149

CSpell158::CSpell158(CBattle* b) {
  using namespace spells_enemy149;
  fx::Setup(*this, b, "癒しの輪光", kRow158);
  fx::ClearWork(*this, kWheels158 * kWheelWords158);
  fx::LoadImages(*this, {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell133_Graph2.png"});
  fx::LoadSounds(*this, {"wav/00.wav", fx::SoundM("-マジカル25"), fx::SoundT("_sonic005")});
}

int CSpell158::Play(int f) {
  using namespace spells_enemy149;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast158));
  const int u = f - 30;
  if (f >= 30) {
    Add(1400 - 10 * f);
    Rot(320, -140, 3.5 + 0.04 * u, 0.0, image[0]);
    Rot(320, -800, 10 + 0.3 * u, 0.0, image[0]);
  }
  const fx::Pool wheels = fx::MakePool(*this, 0, kWheelWords158, kWheels158);
  if (fx::OnStep(f, 30, 100, 3)) {
    int* r = wheels[u / 3];
    r[0] = 1;
    r[1] = fx::WithRandomSign(1 + RandomUpTo(1));
    r[2] = RandomUpTo(359);
  }
  fx::DrawHangingRays(wheels, image[1]);
  fx::Cue(*this, f, 30, {0, 1, 2});
  return fx::EndFrame(f, kLast158);
}
