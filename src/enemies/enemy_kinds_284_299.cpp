// The third versions met on floor 30, kinds 284-299: each runs its second
// version's script (kind N - 101) with the constants that differ, and wears
// the same picture.
#include "enemies/enemy_kinds_284_299.h"
#include "enemies/enemy_row.h"
#include "enemies/rematch_scripts.h"

namespace enemy_kinds_284_299 {

// Fills the sp column in the thirteen rows from kind 287 on; kinds 284 to 286 write a starting sp
// of 1000 there, equal to their maxSp.
constexpr int X = kNotWritten;

// Each constructor below asks for its row by kind number, so a row's first figure has to match the
// number its class passes to RowOfKind. Kinds 288, 291, 292, 293, 298 and 299, the companions and
// called soldiers, give no experience, skill points or item; the reward of such a battle rests on
// the row of its leading kind.
constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {284, "幽冥の司祭 Ver.3", 400, 16000000, 1000, 1000, 58000, 280000, 7206624, 0, 900, 160, {150, 75, 100, 150, 130, 110},
     0, 31, 50, 28, 626000, 168000, 124, 50, "img/Enemy_BOSS_幽冥の司祭.png"},
    {285, "炎牙の獣王 Ver.3", 400, 6000000, 1000, 1000, 71200, 70000, 10, 70000, 1544, 168, {100, 50, 100, 100, 150, 150},
     0, 32, 50, 30, 688000, 120000, 114, 50, "img/Enemy_BOSS_炎牙の獣王.png"},
    {286, "氷河の女王 Ver.3", 154, 11200000, 1000, 1000, 98000, 100000, 98000, 100000, 800, 20, {70, 1000, 100, 120, 120, 120},
     0, 50, 50, 24, 712000, 168000, 127, 50, "img/Enemy_BOSS_氷河の女王.png"},
    {287, "剛腕の戦鬼 Ver.3", 158, 12800000, 1000, X, 68000, 210000, 40, 70000, 818, 0, {100, 100, 100, 100, 100, 100},
     8, 32, 50, 50, 780000, 208000, 131, 50, "img/Enemy_BOSS_剛腕の戦鬼.png"},
    {288, "双頭の呪術師 Ver.3", 400, 4600000, 1000, X, 50000, 100000, 50000, 200000, 618, 0, {100, 200, 100, 100, 125, 65},
     24, 50, 50, 16, 0, 0, kNoItem, 0, "img/Enemy_BOSS_双頭の呪術師.png"},
    {289, "影縫いの魔女 Ver.3", 400, 7000000, 100, X, 10000, 70000, 98000, 210000, 682, 160, {100, 100, 100, 100, 500, 65},
     0, 30, 50, 20, 648000, 158000, 126, 50, "img/Enemy_BOSS_影縫いの魔女.png"},
    {290, "四柱の大魔導 Ver.3", 162, 12000000, 100, X, 10000, 140000, 64000, 140000, 640, 22, {150, 150, 150, 150, 200, 150},
     4, 32, 50, 24, 888000, 636000, 145, 50, "img/Enemy_BOSS_四柱の大魔導.png"},
    {291, "紅玉の柱 Ver.3", 400, 8000000, 100, X, 80, 0, 54000, 280000, 560, 4, {150, 150, 150, 150, 150, 150},
     0, 50, 50, 16, 0, 0, kNoItem, 0, "img/Enemy_BOSS_紅玉の柱.png"},
    {292, "翠玉の柱 Ver.3", 400, 2400000, 100, X, 100, 1400000, 520000, 1400000, 480, 4, {100, 100, 100, 100, 100, 100},
     0, 50, 50, 50, 0, 0, kNoItem, 0, "img/Enemy_BOSS_翠玉の柱.png"},
    {293, "蒼玉の柱 Ver.3", 15, 8000000, 100, X, 54000, 280000, 100, 0, 560, 4, {100, 100, 100, 100, 100, 100},
     0, 28, 50, 50, 0, 0, kNoItem, 0, "img/Enemy_BOSS_蒼玉の柱.png"},
    {294, "黒鉄の巨人 Ver.3", 400, 14400000, 100, X, 82200, 210000, 100, 0, 800, 0, {120, 120, 120, 120, 136, 80},
     0, 30, 50, 50, 808000, 184400, 102, 50, "img/Enemy_BOSS_黒鉄の巨人.png"},
    {295, "双極の守護神 Ver.3", 400, 9000000, 100, X, 62800, 140000, 62800, 140000, 402, 40, {60, 500, 100, 500, 160, 100},
     0, 32, 50, 24, 798000, 220000, 138, 40, "img/Enemy_BOSS_双極の守護神.png"},
    {296, "彷徨う黒騎士 Ver.3", 400, 10600000, 100, X, 84320, 112000, 100, 112000, 820, 60, {65, 300, 100, 300, 150, 100},
     0, 30, 50, 24, 744000, 176000, 137, 60, "img/Enemy_BOSS_彷徨う黒騎士.png"},
    {297, "軍勢の将 Ver.3", 400, 9600000, 100, X, 40000, 70000, 84000, 0, 698, 40, {120, 120, 120, 120, 400, 70},
     0, 30, 50, 20, 800000, 200000, 134, 60, "img/Enemy_BOSS_軍勢の将.png"},
    {298, "近衛の鉄槍兵", 348, 1000000, 100, X, 48000, 140000, 100, 0, 400, 40, {100, 100, 100, 100, 100, 100},
     0, 20, 16, 50, 0, 0, kNoItem, 0, "img/Enemy_BOSS_鉄槍の兵士.png"},
    {299, "近衛の呪術兵", 348, 1000000, 100, X, 10, 0, 48000, 140000, 400, 30, {100, 100, 100, 100, 100, 100},
     0, 50, 16, 10, 0, 0, kNoItem, 0, "img/Enemy_BOSS_呪術の兵士.png"},
};

