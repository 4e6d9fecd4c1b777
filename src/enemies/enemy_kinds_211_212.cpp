// The guardians of the sealed crest, kinds 211 and 212, fought together in
// battle 67: 211 in enemy slot 0, 212 in slot 1. Each watches the other: one
// left alone, or one worn down for four passes, turns enraged for good.
#include "battle/battle.h"
#include "enemies/enemy_kinds_211_212.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/rematch_scripts.h"

namespace enemy_kinds_211_212 {

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    // 211 wears the picture of kind 210, whose kin it is.
    {211, "紅の守護騎士", 168, 1500000, 100, kNotWritten, 11800, 1000000, 8000, 12000, 432, 0,
     {100, 100, 100, 100, 100, 100}, 0, 28, 50, 28, 188800, 148000, 66, 0,
     "img2/Enemy_BOSS_封印の守護騎士.png"},
    {212, "蒼の守護術師", 168, 1500000, 100, kNotWritten, 8000, 24000, 14800, 1000000, 432, 0,
     {100, 100, 100, 100, 100, 100}, 0, 30, 50, 30, 188800, 148000, 66, 0,
     "img2/Enemy_BOSS_蒼の守護術師.png"},
};

// The pair's own words of `work`.
constexpr int kPasses = 3;
constexpr int kPresent = 4;    // enemies in slots 0-1
constexpr int kWornPasses = 5;  // passes counted below the worn mark
constexpr int kEnraged = 6;

constexpr int kPartnerHaleAbove = 10000;
constexpr int kFinisherEvery = 7;
constexpr int kEnragedSecondEvery = 5;
constexpr int kFinisher = 409;
constexpr int kRallying = 319;

constexpr Move At0(int spell) { return Fixed(spell, 0); }

constexpr Rung kKind211Enraged[] = {
    {9, At0(372)},  {19, At0(367)}, {29, At0(346)}, {39, At0(355)},
    {49, At0(369)}, {69, At0(368)}, {99, Rolled(371, kFrontWeighted)}};
constexpr Rung kKind211Calm[] = {
    {9, At0(354)},  {19, At0(333)}, {39, At0(303)},
    {49, At0(356)}, {69, Rolled(302, kFrontWeighted)},
    {79, Rolled(364, kFrontWeighted)}, {99, Rolled(111, kFrontWeighted)}};
constexpr Rung kKind212Enraged[] = {
    {13, At0(372)}, {19, At0(383)}, {34, At0(375)}, {49, At0(171)}, {59, At0(359)},
    {69, At0(350)}, {79, At0(349)}, {89, At0(173)}, {99, At0(353)}};
constexpr Rung kKind212Calm[] = {
    {9, At0(365)},  {19, At0(374)}, {39, At0(322)}, {49, At0(178)},
    {69, At0(199)}, {79, At0(140)}, {99, At0(324)}};

// What differs between the two guardians.
struct Guardian {
  int partnerSlot;
  int CEnemy::*raised;  // the statistic an enraged guardian raises
  Ladder enraged;
  Ladder calm;
};

constexpr Guardian kKind211 = {1, &CEnemy::attack, kKind211Enraged, kKind211Calm};
constexpr Guardian kKind212 = {0, &CEnemy::magic, kKind212Enraged, kKind212Calm};

// One pass. Every pass, a new one after an empty target slot included,
// counts itself and re-reads the partner.
bool GuardianPass(CEnemy& e, const Guardian& g, const GuardianRage& rage) {
  ActionRoll(e);
  ++e.work[kPasses];
  e.work[kPresent] = EnemiesPresent(e, 0, 1);
  if (e.hp < rage.wornBelow) ++e.work[kWornPasses];
  // The pair is meant to fall together: a worn guardian whose partner still
  // stands hale sinks to a single hit point.
  if (e.work[kPresent] >= 2 && e.hp < rage.wornBelow && e.battle->enemy[g.partnerSlot]->hp > kPartnerHaleAbove) {
    e.hp = 1;
  }
  const bool due = e.work[kPresent] == 1 || e.work[kWornPasses] >= rage.enrageAfterWornPasses;
  if (due && (rage.once == nullptr || e.work[kEnraged] == 0)) {
    e.work[kEnraged] = 1;
    e.agility = rage.agility;
    e.*g.raised = rage.raisedTo;
    if (const RageHp* h = rage.once) e.hp = e.hp > h->doubledAbove ? 2 * e.hp - h->doubledLess : h->otherwise;
  }
  const int pass = e.work[kPasses];
  if (e.work[kEnraged] != 0) {
    if (pass % kFinisherEvery == 0) return Perform(e, At0(kFinisher));
    if (pass % kEnragedSecondEvery == 0) return Perform(e, At0(kRallying));
    return PerformRung(e, e.work[kWorkActionRoll], g.enraged);
  }
  if (pass % kFinisherEvery == 0) return Perform(e, At0(kRallying));
  return PerformRung(e, e.work[kWorkActionRoll], g.calm);
}

void RunGuardian(CEnemy& e, const Guardian& g, const GuardianRage& rage) {
  RunScriptPasses([&] { return GuardianPass(e, g, rage); });
}

// The first versions enrage anew on every pass that finds them due.
constexpr GuardianRage kKind211Rage = {.wornBelow = 500000, .enrageAfterWornPasses = 4, .agility = 640,
                                       .raisedTo = 15800, .once = nullptr};
constexpr GuardianRage kKind212Rage = {.wornBelow = 500000, .enrageAfterWornPasses = 4, .agility = 640,
                                       .raisedTo = 18800, .once = nullptr};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_211_212

void Kind211Script(CEnemy& e, const GuardianRage& rage) { enemy_kinds_211_212::RunGuardian(e, enemy_kinds_211_212::kKind211, rage); }
void Kind212Script(CEnemy& e, const GuardianRage& rage) { enemy_kinds_211_212::RunGuardian(e, enemy_kinds_211_212::kKind212, rage); }

CEnemy211::CEnemy211(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_211_212::kRows, 211)); }
void CEnemy211::ChooseAction() { Kind211Script(*this, enemy_kinds_211_212::kKind211Rage); }

CEnemy212::CEnemy212(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_211_212::kRows, 212)); }
void CEnemy212::ChooseAction() { Kind212Script(*this, enemy_kinds_211_212::kKind212Rage); }
