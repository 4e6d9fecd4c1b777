// The regular enemies of floors 13 and 14, kinds 112-123.
#include "enemies/enemy_kinds_112_123.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"

namespace enemy_kinds_112_123 {

constexpr int X = kNotWritten;

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {112, "影走りの暗殺者", 58, 14800, 100, X, 1460, 1300, 0, 2000, 150, 80, {80, 80, 100, 200, 125, 125},
     16, 16, 8, 8, 388, 232, 57, 20, "img/Enemy_13F_影走りの暗殺者.png"},
    {113, "双剣の蜥蜴王", 58, 20000, 100, X, 1680, 3000, 10, 1300, 120, 40, {100, 100, 100, 100, 60, 60},
     8, 8, 8, 8, 466, 280, 71, 5, "img/Enemy_13F_双剣の蜥蜴王.png"},
    {114, "烈風の剣士", 58, 10000, 100, X, 2000, 1000, 0, 1000, 180, 100, {60, 75, 200, 150, 100, 100},
     8, 0, 8, 50, 440, 280, 30, 30, "img/Enemy_13F_烈風の剣士.png"},
    // Level 16 among floor-mates of 58, as the kind was made.
    {115, "溶岩の魔人", 16, 22000, 100, X, 1600, 1800, 1740, 1800, 108, 0, {50, 75, 100, 300, 100, 100},
     25, 25, 10, 10, 392, 300, 26, 25, "img/Enemy_13F_溶岩の魔人.png"},
    {116, "月下の狩人", 58, 15000, 100, X, 1400, 1500, 0, 1500, 152, 78, {50, 80, 150, 200, 100, 100},
     20, 50, 0, 10, 412, 240, 48, 40, "img/Enemy_13F_月下の狩人.png"},
    {117, "灼熱の魔女", 58, 15800, 100, X, 1800, 1300, 1680, 3900, 128, 0, {50, 80, 100, 300, 130, 100},
     20, 20, 0, 0, 400, 318, 44, 8, "img/Enemy_13F_灼熱の魔女.png"},
    {118, "猛牛の魔人", 62, 24000, 100, X, 2700, 2800, 0, 1400, 132, 0, {60, 200, 100, 100, 100, 100},
     0, 0, 0, 0, 500, 360, 14, 30, "img/Enemy_14F_猛牛の魔人.png"},
    {119, "大賢者の亡霊", 62, 20000, 100, X, 10, 1500, 1880, 5200, 148, 0, {100, 100, 100, 100, 100, 100},
     0, 0, 0, 0, 540, 400, 22, 30, "img/Enemy_14F_大賢者の亡霊.png"},
    {120, "金剛の巨兵", 62, 16000, 100, X, 1900, 12000, 0, 1400, 116, 0, {100, 150, 100, 100, 100, 100},
     0, 0, 0, 0, 480, 400, 18, 35, "img/Enemy_14F_金剛の巨兵.png"},
    {121, "破壊の巨人", 64, 66000, 100, X, 4000, 1400, 0, 1400, 84, 0, {100, 100, 100, 100, 100, 100},
     50, 50, 50, 0, 560, 200, 60, 30, "img/Enemy_14F_破壊の巨人.png"},
    {122, "禁呪の魔導書", 62, 20000, 100, X, 10, 0, 1880, 12000, 100, 0, {100, 200, 200, 200, 200, 100},
     50, 0, 50, 50, 500, 500, 70, 10, "img/Enemy_14F_禁呪の魔導書.png"},
    {123, "混沌の魔獣", 62, 28000, 100, X, 1980, 2800, 1980, 2800, 152, 6, {200, 200, 200, 200, 50, 50},
     20, 5, 20, 10, 480, 400, kNoItem, 0, "img/Enemy_14F_混沌の魔獣.png"},
};

constexpr int kAttack = 0;

// Kinds 118 and 121 always attack (kind 118's second rung stands behind one
// that takes every roll and is left out); kind 120 is floor 10's kind 88.
constexpr Rung kAttackOnly[] = {{99, Rolled(kAttack, kFrontWeighted)}};
constexpr Rung kAttackOr104[] = {{49, Rolled(kAttack, kFrontWeighted)}, {99, Rolled(104, kFrontWeighted)}};

constexpr Rung kKind112[] = {{49, Rolled(164, kEvenTargets)}, {99, Rolled(165, kEvenTargets)}};
// Kind 113 is floor 11's kind 92.
constexpr Rung kKind113[] = {
    {24, Rolled(111, kTargets45_80_95)}, {64, Rolled(127, kTargets45_80_95)}, {99, Rolled(160, kTargets45_80_95)}};
constexpr Rung kKind114[] = {{49, Rolled(111, kFrontWeighted)}, {99, Found(128)}};
constexpr Rung kKind115[] = {{24, Rolled(kAttack, kFrontWeighted)}, {49, Rolled(163, kFrontWeighted)},
                             {74, Untargeted(102)}, {99, Untargeted(167)}};
// Kind 116's third rung (spell 167) stands behind one that takes every roll
// from 35 up and is left out.
constexpr Rung kKind116[] = {{34, Rolled(161, kFrontWeighted)}, {99, Untargeted(162)}};
constexpr Rung kKind117[] = {{34, Untargeted(102)}, {69, Untargeted(168)}, {99, Untargeted(162)}};
constexpr Rung kKind119[] = {{49, Untargeted(301)}, {74, Untargeted(177)}, {99, Untargeted(140)}};
constexpr Rung kKind122[] = {{39, Fixed(173, 0)}, {59, Fixed(166, 0)}, {99, Fixed(301, 0)}};
constexpr Rung kKind123[] = {{30, Rolled(kAttack, kFrontWeighted)}, {60, Rolled(169, kFrontWeighted)}, {99, Fixed(333, 0)}};

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy112>(kRows, kKind112),
    LadderKindOf<CEnemy113>(kRows, kKind113),
    LadderKindOf<CEnemy114>(kRows, kKind114),
    LadderKindOf<CEnemy115>(kRows, kKind115),
    LadderKindOf<CEnemy116>(kRows, kKind116),
    LadderKindOf<CEnemy117>(kRows, kKind117),
    LadderKindOf<CEnemy118>(kRows, kAttackOnly),
    LadderKindOf<CEnemy119>(kRows, kKind119),
    LadderKindOf<CEnemy120>(kRows, kAttackOr104),
    LadderKindOf<CEnemy121>(kRows, kAttackOnly),
    LadderKindOf<CEnemy122>(kRows, kKind122),
    LadderKindOf<CEnemy123>(kRows, kKind123),
};
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_112_123
