// The regular enemies of floors 27-29, kinds 250-266. Kind 256 also walks
// floor 29.
#include "enemies/enemy_kinds_250_266.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"
#include "enemies/script_steps.h"

namespace enemy_kinds_250_266 {

// Holds the battle data of seventeen enemies: a stat row for each, and ladders that turn an action
// roll into a move. A ladder is read from the top, and the first rung whose bound is not below the
// roll supplies the move, so bounds must rise and end at 99. LadderKindOf ties a class to its row
// and ladder, and the shared ladder class does the rest. Kind 255 stays outside that table because
// its heal needs a different magic value, so it builds itself from the same rows and runs its own
// ladder call. X marks the sp column as not written.
constexpr int X = kNotWritten;

// Columns are matched by position alone, so swapping two neighbouring numbers still compiles and
// gives an enemy wrong stats. Rows are looked up by the kind number in the first column, which
// must therefore stay unique and agree with the class that asks for it.
constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {250, "不動の石棺", 300, 132000, 100, X, 38000, 500000, 38000, 500000, 160, 36, {100, 200, 100, 100, 100, 100},
     0, 0, 15, 0, 40000, 12200, 105, 20, "img2/Enemy_27F_不動の石棺.png"},
    {251, "暴風の魔鳥王", 300, 700000, 100, X, 30000, 0, 30000, 0, 396, 36, {100, 100, 50, 100, 400, 100},
     0, 10, 15, 20, 42200, 10000, 130, 10, "img2/Enemy_27F_暴風の魔鳥王.png"},
    {252, "月夜の妖術師", 276, 352000, 100, X, 25000, 44000, 31400, 128000, 376, 36, {100, 100, 100, 100, 500, 50},
     0, 10, 14, 14, 39600, 92000, 95, 20, "img2/Enemy_27F_月夜の妖術師.png"},
    {253, "断罪の処刑人", 300, 426000, 100, X, 30000, 88000, 0, 88000, 330, 36, {100, 100, 100, 100, 100, 100},
     0, 12, 12, 0, 41200, 10600, 139, 10, "img2/Enemy_27F_断罪の処刑人.png"},
    {254, "滅びの魔導書", 300, 456000, 100, X, 33200, 88000, 33200, 88000, 340, 36, {100, 100, 100, 100, 100, 100},
     15, 15, 15, 15, 43400, 12000, 123, 15, "img2/Enemy_27F_滅びの魔導書.png"},
    {255, "生命の大樹", 324, 300000, 100, X, 10000, 96000, 42000, 96000, 326, 36, {100, 100, 100, 100, 100, 100},
     0, 15, 50, 5, 42000, 12500, 129, 10, "img2/Enemy_28F_生命の大樹.png"},
    {256, "虹色の小悪魔", 324, 96000, 100, X, 10, 10, 10, 10, 560, 36, {100, 100, 100, 100, 100, 100},
     0, 0, 0, 0, 48000, 12000, 108, 10, "img2/Enemy_28F_虹色の小悪魔.png"},
    {257, "蒼炎の魔狐", 324, 408000, 100, X, 36660, 48000, 36660, 48000, 580, 36, {200, 50, 1000, 200, 50, 100},
     0, 15, 50, 5, 41200, 10400, 113, 10, "img2/Enemy_28F_蒼炎の魔狐.png"},
    {258, "七曜の魔晶", 324, 500000, 100, X, 30000, 96000, 40000, 96000, 366, 36, {200, 200, 200, 200, 200, 200},
     0, 0, 50, 0, 43560, 9990, 120, 10, "img2/Enemy_28F_七曜の魔晶.png"},
    {259, "巨岩の破壊神", 11, 1660000, 100, X, 120000, 10, 10, 10, 128, 36, {100, 100, 100, 100, 100, 100},
     50, 12, 24, 12, 44000, 12400, 117, 15, "img2/Enemy_28F_巨岩の破壊神.png"},
    {260, "冥界の死神", 324, 240000, 100, X, 49800, 200000, 49800, 200000, 248, 36, {200, 200, 200, 100, 200, 1000},
     0, 20, 20, 20, 42960, 11780, 93, 10, "img2/Enemy_28F_冥界の死神.png"},
    {261, "終末の魔鳥", 348, 560000, 100, X, 39800, 120000, 49800, 40000, 356, 36, {400, 100, 400, 100, 400, 50},
     0, 0, 12, 5, 52500, 15000, 121, 10, "img2/Enemy_29F_終末の魔鳥.png"},
    {262, "深海の妖術師", 348, 480000, 100, X, 1000, 102000, 47000, 102000, 402, 36, {100, 50, 200, 70, 1000, 150},
     0, 20, 5, 5, 48000, 16000, 110, 25, "img2/Enemy_29F_深海の妖術師.png"},
    {263, "狂戦士の亡霊", 348, 720000, 100, X, 48120, 20000, 10, 20000, 440, 36, {100, 100, 100, 100, 100, 100},
     0, 0, 16, 50, 60000, 8800, 124, 12, "img2/Enemy_29F_狂戦士の亡霊.png"},
    {264, "不滅の霊体", 348, 400000, 100, X, 25000, 84800, 50000, 1000000000, 312, 36, {500, 500, 500, 500, 100, 500},
     0, 16, 12, 16, 54444, 14444, 125, 15, "img2/Enemy_29F_不滅の霊体.png"},
    {265, "鋼鉄の処刑人", 348, 510000, 100, X, 51200, 144000, 10, 84000, 390, 36, {100, 100, 100, 100, 100, 100},
     50, 50, 50, 50, 50000, 13550, 131, 10, "img2/Enemy_29F_鋼鉄の処刑人.png"},
    {266, "虚無の魔導書", 348, 466000, 100, X, 50000, 200000, 50000, 200000, 280, 0, {200, 200, 200, 200, 200, 200},
     0, 20, 50, 20, 57800, 16400, 91, 10, "img2/Enemy_29F_虚無の魔導書.png"},
};

