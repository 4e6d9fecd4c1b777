// The frogs of floors 7-8 with Pendrask's words at each, the post-game seal
// of floor 9, and Braskelle's butterfly quest on floor 10.
#include <string>

#include "upper_floors_fixture.h"
#include "dungeon/dungeon.h"
#include "events/templates.h"
#include "party/party.h"
#include "shell/system.h"

namespace late_events_test {

using script::kFrogItem;
using script::kWanderingSet;

// The last four, 772, 815, 916 and 1020, are the ones members_test.cpp fights singly on floors
// 7-10.
constexpr int kButterflies[] = {133, 227, 322, 426, 522, 614, 772, 815, 916, 1020};

class LateEventsTest : public UpperFloorTest {
 protected:
  // Decide on every second frame, battles won at once; the steps passed and
  // every text drawn.
  std::string Play(std::string* texts = nullptr, int limit = 5000) { return PlaySteps(limit, true, texts); }
  // Looks for one recorded call as text, position and colour figure included: line L at 128,230 is
  // sought as 128,230,16777215,"L". The closing quote makes the match run to the end of the line,
  // so a longer line that merely begins the same way is not accepted.
  static bool Drawn(const std::string& texts, int x, int y, const std::string& line) {
    return texts.find(std::to_string(x) + "," + std::to_string(y) + ",16777215,\"" + line + "\"") !=
           std::string::npos;
  }
};

// Pendrask's line at step 170 in each member's words, and 809's second line
// at step 290.
TEST_F(LateEventsTest, TheSeventhFrogOfFloorsSevenAndEightBringsPendraskInItsOwnWords) {
  const struct {
    int eventNo;
    const char* line170;
    const char* line290b;  // null: one line
  } kCases[] = {
      {762, "そんなわけないでしょう！", nullptr},
      {807, "溶けるから平気ですって！？", nullptr},
      {808, "そのうち溶ける！？", nullptr},
      {809, "溶ければ元通りですって？", "知らなくて当然よ。"},
  };
  const std::string frogSteps = "0 10 20 30 40 50 60 ";
  const std::string recruitSteps =
      "100 110 120 130 140 150 160 170 180 190 200 210 220 230 240 250 260 270 280 290 300 310 320 ";
  for (const auto& c : kCases) {
    // With the whole set marked done no other frog is outstanding, which is what opens the recruit
    // steps after step 60. The next test arms the set instead and ends there.
    for (int n : kWanderingSet) events.eventState[n] = EventDone;
    // The case before left 17 in the party, so the flag is cleared for the join below to prove
    // anything; lastBattle gets -1 for the same reason.
    party.joined[17] = 0;
    lastBattle = -1;
    const int owned = party.itemOwned[kFrogItem];
    ASSERT_NE(StartAt(c.eventNo), nullptr) << c.eventNo;
    EXPECT_EQ(Script().lastImage, 4);
    std::string texts;
    // The two lists join without a gap in the run: step 60 is followed directly by 100, with no
    // restart of the event.
    EXPECT_EQ(Play(&texts), frogSteps + recruitSteps) << c.eventNo;
    EXPECT_EQ(events.eventState[c.eventNo], EventDone);
    EXPECT_EQ(party.itemOwned[kFrogItem], owned + 1);
    EXPECT_EQ(lastBattle, 18);
    EXPECT_EQ(party.joined[17], 1);
    EXPECT_TRUE(Drawn(texts, 128, 230, c.line170)) << c.eventNo;
    // A null line290b turns the check round: for 762, 807 and 808 the second line of 809 must not
    // appear at this place.
    EXPECT_EQ(Drawn(texts, 208, 247, c.line290b ? c.line290b : "知らなくて当然よ。"), c.line290b != nullptr);
    EXPECT_TRUE(Drawn(texts, 188, 182, "Pendraskが仲間に加わった！"));
  }
}

TEST_F(LateEventsTest, AFrogBeforeTheSeventhEndsAfterItsGiftWithoutPendrask) {
  for (int n : kWanderingSet) events.eventState[n] = EventArmed;
  int owned = party.itemOwned[kFrogItem];
  // Done states pile up over the loop, yet after the third frog others of the set are still armed,
  // so none of the three runs reaches step 100.
  for (int n : {809, 762, 807}) {
    ASSERT_NE(StartAt(n), nullptr);
    EXPECT_EQ(Play(), "0 10 20 30 40 50 60 ");
    EXPECT_EQ(events.eventState[n], EventDone);
    // The expected count moves with the loop: owned + 1 after 809, + 2 after 762, + 3 after 807.
    EXPECT_EQ(party.itemOwned[kFrogItem], ++owned);
    EXPECT_EQ(party.joined[17], 0);
  }
  // Three gifts leave this at 1, so it is a flag and not a tally like itemOwned.
  EXPECT_EQ(party.itemSeen[kFrogItem], 1);
}

TEST_F(LateEventsTest, BreakingFloorNinesSealFightsBattle66AndMarksItDoneWithTheTpCheck) {
  lastBattle = -1;
  ASSERT_NE(StartAt(923), nullptr);
  EXPECT_EQ(Script().lastImage, 4);
  std::string texts;
  // Deciding at step 3 leads to 10, the breaking of the seal; cancelling there leads to 30, as the
  // next test shows. The run passes from 17 to 19 with no step 18.
  EXPECT_EQ(Play(&texts), "0 1 2 3 10 11 12 13 14 15 16 17 19 20 21 ");
  EXPECT_EQ(lastBattle, 66);
  EXPECT_EQ(events.eventState[923], EventDone);
  EXPECT_EQ(modeAtEnd, ModeTpCheck);
  EXPECT_TRUE(Drawn(texts, 208, 230, "ん。"));
  EXPECT_TRUE(Drawn(texts, 208, 230, "もちろん。"));
  EXPECT_TRUE(Drawn(texts, 128, 247, "この封印、解いてみる？"));
}

TEST_F(LateEventsTest, LeavingFloorNinesSealKeepsItArmed) {
  ASSERT_NE(StartAt(923), nullptr);
  Frame({ButtonDecide});
  ASSERT_EQ(Script().step, 1);
  // The seal must have arrived before decide counts.
  EXPECT_EQ(FramesInStep(1, {ButtonDecide}), 10);
  // The next step starts with its counter at 4 instead of 0, so there is no new arrival to wait
  // for and the single decide below is enough to pass it.
  EXPECT_EQ(Script().frameCounter, 4);
  Frame({ButtonDecide});
  ASSERT_EQ(Script().step, 3);
  Frame({ButtonCancel});
  ASSERT_EQ(Script().step, 30);
  std::string texts;
  // Step 30 was entered by the cancel above, so the list holds only the step the script already
  // stands in.
  EXPECT_EQ(Play(&texts), "30 ");
  EXPECT_TRUE(Drawn(texts, 208, 247, "やめとこ。"));
  EXPECT_EQ(events.eventState[923], EventArmed);
  EXPECT_NE(modeAtEnd, ModeTpCheck);
}

TEST_F(LateEventsTest, BraskellesFirstAppearanceArmsTheTenButterfliesAndHerChallenge) {
  for (int n : kButterflies) events.eventState[n] = EventDone;  // armed again, whatever they were
  // The challenge starts switched off, so the armed state found at the end can only come from this
  // scene.
  events.eventState[1019] = EventOff;
  ASSERT_NE(StartAt(1018), nullptr);
  std::string texts;
  std::string want;
  // Builds "0 10 20 ... 270 ", with the trailing space that PlaySteps leaves after the last step.
  for (int s = 0; s <= 270; s += 10) want += std::to_string(s) + " ";
  EXPECT_EQ(Play(&texts), want);
  EXPECT_EQ(events.eventState[1018], EventDone);
  EXPECT_EQ(events.eventState[1019], EventArmed);
  for (int n : kButterflies) EXPECT_EQ(events.eventState[n], EventArmed) << n;
  EXPECT_TRUE(Drawn(texts, 208, 230, "貴方達が10匹全部倒し終わるまで"));
  EXPECT_TRUE(Drawn(texts, 208, 247, "私は引っ込んでるわ。"));
}

TEST_F(LateEventsTest, BraskelleRefusesUntilAllTenButterfliesAreDoneThenFightsAndJoins) {
  for (int n : kButterflies) events.eventState[n] = EventDone;
  events.eventState[1020] = EventArmed;  // nine of ten
  ASSERT_NE(StartAt(1019), nullptr);
  std::string texts;
  EXPECT_EQ(Play(&texts), "0 10 20 30 40 50 60 70 80 ");
  // The butterflies by name, where a stray token once stood.
  EXPECT_TRUE(Drawn(texts, 208, 230, "…って。何よ、まだ蝶を"));
  // The refusal leaves the challenge armed, and so the same event can be started again below once
  // the tenth butterfly is done.
  EXPECT_EQ(events.eventState[1019], EventArmed);
  EXPECT_EQ(party.joined[23], 0);

  events.eventState[1020] = EventDone;
  lastBattle = -1;
  ASSERT_NE(StartAt(1019), nullptr);
  Frame();
  EXPECT_EQ(Script().step, 100);  // straight on, on the second frame
  // Decide is down on odd n and up on even n, and a battle is won in the frame it appears. The
  // loop stops on entering 270, so the notice's frames can be counted from its first; the bound of
  // 3000 turns a stuck script into a failed assertion instead of a hang.
  for (int n = 1; n < 3000 && Script().step != 270; ++n) {
    Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    WinBattle();
  }
  ASSERT_EQ(Script().step, 270);
  EXPECT_EQ(lastBattle, 23);
  // The join notice takes decide only on its 120th frame, and that frame
  // draws no footer.
  for (int f = 1; f < 120; ++f) {
    Frame({ButtonDecide});
    ASSERT_EQ(ended, 0) << f;
  }
  const auto last = Frame({ButtonDecide});
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(HasFooter(last));
  EXPECT_EQ(party.joined[23], 1);
  EXPECT_EQ(events.eventState[1019], EventDone);
  // Unlike the seal's battle 66, this fight does not end in the TP check.
  EXPECT_NE(modeAtEnd, ModeTpCheck);
}

}  // namespace late_events_test
