// Enemy kinds 104-106: one class each, defined in enemy_kinds_104_106.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 104, the leader of battle 22 in slot 0: breaks the trio's lowered stats and strikes after its charge.
class CEnemy104 : public CEnemy {
 public:
  explicit CEnemy104(CBattle* battle);
  void ChooseAction() override;
};

// Kind 105, battle 22's boss in slot 1: tends slots 0 and 2 and strikes after its charge.
class CEnemy105 : public CEnemy {
 public:
  explicit CEnemy105(CBattle* battle);
  void ChooseAction() override;
};

// Kind 106, battle 22's boss in slot 2: spell 196 on every eighth pass and one charge at low hit points.
class CEnemy106 : public CEnemy {
 public:
  explicit CEnemy106(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_104_106 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_104_106
