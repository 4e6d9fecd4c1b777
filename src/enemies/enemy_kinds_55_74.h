// Enemy kinds 55-74: one class each, defined in enemy_kinds_55_74.cpp; a ladder kind
// (enemies/ladder_enemy.h) is a shell listed in the file's ladder table.
#pragma once

#include "battle/enemy.h"
#include "enemies/ladder_enemy.h"

namespace enemy_kinds_55_74 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_55_74

// Kind 55, a floor-7 enemy: spell 111 on one member or spell 128 on the first.
class CEnemy55 final : public LadderEnemy<55> { using LadderEnemy::LadderEnemy; };

// Kind 56, a floor-7 enemy: spell 169 on one member or spell 152 on the whole front.
class CEnemy56 final : public LadderEnemy<56> { using LadderEnemy::LadderEnemy; };

// Kind 57, a floor-7 enemy: two spells, each drawing an even target roll.
class CEnemy57 final : public LadderEnemy<57> { using LadderEnemy::LadderEnemy; };

// Kind 58, a floor-7 enemy: four moves on a front-weighted target roll.
class CEnemy58 final : public LadderEnemy<58> { using LadderEnemy::LadderEnemy; };

// Kind 59, a floor-7 enemy: spells 104 and 160 on a front-weighted target roll.
class CEnemy59 final : public LadderEnemy<59> { using LadderEnemy::LadderEnemy; };

// Kind 60, a floor-7 enemy: two spells on the whole front, never aiming.
class CEnemy60 final : public LadderEnemy<60> { using LadderEnemy::LadderEnemy; };

// Kind 61, a floor-8 enemy: spell 114 on one member or two on the whole front.
class CEnemy61 final : public LadderEnemy<61> { using LadderEnemy::LadderEnemy; };

// Kind 62, a floor-8 enemy: two spells on the whole front.
class CEnemy62 final : public LadderEnemy<62> { using LadderEnemy::LadderEnemy; };

// Kind 63, a floor-8 enemy: attacks or spell 111 on one member.
class CEnemy63 final : public LadderEnemy<63> { using LadderEnemy::LadderEnemy; };

// Kind 64, a floor-8 enemy: attacks, spell 161 on one member, or spell 150 on the whole front.
class CEnemy64 final : public LadderEnemy<64> { using LadderEnemy::LadderEnemy; };

// Kind 65, a floor-8 enemy: spell 133 on one member or spell 178 on the whole front.
class CEnemy65 final : public LadderEnemy<65> { using LadderEnemy::LadderEnemy; };

// Kind 66, a floor-8 enemy: two spells on an even target roll.
class CEnemy66 final : public LadderEnemy<66> { using LadderEnemy::LadderEnemy; };

// Kind 67, a floor-8 enemy: attacks or spell 180 on the whole front.
class CEnemy67 final : public LadderEnemy<67> { using LadderEnemy::LadderEnemy; };

// Kind 68, the boss of battle 16: its ladder turns harsher below 24,000 hit points.
class CEnemy68 : public CEnemy {
 public:
  explicit CEnemy68(CBattle* battle);
  void ChooseAction() override;
};

// Kind 69, a floor-9 enemy: attacks or spell 104 on one member.
class CEnemy69 final : public LadderEnemy<69> { using LadderEnemy::LadderEnemy; };

// Kind 70, a floor-9 enemy: attacks or spell 302 on one member.
class CEnemy70 final : public LadderEnemy<70> { using LadderEnemy::LadderEnemy; };

// Kind 71, a floor-9 enemy: four moves on a front-weighted target roll.
class CEnemy71 final : public LadderEnemy<71> { using LadderEnemy::LadderEnemy; };

// Kind 72, a floor-9 enemy: plain attacks only.
class CEnemy72 final : public LadderEnemy<72> { using LadderEnemy::LadderEnemy; };

// Kind 73, a floor-9 enemy: spell 104 on one member, or two spells while its last target still stands.
class CEnemy73 final : public LadderEnemy<73> { using LadderEnemy::LadderEnemy; };

// Kind 74, a floor-9 enemy: attacks, a spell on itself, or one on its own side.
class CEnemy74 final : public LadderEnemy<74> { using LadderEnemy::LadderEnemy; };

struct EnemyRowList;
namespace enemy_kinds_55_74 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_55_74
