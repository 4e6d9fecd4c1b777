// Vardessa's control rods, Drubelle's flowers and the floors' start scenes
// on floors 22-25.
#include <gtest/gtest.h>

#include "../upper_floors/upper_floors_fixture.h"
#include "events/templates_post_game.h"

namespace {

using RodsFlowersTest = UpperFloorTest;

TEST_F(RodsFlowersTest, EachRodCountsTheOthersDoneAndTheFourthTakesTheLongEnding) {
  // Placed in the order 2305, 2109, 2405, 2205: counts 1, 2, 3, 4.
  const int order[] = {2305, 2109, 2405, 2205};
  // All rods are armed before the first is placed, so a rod's count is the number done before it
  // plus itself: the third in the order, 2405, says 3.
  for (int n : script::kRodEvents) events.eventState[n] = EventArmed;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(order[i]);
    // 77 is a stale value that the event must neither add to nor leave behind; the counter is back
    // at 0 at the end.
    system.work[script::kRodCountWork] = 77;
    ASSERT_NE(StartAt(order[i]), nullptr);
    EXPECT_EQ(Script().lastImage, 3);
    std::string texts;
    const std::string steps = PlaySteps(200, false, &texts);
    // The branch is taken after step 40, by the count and not by the rod: whichever comes fourth
    // goes to 100.
    EXPECT_EQ(steps, i == 3 ? "0 10 20 30 40 100 110 120 " : "0 10 20 30 40 300 310 320 ");
    EXPECT_NE(texts.find("これで" + std::to_string(i + 1) + "本目だね。"), std::string::npos);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(events.eventState[order[i]], EventDone);
    EXPECT_EQ(system.work[script::kRodCountWork], 0);
  }
}

TEST_F(RodsFlowersTest, AFlowerIsKeptWithoutAnItemAndHerSecondPageDoesNotSlideAgain) {
  for (int n : {2110, 2207, 2306}) {
    SCOPED_TRACE(n);
    int owned[150];
    // The whole inventory is kept for comparison, so a change to any item shows.
    std::copy(std::begin(party.itemOwned), std::end(party.itemOwned), owned);
    ASSERT_NE(StartAt(n), nullptr);
    EXPECT_EQ(Script().lastImage, 2);
    // Through step 40 with its slide done, then decide.
    while (Script().step != 40) Frame(Script().frameCounter == 4 ? std::initializer_list<int>{ButtonDecide}
                                                               : std::initializer_list<int>{});
    // Four empty frames bring step 40's counter to 4, so the decide that follows is read.
    for (int i = 0; i < 4; ++i) Frame();
    Frame({ButtonDecide});
    EXPECT_EQ(Script().step, 50);
    // A counter still at 4 means the second page stands in place at once.
    EXPECT_EQ(Script().frameCounter, 4);
    const std::string steps = PlaySteps(100);
    EXPECT_EQ(steps, "50 60 70 ");
    EXPECT_EQ(events.eventState[n], EventDone);
    EXPECT_TRUE(std::equal(std::begin(owned), std::end(owned), std::begin(party.itemOwned)));
  }
}

TEST_F(RodsFlowersTest, EachStartSceneRaisesTheDeepestFloorToItsOwnOnly) {
  const struct {
    int eventNo;
    int pages;
    int images;
  } cases[] = {{2200, 7, 5}, {2300, 6, 8}, {2400, 4, 8}, {2500, 12, 8}};
  for (const auto& c : cases) {
    // 21 lies below every scene's floor and must be raised, to 23 by event 2300; 25 is never
    // lowered.
    for (int deepest : {21, 25}) {
      SCOPED_TRACE(c.eventNo);
      party.deepestFloor = deepest;
      ASSERT_NE(StartAt(c.eventNo), nullptr);
      EXPECT_EQ(Script().lastImage, c.images);
      EXPECT_EQ(FramesInStep(0, {ButtonDecide}), 180);
      std::string want = "10 ";
      // The steps run in tens up to 10 * pages, so 4 pages give "10 20 30 40 ".
      for (int p = 2; p <= c.pages; ++p) want += std::to_string(10 * p) + " ";
      EXPECT_EQ(PlaySteps(200), want);
      EXPECT_EQ(ended, 1);
      EXPECT_EQ(events.eventState[c.eventNo], EventDone);
      EXPECT_EQ(party.deepestFloor, std::max(deepest, c.eventNo / 100));
    }
  }
}

}  // namespace
