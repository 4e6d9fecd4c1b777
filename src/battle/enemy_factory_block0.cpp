// Enemy kinds 0-99: one include and one case line per kind class.
#include "battle/enemy_factory.h"

CEnemy* CreateEnemyBlock0(int kind, CBattle* battle) {
  switch (kind) {
    default:
      break;
  }
  return nullptr;
}
