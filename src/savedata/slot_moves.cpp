// The moves and removals of folders beside a slot (slot_moves.h): each
// folder proved no mount point by a sign or by the move that uses it, and
// what stays said.
#include "savedata/slot_moves.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "kit/quote.h"
#include "kit/report.h"
#include "savedata/file_io.h"
#include "savedata/mount_roots.h"
#include "savedata/savedata.h"
#include "savedata/switch_names.h"

namespace savedata {

namespace {

// What is said of a leftover that is itself a mount point, told by a sign
// or by the kernel's refusal to move it: no removal enters one, and while
// it stays mounted no start removes it; `then` says what a start does once
// it is unmounted.
std::string MountPointLeft(const std::string& dir, const char* then) {
  return io::MountMetSaid({dir, true}, "no removal enters one",
                          ": it stays beside the slot, whole, and once it is unmounted a later start " +
                              std::string(then),
                          "");
}

// What is said of a leftover, under the name `now`, with the mount point
// `mount` inside (or what no sign tells from one): what is mounted there
// stays whole, and so does the leftover around it.
std::string MountInsideLeft(const std::string& dir, const io::MetMount& mount, const std::string& now) {
  const std::string as = now == dir ? "" : " as " + kit::Named(now);
  return kit::Named(dir) + " cannot be removed whole: " +
         io::MountMetSaid(mount, "no removal enters one",
                          "; what is left of it stays beside the slot" + as + ", and once " +
                              kit::Named(mount.path) + " is unmounted a later start removes it",
                          "; what is left of it stays beside the slot" + as);
}

// What keeps the folder `dir` beside the slot from being moved to be
// removed, said; empty for nothing: a mount point there that a sign tells
// (`then`: what a start does once it is unmounted), or one below it, or a
// folder below it that no sign tells from one, which would move with it,
// away from where the player mounted it, and stop the removal there.
std::string NotToMove(const std::string& dir, const char* then) {
  if (io::MountRoot(dir) == 1) return MountPointLeft(dir, then);
  io::MetMount mount;
  if (!io::MountBelow(dir, &mount)) {
    const int error = errno;
    return CannotBe(dir, "removed", error) + "; it stays beside the slot, whole, and a later start removes it";
  }
  if (mount.path.empty()) return "";
  return kit::Named(dir) + " cannot be removed: " +
         io::MountMetSaid(mount, "no removal enters one",
                          "; it stays beside the slot, whole, and once " + kit::Named(mount.path) +
                              " is unmounted a later start removes it",
                          "; it stays beside the slot, whole");
}

}  // namespace

std::string FreeName(int slot, SwitchHalf half) {
  const std::string own = "." + std::to_string(::getpid());
  std::string name;
  for (int n = 0; n < kMostTries; ++n) {
    name = SwitchFolder(slot, half, n == 0 ? own : own + "-" + std::to_string(n));
    if (!io::Stands(name)) break;
  }
  return name;
}

std::string WholeBeside(int slot, const std::string& why, const std::string& whole, bool slotStands, bool began) {
  const std::string live = kit::Named(LiveFolder(slot));
  const std::string slotHolds = began ? " what is left of the one before it" : " the one before it";
  return live + " is not in place: " + why + "; " + kit::Named(whole) + " holds the last save, whole" +
         (slotStands ? ", and " + live + slotHolds + "; they stay where they stand" : "; it stays where it stands") +
         ", and the next look at the slot tries again";
}

// At this look or any later one: no rename in a save folder crosses
// devices otherwise.
std::string FromTheLowerLayer(const std::string& path) {
  return kit::Named(path) + " came with an overlay's lower layer, from which no folder can be moved (" +
         std::strerror(EXDEV) + ")";
}

// Removes the set-aside save `old`: empty once it is gone, else what is said
// of it. Under the staging name `stage` first: a set-aside folder beside the
// slot may be a save that never came back (kept), a staging folder never is
// (removed), so a removal cut halfway is never taken for a save. What is
// left is named as the save it was and by the name that holds it now:
// after a restore, `stage` named the save that came back a moment before.
std::string DiscardSetAside(const std::string& old, const std::string& stage) {
  // Moved, it would be removed under a name that no longer says what it
  // holds; and a mount point cannot be moved. Where no sign tells whether
  // it is one, the move below does.
  constexpr const char* kThen = "looks at what is under it again";
  if (std::string why = NotToMove(old, kThen); !why.empty()) return why;
  const io::Moved moved = io::MoveBeside(old, io::NameOf(stage));
  if (!moved.done()) {
    const int error = moved.error();
    if (error == EBUSY) return MountPointLeft(old, kThen);
    if (error == EXDEV) {
      return kit::Named(old) + " cannot be removed: " + FromTheLowerLayer(old) +
             ", and a start removes a set-aside save only under the staging name; it stays beside the slot, whole; "
             "to drop it, remove it yourself";
    }
    return CannotBe(old, "removed", error) + "; it stays beside the slot, whole, and a later start removes it";
  }
  // The rename on the disk before anything in the folder goes: where nothing
  // else orders the writes (FAT, exFAT), a power cut could keep the removals
  // and lose the rename, and a half-emptied folder under its set-aside name
  // would be offered as a save.
  if (!io::SyncDir(SaveFolder())) {
    const int error = errno;
    return kit::Named(old) + " cannot be removed: " + CannotBe(SaveFolder(), "synced", error) +
           "; it stays beside the slot, whole, as " + kit::Named(stage) + ", and a later start removes it";
  }
  io::MetMount mount;
  if (io::RemoveFolder(moved, &mount)) return "";
  const int error = errno;
  if (!mount.path.empty()) return MountInsideLeft(old, mount, stage);
  return CannotBe(old, "removed", error) + ": what is left of it stays beside the slot as " + kit::Named(stage) +
         ", and a later start removes it";
}

std::string LeftoverLeft(const std::string& dir, int error, const io::MetMount& mount, const std::string& now) {
  if (mount.path == now) return MountPointLeft(now, "removes what is left under it");
  if (!mount.path.empty()) return MountInsideLeft(dir, mount, now);
  const std::string as = now == dir ? "" : " as " + kit::Named(now);
  return CannotBe(dir, "removed", error) + "; it is left beside the slot" + as + ", and a later start removes it";
}

void RemoveLeftover(int slot, const std::string& dir) {
  // Where no sign tells whether it is a mount point, its move tells, and it
  // is removed under the name it was moved to. One an overlay's lower
  // layer holds moves nowhere (EXDEV), which the kernel answers only once
  // it found no mount point there: it is removed where it stands.
  io::MetMount mount;
  if (io::MountRoot(dir) != io::kMountUntold) {
    if (io::RemoveFolder(dir, &mount)) return;
    ReportLine(LeftoverLeft(dir, errno, mount, dir), Repeat::Once);
    return;
  }
  constexpr const char* kThen = "removes what is left under it";
  if (std::string why = NotToMove(dir, kThen); !why.empty()) {
    ReportLine(why, Repeat::Once);
    return;
  }
  const io::Moved moved = io::MoveBeside(dir, io::NameOf(FreeName(slot, SwitchHalf::New)));
  if (moved.error() == EBUSY) {
    ReportLine(MountPointLeft(dir, kThen), Repeat::Once);
  } else if (!moved.provesNoMount()) {
    ReportLine(CannotBe(dir, "removed", moved.error()) + "; it is left beside the slot, and a later start tries again",
               Repeat::Once);
  } else if (!io::RemoveFolder(moved, &mount)) {
    ReportLine(LeftoverLeft(dir, errno, mount, moved.at()), Repeat::Once);
  }
}

PutInPlace PutWholeInPlace(int slot, const std::string& given, bool moved) {
  const std::string live = LiveFolder(slot);
  std::string whole = given;
  std::string aside;
  bool slotStands = io::Stands(live);
  if (slotStands) {
    // The slot is moved aside, the whole save in its place, and the slot
    // set aside goes once that is on the disk: a kill between leaves both
    // beside the slot, which the next look settles. The kernel moves no
    // mount point (EBUSY), which tells one where no sign does.
    const std::string to = FreeName(slot, SwitchHalf::Old);
    const io::Moved set = io::MoveBeside(live, io::NameOf(to));
    if (set.done()) {
      aside = set.at();
    } else if (const int error = set.error(); error == EBUSY) {
      return {false, WholeBeside(slot, kit::Named(live) + " is a mount point, and no removal enters one; unmount it",
                                 whole, true, false)};
    } else if (!set.provesNoMount()) {
      return {false, WholeBeside(slot, CannotBe(live, "moved to " + kit::Named(to), error), whole, true, false)};
    } else {
      // A slot an overlay's lower layer holds moves nowhere, which the
      // kernel answers only once it found no mount point there: it is
      // cleared where it stands, once the whole save is proved movable, so
      // that nothing of the slot goes for a save that then stays out.
      if (!moved) {
        const std::string fresh = FreeName(slot, SwitchHalf::Whole);
        if (!io::MoveBeside(whole, io::NameOf(fresh)).done()) {
          return {false,
                  WholeBeside(slot, CannotBe(whole, "moved to " + kit::Named(fresh), errno), whole, true, false)};
        }
        whole = fresh;
      }
      if (io::MetMount mount; !io::RemoveFolder(set, &mount)) {
        const int clearError = errno;
        const std::string why = mount.path.empty()
                                    ? CannotBe(live, "cleared", clearError)
                                    : io::MountMetSaid(mount, "no removal enters one", "; unmount it",
                                                       "; move it out of the slot, unmounted if it is one");
        return {false, WholeBeside(slot, why, whole, true, true)};
      }
      slotStands = false;
    }
  }
  if (!io::MoveNew(whole, live)) {
    const int error = errno;
    const std::string why = CannotBe(whole, "moved to " + kit::Named(live), error);
    if (aside.empty() || io::MoveNew(aside, live)) {
      return {false, WholeBeside(slot, why, whole, slotStands, aside.empty())};
    }
    const std::string back = CannotBe(aside, "moved back to " + kit::Named(live), errno);
    return {false, kit::Named(live) + " is not in place: " + why + ", and " + back + "; " + kit::Named(whole) +
                       " holds the last save, whole, and " + kit::Named(aside) +
                       " the one before it; they stay where they stand, and the next look at the slot tries again"};
  }
  if (aside.empty()) return {true, ""};
  if (!io::SyncDir(SaveFolder())) {
    const int error = errno;
    return {true, kit::Named(live) + " holds the last save, whole, but " + CannotBe(SaveFolder(), "synced", error) +
                      "; " + kit::Named(aside) + " keeps the save before it until a later look at the slot finds " +
                      kit::Named(live) + " on the disk"};
  }
  const std::string why = DiscardSetAside(aside, FreeName(slot, SwitchHalf::New));
  return {true, why.empty() ? "" : kit::Named(live) + " holds the last save, whole, but " + why};
}

}  // namespace savedata
