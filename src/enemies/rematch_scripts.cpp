/*
 * Chooses the actions of kinds whose turns need more than one plain ladder. A script typically
 * runs passes: a pass draws the action roll, tries its special cases in a fixed order, and
 * otherwise performs the ladder rung the roll falls on; its result tells RunScriptPasses whether
 * it acted. Counters, one-time flags and follow-ups last between turns in the enemy's work words,
 * which BuildEnemy sets to 0 and whose meaning differs by kind. The order of checks matters, both
 * for which move wins and for which random numbers are drawn.
 */
#include "enemies/rematch_scripts.h"

#include "battle/battle.h"
#include "enemies/enemy_actions.h"
#include "enemies/script_steps.h"
#include "kit/kit.h"

namespace {

constexpr int kAttackSpell = 0;
constexpr Move At0(int spell) { return Fixed(spell, 0); }

// The first hit points of an enemy slot that holds an enemy below `below`.
bool EnemyBelow(const CEnemy& e, int slot, int below) { return EnemyPresent(e, slot) && EnemyHp(e, slot) < below; }

// ---- Kind 183 ---------------------------------------------------------------

constexpr int kKind183HealsWord = 3;
constexpr int kKind183MostHeals = 3;
constexpr int kKind183HealFifths = 5;
constexpr int kKind183HealPercent = 15;
constexpr int kKind183Heal = 110;
// Rung tops are inclusive and rise to 99, so a rung's share is its top less the top before it:
// here 10, 20, 21, 20, 20 and 9 of the 100 rolls.
constexpr Rung kKind183[] = {
    {9, Rolled(kAttackSpell, kFrontWeighted)}, {29, Rolled(105, kFrontWeighted)}, {50, Rolled(106, kTargets40_70_90)},
    {70, Rolled(364, kTargets40_70_90)},  {90, At0(355)},                   {99, At0(354)}};

// ---- Kind 185 ---------------------------------------------------------------

constexpr int kKind185PhaseTenths = 4;
constexpr Rung kKind185Upper[] = {
    {14, Rolled(kAttackSpell, kFrontWeighted)}, {35, Rolled(114, kEvenTargets)}, {75, Rolled(116, kEvenTargets)},
    {99, Untargeted(117)}};
constexpr Rung kKind185Lower[] = {
    {19, Rolled(116, kEvenTargets)}, {50, Untargeted(117)}, {80, Untargeted(118)}, {99, Untargeted(394)}};

// ---- Kinds 186 and 187, the pair of battle 64 -------------------------------

constexpr int kKind186PartnerSlot = 0;
constexpr int kKind186FollowUp = 10;
constexpr Rung kKind186Paired[] = {
    {19, FirstOrSecondPick(kAttackSpell)}, {69, FirstOrSecondPick(119)}, {89, Untargeted(122)}, {99, Fixed(123, 1)}};
constexpr int kKind186Prepare = 123;
constexpr int kKind186Release = 121;
constexpr Rung kKind186Alone[] = {
    {24, Rolled(119, kEvenTargets)}, {49, Found(120)}, {74, Untargeted(121)}, {99, Untargeted(122)}};

constexpr int kKind187PartnerSlot = 1;
constexpr Rung kKind187Paired[] = {
    {49, Untargeted(124)}, {69, Untargeted(363)}, {94, Rolled(125, kEvenTargets)}, {99, Fixed(126, 1)}};
constexpr Rung kKind187Alone[] = {{9, Untargeted(124)}, {59, Untargeted(394)}, {79, OnSelf(398)}, {99, Untargeted(198)}};

// ---- Kinds 188-192 ------------------------------------------------------------

constexpr int kKind188BranchBelow = 70;
constexpr Move kKind188Branch = Rolled(134, kFrontWeighted);
constexpr Rung kKind188[] = {{14, Rolled(134, kFrontWeighted)}, {59, Untargeted(135)}, {99, Untargeted(136)}};

constexpr Rung kKind189WithMender[] = {
    {29, Rolled(139, kEvenTargets)}, {59, Rolled(145, kEvenTargets)}, {99, Rolled(146, kFrontWeighted)}};
constexpr Rung kKind189WithOthers[] = {
    {29, Rolled(146, kFrontWeighted)}, {59, Untargeted(150)}, {89, Untargeted(147)}, {99, Untargeted(148)}};
constexpr Rung kKind189Alone[] = {
    {24, Rolled(149, kFrontWeighted)}, {49, Untargeted(150)}, {74, Untargeted(147)}, {99, Untargeted(148)}};

constexpr int kMenderSlot = 2;  // kind 191's slot, which kinds 189, 190 and 192 watch
constexpr int kSixWay = 5;
constexpr int kKind190BuffBelow = 50;
// One rung for each value of a roll from 0 to 5; a roll drawn up to 99 would run past the last
// rung.
constexpr Rung kKind190[] = {{0, Untargeted(129)}, {1, Untargeted(124)}, {2, Untargeted(152)},
                             {3, Untargeted(153)}, {4, Untargeted(154)}, {5, Untargeted(155)}};

constexpr int kKind191Mend = 156;
constexpr Rung kKind191[] = {{49, Rolled(157, kEvenTargets)}, {99, Untargeted(158)}};

constexpr int kKind192BuffBelow = 50;
constexpr Rung kKind192[] = {{39, Rolled(302, kFrontWeighted)}, {69, At0(303)}, {99, Rolled(160, kFrontWeighted)}};

// ---- Kinds 193-195 ------------------------------------------------------------

constexpr Rung kKind193Calm[] = {
    FallsThrough(19, Rolled(kAttackSpell, kFrontWeighted)), {39, Rolled(364, kFrontWeighted)}, {59, Rolled(175, kFrontWeighted)},
    {99, Found(174)}};
constexpr Rung kKind193Frenzy[] = {{9, Rolled(174, kFrontWeighted)}, {19, Rolled(175, kFrontWeighted)}, {99, Found(176)}};

constexpr int kPassWord = 3;  // the pass counter of kinds 194-196, 202, 203 and 205
constexpr int kKind194PhaseLength = 5;
constexpr Move kKind194Closing[2] = {Found(184), At0(185)};
constexpr Rung kKind194Phase0[] = {
    {14, Rolled(kAttackSpell, kFrontWeighted)}, {59, Rolled(182, kFrontWeighted)}, {79, Rolled(161, kFrontWeighted)},
    {99, Remembered(356)}};
constexpr Rung kKind194Phase1[] = {{44, At0(183)}, {59, At0(166)}, {79, At0(349)}, {99, At0(374)}};

constexpr int kKind195SelfEvery = 6;
constexpr int kKind195FoundEvery = 5;
constexpr Rung kKind195[] = {
    {19, Rolled(186, kFrontWeighted)}, {49, Untargeted(187)}, {79, Untargeted(188)}, {99, Untargeted(355)}};

// ---- Kinds 196-198 ------------------------------------------------------------

constexpr int kKind196FollowUp = 4;
constexpr int kKind196SelfEvery = 6;
// Indexed by the number of enemies in slots 0 to 3: one gives 80 percent, two 30 and three 1. A
// count of four is past the end, so the script tests for it before reading.
constexpr int kKind196SummonPercent[4] = {0, 80, 30, 1};  // by the enemies present
constexpr Rung kKind196[] = {
    {34, Rolled(194, kFrontWeighted)}, {69, Untargeted(192)}, {84, Untargeted(348)}, {99, Untargeted(195)}};

constexpr Rung kKind197[] = {
    {19, Rolled(kAttackSpell, kFrontWeighted)}, {39, Rolled(127, kFrontWeighted)}, {59, Rolled(160, kFrontWeighted)},
    {79, At0(303)}, {99, At0(368)}};
// The last two rungs split the rolls above 59 between them.
constexpr Rung kKind198[] = {
    {39, Rolled(170, kEvenTargets)}, {59, Rolled(133, kEvenTargets)}, {79, Rolled(320, kEvenTargets)},
    {99, Remembered(322)}};

// ---- Kinds 199-203 ------------------------------------------------------------

constexpr int kKind199Stage = 5;
constexpr int kKind199FollowUp = 6;
constexpr int kKind199StageSpell = 123;
constexpr int kKind199FollowUpSpell = 305;
constexpr int kKind199LastResortChances = 25;  // of 101
constexpr int kKind199LastResort = 307;
constexpr Rung kKind199[] = {
    {39, FirstOrSecondPick(304)}, {69, FirstOrSecondPick(302)}, FallsThrough(79, Rolled(kAttackSpell, kFrontWeighted)),
    {99, Rolled(306, kFrontWeighted)}};

constexpr int kKind200Lowered = 3;
constexpr int kKind200FollowUp = 4;
constexpr int kKind200LoweredCountSlots = 3;  // enemy slots 0-2
constexpr int kKind200PurgeFrom = 6;
constexpr int kKind200AlonePercent = 40;
constexpr int kKind200RetreatPercent = 10;
constexpr Rung kKind200[] = {{24, Rolled(133, kFrontWeighted)}, {49, At0(308)}, {74, At0(310)}, {99, At0(311)}};

constexpr int kKind201FollowUp = 3;
constexpr Rung kKind201[] = {
    {19, Rolled(170, kEvenTargets)}, {39, Found(165)}, {59, Rolled(313, kFrontWeighted)}, {79, At0(314)},
    {99, At0(315)}};

constexpr int kKind202Used = 4;
constexpr int kKind202FollowUp = 5;
constexpr int kKind202SelfEvery = 8;
constexpr Rung kKind202[] = {
    {34, Rolled(194, kFrontWeighted)}, {79, Untargeted(192)}, {84, Untargeted(150)}, {99, Untargeted(195)}};

// The holed table: rolls 75-96 give no slot and leave work[0] as it was.
constexpr TargetTable kHoledTargets = {{0, 25, 50, 97}, {24, 49, 74, 99}};
constexpr int kKind203Every = 3;
// Rolls 0-32 pick spell 329, and the holed table gives no slot for 22 of its 100 target rolls. So
// at least about 7 in 100 passes on this ladder (0.33 x 0.22) go on to the plain one.
constexpr Rung kKind203Strong[] = {{32, Rolled(329, kHoledTargets)}, {65, At0(330)}, {99, At0(331)}};
constexpr Rung kKind203Worn[] = {{32, At0(330)}, {65, At0(331)}, {99, At0(332)}};
constexpr Rung kKind203[] = {
    {19, Rolled(170, kEvenTargets)}, {39, At0(334)}, {59, At0(113)}, {79, At0(155)}, {99, At0(198)}};

// ---- Kinds 204-207 ------------------------------------------------------------

constexpr int kKind204Revived = 4;
constexpr int kKind204ResistAfter = 50;
constexpr int kKind204AgilityPerTurn = 24;
constexpr Rung kKind204[] = {
    {19, Rolled(340, kFrontWeighted)}, {39, At0(341)}, {59, At0(342)}, {69, At0(132)},
    {89, Rolled(128, kFrontWeighted)}, {99, At0(129)}};

constexpr int kKind205Cycle = 9;
constexpr Rung kKind205MiddleStrong[] = {{29, At0(140)}, {59, At0(142)}, {89, At0(129)}, {99, At0(180)}};
constexpr Rung kKind205MiddleWorn[] = {{29, At0(199)}, {59, At0(198)}, {89, At0(144)}, {99, At0(180)}};
constexpr Rung kKind205LastStrong[] = {{49, Rolled(337, kFrontWeighted)}, {99, At0(338)}};
constexpr Rung kKind205LastWorn[] = {{24, Rolled(337, kFrontWeighted)}, {49, At0(338)}, {99, At0(339)}};

constexpr int kKind206FirstUsed = 3;
constexpr int kKind206SecondUsed = 4;
constexpr int kKind206ChancePercent = 15;
constexpr Rung kKind206[] = {
    {24, Rolled(128, kFrontWeighted)}, {49, Rolled(387, kFrontWeighted)}, {64, Untargeted(333)},
    {79, Untargeted(173)}, {89, Untargeted(144)}, {99, Untargeted(353)}};

constexpr int kKind207Stage = 3;
constexpr int kKind207Passes = 4;
constexpr int kKind207BuffSum = 5;
constexpr int kKind207StageMoves = 6;
constexpr Rung kKind207Stage0[] = {
    {24, Rolled(376, kEvenTargets)}, {49, Untargeted(379)}, {74, Untargeted(334)}, {99, Untargeted(178)}};
constexpr Rung kKind207Stage1[] = {
    {14, Rolled(376, kEvenTargets)}, {24, Untargeted(334)}, {34, Untargeted(363)}, {44, Untargeted(322)},
    {59, Untargeted(379)}, {79, Untargeted(377)}, {99, Untargeted(378)}};
constexpr Rung kKind207Stage2[] = {
    {9, Rolled(376, kEvenTargets)}, {19, Untargeted(334)}, {29, Untargeted(322)}, {44, Untargeted(379)},
    {59, Untargeted(377)}, {74, Untargeted(378)}, {99, Untargeted(381)}};
// Indexed by the stage word, which starts at 0 and is only ever set to 1 and then 2.
constexpr Ladder kKind207Stages[3] = {kKind207Stage0, kKind207Stage1, kKind207Stage2};

}  // namespace

