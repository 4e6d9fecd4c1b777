// Floor 2's scripts in the program's wired scenes: floor 1's fixture with the
// party on floor 2.
#pragma once

#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "../floor1/floor1_fixture.h"

class Floor2Test : public Floor1Test {
 protected:
  // The body on floor 2, beside the stairs from floor 1, every state off.
  void Play2(const std::function<void()>& body) {
    Play([&] {
      dungeon().SetPosition(2, 39, 17);
      body();
    });
  }

  // Onto (x, y) of floor 2 (VisitOn).
  std::string Visit(int x, int y) { return VisitOn(2, x, y); }

  // The parameters of the blends set right before `draw` in these calls.
  static std::vector<int> BlendsBefore(const std::vector<std::string>& calls, const std::string& mode,
                                       const std::string& draw) {
    std::vector<int> values;
    const std::string set = "SetBlend\t" + mode + ",";
    for (size_t i = 0; i + 1 < calls.size(); ++i) {
      if (calls[i].rfind(set, 0) == 0 && calls[i + 1] == draw) values.push_back(std::stoi(calls[i].substr(set.size())));
    }
    return values;
  }
  std::string Picture(int x, int y, int handle, int transparent) const {
    return "DrawImage\t" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(handle) + "," +
           std::to_string(transparent);
  }
};
