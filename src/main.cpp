#include "savedata/savedata.h"
#include "shell/folders.h"
#include "shell/shell.h"

int main() {
  if (!CanOpenWindow()) return 1;
  if (!folders::SetUpFolders()) return 1;
  if (savedata::LockSaveFolder() == 0) return ReportAlreadyRunning(savedata::SaveFolder().c_str());
  return RunGame();
}
