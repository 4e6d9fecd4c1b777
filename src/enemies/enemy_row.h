// The constructor row of an enemy kind: the numbers and the picture that its
// constructor stores. Kinds keep their rows in constexpr tables, one table per
// group of kinds, each row led by its kind; a constructor, or a ladder kind's
// entry (ladder_kinds.h), finds its row by kind (RowOfKind) and hands it to
// BuildEnemy.
#pragma once

#include <climits>
#include <cstddef>
#include <span>

class CBattle;
class CEnemy;

// A field the kind's constructor leaves alone (a dash in its table): the
// base's start value stands.
inline constexpr int kNotWritten = INT_MIN;

struct EnemyRow {
  int kind;
  const char* name;
  int level;
  int hp;  // hp and maxHp
  int maxSp;
  int sp;  // kNotWritten in most kinds
  int attack;
  int defense;
  int magic;
  int spirit;
  int agility;
  int evasion;
  int resist[6];  // heat, cold, wind, nature, magic, spirit
  int poisonResist;
  int paralysisResist;
  int deathResist;  // kNotWritten in many kinds
  int debuffResist;
  int exp;
  int skillPts;
  int dropItem;
  int dropChance;
  const char* picture;
};

// A kind file's rows, listed for the pictures asked by kind (EnemyPicture).
struct EnemyRowList {
  std::span<const EnemyRow> rows;
  std::span<const EnemyRow> own = {};  // rows a constructor changes before building
};

// The row of `kind` in a table, found at compile time: a kind the table does
// not hold, or holds twice, does not compile.
template <std::size_t N>
consteval const EnemyRow& RowOfKind(const EnemyRow (&rows)[N], int kind) {
  const EnemyRow* found = nullptr;
  for (const EnemyRow& r : rows) {
    if (r.kind != kind) continue;
    if (found != nullptr) throw "the kind has two rows";
    found = &r;
  }
  if (found == nullptr) throw "the table has no row for the kind";
  return *found;
}

// Stores the row in the enemy in row order, loads and measures the picture,
// then wires the enemy to the battle and its party and clears the script
// state.
void BuildEnemy(CEnemy& e, CBattle* battle, const EnemyRow& row);

// The same for a kind whose drop chance follows the party's record of seen
// items: the enemy is wired to the battle and its party first, then the
// chance is `unseen` while the party has never seen the row's drop item and
// `seen` once it has; the row's own chance is not read.
void BuildEnemyWithSeenDrop(CEnemy& e, CBattle* battle, const EnemyRow& row, int unseen, int seen);
