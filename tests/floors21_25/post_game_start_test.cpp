// Floor 21's start scene: the splash, the banter and what its last confirm
// writes into the states of floors 21-30.
#include <gtest/gtest.h>

#include "../upper_floors/upper_floors_fixture.h"

namespace {

class PostGameStartTest : public UpperFloorTest {
 protected:
  // Every state the finish may touch set to `state`, then the scene played.
  void PlayOver(int state, int deepest) {
    for (int n = 2100; n <= 3099; ++n) events.eventState[n] = state;
    events.eventState[136] = state;
    party.deepestFloor = deepest;
    StartAt(2100);
    steps = PlaySteps(2000);
  }
  std::string steps;
};

TEST_F(PostGameStartTest, SplashHoldsFor180FramesWhateverIsPressed) {
  StartAt(2100);
  EXPECT_EQ(FramesInStep(0, {ButtonDecide}), 180);
  EXPECT_EQ(Script().step, 10);
  EXPECT_EQ(Script().frameCounter, 0);
}

TEST_F(PostGameStartTest, SplashBlendRisesHoldsAndFades) {
  StartAt(2100);
  // The parameter passed on frame c (the counter before it rises).
  std::vector<std::string> blends;
  for (int c = 0; c < 180; ++c) {
    const auto calls = Frame();
    const auto args = ArgsOf(calls, "SetBlend");
    blends.push_back(args.empty() ? "" : args.front());
  }
  EXPECT_EQ(blends[0], "1,0");
  EXPECT_EQ(blends[59], "1,236");
  EXPECT_EQ(blends[60], "1,720");   // held to 255 by the kit
  EXPECT_EQ(blends[119], "1,248");
  EXPECT_EQ(blends[150], "1,0");
  EXPECT_EQ(blends[179], "1,-232");
}

TEST_F(PostGameStartTest, FifteenPagesThenTheFinish) {
  PlayOver(EventDone, 3);
  EXPECT_EQ(steps, "0 10 20 30 40 50 60 70 80 90 100 110 120 130 140 150 ");
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(events.eventState[2100], EventDone);
  EXPECT_EQ(party.deepestFloor, 21);
  EXPECT_EQ(events.running, 0);
  EXPECT_EQ(dungeon.active, 1);
}

// What the finish arms, floor by floor, as runs of event numbers (both
// ends included); every other number from 2105 to 3099 ends off.
struct FinishRun {
  int first, last;
};
constexpr FinishRun kArmedByTheFinish[] = {
    {2105, 2105}, {2110, 2111}, {2112, 2112}, {2114, 2133},                                 // floor 21
    {2200, 2201}, {2203, 2204}, {2206, 2210}, {2212, 2213}, {2215, 2216}, {2221, 2278},  // floor 22
    {2300, 2303}, {2306, 2315}, {2318, 2329},                                             // floor 23
    {2400, 2403}, {2406, 2408}, {2412, 2437},                                             // floor 24
    {2500, 2503}, {2505, 2506}, {2508, 2541},                                             // floor 25
    {2600, 2603}, {2605, 2605}, {2607, 2640},                                             // floor 26
    {2700, 2703}, {2705, 2729},                                                           // floor 27
    {2800, 2866},                                                                         // floor 28
    {2900, 2915}, {2917, 2949},                                                           // floor 29
    {3000, 3002}, {3004, 3012},                                                           // floor 30
};

bool ArmedByTheFinish(int n) {
  for (const FinishRun& run : kArmedByTheFinish) {
    if (n >= run.first && n <= run.last) return true;
  }
  return false;
}

TEST_F(PostGameStartTest, FinishClearsTheAreaAndArmsTheStartSet) {
  // From every state the finish may meet, done and armed alike.
  for (int before : {EventDone, EventArmed}) {
    SCOPED_TRACE(before);
    const int outside[] = {135, 137, 2019, 2099};
    for (int n : outside) events.eventState[n] = before;
    PlayOver(before, 25);
    int armed = 0;
    for (int n = 2105; n <= 3099; ++n) {
      const int want = ArmedByTheFinish(n) ? EventArmed : EventOff;
      EXPECT_EQ(events.eventState[n], want) << n;
      armed += want == EventArmed;
    }
    EXPECT_EQ(armed, 390);
    EXPECT_EQ(events.eventState[136], EventArmed);
    EXPECT_EQ(events.eventState[2100], EventDone);
    EXPECT_EQ(party.deepestFloor, 25);
    // Left alone: 2101-2104, and the numbers below 2100 other than 136.
    for (int n = 2101; n <= 2104; ++n) EXPECT_EQ(events.eventState[n], before) << n;
    for (int n : outside) EXPECT_EQ(events.eventState[n], before) << n;
  }
}

TEST_F(PostGameStartTest, NamedStatesOfTheFinish) {
  PlayOver(EventDone, 3);
  struct {
    int eventNo;
    int state;
  } const cases[] = {
      {2209, EventArmed}, {2217, EventOff}, {3013, EventOff}, {3099, EventOff}, {2316, EventOff},
      {2317, EventOff},   {2106, EventOff}, {2109, EventOff}, {2113, EventOff},  {2105, EventArmed},
      {2112, EventArmed}, {2133, EventArmed}, {2541, EventArmed}, {3012, EventArmed}, {3003, EventOff},
  };
  for (const auto& c : cases) EXPECT_EQ(events.eventState[c.eventNo], c.state) << c.eventNo;
}

}  // namespace
