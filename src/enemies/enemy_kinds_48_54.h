// Enemy kinds 48-54: one class each, defined in enemy_kinds_48_54.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 48, the boss of battles 14 and 15 (with three of kind 49 beside it): one plain ladder.
class CEnemy48 : public CEnemy {
 public:
  explicit CEnemy48(CBattle* battle);
  void ChooseAction() override;
};

// Kind 49, a floor-6 enemy that also guards kind 48 in battle 15: plain attacks only.
class CEnemy49 : public CEnemy {
 public:
  explicit CEnemy49(CBattle* battle);
  void ChooseAction() override;
};

// Kind 50, a floor-6 enemy: plain attacks and falling blades on one member, or a spell on the whole front.
class CEnemy50 : public CEnemy {
 public:
  explicit CEnemy50(CBattle* battle);
  void ChooseAction() override;
};

// Kind 51, a floor-6 enemy: three spells, each on the whole front.
class CEnemy51 : public CEnemy {
 public:
  explicit CEnemy51(CBattle* battle);
  void ChooseAction() override;
};

// Kind 52, a floor-6 enemy: a spell on one member or two on the whole front.
class CEnemy52 : public CEnemy {
 public:
  explicit CEnemy52(CBattle* battle);
  void ChooseAction() override;
};

// Kind 53, a floor-6 enemy: a spell on one member or one on the whole front.
class CEnemy53 : public CEnemy {
 public:
  explicit CEnemy53(CBattle* battle);
  void ChooseAction() override;
};

// Kind 54, a floor-6 enemy: plain attacks only.
class CEnemy54 : public CEnemy {
 public:
  explicit CEnemy54(CBattle* battle);
  void ChooseAction() override;
};
