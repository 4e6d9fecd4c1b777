#include "dungeon/event_list.h"

#include <cstdio>
#include <string>

#include "dungeon/event.h"
#include "dungeon/event_states.h"
#include "dungeon/event_tables.h"
#include "kit/kit.h"
#include "party/chara_defs.h"
#include "party/party.h"
#include "savedata/savedata.h"
#include "town/town.h"

namespace {

constexpr int kTownEventCount = kEventsPerFloor;  // numbers 0-99
constexpr int kSaveSlotCount = savedata::kSlotCount;

}  // namespace

CEventList::CEventList() {
  for (int& s : eventState) s = EventOff;
  BuildEventTables(eventLocation, eventSymbol);
  symbolImage[0] = 0;
  char path[40];
  for (int k = 1; k < kSymbolCount; ++k) {
    std::snprintf(path, sizeof path, "img/Event_Symbol%d.png", k);
    symbolImage[k] = LoadImageFile(path);
  }
}

CEventList::~CEventList() {
  currentEvent.reset();
  for (int k = 1; k < kSymbolCount; ++k) ReleaseImage(symbolImage[k]);
}

void CEventList::DropScriptAfterDefeat() { currentEvent.reset(); }

int CEventList::StartTownEvent(int location) {
  for (int n = 0; n < kTownEventCount; ++n) {
    if (eventState[n] != EventArmed || eventLocation[n] != location) continue;
    // Only a script that exists may take the town's place: the main loop
    // would otherwise run nothing and the town would never come back.
    currentEvent.reset();
    CreateEventScript(n);
    if (currentEvent == nullptr) return 0;
    town->SetActive(0);
    running = 1;
    return 1;
  }
  return 0;
}

int CEventList::LoadStandPicture(int k) {
  if (k < 0 || k >= kCharaCount) return 0;
  return LoadCharaPicture(k, "_Stand.png");
}

void CEventList::SaveStates(int slot) {
  // The data folder holds the new-game states and is never written.
  if (slot < 1 || slot > kSaveSlotCount) return;
  std::uint8_t bytes[kEventFileBytes];
  EncodeEventStates(eventState, bytes);
  // A file that cannot be written is named where it failed, with its reason.
  savedata::WriteSlotFile(slot, "E00.kzd", bytes, sizeof bytes);
}
