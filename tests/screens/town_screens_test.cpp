// The town's, the title's and the ending's screens that a player meets less
// often, held against golden files as screens_test.cpp holds the common
// ones: the shrine's refusal of a character whose EXP pays no level, its
// celebration of a level bought and its question whether the bonus points
// stand; the training's grid, its keeper's refusal of a skill she cannot
// train, the rows of a skill that cannot be trained and of one whose cost
// stands at its cap, with their two notices; the party change's keeper's
// lines, her notices and her questions whether to unequip; the record
// house's notice of a written save, its achievements with the victors'
// count and the sale's count step; the town's scenes (the first visit of
// the shrine with its strike's flash, the library's skill-point notice, the
// voice without portraits and the blank step) and the prologue's pages, its
// hold and its white-out; the title's intro from the logo to the menu's
// entries coming in; the ending's pictures fading in and out over the first
// one, and the black that closes the story.
#include <gtest/gtest.h>

#include <string>
#include <utility>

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

using screens_test::ScreenFile;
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
    {.name = "levelup_celebration",
     .holds = "the shrine's celebration of character 0's one level bought, at frames 6, 40, 78 and 100",
     .checked = "the keeper's two lines with the new level, the old status block at 134, 6 and the arrow under "
         "alpha 255 - 8 f until 30, the new block at 326, 194, the letters at 160 + 40 k, 160 from frame 6 k, "
         "spinning and growing 30 frames under alpha 3750 - 25 f, the burst and its two waves at 320, 160 from "
         "78 under alpha 567 - 4 f, the stars under 255 - fade x age, and the white under 255 - 6 (f - 78)"},
    {.name = "levelup_confirm",
     .holds = "the shrine's question whether the bonus point stands, given to HP",
     .checked = "the keeper's line at 88, 350, the bonus rows with the point on HP and none left, the cursor on "
         "the end row, and the OK and NG boxes at 330, 370 and 394 with their texts at 340, 372 and 396"},
    {.name = "training_grid",
     .holds = "the training facility's character grid, character 4 (its keeper) under the cursor",
     .checked = "the keeper's two lines at 88, 370 and 387, the skill points at 400, 8, the grid and the faded "
         "picture at 340, 30 under alpha 30"},
    {.name = "training_keeper_refusal",
     .holds = "the training facility's notice that its keeper, character 4, cannot train a skill of level 0",
     .checked = "the keeper's own three lines at 88, 370, 387 and 402, the cost line's \"--\", the locked row in "
         "subtract 170 and #505050 under the cursor's add 200"},
    {.name = "party_lines",
     .holds = "the party change: its keeper's lines with front slot 0 under the frame; her notice that she is in "
         "the party already, and a member's; and her notice that nobody is left to fight",
     .checked = "the three lines at 224, 28, 45 and 62 of each of her two words over the panel, the frame at 182, "
         "356 in add 255, the three command boxes at -24 and their lines at 6; the two notices' three lines at 88, "
         "350, 367 and 384 over the grid with its marks"},
    {.name = "party_unequip",
     .holds = "the party change's two questions whether to unequip those outside the party and everybody",
     .checked = "the first line of each at 224, 28, the other two at 45 and 62, the answer boxes at 470, 60 and 82 "
         "with their texts at 476, 62 and 84, and the chosen command's two boxes in add 255"},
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
    {.name = "town_scenes",
     .holds = "the town's scenes: the shrine's first visit at its opening, a page, and its strike's flash at "
         "frames 2 and 20; the library's skill-point notice; the voice calling with no portrait; the blank step",
     .checked = "the backgrounds, the flash's alpha 235 and 55 over the settled page, the notice's frame at 160, "
         "180 and text at 188, 182, the voice's balloon and line at 128, and the blank step's picture and panel "
         "alone"},
    {.name = "prologue_pages",
     .holds = "the prologue: its first page, the hold after scene 1, a page of scene 5 over its own picture, and "
         "the white-out at frames 100 and 180 and its full white",
     .checked = "picture 1 at 0, 0 and picture 6 at 0, -16, the hold's portrait at 0, 30 and balloon at 168, 200 "
         "in alpha 200, the lines at 208, and the white-out in add 150, 255 and 255 over the panel"},
    {.name = "title_intro",
     .holds = "the title's intro at frames 1, 70 and 90 (the logo), 120, 130 and 145 (the picture, its particles "
         "and flash) and 165 (the menu's entries coming in)",
     .checked = "the logo at 400, 410 in alpha 10, 255 (700 held at 255) and 55; the reliefs at 320 +- 5 (f - 120) and "
         "at rest at 450 and 190; the colour layer's alpha 12 (f - 140); the flash's scale and alpha 720 - 4 f; "
         "the white's alpha 255 - 12 (f - 120); the entries' alpha 25 t and scale 2 - 0.1 t"},
    {.name = "ending",
     .holds = "the ending: picture 18 under the white at 100, pictures 19, 20 and 21 fading in at counter 10, "
         "picture 20 fading out at 30, the closing black at 100 and at 300, and the closing frame",
     .checked = "picture 18 plain at 0, 0 under each, the white's alpha 100, each picture's alpha 6 times its "
         "counter (60, and 180 fading out), the black's alpha 100 and 300 (255 on screen), and the closing frame's "
         "black over picture 18"},
};