void Kind183Script(CEnemy& e) {
  // The self-heal is tried once per turn, before the passes.
  int& heals = e.work[kKind183HealsWord];
  // The chance is drawn only when the first two tests hold. With maxHp 1000 the heal needs hp
  // below 200. The count is never reset here, so three heals are the limit for this enemy, and a
  // heal takes the whole turn.
  if (heals < kKind183MostHeals && e.hp < e.maxHp / kKind183HealFifths && Chance(kKind183HealPercent)) {
    ++heals;
    Perform(e, OnSelf(kKind183Heal));
    return;
  }
  RunLadder(e, kKind183);
}

void Kind185Script(CEnemy& e) {
  // Chosen once before the passes, so every pass of the turn uses the same ladder. Hit points
  // exactly at the mark still count as the upper phase.
  const bool upper = e.hp >= HpFraction(e, 10, kKind185PhaseTenths);
  RunLadder(e, upper ? Ladder(kKind185Upper) : Ladder(kKind185Lower));
}

void Kind186Script(CEnemy& e) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    if (!EnemyPresent(e, kKind186PartnerSlot)) return PerformRung(e, roll, kKind186Alone);
    // Casting spell 123 sets this flag, and the next paired pass answers with spell 121 whatever
    // the roll. While slot 0 is empty the line above returns first, so a set flag waits.
    if (e.work[kKind186FollowUp] == 1) {
      Perform(e, Untargeted(kKind186Release));
      e.work[kKind186FollowUp] = 0;
      return true;
    }
    // The rung is looked up apart from its cast because the script must know which spell was
    // performed. The flag is set only after Perform succeeds.
    const Rung* r = FindRung(roll, kKind186Paired);
    if (!Perform(e, r->move)) return false;
    if (r->move.spell == kKind186Prepare) e.work[kKind186FollowUp] = 1;
    return true;
  });
}

