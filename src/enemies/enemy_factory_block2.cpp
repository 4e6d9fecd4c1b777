// Enemy kinds 200-299: one include and one case line per kind class.
#include "enemies/enemy_factory_blocks.h"
#include "enemies/enemy_kinds_209_210.h"
#include "enemies/enemy_kinds_211_212.h"
#include "enemies/enemy_kinds_213_216.h"

CEnemy* CreateEnemyBlock2(int kind, CBattle* battle) {
  switch (kind) {
    case 209:
      return new CEnemy209(battle);
    case 210:
      return new CEnemy210(battle);
    case 211:
      return new CEnemy211(battle);
    case 212:
      return new CEnemy212(battle);
    case 213:
      return new CEnemy213(battle);
    case 214:
      return new CEnemy214(battle);
    case 215:
      return new CEnemy215(battle);
    case 216:
      return new CEnemy216(battle);
    default:
      break;
  }
  return nullptr;
}
