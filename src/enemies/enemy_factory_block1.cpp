// Enemy kinds 100-199: one include and one case line per kind class.
#include "enemies/enemy_factory_blocks.h"
#include "enemies/enemy_kinds_107_111.h"

CEnemy* CreateEnemyBlock1(int kind, CBattle* battle) {
  switch (kind) {
    case 107:
      return new CEnemy107(battle);
    case 108:
      return new CEnemy108(battle);
    case 109:
      return new CEnemy109(battle);
    case 110:
      return new CEnemy110(battle);
    case 111:
      return new CEnemy111(battle);
    default:
      break;
  }
  return nullptr;
}
