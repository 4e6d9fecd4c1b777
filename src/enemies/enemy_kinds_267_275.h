// Enemy kinds 267-275: one class each, defined in enemy_kinds_267_275.cpp; a ladder kind
// (enemies/ladder_enemy.h) is a shell listed in the file's ladder table.
#pragma once

#include "battle/enemy.h"
#include "enemies/ladder_enemy.h"

namespace enemy_kinds_267_275 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_267_275

// Kind 267, a boss of floor 21 fought alone: stronger each turn below 3,000,000 hit points, spell 367 every fifth pass.
class CEnemy267 : public CEnemy {
 public:
  explicit CEnemy267(CBattle* battle);
  void ChooseAction() override;
};

// Kind 268, a boss of floor 22 fought alone: spell 166 on its first pass and every fourth.
class CEnemy268 : public CEnemy {
 public:
  explicit CEnemy268(CBattle* battle);
  void ChooseAction() override;
};

// Kind 269, a boss of floor 24 fought alone: a plain ladder.
class CEnemy269 final : public LadderEnemy<269> { using LadderEnemy::LadderEnemy; };

// Kind 270, a boss of floor 25 fought alone: spell 383 on its first pass and every sixteenth.
class CEnemy270 : public CEnemy {
 public:
  explicit CEnemy270(CBattle* battle);
  void ChooseAction() override;
};

// Kind 271, a boss of floor 24 fought alone: its hit points above 102,500,000 are a shield, then three phases.
class CEnemy271 : public CEnemy {
 public:
  explicit CEnemy271(CBattle* battle);
  void ChooseAction() override;
};

// Kind 272, a boss of floor 26 fought alone: a found blow every fourth pass, a self-spell and its follow-up when worn.
class CEnemy272 : public CEnemy {
 public:
  explicit CEnemy272(CBattle* battle);
  void ChooseAction() override;
};

// Kind 273, a boss of floor 21 fought alone: three great spells at three marks, then by chance.
class CEnemy273 : public CEnemy {
 public:
  explicit CEnemy273(CBattle* battle);
  void ChooseAction() override;
};

// Kind 274, a boss of floor 27 fought alone: spell 358 on three passes of four, and a great spell in four parts.
class CEnemy274 : public CEnemy {
 public:
  explicit CEnemy274(CBattle* battle);
  void ChooseAction() override;
};

// Kind 275, a boss of floor 30 fought alone: turns its element resistances every turn and acts in bursts of three.
class CEnemy275 : public CEnemy {
 public:
  explicit CEnemy275(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_267_275 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_267_275
