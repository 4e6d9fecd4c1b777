// Enemy kinds 217-228: one class each, defined in enemy_kinds_217_228.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 217, a floor-21 enemy: two poisons on a front-weighted member, or a spell on the whole front.
class CEnemy217 : public CEnemy {
 public:
  explicit CEnemy217(CBattle* battle);
  void ChooseAction() override;
};

// Kind 218, a floor-21 enemy: an opening spell, then attacks, a blow or a spell on the whole front.
class CEnemy218 : public CEnemy {
 public:
  explicit CEnemy218(CBattle* battle);
  void ChooseAction() override;
};

// Kind 219, a floor-21 enemy: two blows on a member, or a spell at the slot it last rolled.
class CEnemy219 : public CEnemy {
 public:
  explicit CEnemy219(CBattle* battle);
  void ChooseAction() override;
};

// Kind 220, a floor-21 enemy: two spells on a member, or a heal with its magic raised.
class CEnemy220 : public CEnemy {
 public:
  explicit CEnemy220(CBattle* battle);
  void ChooseAction() override;
};

// Kind 221, a floor-21 enemy: attacks, a spell on a member or one on the whole front.
class CEnemy221 : public CEnemy {
 public:
  explicit CEnemy221(CBattle* battle);
  void ChooseAction() override;
};

// Kind 222, a floor-21 enemy: two blows on a member, the first handing an empty slot on to the second.
class CEnemy222 : public CEnemy {
 public:
  explicit CEnemy222(CBattle* battle);
  void ChooseAction() override;
};

// Kind 223, a floor-22 enemy: attacks, two spells on a member, or one on the whole front.
class CEnemy223 : public CEnemy {
 public:
  explicit CEnemy223(CBattle* battle);
  void ChooseAction() override;
};

// Kind 224, a floor-22 enemy: attacks, a spell on a member, or two on the whole front.
class CEnemy224 : public CEnemy {
 public:
  explicit CEnemy224(CBattle* battle);
  void ChooseAction() override;
};

// Kind 225, a floor-22 enemy: three blows on a member, or one at the slot it last rolled.
class CEnemy225 : public CEnemy {
 public:
  explicit CEnemy225(CBattle* battle);
  void ChooseAction() override;
};

// Kind 226, a floor-22 enemy: a spell on a member, or three that leave the target alone.
class CEnemy226 : public CEnemy {
 public:
  explicit CEnemy226(CBattle* battle);
  void ChooseAction() override;
};

// Kind 227, a floor-22 enemy: three moves, each on a front-weighted member.
class CEnemy227 : public CEnemy {
 public:
  explicit CEnemy227(CBattle* battle);
  void ChooseAction() override;
};

// Kind 228, a floor-22 enemy (also on floors 23 and 24): an opening spell, then heals only.
class CEnemy228 : public CEnemy {
 public:
  explicit CEnemy228(CBattle* battle);
  void ChooseAction() override;
};
