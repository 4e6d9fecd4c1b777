// The regular enemies of floors 3-5, kinds 30-47.
#include "enemies/enemy_kinds_30_47.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"

namespace enemy_kinds_30_47 {

// Holds the stats and action scripts of eighteen enemies as compile-time tables. A script is a
// ladder of rungs tried in order: a rung pairs the highest roll it takes, out of 0-99, with a move
// and the way that move gets its target. kLadderKinds ties a class to the row array and to its
// ladder, and kLadderTable and kRowList hand the results to other code. Each ladder here ends at
// 99, so no roll falls past the last rung.
constexpr int X = kNotWritten;

// X is kNotWritten, which is not the same as 0: sp has it in every row and death in kinds 30-40,
// while kind 44 has a real death value of 0. Values go in by position, so two swapped numbers
// still compile.
constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {30, "苔むす石兵", 12, 920, 100, X, 240, 300, 4, 200, 92, 0, {120, 120, 120, 120, 120, 120},
     5, 5, X, 5, 40, 36, 1, 30, "img/Enemy_3F_苔むす石兵.png"},
    {31, "刃羽の怪鳥", 11, 480, 100, X, 300, 50, 4, 50, 104, 36, {70, 70, 150, 150, 100, 100},
     5, 5, X, 5, 36, 28, 30, 10, "img/Enemy_3F_刃羽の怪鳥.png"},
    {32, "熱砂のサラマンダー", 12, 660, 100, X, 180, 150, 250, 400, 92, 18, {300, 50, 150, 150, 150, 150},
     32, 32, X, 0, 36, 24, 39, 35, "img/Enemy_3F_熱砂のサラマンダー.png"},
    {33, "盾甲の亀", 12, 600, 100, X, 200, 770, 50, 400, 70, 18, {170, 70, 100, 250, 100, 100},
     0, 0, X, 0, 32, 36, 16, 50, "img/Enemy_3F_盾甲の亀.png"},
    {34, "雷纏いの獅子", 12, 780, 100, X, 220, 200, 220, 200, 108, 28, {100, 100, 300, 200, 100, 100},
     0, 20, X, 20, 38, 30, 24, 50, "img/Enemy_3F_雷纏いの獅子.png"},
    {35, "呪詛の人形", 12, 640, 100, X, 10, 100, 250, 600, 78, 0, {100, 100, 100, 100, 250, 150},
     32, 32, X, 32, 38, 30, 5, 25, "img/Enemy_3F_呪詛の人形.png"},
    {36, "鉄塊ゴーレム", 14, 700, 100, X, 280, 800, 4, 150, 80, 0, {150, 150, 100, 100, 100, 100},
     5, 5, X, 5, 40, 44, 17, 25, "img/Enemy_4F_鉄塊ゴーレム.png"},
    {37, "風切りの猛禽", 14, 800, 100, X, 280, 250, 4, 350, 108, 0, {100, 100, 200, 100, 150, 100},
     5, 5, X, 5, 48, 40, 28, 50, "img/Enemy_4F_風切りの猛禽.png"},
    {38, "毒沼のヒドラ", 14, 900, 100, X, 240, 400, 300, 400, 92, 20, {100, 100, 100, 100, 200, 50},
     25, 25, X, 5, 46, 40, 25, 40, "img/Enemy_4F_毒沼のヒドラ.png"},
    {39, "骸骨の魔術師", 14, 700, 100, X, 240, 400, 280, 400, 88, 20, {150, 150, 150, 150, 200, 40},
     25, 25, X, 25, 50, 44, 4, 50, "img/Enemy_4F_骸骨の魔術師.png"},
    {40, "幻惑の妖狐", 14, 800, 100, X, 150, 200, 300, 500, 92, 20, {150, 150, 150, 150, 150, 150},
     5, 5, X, 25, 50, 50, 49, 50, "img/Enemy_4F_幻惑の妖狐.png"},
    {41, "大岩の巨人", 14, 2400, 100, X, 400, 500, 0, 500, 54, 0, {100, 70, 70, 150, 100, 100},
     30, 5, 30, 5, 60, 40, 60, 20, "img/Enemy_4F_大岩の巨人.png"},
    {42, "鋼鉄の騎士", 16, 1660, 100, X, 350, 750, 0, 500, 100, 0, {100, 100, 100, 100, 100, 100},
     0, 0, 10, 0, 60, 50, 54, 10, "img/Enemy_5F_鋼鉄の騎士.png"},
    {43, "樹海の大蛇", 16, 1200, 100, X, 350, 500, 0, 500, 104, 32, {75, 75, 100, 300, 100, 100},
     50, 20, 10, 0, 55, 70, 47, 45, "img/Enemy_5F_樹海の大蛇.png"},
    {44, "旋風のカマキリ", 16, 1000, 100, X, 400, 300, 0, 300, 120, 32, {100, 100, 300, 100, 100, 100},
     0, 0, 0, 0, 55, 70, 29, 30, "img/Enemy_5F_旋風のカマキリ.png"},
    {45, "溶岩の魔獣", 16, 1600, 100, X, 380, 500, 360, 500, 76, 0, {50, 75, 100, 300, 100, 100},
     25, 25, 10, 10, 64, 48, 37, 40, "img/Enemy_5F_溶岩の魔獣.png"},
    {46, "宵闇の狩人", 16, 1200, 100, X, 300, 250, 0, 600, 100, 20, {125, 125, 100, 200, 125, 125},
     10, 10, 10, 10, 60, 60, 57, 10, "img/Enemy_5F_宵闇の狩人.png"},
    {47, "星読みの魔女", 16, 1200, 100, X, 60, 400, 360, 1200, 88, 60, {70, 70, 70, 200, 200, 200},
     25, 25, 50, 0, 68, 48, 33, 30, "img/Enemy_5F_星読みの魔女.png"},
};

