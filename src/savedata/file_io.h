// The few file-system operations the save files need, each counted for the
// test seams of savedata_test.h. A failing one leaves the reason in errno.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace savedata::io {

bool Exists(const std::string& path);
// Whether anything stands at the path, a link that leads nowhere too.
bool Stands(const std::string& path);
bool MakeDir(const std::string& path);  // true when it exists afterwards
// Makes a folder that was not there: false (EEXIST) when anything stands there.
bool MakeNewDir(const std::string& path);
// The same with exactly the permission bits of `mode`, the umask left out.
bool MakeNewDir(const std::string& path, unsigned mode);
// True when the file is gone afterwards.
bool RemoveFile(const std::string& path);
// Writes and syncs a new file (replacing a same-named link or file).
bool WriteNew(const std::string& path, const std::uint8_t* bytes, std::size_t size, bool sync);
bool Rename(const std::string& from, const std::string& to);
// A rename that never replaces what stands at `to` (a link that leads
// nowhere included): false with EEXIST then, and with EINVAL where the file
// system cannot rename so.
bool RenameNew(const std::string& from, const std::string& to);
// RenameNew, or where the file system cannot rename so, a plain rename once
// nothing is found at `to` (the save folder's lock keeps other copies of the
// game out). What it proves of a folder is MoveBeside's.
bool MoveNew(const std::string& from, const std::string& to);
// Swaps two folders in one step.
bool Exchange(const std::string& a, const std::string& b);
// A folder moved to another name in the folder it stands in, or refused:
// what the move proves. The kernel moves no mount point (EBUSY), and
// answers a rename within one folder with EXDEV only once it found none
// there (a folder an overlay's lower layer holds); a rename into another
// folder may meet another mount first and answer EXDEV for that. Only
// MoveBeside and ExchangeBeside make one, each building the target beside
// the folder it moves, so that no caller can move it elsewhere.
class Moved {
 public:
  bool done() const { return error_ == 0; }
  int error() const { return error_; }  // the move's errno; 0 once done
  // Where the folder stands now: at its new name once done, else where it
  // stood.
  const std::string& at() const { return at_; }
  // Whether no mount point stands at at(), by this move: done, or refused
  // with EXDEV.
  bool provesNoMount() const;

 private:
  friend Moved MoveBeside(const std::string& dir, const std::string& name);
  friend Moved ExchangeBeside(const std::string& dir, const std::string& name);
  // Moves `dir` to `name` beside it by `move`.
  Moved(const std::string& dir, const std::string& name, bool (*move)(const std::string&, const std::string&));
  std::string at_;
  int error_ = 0;
};
// MoveNew of the folder `dir` to the name `name` (no '/' in it: EINVAL)
// in the folder it stands in; on failure errno is the move's.
Moved MoveBeside(const std::string& dir, const std::string& name);
// Exchange of the folder `dir` with the one named `name` beside it: at()
// is where the folder from `dir` stands once done.
Moved ExchangeBeside(const std::string& dir, const std::string& name);
// The last name of a path, as MoveBeside takes it.
std::string NameOf(const std::string& path);
bool SyncDir(const std::string& path);
// Waits until a file's content is on the disk.
bool SyncFile(const std::string& path);
// Waits until everything written to the file system of path is on the disk.
bool SyncFileSystem(const std::string& path);
// The names of everything in a folder but "." and ".." into *names: false,
// with errno set and no names, when the folder cannot be read to its end.
bool ListEntries(const std::string& dir, std::vector<std::string>* names);
// Takes the lock that lets one process at a time use a folder, held until the
// process ends: 1 taken (or already ours), 0 held by another process, -1 when
// the folder cannot be locked (no lock file can be made, a link stands in its
// place, or the file system keeps no locks).
int LockFolder(const std::string& dir);
// Waits for the lock of a file (made when missing) that lets one process at a
// time do a short piece of work: its descriptor, to be handed to Unlock, or
// -1 when the file cannot be locked.
int WaitForLock(const std::string& file);
// Why a lock file could not be locked, for error, the errno of the attempt:
// a link in the file's place is never followed.
std::string LockFault(const std::string& file, int error);
void Unlock(int lock);
// The root of a mount, or of what may be one, that a removal or a look below
// a folder met and never entered (mount_roots.h).
struct MetMount;
// Removes a folder and everything in it, read-only ones too (whatever
// stands in its place too), but never the root of a mount (a bind mount or
// another file system), nor a folder that no sign tells from one (but an
// empty one, which the kernel removes only where it is no mount point), at
// its place or inside it: what is mounted stays whole, with the mount point, and
// the removal fails with EBUSY, the first one met in *mount. On failure
// errno says why.
bool RemoveFolder(const std::string& dir, MetMount* mount = nullptr);
// The same of the folder a move just put at moved.at(), or left there:
// where the move proves it no mount point, nothing at its place needs a
// sign.
bool RemoveFolder(const Moved& moved, MetMount* mount = nullptr);
// Finds the first root of a mount, or what no sign tells from one, anywhere
// below the folder `dir` (not at `dir` itself), without entering it, into
// *mount (its path empty when there is none): false, with errno set, when a
// folder cannot be listed or an entry looked at.
bool MountBelow(const std::string& dir, MetMount* mount);
// What stands at a path whose lstat gave `mode`, in words for a line: "a
// folder", "a link", "a file", "a FIFO", "a socket" or "a device".
const char* KindOf(unsigned mode);
// Whether a folder may be written: a folder marked read-only is not, even
// where the process could override the mark.
bool Writable(const std::string& dir);

}  // namespace savedata::io
