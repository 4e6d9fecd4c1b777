// The entries the game keeps at names of its own (kept_names.h).
#include "savedata/kept_names.h"

#include "savedata/savedata.h"

namespace savedata {

std::string LeftNote(int slot) { return "save" + std::to_string(slot) + ".left"; }

KeptEntry KeptAt(KeptIn folder, const std::string& relative) {
  const auto at = [&](const std::string& path) {
    return relative == path || (path.starts_with("save.first") && relative.starts_with(path + "/"));
  };
  const bool players = folder == KeptIn::PlayersFolder;
  if (at("save/lock")) return {"save/lock", "the saves' lock"};
  if (at("setting")) return {"setting", players ? "the player's setting" : "the game folder's setting"};
  if (!players) return {};
  if (at("lock")) return {"lock", "the player's folder's lock"};
  // Cleared whole by the start after one cut short, with all it holds.
  if (at("save.first")) return {"save.first", "the first start's copy of the old saves"};
  // The name that copy is cleared under; a start after a clear cut short
  // takes it back and clears it.
  if (at("save.first.gone")) return {"save.first.gone", "the first start's copy of the old saves, being cleared"};
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const std::string note = "save/" + LeftNote(slot);
    if (at(note)) return {note, "the note that save" + std::to_string(slot) + " is still to be carried from the game folder"};
  }
  return {};
}

}  // namespace savedata
