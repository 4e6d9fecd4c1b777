// The second versions of the story bosses, kinds 183-199, with the companions
// of two of them and the soldiers that kind 196 calls. Each wears its first
// version's picture; the scripts live in rematch_scripts.cpp, shared with
// the third versions.
#include "enemies/enemy_kinds_183_199.h"
#include "enemies/enemy_row.h"
#include "enemies/rematch_scripts.h"

namespace enemy_kinds_183_199 {

// Gives seventeen bosses, companions and soldiers their figures and hooks them to their scripts. A
// constructor finds its kind's row in the table and has BuildEnemy fill the new enemy from it;
// later ChooseAction hands the enemy to a script that picks the turn's move. Where a script also
// serves another version, the hit point marks or figures that differ go in as an extra argument,
// from the constants under the table. The classes add no fields, so a new per-kind number belongs
// in the table or in such a constant. X marks a cell without a value, here the sp of kinds
// 186-199.
constexpr int X = kNotWritten;

// Cells are matched by position, so two swapped numbers can still compile and simply give a wrong
// enemy. Kind 183 reads as level 150, 2,000,000 hit points, 1000 of 1000 sp, attack 8800, defense
// 40000, magic 726624, spirit 0, agility 500 and evasion 160. Companions and called soldiers (187,
// 190-192, 197, 198) have 0 experience and 0 skill points, so the leader's row carries the reward
// of the whole fight.
constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {183, "幽冥の司祭 Ver.2", 150, 2000000, 1000, 1000, 8800, 40000, 726624, 0, 500, 160, {150, 75, 100, 150, 130, 110},
     12, 28, 50, 28, 160000, 98000, 55, 0, "img/Enemy_BOSS_幽冥の司祭.png"},
    {184, "炎牙の獣王 Ver.2", 152, 1000000, 1000, 1000, 8200, 6000, 10, 6000, 500, 168, {100, 60, 100, 100, 150, 150},
     0, 26, 50, 30, 142000, 100000, kNoItem, 0, "img/Enemy_BOSS_炎牙の獣王.png"},
    {185, "氷河の女王 Ver.2", 154, 1320000, 1000, 1000, 16800, 12000, 16800, 12000, 360, 20, {65, 250, 100, 120, 120, 120},
     0, 50, 50, 24, 154000, 108000, kNoItem, 0, "img/Enemy_BOSS_氷河の女王.png"},
    {186, "剛腕の戦鬼 Ver.2", 158, 1200000, 1000, X, 13800, 32000, 40, 10000, 320, 0, {100, 100, 100, 100, 100, 100},
     8, 16, 50, 50, 226000, 108000, kNoItem, 0, "img/Enemy_BOSS_剛腕の戦鬼.png"},
    {187, "双頭の呪術師 Ver.2", 158, 500000, 1000, X, 9000, 10000, 9000, 20000, 308, 0, {100, 200, 100, 100, 125, 65},
     24, 50, 50, 16, 0, 0, kNoItem, 0, "img/Enemy_BOSS_双頭の呪術師.png"},
    {188, "影縫いの魔女 Ver.2", 160, 1000000, 100, X, 200, 8000, 16000, 32000, 360, 160, {100, 100, 100, 100, 500, 65},
     0, 24, 50, 24, 208000, 150000, kNoItem, 0, "img/Enemy_BOSS_影縫いの魔女.png"},
    {189, "四柱の大魔導 Ver.2", 162, 1200000, 100, X, 2800, 16000, 10000, 12000, 300, 22, {150, 150, 150, 150, 200, 150},
     4, 20, 50, 24, 200000, 240000, kNoItem, 0, "img/Enemy_BOSS_四柱の大魔導.png"},
    {190, "紅玉の柱 Ver.2", 162, 480000, 100, X, 80, 8000, 12000, 40000, 288, 4, {150, 150, 150, 150, 150, 150},
     0, 50, 50, 16, 0, 0, kNoItem, 0, "img/Enemy_BOSS_紅玉の柱.png"},
    {191, "翠玉の柱 Ver.2", 162, 240000, 100, X, 100, 50000, 18282, 50000, 240, 4, {100, 100, 100, 100, 100, 100},
     0, 50, 50, 50, 0, 0, kNoItem, 0, "img/Enemy_BOSS_翠玉の柱.png"},
    {192, "蒼玉の柱 Ver.2", 15, 480000, 100, X, 10000, 40000, 100, 8000, 260, 4, {100, 100, 100, 100, 100, 100},
     0, 16, 50, 50, 0, 0, kNoItem, 0, "img/Enemy_BOSS_蒼玉の柱.png"},
    {193, "黒鉄の巨人 Ver.2", 164, 1400000, 100, X, 18800, 35000, 10, 5000, 320, 0, {120, 120, 120, 120, 136, 80},
     0, 24, 50, 50, 245000, 88000, kNoItem, 0, "img/Enemy_BOSS_黒鉄の巨人.png"},
    {194, "双極の守護神 Ver.2", 166, 1680000, 100, X, 11000, 16000, 11000, 16000, 402, 40, {60, 500, 100, 500, 160, 100},
     0, 25, 50, 25, 248000, 128000, kNoItem, 0, "img/Enemy_BOSS_双極の守護神.png"},
    {195, "彷徨う黒騎士 Ver.2", 168, 1660000, 100, X, 14400, 12000, 100, 18000, 312, 60, {65, 300, 100, 300, 150, 100},
     0, 24, 50, 24, 238000, 144000, kNoItem, 0, "img/Enemy_BOSS_彷徨う黒騎士.png"},
    {196, "軍勢の将 Ver.2", 170, 1440000, 100, X, 4800, 20000, 12800, 100, 280, 40, {120, 120, 120, 120, 400, 70},
     0, 25, 50, 30, 160000, 122000, kNoItem, 0, "img/Enemy_BOSS_軍勢の将.png"},
    {197, "精鋭の鉄槍兵", 120, 240000, 100, X, 8400, 18000, 100, 6000, 200, 40, {100, 100, 100, 100, 100, 100},
     0, 10, 16, 50, 0, 0, kNoItem, 0, "img/Enemy_BOSS_鉄槍の兵士.png"},
    {198, "精鋭の呪術兵", 120, 180000, 100, X, 100, 6000, 8400, 18000, 188, 30, {100, 100, 100, 100, 100, 100},
     0, 50, 16, 10, 0, 0, kNoItem, 0, "img/Enemy_BOSS_呪術の兵士.png"},
    {199, "蓄力の魔神 Ver.2", 172, 1280000, 100, X, 13800, 50000, 320, 40000, 320, 0, {100, 100, 65, 400, 100, 100},
     0, 50, 50, 10, 240000, 128000, kNoItem, 0, "img/Enemy_BOSS_蓄力の魔神.png"},
};