void Kind187Script(CEnemy& e) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    return PerformRung(e, roll, EnemyPresent(e, kKind187PartnerSlot) ? Ladder(kKind187Paired) : Ladder(kKind187Alone));
  });
}

void Kind188Script(CEnemy& e, int hpFloor) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    // Drawn in every pass, whatever the hit points.
    const int branch = RandomUpTo(99);
    // A failed branch goes on to the ladder with the roll already drawn. The ladder's first rung
    // is the same move, so at or above hpFloor spell 134 comes up in 70 + 30 x 0.15 = 74.5 percent
    // of passes, if its casts succeed.
    if (branch < kKind188BranchBelow && e.hp >= hpFloor && Perform(e, kKind188Branch)) return true;
    return PerformRung(e, roll, kKind188);
  });
}

void Kind189Script(CEnemy& e) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    if (EnemyPresent(e, kMenderSlot)) return PerformRung(e, roll, kKind189WithMender);
    // Reached only with slot 2 empty, so slot 2 decides first whoever else stands. Slot 0 is not
    // consulted: an enemy there alone still leads to the last ladder.
    if (EnemyPresent(e, 1) || EnemyPresent(e, 3)) return PerformRung(e, roll, kKind189WithOthers);
    return PerformRung(e, roll, kKind189Alone);
  });
}

