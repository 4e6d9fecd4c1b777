// Kind 9, the boss of battle 4: a second phase below four tenths of its hit points.
#pragma once

#include "battle/enemy.h"

class CEnemy9 : public CEnemy {
 public:
  explicit CEnemy9(CBattle* battle);
  void ChooseAction() override;
};
