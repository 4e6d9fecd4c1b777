// Kind 53, a floor-6 enemy: a spell on one member or one on the whole front.
#pragma once

#include "battle/enemy.h"

class CEnemy53 : public CEnemy {
 public:
  explicit CEnemy53(CBattle* battle);
  void ChooseAction() override;
};
