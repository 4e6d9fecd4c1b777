// Enemy kinds 200-208: one class each, defined in enemy_kinds_200_208.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 200, a second version leading battle 53: purges lowered statistics, retreats and returns.
class CEnemy200 : public CEnemy {
 public:
  explicit CEnemy200(CBattle* battle);
  void ChooseAction() override;
};

// Kind 201, a second version in battle 53: mends its allies and retreats.
class CEnemy201 : public CEnemy {
 public:
  explicit CEnemy201(CBattle* battle);
  void ChooseAction() override;
};

// Kind 202, a second version in battle 53: one low-hit-point move and its follow-up.
class CEnemy202 : public CEnemy {
 public:
  explicit CEnemy202(CBattle* battle);
  void ChooseAction() override;
};

// Kind 203, a second version fought alone: a set of its own on every third pass.
class CEnemy203 : public CEnemy {
 public:
  explicit CEnemy203(CBattle* battle);
  void ChooseAction() override;
};

// Kind 204, a second version fought alone: regains hit points each turn and revives once.
class CEnemy204 : public CEnemy {
 public:
  explicit CEnemy204(CBattle* battle);
  void ChooseAction() override;
};

// Kind 205, a second version fought alone: a cycle of nine passes.
class CEnemy205 : public CEnemy {
 public:
  explicit CEnemy205(CBattle* battle);
  void ChooseAction() override;
};

// Kind 206, a second version fought alone: two great spells once and then by chance.
class CEnemy206 : public CEnemy {
 public:
  explicit CEnemy206(CBattle* battle);
  void ChooseAction() override;
};

// Kind 207, a second version fought alone: two stages by hit points, each with its own ladder.
class CEnemy207 : public CEnemy {
 public:
  explicit CEnemy207(CBattle* battle);
  void ChooseAction() override;
};

// Kind 208, the second version of the six-form boss, fought alone in battle 55: kind 174's forms with larger figures.
class CEnemy208 : public CEnemy {
 public:
  explicit CEnemy208(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_200_208 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_200_208