// Goes in the argument where other rungs give a spell number.
constexpr int kAttack = 0;

// Roll 50 is above 34 but not above 64, so it gives spell 104; the shares are 35, 30 and 35 rolls.
// Found takes the first occupied slot instead of rolling for a target.
constexpr Rung kKind30[] = {
    {34, Rolled(kAttack, kFrontWeighted)}, {64, Rolled(104, kFrontWeighted)}, {99, Found(127)}};
constexpr Rung kKind31[] = {{49, Rolled(111, kFrontWeighted)}, {99, Found(128)}};
// The bound is inclusive: rolls 0-64 are 65 of the 100, which leaves 35 for spell 129.
constexpr Rung kKind32[] = {{64, Rolled(115, kFrontWeighted)}, {99, Untargeted(129)}};
// Untargeted only means that no slot is named: spell 131 goes to the enemy's own side, not to the
// front.
constexpr Rung kKind33[] = {{39, Rolled(kAttack, kFrontWeighted)}, {69, OnSelf(130)}, {99, Untargeted(131)}};
// Kind 34's spell 132 waits for the slot of its last target roll to hold a member.
constexpr Rung kKind34[] = {{39, Rolled(104, kFrontWeighted)}, {99, WhileRememberedHeld(132)}};
constexpr Rung kKind35[] = {{99, Rolled(133, kEvenTargets)}};

// Kinds 36 and 41 always attack.
constexpr Rung kAttackOnly[] = {{99, Rolled(kAttack, kFrontWeighted)}};
// Spell 132 has no condition here, while kind 34 holds the same spell back until its remembered
// slot is filled.
constexpr Rung kKind37[] = {
    {29, Rolled(kAttack, kFrontWeighted)}, {74, Rolled(137, kFrontWeighted)}, {99, Untargeted(132)}};
// Spells 113 and 138 take the whole front; the 0 written is never read.
constexpr Rung kKind38[] = {{29, Rolled(kAttack, kFrontWeighted)}, {64, Fixed(113, 0)}, {99, Fixed(138, 0)}};
constexpr Rung kKind39[] = {
    {34, Untargeted(142)}, {69, Rolled(143, kFrontWeighted)}, {99, Rolled(kAttack, kFrontWeighted)}};
// The shares are 30, 30, 20, 10 and 10 rolls. Roll 85 passes 29, 59 and 79 and stops at 89, which
// is spell 115.
constexpr Rung kKind40[] = {{29, Rolled(139, kFrontWeighted)}, {59, Untargeted(140)},
                            {79, Rolled(141, kFrontWeighted)}, {89, Rolled(115, kFrontWeighted)},
                            {99, Rolled(114, kFrontWeighted)}};

// Four equal quarters. Spell 127 rolls for its target here but uses Found for kind 30, so the aim
// belongs to the rung and not to the spell.
constexpr Rung kKind42[] = {{24, Rolled(kAttack, kFrontWeighted)}, {49, Rolled(111, kFrontWeighted)},
                            {74, Rolled(127, kFrontWeighted)}, {99, Rolled(160, kFrontWeighted)}};
// A hundred rolls do not split evenly in three, so spell 161 gets 34 and the others 33 each.
constexpr Rung kKind43[] = {{33, Rolled(161, kFrontWeighted)}, {66, Rolled(137, kFrontWeighted)}, {99, Untargeted(162)}};
constexpr Rung kKind44[] = {{49, Rolled(kAttack, kFrontWeighted)}, {99, Rolled(137, kFrontWeighted)}};
constexpr Rung kKind45[] = {
    {29, Rolled(kAttack, kFrontWeighted)}, {69, Rolled(163, kFrontWeighted)}, {99, Untargeted(102)}};
// Both spells come up equally often; only the target weights differ, leaning to the back for 164
// and even for 165.
constexpr Rung kKind46[] = {{49, Rolled(164, kTargets5_20_55)}, {99, Rolled(165, kEvenTargets)}};
// Kind 39's two spells without its plain attack, at 50 rolls each.
constexpr Rung kKind47[] = {{49, Rolled(143, kFrontWeighted)}, {99, Untargeted(142)}};

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy30>(kRows, kKind30),
    LadderKindOf<CEnemy31>(kRows, kKind31),
    LadderKindOf<CEnemy32>(kRows, kKind32),
    LadderKindOf<CEnemy33>(kRows, kKind33),
    LadderKindOf<CEnemy34>(kRows, kKind34),
    LadderKindOf<CEnemy35>(kRows, kKind35),
    LadderKindOf<CEnemy36>(kRows, kAttackOnly),
    LadderKindOf<CEnemy37>(kRows, kKind37),
    LadderKindOf<CEnemy38>(kRows, kKind38),
    LadderKindOf<CEnemy39>(kRows, kKind39),
    LadderKindOf<CEnemy40>(kRows, kKind40),
    LadderKindOf<CEnemy41>(kRows, kAttackOnly),
    LadderKindOf<CEnemy42>(kRows, kKind42),
    LadderKindOf<CEnemy43>(kRows, kKind43),
    LadderKindOf<CEnemy44>(kRows, kKind44),
    LadderKindOf<CEnemy45>(kRows, kKind45),
    LadderKindOf<CEnemy46>(kRows, kKind46),
    LadderKindOf<CEnemy47>(kRows, kKind47),
};
// The header's extern declaration gives this constant external linkage; without it a
// namespace-scope constexpr would be visible in this source file only.
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_30_47
