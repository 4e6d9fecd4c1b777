#include "shell/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "kit/command_line.h"
#include "kit/new_folders.h"
#include "kit/quote.h"
#include "kit/report.h"
#include "kit/switches.h"
#include "playerfile/player_file.h"
#include "savedata/file_copy.h"
#include "savedata/file_io.h"
#include "savedata/kept_names.h"
#include "savedata/leftover_maker.h"
#include "savedata/old_saves.h"
#include "savedata/savedata.h"

namespace folders {

namespace {

namespace fs = std::filesystem;

std::string settingPath = "setting";

constexpr std::size_t kLargestFile = 1 << 16;  // far above any setting

// Whether the file `name` in `dir` is "setting.new.PID" of a start that no
// longer runs: the copy of one that was killed or could not remove its own
// name, which only this build makes. One whose maker runs may be its copy
// under way; a name no process of ours makes is the player's.
bool LeftoverCopy(const fs::path& dir, const std::string& name, const std::string& prefix) {
  if (name.compare(0, prefix.size(), prefix) != 0) return false;
  const long pid = savedata::WrittenNumber(name.substr(prefix.size()), savedata::kMostProcessInName);
  return pid != 0 && !savedata::MakerRunning(pid, (dir / name).string());
}

// Removes the copies of `path` that earlier starts left under their names:
// files only, as only files are made there. A folder that cannot be listed
// keeps them, said in one line: they are no use to anyone, but nothing
// else hangs on them.
void RemoveLeftoverCopies(const fs::path& path) {
  const fs::path dir = path.parent_path();
  const std::string prefix = path.filename().string() + ".new.";
  std::vector<std::string> names;
  if (!savedata::io::ListEntries(dir.string(), &names)) {
    const int error = errno;
    ReportLine(CannotBe(dir.string(), "listed", error) + "; copies of " + kit::Named(path.filename().string()) +
               " that earlier starts left stay, and the next start tries again");
    return;
  }
  for (const std::string& name : names) {
    const fs::path leftover = dir / name;
    struct stat st;
    if (!LeftoverCopy(dir, name, prefix) || ::lstat(leftover.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (!savedata::io::RemoveFile(leftover.string())) {
      ReportLine(CannotBe(leftover.string(), "removed", errno) + "; an earlier start left it, and the next one tries again");
    }
  }
}

// Makes the player's copy of a file where nothing stands, not even a link: a
// setting the player has, readable or not, is never written over, nor one
// made through a link. The copy is written whole under a name of this
// process's own and only then linked into place (a link, unlike a rename,
// never replaces what another start made meanwhile): a write cut short, by
// a full disk say, leaves no cut file that every later start would find
// standing there and name damaged. Where the file system makes no hard
// links, a rename that never replaces does the same.
void CreateNew(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  RemoveLeftoverCopies(path);
  if (savedata::io::Stands(path.string())) return;
  const std::string staged = path.string() + ".new." + std::to_string(::getpid());
  std::string fault;
  bool placed = false;
  if (!savedata::io::WriteNew(staged, bytes.data(), bytes.size(), true)) {
    fault = kit::Named(staged) + " cannot be written (" + std::strerror(errno) + ")";
  } else if (!savedata::io::LinkNew(staged, path.string()) && errno != EEXIST) {
    const int linkError = errno;
    placed = savedata::io::RenameNew(staged, path.string());
    const int renameError = errno;
    if (!placed && renameError != EEXIST) {
      fault = kit::Named(staged) + " cannot be linked (" + std::strerror(linkError) + ") nor renamed (" +
              std::strerror(renameError) + ") into its place";
    }
  }
  if (!placed) savedata::io::RemoveFile(staged);
  if (!fault.empty()) {
    ReportLine(kit::Named(path.string()) + " is not made: " + fault + "; the game folder's is read");
  }
}

}  // namespace

bool IsGameFolder(const std::string& dir) {
  // Whatever stands at the archive's name marks the folder, an archive that
  // cannot be read too: that is damage, not absence, and no other folder is
  // played from in its place, unseen. The start-up check names it as it
  // names the other archives, and reads a loose img/ in its place.
  struct stat st;
  std::error_code e;
  return ::lstat((fs::path(dir) / "IMG.DXA").c_str(), &st) == 0 || fs::is_directory(fs::path(dir) / "img", e);
}

std::string FindGameFolder(const std::string& workingDir, const std::string& executable) {
  const fs::path beside = fs::path(executable).parent_path();
  const fs::path candidates[] = {workingDir, beside / "game",
                                 beside.parent_path() / "share" / "vorrendal"};
  for (const fs::path& dir : candidates) {
    if (dir.empty() || !IsGameFolder(dir.string())) continue;
    std::error_code e;
    const fs::path found = fs::canonical(dir, e);
    return e ? dir.string() : found.string();
  }
  return "";
}

std::string UserFolder(const char* overrideDir, const char* xdgDataHome, const char* home) {
  // Relative names would follow the game's change of folder: the XDG rules
  // ignore them, and an override is taken from where it was given.
  std::error_code e;
  if (overrideDir && *overrideDir) {
    // Named as the player would write it: no "/./" in what the game says.
    fs::path dir = fs::absolute(overrideDir, e).lexically_normal();
    if (!dir.has_filename() && dir != dir.root_path()) dir = dir.parent_path();
    return dir.string();
  }
  if (xdgDataHome && *xdgDataHome == '/') return std::string(xdgDataHome) + "/vorrendal";
  if (home && *home == '/') return std::string(home) + "/.local/share/vorrendal";
  return "";
}

bool FillUserFolder(const std::string& gameDir, const std::string& userDir, std::string* why) {
  const fs::path game(gameDir), user(userDir), save = user / "save";
  // What is in the way is named: a player who finds the saves elsewhere
  // learns what to mend.
  if (*why = kit::MakeFolders(user.string()); !why->empty()) return false;
  if (!savedata::CarryOldSaves(gameDir, userDir, why)) return false;
  if (*why = kit::MakeFolders((save / "data").string()); !why->empty()) return false;
  std::vector<std::uint8_t> setting;
  std::int64_t size = 0;
  if (ReadPlainFileHead((game / "setting").c_str(), kLargestFile, &setting, &size) == PlainFileState::File &&
      size == static_cast<std::int64_t>(setting.size())) {
    CreateNew(user / "setting", setting);
  }
  return true;
}

std::string SaveFolderFault(const std::string& userDir) {
  const fs::path user(userDir);
  for (const fs::path& dir : {user, user / "save", user / "save" / "data"}) {
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0) {
      const int error = errno;
      // A link to nothing where a folder goes: the making would fail there
      // only after the first start's copy and lock were made beside it.
      if (error == ENOENT && ::lstat(dir.c_str(), &st) == 0) return CannotBe(dir.string(), "made", ENOENT);
      // Missing, or a file in the way above: the making names the entry.
      if (error == ENOTDIR || (error == ENOENT && dir != user)) return "";
      if (error != ENOENT) return CannotBe(dir.string(), "looked at", error);
      // Made in the nearest folder that stands above it, which must take it.
      fs::path up = user.parent_path();
      bool stands = false;
      while (!(stands = ::stat(up.c_str(), &st) == 0) && errno == ENOENT && up != up.parent_path()) {
        up = up.parent_path();
      }
      if (!stands || !S_ISDIR(st.st_mode)) return "";
      return kit::NewEntryRefused(up.string());
    }
    if (!S_ISDIR(st.st_mode)) return kit::Named(dir.string()) + " is no folder";
    if (std::string refused = kit::NewEntryRefused(dir.string()); !refused.empty()) return refused;
  }
  return "";
}

std::string SettingFile(const std::string& userDir) {
  // The player's setting is read whenever something stands there: one that
  // cannot be read is named by its reader, not traded for the game folder's.
  const std::string mine = (fs::path(userDir) / "setting").string();
  return ProbePlainFile(mine.c_str()) == PlainFileState::Missing ? "setting" : mine;
}

const std::string& SettingPath() { return settingPath; }

int EnterGameFolder(const std::string& saveDir, Places* found) {
  std::error_code e;
  const std::string working = fs::current_path(e).string();
  const std::string executable = fs::read_symlink("/proc/self/exe", e).string();
  found->game = FindGameFolder(working, executable);
  // Named before the change of folder: a relative one is taken from here.
  found->user = UserFolder(saveDir.c_str(), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (found->game.empty() || chdir(found->game.c_str()) != 0) {
    ReportLine("no game folder in " + kit::Named(working) + " or beside " + kit::Named(executable) +
               " (the folder with IMG.DXA or img/); start the game with scripts/play or from its game folder");
    return 1;
  }
  return command_line::kGoOn;
}

namespace {

// A folder asked for is that folder or none: saves kept in the game folder
// instead would be lost to the player who looks for them there.
int RefuseAskedFolder(const std::string& user, const std::string& why) {
  ReportLine("VORRENDAL_SAVE_DIR: cannot keep the saves in " + kit::Named(user + "/save") + ": " + why);
  return command_line::kUsageError;
}

// A line for the trace or the dump folder asked at an entry the game keeps
// beside the saves, each a line: one written there first would be taken for
// that entry (a trace for the setting), one in the folder a start clears
// would go with it, and a lock or a note, which is empty, holds nothing a
// trace would lose, so that the check of what a trace may replace lets it
// through.
std::vector<std::string> RecordsAtKeptNames(const Places& places) {
  std::vector<std::string> lines, named;
  // The player's folder first: it is the game folder where the saves are
  // asked to be kept there, and each record is named once.
  const struct {
    const std::string& folder;
    savedata::KeptIn in;
  } folders[] = {{places.user, savedata::KeptIn::PlayersFolder}, {places.game, savedata::KeptIn::GameFolder}};
  for (const auto& [folder, in] : folders) {
    if (folder.empty()) continue;
    for (const kit::switches::RecordWithin& r : kit::switches::RecordsWithin(kit::switches::Current(), folder)) {
      const savedata::KeptEntry kept = savedata::KeptAt(in, r.relative);
      if (kept.path.empty() || std::find(named.begin(), named.end(), r.setting) != named.end()) continue;
      named.push_back(r.setting);
      lines.push_back(r.setting + (r.folder ? ": cannot make or write that folder" : ": cannot write it") +
                      " (the game keeps " + kept.what + " at " + kit::Named(folder + "/" + kept.path) + ")");
    }
  }
  return lines;
}

}  // namespace

int CheckSaveFolder(const std::string& saveDir, Places* found) {
  if (const std::vector<std::string> lines = RecordsAtKeptNames(*found); !lines.empty()) {
    for (const std::string& line : lines) ReportLine(line);
    return command_line::kUsageError;
  }
  if (found->user.empty()) return command_line::kGoOn;
  // The first start is the one that finds no save/ and fills it with the old
  // saves: a trace or a dump made in it first would leave them behind, unsaid.
  const std::string save = found->user + "/save";
  struct stat st;
  if (::lstat(save.c_str(), &st) != 0 && errno == ENOENT) {
    const std::vector<std::string> lines = kit::switches::RecordPlacesBelow(
        kit::switches::Current(), save,
        "would make " + kit::Named(save) + " before the first start, which then copies no old saves into it");
    for (const std::string& line : lines) ReportLine(line);
    if (!lines.empty()) return command_line::kUsageError;
  }
  found->fault = SaveFolderFault(found->user);
  if (found->fault.empty() || saveDir.empty()) return command_line::kGoOn;
  return RefuseAskedFolder(found->user, found->fault);
}

int SetUpSaveFolder(const std::string& saveDir, const Places& places) {
  std::error_code e;
  const std::string& game = places.game;
  const std::string& user = places.user;
  std::string why = places.fault;
  if (user.empty() || !why.empty() || !FillUserFolder(game, user, &why)) {
    // One line: what is in the way, and where the saves are kept instead.
    if (!saveDir.empty()) return RefuseAskedFolder(user, why);
    if (user.empty()) {
      ReportLine(
          "cannot use a folder of your own for the saves (neither XDG_DATA_HOME nor HOME is a path from the "
          "root); they stay in " + kit::Named(game + "/save"));
    } else if (fs::is_directory(fs::path(user) / "save", e)) {
      // The slots shown are not the player's: say where they are.
      ReportLine("cannot use " + kit::Named(user) + " for the saves: " + why + "; this start keeps them in " +
                 kit::Named(game + "/save") + ", and the slots in " + kit::Named(user + "/save") + " are not shown");
    } else {
      ReportLine("cannot use " + kit::Named(user) + " for the saves: " + why + "; they stay in " +
                 kit::Named(game + "/save"));
    }
    return command_line::kGoOn;
  }
  savedata::SetSaveFolder(user + "/save");
  settingPath = SettingFile(user);
  return command_line::kGoOn;
}

}  // namespace folders
