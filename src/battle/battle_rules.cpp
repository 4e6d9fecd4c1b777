// The rules of a battle: gauges, ailments running down, the pick of the
// actor, the action's cost, targets, HP changes and status effects, the
// units that leave, rewards, victory and the TP an ending battle costs.
#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/single.h"
#include "battle/spell.h"
#include "kit/kit.h"
#include "party/party.h"
#include "shell/key_input.h"
#include "shell/system.h"

using single::Add;
using single::Decimal;
using single::Div;
using single::Mul;
using single::Sub;
using single::ToInt;
using single::Trunc;

namespace {

constexpr int kModifierMax = 100;
constexpr int kModifierMin = -50;
constexpr int kStatusFrames = 75;
constexpr int kIntMax = 2147483647;

// Agility in gauge points: the first 100 count in full, then the j-th further
// hundred costs j x 100 agility; a rest too small for the next hundred gives
// rest / j.
int GaugePoints(int agility) {
  int n = agility;
  int points = 0;
  int j = 0;
  while (true) {
    if (j == 0) {
      if (n < 100) return points + n;
      n -= 100;
      points += 100;
      j = 1;
    } else if (n >= j * 100) {
      n -= j * 100;
      points += 100;
      ++j;
    } else {
      return points + n / j;
    }
  }
}

// A stat with its modifier in percent applied: trunc(n + n x m / 100).
int WithModifier(int n, int modifier) {
  if (modifier == 0) return n;
  return ToInt(Trunc(Add(n, Div(static_cast<std::int64_t>(n) * modifier, 100))));
}

// trunc(trunc(stat x rate / 100) x (1 + modifier / 100)): one part of the
// attack or of the guard.
std::int64_t StatPart(int stat, int rate, int modifier) {
  const std::int64_t base = Trunc(Div(static_cast<std::int64_t>(stat) * rate, 100));
  return Trunc(Mul(base, Add(1, Div(modifier, 100))));
}

// The part of a landing ailment or lowering that a resistance r takes away:
// ((roll + 50) / 100) x (r x 0.02), the roll drawn here.
float ResistedShare(int r) {
  const int roll = RandomUpTo(50);
  return Mul(Div(roll + 50, 100), Mul(r, 0.02f));
}

int DecayStep(int v) {
  if (v == 0) return 0;
  if (v >= 1 && v <= 5) return v - 1;
  if (v >= -5 && v <= -1) return v + 1;
  return ToInt(Trunc(Mul(v, Decimal(8, 10))));
}

int CappedSum(int value, std::int64_t gain, int cap) {
  return ToInt(std::min<std::int64_t>(value + gain, cap));
}

}  // namespace

// Before the doubling of a focus by the one character it favours.
int CBattle::SpGain(const CChara& c) {
  const std::int64_t gain = Trunc(Mul(Div(c.maxSp, 100), c.recoveryRate));
  return ToInt(std::min<std::int64_t>(gain, 2 * static_cast<std::int64_t>(c.recoveryRate)));
}

CChara& CBattle::Member(int slot) const { return *party->chara[party->formation[slot]]; }

bool CBattle::FrontOccupied(int slot) const { return party->formation[slot] != kEmptySlot; }

bool CBattle::AnyFrontOccupied() const {
  for (int slot = 0; slot < kFrontSlots; ++slot) {
    if (FrontOccupied(slot)) return true;
  }
  return false;
}

bool CBattle::AnyEnemy() const {
  for (const auto& e : enemy) {
    if (e != nullptr) return true;
  }
  return false;
}

