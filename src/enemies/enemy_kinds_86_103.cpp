// The regular enemies of floors 10-12, kinds 86-103.
#include "enemies/enemy_kinds_86_103.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"

namespace enemy_kinds_86_103 {

// X fills only the sp column here, and it does so in every row beside a real maxSp of 100. The
// zeros in death and debuff are written values, not this marker.
constexpr int X = kNotWritten;

// Fields are matched by position alone, so two neighbouring numbers swapped still compile and
// quietly change the enemy. Kind 86 reads as level 40, hp 6400, maxSp 100, sp unwritten, attack
// 200, defense 1000, magic 1000, spirit 3200, agility 104, evasion 0. The same rows feed both the
// ladder table and the picture list below, so a kind's first field must match the number its class
// carries.
constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {86, "深淵の樹霊", 40, 6400, 100, X, 200, 1000, 1000, 3200, 104, 0, {70, 70, 150, 500, 150, 150},
     0, 10, 0, 0, 220, 200, 22, 20, "img/Enemy_10F_深淵の樹霊.png"},
    {87, "疾駆の黒豹", 40, 5000, 100, X, 980, 800, 0, 800, 230, 50, {100, 100, 100, 100, 100, 100},
     0, 0, 0, 0, 220, 200, 29, 15, "img/Enemy_10F_疾駆の黒豹.png"},
    {88, "岩盤の大亀", 40, 7400, 100, X, 1100, 4000, 0, 600, 80, 0, {100, 100, 100, 100, 100, 100},
     0, 0, 0, 0, 200, 250, 18, 20, "img/Enemy_10F_岩盤の大亀.png"},
    {89, "狂乱の牛鬼", 40, 8200, 100, X, 1440, 1000, 0, 1000, 80, 0, {100, 100, 100, 100, 100, 100},
     0, 0, 0, 0, 240, 160, 50, 30, "img/Enemy_10F_狂乱の牛鬼.png"},
    {90, "嵐呼びの妖精", 40, 6400, 100, X, 0, 800, 1000, 2400, 104, 0, {100, 100, 400, 100, 100, 100},
     0, 0, 0, 0, 208, 160, 42, 10, "img/Enemy_10F_嵐呼びの妖精.png"},
    {91, "魔剣の亡霊", 40, 7800, 100, X, 1100, 1500, 1100, 1000, 100, 0, {140, 140, 140, 140, 140, 140},
     0, 0, 0, 0, 190, 224, 17, 30, "img/Enemy_10F_魔剣の亡霊.png"},
    {92, "双剣の蜥蜴人", 42, 9800, 100, X, 1240, 2200, 10, 1100, 108, 20, {60, 60, 100, 100, 100, 100},
     0, 0, 0, 0, 266, 220, 54, 25, "img/Enemy_11F_双剣の蜥蜴人.png"},
    {93, "黄昏の賢者", 42, 8000, 100, X, 0, 1100, 1140, 3300, 106, 20, {125, 125, 125, 125, 500, 50},
     0, 0, 50, 0, 248, 200, 45, 10, "img/Enemy_11F_黄昏の賢者.png"},
    {94, "雷鳴の妖精", 42, 7600, 100, X, 0, 800, 1100, 3300, 106, 0, {100, 100, 100, 100, 500, 50},
     0, 0, 50, 0, 240, 212, 50, 30, "img/Enemy_11F_雷鳴の妖精.png"},
    {95, "魔鎧の亡霊", 44, 9800, 100, X, 1280, 1650, 1280, 1100, 100, 0, {140, 140, 140, 140, 140, 140},
     0, 0, 0, 0, 252, 190, 18, 30, "img/Enemy_11F_魔鎧の亡霊.png"},
    {96, "大槌の巨鬼", 44, 14800, 100, X, 1780, 1100, 1080, 1100, 68, 0, {75, 100, 100, 100, 100, 50},
     0, 0, 50, 0, 280, 162, 47, 40, "img/Enemy_11F_大槌の巨鬼.png"},
    {97, "毒牙の蛇女", 42, 4000, 100, X, 1340, 550, 1340, 550, 144, 120, {100, 100, 100, 100, 75, 50},
     0, 0, 50, 0, 238, 260, 34, 10, "img/Enemy_11F_毒牙の蛇女.png"},
    {98, "星霜の魔導師", 45, 8800, 100, X, 10, 1200, 1520, 3600, 108, 0, {140, 140, 140, 140, 280, 100},
     0, 0, 0, 0, 320, 300, 22, 25, "img/Enemy_12F_星霜の魔導師.png"},
    {99, "砂塵の魔獣", 45, 8400, 100, X, 1440, 1200, 640, 1200, 114, 0, {100, 100, 500, 150, 100, 100},
     0, 0, 0, 0, 300, 260, 30, 20, "img/Enemy_12F_砂塵の魔獣.png"},
    {100, "炎刃の剣豪", 45, 6600, 100, X, 1800, 900, 640, 900, 120, 0, {50, 200, 100, 100, 200, 100},
     0, 0, 50, 0, 308, 212, 58, 20, "img/Enemy_12F_炎刃の剣豪.png"},
    {101, "鋼鱗の地竜", 45, 12000, 100, X, 1450, 2400, 0, 1200, 108, 0, {100, 100, 100, 100, 100, 100},
     0, 0, 0, 0, 308, 212, 14, 25, "img/Enemy_12F_鋼鱗の地竜.png"},
    {102, "疾風の人狼", 45, 6400, 100, X, 1300, 900, 0, 900, 240, 0, {100, 100, 100, 100, 100, 100},
     0, 0, 0, 0, 280, 300, 31, 10, "img/Enemy_12F_疾風の人狼.png"},
    {103, "呪鎧の亡霊騎士", 45, 12800, 100, X, 1480, 1800, 1400, 1200, 100, 0, {140, 140, 140, 140, 140, 140},
     0, 0, 0, 0, 300, 300, 18, 30, "img/Enemy_12F_呪鎧の亡霊騎士.png"},
};

