#include "enemies/enemy_factory.h"

#include "enemies/enemy_factory_blocks.h"

CEnemy* NewEnemy(int kind, CBattle* battle) {
  if (kind < 0 || kind >= kEnemyKindCount) return nullptr;
  CEnemy* (*const blocks[])(int, CBattle*) = {CreateEnemyBlock0, CreateEnemyBlock1, CreateEnemyBlock2,
                                               CreateEnemyBlock3};
  return blocks[kind / 100](kind, battle);
}
