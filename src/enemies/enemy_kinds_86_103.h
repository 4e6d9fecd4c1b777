// Enemy kinds 86-103: one class each, every one a ladder kind (enemies/ladder_enemy.h)
// listed in the ladder table of enemy_kinds_86_103.cpp.
#pragma once

#include "enemies/ladder_enemy.h"

namespace enemy_kinds_86_103 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_86_103

// Kind 86, a floor-10 enemy: spell 133 on an even target roll or two spells on the whole front.
class CEnemy86 final : public LadderEnemy<86> { using LadderEnemy::LadderEnemy; };

// Kind 87, a floor-10 enemy: plain attacks only.
class CEnemy87 final : public LadderEnemy<87> { using LadderEnemy::LadderEnemy; };

// Kind 88, a floor-10 enemy: attacks or spell 104 on one member.
class CEnemy88 final : public LadderEnemy<88> { using LadderEnemy::LadderEnemy; };

// Kind 89, a floor-10 enemy: plain attacks only.
class CEnemy89 final : public LadderEnemy<89> { using LadderEnemy::LadderEnemy; };

// Kind 90, a floor-10 enemy: two spells on one member or spell 152 on the whole front.
class CEnemy90 final : public LadderEnemy<90> { using LadderEnemy::LadderEnemy; };

// Kind 91, a floor-10 enemy: attacks, spell 104 on one member, or spell 199 on the whole front.
class CEnemy91 final : public LadderEnemy<91> { using LadderEnemy::LadderEnemy; };

// Kind 92, a floor-11 enemy: three blows on a (45, 80, 95) target roll.
class CEnemy92 final : public LadderEnemy<92> { using LadderEnemy::LadderEnemy; };

// Kind 93, a floor-11 enemy: two spells on the whole front, never aiming.
class CEnemy93 final : public LadderEnemy<93> { using LadderEnemy::LadderEnemy; };

// Kind 94, a floor-11 enemy: kind 90's script with spell 154 in place of 152.
class CEnemy94 final : public LadderEnemy<94> { using LadderEnemy::LadderEnemy; };

// Kind 95, a floor-11 enemy: kind 91's script.
class CEnemy95 final : public LadderEnemy<95> { using LadderEnemy::LadderEnemy; };

// Kind 96, a floor-11 enemy: attacks on a (45, 80, 95) target roll or spell 180 on the whole front.
class CEnemy96 final : public LadderEnemy<96> { using LadderEnemy::LadderEnemy; };

// Kind 97, a floor-11 enemy: spell 179 on the first member, spell 165 on one, or spell 112 on the whole front.
class CEnemy97 final : public LadderEnemy<97> { using LadderEnemy::LadderEnemy; };

// Kind 98, a floor-12 enemy: three spells on the whole front.
class CEnemy98 final : public LadderEnemy<98> { using LadderEnemy::LadderEnemy; };

// Kind 99, a floor-12 enemy: attacks or spell 137 on one member, or spell 132 on the whole front.
class CEnemy99 final : public LadderEnemy<99> { using LadderEnemy::LadderEnemy; };

// Kind 100, a floor-12 enemy: three moves on a front-weighted target roll.
class CEnemy100 final : public LadderEnemy<100> { using LadderEnemy::LadderEnemy; };

// Kind 101, a floor-12 enemy: attacks, spell 303 on the whole front, or spell 302 on the first member.
class CEnemy101 final : public LadderEnemy<101> { using LadderEnemy::LadderEnemy; };

// Kind 102, a floor-12 enemy: plain attacks only.
class CEnemy102 final : public LadderEnemy<102> { using LadderEnemy::LadderEnemy; };

// Kind 103, a floor-12 enemy: kind 91's script.
class CEnemy103 final : public LadderEnemy<103> { using LadderEnemy::LadderEnemy; };

struct EnemyRowList;
namespace enemy_kinds_86_103 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_86_103