// Fixes the target at slot 0 with no target roll; the ladders use it for moves that take in a
// whole side, where no single member has to be picked.
constexpr Move At0(int spell) { return Fixed(spell, 0); }

// 42000 repeats the magic in kind 255's row and 158 is the spell on its ladder's last rung, so a
// change to either place has to be made here too.
constexpr MagicRaise kKind255Heal = {42000, 158, 150000};

// Bounds are inclusive: rolls 0-32 give spell 372, 33 chances in 100, and rolls 33-99 give 104,
// the other 67.
constexpr Rung kKind250[] = {{32, At0(372)}, {99, Rolled(104, kFrontWeighted)}};
constexpr Rung kKind251[] = {
    {29, Rolled(169, kFrontWeighted)}, {49, At0(372)}, {69, At0(374)}, {79, At0(166)}, {99, At0(154)}};
// Kinds 252 and 262 share one ladder. Kind 262's script names two rungs
// after it (spells 173 and 353) that no roll can reach, so they are left out.
constexpr Rung kKinds252And262[] = {
    {24, Rolled(157, kEvenTargets)}, {49, Rolled(165, kEvenTargets)}, {74, At0(301)}, {99, At0(355)}};
// When the slot rolled for 127 is empty, the turn goes on to the 335 rung below, so the order of
// these two matters. 333 makes no target roll of its own and uses the slot rolled last.
constexpr Rung kKind253[] = {
    FallsThrough(24, Rolled(127, kTargets45_80_95)), {49, Rolled(335, kTargets45_80_95)},
    {74, Rolled(302, kTargets45_80_95)}, {99, Remembered(333)}};
constexpr Rung kKind254[] = {{19, At0(372)}, {39, At0(140)}, {59, At0(129)}, {79, At0(198)}, {99, At0(359)}};
// The first five rungs take 10 rolls each, and 158 takes 50-99, so half of all rolls are the heal.
constexpr Rung kKind255[] = {
    {9, Rolled(170, kEvenTargets)}, {19, Rolled(133, kEvenTargets)}, {29, At0(353)}, {39, At0(166)},
    {49, At0(150)}, {99, At0(158)}};
