// The second versions of the story bosses, kinds 200-208. Each wears its
// first version's picture; the scripts live in rematch_scripts.cpp, shared
// with the third versions, and kind 208 fights in the six forms of kind 174.
#include "enemies/enemy_kinds_200_208.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/rematch_scripts.h"

namespace enemy_kinds_200_208 {

// Gives nine bosses their figures and ties each one to its script. The constructor builds the
// enemy from its table row, and ChooseAction passes it on each turn together with the marks set
// below the table. Kinds 200-202 fight side by side, so their rows and marks depend on one
// another. Kind 208 alone needs a second step at construction, and both of its methods read the
// same settings. X stands in the sp cell of every row.
constexpr int X = kNotWritten;

// Kind 200 carries the experience and skill points for its whole trio; 201 and 202 give 0. All
// rows have a drop chance of 0, so the items named in them don't fall. Pictures are written out in
// full because they can't be built from the name: kind 207's file, for one, ends in an extra 1.
constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {200, "三賢の長 Ver.2", 174, 900000, 100, X, 680, 10000, 12800, 20000, 244, 0, {140, 140, 70, 70, 140, 140},
     0, 24, 50, 0, 360000, 240000, kNoItem, 0, "img/Enemy_BOSS_三賢の長.png"},
    {201, "三賢の炎 Ver.2", 174, 1240000, 100, X, 1080, 18000, 10800, 18000, 256, 0, {65, 100, 100, 100, 70, 100},
     10, 28, 50, 0, 0, 0, kNoItem, 0, "img/Enemy_BOSS_三賢の炎.png"},
    {202, "軍勢の将 Ver.2", 174, 1120000, 100, X, 1000, 20000, 10800, 100, 264, 0, {100, 100, 100, 100, 400, 50},
     0, 0, 50, 0, 0, 0, 61, 0, "img/Enemy_BOSS_軍勢の将.png"},
    {203, "氷獄の女帝 Ver.2", 176, 1500000, 100, X, 9800, 12000, 17800, 36000, 300, 160, {60, 200, 100, 100, 75, 600},
     0, 24, 50, 24, 240000, 128000, 78, 0, "img/Enemy_BOSS_氷獄の女帝.png"},
    {204, "不死の覇王 Ver.2", 178, 1280000, 100, X, 16800, 16000, 16800, 10000, 400, 20, {500, 50, 100, 100, 100, 100},
     50, 24, 50, 0, 240000, 128000, 40, 0, "img/Enemy_BOSS_不死の覇王.png"},
    {205, "灼熱の魔竜 Ver.2", 180, 1600000, 100, X, 9000, 10000, 12000, 20000, 560, 240, {300, 50, 100, 100, 70, 300},
     0, 22, 50, 22, 240000, 128000, 77, 0, "img/Enemy_BOSS_灼熱の魔竜.png"},
    {206, "Sevrilla=Noir Ver.2", 182, 1120000, 100, X, 16000, 20000, 16000, 5000, 360, 80, {500, 50, 100, 100, 500, 60},
     0, 24, 50, 24, 240000, 128000, 75, 0, "img/Enemy_BOSS_Sevrilla Noir.png"},
    {207, "三相の魔王 Ver.2", 184, 1920000, 100, X, 12000, 40000, 20000, 32000, 432, 80, {100, 100, 100, 50, 75, 200},
     0, 30, 50, 0, 488000, 288000, 91, 0, "img/Enemy_BOSS_三相の魔王1.png"},
    // Its drop chance of 0 never lets item 74 fall.
    {208, "Wembric Ver.2", 186, 1660000, 100, X, 12400, 24000, 14000, 18000, 400, 80, {100, 100, 100, 100, 100, 100},
     50, 50, 50, 50, 488000, 288000, 74, 0, "img/Enemy_BOSS_Wembric_初期.png"},
};

