// The regular enemies of floors 21 and 22, kinds 217-228. Kind 228 also
// walks floors 23 and 24.
#include "enemies/enemy_kinds_217_228.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"
#include "enemies/script_steps.h"

namespace enemy_kinds_217_228 {

// Builds twelve enemy kinds and chooses their moves, mostly from constant tables. Each kind has a
// row of starting values, and each except kind 228 has a ladder, whose rungs split the rolls 0-99
// between moves. Nine kinds pass row and ladder to the shared ladder class through kLadderTable.
// Kinds 218, 220 and 228 have their own constructor and ChooseAction, since they also need an
// opening, a magic raise or a fixed sequence. The pass counts of 218 and 228 live in the enemy's
// `work` words, so they carry over from one turn to the next.
constexpr int X = kNotWritten;

// The values are positional: swapping two numbers of the same type still compiles and silently
// changes the enemy. Rows are found by the kind number in the first column.
constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {217, "毒霧の大蠍", 184, 140000, 100, X, 14000, 8000, 4, 8000, 380, 36, {50, 50, 200, 300, 100, 100},
     50, 50, 10, 0, 12000, 3220, 40, 10, "img2/Enemy_21F_毒霧の大蠍.png"},
    {218, "白磁の石像", 184, 40000, 100, X, 12000, 160000, 0, 160000, 162, 0, {100, 50, 100, 100, 300, 300},
     0, 50, 0, 0, 10000, 4080, 103, 15, "img2/Enemy_21F_白磁の石像.png"},
    {219, "戦斧の蜥蜴人", 184, 160000, 100, X, 12200, 40000, 4, 10000, 228, 0, {100, 100, 100, 100, 100, 100},
     0, 0, 12, 12, 14400, 2800, 71, 30, "img2/Enemy_21F_戦斧の蜥蜴人.png"},
    {220, "癒しの妖樹", 184, 150000, 100, X, 4000, 20000, 18000, 60000, 240, 36, {100, 50, 100, 200, 100, 100},
     5, 15, 15, 20, 13200, 4000, 118, 20, "img2/Enemy_21F_癒しの妖樹.png"},
    {221, "双頭の魔獣", 184, 280000, 100, X, 12800, 10000, 12800, 10000, 192, 36, {100, 100, 100, 100, 200, 50},
     0, 24, 24, 5, 12280, 3200, 80, 20, "img2/Enemy_21F_双頭の魔獣.png"},
    {222, "岩砕きの巨人", 184, 400000, 100, X, 21400, 0, 0, 0, 110, 36, {100, 50, 100, 100, 100, 100},
     50, 50, 20, 0, 14800, 2400, 75, 20, "img2/Enemy_21F_岩砕きの巨人.png"},
    {223, "嵐の魔鳥", 200, 240000, 100, X, 10000, 10000, 15000, 50000, 212, 36, {50, 50, 255, 100, 50, 100},
     0, 8, 12, 24, 15680, 4000, 84, 15, "img2/Enemy_22F_嵐の魔鳥.png"},
    {224, "幻惑の魔導士", 200, 192000, 100, X, 11000, 24000, 15200, 60000, 240, 36, {100, 100, 100, 100, 500, 50},
     5, 5, 15, 5, 16000, 3660, 106, 20, "img2/Enemy_22F_幻惑の魔導士.png"},
    {225, "鉄槌の小鬼", 11, 180000, 100, X, 14000, 120000, 0, 0, 248, 36, {100, 100, 100, 100, 100, 100},
     24, 24, 24, 24, 15200, 2280, 115, 20, "img2/Enemy_22F_鉄槌の小鬼.png"},
    {226, "影縫いの暗殺者", 200, 48000, 100, X, 12800, 0, 4, 96000, 380, 36, {100, 100, 100, 100, 100, 100},
     5, 5, 5, 5, 14000, 4000, 112, 15, "img2/Enemy_22F_影縫いの暗殺者.png"},
    {227, "鋼翼の飛竜", 200, 280000, 100, X, 15000, 48000, 0, 0, 282, 36, {50, 50, 100, 100, 100, 100},
     12, 12, 0, 0, 16980, 2120, 87, 15, "img2/Enemy_22F_鋼翼の飛竜.png"},
    {228, "祝福の小妖精", 11, 32000, 100, X, 0, 10000, 80000, 10000, 400, 0, {100, 100, 100, 100, 100, 100},
     0, 0, 0, 0, 15000, 3000, 108, 10, "img2/Enemy_22F_祝福の小妖精.png"},
};

// Spell number 0 is a real move here, the plain attack, and not a mark for "no spell".
constexpr int kAttack = 0;
// Constexpr because the ladders below are compile-time constants built from it.
constexpr Move At0(int spell) { return Fixed(spell, 0); }

// A rung's number is the highest roll it takes, so the bounds must ascend and end at 99. Here 0-32
// gives spell 161, 33-65 gives 162 and 66-99 gives 167: 33, 33 and 34 chances in 100.
constexpr Rung kKind217[] = {
    {32, Rolled(161, kFrontWeighted)}, {65, Rolled(162, kFrontWeighted)}, {99, Untargeted(167)}};

