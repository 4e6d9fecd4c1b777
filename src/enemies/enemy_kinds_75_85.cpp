// The bosses of battles 18, 20, 21, 23 and 25 with scripts of their own:
// kind 75's two stances, kind 78's turn counter, kind 79 calling up its
// soldiers (kinds 80 and 81), kind 83's charges and kind 85's three forms.
// Each boss stands alone in enemy slot 0; the soldiers come only through
// spell 191.
#include "enemies/enemy_kinds_75_85.h"
#include "battle/battle_defs.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"

namespace {

constexpr int X = NotWritten;

constexpr EnemyRow kRows[7] = {
    // name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {"双極の守護神", 40, 188000, 100, X, 1280, 1600, 1300, 1600, 160, 40, {70, 200, 100, 200, 160, 100},
     0, 20, 50, 24, 4800, 3000, 73, 256, "img/Enemy_BOSS_双極の守護神.png"},
    // The third version of kinds 76 and 77, with their name and picture.
    {"彷徨う黒騎士", 42, 176000, 100, X, 1440, 1200, 100, 1800, 188, 60, {60, 300, 100, 300, 100, 100},
     0, 22, 50, 20, 4800, 4000, 41, 256, "img/Enemy_BOSS_彷徨う黒騎士.png"},
    {"軍勢の将", 45, 144000, 100, X, 480, 1600, 960, 1600, 120, 40, {120, 120, 120, 120, 400, 70},
     0, 24, 50, 30, 6000, 5200, 61, 1024, "img/Enemy_BOSS_軍勢の将.png"},
    // The soldiers pay nothing but carry a drop.
    {"鉄槍の兵士", 32, 18000, 100, X, 960, 1800, 100, 900, 88, 40, {100, 300, 100, 100, 100, 100},
     0, 0, 0, 20, 0, 0, 13, 1024, "img/Enemy_BOSS_鉄槍の兵士.png"},
    {"呪術の兵士", 32, 12000, 100, X, 100, 900, 940, 1800, 88, 30, {100, 100, 100, 100, 100, 100},
     0, 0, 0, 20, 0, 0, 21, 1024, "img/Enemy_BOSS_呪術の兵士.png"},
    {"蓄力の魔神", 52, 128000, 100, X, 1800, 15000, 320, 15000, 198, 0, {100, 100, 60, 400, 100, 100},
     0, 20, 50, 10, 14000, 10800, 83, 256, "img/Enemy_BOSS_蓄力の魔神.png"},
    // The first form's picture; spells 385 and 386 load the "2" and "3" beside it.
    {"三相の魔王", 80, 660000, 100, X, 2800, 15000, 4800, 15000, 240, 80, {100, 100, 100, 50, 100, 300},
     10, 30, 50, 0, 80000, 64000, 91, 256, "img/Enemy_BOSS_三相の魔王1.png"},
};

constexpr int kAttack = 0;

// ---- Kind 75: two stances of five passes, each closed by a special move.
constexpr int kKind75Count = 3;
constexpr int kKind75StanceLength = 5;
struct Stance {
  int defense;
  int spirit;
  Move closing;
  Ladder ladder;
};
constexpr Rung kKind75A[] = {{14, Rolled(kAttack, FrontWeighted)}, {59, Rolled(182, FrontWeighted)},
                             {79, Rolled(161, FrontWeighted)}, {99, Rolled(165, FrontWeighted)}};
// Spells 183, 168, 138 and 185 take the whole front; the 0 written is never read.
constexpr Rung kKind75B[] = {
    {44, Fixed(183, 0)}, {59, Rolled(170, EvenTargets)}, {79, Fixed(168, 0)}, {99, Fixed(138, 0)}};
constexpr Stance kKind75Stances[2] = {
    {3200, 1600, Found(184), kKind75A},
    {1600, 3200, Fixed(185, 0), kKind75B},
};

// ---- Kind 78: fixed moves on pass counts divisible by 6 and by 5.
constexpr int kKind78Count = 3;
constexpr Move kKind78Every6 = OnSelf(189);
constexpr Move kKind78Every5 = Found(190);
constexpr Rung kKind78[] = {{39, Rolled(186, FrontWeighted)}, {69, Untargeted(187)}, {99, Untargeted(188)}};

