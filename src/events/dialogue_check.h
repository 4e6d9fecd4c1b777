// Every page and join notice that a script registered, for the checks of
// line counts and widths.
#pragma once

#include <vector>

#include "events/steps.h"

namespace script {

struct RegisteredPage {
  int eventNo;
  int index;  // in the script's table
  const Page* page;
};

// The pages of every registered scene and table, in registration order.
const std::vector<RegisteredPage>& RegisteredPages();

// A scene's join notice, drawn in the notice box over the page before it.
struct RegisteredNotice {
  int eventNo;
  int index;  // in the script's table
  const char* text;
};

// The join notices of every registered scene.
const std::vector<RegisteredNotice>& RegisteredNotices();

}  // namespace script
