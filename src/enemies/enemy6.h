// Kind 6, the boss of battle 1: a second phase below six tenths of its hit points.
#pragma once

#include "battle/enemy.h"

class CEnemy6 : public CEnemy {
 public:
  explicit CEnemy6(CBattle* battle);
  void ChooseAction() override;
};
