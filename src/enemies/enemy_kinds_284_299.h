// Enemy kinds 284-299: one class each, defined in enemy_kinds_284_299.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 284, a third version met alone on floor 30: a self-heal at most three times below a fifth of its hit points, then a plain ladder. Runs the script of kind 183.
class CEnemy284 : public CEnemy {
 public:
  explicit CEnemy284(CBattle* battle);
  void ChooseAction() override;
};

// Kind 285, a third version met alone on floor 30: the ladders of its first version, kind 6. Runs the script of kind 184.
class CEnemy285 : public CEnemy {
 public:
  explicit CEnemy285(CBattle* battle);
  void ChooseAction() override;
};

// Kind 286, a third version met alone on floor 30: two ladders split at four tenths of its hit points. Runs the script of kind 185.
class CEnemy286 : public CEnemy {
 public:
  explicit CEnemy286(CBattle* battle);
  void ChooseAction() override;
};

// Kind 287, a third version beside its companion in slot 0: a prepared strike and its release while the companion stands. Runs the script of kind 186.
class CEnemy287 : public CEnemy {
 public:
  explicit CEnemy287(CBattle* battle);
  void ChooseAction() override;
};

// Kind 288, the companion of kind 287: its ladder changes when slot 1 falls. Runs the script of kind 187.
class CEnemy288 : public CEnemy {
 public:
  explicit CEnemy288(CBattle* battle);
  void ChooseAction() override;
};

// Kind 289, a third version met alone on floor 30: a 70 % strike while hale, then a ladder. Runs the script of kind 188 with its own constants.
class CEnemy289 : public CEnemy {
 public:
  explicit CEnemy289(CBattle* battle);
  void ChooseAction() override;
};

// Kind 290, a third version leading three companions: its ladder follows who of them still stands. Runs the script of kind 189.
class CEnemy290 : public CEnemy {
 public:
  explicit CEnemy290(CBattle* battle);
  void ChooseAction() override;
};

// Kind 291, companion of kind 290: blesses the mender in slot 2, else one of six spells. Runs the script of kind 190.
class CEnemy291 : public CEnemy {
 public:
  explicit CEnemy291(CBattle* battle);
  void ChooseAction() override;
};

// Kind 292, companion of kind 290: mends the worn leader or partners, never looking at its own slot. Runs the script of kind 191 with its own constants.
class CEnemy292 : public CEnemy {
 public:
  explicit CEnemy292(CBattle* battle);
  void ChooseAction() override;
};

// Kind 293, companion of kind 290: guards the mender in slot 2, else a ladder. Runs the script of kind 192.
class CEnemy293 : public CEnemy {
 public:
  explicit CEnemy293(CBattle* battle);
  void ChooseAction() override;
};

// Kind 294, a third version met alone on floor 30: faster and stronger below 400,000 hit points. Runs the script of kind 193 with its own constants.
class CEnemy294 : public CEnemy {
 public:
  explicit CEnemy294(CBattle* battle);
  void ChooseAction() override;
};

// Kind 295, a third version met alone on floor 30: two stances of five passes each. Runs the script of kind 194 with its own constants.
class CEnemy295 : public CEnemy {
 public:
  explicit CEnemy295(CBattle* battle);
  void ChooseAction() override;
};

// Kind 296, a third version met alone on floor 30: self-spells and found blows on its pass counter. Runs the script of kind 195.
class CEnemy296 : public CEnemy {
 public:
  explicit CEnemy296(CBattle* battle);
  void ChooseAction() override;
};

// Kind 297, a third version that calls soldiers into the empty slots. Runs the script of kind 196 with its own constants.
class CEnemy297 : public CEnemy {
 public:
  explicit CEnemy297(CBattle* battle);
  void ChooseAction() override;
};

// Kind 298, a soldier that kind 297 calls. Runs the script of kind 197.
class CEnemy298 : public CEnemy {
 public:
  explicit CEnemy298(CBattle* battle);
  void ChooseAction() override;
};

// Kind 299, a soldier that kind 297 calls. Runs the script of kind 198.
class CEnemy299 : public CEnemy {
 public:
  explicit CEnemy299(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_284_299 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_284_299
