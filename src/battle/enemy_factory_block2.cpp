// Enemy kinds 200-299: one include and one case line per kind class.
#include "battle/enemy_factory.h"
#include "enemies/enemy211.h"
#include "enemies/enemy212.h"

CEnemy* CreateEnemyBlock2(int kind, CBattle* battle) {
  switch (kind) {
    case 211:
      return new CEnemy211(battle);
    case 212:
      return new CEnemy212(battle);
    default:
      break;
  }
  return nullptr;
}
