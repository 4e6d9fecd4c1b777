// The regular enemies of floor 1, kinds 0-5.
#include "enemies/enemy_kinds_0_5.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"
#include "kit/kit.h"

namespace enemy_kinds_0_5 {

constexpr int X = kNotWritten;

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {0, "フロストスライム", 2, 158, 100, X, 66, 100, 66, 0, 72, 0, {50, 100, 100, 100, 70, 70},
     0, 14, 0, 0, 4, 5, 52, 30, "img/Enemy_1F_フロストスライム.png"},
    {1, "森ネズミ", 1, 150, 100, X, 66, 30, 4, 30, 90, 4, {100, 100, 100, 100, 100, 100},
     4, 4, X, 4, 3, 3, 24, 50, "img/Enemy_1F_森ネズミ.png"},
    {2, "大ガエル", 2, 178, 100, X, 74, 50, 4, 40, 92, 6, {100, 100, 100, 100, 100, 100},
     4, 4, X, 4, 5, 5, 0, 50, "img/Enemy_1F_大ガエル.png"},
    {3, "突進イノシシ", 4, 340, 100, X, 140, 70, 4, 0, 88, 0, {100, 100, 100, 100, 100, 70},
     20, 4, X, 10, 10, 8, 12, 40, "img/Enemy_1F_突進イノシシ.png"},
    {4, "木霊トレント", 3, 308, 160, X, 114, 40, 90, 80, 78, 0, {50, 85, 100, 130, 110, 110},
     24, 24, X, 1, 8, 8, 37, 20, "img/Enemy_1F_木霊トレント.png"},
    {5, "眠り茸", 3, 408, 160, X, 96, 40, 4, 40, 77, 0, {50, 75, 100, 150, 110, 110},
     24, 24, X, 1, 7, 8, 36, 50, "img/Enemy_1F_眠り茸.png"},
};

// Kind 0's breath of cold takes the whole front.
constexpr int kColdBreathBelow = 30;
constexpr int kColdBreath = 100;
constexpr int kAttack = 0;

constexpr Move kPlainAttack = Rolled(kAttack, kFrontWeighted);

constexpr Rung kKind3[] = {{64, Found(kAttack)}, {99, Found(104)}};
constexpr Rung kKind4[] = {{64, Rolled(kAttack, kFrontWeighted)}, {99, Untargeted(102)}};
constexpr Rung kKind5[] = {{64, Rolled(kAttack, kFrontWeighted)}, {99, Untargeted(101)}};

void AttackOnly(CEnemy& e) {
  RunScriptPasses([&] { return Perform(e, kPlainAttack); });
}

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy3>(kRows, kKind3),
    LadderKindOf<CEnemy4>(kRows, kKind4),
    LadderKindOf<CEnemy5>(kRows, kKind5),
};
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_0_5

CEnemy0::CEnemy0(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_0_5::kRows, 0)); }

// One pass only, its roll kept out of work: with nobody in the front it
// chooses nothing (the battle never asks then).
void CEnemy0::ChooseAction() {
  using namespace enemy_kinds_0_5;
  const int roll = RandomUpTo(99);
  if (roll < kColdBreathBelow) {
    Cast(*this, kColdBreath);
    return;
  }
  const int s = FirstOccupied(*this);
  if (s >= 0) CastAt(*this, kAttack, s);
}

CEnemy1::CEnemy1(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_0_5::kRows, 1)); }
void CEnemy1::ChooseAction() { enemy_kinds_0_5::AttackOnly(*this); }

CEnemy2::CEnemy2(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_0_5::kRows, 2)); }
void CEnemy2::ChooseAction() { enemy_kinds_0_5::AttackOnly(*this); }
