// Enemy kinds 183-199: one class each, defined in enemy_kinds_183_199.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 183, a second version fought alone: a self-heal at most three times below a fifth of its hit points, then a plain ladder.
class CEnemy183 : public CEnemy {
 public:
  explicit CEnemy183(CBattle* battle);
  void ChooseAction() override;
};

// Kind 184, a second version fought alone: the ladders of its first version, kind 6.
class CEnemy184 : public CEnemy {
 public:
  explicit CEnemy184(CBattle* battle);
  void ChooseAction() override;
};

// Kind 185, a second version fought alone: two ladders split at four tenths of its hit points.
class CEnemy185 : public CEnemy {
 public:
  explicit CEnemy185(CBattle* battle);
  void ChooseAction() override;
};

// Kind 186, a second version beside its companion in slot 0: a prepared strike and its release while the companion stands.
class CEnemy186 : public CEnemy {
 public:
  explicit CEnemy186(CBattle* battle);
  void ChooseAction() override;
};

// Kind 187, the companion of kind 186: its ladder changes when slot 1 falls.
class CEnemy187 : public CEnemy {
 public:
  explicit CEnemy187(CBattle* battle);
  void ChooseAction() override;
};

// Kind 188, a second version fought alone: a 70 % strike while hale, then a ladder.
class CEnemy188 : public CEnemy {
 public:
  explicit CEnemy188(CBattle* battle);
  void ChooseAction() override;
};

// Kind 189, a second version leading three companions: its ladder follows who of them still stands.
class CEnemy189 : public CEnemy {
 public:
  explicit CEnemy189(CBattle* battle);
  void ChooseAction() override;
};

// Kind 190, companion of kind 189: blesses the mender in slot 2, else one of six spells.
class CEnemy190 : public CEnemy {
 public:
  explicit CEnemy190(CBattle* battle);
  void ChooseAction() override;
};

// Kind 191, companion of kind 189: mends the worn leader or partners, never looking at its own slot.
class CEnemy191 : public CEnemy {
 public:
  explicit CEnemy191(CBattle* battle);
  void ChooseAction() override;
};

// Kind 192, companion of kind 189: guards the mender in slot 2, else a ladder.
class CEnemy192 : public CEnemy {
 public:
  explicit CEnemy192(CBattle* battle);
  void ChooseAction() override;
};

// Kind 193, a second version fought alone: faster and stronger below 400,000 hit points.
class CEnemy193 : public CEnemy {
 public:
  explicit CEnemy193(CBattle* battle);
  void ChooseAction() override;
};

// Kind 194, a second version fought alone: two stances of five passes each.
class CEnemy194 : public CEnemy {
 public:
  explicit CEnemy194(CBattle* battle);
  void ChooseAction() override;
};

// Kind 195, a second version fought alone: self-spells and found blows on its pass counter.
class CEnemy195 : public CEnemy {
 public:
  explicit CEnemy195(CBattle* battle);
  void ChooseAction() override;
};

// Kind 196, a second version that calls soldiers into the empty slots.
class CEnemy196 : public CEnemy {
 public:
  explicit CEnemy196(CBattle* battle);
  void ChooseAction() override;
};

// Kind 197, a soldier that kind 196 calls.
class CEnemy197 : public CEnemy {
 public:
  explicit CEnemy197(CBattle* battle);
  void ChooseAction() override;
};

// Kind 198, a soldier that kind 196 calls.
class CEnemy198 : public CEnemy {
 public:
  explicit CEnemy198(CBattle* battle);
  void ChooseAction() override;
};

// Kind 199, a second version fought alone: a stage spell for each band of hit points, then its follow-up.
class CEnemy199 : public CEnemy {
 public:
  explicit CEnemy199(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_183_199 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_183_199