::testing::AssertionResult MatchesScreen(const char* screen, const std::string& draws) {
  return screens_test::MatchesScreenIn(kScreenFiles, "tests/screens/town_screens_test.cpp", screen, draws);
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

// The shrine, the library and the mansion in a new game's town, their
// first-visit scenes skipped: character 0's one level bought, its
// celebration and the question whether its bonus point stands; the
// library's grid with its keeper, character 4, under the cursor and her
// refusal of a skill of level 0; the mansion's keeper's lines, her
// questions whether to unequip, her notices of a member chosen twice (she
// herself, then character 0) and of a front left empty.
TEST(TownScreenGolden, TheShrinesCelebrationTheLibrarysGridAndTheMansionsLinesDrawWhatTheirFilesSay) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    auto push = [&](int bits) { Press(frames, bits); };
    NewGameToTown(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    SettleTransition(s);
    CTown& town = *s.town;
    CParty& party = *s.party;
    ASSERT_EQ(party.joined[0], 1);
    ASSERT_EQ(party.joined[4], 1);

    // The shrine: one level for character 0, celebrated, its point on HP.
    party.Chara(0).exp = 5000;
    OpenFacility(s, 0);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(town.facility, FacilityLevelUp);
    push(kPadButton1);
    ASSERT_EQ(town.levelCount, 1);
    push(kPadButton1);
    ASSERT_EQ(town.levelUpState, 2);
    std::string celebration;
    for (const int f : {6, 40, 78, 100}) {
      RunUntil(frames, [&] { return town.levelUpFrame == f - 1; });
      if (::testing::Test::HasFatalFailure()) return;
      celebration += LedFrame(s, recorder, ("frame " + std::to_string(f)).c_str());
    }
    EXPECT_TRUE(MatchesScreen("levelup_celebration", celebration));
    push(kPadButton1);
    ASSERT_EQ(town.levelUpState, 3);
    push(kPadButton1);
    push(kPadButton1);
    ASSERT_EQ(town.levelUpState, 4);
    EXPECT_TRUE(MatchesScreen("levelup_confirm", recorder.NextFrame(s)));
    push(kPadButton1);
    push(kPadButton2);
    SettleTransition(s);
    ASSERT_EQ(town.facility, FacilityMain);

    // The library: its keeper under the grid's cursor, then her skill of
    // level 0 decided on.
    constexpr int kKeeper = 4;
    constexpr int kLocked = 5;
    party.Chara(kKeeper).skillLevel[kLocked] = 0;
    OpenFacility(s, 1);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(town.facility, FacilityTraining);
    town.trainCursor = kKeeper;
    EXPECT_TRUE(MatchesScreen("training_grid", recorder.NextFrame(s)));
    push(kPadButton1);
    ASSERT_EQ(town.trainState, CTown::TrainSkill);
    town.skillCursor = kLocked;
    push(kPadButton1);
    ASSERT_EQ(town.trainState, CTown::TrainCannot);
    EXPECT_TRUE(MatchesScreen("training_keeper_refusal", recorder.NextFrame(s)));
    push(kPadButton1);
    push(kPadButton2);
    push(kPadButton2);
    SettleTransition(s);
    ASSERT_EQ(town.facility, FacilityMain);

    // The mansion: its keeper's lines, her two questions, her notices of a
    // member chosen again (she herself, then character 0), and of the
    // front emptied.
    OpenFacility(s, 2);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(town.facility, FacilityParty);
    ASSERT_EQ(town.partyState, CTown::PartyMove);
    ASSERT_EQ(town.partySlot, 0);
    std::string lines = LedFrame(s, recorder, "her lines, front slot 0 under the frame");
    std::string unequip;
    for (const auto& [bits, shows] : {std::pair{kPadLeft, "those outside the party"}, std::pair{kPadUp, "everybody"}}) {
      push(bits);
      push(kPadButton1);
      ASSERT_EQ(town.partyState, CTown::PartyConfirm);
      unequip += LedFrame(s, recorder, shows);
      push(kPadButton2);
      ASSERT_EQ(town.partyState, CTown::PartyMove);
    }
    EXPECT_TRUE(MatchesScreen("party_unequip", unequip));
    push(kPadRight);
    ASSERT_EQ(town.partySlot, 0);
    push(kPadButton1);
    ASSERT_EQ(town.partyState, CTown::PartyChoose);
    for (const auto& [chara, shows] : {std::pair{2, "the keeper chosen, who is in the party"},
                                       std::pair{0, "character 0 chosen, who is in the party"}}) {
      town.partyCursor = chara;
      push(kPadButton1);
      ASSERT_EQ(town.partyState, CTown::PartyAlready);
      lines += LedFrame(s, recorder, shows);
      push(kPadButton1);
      ASSERT_EQ(town.partyState, CTown::PartyChoose);
    }
    push(kPadButton2);
    for (const int bits : {kPadLeft, kPadUp, kPadUp, kPadButton1, kPadButton2}) push(bits);
    ASSERT_EQ(town.partyState, CTown::PartyNoFighter);
    lines += LedFrame(s, recorder, "the front emptied: nobody left to fight");
    EXPECT_TRUE(MatchesScreen("party_lines", lines));
  });
}

