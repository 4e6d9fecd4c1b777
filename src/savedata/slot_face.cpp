/*
 * Turns a slot's summary, or the result of a failed load, into the face a load menu shows, and
 * that face into its text and whether it may be chosen.
 */
#include "party/party.h"
#include "savedata/savedata.h"

namespace savedata {

SlotFace FaceOf(const SlotSummary& summary) {
  if (summary.empty) return SlotFace::Empty;
  // Tested before damage, so a summary with both flags set shows as NotNow.
  if (summary.notNow) return SlotFace::NotNow;
  if (summary.damaged) return SlotFace::Damaged;
  return SlotFace::Game;
}

SlotFace FaceAfterFailedLoad(LoadResult loaded) {
  return loaded == LoadResult::SlotDamaged ? SlotFace::Damaged : SlotFace::NotLoaded;
}

// NotNow shares its text with NotLoaded but cannot be chosen.
bool HoldsGame(SlotFace face) { return face == SlotFace::Game || face == SlotFace::NotLoaded; }

const char* SlotFaceText(SlotFace face) {
  switch (face) {
    case SlotFace::Empty:
      return "ＮＯ　ＤＡＴＡ";
    case SlotFace::Damaged:
      return "データが壊れているため読み込めません";
    case SlotFace::NotNow:
    case SlotFace::NotLoaded:
      return "現在このデータを読み込めません";
    case SlotFace::Game:
      break;
  }
  return nullptr;
}

}  // namespace savedata
