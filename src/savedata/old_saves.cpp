// The first start's carry of the game folder's old saves into the player's
// folder, and each later start's carry of a slot it left there
// (old_saves.h).
#include "savedata/old_saves.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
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

// Removes what this carry made of a slot's set in the folder `to`, each
// folder moved first to a name of its own, which proves it no mount point
// where no sign tells (the kernel moves none), and removed under that name:
// a carry puts no folder in it that no sign tells from one (CarrySlot).
// False, with *why, when one stays.
bool ClearCarried(const fs::path& to, const std::vector<std::string>& set, std::string* why) {
  for (const std::string& name : set) {
    const std::string made = (to / name).string();
    if (!io::Stands(made)) continue;
    if (const io::Moved gone = io::MoveBeside(made, name + ".gone"); !gone.done() || !io::RemoveFolder(gone)) {
      const int error = errno;
      *why = CannotBe(made, "cleared", error);
      return false;
    }
  }
  return true;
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
  SayMet({CarryMet::Left, "", "", "", 0, reason}, gameSave, slot, user / "save", set);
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
    SayMet({CarryMet::GameUnlisted, "", "", gameSave.string(), unlisted}, gameSave, slot, save, holds);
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

// Clears the carry's staging folder `staged`, which a carry cut short may
// have left: false, with *why, when it stays. What the player can do about
// a mount point met is never a removal: where no sign tells one, the game
// could not tell it either.
bool ClearStaged(const fs::path& staged, std::string* why) {
  io::MetMount mount;
  if (io::RemoveFolder(staged.string(), &mount)) return true;
  const int error = errno;
  *why = mount.path.empty() ? CannotBe(staged.string(), "cleared", error)
                            : kit::Named(staged.string()) + " cannot be cleared: " +
                                  io::MountMetSaid(mount, "no removal enters one", "; unmount it",
                                                   "; give it another name, unmounted if it is one");
  return false;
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
    ReportCarry({CarryMet::FirstUnsynced, "", save.string(), user.string(), error});
  }
  return true;
}

// Moves the carried set of a slot from `staged` into the player's save
// folder, in the set's order, never over anything that stands there, and
// each move on the disk before the next: where nothing else orders them
// (FAT, exFAT) a cut could keep a later move and lose an earlier one. The
// last one the caller syncs. False, with *why, when one move or a sync
// between them fails, the ones made before it moved back.
bool MoveInto(const fs::path& staged, const fs::path& save, const std::vector<std::string>& set, std::string* why) {
  for (std::size_t i = 0; i < set.size(); ++i) {
    const std::string from = (staged / set[i]).string(), to = (save / set[i]).string();
    bool moved = i == 0 || io::SyncDir(save.string());
    if (!moved) {
      *why = CannotBe(save.string(), "synced", errno);
    } else {
      // Where the file system cannot rename without replacing, the slot was
      // just found empty, under the save folder's lock.
      moved = io::MoveNew(from, to);
      if (!moved) *why = CannotBe(from, "moved to " + kit::Named(to), errno);
    }
    if (moved) continue;
    while (i-- > 0) io::RenameNew((save / set[i]).string(), (staged / set[i]).string());
    return false;
  }
  return true;
}

// Whether the player's slot `slot`, or a save beside it (`mine`), is alike
// to a folder of the game folder's set (SlotSet): the copy a start carried
// but did not remove the note of, as its moves were not yet synced or the
// removal failed (put in place by a load since, or not), or one the player
// made. That is the game folder's save in place, not a save of the
// player's that kept it out.
bool HoldsACopy(const fs::path& save, int slot, const std::vector<Neighbour>& mine, const fs::path& gameSave,
                const std::vector<std::string>& set) {
  std::vector<fs::path> places{save / SlotName(slot)};
  for (const Neighbour& n : mine) {
    if (MayHoldSave(n)) places.emplace_back(n.path);
  }
  return std::any_of(places.begin(), places.end(), [&](const fs::path& place) {
    return std::any_of(set.begin(), set.end(),
                       [&](const std::string& name) { return io::SameTree(place.string(), (gameSave / name).string()); });
  });
}

