#include "shell/folders.h"
#include "shell/shell.h"

int main() {
  if (!folders::SetUpFolders()) return 1;
  return RunGame();
}
