// Whether a name a save's switch makes stands beside a slot (switch_names.h).
#include "savedata/switch_names.h"

#include <algorithm>
#include <string>
#include <vector>

#include "savedata/file_io.h"
#include "savedata/savedata.h"

namespace savedata {

bool SwitchBeside(int slot) {
  std::vector<std::string> names;
  if (!io::ListEntries(SaveFolder(), &names)) return true;
  SwitchNameParts parts;
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& name) { return ParseSwitchName(slot, name, &parts); });
}

}  // namespace savedata
