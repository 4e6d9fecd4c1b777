// Enemy kinds 130-149: one class each, defined in enemy_kinds_130_149.cpp; a ladder kind
// (enemies/ladder_enemy.h) is a shell listed in the file's ladder table.
#pragma once

#include "battle/enemy.h"
#include "enemies/ladder_enemy.h"

namespace enemy_kinds_130_149 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_130_149

// Kind 130, a floor-15 enemy: four moves on a (45, 80, 95) target roll, or spell 333 on the whole front.
class CEnemy130 final : public LadderEnemy<130> { using LadderEnemy::LadderEnemy; };

// Kind 131, a floor-15 enemy: three spells on the whole front.
class CEnemy131 final : public LadderEnemy<131> { using LadderEnemy::LadderEnemy; };

// Kind 132, a floor-15 enemy: attacks or spell 302 on one member, or spell 303 on the whole front.
class CEnemy132 final : public LadderEnemy<132> { using LadderEnemy::LadderEnemy; };

// Kind 133, a floor-15 enemy: spell 354 when it stands alone, else two spells on the whole front.
class CEnemy133 : public CEnemy {
 public:
  explicit CEnemy133(CBattle* battle);
  void ChooseAction() override;
};

// Kind 134, a floor-15 enemy: spell 128 on one member, or two spells while its last target still stands.
class CEnemy134 final : public LadderEnemy<134> { using LadderEnemy::LadderEnemy; };

// Kind 135, a floor-15 enemy: spell 347 on its first pass, then attacks falling through to spell 104.
class CEnemy135 : public CEnemy {
 public:
  explicit CEnemy135(CBattle* battle);
  void ChooseAction() override;
};

// Kind 136, a floor-16 enemy: four spells on the whole front.
class CEnemy136 final : public LadderEnemy<136> { using LadderEnemy::LadderEnemy; };

// Kind 137, a floor-16 enemy: three spells on the whole front.
class CEnemy137 final : public LadderEnemy<137> { using LadderEnemy::LadderEnemy; };

// Kind 138, a floor-16 enemy: five spells on the whole front.
class CEnemy138 final : public LadderEnemy<138> { using LadderEnemy::LadderEnemy; };

// Kind 139, a floor-16 enemy: attacks and spell 161 aimed at the back of the front row, or spell 150.
class CEnemy139 final : public LadderEnemy<139> { using LadderEnemy::LadderEnemy; };

// Kind 140, a floor-16 enemy: spell 346 when alone; spell 158 resolved with a greater magic.
class CEnemy140 : public CEnemy {
 public:
  explicit CEnemy140(CBattle* battle);
  void ChooseAction() override;
};

// Kind 141, a floor-16 enemy: spells 162, 167 and 349 in turn.
class CEnemy141 : public CEnemy {
 public:
  explicit CEnemy141(CBattle* battle);
  void ChooseAction() override;
};

// Kind 142, a floor-16 enemy: attacks on a (45, 80, 95) target roll or spell 180 on the whole front.
class CEnemy142 final : public LadderEnemy<142> { using LadderEnemy::LadderEnemy; };

// Kind 143, a floor-17 enemy: spell 169 on one member or two spells on the whole front.
class CEnemy143 final : public LadderEnemy<143> { using LadderEnemy::LadderEnemy; };

// Kind 144, a floor-17 enemy: three moves on a (45, 80, 95) target roll, the first falling through.
class CEnemy144 final : public LadderEnemy<144> { using LadderEnemy::LadderEnemy; };

// Kind 145, a floor-17 enemy: two spells on an even target roll.
class CEnemy145 final : public LadderEnemy<145> { using LadderEnemy::LadderEnemy; };

// Kind 146, a floor-17 enemy: an opening, spell 350 when alone, else its ladder.
class CEnemy146 : public CEnemy {
 public:
  explicit CEnemy146(CBattle* battle);
  void ChooseAction() override;
};

// Kind 147, a floor-17 enemy: attacks or spell 302 on one member, or two spells on the whole front.
class CEnemy147 final : public LadderEnemy<147> { using LadderEnemy::LadderEnemy; };

// Kind 148, a floor-17 enemy: one of six element spells on a six-way roll.
class CEnemy148 final : public LadderEnemy<148> { using LadderEnemy::LadderEnemy; };

// Kind 149, a floor-17 enemy: spell 133 falling through to spell 320, or two spells on the whole front.
class CEnemy149 final : public LadderEnemy<149> { using LadderEnemy::LadderEnemy; };

struct EnemyRowList;
namespace enemy_kinds_130_149 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_130_149
