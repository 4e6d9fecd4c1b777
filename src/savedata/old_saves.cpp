// The first start's carry of the game folder's old saves into the player's
// folder, and each later start's carry of a slot it left there
// (old_saves.h).
#include "savedata/old_saves.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/quote.h"
#include "kit/report.h"
#include "playerfile/player_file.h"
#include "savedata/carry.h"
#include "savedata/carry_lines.h"
#include "savedata/file_copy.h"
#include "savedata/file_io.h"
#include "savedata/kept_names.h"
#include "savedata/layout.h"
#include "savedata/mount_roots.h"
#include "savedata/savedata.h"
#include "savedata/slot_neighbours.h"
#include "savedata/switch_names.h"

namespace savedata {

namespace {

namespace fs = std::filesystem;

// Whether an old slot folder holds a save: no A00, or one with the empty
// mark, is a slot never saved. Anything else in A00's place holds
// something, damaged or not, and goes as it stands.
bool HoldsSave(const fs::path& slot) {
  std::vector<std::uint8_t> a00;
  const PlainFileState found =
      ReadPlainFileHead((slot / "A00.kzd").c_str(), kShownCharaOffset + 2, &a00);
  return !IsEmptySlotHeader(found, a00);
}

// Whether an old slot folder holds a save or anything of the player's
// beside its header. One that cannot be listed is carried, so that its
// failure is named.
bool HoldsAnything(const fs::path& slot) {
  if (HoldsSave(slot)) return true;
  std::vector<std::string> names;
  if (!io::ListEntries(slot.string(), &names)) return errno != ENOENT && errno != ENOTDIR;
  return std::any_of(names.begin(), names.end(), [](const std::string& name) { return name != "A00.kzd"; });
}

std::string SlotName(int slot) { return "save" + std::to_string(slot); }

// How the carry of one folder ended.
enum class Carried { Whole, Left, Failed };

// Carries an old slot, or a folder a cut switch left beside it, into the
// new folder `to` as a save carries a slot into its staging folder: every
// entry, whatever the player keeps there too, and the folder synced once it
// is filled and has its mode and times. Left, with *reason, when it cannot
// be carried whole: what was made of it stays in `to` for the caller to
// clear. Failed, with *why, when the copy itself cannot go on. The copy
// keeps the folder's own mode and times: a slot only its player may read
// stays so, and the start in the player's folder tells which save beside a
// slot was written last as it would in the game folder.
Carried CarryOldFolder(const fs::path& from, const fs::path& to, std::string* reason, std::string* why) {
  if (!io::MakeNewDir(to.string())) {
    *why = CannotBe(to.string(), "made", errno);
    return Carried::Failed;
  }
  struct stat st;
  if (::stat(from.c_str(), &st) != 0) {
    *reason = CannotBe(from.string(), "read", errno);
    return Carried::Left;
  }
  if (!CarrySlot(from.string(), to.string(), reason)) return Carried::Left;
  if (!io::SetModeAndTimes(to.string(), st.st_mode, st.st_atim, st.st_mtim)) {
    const int error = errno;
    *why = CannotBe(to.string(), "given the mode and times of " + kit::Named(from.string()), error);
    return Carried::Failed;
  }
  if (!io::SyncDir(to.string())) {
    *why = CannotBe(to.string(), "synced", errno);
    return Carried::Failed;
  }
  return Carried::Whole;
}

// What of a slot in the game folder's `save` goes to the player's: the slot
// folder when it holds anything, and what a cut switch left beside it
// (`beside`) that may hold a save (MayHoldSave), all of it: which of them
// comes up in the slot is the recovery's to decide, at the first look at
// the player's slot, as it would in the game folder. The new halves and
// whole saves come first, then the slot, then the rest: moved into a save
// folder one by one in that order, a move cut short never leaves a
// set-aside save to come back in place of a newer one (a new half alone is
// taken for a cut save and removed, and the slot is carried again). A whole
// save moved without the slot comes up in its place: whole saves are most
// often the newer, written after the slot they were cut clearing. Within
// each, by name.
std::vector<std::string> SlotSet(const fs::path& gameSave, int slot, std::vector<Neighbour> beside) {
  std::erase_if(beside, [](const Neighbour& n) { return !MayHoldSave(n); });
  std::sort(beside.begin(), beside.end(), [](const Neighbour& a, const Neighbour& b) { return a.path < b.path; });
  const auto nameOf = [](const Neighbour& n) { return fs::path(n.path).filename().string(); };
  std::vector<std::string> set;
  for (const Neighbour& n : beside) {
    if (n.half != SwitchHalf::Old) set.push_back(nameOf(n));
  }
  if (HoldsAnything(gameSave / SlotName(slot))) set.push_back(SlotName(slot));
  for (const Neighbour& n : beside) {
    if (n.half == SwitchHalf::Old) set.push_back(nameOf(n));
  }
  return set;
}

// What the carry of the slot met, said: in the game folder `gameSave`, its
// set `set` (staying), beside the player's save folder `save`.
void SayMet(CarrySaid said, const fs::path& gameSave, int slot, const fs::path& save,
          const std::vector<std::string>& set = {}) {
  said.gameSlot = (gameSave / SlotName(slot)).string();
  said.save = save.string();
  for (const std::string& name : set) said.staying.push_back((gameSave / name).string());
  ReportCarry(said);
}

// A free name beside `path` for the move that proves it no mount point:
// its own name with ".gone", numbered where that stands.
std::string FreeNameBeside(const std::string& path) {
  std::string name = path + ".gone";
  for (int n = 1; io::Stands(name); ++n) name = path + ".gone" + std::to_string(n);
  return name;
}

// Removes the folder `dir`, which a carry made, with everything in it, or
// the one `moved` (where the caller's own move put it just now) in its
// place. A folder in it that no sign tells from a mount point, `dir` too,
// is moved to a free name beside it first, which proves it none (the
// kernel moves no mount point), and removed there: every folder there was
// made by a carry, the one cut short too, so a move that takes it may prove
// it. A folder an overlay's lower layer holds moves nowhere (EXDEV,
// answered only once the kernel found no mount point there) and goes where
// it stands. False, with *why, when something stays: a mount point met is
// named with what the player can do, never a removal.
bool ClearMadeFolder(const std::string& dir, std::optional<io::Moved> moved, std::string* why) {
  for (;;) {
    const std::string at = moved ? moved->at() : dir;
    io::MetMount mount;
    if (moved ? io::RemoveFolder(*moved, &mount) : io::RemoveFolder(at, &mount)) return true;
    const int error = errno;
    if (mount.path.empty()) {
      *why = CannotBe(at, "cleared", error);
      return false;
    }
    const std::string free = FreeNameBeside(mount.path);
    const std::optional<io::Moved> gone =
        mount.told ? std::nullopt : std::optional(io::MoveBeside(mount.path, io::NameOf(free)));
    if (!gone || gone->error() == EBUSY) {
      *why = kit::Named(at) + " cannot be cleared: " +
             io::MountMetSaid({mount.path, true}, "no removal enters one", "; unmount it", "");
      return false;
    }
    if (!gone->provesNoMount()) {
      *why = CannotBe(mount.path, "moved to " + kit::Named(free), gone->error());
      return false;
    }
    if (mount.path == at) {
      moved = gone;
    } else if (!ClearMadeFolder(gone->at(), gone, why)) {
      return false;
    }
  }
}

// Removes what this carry made of a slot's set in the folder `to`
// (ClearMadeFolder). False, with *why, when one stays.
bool ClearCarried(const fs::path& to, const std::vector<std::string>& set, std::string* why) {
  return std::all_of(set.begin(), set.end(),
                     [&](const std::string& name) { return ClearMadeFolder((to / name).string(), std::nullopt, why); });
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
  SayMet({.met = CarryMet::Left, .why = reason}, gameSave, slot, user / "save", set);
  return ClearCarried(to, set, why) ? Carried::Left : Carried::Failed;
}

// Carries an old slot and what a cut switch left beside it into the first
// start's folder `staged`, as they stand: the start in the player's folder
// then settles them as it would have in the game folder. `unlisted` is the
// errno of a listing of the game folder's saves that failed, 0 when none
// did: then nothing of the slot goes, as a newer save may stand beside it,
// which the slot carried alone would hide for good. A slot left behind gets
// its note (LeftNote). False, with *why, when the copy cannot go on.
bool CarryOldSlotAndBeside(const fs::path& game, const fs::path& staged, const fs::path& user, int slot,
                           const std::vector<Neighbour>& beside, int unlisted, std::string* why) {
  const fs::path gameSave = game / "save", save = user / "save", old = gameSave / SlotName(slot);
  if (unlisted != 0) {
    // The slot named where it holds anything, else what may stand beside it.
    std::vector<std::string> holds;
    if (HoldsAnything(old)) holds.push_back(SlotName(slot));
    SayMet({.met = CarryMet::GameUnlisted, .other = gameSave.string(), .error = unlisted}, gameSave, slot, save,
           holds);
  } else {
    const std::vector<std::string> set = SlotSet(gameSave, slot, beside);
    if (set.empty()) return true;
    const Carried carried = CarrySlotSet(gameSave, staged, user, slot, set, why);
    if (carried != Carried::Left) return carried == Carried::Whole;
  }
  const fs::path note = staged / LeftNote(slot);
  static constexpr std::uint8_t kNothing = 0;
  if (io::WriteNew(note.string(), &kNothing, 0, true)) return true;
  *why = CannotBe(note.string(), "written", errno);
  return false;
}

// The name the carry's staging folder `staged` is cleared under
// (ClearMadeFolder): what a clear cut short leaves.
std::string StagedGone(const fs::path& staged) { return staged.string() + ".gone"; }

// Whether a folder, no link, stands at `path`.
bool FolderAt(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Clears the carry's staging folder `staged`, which a carry cut short may
// have left, every folder in it made by a carry (ClearMadeFolder): false,
// with *why, when it stays. A clear cut short leaves it under the name it
// was moved to: taken back first, and cleared as it is. What else stands at
// that name (a file, a link) is the player's and stays.
bool ClearStaged(const fs::path& staged, std::string* why) {
  const std::string gone = StagedGone(staged);
  if (FolderAt(gone) && !io::Stands(staged.string()) && !io::MoveNew(gone, staged.string())) {
    const int error = errno;
    *why = CannotBe(gone, "moved to " + kit::Named(staged.string()), error);
    return false;
  }
  return ClearMadeFolder(staged.string(), std::nullopt, why);
}

// The first start: a folder made aside and renamed whole, so a start that
// dies half way does it again instead of losing the old saves. False, with
// the step that failed and its reason in *why, when the saves are not in
// place.
bool CopyOldSaves(const fs::path& game, const fs::path& user, std::string* why) {
  const fs::path staged = user / "save.first", save = user / "save";
  if (!ClearStaged(staged, why)) return false;
  for (const fs::path& dir : {staged, staged / "data"}) {
    if (!io::MakeNewDir(dir.string())) {
      *why = CannotBe(dir.string(), "made", errno);
      return false;
    }
  }
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    std::vector<Neighbour> beside;
    const int unlisted = NeighboursIn((game / "save").string(), slot, &beside) || errno == ENOENT ? 0 : errno;
    if (!CarryOldSlotAndBeside(game, staged, user, slot, beside, unlisted, why)) return false;
  }
  // Renamed in only once all of it is on the disk: a power cut must not
  // leave empty copies in place of the saves, which no later start copies again.
  if (!io::SyncDir(staged.string())) {
    *why = CannotBe(staged.string(), "synced", errno);
    return false;
  }
  // Never over what was made at that name during the copy.
  if (!io::MoveNew(staged.string(), save.string())) {
    const int error = errno;
    *why = CannotBe(staged.string(), "renamed to " + kit::Named(save.string()), error);
    return false;
  }
  // The saves are in place and are used: only a power cut before the
  // system writes the folder out could bring back the start without them,
  // which copies them again from the game folder.
  if (!io::SyncDir(user.string())) {
    const int error = errno;
    ReportCarry({.met = CarryMet::FirstUnsynced, .save = save.string(), .other = user.string(), .error = error});
  }
  return true;
}

// How the moves of a carried set into the player's save folder ended.
struct SetMoved {
  bool whole = true;                       // every member moved
  std::string why = "";                    // else the move or the sync that failed
  std::vector<std::string> standing = {};  // the members whose move back failed
  std::string stuck = "";                  // what their moves back met
};

// Moves the carried set of a slot from `staged` into the player's save
// folder, in the set's order, never over anything that stands there, and
// each move on the disk before the next: where nothing else orders them
// (FAT, exFAT) a cut could keep a later move and lose an earlier one. The
// last one the caller syncs. Where one move or a sync between them fails,
// the ones made before it are moved back, never over anything either; one
// that cannot be is named in what it returns, standing in the player's
// folder.
SetMoved MoveInto(const fs::path& staged, const fs::path& save, const std::vector<std::string>& set) {
  SetMoved moved;
  std::size_t i = 0;
  for (; i < set.size() && moved.whole; ++i) {
    const std::string from = (staged / set[i]).string(), to = (save / set[i]).string();
    if (i > 0 && !io::SyncDir(save.string())) {
      moved = {.whole = false, .why = CannotBe(save.string(), "synced", errno)};
    } else if (!io::MoveNew(from, to)) {
      // Where the file system cannot rename without replacing, the slot was
      // just found empty, under the save folder's lock.
      moved = {.whole = false, .why = CannotBe(from, "moved to " + kit::Named(to), errno)};
    }
  }
  if (moved.whole) return moved;
  // The member that failed is where it was; each before it goes back.
  for (--i; i-- > 0;) {
    const std::string from = (save / set[i]).string(), to = (staged / set[i]).string();
    if (io::MoveNew(from, to)) continue;
    const int error = errno;
    moved.stuck += (moved.stuck.empty() ? "" : "; ") + CannotBe(from, "moved back to " + kit::Named(to), error);
    moved.standing.insert(moved.standing.begin(), set[i]);
  }
  return moved;
}

// The members of the game folder's set (SlotSet) that neither the player's
// slot `slot` nor a save beside it (`mine`) is alike to. None where they
// hold the copy a start carried but did not remove the note of, as its
// moves were not yet synced or the removal failed (put in place by a load
// since, or not), or one the player made: the game folder's save in place,
// not a save of the player's that kept it out. Only the whole set counts as
// that copy: a carry whose move back failed leaves a part of it, and the
// rest is never carried in beside it.
std::vector<std::string> NotHeld(const fs::path& save, int slot, const std::vector<Neighbour>& mine,
                                 const fs::path& gameSave, const std::vector<std::string>& set) {
  std::vector<fs::path> places{save / SlotName(slot)};
  for (const Neighbour& n : mine) {
    if (MayHoldSave(n)) places.emplace_back(n.path);
  }
  std::vector<std::string> missing;
  std::copy_if(set.begin(), set.end(), std::back_inserter(missing), [&](const std::string& name) {
    return std::none_of(places.begin(), places.end(), [&](const fs::path& place) {
      return io::SameTree(place.string(), (gameSave / name).string());
    });
  });
  return missing;
}

// A later start carries a slot that the first start left in the game
// folder (its note in the player's save folder) as the first start would
// have, once nothing keeps it back, and only while nothing stands at the
// slot's name or beside it in the player's folder (but what is no save, a
// staging folder alone among them, and what a carry killed between its
// moves placed of the set, which the rest then follows): no copy ever goes
// over a save of the player's. A slot whose place has been taken by a save of the player's
// keeps its copies in the game folder, said once, and its note goes; where
// it is taken by the copy (its note stayed when it was carried, which that
// start said), the note goes without a word. What else stands at the
// note's name is the player's and stays.
void CarryLeftSlot(const fs::path& game, const fs::path& user, int slot) {
  const fs::path save = user / "save", gameSave = game / "save", note = save / LeftNote(slot);
  const auto said = [&](CarryMet met, int error = 0, const std::string& why = "") {
    SayMet({.met = met, .other = note.string(), .error = error, .why = why}, gameSave, slot, save);
  };
  std::vector<Neighbour> mine, beside;
  for (const auto& [dir, names] : {std::pair{save, &mine}, std::pair{gameSave, &beside}}) {
    if (!NeighboursIn(dir.string(), slot, names) && errno != ENOENT) {
      const int error = errno;
      SayMet({.met = CarryMet::Unlisted, .other = dir.string(), .error = error}, gameSave, slot, save);
      return;
    }
  }
  const std::vector<std::string> set = SlotSet(gameSave, slot, beside);
  // What of the set stands in the player's folder at its own name, alike:
  // a carry cut short between its moves left it, and the rest follows it.
  std::vector<std::string> placed, rest;
  for (const std::string& name : set) {
    (io::SameTree((save / name).string(), (gameSave / name).string()) ? placed : rest).push_back(name);
  }
  const auto ours = [&](const std::string& path) {
    return std::find(placed.begin(), placed.end(), fs::path(path).filename().string()) != placed.end();
  };
  // The note is the empty file a start leaves; what else stands at its name
  // is the player's, never removed. It still asks for the slot, but is said
  // only when the slot is carried for it: once the slot is taken, nothing.
  struct stat st;
  const std::string kind = ::lstat(note.c_str(), &st) != 0 || (S_ISREG(st.st_mode) && st.st_size == 0)
                               ? ""
                               : io::KindOf(st.st_mode);
  // A staging folder alone, which a carry cut short may leave, is no save
  // of the player's: the load menus remove it. Nor is what a carry placed.
  const std::string mySlot = (save / SlotName(slot)).string();
  const bool taken = (io::Stands(mySlot) && !ours(mySlot)) ||
                     std::any_of(mine.begin(), mine.end(),
                                 [&](const Neighbour& n) { return MayHoldSave(n) && !ours(n.path); });
  if (!rest.empty() && !taken) {
    const fs::path staged = user / "save.first";
    std::string why;
    Carried carried = Carried::Failed;
    if (!ClearStaged(staged, &why)) {
      // *why says what stays.
    } else if (!io::MakeNewDir(staged.string())) {
      why = CannotBe(staged.string(), "made", errno);
    } else {
      carried = CarrySlotSet(gameSave, staged, user, slot, rest, &why);
    }
    SetMoved moved;
    if (carried == Carried::Whole) {
      moved = MoveInto(staged, save, rest);
    } else {
      moved = {.whole = false, .why = why};
    }
    if (!moved.whole) {
      // A set moved back stays in the folder this carry made: cleared now,
      // as its folders are this carry's own; what stays, the removal of
      // that folder once the carries are done names.
      if (std::string left; carried == Carried::Whole) ClearCarried(staged, rest, &left);
      if (!moved.standing.empty()) {
        std::vector<std::string> staying;
        std::copy_if(rest.begin(), rest.end(), std::back_inserter(staying), [&](const std::string& name) {
          return std::find(moved.standing.begin(), moved.standing.end(), name) == moved.standing.end();
        });
        CarrySaid split{.met = CarryMet::PartlyMoved, .other = moved.stuck, .why = moved.why};
        for (const std::string& name : moved.standing) split.standing.push_back((save / name).string());
        SayMet(split, gameSave, slot, save, staying);
      } else if (carried != Carried::Left) {
        said(CarryMet::NotCopied, 0, moved.why);
      }
      return;
    }
    // The slot is in place and is used, as the first start's copy is. Its
    // note stays until the moves are on the disk: where nothing orders the
    // writes (FAT, exFAT) a power cut could keep the note's removal and
    // lose the moves, and the slot would never be carried again. The next
    // start finds the copy in place and removes the note without a word.
    const bool synced = io::SyncDir(save.string());
    if (!synced) said(CarryMet::Unsynced, errno);
    if (!kind.empty()) said(CarryMet::NoteNotEmpty, 0, kind);
    if (synced && kind.empty() && !io::RemoveFile(note.string())) said(CarryMet::NoteKept, errno);
    return;
  }
  const bool looked = !set.empty() && kind.empty();
  const std::vector<std::string> missing = looked ? NotHeld(save, slot, mine, gameSave, set) : set;
  const bool copy = looked && missing.empty();
  if (looked && missing.size() == set.size()) {
    SayMet({.met = CarryMet::Taken}, gameSave, slot, save, set);
  } else if (looked && !copy) {
    CarrySaid part{.met = CarryMet::PartlyHeld};
    for (const std::string& name : set) {
      if (std::find(missing.begin(), missing.end(), name) == missing.end()) {
        part.held.push_back((gameSave / name).string());
      }
    }
    SayMet(part, gameSave, slot, save, missing);
  }
  if (kind.empty() && !io::RemoveFile(note.string()) && !copy) said(CarryMet::Stays, errno);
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
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (io::Stands((user / "save" / LeftNote(slot)).string())) noted.push_back(slot);
  }
  if (noted.empty() && !io::Stands(staged.string()) && !FolderAt(StagedGone(staged))) return;
  if (io::LockFolder((user / "save").string()) == 0) return;
  for (const int slot : noted) CarryLeftSlot(game, user, slot);
  if (std::string why; !ClearStaged(staged, &why)) {
    ReportCarry({.met = CarryMet::StagedStays, .why = why});
  }
}

}  // namespace

