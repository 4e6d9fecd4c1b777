// Kind 8, the boss of battle 3: opens with spell 319, spell 318 alone once worn down.
#pragma once

#include "battle/enemy.h"

class CEnemy8 : public CEnemy {
 public:
  explicit CEnemy8(CBattle* battle);
  void ChooseAction() override;
};
