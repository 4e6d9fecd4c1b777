// The kinds the summoning and replacing spells bring onto the field, and
// where they stand: the plays call from these tables, and ArrivalsOf reads
// the same tables for whoever must know which kinds a spell brings (the
// enemy tests stand a follower beside its caller by it).
#pragma once

#include <vector>

#include "battle/battle_defs.h"

class CBattle;

namespace summons {

// One kind called into one enemy slot, centred on `at`.
struct Call {
  int slot;
  int kind;
  ScreenPos at;
};

// Spells 404-406: each gate calls one of the first summoner's minions.
inline constexpr Call kMinionGates[3] = {{1, 180, {458, 209}}, {2, 181, {148, 162}}, {3, 182, {308, 67}}};
// Spells 410-412: each gate calls one of the second summoner's followers.
inline constexpr Call kFollowerGates[3] = {{1, 214, {490, 165}}, {2, 215, {143, 165}}, {3, 216, {317, 72}}};
// Spell 373: kind 162 into the first of the two slots that stands empty.
inline constexpr Call kGate373[2] = {{1, 162, {150, 200}}, {2, 162, {490, 200}}};

// Spells 191, 455 and 407 fill every empty slot of 1-3 (CallRow), each where
// it stands here, with one of two kinds.
inline constexpr int kRowFirstSlot = 1;
inline constexpr ScreenPos kRowStands[3] = {{200, 220}, {320, 220}, {440, 220}};
struct RolledPair {
  int aboveHalf;
  int otherwise;
};
inline constexpr RolledPair kMinions191 = {80, 81};
inline constexpr RolledPair kMinions455 = {298, 299};
inline constexpr RolledPair kSoldiers407 = {197, 198};  // the swordsman, the lancer

// Slots 1-3 in order: each that stands empty draws its own roll of 0-100 and
// is given `kinds.aboveHalf` on a roll above 50, `kinds.otherwise` on any
// other, where its row stands. A taken slot draws nothing; slot 0 is never
// looked at, even when it stands empty.
void CallRow(CBattle& b, const RolledPair& kinds);

// Spells 321 and 454: a new form takes enemy slot 0, whichever slot cast.
inline constexpr int kReplacedSlot = 0;
inline constexpr ScreenPos kNewFormStand = {335, 95};
inline constexpr int kNewForm321 = 109;
inline constexpr int kNewForm454 = 283;

// A kind a spell can bring: into one of slots firstSlot-lastSlot, or in
// place of the enemy in firstSlot.
struct Arrival {
  int kind;
  int firstSlot;
  int lastSlot;
  bool replaces;

  bool operator==(const Arrival&) const = default;
};

// Every kind spell `spell` can bring onto the field, in the order of its
// table; none for a spell that brings none.
std::vector<Arrival> ArrivalsOf(int spell);

}  // namespace summons