// A later start carries a slot that the first start left in the game
// folder (its note in the player's save folder) as the first start would
// have, once nothing keeps it back, and only while nothing stands at the
// slot's name or beside it in the player's folder (but what is no save, a
// staging folder alone among them): no copy ever goes over a save of the
// player's. A slot whose place has been taken by a save of the player's
// keeps its copies in the game folder, said once, and its note goes; where
// it is taken by the copy (its note stayed when it was carried, which that
// start said), the note goes without a word. What else stands at the
// note's name is the player's and stays.
void CarryLeftSlot(const fs::path& game, const fs::path& user, int slot) {
  const fs::path save = user / "save", gameSave = game / "save", note = save / LeftNote(slot);
  const auto said = [&](CarryMet met, int error = 0, const std::string& why = "") {
    SayMet({met, "", "", note.string(), error, why}, gameSave, slot, save);
  };
  std::vector<Neighbour> mine, beside;
  for (const auto& [dir, names] : {std::pair{save, &mine}, std::pair{gameSave, &beside}}) {
    if (!NeighboursIn(dir.string(), slot, names) && errno != ENOENT) {
      const int error = errno;
      SayMet({CarryMet::Unlisted, "", "", dir.string(), error}, gameSave, slot, save);
      return;
    }
  }
  const std::vector<std::string> set = SlotSet(gameSave, slot, beside);
  // The note is the empty file a start leaves; what else stands at its name
  // is the player's, never removed. It still asks for the slot, but is said
  // only when the slot is carried for it: once the slot is taken, nothing.
  struct stat st;
  const std::string kind = ::lstat(note.c_str(), &st) != 0 || (S_ISREG(st.st_mode) && st.st_size == 0)
                               ? ""
                               : io::KindOf(st.st_mode);
  // A staging folder alone, which a carry cut short may leave, is no save
  // of the player's: the load menus remove it.
  const bool taken = io::Stands((save / SlotName(slot)).string()) ||
                     std::any_of(mine.begin(), mine.end(), MayHoldSave);
  if (!set.empty() && !taken) {
    const fs::path staged = user / "save.first";
    std::string why;
    Carried carried = Carried::Failed;
    if (!ClearStaged(staged, &why)) {
      // *why says what stays.
    } else if (!io::MakeNewDir(staged.string())) {
      why = CannotBe(staged.string(), "made", errno);
    } else {
      carried = CarrySlotSet(gameSave, staged, user, slot, set, &why);
    }
    if (carried != Carried::Whole || !MoveInto(staged, save, set, &why)) {
      // A set moved back stays in the folder this carry made: cleared now,
      // as its folders are this carry's own; what stays, the removal of
      // that folder once the carries are done names.
      if (std::string left; carried == Carried::Whole) ClearCarried(staged, set, &left);
      if (carried != Carried::Left) said(CarryMet::NotCopied, 0, why);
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
  const bool copy = !set.empty() && kind.empty() && HoldsACopy(save, slot, mine, gameSave, set);
  if (!set.empty() && kind.empty() && !copy) SayMet({CarryMet::Taken, "", ""}, gameSave, slot, save, set);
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
  if (noted.empty() && !io::Stands(staged.string())) return;
  if (io::LockFolder((user / "save").string()) == 0) return;
  for (const int slot : noted) CarryLeftSlot(game, user, slot);
  if (!io::RemoveFolder(staged.string())) {
    const int error = errno;
    ReportCarry({CarryMet::Stays, "", "", staged.string(), error});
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
    *why = "the old saves cannot be copied to " + kit::Named(save.string()) + ": " + *why;
    return false;
  }
  // A folder the game cannot write fails above and is said so by the caller.
  if (lock < 0) {
    ReportUnguarded(lockFile, lockError, "two first starts at once could each clear the other's copy of the old saves");
  }
  return true;
}

}  // namespace savedata