void CBattle::ChargeGauges() {
  for (int slot = 0; slot < kPartySlots; ++slot) {
    if (party->formation[slot] == kEmptySlot || partyAilment[slot][AilmentParalysis] != 0) continue;
    const int n = WithModifier(Member(slot).agility, partyBuff[slot][BuffAgility]);
    partyGauge[slot] = CappedSum(partyGauge[slot], GaugePoints(n), kIntMax);
  }
  for (int slot = 0; slot < kEnemySlots; ++slot) {
    if (enemy[slot] == nullptr || enemyAilment[slot][AilmentParalysis] != 0) continue;
    const int a = WithModifier(enemy[slot]->agility, enemyBuff[slot][BuffAgility]);
    enemyGauge[slot] = CappedSum(enemyGauge[slot], a, kIntMax);
  }
  // Poison never kills: it stops at 1 HP.
  for (int slot = 0; slot < kPartySlots; ++slot) {
    if (party->formation[slot] == kEmptySlot) continue;
    int* ailment = partyAilment[slot];
    CChara& c = Member(slot);
    if (ailment[AilmentPoison] > 0) {
      c.hp -= ailment[AilmentPoison] / 50 + 1;
      if (c.hp <= 0) c.hp = 1;
      --ailment[AilmentPoison];
    }
    if (ailment[AilmentParalysis] > 0) --ailment[AilmentParalysis];
    // Silence in the reserve waits for the member's return to the front.
    if (slot < kFrontSlots && ailment[AilmentSilence] > 0) --ailment[AilmentSilence];
  }
  // An enemy's silence never runs down and has no effect on it.
  for (int slot = 0; slot < kEnemySlots; ++slot) {
    if (enemy[slot] == nullptr) continue;
    int* ailment = enemyAilment[slot];
    CEnemy& e = *enemy[slot];
    int& p = ailment[AilmentPoison];
    if (p > 0) {
      e.hp -= p / 50 + 1;
      if (e.hp <= 0) e.hp = 1;
      if (p >= 1000) {
        p = ToInt(Trunc(Mul(p, Decimal(9925, 10000))));
      } else {
        p -= 10;
      }
      if (p < 0) p = 0;
    }
    if (ailment[AilmentParalysis] > 0) --ailment[AilmentParalysis];
  }
  phase = PhasePickActor;
}

void CBattle::DecayModifiers(int* buff) {
  for (int k = 0; k < kBuffCount; ++k) buff[k] = DecayStep(buff[k]);
}

void CBattle::PickActor() {
  // A party slot wins a tie over an enemy, the lower slot within a side.
  int best = 0;
  int side = -1;
  int slot = 0;
  for (int s = 0; s < kPartySlots; ++s) {
    if (party->formation[s] != kEmptySlot && partyGauge[s] > best) {
      best = partyGauge[s];
      side = 0;
      slot = s;
    }
  }
  for (int s = 0; s < kEnemySlots; ++s) {
    if (enemy[s] != nullptr && enemyGauge[s] > best) {
      best = enemyGauge[s];
      side = 1;
      slot = s;
    }
  }
  if (best < kGaugeFull) {
    phase = PhaseCharge;
    return;
  }
  actorSide = side;
  actorSlot = slot;
  if (side == 1) {
    DecayModifiers(enemyBuff[slot]);
    phase = PhaseEnemyTurn;
  } else if (slot < kFrontSlots) {
    DecayModifiers(partyBuff[slot]);
    phase = PhaseCommand;
    menuSlide = 0;
    commandState = InputMain;
    commandCursor = CommandAttack;
    focusTimer = 0;
    PlaySoundHandle(system->decisionSound, 1, 1);
  } else {
    // A reserve member does not act: it regenerates and waits again.
    CChara& c = Member(slot);
    const float heal = Add(Div(Mul(Div(c.maxHp, 100), c.recoveryRate), 2), c.hp);
    c.hp = ToInt(std::min<std::int64_t>(Trunc(heal), c.maxHp));
    c.sp = CappedSum(c.sp, SpGain(c), c.maxSp);
    partyGauge[slot] = kGaugeStart;
  }
}

bool CBattle::TargetsParty() const {
  // A party member acting on its own side, or an enemy on the opposing one.
  return (actorSide == 0) == (currentSpell->targetSide == SideOwn);
}

bool CBattle::TargetPresent(int j) const {
  return TargetsParty() ? FrontOccupied(j) : enemy[j] != nullptr;
}

void CBattle::MarkTargets() {
  const CSpell& s = *currentSpell;
  switch (s.scope) {
    case ScopeSelf:
      // A party spell aimed at the other side with this scope hits nobody.
      if (s.targetSide == SideOwn) targeted[actorSlot] = 1;
      break;
    case ScopeOne:
      if (targetSlot >= 0 && targetSlot < kTargetSlots) targeted[targetSlot] = 1;
      break;
    case ScopeSpread:
    case ScopeAll:
      for (int j = 0; j < kTargetSlots; ++j) targeted[j] = 1;
      break;
    default:
      break;
  }
  // Only units that stand in their slots can be hit: a script's stale
  // target slot, or an opening on the field, takes nothing.
  for (int j = 0; j < kTargetSlots; ++j) {
    if (targeted[j] != 0 && !TargetPresent(j)) targeted[j] = 0;
    hit[j] = targeted[j];
  }
}

