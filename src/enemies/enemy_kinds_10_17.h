// Enemy kinds 10-17: one class each, every one a ladder kind (enemies/ladder_enemy.h)
// listed in the ladder table of enemy_kinds_10_17.cpp.
#pragma once

#include "enemies/ladder_enemy.h"

namespace enemy_kinds_10_17 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_10_17

// Kind 10, a floor-2 enemy: plain attacks only.
class CEnemy10 final : public LadderEnemy<10> { using LadderEnemy::LadderEnemy; };

// Kind 11, a floor-2 enemy: attacks, or spell 111 on the first member.
class CEnemy11 final : public LadderEnemy<11> { using LadderEnemy::LadderEnemy; };

// Kind 12, a floor-2 enemy: attacks, or spell 104 on the first member.
class CEnemy12 final : public LadderEnemy<12> { using LadderEnemy::LadderEnemy; };

// Kind 13, a floor-2 enemy: attacks, or spell 112 on the whole front.
class CEnemy13 final : public LadderEnemy<13> { using LadderEnemy::LadderEnemy; };

// Kind 14, a floor-2 enemy: two spells on the whole front.
class CEnemy14 final : public LadderEnemy<14> { using LadderEnemy::LadderEnemy; };

// Kind 15, a floor-2 enemy: attacks, or spell 114 on an even target roll.
class CEnemy15 final : public LadderEnemy<15> { using LadderEnemy::LadderEnemy; };

// Kind 16, a floor-2 enemy: attacks, or spell 104 on a (40, 70, 90) target roll.
class CEnemy16 final : public LadderEnemy<16> { using LadderEnemy::LadderEnemy; };

// Kind 17, a floor-2 enemy: spell 114 on an even target roll.
class CEnemy17 final : public LadderEnemy<17> { using LadderEnemy::LadderEnemy; };

struct EnemyRowList;
namespace enemy_kinds_10_17 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_10_17