constexpr Rung kKind256[] = {{49, At0(460)}, {99, At0(461)}};
// The last two rungs carry the same move, so 350 comes up on rolls 60-99, twice as often as each
// of the others.
constexpr Rung kKind257[] = {
    {19, Rolled(128, kFrontWeighted)}, {39, Untargeted(132)}, {59, Untargeted(181)}, {79, Untargeted(350)},
    {99, Untargeted(350)}};
constexpr Rung kKind258[] = {
    {19, Untargeted(173)}, {39, Untargeted(177)}, {59, Untargeted(140)}, {79, Untargeted(349)},
    {99, Untargeted(350)}};
// The middle rung spans 25-74, which makes 104 as likely as the other two moves together.
constexpr Rung kKind259[] = {{24, Rolled(364, kFrontWeighted)}, {74, Rolled(104, kFrontWeighted)}, {99, At0(354)}};
constexpr Rung kKind260[] = {
    {34, Rolled(351, kFrontWeighted)}, {69, At0(374)}, {79, At0(375)}, {89, At0(365)}, {99, At0(353)}};
// Matches kind 251's ladder up to roll 79; only the last rung differs, with 129 in place of 154.
constexpr Rung kKind261[] = {
    {29, Rolled(169, kFrontWeighted)}, {49, At0(372)}, {69, At0(374)}, {79, At0(166)}, {99, At0(129)}};
constexpr Rung kKind263[] = {{32, Rolled(163, kFrontWeighted)}, {65, Rolled(104, kFrontWeighted)}, {99, At0(356)}};
constexpr Rung kKind264[] = {
    {19, At0(348)}, {39, Rolled(320, kFrontWeighted)}, {59, At0(171)}, {79, At0(357)}, {99, At0(322)}};
constexpr Rung kKind265[] = {
    {24, Rolled(127, kTargets45_80_95)}, {49, Rolled(302, kTargets45_80_95)}, {69, At0(368)}, {84, At0(367)},
    {99, At0(369)}};
constexpr Rung kKind266[] = {{19, At0(375)}, {39, At0(374)}, {59, At0(355)}, {79, At0(346)}, {99, At0(301)}};

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy250>(kRows, kKind250),
    LadderKindOf<CEnemy251>(kRows, kKind251),
    LadderKindOf<CEnemy252>(kRows, kKinds252And262),
    LadderKindOf<CEnemy253>(kRows, kKind253),
    LadderKindOf<CEnemy254>(kRows, kKind254),
    LadderKindOf<CEnemy256>(kRows, kKind256),
    LadderKindOf<CEnemy257>(kRows, kKind257),
    LadderKindOf<CEnemy258>(kRows, kKind258),
    LadderKindOf<CEnemy259>(kRows, kKind259),
    LadderKindOf<CEnemy260>(kRows, kKind260),
    LadderKindOf<CEnemy261>(kRows, kKind261),
    LadderKindOf<CEnemy262>(kRows, kKinds252And262),
    LadderKindOf<CEnemy263>(kRows, kKind263),
    LadderKindOf<CEnemy264>(kRows, kKind264),
    LadderKindOf<CEnemy265>(kRows, kKind265),
    LadderKindOf<CEnemy266>(kRows, kKind266),
};
// The header's extern declaration gives this constant external linkage; without that include, a
// namespace-scope constexpr would be private to this source file and other files could not link to
// it.
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_250_266

CEnemy255::CEnemy255(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_250_266::kRows, 255)); }
// The ladder and the heal's numbers go in together, so that the raised magic applies to spell 158
// and not to the other rungs.
void CEnemy255::ChooseAction() { RunLadderRaisingMagic(*this, enemy_kinds_250_266::kKind255, enemy_kinds_250_266::kKind255Heal); }
