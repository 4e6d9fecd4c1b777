// Enemy kinds 300-309: one class each, defined in enemy_kinds_300_309.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 300, a third version met alone on floor 30: a stage spell for each band of hit points, then its follow-up. Runs the script of kind 199 with its own constants.
class CEnemy300 : public CEnemy {
 public:
  explicit CEnemy300(CBattle* battle);
  void ChooseAction() override;
};

// Kind 301, a third version leading battle 53: purges lowered statistics, retreats and returns. Runs the script of kind 200 with its own constants.
class CEnemy301 : public CEnemy {
 public:
  explicit CEnemy301(CBattle* battle);
  void ChooseAction() override;
};

// Kind 302, a third version in battle 53: mends its allies and retreats. Runs the script of kind 201 with its own constants.
class CEnemy302 : public CEnemy {
 public:
  explicit CEnemy302(CBattle* battle);
  void ChooseAction() override;
};

// Kind 303, a third version in battle 53: one low-hit-point move and its follow-up. Runs the script of kind 202 with its own constants.
class CEnemy303 : public CEnemy {
 public:
  explicit CEnemy303(CBattle* battle);
  void ChooseAction() override;
};

// Kind 304, a third version met alone on floor 30: a set of its own on every third pass. Runs the script of kind 203 with its own constants.
class CEnemy304 : public CEnemy {
 public:
  explicit CEnemy304(CBattle* battle);
  void ChooseAction() override;
};

// Kind 305, a third version met alone on floor 30: regains hit points each turn and revives once. Runs the script of kind 204 with its own constants.
class CEnemy305 : public CEnemy {
 public:
  explicit CEnemy305(CBattle* battle);
  void ChooseAction() override;
};

// Kind 306, a third version met alone on floor 30: a cycle of nine passes. Runs the script of kind 205 with its own constants.
class CEnemy306 : public CEnemy {
 public:
  explicit CEnemy306(CBattle* battle);
  void ChooseAction() override;
};

// Kind 307, a third version met alone on floor 30: two great spells once and then by chance. Runs the script of kind 206 with its own constants.
class CEnemy307 : public CEnemy {
 public:
  explicit CEnemy307(CBattle* battle);
  void ChooseAction() override;
};

// Kind 308, a third version met alone on floor 30: two stages by hit points, each with its own ladder. Runs the script of kind 207 with its own constants.
class CEnemy308 : public CEnemy {
 public:
  explicit CEnemy308(CBattle* battle);
  void ChooseAction() override;
};

// Kind 309, the third version of the six-form boss, met alone on floor 30: kind 174's forms with larger figures.
class CEnemy309 : public CEnemy {
 public:
  explicit CEnemy309(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_300_309 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_300_309
