// Enemy kinds 150-169: one class each, defined in enemy_kinds_150_169.cpp; a ladder kind
// (enemies/ladder_enemy.h) is a shell listed in the file's ladder table.
#pragma once

#include "battle/enemy.h"
#include "enemies/ladder_enemy.h"

namespace enemy_kinds_150_169 {
// This file's ladder kinds (enemies/ladder_kinds.h).
extern const LadderTable kLadderTable;
}  // namespace enemy_kinds_150_169

// Kind 150, a floor-18 enemy: spell 133 falling through to spell 320, or four spells on the whole front.
class CEnemy150 final : public LadderEnemy<150> { using LadderEnemy::LadderEnemy; };

// Kind 151, a floor-18 enemy: plain attacks only.
class CEnemy151 final : public LadderEnemy<151> { using LadderEnemy::LadderEnemy; };

// Kind 152, a floor-18 enemy: spell 170 on one member or two spells on the whole front.
class CEnemy152 final : public LadderEnemy<152> { using LadderEnemy::LadderEnemy; };

// Kind 153, a floor-18 enemy: four spells on the whole front.
class CEnemy153 final : public LadderEnemy<153> { using LadderEnemy::LadderEnemy; };

// Kind 154, a floor-18 enemy: attacks or spell 354 on the whole front.
class CEnemy154 final : public LadderEnemy<154> { using LadderEnemy::LadderEnemy; };

// Kind 155, a floor-18 enemy: spell 164 aimed at the back of the front row, or spell 355.
class CEnemy155 final : public LadderEnemy<155> { using LadderEnemy::LadderEnemy; };

// Kind 156, a floor-19 enemy: attacks, or spell 356 on the whole front.
class CEnemy156 final : public LadderEnemy<156> { using LadderEnemy::LadderEnemy; };

// Kind 157, a floor-19 enemy: spell 112 first, then three spells on the whole front.
class CEnemy157 : public CEnemy {
 public:
  explicit CEnemy157(CBattle* battle);
  void ChooseAction() override;
};

// Kind 158, a floor-19 enemy: attacks or spell 354 on the whole front.
class CEnemy158 final : public LadderEnemy<158> { using LadderEnemy::LadderEnemy; };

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
class CEnemy161 final : public LadderEnemy<161> { using LadderEnemy::LadderEnemy; };

// Kind 162, a floor-19 enemy: a three-turn chain of spells 358, 358 and 351 on the holed roll.
class CEnemy162 : public CEnemy {
 public:
  explicit CEnemy162(CBattle* battle);
  void ChooseAction() override;
};

// Kind 163, a floor-19 enemy: spell 137 on one member or three spells on the whole front.
class CEnemy163 final : public LadderEnemy<163> { using LadderEnemy::LadderEnemy; };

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

struct EnemyRowList;
namespace enemy_kinds_150_169 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_150_169
