/*
 * Applies a spell's changes to the battle's slots, enemies and characters. Functions that take a
 * slot check it against the array they index and change nothing when it is out of range. Each
 * enemy is owned by its slot, and the two placing functions move a newly built one in. Party
 * members are reached through the formation, which holds indexes into the character table. Changes
 * take effect at once, and nothing here records the old values.
 */
#include "spells/battle_changes.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "enemies/enemy_factory.h"
#include "kit/kit.h"
#include "party/party.h"

namespace change {

namespace {

bool EnemySlot(int slot) { return slot >= 0 && slot < kEnemySlots; }

// Goes from party slot to formation index to character; a missing party, a bad slot or an index
// outside the character table gives null.
CChara* MemberIn(const CBattle& b, int partySlot) {
  if (b.party == nullptr || partySlot < 0 || partySlot >= kPartySlots) return nullptr;
  const int k = b.party->formation[partySlot];
  return k >= 0 && k < kCharaCount ? b.party->chara[k] : nullptr;
}

}  // namespace

CEnemy* EnemyIn(const CBattle& b, int slot) { return EnemySlot(slot) ? b.enemy[slot].get() : nullptr; }

bool Summon(CBattle& b, int slot, int kind, ScreenPos at, int gauge) {
  if (!EnemySlot(slot) || b.enemy[slot] != nullptr) return false;
  b.enemyPos[slot] = at;
  auto e = NewEnemy(kind, &b);
  if (e == nullptr) return false;
  b.enemy[slot] = std::move(e);
  // The gauge is written only once the enemy stands, so a failed summon leaves the slot's old
  // value.
  if (gauge != kKeepGauge) b.enemyGauge[slot] = gauge;
  return true;
}

bool Replace(CBattle& b, int slot, int kind, ScreenPos at) {
  if (!EnemySlot(slot)) return false;
  // The new enemy is built first so that a kind without a class leaves the
  // old one standing instead of an empty slot.
  auto e = NewEnemy(kind, &b);
  if (e == nullptr) return false;
  b.enemy[slot] = std::move(e);
  // The slot's gauge and modifiers are not reset here, unlike its position.
  b.enemyPos[slot] = at;
  return true;
}

// Only the image handle changes. e.picture keeps its file name, so TakeFormPicture can find the
// first form's suffix again at a later form change.
void SwapPicture(CEnemy& e, const char* path) {
  ReleaseImage(e.image, 0);
  e.image = LoadImageFile(path, 0);
}

void TakeFormPicture(CEnemy& e, const char* firstSuffix, const char* formSuffix) {
  const std::string_view own = e.picture != nullptr ? e.picture : "";
  const std::string_view first = firstSuffix;
  std::string path;
  // The size test must come before the subtraction, which would wrap around for a name shorter
  // than the suffix.
  if (!own.empty() && own.size() >= first.size() && own.substr(own.size() - first.size()) == first) {
    path = own.substr(0, own.size() - first.size());
  } else {
    path = std::string("img/Enemy_BOSS_") + (e.name != nullptr ? e.name : "");
  }
  path += formSuffix;
  SwapPicture(e, path.c_str());
}

void SetResists(CEnemy& e, const int (&resist)[kResists]) {
  for (int i = 0; i < kResists; ++i) e.resist[i] = resist[i];
}

void SetPartyGauge(CBattle& b, int slot, int value) {
  if (slot >= 0 && slot < kPartySlots) b.partyGauge[slot] = value;
}

void SetEnemyGauge(CBattle& b, int slot, int value) {
  if (EnemySlot(slot)) b.enemyGauge[slot] = value;
}

void LowerEnemyGauge(CBattle& b, int slot, int amount) {
  if (EnemySlot(slot)) b.enemyGauge[slot] = std::max(0, b.enemyGauge[slot] - amount);
}

void HalveFrontGauges(CBattle& b) {
  for (int s = 0; s < kFrontSlots; ++s)
    if (b.party->formation[s] != kEmptySlot) b.partyGauge[s] /= 2;
}

void LiftLoweredStats(CBattle& b, int slot) {
  if (!EnemySlot(slot)) return;
  for (int i = BuffAttack; i <= BuffEvasion; ++i)
    if (b.enemyBuff[slot][i] < 0) b.enemyBuff[slot][i] = 0;
}

void RaiseEnemyBuff(CBattle& b, int slot, int buff, int delta, int cap) {
  if (!EnemySlot(slot) || buff < 0 || buff >= kBuffCount) return;
  int& v = b.enemyBuff[slot][buff];
  v += delta;
  // A value already above the cap is pulled down to it: 12 raised by 1 with cap 10 ends at 10.
  if (v > cap) v = cap;
}

void LowerEnemyBuff(CBattle& b, int slot, int buff, int delta, int floor) {
  if (!EnemySlot(slot) || buff < 0 || buff >= kBuffCount) return;
  int& v = b.enemyBuff[slot][buff];
  v -= delta;
  if (v < floor) v = floor;
}

void HealEnemies(CBattle& b, int amount) {
  for (const auto& e : b.enemy) {
    if (e == nullptr) continue;
    e->hp += amount;
    if (e->hp > e->maxHp) e->hp = e->maxHp;
  }
}

void SetEnemyBuff(CBattle& b, int slot, int buff, int value) {
  if (EnemySlot(slot) && buff >= 0 && buff < kBuffCount) b.enemyBuff[slot][buff] = value;
}

void EmptyFormationSp(CBattle& b) {
  for (int s = 0; s < kPartySlots; ++s)
    if (CChara* c = MemberIn(b, s)) c->sp = 0;
}

void TakeFrontTp(CBattle& b, int slot, int amount) {
  if (slot < 0 || slot >= kFrontSlots) return;
  CChara* c = MemberIn(b, slot);
  if (c == nullptr) return;
  c->tp -= amount;
  if (c->tp < 0) c->tp = 0;
}

}  // namespace change
