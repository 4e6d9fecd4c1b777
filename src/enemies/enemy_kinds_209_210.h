// Enemy kinds 209-210: one class each, defined in enemy_kinds_209_210.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 209, a boss fought alone: a self-spell every fourth turn, its last resort below 480,000 hit points.
class CEnemy209 : public CEnemy {
 public:
  explicit CEnemy209(CBattle* battle);
  void ChooseAction() override;
};

// Kind 210, a boss fought alone: an opening move, then two ladders on a ten-turn cycle.
class CEnemy210 : public CEnemy {
 public:
  explicit CEnemy210(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_209_210 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_209_210
