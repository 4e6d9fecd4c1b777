// Names and numbers shared by the battle, the spells and the enemy kinds.
// Included by every spell and enemy class: keep it light.
#pragma once

#include "party/equip.h"  // kNoItem, kItemCount

inline constexpr int kGaugeFull = 10000;   // a unit at or above it may act
inline constexpr int kGaugeStart = 5000;   // every gauge at the start of a battle
inline constexpr int kEnemySlots = 4;
inline constexpr int kTargetSlots = 4;     // front slots 0-3, or enemy slots 0-3
inline constexpr int kAilmentWords = 5;
inline constexpr int kBuffCount = 12;
inline constexpr int kDropSlots = 4;

enum BattlePhase : int {
  PhaseCharge = 0,
  PhasePickActor = 1,
  PhaseCommand = 2,
  PhaseEnemyTurn = 3,
  PhaseAction = 4,
  PhaseVictory = 5,
  PhaseDefeat = 6,
};

enum ActionStage : int {
  StageAnimate = 0,
  StageResult = 1,
  StageStatus = 2,
};

enum Command : int {
  CommandAttack = 0,
  CommandSpell = 1,
  CommandFocus = 2,
  CommandSwap = 3,
  CommandEscape = 4,
};

enum CommandState : int {
  InputMain = 0,
  InputSpellList = 1,
  InputTarget = 2,
  InputFocus = 3,
  InputSwapOut = 4,
  InputSwapIn = 5,
  InputNoMembersLeft = 6,
  InputNoTp = 7,
};

// Entries of the ailment words of a slot; the fifth word is never used.
enum Ailment : int {
  AilmentPoison = 0,     // strength
  AilmentParalysis = 1,  // charge steps left
  AilmentSilence = 2,    // charge steps left (front slots only run it down)
  AilmentDeath = 3,      // 1 = marked, the unit leaves at the end of the status stage
};

// Stat modifiers in percent; the last six raise or lower the resistances.
enum Buff : int {
  BuffAttack = 0,
  BuffDefense = 1,
  BuffMagic = 2,
  BuffSpirit = 3,
  BuffAgility = 4,
  BuffEvasion = 5,
  BuffHeat = 6,
  BuffCold = 7,
  BuffWind = 8,
  BuffNature = 9,
  BuffMagicResist = 10,
  BuffSpiritResist = 11,
};

// Side, scope and element are scoped so that a raw number in a row or a
// comparison does not compile; the names stay usable unqualified.
enum class SpellScope : int {
  ScopeSelf = 0,
  ScopeOne = 1,
  ScopeSpread = 2,  // every occupied slot, later ones taking less
  ScopeAll = 3,     // every occupied slot at full effect
};
using enum SpellScope;

enum class Element : int {
  ElementNone = 0,
  ElementHeat = 1,
  ElementCold = 2,
  ElementWind = 3,
  ElementNature = 4,
  ElementMagic = 5,
  ElementSpirit = 6,
};
using enum Element;

// The resistance word of an element from heat to spirit: heat is word 0.
constexpr int ResistIndex(Element e) { return static_cast<int>(e) - 1; }

enum class SpellSide : int {
  SideOwn = 0,       // the actor's own side
  SideOpposing = 1,
};
using enum SpellSide;

struct ScreenPos {
  int x;
  int y;
};
