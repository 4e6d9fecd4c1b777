// The regular enemies of floors 23-26, kinds 229-249. Kind 229 also walks
// floor 21, and kind 242 floors 26 and 27.
#include "enemies/enemy_kinds_229_249.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"
#include "enemies/script_steps.h"

namespace enemy_kinds_229_249 {

// Builds twenty-one enemy kinds and chooses their moves from constant tables. Each kind pairs a
// row of starting values with a ladder of rungs that share out the rolls 0-99. Eighteen of them
// need nothing more and reach the shared ladder class through kLadderTable. Kinds 237 and 244
// first check whether they are the last enemy standing, and kind 248 raises its magic for its
// heal, so these three have their own constructor and ChooseAction, each calling a shared runner
// with its ladder and settings.
constexpr int X = kNotWritten;

// Kinds 247 and 248 write an sp of 100; the other rows leave it as X. The columns are positional,
// so keep new rows in the order given below.
constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {229, "紅蓮の剣鬼", 216, 138000, 100, X, 15000, 10, 4, 56000, 400, 36, {50, 100, 100, 100, 100, 50},
     5, 50, 50, 5, 17000, 4880, 101, 20, "img2/Enemy_23F_紅蓮の剣鬼.png"},
    {230, "雷雲の精霊", 216, 240000, 100, X, 12000, 11200, 18000, 112000, 280, 36, {100, 100, 100, 100, 100, 100},
     5, 5, 5, 5, 18400, 4800, 125, 15, "img2/Enemy_23F_雷雲の精霊.png"},
    {231, "大地の祈祷師", 216, 256000, 100, X, 14000, 56000, 16000, 56000, 240, 36, {100, 100, 50, 50, 500, 500},
     0, 15, 50, 15, 20000, 5480, 119, 20, "img2/Enemy_23F_大地の祈祷師.png"},
    {232, "鉄甲の重騎兵", 216, 232000, 100, X, 17200, 56000, 0, 23000, 255, 36, {100, 100, 100, 100, 100, 100},
     5, 5, 5, 5, 18820, 4200, 123, 15, "img2/Enemy_23F_鉄甲の重騎兵.png"},
    {233, "六彩の魔晶", 216, 252000, 100, X, 10000, 56000, 20000, 56000, 200, 36, {200, 200, 200, 200, 200, 200},
     5, 5, 5, 5, 16160, 6600, 77, 20, "img2/Enemy_23F_六彩の魔晶.png"},
    {234, "星屑の魔女", 230, 120000, 100, X, 0, 0, 19200, 200000, 412, 0, {100, 100, 100, 100, 200, 100},
     5, 5, 5, 5, 20000, 6500, 133, 10, "img2/Enemy_24F_星屑の魔女.png"},
    {235, "腐毒の巨蟲", 230, 560000, 100, X, 25500, 0, 25500, 0, 132, 36, {50, 100, 100, 100, 100, 50},
     0, 50, 50, 0, 27200, 8888, 132, 15, "img2/Enemy_24F_腐毒の巨蟲.png"},
    {236, "氷炎の魔人", 230, 280000, 100, X, 0, 64000, 21200, 64000, 325, 36, {500, 50, 100, 100, 50, 500},
     50, 10, 50, 5, 22800, 6120, 113, 10, "img2/Enemy_24F_氷炎の魔人.png"},
    {237, "守護の石兵", 230, 72000, 100, X, 15800, 240000, 4, 240000, 180, 36, {100, 100, 100, 100, 100, 100},
     0, 16, 15, 0, 25000, 8000, 105, 20, "img2/Enemy_24F_守護の石兵.png"},
    {238, "黒曜の騎士", 230, 322000, 100, X, 20800, 50000, 20800, 50000, 278, 0, {75, 100, 200, 200, 100, 50},
     5, 5, 50, 5, 22200, 5120, 116, 15, "img2/Enemy_24F_黒曜の騎士.png"},
    {239, "疾風の刺客", 248, 168000, 100, X, 18800, 0, 4, 0, 748, 0, {100, 100, 100, 100, 100, 100},
     0, 0, 0, 0, 32000, 8840, 114, 10, "img2/Enemy_25F_疾風の刺客.png"},
    {240, "深淵の魔眼", 248, 326000, 100, X, 10000, 36000, 25000, 72000, 268, 36, {100, 100, 100, 100, 500, 500},
     0, 18, 18, 10, 28000, 7200, 124, 15, "img2/Enemy_25F_深淵の魔眼.png"},
    {241, "獄門の番犬", 248, 420000, 100, X, 26000, 40000, 26000, 40000, 280, 36, {75, 100, 100, 100, 100, 50},
     5, 5, 50, 5, 29500, 7780, 107, 20, "img2/Enemy_25F_獄門の番犬.png"},
    {242, "悪戯な小悪魔", 11, 64000, 100, X, 10, 10, 10, 10, 480, 36, {100, 100, 100, 100, 100, 100},
     5, 5, 5, 5, 25000, 7500, 108, 10, "img2/Enemy_25F_悪戯な小悪魔.png"},
    {243, "破城の巨獣", 258, 920000, 100, X, 40000, 0, 0, 0, 120, 36, {100, 100, 100, 100, 100, 100},
     0, 20, 0, 0, 33330, 3330, 117, 15, "img2/Enemy_25F_破城の巨獣.png"},
    {244, "氷結の甲竜", 288, 440000, 100, X, 36000, 160000, 0, 0, 232, 36, {100, 500, 50, 500, 100, 100},
     0, 10, 15, 10, 37200, 6680, 102, 15, "img2/Enemy_25F_氷結の甲竜.png"},
    {245, "光輪の天使", 280, 348800, 100, X, 0, 40000, 31200, 120000, 300, 36, {200, 100, 100, 50, 200, 200},
     0, 0, 15, 50, 33880, 8400, 133, 10, "img2/Enemy_26F_光輪の天使.png"},
    {246, "灼岩の魔獣", 260, 448000, 100, X, 31800, 80000, 0, 20000, 332, 36, {70, 100, 500, 50, 100, 100},
     0, 0, 20, 0, 35200, 8550, 79, 25, "img2/Enemy_26F_灼岩の魔獣.png"},
    {247, "狂乱の魔剣士", 256, 312000, 100, 100, 25600, 38800, 25600, 61200, 432, 36, {100, 100, 200, 100, 100, 100},
     5, 5, 5, 5, 31200, 11800, 135, 12, "img2/Enemy_26F_狂乱の魔剣士.png"},
    {248, "聖樹の司祭", 260, 320000, 100, 100, 0, 48000, 26000, 128000, 320, 36, {70, 70, 100, 200, 100, 100},
     5, 5, 5, 5, 32200, 9000, 111, 14, "img2/Enemy_26F_聖樹の司祭.png"},
    {249, "猛毒の女王蜂", 260, 200000, 100, X, 30400, 80000, 10, 80000, 512, 36, {200, 200, 200, 200, 200, 200},
     50, 50, 50, 0, 34800, 9240, 127, 10, "img2/Enemy_26F_猛毒の女王蜂.png"},
};

