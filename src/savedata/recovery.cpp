// What is done with each save a killed or failed save's switch leaves
// beside a slot (slot_neighbours.h sorts them): the newest whole save put
// back where the slot is missing, what is proved redundant removed,
// everything else kept. What became of each is handed to
// recovery_lines.h, which names it.
#include "savedata/recovery.h"

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "kit/report.h"
#include "playerfile/player_file.h"
#include "savedata/file_io.h"
#include "savedata/layout.h"
#include "savedata/recovery_lines.h"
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

// Whether the slot holds no game: no header, or the empty slot's (which
// the game folder's empty slots hold). One that cannot be read may hold one.
bool SlotHoldsNoGame(int slot) {
  std::vector<std::uint8_t> b;
  return IsEmptySlotHeader(ReadPlainFileHead(SlotPath(slot, "A00.kzd").c_str(), kHeaderBytes, &b), b);
}

// What stands at the slot's name once the recovery is done, for its lines:
// a link that leads nowhere holds no game, a file of the player's there
// stands for another save.
SlotHolds Holding(int slot) {
  const std::string live = LiveFolder(slot);
  struct stat st;
  if (!io::Stands(live)) return SlotHolds::Nothing;
  if (::stat(live.c_str(), &st) != 0) return SlotHolds::NoGame;
  return S_ISDIR(st.st_mode) && SlotHoldsNoGame(slot) ? SlotHolds::NoGame : SlotHolds::Save;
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

// Marks the slot not in place for what holds its save back, said once.
bool HoldBack(int slot, const HeldBack& held) {
  notInPlace[slot] = ReportHeldBack(slot, held);
  return false;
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
  // A pair's old half, put back with its new one.
  const std::string before =
      restore->kind == NeighbourKind::PairNew ? SwitchFolder(slot, SwitchHalf::Old, restore->suffix) : "";
  if (const io::Moved back = io::MoveBeside(restore->path, io::NameOf(live)); !back.done()) {
    // Every folder stays: each may be the only copy of a save.
    const int error = back.error();
    // The kernel's answer for a mount point, whether or not a sign tells one.
    const HeldBackBy by =
        error == EBUSY ? HeldBackBy::MountPoint : error == EXDEV ? HeldBackBy::LowerLayer : HeldBackBy::Move;
    return HoldBack(slot, {.by = by, .path = restore->path, .before = before, .to = live, .error = error});
  }
  *restored = {.from = restore->path, .putBack = before};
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

// The one comparison of two saves' headers: what the clock says of the
// one written at `written` against the other's.
Clock Against(const timespec& written, const timespec& other) {
  if (Before(other, written)) return Clock::Later;
  return Before(written, other) ? Clock::Earlier : Clock::Same;
}

// What the clock says of the newest whole save beside the slot, its header
// written at `written`, against the save in the slot: Later where the
// whole save is the newer (no save stands in the slot, a slot that holds no
// game, or one written before it); else it is kept, and named so.
ByTheClock AgainstTheSlot(int slot, const timespec& written) {
  const std::string live = LiveFolder(slot);
  timespec slotWritten{};
  if (!HeaderWritten(live, &slotWritten)) {
    const int error = errno;
    return error == ENOENT ? ByTheClock{} : ByTheClock{.clock = Clock::Untold, .against = live, .error = error};
  }
  if (SlotHoldsNoGame(slot)) return ByTheClock{};
  return {.clock = Against(written, slotWritten), .against = live};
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
  std::vector<std::string> unreadable(wholes.size());
  std::vector<timespec> written(wholes.size());
  std::size_t newest = wholes.size();
  for (std::size_t i = 0; i < wholes.size(); ++i) {
    const SlotCheck check = CheckSaveBeside(wholes[i].path, &faults[i], &unreadable[i]);
    if (check == SlotCheck::NotNow) {
      // It may be the newest: nothing beside the slot goes in at this look,
      // nor is anything named to be removed; the slot waits for the next.
      return HoldBack(slot, {.by = HeldBackBy::Unreadable, .path = wholes[i].path, .whole = true, .fault = faults[i]});
    }
    if (check != SlotCheck::Loads) continue;
    if (!HeaderWritten(wholes[i].path, &written[i])) {
      faults[i] = CannotBe(wholes[i].path + "/A00.kzd", "read", errno);
    } else if (newest == wholes.size() || Against(written[i], written[newest]) == Clock::Later) {
      newest = i;
    }
  }
  const std::string live = LiveFolder(slot);
  const ByTheClock slotClock = newest < wholes.size() ? AgainstTheSlot(slot, written[newest]) : ByTheClock{};
  const bool newer = newest < wholes.size() && slotClock.clock == Clock::Later;
  for (std::size_t i = 0; i < wholes.size(); ++i) {
    if (newer && i == newest) continue;
    Kept k{.path = wholes[i].path, .before = "", .as = KeptAs::Cleared, .fault = faults[i], .unreadable = unreadable[i]};
    if (i == newest) {
      k.clock = slotClock;
    } else if (faults[i].empty()) {
      // Against the newest, which went in or is named with what the clock
      // says of it and the slot: older, or written at the same time.
      const Clock clock = Against(written[i], written[newest]);
      if (clock == Clock::Earlier) {
        k.as = KeptAs::OlderCleared;
      } else {
        k.clock = {.clock = clock, .against = newer ? live : wholes[newest].path};
      }
    }
    kept->push_back(k);
  }
  if (!newer) return true;
  // The whole save is moved first, into the slot's place where none stands,
  // else to a name of this process's, which a later look takes for the same
  // save: nothing of the slot goes for a save that cannot then be moved in
  // (one an overlay's lower layer holds), and the kernel's refusal tells a
  // mount point where no sign does. One this process moved at an earlier
  // look stays at its name, or each look would name it anew; the move that
  // puts it in place proves it then (PutWholeInPlace).
  const std::string& whole = wholes[newest].path;
  const bool slotStands = io::Stands(live);
  const bool ours = slotStands && SuffixProcess(wholes[newest].suffix) == ::getpid();
  const std::string moved = !slotStands ? live : ours ? whole : FreeName(slot, SwitchHalf::Whole);
  if (!ours) {
    if (const io::Moved proved = io::MoveBeside(whole, io::NameOf(moved)); !proved.done()) {
      const int error = proved.error();
      const HeldBackBy by =
          error == EBUSY ? HeldBackBy::MountPoint : error == EXDEV ? HeldBackBy::LowerLayer : HeldBackBy::Move;
      return HoldBack(slot, {.by = by, .path = whole, .whole = true, .slotStands = slotStands, .to = moved,
                             .error = error});
    }
  }
  if (!slotStands) return true;
  const PutInPlace put = PutWholeInPlace(slot, moved, !ours);
  ReportPut(slot, put);
  if (!put.inPlace()) SaveLeftBeside(slot);
  return put.inPlace();
}

// Removes what beside the slot is proved redundant, kind by kind, and
// returns what became of every save.
Settled Settle(int slot, const std::vector<Neighbour>& around, const Restored& restored, bool inPlace,
               OnceSynced& sync) {
  const std::string live = LiveFolder(slot);
  Settled settled;
  // A save proved the older goes once the slot in place is on the disk.
  auto discard = [&](const Neighbour& n) {
    if (!sync()) {
      settled.waiting.push_back(n.path);
    } else if (Removal left = DiscardSetAside(n.path, SwitchFolder(slot, SwitchHalf::New, n.suffix));
               left.left == Left::Nothing) {
      settled.removed.push_back(n.path);
    } else {
      settled.failed.push_back(std::move(left));
    }
  };
  for (const Neighbour& n : around) {
    // What the recovery would never put back is no save: the player's,
    // neither kept nor removed.
    if (n.kind != NeighbourKind::Staging && !MayHoldSave(n)) continue;
    switch (n.kind) {
      case NeighbourKind::Staging:
        ReportLeft(RemoveLeftover(slot, n.path));
        break;
      case NeighbourKind::PairNew:
        settled.kept.push_back({.path = n.path,
                                .before = SwitchFolder(slot, SwitchHalf::Old, n.suffix),
                                .as = n.suffix.empty() ? KeptAs::OlderNotPutIn : KeptAs::NotPutIn});
        break;
      case NeighbourKind::PairOld:
        // Named with its new half, unless that half is what came back: then
        // this build's is the save before it, proved so by the pair.
        if (n.path != restored.putBack) break;
        if (n.suffix.empty()) {
          settled.kept.push_back({.path = n.path, .before = "", .as = KeptAs::OlderAside});
        } else {
          discard(n);
        }
        break;
      case NeighbourKind::SetAside:
        // Proved the older: the slot in place holds a game written after it.
        if (inPlace && SlotHoldsGame(slot) && Before(n.written, SlotWritten(live))) {
          discard(n);
        } else {
          settled.kept.push_back({.path = n.path, .before = "", .as = KeptAs::SetAside});
        }
        break;
      case NeighbourKind::Older:
        settled.kept.push_back({.path = n.path, .before = "", .as = KeptAs::OlderAside});
        break;
      case NeighbourKind::Whole:  // a folder of them settled by FinishClearing
      case NeighbourKind::Players:
        break;
    }
  }
  return settled;
}

}  // namespace

// Each neighbour is sorted into its kind once (Neighbours); what is done with
// each kind is said in one place (Settle). A slot set aside goes only once
// the slot in place is proved the newer and is on the disk.
void RecoverSlot(int slot) {
  notInPlace[slot].clear();
  std::vector<Neighbour> around;
  if (!Neighbours(slot, &around)) {
    const int error = errno;
    notInPlace[slot] = ReportUnlisted(slot, error, io::Exists(LiveFolder(slot)));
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
  const SlotHolds holds = Holding(slot);
  if (inPlace) {
    ReportSettled(slot, restored, settled, sync.error(), holds);
  } else {
    ReportKept(slot, settled.kept, holds);
  }
}

const std::string& NotInPlaceReason(int slot) { return notInPlace[slot]; }

void SaveLeftBeside(int slot) { notInPlace[slot] = LeftBesideReason(); }

bool SlotNotInPlace(int slot) { return IsSaveSlot(slot) && !notInPlace[slot].empty(); }

}  // namespace savedata
