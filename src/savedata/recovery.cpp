// What is done with each save a killed or failed save's switch leaves
// beside a slot (slot_neighbours.h sorts them): the newest whole save put
// back where the slot is missing, what is proved redundant removed,
// everything else kept and named.
#include "savedata/recovery.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "kit/quote.h"
#include "kit/report.h"
#include "playerfile/player_file.h"
#include "savedata/file_io.h"
#include "savedata/layout.h"
#include "savedata/savedata.h"
#include "savedata/slot_moves.h"
#include "savedata/slot_neighbours.h"
#include "savedata/switch_names.h"

namespace savedata {

namespace {

std::string notInPlace[kSlotCount + 1];

// Which save beside a missing slot comes back first: a pair's new half, this
// build's before an older build's, then a slot set aside; -1 for none. A
// whole save is put in place before any restore (FinishClearing).
int RestoreRank(const Neighbour& n) {
  if (!MayHoldSave(n) || n.kind == NeighbourKind::Whole) return -1;
  if (n.kind == NeighbourKind::PairNew) return n.suffix.empty() ? 1 : 0;
  return 2;
}

// When the files in the slot folder last changed; 0 when none stands.
timespec SlotWritten(const std::string& live) {
  struct stat st;
  return ::stat(live.c_str(), &st) == 0 ? st.st_mtim : timespec{};
}

bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

// Whether the slot in place holds a game (not the empty header, nor a
// header that cannot be read).
bool SlotHoldsGame(int slot) {
  std::vector<std::uint8_t> b;
  const PlainFileState found = ReadPlainFileHead(SlotPath(slot, "A00.kzd").c_str(), kHeaderBytes, &b);
  return found == PlainFileState::File && !IsEmptySlotHeader(found, b);
}

// The save folder synced once a recovery, before any set-aside slot goes:
// then no crash brings back the slot set aside and nothing in its place.
class OnceSynced {
 public:
  bool operator()() {
    if (tried_) return error_ == 0;
    tried_ = true;
    if (!io::SyncDir(SaveFolder())) error_ = errno;
    return error_ == 0;
  }
  int error() const { return error_; }

