// Kind 2, a floor-1 enemy: chooses as kind 1 does.
#pragma once

#include "battle/enemy.h"

class CEnemy2 : public CEnemy {
 public:
  explicit CEnemy2(CBattle* battle);
  void ChooseAction() override;
};
