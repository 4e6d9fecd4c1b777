// Kind 211, the sealed crest's guardian in slot 0 (battle 67), watching its partner in slot 1.
#pragma once

#include "battle/enemy.h"

class CEnemy211 : public CEnemy {
 public:
  explicit CEnemy211(CBattle* battle);
  void ChooseAction() override;
};
