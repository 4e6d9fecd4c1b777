/*
 * Puts enemies into battle slots by table and tells which kinds a spell can bring. CallRow acts on
 * the battle, choosing a kind for each empty slot of the row, while ArrivalsOf touches no battle
 * and only turns the spell's table into Arrival records through the small helpers.
 */
#include "spells/summon_tables.h"

#include <iterator>

#include "kit/kit.h"
#include "spells/battle_changes.h"

namespace {

using summons::Arrival;

constexpr int kSummonRowSlots = static_cast<int>(std::size(summons::kRowStands));
// A slot's roll is one of 0-100; one above half calls the row's first kind.
constexpr int kSummonRollMax = 100, kSummonRollHalf = 50;

std::vector<Arrival> RolledArrivals(const summons::RolledPair& p) {
  const int last = summons::kRowFirstSlot + kSummonRowSlots - 1;
  return {{p.aboveHalf, summons::kRowFirstSlot, last, false}, {p.otherwise, summons::kRowFirstSlot, last, false}};
}

std::vector<Arrival> GateArrivals(const summons::Call& c) { return {{c.kind, c.slot, c.slot, false}}; }

std::vector<Arrival> NewFormArrivals(int kind) { return {{kind, summons::kReplacedSlot, summons::kReplacedSlot, true}}; }

}  // namespace

void summons::CallRow(CBattle& b, const RolledPair& kinds) {
  for (int k = 0; k < kSummonRowSlots; ++k) {
    const int slot = kRowFirstSlot + k;
    if (change::EnemyIn(b, slot) != nullptr) continue;
    // A roll of exactly 50 falls to kinds.otherwise: 51-100 give the first kind, 0-50 the second.
    const int kind = RandomUpTo(kSummonRollMax) > kSummonRollHalf ? kinds.aboveHalf : kinds.otherwise;
    change::Summon(b, slot, kind, kRowStands[k]);
  }
}

std::vector<summons::Arrival> summons::ArrivalsOf(int spell) {
  switch (spell) {
    case 191: return RolledArrivals(kMinions191);
    case 455: return RolledArrivals(kMinions455);
    case 407: return RolledArrivals(kSoldiers407);
    case 404:
    case 405:
    // Spell 405 gives index 1, kind 181 into slot 2; the case labels must stay in step with the
    // table's length.
    case 406: return GateArrivals(kMinionGates[spell - 404]);
    case 410:
    case 411:
    case 412: return GateArrivals(kFollowerGates[spell - 410]);
    // Only the first empty one of its two slots is filled.
    case 373: return {{kGate373[0].kind, kGate373[0].slot, kGate373[1].slot, false}};
    case 321: return NewFormArrivals(kNewForm321);
    case 454: return NewFormArrivals(kNewForm454);
    default: return {};
  }
}