// Half of the 7,000,000 hit points in kind 289's row. Like the other hit point bounds here it is
// an absolute figure, so a change to the row does not move it.
constexpr int kKind289HpFloor = 3500000;
// Measured against other kinds' rows: the leader, kind 290, starts at 12,000,000, so its mark is
// two thirds, and kinds 291 and 293 start at 8,000,000, so theirs is five eighths. Kind 292's own
// 2,400,000 lies under both marks even when unhurt, so it would count as worn from the start if
// the script looked at its own slot.
constexpr MenderBounds kKind292Bounds = {.leaderBelow = 8000000, .partnerBelow = 5000000};
// The bound is 62.5 % of the row's 14,400,000 hit points. Both statistics stand above the row's,
// agility 1000 against 800 and attack 200,000 against 82,200.
constexpr FrenzyBounds kKind294Bounds = {.hpBound = 9000000, .agility = 1000, .attack = 200000};
// The two arrays are read as pairs, one index for each stance: 280,000 defense with 70,000 spirit,
// then the reverse. That is double and half of the 140,000 the row gives both, so one guard is
// weak whenever the other is strong. Swapping the entries of just one array would make a stance
// strong in both.
constexpr StanceGuards kKind295Guards = {.defense = {280000, 70000}, .spirit = {70000, 280000}};
// Names the call that brings in kinds 298 and 299, so those two rows must stay in the table for as
// long as it is used.
constexpr int kKind297Summon = 455;

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_284_299

CEnemy284::CEnemy284(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_284_299::kRows, 284)); }
// No bound is passed because the script's mark is a share of the hit points: a fifth of this row's
// 16,000,000 is 3,200,000, and it follows the row if that changes.
void CEnemy284::ChooseAction() { Kind183Script(*this); }

CEnemy285::CEnemy285(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_284_299::kRows, 285)); }
// The exception to the N - 101 rule: this calls the first version's script directly, so a change
// to Kind6Script reaches this kind too.
void CEnemy285::ChooseAction() { Kind6Script(*this); }

CEnemy286::CEnemy286(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_284_299::kRows, 286)); }
// The split at four tenths falls at 4,480,000 of the row's 11,200,000 hit points.
void CEnemy286::ChooseAction() { Kind185Script(*this); }

CEnemy287::CEnemy287(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_284_299::kRows, 287)); }
// This kind and kind 288 watch each other by slot, 288 in slot 0 and this one in slot 1, so the
// battle's line-up must keep that order.
void CEnemy287::ChooseAction() { Kind186Script(*this); }

CEnemy288::CEnemy288(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_284_299::kRows, 288)); }
void CEnemy288::ChooseAction() { Kind187Script(*this); }

CEnemy289::CEnemy289(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_284_299::kRows, 289)); }
void CEnemy289::ChooseAction() { Kind188Script(*this, enemy_kinds_284_299::kKind289HpFloor); }

CEnemy290::CEnemy290(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_284_299::kRows, 290)); }
// The companions it watches are kinds 291, 292 and 293, whose scripts in turn count on the mender,
// kind 292, standing in slot 2.
void CEnemy290::ChooseAction() { Kind189Script(*this); }

CEnemy291::CEnemy291(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_284_299::kRows, 291)); }
void CEnemy291::ChooseAction() { Kind190Script(*this); }

CEnemy292::CEnemy292(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_284_299::kRows, 292)); }
void CEnemy292::ChooseAction() { Kind191Script(*this, enemy_kinds_284_299::kKind292Bounds); }

CEnemy293::CEnemy293(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_284_299::kRows, 293)); }
void CEnemy293::ChooseAction() { Kind192Script(*this); }

CEnemy294::CEnemy294(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_284_299::kRows, 294)); }
// Passes this version's own bounds, since the shared script's figures have to suit a row of
// 14,400,000 hit points.
void CEnemy294::ChooseAction() { Kind193Script(*this, enemy_kinds_284_299::kKind294Bounds); }

CEnemy295::CEnemy295(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_284_299::kRows, 295)); }
void CEnemy295::ChooseAction() { Kind194Script(*this, enemy_kinds_284_299::kKind295Guards); }

CEnemy296::CEnemy296(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_284_299::kRows, 296)); }
void CEnemy296::ChooseAction() { Kind195Script(*this); }

CEnemy297::CEnemy297(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_284_299::kRows, 297)); }
// The soldiers it calls are built from rows without experience, skill points or items, so a longer
// fight with more calls yields no more from them.
void CEnemy297::ChooseAction() { Kind196Script(*this, enemy_kinds_284_299::kKind297Summon); }

// A called soldier is built from its row like any other kind and starts with that row's 1,000,000
// hit points.
CEnemy298::CEnemy298(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_284_299::kRows, 298)); }
void CEnemy298::ChooseAction() { Kind197Script(*this); }

CEnemy299::CEnemy299(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_284_299::kRows, 299)); }
void CEnemy299::ChooseAction() { Kind198Script(*this); }
