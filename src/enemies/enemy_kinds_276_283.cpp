// The second versions of kinds 211 and 212 (the pair of battle 78), 210,
// 209, 8, 108 and 109 (battles 80-83, kind 283 only through spell 454), each
// running its first version's script; and kind 278, the boss of battle 79
// that grows with every win over it.
#include <algorithm>

#include "battle/battle.h"
#include "dungeon/event_list.h"
#include "enemies/enemy_kinds_276_283.h"
#include "enemies/enemy_row.h"
#include "enemies/rematch_scripts.h"
#include "enemies/script_steps.h"

namespace enemy_kinds_276_283 {

constexpr int X = kNotWritten;

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {276, "紅の守護騎士 Ver.2", 600, 130000000, 100, X, 74000, 1000000000, 50000, 88000, 732, 0, {100, 100, 100, 100, 100, 100},
     0, 32, 50, 28, 3000000, 800000, 144, 100, "img2/Enemy_BOSS_封印の守護騎士.png"},
    {277, "蒼の守護術師 Ver.2", 600, 130000000, 100, X, 50000, 88000, 88000, 1000000000, 732, 0, {100, 100, 100, 100, 100, 100},
     0, 32, 50, 30, 0, 0, 66, 0, "img2/Enemy_BOSS_蒼の守護術師.png"},
    {279, "封印の守護騎士 Ver.2", 400, 20000000, 100, X, 48800, 120000, 30000, 80000, 732, 0, {100, 100, 100, 100, 100, 100},
     0, 28, 50, 28, 1888000, 1480000, 66, 0, "img2/Enemy_BOSS_封印の守護騎士.png"},
    {280, "獄炎の魔竜 Ver.2", 160, 12800000, 100, X, 12800, 132000, 72000, 1000000000, 800, 0, {100, 60, 100, 100, 200, 100},
     0, 50, 50, 4, 1680000, 1680000, 47, 0, "img2/Enemy_BOSS_獄炎の魔竜.png"},
    {281, "深淵より這い出でし万象を喰らう名も無き古の番人 Ver.2", 422, 9999999, 50000, 50000, 36200, 240000, 36200, 120000, 1000, 0, {150, 150, 150, 150, 150, 150},
     50, 50, 50, 50, 2000000, 1680000, kNoItem, 0, "img/Enemy_BOSS_深淵の番人.png"},
    {282, "終焉の神像 Ver.2", 100, 116666666, 100, X, 56000, 150000, 56000, 150000, 400, 0, {100, 100, 100, 100, 100, 100},
     14, 24, 50, 20, 0, 0, kNoItem, 0, "img/Enemy_BOSS_終焉の神像１.png"},
    {283, "終焉の神像・覚醒 Ver.2", 140, 20000000, 100, X, 56000, 100000, 56000, 100000, 1100, 0, {100, 100, 100, 100, 100, 100},
     50, 50, 50, 50, 2000000, 1000000, kNoItem, 0, "img/Enemy_BOSS_終焉の神像２.png"},
};

// The pair's enraging comes once and recomputes the hit points: a survivor
// at full 130,000,000 keeps 70,000,000, one already worn gets 10,000,000.
constexpr RageHp kPairRageHp = {.doubledAbove = 100000000, .doubledLess = 190000000, .otherwise = 10000000};
constexpr GuardianRage kKind276Rage = {.wornBelow = 100000000, .enrageAfterWornPasses = 6, .agility = 1032,
                                       .raisedTo = 94000, .once = &kPairRageHp};
constexpr GuardianRage kKind277Rage = {.wornBelow = 100000000, .enrageAfterWornPasses = 6, .agility = 932,
                                       .raisedTo = 94000, .once = &kPairRageHp};

constexpr int kKind282ChangeBelow = 100000000;
constexpr int kKind282Change = 454;

// ---- Kind 278 -----------------------------------------------------------------

constexpr EnemyRow kKind278Base = {
    278, "無限の魔王", 1000, 0, 100, X, 0, 0, 0, 0, 0, 0, {100, 100, 100, 100, 100, 100},
    0, 32, 50, 28, 6400000, 1280000, 148, 0, "img2/Enemy_BOSS_無限の魔王.png"};

constexpr int kWinsState = 3013;
constexpr int kMostWins = 255;
constexpr int kWins = 99;         // work[99]: the wins b it was built with
constexpr int kTurns = 3;
constexpr int kMendsLeft = 4;     // spell 451
constexpr int kRestoresLeft = 5;  // spell 452
constexpr int kResistLevel = 6;
constexpr int kArmourTurns = 7;

constexpr int kMendsBase = 5;
constexpr int kMendsPerWins = 3;
constexpr int kMostMends = 20;
constexpr int kRestoresPerWins = 50;

constexpr int kHpBase = 100000000;
constexpr int kHpPerWin = 7500000;
constexpr int kAgilityBase = 880;
constexpr int kAgilityPerWin = 16;
constexpr int kDropBase = 100;

struct Growth {
  int base;
  int perWin;
  double rate;  // the multiplier grows by this per win
};
constexpr Growth kAttackGrowth = {132000, 3000, 0.03};
constexpr Growth kGuardGrowth = {200000, 1000, 0.02};  // defense and spirit
constexpr Growth kMagicGrowth = {188000, 3500, 0.03};

// In double precision, in this order, then cut toward zero: a product whose
// exact value is whole can land just below it and lose one.
int Grown(const Growth& g, int wins) {
  const double times = static_cast<double>(wins) * g.rate + 1.0;
  return static_cast<int>(times * static_cast<double>(g.base + g.perWin * wins));
}

