#include "spells/spells_enemy310.h"

#include "kit/kit.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

namespace {

using fx::Add;
using fx::Rot;

// clang-format off
constexpr fx::Row kRow318 = {1, ScopeAll, 0, 100, 100, 50, 50, 100, 160, 999999, 0, 0, 0, 0, 0, 0, {}, ElementNone, 5000};
// clang-format on

}  // namespace

// ---- Spell 318: orbs flung from the caster, each leaving a trail ---------------------------

namespace {

constexpr int kLast318 = 210;
// Orbs: age, x, y, heading, speed, picture. Never freed; drawn while young.
constexpr int kOrbWords318 = 6;
constexpr int kOrbs318 = 100;
constexpr int kOrbLife318 = 50;
constexpr int kOrbSpeed318 = 14;
// Trails: the same layout from work[1000], freed once off the screen.
constexpr int kTrailBase318 = 1000;
constexpr int kTrails318 = 1000;
constexpr int kTrailLife318 = 40;

}  // namespace

CSpell318::CSpell318(CBattle* b) {
  fx::Setup(*this, b, "魔闘連撃", kRow318);
  fx::LoadImages(*this,
                 {"img/Spell_Spell10_Graph1.png", "img/Spell_Spell29_Graph1.png", "img/Spell_Spell3_Graph13.png",
                  "img/Spell_Spell21_Graph0.png", "img/Spell_Spell2_Graph0.png", "img/Spell_Spell16_Graph0.png"});
  // The third sound is loaded with the set and never played.
  fx::LoadSounds(*this, {"wav/power32.wav", "wav/warp02.wav", fx::SoundM("-マジカル30")});
}

int CSpell318::Play(int f) {
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast318));
  if (f < 30) return fx::EndFrame(f, kLast318);
  const ScreenPos c = fx::CasterPoint(*this);

  const int p = (f - 30) % 10;
  Add(200 - 20 * p);
  Rot(c.x, c.y, 0.5 + 0.2 * p, 0.0, image[4]);
  Rot(c.x, c.y, 0.1 + 0.1 * p, 0.0, image[5]);

  // Four orbs every tenth frame, two pairs turning opposite ways.
  const fx::Pool orbs = fx::MakePool(*this, 0, kOrbWords318, kOrbs318);
  if ((f - 30) % 10 == 0) {
    const int n = (f - 30) / 10;
    const int t = f - 30;
    const int headings[4] = {-t, 90 + t, 180 - t, 270 + t};
    for (int j = 0; j < 4; ++j) {
      int* r = orbs[4 * n + j];
      r[0] = 1;
      r[1] = c.x;
      r[2] = c.y;
      r[3] = headings[j];
      r[4] = kOrbSpeed318;
      r[5] = j % 2;
    }
  }

  const fx::Pool trails = fx::MakePool(*this, kTrailBase318, kOrbWords318, kTrails318);
  for (int i = 0; i < kOrbs318; ++i) {
    int* r = orbs[i];
    if (r[0] < 1 || r[0] > kOrbLife318) continue;
    Add(255);
    Rot(r[1], r[2], 2.0, 0.0, image[r[5]]);
    r[0] += 1;
    fx::StepRecord(r);
    if (int* t = trails.SpawnFirstFree()) {
      t[1] = r[1];
      t[2] = r[2];
      t[3] = r[3] - 90;
      t[4] = 1;
      t[5] = r[5] + 2;
    }
  }

  for (int i = 0; i < kTrails318; ++i) {
    int* r = trails[i];
    if (r[0] < 1 || r[0] > kTrailLife318) continue;
    Add(255);
    Rot(r[1], r[2], 0.32, 0.0, image[r[5]]);
    r[0] += 1;
    fx::StepRecord(r);
    r[4] += 1;
    if (r[1] < -10 || r[1] > 650 || r[2] < -10 || r[2] > 490) r[0] = 0;
  }

  fx::CueEvery(*this, f, 30, kLast318, 10, {0, 1});
  return fx::EndFrame(f, kLast318);
}
