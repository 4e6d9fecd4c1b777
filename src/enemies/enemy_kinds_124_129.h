// Enemy kinds 124-129: one class each, defined in enemy_kinds_124_129.cpp; a ladder kind
// (enemies/ladder_enemy.h) is a shell listed in the file's ladder table.
#pragma once

#include "battle/enemy.h"
#include "enemies/ladder_enemy.h"

namespace enemy_kinds_124_129 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_124_129

// Kind 124, the boss of battle 37: one plain ladder.
class CEnemy124 final : public LadderEnemy<124> { using LadderEnemy::LadderEnemy; };

// Kind 125, the boss of battle 38: a ladder per remainder of its pass counter divided by 3.
class CEnemy125 : public CEnemy {
 public:
  explicit CEnemy125(CBattle* battle);
  void ChooseAction() override;
};

// Kind 126, the boss of battle 29: an opening, and a heavy move on every third pass chosen by its hit points.
class CEnemy126 : public CEnemy {
 public:
  explicit CEnemy126(CBattle* battle);
  void ChooseAction() override;
};

// Kind 127, the boss of battles 30-32, one to three at a time: one plain ladder.
class CEnemy127 final : public LadderEnemy<127> { using LadderEnemy::LadderEnemy; };

// Kind 128, the boss of battle 33: a nine-pass cycle of blows, side spells and heavy moves.
class CEnemy128 : public CEnemy {
 public:
  explicit CEnemy128(CBattle* battle);
  void ChooseAction() override;
};

// Kind 129, the boss of battle 34: heals every turn and falls back once to a last form.
class CEnemy129 : public CEnemy {
 public:
  explicit CEnemy129(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_124_129 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_124_129
