// Load and save of the party files of a slot: A00, B00, B01, F00, C00-C39,
// and the working automaps set up by a load.
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "dungeon/event_states.h"
#include "party/party.h"
#include "savedata/chara_file.h"
#include "savedata/layout.h"
#include "savedata/savedata.h"

using savedata::kCharaBytes;

namespace {

bool IsSlot(int slot) { return slot >= 0 && slot <= savedata::kSlotCount; }

std::string CharaFileName(int k) {
  char name[24];
  std::snprintf(name, sizeof name, "C%02d.kzd", k);
  return name;
}

// The whole file, or nothing when it is missing or shorter than its layout.
bool ReadWhole(int slot, const std::string& name, std::size_t size, std::vector<std::uint8_t>* b) {
  return savedata::ReadFile(savedata::SlotPath(slot, name.c_str()), b, size) && b->size() == size;
}

std::string AutomapCopyName(int floor) {
  char name[24];
  std::snprintf(name, sizeof name, "DS%02d.kzd", floor);
  return name;
}

// What a load takes from a slot: the party files, the files of the
// characters who have joined and the automap copies, each whole.
struct SlotFiles {
  std::vector<std::uint8_t> header, items0, items1, sold;
  std::vector<std::uint8_t> chara[kCharaCount];  // empty for those who have not joined
  std::vector<std::uint8_t> maps[savedata::kFloorCount];  // empty for a copy the slot lacks
};

void SetUpAutomaps(int slot, const SlotFiles& f) {
  static std::set<std::string> said;
  const std::vector<std::uint8_t> unexplored(savedata::kMapBytes, 0xFF);
  for (int floor = 1; floor <= savedata::kFloorCount; ++floor) {
    char dt[24];
    std::snprintf(dt, sizeof dt, "DT%02d.kzd", floor);
    const std::vector<std::uint8_t>& map = f.maps[floor - 1];
    // A save made before the floor existed has no copy of its map.
    if (slot != kDataSlot && map.empty()) {
      const std::string path = savedata::SlotPath(slot, AutomapCopyName(floor).c_str());
      if (said.insert(path).second) {
        std::fprintf(stderr, "vorrendal: %s is missing; floor %d starts unexplored\n", path.c_str(), floor);
      }
    }
    const std::vector<std::uint8_t>& bytes = map.empty() ? unexplored : map;
    // The working set is rebuilt by every load, the one at start-up included,
    // so a torn file never outlives a crash.
    savedata::WriteFilePlain(savedata::WorkPath(dt), bytes.data(), bytes.size());
  }
}

// A slot file: Whole with its bytes, Missing, or Damaged (named) when it is
// short or not a regular file.
enum class FileState { Missing, Damaged, Whole };
FileState ReadOne(int slot, const std::string& name, std::size_t size, std::vector<std::uint8_t>* b) {
  const std::string path = savedata::SlotPath(slot, name.c_str());
  int error = 0;
  switch (const savedata::Found found = savedata::ReadFileFound(path, b, size, nullptr, &error)) {
    case savedata::Found::Nothing:
      return FileState::Missing;
    case savedata::Found::Unreadable:
    case savedata::Found::NotAFile:
      savedata::ReportRefused(path, "is damaged: " + savedata::FoundFault(found, error));
      return FileState::Damaged;
    case savedata::Found::File:
      break;
  }
  if (b->size() == size) return FileState::Whole;
  savedata::ReportRefused(path, "is damaged: " + std::to_string(b->size()) + " of its " +
                                    std::to_string(size) + " bytes");
  return FileState::Damaged;
}

// A file a load needs, whole; a missing one is named too, but for a slot
// without its header, which is empty, not damaged.
bool ReadNeeded(int slot, const std::string& name, std::size_t size, std::vector<std::uint8_t>* b,
                bool mayBeMissing = false) {
  const FileState state = ReadOne(slot, name, size, b);
  if (state == FileState::Missing && !mayBeMissing) {
    savedata::ReportRefused(savedata::SlotPath(slot, name.c_str()), "is missing");
  }
  return state == FileState::Whole;
}

// The event states are read apart, once the party has loaded, but they are
// the slot's story: a load that found them cut would go on with none, and the
// next save would write that over the slot. A slot without the file keeps
// the states it finds, as the event list says.
bool EventStatesLoad(int slot) {
  if (slot == kDataSlot) return true;
  std::vector<std::uint8_t> b;
  std::uint64_t size = 0;
  const std::string path = savedata::SlotPath(slot, "E00.kzd");
  int error = 0;
  switch (const savedata::Found found = savedata::ReadFileFound(path, &b, 0, &size, &error)) {
    case savedata::Found::Nothing:
      return true;
    case savedata::Found::Unreadable:
    case savedata::Found::NotAFile:
      savedata::ReportRefused(path, "is damaged: " + savedata::FoundFault(found, error));
      return false;
    case savedata::Found::File:
      break;
  }
  if (EventFileLoads(size)) return true;
  savedata::ReportRefused(path, "is damaged: " + std::to_string(size) + " bytes, not whole blocks of " +
                                    std::to_string(kEventBlockBytes) + " up to " +
                                    std::to_string(kEventFileBytes));
  return false;
}

bool ReadSlotFiles(int slot, SlotFiles* f) {
  if (!ReadNeeded(slot, "A00.kzd", savedata::kHeaderBytes, &f->header, true) ||
      !ReadNeeded(slot, "B00.kzd", savedata::kItemBytes0, &f->items0) ||
      !ReadNeeded(slot, "B01.kzd", savedata::kItemBytes1, &f->items1) ||
      !ReadNeeded(slot, "F00.kzd", savedata::kSoldBytes, &f->sold)) {
    return false;
  }
  for (int k = 0; k < kCharaCount; ++k) {
    // Every save writes the file of each member: without it the member's
    // progress is lost, not merely unsaved.
    if (savedata::Get1(&f->header[k]) == 1 &&
        !ReadNeeded(slot, CharaFileName(k), kCharaBytes, &f->chara[k])) {
      return false;
    }
  }
  // The game writes every copy whole: a short one would load as an
  // unexplored floor and the next save would keep it so.
  for (int floor = 1; slot != kDataSlot && floor <= savedata::kFloorCount; ++floor) {
    if (ReadOne(slot, AutomapCopyName(floor), savedata::kMapBytes, &f->maps[floor - 1]) == FileState::Damaged) {
      return false;
    }
  }
  return EventStatesLoad(slot);
}

}  // namespace

