// The new-game set that the data folder holds, and its installation.
#pragma once

#include <array>
#include <cstdint>

#include "party/party.h"
#include "savedata/layout.h"

namespace savedata {

// The stored fields of character k's file in the data folder.
CChara StartingChara(int k);
std::array<std::uint8_t, kHeaderBytes> StartingHeader();
// The header of a slot that holds no game: FF FF at bytes 68-69.
std::array<std::uint8_t, kHeaderBytes> MakeEmptySlotHeader();

// Writes "save/data/" (below SetGameFolder's folder) with the new-game
// set, and an empty header into every save slot that has none; a slot
// where a cut switch left its saves beside it (SwitchBeside) is neither made
// nor written into. A failure is named on stderr with its file and reason.
bool InstallDataFolder();

}  // namespace savedata
