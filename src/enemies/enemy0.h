// Kind 0, a floor-1 enemy: drifting cold on the whole front, or a plain attack on the first member.
#pragma once

#include "battle/enemy.h"

class CEnemy0 : public CEnemy {
 public:
  explicit CEnemy0(CBattle* battle);
  void ChooseAction() override;
};
