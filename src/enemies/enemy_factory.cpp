/*
 * Makes an enemy from its kind number, trying the ladder tables first and then the block of a
 * hundred kinds it belongs to.
 */
#include "enemies/enemy_factory.h"

#include "battle/enemy.h"
#include "enemies/enemy_factory_blocks.h"
#include "enemies/ladder_kinds.h"

std::unique_ptr<CEnemy> NewEnemy(int kind, CBattle* battle) {
  // This bound also keeps kind / 100 within the four blocks: 312 gives 3.
  if (kind < 0 || kind >= kEnemyKindCount) return nullptr;
  std::unique_ptr<CEnemy> e;
  if (const LadderKind* ladder = FindLadderKind(kind)) {
    e.reset(ladder->make(battle));
  } else {
    std::unique_ptr<CEnemy> (*const blocks[])(int, CBattle*) = {CreateEnemyBlock0, CreateEnemyBlock1,
                                                                 CreateEnemyBlock2, CreateEnemyBlock3};
    e = blocks[kind / 100](kind, battle);
  }
  if (e != nullptr) e->kind = kind;
  return e;
}
