#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "archive/plain_file.h"
#include "kit/report.h"
#include "party/party.h"
#include "savedata/file_io.h"
#include "savedata/layout.h"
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
};
OpenSave openSaves[kSlotCount + 1];

bool IsSaveSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

// The slot folder without its closing slash. Its two neighbours of a switch
// ("saveK.new.PID", "saveK.old.PID") carry the process's number: two copies
// of the game saving one slot (one started where the save folder cannot be
// locked) never write into each other's staging. A leftover of an ended
// process with the same number that cannot be removed is stepped around
// ("saveK.new.PID-1" and on), never written into.
std::string LiveFolder(int slot) { return Root() + "/save" + std::to_string(slot); }

// Says on stderr why a save of the slot failed.
void ReportNotSaved(int slot, const std::string& why) {
  ReportLine(LiveFolder(slot) + " was not saved: " + why + "; the slot keeps its old save");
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

// "PATH cannot be WHAT (reason)", the reason from errno.
std::string Fault(const std::string& path, const char* what) {
  return path + " cannot be " + what + " (" + std::strerror(errno) + ")";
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

bool AllDigits(const std::string& s, std::size_t most) {
  return !s.empty() && s.size() <= most && s.find_first_not_of("0123456789") == std::string::npos;
}

// Whether the process that a neighbour's suffix (".PID" or ".PID-N") names may
// still be saving: asked only where the save folder could not be locked, as
// the number may have gone to another program since. Older builds named no
// process: theirs are always left over.
bool OwnerRunning(const std::string& suffix) {
  // A name that no process of ours could have made is a leftover too.
  constexpr std::size_t kMostDigits = 9;
  if (suffix.size() < 2 || suffix[0] != '.') return false;
  const std::size_t dash = suffix.find('-');
  if (!AllDigits(suffix.substr(1, dash == std::string::npos ? std::string::npos : dash - 1), kMostDigits) ||
      (dash != std::string::npos && !AllDigits(suffix.substr(dash + 1), kMostDigits))) {
    return false;
  }
  const long pid = std::strtol(suffix.c_str() + 1, nullptr, 10);
  if (pid <= 0 || pid == ::getpid()) return false;  // our own save is open only between Begin and Commit
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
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

// The staging (".new") or set-aside (".old") folders of a slot that no running
// save owns, by full path.
std::vector<std::string> Leftovers(int slot, const char* kind) {
  const std::string prefix = "save" + std::to_string(slot) + kind;
  const bool guarded = HoldsSaveFolder();
  std::vector<std::string> found;
  for (const std::string& name : io::ListEntries(Root())) {
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string suffix = name.substr(prefix.size());
    if (!suffix.empty() && suffix[0] != '.') continue;
    if (guarded || !OwnerRunning(suffix)) found.push_back(Root() + "/" + name);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// The staging folder of the switch that set the slot aside as `old`: the
// two share their suffix.
std::string StageOf(int slot, const std::string& old) {
  const std::string prefix = LiveFolder(slot) + ".old";
  return LiveFolder(slot) + ".new" + old.substr(prefix.size());
}

void RecoverSlot(int slot) {
  const std::string live = LiveFolder(slot);
  const std::vector<std::string> staged = Leftovers(slot, ".new");
  const std::vector<std::string> old = Leftovers(slot, ".old");
  if (!io::Exists(live)) {
    // Only the switch without an exchange leaves no live folder, and only
    // after it set the slot aside, its staging folder complete. A staging
    // folder with no set-aside slot of its own is a leftover (cut, or a
    // save that failed), never the slot.
    std::string restore;
    for (const std::string& dir : old) {
      const std::string stage = StageOf(slot, dir);
      if (std::find(staged.begin(), staged.end(), stage) != staged.end()) {
        restore = stage;
        break;
      }
    }
    if (restore.empty() && !old.empty()) restore = old.front();
    if (!restore.empty()) io::Rename(restore, live);
  }
  for (const std::string& dir : staged) RemoveLeftover(dir);
  for (const std::string& dir : old) RemoveLeftover(dir);
}

// Makes this process's staging folder of the slot, beside any leftover that
// could not be removed: its path and the matching set-aside path, or false
// with errno set and *stage the folder that could not be made.
bool MakeStage(int slot, std::string* stage, std::string* old) {
  constexpr int kMostTries = 100;
  const std::string own = "." + std::to_string(::getpid());
  for (int n = 0; n < kMostTries; ++n) {
    const std::string suffix = n == 0 ? own : own + "-" + std::to_string(n);
    *stage = LiveFolder(slot) + ".new" + suffix;
    *old = LiveFolder(slot) + ".old" + suffix;
    if (io::Stands(*old)) continue;
    if (io::MakeNewDir(*stage)) return true;
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

}  // namespace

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
  ReportLine("cannot lock " + lockFile + " (" + io::LockFault(lockFile, error) + "); the game plays on, but " +
                 unguarded,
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
    const bool ok = io::WriteNew(path, bytes, size, false);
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
  return WriteFileAtomic(SlotPath(slot, name), bytes, size);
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
  // A slot folder marked read-only is not to be replaced.
  if (io::Exists(live) && !io::Writable(live)) {
    ReportNotSaved(slot, live + " is read-only");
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
  // (characters who have not joined, for one) stay as they are.
  for (const std::string& name : io::ListFiles(live)) {
    if (EndsWith(name, ".tmp")) continue;
    if (!io::LinkOrCopy(live + "/" + name, save.stage + "/" + name)) {
      const std::string why = Fault(live + "/" + name, ("copied into " + save.stage).c_str());
      io::RemoveFolder(save.stage);
      ReportNotSaved(slot, why);
      return false;
    }
  }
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
  bool switched = io::Exchange(stage, live);
  if (!switched) {
    // File systems without an exchange: move the slot aside, then the new one in.
    if (!io::Rename(live, save.old)) return fail(Fault(live, ("moved to " + save.old).c_str()));
    switched = io::Rename(stage, live);
    if (!switched) {
      const std::string why = Fault(stage, ("moved to " + live).c_str());
      if (io::Rename(save.old, live)) return fail(why);
      // Neither save stands in the slot's place. Both stay, a pair that the
      // next recovery restores (the new save, complete and synced); removing
      // the staging folder now, a crash halfway would leave it cut beside the
      // set-aside slot, taken for the pair.
      const std::string back = Fault(save.old, ("moved back to " + live).c_str());
      ReportLine(live + " is not in place: " + why + ", and " + back +
                 "; the new save and the old stay beside it, and the next start puts the new one in its place");
      return false;
    }
  }
  const bool synced = io::SyncDir(Root());
  if (!synced) {
    ReportLine(live + " was saved, but " + Fault(Root(), "synced") + "; a crash may undo the save");
  }
  if (unsynced != nullptr) *unsynced = !synced;
  RemoveLeftover(stage);
  RemoveLeftover(save.old);
  return synced;
}

void RecoverSlots() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (!openSaves[slot].open) RecoverSlot(slot);
  }
}

SlotSummary ReadSlotSummary(int slot) {
  RecoverSlots();
  SlotSummary s{true, false, 0, 0, 0, 0, 0};
  std::vector<std::uint8_t> b;
  const std::string path = SlotPath(slot, "A00.kzd");
  // One that cannot be read is damaged (the load's own check names it).
  if (EmptySlotHeader(ReadPlainFileHead(path.c_str(), kHeaderBytes, &b), b)) return s;
  s.empty = false;
  if (!SlotLoads(slot)) {
    s.damaged = true;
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
