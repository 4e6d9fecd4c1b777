// The enemy factory: the one door through which the battle makes enemies.
#pragma once

#include <memory>

class CBattle;
class CEnemy;

inline constexpr int kEnemyKindCount = 313;  // kinds 0-312

// The class of enemy kind `kind`, or nullptr when no class exists for it.
std::unique_ptr<CEnemy> NewEnemy(int kind, CBattle* battle);
