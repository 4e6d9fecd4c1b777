// Kind 1, a floor-1 enemy: plain attacks on a front-weighted target.
#pragma once

#include "battle/enemy.h"

class CEnemy1 : public CEnemy {
 public:
  explicit CEnemy1(CBattle* battle);
  void ChooseAction() override;
};
