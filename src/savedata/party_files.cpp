// Load and save of the party files of a slot: A00, B00, B01, F00, C00-C39,
// and the working automaps set up by a load.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/event_list.h"
#include "dungeon/event_states.h"
#include "kit/quote.h"
#include "kit/report.h"
#include "party/party.h"
#include "playerfile/player_file.h"
#include "savedata/chara_file.h"
#include "savedata/file_io.h"
#include "savedata/layout.h"
#include "savedata/save_check.h"
#include "savedata/savedata.h"

using savedata::AutomapCopyName;
using savedata::CharaFileName;
using savedata::FaultSaid;
using savedata::FileState;
using savedata::kCharaBytes;
using savedata::PlaceOf;
using savedata::SlotFiles;

namespace {

bool IsSlot(int slot) { return slot >= 0 && slot <= savedata::kSlotCount; }

// The whole file, or nothing when it is missing or not of its layout's size.
bool ReadWhole(int slot, const std::string& name, std::size_t size, std::vector<std::uint8_t>* b) {
  std::int64_t real = 0;
  return ReadPlainFileHead(savedata::SlotPath(slot, name.c_str()).c_str(), size, b, &real) ==
             PlainFileState::File &&
         real == static_cast<std::int64_t>(size) && b->size() == size;
}

std::string WorkingMapName(int floor) {
  char name[24];
  std::snprintf(name, sizeof name, "DT%02d.kzd", floor);
  return name;
}

// Names a working file that cannot be set up; false.
bool WorkingFileFault(const FaultSaid& report, const std::string& path, const char* what, int error) {
  report(path, std::string(what) + " (" + std::strerror(error) + ")");
  return false;
}

// Puts back a working map that a failed load replaced: the bytes it held, or
// no file where there was none. Empty when done, else why not; a map that
// could not be read beforehand has nothing to put back, and the one moved in
// stays rather than leave the floor without a map.
std::string PutBack(const std::string& path, PlainFileState stood, const std::vector<std::uint8_t>& before,
                    int readError) {
  switch (stood) {
    case PlainFileState::File:
      if (savedata::WriteFilePlain(path, before.data(), before.size())) return "";
      break;
    case PlainFileState::Missing:
      if (savedata::io::RemoveFile(path)) return "";
      break;
    case PlainFileState::Unreadable:
      return std::string("could not be read before the load (") + std::strerror(readError) + ")";
    case PlainFileState::NotAFile:
      return "was not a regular file before the load";
  }
  return std::string("cannot be put back (") + std::strerror(errno) + ")";
}

// Rebuilds the working automaps from the slot. Every map is first written
// beside its file and only then moved in, and a move that fails puts the
// maps moved before it back: a folder that cannot take them leaves the
// working set as it was, so the game in play keeps its own maps and the next
// save cannot copy another slot's into this one.
bool SetUpAutomaps(int slot, const SlotFiles& f, const FaultSaid& report) {
  const std::vector<std::uint8_t> unexplored(savedata::kMapBytes, 0xFF);
  std::string path[savedata::kFloorCount];
  for (int floor = 1; floor <= savedata::kFloorCount; ++floor) {
    path[floor - 1] = savedata::WorkPath(WorkingMapName(floor).c_str());
  }
  // A working folder that is not there yet is made: every load fills it.
  const std::string folder = savedata::WorkPath("");
  if (!savedata::io::MakeDir(folder)) return WorkingFileFault(report, folder, "cannot be made", errno);
  auto removeStaged = [&] {
    for (const std::string& p : path) savedata::io::RemoveFile(p + ".tmp");
  };
  for (int i = 0; i < savedata::kFloorCount; ++i) {
    const std::vector<std::uint8_t>& map = f.maps[i].empty() ? unexplored : f.maps[i];
    if (!savedata::WriteFilePlain(path[i] + ".tmp", map.data(), map.size())) {
      const int error = errno;
      removeStaged();
      return WorkingFileFault(report, path[i], "cannot be written", error);
    }
  }
  std::vector<std::uint8_t> before[savedata::kFloorCount];
  PlainFileState stood[savedata::kFloorCount];
  int readError[savedata::kFloorCount] = {};
  for (int i = 0; i < savedata::kFloorCount; ++i) {
    stood[i] = ReadPlainFileHead(path[i].c_str(), savedata::kMapBytes, &before[i], nullptr, &readError[i]);
  }
  for (int i = 0; i < savedata::kFloorCount; ++i) {
    if (savedata::io::Rename(path[i] + ".tmp", path[i])) continue;
    const int error = errno;
    std::string lost;  // the maps that could not be put back, and why
    for (int j = 0; j < i; ++j) {
      if (const std::string why = PutBack(path[j], stood[j], before[j], readError[j]); !why.empty()) {
        lost += (lost.empty() ? "" : ", ") + kit::Named(path[j]) + " " + why;
      }
    }
    removeStaged();
    WorkingFileFault(report, path[i], "cannot be replaced", error);
    if (!lost.empty()) {
      // Floors of the game in play now hold another save's map or none: a
      // save would write them so into its slot.
      ReportLine("the working automaps cannot all be put back after the failed load: " + lost +
                 "; saves are refused until a load succeeds");
      savedata::RefuseSaves("the working automaps are not all the game's own since a load failed");
    }
    return false;
  }
  // A save made before the floor existed has no copy of its map.
  for (int floor = 1; slot != kDataSlot && floor <= savedata::kFloorCount; ++floor) {
    if (!f.maps[floor - 1].empty()) continue;
    ReportLine(kit::Named(savedata::SlotPath(slot, AutomapCopyName(floor).c_str())) + " is missing; floor " +
                   std::to_string(floor) + " starts unexplored",
               Repeat::Once);
  }
  return true;
}

}  // namespace

