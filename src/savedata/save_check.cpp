// The one check of a save's files (save_check.h).
#include "savedata/save_check.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/event_states.h"
#include "kit/quote.h"
#include "kit/report.h"
#include "playerfile/player_file.h"
#include "savedata/chara_file.h"
#include "savedata/layout.h"

namespace savedata {

namespace {

constexpr const char* kNoNewGame = "a new game cannot start";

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

// Where the check of a save beside a slot (CheckSaveBeside) keeps the path
// of a file that stands but cannot be read for a cause that lasts; null
// for every other check.
std::string* lastingUnread = nullptr;

// A file that stands there but could not be read, named.
FileState NotRead(const FaultSaid& report, const std::string& path, PlainFileState found, int error) {
  if (found == PlainFileState::Unreadable && PassingReadFault(error)) {
    report(path, std::string("cannot be read now: ") + std::strerror(error));
    return FileState::Unread;
  }
  if (found == PlainFileState::Unreadable && lastingUnread != nullptr) *lastingUnread = path;
  report(path, PlainFileSaid(found, error));
  return FileState::Damaged;
}

FileState ReadOne(const SavePlace& at, const FaultSaid& report, const std::string& name, std::size_t size,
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
FileState ReadNeeded(const SavePlace& at, const FaultSaid& report, const std::string& name, std::size_t size,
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
FileState ReadEventStates(const SavePlace& at, const FaultSaid& report, std::vector<std::uint8_t>* b) {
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

// What a load of the save at `at` would find (CheckSlot), each
// fault named by `report`; header, for a save that loads, receives its A00.
SlotCheck Checked(const SavePlace& at, const FaultSaid& report, std::vector<std::uint8_t>* header) {
  SlotFiles f;
  switch (ReadSlotFiles(at, &f, false, report)) {
    case FileState::Whole:
      if (header != nullptr) *header = std::move(f.header);
      return SlotCheck::Loads;
    case FileState::Unread:
      return SlotCheck::NotNow;
    case FileState::Missing:
    case FileState::Damaged:
      break;
  }
  return SlotCheck::Damaged;
}

}  // namespace

void SayNothing(const std::string&, const std::string&) {}

SavePlace PlaceOf(int slot) { return {SlotFolder(slot), slot == kDataSlot}; }

std::string CharaFileName(int k) {
  char name[24];
  std::snprintf(name, sizeof name, "C%02d.kzd", k);
  return name;
}

std::string AutomapCopyName(int floor) {
  char name[24];
  std::snprintf(name, sizeof name, "DS%02d.kzd", floor);
  return name;
}

FileState ReadSlotFiles(const SavePlace& at, SlotFiles* f, bool withStory, const FaultSaid& report) {
  const struct {
    const char* name;
    std::size_t size;
    std::vector<std::uint8_t>* bytes;
  } partyFiles[] = {
      {.name = "A00.kzd", .size = kHeaderBytes, .bytes = &f->header},
      {.name = "B00.kzd", .size = kItemBytes0, .bytes = &f->items0},
      {.name = "B01.kzd", .size = kItemBytes1, .bytes = &f->items1},
      {.name = "F00.kzd", .size = kSoldBytes, .bytes = &f->sold},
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
  if (const int shown = Get2(&f->header[kShownCharaOffset]);
      !at.newGame && shown >= kCharaCount) {
    report(at.folder + "A00.kzd", "is damaged: its shown character is " + std::to_string(shown) + ", not 0-39");
    return FileState::Damaged;
  }
  for (int k = 0; k < kCharaCount; ++k) {
    // Every save writes the file of each member: without it the member's
    // progress is lost, not merely unsaved. The file of one who has not
    // joined may be missing (the template stands in), but not damaged.
    const bool joined = Get1(&f->header[k]) == 1;
    const FileState state = ReadNeeded(at, report, CharaFileName(k), kCharaBytes, &f->chara[k], !joined);
    if (state != FileState::Whole && (joined || state != FileState::Missing)) return state;
  }
  // The game writes every copy whole: a short one would load as an
  // unexplored floor and the next save would keep it so.
  for (int floor = 1; !at.newGame && floor <= kFloorCount; ++floor) {
    std::vector<std::uint8_t>* map = &f->maps[floor - 1];
    const FileState state = ReadOne(at, report, AutomapCopyName(floor), kMapBytes, map);
    if (state == FileState::Damaged || state == FileState::Unread) return state;
  }
  if (at.newGame) {
    return !withStory || ReadNewGameEventStates(&f->story) ? FileState::Whole : FileState::Damaged;
  }
  return ReadEventStates(at, report, &f->story);
}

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
  if (slot < 0 || slot > kSlotCount) return SlotCheck::Damaged;
  return Checked(PlaceOf(slot), slot == kDataSlot ? SayNothing : ReportRefused, header);
}

SlotCheck CheckSaveBeside(const std::string& folder, std::string* fault, std::string* unreadable) {
  std::string first;  // the first fault the check met, quoted
  const FaultSaid keepFirst = [&first](const std::string& path, const std::string& said) {
    if (first.empty()) first = kit::Named(path) + " " + said;
  };
  // The check stops at the first fault: an unreadable file is that one.
  std::string lasting;
  lastingUnread = &lasting;
  const SlotCheck check = Checked({folder + "/", false}, keepFirst, nullptr);
  lastingUnread = nullptr;
  // Only a save without its header (an empty slot's way) is not named.
  if (check != SlotCheck::Loads && first.empty()) keepFirst(folder + "/A00.kzd", "is missing");
  *fault = check == SlotCheck::Loads ? "" : first;
  if (unreadable != nullptr) *unreadable = check == SlotCheck::Damaged ? lasting : "";
  return check;
}

bool SlotLoads(int slot) { return CheckSlot(slot) == SlotCheck::Loads; }

}  // namespace savedata
