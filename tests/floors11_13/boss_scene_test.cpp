// Floor 12's boss scene: battle 22 and its swirl, Wembric's flash, the
// darkness, the two joins, and what the scene leaves behind.
#include <algorithm>
#include <string>

#include "floors11_13_fixture.h"
#include "party/party.h"
#include "shell/system.h"

namespace floors11_13 {
namespace {

// Plays event 1224 frame by frame and pins the frames on which its steps, drawing, music and joins
// change. StartOnCell starts the scene, AdvanceTo hurries it to a step with presses, and SettleAt
// lets the frame counter rise without one, so that the press under test falls on a known count.
// The results are read from the state that script, events, battle, party and system share with the
// test. The fixture further down builds on this one for events 1225 and 1231.
class BossSceneTest : public FloorsTest {
 protected:
  // Decide on every second frame until the scene stands at `target`
  // (battles won at once); false if it never does.
  bool AdvanceTo(int target, int limit = 20000) {
    // The step is looked at before each frame, so a scene already at the target returns true
    // without running one.
    for (int n = 1; n <= limit; ++n) {
      if (events.currentEvent != nullptr && Script().step == target) return true;
      Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      if (ended) return false;
      if (battle.active) {
        // The fight is not played: clearing active and setting running hands control back to the
        // script, and the transition is reset along with them.
        battle.active = 0;
        events.running = 1;
        system.transitionMode = TransitionNone;
      }
    }
    return false;
  }
  // Frames without a press until the counter reaches `counter`.
  void SettleAt(int counter) {
    while (Script().frameCounter < counter) Frame();
  }
};

TEST_F(BossSceneTest, TheBattleTakesOver56FramesAfterTheDecideAtCounter4) {
  ASSERT_NE(StartOnCell(1224), nullptr);
  EXPECT_EQ(Script().lastImage, 10);
  EXPECT_EQ(events.eventSymbol[1224], SymbolBattle);
  ASSERT_TRUE(AdvanceTo(250));
  SettleAt(4);
  Frame({ButtonDecide});
  EXPECT_EQ(Script().step, 260);
  EXPECT_EQ(battle.battleId, 22);
  int frames = 0;
  // Decide is pressed on every one of these frames, so the count of 56 also shows that presses do
  // not shorten the wait.
  while (!battle.active && frames < 100) {
    Frame({ButtonDecide});
    ++frames;
  }
  EXPECT_EQ(frames, 56);
  EXPECT_EQ(events.running, 0);
  EXPECT_EQ(Script().step, 270);
}

TEST_F(BossSceneTest, TheFlashDrawsAt236OnThePressAndFalls4AFrame) {
  ASSERT_NE(StartOnCell(1224), nullptr);
  ASSERT_TRUE(AdvanceTo(830));
  SettleAt(4);
  const auto press = Frame({ButtonDecide});
  EXPECT_EQ(Script().step, 840);
  EXPECT_TRUE(Has(ArgsOf(press, "SetBlend"), "2,236"));
  const auto next = Frame();
  EXPECT_TRUE(Has(ArgsOf(next, "SetBlend"), "2,232"));
}

TEST_F(BossSceneTest, TheDarknessTakes60FramesDownAnd59BackWithoutAPressCounting) {
  ASSERT_NE(StartOnCell(1224), nullptr);
  ASSERT_TRUE(AdvanceTo(990));
  SettleAt(4);
  Frame({ButtonDecide});
  ASSERT_EQ(Script().step, 1000);
  EXPECT_EQ(system.work[2], 0);  // the first piece stopped and released
  int black = 0;
  int frames = 1;
  while (Script().step != 1010 && frames < 300) {
    const auto calls = Frame({ButtonDecide});
    // Counts the draws in blend mode 1 at full strength: "1,255" counts, "1,254" does not. The
    // prefix is tested first, so stoi never gets another mode's arguments.
    for (const auto& a : ArgsOf(calls, "SetBlend")) black += a.rfind("1,", 0) == 0 && std::stoi(a.substr(2)) >= 255;
    ++frames;
  }
  EXPECT_EQ(Script().step, 1010);
  EXPECT_EQ(frames, 120);  // the press, 59 rising, the turn at 59, 59 falling to 0
  EXPECT_EQ(black, 34);
  Frame();
  EXPECT_EQ(Script().step, 1010);  // waits for a press with the music stopped
  Frame({ButtonDecide});
  EXPECT_EQ(Script().step, 1020);
  EXPECT_NE(system.work[2], 0);
}

TEST_F(BossSceneTest, AJoinNoticeTakesItsPressFromThe116thFrameAndTheEndArmsTheNextScene) {
  party.joined[21] = 0;
  party.joined[22] = 0;
  ASSERT_NE(StartOnCell(1224), nullptr);
  ASSERT_TRUE(AdvanceTo(1110));
  SettleAt(4);
  Frame({ButtonDecide});
  ASSERT_EQ(Script().step, 1120);
  // Presses on frames 1 to 115 must leave the step alone; the one after the loop is the 116th.
  for (int f = 1; f < 116; ++f) {
    Frame({ButtonDecide});
    ASSERT_EQ(Script().step, 1120) << f;
  }
  Frame({ButtonDecide});
  EXPECT_EQ(Script().step, 1130);
  EXPECT_EQ(party.joined[21], 1);
  // The joins come one after the other: when the first notice closes, 22 is still out.
  EXPECT_EQ(party.joined[22], 0);
  ASSERT_GT(PlayToEnd(), 0);
  EXPECT_EQ(party.joined[22], 1);
  EXPECT_EQ(events.eventState[1224], EventDone);
  EXPECT_EQ(events.eventState[1225], EventArmed);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(system.work[i], 0) << i;
}

}  // namespace
}  // namespace floors11_13