// Decide pressed, with a frame between, until the running script stands at
// `step` (a fatal failure when it never does).
void PressUntilStep(const Scenes& s, const FrameRunner& frames, int step, int limit = 400) {
  for (int i = 0; i < limit && s.eventList->running == 1 && s.eventList->currentEvent->step != step; ++i) {
    Press(frames, kPadButton1);
  }
  ASSERT_EQ(s.eventList->running, 1);
  ASSERT_EQ(s.eventList->currentEvent->step, step);
}

// A town scene started from the town's frame: event `n` armed, and a frame
// run.
void StartTownScene(const Scenes& s, const FrameRunner& frames, int n) {
  s.eventList->eventState[n] = EventArmed;
  frames(1, 0);
  ASSERT_EQ(s.eventList->running, 1);
  ASSERT_NE(s.eventList->currentEvent, nullptr);
}

// A facility's first-visit scene: event `n` armed, the facility at `cursor`
// of the town's menu entered, and the frames run until the scene starts.
void EnterFacilityScene(const Scenes& s, const FrameRunner& frames, int n, int cursor) {
  s.eventList->eventState[n] = EventArmed;
  s.town->mainCursor = cursor;
  frames(1, kPadButton1);
  for (int i = 0; i < 120 && s.eventList->running == 0; ++i) frames(1, 0);
  ASSERT_EQ(s.eventList->running, 1);
}

