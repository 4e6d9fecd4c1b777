#include "enemies/enemy_factory.h"

#include "enemies/enemy_factory_blocks.h"
#include "enemies/ladder_kinds.h"

std::unique_ptr<CEnemy> NewEnemy(int kind, CBattle* battle) {
  if (kind < 0 || kind >= kEnemyKindCount) return nullptr;
  if (const LadderKind* ladder = FindLadderKind(kind)) return std::unique_ptr<CEnemy>(ladder->make(battle));
  std::unique_ptr<CEnemy> (*const blocks[])(int, CBattle*) = {CreateEnemyBlock0, CreateEnemyBlock1,
                                                               CreateEnemyBlock2, CreateEnemyBlock3};
  return blocks[kind / 100](kind, battle);
}
