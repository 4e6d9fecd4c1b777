// What the carry of the game folder's old saves (old_saves.h) says: it
// decides what becomes of each slot and hands over what it met, a kind and
// its paths; the lines are worded here alone. Inside the save layer only.
#pragma once

#include <string>
#include <vector>

namespace savedata {

// What a carry of a slot met that a line says.
enum class CarryMet {
  Left,          // the slot's set cannot be copied whole (`why`): it stays in the game folder
  GameUnlisted,  // the first start cannot list `other`, the game folder's saves (`error`): nothing
                 // of the slot goes; `staying` names the slot where it holds anything
  FirstUnsynced, // the first start's copy is in place, but `other` cannot be synced (`error`)
  Unlisted,      // `other` cannot be listed (`error`): the slot stays, the next start tries again
  NotCopied,     // a later start cannot copy the slot now (`why`)
  Unsynced,      // copied, but the player's save folder cannot be synced (`error`)
  NoteNotEmpty,  // at the note's name `other` stands `why` (a kind), the player's
  NoteKept,      // copied, but the note `other` cannot be removed (`error`)
  PartlyMoved,   // a later start's moves of the set failed (`why`), and the moves back of
                 // `standing` (`other` says why): those stand in the player's folder, `staying`
                 // stays in the game folder
  Taken,         // the player's slot holds a save now, which no copy replaces
  PartlyHeld,    // the player's folder holds a copy of `held` alone, of the set: `staying`
                 // stays in the game folder
  Stays,         // the note `other` cannot be removed (`error`)
  StagedStays,   // the carries' folder cannot be cleared (`why`)
};

// What was met, for the slot `gameSlot` of the game folder and the player's
// save folder `save`.
struct CarrySaid {
  CarryMet met;
  std::string gameSlot = "";
  std::string save = "";
  std::string other = "";
  int error = 0;
  std::string why = "";
  std::vector<std::string> staying = {};   // the slot's set in the game folder (Left, Taken)
  std::vector<std::string> standing = {};  // the player's folders of it (PartlyMoved)
  std::vector<std::string> held = {};      // the game folder's folders copied (PartlyHeld)
};

void ReportCarry(const CarrySaid& said);

}  // namespace savedata
