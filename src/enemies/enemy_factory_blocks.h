// The enemy factory's blocks. NewEnemy builds a ladder kind from its entry
// in the ladder tables (ladder_kinds.h) and hands any other kind to the block
// of its hundred; each block is a switch in its own file
// (enemy_factory_blockN.cpp) that gains one line per kind class:
//     case 18: return std::make_unique<CEnemy18>(battle);
// A kind whose class does not exist yet creates nothing.
#pragma once

#include "enemies/enemy_factory.h"

std::unique_ptr<CEnemy> CreateEnemyBlock0(int kind, CBattle* battle);  // 0-99
std::unique_ptr<CEnemy> CreateEnemyBlock1(int kind, CBattle* battle);  // 100-199
std::unique_ptr<CEnemy> CreateEnemyBlock2(int kind, CBattle* battle);  // 200-299
std::unique_ptr<CEnemy> CreateEnemyBlock3(int kind, CBattle* battle);  // 300-312
