// The bosses of battles 5-11 and 13, kinds 18-29. Kinds 18 and 19 fight as a
// pair in slots 0 and 1 of battle 5; kinds 24-27 fill slots 0-3 of battle 10
// and watch each other by slot; the others stand alone in slot 0.
#include "enemies/enemy_kinds_18_29.h"
#include "battle/battle_defs.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/rematch_scripts.h"

namespace enemy_kinds_18_29 {

constexpr int X = kNotWritten;

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {18, "双頭の呪術師", 15, 8800, 1000, X, 160, 160, 160, 80, 90, 0, {100, 200, 100, 100, 125, 75},
     24, 24, X, 16, 400, 200, kNoItem, 0, "img/Enemy_BOSS_双頭の呪術師.png"},
    {19, "剛腕の戦鬼", 15, 24000, 1000, X, 230, 200, 40, 100, 128, 0, {100, 100, 100, 100, 100, 100},
     8, 16, X, 8, 660, 360, 54, 256, "img/Enemy_BOSS_剛腕の戦鬼.png"},
    // Kinds 20-23 share one row; only their names and pictures differ.
    {20, "試練の石像・壱", 15, 150, 100, X, 66, 30, 4, 30, 90, 4, {100, 100, 100, 100, 100, 100},
     4, 4, X, 4, 3, 3, kNoItem, 0, "img/Enemy_BOSS_試練の石像・壱.png"},
    {21, "試練の石像・弐", 15, 150, 100, X, 66, 30, 4, 30, 90, 4, {100, 100, 100, 100, 100, 100},
     4, 4, X, 4, 3, 3, kNoItem, 0, "img/Enemy_BOSS_試練の石像・弐.png"},
    {22, "試練の石像・参", 15, 150, 100, X, 66, 30, 4, 30, 90, 4, {100, 100, 100, 100, 100, 100},
     4, 4, X, 4, 3, 3, kNoItem, 0, "img/Enemy_BOSS_試練の石像・参.png"},
    {23, "試練の石像・肆", 15, 150, 100, X, 66, 30, 4, 30, 90, 4, {100, 100, 100, 100, 100, 100},
     4, 4, X, 4, 3, 3, kNoItem, 0, "img/Enemy_BOSS_試練の石像・肆.png"},
    // Kind 24 carries the whole reward of battle 10; its three allies pay nothing.
    {24, "四柱の大魔導", 18, 32000, 100, X, 280, 400, 380, 400, 104, 22, {150, 150, 150, 150, 200, 150},
     4, 20, 50, 24, 2000, 2400, 70, 256, "img/Enemy_BOSS_四柱の大魔導.png"},
    {25, "紅玉の柱", 15, 12800, 100, X, 80, 200, 300, 1600, 90, 4, {150, 150, 150, 150, 150, 150},
     0, 50, 50, 0, 0, 0, kNoItem, 0, "img/Enemy_BOSS_紅玉の柱.png"},
    {26, "翠玉の柱", 15, 12800, 100, X, 100, 1600, 320, 1600, 90, 4, {100, 100, 100, 100, 100, 100},
     0, 50, 50, 50, 0, 0, kNoItem, 0, "img/Enemy_BOSS_翠玉の柱.png"},
    {27, "蒼玉の柱", 15, 12800, 100, X, 400, 1600, 100, 200, 90, 4, {100, 100, 100, 100, 100, 100},
     0, 0, 50, 50, 0, 0, kNoItem, 0, "img/Enemy_BOSS_蒼玉の柱.png"},
    {28, "焔角の魔獣", 16, 24000, 100, X, 370, 400, 340, 400, 136, 16, {400, 40, 100, 100, 200, 100},
     0, 12, 30, 16, 660, 1000, 39, 1024, "img/Enemy_BOSS_焔角の魔獣.png"},
    {29, "影縫いの魔女", 15, 30000, 100, X, 200, 250, 320, 500, 128, 40, {100, 100, 100, 100, 300, 65},
     0, 15, 50, 22, 1200, 1500, 51, 1024, "img/Enemy_BOSS_影縫いの魔女.png"},
};

constexpr int kAttack = 0;

// Kind 18 strengthens its partner in enemy slot 1 while it stands.
constexpr int kKind18Partner = 1;
constexpr Rung kKind18WithPartner[] = {
    {49, Untargeted(100)}, {69, Untargeted(113)}, {94, Rolled(125, kEvenTargets)}, {99, Fixed(126, kKind18Partner)}};
constexpr Rung kKind18Alone[] = {
    {9, Untargeted(100)}, {59, Untargeted(124)}, {79, Rolled(125, kEvenTargets)}, {99, Untargeted(113)}};

// Kind 19 chains spell 123 into spell 121 on its next turn while its partner
// in enemy slot 0 stands; its second version, kind 186, runs the same script.

// Kinds 20-23: no action roll, an attack on a (40, 70, 90) target roll.
constexpr Move kStatueMove = Rolled(kAttack, kTargets40_70_90);