void Kind190Script(CEnemy& e) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e, kSixWay);
    // Presence is tested before the buff is read. When the spirit buff is below 50 the pass ends
    // with this cast's own result, and the ladder is not tried in the same pass.
    if (EnemyPresent(e, kMenderSlot) && EnemyBuff(e, kMenderSlot, BuffSpirit) < kKind190BuffBelow) {
      return Perform(e, Fixed(151, kMenderSlot));
    }
    return PerformRung(e, roll, kKind190);
  });
}

// Slot 2, its own, is never looked at.
void Kind191Script(CEnemy& e, const MenderBounds& bounds) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    // The first slot below its bound wins, in the order 0, 1, 3, even when a later one is worse
    // off. Slots 1 and 3 share one bound.
    if (EnemyBelow(e, 0, bounds.leaderBelow)) return Perform(e, Fixed(kKind191Mend, 0));
    if (EnemyBelow(e, 1, bounds.partnerBelow)) return Perform(e, Fixed(kKind191Mend, 1));
    if (EnemyBelow(e, 3, bounds.partnerBelow)) return Perform(e, Fixed(kKind191Mend, 3));
    return PerformRung(e, roll, kKind191);
  });
}

void Kind192Script(CEnemy& e) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    if (EnemyPresent(e, kMenderSlot) && EnemyBuff(e, kMenderSlot, BuffDefense) < kKind192BuffBelow) {
      return Perform(e, Fixed(159, kMenderSlot));
    }
    return PerformRung(e, roll, kKind192);
  });
}

void Kind193Script(CEnemy& e, const FrenzyBounds& bounds) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    if (e.hp >= bounds.hpBound) return PerformRung(e, roll, kKind193Calm);
    // Written again in each pass below the bound, which changes nothing further since the values
    // are fixed. If hp climbs back to the bound the calm ladder returns, but these two values
    // stay.
    e.agility = bounds.agility;
    e.attack = bounds.attack;
    return PerformRung(e, roll, kKind193Frenzy);
  });
}

void StanceScript(CEnemy& e, const StanceGuards& guards, Ladder phase0, Ladder phase1) {
  RunScriptPasses([&] {
    // The counter moves with each pass, not each turn. Passes 1-4 are phase 0, 5-9 phase 1, 10-14
    // phase 0 again, so only the first stretch is four passes long. The closing moves fall on
    // passes 4, 9, 14 and so on, the last pass of each stretch.
    const int pass = ++e.work[kPassWord];
    const int roll = ActionRoll(e);
    const int phase = pass / kKind194PhaseLength % 2;
    // Set before the move is chosen, so the new guard values already hold in the first pass of a
    // phase.
    e.defense = guards.defense[phase];
    e.spirit = guards.spirit[phase];
    if ((pass + 1) % kKind194PhaseLength == 0) return Perform(e, kKind194Closing[phase]);
    return PerformRung(e, roll, phase == 0 ? phase0 : phase1);
  });
}

void Kind194Script(CEnemy& e, const StanceGuards& guards) {
  StanceScript(e, guards, kKind194Phase0, kKind194Phase1);
}

void MarkedPassesScript(CEnemy& e, Ladder ladder) {
  RunScriptPasses([&] {
    const int pass = ++e.work[kPassWord];
    const int roll = ActionRoll(e);
    // Spell 189 falls on passes 1, 6, 12, 18 and spell 190 on 2, 5, 10, 15. Pass 30 fits both
    // rules, and the earlier test gives it to 189.
    if (pass == 1 || pass % kKind195SelfEvery == 0) return Perform(e, OnSelf(189));
    if (pass == 2 || pass % kKind195FoundEvery == 0) return Perform(e, Found(190));
    return PerformRung(e, roll, ladder);
  });
}

void Kind195Script(CEnemy& e) { MarkedPassesScript(e, kKind195); }

void Kind196Script(CEnemy& e, int summon) {
  RunScriptPasses([&] {
    const int pass = ++e.work[kPassWord];
    const int roll = ActionRoll(e);
    if (pass == 1) return Perform(e, OnSelf(summon));
    if (pass % kKind196SelfEvery == 0) return Perform(e, OnSelf(196));
    const int present = EnemiesPresent(e, 0, 3);
    // The chance roll is drawn only with one to three enemies standing.
    if (present < 4 && kKind196SummonPercent[present] > 0 && Chance(kKind196SummonPercent[present])) {
      Perform(e, OnSelf(summon));
      e.work[kKind196FollowUp] = 1;
      return true;
    }
    // Only the chance summon above sets this flag; the summon of pass 1 does not. Every sixth pass
    // and a fresh chance summon come first, so spell 193 may wait more than one pass.
    if (e.work[kKind196FollowUp] == 1) {
      Perform(e, OnSelf(193));
      e.work[kKind196FollowUp] = 0;
      return true;
    }
    return PerformRung(e, roll, kKind196);
  });
}

void Kind197Script(CEnemy& e) { RunLadder(e, kKind197); }
void Kind198Script(CEnemy& e) { RunLadder(e, kKind198); }

