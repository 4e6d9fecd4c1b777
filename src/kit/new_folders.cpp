#include "kit/new_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "kit/quote.h"
#include "kit/report.h"

namespace kit {
namespace {

namespace fs = std::filesystem;

// The folders made, each step's errno: 0, or that of the step that failed,
// ENOTDIR where something else than a folder stands in the way, with the
// entry at fault in *at.
int MakeEach(const std::string& dir, std::string* at) {
  fs::path made;
  for (const fs::path& part : fs::path(dir.empty() ? "." : dir)) {
    made /= part;
    *at = made.string();
    struct stat st;
    if (stat(made.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) continue;  // a link to a folder is a folder
      return ENOTDIR;
    }
    if (errno != ENOENT) return errno;
    if (mkdir(made.c_str(), 0755) == 0) continue;
    const int error = errno;
    if (error != EEXIST) return error;
    // Made meanwhile, or a link that leads nowhere in the way (named as
    // the look at it finds it, as the switches' check names a dump's).
    if (stat(made.c_str(), &st) != 0) return errno;
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
  }
  return 0;
}

}  // namespace

std::string NewEntryFault(const std::string& dir) {
  if (access(dir.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  const std::string probe = (fs::path(dir) / (".vorrendal-check." + std::to_string(getpid()))).string();
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) {
    // Such a name of this process's own stands already: the folder took it.
    if (errno == EEXIST) return "";
    // What a file system that takes no new entries (/proc) says, of a
    // folder that stands.
    if (errno == ENOENT) return "it takes no new entries";
    return std::strerror(errno);
  }
  close(fd);
  unlink(probe.c_str());
  return "";
}

std::string NewEntryRefused(const std::string& dir) {
  const std::string why = NewEntryFault(dir);
  return why.empty() ? "" : Named(dir) + " cannot be written (" + why + ")";
}

std::string MakeFolders(const std::string& dir) {
  std::string at;
  const int error = MakeEach(dir, &at);
  if (error == 0) return "";
  if (error == ENOTDIR) return Named(at) + " is no folder";
  // Nothing at the entry's name: the folder above may take no new entry
  // (/proc), which the mkdir's own errno does not tell.
  struct stat st;
  if (lstat(at.c_str(), &st) != 0) {
    const fs::path entry(at);
    if (std::string refused = NewEntryRefused(entry.has_parent_path() ? entry.parent_path().string() : ".");
        !refused.empty()) {
      return refused;
    }
  }
  return CannotBe(at, "made", error);
}

std::string NoFileToWrite(unsigned mode, const std::string& writer) {
  if (S_ISLNK(mode)) return "a link stands there, and " + writer + " writes through none";
  if (S_ISDIR(mode)) return std::strerror(EISDIR);
  if (!S_ISREG(mode)) return "not a regular file";
  return "";
}

}  // namespace kit