int CBattle::HpChange(int j) {
  const CSpell& s = *currentSpell;
  const bool onParty = TargetsParty();
  const int* attackerBuff = actorSide == 0 ? partyBuff[actorSlot] : enemyBuff[actorSlot];
  const int* targetBuff = onParty ? partyBuff[j] : enemyBuff[j];
  int attack, magic;
  if (actorSide == 0) {
    const CChara& c = Member(actorSlot);
    attack = c.attack;
    magic = c.magic;
  } else {
    attack = enemy[actorSlot]->attack;
    magic = enemy[actorSlot]->magic;
  }
  int defense, spirit;
  const int* resist;
  if (onParty) {
    const CChara& c = Member(j);
    defense = c.defense;
    spirit = c.spirit;
    resist = c.resist;
  } else {
    defense = enemy[j]->defense;
    spirit = enemy[j]->spirit;
    resist = enemy[j]->resist;
  }

  const std::int64_t attackPart = StatPart(attack, s.attackRate, attackerBuff[BuffAttack]);
  const std::int64_t magicPart = StatPart(magic, s.magicRate, attackerBuff[BuffMagic]);
  const std::int64_t raw = Trunc(Mul(attackPart + magicPart, Div(s.power, 100)));
  const std::int64_t defensePart = StatPart(defense, s.defenseRate, targetBuff[BuffDefense]);
  const std::int64_t spiritPart = StatPart(spirit, s.spiritRate, targetBuff[BuffSpirit]);
  const std::int64_t guard = defensePart + spiritPart;
  // A heal (negative raw) stays negative and grows by the guard.
  std::int64_t d = (raw >= 0 && guard >= raw) ? 0 : raw - guard;
  d = Trunc(Mul(d, Div(s.multiplier, 100)));
  if (s.element >= ElementHeat && s.element <= ElementSpirit) {
    // A resistance of 0 or below would divide by zero or turn the sign; it
    // counts as the lowest positive one.
    const int r = std::max(resist[ResistIndex(s.element)], 1);
    d = Trunc(Div(d, Div(r, 100)));
  }
  if (s.scope == ScopeSpread) {
    int count = 0;
    for (int k = 0; k < j; ++k) {
      if (targeted[k] != 0) ++count;
      d -= Trunc(Mul(d, Mul(count, 0.25f)));
    }
  }
  const int roll = RandomUpTo(20);
  d = Trunc(Mul(roll + 90, Div(d, 100)));
  return ToInt(d);
}

void CBattle::ApplyHpChange(int j) {
  const int d = HpChange(j);
  damage[j] = d;
  int& hp = TargetsParty() ? Member(j).hp : enemy[j]->hp;
  const int maxHp = TargetsParty() ? Member(j).maxHp : enemy[j]->maxHp;
  const std::int64_t left = static_cast<std::int64_t>(hp) - d;
  if (left <= 0) {
    hp = 0;
    died[j] = 1;
    if (!TargetsParty()) PlaySoundHandle(enemyDeadSound, 1, 1);
  } else {
    hp = ToInt(std::min<std::int64_t>(left, maxHp));
  }
}

