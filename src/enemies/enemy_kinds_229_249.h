// Enemy kinds 229-249: one class each, defined in enemy_kinds_229_249.cpp; a ladder kind
// (enemies/ladder_enemy.h) is a shell listed in the file's ladder table.
#pragma once

#include "battle/enemy.h"
#include "enemies/ladder_enemy.h"

namespace enemy_kinds_229_249 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_229_249

// Kind 229, a floor-23 enemy (also on floor 21): attacks, a blow on a member, or a spell on the whole front.
class CEnemy229 final : public LadderEnemy<229> { using LadderEnemy::LadderEnemy; };

// Kind 230, a floor-23 enemy: two spells on a member, the first handing an empty slot on, or three on a whole side.
class CEnemy230 final : public LadderEnemy<230> { using LadderEnemy::LadderEnemy; };

// Kind 231, a floor-23 enemy: four spells, each on a whole side.
class CEnemy231 final : public LadderEnemy<231> { using LadderEnemy::LadderEnemy; };

// Kind 232, a floor-23 enemy: two blows on a member, or a spell at the slot it last rolled.
class CEnemy232 final : public LadderEnemy<232> { using LadderEnemy::LadderEnemy; };

// Kind 233, a floor-23 enemy: one spell on a member, or seven on a whole side.
class CEnemy233 final : public LadderEnemy<233> { using LadderEnemy::LadderEnemy; };

// Kind 234, a floor-24 enemy: two spells on a member, the first handing an empty slot on, or two that leave the target alone.
class CEnemy234 final : public LadderEnemy<234> { using LadderEnemy::LadderEnemy; };

// Kind 235, a floor-24 enemy: two spells that leave the target alone.
class CEnemy235 final : public LadderEnemy<235> { using LadderEnemy::LadderEnemy; };

// Kind 236, a floor-24 enemy: four spells, each on a whole side.
class CEnemy236 final : public LadderEnemy<236> { using LadderEnemy::LadderEnemy; };

// Kind 237, a floor-24 enemy: one move when alone, two while others stand.
class CEnemy237 : public CEnemy {
 public:
  explicit CEnemy237(CBattle* battle);
  void ChooseAction() override;
};

// Kind 238, a floor-24 enemy: attacks, or two spells on the whole front.
class CEnemy238 final : public LadderEnemy<238> { using LadderEnemy::LadderEnemy; };

// Kind 239, a floor-25 enemy: a blow on a member, or a spell at the slot it last rolled.
class CEnemy239 final : public LadderEnemy<239> { using LadderEnemy::LadderEnemy; };

// Kind 240, a floor-25 enemy: four spells, the first after a target roll.
class CEnemy240 final : public LadderEnemy<240> { using LadderEnemy::LadderEnemy; };

// Kind 241, a floor-25 enemy: attacks, or three spells on the whole front.
class CEnemy241 final : public LadderEnemy<241> { using LadderEnemy::LadderEnemy; };

// Kind 242, a floor-25 enemy (also on floors 26 and 27): five spells of its own line.
class CEnemy242 final : public LadderEnemy<242> { using LadderEnemy::LadderEnemy; };

// Kind 243, a floor-25 enemy: two blows on a member, the first handing an empty slot on to the second.
class CEnemy243 final : public LadderEnemy<243> { using LadderEnemy::LadderEnemy; };

// Kind 244, a floor-25 enemy: one move when alone, attacks or a spell while others stand.
class CEnemy244 : public CEnemy {
 public:
  explicit CEnemy244(CBattle* battle);
  void ChooseAction() override;
};

// Kind 245, a floor-26 enemy: a spell on a member, or two on a whole side.
class CEnemy245 final : public LadderEnemy<245> { using LadderEnemy::LadderEnemy; };

// Kind 246, a floor-26 enemy: two blows on a member, or a spell on the whole front.
class CEnemy246 final : public LadderEnemy<246> { using LadderEnemy::LadderEnemy; };

// Kind 247, a floor-26 enemy: a blow on a member, or two spells on a whole side.
class CEnemy247 final : public LadderEnemy<247> { using LadderEnemy::LadderEnemy; };

// Kind 248, a floor-26 enemy: two spells on a member, or a heal with its magic raised.
class CEnemy248 : public CEnemy {
 public:
  explicit CEnemy248(CBattle* battle);
  void ChooseAction() override;
};

// Kind 249, a floor-26 enemy: two poisons after a target roll, or two spells that leave the target alone.
class CEnemy249 final : public LadderEnemy<249> { using LadderEnemy::LadderEnemy; };

struct EnemyRowList;
namespace enemy_kinds_229_249 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_229_249
