// The enemy factory: the one door through which the battle makes enemies.
#pragma once

#include <memory>

class CBattle;
class CEnemy;

inline constexpr int kEnemyKindCount = 313;  // kinds 0-312

// The class of enemy kind `kind`, its `kind` set, or nullptr when no class
// exists for it.
std::unique_ptr<CEnemy> NewEnemy(int kind, CBattle* battle);

// The file the kind's constructor loads as its picture, found in the kinds'
// rows without making the enemy; null for a kind whose row is its
// constructor's own (or that has no class).
const char* EnemyPicture(int kind);
