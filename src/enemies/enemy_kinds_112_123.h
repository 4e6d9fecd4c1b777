// Enemy kinds 112-123: one class each, every one a ladder kind (enemies/ladder_enemy.h)
// listed in the ladder table of enemy_kinds_112_123.cpp.
#pragma once

#include "enemies/ladder_enemy.h"

namespace enemy_kinds_112_123 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_112_123

// Kind 112, a floor-13 enemy: two spells on an even target roll.
class CEnemy112 final : public LadderEnemy<112> { using LadderEnemy::LadderEnemy; };

// Kind 113, a floor-13 enemy: floor 11's three blows on a (45, 80, 95) target roll.
class CEnemy113 final : public LadderEnemy<113> { using LadderEnemy::LadderEnemy; };

// Kind 114, a floor-13 enemy: spell 111 on one member or spell 128 on the first.
class CEnemy114 final : public LadderEnemy<114> { using LadderEnemy::LadderEnemy; };

// Kind 115, a floor-13 enemy: attacks or spell 163 on one member, or two spells on the whole front.
class CEnemy115 final : public LadderEnemy<115> { using LadderEnemy::LadderEnemy; };

// Kind 116, a floor-13 enemy: spell 161 on one member or spell 162 on the whole front.
class CEnemy116 final : public LadderEnemy<116> { using LadderEnemy::LadderEnemy; };

// Kind 117, a floor-13 enemy: three spells on the whole front.
class CEnemy117 final : public LadderEnemy<117> { using LadderEnemy::LadderEnemy; };

// Kind 118, a floor-14 enemy: plain attacks only.
class CEnemy118 final : public LadderEnemy<118> { using LadderEnemy::LadderEnemy; };

// Kind 119, a floor-14 enemy: three spells on the whole front.
class CEnemy119 final : public LadderEnemy<119> { using LadderEnemy::LadderEnemy; };

// Kind 120, a floor-14 enemy: attacks or spell 104 on one member.
class CEnemy120 final : public LadderEnemy<120> { using LadderEnemy::LadderEnemy; };

// Kind 121, a floor-14 enemy: plain attacks only.
class CEnemy121 final : public LadderEnemy<121> { using LadderEnemy::LadderEnemy; };

// Kind 122, a floor-14 enemy: three spells on the whole front, writing slot 0.
class CEnemy122 final : public LadderEnemy<122> { using LadderEnemy::LadderEnemy; };

// Kind 123, a floor-14 enemy: attacks or spell 169 on one member, or spell 333 on the whole front.
class CEnemy123 final : public LadderEnemy<123> { using LadderEnemy::LadderEnemy; };

struct EnemyRowList;
namespace enemy_kinds_112_123 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_112_123