// The town's scenes in a new game: the shrine's first visit (event 1) at its
// opening, its first page at rest and its strike's flash; the library's
// (event 2) skill-point notice; the voice of event 6 with no portrait; and
// the blank step of event 7, the party gone.
TEST(TownScreenGolden, TheTownsScenesDrawWhatTheirFileSays) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    NewGameToTown(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    SettleTransition(s);
    CEventList& events = *s.eventList;
    CTown& town = *s.town;
    ASSERT_EQ(town.facility, FacilityMain);

    // The shrine's scene starts as the party enters.
    EnterFacilityScene(s, frames, 1, 0);
    if (::testing::Test::HasFatalFailure()) return;
    const CEvent& shrine = *events.currentEvent;
    ASSERT_EQ(shrine.step, 0);
    RunUntil(frames, [&] { return shrine.frameCounter == 40; });
    std::string scenes = LedFrame(s, recorder, "the shrine's scene, its opening at frame 41");
    RunUntil(frames, [&] { return shrine.step == 1 && shrine.frameCounter == 4; });
    scenes += LedFrame(s, recorder, "its first page at rest");
    PressUntilStep(s, frames, 11);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(shrine.frameCounter, 1);
    scenes += LedFrame(s, recorder, "the strike's flash, frame 2");
    RunUntil(frames, [&] { return shrine.frameCounter == 19; });
    scenes += LedFrame(s, recorder, "the strike's flash, frame 20");
    PressUntilStep(s, frames, 38);
    if (::testing::Test::HasFatalFailure()) return;
    Press(frames, kPadButton1);
    RunUntil(frames, [&] { return events.running == 0; });
    SettleTransition(s);
    Press(frames, kPadButton2);
    SettleTransition(s);
    ASSERT_EQ(town.facility, FacilityMain);

    // The library's scene, to its skill-point notice.
    EnterFacilityScene(s, frames, 2, 1);
    if (::testing::Test::HasFatalFailure()) return;
    const CEvent& library = *events.currentEvent;
    RunUntil(frames, [&] { return library.step == 1; });
    PressUntilStep(s, frames, 18);
    if (::testing::Test::HasFatalFailure()) return;
    RunUntil(frames, [&] { return library.frameCounter == 30; });
    scenes += LedFrame(s, recorder, "the library's skill-point notice");
    RunUntil(frames, [&] { return library.frameCounter == 60; });
    PressUntilStep(s, frames, 21);
    if (::testing::Test::HasFatalFailure()) return;
    Press(frames, kPadButton1);
    RunUntil(frames, [&] { return events.running == 0; });
    SettleTransition(s);
    Press(frames, kPadButton2);
    SettleTransition(s);
    ASSERT_EQ(town.facility, FacilityMain);

    // Event 6: the voice that calls with no portrait.
    StartTownScene(s, frames, 6);
    if (::testing::Test::HasFatalFailure()) return;
    const CEvent& news = *events.currentEvent;
    RunUntil(frames, [&] { return news.step == 10 && news.frameCounter == 4; });
    scenes += LedFrame(s, recorder, "the voice with no portrait");
    PressUntilStep(s, frames, 130);
    if (::testing::Test::HasFatalFailure()) return;
    Press(frames, kPadButton1);
    RunUntil(frames, [&] { return events.running == 0; });
    SettleTransition(s);

    // Event 7: its blank step.
    StartTownScene(s, frames, 7);
    if (::testing::Test::HasFatalFailure()) return;
    const CEvent& resolve = *events.currentEvent;
    RunUntil(frames, [&] { return resolve.step == 10; });
    PressUntilStep(s, frames, 300);
    if (::testing::Test::HasFatalFailure()) return;
    scenes += LedFrame(s, recorder, "the blank step");
    EXPECT_TRUE(MatchesScreen("town_scenes", scenes));
  });
}

