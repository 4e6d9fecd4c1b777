// Enemy kinds 0-5: one class each, defined in enemy_kinds_0_5.cpp; a ladder kind
// (enemies/ladder_enemy.h) is a shell listed in the file's ladder table.
#pragma once

#include "battle/enemy.h"
#include "enemies/ladder_enemy.h"

namespace enemy_kinds_0_5 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_0_5

// Kind 0, a floor-1 enemy: drifting cold on the whole front, or a plain attack on the first member.
class CEnemy0 : public CEnemy {
 public:
  explicit CEnemy0(CBattle* battle);
  void ChooseAction() override;
};

// Kind 1, a floor-1 enemy: plain attacks on a front-weighted target.
class CEnemy1 : public CEnemy {
 public:
  explicit CEnemy1(CBattle* battle);
  void ChooseAction() override;
};

// Kind 2, a floor-1 enemy: chooses as kind 1 does.
class CEnemy2 : public CEnemy {
 public:
  explicit CEnemy2(CBattle* battle);
  void ChooseAction() override;
};

// Kind 3, a floor-1 enemy: attacks and tackles the first member.
class CEnemy3 final : public LadderEnemy<3> { using LadderEnemy::LadderEnemy; };

// Kind 4, a floor-1 enemy: attacks, or whirls leaves over the front.
class CEnemy4 final : public LadderEnemy<4> { using LadderEnemy::LadderEnemy; };

// Kind 5, a floor-1 enemy: attacks, or slows the whole front.
class CEnemy5 final : public LadderEnemy<5> { using LadderEnemy::LadderEnemy; };

struct EnemyRowList;
namespace enemy_kinds_0_5 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_0_5
