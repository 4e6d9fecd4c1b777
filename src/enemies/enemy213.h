// Kind 213, Ivrelle's second version: five phases, calling its three followers one by one.
#pragma once

#include "battle/enemy.h"

class CEnemy213 : public CEnemy {
 public:
  explicit CEnemy213(CBattle* battle);
  void ChooseAction() override;
};
