// The battle counters of a save stop at their ceiling instead of wrapping.
#include <climits>

#include "battle_fixture.h"
#include "savedata/layout.h"

namespace {

using CeilingTest = BattleTest;

TEST_F(CeilingTest, AVictoryCountsNoFurtherThanTheLargestCount) {
  CChara& front = Put(0, 0);
  CChara& second = Put(1, 1);
  // The party's count from A00 bytes 72-75, the members' from C00 bytes 71-74.
  std::uint8_t header[savedata::kHeaderBytes] = {};
  header[72] = 0x7F;
  header[73] = header[74] = header[75] = 0xFF;
  for (int s = 0; s < kPartySlots; ++s) header[50 + s] = s < 2 ? s : kEmptySlot;
  savedata::DecodeHeader(header, party);
  std::uint8_t file[savedata::kCharaBytes] = {};
  file[71] = 0xFF;
  file[72] = file[73] = file[74] = 0xFF;
  savedata::DecodeChara(file, front);
  second.battleCount = INT_MAX - 1;
  battle.active = 1;
  battle.battleId = 0;
  battle.phase = PhaseVictory;
  battle.ChangeScene();
  EXPECT_EQ(party.battleCount, INT_MAX);
  EXPECT_EQ(front.battleCount, INT_MAX);
  EXPECT_EQ(second.battleCount, INT_MAX);
}

}  // namespace
