// Kind 82, the boss of battle 17: one plain ladder.
#pragma once

#include "battle/enemy.h"

class CEnemy82 : public CEnemy {
 public:
  explicit CEnemy82(CBattle* battle);
  void ChooseAction() override;
};
