// The bosses with plain ladders, kinds 48, 68, 82 and 84, each in enemy slot 0
// of its scripted battles.
#include "enemies/enemy_kinds_48_84.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"

namespace enemy_kinds_48_84 {

constexpr int X = kNotWritten;

constexpr EnemyRow kRows[4] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {48, "魔晶の巨像", 25, 24000, 100, X, 120, 100, 500, 1200, 140, 60, {500, 500, 500, 500, 500, 500},
     50, 50, 50, 15, 1600, 2000, 11, 256, "img/Enemy_BOSS_魔晶の巨像.png"},
    {68, "黒鉄の巨人", 32, 60000, 100, X, 950, 3000, 10, 600, 172, 0, {120, 120, 120, 120, 136, 80},
     0, 18, 50, 15, 3000, 2200, 79, 256, "img/Enemy_BOSS_黒鉄の巨人.png"},
    {82, "天眼の賢者", 32, 44444, 100, X, 100, 2000, 960, 4000, 144, 30, {200, 200, 200, 200, 300, 100},
     0, 50, 50, 50, 1200, 1000, 21, 10, "img/Enemy_BOSS_天眼の賢者.png"},
    {84, "紅蓮の竜王", 44, 52000, 100, X, 1700, 1200, 1700, 6000, 140, 100, {70, 80, 150, 250, 250, 250},
     0, 24, 50, 12, 3600, 2400, 37, 20, "img/Enemy_BOSS_紅蓮の竜王.png"},
};

constexpr int kAttack = 0;

constexpr Rung kKind48[] = {
    {14, Rolled(143, kFrontWeighted)}, {44, Untargeted(155)}, {69, Untargeted(142)},
    {84, Untargeted(150)}, {99, Untargeted(166)}};

// Kind 68 reads its hit points against a fixed mark, two fifths of its row's
// maximum, on every pass after the roll.
constexpr int kKind68WornBelow = 24000;
constexpr Rung kKind68Fresh[] = {
    {19, Rolled(kAttack, kFrontWeighted)}, {49, Rolled(175, kFrontWeighted)}, {99, Found(174)}};
constexpr Rung kKind68Worn[] = {
    {9, Rolled(174, kFrontWeighted)}, {19, Rolled(175, kFrontWeighted)}, {99, Found(176)}};

// Spell 198 takes the whole front; the 0 it writes is never read.
constexpr Rung kKind82[] = {{32, Rolled(197, kEvenTargets)}, {65, Rolled(133, kEvenTargets)}, {99, Fixed(198, 0)}};

constexpr Rung kKind84[] = {{64, Rolled(kAttack, kTargets40_70_90)}, {99, Untargeted(102)}};

}  // namespace enemy_kinds_48_84

CEnemy48::CEnemy48(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_48_84::kRows, 48)); }
void CEnemy48::ChooseAction() { RunLadder(*this, enemy_kinds_48_84::kKind48); }

CEnemy68::CEnemy68(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_48_84::kRows, 68)); }

void CEnemy68::ChooseAction() {
  using namespace enemy_kinds_48_84;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    return PerformRung(*this, roll, hp >= kKind68WornBelow ? Ladder(kKind68Fresh) : Ladder(kKind68Worn));
  });
}

CEnemy82::CEnemy82(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_48_84::kRows, 82)); }
void CEnemy82::ChooseAction() { RunLadder(*this, enemy_kinds_48_84::kKind82); }

CEnemy84::CEnemy84(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_48_84::kRows, 84)); }
void CEnemy84::ChooseAction() { RunLadder(*this, enemy_kinds_48_84::kKind84); }
