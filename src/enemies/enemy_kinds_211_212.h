// Enemy kinds 211-212: one class each, defined in enemy_kinds_211_212.cpp.
#pragma once

#include "battle/enemy.h"

// Kind 211, the sealed crest's guardian in slot 0 (battle 67), watching its partner in slot 1.
class CEnemy211 : public CEnemy {
 public:
  explicit CEnemy211(CBattle* battle);
  void ChooseAction() override;
};

// Kind 212, the sealed crest's guardian in slot 1 (battle 67), watching its partner in slot 0.
class CEnemy212 : public CEnemy {
 public:
  explicit CEnemy212(CBattle* battle);
  void ChooseAction() override;
};

struct EnemyRowList;
namespace enemy_kinds_211_212 {
// This file's rows (enemies/enemy_pictures.cpp).
extern const EnemyRowList kRowList;
}  // namespace enemy_kinds_211_212
