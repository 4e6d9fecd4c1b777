// Kind 84, the boss of battle 24: plain attacks or a spell on the whole front.
#pragma once

#include "battle/enemy.h"

class CEnemy84 : public CEnemy {
 public:
  explicit CEnemy84(CBattle* battle);
  void ChooseAction() override;
};
