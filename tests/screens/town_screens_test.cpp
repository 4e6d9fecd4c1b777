// The town's screens that a player meets less often, held against golden
// files as screens_test.cpp holds the common ones: the shrine's refusal of
// a character whose EXP pays no level; the training's rows of a skill that
// cannot be trained and of one whose cost stands at its cap, with their two
// notices; the record house's notice of a written save, its achievements
// with the victors' count and the sale's count step.
#include <gtest/gtest.h>

#include <string>

#include "../golden_file.h"
#include "../shell/gate_entry.h"
#include "../shell/headless_run.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "dungeon/event_states.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "screen_recorder.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "shell/title.h"
#include "town/town.h"

namespace town_screens_test {

using screens_test::LedFrame;
using screens_test::Press;
using screens_test::RecordedNewGame;
using screens_test::RunUntil;
using screens_test::ScreenRecorder;

// What each screen's file holds, and which of its draws were checked by
// hand: the file's heading says both.
struct ScreenFile {
  const char* name;
  const char* holds;
  const char* checked;
};
constexpr ScreenFile kScreenFiles[] = {
    {.name = "levelup_refused",
     .holds = "the shrine's level count of character 0 in a new game, whose EXP pays no level",
     .checked = "the keeper's three refusal lines with the EXP still missing at 88, 350, 367 and 384, no OK and NG "
         "boxes, the count and cost rows under brightness 100 and the held EXP row at full brightness, the two "
         "status blocks and the arrow at 230, 190"},
    {.name = "training_refusals",
     .holds = "the training facility's skill rows of character 0, a skill of level 0 (which cannot be trained) "
         "under the cursor and its notice, then a skill whose level holds its cost at the cap and the notice that "
         "the points do not pay",
     .checked = "the locked row's frame drawn again in subtract 170 and its text in #505050, the cursor row's "
         "frame in add 200, the cost line's \"--\" and the capped cost, and the two notices' lines at 88, 370 and "
         "387"},
    {.name = "record_saved",
     .holds = "the record house's notice that slot 1 is written",
     .checked = "the save menu under it, the dim layer at 128 over it, the notice's frame at 110, 200 and its "
         "text at 140, 202"},
    {.name = "record_achievements",
     .holds = "the record house's room with every achievement earned and the victors beaten 5 times, then with "
         "star 3 alone",
     .checked = "the six lines at y 195 + 20 k and their labels at 400, 180 + 20 k, the victors' line at y 315 and "
         "its label with the count at 400, 300; with star 3 alone its line at 255 and label at 240 and no others"},
    {.name = "record_sale_count",
     .holds = "the record house's sale of item 0, three owned, the count raised to two",
     .checked = "the count's frame at -24, 264 drawn again in add 200, the count at 8, 266 and the price box at "
         "-24, 286 with its text at 8, 288, over the sale list"},
};

::testing::AssertionResult MatchesScreen(const char* screen, const std::string& draws) {
  for (const ScreenFile& f : kScreenFiles) {
    if (std::string(f.name) != screen) continue;
    const std::string heading = golden::Heading(std::string("the draws of ") + f.holds,
                                                "tests/screens/town_screens_test.cpp", f.checked);
    return golden::Matches(std::string("tests/screens/golden/") + screen + ".txt", heading + draws);
  }
  return ::testing::AssertionFailure() << "no heading for the screen " << screen;
}

// The shrine, the library and the record house in a new game's town, their
// first-visit scenes skipped: the refusal of character 0, whose EXP pays no
// level; a skill of character 0 at level 0 under the cursor and decided on,
// then one whose level holds its cost at the cap, decided on with no
// points; the save into slot 1 written; the room with every achievement and
// with star 3 alone; the sale's count.
TEST(TownScreenGolden, TheFacilitiesRefusalsNoticesAndRoomDrawWhatTheirFilesSay) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    auto push = [&](int bits) { Press(frames, bits); };
    NewGameToTown(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    SettleTransition(s);
    CTown& town = *s.town;
    CParty& party = *s.party;
    CChara& calvessa = party.Chara(0);
    ASSERT_EQ(party.joined[0], 1);

    // The shrine: character 0 with no EXP asks for a level.
    calvessa.exp = 0;
    OpenFacility(s, 0);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(town.facility, FacilityLevelUp);
    push(kPadButton1);
    ASSERT_EQ(town.levelUpState, 1);
    ASSERT_LT(calvessa.exp, party.NextLevelExp(0));
    EXPECT_TRUE(MatchesScreen("levelup_refused", recorder.NextFrame(s)));
    push(kPadButton2);
    push(kPadButton2);
    SettleTransition(s);
    ASSERT_EQ(town.facility, FacilityMain);

    // The library: character 0 with a skill of level 0 (a record may hold
    // one: the skill cannot be trained) under the cursor, then a skill whose
    // level holds its cost at the cap, with no points.
    constexpr int kLocked = 5;
    constexpr int kCapped = 6;
    calvessa.skillLevel[kLocked] = 0;
    calvessa.skillLevel[kCapped] = 2000000000;
    party.skillPts = 0;
    OpenFacility(s, 1);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(town.facility, FacilityTraining);
    push(kPadButton1);
    ASSERT_EQ(town.trainState, CTown::TrainSkill);
    town.skillCursor = kLocked;
    std::string training = LedFrame(s, recorder, "a skill of level 0 under the cursor");
    push(kPadButton1);
    ASSERT_EQ(town.trainState, CTown::TrainCannot);
    training += LedFrame(s, recorder, "decide on it: the notice that it cannot be trained");
    push(kPadButton1);
    ASSERT_EQ(town.trainState, CTown::TrainSkill);
    town.skillCursor = kCapped;
    push(kPadButton1);
    ASSERT_EQ(town.trainState, CTown::TrainTooPoor);
    training += LedFrame(s, recorder, "decide on the capped one with no points: the notice that they do not pay");
    EXPECT_TRUE(MatchesScreen("training_refusals", training));
    push(kPadButton1);
    push(kPadButton2);
    push(kPadButton2);
    SettleTransition(s);
    ASSERT_EQ(town.facility, FacilityMain);

    // The record house: slot 1 written.
    party.deepestFloor = 3;
    party.playSeconds = 3725;
    party.playFrames = 0;
    OpenFacility(s, 4);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(town.facility, FacilityRecord);
    for (const int bits : {kPadButton1, kPadButton1, kPadDown, kPadButton1}) push(bits);
    ASSERT_EQ(town.recordState, CTown::RecordSaved);
    ASSERT_EQ(town.saveDone, CTown::SaveWritten);
    EXPECT_TRUE(MatchesScreen("record_saved", recorder.NextFrame(s)));
    push(kPadButton1);
    push(kPadButton2);
    ASSERT_EQ(town.recordState, CTown::RecordMain);

    // Every achievement and the victors beaten five times; then star 3 alone.
    for (int& star : party.star) star = 1;
    s.eventList->eventState[3000] = EventDone;
    s.eventList->eventState[3013] = 5;
    std::string room = LedFrame(s, recorder, "every achievement, the victors beaten 5 times");
    for (int& star : party.star) star = 0;
    party.star[3] = 1;
    s.eventList->eventState[3013] = 0;
    room += LedFrame(s, recorder, "star 3 alone");
    EXPECT_TRUE(MatchesScreen("record_achievements", room));

    // The sale: item 0, three owned, two of it chosen.
    for (int item = 0; item < 12; ++item) party.itemSeen[item] = 1;
    party.itemOwned[0] = 3;
    party.itemSold[0] = 2;
    push(kPadUp);
    push(kPadUp);
    ASSERT_EQ(town.recordCursor, 3);
    push(kPadButton1);
    ASSERT_EQ(town.recordState, CTown::RecordSaleList);
    push(kPadButton1);
    push(kPadUp);
    ASSERT_EQ(town.recordState, CTown::RecordSaleCount);
    ASSERT_EQ(town.saleCount, 2);
    EXPECT_TRUE(MatchesScreen("record_sale_count", recorder.NextFrame(s)));
  });
}

}  // namespace town_screens_test
