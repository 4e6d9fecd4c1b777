// Enemy kinds 300-312: one include and one case line per kind class.
#include "battle/enemy_factory.h"

CEnemy* CreateEnemyBlock3(int kind, CBattle* battle) {
  switch (kind) {
    default:
      break;
  }
  return nullptr;
}
