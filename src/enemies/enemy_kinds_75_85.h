// Enemy kinds 75-85: one class each, defined in enemy_kinds_75_85.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 75, the boss of battle 18: two guard stances of five passes, each closed by a special move.
class CEnemy75 : public CEnemy {
 public:
  explicit CEnemy75(CBattle* battle);
  void ChooseAction() override;
};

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
class CEnemy80 : public CEnemy {
 public:
  explicit CEnemy80(CBattle* battle);
  void ChooseAction() override;
};

// Kind 81, a soldier of kind 79: two spells on an even target roll, its ladder ending at 50.
class CEnemy81 : public CEnemy {
 public:
  explicit CEnemy81(CBattle* battle);
  void ChooseAction() override;
};

// Kind 83, the boss of battle 23: charges once per hit-point band and strikes on the turn after.
class CEnemy83 : public CEnemy {
 public:
  explicit CEnemy83(CBattle* battle);
  void ChooseAction() override;
};

// Kind 85, the boss of battle 25: three phases and three forms as its hit points fall.
class CEnemy85 : public CEnemy {
 public:
  explicit CEnemy85(CBattle* battle);
  void ChooseAction() override;
};
