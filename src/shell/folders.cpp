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
#include "kit/switches.h"
#include "playerfile/player_file.h"
#include "savedata/carry.h"
#include "savedata/file_copy.h"
#include "savedata/file_io.h"
#include "savedata/layout.h"
#include "savedata/leftover_maker.h"
#include "savedata/mount_roots.h"
#include "savedata/savedata.h"
#include "savedata/switch_names.h"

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

std::string SlotName(int slot) { return "save" + std::to_string(slot); }

// The note that a first start leaves in the player's save folder for a slot
// it left in the game folder: each later start tries again to carry it, so
// that a fault that passes (a full disk, a file that could not be read
// once) does not keep it out of reach for good.
std::string LeftNote(int slot) { return SlotName(slot) + ".left"; }

// How the carry of one folder ended.
enum class Carried { Whole, Left, Failed };

// Carries an old slot, or a folder a cut switch left beside it, into the
// new folder `to` as a save carries a slot into its staging folder: every
// entry, whatever the player keeps there too, and the folder synced once it
// is filled. Left, with *reason, when it cannot be carried whole: what was
// made of it stays in `to` for the caller to clear. Failed, with *why, when
// the copy itself cannot go on. The copy keeps the folder's own mode and
// times: a slot only its player may read stays so, and the start in the
// player's folder tells which save beside a slot was written last as it
// would in the game folder.
Carried CarryOldFolder(const fs::path& from, const fs::path& to, std::string* reason, std::string* why) {
  if (!savedata::io::MakeNewDir(to.string())) {
    *why = CannotBe(to.string(), "made", errno);
    return Carried::Failed;
  }
  struct stat st;
  if (::stat(from.c_str(), &st) != 0) {
    *reason = CannotBe(from.string(), "read", errno);
    return Carried::Left;
  }
  if (!savedata::CarrySlot(from.string(), to.string(), reason)) return Carried::Left;
  if (!savedata::io::SyncDir(to.string())) {
    *why = CannotBe(to.string(), "synced", errno);
    return Carried::Failed;
  }
  if (!savedata::io::SetModeAndTimes(to.string(), st.st_mode, st.st_atim, st.st_mtim)) {
    const int error = errno;
    *why = CannotBe(to.string(), "given the mode and times of " + kit::Named(from.string()), error);
    return Carried::Failed;
  }
  return Carried::Whole;
}

// What a switch's name beside `slot` says of itself (every name
// SwitchNamesBeside gives is one).
savedata::SwitchNameParts PartsOf(int slot, const std::string& entry) {
  savedata::SwitchNameParts parts{savedata::SwitchHalf::New, ""};
  savedata::ParseSwitchName(slot, entry, &parts);
  return parts;
}

// Whether `entry`, one of the switch names `beside` a slot in the game
// folder's `gameSave`, may hold a save: anything but a staging folder alone,
// which a start removes as a save cut short, and but what stands at a whole
// save's name and is no folder, which is the player's.
bool MayHoldSave(const fs::path& gameSave, int slot, const std::string& entry, const std::vector<std::string>& beside) {
  const savedata::SwitchNameParts parts = PartsOf(slot, entry);
  switch (parts.half) {
    case savedata::SwitchHalf::Old: return true;
    case savedata::SwitchHalf::Whole: {
      std::error_code ignored;
      return fs::is_directory(fs::symlink_status(gameSave / entry, ignored));
    }
    case savedata::SwitchHalf::New: break;
  }
  // "saveK.new": an older build's, or the player's
  return parts.suffix.empty() ||
         std::find(beside.begin(), beside.end(), savedata::OtherHalf(slot, entry)) != beside.end();
}

