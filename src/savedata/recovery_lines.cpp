// The lines of the recovery (recovery_lines.h), each worded from what the
// recovery decided: a kind and its paths.
#include "savedata/recovery_lines.h"

#include <string>
#include <vector>

#include "kit/quote.h"
#include "kit/report.h"
#include "savedata/slot_moves.h"
#include "savedata/switch_names.h"

namespace savedata {

namespace {

// What the save held back holds, for its line.
std::string Holds(const HeldBack& held) {
  const std::string path = kit::Named(held.path);
  if (held.whole) return path + " holds the last save, whole";
  if (held.before.empty()) return path + " holds the save set aside last";
  return path + " holds the last save and " + kit::Named(held.before) +
         " the one before it; keep both, as the last alone would be taken for a cut save and removed";
}

// Why no rename can put a save that is a mount point, or one an overlay's
// lower layer holds, in the slot's place, and what the player can do: empty
// for a save held back at this look only.
std::string OnlyThePlayerCan(int slot, const HeldBack& held) {
  const std::string live = kit::Named(LiveFolder(slot));
  if (held.by == HeldBackBy::MountPoint && held.slotStands) {
    // Its move was to a name of its own: the slot goes away first.
    return kit::Named(held.path) + " is a mount point, which no rename moves; to put it in the slot's place, move " +
           live + " away, then unmount it and keep its files in a folder of that name, or mount it at " + live +
           " instead";
  }
  if (held.by == HeldBackBy::MountPoint) {
    return kit::Named(held.path) + " is a mount point, which cannot be moved to " + live +
           "; to put it in the slot's place, unmount it and keep its files in a folder of that name, or mount it at " +
           live + " instead";
  }
  if (held.by != HeldBackBy::LowerLayer) return "";
  // Move away the slot, where one stands (it holds an older save), copy
  // the save in its place, then remove it and a pair's old half, which a
  // start cannot remove either.
  return FromTheLowerLayer(held.path) + "; to put it in the slot's place, " +
         (held.slotStands ? "move " + live + " away, " : "") + "copy it to " + live +
         " and then remove it" + (held.before.empty() ? "" : " and " + kit::Named(held.before));
}

// What a kept save holds, in words.
const char* Said(KeptAs as) {
  switch (as) {
    case KeptAs::Cleared: return "a save whose slot was being cleared for it";
    case KeptAs::OlderCleared: return "an older save whose slot was being cleared for it";
    case KeptAs::NotPutIn: return "a save never put in place";
    case KeptAs::OlderNotPutIn: return "a save an older build never put in place, or a copy of yours";
    case KeptAs::OlderAside: return "a save an older build set aside, or a copy of yours";
    case KeptAs::SetAside: break;
  }
  return "a save set aside by a switch";
}

// What the clock says of a kept save against another, which may be the
// newer all the same: nothing where the kept one is the later.
std::string Said(const ByTheClock& by) {
  const std::string other = kit::Named(by.against);
  switch (by.clock) {
    case Clock::Later: return "";
    case Clock::Earlier: return ", written before the save in " + other + " by the clock";
    case Clock::Same:
      return ", written at the same time as the save in " + other + " by the clock, which cannot tell which is newer";
    case Clock::Untold: break;
  }
  return ", but which of it and the save in " + other + " is newer cannot be told: " +
         CannotBe(by.against + "/A00.kzd", "read", by.error);
}

std::string QuotedList(const std::vector<std::string>& paths) {
  std::string list;
  for (const std::string& path : paths) list += (list.empty() ? "" : ", ") + kit::Named(path);
  return list;
}

// What a kept save holds, and what the player can do with it, beside what
// the slot `holds` (what stands at its name that holds no game, an empty
// slot or a link that leads nowhere, is moved away all the same). Only a
// pair's new half is to be played: its old half alone in the slot's place
// would leave the new one a lone staging folder, removed as a leftover. A
// save with a file that cannot be read may be the newest: how to keep it
// comes first.
std::string KeptLine(const std::string& live, const Kept& k, SlotHolds holds) {
  const std::string slot = kit::Named(live);
  const std::string path = kit::Named(k.path);
  const bool two = k.fault.empty() && !k.before.empty();
  std::string line = path + " holds " + Said(k.as) + Said(k.clock);
  if (!k.fault.empty()) line += ", but " + k.fault;
  if (two) line += ", and " + kit::Named(k.before) + " the one before it";
  if (holds == SlotHolds::Save) {
    line += "; " + slot + " holds another, and " + (two ? "they stay where they stand" : "it stays where it stands");
  } else {
    line += "; no save stands in " + slot;
  }
  if (k.fault.empty()) {
    line += std::string(two ? "; to play the newer, " : "; to play it, ") +
            (holds != SlotHolds::Nothing ? "move " + slot + " away and " : "") + "rename " + path + " to " + slot;
  } else if (!k.unreadable.empty()) {
    line += "; to keep it, make " + kit::Named(k.unreadable) + " readable and start the game again";
  }
  return line + (two ? "; to drop them, remove both" : "; to drop it, remove it");
}

}  // namespace

std::string ReportHeldBack(int slot, const HeldBack& held) {
  const std::string live = kit::Named(LiveFolder(slot));
  // No rename moves it, at this look or any later one: until the player
  // does, everything stays.
  if (const std::string cannot = OnlyThePlayerCan(slot, held); !cannot.empty()) {
    ReportLine(live + " is not in place: " + Holds(held) + "; " + cannot +
                   "; until then everything stays where it stands, and saves into the slot are refused",
               Repeat::Once);
    return cannot;
  }
  if (held.by == HeldBackBy::Unreadable) {
    ReportLine(held.fault + "; nothing beside " + live +
                   " goes in its place at this look, and the next look at the slot tries again",
               Repeat::Once);
  } else {
    const std::string why = CannotBe(held.path, "moved to " + kit::Named(held.to), held.error);
    ReportLine(held.whole ? WholeBeside(slot, why, held.path, held.slotStands, false)
                          : live + " is not in place: " + why + "; " + Holds(held) +
                                "; they stay where they stand, and the next look at the slot tries again",
               Repeat::Once);
  }
  return LeftBesideReason();
}

std::string ReportUnlisted(int slot, int error, bool slotStands) {
  const std::string why = CannotBe(SaveFolder(), "listed", error);
  ReportLine(why + "; whatever a cut save left beside the slots stays as it is", Repeat::Once);
  // Without a slot, its save may stand beside it: a save would take its place.
  if (slotStands) return "";
  return why + ", and a save of it may stand beside it; the next look at the slot lists it again";
}

std::string LeftBesideReason() {
  return "its save stands beside it, not in place, and the next look at the slot tries again to put it back";
}

void ReportKept(int slot, const std::vector<Kept>& kept, SlotHolds holds) {
  for (const Kept& k : kept) {
    if (NameOnce(k.path)) ReportLine(KeptLine(LiveFolder(slot), k, holds));
  }
}

// A restore in one line, then each kept save in a line of its own, once a
// start. A switch's own pair put back, its old half gone, is said by
// nothing.
void ReportSettled(int slot, const Restored& restored, const Settled& settled, int syncError, SlotHolds holds) {
  const std::string live = LiveFolder(slot);
  const std::string unsynced = syncError == 0 ? "" : CannotBe(SaveFolder(), "synced", syncError);
  if (!restored.from.empty()) {
    const bool routine = settled.kept.empty() && settled.waiting.empty() && settled.failed.empty() &&
                         unsynced.empty() && !restored.putBack.empty() && settled.removed.size() == 1 &&
                         settled.removed[0] == restored.putBack;
    if (!routine) {
      std::string line =
          kit::Named(live) + " is back from " + kit::Named(restored.from) + ", the save written last";
      if (!unsynced.empty()) line += ", but " + unsynced;
      if (!settled.waiting.empty()) {
        line += "; until a later look at the slot finds it on the disk, the saves before it stay where they stand: " +
                QuotedList(settled.waiting);
      }
      if (!settled.removed.empty()) line += "; older saves removed: " + QuotedList(settled.removed);
      for (const std::string& why : settled.failed) line += "; " + why;
      ReportLine(line, Repeat::Once);
      for (const std::string& path : settled.waiting) NameOnce(path);
    }
  } else {
    for (const std::string& why : settled.failed) ReportLine(why, Repeat::Once);
    for (const std::string& path : settled.waiting) {
      if (!NameOnce(path)) continue;
      ReportLine(kit::Named(path) + " holds a save older than the one in " + kit::Named(live) + ", but " + unsynced +
                 "; it stays until a later look at the slot finds " + kit::Named(live) + " on the disk");
    }
  }
  ReportKept(slot, settled.kept, holds);
}

}  // namespace savedata
