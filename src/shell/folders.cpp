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
#include <utility>
#include <vector>

#include "kit/command_line.h"
#include "kit/quote.h"
#include "kit/report.h"
#include "playerfile/player_file.h"
#include "savedata/carry.h"
#include "savedata/file_copy.h"
#include "savedata/file_io.h"
#include "savedata/layout.h"
#include "savedata/leftover_maker.h"
#include "savedata/savedata.h"

namespace folders {

namespace {

namespace fs = std::filesystem;

std::string settingPath = "setting";

constexpr std::size_t kLargestFile = 1 << 16;  // far above any setting

// Whether an old slot folder holds a save: no A00, or one with the empty
// mark, is a slot never saved. Anything else in A00's place holds
// something, damaged or not, and goes as it stands.
bool HoldsSave(const fs::path& slot) {
  std::vector<std::uint8_t> a00;
  const PlainFileState found =
      ReadPlainFileHead((slot / "A00.kzd").c_str(), savedata::kShownCharaOffset + 2, &a00);
  return !savedata::IsEmptySlotHeader(found, a00);
}

// Whether an old slot folder holds a save or anything of the player's
// beside its header. One that cannot be listed is carried, so that its
// failure is named.
bool HoldsAnything(const fs::path& slot) {
  if (HoldsSave(slot)) return true;
  std::vector<std::string> names;
  if (!savedata::io::ListEntries(slot.string(), &names)) return errno != ENOENT && errno != ENOTDIR;
  return std::any_of(names.begin(), names.end(), [](const std::string& name) { return name != "A00.kzd"; });
}

// Makes a folder and those above it that are missing. On failure *why names
// the entry in the way and what is wrong with it: a player who finds the
// saves elsewhere learns what to mend.
bool MakeFolders(const fs::path& dir, std::string* why) {
  fs::path at;
  for (const fs::path& part : dir) {
    at /= part;
    struct stat st;
    if (::stat(at.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) continue;  // a link to a folder is a folder
      *why = kit::Named(at.string()) + " is no folder";
      return false;
    }
    if (errno != ENOENT) {
      *why = CannotBe(at.string(), "looked at", errno);
      return false;
    }
    if (::mkdir(at.c_str(), 0755) == 0) continue;
    const int error = errno;
    if (error == EEXIST && ::stat(at.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;  // made meanwhile
    *why = error == EEXIST ? kit::Named(at.string()) + " is no folder" : CannotBe(at.string(), "made", error);
    return false;
  }
  return true;
}

// Carries an old slot into the new folder `to` as a save carries a slot
// into its staging folder: every entry, whatever the player keeps there
// too, and the folder synced once it is filled. A slot that cannot be
// carried whole is not copied at all, so that no copy passes for the save
// with an entry of it left behind: a line names it with the reason, and
// the game folder keeps it. False, with *why, when the copy itself cannot
// go on; *carried says whether the slot was copied. The copy keeps the
// folder's own mode and times: a slot only its player may read stays so,
// and the start in the player's folder tells which save beside a slot was
// written last as it would in the game folder.
bool CarryOldSlot(const fs::path& slot, const fs::path& to, const fs::path& user, bool* carried,
                  std::string* why) {
  *carried = false;
  if (!savedata::io::MakeNewDir(to.string())) {
    *why = CannotBe(to.string(), "made", errno);
    return false;
  }
  std::string reason;
  struct stat st;
  if (::stat(slot.c_str(), &st) != 0) reason = CannotBe(slot.string(), "read", errno);
  if (!reason.empty() || !savedata::CarrySlot(slot.string(), to.string(), &reason)) {
    ReportLine(kit::Named(slot.string()) + " stays in the game folder, not copied to " +
               kit::Named((user / "save").string()) + ": " + reason);
    if (savedata::io::RemoveFolder(to.string())) return true;
    *why = CannotBe(to.string(), "cleared", errno);
    return false;
  }
  if (!savedata::io::SyncDir(to.string())) {
    *why = CannotBe(to.string(), "synced", errno);
    return false;
  }
  if (!savedata::io::SetModeAndTimes(to.string(), st.st_mode, st.st_atim, st.st_mtim)) {
    const int error = errno;
    *why = CannotBe(to.string(), "given the mode and times of " + kit::Named(slot.string()), error);
    return false;
  }
  *carried = true;
  return true;
}

// Carries an old slot and what a cut switch left beside it, as they stand:
// the start in the player's folder then settles them as it would have in
// the game folder. The new half of a pair goes only with its old half
// (alone, it would be taken for a cut save and removed); a staging folder
// alone is never a save and stays behind.
bool CarryOldSlotAndBeside(const fs::path& game, const fs::path& staged, const fs::path& user, int slot,
                           const std::vector<std::string>& beside, std::string* why) {
  const std::string name = "save" + std::to_string(slot);
  bool carried = false;
  if (HoldsAnything(game / "save" / name) && !CarryOldSlot(game / "save" / name, staged / name, user, &carried, why)) {
    return false;
  }
  auto stands = [&](const std::string& other) {
    return std::find(beside.begin(), beside.end(), other) != beside.end();
  };
  std::vector<std::string> oldHalves;
  for (const std::string& half : beside) {
    if (half.compare(name.size() + 1, 3, "old") != 0) continue;
    if (!CarryOldSlot(game / "save" / half, staged / half, user, &carried, why)) return false;
    if (carried) oldHalves.push_back(half);
  }
  for (const std::string& half : beside) {
    if (half.compare(name.size() + 1, 3, "new") != 0) continue;
    const std::string other = savedata::OtherHalf(slot, half);
    const bool older = half.size() == name.size() + 4;  // "saveK.new": an older build's, or the player's
    if (!stands(other) && !older) continue;
    if (stands(other) && std::find(oldHalves.begin(), oldHalves.end(), other) == oldHalves.end()) {
      ReportLine(kit::Named((game / "save" / half).string()) + " stays in the game folder, not copied to " +
                 kit::Named((user / "save").string()) + ": it holds a save only with " +
                 kit::Named((game / "save" / other).string()) + ", which stays there too");
      continue;
    }
    if (!CarryOldSlot(game / "save" / half, staged / half, user, &carried, why)) return false;
  }
  return true;
}

// The first start: a folder made aside and renamed whole, so a start that
// dies half way does it again instead of losing the old saves. False, with
// the step that failed and its reason in *why, when the saves are not in
// place.
bool CopyOldSaves(const fs::path& game, const fs::path& user, std::string* why) {
  const fs::path staged = user / "save.first", save = user / "save";
  if (!savedata::io::RemoveFolder(staged.string())) {
    *why = CannotBe(staged.string(), "cleared", errno);
    return false;
  }
  for (const fs::path& dir : {staged, staged / "data"}) {
    if (!savedata::io::MakeNewDir(dir.string())) {
      *why = CannotBe(dir.string(), "made", errno);
      return false;
    }
  }
  for (int slot = 1; slot <= savedata::kSlotCount; ++slot) {
    std::vector<std::string> beside;
    if (!savedata::SwitchNamesBeside((game / "save").string(), slot, &beside) && errno != ENOENT) {
      const int error = errno;
      ReportLine(CannotBe((game / "save").string(), "listed", error) + "; what a cut save left beside slot " +
                 std::to_string(slot) + " stays in the game folder, not copied to " + kit::Named(save.string()));
    }
    if (!CarryOldSlotAndBeside(game, staged, user, slot, beside, why)) return false;
  }
  // Renamed in only once all of it is on the disk: a power cut must not
  // leave empty copies in place of the saves, which no later start copies again.
  if (!savedata::io::SyncDir(staged.string())) {
    *why = CannotBe(staged.string(), "synced", errno);
    return false;
  }
  if (!savedata::io::Rename(staged.string(), save.string())) {
    const int error = errno;
    *why = CannotBe(staged.string(), "renamed to " + kit::Named(save.string()), error);
    return false;
  }
  // The saves are in place and are used: only a power cut before the
  // system writes the folder out could bring back the start without them,
  // which copies them again from the game folder.
  if (!savedata::io::SyncDir(user.string())) {
    ReportLine("the old saves are copied to " + kit::Named(save.string()) + ", but not yet synced: " +
               CannotBe(user.string(), "synced", errno));
  }
  return true;
}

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
  if (!MakeFolders(user, why)) return false;
  struct stat st;
  if (::stat(save.c_str(), &st) != 0) {
    if (errno != ENOENT) {
      *why = CannotBe(save.string(), "looked at", errno);
      return false;
    }
    // Two first starts at once (a double click) would copy into one staging
    // folder and each clear the other's copy: the copy is made under the
    // user folder's lock, and a start that waited for it finds the folder
    // filled and uses it.
    const std::string lockFile = (user / "lock").string();
    const int lock = savedata::io::WaitForLock(lockFile);
    const int lockError = errno;
    const bool filled = ::stat(save.c_str(), &st) == 0 || CopyOldSaves(game, user, why);
    savedata::io::Unlock(lock);
    if (!filled) {
      *why = "the old saves cannot be copied to " + kit::Named(save.string()) + ": " + *why;
      return false;
    }
    // A folder the game cannot write fails above and is said so by the caller.
    if (lock < 0) {
      savedata::ReportUnguarded(lockFile, lockError,
                                "two first starts at once could each clear the other's copy of the old saves");
    }
  }
  if (!MakeFolders(save / "data", why)) return false;
  std::vector<std::uint8_t> setting;
  std::int64_t size = 0;
  if (ReadPlainFileHead((game / "setting").c_str(), kLargestFile, &setting, &size) == PlainFileState::File &&
      size == static_cast<std::int64_t>(setting.size())) {
    CreateNew(user / "setting", setting);
  }
  return true;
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
               " (the folder with IMG.DXA); start the game with scripts/play or from its game folder");
    return 1;
  }
  return command_line::kGoOn;
}

int SetUpSaveFolder(const std::string& saveDir, const Places& places) {
  std::error_code e;
  const std::string& game = places.game;
  const std::string& user = places.user;
  std::string why;
  if (user.empty() || !FillUserFolder(game, user, &why)) {
    // One line: what is in the way, and where the saves are kept instead.
    // A folder asked for is that folder or none: saves kept in the game
    // folder instead would be lost to the player who looks for them there.
    if (!saveDir.empty()) {
      ReportLine("VORRENDAL_SAVE_DIR: cannot keep the saves in " + kit::Named(user + "/save") + ": " + why);
      return command_line::kUsageError;
    }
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