void Kind199Script(CEnemy& e, const StageBands& bands) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    int& stage = e.work[kKind199Stage];
    // A stage spell once per band, in rising order; a blow that skips a band
    // skips its stage.
    for (int s = 0; s < 3; ++s) {
      // The bounds must fall from index 0 to 2. With 300, 200 and 100, hp 150 lies in band 1,
      // casts and sets stage to 2; healing back to 250 then casts nothing, as stage is already
      // past band 0. The s == 2 test also keeps the read of s + 1 inside the three bounds.
      const bool inBand = e.hp < bands.stageBelow[s] && (s == 2 || e.hp >= bands.stageBelow[s + 1]);
      if (inBand && stage <= s) {
        Perform(e, At0(kKind199StageSpell));
        stage = s + 1;
        e.work[kKind199FollowUp] = 1;
        return true;
      }
    }
    if (e.work[kKind199FollowUp] == 1) {
      Perform(e, At0(kKind199FollowUpSpell));
      e.work[kKind199FollowUp] = 0;
      return true;
    }
    // Drawn only below the bound, and only once no stage spell or follow-up is due.
    if (e.hp < bands.lastResortBelow && Chance(kKind199LastResortChances, 100)) {
      return Perform(e, At0(kKind199LastResort));
    }
    return PerformRung(e, roll, kKind199);
  });
}

void Kind200Script(CEnemy& e, int retreatBelow) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    int& lowered = e.work[kKind200Lowered];
    // The count lives in a work word that outlasts the pass, so it must start from zero or earlier
    // passes would add up. It counts the buffs below 0, not how far below they are.
    lowered = 0;
    for (int slot = 0; slot < kKind200LoweredCountSlots; ++slot) {
      if (!EnemyPresent(e, slot)) continue;
      for (int b = BuffAttack; b <= BuffEvasion; ++b) lowered += EnemyBuff(e, slot, b) < 0 ? 1 : 0;
    }
    if (lowered >= kKind200PurgeFrom) return Perform(e, At0(309));
    if (!EnemyPresent(e, 1) && Chance(kKind200AlonePercent)) return Perform(e, At0(102));
    // The purge and the spell for an empty slot 1 are tested first, so spell 101 may come later
    // than the pass right after spell 123.
    if (e.work[kKind200FollowUp] == 1) {
      Perform(e, At0(101));
      e.work[kKind200FollowUp] = 0;
      return true;
    }
    if (EnemyPresent(e, 1) && e.hp < retreatBelow && Chance(kKind200RetreatPercent)) {
      Perform(e, OnSelf(123));
      e.work[kKind200FollowUp] = 1;
      return true;
    }
    return PerformRung(e, roll, kKind200);
  });
}

void Kind201Script(CEnemy& e, const AllyBounds& bounds) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    if (e.work[kKind201FollowUp] == 1) {
      Perform(e, At0(317));
      e.work[kKind201FollowUp] = 0;
      return true;
    }
    if (!EnemyPresent(e, 0) && Chance(40)) return Perform(e, At0(317));
    // EnemyBelow is false for an empty slot, so this and the line above never both apply. A failed
    // chance goes on to the next test, and the tests for slot 2 and for its own hp can still act
    // in this pass.
    if (EnemyBelow(e, 0, bounds.leaderBelow) && Chance(40)) return Perform(e, Fixed(316, 0));
    if (EnemyBelow(e, 2, bounds.slot2Below) && Chance(15)) return Perform(e, Fixed(316, 2));
    if (e.hp < bounds.ownBelow && Chance(10)) {
      Perform(e, OnSelf(123));
      e.work[kKind201FollowUp] = 1;
      return true;
    }
    return PerformRung(e, roll, kKind201);
  });
}

void Kind202Script(CEnemy& e, int lowBelow) {
  RunScriptPasses([&] {
    const int pass = ++e.work[kPassWord];
    const int roll = ActionRoll(e);
    // Tested before the every-eighth rule, so the answer to spell 123 comes in the very next pass.
    // If that is pass 8, spell 196 is skipped until pass 16.
    if (e.work[kKind202FollowUp] == 1) {
      Perform(e, At0(193));
      e.work[kKind202FollowUp] = 0;
      return true;
    }
    if (pass % kKind202SelfEvery == 0) return Perform(e, OnSelf(196));
    if (e.hp < lowBelow && e.work[kKind202Used] == 0) {
      Perform(e, OnSelf(123));
      // Never cleared here, so spell 123 is cast once even if hp rises and falls past the bound
      // again.
      e.work[kKind202Used] = 1;
      e.work[kKind202FollowUp] = 1;
      return true;
    }
    if (!EnemyPresent(e, 1) && Chance(40)) return Perform(e, At0(193));
    return PerformRung(e, roll, kKind202);
  });
}

void Kind203Script(CEnemy& e, int hpBound) {
  RunScriptPasses([&] {
    const int pass = ++e.work[kPassWord];
    const int roll = ActionRoll(e);
    if (pass == 1) return Perform(e, At0(332));
    // An empty slot for spell 329 goes on to the plain ladder, same roll.
    if (pass % kKind203Every == 0 &&
        PerformRung(e, roll, e.hp > hpBound ? Ladder(kKind203Strong) : Ladder(kKind203Worn))) {
      return true;
    }
    return PerformRung(e, roll, kKind203);
  });
}

