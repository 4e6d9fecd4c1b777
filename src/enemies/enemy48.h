// Kind 48, the boss of battles 14 and 15 (with three of kind 49 beside it): one plain ladder.
#pragma once

#include "battle/enemy.h"

class CEnemy48 : public CEnemy {
 public:
  explicit CEnemy48(CBattle* battle);
  void ChooseAction() override;
};
