// What the dungeon's and the camp's less-travelled screens draw, call by call,
// held against golden files: a chest's choice sliding in and at rest, the
// stairs' question with its choice, the cover closing over it and opening
// over the next floor, floor 2's arrival banner as it slides, stands and
// fades, floor 2's full map with the marks of its armed events, the relay
// point's blue flash and its message box fading in, the TP check's leaving
// member and the notice that the front is empty, a teleport tile's white
// rising and falling, a memo's panel fading in, and in the camp menu the
// formation change, the rest's white flash and the TP check after it. Each
// frame is led by a line that says what it shows.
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
#include "events/floor02/events.h"
#include "events/memo.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "screen_recorder.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/menu.h"

namespace dungeon_screens_test {

using screens_test::FixPlayTime;
using screens_test::LedFrame;
using screens_test::NewGameOnFloorOne;
using screens_test::Press;
using screens_test::RecordedNewGame;
using screens_test::RunUntil;
using screens_test::ScreenFile;
using screens_test::ScreenRecorder;

constexpr ScreenFile kScreenFiles[] = {
    {.name = "chest_choice",
     .holds = "floor 1's first chest, its choice sliding in at frames 1 and 3 and at rest",
     .checked = "the boxes at 580, 500 and 420 with their labels 12 to the right, at y 300 and 324 and their labels "
         "at 302 and 326, the chest at 220, 75 and the settled talk under them"},
    {.name = "stairs_choice",
     .holds = "floor 1's stairs up, their question and choice at frames 1, 5 and 8, then the first frame of the "
         "cover once decided",
     .checked = "the question's box at 160, 160 and its text at 182, 162, the boxes at 100, 260 and 380 with their "
         "labels 10 to the right, at y 190 and 212 and their labels at 192 and 214, the footer's floor 1, and the "
         "cover's first three tiles at 16, 16 and 16, 48 and 48, 16 at scale 0.66 and 0.33 and angle 24 and 12"},
    {.name = "stairs_cover",
     .holds = "floor 1's stairs up decided: the cover at its frame 34 over the question, then floor 2 under the "
         "uncover at its frame 18",
     .checked = "the question and choice at rest under the cover, the floor's footer 1 then 2, and the tiles of the "
         "wipe drawn last: at 34 those of the diagonals 0-3 flat at 32 i, 32 j, at 34 and 18 those of the next "
         "ones up to 33 and 17 spinning at 32 i + 16, 32 j + 16 with scale 0.33 and angle 12 times the frame's "
         "distance past their diagonal"},
    {.name = "arrival_banner",
     .holds = "floor 2's arrival banner at counts 30, 59, 60 and 130",
     .checked = "both pictures' places and alpha at each count (120 at -60, 0 and 90, 218; 236 at -2, 0 and 3, 218; "
         "255 and 160 at 0, 0 and 0, 218), drawn between the floor's ground and its frame"},
    {.name = "automap_marks",
     .holds = "floor 2's full map two cells from its arrival cell, north then west, the relay cell below explored",
     .checked = "the dimming's alpha 150, the six cells' places and tiles, every armed event's mark at 89 + 9 × "
         "column, 10 + 9 × row, three on the relay cell whatever their symbols, the party's mark, and in the view "
         "the stairs' symbol above the party's sprite and the relay cell's below it"},
    {.name = "relay_notice",
     .holds = "floor 2's relay point: its blue flash at counts 1 and 23, then its message box at counts 1, 3 and 4",
     .checked = "the flash's brightness 0, 0, 255 and additive 11 and 253 after the footer, the box at 80, 140 and "
         "its three lines at 90, 150, 184 and 201 under alpha 66, 198 and 255, before the footer"},
    {.name = "dungeon_tp_check",
     .holds = "the TP check on floor 1 with the whole front at 0 TP: the first member sliding in at frame 4, at "
         "rest with her notice, sliding out at frame 5, then character 0 at frames 4 and 8 of the empty front",
     .checked = "the standing picture at 10 × frame - 80, 30 under alpha 35 × frame, the balloon at 168, 200 under "
         "alpha 200, the two boxes at 220, 150 and 244, 172, the two notices at 240, 152 and 264, 174, the lines "
         "at 208, 230 and 247, and the gauge left out"},
    {.name = "teleport_white",
     .holds = "floor 5's teleport tile (event 523): its white rising at count 20 and full at 40 on the tile, then "
         "falling at 20 on the cell it lands on",
     .checked = "the white screen at 0, 0 without transparency in add 7 x count (140, 280 taken as 255, 140) drawn "
         "last, after the footer of floor 5, over the view of the tile's cell (33, 19) and then of (33, 18)"},
    {.name = "memo_box",
     .holds = "floor 13's memo of event 1320: its panel fading in at count 4 and whole at 8 over Drubelle's reading",
     .checked = "the message box at 80, 140 and its three lines at 90, 150, 167 and 184 under alpha 32 x count "
         "(128, then 256 taken as 255), drawn after the footer over the settled page"},
    {.name = "camp_formation",
     .holds = "the camp menu's formation change on floor 1: front slot 1 picked first, reserve slot 7 picked second, "
         "and the two slots swapped",
     .checked = "the slot frames' places, additive 255, on the front and the reserve row, the panel's slots after "
         "the swap and the entry list"},
    {.name = "camp_tp_check",
     .holds = "the camp menu's TP check after a rest on floor 1: front slot 3's member at 0 TP sliding in at frame 4, "
         "then at rest with her notice",
     .checked = "the entry list, then the standing picture at 10 x frame - 80, 30 under alpha 35 x frame, then the "
         "panel, and over it the balloon at 168, 200 under alpha 200, the two boxes at 220, 150 and 244, 172, the "
         "two notices at 240, 152 and 264, 174 and the farewell's lines from 208, 230"},
    {.name = "camp_rest_flash",
     .holds = "the camp menu's rest on floor 1, its white flash at frames 1, 6, 11 and 12",
     .checked = "the white screen at 0, 0 without transparency under alpha 24, 144 and 255 twice, over the panel "
         "and the entry list"},
};

::testing::AssertionResult MatchesScreen(const char* screen, const std::string& draws) {
  return screens_test::MatchesScreenIn(kScreenFiles, "tests/screens/dungeon_screens_test.cpp", screen, draws);
}

// The party set down on a cell of its floor, the cell revealed and looked up
// again on the next frame, as after a move.
void SetDownOn(CDungeon& dungeon, int floor, int x, int y) {
  dungeon.SetPosition(floor, x, y);
  dungeon.Reveal(x, y);
  dungeon.cellChecked = 0;
}

// Floor 1's first chest (event 118): its choice sliding in, at its first and
// third frame, and at rest; declined, it stays armed. Then floor 1's stairs
// up (event 122): the question and its choice at its first, fifth and last
// frame of the slide and the first frame of the cover once decided, the
// cover nearly closed and floor 2 half uncovered. On
// floor 2 the stairs land on the start scene's cell: its banner sliding in,
// at the end of the slide, standing and fading out; once the scene is over,
// a step north onto the stairs down (declined) and one west, the full map
// there; and one step south, after the scene on the relay cell, the relay
// point's flash and message box.
TEST(DungeonScreenGolden, AChestTheStairsAndFloorTwosArrivalDrawWhatTheirFilesSay) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    auto push = [&](int bits) { Press(frames, bits); };
    NewGameOnFloorOne(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    CDungeon& dungeon = *s.dungeon;
    CEventList& events = *s.eventList;

    SetDownOn(dungeon, 1, 36, 6);
    frames(2, 0);
    ASSERT_EQ(events.running, 1);
    ASSERT_NE(events.currentEvent, nullptr);
    const CEvent& chest = *events.currentEvent;
    push(kPadButton1);  // the chest slides in
    frames(10, 0);
    push(kPadButton1);
    push(kPadButton1);
    ASSERT_EQ(chest.step, 3);
    frames(1, kPadButton1);
    ASSERT_EQ(chest.step, 4);
    ASSERT_EQ(chest.frameCounter, 0);
    std::string chestChoice = LedFrame(s, recorder, "frame 1 of the slide");
    frames(1, 0);
    ASSERT_EQ(chest.frameCounter, 2);
    chestChoice += LedFrame(s, recorder, "frame 3 of the slide");
    RunUntil(frames, [&] { return chest.step == 5; });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(chest.frameCounter, 5);
    chestChoice += LedFrame(s, recorder, "at rest, waiting for the answer");
    EXPECT_TRUE(MatchesScreen("chest_choice", chestChoice));
    push(kPadButton2);
    ASSERT_EQ(chest.step, 20);
    push(kPadButton1);
    ASSERT_EQ(events.running, 0);
    ASSERT_EQ(events.eventState[118], EventArmed);

    SetDownOn(dungeon, 1, 40, 17);
    frames(1, 0);
    ASSERT_EQ(events.running, 1);
    ASSERT_NE(events.currentEvent, nullptr);
    const CEvent& stairs = *events.currentEvent;
    ASSERT_EQ(stairs.step, 0);
    ASSERT_EQ(stairs.frameCounter, 0);
    std::string stairsChoice = LedFrame(s, recorder, "frame 1 of the slide");
    RunUntil(frames, [&] { return stairs.frameCounter == 4; });
    if (::testing::Test::HasFatalFailure()) return;
    stairsChoice += LedFrame(s, recorder, "frame 5 of the slide");
    RunUntil(frames, [&] { return stairs.frameCounter == 8; });
    if (::testing::Test::HasFatalFailure()) return;
    stairsChoice += LedFrame(s, recorder, "frame 8: at rest");
    frames(1, kPadButton1);
    ASSERT_EQ(stairs.step, 1);
    ASSERT_EQ(s.system->transitionMode, TransitionCover);
    stairsChoice += LedFrame(s, recorder, "decided: the first frame of the hold under the cover");
    EXPECT_TRUE(MatchesScreen("stairs_choice", stairsChoice));

    // The cover closing over the question at its frame 34; under the
    // uncover, floor 2 at the uncover's frame 18.
    CSystem& system = *s.system;
    RunUntil(frames, [&] { return system.transitionFrame == 33; });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(system.transitionMode, TransitionCover);
    ASSERT_EQ(stairs.step, 1);
    std::string cover = LedFrame(s, recorder, "the cover's frame 34 over the question");
    RunUntil(frames, [&] { return system.transitionMode == TransitionUncover && system.transitionFrame == 19; });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(dungeon.floor, 2);
    ASSERT_EQ(stairs.step, 2);
    cover += LedFrame(s, recorder, "the uncover's frame 18 over floor 2");
    EXPECT_TRUE(MatchesScreen("stairs_cover", cover));

    // The floor changes under the cover; the start scene on the arrival cell
    // starts once the uncover is over.
    RunUntil(frames, [&] { return dungeon.floor == 2 && events.running == 1 && events.eventState[203] == EventArmed &&
                                  dynamic_cast<const CEvent200*>(events.currentEvent.get()) != nullptr; });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(dungeon.x, 39);
    ASSERT_EQ(dungeon.y, 17);
    const CEvent& arrival = *events.currentEvent;
    std::string banner;
    for (const auto& [count, shows] : {std::pair{30, "count 30: sliding in"}, std::pair{59, "count 59: the slide's last frame"},
                                       std::pair{60, "count 60: standing"}, std::pair{130, "count 130: fading out"}}) {
      const int c = count;
      RunUntil(frames, [&] { return arrival.frameCounter == c; });
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_EQ(arrival.step, 0);
      banner += LedFrame(s, recorder, shows);
    }
    EXPECT_TRUE(MatchesScreen("arrival_banner", banner));
    RunUntil(frames, [&] { return arrival.step == 1; });
    if (::testing::Test::HasFatalFailure()) return;
    for (int i = 0; i < 20 && events.running == 1; ++i) push(kPadButton1);
    ASSERT_EQ(events.running, 0);
    ASSERT_EQ(events.eventState[200], EventDone);

    // North onto the stairs down, declined, and west: the relay cell below
    // is explored.
    push(kPadUp);
    frames(10, 0);
    ASSERT_EQ(dungeon.y, 16);
    ASSERT_EQ(events.running, 1);
    push(kPadButton2);
    ASSERT_EQ(events.running, 0);
    push(kPadLeft);
    frames(10, 0);
    ASSERT_EQ(dungeon.x, 38);
    ASSERT_EQ(dungeon.y, 16);
    ASSERT_EQ(events.running, 0);
    push(kPadButton4);
    ASSERT_EQ(dungeon.mode, ModeMap);
    EXPECT_TRUE(MatchesScreen("automap_marks", recorder.NextFrame(s)));
    push(kPadButton2);
    ASSERT_EQ(dungeon.mode, ModeIdle);

    // South onto the relay cell: the scene there first, then the relay point.
    push(kPadDown);
    frames(10, 0);
    ASSERT_EQ(dungeon.x, 38);
    ASSERT_EQ(dungeon.y, 17);
    for (int i = 0; i < 40 && events.eventState[202] != EventDone; ++i) push(kPadButton1);
    ASSERT_EQ(events.eventState[202], EventDone);
    RunUntil(frames, [&] { return events.running == 1; });
    if (::testing::Test::HasFatalFailure()) return;
    const CEvent& relay = *events.currentEvent;
    ASSERT_EQ(relay.step, 0);
    ASSERT_EQ(relay.frameCounter, 0);
    std::string relayNotice = LedFrame(s, recorder, "the flash, count 1");
    RunUntil(frames, [&] { return relay.frameCounter == 22; });
    if (::testing::Test::HasFatalFailure()) return;
    relayNotice += LedFrame(s, recorder, "the flash, count 23");
    RunUntil(frames, [&] { return relay.step == 1; });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(relay.frameCounter, 0);
    relayNotice += LedFrame(s, recorder, "the message box, count 1");
    frames(1, 0);
    relayNotice += LedFrame(s, recorder, "the message box, count 3");
    relayNotice += LedFrame(s, recorder, "the message box, count 4: waiting for decide");
    EXPECT_TRUE(MatchesScreen("relay_notice", relayNotice));
    push(kPadButton1);
    ASSERT_EQ(events.running, 0);
    ASSERT_EQ(events.eventState[203], EventDone);
    ASSERT_EQ(events.eventState[204], EventArmed);
    dungeon.ReleaseFloor();
  });
}

