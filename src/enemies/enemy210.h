// Kind 210, a boss fought alone: an opening move, then two ladders on a ten-turn cycle.
#pragma once

#include "battle/enemy.h"

class CEnemy210 : public CEnemy {
 public:
  explicit CEnemy210(CBattle* battle);
  void ChooseAction() override;
};
