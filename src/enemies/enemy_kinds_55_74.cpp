// The regular enemies of floors 7-9, kinds 55-67 and 69-74, and kind 68, the
// boss of battle 16, in enemy slot 0.
#include "enemies/enemy_kinds_55_74.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"

namespace enemy_kinds_55_74 {

// Holds the stats and scripts of twenty enemies and the code for the one whose script needs more
// than a single ladder. Nineteen kinds are pure data: a row here, a ladder below and an entry in
// kLadderKinds that joins them to a class. Kind 68 shares the row array but has its own
// constructor and ChooseAction, which picks one of two ladders by its current hit points. In each
// ladder a rung takes the rolls up to and including its number that earlier rungs left, and the
// last number is 99.
constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {55, "血濡れの剣士", 24, 1400, 100, kNotWritten, 660, 400, 0, 400, 118, 40, {100, 100, 100, 100, 100, 100},
     0, 0, 0, 0, 96, 80, 29, 40, "img/Enemy_7F_血濡れの剣士.png"},
    {56, "雷雲の竜", 24, 2500, 100, kNotWritten, 600, 1600, 600, 350, 108, 40, {100, 100, 500, 100, 100, 100},
     0, 50, 50, 0, 104, 80, 21, 40, "img/Enemy_7F_雷雲の竜.png"},
    {57, "深緑の魔導士", 24, 2000, 100, kNotWritten, 100, 500, 620, 900, 104, 20, {150, 150, 150, 150, 150, 150},
     0, 20, 20, 10, 120, 100, 50, 40, "img/Enemy_7F_深緑の魔導士.png"},
    {58, "重装の獣騎士", 24, 2800, 100, kNotWritten, 580, 900, 40, 450, 102, 20, {70, 100, 100, 100, 100, 100},
     0, 0, 10, 0, 114, 120, 54, 15, "img/Enemy_7F_重装の獣騎士.png"},
    {59, "石棺の番人", 24, 1800, 100, kNotWritten, 580, 1600, 0, 1600, 70, 0, {125, 125, 70, 125, 100, 100},
     50, 50, 50, 0, 114, 120, 17, 40, "img/Enemy_7F_石棺の番人.png"},
    // The picture's word differs from the name in one character.
    {60, "虚ろなる霊魂", 24, 1000, 100, kNotWritten, 10, 0, 540, 3000, 72, 0, {100, 300, 300, 300, 300, 300},
     50, 50, 50, 50, 90, 154, 70, 7, "img/Enemy_7F_虚ろなる霊塊.png"},
    {61, "紅蓮の魔女", 28, 2400, 100, kNotWritten, 10, 400, 680, 1800, 105, 0, {70, 300, 70, 140, 140, 100},
     8, 8, 4, 4, 140, 128, 21, 40, "img/Enemy_8F_紅蓮の魔女.png"},
    {62, "水晶の蜘蛛", 28, 2400, 100, kNotWritten, 540, 1200, 540, 600, 106, 60, {100, 120, 120, 100, 120, 50},
     12, 12, 50, 0, 140, 128, 50, 30, "img/Enemy_8F_水晶の蜘蛛.png"},
    {63, "氷壁の狂戦士", 28, 2400, 100, kNotWritten, 777, 400, 216, 400, 116, 0, {70, 300, 100, 100, 100, 50},
     0, 0, 50, 0, 150, 100, 58, 20, "img/Enemy_8F_氷壁の狂戦士.png"},
    {64, "双頭の魔犬", 28, 3200, 100, kNotWritten, 640, 800, 600, 800, 90, 0, {70, 140, 100, 100, 100, 70},
     0, 0, 50, 0, 156, 132, 9, 20, "img/Enemy_8F_双頭の魔犬.png"},
    {65, "夢魔の司書", 28, 2000, 100, kNotWritten, 0, 0, 600, 5000, 96, 50, {100, 100, 100, 100, 200, 100},
     50, 50, 0, 50, 144, 166, 6, 15, "img/Enemy_8F_夢魔の司書.png"},
    {66, "月影の妖精", 28, 2800, 100, kNotWritten, 320, 400, 640, 1200, 102, 80, {50, 100, 100, 100, 150, 200},
     20, 0, 50, 0, 140, 150, 52, 50, "img/Enemy_8F_月影の妖精.png"},
    {67, "灼熱の巨人", 28, 4800, 100, kNotWritten, 880, 1200, 580, 1200, 64, 0, {60, 100, 100, 100, 100, 50},
     0, 0, 0, 0, 160, 132, 60, 20, "img/Enemy_8F_灼熱の巨人.png"},
    {68, "黒鉄の巨人", 32, 60000, 100, kNotWritten, 950, 3000, 10, 600, 172, 0, {120, 120, 120, 120, 136, 80},
     0, 18, 50, 15, 3000, 2200, 79, 256, "img/Enemy_BOSS_黒鉄の巨人.png"},
    {69, "黒曜の騎士", 32, 4400, 100, kNotWritten, 1040, 1200, 200, 1200, 104, 40, {100, 100, 100, 100, 60, 60},
     0, 0, 0, 0, 180, 160, 39, 30, "img/Enemy_9F_黒曜の騎士.png"},
    {70, "剛拳の鬼", 32, 5400, 100, kNotWritten, 1180, 900, 10, 600, 88, 20, {100, 100, 100, 100, 100, 100},
     0, 0, 0, 0, 192, 120, 13, 40, "img/Enemy_9F_剛拳の鬼.png"},
    {71, "火竜の戦士", 32, 4800, 100, kNotWritten, 940, 1500, 10, 450, 102, 20, {60, 300, 100, 100, 100, 100},
     0, 0, 0, 0, 196, 166, 54, 20, "img/Enemy_9F_火竜の戦士.png"},
    {72, "大地の魔人", 32, 9800, 100, kNotWritten, 1560, 600, 10, 600, 60, 0, {100, 100, 100, 100, 100, 100},
     0, 0, 0, 0, 220, 144, 51, 30, "img/Enemy_9F_大地の魔人.png"},
    {73, "嵐の翼竜", 32, 3200, 100, kNotWritten, 880, 800, 880, 800, 120, 60, {75, 75, 200, 200, 100, 100},
     0, 0, 0, 0, 160, 172, 36, 40, "img/Enemy_9F_嵐の翼竜.png"},
    {74, "鉄壁の守護像", 32, 1400, 100, kNotWritten, 850, 4000, 100, 4000, 78, 0, {100, 100, 100, 100, 100, 100},
     0, 0, 0, 0, 154, 188, 17, 40, "img/Enemy_9F_鉄壁の守護像.png"},
};

