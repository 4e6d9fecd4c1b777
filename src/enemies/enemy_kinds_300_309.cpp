// The third versions met on floor 30, kinds 300-309: each runs its second
// version's script (kind N - 101, kind 174's six forms for 309) with the
// constants that differ, and wears the same picture.
#include "enemies/enemy_kinds_300_309.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/rematch_scripts.h"

namespace enemy_kinds_300_309 {

// Stands in the sp column of all ten rows here, while maxSp beside it is written as 100.
constexpr int X = kNotWritten;

// Kind 303 shares its name and picture with kind 297 of the previous group but has other figures,
// so only the kind number tells them apart. In battle 53 the experience and skill points sit on
// kind 301 alone; kind 303 names an item, but with a drop chance of 0.
constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {300, "蓄力の魔神 Ver.3", 172, 4800000, 100, X, 78000, 500000, 100, 500000, 880, 0, {100, 100, 65, 400, 100, 100},
     0, 50, 50, 10, 812000, 125600, 121, 80, "img/Enemy_BOSS_蓄力の魔神.png"},
    {301, "三賢の長 Ver.3", 400, 6000000, 100, X, 6800, 50000, 68000, 140000, 580, 0, {200, 140, 70, 70, 200, 140},
     0, 30, 50, 0, 920000, 240000, 147, 40, "img/Enemy_BOSS_三賢の長.png"},
    {302, "三賢の炎 Ver.3", 400, 8000000, 100, X, 1080, 100000, 60000, 100000, 660, 0, {65, 100, 100, 100, 70, 100},
     10, 32, 50, 0, 0, 0, kNoItem, 0, "img/Enemy_BOSS_三賢の炎.png"},
    {303, "軍勢の将 Ver.3", 400, 7200000, 100, X, 1000, 100000, 52000, 0, 672, 0, {100, 100, 100, 100, 400, 50},
     0, 20, 50, 0, 0, 0, 61, 0, "img/Enemy_BOSS_軍勢の将.png"},
    {304, "氷獄の女帝 Ver.3", 400, 12800000, 100, X, 9800, 70000, 72000, 210000, 664, 160, {60, 200, 100, 100, 75, 600},
     0, 30, 50, 24, 826000, 198000, 135, 40, "img/Enemy_BOSS_氷獄の女帝.png"},
    {305, "不死の覇王 Ver.3", 400, 109600000, 100, X, 88000, 140000, 88000, 140000, 840, 20, {500, 50, 100, 100, 100, 100},
     50, 20, 50, 0, 840000, 120000, 136, 50, "img/Enemy_BOSS_不死の覇王.png"},
    {306, "灼熱の魔竜 Ver.3", 400, 8000000, 100, X, 50000, 50000, 64000, 100000, 800, 240, {300, 50, 100, 100, 70, 300},
     0, 30, 50, 22, 800000, 166000, 132, 40, "img/Enemy_BOSS_灼熱の魔竜.png"},
    {307, "Sevrilla=Noir Ver.3", 400, 11200000, 100, X, 70000, 140000, 70000, 70000, 740, 80, {500, 50, 100, 100, 500, 60},
     0, 50, 50, 24, 1020000, 216600, 139, 0, "img/Enemy_BOSS_Sevrilla Noir.png"},
    {308, "三相の魔王 Ver.3", 184, 12000000, 100, X, 80000, 200000, 98000, 200000, 960, 80, {100, 100, 100, 50, 75, 200},
     0, 30, 50, 10, 1120000, 288000, 146, 50, "img/Enemy_BOSS_三相の魔王1.png"},
    {309, "Wembric Ver.3", 186, 105000000, 100, X, 60000, 144000, 60000, 144000, 800, 80, {100, 100, 100, 100, 100, 100},
     50, 50, 50, 50, 1200000, 322000, 143, 50, "img/Enemy_BOSS_Wembric_初期.png"},
};