constexpr int kAttack = 0;
// Moves made with this roll no target, so a ladder can use them without an occupied slot having to
// be found first.
constexpr Move At0(int spell) { return Fixed(spell, 0); }

// Kinds 237 and 244 count the enemy side into work[3] and, left alone, cast
// spell 346.
constexpr int kCountWord = 3;
// One move serves both kinds, so changing it changes 237 and 244 together.
constexpr Move kAlone = At0(346);

// The first number equals the magic in kind 248's row, the second is the last spell of its ladder,
// and the third is the magic the heal acts with. A change to the row or the ladder has to be
// carried over here.
constexpr MagicRaise kKind248Heal = {26000, 158, 100000};

// Shares of 30, 30 and 40; a rung's number is the last roll it takes, so 29 is still an attack and
// 30 is spell 111.
constexpr Rung kKind229[] = {
    {29, Rolled(kAttack, kFrontWeighted)}, {59, Rolled(111, kFrontWeighted)}, {99, At0(369)}};
// A roll of 0-19 that meets an empty slot goes on to spell 320, which therefore has 20 rolls of
// its own plus those handed down. The other 60 rolls need no target.
constexpr Rung kKind230[] = {
    FallsThrough(19, Rolled(133, kFrontWeighted)), {39, Rolled(320, kFrontWeighted)}, {59, At0(171)}, {79, At0(178)},
    {99, At0(322)}};