// The TP check on floor 1 as a random battle won with the whole front at
// 0 TP leaves it: the first member sliding in, at rest with her notice and
// sliding out; the others leave in turn (the reserve member keeps her TP);
// then the empty front's notice, sliding in and at rest.
TEST(DungeonScreenGolden, TheTpCheckDrawsWhatItsFileSays) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    NewGameOnFloorOne(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    CDungeon& dungeon = *s.dungeon;
    CParty& party = *s.party;
    for (int slot = 0; slot < kFrontSlots; ++slot) {
      ASSERT_NE(party.formation[slot], kEmptySlot);
      party.Chara(party.formation[slot]).tp = 0;
    }
    ASSERT_NE(party.formation[4], kEmptySlot);
    ASSERT_GT(party.Chara(party.formation[4]).tp, 0);
    dungeon.mode = ModeTpCheck;

    RunUntil(frames, [&] { return dungeon.tpCheckStage == 1 && dungeon.tpCheckFrame == 3; });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(dungeon.tpCheckSlot, 0);
    std::string check = LedFrame(s, recorder, "the first member sliding in, frame 4");
    RunUntil(frames, [&] { return dungeon.tpCheckFrame == 8; });
    if (::testing::Test::HasFatalFailure()) return;
    check += LedFrame(s, recorder, "at rest, her notice and farewell");
    frames(1, kPadButton1);
    ASSERT_EQ(dungeon.tpCheckStage, 2);
    RunUntil(frames, [&] { return dungeon.tpCheckFrame == 6; });
    if (::testing::Test::HasFatalFailure()) return;
    check += LedFrame(s, recorder, "sliding out, frame 5");
    for (int i = 0; i < 4000 && dungeon.tpCheckStage != 3; ++i) {
      frames(1, dungeon.tpCheckStage == 1 && dungeon.tpCheckFrame == 8 ? kPadButton1 : 0);
    }
    ASSERT_EQ(dungeon.tpCheckStage, 3);
    for (int slot = 0; slot < kFrontSlots; ++slot) ASSERT_EQ(party.formation[slot], kEmptySlot);
    RunUntil(frames, [&] { return dungeon.tpCheckFrame == 3; });
    if (::testing::Test::HasFatalFailure()) return;
    check += LedFrame(s, recorder, "the front empty: character 0 sliding in, frame 4");
    RunUntil(frames, [&] { return dungeon.tpCheckFrame == 8; });
    if (::testing::Test::HasFatalFailure()) return;
    check += LedFrame(s, recorder, "at rest, her word that everyone is worn out");
    EXPECT_TRUE(MatchesScreen("dungeon_tp_check", check));
    dungeon.ReleaseFloor();
  });
}

