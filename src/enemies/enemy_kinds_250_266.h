// Enemy kinds 250-266: one class each, defined in enemy_kinds_250_266.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 250, a floor-27 enemy: a spell on the whole front, or a blow on a member.
class CEnemy250 : public CEnemy {
 public:
  explicit CEnemy250(CBattle* battle);
  void ChooseAction() override;
};

// Kind 251, a floor-27 enemy: a spell on a member, or four on a whole side.
class CEnemy251 : public CEnemy {
 public:
  explicit CEnemy251(CBattle* battle);
  void ChooseAction() override;
};

// Kind 252, a floor-27 enemy: two spells on a member, or two on a whole side.
class CEnemy252 : public CEnemy {
 public:
  explicit CEnemy252(CBattle* battle);
  void ChooseAction() override;
};

// Kind 253, a floor-27 enemy: three blows on a member, the first handing an empty slot on, or a spell at the slot it last rolled.
class CEnemy253 : public CEnemy {
 public:
  explicit CEnemy253(CBattle* battle);
  void ChooseAction() override;
};

// Kind 254, a floor-27 enemy: five spells, each on a whole side.
class CEnemy254 : public CEnemy {
 public:
  explicit CEnemy254(CBattle* battle);
  void ChooseAction() override;
};

// Kind 255, a floor-28 enemy: two spells on a member, three on a whole side, or a heal with its magic raised.
class CEnemy255 : public CEnemy {
 public:
  explicit CEnemy255(CBattle* battle);
  void ChooseAction() override;
};

// Kind 256, a floor-28 enemy (also on floor 29): two spells of its own line.
class CEnemy256 : public CEnemy {
 public:
  explicit CEnemy256(CBattle* battle);
  void ChooseAction() override;
};

// Kind 257, a floor-28 enemy: a blow on a member, or spells that leave the target alone.
class CEnemy257 : public CEnemy {
 public:
  explicit CEnemy257(CBattle* battle);
  void ChooseAction() override;
};

// Kind 258, a floor-28 enemy: five spells that leave the target alone.
class CEnemy258 : public CEnemy {
 public:
  explicit CEnemy258(CBattle* battle);
  void ChooseAction() override;
};

// Kind 259, a floor-28 enemy: two blows on a member, or a spell on the whole front.
class CEnemy259 : public CEnemy {
 public:
  explicit CEnemy259(CBattle* battle);
  void ChooseAction() override;
};

// Kind 260, a floor-28 enemy: a blow on a member, or four spells on the whole front.
class CEnemy260 : public CEnemy {
 public:
  explicit CEnemy260(CBattle* battle);
  void ChooseAction() override;
};

// Kind 261, a floor-29 enemy: a spell on a member, or four on a whole side.
class CEnemy261 : public CEnemy {
 public:
  explicit CEnemy261(CBattle* battle);
  void ChooseAction() override;
};

// Kind 262, a floor-29 enemy: two spells on a member, or two on a whole side.
class CEnemy262 : public CEnemy {
 public:
  explicit CEnemy262(CBattle* battle);
  void ChooseAction() override;
};

// Kind 263, a floor-29 enemy: two blows on a member, or a spell on the whole front.
class CEnemy263 : public CEnemy {
 public:
  explicit CEnemy263(CBattle* battle);
  void ChooseAction() override;
};

// Kind 264, a floor-29 enemy: a spell on a member, or four on a whole side.
class CEnemy264 : public CEnemy {
 public:
  explicit CEnemy264(CBattle* battle);
  void ChooseAction() override;
};

// Kind 265, a floor-29 enemy: two blows on a member, or three spells on the whole front.
class CEnemy265 : public CEnemy {
 public:
  explicit CEnemy265(CBattle* battle);
  void ChooseAction() override;
};

// Kind 266, a floor-29 enemy: five spells, each on a whole side.
class CEnemy266 : public CEnemy {
 public:
  explicit CEnemy266(CBattle* battle);
  void ChooseAction() override;
};
