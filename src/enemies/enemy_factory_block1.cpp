// Enemy kinds 100-199: one include and one case line per kind class.
#include "enemies/enemy_factory_blocks.h"
#include "enemies/enemy_kinds_107_111.h"
#include "enemies/enemy_kinds_183_199.h"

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
    case 183:
      return new CEnemy183(battle);
    case 184:
      return new CEnemy184(battle);
    case 185:
      return new CEnemy185(battle);
    case 186:
      return new CEnemy186(battle);
    case 187:
      return new CEnemy187(battle);
    case 188:
      return new CEnemy188(battle);
    case 189:
      return new CEnemy189(battle);
    case 190:
      return new CEnemy190(battle);
    case 191:
      return new CEnemy191(battle);
    case 192:
      return new CEnemy192(battle);
    case 193:
      return new CEnemy193(battle);
    case 194:
      return new CEnemy194(battle);
    case 195:
      return new CEnemy195(battle);
    case 196:
      return new CEnemy196(battle);
    case 197:
      return new CEnemy197(battle);
    case 198:
      return new CEnemy198(battle);
    case 199:
      return new CEnemy199(battle);
    default:
      break;
  }
  return nullptr;
}
