// Enemy kinds 217-228: one class each, defined in enemy_kinds_217_228.cpp; a ladder kind
// (enemies/ladder_enemy.h) is a shell listed in the file's ladder table.
#pragma once

#include "battle/enemy.h"
#include "enemies/ladder_enemy.h"

namespace enemy_kinds_217_228 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_217_228

// Kind 217, a floor-21 enemy: two poisons on a front-weighted member, or a spell on the whole front.
class CEnemy217 final : public LadderEnemy<217> { using LadderEnemy::LadderEnemy; };

// Kind 218, a floor-21 enemy: an opening spell, then attacks, a blow or a spell on the whole front.
class CEnemy218 : public CEnemy {
 public:
  explicit CEnemy218(CBattle* battle);
  void ChooseAction() override;
};

// Kind 219, a floor-21 enemy: two blows on a member, or a spell at the slot it last rolled.
class CEnemy219 final : public LadderEnemy<219> { using LadderEnemy::LadderEnemy; };

// Kind 220, a floor-21 enemy: two spells on a member, or a heal with its magic raised.
class CEnemy220 : public CEnemy {
 public:
  explicit CEnemy220(CBattle* battle);
  void ChooseAction() override;
};

// Kind 221, a floor-21 enemy: attacks, a spell on a member or one on the whole front.
class CEnemy221 final : public LadderEnemy<221> { using LadderEnemy::LadderEnemy; };

// Kind 222, a floor-21 enemy: two blows on a member, the first handing an empty slot on to the second.
class CEnemy222 final : public LadderEnemy<222> { using LadderEnemy::LadderEnemy; };

// Kind 223, a floor-22 enemy: attacks, two spells on a member, or one on the whole front.
class CEnemy223 final : public LadderEnemy<223> { using LadderEnemy::LadderEnemy; };

// Kind 224, a floor-22 enemy: attacks, a spell on a member, or two on the whole front.
class CEnemy224 final : public LadderEnemy<224> { using LadderEnemy::LadderEnemy; };

// Kind 225, a floor-22 enemy: three blows on a member, or one at the slot it last rolled.
class CEnemy225 final : public LadderEnemy<225> { using LadderEnemy::LadderEnemy; };

// Kind 226, a floor-22 enemy: a spell on a member, or three that leave the target alone.
class CEnemy226 final : public LadderEnemy<226> { using LadderEnemy::LadderEnemy; };

// Kind 227, a floor-22 enemy: three moves, each on a front-weighted member.
class CEnemy227 final : public LadderEnemy<227> { using LadderEnemy::LadderEnemy; };

// Kind 228, a floor-22 enemy (also on floors 23 and 24): an opening spell, then heals only.
class CEnemy228 : public CEnemy {
 public:
  explicit CEnemy228(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_217_228 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_217_228