// Kind 200 starts at 900,000, so it retreats with a little over a fifth left.
constexpr int kKind200RetreatBelow = 200000;
// Three separate marks: the leader's is 500,000 out of kind 200's 900,000, the ally in slot 2 has
// its own, and the last concerns this kind itself, 240,000 out of 1,240,000.
constexpr AllyBounds kKind201Bounds = {.leaderBelow = 500000, .slot2Below = 360000, .ownBelow = 240000};
constexpr int kKind202LowBelow = 120000;
// Exactly half of the row's 1,500,000.
constexpr int kKind203HpBound = 750000;
// The gain offsets damage: 100,000 taken between two calls costs only 45,000 net. The revived
// enemy is weaker than the one first met, with 240,000 hit points against 1,280,000 and agility
// 240 against 400.
constexpr Revival kKind204Revival = {.gainPerCall = 55000, .below = 500000, .hp = 240000, .agility = 240};
constexpr int kKind205HpBound = 600000;
// Falling hit points meet these marks from right to left. At 300,000 the first and second are
// passed, but the every-turn mark is not.
constexpr BlazeBounds kKind206Bounds = {.everyTurnBelow = 120000, .secondBelow = 360000, .firstBelow = 1000000};
// The marks overlap: 400,000 lies below both and belongs to stage 2, while 1,000,000 lies below
// the first alone.
constexpr StageMarks kKind207Marks = {.stage1Below = 1120000, .stage2Below = 480000};
// One cap for each of the six forms, all equal here. The final figures raise the row's defense
// from 24000 to 32000, spirit from 18000 to 24000 and agility from 400 to 500.
constexpr SixFormBoss kKind208 = {
    .caps = {1520000, 1520000, 1520000, 1520000, 1520000, 1520000},
    .regain = 20000,
    .changeBelow = 1000000,
    .finalStats = true,
    .finalDefense = 32000,
    .finalSpirit = 24000,
    .finalAgility = 500,
};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_200_208

CEnemy200::CEnemy200(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_200_208::kRows, 200)); }
void CEnemy200::ChooseAction() { Kind200Script(*this, enemy_kinds_200_208::kKind200RetreatBelow); }

CEnemy201::CEnemy201(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_200_208::kRows, 201)); }
void CEnemy201::ChooseAction() { Kind201Script(*this, enemy_kinds_200_208::kKind201Bounds); }

CEnemy202::CEnemy202(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_200_208::kRows, 202)); }
void CEnemy202::ChooseAction() { Kind202Script(*this, enemy_kinds_200_208::kKind202LowBelow); }

CEnemy203::CEnemy203(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_200_208::kRows, 203)); }
void CEnemy203::ChooseAction() { Kind203Script(*this, enemy_kinds_200_208::kKind203HpBound); }

CEnemy204::CEnemy204(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_200_208::kRows, 204)); }
// The regain is counted per call, so calling this twice in one turn would heal 110,000 instead of
// 55,000.
void CEnemy204::ChooseAction() { Kind204Script(*this, enemy_kinds_200_208::kKind204Revival); }

CEnemy205::CEnemy205(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_200_208::kRows, 205)); }
void CEnemy205::ChooseAction() { Kind205Script(*this, enemy_kinds_200_208::kKind205HpBound); }

CEnemy206::CEnemy206(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_200_208::kRows, 206)); }
void CEnemy206::ChooseAction() { Kind206Script(*this, enemy_kinds_200_208::kKind206Bounds); }

CEnemy207::CEnemy207(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_200_208::kRows, 207)); }
void CEnemy207::ChooseAction() { Kind207Script(*this, enemy_kinds_200_208::kKind207Marks); }

// BuildEnemy has to run first: the preset works on an enemy that already holds its row's figures,
// and in the other order the row could overwrite it.
CEnemy208::CEnemy208(CBattle* b) {
  BuildEnemy(*this, b, RowOfKind(enemy_kinds_200_208::kRows, 208));
  PresetSixForms(*this, enemy_kinds_200_208::kKind208);
}
// Must get the same settings as the constructor, or the forms would run on figures other than
// those preset.
void CEnemy208::ChooseAction() { RunSixForms(*this, enemy_kinds_200_208::kKind208); }
