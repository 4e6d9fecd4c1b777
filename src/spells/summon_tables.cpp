#include "spells/summon_tables.h"

#include <iterator>

namespace summon_tables {

using summons::Arrival;

std::vector<Arrival> Rolled(const summons::RolledPair& p) {
  const int last = summons::kRowFirstSlot + static_cast<int>(std::size(summons::kRowStands)) - 1;
  return {{p.aboveHalf, summons::kRowFirstSlot, last, false}, {p.otherwise, summons::kRowFirstSlot, last, false}};
}

std::vector<Arrival> Gate(const summons::Call& c) { return {{c.kind, c.slot, c.slot, false}}; }

std::vector<Arrival> NewForm(int kind) { return {{kind, summons::kReplacedSlot, summons::kReplacedSlot, true}}; }

}  // namespace summon_tables

std::vector<summons::Arrival> summons::ArrivalsOf(int spell) {
  using namespace summon_tables;
  switch (spell) {
    case 191: return Rolled(kMinions191);
    case 455: return Rolled(kMinions455);
    case 407: return Rolled(kSoldiers407);
    case 404:
    case 405:
    case 406: return Gate(kMinionGates[spell - 404]);
    case 410:
    case 411:
    case 412: return Gate(kFollowerGates[spell - 410]);
    // Only the first empty one of its two slots is filled.
    case 373: return {{kGate373[0].kind, kGate373[0].slot, kGate373[1].slot, false}};
    case 321: return NewForm(kNewForm321);
    case 454: return NewForm(kNewForm454);
    default: return {};
  }
}
