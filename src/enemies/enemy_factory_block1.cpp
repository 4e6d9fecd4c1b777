// Enemy kinds 100-199: one include and one case line per kind class.
#include "enemies/enemy_factory_blocks.h"
#include "enemies/enemy_kinds_86_103.h"
#include "enemies/enemy_kinds_104_106.h"
#include "enemies/enemy_kinds_107_111.h"
#include "enemies/enemy_kinds_112_123.h"
#include "enemies/enemy_kinds_124_129.h"

CEnemy* CreateEnemyBlock1(int kind, CBattle* battle) {
  switch (kind) {
    case 100:
      return new CEnemy100(battle);
    case 101:
      return new CEnemy101(battle);
    case 102:
      return new CEnemy102(battle);
    case 103:
      return new CEnemy103(battle);
    case 104:
      return new CEnemy104(battle);
    case 105:
      return new CEnemy105(battle);
    case 106:
      return new CEnemy106(battle);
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
    case 112:
      return new CEnemy112(battle);
    case 113:
      return new CEnemy113(battle);
    case 114:
      return new CEnemy114(battle);
    case 115:
      return new CEnemy115(battle);
    case 116:
      return new CEnemy116(battle);
    case 117:
      return new CEnemy117(battle);
    case 118:
      return new CEnemy118(battle);
    case 119:
      return new CEnemy119(battle);
    case 120:
      return new CEnemy120(battle);
    case 121:
      return new CEnemy121(battle);
    case 122:
      return new CEnemy122(battle);
    case 123:
      return new CEnemy123(battle);
    case 124:
      return new CEnemy124(battle);
    case 125:
      return new CEnemy125(battle);
    case 126:
      return new CEnemy126(battle);
    case 127:
      return new CEnemy127(battle);
    case 128:
      return new CEnemy128(battle);
    case 129:
      return new CEnemy129(battle);
    default:
      break;
  }
  return nullptr;
}
