// Which entries of a folder tree are the roots of mounts: a folder or a file
// mounted over another (a bind mount, of the same file system or not) or the
// top of another file system. What is mounted is the player's: the save
// layer never carries it into a save nor removes anything of it. Inside the
// save layer and the start's copy of old saves only.
#pragma once

#include <string>
#include <vector>

namespace savedata::io {

// Tells the roots of mounts among any number of entries: by the kernel's
// word on each (statx: the mount-root attribute, else the mount's number
// against the folder's), else by the process's table of mounts, read once
// for all of them; where neither can be had, a folder on another device
// than the folder it stands in. The device alone is no sign either way: a
// bind mount keeps the device, and on an overlay whose layers stand on two
// file systems each file reports its own layer's.
class MountRoots {
 public:
  // 1 when the entry at `path` (never followed when it is a link) is the
  // root of a mount, 0 when it is not, -1 with errno set when it cannot be
  // looked at.
  int At(const std::string& path);

 private:
  // Whether the table of mounts was read, and whether it could be.
  bool tableTried_ = false;
  bool tableRead_ = false;
  std::vector<std::string> mountPoints_;  // every mount point, a full path
};

// Whether the entry at `path` is the root of a mount, as MountRoots::At.
int MountRoot(const std::string& path);

}  // namespace savedata::io
