// Enemy kinds 150-169: one class each, defined in enemy_kinds_150_169.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 150, a floor-18 enemy: spell 133 falling through to spell 320, or four spells on the whole front.
class CEnemy150 : public CEnemy {
 public:
  explicit CEnemy150(CBattle* battle);
  void ChooseAction() override;
};

// Kind 151, a floor-18 enemy: plain attacks only.
class CEnemy151 : public CEnemy {
 public:
  explicit CEnemy151(CBattle* battle);
  void ChooseAction() override;
};

// Kind 152, a floor-18 enemy: spell 170 on one member or two spells on the whole front.
class CEnemy152 : public CEnemy {
 public:
  explicit CEnemy152(CBattle* battle);
  void ChooseAction() override;
};

// Kind 153, a floor-18 enemy: four spells on the whole front.
class CEnemy153 : public CEnemy {
 public:
  explicit CEnemy153(CBattle* battle);
  void ChooseAction() override;
};

// Kind 154, a floor-18 enemy: attacks or spell 354 on the whole front.
class CEnemy154 : public CEnemy {
 public:
  explicit CEnemy154(CBattle* battle);
  void ChooseAction() override;
};

// Kind 155, a floor-18 enemy: spell 164 aimed at the back of the front row, or spell 355.
class CEnemy155 : public CEnemy {
 public:
  explicit CEnemy155(CBattle* battle);
  void ChooseAction() override;
};

// Kind 156, a floor-19 enemy: attacks, or spell 356 on the whole front.
class CEnemy156 : public CEnemy {
 public:
  explicit CEnemy156(CBattle* battle);
  void ChooseAction() override;
};

// Kind 157, a floor-19 enemy: spell 112 first, then three spells on the whole front.
class CEnemy157 : public CEnemy {
 public:
  explicit CEnemy157(CBattle* battle);
  void ChooseAction() override;
};

// Kind 158, a floor-19 enemy: attacks or spell 354 on the whole front.
class CEnemy158 : public CEnemy {
 public:
  explicit CEnemy158(CBattle* battle);
  void ChooseAction() override;
};

// Kind 159, a floor-19 enemy: spell 358 on two passes in three, else five spells on the whole front.
class CEnemy159 : public CEnemy {
 public:
  explicit CEnemy159(CBattle* battle);
  void ChooseAction() override;
};

// Kind 160, a floor-20 enemy: spell 361 on one member or spell 360, and spell 362 below 80,000 hit points.
class CEnemy160 : public CEnemy {
 public:
  explicit CEnemy160(CBattle* battle);
  void ChooseAction() override;
};

// Kind 161, a floor-19 enemy: three spells on the whole front.
class CEnemy161 : public CEnemy {
 public:
  explicit CEnemy161(CBattle* battle);
  void ChooseAction() override;
};

// Kind 162, a floor-19 enemy: a three-turn chain of spells 358, 358 and 351 on the holed roll.
class CEnemy162 : public CEnemy {
 public:
  explicit CEnemy162(CBattle* battle);
  void ChooseAction() override;
};

// Kind 163, a floor-19 enemy: spell 137 on one member or three spells on the whole front.
class CEnemy163 : public CEnemy {
 public:
  explicit CEnemy163(CBattle* battle);
  void ChooseAction() override;
};

// Kind 164, a floor-20 enemy: spell 346 on its first and every seventh pass.
class CEnemy164 : public CEnemy {
 public:
  explicit CEnemy164(CBattle* battle);
  void ChooseAction() override;
};

// Kind 165, a floor-20 enemy: two phases by hit points; its drop chance follows what the party has seen.
class CEnemy165 : public CEnemy {
 public:
  explicit CEnemy165(CBattle* battle);
  void ChooseAction() override;
};

// Kind 166, a floor-20 enemy: spell 370 at low hit points; its drop chance follows what the party has seen.
class CEnemy166 : public CEnemy {
 public:
  explicit CEnemy166(CBattle* battle);
  void ChooseAction() override;
};

// Kind 167, a floor-20 enemy: a cycle of three ladders.
class CEnemy167 : public CEnemy {
 public:
  explicit CEnemy167(CBattle* battle);
  void ChooseAction() override;
};

// Kind 168, a floor-20 enemy: summons kind 162 and runs a six-turn chain.
class CEnemy168 : public CEnemy {
 public:
  explicit CEnemy168(CBattle* battle);
  void ChooseAction() override;
};

// Kind 169, a floor-20 enemy: three hit-point bands, each trying spell 358 on its share of passes.
class CEnemy169 : public CEnemy {
 public:
  explicit CEnemy169(CBattle* battle);
  void ChooseAction() override;
};
