// Enemy kinds 0-99: one include and one case line per kind class.
#include "enemies/enemy_factory_blocks.h"
#include "enemies/enemy_kinds_0_5.h"
#include "enemies/enemy_kinds_6_9.h"
#include "enemies/enemy_kinds_48_84.h"
#include "enemies/enemy_kinds_49_54.h"

CEnemy* CreateEnemyBlock0(int kind, CBattle* battle) {
  switch (kind) {
    case 0:
      return new CEnemy0(battle);
    case 1:
      return new CEnemy1(battle);
    case 2:
      return new CEnemy2(battle);
    case 3:
      return new CEnemy3(battle);
    case 4:
      return new CEnemy4(battle);
    case 5:
      return new CEnemy5(battle);
    case 6:
      return new CEnemy6(battle);
    case 7:
      return new CEnemy7(battle);
    case 8:
      return new CEnemy8(battle);
    case 9:
      return new CEnemy9(battle);
    case 48:
      return new CEnemy48(battle);
    case 49:
      return new CEnemy49(battle);
    case 50:
      return new CEnemy50(battle);
    case 51:
      return new CEnemy51(battle);
    case 52:
      return new CEnemy52(battle);
    case 53:
      return new CEnemy53(battle);
    case 54:
      return new CEnemy54(battle);
    case 68:
      return new CEnemy68(battle);
    case 82:
      return new CEnemy82(battle);
    case 84:
      return new CEnemy84(battle);
    default:
      break;
  }
  return nullptr;
}
