#include "savedata/slot_neighbours.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "savedata/carry.h"
#include "savedata/file_io.h"
#include "savedata/leftover_maker.h"
#include "savedata/savedata.h"
#include "savedata/switch_names.h"

namespace savedata {

namespace {

// Sorts each neighbour into its kind by whether its other half stands.
void Classify(int slot, std::vector<Neighbour>* around) {
  auto stands = [&](const std::string& path) {
    return std::any_of(around->begin(), around->end(), [&](const Neighbour& n) { return n.path == path; });
  };
  for (Neighbour& n : *around) {
    const bool paired = stands(SwitchFolder(slot, n.setAside ? ".new" : ".old", n.suffix));
    const bool older = n.suffix.empty();
    if (paired) {
      n.kind = n.setAside ? NeighbourKind::PairOld : NeighbourKind::PairNew;
    } else if (n.setAside) {
      n.kind = older ? NeighbourKind::Older : NeighbourKind::SetAside;
    } else {
      n.kind = older ? NeighbourKind::Players : NeighbourKind::Staging;
    }
  }
}

}  // namespace

bool Neighbours(int slot, std::vector<Neighbour>* around) {
  around->clear();
  std::vector<std::string> names;
  if (!io::ListEntries(SaveFolder(), &names)) return false;
  const bool guarded = HoldsSaveFolder();
  for (const std::string& name : names) {
    std::string suffix;
    bool setAside = false;
    if (!SwitchName(slot, name, &suffix, &setAside)) continue;
    const std::string path = SaveFolder() + "/" + name;
    const long pid = SuffixProcess(suffix);
    if (pid != 0 && !guarded && MakerRunning(pid, path)) continue;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) continue;
    around->push_back({path, suffix, setAside, S_ISDIR(st.st_mode), st.st_mtim, NeighbourKind::Players});
  }
  // The save written last first; the name settles a tie.
  std::sort(around->begin(), around->end(), [](const Neighbour& a, const Neighbour& b) {
    if (a.written.tv_sec != b.written.tv_sec) return a.written.tv_sec > b.written.tv_sec;
    if (a.written.tv_nsec != b.written.tv_nsec) return a.written.tv_nsec > b.written.tv_nsec;
    return a.path < b.path;
  });
  Classify(slot, around);
  return true;
}

bool SwitchNamesBeside(const std::string& dir, int slot, std::vector<std::string>* names) {
  std::vector<std::string> all;
  names->clear();
  if (!io::ListEntries(dir, &all)) return false;
  std::string suffix;
  bool setAside;
  for (const std::string& name : all) {
    if (SwitchName(slot, name, &suffix, &setAside)) names->push_back(name);
  }
  std::sort(names->begin(), names->end());
  return true;
}

std::string OtherHalf(int slot, const std::string& name) {
  std::string other = name;
  const std::size_t half = ("save" + std::to_string(slot) + ".").size();
  other.replace(half, 3, name.compare(half, 3, "old") == 0 ? "new" : "old");
  return other;
}

bool SwitchBeside(int slot) {
  std::vector<std::string> names;
  if (!io::ListEntries(SaveFolder(), &names)) return true;
  std::string suffix;
  bool setAside;
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& name) { return SwitchName(slot, name, &suffix, &setAside); });
}

}  // namespace savedata
