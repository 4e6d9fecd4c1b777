// Enemy kinds 10-17: one class each, defined in enemy_kinds_10_17.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 10, a floor-2 enemy: plain attacks only.
class CEnemy10 : public CEnemy {
 public:
  explicit CEnemy10(CBattle* battle);
  void ChooseAction() override;
};

// Kind 11, a floor-2 enemy: attacks, or spell 111 on the first member.
class CEnemy11 : public CEnemy {
 public:
  explicit CEnemy11(CBattle* battle);
  void ChooseAction() override;
};

// Kind 12, a floor-2 enemy: attacks, or spell 104 on the first member.
class CEnemy12 : public CEnemy {
 public:
  explicit CEnemy12(CBattle* battle);
  void ChooseAction() override;
};

// Kind 13, a floor-2 enemy: attacks, or spell 112 on the whole front.
class CEnemy13 : public CEnemy {
 public:
  explicit CEnemy13(CBattle* battle);
  void ChooseAction() override;
};

// Kind 14, a floor-2 enemy: two spells on the whole front.
class CEnemy14 : public CEnemy {
 public:
  explicit CEnemy14(CBattle* battle);
  void ChooseAction() override;
};

// Kind 15, a floor-2 enemy: attacks, or spell 114 on an even target roll.
class CEnemy15 : public CEnemy {
 public:
  explicit CEnemy15(CBattle* battle);
  void ChooseAction() override;
};

// Kind 16, a floor-2 enemy: attacks, or spell 104 on a (40, 70, 90) target roll.
class CEnemy16 : public CEnemy {
 public:
  explicit CEnemy16(CBattle* battle);
  void ChooseAction() override;
};

// Kind 17, a floor-2 enemy: spell 114 on an even target roll.
class CEnemy17 : public CEnemy {
 public:
  explicit CEnemy17(CBattle* battle);
  void ChooseAction() override;
};
