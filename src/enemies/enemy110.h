// Kind 110, the boss of battle 19: kind 107's cycle with a stronger row.
#pragma once

#include "battle/enemy.h"

class CEnemy110 : public CEnemy {
 public:
  explicit CEnemy110(CBattle* battle);
  void ChooseAction() override;
};
