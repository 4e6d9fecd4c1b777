// Kind 51, a floor-6 enemy: three spells, each on the whole front.
#pragma once

#include "battle/enemy.h"

class CEnemy51 : public CEnemy {
 public:
  explicit CEnemy51(CBattle* battle);
  void ChooseAction() override;
};
