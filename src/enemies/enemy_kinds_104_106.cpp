// The boss trio of battle 22: kind 104 in enemy slot 0, kind 105 in slot 1
// and kind 106 in slot 2. They meet only through the battle's slots, hit
// points and modifiers, never through each other's `work`.
#include "enemies/enemy_kinds_104_106.h"
#include "battle/battle_defs.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"

namespace enemy_kinds_104_106 {

constexpr int X = kNotWritten;

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    // Kind 104 alone pays EXP and skill points; each of the three carries a drop.
    {104, "三賢の長", 55, 120000, 100, X, 680, 2400, 1240, 2400, 144, 0, {140, 140, 80, 80, 140, 140},
     0, 24, 50, 0, 30000, 24000, 74, 50, "img/Enemy_BOSS_三賢の長.png"},
    {105, "三賢の炎", 55, 240000, 100, X, 1080, 2400, 1360, 4800, 152, 0, {65, 100, 100, 100, 80, 100},
     10, 20, 50, 0, 0, 0, 75, 50, "img/Enemy_BOSS_三賢の炎.png"},
    // Kind 106 is a version of kind 79 and shares its picture, and so its name.
    {106, "軍勢の将", 55, 180000, 100, X, 1000, 4800, 1140, 2400, 170, 0, {100, 100, 100, 100, 400, 65},
     0, 0, 50, 0, 0, 0, 61, 512, "img/Enemy_BOSS_軍勢の将.png"},
};

constexpr int kCharge = 123;  // the self-cast that a follow-up answers

// Kind 104 breaks the trio's lowered stats with spell 309 once three are
// lowered, and strikes with spell 312 when slot 1 has fallen or after its charge.
constexpr int kKind104Lowered = 3;
constexpr int kKind104FollowUp = 4;
constexpr int kKind104LoweredFrom = 3;
constexpr int kKind104Break = 309;
constexpr int kKind104Strike = 312;
constexpr int kKind104StrikeBelow = 40;
constexpr int kKind104ChargeFrom = 40000;
constexpr int kKind104ChargeBelow = 10;
constexpr int kKind104Watched = 2;  // slots 0-2; slot 3 is not looked at
constexpr Rung kKind104[] = {
    {24, Rolled(133, kFrontWeighted)}, {49, Fixed(308, 0)}, {74, Fixed(310, 0)}, {99, Fixed(311, 0)}};

// Kind 105 tends slot 0 and slot 2 with spell 316 and strikes with spell 317.
constexpr int kKind105FollowUp = 3;
constexpr int kKind105Strike = 317;
constexpr int kKind105StrikeBelow = 40;
constexpr int kKind105Tend = 316;
constexpr struct {
  int slot;
  int hpBelow;
  int chanceBelow;
} kKind105Tended[] = {{0, 80000, 40}, {2, 120000, 25}};
constexpr int kKind105ChargeFrom = 60000;
constexpr int kKind105ChargeBelow = 10;
constexpr Rung kKind105[] = {{19, Rolled(170, kEvenTargets)}, {39, Found(165)}, {59, Rolled(313, kFrontWeighted)},
                             {79, Fixed(314, 0)}, {99, Fixed(315, 0)}};

// Kind 106 counts passes for its spell 196 on every eighth, charges once
// below 40,000 hit points and strikes with spell 193 after it.
constexpr int kKind106Count = 3;
constexpr int kKind106Charged = 4;
constexpr int kKind106FollowUp = 5;
constexpr int kKind106Strike = 193;
constexpr int kKind106Self = 196;
constexpr int kKind106SelfEvery = 8;
constexpr int kKind106ChargeFrom = 40000;
constexpr int kKind106StrikeBelow = 40;
constexpr Rung kKind106[] = {
    {34, Rolled(194, kFrontWeighted)}, {79, Untargeted(192)}, {84, Untargeted(150)}, {99, Untargeted(195)}};

int LoweredStats(const CEnemy& e) {
  int n = 0;
  for (int s = 0; s <= kKind104Watched; ++s) {
    if (!EnemyPresent(e, s)) continue;
    for (int b = BuffAttack; b <= BuffEvasion; ++b) n += EnemyBuff(e, s, b) < 0 ? 1 : 0;
  }
  return n;
}

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_104_106

CEnemy104::CEnemy104(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_104_106::kRows, 104)); }

void CEnemy104::ChooseAction() {
  using namespace enemy_kinds_104_106;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    work[kKind104Lowered] = LoweredStats(*this);
    if (work[kKind104Lowered] >= kKind104LoweredFrom) {
      CastAt(*this, kKind104Break, 0);
      return true;
    }
    if (!EnemyPresent(*this, 1) && Chance(kKind104StrikeBelow)) {
      CastAt(*this, kKind104Strike, 0);
      return true;
    }
    if (work[kKind104FollowUp] == 1) {
      CastAt(*this, kKind104Strike, 0);
      work[kKind104FollowUp] = 0;
      return true;
    }
    if (EnemyPresent(*this, 1) && hp < kKind104ChargeFrom && Chance(kKind104ChargeBelow)) {
      CastAt(*this, kCharge, ActorSlot(*this));
      work[kKind104FollowUp] = 1;
      return true;
    }
    return PerformRung(*this, roll, kKind104);
  });
}

CEnemy105::CEnemy105(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_104_106::kRows, 105)); }

void CEnemy105::ChooseAction() {
  using namespace enemy_kinds_104_106;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    if (work[kKind105FollowUp] == 1) {
      CastAt(*this, kKind105Strike, 0);
      work[kKind105FollowUp] = 0;
      return true;
    }
    if (!EnemyPresent(*this, 0) && Chance(kKind105StrikeBelow)) {
      CastAt(*this, kKind105Strike, 0);
      return true;
    }
    for (const auto& t : kKind105Tended) {
      if (EnemyPresent(*this, t.slot) && EnemyHp(*this, t.slot) < t.hpBelow && Chance(t.chanceBelow)) {
        CastAt(*this, kKind105Tend, t.slot);
        return true;
      }
    }
    if (hp < kKind105ChargeFrom && Chance(kKind105ChargeBelow)) {
      CastAt(*this, kCharge, ActorSlot(*this));
      work[kKind105FollowUp] = 1;
      return true;
    }
    return PerformRung(*this, roll, kKind105);
  });
}

CEnemy106::CEnemy106(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_104_106::kRows, 106)); }

void CEnemy106::ChooseAction() {
  using namespace enemy_kinds_104_106;
  RunScriptPasses([&] {
    const int count = Tick(*this, kKind106Count);
    const int roll = ActionRoll(*this);
    if (work[kKind106FollowUp] == 1) {
      CastAt(*this, kKind106Strike, 0);
      work[kKind106FollowUp] = 0;
      return true;
    }
    if (count % kKind106SelfEvery == 0) {
      CastAt(*this, kKind106Self, ActorSlot(*this));
      return true;
    }
    if (hp < kKind106ChargeFrom && work[kKind106Charged] == 0) {
      CastAt(*this, kCharge, ActorSlot(*this));
      work[kKind106Charged] = 1;
      work[kKind106FollowUp] = 1;
      return true;
    }
    if (!EnemyPresent(*this, 1) && Chance(kKind106StrikeBelow)) {
      CastAt(*this, kKind106Strike, 0);
      return true;
    }
    return PerformRung(*this, roll, kKind106);
  });
}
