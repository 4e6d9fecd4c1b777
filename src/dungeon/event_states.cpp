/*
 * Turns event states between the int array used in play and the byte blocks of E00. Encoder and
 * decoder both place bytes through EventStateOffset, so they stay mirror images. The new-game
 * writer arms a few events in a zeroed array and encodes it; the reader returns raw bytes that
 * still have to be decoded.
 */
#include "dungeon/event_states.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "dungeon/event_tables.h"
#include "kit/quote.h"
#include "kit/report.h"
#include "party/party.h"
#include "playerfile/player_file.h"
#include "savedata/savedata.h"

void EncodeEventStates(const int (&state)[kEventCount], std::uint8_t (&bytes)[kEventFileBytes]) {
  std::memset(bytes, 0xFF, sizeof bytes);
  for (int n = 0; n < kEventCount; ++n) {
    // Narrowing loses information: 256 comes back as 0, and -1 as 255.
    bytes[EventStateOffset(n)] = static_cast<std::uint8_t>(state[n] & 0xFF);
  }
}

void DecodeEventStates(const std::uint8_t* bytes, std::size_t size, int (&state)[kEventCount]) {
  for (int n = 0; n < kEventCount; ++n) {
    const std::size_t at = EventStateOffset(n);
    // Stored bytes decode to 0-255, so -1 can only mean a missing byte.
    state[n] = at < size ? bytes[at] : -1;
  }
}

bool ReadNewGameEventStates(std::vector<std::uint8_t>* bytes) {
  const std::string path = savedata::SlotPath(kDataSlot, "E00.kzd");
  int error = 0;
  const PlainFileState found = ReadPlainFileHead(path.c_str(), kEventFileBytes, bytes, nullptr, &error);
  if (!savedata::NeededFileStands(found, error, path, savedata::ReportNewGameRefused)) return false;
  if (bytes->size() < kEventFileBytes) {
    // Offsets rise with the event number, so the first one past the end starts the inert tail:
    // 3,120 bytes are 30 blocks, which reports 3000-3099.
    int inert = 0;
    while (inert < kEventCount && EventStateOffset(inert) < static_cast<int>(bytes->size())) ++inert;
    const std::string outcome = inert < kEventCount ? "a new game starts with events " + std::to_string(inert) +
                                                          "-" + std::to_string(kEventCount - 1) + " inert"
                                                    : "only filler bytes are missing";
    ReportLine(kit::Named(path) + " holds " + std::to_string(bytes->size()) + " of its " + std::to_string(kEventFileBytes) +
               " bytes; " + outcome);
  }
  return true;
}

bool WriteNewGameEventStates() {
  int state[kEventCount] = {};
  for (int n : kNewGameArmedEvents) state[n] = EventArmed;
  std::uint8_t bytes[kEventFileBytes];
  EncodeEventStates(state, bytes);
  const std::string path = savedata::SlotPath(kDataSlot, "E00.kzd");
  if (savedata::WriteFileAtomic(path, bytes, sizeof bytes, false)) return true;
  ReportLine(CannotBe(path, "written", errno));
  return false;
}