// A new game's party set down on floor 5's teleport tile of event 523,
// which carries it one cell north under a white that rises and falls; then
// on floor 13's memo of event 1320, read out under its panel.
TEST(DungeonScreenGolden, TheTeleportsWhiteAndAMemoDrawWhatTheirFilesSay) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    NewGameToTown(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    SettleTransition(s);
    CDungeon& dungeon = *s.dungeon;
    CEventList& events = *s.eventList;

    events.eventState[523] = EventArmed;
    EnterFloorAt(s, 5, 33, 19);
    dungeon.cellChecked = 0;
    RunUntil(frames, [&] { return events.running == 1; }, 10);
    if (::testing::Test::HasFatalFailure()) return;
    const CEvent& tile = *events.currentEvent;
    RunUntil(frames, [&] { return tile.step == 0 && tile.frameCounter == 19; });
    if (::testing::Test::HasFatalFailure()) return;
    std::string white = LedFrame(s, recorder, "rising, count 20, on the tile");
    RunUntil(frames, [&] { return tile.frameCounter == 39; });
    if (::testing::Test::HasFatalFailure()) return;
    white += LedFrame(s, recorder, "full, count 40");
    RunUntil(frames, [&] { return tile.step == 20 && tile.frameCounter == 21; });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(dungeon.x, 33);
    ASSERT_EQ(dungeon.y, 18);
    white += LedFrame(s, recorder, "falling, count 20, on the cell it lands on");
    EXPECT_TRUE(MatchesScreen("teleport_white", white));
    RunUntil(frames, [&] { return events.running == 0; });
    if (::testing::Test::HasFatalFailure()) return;
    dungeon.ReleaseFloor();

    events.eventState[1320] = EventArmed;
    EnterFloorAt(s, 13, 5, 46);
    dungeon.cellChecked = 0;
    RunUntil(frames, [&] { return events.running == 1; }, 10);
    if (::testing::Test::HasFatalFailure()) return;
    const CEvent& memo = *events.currentEvent;
    const int& panel = s.system->work[script::kMemoPanelWork];
    for (int i = 0; i < 10 && memo.step != 20; ++i) Press(frames, kPadButton1);
    ASSERT_EQ(memo.step, 20);
    RunUntil(frames, [&] { return panel == 3; });
    if (::testing::Test::HasFatalFailure()) return;
    std::string box = LedFrame(s, recorder, "the panel fading in, count 4");
    RunUntil(frames, [&] { return panel == 8; });
    if (::testing::Test::HasFatalFailure()) return;
    box += LedFrame(s, recorder, "the panel whole, count 8");
    EXPECT_TRUE(MatchesScreen("memo_box", box));
    dungeon.ReleaseFloor();
  });
}

