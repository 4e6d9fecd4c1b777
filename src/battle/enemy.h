// Base of every enemy kind. The base holds all of an enemy's data; a kind
// class adds no fields, only its constructor (values and picture) and its
// ChooseAction script. Every one of the 313 kind classes includes this
// header: keep it light.
#pragma once

#include "battle/battle_defs.h"

class CBattle;
class CParty;

inline constexpr int kEnemyWorkSize = 100;

// Entries of `work` with a meaning shared by every script.
inline constexpr int kWorkTarget = 0;      // the chosen target slot
inline constexpr int kWorkTargetRoll = 1;  // the last target roll
inline constexpr int kWorkActionRoll = 2;  // the last action roll

// The passes of an action script: a pass returns true once it has created
// its spell, false when its target slot was empty and the whole decision is
// to be made again with new rolls. The battle never asks with an empty
// front, so the bound only keeps a broken field from hanging the game.
inline constexpr int kMaxScriptPasses = 1000;

template <class Pass>
bool RunScriptPasses(Pass&& pass) {
  for (int i = 0; i < kMaxScriptPasses; ++i) {
    if (pass()) return true;
  }
  return false;
}

class CEnemy {
 public:
  CEnemy();
  virtual ~CEnemy();
  CEnemy(const CEnemy&) = delete;
  CEnemy& operator=(const CEnemy&) = delete;

  // Called once per turn of this enemy: creates exactly one spell through
  // the battle's CreateSpell and, for a one-target spell, writes the
  // battle's targetSlot. The base chooses nothing.
  virtual void ChooseAction();

  CBattle* battle = nullptr;
  CParty* party = nullptr;
  int kind = -1;  // the number the factory made it as
  const char* name = "";
  int level = 0;
  int hp = 0;
  int maxHp = 0;
  int sp = 0;
  int maxSp = 0;
  int attack = 0;
  int defense = 0;
  int magic = 0;
  int spirit = 0;
  int agility = 0;
  int evasion = 0;
  int resist[6] = {100, 100, 100, 100, 100, 100};  // heat, cold, wind, nature, magic, spirit
  int poisonResist = 0;
  int paralysisResist = 0;
  int silenceResist = 0;
  int deathResist = 0;
  int debuffResist = 0;
  int exp = 0;
  int skillPts = 0;
  int dropItem = 0;
  int dropChance = 0;  // out of 1025 rolls: drops when RandomUpTo(1024) is below it
  const char* picture = "";  // the file the kind's constructor loaded
  int image = -1;
  int width = 0;
  int height = 0;
  int work[kEnemyWorkSize] = {};
};
