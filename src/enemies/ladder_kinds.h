// The ladder tables: each kind file lists its ladder kinds (ladder_enemy.h)
// beside its rows, one entry a kind naming the kind's shell class, its
// ladder and, for the six-way roll, the roll's top:
//
//     constexpr LadderKind kLadderKinds[] = {
//         LadderKindOf<CEnemy130>(kRows, kKind130),
//         LadderKindOf<CEnemy148>(kRows, kKind148, kSixWay),
//     };
//     constexpr LadderTable kLadderTable = {kLadderKinds};
//
// The file's header declares the table (`extern const LadderTable
// kLadderTable;` in the file's namespace) and ladder_kinds.cpp lists it; the
// factory then builds the kinds from it.
#pragma once

#include <cstddef>
#include <span>

#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_enemy.h"

struct LadderKind {
  int kind;
  const EnemyRow* row;
  Ladder ladder;
  int rollMax;  // the action roll's top: 99, or 5 for the six-way roll
  CEnemy* (*make)(CBattle* battle);  // a new enemy of the kind's shell class, for NewEnemy to own
};

struct LadderTable {
  std::span<const LadderKind> kinds;
};

// A plain pointer, so that the kind files need not parse <memory> (which
// costs about what a kind file's own compile does); NewEnemy puts it into
// its owner at once.
template <class Shell>
CEnemy* NewLadderEnemy(CBattle* battle) {
  return new Shell(battle);
}

// The entry of the kind of `Shell`, with its row found at compile time in the
// file's rows: a kind without its row does not compile.
template <class Shell, std::size_t N>
consteval LadderKind LadderKindOf(const EnemyRow (&rows)[N], Ladder ladder, int rollMax = 99) {
  return {Shell::kKind, &RowOfKind(rows, Shell::kKind), ladder, rollMax, &NewLadderEnemy<Shell>};
}

// The entry of a kind in the ladder tables, or null for a kind with a class
// of its own (or none).
const LadderKind* FindLadderKind(int kind);