// The camp menu on floor 1: the formation change with front slot 1 picked,
// then reserve slot 7 picked as the second and the two swapped; then the
// rest taken, its white flash, and the TP check after it with front slot
// 3's member at 0 TP.
TEST(DungeonScreenGolden, TheCampsFormationChangeAndRestFlashDrawWhatTheirFilesSay) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    auto push = [&](int bits) { Press(frames, bits); };
    NewGameOnFloorOne(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    push(kPadButton2);
    SettleTransition(s);
    CMenu& menu = *s.menu;
    CParty& party = *s.party;
    ASSERT_EQ(menu.IsActive(), 1);
    ASSERT_EQ(menu.fromDungeon, 1);

    push(kPadDown);
    push(kPadButton1);
    ASSERT_EQ(menu.screen, MenuFormation);
    push(kPadRight);
    ASSERT_EQ(menu.formationStage, 0);
    ASSERT_EQ(menu.formationFirst, 1);
    FixPlayTime(party);
    std::string formation = LedFrame(s, recorder, "front slot 1 picked first");
    push(kPadButton1);
    for (const int bits : {kPadUp, kPadRight, kPadRight, kPadRight}) push(bits);
    ASSERT_EQ(menu.formationStage, 1);
    ASSERT_EQ(menu.formationSecond, 7);
    FixPlayTime(party);
    formation += LedFrame(s, recorder, "reserve slot 7 picked second");
    const int first = party.formation[1];
    const int second = party.formation[7];
    push(kPadButton1);
    ASSERT_EQ(menu.formationStage, 0);
    ASSERT_EQ(party.formation[1], second);
    ASSERT_EQ(party.formation[7], first);
    FixPlayTime(party);
    formation += LedFrame(s, recorder, "the two swapped");
    EXPECT_TRUE(MatchesScreen("camp_formation", formation));

    push(kPadButton2);
    ASSERT_EQ(menu.screen, MenuMain);
    push(kPadDown);
    push(kPadDown);
    ASSERT_EQ(menu.mainCursor, 3);
    push(kPadButton1);
    ASSERT_EQ(menu.screen, MenuRest);
    push(kPadDown);
    ASSERT_EQ(menu.restCursor, 1);
    frames(1, kPadButton1);
    ASSERT_EQ(menu.restStage, 1);
    ASSERT_EQ(menu.restFrame, 0);
    std::string flash;
    for (const auto& [frame, shows] : {std::pair{1, "frame 1"}, std::pair{6, "frame 6"},
                                       std::pair{11, "frame 11: full white"}, std::pair{12, "frame 12, the last"}}) {
      const int before = frame - 1;
      RunUntil(frames, [&] { return menu.restFrame == before; });
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_EQ(menu.restStage, 1);
      FixPlayTime(party);
      flash += LedFrame(s, recorder, shows);
    }
    EXPECT_TRUE(MatchesScreen("camp_rest_flash", flash));

    // The TP check after the rest: front slot 3's member, left at 0 TP,
    // leaves, her standing picture behind the panel and her notice over it.
    constexpr int kLeaving = 3;
    const int leaving = party.formation[kLeaving];
    ASSERT_NE(leaving, kEmptySlot);
    party.Chara(leaving).tp = 0;
    RunUntil(frames, [&] { return menu.restStage == 2 && menu.tpCheckStage == 1 && menu.tpCheckFrame == 3; });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(menu.tpCheckSlot, kLeaving);
    FixPlayTime(party);
    std::string check = LedFrame(s, recorder, "slot 3's member sliding in, frame 4");
    RunUntil(frames, [&] { return menu.tpCheckFrame == 7; });
    if (::testing::Test::HasFatalFailure()) return;
    FixPlayTime(party);
    check += LedFrame(s, recorder, "at rest, her notice and farewell over the panel");
    EXPECT_TRUE(MatchesScreen("camp_tp_check", check));
    s.dungeon->ReleaseFloor();
  });
}

}  // namespace dungeon_screens_test
