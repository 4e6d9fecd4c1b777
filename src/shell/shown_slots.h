// Slots 1-3 as a load menu shows them, the title's and the record house's
// alike: what each slot's summary said when the menu read it, and what the
// menu writes for it.
#pragma once

#include "savedata/savedata.h"

class CParty;

struct ShownSlot {
  savedata::SlotSummary summary{};
  // FaceOf(summary), until a load of the slot fails and says why.
  savedata::SlotFace face = savedata::SlotFace::Empty;
};

// Reads the summaries of slots 1-3; a slot's save that a cut switch left
// beside it may be put back on the way (ReadSlotSummary).
void ReadShownSlots(ShownSlot (&slots)[savedata::kSlotCount]);

// The slot under the cursor: the figures and the face of its character for a
// Game, else the words its face says.
void DrawShownSlot(const ShownSlot& slot, CParty& party);
