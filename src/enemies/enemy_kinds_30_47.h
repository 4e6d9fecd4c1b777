// Enemy kinds 30-47: one class each, every one a ladder kind (enemies/ladder_enemy.h)
// listed in the ladder table of enemy_kinds_30_47.cpp.
#pragma once

#include "enemies/ladder_enemy.h"

namespace enemy_kinds_30_47 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_30_47

// Kind 30, a floor-3 enemy: attacks, spell 104 on one member, spell 127 on the first.
class CEnemy30 final : public LadderEnemy<30> { using LadderEnemy::LadderEnemy; };

// Kind 31, a floor-3 enemy: spell 111 on one member or spell 128 on the first.
class CEnemy31 final : public LadderEnemy<31> { using LadderEnemy::LadderEnemy; };

// Kind 32, a floor-3 enemy: spell 115 on one member or spell 129 on the whole front.
class CEnemy32 final : public LadderEnemy<32> { using LadderEnemy::LadderEnemy; };

// Kind 33, a floor-3 enemy: attacks, a spell on itself, or one on its own side.
class CEnemy33 final : public LadderEnemy<33> { using LadderEnemy::LadderEnemy; };

// Kind 34, a floor-3 enemy: spell 104 on one member, or spell 132 while its last target still stands.
class CEnemy34 final : public LadderEnemy<34> { using LadderEnemy::LadderEnemy; };

// Kind 35, a floor-3 enemy: spell 133 on an even target roll.
class CEnemy35 final : public LadderEnemy<35> { using LadderEnemy::LadderEnemy; };

// Kind 36, a floor-4 enemy: plain attacks only.
class CEnemy36 final : public LadderEnemy<36> { using LadderEnemy::LadderEnemy; };

// Kind 37, a floor-4 enemy: attacks, spell 137 on one member, or spell 132 on the whole front.
class CEnemy37 final : public LadderEnemy<37> { using LadderEnemy::LadderEnemy; };

// Kind 38, a floor-4 enemy: attacks, or one of two spells on the whole front.
class CEnemy38 final : public LadderEnemy<38> { using LadderEnemy::LadderEnemy; };

// Kind 39, a floor-4 enemy: spell 142 on the whole front, spell 143 or attacks on one member.
class CEnemy39 final : public LadderEnemy<39> { using LadderEnemy::LadderEnemy; };

// Kind 40, a floor-4 enemy: four spells on one member and one on the whole front.
class CEnemy40 final : public LadderEnemy<40> { using LadderEnemy::LadderEnemy; };

// Kind 41, a floor-4 enemy: kind 36's plain attacks with a stronger row.
class CEnemy41 final : public LadderEnemy<41> { using LadderEnemy::LadderEnemy; };

// Kind 42, a floor-5 enemy: four moves, each on a front-weighted target roll.
class CEnemy42 final : public LadderEnemy<42> { using LadderEnemy::LadderEnemy; };

// Kind 43, a floor-5 enemy: two spells on one member or spell 162 on the whole front.
class CEnemy43 final : public LadderEnemy<43> { using LadderEnemy::LadderEnemy; };

// Kind 44, a floor-5 enemy: attacks or spell 137 on one member.
class CEnemy44 final : public LadderEnemy<44> { using LadderEnemy::LadderEnemy; };

// Kind 45, a floor-5 enemy: attacks or spell 163 on one member, or spell 102 on the whole front.
class CEnemy45 final : public LadderEnemy<45> { using LadderEnemy::LadderEnemy; };

// Kind 46, a floor-5 enemy: spell 164 aimed at the back of the front row, or spell 165 on an even roll.
class CEnemy46 final : public LadderEnemy<46> { using LadderEnemy::LadderEnemy; };

// Kind 47, a floor-5 enemy: spell 143 on one member or spell 142 on the whole front.
class CEnemy47 final : public LadderEnemy<47> { using LadderEnemy::LadderEnemy; };

struct EnemyRowList;
namespace enemy_kinds_30_47 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_30_47
