#include "enemies/enemy_factory.h"

#include "enemies/enemy_factory_blocks.h"

std::unique_ptr<CEnemy> NewEnemy(int kind, CBattle* battle) {
  if (kind < 0 || kind >= kEnemyKindCount) return nullptr;
  std::unique_ptr<CEnemy> (*const blocks[])(int, CBattle*) = {CreateEnemyBlock0, CreateEnemyBlock1,
                                                               CreateEnemyBlock2, CreateEnemyBlock3};
  return blocks[kind / 100](kind, battle);
}
