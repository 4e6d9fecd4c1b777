// dxapack: packs a folder into a DXA archive that the game reads.
//
//   dxapack [-k KEY | --no-key] [--store] [--version N] FOLDER ARCHIVE
//
// The archive's root holds FOLDER's contents, names in byte order. ARCHIVE is
// made or replaces a regular file; anything else of that name is refused. KEY
// defaults to the game's archive key setting (VORRENDAL_ARCHIVE_KEY, else the
// built-in key), so the game reads what the asset build packs.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "archive/archive_key.h"
#include "archive/dxa_writer.h"
#include "kit/command_line.h"
#include "kit/quote.h"
#include "kit/report.h"
#include "kit/new_folders.h"
#include "playerfile/player_file.h"
#include "playerfile/write_all.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: dxapack [-k KEY | --no-key] [--store] [--version N] FOLDER ARCHIVE\n"
    "Packs FOLDER's contents into the DXA archive ARCHIVE, a new file or one that\n"
    "replaces a regular file (its mode kept); a link, device, FIFO or folder named\n"
    "ARCHIVE is left as it is and refused.\n"
    "  -k KEY      the key string (default: the game's archive key setting)\n"
    "  --no-key    no XOR coding\n"
    "  --store     entries stored, not compressed\n"
    "  --version N the archive format's version\n";

// A version as written: digits alone, up to the newest the format knows.
std::optional<std::uint16_t> Version(const char* text) {
  if (*text == '\0') return std::nullopt;
  unsigned version = 0;
  for (const char* c = text; *c; ++c) {
    if (*c < '0' || *c > '9') return std::nullopt;
    version = 10 * version + static_cast<unsigned>(*c - '0');
    if (version > dxa::kMaxVersion) return std::nullopt;
  }
  return static_cast<std::uint16_t>(version);
}

// The code a run ends with where a read of what it was given fails: a
// refusal's, 2, where the reason names what the call gave (nothing there,
// no leave to read it, a link loop: a call to correct); 1 where the system
// failed on the way (an I/O error, no memory or descriptors left), as a
// write that fails does.
int ReadFailed(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case EACCES:
    case EPERM:
    case ELOOP:
    case ENAMETOOLONG:
      return command_line::kUsageError;
    default:
      return 1;
  }
}

// What a folder's entry is, its links followed: 0, else the code to end
// with, the line said, when that cannot be known. A link that leads
// nowhere counts as no file.
int Look(const fs::path& path, struct stat* st) {
  if (::stat(path.c_str(), st) == 0) return 0;
  const int error = errno;
  struct stat link;
  if (error == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    *st = {};
    st->st_mode = S_IFLNK;
    return 0;
  }
  ReportLine(CannotBe(path.native(), "read", error));
  return ReadFailed(error);
}

// The folders from FOLDER down to the one read, by device and inode: a link
// back up to one of them is a loop, named as such rather than packed again
// and again until the path grows too long.
using Above = std::vector<std::pair<dev_t, ino_t>>;

// The archive the folder is packed into, by device and inode where it
// stands already: a file of the folder that is the archive itself (a hard
// link, a bind mount) would pack each run's archive into the next.
struct Target {
  std::string path;
  bool stands = false;
  dev_t dev = 0;
  ino_t ino = 0;
};

// The line that refuses what the folder holds that is neither a folder nor
// a regular file (a FIFO, a socket, a device): left out, the archive would
// pass for the whole folder.
void ReportNoFile(const fs::path& path) {
  ReportLine(kit::Named(path.native()) + " is " + PlainFileFault(PlainFileState::NotAFile, 0) +
             "; nothing is written");
}

// The line that refuses an archive the folder would pack into itself.
void ReportPackedIntoItself(const std::string& archive, const std::string& where) {
  ReportLine(kit::Named(archive) + " is " + where + ", and would be packed into itself; nothing is written");
}

