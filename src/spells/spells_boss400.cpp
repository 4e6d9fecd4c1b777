#include "spells/spells_boss400.h"

#include <cmath>

#include "battle/battle.h"
#include "kit/kit.h"
#include "spells/battle_changes.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

namespace {

using fx::Add;
using fx::Radians;
using fx::Rot;

// clang-format off
constexpr fx::Row kRowGate = {.targetSide = 0, .scope = ScopeSelf, .accuracy = 999999, .statusPhase = 1,
                              .buff = fx::Buffs({{BuffDefense, 15}, {BuffSpirit, 15}})};
constexpr fx::Row kRow407 = {.targetSide = 0, .scope = ScopeSelf, .accuracy = 99999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 15}, {BuffSpirit, 15}})};
// clang-format on

}  // namespace

// ---- Spells 404-406: a gate calls one minion into its own slot -------------------------------

namespace {

constexpr const char* kGateName = "召喚門";

struct Minion {
  int slot, kind;
  ScreenPos at;
};
constexpr Minion kMinions[3] = {{1, 180, {458, 209}}, {2, 181, {148, 162}}, {3, 182, {308, 67}}};

template <int K>
void CallMinion(CSpell& s) {
  const Minion& m = kMinions[K];
  change::Summon(*s.battle, m.slot, m.kind, m.at);
}

void LoadGate(CSpell& s, CBattle* b, const char* name, const fx::Row& row) {
  fx::Setup(s, b, name, row);
  fx::ClearWork(s, SpellWorkSize);
  s.lastImage = -1;
  fx::LoadSounds(s, {"wav/power03.wav", "wav/power09.wav"});
}

}  // namespace

CSpell404::CSpell404(CBattle* b) { LoadGate(*this, b, kGateName, kRowGate); }
int CSpell404::Play(int f) { return fx::PlayGate(*this, f, CallMinion<0>); }

CSpell405::CSpell405(CBattle* b) { LoadGate(*this, b, kGateName, kRowGate); }
int CSpell405::Play(int f) { return fx::PlayGate(*this, f, CallMinion<1>); }

CSpell406::CSpell406(CBattle* b) { LoadGate(*this, b, kGateName, kRowGate); }
int CSpell406::Play(int f) { return fx::PlayGate(*this, f, CallMinion<2>); }

// ---- Spell 407: soldiers fill every empty slot but the captain's --------------------------

namespace {

constexpr ScreenPos kSoldierPlaces[3] = {{200, 220}, {320, 220}, {440, 220}};
constexpr int kLancer407 = 198, kSwordsman407 = 197;

// Each empty slot of 1-3 rolls its own soldier; slot 0 is never looked at,
// even when it stands empty.
void CallSoldiers(CSpell& s) {
  for (int slot = 1; slot <= 3; ++slot) {
    if (change::EnemyIn(*s.battle, slot) != nullptr) continue;
    const int r = RandomUpTo(100);
    change::Summon(*s.battle, slot, r <= 50 ? kLancer407 : kSwordsman407, kSoldierPlaces[slot - 1]);
  }
}

}  // namespace

CSpell407::CSpell407(CBattle* b) { LoadGate(*this, b, "兵団召集", kRow407); }
int CSpell407::Play(int f) { return fx::PlayGate(*this, f, CallSoldiers); }
