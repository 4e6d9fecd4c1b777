// Kind 209, a boss fought alone: a self-spell every fourth turn, its last resort below 480,000 hit points.
#pragma once

#include "battle/enemy.h"

class CEnemy209 : public CEnemy {
 public:
  explicit CEnemy209(CBattle* battle);
  void ChooseAction() override;
};