// The folder's tree read into `node`: 0, else the code to end with, the
// line said.
int LoadTree(const fs::path& folder, const Target& target, Above* above, dxa::PackNode* node) {
  std::vector<std::string> names;
  if (int error = 0; !ListFolderNames(folder.c_str(), &names, &error)) {
    ReportLine(CannotBe(folder.native(), "listed", error));
    return ReadFailed(error);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const fs::path path = folder / name;
    struct stat st;
    if (const int code = Look(path, &st); code != 0) return code;
    dxa::PackNode child;
    child.name = name;
    child.fileTime = dxa::UnixToFileTime(st.st_mtim.tv_sec, static_cast<std::uint32_t>(st.st_mtim.tv_nsec));
    if (S_ISDIR(st.st_mode)) {
      if (std::find(above->begin(), above->end(), std::pair(st.st_dev, st.st_ino)) != above->end()) {
        ReportLine(CannotBe(path.native(), "read", ELOOP));
        return command_line::kUsageError;
      }
      child.isDirectory = true;
      above->emplace_back(st.st_dev, st.st_ino);
      const int code = LoadTree(path, target, above, &child);
      above->pop_back();
      if (code != 0) return code;
    } else if (S_ISREG(st.st_mode)) {
      if (target.stands && st.st_dev == target.dev && st.st_ino == target.ino) {
        ReportPackedIntoItself(target.path, kit::Named(path.native()) + " of the folder packed");
        return command_line::kUsageError;
      }
      int error = 0;
      const PlainFileState state = ReadPlainFileHead(path.c_str(), SIZE_MAX, &child.data, nullptr, &error);
      if (state == PlainFileState::NotAFile) {  // no longer a file since it was looked at
        ReportNoFile(path);
        return command_line::kUsageError;
      }
      if (state != PlainFileState::File) {
        ReportLine(CannotBe(path.native(), "read", error));
        return ReadFailed(error);
      }
    } else if (S_ISLNK(st.st_mode)) {
      continue;  // a link that leads nowhere is no file
    } else {
      ReportNoFile(path);
      return command_line::kUsageError;
    }
    node->children.push_back(std::move(child));
  }
  return 0;
}

