// Enemy kinds 18-29: one class each, defined in enemy_kinds_18_29.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 18, the boss of battle 5 in slot 0: strengthens its partner in slot 1 while it stands.
class CEnemy18 : public CEnemy {
 public:
  explicit CEnemy18(CBattle* battle);
  void ChooseAction() override;
};

// Kind 19, the boss of battle 5 in slot 1: a two-turn chain of spells 123 and 121 while its partner in slot 0 stands.
class CEnemy19 : public CEnemy {
 public:
  explicit CEnemy19(CBattle* battle);
  void ChooseAction() override;
};

// Kind 20, the lone opponent of battle 6: attacks on a (40, 70, 90) target roll.
class CEnemy20 : public CEnemy {
 public:
  explicit CEnemy20(CBattle* battle);
  void ChooseAction() override;
};

// Kind 21, the lone opponent of battle 7: kind 20's script.
class CEnemy21 : public CEnemy {
 public:
  explicit CEnemy21(CBattle* battle);
  void ChooseAction() override;
};

// Kind 22, the lone opponent of battle 8: kind 20's script.
class CEnemy22 : public CEnemy {
 public:
  explicit CEnemy22(CBattle* battle);
  void ChooseAction() override;
};

// Kind 23, the lone opponent of battle 9: kind 20's script.
class CEnemy23 : public CEnemy {
 public:
  explicit CEnemy23(CBattle* battle);
  void ChooseAction() override;
};

// Kind 24, the leader of battle 10 in slot 0: its ladder follows which allies stand.
class CEnemy24 : public CEnemy {
 public:
  explicit CEnemy24(CBattle* battle);
  void ChooseAction() override;
};

// Kind 25, battle 10's ally in slot 1: keeps up slot 2's spirit, else one of six element spells.
class CEnemy25 : public CEnemy {
 public:
  explicit CEnemy25(CBattle* battle);
  void ChooseAction() override;
};

// Kind 26, battle 10's ally in slot 2: tends the others when their hit points run low.
class CEnemy26 : public CEnemy {
 public:
  explicit CEnemy26(CBattle* battle);
  void ChooseAction() override;
};

// Kind 27, battle 10's ally in slot 3: keeps up slot 2's defense, else attacks.
class CEnemy27 : public CEnemy {
 public:
  explicit CEnemy27(CBattle* battle);
  void ChooseAction() override;
};

// Kind 28, the boss of battle 11: a cycle of three moves.
class CEnemy28 : public CEnemy {
 public:
  explicit CEnemy28(CBattle* battle);
  void ChooseAction() override;
};

// Kind 29, the boss of battle 13: favours spell 134 while it keeps half its hit points.
class CEnemy29 : public CEnemy {
 public:
  explicit CEnemy29(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_18_29 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_18_29