// Fills the place of a spell number in a rung, so an attack is aimed by the same target rolls as a
// spell.
constexpr int kAttack = 0;

// The same rungs as kind 31's ladder, so these two kinds differ in their rows and not in their
// script.
constexpr Rung kKind55[] = {{49, Rolled(111, kFrontWeighted)}, {99, Found(128)}};
// Spell 152 takes the whole front; the first occupied slot is written all the same.
constexpr Rung kKind56[] = {{49, Rolled(169, kFrontWeighted)}, {99, Found(152)}};
// Spell 171 takes the whole front, yet its even target roll still draws
// again on an empty slot.
constexpr Rung kKind57[] = {{49, Rolled(170, kEvenTargets)}, {99, Rolled(171, kEvenTargets)}};
// Kind 42's ladder with spell 172 in place of the plain attack, again in four quarters of 25
// rolls.
constexpr Rung kKind58[] = {{24, Rolled(172, kFrontWeighted)}, {49, Rolled(111, kFrontWeighted)},
                            {74, Rolled(127, kFrontWeighted)}, {99, Rolled(160, kFrontWeighted)}};
// Rolls 0-24 give spell 104 and the other 75 give spell 160.
constexpr Rung kKind59[] = {{24, Rolled(104, kFrontWeighted)}, {99, Rolled(160, kFrontWeighted)}};
// Kind 60 never rolls a target: work[0] stays 0 and is written unread.
constexpr Rung kKind60[] = {{49, Remembered(173)}, {99, Remembered(166)}};

// The middle rung runs from 25 to 74, so spell 177 has half of the rolls and the others a quarter
// each.
constexpr Rung kKind61[] = {{24, Rolled(114, kEvenTargets)}, {74, Untargeted(177)}, {99, Untargeted(150)}};
// Kind 38 casts these two spells with a fixed 0 as target; here no target is named at all.
constexpr Rung kKind62[] = {{49, Untargeted(113)}, {99, Untargeted(138)}};
constexpr Rung kKind63[] = {{69, Rolled(kAttack, kFrontWeighted)}, {99, Rolled(111, kFrontWeighted)}};
constexpr Rung kKind64[] = {
    {29, Rolled(kAttack, kFrontWeighted)}, {59, Rolled(161, kFrontWeighted)}, {99, Untargeted(150)}};
constexpr Rung kKind65[] = {{49, Rolled(133, kEvenTargets)}, {99, Untargeted(178)}};
// Both spells roll an even target, whereas kinds 39 and 47 weight spell 143 to the front.
constexpr Rung kKind66[] = {{49, Rolled(143, kEvenTargets)}, {99, Rolled(179, kEvenTargets)}};
// The inclusive 65 gives the attack 66 rolls and spell 180 the remaining 34.
constexpr Rung kKind67[] = {{65, Rolled(kAttack, kFrontWeighted)}, {99, Untargeted(180)}};

