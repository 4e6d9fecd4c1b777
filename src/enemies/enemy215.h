// Kind 215, kind 213's second follower, summoned into slot 2.
#pragma once

#include "battle/enemy.h"

class CEnemy215 : public CEnemy {
 public:
  explicit CEnemy215(CBattle* battle);
  void ChooseAction() override;
};
