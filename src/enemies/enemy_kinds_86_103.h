// Enemy kinds 86-103: one class each, defined in enemy_kinds_86_103.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 86, a floor-10 enemy: spell 133 on an even target roll or two spells on the whole front.
class CEnemy86 : public CEnemy {
 public:
  explicit CEnemy86(CBattle* battle);
  void ChooseAction() override;
};

// Kind 87, a floor-10 enemy: plain attacks only.
class CEnemy87 : public CEnemy {
 public:
  explicit CEnemy87(CBattle* battle);
  void ChooseAction() override;
};

// Kind 88, a floor-10 enemy: attacks or spell 104 on one member.
class CEnemy88 : public CEnemy {
 public:
  explicit CEnemy88(CBattle* battle);
  void ChooseAction() override;
};

// Kind 89, a floor-10 enemy: plain attacks only.
class CEnemy89 : public CEnemy {
 public:
  explicit CEnemy89(CBattle* battle);
  void ChooseAction() override;
};

// Kind 90, a floor-10 enemy: two spells on one member or spell 152 on the whole front.
class CEnemy90 : public CEnemy {
 public:
  explicit CEnemy90(CBattle* battle);
  void ChooseAction() override;
};

// Kind 91, a floor-10 enemy: attacks, spell 104 on one member, or spell 199 on the whole front.
class CEnemy91 : public CEnemy {
 public:
  explicit CEnemy91(CBattle* battle);
  void ChooseAction() override;
};

// Kind 92, a floor-11 enemy: three blows on a (45, 80, 95) target roll.
class CEnemy92 : public CEnemy {
 public:
  explicit CEnemy92(CBattle* battle);
  void ChooseAction() override;
};

// Kind 93, a floor-11 enemy: two spells on the whole front, never aiming.
class CEnemy93 : public CEnemy {
 public:
  explicit CEnemy93(CBattle* battle);
  void ChooseAction() override;
};

// Kind 94, a floor-11 enemy: kind 90's script with spell 154 in place of 152.
class CEnemy94 : public CEnemy {
 public:
  explicit CEnemy94(CBattle* battle);
  void ChooseAction() override;
};

// Kind 95, a floor-11 enemy: kind 91's script.
class CEnemy95 : public CEnemy {
 public:
  explicit CEnemy95(CBattle* battle);
  void ChooseAction() override;
};

// Kind 96, a floor-11 enemy: attacks on a (45, 80, 95) target roll or spell 180 on the whole front.
class CEnemy96 : public CEnemy {
 public:
  explicit CEnemy96(CBattle* battle);
  void ChooseAction() override;
};

// Kind 97, a floor-11 enemy: spell 179 on the first member, spell 165 on one, or spell 112 on the whole front.
class CEnemy97 : public CEnemy {
 public:
  explicit CEnemy97(CBattle* battle);
  void ChooseAction() override;
};

// Kind 98, a floor-12 enemy: three spells on the whole front.
class CEnemy98 : public CEnemy {
 public:
  explicit CEnemy98(CBattle* battle);
  void ChooseAction() override;
};

// Kind 99, a floor-12 enemy: attacks or spell 137 on one member, or spell 132 on the whole front.
class CEnemy99 : public CEnemy {
 public:
  explicit CEnemy99(CBattle* battle);
  void ChooseAction() override;
};

// Kind 100, a floor-12 enemy: three moves on a front-weighted target roll.
class CEnemy100 : public CEnemy {
 public:
  explicit CEnemy100(CBattle* battle);
  void ChooseAction() override;
};

// Kind 101, a floor-12 enemy: attacks, spell 303 on the whole front, or spell 302 on the first member.
class CEnemy101 : public CEnemy {
 public:
  explicit CEnemy101(CBattle* battle);
  void ChooseAction() override;
};

// Kind 102, a floor-12 enemy: plain attacks only.
class CEnemy102 : public CEnemy {
 public:
  explicit CEnemy102(CBattle* battle);
  void ChooseAction() override;
};

// Kind 103, a floor-12 enemy: kind 91's script.
class CEnemy103 : public CEnemy {
 public:
  explicit CEnemy103(CBattle* battle);
  void ChooseAction() override;
};