// The marks must fall from left to right. They are three quarters of the row's 4,800,000 hit
// points, then half of the mark before. At 2,000,000 only the first is passed; at 1,000,000 the
// first two are, and so is the last resort, which shares the second mark.
constexpr StageBands kKind300Bands = {.stageBelow = {3600000, 1800000, 900000}, .lastResortBelow = 1800000};
// A quarter of the 6,000,000 hit points in kind 301's row.
constexpr int kKind301RetreatBelow = 1500000;
// The leader's mark is half of kind 301's 6,000,000 hit points, and its own is a quarter of its
// 8,000,000. A change to kind 301's row therefore calls for a look at this line too.
constexpr AllyBounds kKind302Bounds = {.leaderBelow = 3000000, .slot2Below = 2000000, .ownBelow = 2000000};
constexpr int kKind303LowBelow = 2000000;
constexpr int kKind304HpBound = 8000000;
// From the row's 109,600,000 hit points the mark is 9,600,000 away, as much as twelve gains of
// 800,000. The 2,400,000 it returns with lies far below that same mark, so hit points alone cannot
// tell a first fall from a later one. The agility rises from the row's 840.
constexpr Revival kKind305Revival = {.gainPerCall = 800000, .below = 100000000, .hp = 2400000, .agility = 1100};
constexpr int kKind306HpBound = 4000000;
// Written from the lowest mark to the highest, while a falling fight meets them in reverse. At
// 3,000,000 hit points the first and second marks are passed but not the one for every turn.
constexpr BlazeBounds kKind307Bounds = {.everyTurnBelow = 1000000, .secondBelow = 4000000, .firstBelow = 8000000};
// Two thirds and one third of the row's 12,000,000 hit points.
constexpr StageMarks kKind308Marks = {.stage1Below = 8000000, .stage2Below = 4000000};
// Every cap equals the row's 105,000,000 hit points, so a form at its cap stands 5,000,000 above
// the change mark. Raising the caps or lowering the mark lengthens each form. The final defense
// and spirit replace the row's 144,000, while the final agility equals the row's 800.
constexpr SixFormBoss kKind309 = {
    .caps = {105000000, 105000000, 105000000, 105000000, 105000000, 105000000},
    .regain = 400000,
    .changeBelow = 100000000,
    .finalStats = true,
    .finalDefense = 600000,
    .finalSpirit = 600000,
    .finalAgility = 800,
};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_300_309

CEnemy300::CEnemy300(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_300_309::kRows, 300)); }
void CEnemy300::ChooseAction() { Kind199Script(*this, enemy_kinds_300_309::kKind300Bands); }

CEnemy301::CEnemy301(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_300_309::kRows, 301)); }
void CEnemy301::ChooseAction() { Kind200Script(*this, enemy_kinds_300_309::kKind301RetreatBelow); }

CEnemy302::CEnemy302(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_300_309::kRows, 302)); }
void CEnemy302::ChooseAction() { Kind201Script(*this, enemy_kinds_300_309::kKind302Bounds); }

CEnemy303::CEnemy303(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_300_309::kRows, 303)); }
void CEnemy303::ChooseAction() { Kind202Script(*this, enemy_kinds_300_309::kKind303LowBelow); }

CEnemy304::CEnemy304(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_300_309::kRows, 304)); }
void CEnemy304::ChooseAction() { Kind203Script(*this, enemy_kinds_300_309::kKind304HpBound); }

CEnemy305::CEnemy305(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_300_309::kRows, 305)); }
// The gain is counted by call, so the hit points regained each turn depend on how often this runs.
void CEnemy305::ChooseAction() { Kind204Script(*this, enemy_kinds_300_309::kKind305Revival); }

CEnemy306::CEnemy306(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_300_309::kRows, 306)); }
void CEnemy306::ChooseAction() { Kind205Script(*this, enemy_kinds_300_309::kKind306HpBound); }

CEnemy307::CEnemy307(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_300_309::kRows, 307)); }
void CEnemy307::ChooseAction() { Kind206Script(*this, enemy_kinds_300_309::kKind307Bounds); }

CEnemy308::CEnemy308(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_300_309::kRows, 308)); }
void CEnemy308::ChooseAction() { Kind207Script(*this, enemy_kinds_300_309::kKind308Marks); }

CEnemy309::CEnemy309(CBattle* b) {
  BuildEnemy(*this, b, RowOfKind(enemy_kinds_300_309::kRows, 309));
  // Comes after BuildEnemy so that the row's figures cannot overwrite what the preset stores.
  PresetSixForms(*this, enemy_kinds_300_309::kKind309);
}
// Must be given the same constants as the preset in the constructor, or the forms would run on
// other figures than they were prepared with.
void CEnemy309::ChooseAction() { RunSixForms(*this, enemy_kinds_300_309::kKind309); }
