// Building blocks of the enemy kinds' action scripts: the action roll and
// its ladder, the target rolls, the first occupied front slot, the hit-point
// fractions and the reads of the enemies' own side. Every threshold, slot
// and spell number is a parameter; the kinds keep theirs in constexpr tables.
#pragma once

#include <span>

#include "battle/enemy.h"

// ---- Rolls -----------------------------------------------------------------

// work[2] = RandomUpTo(max), the roll a ladder is read with.
int ActionRoll(CEnemy& e, int max = 99);

// A target roll's table: slot s takes the rolls first[s]..last[s]. The slots
// are tried in order; a roll that none takes leaves work[0] as it was.
struct TargetTable {
  int first[4];
  int last[4];
};

// The usual form: slot 0 below a, slot 1 below b, slot 2 below c, slot 3 up
// to 99.
constexpr TargetTable TargetThresholds(int a, int b, int c) {
  return {{0, a, b, c}, {a - 1, b - 1, c - 1, 99}};
}

inline constexpr TargetTable kFrontWeighted = TargetThresholds(50, 85, 97);
inline constexpr TargetTable kEvenTargets = TargetThresholds(25, 50, 75);
inline constexpr TargetTable kTargets40_70_90 = TargetThresholds(40, 70, 90);
inline constexpr TargetTable kTargets45_80_95 = TargetThresholds(45, 80, 95);
inline constexpr TargetTable kTargets5_20_55 = TargetThresholds(5, 20, 55);
inline constexpr TargetTable kReversedFront = {{97, 85, 50, 0}, {99, 96, 84, 49}};
// Leaves rolls 50-84 to no slot: work[0] then keeps the slot of the roll
// before, and that slot's test decides.
inline constexpr TargetTable kHoledFront = {{0, 25, 85, 97}, {24, 49, 96, 99}};

// work[1] = RandomUpTo(99) and work[0] = the slot the table gives it. True
// when that front slot holds a member.
bool TargetRoll(CEnemy& e, const TargetTable& table);

// Entries of `work` that the first-or-second pick fills.
inline constexpr int kWorkOccupiedCount = 3;
inline constexpr int kWorkSecondPick = 4;

// The first-or-second pick: work[1] = RandomUpTo(99), work[4] = 0 and
// work[3] = the number of occupied front slots. One occupied slot is taken as
// it is; of more, the first when work[1] is above `firstAbove`, else the
// second (and work[4] = 1). -1 when the front is empty.
int FirstOrSecond(CEnemy& e, int firstAbove = 50);

// An unstored roll: RandomUpTo(max) below `below`. Drawn only when called, so
// a condition calls it last, after its other tests have held.
bool Chance(int below, int max = 99);

// Raises the counter in work[word] by one and returns its new value.
int Tick(CEnemy& e, int word);

// ---- The party's front and the enemies' side -------------------------------

bool FrontOccupied(const CEnemy& e, int slot);
// The lowest front slot that holds a member, -1 when none does.
int FirstOccupied(const CEnemy& e);
bool EnemyPresent(const CEnemy& e, int slot);
// How many of the enemy slots first..last hold an enemy.
int EnemiesPresent(const CEnemy& e, int first, int last);
int EnemyBuff(const CEnemy& e, int slot, int buff);
// The enemy in an enemy slot (nullptr for an empty slot), and its hit points
// (0 for an empty slot).
CEnemy* EnemyAt(const CEnemy& e, int slot);
int EnemyHp(const CEnemy& e, int slot);
int ActorSlot(const CEnemy& e);

// (maxHp / divisor) * times, the division first and in integers.
int HpFraction(const CEnemy& e, int divisor, int times);

// ---- Choosing --------------------------------------------------------------

// Asks the battle for the spell; the only way a script chooses.
void Cast(CEnemy& e, int spellNo);
// Casts and aims at a slot.
void CastAt(CEnemy& e, int spellNo, int slot);

// How a move writes targetSlot.
enum class Aim {
  None,        // not written: the spell takes the caster or a whole side
  Rolled,      // a target roll; an empty slot draws the decision again
  Found,       // the first occupied front slot; none draws again
  Fixed,       // a constant slot
  Self,        // the caster's own slot
  Remembered,  // work[0], the slot of the last target roll
  FirstOrSecondPick,  // the first-or-second pick; an empty front draws again
  WhileRememberedHeld,  // not written, cast only while front slot work[0] holds a member
};

