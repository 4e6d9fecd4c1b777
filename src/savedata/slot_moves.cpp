// The moves and removals of folders beside a slot (slot_moves.h): each
// folder proved no mount point by a sign or by the move that uses it, and
// what stays handed back as met.
#include "savedata/slot_moves.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "savedata/file_io.h"
#include "savedata/mount_roots.h"
#include "savedata/savedata.h"
#include "savedata/switch_names.h"

namespace savedata {

namespace {

// What keeps the folder `dir` beside the slot from being moved to be
// removed: a mount point there that a sign tells, or one below it, or a
// folder below it that no sign tells from one, which would move with it,
// away from where the player mounted it, and stop the removal there.
// Left::Nothing where nothing does.
Removal NotToMove(const std::string& dir, bool setAside) {
  if (io::MountRoot(dir) == 1) return {.left = Left::MountPoint, .setAside = setAside, .dir = dir, .now = dir};
  io::MetMount mount;
  if (!io::MountBelow(dir, &mount)) {
    return {.left = Left::BelowUnread, .setAside = setAside, .dir = dir, .now = dir, .error = errno};
  }
  if (mount.path.empty()) return {};
  return {.left = Left::MountBelow, .setAside = setAside, .dir = dir, .now = dir, .mount = mount};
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

// Removes the set-aside save `old`. Under the staging name `stage` first: a
// set-aside folder beside the slot may be a save that never came back
// (kept), a staging folder never is (removed), so a removal cut halfway is
// never taken for a save. What is left is named as the save it was and by
// the name that holds it now: after a restore, `stage` named the save that
// came back a moment before.
Removal DiscardSetAside(const std::string& old, const std::string& stage) {
  // Moved, it would be removed under a name that no longer says what it
  // holds; and a mount point cannot be moved. Where no sign tells whether
  // it is one, the move below does.
  if (Removal kept = NotToMove(old, true); kept.left != Left::Nothing) return kept;
  const io::Moved moved = io::MoveBeside(old, io::NameOf(stage));
  if (!moved.done()) {
    const int error = moved.error();
    const Left left = error == EBUSY ? Left::MountPoint : error == EXDEV ? Left::LowerLayer : Left::NotMoved;
    return {.left = left, .setAside = true, .dir = old, .now = old, .error = error};
  }
  // The rename on the disk before anything in the folder goes: where nothing
  // else orders the writes (FAT, exFAT), a power cut could keep the removals
  // and lose the rename, and a half-emptied folder under its set-aside name
  // would be offered as a save.
  if (!io::SyncDir(SaveFolder())) {
    return {.left = Left::Unsynced, .setAside = true, .dir = old, .now = stage, .error = errno};
  }
  io::MetMount mount;
  if (io::RemoveFolder(moved, &mount)) return {};
  const int error = errno;
  const Left left = mount.path.empty() ? Left::NotRemoved : Left::MountInside;
  return {.left = left, .setAside = true, .dir = old, .now = stage, .error = error, .mount = mount};
}

Removal LeftoverLeft(const std::string& dir, int error, const io::MetMount& mount, const std::string& now) {
  const Left left = mount.path == now       ? Left::MountPoint
                    : !mount.path.empty() ? Left::MountInside
                                          : Left::NotRemoved;
  return {.left = left, .dir = left == Left::MountPoint ? now : dir, .now = now, .error = error, .mount = mount};
}

Removal RemoveLeftover(int slot, const std::string& dir) {
  // Where no sign tells whether it is a mount point, its move tells, and it
  // is removed under the name it was moved to. One an overlay's lower
  // layer holds moves nowhere (EXDEV), which the kernel answers only once
  // it found no mount point there: it is removed where it stands.
  io::MetMount mount;
  if (io::MountRoot(dir) != io::kMountUntold) {
    if (io::RemoveFolder(dir, &mount)) return {};
    return LeftoverLeft(dir, errno, mount, dir);
  }
  if (Removal kept = NotToMove(dir, false); kept.left != Left::Nothing) return kept;
  const io::Moved moved = io::MoveBeside(dir, io::NameOf(FreeName(slot, SwitchHalf::New)));
  if (moved.error() == EBUSY) return {.left = Left::MountPoint, .dir = dir, .now = dir};
  if (!moved.provesNoMount()) return {.left = Left::NotMoved, .dir = dir, .now = dir, .error = moved.error()};
  if (io::RemoveFolder(moved, &mount)) return {};
  return LeftoverLeft(dir, errno, mount, moved.at());
}

PutInPlace PutWholeInPlace(int slot, const std::string& given, bool moved) {
  const std::string live = LiveFolder(slot);
  PutInPlace put{.whole = given, .slotStands = io::Stands(live)};
  if (put.slotStands) {
    // The slot is moved aside, the whole save in its place, and the slot
    // set aside goes once that is on the disk: a kill between leaves both
    // beside the slot, which the next look settles. The kernel moves no
    // mount point (EBUSY), which tells one where no sign does.
    put.to = FreeName(slot, SwitchHalf::Old);
    const io::Moved set = io::MoveBeside(live, io::NameOf(put.to));
    if (set.done()) {
      put.aside = set.at();
    } else if (put.error = set.error(); put.error == EBUSY) {
      put.stop = PutStop::SlotMounted;
      return put;
    } else if (!set.provesNoMount()) {
      put.stop = PutStop::SlotNotMoved;
      return put;
    } else {
      // A slot an overlay's lower layer holds moves nowhere, which the
      // kernel answers only once it found no mount point there: it is
      // cleared where it stands, once the whole save is proved movable, so
      // that nothing of the slot goes for a save that then stays out.
      if (!moved) {
        put.to = FreeName(slot, SwitchHalf::Whole);
        if (const io::Moved proved = io::MoveBeside(put.whole, io::NameOf(put.to)); !proved.done()) {
          put.stop = PutStop::WholeNotMoved;
          put.error = proved.error();
          return put;
        }
        put.whole = put.to;
      }
      if (!io::RemoveFolder(set, &put.mount)) {
        put.stop = PutStop::SlotNotCleared;
        put.error = errno;
        put.began = true;
        return put;
      }
      put.slotStands = false;
      put.began = true;
    }
  }
  if (!io::MoveNew(put.whole, live)) {
    put.error = errno;
    put.stop = PutStop::WholeNotIn;
    if (put.aside.empty() || io::MoveNew(put.aside, live)) return put;
    put.backError = errno;
    put.stop = PutStop::NeitherIn;
    return put;
  }
  if (put.aside.empty()) return put;
  if (!io::SyncDir(SaveFolder())) {
    put.error = errno;
    put.stop = PutStop::InPlaceUnsynced;
    return put;
  }
  put.asideLeft = DiscardSetAside(put.aside, FreeName(slot, SwitchHalf::New));
  if (put.asideLeft.left != Left::Nothing) put.stop = PutStop::InPlaceAsideLeft;
  return put;
}

}  // namespace savedata
