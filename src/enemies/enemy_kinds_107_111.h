// Enemy kinds 107-111: one class each, defined in enemy_kinds_107_111.cpp; a ladder kind
// (enemies/ladder_enemy.h) is a shell listed in the file's ladder table.
#pragma once

#include "battle/enemy.h"
#include "enemies/ladder_enemy.h"

namespace enemy_kinds_107_111 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_107_111

// Kind 107, the boss of battle 26: a fixed cycle of four moves.
class CEnemy107 : public CEnemy {
 public:
  explicit CEnemy107(CBattle* battle);
  void ChooseAction() override;
};

// Kind 108, the boss of battle 27: a plain ladder until its hit points fall below 1,000,000, then the change into kind 109.
class CEnemy108 : public CEnemy {
 public:
  explicit CEnemy108(CBattle* battle);
  void ChooseAction() override;
};

// Kind 109, what kind 108 turns into: ladder turns between two charge phases.
class CEnemy109 : public CEnemy {
 public:
  explicit CEnemy109(CBattle* battle);
  void ChooseAction() override;
};

// Kind 110, the boss of battle 19: kind 107's cycle with a stronger row.
class CEnemy110 : public CEnemy {
 public:
  explicit CEnemy110(CBattle* battle);
  void ChooseAction() override;
};

// Kind 111, the boss of battle 28: one plain ladder.
class CEnemy111 final : public LadderEnemy<111> { using LadderEnemy::LadderEnemy; };

struct EnemyRowList;
namespace enemy_kinds_107_111 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_107_111