// ---- Kind 79: summons soldiers with spell 191, more often the emptier its
// side, and follows a summoning of the count rule with spell 193.
constexpr int kKind79Count = 3;
constexpr int kKind79FollowUp = 4;
constexpr int kKind79Summon = 191;
constexpr int kKind79Self = 196;
constexpr int kKind79Strike = 193;
constexpr int kKind79AloneBelow = 80;
constexpr int kKind79PairBelow = 30;
constexpr int kKind79PairSecondBelow = 1;
constexpr Rung kKind79[] = {
    {34, Rolled(194, FrontWeighted)}, {69, Untargeted(192)}, {84, Untargeted(150)}, {99, Untargeted(195)}};

constexpr Rung kKind80[] = {
    {39, Rolled(kAttack, FrontWeighted)}, {79, Rolled(127, FrontWeighted)}, {99, Rolled(160, FrontWeighted)}};
// Kind 81's ladder ends at 50: rolls 50-99 draw again.
constexpr Rung kKind81[] = {{34, Rolled(170, EvenTargets)}, {49, Rolled(133, EvenTargets)}};

// ---- Kind 83: one charge (spell 123) per hit-point band, the strike
// (spell 305) on the turn after, spell 307 sometimes once it is worn.
constexpr int kKind83Band = 5;
constexpr int kKind83Strike = 6;
constexpr int kKind83Charge = 123;
constexpr int kKind83Release = 305;
constexpr int kKind83Guard = 307;
constexpr int kKind83GuardFrom = 40000;
constexpr int kKind83GuardBelow = 25;
constexpr int kKind83GuardMax = 100;
constexpr struct {
  int from;      // hit points at least
  int below;     // and below
  int bandUpTo;  // while the band reached is at most this
  int band;      // the band it reaches
} kKind83Bands[] = {{60000, 90000, 0, 1}, {15000, 60000, 1, 2}, {0, 15000, 2, 3}};
// Every rung hands an empty pick on to the next one; the last draws again.
constexpr Rung kKind83[] = {FallsThrough(39, FirstOrSecondPick(304)), FallsThrough(69, FirstOrSecondPick(302)),
                            FallsThrough(79, Rolled(kAttack, FrontWeighted)), {99, Rolled(306, FrontWeighted)}};

// ---- Kind 85: three phases below 400,000 and 200,000 hit points, each opened
// by spell 383; the form changes follow one turn behind.
constexpr int kKind85Phase = 3;
constexpr int kKind85Count = 4;
constexpr int kKind85BuffSum = 5;
constexpr int kKind85Form = 6;
constexpr int kKind85Blast = 383;
constexpr int kKind85PhaseBelow[2] = {400000, 200000};
constexpr int kKind85FormChange[2] = {385, 386};
constexpr int kKind85Blessing = 382;
constexpr int kKind85BlessingEvery = 4;
constexpr int kKind85Quick = 380;
constexpr int kKind85QuickBelow = 50;
constexpr int kKind85Cleanse = 384;
constexpr int kKind85CleanseAtMost = -100;
constexpr int kKind85CleanseBelow = 10;
constexpr Move kWave = Rolled(376, EvenTargets);
constexpr Rung kKind85Phase0[] = {{24, kWave}, {49, Untargeted(379)}, {74, Untargeted(334)}, {99, Untargeted(178)}};
constexpr Rung kKind85Phase1[] = {{14, kWave},          {24, Untargeted(334)}, {34, Untargeted(363)},
                                  {44, Untargeted(322)}, {59, Untargeted(379)}, {79, Untargeted(377)},
                                  {99, Untargeted(378)}};
constexpr Rung kKind85Phase2[] = {{9, kWave},           {19, Untargeted(334)}, {29, Untargeted(322)},
                                  {44, Untargeted(379)}, {59, Untargeted(377)}, {74, Untargeted(378)},
                                  {99, Untargeted(381)}};
constexpr Ladder kKind85Ladders[3] = {kKind85Phase0, kKind85Phase1, kKind85Phase2};

int StatBuffSum(const CEnemy& e, int slot) {
  int sum = 0;
  for (int b = BuffAttack; b <= BuffEvasion; ++b) sum += EnemyBuff(e, slot, b);
  return sum;
}

