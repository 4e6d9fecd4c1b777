// Kind 50, a floor-6 enemy: plain attacks and falling blades on one member, or a spell on the whole front.
#pragma once

#include "battle/enemy.h"

class CEnemy50 : public CEnemy {
 public:
  explicit CEnemy50(CBattle* battle);
  void ChooseAction() override;
};