namespace savedata {

bool ReadSkillLevels(int slot, int chara, int levels[15]) {
  if (slot < 1 || slot > kSlotCount || chara < 0 || chara >= kCharaCount) return false;
  std::vector<std::uint8_t> b;
  if (!ReadWhole(slot, CharaFileName(chara), kCharaBytes, &b)) return false;
  for (int i = 0; i < 15; ++i) levels[i] = Get2(&b[kSkillLevelOffset + 2 * i]);
  return true;
}

}  // namespace savedata

LoadResult CParty::Load(int slot, CEventList* events) {
  if (!IsSlot(slot)) return LoadResult::SlotDamaged;
  savedata::RecoverSlots();
  // Every file is read before anything changes: a slot with a file missing
  // or short is refused whole, so that no later save can write a partial
  // party over what the slot still holds.
  SlotFiles f;
  const FaultSaid report = slot != kDataSlot   ? savedata::ReportRefused
                           : events != nullptr ? savedata::ReportNewGameRefused
                                               : savedata::SayNothing;
  switch (savedata::ReadSlotFiles(PlaceOf(slot), &f, events != nullptr, report)) {
    case FileState::Whole:
      break;
    case FileState::Unread:
      return LoadResult::ReadFailed;
    case FileState::Missing:
    case FileState::Damaged:
      return LoadResult::SlotDamaged;
  }
  if (!SetUpAutomaps(slot, f, report)) return LoadResult::WorkFolderFailed;
  // The working set is this game's again throughout.
  savedata::RefuseSaves("");
  savedata::DecodeHeader(f.header.data(), *this);
  savedata::DecodeItems(f.items0.data(), 0, 100, *this);
  savedata::DecodeItems(f.items1.data(), 100, 50, *this);
  savedata::DecodeSold(f.sold.data(), *this);
  for (int k = 0; k < kCharaCount; ++k) {
    if (f.chara[k].empty()) {
      LoadChara(k, kDataSlot);  // the slot has no file of this character
    } else {
      savedata::DecodeChara(f.chara[k].data(), *chara[k]);
    }
    chara[k]->Recalculate(0);
  }
  if (events != nullptr) DecodeEventStates(f.story.data(), f.story.size(), events->eventState);
  return LoadResult::Loaded;
}

void CParty::LoadChara(int k, int slot) {
  if (k < 0 || k >= kCharaCount || !IsSlot(slot)) return;
  std::vector<std::uint8_t> b;
  // A slot's missing or damaged file falls back to the character's template;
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
