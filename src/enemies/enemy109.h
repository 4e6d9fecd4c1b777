// Kind 109, what kind 108 turns into: ladder turns between two charge phases.
#pragma once

#include "battle/enemy.h"

class CEnemy109 : public CEnemy {
 public:
  explicit CEnemy109(CBattle* battle);
  void ChooseAction() override;
};