 private:
  bool tried_ = false;
  int error_ = 0;
};

// A save beside the slot that stays until the player moves it: alone, or a
// pair's new half with its old one.
struct Kept {
  std::string path;
  std::string before;  // the pair's old half; empty for a save alone
  std::string holds;
  std::string fault = "";  // why it does not load (the load's check); empty for one that does
};

// What the restore put back in the slot's place.
struct Restored {
  std::string from;     // the folder that came back; empty for none
  std::string putBack;  // the set-aside half of the pair put back
};

// Says once that only the player can put the save beside the slot, which
// holds what `holds` says, in the slot's place: `cannot` says why no rename
// can and what to do. Until then everything stays, and a save into the slot
// is refused.
void OnlyThePlayerCanMove(int slot, const std::string& holds, const std::string& cannot) {
  ReportLine(kit::Named(LiveFolder(slot)) + " is not in place: " + holds + "; " + cannot +
                 "; until then everything stays where it stands, and saves into the slot are refused",
             Repeat::Once);
  notInPlace[slot] = cannot;
}

// No rename moves a mount point, at this look or any later one: only the
// player can put what is mounted at `path`, beside the slot, in the slot's
// place. Said with what it `holds`: everything stays, and a save into the
// slot is refused.
void MountedInTheWay(int slot, const std::string& path, const std::string& holds) {
  const std::string live = kit::Named(LiveFolder(slot));
  OnlyThePlayerCanMove(slot, holds,
                       kit::Named(path) + " is a mount point, which cannot be moved to " + live +
                           "; to put it in the slot's place, unmount it and keep its files in a folder of that " +
                           "name, or mount it at " + live + " instead");
}

// A save beside the slot that came with the lower layer, said with what it
// `holds`, and what the player can do: move away the slot, where one
// stands (it holds an older save), copy the save in its place, then remove
// it and `alsoRemove` (a pair's old half; empty for none), which a start
// cannot remove either.
void CameWithTheLowerLayer(int slot, const std::string& path, const std::string& holds,
                           const std::string& alsoRemove) {
  const std::string live = kit::Named(LiveFolder(slot));
  OnlyThePlayerCanMove(slot, holds,
                       FromTheLowerLayer(path) + "; to put it in the slot's place, " +
                           (io::Stands(LiveFolder(slot)) ? "move " + live + " away, " : "") + "copy it to " + live +
                           " and then remove it" + (alsoRemove.empty() ? "" : " and " + kit::Named(alsoRemove)));
}

// Puts the newest whole save beside a missing slot in its place, and takes
// it from *around: false when it stands there and cannot be moved (then the
// slot is not in place, and a save into it is refused). Whatever stands at
// the slot's name, a link that leads nowhere too, is the player's: nothing
// is put back over it, and the move never replaces.
bool RestoreSlot(int slot, std::vector<Neighbour>* around, OnceSynced& sync, Restored* restored) {
  const std::string live = LiveFolder(slot);
  if (io::Stands(live)) return true;
  // Only a switch without an exchange leaves no slot, and only after it set
  // the slot aside: the save to come back is the newest whole one.
  const Neighbour* restore = nullptr;
  for (const Neighbour& n : *around) {
    if (RestoreRank(n) >= 0 && (restore == nullptr || RestoreRank(n) < RestoreRank(*restore))) restore = &n;
  }
  if (restore == nullptr) return true;
  const std::string holds =
      restore->kind == NeighbourKind::PairNew
          ? kit::Named(restore->path) + " holds the last save and " +
                kit::Named(SwitchFolder(slot, SwitchHalf::Old, restore->suffix)) +
                " the one before it; keep both, as the last alone would be taken for a cut save and removed"
          : kit::Named(restore->path) + " holds the save set aside last";
  if (!io::MoveNew(restore->path, live)) {
    // Every folder stays: each may be the only copy of a save.
    const int error = errno;
    // The kernel's answer for a mount point, whether or not a sign tells one.
    if (error == EBUSY) {
      MountedInTheWay(slot, restore->path, holds);
      return false;
    }
    if (error == EXDEV) {
      const bool pair = restore->kind == NeighbourKind::PairNew;
      CameWithTheLowerLayer(slot, restore->path, holds,
                            pair ? SwitchFolder(slot, SwitchHalf::Old, restore->suffix) : "");
      return false;
    }
    const std::string why = CannotBe(restore->path, "moved to " + kit::Named(live), error);
    ReportLine(kit::Named(live) + " is not in place: " + why + "; " + holds +
                   "; they stay where they stand, and the next look at the slot tries again",
               Repeat::Once);
    SaveLeftBeside(slot);
    return false;
  }
  restored->from = restore->path;
  if (restore->kind == NeighbourKind::PairNew) {
    restored->putBack = SwitchFolder(slot, SwitchHalf::Old, restore->suffix);
  }
  around->erase(around->begin() + (restore - around->data()));
  // Before anything set aside goes; a sync that fails is said with the
  // restore, in its one line.
  sync();
  return true;
}

// When the save in `folder` was written: when its header was, which every
// save writes anew. False, errno set, where that cannot be told; ENOENT
// where no header stands (no save, or no folder).
bool HeaderWritten(const std::string& folder, timespec* when) {
  struct stat st;
  if (::lstat((folder + "/A00.kzd").c_str(), &st) != 0) return false;
  *when = st.st_mtim;
  return true;
}

// Which of two saves the clock says was written later, by their headers.
enum class Clock { Later, Earlier, Same };

Clock Against(const timespec& written, const timespec& other) {
  if (Before(other, written)) return Clock::Later;
  return Before(written, other) ? Clock::Earlier : Clock::Same;
}

// What the clock says of a save against the one in `other`, for the line
// that names it kept: nothing where it is the later.
std::string ClockSays(Clock clock, const std::string& other) {
  if (clock == Clock::Later) return "";
  if (clock == Clock::Earlier) return ", written before the save in " + kit::Named(other) + " by the clock";
  return ", written at the same time as the save in " + kit::Named(other) + " by the clock, which cannot tell "
         "which is newer";
}

// What the clock says of the newest whole save beside the slot `live`,
// its header written at `written`, against the save in the slot: empty
// where the whole save is the newer (no save stands in the slot, or one
// written before it), else which was written later, or that the times
// cannot tell them apart, or that nothing tells.
std::string NotNewerThanTheSlot(const std::string& live, const timespec& written) {
  timespec slotWritten{};
  if (!HeaderWritten(live, &slotWritten)) {
    const int error = errno;
    if (error == ENOENT) return "";
    return ", but which of it and the save in " + kit::Named(live) + " is newer cannot be told: " +
           CannotBe(live + "/A00.kzd", "read", error);
  }
  return ClockSays(Against(written, slotWritten), live);
}

// Finishes the switch of a save whose slot could not be moved, cut while
// the slot was cleared for it: of the whole saves beside the slot, the one
// the load's check finds whole and written last goes in the slot's place,
// but only where the slot holds no save written as late (nothing of the
// slot goes for a cut save or an older one). Every whole save is taken from
// *around, those that stay go to *kept. False when the slot is not in
// place, said once (then a save into it is refused).
bool FinishClearing(int slot, std::vector<Neighbour>* around, std::vector<Kept>* kept) {
  const auto isWhole = [](const Neighbour& n) { return n.kind == NeighbourKind::Whole && MayHoldSave(n); };
  std::vector<Neighbour> wholes;
  std::copy_if(around->begin(), around->end(), std::back_inserter(wholes), isWhole);
  around->erase(std::remove_if(around->begin(), around->end(), isWhole), around->end());
  std::vector<std::string> faults(wholes.size());
  std::vector<timespec> written(wholes.size());
  std::size_t newest = wholes.size();
  for (std::size_t i = 0; i < wholes.size(); ++i) {
    const SlotCheck check = CheckSaveBeside(wholes[i].path, &faults[i]);
    if (check == SlotCheck::NotNow) {
      // It may be the newest: nothing beside the slot goes in at this look,
      // nor is anything named to be removed; the slot waits for the next.
      ReportLine(faults[i] + "; nothing beside " + kit::Named(LiveFolder(slot)) +
                     " goes in its place at this look, and the next look at the slot tries again",
                 Repeat::Once);
      SaveLeftBeside(slot);
      return false;
    }
    if (check != SlotCheck::Loads) continue;
    if (!HeaderWritten(wholes[i].path, &written[i])) {
      faults[i] = CannotBe(wholes[i].path + "/A00.kzd", "read", errno);
    } else if (newest == wholes.size() || Against(written[i], written[newest]) == Clock::Later) {
      newest = i;
    }
  }
  const std::string live = LiveFolder(slot);
  const std::string notNewer = newest < wholes.size() ? NotNewerThanTheSlot(live, written[newest]) : "";
  const bool newer = newest < wholes.size() && notNewer.empty();
  for (std::size_t i = 0; i < wholes.size(); ++i) {
    if (newer && i == newest) continue;
    std::string holds = "a save whose slot was being cleared for it";
    if (i == newest) {
      holds += notNewer;
    } else if (faults[i].empty()) {
      // Against the newest, which went in or is named with what the clock
      // says of it and the slot: older, or written at the same time.
      const Clock clock = Against(written[i], written[newest]);
      holds = clock == Clock::Earlier ? "an older save whose slot was being cleared for it"
                                      : holds + ClockSays(clock, newer ? live : wholes[newest].path);
    }
    kept->push_back({wholes[i].path, "", holds, faults[i]});
  }
  if (!newer) return true;
  // The whole save is moved first, into the slot's place where none stands,
  // else to a name of this process's, which a later look takes for the same
  // save: nothing of the slot goes for a save that cannot then be moved in
  // (one an overlay's lower layer holds), and the kernel's refusal tells a
  // mount point where no sign does.
  const std::string& whole = wholes[newest].path;
  const bool slotStands = io::Stands(live);
  const std::string moved = slotStands ? FreeName(slot, SwitchHalf::Whole) : live;
  if (!io::MoveNew(whole, moved)) {
    const int error = errno;
    const std::string holds = kit::Named(whole) + " holds the last save, whole";
    if (error == EBUSY) {
      MountedInTheWay(slot, whole, holds);
    } else if (error == EXDEV) {
      CameWithTheLowerLayer(slot, whole, holds, "");
    } else {
      ReportLine(WholeBeside(slot, CannotBe(whole, "moved to " + kit::Named(moved), error), whole, false),
                 Repeat::Once);
      SaveLeftBeside(slot);
    }
    return false;
  }
  if (!slotStands) return true;
  const PutInPlace put = PutWholeInPlace(slot, moved);
  if (!put.line.empty()) ReportLine(put.line, Repeat::Once);
  if (!put.inPlace) SaveLeftBeside(slot);
  return put.inPlace;
}

// What becomes of the saves beside the slot in place.
struct Settled {
  std::vector<Kept> kept;
  std::vector<std::string> waiting;  // proved older, kept until the save folder is synced
  std::vector<std::string> removed;  // proved older, gone
  std::vector<std::string> failed;   // proved older, what is said of each that a removal left
};

// Removes what beside the slot is proved redundant, kind by kind, and
// returns what became of every save.
Settled Settle(int slot, const std::vector<Neighbour>& around, const Restored& restored, bool inPlace,
               OnceSynced& sync) {
  const std::string live = LiveFolder(slot);
  constexpr const char* kOlderSetAside = "a save an older build set aside, or a copy of yours";
  constexpr const char* kSetAsideBySwitch = "a save set aside by a switch";
  Settled settled;
  // A save proved the older goes once the slot in place is on the disk.
  auto discard = [&](const Neighbour& n) {
    if (!sync()) {
      settled.waiting.push_back(n.path);
    } else if (std::string why = DiscardSetAside(n.path, SwitchFolder(slot, SwitchHalf::New, n.suffix)); why.empty()) {
      settled.removed.push_back(n.path);
    } else {
      settled.failed.push_back(std::move(why));
    }
  };
  for (const Neighbour& n : around) {
    // What the recovery would never put back is no save: the player's,
    // neither kept nor removed.
    if (n.kind != NeighbourKind::Staging && !MayHoldSave(n)) continue;
    switch (n.kind) {
      case NeighbourKind::Staging:
        RemoveLeftover(slot, n.path);
        break;
      case NeighbourKind::PairNew:
        settled.kept.push_back({n.path, SwitchFolder(slot, SwitchHalf::Old, n.suffix),
                                n.suffix.empty() ? "a save an older build never put in place, or a copy of yours"
                                                 : "a save never put in place"});
        break;
      case NeighbourKind::PairOld:
        // Named with its new half, unless that half is what came back: then
        // this build's is the save before it, proved so by the pair.
        if (n.path != restored.putBack) break;
        if (n.suffix.empty()) {
          settled.kept.push_back({n.path, "", kOlderSetAside});
        } else {
          discard(n);
        }
        break;
      case NeighbourKind::SetAside:
        // Proved the older: the slot in place holds a game written after it.
        if (inPlace && SlotHoldsGame(slot) && Before(n.written, SlotWritten(live))) {
          discard(n);
        } else {
          settled.kept.push_back({n.path, "", kSetAsideBySwitch});
        }
        break;
      case NeighbourKind::Older:
        settled.kept.push_back({n.path, "", kOlderSetAside});
        break;
      case NeighbourKind::Whole:  // a folder of them settled by FinishClearing
      case NeighbourKind::Players:
        break;
    }
  }
  return settled;
}

std::string QuotedList(const std::vector<std::string>& paths) {
  std::string list;
  for (const std::string& path : paths) list += (list.empty() ? "" : ", ") + kit::Named(path);
  return list;
}

// What a kept save holds, and what the player can do with it, beside the
// slot in place or beside no slot (`slotStands`; what stands at its name
// that holds no save, a link that leads nowhere, is moved away all the
// same). Only a pair's new half is
// to be played: its old half alone in the slot's place would leave the new
// one a lone staging folder, removed as a leftover.
std::string KeptLine(const std::string& live, const Kept& k, bool slotStands) {
  const std::string slot = kit::Named(live);
  const std::string path = kit::Named(k.path);
  const bool two = k.fault.empty() && !k.before.empty();
  std::string line = path + " holds " + k.holds;
  if (!k.fault.empty()) line += ", but " + k.fault;
  if (two) line += ", and " + kit::Named(k.before) + " the one before it";
  if (slotStands) {
    line += "; " + slot + " holds another, and " + (two ? "they stay where they stand" : "it stays where it stands");
  } else {
    line += "; no save stands in " + slot;
  }
  if (k.fault.empty()) {
    line += std::string(two ? "; to play the newer, " : "; to play it, ") +
            (io::Stands(live) ? "move " + slot + " away and " : "") + "rename " + path + " to " + slot;
  }
  return line + (two ? "; to drop them, remove both" : "; to drop it, remove it");
}

// Names each kept save once a start, beside the slot in place or beside none.
void ReportKept(int slot, const std::vector<Kept>& kept, bool slotStands) {
  for (const Kept& k : kept) {
    if (NameOnce(k.path)) ReportLine(KeptLine(LiveFolder(slot), k, slotStands));
  }
}

// Says what the recovery of a slot in place did and what stays beside it:
// a restore in one line, then each kept save in a line of its own, once a
// start. A switch's own pair put back, its old half gone, is said by nothing.
void ReportSettled(int slot, const Restored& restored, const Settled& settled, const OnceSynced& sync) {
  const std::string live = LiveFolder(slot);
  const std::string unsynced = sync.error() == 0 ? "" : CannotBe(SaveFolder(), "synced", sync.error());
  if (!restored.from.empty()) {
    const bool routine = settled.kept.empty() && settled.waiting.empty() && settled.failed.empty() &&
                         unsynced.empty() && !restored.putBack.empty() && settled.removed.size() == 1 &&
                         settled.removed[0] == restored.putBack;
    if (!routine) {
      std::string line =
          kit::Named(live) + " is back from " + kit::Named(restored.from) + ", the save written last";
      if (!unsynced.empty()) line += ", but " + unsynced;
      if (!settled.waiting.empty()) {
        line += "; until a later look at the slot finds it on the disk, the saves before it stay where they stand: " +
                QuotedList(settled.waiting);
      }
      if (!settled.removed.empty()) line += "; older saves removed: " + QuotedList(settled.removed);
      for (const std::string& why : settled.failed) line += "; " + why;
      ReportLine(line, Repeat::Once);
      for (const std::string& path : settled.waiting) NameOnce(path);
    }
  } else {
    for (const std::string& why : settled.failed) ReportLine(why, Repeat::Once);
    for (const std::string& path : settled.waiting) {
      if (!NameOnce(path)) continue;
      ReportLine(kit::Named(path) + " holds a save older than the one in " + kit::Named(live) + ", but " + unsynced +
                 "; it stays until a later look at the slot finds " + kit::Named(live) + " on the disk");
    }
  }
  ReportKept(slot, settled.kept, true);
}

}  // namespace

// Each neighbour is sorted into its kind once (Neighbours); what is done with
// each kind is said in one place (Settle). A slot set aside goes only once
// the slot in place is proved the newer and is on the disk.
void RecoverSlot(int slot) {
  notInPlace[slot].clear();
  std::vector<Neighbour> around;
  if (!Neighbours(slot, &around)) {
    const std::string why = CannotBe(SaveFolder(), "listed", errno);
    ReportLine(why + "; whatever a cut save left beside the slots stays as it is", Repeat::Once);
    // Without a slot, its save may stand beside it: a save would take its place.
    if (!io::Exists(LiveFolder(slot))) {
      notInPlace[slot] = why + ", and a save of it may stand beside it; the next look at the slot lists it again";
    }
    return;
  }
  std::vector<Kept> wholesKept;
  if (!FinishClearing(slot, &around, &wholesKept)) return;
  OnceSynced sync;
  Restored restored;
  if (!RestoreSlot(slot, &around, sync, &restored)) return;
  const bool inPlace = io::Exists(LiveFolder(slot));
  Settled settled = Settle(slot, around, restored, inPlace, sync);
  settled.kept.insert(settled.kept.begin(), wholesKept.begin(), wholesKept.end());
  // Beside no slot, what stays is named all the same: the menus show the
  // slot empty, and the player would never learn of a save kept beside it.
  if (inPlace) {
    ReportSettled(slot, restored, settled, sync);
  } else {
    ReportKept(slot, settled.kept, false);
  }
}

const std::string& NotInPlaceReason(int slot) { return notInPlace[slot]; }

void SaveLeftBeside(int slot) {
  notInPlace[slot] = "its save stands beside it, not in place, and the next look at the slot tries again to put it "
                     "back";
}

bool SlotNotInPlace(int slot) { return IsSaveSlot(slot) && !notInPlace[slot].empty(); }

}  // namespace savedata
