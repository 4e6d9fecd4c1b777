// Enemy kinds 75-85: one class each, defined in enemy_kinds_75_85.cpp; a ladder kind
// (enemies/ladder_enemy.h) is a shell listed in the file's ladder table.
#pragma once

#include "battle/enemy.h"
#include "enemies/ladder_enemy.h"

namespace enemy_kinds_75_85 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_75_85

// Kind 75, the boss of battle 18: two guard stances of five passes, each closed by a special move.
class CEnemy75 : public CEnemy {
 public:
  explicit CEnemy75(CBattle* battle);
  void ChooseAction() override;
};

// Kind 76, the rare foe of floor 7, alone in slot 0: the first of three versions.
class CEnemy76 final : public LadderEnemy<76> { using LadderEnemy::LadderEnemy; };

// Kind 77, the rare foe of floor 8, alone in slot 0: the second version.
class CEnemy77 final : public LadderEnemy<77> { using LadderEnemy::LadderEnemy; };

// Kind 78, the boss of battle 20, the third version of kinds 76 and 77: fixed moves on every sixth and fifth pass.
class CEnemy78 : public CEnemy {
 public:
  explicit CEnemy78(CBattle* battle);
  void ChooseAction() override;
};

// Kind 79, the boss of battle 21: calls up its soldiers, kinds 80 and 81, with spell 191.
class CEnemy79 : public CEnemy {
 public:
  explicit CEnemy79(CBattle* battle);
  void ChooseAction() override;
};

// Kind 80, a soldier of kind 79: attacks and two spells on one member.
class CEnemy80 final : public LadderEnemy<80> { using LadderEnemy::LadderEnemy; };

// Kind 81, a soldier of kind 79: two spells on an even target roll, its ladder ending at 50.
class CEnemy81 final : public LadderEnemy<81> { using LadderEnemy::LadderEnemy; };

// Kind 82, the boss of battle 17: one plain ladder.
class CEnemy82 final : public LadderEnemy<82> { using LadderEnemy::LadderEnemy; };

// Kind 83, the boss of battle 23: charges once per hit-point band and strikes on the turn after.
class CEnemy83 : public CEnemy {
 public:
  explicit CEnemy83(CBattle* battle);
  void ChooseAction() override;
};

// Kind 84, the boss of battle 24: plain attacks or a spell on the whole front.
class CEnemy84 final : public LadderEnemy<84> { using LadderEnemy::LadderEnemy; };

// Kind 85, the boss of battle 25: three phases and three forms as its hit points fall.
class CEnemy85 : public CEnemy {
 public:
  explicit CEnemy85(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_75_85 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_75_85
