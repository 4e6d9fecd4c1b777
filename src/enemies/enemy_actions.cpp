/*
 * Turns the enemy kinds' move tables into a chosen spell. A pass draws a roll, finds the rung that
 * takes it and performs that rung's move, which resolves a target and ends in Cast; a pass that
 * returns false has cast nothing and leaves the repeat to RunScriptPasses. The rolls, the picked
 * slot and the counters live in the enemy's work array, so a later move can reuse the slot of an
 * earlier roll. The six-form boss is built from the same parts and keeps its form table in that
 * array, so PresetSixForms has to run before the first RunSixForms.
 */
#include "enemies/enemy_actions.h"

#include "battle/battle.h"
#include "enemies/enemy_actions_test.h"
#include "kit/kit.h"
#include "party/party.h"

namespace {

// Shared by all enemies rather than held per battle, so whoever installs an observer should put
// back the one ObserveCasts returned.
CastObserver g_observer = nullptr;
bool g_observeOnly = false;

}  // namespace

CastObserver ObserveCasts(CastObserver observer) {
  CastObserver previous = g_observer;
  g_observer = observer;
  return previous;
}

void ObserveCastsOnly(bool on) { g_observeOnly = on; }

int ActionRoll(CEnemy& e, int max) {
  e.work[kWorkActionRoll] = RandomUpTo(max);
  return e.work[kWorkActionRoll];
}

bool TargetRoll(CEnemy& e, const TargetTable& table) {
  const int roll = RandomUpTo(99);
  e.work[kWorkTargetRoll] = roll;
  // With kFrontWeighted a roll of 84 misses slot 0 (0-49) and lands in slot 1 (50-84).
  for (int s = 0; s < kFrontSlots; ++s) {
    if (table.first[s] <= roll && roll <= table.last[s]) {
      e.work[kWorkTarget] = s;
      break;
    }
  }
  return FrontOccupied(e, e.work[kWorkTarget]);
}

// Writes work[3] and work[4], the same words that hold the six-form boss's current form and turn
// count, so a six-form ladder must not use this pick.
int FirstOrSecond(CEnemy& e, int firstAbove) {
  e.work[kWorkTargetRoll] = RandomUpTo(99);
  e.work[kWorkSecondPick] = 0;
  int count = 0;
  for (int s = 0; s < kFrontSlots; ++s) count += FrontOccupied(e, s) ? 1 : 0;
  e.work[kWorkOccupiedCount] = count;
  if (count == 0) return -1;
  // With firstAbove at 50, a roll of 50 takes the second member and 51 the first. If slots 1 and 3
  // are held, a roll of 20 gives slot 3; a lone member is taken whatever the roll.
  const bool second = count > 1 && e.work[kWorkTargetRoll] <= firstAbove;
  if (second) e.work[kWorkSecondPick] = 1;
  int seen = 0;
  for (int s = 0; s < kFrontSlots; ++s) {
    if (!FrontOccupied(e, s)) continue;
    if (seen == (second ? 1 : 0)) return s;
    ++seen;
  }
  return -1;
}

bool Chance(int below, int max) { return RandomUpTo(max) < below; }

int Tick(CEnemy& e, int word) { return ++e.work[word]; }

bool FrontOccupied(const CEnemy& e, int slot) {
  // The range tests come first, so a slot number outside the front counts as empty instead of
  // indexing the formation.
  return slot >= 0 && slot < kFrontSlots && e.party->formation[slot] != kEmptySlot;
}

int FirstOccupied(const CEnemy& e) {
  for (int s = 0; s < kFrontSlots; ++s) {
    if (FrontOccupied(e, s)) return s;
  }
  return -1;
}

bool EnemyPresent(const CEnemy& e, int slot) { return e.battle->enemy[slot] != nullptr; }

int EnemiesPresent(const CEnemy& e, int first, int last) {
  int n = 0;
  for (int s = first; s <= last; ++s) n += EnemyPresent(e, s) ? 1 : 0;
  return n;
}

int EnemyBuff(const CEnemy& e, int slot, int buff) { return e.battle->enemyBuff[slot][buff]; }

CEnemy* EnemyAt(const CEnemy& e, int slot) { return e.battle->enemy[slot].get(); }

int EnemyHp(const CEnemy& e, int slot) {
  const CEnemy* other = EnemyAt(e, slot);
  return other != nullptr ? other->hp : 0;
}

int ActorSlot(const CEnemy& e) { return e.battle->actorSlot; }

// A maxHp of 1005 with divisor 10 and times 6 gives 100 * 6 = 600, not 603; multiplying first
// would move the thresholds.
int HpFraction(const CEnemy& e, int divisor, int times) { return e.maxHp / divisor * times; }

void Cast(CEnemy& e, int spellNo) {
  if (g_observer != nullptr) g_observer(spellNo);
  // Observe-only mode needs an observer to take effect; with none installed the battle still makes
  // the spell.
  if (g_observeOnly && g_observer != nullptr) return;
  e.battle->CreateSpell(spellNo);
}

