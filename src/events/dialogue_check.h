// Every page that a script registered, for the checks of line counts and
// widths.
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

}  // namespace script
