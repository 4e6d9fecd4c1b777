// What a killed or failed save's switch leaves beside a slot, told from the
// names (switch_names.h), and what is done with each: the newest whole save
// put back where the slot is missing, what is proved redundant removed,
// everything else kept and named.
#include "savedata/recovery.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "kit/quote.h"
#include "kit/report.h"
#include "playerfile/player_file.h"
#include "savedata/file_io.h"
#include "savedata/layout.h"
#include "savedata/leftover_maker.h"
#include "savedata/savedata.h"
#include "savedata/switch_names.h"

namespace savedata {

namespace {

// What stands beside a slot, told from its name and the names beside it.
enum class NeighbourKind {
  Staging,   // "saveK.new.PID" alone: may be cut short, never a save
  PairNew,   // a staging folder whose set-aside half stands ("saveK.new.PID"
             // beside "saveK.old.PID", or an older build's "saveK.new" beside
             // "saveK.old"): complete and synced before the slot was set
             // aside, so the newer save of the two
  PairOld,   // the set-aside half of a pair: the save before it
  SetAside,  // "saveK.old.PID" alone: a slot set aside by a switch whose new
             // save came in (or whose staging folder was lost)
  Older,     // "saveK.old" alone: an older build's set-aside slot, or the
             // player's copy; never removed
  Players,   // any other name ("saveK.new" alone among them): not touched
};

// A name beside the slot that no running save owns.
struct Neighbour {
  std::string path;
  std::string suffix;  // ".PID" or ".PID-N"; empty for an older build's names
  bool setAside;       // ".old", not ".new"
  bool folder;         // a folder, no link: only one may be put in the slot's place
  timespec written;    // when the save in it was written
  NeighbourKind kind;
};

// Sorts each neighbour into its kind by whether its other half stands.
void Classify(int slot, std::vector<Neighbour>* around) {
  auto stands = [&](const std::string& path) {
    return std::any_of(around->begin(), around->end(), [&](const Neighbour& n) { return n.path == path; });
  };
  for (Neighbour& n : *around) {
    const bool paired = stands(SwitchFolder(slot, n.setAside ? ".new" : ".old", n.suffix));
    const bool older = n.suffix.empty();
    if (paired) {
      n.kind = n.setAside ? NeighbourKind::PairOld : NeighbourKind::PairNew;
    } else if (n.setAside) {
      n.kind = older ? NeighbourKind::Older : NeighbourKind::SetAside;
    } else {
      n.kind = older ? NeighbourKind::Players : NeighbourKind::Staging;
    }
  }
}

// The neighbours of the slot that no running save owns, the save written
// last first, sorted into their kinds: false, with errno set, when the save
// folder cannot be listed (then nothing beside the slot is known).
bool Neighbours(int slot, std::vector<Neighbour>* around) {
  around->clear();
  std::vector<std::string> names;
  if (!io::ListEntries(SaveFolder(), &names)) return false;
  const bool guarded = HoldsSaveFolder();
  for (const std::string& name : names) {
    std::string suffix;
    bool setAside = false;
    if (!SwitchName(slot, name, &suffix, &setAside)) continue;
    const std::string path = SaveFolder() + "/" + name;
    const long pid = SuffixProcess(suffix);
    if (pid != 0 && !guarded && MakerRunning(pid, path)) continue;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) continue;
    around->push_back({path, suffix, setAside, S_ISDIR(st.st_mode), st.st_mtim, NeighbourKind::Players});
  }
  // The save written last first; the name settles a tie.
  std::sort(around->begin(), around->end(), [](const Neighbour& a, const Neighbour& b) {
    if (a.written.tv_sec != b.written.tv_sec) return a.written.tv_sec > b.written.tv_sec;
    if (a.written.tv_nsec != b.written.tv_nsec) return a.written.tv_nsec > b.written.tv_nsec;
    return a.path < b.path;
  });
  Classify(slot, around);
  return true;
}

std::string notInPlace[kSlotCount + 1];

// Which save beside a missing slot comes back first: a pair's new half, this
// build's before an older build's, then a slot set aside; -1 for none.
int RestoreRank(const Neighbour& n) {
  if (!n.folder) return -1;
  switch (n.kind) {
    case NeighbourKind::PairNew: return n.suffix.empty() ? 1 : 0;
    case NeighbourKind::PairOld:
    case NeighbourKind::SetAside:
    case NeighbourKind::Older: return 2;
    case NeighbourKind::Staging:
    case NeighbourKind::Players: return -1;
  }
  return -1;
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

// What the restore put back in the slot's place.
struct Restored {
  std::string from;     // the folder that came back; empty for none
  std::string putBack;  // the set-aside half of the pair put back
};

// Puts the newest whole save beside a missing slot in its place, and takes
// it from *around: false when it stands there and cannot be moved (then the
// slot is not in place, and a save into it is refused).
bool RestoreSlot(int slot, std::vector<Neighbour>* around, OnceSynced& sync, Restored* restored) {
  const std::string live = LiveFolder(slot);
  if (io::Exists(live)) return true;
  // Only a switch without an exchange leaves no slot, and only after it set
  // the slot aside: the save to come back is the newest whole one.
  const Neighbour* restore = nullptr;
  for (const Neighbour& n : *around) {
    if (RestoreRank(n) >= 0 && (restore == nullptr || RestoreRank(n) < RestoreRank(*restore))) restore = &n;
  }
  if (restore == nullptr) return true;
  if (!io::Rename(restore->path, live)) {
    // Every folder stays: each may be the only copy of a save.
    const std::string why = CannotBe(restore->path, "moved to " + kit::Quoted(live), errno);
    const std::string holds =
        restore->kind == NeighbourKind::PairNew
            ? kit::Quoted(restore->path) + " holds the last save and " +
                  kit::Quoted(SwitchFolder(slot, ".old", restore->suffix)) + " the one before it"
            : kit::Quoted(restore->path) + " holds the save set aside last";
    ReportLine(kit::Quoted(live) + " is not in place: " + why + "; " + holds +
                   "; they stay where they stand, and the next look at the slot tries again",
               Repeat::Once);
    notInPlace[slot] = "its save stands beside it, not in place, and the next look at the slot tries again to put it "
                       "back";
    return false;
  }
  restored->from = restore->path;
  if (restore->kind == NeighbourKind::PairNew) restored->putBack = SwitchFolder(slot, ".old", restore->suffix);
  around->erase(around->begin() + (restore - around->data()));
  if (!sync()) {
    ReportLine(kit::Quoted(live) + " is back from " + kit::Quoted(restored->from) + ", but " +
                   CannotBe(SaveFolder(), "synced", sync.error()) +
                   "; what was set aside beside it stays until a start finds it on the disk",
               Repeat::Once);
  }
  return true;
}

// A save beside the slot that stays.
struct Kept {
  std::string path;
  std::string holds;  // what it holds, for stderr
  const char* stays;
};

// Removes what beside the slot is proved redundant, kind by kind, and
// returns what stays and is named.
std::vector<Kept> Settle(int slot, const std::vector<Neighbour>& around, const Restored& restored, bool inPlace,
                         OnceSynced& sync) {
  const std::string live = LiveFolder(slot);
  constexpr const char* kOlderSetAside = "a save an older build set aside, or a copy of yours";
  constexpr const char* kSetAsideBySwitch = "a save set aside by a switch";
  constexpr const char* kItStays = "it stays where it stands";
  std::vector<Kept> kept;
  for (const Neighbour& n : around) {
    switch (n.kind) {
      case NeighbourKind::Staging:
        RemoveLeftover(n.path);
        break;
      case NeighbourKind::PairNew:
        kept.push_back({n.path,
                        std::string(n.suffix.empty() ? "a save an older build never put in place, and "
                                                     : "a save never put in place, and ") +
                            kit::Quoted(SwitchFolder(slot, ".old", n.suffix)) + " the one before it",
                        "they stay where they stand"});
        break;
      case NeighbourKind::PairOld:
        // Named with its new half, unless that half is what came back: then
        // this build's is the save before it, proved so by the pair.
        if (n.path != restored.putBack) break;
        if (n.suffix.empty()) {
          kept.push_back({n.path, kOlderSetAside, kItStays});
        } else if (sync()) {
          DiscardSetAside(n.path, SwitchFolder(slot, ".new", n.suffix));
        } else {
          kept.push_back({n.path, kSetAsideBySwitch, kItStays});
        }
        break;
      case NeighbourKind::SetAside:
        // Proved the older: the slot in place holds a game written after it.
        if (inPlace && SlotHoldsGame(slot) && Before(n.written, SlotWritten(live)) && sync()) {
          DiscardSetAside(n.path, SwitchFolder(slot, ".new", n.suffix));
        } else {
          kept.push_back({n.path, kSetAsideBySwitch, kItStays});
        }
        break;
      case NeighbourKind::Older:
        kept.push_back({n.path, kOlderSetAside, kItStays});
        break;
      case NeighbourKind::Players:
        break;
    }
  }
  return kept;
}

// Names what stays beside the slot in place: after a restore in one line,
// else each once a start.
void ReportKept(int slot, const Restored& restored, const std::vector<Kept>& kept) {
  const std::string live = LiveFolder(slot);
  if (!restored.from.empty()) {
    std::string names;
    for (const Kept& k : kept) {
      NameOnce(k.path);
      names += (names.empty() ? "" : ", ") + kit::Quoted(k.path);
    }
    if (!names.empty()) {
      ReportLine(kit::Quoted(live) + " is back from " + kit::Quoted(restored.from) +
                     ", the save written last; other saves set aside stay where they stand: " + names,
                 Repeat::Once);
    }
    return;
  }
  for (const Kept& k : kept) {
    if (!NameOnce(k.path)) continue;
    ReportLine(kit::Quoted(k.path) + " holds " + k.holds + "; " + kit::Quoted(live) + " holds another, and " +
               k.stays);
  }
}

}  // namespace

void RemoveLeftover(const std::string& dir) {
  if (io::RemoveFolder(dir)) return;
  ReportLine(CannotBe(dir, "removed", errno) + "; it is left beside the slot", Repeat::Once);
}

// Under the staging name first: a set-aside folder beside the slot may be a
// save that never came back (kept), a staging folder never is (removed).
void DiscardSetAside(const std::string& old, const std::string& stage) {
  if (io::Rename(old, stage)) {
    RemoveLeftover(stage);
  } else {
    ReportLine(CannotBe(old, "removed", errno) + "; it stays beside the slot, whole, and a later start removes it",
               Repeat::Once);
  }
}

// Each neighbour is sorted into its kind once (Classify); what is done with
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
  OnceSynced sync;
  Restored restored;
  if (!RestoreSlot(slot, &around, sync, &restored)) return;
  const bool inPlace = io::Exists(LiveFolder(slot));
  const std::vector<Kept> kept = Settle(slot, around, restored, inPlace, sync);
  if (inPlace) ReportKept(slot, restored, kept);
}

void RecoverSlots() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (!SlotSaveOpen(slot)) RecoverSlot(slot);
  }
}

const std::string& NotInPlaceReason(int slot) { return notInPlace[slot]; }

bool SlotNotInPlace(int slot) { return IsSaveSlot(slot) && !notInPlace[slot].empty(); }

bool SwitchBeside(int slot) {
  std::vector<std::string> names;
  if (!io::ListEntries(SaveFolder(), &names)) return true;
  std::string suffix;
  bool setAside;
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& name) { return SwitchName(slot, name, &suffix, &setAside); });
}

}  // namespace savedata