// Four equal quarters, none of which rolls a target.
constexpr Rung kKind231[] = {{24, At0(372)}, {49, At0(140)}, {74, At0(129)}, {99, At0(142)}};
// Spell 368 strikes the slot last rolled for 127 or 302. Those two take 70 rolls of 100, so it
// usually follows up on an earlier blow.
constexpr Rung kKind232[] = {
    {19, Rolled(127, kTargets45_80_95)}, {69, Rolled(302, kTargets45_80_95)}, {99, Remembered(368)}};
// The first two rungs take 20 rolls each and the remaining six take 10 each; a roll of 45 gives
// spell 129.
constexpr Rung kKind233[] = {
    {19, Rolled(179, kEvenTargets)}, {39, At0(166)}, {49, At0(129)}, {59, At0(124)},
    {69, At0(152)}, {79, At0(153)}, {89, At0(154)}, {99, At0(155)}};
// Rolls 0-24 pass an empty slot on to spell 320. Rolls 50-99 leave the current target as it is,
// unlike an At0 move, which names slot 0.
constexpr Rung kKind234[] = {
    FallsThrough(24, Rolled(133, kEvenTargets)), {49, Rolled(320, kEvenTargets)}, {74, Untargeted(178)}, {99, Untargeted(322)}};
constexpr Rung kKind235[] = {{49, Untargeted(354)}, {99, Untargeted(180)}};
constexpr Rung kKind236[] = {{24, At0(129)}, {49, At0(155)}, {74, At0(198)}, {99, At0(359)}};
// Kind 237 never rolls a target, so its remembered slot stays 0.
constexpr Rung kKind237[] = {{49, At0(150)}, {99, Remembered(138)}};
// The uneven bounds give 41, 40 and 19 chances: 0-40, 41-80 and 81-99.
constexpr Rung kKind238[] = {{40, Rolled(kAttack, kFrontWeighted)}, {80, At0(374)}, {99, At0(333)}};
// Spell 356 rolls nothing itself and goes to the slot of the latest 104. If the first roll is 66
// or more, no slot has been rolled yet and it uses slot 0.
constexpr Rung kKind239[] = {{65, Rolled(104, kFrontWeighted)}, {99, Remembered(356)}};
constexpr Rung kKind240[] = {{24, Rolled(142, kEvenTargets)}, {49, At0(348)}, {74, At0(173)}, {99, At0(155)}};
// Shares of 21, 30, 30 and 19; only the attack looks for a target.
constexpr Rung kKind241[] = {
    {20, Rolled(kAttack, kFrontWeighted)}, {50, At0(365)}, {80, At0(374)}, {99, At0(333)}};
