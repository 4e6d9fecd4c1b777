// Enemy kinds 6-9: one class each, defined in enemy_kinds_6_9.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 6, the boss of battle 1: a second phase below six tenths of its hit points.
class CEnemy6 : public CEnemy {
 public:
  explicit CEnemy6(CBattle* battle);
  void ChooseAction() override;
};

// Kind 7, the boss of battle 2: heals itself once below a third of its hit points.
class CEnemy7 : public CEnemy {
 public:
  explicit CEnemy7(CBattle* battle);
  void ChooseAction() override;
};

// Kind 8, the boss of battle 3: opens with spell 319, spell 318 alone once worn down.
class CEnemy8 : public CEnemy {
 public:
  explicit CEnemy8(CBattle* battle);
  void ChooseAction() override;
};

// Kind 9, the boss of battle 4: a second phase below four tenths of its hit points.
class CEnemy9 : public CEnemy {
 public:
  explicit CEnemy9(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_6_9 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_6_9
