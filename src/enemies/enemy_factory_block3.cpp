// Enemy kinds 300-312: one include and one case line per kind class.
#include "enemies/enemy_factory_blocks.h"
#include "enemies/enemy_kinds_300_309.h"
#include "enemies/enemy_kinds_310_312.h"

CEnemy* CreateEnemyBlock3(int kind, CBattle* battle) {
  switch (kind) {
    case 300:
      return new CEnemy300(battle);
    case 301:
      return new CEnemy301(battle);
    case 302:
      return new CEnemy302(battle);
    case 303:
      return new CEnemy303(battle);
    case 304:
      return new CEnemy304(battle);
    case 305:
      return new CEnemy305(battle);
    case 306:
      return new CEnemy306(battle);
    case 307:
      return new CEnemy307(battle);
    case 308:
      return new CEnemy308(battle);
    case 309:
      return new CEnemy309(battle);
    case 310:
      return new CEnemy310(battle);
    case 311:
      return new CEnemy311(battle);
    case 312:
      return new CEnemy312(battle);
    default:
      break;
  }
  return nullptr;
}
