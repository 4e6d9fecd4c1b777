// Where the slots and the working files go, and the lock that keeps one
// copy of the game on them: the places of the save folder, which call
// nothing of the recovery of a slot (the one check of a save's files reads
// them, and the recovery asks that check).
#include <unistd.h>

#include <cerrno>
#include <string>

#include "kit/quote.h"
#include "kit/report.h"
#include "savedata/file_io.h"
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

}  // namespace savedata
