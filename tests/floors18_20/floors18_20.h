// What the tests of floors 18-20 share.
#pragma once

#include <string>

#include "../upper_floors/upper_floors_fixture.h"

// "from from+10 ... to " as PlaySteps writes the steps a script went through.
inline std::string Tens(int from, int to) {
  std::string s;
  for (int n = from; n <= to; n += 10) s += std::to_string(n) + " ";
  return s;
}