// The prologue of a new game: its first page, the hold after scene 1's last
// line, a page of scene 5 over its picture, and its white-out.
TEST(TownScreenGolden, TheProloguesPagesDrawWhatTheirFileSays) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    frames(190, 0);
    frames(1, kPadButton1);
    frames(61, 0);
    ASSERT_EQ(s.system->gameMode, GameModePlay);
    CEventList& events = *s.eventList;
    for (int i = 0; i < 10 && events.running == 0; ++i) frames(1, 0);
    ASSERT_EQ(events.running, 1);
    const CEvent& prologue = *events.currentEvent;
    RunUntil(frames, [&] { return prologue.step == 1 && prologue.frameCounter == 4; });
    std::string pages = LedFrame(s, recorder, "the first page at rest");
    PressUntilStep(s, frames, 9);
    if (::testing::Test::HasFatalFailure()) return;
    RunUntil(frames, [&] { return prologue.frameCounter == 10; });
    pages += LedFrame(s, recorder, "the hold after scene 1, frame 11");
    PressUntilStep(s, frames, 61);
    if (::testing::Test::HasFatalFailure()) return;
    RunUntil(frames, [&] { return prologue.frameCounter == 4; });
    pages += LedFrame(s, recorder, "scene 5's first page at rest");
    PressUntilStep(s, frames, 98);
    if (::testing::Test::HasFatalFailure()) return;
    RunUntil(frames, [&] { return prologue.frameCounter == 99; });
    pages += LedFrame(s, recorder, "the white-out, frame 100");
    RunUntil(frames, [&] { return prologue.frameCounter == 180; });
    pages += LedFrame(s, recorder, "the white-out at its end");
    Press(frames, kPadButton1);
    ASSERT_EQ(prologue.step, 99);
    pages += LedFrame(s, recorder, "the full white");
    EXPECT_TRUE(MatchesScreen("prologue_pages", pages));
  });
}

// The title's intro: frames with nothing held, seed 7.
TEST(TownScreenGolden, TheTitlesIntroDrawsWhatItsFileSays) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    std::string intro;
    int shown = 0;
    for (const int f : {1, 70, 90, 120, 130, 145, 165}) {
      if (f - 1 > shown) frames(f - 1 - shown, 0);
      intro += LedFrame(s, recorder, ("frame " + std::to_string(f)).c_str());
      shown = f;
      ASSERT_EQ(s.title->introFrame, f);
    }
    EXPECT_TRUE(MatchesScreen("title_intro", intro));
  });
}

// The ending of the story on floor 20: event 2019 started on its cell and
// set at the page before its white, then played with decide on each picture
// once its fade has reached 60.
TEST(TownScreenGolden, TheEndingsPicturesAndItsClosingFadeDrawWhatTheirFileSays) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    NewGameToTown(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    SettleTransition(s);
    CEventList& events = *s.eventList;
    CDungeon& dungeon = *s.dungeon;
    CSystem& system = *s.system;
    EnterFloorAt(s, 20, 24, 5);
    events.eventState[2019] = EventArmed;
    dungeon.cellChecked = 0;
    for (int i = 0; i < 10 && events.running == 0; ++i) frames(1, 0);
    ASSERT_EQ(events.running, 1);
    CEvent& ending = *events.currentEvent;
    ASSERT_EQ(ending.step, 0);
    ending.step = 1360;
    ending.frameCounter = 4;
    Press(frames, kPadButton1);
    ASSERT_EQ(ending.step, 1370);

    const auto at = [&](int step, int entry, int value) {
      return [&, step, entry, value] { return ending.step == step && system.work[entry] == value; };
    };
    RunUntil(frames, at(1380, 9998, 101));
    std::string shown = LedFrame(s, recorder, "picture 18 under the white at 100");
    for (const int step : {1390, 1410, 1430}) {
      RunUntil(frames, at(step, 9997, 9));
      shown += LedFrame(s, recorder, ("picture " + std::to_string(19 + (step - 1390) / 20) +
                                      " fading in at 10").c_str());
      RunUntil(frames, at(step, 9997, 60));
      Press(frames, kPadButton1);
      ASSERT_EQ(ending.step, step + 10);
      if (step == 1410) {
        RunUntil(frames, at(1420, 9997, 31));
        shown += LedFrame(s, recorder, "picture 20 fading out at 30");
      }
    }
    RunUntil(frames, at(1450, 9996, 99));
    shown += LedFrame(s, recorder, "the closing black at 100");
    RunUntil(frames, at(1450, 9996, 299));
    shown += LedFrame(s, recorder, "the closing black at 300");
    RunUntil(frames, at(1450, 9996, 359));
    shown += LedFrame(s, recorder, "the closing frame");
    EXPECT_EQ(events.running, 0);
    EXPECT_EQ(s.town->IsActive(), 1);
    EXPECT_TRUE(MatchesScreen("ending", shown));
  });
}

}  // namespace town_screens_test
