// Enemy kinds 170-182: one class each, defined in enemy_kinds_170_182.cpp; a ladder kind
// (enemies/ladder_enemy.h) is a shell listed in the file's ladder table.
#pragma once

#include "battle/enemy.h"
#include "enemies/ladder_enemy.h"

namespace enemy_kinds_170_182 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_170_182

// Kind 170, the boss of battle 39: one plain ladder.
class CEnemy170 final : public LadderEnemy<170> { using LadderEnemy::LadderEnemy; };

// Kind 171, the boss of battle 35: a four-step cycle without an action roll, held on passes 12, 24 and 36.
class CEnemy171 : public CEnemy {
 public:
  explicit CEnemy171(CBattle* battle);
  void ChooseAction() override;
};

// Kind 172, the boss of battle 40: answers its own lowered agility with spell 346.
class CEnemy172 : public CEnemy {
 public:
  explicit CEnemy172(CBattle* battle);
  void ChooseAction() override;
};

// Kind 173, the boss of battle 36: spells 389 and 388 as its hit points fall.
class CEnemy173 : public CEnemy {
 public:
  explicit CEnemy173(CBattle* battle);
  void ChooseAction() override;
};

// Kind 174, the boss of battle 41: the six-form boss's first version.
class CEnemy174 : public CEnemy {
 public:
  explicit CEnemy174(CBattle* battle);
  void ChooseAction() override;
};

// Kind 175, the boss of battle 42: six element spells in turn.
class CEnemy175 : public CEnemy {
 public:
  explicit CEnemy175(CBattle* battle);
  void ChooseAction() override;
};

// Kind 176, the boss of battle 43: spell 166 on every even pass.
class CEnemy176 : public CEnemy {
 public:
  explicit CEnemy176(CBattle* battle);
  void ChooseAction() override;
};

// Kind 177, the boss of battle 44: spell 398 on itself every fifth pass.
class CEnemy177 : public CEnemy {
 public:
  explicit CEnemy177(CBattle* battle);
  void ChooseAction() override;
};

// Kind 178, the boss of battle 45: quickens and rages as its hit points fall.
class CEnemy178 : public CEnemy {
 public:
  explicit CEnemy178(CBattle* battle);
  void ChooseAction() override;
};

// Kind 179, the boss of battle 46: a leader that calls three companions, then fights alone again.
class CEnemy179 : public CEnemy {
 public:
  explicit CEnemy179(CBattle* battle);
  void ChooseAction() override;
};

// Kind 180, kind 179's first companion, in slot 1.
class CEnemy180 : public CEnemy {
 public:
  explicit CEnemy180(CBattle* battle);
  void ChooseAction() override;
};

// Kind 181, kind 179's second companion, in slot 2.
class CEnemy181 : public CEnemy {
 public:
  explicit CEnemy181(CBattle* battle);
  void ChooseAction() override;
};

// Kind 182, kind 179's third companion, in slot 3.
class CEnemy182 : public CEnemy {
 public:
  explicit CEnemy182(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_170_182 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_170_182
