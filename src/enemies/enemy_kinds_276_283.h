// Enemy kinds 276-283: one class each, defined in enemy_kinds_276_283.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 276, the second version of kind 211, paired with kind 277 in battle 78: enraged once, with its hit points recomputed.
class CEnemy276 : public CEnemy {
 public:
  explicit CEnemy276(CBattle* battle);
  void ChooseAction() override;
};

// Kind 277, the second version of kind 212, paired with kind 276 in battle 78: enraged once, with its hit points recomputed.
class CEnemy277 : public CEnemy {
 public:
  explicit CEnemy277(CBattle* battle);
  void ChooseAction() override;
};

// Kind 278, a boss of the optional end area that grows with every win over it: its figures come from event state 3013.
class CEnemy278 : public CEnemy {
 public:
  explicit CEnemy278(CBattle* battle);
  void ChooseAction() override;
};

// Kind 279, the second version of kind 210, fought alone: runs its script.
class CEnemy279 : public CEnemy {
 public:
  explicit CEnemy279(CBattle* battle);
  void ChooseAction() override;
};

// Kind 280, the second version of kind 209, fought alone: runs its script.
class CEnemy280 : public CEnemy {
 public:
  explicit CEnemy280(CBattle* battle);
  void ChooseAction() override;
};

// Kind 281, the second version of kind 8, fought alone: runs its script.
class CEnemy281 : public CEnemy {
 public:
  explicit CEnemy281(CBattle* battle);
  void ChooseAction() override;
};

// Kind 282, the second version of kind 108: turns into kind 283 through spell 454 below 100,000,000 hit points.
class CEnemy282 : public CEnemy {
 public:
  explicit CEnemy282(CBattle* battle);
  void ChooseAction() override;
};

// Kind 283, the second version of kind 109, the form kind 282 turns into: runs its script.
class CEnemy283 : public CEnemy {
 public:
  explicit CEnemy283(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_276_283 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_276_283
