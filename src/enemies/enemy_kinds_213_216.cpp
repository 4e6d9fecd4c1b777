// Ivrelle's second version, kind 213 (battle 68, alone in enemy slot 0), and
// the three followers it calls into slots 1-3 on entering its phases 1-3:
// kinds 214, 215 and 216, which follow the phase they read from slot 0.
#include "battle/battle.h"
#include "enemies/enemy_kinds_213_216.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/script_steps.h"

namespace {

constexpr EnemyRow kRows[4] = {
    // name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    // 213 wears the picture of its first version, kind 179.
    {"Ivrelle Ver.2", 250, 106000000, 100, NotWritten, 22000, 20000, 22000, 14000, 200, 0,
     {100, 100, 100, 100, 100, 100}, 6, 28, 50, 28, 320000, 180000, NoItem, 0, "img/Enemy_BOSS_Ivrelle.png"},
    {"氷刃の従者", 220, 101600000, 100, NotWritten, 22000, 30000, 20000, 10000, 250, 0,
     {60, 100, 250, 100, 100, 500}, 8, 20, 50, 50, 0, 0, NoItem, 0, "img2/Enemy_BOSS_氷刃の従者.png"},
    {"炎術の従者", 220, 101500000, 100, NotWritten, 0, 10000, 25400, 30000, 300, 0,
     {100, 60, 250, 100, 500, 100}, 8, 50, 50, 10, 0, 0, NoItem, 0, "img2/Enemy_BOSS_炎術の従者.png"},
    {"岩盾の従者", 220, 1000000, 100, NotWritten, 26800, 1000000, 26800, 1000000, 280, 0,
     {100, 100, 60, 100, 100, 100}, 0, 50, 50, 50, 0, 0, NoItem, 0, "img2/Enemy_BOSS_岩盾の従者.png"},
};

constexpr Move At0(int spell) { return Fixed(spell, 0); }

// ---- Kind 213 -----------------------------------------------------------------

constexpr int kPhase = 3;
constexpr int kFollowers = 4;  // followers standing in slots 1-3

constexpr int kFirstFollowerSlot = 1;
constexpr int kLastFollowerSlot = 3;
constexpr int kShieldPerFollower = 1000000;  // phase 3's floor of hit points per follower
constexpr int kFollowerHale = 100000000;     // a follower below it is worn

struct PhaseEntry {
  int bossBelow;  // hit points below which the boss moves on
  int summon;     // the spell that calls the phase's follower
};
// Entering phases 1, 2 and 3.
constexpr PhaseEntry kEntries[3] = {{105000000, 410}, {104000000, 411}, {103000000, 412}};
constexpr int kPhase1Agility = 266;
constexpr int kPhase3FollowerHp[2] = {1600000, 1500000};  // slots 1 and 2
constexpr int kPhase3BossHp = 3000000;

// Phase 4, alone again.
constexpr int kPhase4Agility = 520;
constexpr int kPhase4Defense = 32000;
constexpr int kPhase4Spirit = 20000;
constexpr int kPhase4Resist = 50;  // poison, paralysis, death, debuff
constexpr int kPhase4Opening = 401;

constexpr int kPhase0Move = 403;
constexpr Rung kKind213Middle[] = {  // phases 1-3
    {19, Rolled(402, FrontWeighted)}, {39, Rolled(170, EvenTargets)}, {54, Rolled(133, EvenTargets)},
    {74, At0(334)}, {89, At0(403)}, {99, At0(198)}};
constexpr Rung kKind213Alone[] = {  // phase 4
    {14, Rolled(402, FrontWeighted)}, {24, Rolled(170, EvenTargets)}, {31, At0(400)}, {46, At0(403)},
    {51, At0(198)}, {59, At0(399)}, {65, At0(383)}, {69, At0(363)}, {74, At0(334)}, {79, At0(374)},
    {84, At0(144)}, {89, At0(394)}, {99, OnSelf(401)}};

// A follower slot the boss expects filled may be empty only when a follower
// fell while still above a hundred million hit points; the boss then counts
// it as worn and moves on, and its writes skip the empty slot.
bool FollowerWorn(const CEnemy& e, int slot) {
  const CEnemy* f = e.battle->enemy[slot];
  return f == nullptr || f->hp < kFollowerHale;
}

void SetFollowerHp(CEnemy& e, int slot, int hp) {
  if (CEnemy* f = e.battle->enemy[slot]) f->hp = hp;
}

bool BossPass(CEnemy& e) {
  const int roll = ActionRoll(e);
  e.work[kFollowers] = EnemiesPresent(e, kFirstFollowerSlot, kLastFollowerSlot);
  int& phase = e.work[kPhase];
  // While followers stand, the boss cannot be worn below a million each.
  if (phase == 3 && e.hp < e.work[kFollowers] * kShieldPerFollower) {
    e.hp = e.work[kFollowers] * kShieldPerFollower;
  }
  // Each phase change ends the pass with its summon: one phase per turn.
  if (phase == 0 && e.hp < kEntries[0].bossBelow) {
    phase = 1;
    e.agility = kPhase1Agility;
    return Perform(e, OnSelf(kEntries[0].summon));
  }
  if (phase == 1 && (e.hp < kEntries[1].bossBelow || FollowerWorn(e, 1))) {
    phase = 2;
    Perform(e, OnSelf(kEntries[1].summon));
    if (CEnemy* f = e.battle->enemy[1]) f->hp = f->maxHp;
    return true;
  }
  if (phase == 2 && (e.hp < kEntries[2].bossBelow || FollowerWorn(e, 1) || FollowerWorn(e, 2))) {
    phase = 3;
    Perform(e, OnSelf(kEntries[2].summon));
    SetFollowerHp(e, 1, kPhase3FollowerHp[0]);
    SetFollowerHp(e, 2, kPhase3FollowerHp[1]);
    e.hp = kPhase3BossHp;
    return true;
  }
  if (phase == 3 && e.work[kFollowers] == 0) {
    phase = 4;
    e.agility = kPhase4Agility;
    e.defense = kPhase4Defense;
    e.spirit = kPhase4Spirit;
    e.poisonResist = kPhase4Resist;
    e.paralysisResist = kPhase4Resist;
    e.deathResist = kPhase4Resist;
    e.debuffResist = kPhase4Resist;
    return Perform(e, OnSelf(kPhase4Opening));
  }
  if (phase == 0) return Perform(e, At0(kPhase0Move));
  if (phase <= 3) return PerformRung(e, roll, kKind213Middle);
  return PerformRung(e, roll, kKind213Alone);
}

// ---- Kinds 214-216, the followers ---------------------------------------------

constexpr int kFollowerPasses = 3;  // passes made while the boss is in phase 3
constexpr int kSeenPhase = 5;       // the boss's phase as last read
constexpr int kGuardStage = 6;      // kind 216
constexpr int kBossSlot = 0;
constexpr int kLastStand = 3;       // the boss's phase in which the followers press on

// A follower's agility once the others start to fall.
struct FollowerSpeed {
  int twoLeft;
  int oneLeft;
};

// The opening of every follower pass: the rolls and counts, the phase read
// from the boss while it stands, the speed-ups as the others fall. True in
// the boss's last stand.
bool FollowerPrelude(CEnemy& e, const FollowerSpeed& speed) {
  ActionRoll(e);
  if (EnemyPresent(e, kBossSlot)) e.work[kSeenPhase] = e.battle->enemy[kBossSlot]->work[kPhase];
  const bool lastStand = e.work[kSeenPhase] == kLastStand;
  if (lastStand) ++e.work[kFollowerPasses];
  e.work[kFollowers] = EnemiesPresent(e, kFirstFollowerSlot, kLastFollowerSlot);
  if (lastStand && e.work[kFollowers] == 2) e.agility = speed.twoLeft;
  if (lastStand && e.work[kFollowers] == 1) e.agility = speed.oneLeft;
  return lastStand;
}

// A follower's special in the last stand: on one pass of every `every`, and
// when it stands alone on a `alonePercent` chance (drawn only then).
struct Special {
  int every;
  int onPass;  // the remainder of the pass counter that takes it
  int alonePercent;
  Move move;
};

bool SpecialDue(CEnemy& e, bool lastStand, const Special& s) {
  if (lastStand && e.work[kFollowerPasses] % s.every == s.onPass) return true;
  return lastStand && e.work[kFollowers] == 1 && Chance(s.alonePercent);
}

constexpr FollowerSpeed kKind214Speed = {400, 550};
constexpr Special kKind214Special = {15, 14, 15, Found(370)};
// Rolled rungs that end at or below this roll try the next rung when their
// slot is empty; the last rolled rung draws anew.
constexpr int kKind214FallThroughUpTo = 29;
constexpr Rung kKind214[] = {
    {9, Found(335)},  {19, Rolled(302, FrontWeighted)}, {29, Rolled(127, FrontWeighted)},
    {39, Rolled(111, FrontWeighted)}, {49, At0(356)}, {59, At0(369)}, {69, At0(367)},
    {79, At0(368)},   {93, At0(365)}, {99, At0(366)}};

constexpr FollowerSpeed kKind215Speed = {450, 600};
constexpr Special kKind215Special = {11, 10, 15, OnSelf(398)};
constexpr Rung kKind215[] = {
    {9, Rolled(141, EvenTargets)}, {19, Rolled(114, EvenTargets)}, {29, Rolled(115, EvenTargets)},
    {39, At0(372)}, {49, At0(199)}, {59, At0(348)}, {69, At0(177)}, {75, At0(359)},
    {81, At0(353)}, {87, At0(173)}, {93, At0(349)}, {99, At0(350)}};

constexpr FollowerSpeed kKind216Speed = {400, 600};
constexpr int kKind216StrikeCycle = 4;  // it strikes on three passes of four
constexpr int kKind216Strike = 358;
constexpr int kKind216LadderLast = 79;  // rolls above open the guard

// The guard cycle: the move of each stage and the guard it leaves behind.
struct GuardStep {
  Move move;
  int spirit;
  int defense;
  int debuffResist;
};
constexpr GuardStep kGuard[4] = {
    {At0(413), 20000, 20000, 20},         // stage 0, from the ladder: opened
    {OnSelf(414), 10000, 10000, 10},      // stage 1: lowered
    {OnSelf(415), 0, 0, 0},               // stage 2: bare
    {At0(416), 1000000, 1000000, 50},     // stage 3: restored
};
constexpr Rung kKind216[] = {
    {14, At0(374)}, {29, At0(375)}, {39, At0(198)}, {44, At0(352)}, {54, At0(180)},
    {59, At0(347)}, {64, At0(171)}, {74, At0(357)}, {79, At0(383)}};

void GuardStepOf(CEnemy& e) {
  int& stage = e.work[kGuardStage];
  const GuardStep& g = kGuard[stage];
  Perform(e, g.move);
  e.spirit = g.spirit;
  e.defense = g.defense;
  e.debuffResist = g.debuffResist;
  stage = (stage + 1) % 4;
}

}  // namespace

