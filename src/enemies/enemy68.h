// Kind 68, the boss of battle 16: its ladder turns harsher below 24,000 hit points.
#pragma once

#include "battle/enemy.h"

class CEnemy68 : public CEnemy {
 public:
  explicit CEnemy68(CBattle* battle);
  void ChooseAction() override;
};
