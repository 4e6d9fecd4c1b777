// The second versions of the floor-21-30 bosses 273, 271 and 272, met alone
// in the random encounters of floor 30: kinds 310-312, each in its first
// version's picture, running its script.
#include "enemies/enemy_kinds_310_312.h"
#include "enemies/enemy_row.h"
#include "enemies/rematch_scripts.h"

namespace enemy_kinds_310_312 {

constexpr int X = kNotWritten;

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {310, "Gastova Ver.2", 280, 16000000, 100, X, 70000, 60000, 80000, 120000, 688, 36, {1000, 50, 150, 75, 200, 100},
     0, 50, 50, 50, 1224800, 366000, 142, 50, "img2/Enemy_Gastova.png"},
    {311, "Prasmoor Ver.2", 268, 115000000, 100, X, 62000, 100000, 76800, 150000, 450, 36, {60, 75, 150, 1000, 200, 100},
     0, 32, 50, 24, 944000, 220000, 141, 50, "img2/Enemy_Prasmoor.png"},
    {312, "Nuvaresk Ver.2", 280, 14000000, 100, X, 70000, 110000, 89200, 166000, 820, 36, {100, 140, 100, 100, 65, 500},
     0, 50, 50, 50, 1120000, 312400, 140, 60, "img2/Enemy_Nuvaresk.png"},
};

constexpr ThresholdMarks kKind310Marks = {{13000000, 9000000, 6000000}};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_310_312

CEnemy310::CEnemy310(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_310_312::kRows, 310)); }
void CEnemy310::ChooseAction() { Kind273Script(*this, enemy_kinds_310_312::kKind310Marks); }

CEnemy311::CEnemy311(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_310_312::kRows, 311)); }
void CEnemy311::ChooseAction() { Kind271Script(*this); }

CEnemy312::CEnemy312(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_310_312::kRows, 312)); }
void CEnemy312::ChooseAction() { Kind272Script(*this); }
