// makedata GAME_DIR: writes the game folder's data files, "save/data/" with
// the new-game set and an empty header into each save slot that has none,
// GAME_DIR made first where it is missing, as assetgen makes it.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "kit/command_line.h"
#include "kit/quote.h"
#include "kit/report.h"
#include "kit/new_folders.h"
#include "dungeon/event_states.h"
#include "dungeon/floor_map.h"
#include "party/party.h"
#include "savedata/file_io.h"
#include "savedata/new_game.h"
#include "savedata/savedata.h"

namespace {

// save/data below GAME_DIR.
std::string DataFolder() {
  const std::string data = savedata::SlotFolder(kDataSlot);
  return data.substr(0, data.size() - 1);
}

// GAME_DIR is a folder the tool may enter, as a chdir into it would find:
// false after a line that names it.
bool Enterable(const char* dir) {
  struct stat st;
  int error = ::stat(dir, &st) != 0 ? errno : !S_ISDIR(st.st_mode) ? ENOTDIR : 0;
  if (error == 0 && ::access(dir, X_OK) != 0) error = errno;
  if (error == 0) return true;
  ReportLine(CannotBe(dir, "entered", error));
  return false;
}

// save/ and save/data/ are written into only where they are folders or
// missing: a link there would lead the new-game set into whatever folder
// it names (run as root, /etc), as the packer leaves a link named as its
// archive. One missing is made below, as a folder, in the one above it,
// which must take a new entry (/proc stands and takes none). True when the
// folders may be written into; false after a line.
bool FoldersAreFolders() {
  for (const std::string& folder : {savedata::SaveFolder(), DataFolder()}) {
    struct stat st;
    if (::lstat(folder.c_str(), &st) != 0) {
      const int error = errno;
      if (error == ENOENT) {
        const std::string refused = kit::NewEntryRefused(std::filesystem::path(folder).parent_path().string());
        if (refused.empty()) return true;
        ReportLine(refused);
        return false;
      }
      ReportLine(CannotBe(folder, "read", error));
      return false;
    }
    if (S_ISLNK(st.st_mode)) {
      ReportLine(kit::Named(folder) + " is a link, not a folder; nothing is written through it");
      return false;
    }
    if (!S_ISDIR(st.st_mode)) {
      ReportLine(kit::Named(folder) + " is not a folder; nothing is written into it");
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kUsage =
      "usage: makedata GAME_DIR\n"
      "Writes GAME_DIR/save/data/ (the new-game set, the floor maps and the event\n"
      "states) and an empty header into each save slot that has none. GAME_DIR is\n"
      "made where it is missing. A link or a file at GAME_DIR/save or\n"
      "GAME_DIR/save/data is refused.\n";
  ReportAs("makedata");
  if (const int code = command_line::CheckOperands(argc, argv, kUsage); code != command_line::kGoOn) return code;
  if (argc > 2) return command_line::Refuse(argv[2], kUsage, "an operand too many (GAME_DIR only)");
  if (argc != 2) return command_line::Missing("the operand GAME_DIR is missing", kUsage);
  // A folder it cannot use refuses the run before anything is written, as
  // the game refuses a save folder it cannot use. A missing one is made, as
  // assetgen makes its own and the game folder's layout runs the two on the
  // same folder, by the one maker of folders, never through a link that
  // leads nowhere; an empty path names none (the working folder would be
  // written into).
  if (*argv[1] == '\0') {
    ReportLine(CannotBe(argv[1], "entered", ENOENT));
    return command_line::kUsageError;
  }
  if (const std::string line = kit::MakeFolders(argv[1]); !line.empty()) {
    ReportLine(line);
    return command_line::kUsageError;
  }
  if (!Enterable(argv[1])) return command_line::kUsageError;
  // Every path is made from GAME_DIR, so that a line names the file under
  // the folder the tool was handed.
  savedata::SetGameFolder(argv[1]);
  if (!FoldersAreFolders()) return command_line::kUsageError;
  if (!savedata::InstallDataFolder()) return 1;
  if (!WriteFloorMaps()) return 1;
  if (!WriteNewGameEventStates()) return 1;
  // The files renamed in since the new-game set was synced.
  const std::string data = DataFolder();
  if (!savedata::io::SyncFileSystem(data)) {
    const int error = errno;
    ReportLine(CannotBe(data, "synced", error));
    return 1;
  }
  return 0;
}
