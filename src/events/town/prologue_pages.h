// The pages of the prologue, town event 0: each with the number of its step.
#pragma once

#include <span>

#include "events/steps.h"

struct ProloguePage {
  int step;
  script::Page page;
};

// In step order.
std::span<const ProloguePage> ProloguePages();
