// The one check of a save's files, in a slot or in a folder beside one:
// what a load reads, each file whole. The menus, the load and every
// put-back of a save beside a slot ask it, and it calls nothing of the
// switch that writes saves. Inside the save layer only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "party/party.h"
#include "savedata/savedata.h"

namespace savedata {

// How a check names what keeps a save from loading: ReportRefused for a
// save, ReportNewGameRefused for a new game's files, SayNothing for the
// start-up's load of those, which starts no game (a new game tried says
// why it cannot start, once).
using FaultSaid = std::function<void(const std::string& path, const std::string& fault)>;
void SayNothing(const std::string& path, const std::string& fault);

// Where a load reads a save's files: a slot's folder, or a save's folder
// beside the slot; newGame for the data folder's new-game files.
struct SavePlace {
  std::string folder;  // with its closing slash
  bool newGame;
};

SavePlace PlaceOf(int slot);

// What a load takes from a slot: the party files, the files of the
// characters who have joined, the automap copies and the event states, each
// whole.
struct SlotFiles {
  std::vector<std::uint8_t> header, items0, items1, sold;
  std::vector<std::uint8_t> story;  // E00; of the data folder only when asked for
  std::vector<std::uint8_t> chara[kCharaCount];  // empty for those who have not joined
  std::vector<std::uint8_t> maps[kFloorCount];  // empty for a copy the slot lacks
};

// A slot file: Whole with its bytes, Missing, Damaged (named) when it is
// short, not a regular file or refused to the player (a slot that cannot be
// read as it stands is refused as a damaged one is, but named for what
// happened: PlainFileSaid), or Unread (named) when its read failed for a
// cause that passes, which says nothing of the file.
enum class FileState { Missing, Damaged, Unread, Whole };

// Whole when every file a load needs is; else the state of the first that
// is not (Missing for a slot without its header). withStory: the new-game
// states too, which every slot's load reads anyway.
FileState ReadSlotFiles(const SavePlace& at, SlotFiles* f, bool withStory, const FaultSaid& report);

std::string CharaFileName(int k);
std::string AutomapCopyName(int floor);

}  // namespace savedata
