// Kind 212, the sealed crest's guardian in slot 1 (battle 67), watching its partner in slot 0.
#pragma once

#include "battle/enemy.h"

class CEnemy212 : public CEnemy {
 public:
  explicit CEnemy212(CBattle* battle);
  void ChooseAction() override;
};
