// Kind 49, a floor-6 enemy that also guards kind 48 in battle 15: plain attacks only.
#pragma once

#include "battle/enemy.h"

class CEnemy49 : public CEnemy {
 public:
  explicit CEnemy49(CBattle* battle);
  void ChooseAction() override;
};
