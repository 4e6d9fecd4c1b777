// Kind 3, a floor-1 enemy: attacks and tackles the first member.
#pragma once

#include "battle/enemy.h"

class CEnemy3 : public CEnemy {
 public:
  explicit CEnemy3(CBattle* battle);
  void ChooseAction() override;
};