// Kind 68 reads its hit points against a fixed mark, two fifths of its row's
// maximum, on every pass after the roll.
constexpr int kKind68WornBelow = 24000;
// The shares are 20, 30 and 50 rolls, the half going to spell 174 on the first occupied slot.
constexpr Rung kKind68Fresh[] = {
    {19, Rolled(kAttack, kFrontWeighted)}, {49, Rolled(175, kFrontWeighted)}, {99, Found(174)}};
// The plain attack is gone and spell 176 takes 80 rolls. Spell 174 drops from 50 rolls to 10 and
// now rolls for its target.
constexpr Rung kKind68Worn[] = {
    {9, Rolled(174, kFrontWeighted)}, {19, Rolled(175, kFrontWeighted)}, {99, Found(176)}};

constexpr Rung kKind69[] = {{65, Rolled(kAttack, kFrontWeighted)}, {99, Rolled(104, kFrontWeighted)}};
constexpr Rung kKind70[] = {{74, Rolled(kAttack, kFrontWeighted)}, {99, Rolled(302, kFrontWeighted)}};
// Kind 42's four moves in other shares: 10, 20, 35 and 35 rolls instead of 25 each.
constexpr Rung kKind71[] = {{9, Rolled(kAttack, kFrontWeighted)}, {29, Rolled(111, kFrontWeighted)},
                            {64, Rolled(127, kFrontWeighted)}, {99, Rolled(160, kFrontWeighted)}};
constexpr Rung kKind72[] = {{99, Rolled(kAttack, kFrontWeighted)}};
// Both held spells depend on the slot of the last target roll, and spell 104 is the only rung that
// makes such a roll. Without it the remembered slot could never move on from one that has become
// empty.
constexpr Rung kKind73[] = {
    {32, Rolled(104, kFrontWeighted)}, {65, WhileRememberedHeld(132)}, {99, WhileRememberedHeld(181)}};
// Kind 33's three moves with 30, 30 and 40 rolls, so the spell on its own side comes up more often
// than the attack.
constexpr Rung kKind74[] = {{29, Rolled(kAttack, kFrontWeighted)}, {59, OnSelf(130)}, {99, Untargeted(131)}};

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy55>(kRows, kKind55),
    LadderKindOf<CEnemy56>(kRows, kKind56),
    LadderKindOf<CEnemy57>(kRows, kKind57),
    LadderKindOf<CEnemy58>(kRows, kKind58),
    LadderKindOf<CEnemy59>(kRows, kKind59),
    LadderKindOf<CEnemy60>(kRows, kKind60),
    LadderKindOf<CEnemy61>(kRows, kKind61),
    LadderKindOf<CEnemy62>(kRows, kKind62),
    LadderKindOf<CEnemy63>(kRows, kKind63),
    LadderKindOf<CEnemy64>(kRows, kKind64),
    LadderKindOf<CEnemy65>(kRows, kKind65),
    LadderKindOf<CEnemy66>(kRows, kKind66),
    LadderKindOf<CEnemy67>(kRows, kKind67),
    LadderKindOf<CEnemy69>(kRows, kKind69),
    LadderKindOf<CEnemy70>(kRows, kKind70),
    LadderKindOf<CEnemy71>(kRows, kKind71),
    LadderKindOf<CEnemy72>(kRows, kKind72),
    LadderKindOf<CEnemy73>(kRows, kKind73),
    LadderKindOf<CEnemy74>(kRows, kKind74),
};
// Kind 68 has no entry, since an entry carries one ladder and cannot switch between two.
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_55_74

// The row is looked up by kind number and not by position, so rows can be added or moved without
// touching this call.
CEnemy68::CEnemy68(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_55_74::kRows, 68)); }

// Each pass rolls, picks the ladder that fits the current hit points and tries the rung the roll
// lands on.
void CEnemy68::ChooseAction() {
  using namespace enemy_kinds_55_74;
  // The lambda must return PerformRung's result, as that is all RunScriptPasses learns about the
  // pass.
  RunScriptPasses([&] {
    // Drawn inside the pass so that a repeated pass gets a new roll; a roll kept outside would
    // land on the same number again.
    const int roll = ActionRoll(*this);
    // Exactly 24000 hit points still count as fresh and 23999 as worn. Roll 15 is a plain attack
    // on the fresh ladder but spell 175 on the worn one.
    return PerformRung(*this, roll, hp >= kKind68WornBelow ? Ladder(kKind68Fresh) : Ladder(kKind68Worn));
  });
}
