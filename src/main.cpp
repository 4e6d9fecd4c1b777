#include <string>
#include <vector>

#include "kit/command_line.h"
#include "kit/quote.h"
#include "kit/report.h"
#include "kit/switches.h"
#include "savedata/savedata.h"
#include "shell/folders.h"
#include "shell/shell.h"

namespace {

constexpr const char* kUsage =
    "usage: vorrendal\n"
    "Plays Vorrendal. It takes no arguments; the environment variables of runs\n"
    "without a screen (VORRENDAL_HEADLESS, VORRENDAL_INPUT, VORRENDAL_FRAMES...)\n"
    "are listed under \"Running without a screen\" in the README: README.md in\n"
    "the source tree, share/doc/vorrendal/README.md under an installed game's\n"
    "prefix (~/.local/share/doc/vorrendal/README.md for ~/.local/bin/vorrendal).\n";

}  // namespace

int main(int argc, char** argv) {
  // Before anything is shown or made: a mistyped argument, path or value
  // would otherwise play on without what it asked for.
  // --help beside another argument refuses that one, as it would be alone.
  for (int i = 1; i < argc; ++i) {
    if (command_line::IsHelp(argv[i])) continue;
    ReportLine(kit::NamedValue(argv[i]) + ": the game takes no arguments");
    return command_line::Usage(kUsage, false);
  }
  if (argc > 1) return command_line::Usage(kUsage, true);
  kit::switches::Switches switches = kit::switches::ReadHere();
  for (const std::string& line : switches.unknown) ReportLine(line);
  for (const std::string& line : switches.errors) ReportLine(line);
  if (!switches.errors.empty()) return command_line::kUsageError;
  const std::string saveDir = switches.saveDir;
  kit::switches::Hand(std::move(switches));
  if (!CanOpenWindow()) return 1;
  folders::Places places;
  if (const int code = folders::EnterGameFolder(saveDir, &places); code != command_line::kGoOn) return code;
  // Every check before the first thing is made (the trace's and the dump
  // folder, then the save folder): a refused start makes nothing.
  if (!ArchivesOpenWithTheKeySet()) return command_line::kUsageError;
  if (const int code = folders::CheckSaveFolder(saveDir, &places); code != command_line::kGoOn) return code;
  const std::vector<std::string> unmade = kit::switches::MakeRecordPlaces(kit::switches::Current());
  for (const std::string& line : unmade) ReportLine(line);
  if (!unmade.empty()) return command_line::kUsageError;
  if (const int code = folders::SetUpSaveFolder(saveDir, places); code != command_line::kGoOn) return code;
  if (savedata::LockSaveFolder() == 0) return ReportAlreadyRunning(savedata::SaveFolder().c_str());
  return RunGame();
}
