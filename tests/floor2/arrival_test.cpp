// Floor 2's arrival with its title card, the circle reworked into a relay
// point, the relay and its twin on one cell, the stairs and the chests.
#include "floor2_fixture.h"

namespace {

TEST_F(Floor2Test, TheTitleCardRuns180FramesDeafToDecideThenTheTalkRaisesTheDeepestFloor) {
  // 1 and 5 lie on either side of floor 2: the first must be raised to 2, the second must stay 5.
  for (int deepest : {1, 5}) {
    Play2([&] {
      party().deepestFloor = deepest;
      ev().eventState[200] = EventArmed;
      dungeon().cellChecked = 1;  // as the trigger leaves it
      Start(200);
      const int a = script().image[4];
      const int b = script().image[5];
      for (int c = 0; c < 180; ++c) {
        const auto calls = RecordFrame(true);
        ASSERT_EQ(script().step, c < 179 ? 0 : 1) << c;  // decide pressed on every frame
        // Picture a slides in from x = -120 and b from 180, both reaching 0 at c = 60, while the
        // alpha climbs from 0 to 236. From there 1200 - 8 * c starts at 720, drops below 255 at c
        // = 119, reaches 0 at c = 150 and ends at -232. The raw argument is compared, so values
        // outside 0 to 255 are expected.
        const int x = c < 60 ? 2 * c - 120 : 0;
        const int bx = c < 60 ? 180 - 3 * c : 0;
        const int alpha = c < 60 ? 4 * c : 1200 - 8 * c;
        EXPECT_TRUE(Has(calls, Picture(x, 0, a, 1))) << c;
        EXPECT_TRUE(Has(calls, Picture(bx, 218, b, 1))) << c;
        EXPECT_EQ(BlendsBefore(calls, "1", Picture(x, 0, a, 1)), std::vector<int>{alpha}) << c;
      }
      EXPECT_EQ(script().step, 1);
      EXPECT_EQ(script().frameCounter, 0);
      Decide();  // the first page takes decide on its first frame
      EXPECT_EQ(script().step, 2);
      ASSERT_EQ(RunToEnd(), 1);
      EXPECT_EQ(ev().eventState[200], EventDone);
      EXPECT_EQ(party().deepestFloor, deepest < 2 ? 2 : deepest);
      EXPECT_EQ(dungeon().cellChecked, 1);
      Delete();
    });
  }
}

TEST_F(Floor2Test, TheCircleSceneHandsTheCellToTheRelayPointThenTheTwin) {
  Play2([&] {
    for (int n : {202, 203, 204}) ev().eventState[n] = EventArmed;
    Start(202);
    AdvanceTo(3);
    Idle(6);
    Decide();
    EXPECT_EQ(script().step, 4);
    EXPECT_EQ(script().frameCounter, 4);  // kept: the portraits stand still
    Decide();
    EXPECT_EQ(script().frameCounter, 0);
    // 202 is still armed when its half-played script is dropped, so the visit below starts the
    // scene from the beginning.
    Delete();

    EXPECT_EQ(Visit(38, 17), "CEvent202");
    EXPECT_EQ(ev().eventState[202], EventDone);
    // The cell is looked up again at once: the relay point follows.
    EXPECT_EQ(dungeon().cellChecked, 0);
    RunFrame(*s_);
    ASSERT_EQ(ev().running, 1);
    EXPECT_EQ(ScriptName(*ev().currentEvent), "row 203");
    for (int i = 0; i < 200 && ev().running; ++i) {
      kit::test::SetInput(i % 2 ? kDecide : 0);
      RunFrame(*s_);
    }
    EXPECT_EQ(ev().eventState[203], EventDone);
    EXPECT_EQ(ev().eventState[204], EventArmed);
    EXPECT_EQ(Visit(38, 17), "row 204");
    // 204 stays armed after it has played, unlike 202 and 203, so the cell keeps it for later
    // visits.
    EXPECT_EQ(ev().eventState[204], EventArmed);
  });
}

TEST_F(Floor2Test, TheStairsLeadToTheirCellsAndWriteFloorTwosAutomap) {
  struct {
    int eventNo, x, y, floor, dx, dy, checked;
  } const cases[] = {{201, 39, 16, 1, 40, 18, 1}, {222, 12, 19, 3, 24, 2, 0}};
  for (const auto& c : cases) {
    Play2([&] {
      ev().eventState[c.eventNo] = EventArmed;
      dungeon().SetPosition(2, c.x, c.y);
      dungeon().cellChecked = 1;
      // One marked cell makes the saved map recognisable: row 5, column 7 must turn up at byte 5 *
      // 50 + 7 = 257 of the file.
      dungeon().observMap[5][7] = kExplored;
      Start(c.eventNo);
      Decide();
      // After these 36 frames the party must already stand on the other floor and the map be
      // written, while the script still has up to 40 frames to run.
      for (int i = 0; i < 36; ++i) Idle(1);
      EXPECT_EQ(dungeon().floor, c.floor);
      EXPECT_EQ(dungeon().x, c.dx);
      EXPECT_EQ(dungeon().y, c.dy);
      EXPECT_EQ(dungeon().cellChecked, c.checked);
      std::FILE* f = std::fopen("save/data/DT02.kzd", "rb");
      ASSERT_NE(f, nullptr);
      // The buffer is larger than the 2500 bytes expected, so a file that is too long also shows
      // in the count.
      unsigned char bytes[2600];
      const size_t n = std::fread(bytes, 1, sizeof bytes, f);
      std::fclose(f);
      EXPECT_EQ(n, 2500u);
      EXPECT_EQ(bytes[5 * 50 + 7], kExplored);
      EXPECT_EQ(Idle(40), 1);
      EXPECT_EQ(ev().eventState[c.eventNo], EventArmed);
      Delete();
    });
  }
}

TEST_F(Floor2Test, TheChestsPayTheirItemsAndPointsFromTheirHeights) {
  struct {
    int eventNo, item, points, y;
  } const cases[] = {{216, 38, 0, 35}, {217, 37, 0, 75}, {218, -1, 600, 75}, {219, 55, 0, 75}};
  // An item of -1 marks the chest that pays points instead; y is the height at which the picture
  // is drawn.
  for (const auto& c : cases) {
    Play2([&] {
      ev().eventState[c.eventNo] = EventArmed;
      // Starting from 100 shows that the points are added and do not replace the old value: 100 +
      // 600 = 700.
      party().skillPts = 100;
      Start(c.eventNo);
      AdvanceTo(2);
      EXPECT_TRUE(Has(RecordFrame(false), Picture(220, c.y, script().image[3], 1))) << c.eventNo;
      AdvanceTo(11);
      Idle(10);
      if (c.item < 0) {
        EXPECT_TRUE(Has(RecordFrame(false), "DrawTextFormat\t182,162,16777215,\"SkillPts.600獲得！\""));
      }
      Decide();
      EXPECT_EQ(ev().eventState[c.eventNo], EventDone);
      if (c.item >= 0) {
        EXPECT_EQ(party().itemOwned[c.item], 1);
        EXPECT_EQ(party().itemSeen[c.item], 1);
      } else {
        EXPECT_EQ(party().skillPts, 700);
      }
      Delete();
    });
  }
}

}  // namespace
