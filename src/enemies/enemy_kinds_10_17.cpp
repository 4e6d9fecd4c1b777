// The regular enemies of floor 2, kinds 10-17.
#include "enemies/enemy_kinds_10_17.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"

namespace enemy_kinds_10_17 {

constexpr int X = kNotWritten;

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {10, "洞窟コボルト", 6, 500, 100, X, 174, 80, 4, 40, 96, 6, {75, 150, 100, 100, 100, 75},
     20, 5, X, 10, 16, 12, kNoItem, 0, "img/Enemy_2F_洞窟コボルト.png"},
    {11, "疾風イタチ", 8, 320, 100, X, 232, 20, 4, 20, 102, 20, {75, 150, 100, 100, 150, 75},
     30, 30, X, 1, 20, 14, 4, 35, "img/Enemy_2F_疾風イタチ.png"},
    {12, "岩殻ガニ", 6, 300, 100, X, 148, 600, 4, 120, 82, 0, {100, 100, 100, 100, 100, 100},
     30, 30, X, 30, 18, 16, 16, 40, "img/Enemy_2F_岩殻ガニ.png"},
    {13, "影コウモリ", 7, 268, 100, X, 128, 40, 128, 40, 110, 66, {100, 100, 100, 100, 75, 100},
     0, 0, X, 0, 18, 10, 32, 35, "img/Enemy_2F_影コウモリ.png"},
    {14, "氷霧の精", 6, 400, 100, X, 40, 120, 148, 60, 96, 20, {75, 200, 100, 100, 150, 75},
     30, 20, X, 10, 16, 12, 52, 40, "img/Enemy_2F_氷霧の精.png"},
    {15, "灯火の魔導士", 8, 428, 100, X, 60, 40, 184, 200, 88, 0, {60, 200, 100, 100, 100, 100},
     15, 15, X, 15, 16, 20, 5, 20, "img/Enemy_2F_灯火の魔導士.png"},
    {16, "鉄皮オーク", 10, 600, 100, X, 194, 200, 4, 60, 78, 0, {100, 100, 100, 100, 100, 75},
     15, 0, X, 15, 26, 16, 12, 50, "img/Enemy_2F_鉄皮オーク.png"},
    {17, "霊光の巫女", 10, 460, 100, X, 4, 60, 188, 440, 104, 0, {150, 150, 150, 150, 150, 150},
     20, 20, X, 20, 28, 20, 20, 30, "img/Enemy_2F_霊光の巫女.png"},
};

constexpr int kAttack = 0;

// Kind 10's one rung takes every roll: it always attacks, after an action
// roll that decides nothing.
constexpr Rung kKind10[] = {{99, Rolled(kAttack, kFrontWeighted)}};
constexpr Rung kKind11[] = {{49, Rolled(kAttack, kFrontWeighted)}, {99, Found(111)}};
constexpr Rung kKind12[] = {{49, Rolled(kAttack, kFrontWeighted)}, {99, Found(104)}};
constexpr Rung kKind13[] = {{49, Rolled(kAttack, kFrontWeighted)}, {99, Untargeted(112)}};
constexpr Rung kKind14[] = {{49, Untargeted(100)}, {99, Untargeted(113)}};
constexpr Rung kKind15[] = {{19, Rolled(kAttack, kTargets40_70_90)}, {99, Rolled(114, kEvenTargets)}};
constexpr Rung kKind16[] = {{49, Rolled(kAttack, kFrontWeighted)}, {99, Rolled(104, kTargets40_70_90)}};
// Kind 17's first rung takes every roll, so the spell 115 that stands behind
// it is never reached and is left out.
constexpr Rung kKind17[] = {{99, Rolled(114, kEvenTargets)}};

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy10>(kRows, kKind10),
    LadderKindOf<CEnemy11>(kRows, kKind11),
    LadderKindOf<CEnemy12>(kRows, kKind12),
    LadderKindOf<CEnemy13>(kRows, kKind13),
    LadderKindOf<CEnemy14>(kRows, kKind14),
    LadderKindOf<CEnemy15>(kRows, kKind15),
    LadderKindOf<CEnemy16>(kRows, kKind16),
    LadderKindOf<CEnemy17>(kRows, kKind17),
};
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_10_17
