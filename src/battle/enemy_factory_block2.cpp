// Enemy kinds 200-299: one include and one case line per kind class.
#include "battle/enemy_factory.h"

CEnemy* CreateEnemyBlock2(int kind, CBattle* battle) {
  switch (kind) {
    default:
      break;
  }
  return nullptr;
}
