#include "spells/enemy_effects.h"

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"

namespace fx {

int PlusMinus(int n) {
  const int coin = RandomUpTo(1);
  const int value = RandomUpTo(n);
  return coin == 1 ? value : -value;
}

bool FrontHolds(const CSpell& s, int slot) {
  return slot >= 0 && slot < FrontSlots && s.battle->party->formation[slot] != EmptySlot;
}

ScreenPos TargetPartyPoint(const CSpell& s) { return PartyPoint(TargetSlot(s)); }

int CasterEnemyLevel(const CSpell& s) {
  const int slot = s.battle->actorSlot;
  if (slot < 0 || slot >= EnemySlots || s.battle->enemy[slot] == nullptr) return 0;
  return s.battle->enemy[slot]->level;
}

void DrawLayer(int x, int y, int age, const Layer& layer, int image) {
  Add(layer.blend - layer.fade * age);
  Rot(x, y, layer.scale + layer.growth * age, layer.turn * age, image);
}

void LayerTrio(int x, int y, int age, const Layer (&layers)[3], int p, int q) {
  DrawLayer(x, y, age, layers[0], p);
  DrawLayer(x, y, age, layers[1], p);
  DrawLayer(x, y, age, layers[2], q);
}

void StartHit(int* r, ScreenPos at) {
  r[0] = 1;
  r[1] = at.x + RandomUpTo(50);
  r[1] -= RandomUpTo(100);
  r[2] = at.y + RandomUpTo(50);
  r[2] -= RandomUpTo(100);
}

void DrawHits(const Pool& hits, const Layer (&layers)[3], int p, int q) {
  for (int i = 0; i < hits.count; ++i) {
    int* r = hits[i];
    if (r[0] < 1) continue;
    LayerTrio(r[1], r[2] + 8, r[0], layers, p, q);
    r[0] += 1;
  }
}

void PlayMotesAndSparks(CSpell& s, int frame, const MoteField& m, int x0, int xSpan, int moteImage,
                        int sparkImage) {
  const Pool motes = MakePool(s, 0, kMoteWords, kMotes);
  if (frame >= 30 && frame <= m.moteLast) {
    for (int k = 0; k < m.perFrame; ++k) {
      int* r = motes.SpawnFirstFree();
      if (r == nullptr) break;
      r[1] = RandomUpTo(1) == 1 ? 1 : 0;
      r[2] = x0 + RandomUpTo(xSpan);
      r[3] = 320 + RandomUpTo(140);
    }
  }
  for (int k = 0; k < m.moteDrawn; ++k) {
    int* r = motes[k];
    const int age = r[0];
    if (age < 1 || age > m.moteAgeEnd) continue;
    Add(age <= m.peak ? m.rise * age : m.top - m.rise * age);
    Rot(r[2], r[3], 2.0, 0.0, moteImage);
    r[2] += r[1] == 0 ? 2 : -2;
    r[0] = age + 1;
  }
  const Pool sparks = MakePool(s, kSparkBase, kSparkWords, kSparks);
  if (OnStep(frame, 30, m.sparkLast, 3)) {
    int* r = sparks[frame - 30];
    r[0] = 1;
    r[1] = x0 + RandomUpTo(xSpan);
    r[2] = 320 + RandomUpTo(140);
    r[3] = RandomUpTo(359);
  }
  for (int k = 0; k < kSparks; ++k) {
    int* r = sparks[k];
    const int age = r[0];
    if (age < 1 || age > 10) continue;
    Add(255 - 20 * age);
    Rot(r[1], r[2], 0.1 + 0.05 * age, Radians(r[3]), sparkImage);
    None();
    r[0] = age + 1;
  }
}

}  // namespace fx
