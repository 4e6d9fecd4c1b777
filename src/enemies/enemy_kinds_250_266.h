// Enemy kinds 250-266: one class each, defined in enemy_kinds_250_266.cpp; a ladder kind
// (enemies/ladder_enemy.h) is a shell listed in the file's ladder table.
#pragma once

#include "battle/enemy.h"
#include "enemies/ladder_enemy.h"

namespace enemy_kinds_250_266 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_250_266

// Kind 250, a floor-27 enemy: a spell on the whole front, or a blow on a member.
class CEnemy250 final : public LadderEnemy<250> { using LadderEnemy::LadderEnemy; };

// Kind 251, a floor-27 enemy: a spell on a member, or four on a whole side.
class CEnemy251 final : public LadderEnemy<251> { using LadderEnemy::LadderEnemy; };

// Kind 252, a floor-27 enemy: two spells on a member, or two on a whole side.
class CEnemy252 final : public LadderEnemy<252> { using LadderEnemy::LadderEnemy; };

// Kind 253, a floor-27 enemy: three blows on a member, the first handing an empty slot on, or a spell at the slot it last rolled.
class CEnemy253 final : public LadderEnemy<253> { using LadderEnemy::LadderEnemy; };

// Kind 254, a floor-27 enemy: five spells, each on a whole side.
class CEnemy254 final : public LadderEnemy<254> { using LadderEnemy::LadderEnemy; };

// Kind 255, a floor-28 enemy: two spells on a member, three on a whole side, or a heal with its magic raised.
class CEnemy255 : public CEnemy {
 public:
  explicit CEnemy255(CBattle* battle);
  void ChooseAction() override;
};

// Kind 256, a floor-28 enemy (also on floor 29): two spells of its own line.
class CEnemy256 final : public LadderEnemy<256> { using LadderEnemy::LadderEnemy; };

// Kind 257, a floor-28 enemy: a blow on a member, or spells that leave the target alone.
class CEnemy257 final : public LadderEnemy<257> { using LadderEnemy::LadderEnemy; };

// Kind 258, a floor-28 enemy: five spells that leave the target alone.
class CEnemy258 final : public LadderEnemy<258> { using LadderEnemy::LadderEnemy; };

// Kind 259, a floor-28 enemy: two blows on a member, or a spell on the whole front.
class CEnemy259 final : public LadderEnemy<259> { using LadderEnemy::LadderEnemy; };

// Kind 260, a floor-28 enemy: a blow on a member, or four spells on the whole front.
class CEnemy260 final : public LadderEnemy<260> { using LadderEnemy::LadderEnemy; };

// Kind 261, a floor-29 enemy: a spell on a member, or four on a whole side.
class CEnemy261 final : public LadderEnemy<261> { using LadderEnemy::LadderEnemy; };

// Kind 262, a floor-29 enemy: two spells on a member, or two on a whole side.
class CEnemy262 final : public LadderEnemy<262> { using LadderEnemy::LadderEnemy; };

// Kind 263, a floor-29 enemy: two blows on a member, or a spell on the whole front.
class CEnemy263 final : public LadderEnemy<263> { using LadderEnemy::LadderEnemy; };

// Kind 264, a floor-29 enemy: a spell on a member, or four on a whole side.
class CEnemy264 final : public LadderEnemy<264> { using LadderEnemy::LadderEnemy; };

// Kind 265, a floor-29 enemy: two blows on a member, or three spells on the whole front.
class CEnemy265 final : public LadderEnemy<265> { using LadderEnemy::LadderEnemy; };

// Kind 266, a floor-29 enemy: five spells, each on a whole side.
class CEnemy266 final : public LadderEnemy<266> { using LadderEnemy::LadderEnemy; };

struct EnemyRowList;
namespace enemy_kinds_250_266 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_250_266