bool Kind85Pass(CEnemy& e) {
  const int roll = ActionRoll(e);
  const int t = Tick(e, kKind85Count);
  const int self = ActorSlot(e);
  e.work[kKind85BuffSum] = StatBuffSum(e, self);
  int& p = e.work[kKind85Phase];
  int& f = e.work[kKind85Form];
  for (int step = 0; step < 2; ++step) {
    if (e.hp < kKind85PhaseBelow[step] && p == step) {
      Cast(e, kKind85Blast);
      p = step + 1;
      return true;
    }
  }
  for (int step = 0; step < 2; ++step) {
    if (p == step + 1 && f == step) {
      CastAt(e, kKind85FormChange[step], self);
      f = step + 1;
      return true;
    }
  }
  if (p == 2 && t % kKind85BlessingEvery == 0) {
    CastAt(e, kKind85Blessing, self);
    return true;
  }
  if (p == 2 && EnemyBuff(e, self, BuffAgility) < 0 && Chance(kKind85QuickBelow)) {
    Cast(e, kKind85Quick);
    return true;
  }
  if (e.work[kKind85BuffSum] <= kKind85CleanseAtMost && Chance(kKind85CleanseBelow)) {
    CastAt(e, kKind85Cleanse, self);
    return true;
  }
  return PerformRung(e, roll, kKind85Ladders[p < 0 ? 0 : (p > 2 ? 2 : p)]);
}

}  // namespace

CEnemy75::CEnemy75(CBattle* b) { BuildEnemy(*this, b, kRows[0]); }

void CEnemy75::ChooseAction() {
  RunScriptPasses([&] {
    const int c = Tick(*this, kKind75Count);
    const int roll = ActionRoll(*this);
    const Stance& s = kKind75Stances[(c / kKind75StanceLength) % 2];
    defense = s.defense;
    spirit = s.spirit;
    if ((c + 1) % kKind75StanceLength == 0) return Perform(*this, s.closing);
    return PerformRung(*this, roll, s.ladder);
  });
}

CEnemy78::CEnemy78(CBattle* b) { BuildEnemy(*this, b, kRows[1]); }

void CEnemy78::ChooseAction() {
  RunScriptPasses([&] {
    const int c = Tick(*this, kKind78Count);
    const int roll = ActionRoll(*this);
    if (c == 1 || c % 6 == 0) return Perform(*this, kKind78Every6);
    if (c == 2 || c % 5 == 0) return Perform(*this, kKind78Every5);
    return PerformRung(*this, roll, kKind78);
  });
}

CEnemy79::CEnemy79(CBattle* b) { BuildEnemy(*this, b, kRows[2]); }

void CEnemy79::ChooseAction() {
  RunScriptPasses([&] {
    const int c = Tick(*this, kKind79Count);
    const int roll = ActionRoll(*this);
    const int self = ActorSlot(*this);
    if (c == 1) {
      CastAt(*this, kKind79Summon, self);
      return true;
    }
    if (c % 6 == 0) {
      CastAt(*this, kKind79Self, self);
      return true;
    }
    const int n = EnemiesPresent(*this, 0, EnemySlots - 1);
    const bool summon = (n == 1 && Chance(kKind79AloneBelow)) ||
                        (n == 2 && (Chance(kKind79PairBelow) || Chance(kKind79PairSecondBelow)));
    if (summon) {
      CastAt(*this, kKind79Summon, self);
      work[kKind79FollowUp] = 1;
      return true;
    }
    if (work[kKind79FollowUp] == 1) {
      CastAt(*this, kKind79Strike, self);
      work[kKind79FollowUp] = 0;
      return true;
    }
    return PerformRung(*this, roll, kKind79);
  });
}

CEnemy80::CEnemy80(CBattle* b) { BuildEnemy(*this, b, kRows[3]); }
void CEnemy80::ChooseAction() { RunLadder(*this, kKind80); }

CEnemy81::CEnemy81(CBattle* b) { BuildEnemy(*this, b, kRows[4]); }
void CEnemy81::ChooseAction() { RunLadder(*this, kKind81); }

CEnemy83::CEnemy83(CBattle* b) { BuildEnemy(*this, b, kRows[5]); }

void CEnemy83::ChooseAction() {
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    for (const auto& band : kKind83Bands) {
      if (hp >= band.from && hp < band.below && work[kKind83Band] <= band.bandUpTo) {
        CastAt(*this, kKind83Charge, 0);
        work[kKind83Band] = band.band;
        work[kKind83Strike] = 1;
        return true;
      }
    }
    if (work[kKind83Strike] == 1) {
      CastAt(*this, kKind83Release, 0);
      work[kKind83Strike] = 0;
      return true;
    }
    if (hp < kKind83GuardFrom && Chance(kKind83GuardBelow, kKind83GuardMax)) {
      CastAt(*this, kKind83Guard, 0);
      return true;
    }
    return PerformRung(*this, roll, kKind83);
  });
}

CEnemy85::CEnemy85(CBattle* b) { BuildEnemy(*this, b, kRows[6]); }
void CEnemy85::ChooseAction() { RunScriptPasses([&] { return Kind85Pass(*this); }); }
