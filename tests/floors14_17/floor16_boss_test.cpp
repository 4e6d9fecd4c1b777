// Floor 16's boss scene: a black fade, Kwellith's battle 25 and her join.
#include <string>
#include <vector>

#include "../events/cell_script_fixture.h"
#include "party/party.h"

namespace {

// Adds nothing to the shared fixture; its name only groups the boss scene's test.
class Floor16Boss : public CellScriptTest {};

TEST_F(Floor16Boss, TheFadeFightAndJoinOfKwellith) {
  system.work[0] = 0;
  ASSERT_NE(StartOnCell(1612), nullptr);
  EXPECT_EQ(Script().lastImage, 6);
  Frame({ButtonDecide});
  Frame({});
  Frame({ButtonDecide});
  ASSERT_EQ(Script().step, 20);
  int frames = 0;
  while (Script().step == 20) {
    // The count goes up before the check, so the first frame must draw 6 and the 60th 360. Decide
    // is given on every frame to show that it does not shorten the fade.
    const auto calls = Frame({ButtonDecide});
    ++frames;
    ASSERT_TRUE(Has(ArgsOf(calls, "SetBlend"), "1," + std::to_string(6 * frames))) << frames;
  }
  EXPECT_EQ(frames, 60);
  frames = 0;
  while (Script().step == 30) {
    Frame({ButtonDecide});
    ++frames;
  }
  EXPECT_EQ(frames, 60);
  EXPECT_EQ(system.work[0], 0);
  EXPECT_EQ(Script().step, 40);

  std::vector<int> fought;
  int noticeFrames = 0;
  // Read before the scene plays on, so that the expected experience comes from the party without
  // her.
  const int joinExp = party.JoinExp();
  for (int n = 1; n <= 20000 && !ended; ++n) {
    // Decide alternates with an empty frame, so each press is a new one. The limit of 20000 makes
    // a stuck scene fail the checks below instead of looping forever.
    const auto calls = Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    for (const auto& a : ArgsOf(calls, "DrawTextFormat")) {
      noticeFrames += a.rfind("188,182,", 0) == 0;
    }
    // Noted before WinBattle settles the fight. A second battle, or one seen active on two frames,
    // would lengthen the list and fail the comparison with {25}.
    if (battle.active) fought.push_back(battle.battleId);
    WinBattle();
  }
  EXPECT_EQ(fought, std::vector<int>{25});
  // The notice stands 120 frames before decide counts; the frame it ends on
  // draws it too.
  EXPECT_GE(noticeFrames, 120);
  EXPECT_LE(noticeFrames, 121);
  EXPECT_EQ(modeAtEnd, ModeTpCheck);
  EXPECT_EQ(events.eventState[1612], EventDone);
  EXPECT_EQ(party.joined[30], 1);
  const CChara& c = *party.chara[30];
  EXPECT_EQ(c.exp, joinExp);
  EXPECT_EQ(c.recoveryRate, 10);
  EXPECT_EQ(std::vector<int>(std::begin(c.resist), std::end(c.resist)), (std::vector<int>{87, 144, 149, 143, 89, 181}));
  EXPECT_EQ(c.debuffResist, 20);
  EXPECT_EQ(c.maxTp, 6);
  EXPECT_EQ(c.tp, 6);
  EXPECT_EQ(system.work[0], 0);
}

}  // namespace
