// What a load menu reads of a slot, and the recovery of every slot that
// each load starts with.
#include <string>
#include <vector>

#include "party/party.h"
#include "playerfile/player_file.h"
#include "savedata/layout.h"
#include "savedata/recovery.h"
#include "savedata/savedata.h"
#include "savedata/switch_names.h"

namespace savedata {

void RecoverSlots() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (!SlotSaveOpen(slot)) RecoverSlot(slot);
  }
}

SlotSummary ReadSlotSummary(int slot) {
  // Its own slot only: a menu reads the three summaries in turn.
  if (IsSaveSlot(slot) && !SlotSaveOpen(slot)) RecoverSlot(slot);
  SlotSummary s{true, false, 0, 0, 0, 0, 0};
  if (SlotNotInPlace(slot)) {
    s.empty = false;
    s.notNow = true;
    return s;
  }
  std::vector<std::uint8_t> b;
  const std::string path = SlotPath(slot, "A00.kzd");
  // One that cannot be read is no empty slot (the load's own check names it).
  if (IsEmptySlotHeader(ReadPlainFileHead(path.c_str(), kHeaderBytes, &b), b)) return s;
  s.empty = false;
  // The summary is taken from the header that the check read whole, never
  // from the look above: the file may have changed between the two reads.
  switch (CheckSlot(slot, &b)) {
    case SlotCheck::Loads:
      break;
    case SlotCheck::Damaged:
      s.damaged = true;
      return s;
    case SlotCheck::NotNow:
      s.notNow = true;
      return s;
  }
  s.floor = Get2(&b[66]);
  s.chara = Get2(&b[kShownCharaOffset]);
  s.level = Get2(&b[70]);
  s.battles = Get4(&b[72]);
  s.seconds = Get4(&b[76]);
  return s;
}

}  // namespace savedata
