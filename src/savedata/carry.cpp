// The carry of a slot's folder into a new one (carry.h): every entry at any
// depth, as a save's staging folder starts and as the first start copies
// the old saves.
#include "savedata/carry.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <vector>

#include "kit/quote.h"
#include "kit/report.h"
#include "savedata/file_copy.h"
#include "savedata/file_io.h"
#include "savedata/mount_roots.h"

namespace savedata {

namespace {

bool EndsWith(const std::string& s, const char* tail) {
  const std::string t = tail;
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Whether a name at the top of a slot is a file this build writes whole
// under another name and renames into place (WriteFileAtomic): one left
// standing is a cut write, never the player's.
bool OwnTemporary(const std::string& name) { return EndsWith(name, ".kzd.tmp"); }

// CarrySlot at any depth; `top` for the slot folder itself.
bool StageAsSlot(const std::string& from, const std::string& to, io::MountRoots& mounts, bool top,
                 std::string* why) {
  std::vector<std::string> names;
  if (!io::ListEntries(from, &names)) {
    const int error = errno;
    *why = CannotBe(from, "listed", error);
    return false;
  }
  for (const std::string& name : names) {
    const std::string source = from + "/" + name;
    const std::string copy = to + "/" + name;
    struct stat st;
    if (::lstat(source.c_str(), &st) != 0) {
      if (errno == ENOENT) continue;  // gone since the listing
      const int error = errno;
      *why = CannotBe(source, "read", error);
      return false;
    }
    // What is mounted in the slot, a bind mount of a folder or a file of
    // the same file system too, would be copied into the new save and
    // emptied with the old slot.
    if (const int mounted = mounts.At(source); mounted != 0) {
      const int error = errno;
      *why = mounted < 0 ? CannotBe(source, "read", error)
                         : io::MountMetSaid({source, mounted == 1}, "a slot is never copied with one inside",
                                            "; unmount it, or mount it outside the slot",
                                            "; move it out of the slot, unmounted if it is one");
      return false;
    }
    if (top && S_ISREG(st.st_mode) && OwnTemporary(name)) continue;
    if (S_ISDIR(st.st_mode)) {
      // Its mode and times once it is filled: a folder the player made
      // read-only too.
      if (!io::MakeNewDir(copy)) {
        const int error = errno;
        *why = CannotBe(copy, "made", error);
        return false;
      }
      if (!StageAsSlot(source, copy, mounts, false, why)) return false;
      if (!io::SetModeAndTimes(copy, st.st_mode, st.st_atim, st.st_mtim)) {
        const int error = errno;
        *why = CannotBe(copy, "given the mode and times of " + kit::Named(source), error);
        return false;
      }
      // On the disk with its mode and times before the old slot goes, as
      // the files in it are: the staging folder's own sync does not take
      // the folders made in it.
      if (!io::SyncDir(copy)) {
        const int error = errno;
        *why = CannotBe(copy, "synced", error);
        return false;
      }
      continue;
    }
    std::string reason;
    if (!io::LinkOrCopy(source, copy, &reason)) {
      *why = kit::Named(source) + " cannot be copied into " + kit::Named(to) + " (" + reason + ")";
      return false;
    }
  }
  return true;
}

}  // namespace

bool CarrySlot(const std::string& from, const std::string& to, std::string* why) {
  io::MountRoots mounts;
  return StageAsSlot(from, to, mounts, true, why);
}

}  // namespace savedata
