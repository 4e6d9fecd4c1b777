// Enemy kinds 213-216: one class each, defined in enemy_kinds_213_216.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 213, Ivrelle's second version: five phases, calling its three followers one by one.
class CEnemy213 : public CEnemy {
 public:
  explicit CEnemy213(CBattle* battle);
  void ChooseAction() override;
};

// Kind 214, kind 213's first follower, summoned into slot 1.
class CEnemy214 : public CEnemy {
 public:
  explicit CEnemy214(CBattle* battle);
  void ChooseAction() override;
};

// Kind 215, kind 213's second follower, summoned into slot 2.
class CEnemy215 : public CEnemy {
 public:
  explicit CEnemy215(CBattle* battle);
  void ChooseAction() override;
};

// Kind 216, kind 213's third follower, summoned into slot 3: a guard it lowers in three steps.
class CEnemy216 : public CEnemy {
 public:
  explicit CEnemy216(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_213_216 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_213_216
