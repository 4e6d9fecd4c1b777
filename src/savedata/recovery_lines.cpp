// The lines of the recovery and of the moves beside a slot
// (recovery_lines.h), each worded from what was decided: a kind, its paths
// and what the decision saw.
#include "savedata/recovery_lines.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "kit/quote.h"
#include "kit/report.h"
#include "savedata/mount_roots.h"
#include "savedata/savedata.h"
#include "savedata/slot_moves.h"
#include "savedata/switch_names.h"

namespace savedata {

namespace {

// The line of a slot not in place, for `why`, with its whole save beside
// it: the slot's folder, where one stands (`slotStands`), holds the save
// before it, or what is left of it once its removal `began`.
std::string WholeBeside(int slot, const std::string& why, const std::string& whole, bool slotStands, bool began) {
  const std::string live = kit::Named(LiveFolder(slot));
  const std::string slotHolds = began ? " what is left of the one before it" : " the one before it";
  return live + " is not in place: " + why + "; " + kit::Named(whole) + " holds the last save, whole" +
         (slotStands ? ", and " + live + slotHolds + "; they stay where they stand" : "; it stays where it stands") +
         ", and the next look at the slot tries again";
}

// What is said of a folder beside the slot whose rename crossed devices: a
// folder an overlay's lower layer holds, which no rename moves. At this
// look or any later one: no rename within one folder crosses devices
// otherwise (io::Moved).
std::string FromTheLowerLayer(const std::string& path) {
  return kit::Named(path) + " came with an overlay's lower layer, from which no folder can be moved (" +
         std::strerror(EXDEV) + ")";
}

// What is said of a folder beside the slot that is itself a mount point,
// told by a sign or by the kernel's refusal to move it: no removal enters
// one, and while it stays mounted no start removes it; `then` says what a
// start does once it is unmounted.
std::string MountPointLeft(const std::string& dir, const char* then) {
  return io::MountMetSaid({dir, true}, "no removal enters one",
                          ": it stays beside the slot, whole, and once it is unmounted a later start " +
                              std::string(then),
                          "");
}

// What is said of a folder beside the slot, under the name `now`, with the
// mount point `mount` inside (or what no sign tells from one): what is
// mounted there stays whole, and so does the folder around it.
std::string MountInsideLeft(const std::string& dir, const io::MetMount& mount, const std::string& now) {
  const std::string as = now == dir ? "" : " as " + kit::Named(now);
  return kit::Named(dir) + " cannot be removed whole: " +
         io::MountMetSaid(mount, "no removal enters one",
                          "; what is left of it stays beside the slot" + as + ", and once " +
                              kit::Named(mount.path) + " is unmounted a later start removes it",
                          "; what is left of it stays beside the slot" + as);
}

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

std::string Said(const Removal& r) {
  const std::string as = r.now == r.dir ? "" : " as " + kit::Named(r.now);
  const std::string removed = CannotBe(r.dir, "removed", r.error);
  switch (r.left) {
    case Left::Nothing: return "";
    case Left::MountPoint:
      return MountPointLeft(r.dir, r.setAside ? "looks at what is under it again" : "removes what is left under it");
    case Left::MountBelow:
      return kit::Named(r.dir) + " cannot be removed: " +
             io::MountMetSaid(r.mount, "no removal enters one",
                              "; it stays beside the slot, whole, and once " + kit::Named(r.mount.path) +
                                  " is unmounted a later start removes it",
                              "; it stays beside the slot, whole");
    case Left::BelowUnread: return removed + "; it stays beside the slot, whole, and a later start removes it";
    case Left::LowerLayer:
      return kit::Named(r.dir) + " cannot be removed: " + FromTheLowerLayer(r.dir) +
             ", and a start removes a set-aside save only under the staging name; it stays beside the slot, whole; "
             "to drop it, remove it yourself";
    case Left::NotMoved:
      return removed + (r.setAside ? "; it stays beside the slot, whole, and a later start removes it"
                                   : "; it is left beside the slot, and a later start tries again");
    case Left::Unsynced:
      return kit::Named(r.dir) + " cannot be removed: " + CannotBe(SaveFolder(), "synced", r.error) +
             "; it stays beside the slot, whole," + as + ", and a later start removes it";
    case Left::MountInside: return MountInsideLeft(r.dir, r.mount, r.now);
    case Left::NotRemoved: break;
  }
  if (r.setAside) return removed + ": what is left of it stays beside the slot" + as + ", and a later start removes it";
  return removed + "; it is left beside the slot" + as + ", and a later start removes it";
}

void ReportLeft(const Removal& removal) {
  if (const std::string said = Said(removal); !said.empty()) ReportLine(said, Repeat::Once);
}

std::string Said(int slot, const PutInPlace& put) {
  const std::string live = LiveFolder(slot);
  const auto beside = [&](const std::string& why) {
    return WholeBeside(slot, why, put.whole, put.slotStands, put.began);
  };
  const std::string notIn = CannotBe(put.whole, "moved to " + kit::Named(live), put.error);
  const std::string inPlace = kit::Named(live) + " holds the last save, whole, but ";
  switch (put.stop) {
    case PutStop::InPlace: return "";
    case PutStop::SlotMounted:
      return beside(kit::Named(live) + " is a mount point, and no removal enters one; unmount it");
    case PutStop::SlotNotMoved: return beside(CannotBe(live, "moved to " + kit::Named(put.to), put.error));
    case PutStop::WholeNotMoved: return beside(CannotBe(put.whole, "moved to " + kit::Named(put.to), put.error));
    case PutStop::SlotNotCleared:
      return beside(put.mount.path.empty()
                        ? CannotBe(live, "cleared", put.error)
                        : io::MountMetSaid(put.mount, "no removal enters one", "; unmount it",
                                           "; move it out of the slot, unmounted if it is one"));
    case PutStop::WholeNotIn: return beside(notIn);
    case PutStop::NeitherIn:
      return kit::Named(live) + " is not in place: " + notIn + ", and " +
             CannotBe(put.aside, "moved back to " + kit::Named(live), put.backError) + "; " + kit::Named(put.whole) +
             " holds the last save, whole, and " + kit::Named(put.aside) +
             " the one before it; they stay where they stand, and the next look at the slot tries again";
    case PutStop::InPlaceUnsynced:
      return inPlace + CannotBe(SaveFolder(), "synced", put.error) + "; " + kit::Named(put.aside) +
             " keeps the save before it until a later look at the slot finds " + kit::Named(live) + " on the disk";
    case PutStop::InPlaceAsideLeft: break;
  }
  return inPlace + Said(put.asideLeft);
}

void ReportPut(int slot, const PutInPlace& put) {
  if (const std::string said = Said(slot, put); !said.empty()) ReportLine(said, Repeat::Once);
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
      for (const Removal& left : settled.failed) line += "; " + Said(left);
      ReportLine(line, Repeat::Once);
      for (const std::string& path : settled.waiting) NameOnce(path);
    }
  } else {
    for (const Removal& left : settled.failed) ReportLeft(left);
    for (const std::string& path : settled.waiting) {
      if (!NameOnce(path)) continue;
      ReportLine(kit::Named(path) + " holds a save older than the one in " + kit::Named(live) + ", but " + unsynced +
                 "; it stays until a later look at the slot finds " + kit::Named(live) + " on the disk");
    }
  }
  ReportKept(slot, settled.kept, holds);
}

}  // namespace savedata
