// Kind 4, a floor-1 enemy: attacks, or whirls leaves over the front.
#pragma once

#include "battle/enemy.h"

class CEnemy4 : public CEnemy {
 public:
  explicit CEnemy4(CBattle* battle);
  void ChooseAction() override;
};