// Five equal shares of 20, all at fixed slot 0, so the low stats in this kind's row do not affect
// which move is chosen.
constexpr Rung kKind242[] = {{19, At0(456)}, {39, At0(457)}, {59, At0(458)}, {79, At0(459)}, {99, At0(352)}};
// An empty slot on rolls 0-24 turns spell 364 into 104 within the same pass, so 104 has at least
// 75 chances in 100.
constexpr Rung kKind243[] = {FallsThrough(24, Rolled(364, kFrontWeighted)), {99, Rolled(104, kFrontWeighted)}};
// Applies only while another enemy is present; then four passes in five roll an attack.
constexpr Rung kKind244[] = {{79, Rolled(kAttack, kFrontWeighted)}, {99, At0(354)}};
constexpr Rung kKind245[] = {{32, Rolled(115, kEvenTargets)}, {65, At0(301)}, {99, At0(199)}};
constexpr Rung kKind246[] = {
    {32, Rolled(163, kFrontWeighted)}, {65, Rolled(104, kFrontWeighted)}, {99, At0(356)}};
constexpr Rung kKind247[] = {{39, Rolled(111, kFrontWeighted)}, {79, At0(132)}, {99, At0(350)}};
// Half of the rolls, 50-99, are the heal that kKind248Heal raises the magic for. The other two
// spells pick among the members evenly.
constexpr Rung kKind248[] = {{24, Rolled(170, kEvenTargets)}, {49, Rolled(133, kEvenTargets)}, {99, At0(158)}};
// Rolls 50-99 share two spells that leave the target alone; they split
// them evenly.
constexpr Rung kKind249[] = {
    {4, Rolled(161, kFrontWeighted)}, {49, Rolled(162, kFrontWeighted)}, {74, Untargeted(167)},
    {99, Untargeted(363)}};

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy229>(kRows, kKind229),
    LadderKindOf<CEnemy230>(kRows, kKind230),
    LadderKindOf<CEnemy231>(kRows, kKind231),
    LadderKindOf<CEnemy232>(kRows, kKind232),
    LadderKindOf<CEnemy233>(kRows, kKind233),
    LadderKindOf<CEnemy234>(kRows, kKind234),
    LadderKindOf<CEnemy235>(kRows, kKind235),
    LadderKindOf<CEnemy236>(kRows, kKind236),
    LadderKindOf<CEnemy238>(kRows, kKind238),
    LadderKindOf<CEnemy239>(kRows, kKind239),
    LadderKindOf<CEnemy240>(kRows, kKind240),
    LadderKindOf<CEnemy241>(kRows, kKind241),
    LadderKindOf<CEnemy242>(kRows, kKind242),
    LadderKindOf<CEnemy243>(kRows, kKind243),
    LadderKindOf<CEnemy245>(kRows, kKind245),
    LadderKindOf<CEnemy246>(kRows, kKind246),
    LadderKindOf<CEnemy247>(kRows, kKind247),
    LadderKindOf<CEnemy249>(kRows, kKind249),
};
// Kinds 237, 244 and 248 are left out because their classes do not come from the ladder class.
// External linkage comes from the extern declaration in the header, which must stay included here.
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_229_249

CEnemy237::CEnemy237(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_229_249::kRows, 237)); }
// The count in work[3] is checked before the ladder: with two enemies left a roll of 20 casts
// spell 150, but once this one is alone spell 346 replaces every rung.
void CEnemy237::ChooseAction() { RunLadderUnlessAlone(*this, enemy_kinds_229_249::kKind237, enemy_kinds_229_249::kAlone, enemy_kinds_229_249::kCountWord); }

CEnemy244::CEnemy244(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_229_249::kRows, 244)); }
// Same order as kind 237: being alone overrides the ladder, so the attack on rolls 0-79 stops once
// its companions are gone.
void CEnemy244::ChooseAction() { RunLadderUnlessAlone(*this, enemy_kinds_229_249::kKind244, enemy_kinds_229_249::kAlone, enemy_kinds_229_249::kCountWord); }

CEnemy248::CEnemy248(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_229_249::kRows, 248)); }
// The runner gets the raise apart from the ladder, so the higher magic belongs to spell 158 and
// not to the rungs for 170 and 133.
void CEnemy248::ChooseAction() { RunLadderRaisingMagic(*this, enemy_kinds_229_249::kKind248, enemy_kinds_229_249::kKind248Heal); }
