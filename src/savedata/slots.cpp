// Where the slots and the working files go, the lock that keeps one copy of
// the game on them, and what a load menu reads of a slot.
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "kit/quote.h"
#include "kit/report.h"
#include "party/party.h"
#include "playerfile/player_file.h"
#include "savedata/file_io.h"
#include "savedata/layout.h"
#include "savedata/recovery.h"
#include "savedata/savedata.h"
#include "savedata/switch_names.h"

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
std::string& DataFolder() {
  static std::string data = "save/data/";
  return data;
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

}  // namespace

bool HoldsSaveFolder() { return Held().by == ::getpid() && Held().root == Root(); }

void SetSaveFolder(const std::string& folder) {
  Root() = folder;
  WorkFolder() = folder + "/data/";
}

const std::string& SaveFolder() { return Root(); }

void SetGameFolder(const std::string& folder) {
  const std::string save = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + "save";
  SetSaveFolder(save);
  DataFolder() = save + "/data/";
}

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
  ReportLine("cannot lock " + kit::Named(lockFile) + " (" + io::LockFault(lockFile, error) +
                 "); the game plays on, but " + unguarded,
             Repeat::Once);
}

std::string WorkPath(const char* name) { return WorkFolder() + name; }

std::string SlotFolder(int slot) {
  // The new-game files: the game folder's, wherever the saves go.
  if (slot == 0) return DataFolder();
  return LiveFolder(slot) + "/";
}

std::string SlotPath(int slot, const char* name) { return SlotFolder(slot) + name; }

void RecoverSlots() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (!SlotSaveOpen(slot)) RecoverSlot(slot);
  }
}

SlotSummary ReadSlotSummary(int slot) {
  // Its own slot only: a menu reads the three summaries in turn.
  if (IsSaveSlot(slot) && !SlotSaveOpen(slot)) RecoverSlot(slot);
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
  s.floor = Get2(&b[66]);
  s.chara = Get2(&b[kShownCharaOffset]);
  s.level = Get2(&b[70]);
  s.battles = Get4(&b[72]);
  s.seconds = Get4(&b[76]);
  return s;
}

}  // namespace savedata
