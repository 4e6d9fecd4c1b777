// Seams for tests of the save switch: every operation that changes the disk
// is counted, and one of them can be made to fail or to end the process at
// once, as a power cut would.
#pragma once

#include <string>
#include <vector>

namespace savedata::test {

void ResetOperations();
long Operations();             // changing operations since the last reset
void FailAtOperation(long n);  // operation n (from 1) reports failure; 0 = none
// Each of these operations reports failure; none when empty.
void FailAtOperations(const std::vector<long>& ops);
void CrashAtOperation(long n); // operation n ends the process with _exit(86); 0 = none
// Makes the one-step exchange of two folders unavailable, as on file systems
// without it, so that saves take the two-rename way.
void ForbidExchange(bool forbid);
// Makes hard links (EPERM), or renames that never replace (EINVAL),
// unavailable, as on file systems without them.
void ForbidLinks(bool forbid);
void ForbidNoReplaceRename(bool forbid);
// Makes a change of a folder's mode fail (EINVAL) when the mode holds more
// than the permission bits, as a system may.
void RefuseModesBeyondPermissions(bool refuse);
// What was synced since the last reset, in order: "file <path>", "dir <path>"
// or "fs <path>" (everything on the path's file system).
const std::vector<std::string>& Syncs();
void ResetSyncs();
// Makes the sync named as Syncs names it ("dir <path>") report failure
// (EIO) each time it is asked for, whatever operations come before it;
// none when empty.
void FailSync(const std::string& sync);
// The signs by which the root of a mount is told (mount_roots.h), the
// kernel's best first. A test starts from a later one, as on a kernel or
// system that gives none of those before it: from MountTable statx is
// refused (ENOSYS, as on kernels without it; from MountHandle on EPERM, as a
// sandbox's filter refuses it), from MountHandle the table of mounts cannot
// be read either (no /proc), and at Device the handle call is refused too.
enum class MountSign { RootAttribute, MountNumber, MountTable, MountHandle, Device };
void TellMountRootsFrom(MountSign first);

}  // namespace savedata::test