// What of a slot in the game folder's `save` goes to the player's: the slot
// folder when it holds anything, and what a cut switch left beside it
// (`beside`) but a staging folder alone, which is never a save. The new
// halves come first, then the slot, then the rest: moved into a save folder
// one by one in that order, a move cut short never leaves a set-aside save
// to come back in place of a newer one (a new half alone is taken for a cut
// save and removed, and the slot is carried again).
std::vector<std::string> SlotSet(const fs::path& gameSave, int slot, const std::vector<std::string>& beside) {
  const std::string name = SlotName(slot);
  const auto halfOf = [&](const std::string& entry) { return PartsOf(slot, entry).half; };
  std::vector<std::string> set;
  bool whole = false;
  for (const std::string& entry : beside) {
    if (halfOf(entry) == savedata::SwitchHalf::Old || !MayHoldSave(gameSave, slot, entry, beside)) continue;
    set.push_back(entry);
    whole = whole || halfOf(entry) == savedata::SwitchHalf::Whole;
  }
  // A whole new save beside the slot holds everything of the slot's: the
  // slot is what is left of the save before it, cut while it was cleared.
  if (!whole && HoldsAnything(gameSave / name)) set.push_back(name);
  for (const std::string& entry : beside) {
    if (halfOf(entry) == savedata::SwitchHalf::Old) set.push_back(entry);
  }
  return set;
}

// "A stays", "A and B stay", "A, B and C stay", each a path in `dir`.
std::string Staying(const fs::path& dir, const std::vector<std::string>& names) {
  std::string said;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) said += i + 1 == names.size() ? " and " : ", ";
    said += kit::Named((dir / names[i]).string());
  }
  return said + (names.size() == 1 ? " stays" : " stay");
}

// Carries a slot's set (SlotSet) into the folder `to`, all of it or none:
// a part of it could come back in the player's folder in place of a save
// that stayed behind, an older save brought up as the newest. Left after
// one line that names the whole set with the reason; Failed, with *why,
// when the copy cannot go on.
Carried CarrySlotSet(const fs::path& gameSave, const fs::path& to, const fs::path& user, int slot,
                     const std::vector<std::string>& set, std::string* why) {
  std::string reason;
  std::size_t made = 0;
  for (; made < set.size(); ++made) {
    const Carried carried = CarryOldFolder(gameSave / set[made], to / set[made], &reason, why);
    if (carried == Carried::Failed) return carried;
    if (carried == Carried::Left) break;
  }
  if (made == set.size()) return Carried::Whole;
  const fs::path save = user / "save";
  ReportLine(Staying(gameSave, set) + " in the game folder, not copied to " + kit::Named(save.string()) + ": " +
             reason + "; each start tries again while " + kit::Named((save / SlotName(slot)).string()) +
             " is empty");
  for (std::size_t i = 0; i <= made; ++i) {
    if (!savedata::io::RemoveFolder((to / set[i]).string())) {
      const int error = errno;
      *why = CannotBe((to / set[i]).string(), "cleared", error);
      return Carried::Failed;
    }
  }
  return Carried::Left;
}

// Carries an old slot and what a cut switch left beside it into the first
// start's folder `staged`, as they stand: the start in the player's folder
// then settles them as it would have in the game folder. `unlisted` is the
// errno of a listing of the game folder's saves that failed, 0 when none
// did. A slot left behind, or one with nothing to carry whose neighbours
// could not be looked for, gets its note (LeftNote). False, with *why, when
// the copy cannot go on.
bool CarryOldSlotAndBeside(const fs::path& game, const fs::path& staged, const fs::path& user, int slot,
                           const std::vector<std::string>& beside, int unlisted, std::string* why) {
  const fs::path gameSave = game / "save", save = user / "save";
  const std::vector<std::string> set = SlotSet(gameSave, slot, beside);
  if (unlisted != 0) {
    ReportLine(CannotBe(gameSave.string(), "listed", unlisted) + "; what a cut save left beside slot " +
               std::to_string(slot) + " stays in the game folder, not copied to " + kit::Named(save.string()) +
               (set.empty() ? "; each start tries again while " + kit::Named((save / SlotName(slot)).string()) +
                                  " is empty"
                            : ""));
  }
  if (set.empty() && unlisted == 0) return true;
  const Carried carried = set.empty() ? Carried::Left : CarrySlotSet(gameSave, staged, user, slot, set, why);
  if (carried != Carried::Left) return carried == Carried::Whole;
  const fs::path note = staged / LeftNote(slot);
  static constexpr std::uint8_t kNothing = 0;
  if (savedata::io::WriteNew(note.string(), &kNothing, 0, true)) return true;
  *why = CannotBe(note.string(), "written", errno);
  return false;
}

