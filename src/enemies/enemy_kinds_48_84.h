// Enemy kinds 48-84: one class each, defined in enemy_kinds_48_84.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 48, the boss of battles 14 and 15 (with three of kind 49 beside it): one plain ladder.
class CEnemy48 : public CEnemy {
 public:
  explicit CEnemy48(CBattle* battle);
  void ChooseAction() override;
};

// Kind 68, the boss of battle 16: its ladder turns harsher below 24,000 hit points.
class CEnemy68 : public CEnemy {
 public:
  explicit CEnemy68(CBattle* battle);
  void ChooseAction() override;
};

// Kind 82, the boss of battle 17: one plain ladder.
class CEnemy82 : public CEnemy {
 public:
  explicit CEnemy82(CBattle* battle);
  void ChooseAction() override;
};

// Kind 84, the boss of battle 24: plain attacks or a spell on the whole front.
class CEnemy84 : public CEnemy {
 public:
  explicit CEnemy84(CBattle* battle);
  void ChooseAction() override;
};