// Stands where a spell number would in a rung's move, so Rolled(kAttack, ...) is a plain attack.
// The 0 that ends a Fixed move is a different thing, a target slot.
constexpr int kAttack = 0;

// Scripts shared across floors. Kinds 87, 89 and 102 always attack (kind 89's
// second rung stands behind one that takes every roll and is left out).
constexpr Rung kAttackOnly[] = {{99, Rolled(kAttack, kFrontWeighted)}};
// A rung's number is the highest roll it takes, counted from 0 to 99, and the first rung that
// reaches the roll wins. Here 0-49 attacks and 50-99 casts spell 104, an even split. Bounds must
// therefore rise, and a last bound under 99 would leave some rolls without a move.
constexpr Rung kAttackOr104[] = {{49, Rolled(kAttack, kFrontWeighted)}, {99, Rolled(104, kFrontWeighted)}};
// Kinds 91, 95 and 103; spell 199 takes the whole front, the 0 written is never read.
constexpr Rung kAttack104Or199[] = {
    {24, Rolled(kAttack, kFrontWeighted)}, {59, Rolled(104, kFrontWeighted)}, {99, Fixed(199, 0)}};
// Kinds 92 and 113.
constexpr Rung kThreeBlows[] = {
    {24, Rolled(111, kTargets45_80_95)}, {64, Rolled(127, kTargets45_80_95)}, {99, Rolled(160, kTargets45_80_95)}};

