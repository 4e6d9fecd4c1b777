// Ivrelle's second version, kind 213 (battle 68, alone in enemy slot 0), and
// the three followers it calls into slots 1-3 on entering its phases 1-3:
// kinds 214, 215 and 216, which follow the phase they read from slot 0.
#include "battle/battle.h"
#include "enemies/enemy_kinds_213_216.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/rematch_scripts.h"

namespace enemy_kinds_213_216 {

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    // 213 wears the picture of its first version, kind 179.
    {213, "Ivrelle Ver.2", 250, 106000000, 100, kNotWritten, 22000, 20000, 22000, 14000, 200, 0,
     {100, 100, 100, 100, 100, 100}, 6, 28, 50, 28, 320000, 180000, kNoItem, 0, "img/Enemy_BOSS_Ivrelle.png"},
    {214, "氷刃の従者", 220, 101600000, 100, kNotWritten, 22000, 30000, 20000, 10000, 250, 0,
     {60, 100, 250, 100, 100, 500}, 8, 20, 50, 50, 0, 0, kNoItem, 0, "img2/Enemy_BOSS_氷刃の従者.png"},
    {215, "炎術の従者", 220, 101500000, 100, kNotWritten, 0, 10000, 25400, 30000, 300, 0,
     {100, 60, 250, 100, 500, 100}, 8, 50, 50, 10, 0, 0, kNoItem, 0, "img2/Enemy_BOSS_炎術の従者.png"},
    {216, "岩盾の従者", 220, 1000000, 100, kNotWritten, 26800, 1000000, 26800, 1000000, 280, 0,
     {100, 100, 60, 100, 100, 100}, 0, 50, 50, 50, 0, 0, kNoItem, 0, "img2/Enemy_BOSS_岩盾の従者.png"},
};

constexpr Move At0(int spell) { return Fixed(spell, 0); }

// ---- Kind 213: kind 179's leader script with stronger constants ---------------

constexpr Rung kKind213Middle[] = {  // phases 1-3
    {19, Rolled(402, kFrontWeighted)}, {39, Rolled(170, kEvenTargets)}, {54, Rolled(133, kEvenTargets)},
    {74, At0(334)}, {89, At0(403)}, {99, At0(198)}};
constexpr Rung kKind213Alone[] = {  // phase 4
    {14, Rolled(402, kFrontWeighted)}, {24, Rolled(170, kEvenTargets)}, {31, At0(400)}, {46, At0(403)},
    {51, At0(198)}, {59, At0(399)}, {65, At0(383)}, {69, At0(363)}, {74, At0(334)}, {79, At0(374)},
    {84, At0(144)}, {89, At0(394)}, {99, OnSelf(401)}};
// Phase 3's floor is a million hit points per follower.
constexpr CompanionLeader kKind213 = {
    .entryBelow = {105000000, 104000000, 103000000},
    .summons = {410, 411, 412},
    .phase1Agility = 266,
    .phase3CompanionHp = {1600000, 1500000},
    .phase3Hp = 3000000,
    .floorExtra = 0,
    .floorPer = 1000000,
    .phase4Agility = 520,
    .phase4Defense = 32000,
    .phase4Spirit = 20000,
    .phase4Resist = 50,
    .phase4Opening = 401,
    .phase0Move = 403,
    .middle = kKind213Middle,
    .alone = kKind213Alone,
};

// ---- Kinds 214-216, the followers ---------------------------------------------

constexpr int kFollowerPasses = 3;  // passes made while the boss is in phase 3
constexpr int kGuardStage = 6;      // kind 216

constexpr CompanionSpeed kKind214Speed = {400, 550};
constexpr CompanionSpecial kKind214Special = {15, 14, 15, Found(370)};
// Its first rolled rungs try the next rung when their slot is empty; the
// last rolled rung draws anew.
constexpr Rung kKind214[] = {
    {9, Found(335)},  FallsThrough(19, Rolled(302, kFrontWeighted)), FallsThrough(29, Rolled(127, kFrontWeighted)),
    {39, Rolled(111, kFrontWeighted)}, {49, At0(356)}, {59, At0(369)}, {69, At0(367)},
    {79, At0(368)},   {93, At0(365)}, {99, At0(366)}};

constexpr CompanionSpeed kKind215Speed = {450, 600};
constexpr CompanionSpecial kKind215Special = {11, 10, 15, OnSelf(398)};
constexpr Rung kKind215[] = {
    {9, Rolled(141, kEvenTargets)}, {19, Rolled(114, kEvenTargets)}, {29, Rolled(115, kEvenTargets)},
    {39, At0(372)}, {49, At0(199)}, {59, At0(348)}, {69, At0(177)}, {75, At0(359)},
    {81, At0(353)}, {87, At0(173)}, {93, At0(349)}, {99, At0(350)}};

constexpr CompanionSpeed kKind216Speed = {400, 600};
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

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_213_216

CEnemy213::CEnemy213(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_213_216::kRows, 213)); }
void CEnemy213::ChooseAction() { CompanionLeaderScript(*this, enemy_kinds_213_216::kKind213); }

CEnemy214::CEnemy214(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_213_216::kRows, 214)); }
void CEnemy214::ChooseAction() { CompanionScript(*this, enemy_kinds_213_216::kKind214Speed, enemy_kinds_213_216::kKind214Special, enemy_kinds_213_216::kKind214); }

CEnemy215::CEnemy215(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_213_216::kRows, 215)); }
void CEnemy215::ChooseAction() { CompanionScript(*this, enemy_kinds_213_216::kKind215Speed, enemy_kinds_213_216::kKind215Special, enemy_kinds_213_216::kKind215); }

CEnemy216::CEnemy216(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_213_216::kRows, 216)); }
void CEnemy216::ChooseAction() {
  using namespace enemy_kinds_213_216;
  RunScriptPasses([&] {
    CompanionPrelude(*this, kKind216Speed);
    // An empty slot here is no new pass: the guard or the ladder follows.
    if (work[kFollowerPasses] % kKind216StrikeCycle != 0 && Perform(*this, Rolled(kKind216Strike, kEvenTargets))) {
      return true;
    }
    if (work[kGuardStage] != 0 || work[kWorkActionRoll] > kKind216LadderLast) {
      GuardStepOf(*this);
      return true;
    }
    return PerformRung(*this, work[kWorkActionRoll], kKind216);
  });
}
