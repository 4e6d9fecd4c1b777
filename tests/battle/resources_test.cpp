// The battle's pictures and music: the battle music follows the floor band
// and the music set, and stays loaded until the resources are released.
#include <string>
#include <vector>

#include "battle_fixture.h"

namespace {

// Picks the music out of a recorded call list, in load order. Only LoadSoundFile lines count, and
// their quoted path must begin with "bgm", which also covers the bgm2 and bgm3 folders but drops
// sound effects.
std::vector<std::string> MusicLoads(const std::vector<std::string>& calls) {
  std::vector<std::string> paths;
  for (const std::string& line : calls) {
    const std::string head = "LoadSoundFile\t\"";
    if (line.rfind(head, 0) != 0) continue;
    const std::string path = line.substr(head.size(), line.find('"', head.size()) - head.size());
    if (path.rfind("bgm", 0) == 0) paths.push_back(path);
  }
  return paths;
}

struct BandCase {
  int floor;
  int musicSet;
  const char* piece;
};

// The rows sit on both sides of the band edges of set 0: 11 and 12, 23 and 24, 29 and 30. Floor 20
// stands apart, with piece 02 between two floors that play 01. The victory piece is the same in
// both sets and is loaded after the battle piece.
TEST_F(BattleTest, BattleMusicByFloorBandAndMusicSet) {
  const BandCase cases[] = {
      {1, 0, "bgm3/戦闘00.OGG"},  {11, 0, "bgm3/戦闘00.OGG"}, {12, 0, "bgm3/戦闘01.OGG"},
      {19, 0, "bgm3/戦闘01.OGG"}, {20, 0, "bgm3/戦闘02.OGG"}, {21, 0, "bgm3/戦闘01.OGG"},
      {23, 0, "bgm3/戦闘01.OGG"}, {24, 0, "bgm3/戦闘02.OGG"}, {29, 0, "bgm3/戦闘02.OGG"},
      {30, 0, "bgm3/戦闘04.OGG"}, {1, 1, "bgm/Battle_Normal1.ogg"},
      {15, 1, "bgm/Battle_Normal2.ogg"}, {25, 1, "bgm2/Battle_Deep.ogg"},
      {30, 1, "bgm/Battle_Boss.ogg"},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "floor " << c.floor << " set " << c.musicSet);
    dungeon.floor = c.floor;
    party.musicSet = c.musicSet;
    kit::test::StartRecording();
    battle.LoadResources();
    battle.LoadResources();  // the music is loaded once until released
    const auto loads = MusicLoads(kit::test::StopRecording());
    EXPECT_EQ(loads, (std::vector<std::string>{c.piece, "bgm/Victory.ogg"}));
    battle.ReleaseResources();
    EXPECT_EQ(battle.battleMusicLoaded, 0);
    EXPECT_EQ(battle.backGround, -1);
  }
}

}  // namespace