namespace floors11_13 {
namespace {

// A fixture derived from another takes over its helpers but does not run its tests again.
class FollowUpTest : public BossSceneTest {
 protected:
  // Plays the scene, winning its battle; the battle's number, 0 when none.
  int PlayNotingBattle() {
    int fought = 0;
    for (int n = 1; n <= 5000 && !ended; ++n) {
      Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      if (battle.active) {
        fought = battle.battleId;
        battle.active = 0;
        events.running = 1;
        system.transitionMode = TransitionNone;
      }
    }
    return fought;
  }
};

TEST_F(FollowUpTest, Scene1225WaitsForFloor14ThenFightsBattle34AndTindriskJoinsWithHerPresets) {
  party.joined[24] = 0;
  events.eventState[1231] = EventOff;
  // The waiting case has to go first: the other one arms 1231, and nothing in the loop sets it
  // back to EventOff.
  for (int arrival : {EventArmed, EventDone}) {
    SCOPED_TRACE(arrival);
    events.eventState[1400] = arrival;
    ASSERT_NE(StartOnCell(1225), nullptr);
    EXPECT_EQ(Script().lastImage, 5);
    Frame();
    EXPECT_EQ(Script().step, arrival == EventDone ? 300 : 1);
    const int fought = PlayNotingBattle();
    ASSERT_EQ(ended, 1);
    EXPECT_EQ(fought, arrival == EventDone ? 34 : 0);
    EXPECT_EQ(events.eventState[1225], arrival == EventDone ? EventDone : EventArmed);
    EXPECT_EQ(events.eventState[1231], arrival == EventDone ? EventArmed : EventOff);
    EXPECT_EQ(modeAtEnd, arrival == EventDone ? ModeTpCheck : 0);
  }
  EXPECT_EQ(party.joined[24], 1);
  const CChara& tindrisk = party.Chara(24);
  EXPECT_EQ(tindrisk.recoveryRate, 24);
  EXPECT_EQ(tindrisk.resist[0], 176);
  EXPECT_EQ(tindrisk.deathResist, 30);
  EXPECT_EQ(tindrisk.maxTp, 18);
  EXPECT_EQ(tindrisk.tp, 18);
}

// Dremmick screams unseen from the right at step 340 and shows there at 350
// with the counter 340 left: still sliding in after an early press, at rest
// after a press at rest.
TEST_F(FollowUpTest, Scene1225ShowsDremmickAtStep350WithTheCounterStep340Left) {
  events.eventState[1400] = EventDone;
  for (int press = 1; press <= 5; ++press) {
    SCOPED_TRACE(press);
    ASSERT_NE(StartOnCell(1225), nullptr);
    Frame();  // the branch
    // Each round is four idle frames and a press, with the step checked after it; ten rounds bound
    // the search.
    for (int guard = 0; Script().step != 340 && guard < 10; ++guard) {
      for (int f = 0; f < 4; ++f) Frame();
      Frame({ButtonDecide});
    }
    ASSERT_EQ(Script().step, 340);
    // With press = 3, two idle frames pass and decide falls on the third frame of step 340.
    for (int f = 1; f < press; ++f) Frame();
    Frame({ButtonDecide});
    ASSERT_EQ(Script().step, 350);
    // The counter stops at 4, so a press on frame 5 carries 4 as well.
    const int carried = std::min(press, 4);
    EXPECT_EQ(Script().frameCounter, carried);
    const std::string dremmick = ",30," + std::to_string(Script().image[4]) + ",1";
    // After a press on frame 1 the next draws are at x 348, 344, 340 and 340; after one on frame 4
    // or 5 only 340 is left to see.
    for (int n = carried + 1; n <= 5; ++n) {
      const int at = std::min(n, 4);
      EXPECT_TRUE(Has(ArgsOf(Frame(), "DrawImage"), std::to_string(356 - 4 * at) + dremmick)) << n;
    }
  }
}

TEST_F(FollowUpTest, Scene1231FightsOnlyFrom1000BattlesOfTheFour) {
  events.eventState[1600] = EventDone;
  party.joined[18] = 1;
  // The first three counts make 900, so the last character gets 99 or 100. The failing sum runs
  // first and must leave the scene armed for the second.
  for (int sum : {999, 1000}) {
    SCOPED_TRACE(sum);
    party.Chara(18).battleCount = 400;
    party.Chara(21).battleCount = 300;
    party.Chara(22).battleCount = 200;
    party.Chara(24).battleCount = sum - 900;
    ASSERT_NE(StartOnCell(1231), nullptr);
    EXPECT_EQ(PlayNotingBattle(), sum >= 1000 ? 35 : 0);
    EXPECT_EQ(events.eventState[1231], sum >= 1000 ? EventDone : EventArmed);
  }
  EXPECT_EQ(party.joined[27], 1);
  EXPECT_EQ(party.Chara(27).maxTp, 12);
}

TEST_F(FollowUpTest, Scene1231WaitsForLirawenAndForFloor16) {
  // Four times 500 is well over the thousand needed, so each case below fails on its one missing
  // condition alone.
  for (int c : {18, 21, 22, 24}) party.Chara(c).battleCount = 500;
  struct Case {
    int arrival, lirawen;
  };
  for (const Case& c : {Case{EventArmed, 1}, Case{EventDone, 0}}) {
    events.eventState[1600] = c.arrival;
    party.joined[18] = c.lirawen;
    ASSERT_NE(StartOnCell(1231), nullptr);
    Frame();
    EXPECT_EQ(Script().step, 1);
    ASSERT_GT(PlayToEnd(), 0);
    EXPECT_EQ(events.eventState[1231], EventArmed);
  }
}

}  // namespace
}  // namespace floors11_13
