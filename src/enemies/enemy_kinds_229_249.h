// Enemy kinds 229-249: one class each, defined in enemy_kinds_229_249.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 229, a floor-23 enemy (also on floor 21): attacks, a blow on a member, or a spell on the whole front.
class CEnemy229 : public CEnemy {
 public:
  explicit CEnemy229(CBattle* battle);
  void ChooseAction() override;
};

// Kind 230, a floor-23 enemy: two spells on a member, the first handing an empty slot on, or three on a whole side.
class CEnemy230 : public CEnemy {
 public:
  explicit CEnemy230(CBattle* battle);
  void ChooseAction() override;
};

// Kind 231, a floor-23 enemy: four spells, each on a whole side.
class CEnemy231 : public CEnemy {
 public:
  explicit CEnemy231(CBattle* battle);
  void ChooseAction() override;
};

// Kind 232, a floor-23 enemy: two blows on a member, or a spell at the slot it last rolled.
class CEnemy232 : public CEnemy {
 public:
  explicit CEnemy232(CBattle* battle);
  void ChooseAction() override;
};

// Kind 233, a floor-23 enemy: one spell on a member, or seven on a whole side.
class CEnemy233 : public CEnemy {
 public:
  explicit CEnemy233(CBattle* battle);
  void ChooseAction() override;
};

// Kind 234, a floor-24 enemy: two spells on a member, the first handing an empty slot on, or two that leave the target alone.
class CEnemy234 : public CEnemy {
 public:
  explicit CEnemy234(CBattle* battle);
  void ChooseAction() override;
};

// Kind 235, a floor-24 enemy: two spells that leave the target alone.
class CEnemy235 : public CEnemy {
 public:
  explicit CEnemy235(CBattle* battle);
  void ChooseAction() override;
};

// Kind 236, a floor-24 enemy: four spells, each on a whole side.
class CEnemy236 : public CEnemy {
 public:
  explicit CEnemy236(CBattle* battle);
  void ChooseAction() override;
};

// Kind 237, a floor-24 enemy: one move when alone, two while others stand.
class CEnemy237 : public CEnemy {
 public:
  explicit CEnemy237(CBattle* battle);
  void ChooseAction() override;
};

// Kind 238, a floor-24 enemy: attacks, or two spells on the whole front.
class CEnemy238 : public CEnemy {
 public:
  explicit CEnemy238(CBattle* battle);
  void ChooseAction() override;
};

// Kind 239, a floor-25 enemy: a blow on a member, or a spell at the slot it last rolled.
class CEnemy239 : public CEnemy {
 public:
  explicit CEnemy239(CBattle* battle);
  void ChooseAction() override;
};

// Kind 240, a floor-25 enemy: four spells, the first after a target roll.
class CEnemy240 : public CEnemy {
 public:
  explicit CEnemy240(CBattle* battle);
  void ChooseAction() override;
};

// Kind 241, a floor-25 enemy: attacks, or three spells on the whole front.
class CEnemy241 : public CEnemy {
 public:
  explicit CEnemy241(CBattle* battle);
  void ChooseAction() override;
};

// Kind 242, a floor-25 enemy (also on floors 26 and 27): five spells of its own line.
class CEnemy242 : public CEnemy {
 public:
  explicit CEnemy242(CBattle* battle);
  void ChooseAction() override;
};

// Kind 243, a floor-25 enemy: two blows on a member, the first handing an empty slot on to the second.
class CEnemy243 : public CEnemy {
 public:
  explicit CEnemy243(CBattle* battle);
  void ChooseAction() override;
};

// Kind 244, a floor-25 enemy: one move when alone, attacks or a spell while others stand.
class CEnemy244 : public CEnemy {
 public:
  explicit CEnemy244(CBattle* battle);
  void ChooseAction() override;
};

// Kind 245, a floor-26 enemy: a spell on a member, or two on a whole side.
class CEnemy245 : public CEnemy {
 public:
  explicit CEnemy245(CBattle* battle);
  void ChooseAction() override;
};

// Kind 246, a floor-26 enemy: two blows on a member, or a spell on the whole front.
class CEnemy246 : public CEnemy {
 public:
  explicit CEnemy246(CBattle* battle);
  void ChooseAction() override;
};

// Kind 247, a floor-26 enemy: a blow on a member, or two spells on a whole side.
class CEnemy247 : public CEnemy {
 public:
  explicit CEnemy247(CBattle* battle);
  void ChooseAction() override;
};

// Kind 248, a floor-26 enemy: two spells on a member, or a heal with its magic raised.
class CEnemy248 : public CEnemy {
 public:
  explicit CEnemy248(CBattle* battle);
  void ChooseAction() override;
};

// Kind 249, a floor-26 enemy: two poisons after a target roll, or two spells that leave the target alone.
class CEnemy249 : public CEnemy {
 public:
  explicit CEnemy249(CBattle* battle);
  void ChooseAction() override;
};
