// Kind 108, the boss of battle 27: a plain ladder until its hit points fall below 1,000,000, then the change into kind 109.
#pragma once

#include "battle/enemy.h"

class CEnemy108 : public CEnemy {
 public:
  explicit CEnemy108(CBattle* battle);
  void ChooseAction() override;
};
