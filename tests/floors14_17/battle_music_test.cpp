// The pieces the scripted battles of floors 14-17 load: the first music set's
// numbered piece under music set 0, the named one under any other.
#include <string>
#include <vector>

#include "../events/cell_script_fixture.h"
#include "assets/manifest.h"
#include "party/party.h"

namespace {

class BattleMusic : public CellScriptTest {
 protected:
  // Plays the event with decide on every second frame until its first
  // battle takes over; the pieces loaded on the way.
  std::vector<std::string> PiecesUpToTheBattle(int eventNo) {
    std::vector<std::string> pieces;
    if (StartOnCell(eventNo) == nullptr) return pieces;
    for (int n = 1; n <= 5000 && !ended && !battle.active; ++n) {
      for (const auto& a : ArgsOf(Frame(n % 2 ? std::initializer_list<int>{ButtonDecide}
                                              : std::initializer_list<int>{}),
                                  "LoadSoundFile")) {
        pieces.push_back(a.substr(0, a.find(',')));
      }
    }
    return pieces;
  }
};

TEST_F(BattleMusic, EachScriptedBattleLoadsItsPieceOfEitherSet) {
  const struct {
    int eventNo;
    const char* first;
    const char* other;
  } kCases[] = {
      {1406, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle}, {1408, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle},
      {1420, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}, {1527, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle},
      {1505, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle}, {1612, "bgm3/戦闘06.OGG", assets::music::kBossBattle2},
  };
  for (const auto& c : kCases) {
    for (int set : {0, 1}) {
      SCOPED_TRACE(c.eventNo * 10 + set);
      party.musicSet = set;
      system.work[0] = 0;
      if (c.eventNo == 1505) {
        for (int k : {0, 1, 2, 3, 4, 6}) party.chara[k]->battleCount = 500;
      }
      const std::vector<std::string> pieces = PiecesUpToTheBattle(c.eventNo);
      ASSERT_EQ(battle.active, 1);
      EXPECT_EQ(pieces, std::vector<std::string>{"\"" + std::string(set == 0 ? c.first : c.other) + "\""});
      events.currentEvent.reset();
      events.running = 0;
      battle.active = 0;
      system.transitionMode = TransitionNone;
    }
  }
}

}  // namespace
