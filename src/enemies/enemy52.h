// Kind 52, a floor-6 enemy: a spell on one member or two on the whole front.
#pragma once

#include "battle/enemy.h"

class CEnemy52 : public CEnemy {
 public:
  explicit CEnemy52(CBattle* battle);
  void ChooseAction() override;
};
