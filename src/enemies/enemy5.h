// Kind 5, a floor-1 enemy: attacks, or slows the whole front.
#pragma once

#include "battle/enemy.h"

class CEnemy5 : public CEnemy {
 public:
  explicit CEnemy5(CBattle* battle);
  void ChooseAction() override;
};
