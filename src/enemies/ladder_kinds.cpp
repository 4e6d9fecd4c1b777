/*
 * Finds the ladder entry of a kind and uses it to build the enemy or to run its turn. The tables
 * of the kind files are gathered once into an array indexed by kind, so a lookup is a range check
 * and one read. Building and running both go through FindLadderKind and do nothing when it returns
 * null.
 */
#include "enemies/ladder_kinds.h"

#include <array>

#include "enemies/enemy_factory.h"
#include "enemies/enemy_kinds_0_5.h"
#include "enemies/enemy_kinds_10_17.h"
#include "enemies/enemy_kinds_30_47.h"
#include "enemies/enemy_kinds_48_54.h"
#include "enemies/enemy_kinds_55_74.h"
#include "enemies/enemy_kinds_75_85.h"
#include "enemies/enemy_kinds_86_103.h"
#include "enemies/enemy_kinds_107_111.h"
#include "enemies/enemy_kinds_112_123.h"
#include "enemies/enemy_kinds_124_129.h"
#include "enemies/enemy_kinds_130_149.h"
#include "enemies/enemy_kinds_150_169.h"
#include "enemies/enemy_kinds_170_182.h"
#include "enemies/enemy_kinds_217_228.h"
#include "enemies/enemy_kinds_229_249.h"
#include "enemies/enemy_kinds_250_266.h"
#include "enemies/enemy_kinds_267_275.h"

namespace {

// Every kind file that holds ladder kinds; a test holds this list to the
// shells the headers declare.
const LadderTable* const kTables[] = {
    &enemy_kinds_0_5::kLadderTable,
    &enemy_kinds_10_17::kLadderTable,
    &enemy_kinds_30_47::kLadderTable,
    &enemy_kinds_48_54::kLadderTable,
    &enemy_kinds_55_74::kLadderTable,
    &enemy_kinds_75_85::kLadderTable,
    &enemy_kinds_86_103::kLadderTable,
    &enemy_kinds_107_111::kLadderTable,
    &enemy_kinds_112_123::kLadderTable,
    &enemy_kinds_124_129::kLadderTable,
    &enemy_kinds_130_149::kLadderTable,
    &enemy_kinds_150_169::kLadderTable,
    &enemy_kinds_170_182::kLadderTable,
    &enemy_kinds_217_228::kLadderTable,
    &enemy_kinds_229_249::kLadderTable,
    &enemy_kinds_250_266::kLadderTable,
    &enemy_kinds_267_275::kLadderTable,
};

// The entries by kind, gathered once.
const std::array<const LadderKind*, kEnemyKindCount>& Index() {
  // Filled on the first call, and only once even if threads race to it. The array keeps pointers
  // into the tables' own entries, so those must live as long as it does.
  static const std::array<const LadderKind*, kEnemyKindCount> index = [] {
    std::array<const LadderKind*, kEnemyKindCount> byKind{};
    for (const LadderTable* table : kTables) {
      for (const LadderKind& k : table->kinds) {
        // If two tables list the same kind, the one later in kTables wins.
        if (k.kind >= 0 && k.kind < kEnemyKindCount) byKind[static_cast<std::size_t>(k.kind)] = &k;
      }
    }
    return byKind;
  }();
  return index;
}

}  // namespace

const LadderKind* FindLadderKind(int kind) {
  // The check comes before the cast, because a negative kind would turn into a huge index.
  if (kind < 0 || kind >= kEnemyKindCount) return nullptr;
  return Index()[static_cast<std::size_t>(kind)];
}

void BuildLadderKind(CEnemy& e, CBattle* battle, int kind) {
  if (const LadderKind* k = FindLadderKind(kind)) BuildEnemy(e, battle, *k->row);
}

void RunLadderKind(CEnemy& e, int kind) {
  if (const LadderKind* k = FindLadderKind(kind)) RunLadder(e, k->ladder, k->rollMax);
}
