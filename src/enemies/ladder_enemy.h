// The kinds whose whole action script is one ladder of the shared script
// (enemy_actions.h). Such a kind is a row of its file's ladder table
// (ladder_kinds.h), and one class template builds and runs any of them from
// that row. The kind keeps its own class, CEnemyN, as a shell that adds
// nothing to the template:
//
//     class CEnemy130 final : public LadderEnemy<130> { using LadderEnemy::LadderEnemy; };
//
// A kind with steps of its own stays a class with its own constructor and
// ChooseAction.
#pragma once

#include "battle/enemy.h"

// The ladder kinds of one kind file, which the file's header declares and
// its .cpp defines (ladder_kinds.h).
struct LadderTable;

// Stores the kind's row as BuildEnemy does. A kind that no ladder table lists
// keeps the base's values.
void BuildLadderKind(CEnemy& e, CBattle* battle, int kind);
// Runs the kind's ladder until it casts; a kind that no ladder table lists
// chooses nothing, as the base does.
void RunLadderKind(CEnemy& e, int kind);

template <int Kind>
class LadderEnemy : public CEnemy {
 public:
  static constexpr int kKind = Kind;
  explicit LadderEnemy(CBattle* battle) { BuildLadderKind(*this, battle, Kind); }
  void ChooseAction() override { RunLadderKind(*this, Kind); }
};
