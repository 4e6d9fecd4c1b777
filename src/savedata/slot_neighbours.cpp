/*
 * Lists what saves' switches left beside a slot and tells what each entry may be. Gather parses
 * the names in a folder, can leave out those of running makers, sorts the rest newest first and
 * has Classify set their kinds. Neighbours and NeighboursIn choose its folder and that filter, and
 * SwitchBeside asks MayHoldSave about the result.
 */
#include "savedata/slot_neighbours.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "savedata/file_io.h"
#include "savedata/leftover_maker.h"
#include "savedata/savedata.h"
#include "savedata/switch_names.h"

namespace savedata {

namespace {

// Sorts each neighbour in the folder `dir` into its kind by whether its
// other half stands.
void Classify(const std::string& dir, int slot, std::vector<Neighbour>* around) {
  // Looks in the gathered list, not on the disk: a half that Gather left out counts as absent.
  auto stands = [&](const std::string& path) {
    return std::any_of(around->begin(), around->end(), [&](const Neighbour& n) { return n.path == path; });
  };
  const std::string slotPath = dir + "/save" + std::to_string(slot);
  for (Neighbour& n : *around) {
    if (n.half == SwitchHalf::Whole) {
      n.kind = NeighbourKind::Whole;
      continue;
    }
    const bool setAside = n.half == SwitchHalf::Old;
    // The suffixes must match exactly: for slot 1 the old half with suffix ".42" pairs with the
    // new half with ".42", not with ".42-1".
    const bool paired = stands(slotPath + HalfName(setAside ? SwitchHalf::New : SwitchHalf::Old) + n.suffix);
    const bool older = n.suffix.empty();
    if (paired) {
      n.kind = setAside ? NeighbourKind::PairOld : NeighbourKind::PairNew;
    } else if (setAside) {
      n.kind = older ? NeighbourKind::Older : NeighbourKind::SetAside;
    } else {
      n.kind = older ? NeighbourKind::Players : NeighbourKind::Staging;
    }
  }
}

// The neighbours of the slot in the folder `dir`, those of a save whose
// maker may still run left out where `leaveRunningOut` says so.
bool Gather(const std::string& dir, int slot, bool leaveRunningOut, std::vector<Neighbour>* around) {
  around->clear();
  std::vector<std::string> names;
  if (!io::ListEntries(dir, &names)) return false;
  // With the lock held no maker needs asking: a process running under that number now is not the
  // one that made the folder.
  const bool guarded = !leaveRunningOut || HoldsSaveFolder();
  for (const std::string& name : names) {
    SwitchNameParts parts;
    if (!ParseSwitchName(slot, name, &parts)) continue;
    const std::string path = dir + "/" + name;
    const long pid = SuffixProcess(parts.suffix);
    if (pid != 0 && !guarded && MakerRunning(pid, path)) continue;
    struct stat st;
    // An entry gone since the listing is skipped; lstat does not follow a link, so a link to a
    // folder is not taken for one.
    if (::lstat(path.c_str(), &st) != 0) continue;
    around->push_back({path, parts.suffix, parts.half, S_ISDIR(st.st_mode), st.st_mtim, NeighbourKind::Players});
  }
  // The save written last first; the name settles a tie.
  std::sort(around->begin(), around->end(), [](const Neighbour& a, const Neighbour& b) {
    if (a.written.tv_sec != b.written.tv_sec) return a.written.tv_sec > b.written.tv_sec;
    if (a.written.tv_nsec != b.written.tv_nsec) return a.written.tv_nsec > b.written.tv_nsec;
    return a.path < b.path;
  });
  // Needs the complete list, since each half looks for its partner there.
  Classify(dir, slot, around);
  return true;
}

}  // namespace

bool Neighbours(int slot, std::vector<Neighbour>* around) { return Gather(SaveFolder(), slot, true, around); }

bool NeighboursIn(const std::string& dir, int slot, std::vector<Neighbour>* around) {
  return Gather(dir, slot, false, around);
}

bool MayHoldSave(const Neighbour& n) {
  return n.folder && n.kind != NeighbourKind::Staging && n.kind != NeighbourKind::Players;
}

bool SwitchBeside(int slot) {
  std::vector<Neighbour> around;
  // A folder that cannot be listed counts as holding a switch; a running save's folders count too.
  return !NeighboursIn(SaveFolder(), slot, &around) || std::any_of(around.begin(), around.end(), MayHoldSave);
}

}  // namespace savedata