void Kind204Script(CEnemy& e, const Revival& revival) {
  // Added before the passes, so a turn gains it once however many passes it takes. It goes on
  // after the revival too.
  e.hp += revival.gainPerCall;
  if (e.hp > e.maxHp) e.hp = e.maxHp;
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    const int pass = ++e.work[kPassWord];
    if (pass == 1) return Perform(e, At0(344));
    // Pass 1 has already returned, so the revival comes in pass 2 at the earliest. The spell is
    // performed first; then hp, resistances and agility are replaced and slot 0 loses its buffs
    // and ailments.
    if (e.hp < revival.below && e.work[kKind204Revived] == 0) {
      Perform(e, At0(345));
      e.work[kKind204Revived] = 1;
      e.hp = revival.hp;
      e.paralysisResist = kKind204ResistAfter;
      e.debuffResist = kKind204ResistAfter;
      // Slot 0 is the kind's own slot in its battles.
      for (int b = BuffAttack; b <= BuffEvasion; ++b) e.battle->enemyBuff[0][b] = 0;
      for (int& a : e.battle->enemyAilment[0]) a = 0;
      e.agility = revival.agility;
      return true;
    }
    // The flag is never cleared, so from here on every pass casts spell 343 and the ladder is not
    // used again. Agility grows without a cap in this code: three casts add 72 to the revival
    // value.
    if (e.work[kKind204Revived] == 1) {
      Perform(e, At0(343));
      e.agility += kKind204AgilityPerTurn;
      return true;
    }
    return PerformRung(e, roll, kKind204);
  });
}

void Kind205Script(CEnemy& e, int hpBound) {
  RunScriptPasses([&] {
    const int c = ++e.work[kPassWord] % kKind205Cycle;
    const int roll = ActionRoll(e);
    const bool strong = e.hp > hpBound;
    // Zero must be tested first, because 0 % 3 is also 0. In a cycle of nine, passes 3 and 6 use
    // the middle ladders, pass 9 the last ones, and the other six cast spell 336. The last ladders
    // differ in length, and Ladder keeps each one's rung count through the conditional.
    if (c == 0) return PerformRung(e, roll, strong ? Ladder(kKind205LastStrong) : Ladder(kKind205LastWorn));
    if (c % 3 == 0) return PerformRung(e, roll, strong ? Ladder(kKind205MiddleStrong) : Ladder(kKind205MiddleWorn));
    return Perform(e, Rolled(336, kFrontWeighted));
  });
}

void BlazeScript(CEnemy& e, const BlazeBounds& bounds, Ladder ladder) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    if (e.hp < bounds.everyTurnBelow) return Perform(e, Untargeted(389));
    // The lower bound is tested before the higher one. A blow that takes hp below both gives spell
    // 389 in this pass and leaves the first use of 388 for the next.
    if (e.hp < bounds.secondBelow && e.work[kKind206SecondUsed] == 0) {
      Perform(e, Untargeted(389));
      e.work[kKind206SecondUsed] = 1;
      return true;
    }
    if (e.hp < bounds.firstBelow && e.work[kKind206FirstUsed] == 0) {
      Perform(e, Untargeted(388));
      e.work[kKind206FirstUsed] = 1;
      return true;
    }
    // Reached once the first uses due at this hp are spent. Below both bounds, 389 has 15 percent,
    // 388 has 0.85 x 15 = 12.75 percent, and the ladder gets the remaining 72.25.
    if (e.hp < bounds.secondBelow && Chance(kKind206ChancePercent)) return Perform(e, Untargeted(389));
    if (e.hp < bounds.firstBelow && Chance(kKind206ChancePercent)) return Perform(e, Untargeted(388));
    return PerformRung(e, roll, ladder);
  });
}

void Kind206Script(CEnemy& e, const BlazeBounds& bounds) { BlazeScript(e, bounds, kKind206); }

void Kind207Script(CEnemy& e, const StageMarks& marks) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    const int pass = ++e.work[kKind207Passes];
    const int actor = ActorSlot(e);
    int& sum = e.work[kKind207BuffSum];
    // Summed afresh in each pass, with raised buffs cancelling lowered ones; the test near the end
    // needs a total of -100 or less.
    sum = 0;
    for (int b = BuffAttack; b <= BuffEvasion; ++b) sum += EnemyBuff(e, actor, b);
    int& stage = e.work[kKind207Stage];
    int& moves = e.work[kKind207StageMoves];
    // Stages rise one at a time and never fall back. Hp already below both marks still passes
    // through stage 1, with a cast of spell 383 for each step.
    if (e.hp < marks.stage1Below && stage == 0) {
      Perform(e, Untargeted(383));
      stage = 1;
      return true;
    }
    if (e.hp < marks.stage2Below && stage == 1) {
      Perform(e, Untargeted(383));
      stage = 2;
      return true;
    }
    // The moves word remembers that the stage's own spell has been used, so 385 is cast once and
    // the following passes go on to the ladder.
    if (stage == 1 && moves == 0) {
      Perform(e, OnSelf(385));
      moves = 1;
      return true;
    }
    if (stage == 2 && moves == 1) {
      Perform(e, OnSelf(386));
      moves = 2;
      return true;
    }
    if (stage == 2 && pass % 4 == 0) return Perform(e, OnSelf(382));
    if (stage == 2 && EnemyBuff(e, actor, BuffAgility) < 0 && Chance(50)) return Perform(e, Untargeted(380));
    if (sum <= -100 && Chance(10)) return Perform(e, OnSelf(384));
    return PerformRung(e, roll, kKind207Stages[stage]);
  });
}

