// The listings of the names a save's switch makes (switch_names.h).
#include "savedata/switch_names.h"

#include <algorithm>
#include <string>
#include <vector>

#include "savedata/file_io.h"
#include "savedata/savedata.h"

namespace savedata {

bool SwitchNamesBeside(const std::string& dir, int slot, std::vector<std::string>* names) {
  std::vector<std::string> all;
  names->clear();
  if (!io::ListEntries(dir, &all)) return false;
  SwitchNameParts parts;
  for (const std::string& name : all) {
    if (ParseSwitchName(slot, name, &parts)) names->push_back(name);
  }
  std::sort(names->begin(), names->end());
  return true;
}

std::string OtherHalf(int slot, const std::string& name) {
  SwitchNameParts parts;
  if (!ParseSwitchName(slot, name, &parts) || parts.half == SwitchHalf::Whole) return "";
  const SwitchHalf other = parts.half == SwitchHalf::Old ? SwitchHalf::New : SwitchHalf::Old;
  return "save" + std::to_string(slot) + HalfName(other) + parts.suffix;
}

bool SwitchBeside(int slot) {
  std::vector<std::string> names;
  if (!io::ListEntries(SaveFolder(), &names)) return true;
  SwitchNameParts parts;
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& name) { return ParseSwitchName(slot, name, &parts); });
}

}  // namespace savedata