void CBattle::ApplyStatus() {
  const CSpell& s = *currentSpell;
  const bool onParty = TargetsParty();
  const int given[3] = {s.poison, s.paralysis, s.silence};
  for (int j = 0; j < kTargetSlots; ++j) {
    if (targeted[j] == 0 || !TargetPresent(j)) continue;
    int* ailment = onParty ? partyAilment[j] : enemyAilment[j];
    int* buff = onParty ? partyBuff[j] : enemyBuff[j];
    int resist[3], deathResist, debuffResist;
    if (onParty) {
      const CChara& c = Member(j);
      resist[0] = c.poisonResist, resist[1] = c.paralysisResist, resist[2] = c.silenceResist;
      deathResist = c.deathResist;
      debuffResist = c.debuffResist;
    } else {
      const CEnemy& e = *enemy[j];
      resist[0] = e.poisonResist, resist[1] = e.paralysisResist, resist[2] = e.silenceResist;
      deathResist = e.deathResist;
      debuffResist = e.debuffResist;
    }

    for (int k = 0; k < 3; ++k) {
      const int v = given[k];
      if (v > 0) {
        const int r = resist[k];
        if (Trunc(Mul(r, 3)) >= RandomUpTo(100)) continue;  // resisted
        const std::int64_t strength = v - Trunc(Mul(v, ResistedShare(r)));
        ailment[k] = ToInt(std::max<std::int64_t>(ailment[k], strength));
        ailmentChanged[j][k] = 1;
      } else if (v < 0) {
        ailment[k] = 0;
        ailmentChanged[j][k] = -1;
      }
    }

    if (s.death > 0 && deathResist <= 33) {
      const std::int64_t product = static_cast<std::int64_t>(s.death) * deathResist;
      const std::int64_t threshold = Trunc(Sub(s.death, Mul(product, 0.03f)));
      if (RandomUpTo(99) + 1 < threshold) ailment[AilmentDeath] = 1;
    }

    for (int k = 0; k < kBuffCount; ++k) {
      const int b = s.buff[k];
      if (b > 0) {
        buff[k] = ToInt(std::min<std::int64_t>(static_cast<std::int64_t>(buff[k]) + b, kModifierMax));
        buffChanged[j][k] = 1;
      } else if (b < 0) {
        const std::int64_t guard =
            onParty ? Trunc(Mul(debuffResist, 3)) : Trunc(Mul(debuffResist, Decimal(333, 100)));
        if (guard >= RandomUpTo(100)) continue;  // resisted
        const std::int64_t lowered = b - Trunc(Mul(b, ResistedShare(debuffResist)));
        buff[k] = ToInt(std::max<std::int64_t>(buff[k] + lowered, kModifierMin));
        buffChanged[j][k] = -1;
      }
    }
  }
}

void CBattle::CollectRewards(const CEnemy& e) {
  gainedExp = ToInt(static_cast<std::int64_t>(gainedExp) + e.exp);
  gainedSkillPts = ToInt(static_cast<std::int64_t>(gainedSkillPts) + e.skillPts);
  if (e.dropItem == kNoItem) return;
  if (RandomUpTo(1024) >= e.dropChance) return;
  for (int& entry : dropItem) {
    if (entry == kNoItem) {
      entry = e.dropItem;
      return;
    }
  }
  // A fifth drop in one battle is lost.
}

void CBattle::RemoveMember(int slot) {
  party->formation[slot] = kEmptySlot;  // the character keeps its HP
  for (int& w : partyAilment[slot]) w = 0;
  for (int& w : partyBuff[slot]) w = 0;
  partyGauge[slot] = 0;
}

void CBattle::RemoveEnemy(int slot) {
  enemy[slot].reset();
  for (int& w : enemyAilment[slot]) w = 0;
  for (int& w : enemyBuff[slot]) w = 0;
  enemyGauge[slot] = 0;
}

void CBattle::ClearTargets() {
  for (int j = 0; j < kTargetSlots; ++j) {
    targeted[j] = 0;
    damage[j] = 0;
    hit[j] = 0;
    died[j] = 0;
    for (int& w : ailmentChanged[j]) w = 0;
    for (int& w : buffChanged[j]) w = 0;
  }
}

void CBattle::DeleteSpell() {
  currentSpell.reset();
}

void CBattle::StopBattleMusic() {
  StopSound(battleMusic);
  StopSound(eventMusic);
}

void CBattle::FinishAction() {
  actionStage = StageAnimate;
  actionFrame = 0;
  (actorSide == 0 ? partyGauge : enemyGauge)[actorSlot] = currentSpell->gaugeAfter;
  ClearTargets();
  DeleteSpell();
}

void CBattle::EndResultStage() {
  const bool onParty = TargetsParty();
  for (int j = 0; j < kTargetSlots; ++j) {
    if (died[j] == 0) continue;
    if (onParty) {
      RemoveMember(j);
    } else if (enemy[j] != nullptr) {
      CollectRewards(*enemy[j]);
      RemoveEnemy(j);
    }
  }
  // The end-of-battle reset clears the rest.
  if (!AnyEnemy()) {
    phase = PhaseVictory;
    DeleteSpell();
    StopBattleMusic();
  } else if (!AnyFrontOccupied()) {
    DeleteSpell();
    phase = PhaseDefeat;
  } else if (currentSpell->statusPhase == 1) {
    actionStage = StageStatus;
    actionFrame = 0;
  } else {
    phase = PhasePickActor;
    FinishAction();
  }
}

