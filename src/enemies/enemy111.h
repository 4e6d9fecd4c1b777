// Kind 111, the boss of battle 28: one plain ladder.
#pragma once

#include "battle/enemy.h"

class CEnemy111 : public CEnemy {
 public:
  explicit CEnemy111(CBattle* battle);
  void ChooseAction() override;
};
