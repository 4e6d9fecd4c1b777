// Kind 107, the boss of battle 26: a fixed cycle of four moves.
#pragma once

#include "battle/enemy.h"

class CEnemy107 : public CEnemy {
 public:
  explicit CEnemy107(CBattle* battle);
  void ChooseAction() override;
};
