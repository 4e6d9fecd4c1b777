/*
 * Copies a constant row into an enemy, loads and measures its picture, and ties it to its battle
 * and party. BuildEnemyWithSeenDrop settles the drop chance in a local copy of the row first, then
 * goes through BuildEnemy like any other kind.
 */
#include "enemies/enemy_row.h"

#include "battle/battle.h"
#include "battle/enemy.h"
#include "kit/kit.h"
#include "party/party.h"

namespace {

void Store(int& field, int value) {
  // Only sp and deathResist come through here; kNotWritten in another field of a row would be
  // stored as an ordinary number.
  if (value != kNotWritten) field = value;
}

}  // namespace

void BuildEnemy(CEnemy& e, CBattle* battle, const EnemyRow& row) {
  e.name = row.name;
  e.level = row.level;
  e.maxHp = row.hp;
  e.hp = row.hp;
  e.maxSp = row.maxSp;
  Store(e.sp, row.sp);
  e.attack = row.attack;
  e.defense = row.defense;
  e.magic = row.magic;
  e.spirit = row.spirit;
  e.agility = row.agility;
  e.evasion = row.evasion;
  for (int i = 0; i < 6; ++i) e.resist[i] = row.resist[i];
  e.poisonResist = row.poisonResist;
  e.paralysisResist = row.paralysisResist;
  Store(e.deathResist, row.deathResist);
  e.debuffResist = row.debuffResist;
  e.exp = row.exp;
  e.skillPts = row.skillPts;
  e.dropItem = row.dropItem;
  e.dropChance = row.dropChance;
  e.picture = row.picture;
  e.image = LoadImageFile(row.picture, 0);
  GetImageSize(e.image, &e.width, &e.height);
  e.battle = battle;
  e.party = battle->party;
  for (int& w : e.work) w = 0;
}

void BuildEnemyWithSeenDrop(CEnemy& e, CBattle* battle, const EnemyRow& row, int unseen, int seen) {
  e.battle = battle;
  e.party = battle->party;
  // The range test guards the itemSeen index, so a dropItem below 0 or from kItemCount up takes
  // the unseen chance.
  const bool known = row.dropItem >= 0 && row.dropItem < kItemCount && e.party->itemSeen[row.dropItem] != 0;
  EnemyRow chosen = row;
  chosen.dropChance = known ? seen : unseen;
  BuildEnemy(e, battle, chosen);
}
