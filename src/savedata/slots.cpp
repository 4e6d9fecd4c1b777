#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kit/quote.h"
#include "kit/report.h"
#include "party/party.h"
#include "playerfile/player_file.h"
#include "savedata/file_io.h"
#include "savedata/layout.h"
#include "savedata/leftover_maker.h"
#include "savedata/savedata.h"

namespace savedata {

namespace {

// Where the slots and the working files go; the data folder's new-game
// files are always read from below the game folder.
std::string& Root() {
  static std::string root = "save";
  return root;
}
std::string& WorkFolder() {
  static std::string work = "save/data/";
  return work;
}

struct OpenSave {
  bool open = false;
  bool failed = false;
  std::string stage;  // the staging folder of this save
  std::string old;    // where the switch without an exchange sets the slot aside
  std::string fault;  // why the save failed, for stderr
  std::vector<std::string> written;  // the staged files to sync before the switch
  std::string linkedTo;  // where the slot led, when it was a link
};
OpenSave openSaves[kSlotCount + 1];

bool IsSaveSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

// The slot folder without its closing slash; its neighbours of a switch are
// named at SwitchFolder.
std::string LiveFolder(int slot) { return Root() + "/save" + std::to_string(slot); }

// Says on stderr why a save of the slot failed.
void ReportNotSaved(int slot, const std::string& why) {
  ReportLine(kit::Quoted(LiveFolder(slot)) + " was not saved: " + why + "; the slot keeps its old save");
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

// "PATH cannot be WHAT (reason)", the path quoted, the reason from errno.
std::string Fault(const std::string& path, const std::string& what) {
  return kit::Quoted(path) + " cannot be " + what + " (" + std::strerror(errno) + ")";
}

// Removes a leftover folder; one that stays is named once.
void RemoveLeftover(const std::string& dir) {
  if (io::RemoveFolder(dir)) return;
  ReportLine(Fault(dir, "removed") + "; it is left beside the slot", Repeat::Once);
}

bool EndsWith(const std::string& s, const char* tail) {
  const std::string t = tail;
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// The tries of a save to find a staging name beside leftovers that could not
// be removed: "saveK.new.PID", then "saveK.new.PID-1" to "-99".
constexpr int kMostTries = 100;

// The process a suffix of this build (".PID" or ".PID-N") names; 0 when the
// suffix is no name this build makes.
long SuffixProcess(const std::string& suffix) {
  if (suffix.size() < 2 || suffix[0] != '.') return 0;
  const std::size_t dash = suffix.find('-');
  const long pid =
      WrittenNumber(suffix.substr(1, dash == std::string::npos ? std::string::npos : dash - 1), kMostProcessInName);
  if (dash != std::string::npos && WrittenNumber(suffix.substr(dash + 1), kMostTries - 1) == 0) return 0;
  return pid;
}

// The save folder this process has locked, and the process (a forked copy
// holds no lock of its own).
struct Lock {
  std::string root;
  pid_t by = 0;
};
Lock& Held() {
  static Lock held;
  return held;
}

// Whether this process holds the lock of the save folder: then no other
// process saves there, and every neighbour of a switch that is not of an
// open save of ours is a leftover, whichever process now has its number.
bool HoldsSaveFolder() { return Held().by == ::getpid() && Held().root == Root(); }

// A folder a save's switch makes beside the slot, of its `kind` (".new" or
// ".old") and `suffix` (".PID" or ".PID-N"). The save writes into
// "saveK.new.PID", its staging folder (PID the saving process's number, so
// that two copies of the game saving one slot, one started where the save
// folder cannot be locked, never write into each other's); where no exchange
// is possible it moves the slot aside to "saveK.old.PID" before it moves the
// staging folder in, so the two halves of one switch share the suffix. A
// leftover of an ended process with the same number that cannot be removed
// is stepped around ("saveK.new.PID-1" and on), never written into. Builds
// before the process number made "saveK.new" and "saveK.old" alike. Every
// other name beside the slot is the player's.
std::string SwitchFolder(int slot, const char* kind, const std::string& suffix) {
  return LiveFolder(slot) + kind + suffix;
}

// What stands beside a slot, told from its name and the names beside it.
enum class Kind {
  kStaging,   // "saveK.new.PID" alone: may be cut short, never a save
  kPairNew,   // a staging folder whose set-aside half stands ("saveK.new.PID"
              // beside "saveK.old.PID", or an older build's "saveK.new" beside
              // "saveK.old"): complete and synced before the slot was set
              // aside, so the newer save of the two
  kPairOld,   // the set-aside half of a pair: the save before it
  kSetAside,  // "saveK.old.PID" alone: a slot set aside by a switch whose new
              // save came in (or whose staging folder was lost)
  kOlder,     // "saveK.old" alone: an older build's set-aside slot, or the
              // player's copy; never removed
  kPlayers,   // any other name ("saveK.new" alone among them): not touched
};

// A name beside the slot that no running save owns.
struct Neighbour {
  std::string path;
  std::string suffix;  // ".PID" or ".PID-N"; empty for an older build's names
  bool setAside;       // ".old", not ".new"
  bool folder;         // a folder, no link: only one may be put in the slot's place
  timespec written;    // when the save in it was written
  Kind kind;
};

// Whether `name` beside the slot is one a switch makes, this build's or an
// older one's: its suffix and half into *suffix and *setAside.
bool SwitchName(int slot, const std::string& name, std::string* suffix, bool* setAside) {
  const std::string prefix = "save" + std::to_string(slot) + ".";
  if (name.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string half = name.substr(prefix.size(), 3);
  *suffix = name.substr(std::min(name.size(), prefix.size() + 3));
  *setAside = half == "old";
  return (half == "new" || half == "old") && (suffix->empty() || SuffixProcess(*suffix) != 0);
}

// Sorts each neighbour into its kind by whether its other half stands.
void Classify(int slot, std::vector<Neighbour>* around) {
  auto stands = [&](const std::string& path) {
    return std::any_of(around->begin(), around->end(), [&](const Neighbour& n) { return n.path == path; });
  };
  for (Neighbour& n : *around) {
    const bool paired = stands(SwitchFolder(slot, n.setAside ? ".new" : ".old", n.suffix));
    const bool older = n.suffix.empty();
    if (paired) {
      n.kind = n.setAside ? Kind::kPairOld : Kind::kPairNew;
    } else if (n.setAside) {
      n.kind = older ? Kind::kOlder : Kind::kSetAside;
    } else {
      n.kind = older ? Kind::kPlayers : Kind::kStaging;
    }
  }
}

// The neighbours of the slot that no running save owns, the save written
// last first, sorted into their kinds: false, with errno set, when the save
// folder cannot be listed (then nothing beside the slot is known).
bool Neighbours(int slot, std::vector<Neighbour>* around) {
  around->clear();
  std::vector<std::string> names;
  if (!io::ListEntries(Root(), &names)) return false;
  const bool guarded = HoldsSaveFolder();
  for (const std::string& name : names) {
    std::string suffix;
    bool setAside = false;
    if (!SwitchName(slot, name, &suffix, &setAside)) continue;
    const std::string path = Root() + "/" + name;
    const long pid = SuffixProcess(suffix);
    if (pid != 0 && !guarded && MakerRunning(pid, path)) continue;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) continue;
    around->push_back({path, suffix, setAside, S_ISDIR(st.st_mode), st.st_mtim, Kind::kPlayers});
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

// Why saves into the slot are refused, its save not in place; empty while
// the slot stands. A load shows such a slot as not loadable now.
std::string notInPlace[kSlotCount + 1];

// Removes the set-aside slot of a switch whose new save is in place. Under
// the staging name first: a set-aside folder beside the slot may be a save
// that never came back (kept), a staging folder never is (removed).
void DiscardSetAside(const std::string& old, const std::string& stage) {
  if (io::Rename(old, stage)) {
    RemoveLeftover(stage);
  } else {
    ReportLine(Fault(old, "removed") + "; it stays beside the slot, whole, and a later start removes it",
               Repeat::Once);
  }
}

// Which save beside a missing slot comes back first: a pair's new half, this
// build's before an older build's, then a slot set aside; -1 for none.
int RestoreRank(const Neighbour& n) {
  if (!n.folder) return -1;
  switch (n.kind) {
    case Kind::kPairNew: return n.suffix.empty() ? 1 : 0;
    case Kind::kPairOld:
    case Kind::kSetAside:
    case Kind::kOlder: return 2;
    case Kind::kStaging:
    case Kind::kPlayers: return -1;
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

// Whether the slot holds a game (not the empty header, nor a header that
// cannot be read).
bool HoldsGame(int slot) {
  std::vector<std::uint8_t> b;
  const PlainFileState found = ReadPlainFileHead(SlotPath(slot, "A00.kzd").c_str(), kHeaderBytes, &b);
  return found == PlainFileState::File && !IsEmptySlotHeader(found, b);
}

// Finishes or rolls back the switch that a killed or failed save left, and
// removes only what is proved redundant. Each neighbour is sorted into its
// kind once (Classify); what is done with each kind is said below in one
// place. A slot set aside goes only once the slot in place is proved the
// newer and is on the disk; what stays is named, once a start.
void RecoverSlot(int slot) {
  const std::string live = LiveFolder(slot);
  notInPlace[slot].clear();
  std::vector<Neighbour> around;
  if (!Neighbours(slot, &around)) {
    const std::string why = Fault(Root(), "listed");
    ReportLine(why + "; whatever a cut save left beside the slots stays as it is", Repeat::Once);
    // Without a slot, its save may stand beside it: a save would take its place.
    if (!io::Exists(live)) {
      notInPlace[slot] = why + ", and a save of it may stand beside it; the next start looks again";
    }
    return;
  }
  // The save folder synced once a recovery, before any set-aside slot goes:
  // then no crash brings back the slot set aside and nothing in its place.
  int synced = -1;
  auto sync = [&] {
    if (synced < 0) synced = io::SyncDir(Root()) ? 1 : 0;
    return synced == 1;
  };
  std::string restored;
  std::string putBack;  // the set-aside half of the pair put back
  if (!io::Exists(live)) {
    // Only a switch without an exchange leaves no slot, and only after it set
    // the slot aside: the save to come back is the newest whole one.
    const Neighbour* restore = nullptr;
    for (const Neighbour& n : around) {
      if (RestoreRank(n) >= 0 && (restore == nullptr || RestoreRank(n) < RestoreRank(*restore))) restore = &n;
    }
    if (restore != nullptr) {
      if (!io::Rename(restore->path, live)) {
        // Every folder stays: each may be the only copy of a save.
        const std::string why = Fault(restore->path, "moved to " + kit::Quoted(live));
        const std::string holds =
            restore->kind == Kind::kPairNew
                ? kit::Quoted(restore->path) + " holds the last save and " +
                      kit::Quoted(SwitchFolder(slot, ".old", restore->suffix)) + " the one before it"
                : kit::Quoted(restore->path) + " holds the save set aside last";
        ReportLine(kit::Quoted(live) + " is not in place: " + why + "; " + holds +
                       "; they stay where they stand, and the next start tries again",
                   Repeat::Once);
        notInPlace[slot] = "its save stands beside it, not in place, and the next start tries again to put it back";
        return;
      }
      restored = restore->path;
      if (restore->kind == Kind::kPairNew) putBack = SwitchFolder(slot, ".old", restore->suffix);
      around.erase(around.begin() + (restore - around.data()));
      if (!sync()) {
        ReportLine(kit::Quoted(live) + " is back from " + kit::Quoted(restored) + ", but " + Fault(Root(), "synced") +
                       "; what was set aside beside it stays until a start finds it on the disk",
                   Repeat::Once);
      }
    }
  }
  const bool inPlace = io::Exists(live);
  constexpr const char* kOlderSetAside = "a save an older build set aside, or a copy of yours";
  constexpr const char* kSetAsideBySwitch = "a save set aside by a switch";
  constexpr const char* kItStays = "it stays where it stands";
  struct Kept {
    std::string path;
    std::string holds;  // what it holds, for stderr
    const char* stays;
  };
  std::vector<Kept> kept;
  for (const Neighbour& n : around) {
    switch (n.kind) {
      case Kind::kStaging:
        RemoveLeftover(n.path);
        break;
      case Kind::kPairNew:
        kept.push_back({n.path,
                        std::string(n.suffix.empty() ? "a save an older build never put in place, and "
                                                     : "a save never put in place, and ") +
                            kit::Quoted(SwitchFolder(slot, ".old", n.suffix)) + " the one before it",
                        "they stay where they stand"});
        break;
      case Kind::kPairOld:
        // Named with its new half, unless that half is what came back: then
        // this build's is the save before it, proved so by the pair.
        if (n.path != putBack) break;
        if (n.suffix.empty()) {
          kept.push_back({n.path, kOlderSetAside, kItStays});
        } else if (sync()) {
          DiscardSetAside(n.path, SwitchFolder(slot, ".new", n.suffix));
        } else {
          kept.push_back({n.path, kSetAsideBySwitch, kItStays});
        }
        break;
      case Kind::kSetAside:
        // Proved the older: the slot in place holds a game written after it.
        if (inPlace && HoldsGame(slot) && Before(n.written, SlotWritten(live)) && sync()) {
          DiscardSetAside(n.path, SwitchFolder(slot, ".new", n.suffix));
        } else {
          kept.push_back({n.path, kSetAsideBySwitch, kItStays});
        }
        break;
      case Kind::kOlder:
        kept.push_back({n.path, kOlderSetAside, kItStays});
        break;
      case Kind::kPlayers:
        break;
    }
  }
  if (!inPlace) return;
  if (!restored.empty()) {
    std::string names;
    for (const Kept& k : kept) {
      NameOnce(k.path);
      names += (names.empty() ? "" : ", ") + kit::Quoted(k.path);
    }
    if (!names.empty()) {
      ReportLine(kit::Quoted(live) + " is back from " + kit::Quoted(restored) +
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

// Whether a name at the top of a slot is a file this build writes whole
// under another name and renames into place (WriteFileAtomic): one left
// standing is a cut write, never the player's.
bool OwnTemporary(const std::string& name) { return EndsWith(name, ".kzd.tmp"); }

// Fills the folder `to` with every entry of `from`, files and links as second
// names (or copies), folders made anew with their mode, at any depth; false
// with *why set when one entry cannot be, or the folder cannot be listed.
// Our own cut writes at the top are left out.
bool StageAsSlot(const std::string& from, const std::string& to, bool top, std::string* why) {
  std::vector<std::string> names;
  if (!io::ListEntries(from, &names)) {
    *why = Fault(from, "listed");
    return false;
  }
  for (const std::string& name : names) {
    const std::string source = from + "/" + name;
    const std::string copy = to + "/" + name;
    struct stat st;
    if (::lstat(source.c_str(), &st) != 0) {
      if (errno == ENOENT) continue;  // gone since the listing
      *why = Fault(source, "read");
      return false;
    }
    if (top && S_ISREG(st.st_mode) && OwnTemporary(name)) continue;
    if (S_ISDIR(st.st_mode)) {
      // Its mode once it is filled: a folder the player made read-only too.
      if (!io::MakeNewDir(copy)) {
        *why = Fault(copy, "made");
        return false;
      }
      if (!StageAsSlot(source, copy, false, why)) return false;
      if (!io::SetMode(copy, st.st_mode)) {
        *why = Fault(copy, "given the mode of " + kit::Quoted(source));
        return false;
      }
      continue;
    }
    std::string reason;
    if (!io::LinkOrCopy(source, copy, &reason)) {
      *why = kit::Quoted(source) + " cannot be copied into " + kit::Quoted(to) + " (" + reason + ")";
      return false;
    }
  }
  return true;
}

// Where the slot folder leads when it is a link; empty when it is none.
std::string LinkTarget(const std::string& path) {
  char to[4096];
  const ssize_t n = ::readlink(path.c_str(), to, sizeof to);
  return n > 0 ? std::string(to, static_cast<std::size_t>(n)) : "";
}

// Makes this process's staging folder of the slot, beside any leftover that
// could not be removed: its path and the matching set-aside path, or false
// with errno set and *stage the folder that could not be made.
bool MakeStage(int slot, std::string* stage, std::string* old) {
  const std::string own = "." + std::to_string(::getpid());
  for (int n = 0; n < kMostTries; ++n) {
    const std::string suffix = n == 0 ? own : own + "-" + std::to_string(n);
    *stage = SwitchFolder(slot, ".new", suffix);
    *old = SwitchFolder(slot, ".old", suffix);
    if (io::Stands(*old)) continue;
    if (io::MakeNewDir(*stage)) return true;
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

}  // namespace

bool SlotNotInPlace(int slot) { return IsSaveSlot(slot) && !notInPlace[slot].empty(); }

bool SwitchBeside(int slot) {
  std::vector<std::string> names;
  if (!io::ListEntries(Root(), &names)) return true;
  std::string suffix;
  bool setAside;
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& name) { return SwitchName(slot, name, &suffix, &setAside); });
}

void SetSaveFolder(const std::string& folder) {
  Root() = folder;
  WorkFolder() = folder + "/data/";
}

const std::string& SaveFolder() { return Root(); }

int LockSaveFolder() {
  const int locked = io::MakeDir(Root()) ? io::LockFolder(Root()) : -1;
  const int error = errno;
  if (locked == 1) Held() = {Root(), ::getpid()};
  if (locked == -1) {
    ReportUnguarded(Root() + "/lock", error, "a second copy started on the same saves would not be stopped");
  }
  return locked;
}

void ReportUnguarded(const std::string& lockFile, int error, const char* unguarded) {
  ReportLine("cannot lock " + kit::Quoted(lockFile) + " (" + io::LockFault(lockFile, error) +
                 "); the game plays on, but " + unguarded,
             Repeat::Once);
}

std::string WorkPath(const char* name) { return WorkFolder() + name; }

std::string SlotFolder(int slot) {
  // The new-game files: the game folder's, wherever the saves go.
  if (slot == 0) return "save/data/";
  return LiveFolder(slot) + "/";
}

std::string SlotPath(int slot, const char* name) { return SlotFolder(slot) + name; }

bool WriteFileAtomic(const std::string& path, const std::uint8_t* bytes, std::size_t size,
                     bool durable) {
  const std::string temp = path + ".tmp";
  const std::size_t cut = path.rfind('/');
  const std::string dir = cut == std::string::npos ? "." : path.substr(0, cut);
  return io::WriteNew(temp, bytes, size, durable) && io::Rename(temp, path) &&
         (!durable || io::SyncDir(dir));
}

bool WriteFilePlain(const std::string& path, const std::uint8_t* bytes, std::size_t size) {
  return io::WriteNew(path, bytes, size, false);
}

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
    if (!ok && !save.failed) {
      save.failed = true;
      save.fault = Fault(path, "written");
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
  ReportLine(Fault(path, "written"));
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
    ReportLine(kit::Quoted(live) + " was not saved: " + notInPlace[slot]);
    return false;
  }
  // A slot folder marked read-only is not to be replaced.
  if (io::Exists(live) && !io::Writable(live)) {
    ReportNotSaved(slot, kit::Quoted(live) + " is read-only");
    return false;
  }
  if (!io::MakeDir(Root())) {
    ReportNotSaved(slot, Fault(Root(), "made"));
    return false;
  }
  if (!io::MakeDir(live)) {
    ReportNotSaved(slot, Fault(live, "made"));
    return false;
  }
  OpenSave save;
  if (!MakeStage(slot, &save.stage, &save.old)) {
    ReportNotSaved(slot, Fault(save.stage, "made"));
    return false;
  }
  // The staging folder starts as the slot: files this save does not write
  // (characters who have not joined, for one) stay as they are, and so does
  // whatever else the player keeps in the slot.
  std::string why;
  if (!StageAsSlot(live, save.stage, true, &why)) {
    io::RemoveFolder(save.stage);
    ReportNotSaved(slot, why);
    return false;
  }
  save.linkedTo = LinkTarget(live);
  if (!save.linkedTo.empty() && save.linkedTo[0] != '/') save.linkedTo = Root() + "/" + save.linkedTo;
  save.open = true;
  openSaves[slot] = save;
  return true;
}

void AbortSlotSave(int slot) {
  if (!SlotSaveOpen(slot)) return;
  const std::string stage = openSaves[slot].stage;
  openSaves[slot] = {};
  RemoveLeftover(stage);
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
    RemoveLeftover(stage);
    return false;
  };
  if (save.failed) return fail(save.fault);
  // Only the slot's own files go to the disk before the switch: what the
  // staging folder shares with the slot is there already.
  for (const std::string& name : save.written) {
    if (!io::SyncFile(stage + "/" + name)) return fail(Fault(stage + "/" + name, "synced"));
  }
  if (!io::SyncDir(stage)) return fail(Fault(stage, "synced"));
  const bool exchanged = io::Exchange(stage, live);
  if (!exchanged) {
    // File systems without an exchange: move the slot aside, then the new one in.
    if (!io::Rename(live, save.old)) return fail(Fault(live, "moved to " + kit::Quoted(save.old)));
    if (!io::Rename(stage, live)) {
      const std::string why = Fault(stage, "moved to " + kit::Quoted(live));
      if (io::Rename(save.old, live)) return fail(why);
      // Neither save stands in the slot's place. Both stay, a pair that the
      // next recovery restores (the new save, complete and synced); removing
      // the staging folder now, a crash halfway would leave it cut beside the
      // set-aside slot, taken for the pair.
      const std::string back = Fault(save.old, "moved back to " + kit::Quoted(live));
      ReportLine(kit::Quoted(live) + " is not in place: " + why + ", and " + back +
                 "; the new save and the old stay beside it, and the next start puts the new one in its place");
      return false;
    }
  }
  if (!save.linkedTo.empty()) {
    const std::string linkedTo = kit::Quoted(save.linkedTo);
    ReportLine(kit::Quoted(live) + " was a link to " + linkedTo + "; the slot is a folder of its own now, and " +
               linkedTo + " keeps the save before this one");
  }
  // The old slot (under the staging name after an exchange, else set aside)
  // goes once the switch is on the disk. Before, a crash could bring back
  // the set-aside slot with nothing in its place, or the old slot cut: it
  // stays set aside, a start removes it once the new save is on the disk.
  if (!io::SyncDir(Root())) {
    const std::string why = Fault(Root(), "synced");
    const std::string kept = !exchanged || io::Rename(stage, save.old) ? save.old : stage;
    ReportLine(kit::Quoted(live) + " was saved, but " + why + "; a crash may undo the save, and " +
               kit::Quoted(kept) + " keeps the save before it until a start finds the new one on the disk");
    if (unsynced != nullptr) *unsynced = true;
    return false;
  }
  if (exchanged) {
    RemoveLeftover(stage);
  } else {
    DiscardSetAside(save.old, stage);
  }
  return true;
}

long WrittenNumber(const std::string& text, long most) {
  constexpr std::size_t kMostDigits = 9;
  if (text.empty() || text.size() > kMostDigits || text[0] == '0' ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return 0;
  }
  const long n = std::strtol(text.c_str(), nullptr, 10);
  return n <= most ? n : 0;
}

void RecoverSlots() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (!openSaves[slot].open) RecoverSlot(slot);
  }
}

SlotSummary ReadSlotSummary(int slot) {
  // Its own slot only: a menu reads the three summaries in turn.
  if (IsSaveSlot(slot) && !openSaves[slot].open) RecoverSlot(slot);
  SlotSummary s{true, false, 0, 0, 0, 0, 0};
  if (SlotNotInPlace(slot)) {
    s.empty = false;
    s.notNow = true;
    return s;
  }
  std::vector<std::uint8_t> b;
  const std::string path = SlotPath(slot, "A00.kzd");
  // One that cannot be read is no empty slot (the load's own check names it).
  if (IsEmptySlotHeader(ReadPlainFileHead(path.c_str(), kHeaderBytes, &b), b)) return s;
  s.empty = false;
  // The summary is taken from the header that the check read whole, never
  // from the look above: the file may have changed between the two reads.
  switch (CheckSlot(slot, &b)) {
    case SlotCheck::Loads:
      break;
    case SlotCheck::Damaged:
      s.damaged = true;
      return s;
    case SlotCheck::NotNow:
      s.notNow = true;
      return s;
  }
  if (const int shown = Get2(&b[kShownCharaOffset]); shown >= kCharaCount) {
    ReportRefused(path, "is damaged: its shown character is " + std::to_string(shown) + ", not 0-39");
    s.damaged = true;
    return s;
  }
  s.floor = Get2(&b[66]);
  s.chara = Get2(&b[kShownCharaOffset]);
  s.level = Get2(&b[70]);
  s.battles = Get4(&b[72]);
  s.seconds = Get4(&b[76]);
  return s;
}

}  // namespace savedata