// Kind 218 opens with spell 347 on the first pass of its life.
constexpr int kKind218Passes = 3;
// Used from the second pass on; the shares are 30, 30 and 40.
constexpr Rung kKind218[] = {
    {29, Rolled(kAttack, kFrontWeighted)}, {59, Rolled(104, kFrontWeighted)}, {99, At0(354)}};

// The last rung rolls no target but reuses the slot of an earlier rolled rung, so its aim depends
// on past passes. With a roll of 75 before any target was rolled, it goes to slot 0.
constexpr Rung kKind219[] = {
    {19, Rolled(127, kTargets45_80_95)}, {59, Rolled(302, kTargets45_80_95)}, {99, Remembered(333)}};

// Kind 220's heal acts with the magic it stores just before casting.
constexpr MagicRaise kKind220Heal = {18000, 158, 50000};
// The last rung's spell must stay the one named in kKind220Heal, or the raise and the heal come
// apart. It takes 40 rolls of 100.
constexpr Rung kKind220[] = {
    {24, Rolled(170, kEvenTargets)}, {59, Rolled(133, kEvenTargets)}, {99, At0(158)}};

// Bounds are inclusive, so the first rung has 31 rolls (0-30), the second 30 and the last 39.
constexpr Rung kKind221[] = {
    {30, Rolled(kAttack, kFrontWeighted)}, {60, Rolled(169, kFrontWeighted)}, {99, At0(333)}};

// Spell 104 gets rolls 25-99 and also those of 0-24 whose target slot turned out empty, so it is
// used in at least three passes of four.
constexpr Rung kKind222[] = {FallsThrough(24, Rolled(364, kFrontWeighted)), {99, Rolled(104, kFrontWeighted)}};

constexpr Rung kKind223[] = {
    {24, Rolled(kAttack, kFrontWeighted)}, {49, Rolled(172, kFrontWeighted)},
    {74, Rolled(169, kFrontWeighted)}, {99, At0(129)}};

constexpr Rung kKind224[] = {
    {24, Rolled(kAttack, kFrontWeighted)}, {49, Rolled(133, kEvenTargets)}, {74, At0(348)}, {99, At0(355)}};

// Only the first rung hands an empty slot on: a roll of 10 tries spell 127, then 335. Rolls 60-99
// reuse the remembered slot.
constexpr Rung kKind225[] = {
    FallsThrough(14, Rolled(127, kTargets45_80_95)), {29, Rolled(335, kTargets45_80_95)},
    {59, Rolled(302, kTargets45_80_95)}, {99, Remembered(303)}};

constexpr Rung kKind226[] = {
    {24, Rolled(137, kFrontWeighted)}, {49, Untargeted(132)}, {74, Untargeted(356)}, {99, Untargeted(366)}};

constexpr Rung kKind227[] = {
    {32, Rolled(111, kFrontWeighted)}, {65, Rolled(kAttack, kFrontWeighted)}, {99, Rolled(163, kFrontWeighted)}};

// Kind 228 draws nothing: work[2] counts its passes, the first one opening.
constexpr int kKind228Passes = 2;
constexpr int kKind228Opening = 347;
// The same spell as kind 220's heal, but cast with the row's own magic of 80000; there is no raise
// step.
constexpr int kKind228Heal = 158;

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy217>(kRows, kKind217),
    LadderKindOf<CEnemy219>(kRows, kKind219),
    LadderKindOf<CEnemy221>(kRows, kKind221),
    LadderKindOf<CEnemy222>(kRows, kKind222),
    LadderKindOf<CEnemy223>(kRows, kKind223),
    LadderKindOf<CEnemy224>(kRows, kKind224),
    LadderKindOf<CEnemy225>(kRows, kKind225),
    LadderKindOf<CEnemy226>(kRows, kKind226),
    LadderKindOf<CEnemy227>(kRows, kKind227),
};
// The header's extern declaration gives this constant external linkage. Without it, a
// namespace-scope constexpr would be private to this file and other users of the table would not
// link.
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_217_228

CEnemy218::CEnemy218(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_217_228::kRows, 218)); }
// The pass count in work[3] decides between spell 347 and the ladder, so nothing else in this kind
// may use that word.
void CEnemy218::ChooseAction() { RunLadderAfterOpening(*this, enemy_kinds_217_228::kKind218, enemy_kinds_217_228::At0(347), enemy_kinds_217_228::kKind218Passes); }

CEnemy220::CEnemy220(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_217_228::kRows, 220)); }
void CEnemy220::ChooseAction() { RunLadderRaisingMagic(*this, enemy_kinds_217_228::kKind220, enemy_kinds_217_228::kKind220Heal); }

CEnemy228::CEnemy228(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_217_228::kRows, 228)); }
void CEnemy228::ChooseAction() {
  using namespace enemy_kinds_217_228;
  // Counted before the test below, so the first pass reads 1.
  ++work[kKind228Passes];
  // Passes 1, 2, 3 cast 347, 158, 158; no roll is drawn and no target is looked for.
  Perform(*this, At0(work[kKind228Passes] == 1 ? kKind228Opening : kKind228Heal));
}
