// A party raised for a play-through as a player raises one: each level's EXP
// earned, the level bought at the town's shrine (the level's own growth) and
// its bonus point spread on the shrine's rows.
#pragma once

#include <algorithm>
#include <iterator>
#include <span>

#include "party/party.h"
#include "shell/system.h"
#include "town/town.h"

namespace raise_party {

// The rows of the shrine's bonus screen, in its order.
enum BonusRow : int {
  RowHp,
  RowSp,
  RowAttack,
  RowDefense,
  RowMagic,
  RowSpirit,
  RowAgility,
  RowEvasion,
  RowHeat,
  RowCold,
  RowWind,
  RowNature,
  RowMagicResist,
  RowSpiritResist,
  kBonusRows
};

// A fighter's points: attack, defence and HP in turn.
inline constexpr BonusRow kFighter[] = {RowAttack, RowDefense, RowHp};

// Character k raised to `level` one level at a time, as the shrine sells
// them: the level's EXP earned, the level bought (the growth of the level),
// and its one bonus point put on the rows of `spread` in turn, from the
// first. The town's screen state is left as it stood.
inline void RaiseChara(CTown& town, int k, int level, std::span<const BonusRow> spread = kFighter) {
  CParty& party = *town.party;
  int* work = town.system->work;
  int rows[kBonusRows];
  std::copy(work, work + kBonusRows, rows);
  const int page = town.levelUpPage, cursor = town.levelUpCursor;
  town.levelUpPage = k / kGridBoxes;
  town.levelUpCursor = k % kGridBoxes;
  for (int i = 0; party.Chara(k).level < level; ++i) {
    party.AddExp(k, party.NextLevelExp(k));
    party.CopyToScratch(k);
    party.LevelUp(k);
    std::fill(work, work + kBonusRows, 0);
    work[spread[i % spread.size()]] = 1;
    town.ApplyBonusPoints(1);
    party.Chara(k).Recalculate(0);
  }
  std::copy(std::begin(rows), std::end(rows), work);
  town.levelUpPage = page;
  town.levelUpCursor = cursor;
}

// Every joined character raised to `level` (RaiseChara).
inline void RaiseParty(CTown& town, int level, std::span<const BonusRow> spread = kFighter) {
  for (int k = 0; k < kCharaCount; ++k) {
    if (town.party->joined[k] == 1) RaiseChara(town, k, level, spread);
  }
}

}  // namespace raise_party
