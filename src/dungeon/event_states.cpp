#include "dungeon/event_states.h"

#include <cstring>

#include "dungeon/event_tables.h"
#include "party/party.h"
#include "savedata/savedata.h"

void EncodeEventStates(const int (&state)[kEventCount], std::uint8_t (&bytes)[kEventFileBytes]) {
  std::memset(bytes, 0xFF, sizeof bytes);
  for (int n = 0; n < kEventCount; ++n) {
    bytes[EventStateOffset(n)] = static_cast<std::uint8_t>(state[n] & 0xFF);
  }
}

void DecodeEventStates(const std::uint8_t* bytes, std::size_t size, int (&state)[kEventCount]) {
  for (int n = 0; n < kEventCount; ++n) {
    const std::size_t at = EventStateOffset(n);
    state[n] = at < size ? bytes[at] : -1;
  }
}

bool WriteNewGameEventStates() {
  int state[kEventCount] = {};
  for (int n : kNewGameArmedEvents) state[n] = EventArmed;
  std::uint8_t bytes[kEventFileBytes];
  EncodeEventStates(state, bytes);
  return savedata::WriteFileAtomic(savedata::SlotPath(kDataSlot, "E00.kzd"), bytes, sizeof bytes,
                                   false);
}
