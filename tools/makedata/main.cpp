// makedata GAME_DIR: writes the game folder's data files, "save/data/" with
// the new-game set and an empty header into each save slot that has none.
#include <unistd.h>

#include <cerrno>

#include "kit/command_line.h"
#include "kit/quote.h"
#include "kit/report.h"
#include "dungeon/event_states.h"
#include "dungeon/floor_map.h"
#include "savedata/file_io.h"
#include "savedata/new_game.h"

int main(int argc, char** argv) {
  constexpr const char* kUsage =
      "usage: makedata GAME_DIR\n"
      "Writes GAME_DIR/save/data/ (the new-game set, the floor maps and the event\n"
      "states) and an empty header into each save slot that has none.\n";
  ReportAs("makedata");
  if (const int code = command_line::CheckOperands(argc, argv, kUsage); code != command_line::kGoOn) return code;
  if (argc > 2) return command_line::Refuse(argv[2], kUsage, "an operand too many (GAME_DIR only)");
  if (argc != 2) return command_line::Usage(kUsage, false);
  if (chdir(argv[1]) != 0) {
    ReportLine(CannotBe(argv[1], "entered", errno));
    return 1;
  }
  if (!savedata::InstallDataFolder()) return 1;
  if (!WriteFloorMaps()) return 1;
  if (!WriteNewGameEventStates()) return 1;
  // The files renamed in since the new-game set was synced.
  if (!savedata::io::SyncFileSystem("save/data")) {
    const int error = errno;
    ReportLine(CannotBe("save/data", "synced", error));
    return 1;
  }
  return 0;
}