struct Move {
  int spell;
  Aim aim;
  const TargetTable* targets;  // Rolled
  int slot;                    // Fixed
};

constexpr Move Untargeted(int spell) { return {spell, Aim::None, nullptr, 0}; }
constexpr Move Rolled(int spell, const TargetTable& t) { return {spell, Aim::Rolled, &t, 0}; }
constexpr Move Found(int spell) { return {spell, Aim::Found, nullptr, 0}; }
constexpr Move Fixed(int spell, int slot) { return {spell, Aim::Fixed, nullptr, slot}; }
constexpr Move OnSelf(int spell) { return {spell, Aim::Self, nullptr, 0}; }
constexpr Move Remembered(int spell) { return {spell, Aim::Remembered, nullptr, 0}; }
constexpr Move FirstOrSecondPick(int spell) { return {spell, Aim::FirstOrSecondPick, nullptr, 0}; }
constexpr Move WhileRememberedHeld(int spell) { return {spell, Aim::WhileRememberedHeld, nullptr, 0}; }

// Makes the move. False when its target slot turned out empty and nothing was
// cast. What follows an empty slot is the script's: a new pass (return false
// from the pass), a fall-through to the next rung (FallsThrough below), or a
// continuation with a later step of the same pass (`if (Perform(e, m)) return
// true;` and go on with the same action roll).
bool Perform(CEnemy& e, const Move& move);

// A rung of a ladder takes the rolls from the previous rung's last + 1 up to
// its own `last`. A rung that falls through hands an empty slot on to the
// next rung of the ladder in the same pass, with the same action roll.
struct Rung {
  int last;
  Move move;
  bool fallsThrough = false;
};

constexpr Rung FallsThrough(int last, Move move) { return {last, move, true}; }
using Ladder = std::span<const Rung>;

// The rung that takes the roll, or nullptr when the ladder leaves it
// uncovered.
const Rung* FindRung(int roll, Ladder ladder);

// The rung of an already drawn roll. False when no rung takes it or the rung's
// slot was empty (after any rungs it fell through to).
bool PerformRung(CEnemy& e, int roll, Ladder ladder);

// One pass: the action roll, then its rung. A `max` of 5 makes the six-way
// roll: rungs whose `last` are 0-5 then test the roll for equality.
bool LadderPass(CEnemy& e, Ladder ladder, int max = 99);

// Passes until a spell is cast.
void RunLadder(CEnemy& e, Ladder ladder, int max = 99);

// A fixed cycle of moves without an action roll: work[stepWord] names the
// move and is advanced before the move is made, so a move whose slot is empty
// hands the turn on to the next step of the cycle.
void RunCycle(CEnemy& e, std::span<const Move> cycle, int stepWord);

// ---- The six-form boss -----------------------------------------------------

// Its form table in `work`, which spells 390 and 391 also read and switch:
// the current form (0 initial, 1-6 the element forms, 7 final), the turns
// since the last change was asked for, and per element form k an available
// flag in work[3 + 2k] and its stored hit points in work[4 + 2k].
inline constexpr int kSixFormCurrent = 3;
inline constexpr int kSixFormTurns = 4;
inline constexpr int kSixFormFinal = 7;
inline constexpr int kSixFormElements = 6;
constexpr int SixFormFlagWord(int form) { return 3 + 2 * form; }
constexpr int SixFormStoredWord(int form) { return 4 + 2 * form; }

// What sets one version of the boss apart from the others.
struct SixFormBoss {
  int caps[kSixFormElements];  // start value and cap of forms 1-6's stored hit points
  int regain;                 // gained per pass by each available form off the field
  int changeBelow;            // hit points below which a change of form is asked for
  bool finalStats;            // the final form writes the three stats below at every call
  int finalDefense;
  int finalSpirit;
  int finalAgility;
};

// The constructor's presets, after `work` has been zeroed: every element form
// available with its cap stored.
void PresetSixForms(CEnemy& e, const SixFormBoss& boss);

// The whole action script: regeneration of the forms off the field, the
// requests for a change (spells 390 and 391 on itself), each form's special
// move on every fourth turn after a change, and each form's ladder.
void RunSixForms(CEnemy& e, const SixFormBoss& boss);
