// Kind 214, kind 213's first follower, summoned into slot 1.
#pragma once

#include "battle/enemy.h"

class CEnemy214 : public CEnemy {
 public:
  explicit CEnemy214(CBattle* battle);
  void ChooseAction() override;
};