// ---- Kinds 271-273 and their second versions 310-312 --------------------------

namespace {

constexpr int kShieldBelow = 102500000;
constexpr int kShieldCutTo = 2500000;
// This and kLastPhaseNext are indexes into work, not hit points like the values around them.
constexpr int kShieldCut = 4;
constexpr int kLastPhaseNext = 3;
constexpr int kFirstPhaseFrom = 110000000;
// The last phase lies below this mark; the mark itself stays in the second
// phase, so that every value of hp has a phase.
constexpr int kLastPhaseBelow = 5000000;
constexpr Rung kKind271First[] = {
    {24, Rolled(417, kFrontWeighted)}, {39, Rolled(141, kFrontWeighted)}, {54, Rolled(170, kEvenTargets)},
    {69, At0(181)}, {84, At0(355)}, {99, At0(349)}};
constexpr Rung kKind271Second[] = {
    {29, Rolled(417, kFrontWeighted)}, {49, Rolled(170, kEvenTargets)}, {69, At0(418)}, {89, At0(419)},
    {99, At0(349)}};

constexpr int kKind272Every = 4;
constexpr int kKind272FollowUp = 4;
constexpr int kKind272SelfBelow = 7000000;
constexpr int kKind272SelfUpToStep = 2;
constexpr int kKind272SelfRollBelow = 16;
constexpr Rung kKind272[] = {
    {19, Rolled(351, kFrontWeighted)}, {34, At0(394)}, {49, At0(144)}, {64, At0(374)}, {79, At0(372)},
    {99, Rolled(197, kFrontWeighted)}};

constexpr int kGreatSpells[3] = {425, 426, 424};
constexpr int kGreatSpellFlags = 3;  // work[3], work[4], work[5]
constexpr int kGreatSpellPercent = 30;
constexpr Rung kKind273[] = {
    {19, Rolled(128, kFrontWeighted)}, {39, At0(140)}, {59, At0(199)}, {79, At0(359)}, {99, At0(353)}};

}  // namespace

void Kind271Script(CEnemy& e) {
  // Runs before the passes, so the phase tests see the new value. The first time hp is found below
  // 102500000 it is set, not lowered by an amount, to 2500000. That is under kLastPhaseBelow, so
  // the same turn already plays the last phase.
  if (e.hp < kShieldBelow && e.work[kShieldCut] == 0) {
    e.hp = kShieldCutTo;
    e.work[kShieldCut] = 1;
  }
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    if (e.hp >= kFirstPhaseFrom) return PerformRung(e, roll, kKind271First);
    if (e.hp >= kLastPhaseBelow) return PerformRung(e, roll, kKind271Second);
    // Alternates between two fixed moves, spell 123 first because the word starts at 0. The action
    // roll is drawn but not used here.
    int& next = e.work[kLastPhaseNext];
    if (next == 0) {
      Perform(e, OnSelf(123));
      next = 1;
    } else {
      Perform(e, At0(420));
      next = 0;
    }
    return true;
  });
}

void Kind272Script(CEnemy& e) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    const int step = ++e.work[kPassWord] % kKind272Every;
    // Every fourth pass tries this first; if the cast fails, the pass goes on to the tests below
    // instead of ending.
    if (step == 0 && Perform(e, Found(421))) return true;
    if (e.work[kKind272FollowUp] != 0) {
      Perform(e, At0(423));
      e.work[kKind272FollowUp] = 0;
      return true;
    }
    // Step 3 is left out: the pass after it is step 0, where spell 421 could come between spell
    // 123 and its follow-up. The test reuses the action roll, and 0-15 all lie in the ladder's
    // first rung, so while it applies that rung keeps only rolls 16-19.
    if (e.hp < kKind272SelfBelow && step <= kKind272SelfUpToStep && roll < kKind272SelfRollBelow) {
      Perform(e, OnSelf(123));
      e.work[kKind272FollowUp] = 1;
      return true;
    }
    return PerformRung(e, roll, kKind272);
  });
}

void Kind273Script(CEnemy& e, const ThresholdMarks& marks) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    int* used = &e.work[kGreatSpellFlags];
    // At most one first use per pass, in index order. Hp below all three marks gives 425, 426 and
    // 424 over three passes before a repeat can be rolled.
    for (int i = 0; i < 3; ++i) {
      if (e.hp < marks.below[i] && used[i] == 0) {
        Perform(e, At0(kGreatSpells[i]));
        used[i] = 1;
        return true;
      }
    }
    // Each chance roll is drawn only while its flag is set.
    for (int i = 0; i < 3; ++i) {
      // With all three flags set, the spells get 30, 21 and 14.7 percent in turn, and the ladder
      // the remaining 34.3.
      if (used[i] == 1 && Chance(kGreatSpellPercent)) return Perform(e, At0(kGreatSpells[i]));
    }
    return PerformRung(e, roll, kKind273);
  });
}

// ---- Kinds 179 and 213 and their companions -----------------------------------