// The line for an archive whose name takes no file, before anything is
// written: a folder that stands but takes no new entry is named as the
// game and makedata name it, with why (/proc says ENOENT of the name,
// where they say that it takes no new entries).
std::string Unwritable(const std::string& path, int error) {
  const fs::path up = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : fs::path(".");
  struct stat st;
  if (::stat(up.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    if (std::string refused = kit::NewEntryRefused(up.string()); !refused.empty()) return refused;
  }
  return CannotBe(path, "written", error);
}

// The archive replaces nothing but a regular file, or takes a free name: a
// device, a FIFO, a folder or a link that stands there is left as it is (a
// link is not followed either, so what it leads to is never replaced
// unseen). It is written beside the target under a name of its own and
// renamed over it, so that nobody ever reads a half-written archive, with
// the mode of the file it replaces (a new one's: as the umask makes it). A
// temporary file that fails is removed, not left for a whole one. The code
// to exit with: 0; a refusal's before anything is written; 1 when a write
// fails on the way.
int WriteArchive(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  struct stat st;
  mode_t mode;
  if (::lstat(path.c_str(), &st) == 0) {
    if (const std::string fault = kit::NoFileToWrite(st.st_mode, "the packer"); !fault.empty()) {
      ReportLine(kit::Named(path) + " cannot be written (" + fault + ")");
      return command_line::kUsageError;
    }
    mode = st.st_mode & 07777;
  } else if (const int error = errno; error != ENOENT) {
    ReportLine(CannotBe(path, "written", error));
    return command_line::kUsageError;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    ReportLine(Unwritable(path, errno));
    return command_line::kUsageError;
  }
  int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
  if (error == 0 && !WriteAll(fd, bytes.data(), bytes.size())) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error == 0) return 0;
  ::unlink(temporary.c_str());
  ReportLine(CannotBe(path, "written", error));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  ReportAs("dxapack");
  dxa::PackOptions options;
  const std::string keySetting = ArchiveKeySetting();
  options.keyString = keySetting.c_str();
  if (const int code = command_line::CheckHelp(argc, argv, kUsage); code != command_line::kGoOn) return code;
  std::vector<std::string> operands;
  std::string keyChoice;  // -k or --no-key, whichever was given
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "-k" || arg == "--version") && i + 1 == argc) {
      return command_line::Refuse(argv[i], kUsage, "needs a value");
    } else if (arg == "-k" || arg == "--no-key") {
      if (!keyChoice.empty() && keyChoice != arg) {
        return command_line::Refuse(argv[i], kUsage, "not with " + keyChoice + ": the archive has one key or none");
      }
      keyChoice = arg;
      options.keyString = arg == "-k" ? argv[++i] : nullptr;
    } else if (arg == "--store") {
      options.compress = false;
    } else if (arg == "--version") {
      const char* value = argv[++i];
      const std::optional<std::uint16_t> version = Version(value);
      if (!version) {
        return command_line::Refuse(value, kUsage,
                                    "not a version of the archive format (a whole number from 0 to " +
                                        std::to_string(dxa::kMaxVersion) + ")");
      }
      options.version = *version;
    } else if (command_line::IsOption(argv[i])) {
      return command_line::Refuse(argv[i], kUsage);
    } else if (operands.size() == 2) {
      return command_line::Refuse(argv[i], kUsage, "an operand too many (FOLDER and ARCHIVE only)");
    } else {
      operands.push_back(arg);
    }
  }
  if (operands.size() != 2) {
    // -k takes the next argument for its key, whatever it looks like.
    std::string line =
        operands.empty() ? "the operands FOLDER and ARCHIVE are missing" : "the operand ARCHIVE is missing";
    if (keyChoice == "-k") line += " (-k took " + kit::NamedValue(options.keyString) + " for its key)";
    return command_line::Missing(line, kUsage);
  }

  dxa::PackNode root;
  root.isDirectory = true;
  struct stat folder;
  // What it was given that it cannot use refuses the run, before anything
  // is written, as the game refuses a path it cannot use; a read the
  // system fails on the way ends it as a failed write does.
  if (const int code = Look(operands[0], &folder); code != 0) return code;
  if (!S_ISDIR(folder.st_mode)) {
    ReportLine(kit::Named(operands[0]) + " is not a folder");
    return command_line::kUsageError;
  }
  // An archive that is, or would be, inside the folder: its folder is the
  // folder packed or one below it. What is no regular file there is
  // refused as such when the archive would be written.
  Target target{.path = operands[1]};
  struct stat standing;
  const bool other = ::lstat(operands[1].c_str(), &standing) == 0 && !S_ISREG(standing.st_mode);
  std::error_code e;
  const fs::path within = fs::weakly_canonical(fs::absolute(operands[1], e).parent_path(), e);
  const fs::path packed = fs::canonical(operands[0], e);
  if (!e && !other) {
    for (fs::path up = within; !up.empty(); up = up.parent_path()) {
      if (up == packed) {
        ReportPackedIntoItself(operands[1], "in " + kit::Named(operands[0]) + ", the folder packed");
        return command_line::kUsageError;
      }
      if (up == up.root_path()) break;
    }
  }
  if (struct stat st; ::stat(operands[1].c_str(), &st) == 0) target = {operands[1], true, st.st_dev, st.st_ino};
  Above above{{folder.st_dev, folder.st_ino}};
  if (const int code = LoadTree(operands[0], target, &above, &root); code != 0) return code;
  std::vector<std::uint8_t> archive;
  std::string error;
  if (!dxa::PackArchive(root, options, &archive, &error)) {
    ReportLine(error);
    return command_line::kUsageError;
  }
  return WriteArchive(operands[1], archive);
}
