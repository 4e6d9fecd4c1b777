// Enemy kinds 55-74: one class each, defined in enemy_kinds_55_74.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 55, a floor-7 enemy: spell 111 on one member or spell 128 on the first.
class CEnemy55 : public CEnemy {
 public:
  explicit CEnemy55(CBattle* battle);
  void ChooseAction() override;
};

// Kind 56, a floor-7 enemy: spell 169 on one member or spell 152 on the whole front.
class CEnemy56 : public CEnemy {
 public:
  explicit CEnemy56(CBattle* battle);
  void ChooseAction() override;
};

// Kind 57, a floor-7 enemy: two spells, each drawing an even target roll.
class CEnemy57 : public CEnemy {
 public:
  explicit CEnemy57(CBattle* battle);
  void ChooseAction() override;
};

// Kind 58, a floor-7 enemy: four moves on a front-weighted target roll.
class CEnemy58 : public CEnemy {
 public:
  explicit CEnemy58(CBattle* battle);
  void ChooseAction() override;
};

// Kind 59, a floor-7 enemy: spells 104 and 160 on a front-weighted target roll.
class CEnemy59 : public CEnemy {
 public:
  explicit CEnemy59(CBattle* battle);
  void ChooseAction() override;
};

// Kind 60, a floor-7 enemy: two spells on the whole front, never aiming.
class CEnemy60 : public CEnemy {
 public:
  explicit CEnemy60(CBattle* battle);
  void ChooseAction() override;
};

// Kind 61, a floor-8 enemy: spell 114 on one member or two on the whole front.
class CEnemy61 : public CEnemy {
 public:
  explicit CEnemy61(CBattle* battle);
  void ChooseAction() override;
};

// Kind 62, a floor-8 enemy: two spells on the whole front.
class CEnemy62 : public CEnemy {
 public:
  explicit CEnemy62(CBattle* battle);
  void ChooseAction() override;
};

// Kind 63, a floor-8 enemy: attacks or spell 111 on one member.
class CEnemy63 : public CEnemy {
 public:
  explicit CEnemy63(CBattle* battle);
  void ChooseAction() override;
};

// Kind 64, a floor-8 enemy: attacks, spell 161 on one member, or spell 150 on the whole front.
class CEnemy64 : public CEnemy {
 public:
  explicit CEnemy64(CBattle* battle);
  void ChooseAction() override;
};

// Kind 65, a floor-8 enemy: spell 133 on one member or spell 178 on the whole front.
class CEnemy65 : public CEnemy {
 public:
  explicit CEnemy65(CBattle* battle);
  void ChooseAction() override;
};

// Kind 66, a floor-8 enemy: two spells on an even target roll.
class CEnemy66 : public CEnemy {
 public:
  explicit CEnemy66(CBattle* battle);
  void ChooseAction() override;
};

// Kind 67, a floor-8 enemy: attacks or spell 180 on the whole front.
class CEnemy67 : public CEnemy {
 public:
  explicit CEnemy67(CBattle* battle);
  void ChooseAction() override;
};

// Kind 68, the boss of battle 16: its ladder turns harsher below 24,000 hit points.
class CEnemy68 : public CEnemy {
 public:
  explicit CEnemy68(CBattle* battle);
  void ChooseAction() override;
};

// Kind 69, a floor-9 enemy: attacks or spell 104 on one member.
class CEnemy69 : public CEnemy {
 public:
  explicit CEnemy69(CBattle* battle);
  void ChooseAction() override;
};

// Kind 70, a floor-9 enemy: attacks or spell 302 on one member.
class CEnemy70 : public CEnemy {
 public:
  explicit CEnemy70(CBattle* battle);
  void ChooseAction() override;
};

// Kind 71, a floor-9 enemy: four moves on a front-weighted target roll.
class CEnemy71 : public CEnemy {
 public:
  explicit CEnemy71(CBattle* battle);
  void ChooseAction() override;
};

// Kind 72, a floor-9 enemy: plain attacks only.
class CEnemy72 : public CEnemy {
 public:
  explicit CEnemy72(CBattle* battle);
  void ChooseAction() override;
};

// Kind 73, a floor-9 enemy: spell 104 on one member, or two spells while its last target still stands.
class CEnemy73 : public CEnemy {
 public:
  explicit CEnemy73(CBattle* battle);
  void ChooseAction() override;
};

// Kind 74, a floor-9 enemy: attacks, a spell on itself, or one on its own side.
class CEnemy74 : public CEnemy {
 public:
  explicit CEnemy74(CBattle* battle);
  void ChooseAction() override;
};
