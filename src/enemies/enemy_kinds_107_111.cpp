// The bosses of battles 19 and 26-28, kinds 107-111, each in enemy slot 0.
// Kind 109 is never placed by a formation: kind 108 turns into it through
// spell 321, which builds it in slot 0 with a fresh script.
#include "enemies/enemy_kinds_107_111.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"
#include "enemies/rematch_scripts.h"
#include "kit/kit.h"

namespace enemy_kinds_107_111 {

constexpr int X = kNotWritten;

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {107, "氷牙の魔狼", 35, 80000, 100, X, 700, 1400, 1140, 700, 158, 16, {400, 60, 100, 100, 150, 100},
     0, 24, 50, 20, 5000, 4000, 39, 1024, "img/Enemy_BOSS_氷牙の魔狼.png"},
    // Kind 108 pays nothing: the rewards come with the form it turns into.
    {108, "終焉の神像", 100, 1666666, 100, X, 5500, 15000, 5500, 15000, 250, 0, {100, 100, 100, 100, 100, 100},
     14, 24, 50, 20, 0, 0, kNoItem, 0, "img/Enemy_BOSS_終焉の神像１.png"},
    {109, "終焉の神像・覚醒", 140, 200000, 100, X, 7500, 12000, 7500, 12000, 660, 180,
     {100, 100, 100, 100, 100, 100}, 50, 50, 50, 50, 300000, 200000, kNoItem, 0,
     "img/Enemy_BOSS_終焉の神像２.png"},
    // Kind 110 is kind 107 grown stronger, in the same picture.
    {110, "氷牙の魔狼王", 45, 200000, 100, X, 1300, 3000, 2400, 2400, 158, 16, {400, 65, 100, 100, 150, 100},
     0, 24, 50, 20, 6600, 4600, 39, 1024, "img/Enemy_BOSS_氷牙の魔狼.png"},
    // The picture is named for what it is, not for the name the party sees.
    {111, "迷い森の主", 12, 12000, 100, X, 200, 800, 240, 800, 120, 6, {75, 150, 150, 150, 150, 50},
     10, 50, 50, 10, 0, 2000, 46, 1024, "img/Enemy_BOSS_森の古樹.png"},
};

// Kinds 107 and 110: spell 144 on the whole front, then three aimed moves.
constexpr int kCycleStep = 3;
constexpr Move kWolfCycle[] = {
    Untargeted(144), Rolled(104, kFrontWeighted), Rolled(111, kFrontWeighted), Rolled(104, kFrontWeighted)};

// Kind 108: the ladder's spells take the whole front (the 0 written is never
// read) until the change below a fixed hit-point mark.
constexpr int kKind108ChangeBelow = 1000000;
constexpr int kKind108Change = 321;
constexpr int kKind108Slot = 0;
constexpr Rung kKind108[] = {
    {24, Fixed(140, 0)}, {49, Fixed(322, 0)}, {74, Fixed(199, 0)}, {99, Fixed(324, 0)}};

// Kind 109: work[3] counts the turns that move its cycle of eight on; at step
// 0 and at step 4 of the cycle a charge phase holds it while work[4] counts
// the charges. Two charges are sure, each next one an even draw, six the most.
constexpr int kKind109Step = 3;
constexpr int kKind109Charges = 4;
constexpr int kKind109Cycle = 8;
constexpr int kKind109GalePhase = 0;   // spell 327 on the first member charges and closes
constexpr int kKind109BlastPhase = 4;  // spell 325 charges, spell 326 closes
constexpr int kKind109SureCharges = 2;
constexpr int kKind109MostCharges = 6;
constexpr int kKind109GoOnBelow = 50;
constexpr int kKind109Gale = 327;
constexpr int kKind109Charge = 325;
constexpr int kKind109Blast = 326;
constexpr int kKind109Slot = 0;  // written, never read: 325 and 326 take the whole front
constexpr Rung kKind109[] = {{24, Fixed(319, 0)}, {49, Fixed(140, 0)}, {99, Fixed(324, 0)}};

// One charge of a phase. True when it closes the phase: the count returns to
// 0 and the cycle moves on.
bool ChargeCloses(CEnemy& e) {
  int& charges = e.work[kKind109Charges];
  if (charges < kKind109SureCharges) {
    ++charges;
    return false;
  }
  if (charges < kKind109MostCharges && RandomUpTo(99) < kKind109GoOnBelow) {
    ++charges;
    return false;
  }
  charges = 0;
  ++e.work[kKind109Step];
  return true;
}

constexpr Rung kKind111[] = {
    {24, Rolled(125, kFrontWeighted)}, {49, Fixed(166, 0)}, {74, Fixed(155, 0)}, {99, Fixed(138, 0)}};

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy111>(kRows, kKind111),
};
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_107_111

CEnemy107::CEnemy107(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_107_111::kRows, 107)); }
void CEnemy107::ChooseAction() { RunCycle(*this, enemy_kinds_107_111::kWolfCycle, enemy_kinds_107_111::kCycleStep); }

CEnemy108::CEnemy108(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_107_111::kRows, 108)); }

void Kind108Script(CEnemy& e, int changeBelow, int change) {
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    if (e.hp < changeBelow) {
      CastAt(e, change, enemy_kinds_107_111::kKind108Slot);
      return true;
    }
    return PerformRung(e, roll, enemy_kinds_107_111::kKind108);
  });
}

void CEnemy108::ChooseAction() { Kind108Script(*this, enemy_kinds_107_111::kKind108ChangeBelow, enemy_kinds_107_111::kKind108Change); }

CEnemy109::CEnemy109(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_107_111::kRows, 109)); }

void Kind109Script(CEnemy& e) {
  using namespace enemy_kinds_107_111;
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    const int phase = e.work[kKind109Step] % kKind109Cycle;
    if (phase == kKind109BlastPhase) {
      CastAt(e, ChargeCloses(e) ? kKind109Blast : kKind109Charge, kKind109Slot);
      return true;
    }
    if (phase == kKind109GalePhase) {
      ChargeCloses(e);
      return Perform(e, Found(kKind109Gale));
    }
    ++e.work[kKind109Step];
    return PerformRung(e, roll, kKind109);
  });
}

void CEnemy109::ChooseAction() { Kind109Script(*this); }

CEnemy110::CEnemy110(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_107_111::kRows, 110)); }
void CEnemy110::ChooseAction() { RunCycle(*this, enemy_kinds_107_111::kWolfCycle, enemy_kinds_107_111::kCycleStep); }
