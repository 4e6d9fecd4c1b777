#include "shell/folders.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "savedata/file_io.h"
#include "savedata/layout.h"
#include "savedata/savedata.h"

namespace folders {

namespace {

namespace fs = std::filesystem;

std::string settingPath = "setting";

// A slot folder whose A00 is a save, not the empty mark.
bool HoldsSave(const fs::path& slot) {
  std::ifstream in(slot / "A00.kzd", std::ios::binary);
  unsigned char shown[2];
  if (!in.seekg(savedata::kShownCharaOffset) ||
      !in.read(reinterpret_cast<char*>(shown), sizeof shown)) {
    return false;
  }
  return (shown[0] << 8 | shown[1]) != savedata::kEmptySlotMark;
}

// Copies the plain files of a folder into a new one, and waits until the
// copies and the folder are on the disk.
bool CopyFiles(const fs::path& from, const fs::path& to) {
  std::error_code e;
  fs::create_directories(to, e);
  if (e) return false;
  for (const auto& entry : fs::directory_iterator(from, e)) {
    if (!entry.is_regular_file()) continue;
    const fs::path copy = to / entry.path().filename();
    if (!fs::copy_file(entry.path(), copy, e) || !savedata::io::SyncFile(copy.string())) return false;
  }
  return !e && savedata::io::SyncDir(to.string());
}

// The first start: a folder made aside and renamed whole, so a start that
// dies half way does it again instead of losing the old saves.
bool CopyOldSaves(const fs::path& game, const fs::path& user) {
  const fs::path staged = user / "save.first", save = user / "save";
  std::error_code e;
  fs::remove_all(staged, e);
  bool ok = fs::create_directories(staged / "data", e);
  for (int slot = 1; ok && slot <= savedata::kSlotCount; ++slot) {
    const std::string name = "save" + std::to_string(slot);
    const fs::path old = game / "save" / name;
    if (HoldsSave(old)) ok = CopyFiles(old, staged / name);
  }
  // Renamed in only once all of it is on the disk: a power cut must not
  // leave empty copies in place of the saves, which no later start copies again.
  if (!ok || !savedata::io::SyncDir(staged.string())) return false;
  fs::rename(staged, save, e);
  return !e && savedata::io::SyncDir(user.string());
}

}  // namespace

bool IsGameFolder(const std::string& dir) {
  std::error_code e;
  return fs::is_regular_file(fs::path(dir) / "IMG.DXA", e) ||
         fs::is_directory(fs::path(dir) / "img", e);
}

std::string FindGameFolder(const std::string& workingDir, const std::string& executable) {
  const fs::path beside = fs::path(executable).parent_path();
  const fs::path candidates[] = {workingDir, beside / "game",
                                 beside.parent_path() / "share" / "vorrendal"};
  for (const fs::path& dir : candidates) {
    if (dir.empty() || !IsGameFolder(dir.string())) continue;
    std::error_code e;
    const fs::path found = fs::canonical(dir, e);
    return e ? dir.string() : found.string();
  }
  return "";
}

std::string UserFolder(const char* overrideDir, const char* xdgDataHome, const char* home) {
  // Relative names would follow the game's change of folder: the XDG rules
  // ignore them, and an override is taken from where it was given.
  std::error_code e;
  if (overrideDir && *overrideDir) {
    // Named as the player would write it: no "/./" in what the game says.
    fs::path dir = fs::absolute(overrideDir, e).lexically_normal();
    if (!dir.has_filename() && dir != dir.root_path()) dir = dir.parent_path();
    return dir.string();
  }
  if (xdgDataHome && *xdgDataHome == '/') return std::string(xdgDataHome) + "/vorrendal";
  if (home && *home == '/') return std::string(home) + "/.local/share/vorrendal";
  return "";
}

bool FillUserFolder(const std::string& gameDir, const std::string& userDir) {
  const fs::path game(gameDir), user(userDir), save = user / "save";
  std::error_code e;
  fs::create_directories(user, e);
  if (e) return false;
  if (!fs::exists(save, e)) {
    // Two first starts at once (a double click) would copy into one staging
    // folder and each clear the other's copy: the copy is made under the
    // user folder's lock, and a start that waited for it finds the folder
    // filled and uses it.
    const std::string lockFile = (user / "lock").string();
    const int lock = savedata::io::WaitForLock(lockFile);
    const int lockError = errno;
    const bool filled = fs::exists(save, e) || CopyOldSaves(game, user);
    savedata::io::Unlock(lock);
    if (!filled) return false;
    // A folder the game cannot write fails above and is said so by the caller.
    if (lock < 0) {
      savedata::ReportUnguarded(lockFile, lockError,
                                "two first starts at once could each clear the other's copy of the old saves");
    }
  }
  fs::create_directories(save / "data", e);
  if (e) return false;
  const fs::path setting = user / "setting";
  if (!fs::exists(setting, e) && fs::is_regular_file(game / "setting", e)) {
    fs::copy_file(game / "setting", setting, e);
  }
  return true;
}

std::string SettingFile(const std::string& userDir) {
  std::error_code e;
  const fs::path mine = fs::path(userDir) / "setting";
  return fs::is_regular_file(mine, e) ? mine.string() : "setting";
}

const std::string& SettingPath() { return settingPath; }

bool SetUpFolders() {
  // Files named in the environment are meant from where the game was
  // started, not from the game folder it moves to.
  for (const char* name : {"VORRENDAL_INPUT", "VORRENDAL_TRACE", "VORRENDAL_DUMP"}) {
    const char* value = std::getenv(name);
    std::error_code e;
    if (value && *value && *value != '/') setenv(name, fs::absolute(value, e).c_str(), 1);
  }
  std::error_code e;
  const std::string working = fs::current_path(e).string();
  const std::string executable = fs::read_symlink("/proc/self/exe", e).string();
  const std::string game = FindGameFolder(working, executable);
  const std::string user = UserFolder(std::getenv("VORRENDAL_SAVE_DIR"),
                                      std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (game.empty() || chdir(game.c_str()) != 0) {
    std::fprintf(stderr,
                 "vorrendal: no game folder in %s or beside %s (the folder with IMG.DXA); "
                 "start the game with scripts/play or from its game folder\n",
                 working.c_str(), executable.c_str());
    return false;
  }
  if (user.empty() || !FillUserFolder(game, user)) {
    std::fprintf(stderr, "vorrendal: cannot use %s for the saves; they stay in %s/save\n",
                 user.empty() ? "a folder of your own" : user.c_str(), game.c_str());
    return true;
  }
  savedata::SetSaveFolder(user + "/save");
  settingPath = SettingFile(user);
  return true;
}

}  // namespace folders