void CBattle::EndStatusStage() {
  for (int slot = 0; slot < kFrontSlots; ++slot) {
    if (partyAilment[slot][AilmentDeath] != 0) RemoveMember(slot);
  }
  for (int slot = 0; slot < kEnemySlots; ++slot) {
    if (enemy[slot] == nullptr || enemyAilment[slot][AilmentDeath] == 0) continue;
    CollectRewards(*enemy[slot]);  // without the death sound
    RemoveEnemy(slot);
  }
  if (!AnyFrontOccupied()) {
    phase = PhaseDefeat;
  } else if (!AnyEnemy()) {
    phase = PhaseVictory;
    StopBattleMusic();
  } else {
    phase = PhasePickActor;
  }
  FinishAction();
}

void CBattle::StartResultStage() {
  actionFrame = 0;
  actionStage = StageResult;
  if (currentSpell->power == 0) return;
  // A play that replaced an enemy leaves a unit in its slot; one that
  // emptied a slot leaves nothing to hit.
  for (int j = 0; j < kTargetSlots; ++j) {
    if (targeted[j] != 0 && TargetPresent(j)) ApplyHpChange(j);
  }
}

void CBattle::ResolveAction() {
  switch (actionStage) {
    case StageAnimate:
      // The spell's Play (DrawAction) ends this stage on its last frame.
      if (actionFrame == 0) {
        const int cost = currentSpell->spCost;  // SP may go below 0
        int& sp = actorSide == 0 ? Member(actorSlot).sp : enemy[actorSlot]->sp;
        sp = ToInt(static_cast<std::int64_t>(sp) - cost);
        MarkTargets();
      }
      ++actionFrame;
      break;
    case StageResult:
      // The HP changes were made as the play ended (StartResultStage).
      if (actionFrame == 0 && currentSpell->power == 0) actionStage = StageStatus;  // whatever statusPhase says
      ++actionFrame;
      if (actionStage == StageResult && actionFrame == kStatusFrames) EndResultStage();
      break;
    case StageStatus:
      ++actionFrame;
      if (actionFrame == 2) ApplyStatus();
      if (actionFrame == kStatusFrames) EndStatusStage();
      break;
    default:
      break;
  }
}

void CBattle::RunVictory() {
  if (resultFrame < 80) {
    ++resultFrame;
    return;
  }
  if (!keyInput->IsTriggered(ButtonDecide)) return;
  if (resultFrame == 80) {
    PlaySoundHandle(system->decisionSound, 1, 1);
    for (int item : dropItem) {
      if (item == kNoItem) continue;
      party->itemSeen[item] = 1;
      if (party->itemOwned[item] < kItemCountMax) ++party->itemOwned[item];
    }
    party->AddSkillPts(gainedSkillPts);
    gainedSkillPts = 0;
    // Members who died have left the formation and get the absent share.
    for (int k = 0; k < kCharaCount; ++k) {
      bool inFormation = false;
      for (int slot = 0; slot < kPartySlots; ++slot) {
        if (party->formation[slot] == k) inFormation = true;
      }
      const std::int64_t share = inFormation ? gainedExp : Trunc(Mul(gainedExp, 0.8f));
      CChara& c = *party->chara[k];
      c.exp = ToInt(std::min<std::int64_t>(c.exp + share, kExpCeiling));
    }
    gainedExp = 0;
    resultFrame = 81;
  } else if (resultFrame == 81) {
    system->transitionMode = TransitionCover;
  }
}

void CBattle::ApplyTpLoss() {
  for (int slot = 0; slot < kFrontSlots; ++slot) {
    if (!FrontOccupied(slot)) continue;
    CChara& c = Member(slot);
    const std::int64_t percent = c.maxHp > 0 ? Trunc(Mul(Div(c.hp, c.maxHp), 100)) : 100;
    int loss = 5;
    if (percent >= 100) {
      loss = 1;
    } else if (percent >= 76) {
      loss = 2;
    } else if (percent >= 51) {
      loss = 3;
    } else if (percent >= 26) {
      loss = 4;
    }
    c.tp -= loss;
    c.hp = c.maxHp;
    if (c.tp < 0) c.tp = 0;
  }
}
