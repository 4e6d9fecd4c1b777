#include "shell/window_mode.h"

// Placeholder until the dialog has its window.
int ShowChoiceDialog(const char* caption, const char* okText, const char* prompt,
                     const std::vector<std::string>& choices, int preselected) {
  return preselected;
}
