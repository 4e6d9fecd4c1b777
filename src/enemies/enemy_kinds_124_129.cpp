// The bosses of battles 29-34, 37 and 38, kinds 124-129, each in enemy slot 0
// (kind 127 also two or three at a time, in slots 0-1 or 0-2).
#include "enemies/enemy_kinds_124_129.h"
#include "battle/battle.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"

namespace enemy_kinds_124_129 {

constexpr int X = kNotWritten;

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {124, "天空の大魔導", 60, 240000, 100, X, 0, 3000, 2180, 8000, 168, 20, {125, 125, 125, 125, 200, 60},
     12, 18, 50, 18, 18000, 12000, 62, 256, "img/Enemy_BOSS_天空の大魔導.png"},
    {125, "迅雷の剣王", 64, 320000, 100, X, 2800, 3200, 2100, 3200, 320, 20, {160, 160, 65, 100, 160, 160},
     12, 24, 50, 18, 25000, 15000, 74, 256, "img/Enemy_BOSS_迅雷の剣王.png"},
    {126, "氷獄の女帝", 66, 500000, 100, X, 1800, 4000, 2300, 12000, 228, 60, {75, 200, 100, 100, 75, 600},
     10, 24, 50, 20, 36000, 20000, 78, 256, "img/Enemy_BOSS_氷獄の女帝.png"},
    // The picture carries a name other than the one the party sees.
    {127, "鏡像の騎士", 60, 80000, 100, X, 1800, 6000, 1800, 3000, 148, 20, {60, 125, 125, 125, 200, 60},
     10, 20, 50, 30, 1200, 800, kNoItem, 0, "img/Enemy_BOSS_鏡の騎士.png"},
    {128, "灼熱の魔竜", 70, 400000, 100, X, 2000, 2800, 2300, 4200, 280, 20, {300, 60, 100, 100, 70, 300},
     0, 22, 50, 22, 36000, 30000, 77, 256, "img/Enemy_BOSS_灼熱の魔竜.png"},
    {129, "不死の覇王", 64, 1000000, 100, X, 2500, 3600, 2500, 3600, 188, 20, {500, 50, 100, 100, 100, 100},
     50, 24, 50, 0, 20000, 20000, 40, 256, "img/Enemy_BOSS_不死の覇王.png"},
};

constexpr int kAttack = 0;
constexpr int kCount = 3;  // the pass counter of kinds 125, 126, 128 and 129

// Spells written with slot 0 take a whole side; the 0 is never read, but for
// spell 156, which kind 125 aims at itself in slot 0.
constexpr Rung kKind124[] = {{19, Rolled(170, kFrontWeighted)}, {39, Fixed(113, 0)}, {59, Fixed(301, 0)},
                             {79, Fixed(173, 0)}, {99, Fixed(180, 0)}};

// Kind 125: a ladder per remainder of its pass counter divided by 3.
constexpr Rung kKind125Phase0[] = {{49, Rolled(111, kFrontWeighted)}, {99, Rolled(160, kFrontWeighted)}};
constexpr Rung kKind125Phase1[] = {{14, Fixed(129, 0)}, {29, Fixed(124, 0)}, {44, Fixed(152, 0)},
                                   {59, Fixed(153, 0)}, {79, Fixed(154, 0)}, {99, Fixed(155, 0)}};
constexpr Rung kKind125Phase2[] = {{74, Rolled(157, kEvenTargets)}, {99, Fixed(156, 0)}};
constexpr Ladder kKind125[3] = {kKind125Phase0, kKind125Phase1, kKind125Phase2};

// Kind 126: spell 332 on its first pass, a heavy move on every third.
constexpr int kKind126Opening = 332;
constexpr int kKind126HeavyEvery = 3;
constexpr int kKind126HeavyAbove = 250000;
constexpr Rung kKind126Fresh[] = {{32, Rolled(329, kEvenTargets)}, {65, Fixed(330, 0)}, {99, Fixed(331, 0)}};
constexpr Rung kKind126Worn[] = {{32, Fixed(330, 0)}, {65, Fixed(331, 0)}, {99, Fixed(332, 0)}};
constexpr Rung kKind126[] = {{19, Rolled(170, kEvenTargets)}, {39, Fixed(334, 0)}, {59, Fixed(113, 0)},
                             {79, Fixed(155, 0)}, {99, Fixed(198, 0)}};

constexpr Rung kKind127[] = {
    {29, Rolled(335, kFrontWeighted)}, {59, Rolled(111, kFrontWeighted)}, {79, Fixed(333, 0)}, {99, Fixed(177, 0)}};

// Kind 128: a nine-pass cycle, its heavier passes chosen by hit points.
constexpr int kKind128Cycle = 9;
constexpr int kKind128WornAtMost = 200000;
constexpr Move kKind128Blow = Rolled(336, kFrontWeighted);
constexpr Rung kKind128SideFresh[] = {{29, Fixed(140, 0)}, {59, Fixed(142, 0)}, {89, Fixed(129, 0)}, {99, Fixed(150, 0)}};
constexpr Rung kKind128SideWorn[] = {{29, Fixed(199, 0)}, {59, Fixed(198, 0)}, {89, Fixed(144, 0)}, {99, Fixed(150, 0)}};
constexpr Rung kKind128HeavyFresh[] = {{49, Rolled(337, kFrontWeighted)}, {99, Fixed(338, 0)}};
constexpr Rung kKind128HeavyWorn[] = {{24, Rolled(337, kFrontWeighted)}, {49, Fixed(338, 0)}, {99, Fixed(339, 0)}};

