// The switch that makes a save of a slot all-or-nothing (savedata.h): the
// staging folder, carried from the slot and written into, then put in the
// slot's place in one step; where no exchange is possible, the slot set
// aside and the staging folder moved in; where the slot cannot be moved at
// all (a folder an overlay's lower layer holds), the staging folder renamed
// a whole save, the slot cleared and the whole save moved in
// (ClearAndReplace). What a cut or failed switch leaves is recovery.h's,
// and the moves and removals it shares with it slot_moves.h's.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "kit/quote.h"
#include "kit/report.h"
#include "savedata/carry.h"
#include "savedata/file_copy.h"
#include "savedata/file_io.h"
#include "savedata/mount_roots.h"
#include "savedata/recovery.h"
#include "savedata/recovery_lines.h"
#include "savedata/slot_moves.h"
#include "savedata/savedata.h"
#include "savedata/switch_names.h"

namespace savedata {

namespace {

struct OpenSave {
  bool open = false;
  bool failed = false;
  std::string stage;  // the staging folder of this save
  std::string old;    // where the switch without an exchange sets the slot aside
  std::string whole;  // the new save's name while a slot that cannot move is cleared
  std::string fault;  // why the save failed, for stderr
  std::vector<std::string> written;  // the staged files to sync before the switch
  std::string linkedTo;  // where the slot led, when it was a link
};
OpenSave openSaves[kSlotCount + 1];

// Says on stderr why a save of the slot failed.
void ReportNotSaved(int slot, const std::string& why) {
  ReportLine(kit::Named(LiveFolder(slot)) + " was not saved: " + why + "; the slot keeps its old save");
}

// Why saves are refused now; empty while they are allowed.
std::string& Refusal() {
  static std::string why;
  return why;
}

// Whether saves are refused now; a refused save of the slot says why.
bool SaveRefused(int slot) {
  if (Refusal().empty()) return false;
  ReportNotSaved(slot, Refusal());
  return true;
}

// Where the slot folder leads when it is a link; empty when it is none.
std::string LinkTarget(const std::string& path) {
  char to[4096];
  const ssize_t n = ::readlink(path.c_str(), to, sizeof to);
  return n > 0 ? std::string(to, static_cast<std::size_t>(n)) : "";
}

// Makes this process's staging folder of the save, with the slot's `mode`,
// beside any leftover that could not be removed: its path and the matching
// names of the other halves, or false with errno set and save->stage the
// folder that could not be made.
bool MakeStage(int slot, unsigned mode, OpenSave* save) {
  const std::string own = "." + std::to_string(::getpid());
  for (int n = 0; n < kMostTries; ++n) {
    const std::string suffix = n == 0 ? own : own + "-" + std::to_string(n);
    save->stage = SwitchFolder(slot, SwitchHalf::New, suffix);
    save->old = SwitchFolder(slot, SwitchHalf::Old, suffix);
    save->whole = SwitchFolder(slot, SwitchHalf::Whole, suffix);
    if (io::Stands(save->old) || io::Stands(save->whole)) continue;
    if (io::MakeNewDir(save->stage, mode)) return true;
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

// Why a save cannot move the slot aside where it is a mount point: told by
// a sign, or by the system's refusal of its move (EBUSY), which is the
// proof where no sign tells; and what the player can do.
std::string SlotIsAMountPoint(const std::string& live, bool refused) {
  const std::string by = refused ? std::string(" (the system refused its move: ") + std::strerror(EBUSY) + ")" : "";
  return kit::Named(live) + " is a mount point, which a save cannot move aside" + by +
         "; to save into it, unmount it and keep its files in a folder of that name, or mount " +
         kit::Named(SaveFolder()) + " instead";
}

// Why the slot folder cannot be set aside: the system moves no mount point,
// and a rename in one folder that crosses devices is an overlay's, whose
// lower layer moves no folder.
std::string CannotMove(const std::string& live, const std::string& old, int error) {
  if (error == EBUSY) return SlotIsAMountPoint(live, true);
  if (error != EXDEV) return CannotBe(live, "moved to " + kit::Named(old), error);
  return kit::Named(live) + " cannot be moved (" + std::strerror(error) +
         "), as no folder an overlay's lower layer holds can be";
}

// What a slot is when the save's switch ends.
enum class Switched { Kept, Replaced, NotInPlace };

// The switch where the slot folder cannot be moved but can be cleared (a
// folder an overlay's lower layer holds): the whole new save takes the name
// that says so, on the disk before anything of the slot goes, and then the
// slot is removed and the new save put in its place. A kill at any step
// after that rename leaves a start to finish the clearing, never a cut save
// alone. Kept, with *why, while the slot keeps its old save.
Switched ClearAndReplace(int slot, const OpenSave& save, std::string* why) {
  const std::string live = LiveFolder(slot);
  const std::string move = CannotMove(live, save.old, EXDEV);
  const std::string whatToDo = "; to save into it, copy it to a folder of another name, remove it and rename the copy "
                               "to " + kit::Named(live);
  if (!io::MoveNew(save.stage, save.whole)) {
    const int error = errno;
    *why = move + ", and " + CannotBe(save.stage, "renamed to " + kit::Named(save.whole), error) + whatToDo;
    return Switched::Kept;
  }
  if (!io::SyncDir(SaveFolder())) {
    const std::string unsynced = move + ", and " + CannotBe(SaveFolder(), "synced", errno);
    *why = unsynced + whatToDo;
    // Unsynced, the new name could be lost while the slot's removals are
    // not: back under the staging name, the save is removed as one never
    // made.
    if (io::MoveNew(save.whole, save.stage)) return Switched::Kept;
    ReportLine(kit::Named(live) + " keeps its old save for now: " + unsynced + ", and " +
               CannotBe(save.whole, "renamed back to " + kit::Named(save.stage), errno) + "; " +
               kit::Named(save.whole) +
               " holds the new save, whole, and the next look at the slot puts it in its place");
    return Switched::NotInPlace;
  }
  const PutInPlace put = PutWholeInPlace(slot, save.whole, true);
  ReportPut(slot, put);
  return put.inPlace() ? Switched::Replaced : Switched::NotInPlace;
}

}  // namespace

bool WriteSlotFile(int slot, const char* name, const std::uint8_t* bytes, std::size_t size) {
  if (IsSaveSlot(slot) && openSaves[slot].open) {
    // Synced before the switch, with the other files this save writes.
    OpenSave& save = openSaves[slot];
    const std::string path = save.stage + "/" + name;
    // A folder where the file belongs, copied from the slot, is no save's:
    // the slot keeps it until the switch, the save writes the file.
    struct stat st;
    const bool ok = (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || io::RemoveFolder(path)) &&
                    io::WriteNew(path, bytes, size, false);
    const int error = errno;
    if (!ok && !save.failed) {
      save.failed = true;
      save.fault = CannotBe(path, "written", error);
    }
    if (std::find(save.written.begin(), save.written.end(), name) == save.written.end()) {
      save.written.push_back(name);
    }
    return ok;
  }
  if (IsSaveSlot(slot) && SaveRefused(slot)) return false;
  const std::string path = SlotPath(slot, name);
  if (WriteFileAtomic(path, bytes, size)) return true;
  // No save is open whose commit would name it.
  ReportLine(CannotBe(path, "written", errno));
  return false;
}

void RefuseSaves(const std::string& why) { Refusal() = why; }

bool SavesRefused() { return !Refusal().empty(); }

bool SlotSaveOpen(int slot) { return IsSaveSlot(slot) && openSaves[slot].open; }

void FailSlotSave(int slot, const std::string& why) {
  if (!SlotSaveOpen(slot) || openSaves[slot].failed) return;
  openSaves[slot].failed = true;
  openSaves[slot].fault = why.empty() ? "a file of the save could not be made" : why;
}

bool BeginSlotSave(int slot) {
  if (!IsSaveSlot(slot) || openSaves[slot].open) return false;
  if (SaveRefused(slot)) return false;
  RecoverSlot(slot);
  const std::string live = LiveFolder(slot);
  if (SlotNotInPlace(slot)) {
    // A save here would stand in the place of the one that did not come back.
    ReportLine(kit::Named(live) + " was not saved: " + NotInPlaceReason(slot));
    return false;
  }
  // A slot folder marked read-only is not to be replaced.
  if (io::Exists(live) && !io::Writable(live)) {
    ReportNotSaved(slot, kit::Named(live) + " is read-only");
    return false;
  }
  // The switch moves the slot folder aside, which a mount point never is
  // (where nothing tells one, the move itself fails on one, and the old
  // save stays).
  if (io::MountRoot(live) == 1) {
    ReportNotSaved(slot, SlotIsAMountPoint(live, false));
    return false;
  }
  if (!io::MakeDir(SaveFolder())) {
    ReportNotSaved(slot, CannotBe(SaveFolder(), "made", errno));
    return false;
  }
  if (!io::MakeDir(live)) {
    ReportNotSaved(slot, CannotBe(live, "made", errno));
    return false;
  }
  // The slot's own mode (a slot only its player may read stays so).
  struct stat st;
  if (::stat(live.c_str(), &st) != 0) {
    ReportNotSaved(slot, CannotBe(live, "read", errno));
    return false;
  }
  OpenSave save;
  if (!MakeStage(slot, st.st_mode, &save)) {
    ReportNotSaved(slot, CannotBe(save.stage, "made", errno));
    return false;
  }
  // The staging folder starts as the slot: files this save does not write
  // (characters who have not joined, for one) stay as they are, and so does
  // whatever else the player keeps in the slot.
  std::string why;
  if (!CarrySlot(live, save.stage, &why)) {
    ReportNotSaved(slot, why);
    ReportLeft(RemoveLeftover(slot, save.stage));
    return false;
  }
  save.linkedTo = LinkTarget(live);
  if (!save.linkedTo.empty() && save.linkedTo[0] != '/') save.linkedTo = SaveFolder() + "/" + save.linkedTo;
  save.open = true;
  openSaves[slot] = save;
  return true;
}

bool CommitSlotSave(int slot, bool* unsynced) {
  if (unsynced != nullptr) *unsynced = false;
  if (!SlotSaveOpen(slot)) return false;
  const OpenSave save = openSaves[slot];
  openSaves[slot] = {};
  const std::string live = LiveFolder(slot);
  const std::string& stage = save.stage;
  auto fail = [&](const std::string& why) {
    ReportNotSaved(slot, why);
    ReportLeft(RemoveLeftover(slot, stage));
    return false;
  };
  if (save.failed) return fail(save.fault);
  // Only the slot's own files go to the disk before the switch: what the
  // staging folder shares with the slot is there already.
  for (const std::string& name : save.written) {
    const std::string file = stage + "/" + name;
    if (!io::SyncFile(file)) return fail(CannotBe(file, "synced", errno));
  }
  if (!io::SyncDir(stage)) return fail(CannotBe(stage, "synced", errno));
  // The old slot goes to the staging name: moved so, it is no mount point.
  const io::Moved exchange = io::ExchangeBeside(live, io::NameOf(stage));
  const bool exchanged = exchange.done();
  if (!exchanged) {
    // File systems without an exchange: move the slot aside, then the new one in.
    // The names were found free when the save began: each move never
    // replaces what was made at one since.
    if (const io::Moved aside = io::MoveBeside(live, io::NameOf(save.old)); !aside.done()) {
      const int error = aside.error();
      if (error != EXDEV) return fail(CannotMove(live, save.old, error));
      std::string why;
      switch (ClearAndReplace(slot, save, &why)) {
        case Switched::Replaced:
          // The last rename on the disk, as every switch's.
          if (io::SyncDir(SaveFolder())) return true;
          ReportLine(kit::Named(live) + " was saved, but " + CannotBe(SaveFolder(), "synced", errno) +
                     "; a crash may undo its move into the slot's place, which the next start then finishes");
          if (unsynced != nullptr) *unsynced = true;
          return false;
        case Switched::NotInPlace:
          SaveLeftBeside(slot);
          return false;
        case Switched::Kept: return fail(why);
      }
    }
    if (!io::MoveNew(stage, live)) {
      const int error = errno;
      const std::string why = CannotBe(stage, "moved to " + kit::Named(live), error);
      if (io::MoveNew(save.old, live)) return fail(why);
      // Neither save stands in the slot's place. Both stay, a pair that the
      // next recovery restores (the new save, complete and synced); removing
      // the staging folder now, a crash halfway would leave it cut beside the
      // set-aside slot, taken for the pair.
      const int backError = errno;
      const std::string back = CannotBe(save.old, "moved back to " + kit::Named(live), backError);
      ReportLine(kit::Named(live) + " is not in place: " + why + ", and " + back +
                 "; the new save and the old stay beside it, and the next look at the slot puts the new one in its "
                 "place");
      SaveLeftBeside(slot);
      return false;
    }
  }
  if (!save.linkedTo.empty()) {
    const std::string linkedTo = kit::Named(save.linkedTo);
    ReportLine(kit::Named(live) + " was a link to " + linkedTo + "; the slot is a folder of its own now, and " +
               linkedTo + " keeps the save before this one");
  }
  // The old slot (under the staging name after an exchange, else set aside)
  // goes once the switch is on the disk. Before, a crash could bring back
  // the set-aside slot with nothing in its place, or the old slot cut: it
  // stays set aside, a start removes it once the new save is on the disk.
  if (!io::SyncDir(SaveFolder())) {
    const std::string why = CannotBe(SaveFolder(), "synced", errno);
    const std::string kept = !exchanged || io::MoveNew(stage, save.old) ? save.old : stage;
    ReportLine(kit::Named(live) + " was saved, but " + why + "; a crash may undo the save, and " +
               kit::Named(kept) + " keeps the save before it until a start finds the new one on the disk");
    if (unsynced != nullptr) *unsynced = true;
    return false;
  }
  // The save is made whatever becomes of the one before it: a line that
  // named only the folder left would read as a failed save.
  if (io::MetMount mount; exchanged && !io::RemoveFolder(exchange, &mount)) {
    const int error = errno;
    ReportLine(kit::Named(live) + " was saved, but the save before it stays: " +
                   Said(LeftoverLeft(stage, error, mount, stage)),
               Repeat::Once);
  }
  if (const std::string why = exchanged ? "" : Said(DiscardSetAside(save.old, stage)); !why.empty()) {
    ReportLine(kit::Named(live) + " was saved, but " + why, Repeat::Once);
  }
  return true;
}

}  // namespace savedata