// Chances are the gaps between bounds: 0-29 gives spell 133 30 in 100, 30-69 gives spell 153 40,
// and 70-99 gives spell 102 30.
constexpr Rung kKind86[] = {{29, Rolled(133, kEvenTargets)}, {69, Fixed(153, 0)}, {99, Fixed(102, 0)}};
// The two aimed spells draw their targets differently: 169 leans to the front, 170 is even. They
// take 30 rolls each and spell 152 the other 40.
constexpr Rung kKind90[] = {{29, Rolled(169, kFrontWeighted)}, {59, Rolled(170, kEvenTargets)}, {99, Fixed(152, 0)}};
// Kind 93 writes work[0], which never leaves 0 since it rolls no target.
constexpr Rung kKind93[] = {{49, Remembered(301)}, {99, Remembered(113)}};
// Kept apart from kind 90's ladder although only the last spell differs, so a changed bound there
// does not carry over to this one.
constexpr Rung kKind94[] = {{29, Rolled(169, kFrontWeighted)}, {59, Rolled(170, kEvenTargets)}, {99, Fixed(154, 0)}};
// The bound 65 is inclusive, so attacks take 66 rolls (0-65) and spell 180 the other 34.
constexpr Rung kKind96[] = {{65, Rolled(kAttack, kTargets45_80_95)}, {99, Untargeted(180)}};
// Near-equal thirds: 0-32 and 33-65 hold 33 rolls each, 66-99 holds 34. Only the middle rung makes
// a target roll.
constexpr Rung kKind97[] = {{32, Found(179)}, {65, Rolled(165, kFrontWeighted)}, {99, Untargeted(112)}};
// Spell 301 takes half the rolls (0-49), and spells 177 and 150 a quarter each (50-74 and 75-99).
constexpr Rung kKind98[] = {{49, Untargeted(301)}, {74, Untargeted(177)}, {99, Untargeted(150)}};
// Attacks and spell 137 take 30 rolls each, and the untargeted spell 132 the remaining 40.
constexpr Rung kKind99[] = {
    {29, Rolled(kAttack, kFrontWeighted)}, {59, Rolled(137, kFrontWeighted)}, {99, Untargeted(132)}};
// Same bounds as kind 99, 30, 30 and 40, but here the last and likeliest rung also aims at one
// member.
constexpr Rung kKind100[] = {
    {29, Rolled(kAttack, kFrontWeighted)}, {59, Rolled(111, kFrontWeighted)}, {99, Rolled(161, kFrontWeighted)}};
// Attacks hold 0-34, spell 303 holds 35-69 and spell 302 holds 70-99: 35, 35 and 30 in 100.
constexpr Rung kKind101[] = {{34, Rolled(kAttack, kFrontWeighted)}, {69, Fixed(303, 0)}, {99, Found(302)}};

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy86>(kRows, kKind86),
    LadderKindOf<CEnemy87>(kRows, kAttackOnly),
    LadderKindOf<CEnemy88>(kRows, kAttackOr104),
    LadderKindOf<CEnemy89>(kRows, kAttackOnly),
    LadderKindOf<CEnemy90>(kRows, kKind90),
    LadderKindOf<CEnemy91>(kRows, kAttack104Or199),
    LadderKindOf<CEnemy92>(kRows, kThreeBlows),
    LadderKindOf<CEnemy93>(kRows, kKind93),
    LadderKindOf<CEnemy94>(kRows, kKind94),
    LadderKindOf<CEnemy95>(kRows, kAttack104Or199),
    LadderKindOf<CEnemy96>(kRows, kKind96),
    LadderKindOf<CEnemy97>(kRows, kKind97),
    LadderKindOf<CEnemy98>(kRows, kKind98),
    LadderKindOf<CEnemy99>(kRows, kKind99),
    LadderKindOf<CEnemy100>(kRows, kKind100),
    LadderKindOf<CEnemy101>(kRows, kKind101),
    LadderKindOf<CEnemy102>(kRows, kAttackOnly),
    LadderKindOf<CEnemy103>(kRows, kAttack104Or199),
};
// A constexpr at namespace scope is normally private to its file; the extern declaration in the
// included header is what lets other files link to this table, and the same goes for kRowList. A
// new ladder kind needs a row, a ladder, a class in the header and an entry in kLadderKinds.
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_86_103