// Kind 129 heals every turn and falls back once to a last form.
constexpr int kKind129LastForm = 4;
constexpr int kKind129Heal = 12000;
constexpr int kKind129Opening = 344;
constexpr int kKind129ChangeBelow = 700000;
constexpr int kKind129Change = 345;
constexpr int kKind129LastHp = 80000;
constexpr int kKind129LastResist = 50;
constexpr int kKind129LastAgility = 240;
constexpr int kKind129LastMove = 343;
constexpr int kKind129AgilityGain = 24;
constexpr int kKind129SlowedAtMost = -15;
constexpr int kKind129Answer = 341;
constexpr int kKind129Slot = 0;  // the slot whose modifiers and ailments it reads and clears
constexpr Rung kKind129[] = {{19, Rolled(340, kFrontWeighted)}, {29, Fixed(341, 0)}, {49, Fixed(342, 0)},
                             {69, Fixed(132, 0)}, {89, Rolled(128, kFrontWeighted)}, {99, Fixed(129, 0)}};

// A front member whose attack and magic modifiers are both 0 or above.
bool UnweakenedMemberInFront(const CEnemy& e) {
  for (int s = 0; s < kTargetSlots; ++s) {
    if (!FrontOccupied(e, s)) continue;
    const int* buff = e.battle->partyBuff[s];
    if (buff[BuffAttack] >= 0 && buff[BuffMagic] >= 0) return true;
  }
  return false;
}

void TakeLastForm(CEnemy& e) {
  e.work[kKind129LastForm] = 1;
  e.hp = kKind129LastHp;
  e.paralysisResist = kKind129LastResist;
  e.debuffResist = kKind129LastResist;
  for (int b = BuffAttack; b <= BuffEvasion; ++b) e.battle->enemyBuff[kKind129Slot][b] = 0;
  for (int& a : e.battle->enemyAilment[kKind129Slot]) a = 0;
  e.agility = kKind129LastAgility;
}

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy124>(kRows, kKind124),
    LadderKindOf<CEnemy127>(kRows, kKind127),
};
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_124_129

CEnemy125::CEnemy125(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_124_129::kRows, 125)); }

void CEnemy125::ChooseAction() {
  RunScriptPasses([&] {
    const int c = Tick(*this, enemy_kinds_124_129::kCount);
    const int roll = ActionRoll(*this);
    return PerformRung(*this, roll, enemy_kinds_124_129::kKind125[c % 3]);
  });
}

CEnemy126::CEnemy126(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_124_129::kRows, 126)); }

void CEnemy126::ChooseAction() {
  using namespace enemy_kinds_124_129;
  RunScriptPasses([&] {
    const int c = Tick(*this, kCount);
    const int roll = ActionRoll(*this);
    if (c == 1) {
      CastAt(*this, kKind126Opening, 0);
      return true;
    }
    // On a fresh heavy pass an empty slot for spell 329 goes on to the ladder
    // with the same roll.
    if (c % kKind126HeavyEvery == 0 &&
        PerformRung(*this, roll, hp > kKind126HeavyAbove ? Ladder(kKind126Fresh) : Ladder(kKind126Worn))) {
      return true;
    }
    return PerformRung(*this, roll, kKind126);
  });
}

CEnemy128::CEnemy128(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_124_129::kRows, 128)); }

void CEnemy128::ChooseAction() {
  using namespace enemy_kinds_124_129;
  RunScriptPasses([&] {
    const int r = Tick(*this, kCount) % kKind128Cycle;
    const int roll = ActionRoll(*this);
    const bool worn = hp <= kKind128WornAtMost;
    if (r == 3 || r == 6) return PerformRung(*this, roll, worn ? Ladder(kKind128SideWorn) : Ladder(kKind128SideFresh));
    if (r == 0) return PerformRung(*this, roll, worn ? Ladder(kKind128HeavyWorn) : Ladder(kKind128HeavyFresh));
    return Perform(*this, kKind128Blow);
  });
}

CEnemy129::CEnemy129(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_124_129::kRows, 129)); }

void CEnemy129::ChooseAction() {
  using namespace enemy_kinds_124_129;
  hp += kKind129Heal;
  if (hp > maxHp) hp = maxHp;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    const int c = Tick(*this, kCount);
    if (c == 1) {
      CastAt(*this, kKind129Opening, 0);
      return true;
    }
    if (hp < kKind129ChangeBelow && work[kKind129LastForm] == 0) {
      CastAt(*this, kKind129Change, 0);
      TakeLastForm(*this);
      return true;
    }
    if (work[kKind129LastForm] == 1) {
      CastAt(*this, kKind129LastMove, 0);
      agility += kKind129AgilityGain;
      return true;
    }
    if (EnemyBuff(*this, kKind129Slot, BuffAgility) <= kKind129SlowedAtMost && UnweakenedMemberInFront(*this)) {
      CastAt(*this, kKind129Answer, 0);
      return true;
    }
    return PerformRung(*this, roll, kKind129);
  });
}
