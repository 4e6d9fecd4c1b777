// Two bosses of fixed battles, each fought alone in enemy slot 0: kind 209
// (battle 65) and kind 210 (battle 66). Both count their passes and pick
// their ladder by the count.
#include "enemies/enemy_kinds_209_210.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/rematch_scripts.h"
#include "enemies/script_steps.h"

namespace enemy_kinds_209_210 {

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {209, "獄炎の魔竜", 160, 1280000, 100, kNotWritten, 8000, 30000, 12800, 1000000, 368, 0,
     {100, 60, 100, 100, 200, 100}, 0, 50, 50, 6, 168000, 226800, 47, 0, "img2/Enemy_BOSS_獄炎の魔竜.png"},
    {210, "封印の守護騎士", 140, 1200000, 100, kNotWritten, 10000, 12000, 10000, 8000, 620, 188,
     {100, 100, 100, 100, 100, 100}, 0, 28, 50, 28, 188800, 148000, 66, 0,
     "img2/Enemy_BOSS_封印の守護騎士.png"},
};

constexpr int kPasses = 3;  // both kinds' pass counter

constexpr Move At0(int spell) { return Fixed(spell, 0); }

// Kind 209: a self-spell on the first pass and every fourth after it; its
// last resort below a fixed mark, or on a 40 % roll above it.
constexpr int kKind209Cycle = 4;
constexpr int kKind209SelfOn = 1;
constexpr int kKind209LadderAOn = 2;
constexpr int kKind209Self = 398;
constexpr int kKind209WornBelow = 480000;
constexpr int kKind209LastResortBelow = 40;
constexpr int kKind209LastResort = 408;
constexpr Rung kKind209A[] = {
    {19, At0(349)}, {39, At0(350)}, {59, At0(173)}, {79, At0(353)}, {99, At0(359)}};
constexpr Rung kKind209B[] = {
    {9, At0(383)},  {19, At0(357)}, {29, At0(348)}, {39, At0(347)},
    {59, At0(301)}, {79, At0(177)}, {99, At0(140)}};

// Kind 210: an opening move once, a 40 % finisher below a fixed mark, then a
// ten-pass cycle of two ladders with the opening move on passes 5 and 10.
constexpr int kKind210OpenedFlag = 4;
constexpr int kKind210Opening = 319;
constexpr int kKind210WornBelow = 200000;
constexpr int kKind210FinisherBelow = 40;
constexpr int kKind210Finisher = 409;
constexpr int kKind210Cycle = 10;
constexpr int kKind210LadderALast = 4;   // passes 1-4 of the cycle
constexpr int kKind210LadderBFirst = 6;  // passes 6-9
constexpr Rung kKind210A[] = {{24, At0(303)}, {49, At0(368)}, {74, At0(356)}, {99, At0(369)}};
constexpr Rung kKind210B[] = {{24, At0(322)}, {49, At0(324)}, {74, At0(199)}, {99, At0(178)}};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_209_210

CEnemy209::CEnemy209(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_209_210::kRows, 209)); }

// Every rung aims at a whole side, so a pass always chooses.
void Kind209Script(CEnemy& e) {
  using namespace enemy_kinds_209_210;
  ++e.work[kPasses];
  const int roll = ActionRoll(e);
  const int step = e.work[kPasses] % kKind209Cycle;
  if (step == kKind209SelfOn) {
    Perform(e, OnSelf(kKind209Self));
    return;
  }
  // Below the mark no chance roll is drawn.
  if (e.hp < kKind209WornBelow || Chance(kKind209LastResortBelow)) {
    Perform(e, At0(kKind209LastResort));
    return;
  }
  PerformRung(e, roll, step == kKind209LadderAOn ? Ladder(kKind209A) : Ladder(kKind209B));
}

void CEnemy209::ChooseAction() { Kind209Script(*this); }

CEnemy210::CEnemy210(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_209_210::kRows, 210)); }

void Kind210Script(CEnemy& e) {
  using namespace enemy_kinds_209_210;
  const int roll = ActionRoll(e);
  ++e.work[kPasses];
  if (e.work[kKind210OpenedFlag] == 0) {
    Perform(e, At0(kKind210Opening));
    e.work[kKind210OpenedFlag] = 1;
    return;
  }
  // The chance roll is drawn only below the mark.
  if (e.hp < kKind210WornBelow && Chance(kKind210FinisherBelow)) {
    Perform(e, At0(kKind210Finisher));
    return;
  }
  const int step = e.work[kPasses] % kKind210Cycle;
  if (step >= 1 && step <= kKind210LadderALast) {
    PerformRung(e, roll, kKind210A);
  } else if (step >= kKind210LadderBFirst) {
    PerformRung(e, roll, kKind210B);
  } else {
    Perform(e, At0(kKind210Opening));
  }
}

void CEnemy210::ChooseAction() { Kind210Script(*this); }
