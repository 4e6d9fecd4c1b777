// Which entries of a folder tree are the roots of mounts: a folder or a file
// mounted over another (a bind mount, of the same file system or not) or the
// top of another file system. What is mounted is the player's: the save
// layer never carries it into a save nor removes anything of it. Inside the
// save layer and the start's copy of old saves only.
#pragma once

#include <string>
#include <vector>

namespace savedata::io {

// The root of a mount, or of what may be one, that a removal or a look below
// a folder met and never entered (file_io.h).
struct MetMount {
  std::string path;   // empty for none
  bool told = false;  // a sign told it one; else nothing tells (it may be one)
};

// What At says of a folder whose mount no sign tells.
inline constexpr int kMountUntold = 2;

// Tells the roots of mounts among any number of entries: by the kernel's
// word on each (statx: the mount-root attribute, else the mount's number
// against the folder's), else by the process's table of mounts, read once
// for all of them, else by the mount's number the handle call gives
// (name_to_handle_at); where none of them can be had, a folder on another
// device than the folder it stands in. The device alone never says that a
// folder is no mount's root: a bind mount keeps the device, and on an
// overlay whose layers stand on two file systems each file reports its own
// layer's.
class MountRoots {
 public:
  // 1 when the entry at `path` (never followed when it is a link) is the
  // root of a mount, 0 when it is not, kMountUntold for a folder on its
  // folder's device that no sign tells (only a move of it can: MoveNew), -1
  // with errno set when it cannot be looked at. A file no sign tells counts
  // as none: no removal empties a file, and the kernel removes no mount
  // point.
  int At(const std::string& path);

 private:
  // Whether the table of mounts was read, and whether it could be.
  bool tableTried_ = false;
  bool tableRead_ = false;
  std::vector<std::string> mountPoints_;  // every mount point, a full path
};

// Whether the entry at `path` is the root of a mount, as MountRoots::At.
int MountRoot(const std::string& path);

// What is said of an entry whose mount no sign tells: that it may be a
// mount point, and why it cannot be told.
std::string MountUntold(const std::string& path);
// The words of every line that names a mount point `met` which a removal, a
// look below a folder or a carry found and never entered: that it is one,
// or where no sign tells, that it may be one; `never` what is never done
// with one; then `whenTold` or `whenUntold`, what stays and what the player
// can do (never a removal the game could not make itself).
std::string MountMetSaid(const MetMount& met, const std::string& never, const std::string& whenTold,
                         const std::string& whenUntold);

}  // namespace savedata::io