void CastAt(CEnemy& e, int spellNo, int slot) {
  Cast(e, spellNo);
  // Written after Cast, so CreateSpell runs before this aim is in place. It is also written in
  // observe-only mode, when no spell is made.
  e.battle->targetSlot = slot;
}

bool Perform(CEnemy& e, const Move& move) {
  switch (move.aim) {
    case Aim::None:
      Cast(e, move.spell);
      return true;
    case Aim::Rolled:
      // The slot is tested before the cast because false tells the caller that nothing was cast
      // and that it may choose again.
      if (!TargetRoll(e, *move.targets)) return false;
      CastAt(e, move.spell, e.work[kWorkTarget]);
      return true;
    case Aim::Found: {
      const int s = FirstOccupied(e);
      if (s < 0) return false;
      CastAt(e, move.spell, s);
      return true;
    }
    case Aim::Fixed:
      // No test for a member here: a fixed slot is cast at even when it is empty, so this move
      // never asks for another pass.
      CastAt(e, move.spell, move.slot);
      return true;
    case Aim::Self:
      CastAt(e, move.spell, ActorSlot(e));
      return true;
    case Aim::Remembered:
      CastAt(e, move.spell, e.work[kWorkTarget]);
      return true;
    case Aim::FirstOrSecondPick: {
      const int s = FirstOrSecond(e);
      if (s < 0) return false;
      CastAt(e, move.spell, s);
      return true;
    }
    case Aim::WhileRememberedHeld:
      if (!FrontOccupied(e, e.work[kWorkTarget])) return false;
      Cast(e, move.spell);
      return true;
  }
  return false;
}

const Rung* FindRung(int roll, Ladder ladder) {
  // Rungs must stand in ascending order of last. For lasts 19, 39 and 59, a roll of 25 fails 0-19,
  // moves first to 20 and is taken by 20-39.
  int first = 0;
  for (const Rung& r : ladder) {
    if (first <= roll && roll <= r.last) return &r;
    first = r.last + 1;
  }
  return nullptr;
}

bool PerformRung(CEnemy& e, int roll, Ladder ladder) {
  const Rung* r = FindRung(roll, ladder);
  if (r == nullptr) return false;
  // Starts at the rung that took the roll and goes further only through rungs marked as falling
  // through. If the last rung falls through as well, the pass fails.
  for (const Rung* end = ladder.data() + ladder.size(); r != end; ++r) {
    if (Perform(e, r->move)) return true;
    if (!r->fallsThrough) return false;
  }
  return false;
}

bool LadderPass(CEnemy& e, Ladder ladder, int max) {
  const int roll = ActionRoll(e, max);
  return PerformRung(e, roll, ladder);
}

void RunLadder(CEnemy& e, Ladder ladder, int max) {
  RunScriptPasses([&] { return LadderPass(e, ladder, max); });
}

void RunCycle(CEnemy& e, std::span<const Move> cycle, int stepWord) {
  RunScriptPasses([&] {
    int& step = e.work[stepWord];
    const Move& move = cycle[step];
    // The next step is stored before the move is made, so a failed move is not retried at once. In
    // a cycle of three, step 2 makes the last move and stores 0. The cycle must not be empty, and
    // the word must start within it.
    step = (step + 1) % static_cast<int>(cycle.size());
    return Perform(e, move);
  });
}

