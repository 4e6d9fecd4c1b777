// Floor 14's story scripts: the chase 1407-1410 with its flash, its fights
// and Jorrith's join, and Torvish's two visits 1411 and 1412.
#include <string>
#include <typeinfo>
#include <vector>

#include "../events/cell_script_fixture.h"
#include "events/floor14/events.h"
#include "party/party.h"

namespace {

// Plays the scenes a frame at a time. A test sets the event states the scene depends on, starts it
// on its cell, lets Play turn the pages and win or lose the battles, and then reads the event
// states, the joins and the mode at the end.
class Floor14Story : public CellScriptTest {
 protected:
  // Decide every second frame; the battles' numbers in the order they were
  // fought, each won at once unless it is the `loseAt`-th (counted from 1),
  // which the battle's defeat ends by deleting the script.
  std::vector<int> Play(int eventNo, int loseAt = 0) {
    std::vector<int> fought;
    // A test may play several scenes in a row; an ended left at 1 by the one before would stop the
    // loop before its first frame.
    ended = 0;
    bool lost = false;
    // The bound turns a stalled scene into a failed expectation below in place of an endless loop.
    // n starts at 1, so the first frame presses decide.
    for (int n = 1; n <= 20000 && !ended && events.currentEvent != nullptr; ++n) {
      Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      if (!battle.active) continue;
      fought.push_back(battle.battleId);
      // The battle is recorded before this check, so a lost one is in the result too. With loseAt
      // 0 nothing matches, since the size is at least 1 here.
      if (static_cast<int>(fought.size()) == loseAt) {
        // Only the script is dropped; its event state stays as it was, which the tests of a defeat
        // rely on. The battle and the transition are cleared by hand so that the scene can be
        // started again.
        events.currentEvent.reset();
        battle.active = 0;
        system.transitionMode = TransitionNone;
        lost = true;
        break;
      }
      WinBattle();
    }
    // The scene came to its end, or to the defeat that deletes it: it did
    // not stall on a page decide cannot turn.
    EXPECT_TRUE(ended == 1 || lost) << "event " << eventNo << " still at step "
                                    << (events.currentEvent ? events.currentEvent->step : -1);
    return fought;
  }
  // Expects the character to have joined with full tp: the current value is checked against the
  // same figure as the maximum.
  void ExpectPresets(int chara, int recovery, std::vector<int> resist, int tp) {
    const CChara& c = *party.chara[chara];
    EXPECT_EQ(party.joined[chara], 1);
    EXPECT_EQ(c.recoveryRate, recovery);
    EXPECT_EQ(std::vector<int>(std::begin(c.resist), std::end(c.resist)), resist);
    EXPECT_EQ(c.maxTp, tp);
    EXPECT_EQ(c.tp, tp);
  }
};

TEST_F(Floor14Story, TheMeetingOfKwellithAndWembricFadesToBlackAndBackInSixtyFramesEach) {
  system.work[0] = 0;
  ASSERT_NE(StartOnCell(1403), nullptr);
  EXPECT_EQ(Script().lastImage, 6);
  Frame({ButtonDecide});
  Frame({});
  Frame({ButtonDecide});
  ASSERT_EQ(Script().step, 20);
  // The level rises by one a frame and the blend value is six times the level, so frame 1 gives 6
  // and frame 60 gives 360. Decide is held throughout and must not shorten the fade.
  for (int f = 1; f <= 60; ++f) {
    const auto calls = Frame({ButtonDecide});
    ASSERT_EQ(system.work[0], f);
    ASSERT_TRUE(Has(ArgsOf(calls, "SetBlend"), "1," + std::to_string(6 * f))) << f;
  }
  EXPECT_EQ(Script().step, 21);
  // Starts at 59 because the first frame of step 21 already takes one off the 60; sixty frames
  // later the level is 0 and step 30 begins.
  for (int f = 59; f >= 0; --f) {
    Frame({ButtonDecide});
    ASSERT_EQ(system.work[0], f);
  }
  EXPECT_EQ(Script().step, 30);
  EXPECT_EQ(Script().frameCounter, 0);
  // Play carries on with the scene already under way. An empty list means that it holds no battle.
  EXPECT_TRUE(Play(1403).empty());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(modeAtEnd, ModeIdle);
  EXPECT_EQ(events.eventState[1403], EventDone);
  EXPECT_EQ(system.work[0], 0);
}

TEST_F(Floor14Story, SelvindeFightsBattle29JoinsAndOpensTheChase) {
  // Set off first, so that finding it armed afterwards can only come from this scene.
  events.eventState[1407] = EventOff;
  ASSERT_NE(StartOnCell(1406), nullptr);
  EXPECT_EQ(Script().lastImage, 4);
  const int joinExp = party.JoinExp();
  EXPECT_EQ(Play(1406), std::vector<int>{29});
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(modeAtEnd, ModeTpCheck);
  EXPECT_EQ(events.eventState[1406], EventDone);
  EXPECT_EQ(events.eventState[1407], EventArmed);
  EXPECT_EQ(party.chara[29]->exp, joinExp);
  ExpectPresets(29, 12, {73, 168, 75, 151, 99, 234}, 8);
  EXPECT_EQ(party.chara[29]->deathResist, 50);
}

TEST_F(Floor14Story, ALostFightWithSelvindeLeavesTheChaseClosed) {
  events.eventState[1407] = EventOff;
  ASSERT_NE(StartOnCell(1406), nullptr);
  EXPECT_EQ(Play(1406, 1), std::vector<int>{29});
  EXPECT_EQ(events.eventState[1406], EventArmed);
  EXPECT_EQ(events.eventState[1407], EventOff);
  EXPECT_EQ(party.joined[29], 0);
}

TEST_F(Floor14Story, TheFirstChaseSceneWhitensAtOnceFadesForSixtyFramesAndArmsTheNext) {
  system.work[1] = 0;
  events.eventState[1408] = EventOff;
  ASSERT_NE(StartOnCell(1407), nullptr);
  EXPECT_EQ(Script().lastImage, 4);
  // The step is checked again after the frame, because the frame that enters step 90 has already
  // raised the level from 0 to 60.
  for (int n = 0; n < 200 && Script().step < 90; ++n) {
    Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    if (Script().step < 90) {
      ASSERT_EQ(system.work[1], 0);
    }
  }
  ASSERT_EQ(Script().step, 90);
  EXPECT_EQ(system.work[1], 60);
  int frames = 0;
  // Counts down from full white: the first frame expects 6 * 59 = 354 and the sixtieth expects 0.
  while (Script().step == 90) {
    const auto calls = Frame({ButtonDecide});
    ++frames;
    ASSERT_TRUE(Has(ArgsOf(calls, "SetBlend"), "2," + std::to_string(6 * (60 - frames)))) << frames;
  }
  EXPECT_EQ(frames, 60);
  EXPECT_EQ(Script().step, 100);
  // The fade alone does not arm the next event; that comes with the rest of the scene, played
  // below.
  EXPECT_EQ(events.eventState[1408], EventOff);
  Play(1407);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(system.work[1], 0);
  EXPECT_EQ(events.eventState[1407], EventDone);
  EXPECT_EQ(events.eventState[1408], EventArmed);
}

TEST_F(Floor14Story, EachFollowerFightArmsTheNextChaseEvent) {
  // 1408 has to arm 1409, and 1409 has to arm 1410.
  for (int n : {1408, 1409}) {
    SCOPED_TRACE(n);
    events.eventState[n + 1] = EventOff;
    ASSERT_NE(StartOnCell(n), nullptr);
    EXPECT_EQ(Play(n), std::vector<int>{30});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(modeAtEnd, ModeTpCheck);
    EXPECT_EQ(events.eventState[n], EventDone);
    EXPECT_EQ(events.eventState[n + 1], EventArmed);
  }
}

TEST_F(Floor14Story, ARunOfTheLastChaseLostAtItsFourthFightStaysArmedAndRestartsFromTheFirst) {
  ASSERT_NE(StartOnCell(1410), nullptr);
  // The fourth battle is lost, so it is the last in the list. The second run must begin again with
  // both battles 30 and not with the one that was lost.
  EXPECT_EQ(Play(1410, 4), (std::vector<int>{30, 30, 31, 31}));
  EXPECT_EQ(events.eventState[1410], EventArmed);
  EXPECT_EQ(party.joined[26], 0);
  ASSERT_NE(StartOnCell(1410), nullptr);
  EXPECT_EQ(Script().step, 0);
  const int joinExp = party.JoinExp();
  EXPECT_EQ(Play(1410), (std::vector<int>{30, 30, 31, 31, 32, 33}));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(modeAtEnd, ModeTpCheck);
  EXPECT_EQ(events.eventState[1410], EventDone);
  EXPECT_EQ(party.chara[26]->exp, joinExp);
  ExpectPresets(26, 16, {180, 52, 102, 60, 99, 160}, 15);
}

// Jorrith's join notice lies over Ismerda's last word held still, with
// Ismerda (character 20) dimmed on the left and Jorrith (26) bright on the
// right, the balloon unmirrored at (168, 200) and the lines at x 208.
TEST_F(Floor14Story, JorrithsJoinNoticeDimsIsmerdaAndShowsJorrithBright) {
  ASSERT_NE(StartOnCell(1410), nullptr);
  // Stops as soon as step 490 is reached, so the frame taken below is the first to draw the
  // notice.
  for (int n = 1; n <= 20000 && Script().step != 490; ++n) {
    Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    WinBattle();
  }
  ASSERT_EQ(Script().step, 490);
  const int ismerda = Script().image[6];
  const int jorrith = Script().image[4];
  const auto calls = Frame();
  // Each portrait (the pictures at y 30) with the brightness set last before it.
  std::string brightness = "255,255,255";
  std::vector<std::string> portraits;
  for (const TraceCall& c : calls) {
    if (c.op == "SetBrightness") brightness = c.args;
    // Both searches give the same place only if the first comma begins ",30,", that is, if the
    // second argument, y, is 30. For "356,30,7,1" both give 3.
    if (c.op == "DrawImage" && c.args.find(",30,") == c.args.find(',')) portraits.push_back(c.args + " at " + brightness);
  }
  EXPECT_EQ(portraits, (std::vector<std::string>{"0,30," + std::to_string(ismerda) + ",1 at 170,170,170",
                                                 "356,30," + std::to_string(jorrith) + ",1 at 255,255,255"}));
  EXPECT_TRUE(Has(ArgsOf(calls, "DrawImage"), "168,200," + std::to_string(system.balloon) + ",1"));
  EXPECT_TRUE(ArgsOf(calls, "DrawImageMirrored").empty());
  EXPECT_TRUE(Has(ArgsOf(calls, "DrawTextFormat"), "208,230,16777215,\"猫が一匹増えたか。\""));
  EXPECT_TRUE(Has(ArgsOf(calls, "DrawTextFormat"), "188,182,16777215,\"おJorrithが仲間に加わった！\""));
  EXPECT_EQ(Script().step, 490);
  Frame({ButtonDecide});  // the notice counts from its first frame
  EXPECT_EQ(ended, 1);
  ExpectPresets(26, 16, {180, 52, 102, 60, 99, 160}, 15);
}

TEST_F(Floor14Story, TorvishsFirstVisitArmsTheSecondWhichStartsOnlyOnTheNextStepOntoTheCell) {
  events.eventState[1412] = EventOff;
  ASSERT_NE(StartOnCell(1411), nullptr);
  Play(1411);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(events.eventState[1411], EventDone);
  EXPECT_EQ(events.eventState[1412], EventArmed);
  // Both visits share one cell, so the second could start at once if the dungeon looked the cell
  // up again without a step.
  EXPECT_EQ(CellOf(1412), CellOf(1411));
  // The dungeon, idle again on the cell it has looked up, starts nothing.
  dungeon.active = 1;
  dungeon.mode = ModeIdle;
  system.transitionMode = TransitionNone;
  for (int n = 0; n < 30; ++n) dungeon.Run();
  EXPECT_EQ(events.running, 0);
  EXPECT_EQ(events.currentEvent, nullptr);
  // A step off the cell and back onto it: the dungeon's trigger starts 1412.
  const Cell cell = CellOf(1411);
  // One frame with the button and eleven without carry the party one cell. The encounter gauge is
  // emptied before each step so that it does not build up over the walk.
  const auto step = [&](int button) {
    dungeon.encounterGauge = 0.0f;
    DungeonTest::Frame({button});
    for (int n = 0; n < 11; ++n) DungeonTest::Frame({});
  };
  step(ButtonLeft);
  EXPECT_EQ(Cell(dungeon.x, dungeon.y), Cell(cell.first - 1, cell.second));
  EXPECT_EQ(events.running, 0);
  step(ButtonRight);
  EXPECT_EQ(Cell(dungeon.x, dungeon.y), cell);
  EXPECT_EQ(events.running, 1);
  ASSERT_NE(events.currentEvent, nullptr);
  EXPECT_EQ(typeid(*events.currentEvent), typeid(CEvent1412));
}

TEST_F(Floor14Story, WithFiveShardsTorvishAsksAndWaitsWithAllSixSheJoins) {
  constexpr int kShards[] = {324, 618, 774, 917, 1122, 1230};
  for (int missing : kShards) {
    SCOPED_TRACE(missing);
    // Sets all six states each round, which also restores the shard that was missing in the round
    // before.
    for (int n : kShards) events.eventState[n] = n == missing ? EventArmed : EventDone;
    ASSERT_NE(StartOnCell(1412), nullptr);
    // The first frame only looks: no balloon yet.
    EXPECT_FALSE(Has(ArgsOf(Frame({ButtonDecide}), "DrawImageMirrored"), ""));
    EXPECT_EQ(Script().step, 10);
    Play(1412);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(events.eventState[1412], EventArmed);
    EXPECT_EQ(party.joined[28], 0);
  }
  for (int n : kShards) events.eventState[n] = EventDone;
  ASSERT_NE(StartOnCell(1412), nullptr);
  Frame();
  // With all shards found the first frame branches to step 300, where one missing shard led to
  // step 10.
  EXPECT_EQ(Script().step, 300);
  const int joinExp = party.JoinExp();
  // The notice waits 120 frames before decide counts.
  while (Script().step < 600) Frame(Script().frameCounter % 2 ? std::initializer_list<int>{} : std::initializer_list<int>{ButtonDecide});
  // Decide is pressed on every second frame from the first one on, so a notice that took it early
  // would end with waited below 120.
  int waited = 0;
  while (!ended) {
    Frame(waited % 2 ? std::initializer_list<int>{} : std::initializer_list<int>{ButtonDecide});
    ++waited;
  }
  EXPECT_GE(waited, 120);
  EXPECT_EQ(events.eventState[1412], EventDone);
  EXPECT_EQ(party.chara[28]->exp, joinExp);
  ExpectPresets(28, 14, {69, 165, 159, 162, 160, 60}, 16);
}

}  // namespace
