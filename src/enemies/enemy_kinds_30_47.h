// Enemy kinds 30-47: one class each, defined in enemy_kinds_30_47.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 30, a floor-3 enemy: attacks, spell 104 on one member, spell 127 on the first.
class CEnemy30 : public CEnemy {
 public:
  explicit CEnemy30(CBattle* battle);
  void ChooseAction() override;
};

// Kind 31, a floor-3 enemy: spell 111 on one member or spell 128 on the first.
class CEnemy31 : public CEnemy {
 public:
  explicit CEnemy31(CBattle* battle);
  void ChooseAction() override;
};

// Kind 32, a floor-3 enemy: spell 115 on one member or spell 129 on the whole front.
class CEnemy32 : public CEnemy {
 public:
  explicit CEnemy32(CBattle* battle);
  void ChooseAction() override;
};

// Kind 33, a floor-3 enemy: attacks, a spell on itself, or one on its own side.
class CEnemy33 : public CEnemy {
 public:
  explicit CEnemy33(CBattle* battle);
  void ChooseAction() override;
};

// Kind 34, a floor-3 enemy: spell 104 on one member, or spell 132 while its last target still stands.
class CEnemy34 : public CEnemy {
 public:
  explicit CEnemy34(CBattle* battle);
  void ChooseAction() override;
};

// Kind 35, a floor-3 enemy: spell 133 on an even target roll.
class CEnemy35 : public CEnemy {
 public:
  explicit CEnemy35(CBattle* battle);
  void ChooseAction() override;
};

// Kind 36, a floor-4 enemy: plain attacks only.
class CEnemy36 : public CEnemy {
 public:
  explicit CEnemy36(CBattle* battle);
  void ChooseAction() override;
};

// Kind 37, a floor-4 enemy: attacks, spell 137 on one member, or spell 132 on the whole front.
class CEnemy37 : public CEnemy {
 public:
  explicit CEnemy37(CBattle* battle);
  void ChooseAction() override;
};

// Kind 38, a floor-4 enemy: attacks, or one of two spells on the whole front.
class CEnemy38 : public CEnemy {
 public:
  explicit CEnemy38(CBattle* battle);
  void ChooseAction() override;
};

// Kind 39, a floor-4 enemy: spell 142 on the whole front, spell 143 or attacks on one member.
class CEnemy39 : public CEnemy {
 public:
  explicit CEnemy39(CBattle* battle);
  void ChooseAction() override;
};

// Kind 40, a floor-4 enemy: four spells on one member and one on the whole front.
class CEnemy40 : public CEnemy {
 public:
  explicit CEnemy40(CBattle* battle);
  void ChooseAction() override;
};

// Kind 41, a floor-4 enemy: kind 36's plain attacks with a stronger row.
class CEnemy41 : public CEnemy {
 public:
  explicit CEnemy41(CBattle* battle);
  void ChooseAction() override;
};

// Kind 42, a floor-5 enemy: four moves, each on a front-weighted target roll.
class CEnemy42 : public CEnemy {
 public:
  explicit CEnemy42(CBattle* battle);
  void ChooseAction() override;
};

// Kind 43, a floor-5 enemy: two spells on one member or spell 162 on the whole front.
class CEnemy43 : public CEnemy {
 public:
  explicit CEnemy43(CBattle* battle);
  void ChooseAction() override;
};

// Kind 44, a floor-5 enemy: attacks or spell 137 on one member.
class CEnemy44 : public CEnemy {
 public:
  explicit CEnemy44(CBattle* battle);
  void ChooseAction() override;
};

// Kind 45, a floor-5 enemy: attacks or spell 163 on one member, or spell 102 on the whole front.
class CEnemy45 : public CEnemy {
 public:
  explicit CEnemy45(CBattle* battle);
  void ChooseAction() override;
};

// Kind 46, a floor-5 enemy: spell 164 aimed at the back of the front row, or spell 165 on an even roll.
class CEnemy46 : public CEnemy {
 public:
  explicit CEnemy46(CBattle* battle);
  void ChooseAction() override;
};

// Kind 47, a floor-5 enemy: spell 143 on one member or spell 142 on the whole front.
class CEnemy47 : public CEnemy {
 public:
  explicit CEnemy47(CBattle* battle);
  void ChooseAction() override;
};