namespace {

constexpr int kLeaderPhase = 3;
constexpr int kCompanionsStanding = 4;
constexpr int kFirstCompanionSlot = 1;
constexpr int kLastCompanionSlot = 3;
constexpr int kCompanionHale = 100000000;  // a companion below it is worn
constexpr int kLeaderSlot = 0;
constexpr int kPhase3 = 3;
// The same word number as the leader's phase. They do not clash, because each enemy has its own
// work array.
constexpr int kCompanionPasses = 3;
constexpr int kSeenPhase = 5;

// An empty slot counts as worn, so a fallen companion moves the leader's phase on just as a
// weakened one does.
bool CompanionWorn(const CEnemy& e, int slot) {
  const CEnemy* c = EnemyAt(e, slot);
  return c == nullptr || c->hp < kCompanionHale;
}

void SetCompanionHp(const CEnemy& e, int slot, int hp) {
  if (CEnemy* c = EnemyAt(e, slot)) c->hp = hp;
}

// One pass of the leader. The phase only rises, from 0 to 4 by one step a pass, and lives in
// work[3], where the companions read it. A step stores the new phase before its spell, so a failed
// cast does not undo it.
bool LeaderPass(CEnemy& e, const CompanionLeader& l) {
  const int roll = ActionRoll(e);
  const int companions = EnemiesPresent(e, kFirstCompanionSlot, kLastCompanionSlot);
  e.work[kCompanionsStanding] = companions;
  int& phase = e.work[kLeaderPhase];
  // While companions stand, the leader cannot be worn below its floor.
  const int floor = (companions + l.floorExtra) * l.floorPer;
  // With two companions, floorExtra 1 and floorPer 1000 the floor is 3000. It holds in phase 3
  // alone, and also in the pass where the last companion is found gone, just before phase 4
  // begins.
  if (phase == kPhase3 && e.hp < floor) e.hp = floor;
  // Each phase change ends the pass with its summon: one phase per turn.
  if (phase == 0 && e.hp < l.entryBelow[0]) {
    phase = 1;
    e.agility = l.phase1Agility;
    return Perform(e, OnSelf(l.summons[0]));
  }
  if (phase == 1 && (e.hp < l.entryBelow[1] || CompanionWorn(e, 1))) {
    phase = 2;
    Perform(e, OnSelf(l.summons[1]));
    // Without this refill a companion that was worn down would meet the phase 2 test in the next
    // pass and end that phase at once. It follows the spell, so it reaches whoever stands in slot
    // 1 afterwards.
    if (CEnemy* c = EnemyAt(e, 1)) c->hp = c->maxHp;
    return true;
  }
  if (phase == 2 && (e.hp < l.entryBelow[2] || CompanionWorn(e, 1) || CompanionWorn(e, 2))) {
    phase = kPhase3;
    Perform(e, OnSelf(l.summons[2]));
    SetCompanionHp(e, 1, l.phase3CompanionHp[0]);
    SetCompanionHp(e, 2, l.phase3CompanionHp[1]);
    e.hp = l.phase3Hp;
    return true;
  }
  if (phase == kPhase3 && companions == 0) {
    phase = 4;
    e.agility = l.phase4Agility;
    e.defense = l.phase4Defense;
    e.spirit = l.phase4Spirit;
    e.poisonResist = l.phase4Resist;
    e.paralysisResist = l.phase4Resist;
    e.deathResist = l.phase4Resist;
    e.debuffResist = l.phase4Resist;
    return Perform(e, OnSelf(l.phase4Opening));
  }
  if (phase == 0) return Perform(e, Fixed(l.phase0Move, 0));
  return PerformRung(e, roll, phase <= kPhase3 ? l.middle : l.alone);
}

}  // namespace

void CompanionLeaderScript(CEnemy& e, const CompanionLeader& leader) {
  RunScriptPasses([&] { return LeaderPass(e, leader); });
}

// Opens a companion's pass and must run before CompanionSpecialDue, which reads the two words
// written here. The action roll is not returned; the caller takes it from work[kWorkActionRoll].
// Passes are counted only in phase 3.
bool CompanionPrelude(CEnemy& e, const CompanionSpeed& speed) {
  ActionRoll(e);
  // With the leader's slot empty, the phase seen last stays in force.
  if (const CEnemy* leader = EnemyAt(e, kLeaderSlot)) e.work[kSeenPhase] = leader->work[kLeaderPhase];
  const bool phase3 = e.work[kSeenPhase] == kPhase3;
  if (phase3) ++e.work[kCompanionPasses];
  e.work[kCompanionsStanding] = EnemiesPresent(e, kFirstCompanionSlot, kLastCompanionSlot);
  if (phase3 && e.work[kCompanionsStanding] == 2) e.agility = speed.twoLeft;
  if (phase3 && e.work[kCompanionsStanding] == 1) e.agility = speed.oneLeft;
  return phase3;
}

bool CompanionSpecialDue(CEnemy& e, bool phase3, const CompanionSpecial& special) {
  // special.every must not be 0, and onPass must be below it to match at all. With every 4 and
  // onPass 1 the special is due on phase 3 passes 1, 5 and 9. The chance below is drawn only on
  // other passes, with one companion left.
  if (phase3 && e.work[kCompanionPasses] % special.every == special.onPass) return true;
  return phase3 && e.work[kCompanionsStanding] == 1 && Chance(special.alonePercent);
}

void CompanionScript(CEnemy& e, const CompanionSpeed& speed, const CompanionSpecial& special, Ladder ladder) {
  RunScriptPasses([&] {
    const bool phase3 = CompanionPrelude(e, speed);
    // A special that is due but fails does not end the pass; the ladder follows with the roll the
    // prelude drew.
    if (CompanionSpecialDue(e, phase3, special) && Perform(e, special.move)) return true;
    return PerformRung(e, e.work[kWorkActionRoll], ladder);
  });
}
