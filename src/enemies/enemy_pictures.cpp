// The picture of an enemy kind without making the enemy: a battle's possible
// enemies are read and decoded while the swirl before it runs, before its
// formation is rolled.
#include <array>

#include "enemies/enemy_factory.h"
#include "enemies/enemy_row.h"
#include "enemies/enemy_kinds_0_5.h"
#include "enemies/enemy_kinds_6_9.h"
#include "enemies/enemy_kinds_10_17.h"
#include "enemies/enemy_kinds_18_29.h"
#include "enemies/enemy_kinds_30_47.h"
#include "enemies/enemy_kinds_48_54.h"
#include "enemies/enemy_kinds_55_74.h"
#include "enemies/enemy_kinds_75_85.h"
#include "enemies/enemy_kinds_86_103.h"
#include "enemies/enemy_kinds_104_106.h"
#include "enemies/enemy_kinds_107_111.h"
#include "enemies/enemy_kinds_112_123.h"
#include "enemies/enemy_kinds_124_129.h"
#include "enemies/enemy_kinds_130_149.h"
#include "enemies/enemy_kinds_150_169.h"
#include "enemies/enemy_kinds_170_182.h"
#include "enemies/enemy_kinds_183_199.h"
#include "enemies/enemy_kinds_200_208.h"
#include "enemies/enemy_kinds_209_210.h"
#include "enemies/enemy_kinds_211_212.h"
#include "enemies/enemy_kinds_213_216.h"
#include "enemies/enemy_kinds_217_228.h"
#include "enemies/enemy_kinds_229_249.h"
#include "enemies/enemy_kinds_250_266.h"
#include "enemies/enemy_kinds_267_275.h"
#include "enemies/enemy_kinds_276_283.h"
#include "enemies/enemy_kinds_284_299.h"
#include "enemies/enemy_kinds_300_309.h"
#include "enemies/enemy_kinds_310_312.h"

namespace {

// Holds addresses, which are constants, so building this table does not depend on the order in
// which other files initialize. A kind whose list is not named here has no picture in the index.
const EnemyRowList* const kRowLists[] = {
    &enemy_kinds_0_5::kRowList,
    &enemy_kinds_6_9::kRowList,
    &enemy_kinds_10_17::kRowList,
    &enemy_kinds_18_29::kRowList,
    &enemy_kinds_30_47::kRowList,
    &enemy_kinds_48_54::kRowList,
    &enemy_kinds_55_74::kRowList,
    &enemy_kinds_75_85::kRowList,
    &enemy_kinds_86_103::kRowList,
    &enemy_kinds_104_106::kRowList,
    &enemy_kinds_107_111::kRowList,
    &enemy_kinds_112_123::kRowList,
    &enemy_kinds_124_129::kRowList,
    &enemy_kinds_130_149::kRowList,
    &enemy_kinds_150_169::kRowList,
    &enemy_kinds_170_182::kRowList,
    &enemy_kinds_183_199::kRowList,
    &enemy_kinds_200_208::kRowList,
    &enemy_kinds_209_210::kRowList,
    &enemy_kinds_211_212::kRowList,
    &enemy_kinds_213_216::kRowList,
    &enemy_kinds_217_228::kRowList,
    &enemy_kinds_229_249::kRowList,
    &enemy_kinds_250_266::kRowList,
    &enemy_kinds_267_275::kRowList,
    &enemy_kinds_276_283::kRowList,
    &enemy_kinds_284_299::kRowList,
    &enemy_kinds_300_309::kRowList,
    &enemy_kinds_310_312::kRowList,
};

// The pictures by kind, gathered once.
const std::array<const char*, kEnemyKindCount>& PictureIndex() {
  // The lambda runs on the first call only; the language makes that safe even if two threads
  // arrive together. Later calls just read the finished array.
  static const std::array<const char*, kEnemyKindCount> index = [] {
    // The empty braces set every entry to null, so a kind without a row stays null rather than
    // holding garbage.
    std::array<const char*, kEnemyKindCount> byKind{};
    for (const EnemyRowList* list : kRowLists) {
      // Both spans of a list are walked, rows first, so a kind found in both keeps the picture
      // from own.
      for (std::span<const EnemyRow> rows : {list->rows, list->own}) {
        for (const EnemyRow& r : rows) {
          // The kind is used directly as the index, so the range check must come before the write;
          // a row outside it is skipped. Only the pointer is stored, so the picture text has to
          // outlive the index, as string literals do.
          if (r.kind >= 0 && r.kind < kEnemyKindCount) byKind[static_cast<std::size_t>(r.kind)] = r.picture;
        }
      }
    }
    return byKind;
  }();
  return index;
}

}  // namespace

// Returns null both for a kind out of range and for one without a row, so callers must test the
// result before using it as a path. The range check comes first because operator[] on the array
// checks nothing.
const char* EnemyPicture(int kind) {
  if (kind < 0 || kind >= kEnemyKindCount) return nullptr;
  return PictureIndex()[static_cast<std::size_t>(kind)];
}
