// The changes a spell makes to the battle itself on a fixed frame of its
// play: enemies summoned or replaced, an enemy's picture and resistances
// rewritten, gauges, modifiers, SP and TP written. They touch the battle
// only through its public fields and its factory entry points, so every
// spell that changes the battle goes through this one small unit.
#pragma once

#include "battle/battle_defs.h"

class CBattle;
class CEnemy;

namespace change {

// The enemy standing in enemy slot `slot`, or null for an empty or
// out-of-range slot.
CEnemy* EnemyIn(const CBattle& b, int slot);

// ---- Enemies placed and replaced ------------------------------------------------------

inline constexpr int kKeepGauge = -1;

// Summons a new enemy of `kind` into enemy slot `slot`, centred on `at`, and
// sets the slot's gauge to `gauge` unless it is kKeepGauge. Only an empty
// slot is filled: an occupied or out-of-range slot, or a kind without a
// class, places nothing. The position of an empty slot is written either way,
// as a summoning play writes it before it asks for the enemy. True when an
// enemy was placed.
bool Summon(CBattle& b, int slot, int kind, ScreenPos at, int gauge = kKeepGauge);

// Puts a new enemy of `kind` in place of the one in `slot` (a form change):
// the old enemy is deleted, which releases its picture, and the slot's
// position becomes `at`. An empty slot is simply filled. A kind without a
// class changes nothing, so the old enemy keeps its place. True when the new
// enemy stands there.
bool Replace(CBattle& b, int slot, int kind, ScreenPos at);

// ---- One enemy's picture and resistances ---------------------------------------------

// Releases the enemy's picture and loads `path` in its place; a missing
// file leaves -1, and the enemy is then not drawn. The size the battle
// centres the picture with is left alone.
void SwapPicture(CEnemy& e, const char* path);

// Swaps in the picture of another of the enemy's forms: the file its kind
// was built with, its first form's ending `firstSuffix` changed to
// `formSuffix`, so every version of a boss shows the same form pictures
// whatever its display name. An enemy whose file does not end so takes
// "img/Enemy_BOSS_" + its name + `formSuffix`.
void TakeFormPicture(CEnemy& e, const char* firstSuffix, const char* formSuffix);

// The six resistances, heat to spirit: 100 plain, above it resisting.
inline constexpr int kResists = 6;
void SetResists(CEnemy& e, const int (&resist)[kResists]);

// ---- Gauges --------------------------------------------------------------------------

// Party slot 0-11 and enemy slot 0-3; other slots are left alone.
void SetPartyGauge(CBattle& b, int slot, int value);
void SetEnemyGauge(CBattle& b, int slot, int value);
// Enemy slot `slot` (0-3, occupied or not) loses `amount`, not below 0.
void LowerEnemyGauge(CBattle& b, int slot, int amount);
// Every front slot that holds a member keeps half its gauge, rounded down.
void HalveFrontGauges(CBattle& b);

// ---- Modifiers -------------------------------------------------------------------------

// The six stat modifiers (attack to evasion) of enemy slot `slot` that are
// below 0 become 0; the resistance modifiers stay as they are.
void LiftLoweredStats(CBattle& b, int slot);
// One modifier of enemy slot `slot`: raised by `delta` and then held at
// `cap` at most, or set outright.
void RaiseEnemyBuff(CBattle& b, int slot, int buff, int delta, int cap);
void SetEnemyBuff(CBattle& b, int slot, int buff, int value);
// Lowered by `delta` and then held at `floor` at least.
void LowerEnemyBuff(CBattle& b, int slot, int buff, int delta, int floor);

// ---- The enemies' hit points --------------------------------------------------------------

// Every enemy standing gains `amount` HP, never above its maxHp.
void HealEnemies(CBattle& b, int amount);

// ---- The members' SP and TP -----------------------------------------------------------

// SP 0 for every character standing in any of the twelve formation slots.
void EmptyFormationSp(CBattle& b);
// The member in front slot `slot` loses `amount` TP, not below 0; an empty
// slot is skipped.
void TakeFrontTp(CBattle& b, int slot, int amount);

}  // namespace change
