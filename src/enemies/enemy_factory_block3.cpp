// Enemy kinds 300-312: one include and one case line per kind class with a
// script of its own (the ladder kinds are built from their tables).
#include "enemies/enemy_factory_blocks.h"
#include "enemies/enemy_kinds_300_309.h"
#include "enemies/enemy_kinds_310_312.h"

std::unique_ptr<CEnemy> CreateEnemyBlock3(int kind, CBattle* battle) {
  switch (kind) {
    case 300:
      return std::make_unique<CEnemy300>(battle);
    case 301:
      return std::make_unique<CEnemy301>(battle);
    case 302:
      return std::make_unique<CEnemy302>(battle);
    case 303:
      return std::make_unique<CEnemy303>(battle);
    case 304:
      return std::make_unique<CEnemy304>(battle);
    case 305:
      return std::make_unique<CEnemy305>(battle);
    case 306:
      return std::make_unique<CEnemy306>(battle);
    case 307:
      return std::make_unique<CEnemy307>(battle);
    case 308:
      return std::make_unique<CEnemy308>(battle);
    case 309:
      return std::make_unique<CEnemy309>(battle);
    case 310:
      return std::make_unique<CEnemy310>(battle);
    case 311:
      return std::make_unique<CEnemy311>(battle);
    case 312:
      return std::make_unique<CEnemy312>(battle);
    default:
      break;
  }
  return nullptr;
}