// Kind 24's ladder follows which of its allies still stand. Ladder A leaves
// rolls 60-99 to no rung: they draw the decision again.
constexpr Rung kKind24A[] = {{29, Rolled(139, kEvenTargets)}, {59, Rolled(145, kEvenTargets)}};
constexpr Rung kKind24B[] = {
    {29, Rolled(146, kFrontWeighted)}, {59, Untargeted(150)}, {89, Untargeted(147)}, {99, Untargeted(148)}};
constexpr Rung kKind24C[] = {
    {24, Rolled(149, kFrontWeighted)}, {49, Untargeted(150)}, {74, Untargeted(147)}, {99, Untargeted(148)}};

// Kind 25 keeps up the spirit of slot 2 or rolls six ways, and kind 26 tends
// its allies, as their second versions, kinds 190 and 191, do.
constexpr MenderBounds kKind26Bounds = {.leaderBelow = 18000, .partnerBelow = 6000};

// Kind 27 keeps up the defense of the ally in slot 2.
constexpr int kMiddleAlly = 2;
constexpr int kKeepBuffFrom = 50;
constexpr int kKind27Boost = 159;
constexpr Rung kKind27[] = {
    {39, Rolled(kAttack, kFrontWeighted)}, {69, Rolled(111, kFrontWeighted)}, {99, Rolled(160, kFrontWeighted)}};

// Kind 28: a cycle of three without an action roll; an empty slot moves it on
// within the same turn.
constexpr int kKind28Step = 3;
constexpr Move kKind28Cycle[] = {Untargeted(144), Rolled(104, kFrontWeighted), Rolled(115, kFrontWeighted)};

// Kind 29 favours spell 134 on a second, unstored roll while it keeps half its
// hit points, as its second version, kind 188, does.
constexpr int kKind29FavourFrom = 15000;

// Casts `spell` at enemy slot `slot` when that ally stands with its modifier
// `buff` below the mark.
bool KeepAllyBuff(CEnemy& e, int slot, int buff, int spell) {
  if (!EnemyPresent(e, slot) || EnemyBuff(e, slot, buff) >= kKeepBuffFrom) return false;
  CastAt(e, spell, slot);
  return true;
}

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_18_29

CEnemy18::CEnemy18(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_18_29::kRows, 18)); }

void CEnemy18::ChooseAction() {
  using namespace enemy_kinds_18_29;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    return PerformRung(*this, roll,
                       EnemyPresent(*this, kKind18Partner) ? Ladder(kKind18WithPartner) : Ladder(kKind18Alone));
  });
}

CEnemy19::CEnemy19(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_18_29::kRows, 19)); }
void CEnemy19::ChooseAction() { Kind186Script(*this); }

CEnemy20::CEnemy20(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_18_29::kRows, 20)); }
void CEnemy20::ChooseAction() { RunScriptPasses([&] { return Perform(*this, enemy_kinds_18_29::kStatueMove); }); }

CEnemy21::CEnemy21(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_18_29::kRows, 21)); }
void CEnemy21::ChooseAction() { RunScriptPasses([&] { return Perform(*this, enemy_kinds_18_29::kStatueMove); }); }

CEnemy22::CEnemy22(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_18_29::kRows, 22)); }
void CEnemy22::ChooseAction() { RunScriptPasses([&] { return Perform(*this, enemy_kinds_18_29::kStatueMove); }); }

CEnemy23::CEnemy23(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_18_29::kRows, 23)); }
void CEnemy23::ChooseAction() { RunScriptPasses([&] { return Perform(*this, enemy_kinds_18_29::kStatueMove); }); }

CEnemy24::CEnemy24(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_18_29::kRows, 24)); }

void CEnemy24::ChooseAction() {
  using namespace enemy_kinds_18_29;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    Ladder ladder = kKind24C;
    if (EnemyPresent(*this, 2)) {
      ladder = kKind24A;
    } else if (EnemyPresent(*this, 1) || EnemyPresent(*this, 3)) {
      ladder = kKind24B;
    }
    return PerformRung(*this, roll, ladder);
  });
}

CEnemy25::CEnemy25(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_18_29::kRows, 25)); }
void CEnemy25::ChooseAction() { Kind190Script(*this); }

CEnemy26::CEnemy26(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_18_29::kRows, 26)); }
void CEnemy26::ChooseAction() { Kind191Script(*this, enemy_kinds_18_29::kKind26Bounds); }

CEnemy27::CEnemy27(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_18_29::kRows, 27)); }

void CEnemy27::ChooseAction() {
  using namespace enemy_kinds_18_29;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    if (KeepAllyBuff(*this, kMiddleAlly, BuffDefense, kKind27Boost)) return true;
    return PerformRung(*this, roll, kKind27);
  });
}

CEnemy28::CEnemy28(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_18_29::kRows, 28)); }
void CEnemy28::ChooseAction() { RunCycle(*this, enemy_kinds_18_29::kKind28Cycle, enemy_kinds_18_29::kKind28Step); }

CEnemy29::CEnemy29(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_18_29::kRows, 29)); }
void CEnemy29::ChooseAction() { Kind188Script(*this, enemy_kinds_18_29::kKind29FavourFrom); }
