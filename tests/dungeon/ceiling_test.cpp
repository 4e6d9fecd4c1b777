// A character's battle count from a save stops at its ceiling at an encounter.
#include <climits>

#include "dungeon_fixture.h"
#include "savedata/layout.h"

namespace {

using CeilingTest = DungeonTest;

TEST_F(CeilingTest, AnEncounterCountsNoFurtherThanTheLargestCount) {
  OpenFloor(1, 10, 10);
  party.formation[0] = 3;
  party.formation[1] = 7;
  std::uint8_t file[savedata::kCharaBytes] = {};
  file[71] = 0x7F;
  file[72] = file[73] = file[74] = 0xFF;  // C03 bytes 71-74
  savedata::DecodeChara(file, *party.chara[3]);
  party.chara[7]->battleCount = INT_MAX - 1;
  dungeon.encounterGauge = 200.0f;
  kit::test::ScriptRandom({0});
  dungeon.CheckEncounter();
  ASSERT_EQ(system.transitionMode, TransitionBattle);
  EXPECT_EQ(party.chara[3]->battleCount, INT_MAX);
  EXPECT_EQ(party.chara[7]->battleCount, INT_MAX);
}

}  // namespace
