// Kind 216, kind 213's third follower, summoned into slot 3: a guard it lowers in three steps.
#pragma once

#include "battle/enemy.h"

class CEnemy216 : public CEnemy {
 public:
  explicit CEnemy216(CBattle* battle);
  void ChooseAction() override;
};