namespace {

constexpr int kChangeForm = 390;
constexpr int kFormDefeated = 391;
constexpr int kVoluntaryTurns = 6;
constexpr int kVoluntaryBelow = 50;
constexpr int kSpecialEvery = 4;
constexpr int kAttack = 0;

struct FormMoves {
  bool hasSpecial;
  Move special;
  Ladder ladder;
};

constexpr Rung kForm0[] = {{19, Rolled(kAttack, kFrontWeighted)}, {39, Rolled(392, kFrontWeighted)},
                           {59, Rolled(364, kFrontWeighted)}, {79, Fixed(333, 0)}, {99, Fixed(393, 0)}};
constexpr Rung kForm1[] = {{14, Rolled(392, kFrontWeighted)}, {29, Fixed(393, 0)}, {54, Rolled(172, kFrontWeighted)},
                           {79, Rolled(115, kEvenTargets)}, {99, Fixed(140, 0)}};
constexpr Rung kForm2[] = {{24, Rolled(392, kFrontWeighted)}, {39, Fixed(393, 0)}, {59, Fixed(177, 0)},
                           {84, Fixed(368, 0)}, {99, Fixed(124, 0)}};
constexpr Rung kForm3[] = {{19, Rolled(392, kFrontWeighted)}, {29, Fixed(393, 0)}, {59, Rolled(351, kEvenTargets)},
                           {84, Fixed(374, 0)}, {99, Fixed(356, 0)}};
constexpr Rung kForm4[] = {{19, Rolled(392, kFrontWeighted)}, {29, Fixed(393, 0)}, {59, Rolled(141, kEvenTargets)},
                           {84, Fixed(363, 0)}, {99, Fixed(349, 0)}};
constexpr Rung kForm5[] = {{19, Rolled(392, kFrontWeighted)}, {29, Fixed(393, 0)}, {59, Rolled(170, kEvenTargets)},
                           {79, Fixed(348, 0)}, {99, Fixed(171, 0)}};
constexpr Rung kForm6[] = {{24, Rolled(392, kFrontWeighted)}, {39, Fixed(393, 0)}, {64, Fixed(368, 0)},
                           {94, Fixed(155, 0)}, {99, Fixed(198, 0)}};
constexpr Rung kForm7[] = {{49, Rolled(392, kFrontWeighted)}, {99, Fixed(393, 0)}};

// Indexed by form number, 0 to 7. Form 0 has no special, so its Untargeted(0) only fills the field
// and is never performed.
constexpr FormMoves kForms[kSixFormFinal + 1] = {
    {false, Untargeted(0), kForm0},   {true, Fixed(144, 0), kForm1}, {true, Fixed(394, 0), kForm2},
    {true, Fixed(375, 0), kForm3},    {true, Fixed(395, 0), kForm4}, {true, Fixed(396, 0), kForm5},
    {true, Fixed(353, 0), kForm6},    {true, OnSelf(397), kForm7},
};

bool ElementForm(int form) { return form >= 1 && form <= kSixFormElements; }

// Zeroing the count here means the next call of RunSixForms counts as turn 1, which both the
// special move and the voluntary change measure from.
void AskForChange(CEnemy& e, int spell) {
  CastAt(e, spell, ActorSlot(e));
  e.work[kSixFormTurns] = 0;
}

void Regenerate(CEnemy& e, const SixFormBoss& boss, int current) {
  for (int k = 1; k <= kSixFormElements; ++k) {
    int& stored = e.work[SixFormStoredWord(k)];
    if (e.work[SixFormFlagWord(k)] == 1 && k != current) stored += boss.regain;
    // The cap is applied to the current form and to unavailable ones too; only the gain is limited
    // to available forms off the field.
    if (stored > boss.caps[k - 1]) stored = boss.caps[k - 1];
  }
}

bool SixFormPass(CEnemy& e, const SixFormBoss& boss) {
  const int roll = ActionRoll(e);
  int form = e.work[kSixFormCurrent];
  if (ElementForm(form)) {
    // Runs on each pass, so a turn whose rolled target was empty gives the stored forms another
    // gain when the pass is repeated.
    Regenerate(e, boss, form);
    if (e.hp < boss.changeBelow) {
      AskForChange(e, kFormDefeated);
      return true;
    }
    // The chance is drawn only from turn 6 on. This test comes before the special move, so on turn
    // 8 a voluntary change can take the special's place.
    if (e.work[kSixFormTurns] >= kVoluntaryTurns && Chance(kVoluntaryBelow)) {
      AskForChange(e, kChangeForm);
      return true;
    }
  }
  if (form == 0 && e.hp < boss.changeBelow) {
    AskForChange(e, kChangeForm);
    return true;
  }
  // Only this script and spells 390 and 391 write the form; a number off the
  // table still reads no further than the final form's moves.
  if (form < 0 || form > kSixFormFinal) form = kSixFormFinal;
  const FormMoves& moves = kForms[form];
  // The count is at least 1 by now, so specials fall on turns 4, 8 and so on, not on the first
  // turn after a change.
  if (moves.hasSpecial && e.work[kSixFormTurns] % kSpecialEvery == 0) return Perform(e, moves.special);
  return PerformRung(e, roll, moves.ladder);
}

}  // namespace

void PresetSixForms(CEnemy& e, const SixFormBoss& boss) {
  e.work[kSixFormCurrent] = 0;
  e.work[kSixFormTurns] = 0;
  for (int k = 1; k <= kSixFormElements; ++k) {
    e.work[SixFormFlagWord(k)] = 1;
    e.work[SixFormStoredWord(k)] = boss.caps[k - 1];
  }
}

void RunSixForms(CEnemy& e, const SixFormBoss& boss) {
  // Counted once per call, outside the passes, so redrawing for an empty slot does not bring the
  // special move or a voluntary change nearer.
  ++e.work[kSixFormTurns];
  if (boss.finalStats && e.work[kSixFormCurrent] == kSixFormFinal) {
    // Rewritten at each call in the final form, so changes made to these three stats since the
    // last call do not last.
    e.defense = boss.finalDefense;
    e.spirit = boss.finalSpirit;
    e.agility = boss.finalAgility;
  }
  RunScriptPasses([&] { return SixFormPass(e, boss); });
}
