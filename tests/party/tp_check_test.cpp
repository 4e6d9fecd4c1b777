// The TP check's frames over the formation alone, as the dungeon and the camp
// menu both run them.
#include "dungeon/tp_check.h"

#include "party_fixture.h"

namespace {

// Passed as the slide length to every step; the tests count frames against it.
constexpr int kSlide = 8;

// Begins with an empty formation and TP 5 for everyone, so a member falls only when a test sets
// zero.
class TpCheckTest : public PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    for (int& f : party().formation) f = kEmptySlot;
    for (int k = 0; k < kCharaCount; ++k) chara(k).tp = 5;
  }
  TpCheckOutcome Step(bool decide = false) {
    return StepTpCheck(party(), slot, stage, frame, decide, kSlide);
  }
  // StepTpCheck advances these in place, so they carry the check from one frame to the next.
  int slot = 0, stage = 0, frame = 0;
};

TEST_F(TpCheckTest, ScansOneSlotAFrameAndEndsWithTheFrontStanding) {
  party().formation[0] = 3;
  for (int i = 0; i < kPartySlots - 1; ++i) {
    EXPECT_EQ(Step(), TpCheckGoesOn);
    EXPECT_EQ(slot, i + 1);
  }
  EXPECT_EQ(Step(), TpCheckFrontStands);
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(stage, 0);
  EXPECT_EQ(party().formation[0], 3);
}

TEST_F(TpCheckTest, AReserveMemberAtZeroLeavesAfterDecideAndTheSlideOut) {
  party().formation[0] = 3;
  party().formation[5] = 7;
  chara(7).tp = 0;
  // Slots 0-4 pass in five steps, leaving slot 5 for the next one.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(Step(), TpCheckGoesOn);  // found, with its first slide frame
  EXPECT_EQ(stage, 1);
  EXPECT_EQ(frame, 1);
  // Ten steps exceed the slide's length: frame stops at 8 and stage 1 holds until decide.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(frame, kSlide);
  Step(true);
  EXPECT_EQ(stage, 2);
  EXPECT_EQ(frame, kSlide);
  for (int i = 0; i < kSlide; ++i) Step();
  EXPECT_EQ(party().formation[5], kEmptySlot);
  EXPECT_EQ(stage, 0);
  EXPECT_EQ(slot, 6);
}

TEST_F(TpCheckTest, AnEmptyFrontWaitsOnItsNoticeAndThenGoesHome) {
  party().formation[6] = 2;  // a reserve member does not keep the party out
  for (int i = 0; i < kPartySlots - 1; ++i) Step();
  EXPECT_EQ(Step(), TpCheckGoesOn);
  EXPECT_EQ(stage, 3);
  EXPECT_EQ(slot, 0);
  // Decide is held from the first frame but counts only on the eighth step; the seven before it go
  // on.
  for (int i = 0; i < kSlide; ++i) EXPECT_EQ(Step(true), i + 1 < kSlide ? TpCheckGoesOn : TpCheckGoesHome);
  EXPECT_EQ(Step(), TpCheckGoesOn);
  EXPECT_EQ(Step(true), TpCheckGoesHome);
}

}  // namespace