namespace savedata {

void ReportRefused(const std::string& path, const std::string& fault) {
  static std::set<std::string> said;
  if (said.insert(path + '\n' + fault).second) {
    std::fprintf(stderr, "vorrendal: %s %s; the save cannot be loaded\n", path.c_str(), fault.c_str());
  }
}

bool SlotLoads(int slot) {
  SlotFiles f;
  return IsSlot(slot) && ReadSlotFiles(slot, &f);
}

bool ReadSkillLevels(int slot, int chara, int levels[15]) {
  if (slot < 1 || slot > kSlotCount || chara < 0 || chara >= kCharaCount) return false;
  std::vector<std::uint8_t> b;
  if (!ReadWhole(slot, CharaFileName(chara), kCharaBytes, &b)) return false;
  for (int i = 0; i < 15; ++i) levels[i] = Get2(&b[kSkillLevelOffset + 2 * i]);
  return true;
}

}  // namespace savedata

int CParty::Load(int slot) {
  if (!IsSlot(slot)) return 0;
  savedata::RecoverSlots();
  // Every file is read before anything changes: a slot with a file missing
  // or short is refused whole, so that no later save can write a partial
  // party over what the slot still holds.
  SlotFiles f;
  if (!ReadSlotFiles(slot, &f)) return 0;
  savedata::DecodeHeader(f.header.data(), *this);
  savedata::DecodeItems(f.items0.data(), 0, 100, *this);
  savedata::DecodeItems(f.items1.data(), 100, 50, *this);
  savedata::DecodeSold(f.sold.data(), *this);
  for (int k = 0; k < kCharaCount; ++k) {
    if (f.chara[k].empty()) {
      LoadChara(k, slot);
    } else {
      savedata::DecodeChara(f.chara[k].data(), *chara[k]);
    }
    chara[k]->Recalculate(0);
  }
  SetUpAutomaps(slot, f);
  return 1;
}

void CParty::LoadChara(int k, int slot) {
  if (k < 0 || k >= kCharaCount || !IsSlot(slot)) return;
  std::vector<std::uint8_t> b;
  // A slot's missing or short file falls back to the character's template;
  // without that too, the record stays as it is.
  if (ReadWhole(slot, CharaFileName(k), kCharaBytes, &b) ||
      ReadWhole(kDataSlot, CharaFileName(k), kCharaBytes, &b)) {
    savedata::DecodeChara(b.data(), *chara[k]);
  }
}

int CParty::SaveChara(int k, int slot) {
  if (k < 0 || k >= kCharaCount || slot < 1 || slot > savedata::kSlotCount) return 0;
  const auto bytes = savedata::EncodeChara(*chara[k]);
  return savedata::WriteSlotFile(slot, CharaFileName(k).c_str(), bytes.data(), bytes.size());
}

int CParty::Save(int slot) {
  if (slot < 1 || slot > savedata::kSlotCount) return 0;  // the data folder is never written
  const bool own = !savedata::SlotSaveOpen(slot);
  if (own && !savedata::BeginSlotSave(slot)) return 0;

  const auto header = savedata::EncodeHeader(*this);
  std::uint8_t items0[savedata::kItemBytes0];
  std::uint8_t items1[savedata::kItemBytes1];
  savedata::EncodeItems(*this, 0, 100, items0);
  savedata::EncodeItems(*this, 100, 50, items1);
  const auto sold = savedata::EncodeSold(*this);
  bool ok = savedata::WriteSlotFile(slot, "A00.kzd", header.data(), header.size()) &&
            savedata::WriteSlotFile(slot, "B00.kzd", items0, sizeof items0) &&
            savedata::WriteSlotFile(slot, "B01.kzd", items1, sizeof items1) &&
            savedata::WriteSlotFile(slot, "F00.kzd", sold.data(), sold.size());
  for (int k = 0; ok && k < kCharaCount; ++k) {
    if (joined[k] == 1) ok = SaveChara(k, slot) == 1;
  }
  if (!ok) savedata::FailSlotSave(slot);
  if (own) return savedata::CommitSlotSave(slot) ? 1 : 0;
  return ok ? 1 : 0;
}
