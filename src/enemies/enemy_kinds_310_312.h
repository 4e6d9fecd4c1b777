// Enemy kinds 310-312: one class each, defined in enemy_kinds_310_312.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 310, the second version of kind 273, met alone on floor 30: its great spells at higher marks.
class CEnemy310 : public CEnemy {
 public:
  explicit CEnemy310(CBattle* battle);
  void ChooseAction() override;
};

// Kind 311, the second version of kind 271, met alone on floor 30: runs its script.
class CEnemy311 : public CEnemy {
 public:
  explicit CEnemy311(CBattle* battle);
  void ChooseAction() override;
};

// Kind 312, the second version of kind 272, met alone on floor 30: runs its script.
class CEnemy312 : public CEnemy {
 public:
  explicit CEnemy312(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_310_312 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_310_312