constexpr int kResistStep = 100;
constexpr int kArmour = 1000000000;
constexpr int kMendBelowPercent = 75;
constexpr int kRestoreBelowPercent = 25;
constexpr int kSelfChance = 10;
constexpr int kPlainFromPercent = 70;
constexpr int kWornBelowPercent = 25;

constexpr Move At0(int spell) { return Fixed(spell, 0); }
constexpr Rung kSet0[] = {
    {9, At0(427)}, {19, Rolled(433, kFrontWeighted)}, {29, Rolled(428, kEvenTargets)}, {49, At0(429)},
    {69, At0(430)}, {79, OnSelf(431)}, {89, At0(432)}, {99, At0(434)}};
constexpr Rung kSet1[] = {
    {9, Rolled(435, kFrontWeighted)}, {19, Rolled(436, kFrontWeighted)}, {39, Rolled(437, kEvenTargets)},
    {49, At0(438)}, {59, At0(439)}, {69, OnSelf(440)}, {79, OnSelf(441)}, {89, At0(442)}, {99, OnSelf(443)}};
constexpr Rung kSet2[] = {
    {9, At0(444)}, {29, At0(445)}, {39, At0(446)}, {59, At0(447)}, {69, OnSelf(448)},
    {79, OnSelf(449)}, {89, OnSelf(450)}, {99, At0(453)}};
constexpr Ladder kSets[3] = {kSet0, kSet1, kSet2};

// What a move leaves behind for the turns after it.
struct AfterEffect {
  int spell;
  int word;
  int value;
};
constexpr AfterEffect kAfterEffects[] = {
    {441, kResistLevel, 4}, {448, kResistLevel, 6}, {450, kArmourTurns, 5}};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows, {&kKind278Base, 1}};

}  // namespace enemy_kinds_276_283

CEnemy276::CEnemy276(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_276_283::kRows, 276)); }
void CEnemy276::ChooseAction() { Kind211Script(*this, enemy_kinds_276_283::kKind276Rage); }

CEnemy277::CEnemy277(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_276_283::kRows, 277)); }
void CEnemy277::ChooseAction() { Kind212Script(*this, enemy_kinds_276_283::kKind277Rage); }

// The wins are read through the battle before anything else is stored; a
// value outside 0-255 (a damaged save) is held to that range.
CEnemy278::CEnemy278(CBattle* b) {
  using namespace enemy_kinds_276_283;
  const BattleScripts* events = b->eventList;
  const int wins = std::clamp(events != nullptr ? events->EventState(kWinsState) : 0, 0, kMostWins);
  EnemyRow row = kKind278Base;
  row.hp = kHpBase + kHpPerWin * wins;
  row.attack = Grown(kAttackGrowth, wins);
  row.defense = Grown(kGuardGrowth, wins);
  row.magic = Grown(kMagicGrowth, wins);
  row.spirit = row.defense;
  row.agility = kAgilityBase + kAgilityPerWin * wins;
  row.dropChance = kDropBase + wins;
  BuildEnemy(*this, b, row);
  work[kWins] = wins;
  work[kMendsLeft] = std::min(wins / kMendsPerWins + kMendsBase, kMostMends);
  work[kRestoresLeft] = wins / kRestoresPerWins + 1;
  work[kResistLevel] = 1;
}

void CEnemy278::ChooseAction() {
  using namespace enemy_kinds_276_283;
  const int turn = ++work[kTurns];
  if (work[kResistLevel] > 1) --work[kResistLevel];
  for (int& r : resist) r = work[kResistLevel] * kResistStep;
  if (work[kArmourTurns] > 0) --work[kArmourTurns];
  const int guard = work[kArmourTurns] == 0 ? Grown(kGuardGrowth, work[kWins]) : kArmour;
  defense = guard;
  spirit = guard;
  if (hp < HpFraction(*this, 100, kMendBelowPercent) && work[kMendsLeft] >= 1 && Chance(kSelfChance)) {
    Perform(*this, OnSelf(451));
    --work[kMendsLeft];
    return;
  }
  if (hp < HpFraction(*this, 100, kRestoreBelowPercent) && work[kRestoresLeft] >= 1 && Chance(kSelfChance)) {
    Perform(*this, OnSelf(452));
    --work[kRestoresLeft];
    return;
  }
  int set = 0;
  if (hp < HpFraction(*this, 100, kWornBelowPercent)) {
    set = turn % 3;
  } else if (hp < HpFraction(*this, 100, kPlainFromPercent)) {
    set = turn % 2;
  }
  // An empty slot draws again within the same set.
  RunScriptPasses([&] {
    const Rung* r = FindRung(ActionRoll(*this), kSets[set]);
    if (!Perform(*this, r->move)) return false;
    for (const AfterEffect& a : kAfterEffects) {
      if (a.spell == r->move.spell) work[a.word] = a.value;
    }
    return true;
  });
}

CEnemy279::CEnemy279(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_276_283::kRows, 279)); }
void CEnemy279::ChooseAction() { Kind210Script(*this); }

CEnemy280::CEnemy280(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_276_283::kRows, 280)); }
void CEnemy280::ChooseAction() { Kind209Script(*this); }

CEnemy281::CEnemy281(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_276_283::kRows, 281)); }
void CEnemy281::ChooseAction() { Kind8Script(*this); }

CEnemy282::CEnemy282(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_276_283::kRows, 282)); }
void CEnemy282::ChooseAction() { Kind108Script(*this, enemy_kinds_276_283::kKind282ChangeBelow, enemy_kinds_276_283::kKind282Change); }

CEnemy283::CEnemy283(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_276_283::kRows, 283)); }
void CEnemy283::ChooseAction() { Kind109Script(*this); }
