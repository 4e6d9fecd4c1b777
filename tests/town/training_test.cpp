// The training facility: costs, the two refusals and what a training adds.
#include "facility_fixture.h"

namespace {

// Drives the training facility frame by frame and checks what a decide on a skill pays, changes,
// draws and sounds. Choose reaches the skill list through the real grid and then places the skill
// cursor directly; a test next sets the skill's level and the party's shared points, presses
// decide and reads the outcome from trainState. A paid training stays on the skill list, while a
// refusal moves to a notice state. The last two tests stay on the grid.
class TrainingTest : public FacilityTest {
 protected:
  // Character k chosen, the cursor on skill s.
  CChara& Choose(int k, int skill) {
    CChara& c = Join(k, 1, 0);
    town.facility = FacilityTraining;
    // A page has eight boxes, so character 9 is box 1 of page 1.
    town.trainPage = k / 8;
    town.trainCursor = k % 8;
    Frame({ButtonDecide});
    EXPECT_EQ(town.trainState, CTown::TrainSkill);
    town.skillCursor = skill;
    return c;
  }
};

TEST_F(TrainingTest, TrainingPaysTheCostShownAndRaisesTheSkill) {
  // Character 0's SP skill costs 100 %: 2, 7, 15 for levels 1, 2, 3.
  CChara& c = Choose(0, 1);
  c.skillLevel[1] = 2;
  party.skillPts = 20;
  const int sp = c.bonusSp;
  EXPECT_TRUE(Drew(Frame(), "400,25,消費SkillPts.　7"));
  EXPECT_EQ(Sounds(Frame({ButtonDecide})), std::vector<int>{kSkillUp});
  // Level 2 costs 7, so 20 points leave 13; the next frame shows 15, the cost of level 3.
  EXPECT_EQ(party.skillPts, 13);
  EXPECT_EQ(c.skillLevel[1], 3);
  EXPECT_EQ(c.bonusSp, sp + 1);
  EXPECT_EQ(town.trainState, CTown::TrainSkill);
  EXPECT_TRUE(Drew(Frame(), "400,25,消費SkillPts.　15"));
}

// The maximum rises from 5 to 6 and the current TP goes from 0 straight to 6, not merely up by
// one.
TEST_F(TrainingTest, TrainingTpFillsTheNewMaximum) {
  CChara& c = Choose(0, 2);
  c.skillLevel[2] = 1;
  c.maxTp = 5;
  c.tp = 0;
  party.skillPts = 1000;
  const int tp = c.maxTp;
  Frame({ButtonDecide});
  EXPECT_EQ(c.maxTp, tp + 1);
  EXPECT_EQ(c.tp, tp + 1);
}

TEST_F(TrainingTest, TooFewPointsRefusesWithTheErrorSoundAndPaysNothing) {
  // Character 0's HP skill costs 120 %: level 2 costs trunc(7 × 1.2) = 8.
  CChara& c = Choose(0, 0);
  c.skillLevel[0] = 2;
  // Seven points would cover the base cost of 7 but not the 8 this skill asks, so the refusal
  // depends on the 120 % rate being applied.
  party.skillPts = 7;
  EXPECT_EQ(Sounds(Frame({ButtonDecide})), std::vector<int>{kError});
  EXPECT_EQ(town.trainState, CTown::TrainTooPoor);
  EXPECT_EQ(party.skillPts, 7);
  EXPECT_EQ(c.skillLevel[0], 2);
  EXPECT_TRUE(Drew(Frame(), "88,370,…ポイントが足りないんだけど。"));
}

TEST_F(TrainingTest, ASkillAtLevelZeroCannotBeTrainedAndSaysSoSilently) {
  const struct {
    int chara;
    const char* firstLine;
  } kCases[] = {
      {0, "88,370,あら、どうやらCalvessaは"},
      {4, "88,370,あら。ごめんなさい、"},  // the keeper herself
  };
  for (const auto& t : kCases) {
    CChara& c = Choose(t.chara, 5);
    c.skillLevel[5] = 0;
    party.skillPts = 1000;
    EXPECT_TRUE(Drew(Frame(), "400,25,消費SkillPts.　--")) << t.chara;
    EXPECT_TRUE(Sounds(Frame({ButtonDecide})).empty()) << t.chara;
    EXPECT_EQ(town.trainState, CTown::TrainCannot) << t.chara;
    EXPECT_EQ(party.skillPts, 1000) << t.chara;
    EXPECT_TRUE(Drew(Frame(), t.firstLine)) << t.chara;
    // The notice lasts 60 frames in all.
    for (int f = 2; f < 60; ++f) Frame();
    // The frame that drew the line and the 58 of the loop make 59; the next one is the 60th and
    // ends the notice.
    EXPECT_EQ(town.trainState, CTown::TrainCannot) << t.chara;
    Frame();
    EXPECT_EQ(town.trainState, CTown::TrainSkill) << t.chara;
    // Choose presses decide on the grid, so the next case needs the facility back in that state.
    town.trainState = CTown::TrainChoose;
  }
}

TEST_F(TrainingTest, DecideOrCancelEndsTheNoticeEarly) {
  CChara& c = Choose(0, 5);
  c.skillLevel[5] = 0;
  Frame({ButtonDecide});
  Frame({ButtonCancel});
  EXPECT_EQ(town.trainState, CTown::TrainSkill);
  EXPECT_EQ(town.trainFrame, 0);
}

TEST_F(TrainingTest, AnEmptyBoxIsNotChosen) {
  town.facility = FacilityTraining;
  town.trainCursor = 3;  // character 3 has not joined
  EXPECT_TRUE(Sounds(Frame({ButtonDecide})).empty());
  EXPECT_EQ(town.trainState, CTown::TrainChoose);
}

// The grid is two columns by four rows. Right from box 1 of page 0 leads to box 0 of page 1, and
// Left goes back the same way; the ends, page 0 and page 4, hold the cursor still. Up and Down
// move by 2 and never turn the page: 5 goes to 7, while 6 stays.
TEST_F(TrainingTest, TheGridTurnsPagesAtItsSides) {
  town.facility = FacilityTraining;
  const struct {
    int button, cursor, page, toCursor, toPage;
  } kCases[] = {
      {ButtonRight, 0, 0, 1, 0}, {ButtonRight, 1, 0, 0, 1}, {ButtonRight, 7, 4, 7, 4},
      {ButtonLeft, 0, 1, 1, 0},  {ButtonLeft, 0, 0, 0, 0},  {ButtonUp, 1, 2, 1, 2},
      {ButtonUp, 3, 2, 1, 2},    {ButtonDown, 6, 0, 6, 0},  {ButtonDown, 5, 0, 7, 0},
  };
  for (const auto& t : kCases) {
    town.trainCursor = t.cursor;
    town.trainPage = t.page;
    const auto calls = Frame({t.button});
    EXPECT_EQ(town.trainCursor, t.toCursor) << t.button << " " << t.cursor << " " << t.page;
    EXPECT_EQ(town.trainPage, t.toPage) << t.button << " " << t.cursor << " " << t.page;
    // Up and Down only sound when they move; Right and Left always do.
    const bool moved = t.toCursor != t.cursor || t.toPage != t.page;
    const bool sounds = moved || t.button == ButtonRight || t.button == ButtonLeft;
    EXPECT_EQ(Sounds(calls).size(), sounds ? 1u : 0u) << t.button << " " << t.cursor;
  }
}

}  // namespace
