// The recovery of what a cut save's switch left beside a slot; the moves
// and removals it shares with the switch are slot_moves.h's, and its lines
// recovery_lines.h's. Inside the save layer only.
#pragma once

#include <string>

namespace savedata {

// Finishes or rolls back the switch that a killed or failed save left beside
// the slot, and removes only what is proved redundant; what stays is named,
// once a start. It may rename and remove folders beside the slot.
void RecoverSlot(int slot);
// Why saves into the slot are refused, its save not in place since the last
// recovery (each look at the slot, a summary or a save, recovers it again);
// empty while the slot stands.
const std::string& NotInPlaceReason(int slot);
// Marks the slot not in place, its save beside it (the caller says where),
// until the next look at the slot puts that save back.
void SaveLeftBeside(int slot);
}  // namespace savedata
