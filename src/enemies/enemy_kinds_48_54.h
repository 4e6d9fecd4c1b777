// Enemy kinds 48-54: one class each, every one a ladder kind (enemies/ladder_enemy.h)
// listed in the ladder table of enemy_kinds_48_54.cpp.
#pragma once

#include "enemies/ladder_enemy.h"

namespace enemy_kinds_48_54 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_48_54

// Kind 48, the boss of battles 14 and 15 (with three of kind 49 beside it): one plain ladder.
class CEnemy48 final : public LadderEnemy<48> { using LadderEnemy::LadderEnemy; };

// Kind 49, a floor-6 enemy that also guards kind 48 in battle 15: plain attacks only.
class CEnemy49 final : public LadderEnemy<49> { using LadderEnemy::LadderEnemy; };

// Kind 50, a floor-6 enemy: plain attacks and falling blades on one member, or a spell on the whole front.
class CEnemy50 final : public LadderEnemy<50> { using LadderEnemy::LadderEnemy; };

// Kind 51, a floor-6 enemy: three spells, each on the whole front.
class CEnemy51 final : public LadderEnemy<51> { using LadderEnemy::LadderEnemy; };

// Kind 52, a floor-6 enemy: a spell on one member or two on the whole front.
class CEnemy52 final : public LadderEnemy<52> { using LadderEnemy::LadderEnemy; };

// Kind 53, a floor-6 enemy: a spell on one member or one on the whole front.
class CEnemy53 final : public LadderEnemy<53> { using LadderEnemy::LadderEnemy; };

// Kind 54, a floor-6 enemy: plain attacks only.
class CEnemy54 final : public LadderEnemy<54> { using LadderEnemy::LadderEnemy; };

struct EnemyRowList;
namespace enemy_kinds_48_54 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_48_54
