// Enemy kinds 100-199: one include and one case line per kind class.
#include "battle/enemy_factory.h"

CEnemy* CreateEnemyBlock1(int kind, CBattle* battle) {
  switch (kind) {
    default:
      break;
  }
  return nullptr;
}
