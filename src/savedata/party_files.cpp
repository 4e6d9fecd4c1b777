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
#include "savedata/savedata.h"

using savedata::kCharaBytes;

namespace {

bool IsSlot(int slot) { return slot >= 0 && slot <= savedata::kSlotCount; }

// How a load names what keeps it from loading: savedata::ReportRefused for a
// save, ReportNewGameRefused for a new game's files, Unsaid for the start-up's
// load of those, which starts no game (a new game tried says why it cannot
// start, once).
using Report = void (*)(const std::string& path, const std::string& fault);
void Unsaid(const std::string&, const std::string&) {}

std::string CharaFileName(int k) {
  char name[24];
  std::snprintf(name, sizeof name, "C%02d.kzd", k);
  return name;
}

// The whole file, or nothing when it is missing or not of its layout's size.
bool ReadWhole(int slot, const std::string& name, std::size_t size, std::vector<std::uint8_t>* b) {
  std::int64_t real = 0;
  return ReadPlainFileHead(savedata::SlotPath(slot, name.c_str()).c_str(), size, b, &real) ==
             PlainFileState::File &&
         real == static_cast<std::int64_t>(size) && b->size() == size;
}

std::string AutomapCopyName(int floor) {
  char name[24];
  std::snprintf(name, sizeof name, "DS%02d.kzd", floor);
  return name;
}

// What a load takes from a slot: the party files, the files of the
// characters who have joined, the automap copies and the event states, each
// whole.
struct SlotFiles {
  std::vector<std::uint8_t> header, items0, items1, sold;
  std::vector<std::uint8_t> story;  // E00; of the data folder only when asked for
  std::vector<std::uint8_t> chara[kCharaCount];  // empty for those who have not joined
  std::vector<std::uint8_t> maps[savedata::kFloorCount];  // empty for a copy the slot lacks
};

std::string WorkingMapName(int floor) {
  char name[24];
  std::snprintf(name, sizeof name, "DT%02d.kzd", floor);
  return name;
}

// Names a working file that cannot be set up; false.
bool WorkingFileFault(Report report, const std::string& path, const char* what, int error) {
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
bool SetUpAutomaps(int slot, const SlotFiles& f, Report report) {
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

// A slot file: Whole with its bytes, Missing, Damaged (named) when it is
// short, not a regular file or refused to the player (a slot that cannot be
// read as it stands is refused as a damaged one is, but named for what
// happened: PlainFileSaid), or Unread (named) when its read failed for a
// cause that passes, which says nothing of the file.
enum class FileState { Missing, Damaged, Unread, Whole };

// An I/O error, or no memory or descriptors left: the disk or the system
// failed the read, not the file, and the next try may read it whole.
bool PassingReadFault(int error) {
  switch (error) {
    case EIO:
    case EINTR:
    case EAGAIN:
    case ENOMEM:
    case EMFILE:
    case ENFILE:
    case ENOBUFS:
    case ETIMEDOUT:
      return true;
    default:
      return false;
  }
}

// A file that stands there but could not be read, named.
FileState NotRead(Report report, const std::string& path, PlainFileState found, int error) {
  if (found == PlainFileState::Unreadable && PassingReadFault(error)) {
    report(path, std::string("cannot be read now: ") + std::strerror(error));
    return FileState::Unread;
  }
  report(path, PlainFileSaid(found, error));
  return FileState::Damaged;
}

// Where a load reads a save's files: a slot's folder, or a save's folder
// beside the slot; newGame for the data folder's new-game files.
struct SavePlace {
  std::string folder;  // with its closing slash
  bool newGame;
};

SavePlace PlaceOf(int slot) { return {savedata::SlotFolder(slot), slot == kDataSlot}; }

FileState ReadOne(const SavePlace& at, Report report, const std::string& name, std::size_t size,
                  std::vector<std::uint8_t>* b) {
  const std::string path = at.folder + name;
  int error = 0;
  std::int64_t real = 0;  // the whole file's, however much of it was read
  switch (const PlainFileState found = ReadPlainFileHead(path.c_str(), size, b, &real, &error)) {
    case PlainFileState::Missing:
      return FileState::Missing;
    case PlainFileState::Unreadable:
    case PlainFileState::NotAFile:
      return NotRead(report, path, found, error);
    case PlainFileState::File:
      break;
  }
  if (b->size() == size && real == static_cast<std::int64_t>(size)) return FileState::Whole;
  // The game writes each file at its layout's size, never longer: what
  // follows would be read as nothing and lost at the next save.
  if (real > static_cast<std::int64_t>(size)) {
    report(path, "is damaged: " + std::to_string(real) + " bytes, more than its " + std::to_string(size));
  } else {
    report(path, "is damaged: " + std::to_string(b->size()) + " of its " + std::to_string(size) + " bytes");
  }
  return FileState::Damaged;
}

// A file a load needs, whole; a missing one is named too, but for a slot
// without its header, which is empty, not damaged.
FileState ReadNeeded(const SavePlace& at, Report report, const std::string& name, std::size_t size,
                     std::vector<std::uint8_t>* b, bool mayBeMissing = false) {
  const FileState state = ReadOne(at, report, name, size, b);
  if (state == FileState::Missing && !mayBeMissing) report(at.folder + name, "is missing");
  return state;
}

// The event states are the slot's story, read once with its other files: a
// load that found them cut would go on with none, and one that read them
// again after the party had loaded could lose them there and play on with
// the states of the game loaded before; the next save would write either
// over a slot. Every save writes them, the first of a new game too, so a
// slot without the file is damaged as well.
FileState ReadEventStates(const SavePlace& at, Report report, std::vector<std::uint8_t>* b) {
  std::int64_t size = 0;
  const std::string path = at.folder + "E00.kzd";
  int error = 0;
  const PlainFileState found = ReadPlainFileHead(path.c_str(), kEventFileBytes, b, &size, &error);
  if (found == PlainFileState::Missing) {
    report(path, "is missing");
    return FileState::Damaged;
  }
  if (found != PlainFileState::File) return NotRead(report, path, found, error);
  if (!EventFileLoads(size)) {
    report(path, "is damaged: " + std::to_string(size) + " bytes, not whole blocks of " +
                     std::to_string(kEventBlockBytes) + " up to " + std::to_string(kEventFileBytes));
    return FileState::Damaged;
  }
  if (b->size() == static_cast<std::size_t>(size)) return FileState::Whole;
  report(path, "is damaged: " + std::to_string(b->size()) + " of its " + std::to_string(size) +
                     " bytes could be read");
  return FileState::Damaged;
}

// Whole when every file a load needs is; else the state of the first that
// is not (Missing for a slot without its header). withStory: the new-game
// states too, which every slot's load reads anyway.
FileState ReadSlotFiles(const SavePlace& at, SlotFiles* f, bool withStory, Report report) {
  const struct {
    const char* name;
    std::size_t size;
    std::vector<std::uint8_t>* bytes;
  } partyFiles[] = {
      {.name = "A00.kzd", .size = savedata::kHeaderBytes, .bytes = &f->header},
      {.name = "B00.kzd", .size = savedata::kItemBytes0, .bytes = &f->items0},
      {.name = "B01.kzd", .size = savedata::kItemBytes1, .bytes = &f->items1},
      {.name = "F00.kzd", .size = savedata::kSoldBytes, .bytes = &f->sold},
  };
  for (const auto& file : partyFiles) {
    // A slot without its header is empty; the new-game files without theirs
    // are not there to start from.
    const bool mayBeMissing = file.bytes == &f->header && !at.newGame;
    const FileState state = ReadNeeded(at, report, file.name, file.size, file.bytes, mayBeMissing);
    if (state != FileState::Whole) return state;
  }
  // The menus show the slot by this character's face; the game writes one
  // of the forty (a template's empty mark, FF FF, is no save either).
  if (const int shown = savedata::Get2(&f->header[savedata::kShownCharaOffset]);
      !at.newGame && shown >= kCharaCount) {
    report(at.folder + "A00.kzd", "is damaged: its shown character is " + std::to_string(shown) + ", not 0-39");
    return FileState::Damaged;
  }
  for (int k = 0; k < kCharaCount; ++k) {
    // Every save writes the file of each member: without it the member's
    // progress is lost, not merely unsaved. The file of one who has not
    // joined may be missing (the template stands in), but not damaged.
    const bool joined = savedata::Get1(&f->header[k]) == 1;
    const FileState state = ReadNeeded(at, report, CharaFileName(k), kCharaBytes, &f->chara[k], !joined);
    if (state != FileState::Whole && (joined || state != FileState::Missing)) return state;
  }
  // The game writes every copy whole: a short one would load as an
  // unexplored floor and the next save would keep it so.
  for (int floor = 1; !at.newGame && floor <= savedata::kFloorCount; ++floor) {
    std::vector<std::uint8_t>* map = &f->maps[floor - 1];
    const FileState state = ReadOne(at, report, AutomapCopyName(floor), savedata::kMapBytes, map);
    if (state == FileState::Damaged || state == FileState::Unread) return state;
  }
  if (at.newGame) {
    return !withStory || ReadNewGameEventStates(&f->story) ? FileState::Whole : FileState::Damaged;
  }
  return ReadEventStates(at, report, &f->story);
}

constexpr const char* kNoNewGame = "a new game cannot start";

// What a load of the save at `at` would find (savedata::CheckSlot), each
// fault named by `report`; header, for a save that loads, receives its A00.
savedata::SlotCheck Checked(const SavePlace& at, Report report, std::vector<std::uint8_t>* header) {
  SlotFiles f;
  switch (ReadSlotFiles(at, &f, false, report)) {
    case FileState::Whole:
      if (header != nullptr) *header = std::move(f.header);
      return savedata::SlotCheck::Loads;
    case FileState::Unread:
      return savedata::SlotCheck::NotNow;
    case FileState::Missing:
    case FileState::Damaged:
      break;
  }
  return savedata::SlotCheck::Damaged;
}

// The first fault a check of a save beside a slot met, quoted: the line
// that names that save says it (CheckSaveBeside).
std::string& FirstFault() {
  static std::string fault;
  return fault;
}
void KeepFirstFault(const std::string& path, const std::string& fault) {
  if (FirstFault().empty()) FirstFault() = kit::Named(path) + " " + fault;
}

}  // namespace

namespace savedata {

void ReportRefused(const std::string& path, const std::string& fault) {
  ReportLine(kit::Named(path) + " " + fault + "; the save cannot be loaded", Repeat::Once);
}

void ReportNewGameRefused(const std::string& path, const std::string& fault) {
  ReportLine(kit::Named(path) + " " + fault + "; " + kNoNewGame);
}

bool NeededFileStands(PlainFileState found, int error, const std::string& path,
                      void (*report)(const std::string& path, const std::string& fault)) {
  if (found == PlainFileState::File) return true;
  report(path, PlainFileSaid(found, error));
  return false;
}

SlotCheck CheckSlot(int slot, std::vector<std::uint8_t>* header) {
  if (!IsSlot(slot)) return SlotCheck::Damaged;
  return Checked(PlaceOf(slot), slot == kDataSlot ? Unsaid : ReportRefused, header);
}

SlotCheck CheckSaveBeside(const std::string& folder, std::string* fault) {
  FirstFault().clear();
  const SlotCheck check = Checked({folder + "/", false}, KeepFirstFault, nullptr);
  // Only a save without its header (an empty slot's way) is not named.
  if (check != SlotCheck::Loads && FirstFault().empty()) KeepFirstFault(folder + "/A00.kzd", "is missing");
  *fault = check == SlotCheck::Loads ? "" : FirstFault();
  return check;
}

bool SlotLoads(int slot) { return CheckSlot(slot) == SlotCheck::Loads; }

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
  const Report report = slot != kDataSlot   ? savedata::ReportRefused
                        : events != nullptr ? savedata::ReportNewGameRefused
                                            : Unsaid;
  switch (ReadSlotFiles(PlaceOf(slot), &f, events != nullptr, report)) {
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