// What is said of the mount point `mount` that the removal of `dir` met
// and never entered, and what the player can do.
std::string NotEntered(const std::string& mount, const std::string& dir) {
  if (savedata::io::MountRoot(mount) == savedata::io::kMountUntold) {
    return savedata::io::MountUntold(mount) + ", and no removal enters one; if nothing is mounted there, remove " +
           kit::Named(dir) + " yourself";
  }
  return kit::Named(mount) + " is a mount point, and no removal enters one; unmount it";
}

// The first start: a folder made aside and renamed whole, so a start that
// dies half way does it again instead of losing the old saves. False, with
// the step that failed and its reason in *why, when the saves are not in
// place.
bool CopyOldSaves(const fs::path& game, const fs::path& user, std::string* why) {
  const fs::path staged = user / "save.first", save = user / "save";
  if (std::string mount; !savedata::io::RemoveFolder(staged.string(), &mount)) {
    *why = mount.empty() ? CannotBe(staged.string(), "cleared", errno)
                         : kit::Named(staged.string()) + " cannot be cleared: " + NotEntered(mount, staged.string());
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
    const int unlisted =
        savedata::SwitchNamesBeside((game / "save").string(), slot, &beside) || errno == ENOENT ? 0 : errno;
    if (!CarryOldSlotAndBeside(game, staged, user, slot, beside, unlisted, why)) return false;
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

// Moves the carried set of a slot from `staged` into the player's save
// folder, in the set's order, never over anything that stands there; false,
// with *why, when one move fails, the ones made before it moved back.
bool MoveInto(const fs::path& staged, const fs::path& save, const std::vector<std::string>& set, std::string* why) {
  for (std::size_t i = 0; i < set.size(); ++i) {
    const std::string from = (staged / set[i]).string(), to = (save / set[i]).string();
    bool moved = savedata::io::RenameNew(from, to);
    // Where the file system cannot rename without replacing, the slot was
    // just found empty, under the save folder's lock.
    if (!moved && errno == EINVAL) {
      if (savedata::io::Stands(to)) {
        errno = EEXIST;
      } else {
        moved = savedata::io::Rename(from, to);
      }
    }
    if (moved) continue;
    const int error = errno;
    *why = CannotBe(from, "moved to " + kit::Named(to), error);
    while (i-- > 0) savedata::io::RenameNew((save / set[i]).string(), (staged / set[i]).string());
    return false;
  }
  return true;
}

// A later start carries a slot that the first start left in the game
// folder (its note in the player's save folder) as the first start would
// have, once nothing keeps it back, and only while nothing stands at the
// slot's name or beside it in the player's folder (but a staging folder
// alone): no copy ever goes over a save of the player's. A slot whose place
// has been taken keeps its copies in the game folder, said once, and its
// note goes (where the note of a slot carried just now could not be
// removed, the next start says so of that save).
void CarryLeftSlot(const fs::path& game, const fs::path& user, int slot) {
  const fs::path save = user / "save", gameSave = game / "save", note = save / LeftNote(slot);
  const std::string place = kit::Named((save / SlotName(slot)).string());
  const std::string stays = kit::Named((gameSave / SlotName(slot)).string()) +
                            " stays in the game folder, and the next start tries again";
  std::vector<std::string> mine, beside;
  for (const auto& [dir, names] : {std::pair{save, &mine}, std::pair{gameSave, &beside}}) {
    if (!savedata::SwitchNamesBeside(dir.string(), slot, names) && errno != ENOENT) {
      const int error = errno;
      ReportLine(CannotBe(dir.string(), "listed", error) + "; " + stays);
      return;
    }
  }
  const std::vector<std::string> set = SlotSet(gameSave, slot, beside);
  // A staging folder alone, which a carry cut short may leave, is no save
  // of the player's: the load menus remove it.
  const bool taken = savedata::io::Stands((save / SlotName(slot)).string()) ||
                     std::any_of(mine.begin(), mine.end(),
                                 [&](const std::string& entry) { return MayHoldSave(save, slot, entry, mine); });
  if (!set.empty() && !taken) {
    const fs::path staged = user / "save.first";
    std::string why;
    Carried carried = Carried::Failed;
    if (!savedata::io::RemoveFolder(staged.string())) {
      why = CannotBe(staged.string(), "cleared", errno);
    } else if (!savedata::io::MakeNewDir(staged.string())) {
      why = CannotBe(staged.string(), "made", errno);
    } else {
      carried = CarrySlotSet(gameSave, staged, user, slot, set, &why);
    }
    if (carried != Carried::Whole || !MoveInto(staged, save, set, &why)) {
      if (carried != Carried::Left) {
        ReportLine(kit::Named((gameSave / SlotName(slot)).string()) + " cannot be copied to " +
                   kit::Named(save.string()) + " now: " + why + "; it stays in the game folder, and each start "
                   "tries again while " + place + " is empty");
      }
      return;
    }
    // The slot is in place and is used, as the first start's copy is.
    if (!savedata::io::SyncDir(save.string())) {
      const int error = errno;
      ReportLine(kit::Named((gameSave / SlotName(slot)).string()) + " is copied to " + kit::Named(save.string()) +
                 ", but not yet synced: " + CannotBe(save.string(), "synced", error));
    }
  } else if (!set.empty()) {
    ReportLine(Staying(gameSave, set) + " in the game folder: " + place + " holds a save now, which no copy replaces");
  }
  if (!savedata::io::RemoveFile(note.string())) {
    const int error = errno;
    ReportLine(CannotBe(note.string(), "removed", error) + "; the next start tries again");
  }
}

// The slots that the first start left in the game folder, each carried by
// CarryLeftSlot under the save folder's lock: a copy of the game that plays
// on these saves keeps them as they stand (this start then ends, saying
// so), and where no lock can be taken the moves still never replace. The
// folder the carries are made in goes once they are done, or at a later
// start where it could not.
void CarryLeftSlots(const fs::path& game, const fs::path& user) {
  const fs::path staged = user / "save.first";
  std::vector<int> noted;
  for (int slot = 1; slot <= savedata::kSlotCount; ++slot) {
    if (savedata::io::Stands((user / "save" / LeftNote(slot)).string())) noted.push_back(slot);
  }
  if (noted.empty() && !savedata::io::Stands(staged.string())) return;
  if (savedata::io::LockFolder((user / "save").string()) == 0) return;
  for (const int slot : noted) CarryLeftSlot(game, user, slot);
  if (!savedata::io::RemoveFolder(staged.string())) {
    const int error = errno;
    ReportLine(CannotBe(staged.string(), "removed", error) + "; the next start tries again");
  }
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
  if (::stat(save.c_str(), &st) == 0) {
    CarryLeftSlots(game, user);
  } else {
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

std::string SaveFolderFault(const std::string& userDir) {
  const fs::path user(userDir);
  for (const fs::path& dir : {user, user / "save", user / "save" / "data"}) {
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0) {
      const int error = errno;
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
      const std::string why = kit::switches::NewEntryFault(up.string());
      return why.empty() ? "" : kit::Named(up.string()) + " cannot be written (" + why + ")";
    }
    if (!S_ISDIR(st.st_mode)) return kit::Named(dir.string()) + " is no folder";
    if (const std::string why = kit::switches::NewEntryFault(dir.string()); !why.empty()) {
      return kit::Named(dir.string()) + " cannot be written (" + why + ")";
    }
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
               " (the folder with IMG.DXA); start the game with scripts/play or from its game folder");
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

}  // namespace

int CheckSaveFolder(const std::string& saveDir, Places* found) {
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
