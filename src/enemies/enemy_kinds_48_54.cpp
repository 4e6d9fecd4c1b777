// The regular enemies of floor 6, kinds 49-54, and kind 48, the boss of
// battles 14 and 15 with one plain ladder, in enemy slot 0; kind 49 also
// stands in slots 1-3 beside it in battle 15.
#include "enemies/enemy_kinds_48_54.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"

namespace enemy_kinds_48_54 {

constexpr int X = kNotWritten;

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    // exp, skillPts, dropItem, dropChance, picture
    {48, "魔晶の巨像", 25, 24000, 100, X, 120, 100, 500, 1200, 140, 60, {500, 500, 500, 500, 500, 500},
     50, 50, 50, 15, 1600, 2000, 11, 256, "img/Enemy_BOSS_魔晶の巨像.png"},
    {49, "岩鎧の番兵", 20, 6600, 100, X, 800, 800, 0, 600, 52, 0, {100, 100, 100, 100, 100, 100},
     0, 0, 10, 0, 100, 88, 1, 50, "img/Enemy_6F_岩鎧の番兵.png"},
    {50, "双牙の狼", 20, 2000, 100, X, 500, 600, 0, 600, 104, 0, {70, 100, 100, 200, 100, 100},
     20, 50, 0, 10, 72, 70, 48, 40, "img/Enemy_6F_双牙の狼.png"},
    {51, "焔の精霊", 20, 2000, 100, X, 460, 450, 460, 900, 90, 0, {50, 100, 100, 300, 130, 100},
     20, 20, 0, 0, 78, 70, 25, 40, "img/Enemy_6F_焔の精霊.png"},
    {52, "氷晶の魔術師", 20, 2080, 100, X, 60, 400, 520, 1600, 100, 20, {250, 60, 150, 150, 150, 150},
     20, 20, 20, 20, 78, 70, 21, 40, "img/Enemy_6F_氷晶の魔術師.png"},
    {53, "幻影コウモリ", 20, 900, 100, X, 0, 200, 500, 200, 98, 100, {100, 100, 100, 100, 200, 50},
     20, 20, 50, 20, 72, 88, 50, 40, "img/Enemy_6F_幻影コウモリ.png"},
    {54, "鋼殻の甲虫", 20, 2600, 100, X, 560, 700, 0, 500, 101, 30, {100, 100, 100, 100, 100, 50},
     0, 0, 15, 0, 88, 50, 13, 30, "img/Enemy_6F_鋼殻の甲虫.png"},
};

constexpr int kAttack = 0;

constexpr Rung kKind48[] = {
    {14, Rolled(143, kFrontWeighted)}, {44, Untargeted(155)}, {69, Untargeted(142)},
    {84, Untargeted(150)}, {99, Untargeted(166)}};

constexpr Rung kKind49[] = {{99, Rolled(kAttack, kFrontWeighted)}};
constexpr Rung kKind50[] = {
    {34, Rolled(kAttack, kFrontWeighted)}, {69, Rolled(137, kFrontWeighted)}, {99, Untargeted(167)}};
constexpr Rung kKind51[] = {{34, Untargeted(102)}, {69, Untargeted(168)}, {99, Untargeted(162)}};
constexpr Rung kKind52[] = {{34, Rolled(115, kEvenTargets)}, {69, Untargeted(140)}, {99, Untargeted(150)}};
constexpr Rung kKind53[] = {{49, Rolled(143, kEvenTargets)}, {99, Untargeted(112)}};
// Kind 54's second move (spell 104 on a front-weighted member) tests the roll
// below 50 again after the attack has taken those rolls, so no roll reaches
// it: rolls 50-99 draw the decision again and kind 54 only ever attacks.
constexpr Rung kKind54[] = {{49, Rolled(kAttack, kFrontWeighted)}};

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy48>(kRows, kKind48),
    LadderKindOf<CEnemy49>(kRows, kKind49),
    LadderKindOf<CEnemy50>(kRows, kKind50),
    LadderKindOf<CEnemy51>(kRows, kKind51),
    LadderKindOf<CEnemy52>(kRows, kKind52),
    LadderKindOf<CEnemy53>(kRows, kKind53),
    LadderKindOf<CEnemy54>(kRows, kKind54),
};
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_48_54