CEnemy213::CEnemy213(CBattle* b) { BuildEnemy(*this, b, kRows[0]); }
void CEnemy213::ChooseAction() {
  RunScriptPasses([&] { return BossPass(*this); });
}

CEnemy214::CEnemy214(CBattle* b) { BuildEnemy(*this, b, kRows[1]); }
void CEnemy214::ChooseAction() {
  RunScriptPasses([&] {
    const bool lastStand = FollowerPrelude(*this, kKind214Speed);
    if (SpecialDue(*this, lastStand, kKind214Special)) return Perform(*this, kKind214Special.move);
    return PerformFallingThrough(*this, work[WorkActionRoll], kKind214, kKind214FallThroughUpTo);
  });
}

CEnemy215::CEnemy215(CBattle* b) { BuildEnemy(*this, b, kRows[2]); }
void CEnemy215::ChooseAction() {
  RunScriptPasses([&] {
    const bool lastStand = FollowerPrelude(*this, kKind215Speed);
    if (SpecialDue(*this, lastStand, kKind215Special)) return Perform(*this, kKind215Special.move);
    return PerformRung(*this, work[WorkActionRoll], kKind215);
  });
}

CEnemy216::CEnemy216(CBattle* b) { BuildEnemy(*this, b, kRows[3]); }
void CEnemy216::ChooseAction() {
  RunScriptPasses([&] {
    FollowerPrelude(*this, kKind216Speed);
    // An empty slot here is no new pass: the guard or the ladder follows.
    if (work[kFollowerPasses] % kKind216StrikeCycle != 0 && Perform(*this, Rolled(kKind216Strike, EvenTargets))) {
      return true;
    }
    if (work[kGuardStage] != 0 || work[WorkActionRoll] > kKind216LadderLast) {
      GuardStepOf(*this);
      return true;
    }
    return PerformRung(*this, work[WorkActionRoll], kKind216);
  });
}