// Kind 188 starts with 1,000,000 hit points, so this mark stands at 1.5 percent of them.
constexpr int kKind188HpFloor = 15000;
// The leader, kind 189, starts at 1,200,000 and so qualifies for mending once it has lost more
// than 200,000. Partners 190 and 192 start at 480,000, which puts their mark at half. Retune these
// when those rows change.
constexpr MenderBounds kKind191Bounds = {.leaderBelow = 1000000, .partnerBelow = 240000};
// Measured against the row: the change comes with 400,000 of 1,400,000 hit points left, agility
// goes from 320 to 400 and attack from 18800 to 51200.
constexpr FrenzyBounds kKind193Bounds = {.hpBound = 400000, .agility = 400, .attack = 51200};
// The pairs mirror each other: where defense is 80000 spirit is 16000, and the reverse. The row
// starts both at 16000, so a stance lifts one guard fivefold and leaves the other at its starting
// figure.
constexpr StanceGuards kKind194Guards = {.defense = {80000, 16000}, .spirit = {16000, 80000}};
constexpr int kKind196Summon = 407;
// The stage marks run downwards from a start of 1,280,000. At 350,000 the first two marks are
// passed and the third is not; at 270,000 the last-resort mark is passed as well, though the third
// stage is still to come.
constexpr StageBands kKind199Bands = {.stageBelow = {1000000, 400000, 150000}, .lastResortBelow = 280000};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_183_199

