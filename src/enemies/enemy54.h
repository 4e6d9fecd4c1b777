// Kind 54, a floor-6 enemy: plain attacks only.
#pragma once

#include "battle/enemy.h"

class CEnemy54 : public CEnemy {
 public:
  explicit CEnemy54(CBattle* battle);
  void ChooseAction() override;
};
