// The bosses of battles 1-4, kinds 6-9, each fought alone in enemy slot 0.
#include "battle/battle_defs.h"
#include "enemies/enemy_kinds_6_9.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/rematch_scripts.h"

namespace enemy_kinds_6_9 {

constexpr int X = kNotWritten;

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {6, "炎牙の獣王", 8, 4000, 1000, 1000, 110, 80, 102, 40, 148, 20, {100, 60, 100, 100, 150, 150},
     30, 15, X, 30, 212, 160, 21, 256, "img/Enemy_BOSS_炎牙の獣王.png"},
    {7, "幽冥の司祭", 10, 4000, 1000, 1000, 80, 150, 1806, 0, 118, 6, {150, 150, 100, 150, 130, 110},
     30, 24, X, 30, 280, 138, 55, 256, "img/Enemy_BOSS_幽冥の司祭.png"},
    // A name too long for the screen, which the party mocks after the fight
    // (event 127); the picture is named for what it is.
    {8, "深淵より這い出でし万象を喰らう名も無き古の番人", 150, 999999, 50000, 50000, 8000, 12000, 8000, 36000, 280, 0,
     {150, 150, 150, 150, 150, 150}, 50, 50, 50, 50, 200000, 168000, kNoItem, 0,
     "img/Enemy_BOSS_深淵の番人.png"},
    {9, "氷河の女王", 14, 13200, 1000, 1000, 160, 154, 148, 50, 142, 20, {65, 250, 100, 120, 120, 120},
     20, 24, X, 15, 740, 360, 5, 256, "img/Enemy_BOSS_氷河の女王.png"},
};

constexpr int kAttack = 0;

// Kind 6: the upper ladder while hp is at least six tenths of maxHp; below,
// it raises its own attack while that modifier is under 25.
constexpr int kKind6PhaseTenths = 6;
constexpr int kKind6Slot = 0;  // its slot in battle 1
constexpr int kKind6BuffBelow = 25;
constexpr int kKind6Buff = 109;
constexpr Rung kKind6Upper[] = {
    {14, Rolled(kAttack, kFrontWeighted)}, {54, Untargeted(108)}, {99, Found(107)}};
constexpr Rung kKind6Lower[] = {{74, Rolled(107, kFrontWeighted)}, {99, Untargeted(108)}};

// Kind 7: one self-heal, the first time it finds itself under a third.
constexpr int kKind7HealedFlag = 3;
constexpr int kKind7HealThirds = 3;
constexpr int kKind7Heal = 110;
constexpr Rung kKind7[] = {
    {39, Rolled(kAttack, kFrontWeighted)}, {69, Rolled(105, kFrontWeighted)},
    {99, Rolled(106, kTargets40_70_90)}};

// Kind 8: an opening move, then its last resort below a fixed hit-point mark.
constexpr int kKind8OpenedFlag = 3;
constexpr int kKind8Opening = 319;
constexpr int kKind8WornBelow = 150000;
constexpr int kKind8LastResort = 318;
constexpr int kKind8Slot = 0;  // written, never read: both spells take the whole front
constexpr Rung kKind8[] = {
    {24, Rolled(133, kFrontWeighted)}, {49, Rolled(320, kFrontWeighted)},
    {74, Remembered(319)}, {99, Remembered(140)}};

// Kind 9: two ladders split at four tenths of maxHp.
constexpr int kKind9PhaseTenths = 4;
constexpr Rung kKind9Upper[] = {
    {14, Rolled(kAttack, kFrontWeighted)}, {35, Rolled(114, kEvenTargets)},
    {75, Rolled(116, kEvenTargets)}, {99, Untargeted(117)}};
constexpr Rung kKind9Lower[] = {
    {19, Rolled(116, kEvenTargets)}, {60, Untargeted(117)}, {99, Untargeted(118)}};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_6_9

CEnemy6::CEnemy6(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_6_9::kRows, 6)); }

// The phase is read once per turn, before the passes.
void Kind6Script(CEnemy& e) {
  using namespace enemy_kinds_6_9;
  if (e.hp >= HpFraction(e, 10, kKind6PhaseTenths)) {
    RunLadder(e, kKind6Upper);
    return;
  }
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    if (EnemyBuff(e, kKind6Slot, BuffAttack) < kKind6BuffBelow) {
      CastAt(e, kKind6Buff, kKind6Slot);
      return true;
    }
    return PerformRung(e, roll, kKind6Lower);
  });
}

void CEnemy6::ChooseAction() { Kind6Script(*this); }

CEnemy7::CEnemy7(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_6_9::kRows, 7)); }

void CEnemy7::ChooseAction() {
  using namespace enemy_kinds_6_9;
  if (work[kKind7HealedFlag] == 0 && hp < HpFraction(*this, kKind7HealThirds, 1)) {
    work[kKind7HealedFlag] = 1;
    Cast(*this, kKind7Heal);
    return;
  }
  RunLadder(*this, kKind7);
}

CEnemy8::CEnemy8(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_6_9::kRows, 8)); }

// Every pass draws its action roll first, even where the roll is not read.
void Kind8Script(CEnemy& e) {
  using namespace enemy_kinds_6_9;
  RunScriptPasses([&] {
    const int roll = ActionRoll(e);
    if (e.work[kKind8OpenedFlag] == 0) {
      CastAt(e, kKind8Opening, kKind8Slot);
      e.work[kKind8OpenedFlag] = 1;
      return true;
    }
    if (e.hp < kKind8WornBelow) {
      CastAt(e, kKind8LastResort, kKind8Slot);
      return true;
    }
    return PerformRung(e, roll, kKind8);
  });
}

void CEnemy8::ChooseAction() { Kind8Script(*this); }

CEnemy9::CEnemy9(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_6_9::kRows, 9)); }

void CEnemy9::ChooseAction() {
  using namespace enemy_kinds_6_9;
  const bool upper = hp >= HpFraction(*this, 10, kKind9PhaseTenths);
  RunLadder(*this, upper ? Ladder(kKind9Upper) : Ladder(kKind9Lower));
}