bool CarryOldSaves(const std::string& gameDir, const std::string& userDir, std::string* why) {
  const fs::path game(gameDir), user(userDir), save = user / "save";
  struct stat st;
  if (::stat(save.c_str(), &st) == 0) {
    CarryLeftSlots(game, user);
    return true;
  }
  if (errno != ENOENT) {
    *why = CannotBe(save.string(), "looked at", errno);
    return false;
  }
  // A link to nothing in its place takes no folder renamed there: refused
  // before the lock and the copy are made beside it, as the making of a
  // folder names such a link.
  if (::lstat(save.c_str(), &st) == 0) {
    *why = CannotBe(save.string(), "made", ENOENT);
    return false;
  }
  // Two first starts at once (a double click) would copy into one staging
  // folder and each clear the other's copy: the copy is made under the
  // user folder's lock, and a start that waited for it finds the folder
  // filled and uses it.
  const std::string lockFile = (user / "lock").string();
  const int lock = io::WaitForLock(lockFile);
  const int lockError = errno;
  const bool filled = ::stat(save.c_str(), &st) == 0 || CopyOldSaves(game, user, why);
  io::Unlock(lock);
  if (!filled) {
    *why = "the old saves cannot be copied to " + kit::Named(save.string()) + " now (the next start tries again): " +
           *why;
    return false;
  }
  // A folder the game cannot write fails above and is said so by the caller.
  if (lock < 0) {
    ReportUnguarded(lockFile, lockError, "two first starts at once could each clear the other's copy of the old saves");
  }
  return true;
}

}  // namespace savedata
