// Kind 7, the boss of battle 2: heals itself once below a third of its hit points.
#pragma once

#include "battle/enemy.h"

class CEnemy7 : public CEnemy {
 public:
  explicit CEnemy7(CBattle* battle);
  void ChooseAction() override;
};
