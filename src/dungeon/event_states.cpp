#include "dungeon/event_states.h"

#include <cstring>

#include "dungeon/event_tables.h"
#include "party/party.h"
#include "savedata/savedata.h"

void EncodeEventStates(const int (&state)[EventCount], std::uint8_t (&bytes)[EventFileBytes]) {
  std::memset(bytes, 0xFF, sizeof bytes);
  for (int n = 0; n < EventCount; ++n) {
    bytes[EventStateOffset(n)] = static_cast<std::uint8_t>(state[n] & 0xFF);
  }
}

void DecodeEventStates(const std::uint8_t* bytes, std::size_t size, int (&state)[EventCount]) {
  for (int n = 0; n < EventCount; ++n) {
    const std::size_t at = EventStateOffset(n);
    state[n] = at < size ? bytes[at] : -1;
  }
}

bool WriteNewGameEventStates() {
  int state[EventCount] = {};
  for (int n : NewGameArmedEvents) state[n] = EventArmed;
  std::uint8_t bytes[EventFileBytes];
  EncodeEventStates(state, bytes);
  return savedata::WriteFileAtomic(savedata::SlotPath(DataSlot, "E00.kzd"), bytes, sizeof bytes,
                                   false);
}
