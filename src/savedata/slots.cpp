#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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
  std::vector<std::string> written;  // the staged files to sync before the switch
};
OpenSave openSaves[kSlotCount + 1];

bool IsSaveSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

// The slot folder without its closing slash, and its two neighbours of a
// switch. They carry the process's number: two copies of the game saving one
// slot (one started where the save folder cannot be locked) never write into
// each other's staging.
std::string LiveFolder(int slot) { return Root() + "/save" + std::to_string(slot); }
std::string OwnSuffix() { return "." + std::to_string(::getpid()); }
std::string StageFolder(int slot) { return LiveFolder(slot) + ".new" + OwnSuffix(); }
std::string OldFolder(int slot) { return LiveFolder(slot) + ".old" + OwnSuffix(); }

bool EndsWith(const std::string& s, const char* tail) {
  const std::string t = tail;
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Whether the process that a neighbour's suffix names may still be saving.
// Older builds named no process: theirs are always left over.
bool OwnerRunning(const std::string& suffix) {
  // A name that no process of ours could have made is a leftover too.
  constexpr std::size_t kMostDigits = 9;
  if (suffix.size() < 2 || suffix.size() > 1 + kMostDigits ||
      suffix.find_first_not_of("0123456789", 1) != std::string::npos) {
    return false;
  }
  const long pid = std::strtol(suffix.c_str() + 1, nullptr, 10);
  if (pid <= 0 || pid == ::getpid()) return false;  // our own save is open only between Begin and Commit
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The staging (".new") or set-aside (".old") folders of a slot that no running
// save owns, by full path.
std::vector<std::string> Leftovers(int slot, const char* kind) {
  const std::string prefix = "save" + std::to_string(slot) + kind;
  std::vector<std::string> found;
  for (const std::string& name : io::ListEntries(Root())) {
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string suffix = name.substr(prefix.size());
    if (!suffix.empty() && suffix[0] != '.') continue;
    if (!OwnerRunning(suffix)) found.push_back(Root() + "/" + name);
  }
  std::sort(found.begin(), found.end());
  return found;
}

void RecoverSlot(int slot) {
  const std::string live = LiveFolder(slot);
  const std::vector<std::string> staged = Leftovers(slot, ".new");
  const std::vector<std::string> old = Leftovers(slot, ".old");
  if (!io::Exists(live)) {
    // Only the fallback switch leaves no live folder, and only once the
    // staging folder was complete.
    if (!staged.empty()) {
      io::Rename(staged.front(), live);
    } else if (!old.empty()) {
      io::Rename(old.front(), live);
    }
  }
  for (const std::string& dir : staged) io::RemoveFolder(dir);
  for (const std::string& dir : old) io::RemoveFolder(dir);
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
  if (locked == -1) {
    ReportUnguarded(Root() + "/lock", error, "a second copy started on the same saves would not be stopped");
  }
  return locked;
}

void ReportUnguarded(const std::string& lockFile, int error, const char* unguarded) {
  static std::vector<std::string> said;
  if (std::find(said.begin(), said.end(), lockFile) != said.end()) return;
  said.push_back(lockFile);
  std::fprintf(stderr, "vorrendal: cannot lock %s (%s); the game plays on, but %s\n", lockFile.c_str(),
               io::LockFault(lockFile, error).c_str(), unguarded);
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
    const bool ok = io::WriteNew(StageFolder(slot) + "/" + name, bytes, size, false);
    if (!ok) save.failed = true;
    if (std::find(save.written.begin(), save.written.end(), name) == save.written.end()) {
      save.written.push_back(name);
    }
    return ok;
  }
  return WriteFileAtomic(SlotPath(slot, name), bytes, size);
}

bool SlotSaveOpen(int slot) { return IsSaveSlot(slot) && openSaves[slot].open; }

void FailSlotSave(int slot) {
  if (SlotSaveOpen(slot)) openSaves[slot].failed = true;
}

bool BeginSlotSave(int slot) {
  if (!IsSaveSlot(slot) || openSaves[slot].open) return false;
  RecoverSlot(slot);
  const std::string live = LiveFolder(slot);
  const std::string stage = StageFolder(slot);
  // Staging that could not be cleared would mix into this save; a slot
  // folder marked read-only is not to be replaced.
  if (io::Exists(stage) || io::Exists(OldFolder(slot))) return false;
  if (io::Exists(live) && !io::Writable(live)) return false;
  if (!io::MakeDir(Root()) || !io::MakeDir(live) || !io::MakeDir(stage)) return false;
  // The staging folder starts as the slot: files this save does not write
  // (characters who have not joined, for one) stay as they are.
  for (const std::string& name : io::ListFiles(live)) {
    if (EndsWith(name, ".tmp")) continue;
    if (!io::LinkOrCopy(live + "/" + name, stage + "/" + name)) {
      io::RemoveFolder(stage);
      return false;
    }
  }
  openSaves[slot] = {true, false, {}};
  return true;
}

void AbortSlotSave(int slot) {
  if (!SlotSaveOpen(slot)) return;
  openSaves[slot] = {};
  io::RemoveFolder(StageFolder(slot));
}

bool CommitSlotSave(int slot) {
  if (!SlotSaveOpen(slot)) return false;
  const OpenSave save = openSaves[slot];
  openSaves[slot] = {};
  const std::string live = LiveFolder(slot);
  const std::string stage = StageFolder(slot);
  // Only the slot's own files go to the disk before the switch: what the
  // staging folder shares with the slot is there already.
  bool ok = !save.failed;
  for (std::size_t i = 0; ok && i < save.written.size(); ++i) {
    ok = io::SyncFile(stage + "/" + save.written[i]);
  }
  if (!ok || !io::SyncDir(stage)) {
    io::RemoveFolder(stage);
    return false;
  }
  bool switched = io::Exchange(stage, live);
  if (!switched) {
    // File systems without an exchange: move the slot aside, then the new one in.
    if (!io::Rename(live, OldFolder(slot))) {
      io::RemoveFolder(stage);
      return false;
    }
    switched = io::Rename(stage, live);
    if (!switched) {
      io::Rename(OldFolder(slot), live);
      io::RemoveFolder(stage);
      return false;
    }
  }
  const bool synced = io::SyncDir(Root());
  io::RemoveFolder(stage);
  io::RemoveFolder(OldFolder(slot));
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
  if (ReadFileFound(path, &b, kHeaderBytes) == Found::Nothing) return s;
  const bool marked = b.size() >= kShownCharaOffset + 2 &&
                      Get2(&b[kShownCharaOffset]) == kEmptySlotMark;
  if (marked) return s;
  s.empty = false;
  // The load's own check names a header that is cut or not a file.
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
