#include "enemies/enemy_actions.h"

#include "battle/battle.h"
#include "enemies/enemy_actions_test.h"
#include "kit/kit.h"
#include "party/party.h"

namespace {

CastObserver g_observer = nullptr;

}  // namespace

CastObserver ObserveCasts(CastObserver observer) {
  CastObserver previous = g_observer;
  g_observer = observer;
  return previous;
}

int ActionRoll(CEnemy& e, int max) {
  e.work[WorkActionRoll] = RandomUpTo(max);
  return e.work[WorkActionRoll];
}

bool TargetRoll(CEnemy& e, const TargetTable& table) {
  const int roll = RandomUpTo(99);
  e.work[WorkTargetRoll] = roll;
  for (int s = 0; s < FrontSlots; ++s) {
    if (table.first[s] <= roll && roll <= table.last[s]) {
      e.work[WorkTarget] = s;
      break;
    }
  }
  return FrontOccupied(e, e.work[WorkTarget]);
}

int FirstOrSecond(CEnemy& e, int firstAbove) {
  e.work[WorkTargetRoll] = RandomUpTo(99);
  e.work[WorkSecondPick] = 0;
  int count = 0;
  for (int s = 0; s < FrontSlots; ++s) count += FrontOccupied(e, s) ? 1 : 0;
  e.work[WorkOccupiedCount] = count;
  if (count == 0) return -1;
  const bool second = count > 1 && e.work[WorkTargetRoll] <= firstAbove;
  if (second) e.work[WorkSecondPick] = 1;
  int seen = 0;
  for (int s = 0; s < FrontSlots; ++s) {
    if (!FrontOccupied(e, s)) continue;
    if (seen == (second ? 1 : 0)) return s;
    ++seen;
  }
  return -1;
}

bool FrontOccupied(const CEnemy& e, int slot) {
  return slot >= 0 && slot < FrontSlots && e.party->formation[slot] != EmptySlot;
}

int FirstOccupied(const CEnemy& e) {
  for (int s = 0; s < FrontSlots; ++s) {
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

int ActorSlot(const CEnemy& e) { return e.battle->actorSlot; }

int HpFraction(const CEnemy& e, int divisor, int times) { return e.maxHp / divisor * times; }

void Cast(CEnemy& e, int spellNo) {
  if (g_observer != nullptr) g_observer(spellNo);
  e.battle->CreateSpell(spellNo);
}

void CastAt(CEnemy& e, int spellNo, int slot) {
  Cast(e, spellNo);
  e.battle->targetSlot = slot;
}

bool Perform(CEnemy& e, const Move& move) {
  switch (move.aim) {
    case Aim::None:
      Cast(e, move.spell);
      return true;
    case Aim::Rolled:
      if (!TargetRoll(e, *move.targets)) return false;
      CastAt(e, move.spell, e.work[WorkTarget]);
      return true;
    case Aim::Found: {
      const int s = FirstOccupied(e);
      if (s < 0) return false;
      CastAt(e, move.spell, s);
      return true;
    }
    case Aim::Fixed:
      CastAt(e, move.spell, move.slot);
      return true;
    case Aim::Self:
      CastAt(e, move.spell, ActorSlot(e));
      return true;
    case Aim::Remembered:
      CastAt(e, move.spell, e.work[WorkTarget]);
      return true;
    case Aim::FirstOrSecondPick: {
      const int s = FirstOrSecond(e);
      if (s < 0) return false;
      CastAt(e, move.spell, s);
      return true;
    }
  }
  return false;
}

const Rung* FindRung(int roll, Ladder ladder) {
  int first = 0;
  for (const Rung& r : ladder) {
    if (first <= roll && roll <= r.last) return &r;
    first = r.last + 1;
  }
  return nullptr;
}

bool PerformRung(CEnemy& e, int roll, Ladder ladder) {
  const Rung* r = FindRung(roll, ladder);
  return r != nullptr && Perform(e, r->move);
}

bool LadderPass(CEnemy& e, Ladder ladder, int max) {
  const int roll = ActionRoll(e, max);
  return PerformRung(e, roll, ladder);
}

void RunLadder(CEnemy& e, Ladder ladder) {
  RunScriptPasses([&] { return LadderPass(e, ladder); });
}

void RunCycle(CEnemy& e, std::span<const Move> cycle, int stepWord) {
  RunScriptPasses([&] {
    int& step = e.work[stepWord];
    const Move& move = cycle[step];
    step = (step + 1) % static_cast<int>(cycle.size());
    return Perform(e, move);
  });
}
