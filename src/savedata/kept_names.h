// The entries the game keeps at names of its own beside the saves, mostly
// empty files that hold nothing a record of a run would lose: asked by
// name, so that no record (the trace, the dump folder) is written at one
// and taken for it, nor lost when the game clears it.
#pragma once

#include <string>

namespace savedata {

// The note a first start leaves in the player's save folder for slot
// `slot`, which it left in the game folder: an empty file, "saveK.left".
// Each later start tries again to carry the slot, so that a fault that
// passes (a full disk, a file that could not be read once) does not keep
// it out of reach for good.
std::string LeftNote(int slot);

// The folders the game keeps such entries in.
enum class KeptIn {
  PlayersFolder,  // its lock, setting, save.first, save/lock and the notes
  GameFolder,     // its setting, and the save/lock of saves kept there
};

// An entry the game keeps: its path below the folder, and what it is in
// words for a line ("the saves' lock").
struct KeptEntry {
  std::string path;  // empty: none
  std::string what;
};

// The entry the game keeps in `folder` at `relative`, a path below it
// ("save/lock"), or above it where the game clears that whole folder
// (anything below "save.first" or "save.first.gone"); none (an empty
// path) elsewhere.
KeptEntry KeptAt(KeptIn folder, const std::string& relative);

}  // namespace savedata