// The row is asked for by kind number, not by its place in the table, so the number here must
// equal the row's first cell.
CEnemy183::CEnemy183(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 183)); }
// A fifth of this kind's hit points is 400,000. No mark is passed from here, so the script settles
// it.
void CEnemy183::ChooseAction() { Kind183Script(*this); }

CEnemy184::CEnemy184(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 184)); }
// Runs the first version's script itself, so a change made there for kind 6 also changes this
// fight.
void CEnemy184::ChooseAction() { Kind6Script(*this); }

CEnemy185::CEnemy185(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 185)); }
// Four tenths of 1,320,000 is 528,000, the point where the ladders change.
void CEnemy185::ChooseAction() { Kind185Script(*this); }

CEnemy186::CEnemy186(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 186)); }
// Kind 19 runs this script too. It looks for the companion in enemy slot 0, so both battles have
// to keep that slot order.
void CEnemy186::ChooseAction() { Kind186Script(*this); }

CEnemy187::CEnemy187(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 187)); }
void CEnemy187::ChooseAction() { Kind187Script(*this); }

CEnemy188::CEnemy188(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 188)); }
void CEnemy188::ChooseAction() { Kind188Script(*this, enemy_kinds_183_199::kKind188HpFloor); }

CEnemy189::CEnemy189(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 189)); }
// Kind 24, the first version, keeps its own ladders in its own file, so edits to those don't reach
// this kind.
void CEnemy189::ChooseAction() { Kind189Script(*this); }

CEnemy190::CEnemy190(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 190)); }
// Shared with kind 25. The blessing goes to slot 2 by number, so the mender, kind 191, has to
// stand there.
void CEnemy190::ChooseAction() { Kind190Script(*this); }

CEnemy191::CEnemy191(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 191)); }
// Kind 26 runs the same script with marks of 18000 and 6000, which is why the bounds are an
// argument.
void CEnemy191::ChooseAction() { Kind191Script(*this, enemy_kinds_183_199::kKind191Bounds); }

CEnemy192::CEnemy192(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 192)); }
void CEnemy192::ChooseAction() { Kind192Script(*this); }

CEnemy193::CEnemy193(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 193)); }
void CEnemy193::ChooseAction() { Kind193Script(*this, enemy_kinds_183_199::kKind193Bounds); }

CEnemy194::CEnemy194(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 194)); }
void CEnemy194::ChooseAction() { Kind194Script(*this, enemy_kinds_183_199::kKind194Guards); }

CEnemy195::CEnemy195(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 195)); }
void CEnemy195::ChooseAction() { Kind195Script(*this); }

CEnemy196::CEnemy196(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 196)); }
// The soldiers called here are kinds 197 and 198, so their rows have to stay in step with this
// fight's strength.
void CEnemy196::ChooseAction() { Kind196Script(*this, enemy_kinds_183_199::kKind196Summon); }

CEnemy197::CEnemy197(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 197)); }
void CEnemy197::ChooseAction() { Kind197Script(*this); }

CEnemy198::CEnemy198(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 198)); }
void CEnemy198::ChooseAction() { Kind198Script(*this); }

CEnemy199::CEnemy199(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_183_199::kRows, 199)); }
// The bands are plain hit point figures, not shares, so a new total in the row calls for new
// bands.
void CEnemy199::ChooseAction() { Kind199Script(*this, enemy_kinds_183_199::kKind199Bands); }
