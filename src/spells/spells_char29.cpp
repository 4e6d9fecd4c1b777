// Character 29's spirit magic plays the effects of enemy spells 329-332 on
// the enemies; the butterflies cut the enemies' gauges where the enemies'
// own versions strike the party's.
#include "spells/spells_char29.h"

#include "battle/battle.h"
#include "spells/battle_changes.h"
#include "spells/effects.h"
#include "spells/spells_enemy328.h"

namespace spells_char29 {

// The two plays also cut enemy gauges on their last frame.
constexpr fx::Row kRow246 = {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 64, .magicRate = 175, .spiritRate = 50,
                             .power = 100, .multiplier = 175, .accuracy = 999999, .statusPhase = 1, .death = 75,
                             .element = ElementSpirit, .gaugeAfter = 3800};
constexpr fx::Row kRow247 = {.targetSide = SideOpposing, .scope = ScopeSpread, .spCost = 64, .magicRate = 300, .spiritRate = 50,
                             .power = 100, .multiplier = 125, .accuracy = 125, .element = ElementSpirit,
                             .gaugeAfter = 3000};
constexpr fx::Row kRow248 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 96, .magicRate = 200, .spiritRate = 50,
                             .power = 100, .multiplier = 200, .accuracy = 999999, .statusPhase = 1, .death = 66,
                             .element = ElementSpirit, .gaugeAfter = 1000};
constexpr fx::Row kRow249 = {.targetSide = SideOpposing, .scope = ScopeAll, .spCost = 188, .magicRate = 300, .spiritRate = 50,
                             .power = 100, .multiplier = 300, .accuracy = 180, .statusPhase = 1, .death = 100,
                             .element = ElementSpirit, .gaugeAfter = 4000};

// What the butterflies take from an enemy's gauge: a quarter of a turn in a
// random encounter, a tenth in a fixed battle, nothing otherwise.
int GaugeCut(const CBattle& b) {
  if (b.battleId == 0) return 2500;
  return b.battleId > 0 ? 1000 : 0;
}

}  // namespace spells_char29

CSpell246::CSpell246(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(246), spells_char29::kRow246);
  LoadButterflyBurst(*this);
}

int CSpell246::Play(int f) {
  DrawButterflyBurst(*this, f, fx::TargetEnemyPoint(*this));
  if (f == kButterflyBurstLast) change::LowerEnemyGauge(*battle, fx::TargetSlot(*this), spells_char29::GaugeCut(*battle));
  return fx::EndFrame(f, kButterflyBurstLast);
}

CSpell247::CSpell247(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(247), spells_char29::kRow247);
  LoadSpearCurtain(*this);
}

int CSpell247::Play(int f) { return PlaySpearCurtain(*this, f); }

CSpell248::CSpell248(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(248), spells_char29::kRow248);
  LoadButterflyOrbits(*this);
}

int CSpell248::Play(int f) {
  DrawButterflyOrbits(*this, f);
  if (f == kButterflyOrbitsLast) {
    for (int slot = 0; slot < kEnemySlots; ++slot) change::LowerEnemyGauge(*battle, slot, spells_char29::GaugeCut(*battle));
  }
  return fx::EndFrame(f, kButterflyOrbitsLast);
}

CSpell249::CSpell249(CBattle* b) {
  fx::Setup(*this, b, fx::PartySpellName(249), spells_char29::kRow249);
  LoadFlowerGate(*this);
}

int CSpell249::Play(int f) { return PlayFlowerGate(*this, f); }
