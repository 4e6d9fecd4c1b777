// Enemy kinds 112-123: one class each, defined in enemy_kinds_112_123.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 112, a floor-13 enemy: two spells on an even target roll.
class CEnemy112 : public CEnemy {
 public:
  explicit CEnemy112(CBattle* battle);
  void ChooseAction() override;
};

// Kind 113, a floor-13 enemy: floor 11's three blows on a (45, 80, 95) target roll.
class CEnemy113 : public CEnemy {
 public:
  explicit CEnemy113(CBattle* battle);
  void ChooseAction() override;
};

// Kind 114, a floor-13 enemy: spell 111 on one member or spell 128 on the first.
class CEnemy114 : public CEnemy {
 public:
  explicit CEnemy114(CBattle* battle);
  void ChooseAction() override;
};

// Kind 115, a floor-13 enemy: attacks or spell 163 on one member, or two spells on the whole front.
class CEnemy115 : public CEnemy {
 public:
  explicit CEnemy115(CBattle* battle);
  void ChooseAction() override;
};

// Kind 116, a floor-13 enemy: spell 161 on one member or spell 162 on the whole front.
class CEnemy116 : public CEnemy {
 public:
  explicit CEnemy116(CBattle* battle);
  void ChooseAction() override;
};

// Kind 117, a floor-13 enemy: three spells on the whole front.
class CEnemy117 : public CEnemy {
 public:
  explicit CEnemy117(CBattle* battle);
  void ChooseAction() override;
};

// Kind 118, a floor-14 enemy: plain attacks only.
class CEnemy118 : public CEnemy {
 public:
  explicit CEnemy118(CBattle* battle);
  void ChooseAction() override;
};

// Kind 119, a floor-14 enemy: three spells on the whole front.
class CEnemy119 : public CEnemy {
 public:
  explicit CEnemy119(CBattle* battle);
  void ChooseAction() override;
};

// Kind 120, a floor-14 enemy: attacks or spell 104 on one member.
class CEnemy120 : public CEnemy {
 public:
  explicit CEnemy120(CBattle* battle);
  void ChooseAction() override;
};

// Kind 121, a floor-14 enemy: plain attacks only.
class CEnemy121 : public CEnemy {
 public:
  explicit CEnemy121(CBattle* battle);
  void ChooseAction() override;
};

// Kind 122, a floor-14 enemy: three spells on the whole front, writing slot 0.
class CEnemy122 : public CEnemy {
 public:
  explicit CEnemy122(CBattle* battle);
  void ChooseAction() override;
};

// Kind 123, a floor-14 enemy: attacks or spell 169 on one member, or spell 333 on the whole front.
class CEnemy123 : public CEnemy {
 public:
  explicit CEnemy123(CBattle* battle);
  void ChooseAction() override;
};
