// Enemy kinds 300-312: one include and one case line per kind class.
#include "enemies/enemy_factory_blocks.h"

CEnemy* CreateEnemyBlock3(int kind, CBattle* battle) {
  switch (kind) {
    default:
      break;
  }
  return nullptr;
}
