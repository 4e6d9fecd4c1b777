// What the screens of a new game that a player reads most draw, call by
// call, held against golden files: the title menu, the town's main menu, the
// camp menu opened on floor 1 with its first member's status page and
// equipment, the first battle's command window and its result, and in the
// town the shrine's level-up pages, the record house's save list and item
// sale and BGM choice, the star gate's list, the training facility's skill
// rows and the party change's grid, and floor 1's view with its encounter
// gauge, its full map and a battle's spell list and target choice; the camp
// menu's questions; the load menus of the title and the record house on a
// saved, a damaged, an empty slot and one not in place, and the record
// house's questions whether to load, to save and to sell; the dialogue
// balloon between two portraits, a chest's gain and a join's notice; the
// battle's swap-in question, its actions' names, numbers and labels; and the
// game over. The replays compare the program with itself and the dumps are
// only looked at, so a picture or a text moved by some pixels, or a colour a
// step off, passed them all; these lines name every draw of one settled
// frame with its place.
//
// One frame's kit calls are recorded on each screen (screen_recorder.h says
// how its lines name them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../golden_file.h"
#include "screen_recorder.h"
#include "../shell/trace.h"
#include "../shell/gate_entry.h"
#include "../shell/headless_run.h"
#include "screen_recorder.h"
#include "battle/battle.h"
#include "battle/spell.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "dungeon/event_states.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "savedata/savedata.h"
#include "savedata/savedata_test.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "shell/title.h"
#include "town/menu.h"
#include "town/town.h"

namespace screens_test {

constexpr char kCampQuestionChecked[] = "the question, its two answers, the header and the entry list";
constexpr char kSlotQuestionChecked[] = "the question and its two answers";
constexpr ScreenFile kScreenFiles[] = {
    {.name = "title_menu",
     .holds = "the title menu, its intro played out, the band on its first entry",
     .checked = "every draw: the layers, the band and the three entries"},
    {.name = "title_load",
     .holds = "the title's load menu on a slot with a game saved there, a damaged one, an empty one, and one "
         "whose save stands beside it, not in place",
     .checked = "every draw; the lines of a damaged slot and of one not in place are the game's own, in the place "
         "of NO DATA"},
    {.name = "town_menu",
     .holds = "the town's main menu, its opening scenes skipped",
     .checked = "every draw: the menu and its party strip"},
    {.name = "camp_menu",
     .holds = "the camp menu opened on floor 1",
     .checked = "the header, the entry list and the party panel's places"},
    {.name = "camp_rest",
     .holds = "the camp menu's question whether to rest, its first answer under the cursor",
     .checked = kCampQuestionChecked},
    {.name = "camp_return",
     .holds = "the camp menu's first question whether to go home, its second answer under the cursor",
     .checked = kCampQuestionChecked},
    {.name = "camp_return_again",
     .holds = "the camp menu's second question whether to go home, its first answer under the cursor",
     .checked = kCampQuestionChecked},
    {.name = "status_page",
     .holds = "the first member's status page",
     .checked = "the status block, the level, EXP and NEXT, the spell rows with their message box and the fifteen "
         "training levels"},
    {.name = "equipment_page",
     .holds = "the first member's equipment, the first item of the list tried on",
     .checked = "the stat block, the item's description, the three slots and the item list with its page"},
    {.name = "battle_command",
     .holds = "the first battle's command window, its list slid all the way in",
     .checked = "the enemies' places and gauges, the party's gauges and the slid command list"},
    {.name = "battle_target",
     .holds = "a battle's target choice, the cursor moved onto the second enemy",
     .checked = "the target's picture drawn again and its name at the x of its place in the formation and at "
         "y + height / 2 - 17"},
    {.name = "battle_result",
     .holds = "the first battle's result, won, whole before its confirm",
     .checked = "the three result rows, the banners and their texts"},
    {.name = "battle_spells",
     .holds = "a battle's spell list, its first member with 50 SP left",
     .checked = "the spell rows, their grey and white costs and the message box"},
    {.name = "levelup_choose",
     .holds = "the shrine's character grid, character 0 under the cursor",
     .checked = "the two EXP lines, the grid's box and the faded picture"},
    {.name = "levelup_count",
     .holds = "the shrine's level count, three levels chosen",
     .checked = "the two status blocks"},
    {.name = "levelup_bonus",
     .holds = "the shrine's bonus points, a point each on HP and attack, one left",
     .checked = "the bonus rows and the status block"},
    {.name = "record_slots",
     .holds = "the record house's save list with slot 1's summary, just saved there",
     .checked = "the slot list and slot 1's summary"},
    {.name = "record_save_confirm",
     .holds = "the record house's question whether to save into slot 1, its first answer under the cursor",
     .checked = kSlotQuestionChecked},
    {.name = "record_load",
     .holds = "the record house's load list on a slot with a game saved there, a damaged one, an empty one, and "
         "one whose save stands beside it, not in place",
     .checked = "the slot list and the summaries; the lines of a damaged slot and of one not in place are the "
         "game's own, in the place of NO DATA"},
    {.name = "record_load_confirm",
     .holds = "the record house's question whether to load slot 1, its second answer under the cursor",
     .checked = kSlotQuestionChecked},
    {.name = "record_sale",
     .holds = "the record house's item sale, its first page",
     .checked = "the entries, the sale list and the item's description"},
    {.name = "record_sale_confirm",
     .holds = "the record house's question whether to sell two of item 0, of the three owned, its first answer "
         "under the cursor",
     .checked = "the count and price boxes, the question and its two answers"},
    {.name = "record_music",
     .holds = "the record house's BGM choice, the second set under the cursor",
     .checked = "the entries and the music box"},
    {.name = "gate_list",
     .holds = "the star gate's list, every restart point open",
     .checked = "the list's entries in their two columns"},
    {.name = "training_skills",
     .holds = "the training facility's skill rows of character 0, the cursor on TP",
     .checked = "the SkillPts lines, the status block and the fifteen skill rows"},
    {.name = "party_grid",
     .holds = "the party change's grid, back-row slot 4 emptied there",
     .checked = "the grid's boxes, its page and its arrow"},
    {.name = "dungeon_view",
     .holds = "floor 1's view with its encounter gauge, six steps from the entry",
     .checked = "the tiles' places and shadows, the party's sprite, the gauge and the floor's name"},
    {.name = "automap",
     .holds = "floor 1's full map",
     .checked = "the map's cells and the party's mark"},
    {.name = "dialogue_balloon",
     .holds = "floor 1's start scene, its second page (the right one speaks) and its third (the left one), each at "
         "frame 2 of the portraits' slide and at rest",
     .checked = "the portraits' places at the slide's second frame and at rest, the listener's brightness 170, the "
         "balloon plain for the left speaker and mirrored for the right, its place and alpha 200, and the lines' "
         "places"},
    {.name = "notice_box",
     .holds = "a chest's gain held for the decide, then a join's notice held for the decide",
     .checked = "the gain's box and text at 160, 160 and 182, 162, the join's at 160, 180 and 188, 182, their texts, "
         "and the settled talk under each"},
    {.name = "battle_swap_in",
     .holds = "the swap-in question of the first battle, front slot 3 to leave, reserve slot 4 under the cursor",
     .checked = "the front and reserve rows' places, the two additive frames, the question's place and text"},
    {.name = "battle_action",
     .holds = "the first battle's actions: a frog's attack, a guard on the party, a heat spell on the frogs",
     .checked = "the names' places while they slide and at rest over a frog and under a member, white and the heat's "
         "red, the numbers' places and colour on both sides from the frame the play ends, the dying frogs' "
         "brightness and the labels' columns, lines and colour"},
    {.name = "game_over",
     .holds = "the first battle lost: the game over at frames 60 and 240 and its load menu",
     .checked = "the black's alpha at frames 60 and 240, the party strip under it, the picture without transparency, "
         "and the load menu's dim layer, pictures, slot texts and empty slot line"},
};

// The draws of a screen (one frame, or a few each led by a line that says
// which) against its golden file, under the file's heading.
::testing::AssertionResult MatchesScreen(const char* screen, const std::string& draws) {
  return MatchesScreenIn(kScreenFiles, "tests/screens/screens_test.cpp", screen, draws);
}

// The first twelve items seen, and owned 0, 1 and 2 times in turn plus
// `more`: lists with grey and white names.
void SeeFirstItems(CParty& party, int more) {
  for (int item = 0; item < 12; ++item) {
    party.itemSeen[item] = 1;
    party.itemOwned[item] = item % 3 + more;
  }
}

// Out of a facility to the town's main menu by `cancels` presses of X, then
// into `facility` from its entry there. Runs in a test body (fatal failures
// return early).
void OutAndInto(const Scenes& s, const FrameRunner& frames, int cancels, Facility facility) {
  for (int i = 0; i < cancels; ++i) Press(frames, kPadButton2);
  SettleTransition(s);
  ASSERT_EQ(s.town->facility, FacilityMain);
  OpenFacility(s, facility - 1);
  ASSERT_EQ(s.town->facility, facility);
}

// The lines themselves, from a hand-made recording: pictures named by file,
// cell and part whatever their handles, texts with commas and quotes kept
// whole, colours in hex, the blend written after a draw made under it, and
// a draw that a blend of strength 0 makes invisible left out.
TEST(ScreenLines, NameThePicturesAndKeepTheTextsWhole) {
  ImageNames names(40);
  names.Learn({
      "LoadImageFile\t\"img/Back.png\",0\t41",
      "LoadImageFile\t\"img/Missing.png\",0\t-1",
      "LoadImageCells\t\"img/Moji.png\",3,1,3,165,32\t0",
      "SubImage\t0,16,32,16,43\t45",
      "CreateBlankImage\t64,32,1\t46",
      "LoadImageCells\t\"img/Icons.png\",3,2,2,40,20\t0",
  });
  const std::vector<std::string> frame = {
      "ClearScreen\t\t0",
      "DrawImage\t0,0,41,0\t0",
      "SetBlend\t2,300\t0",
      "DrawImageRotated\t320,390,1,0,43,1,0\t0",
      "SetBlend\t1,-20\t0",
      "DrawImage\t5,5,45,1\t0",
      "SetBlend\t0,0\t0",
      "SetBrightness\t255,128,0\t0",
      "DrawImage\t1,2,46,1\t0",
      "SetBrightness\t255,255,255\t0",
      "DrawTextFormat\t240,290,16777215,\"a, \\\"b\\\"\"\t0",
      "DrawRect\t0,334,640,366,0,1\t0",
      "PresentScreen\t\t0",
  };
  EXPECT_EQ(DrawLines(frame, names, {0, 0, 255, 255, 255}),
            "DrawImage 0, 0, img/Back.png, 0\n"
            "DrawImageRotated 320, 390, 1, 0, img/Moji.png@0,32,165,32, 1, 0 | add 255\n"
            "DrawImage 1, 2, blank 64x32, 1 | brightness 255,128,0\n"
            "DrawTextFormat 240, 290, #FFFFFF, \"a, \\\"b\\\"\"\n"
            "DrawRect 0, 334, 640, 366, #000000, 1\n");
  // A cell by its column and row: the sheet cut row by row.
  const std::pair<int, const char*> cells[] = {
      {42, "img/Moji.png@0,0,165,32"},          {44, "img/Moji.png@0,64,165,32"},
      {45, "img/Moji.png@0,32,165,32@0,16,32,16"}, {47, "img/Icons.png@0,0,40,20"},
      {48, "img/Icons.png@40,0,40,20"},          {49, "img/Icons.png@0,20,40,20"},
      {-1, "no picture (-1)"},
  };
  for (const auto& [handle, name] : cells) EXPECT_EQ(names.Name(handle), name) << handle;

  // The same sheet cut into lower cells names its cells otherwise, though
  // their numbers stay.
  ImageNames recut(40);
  recut.Learn({"LoadImageCells\t\"img/Moji.png\",3,1,3,165,30\t0"});
  EXPECT_EQ(recut.Name(42), "img/Moji.png@0,30,165,30");
}

TEST(ScreenGolden, ANewGameUpToItsFirstBattlesResultDrawsWhatTheFilesSay) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    auto push = [&](int bits) { Press(frames, bits); };

    // The title, its intro played out: the menu with the band on "new game".
    frames(185, 0);
    ASSERT_EQ(s.title->introFrame, 180);
    ASSERT_EQ(s.title->menuCursor, 0);
    EXPECT_TRUE(MatchesScreen("title_menu", recorder.NextFrame(s)));

    // Decide, the fade, the town with its opening scenes skipped.
    frames(1, kPadButton1);
    frames(61, 0);
    ASSERT_EQ(s.system->gameMode, GameModePlay);
    SkipTownOpening(s);
    SettleTransition(s);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(s.town->IsActive(), 1);
    ASSERT_EQ(s.town->facility, FacilityMain);
    ASSERT_EQ(s.town->mainCursor, 0);
    EXPECT_TRUE(MatchesScreen("town_menu", recorder.NextFrame(s)));

    // Floor 1 past its start scene; X opens the camp menu.
    PastFloorOneStartScene(s);
    if (::testing::Test::HasFatalFailure()) return;
    push(kPadButton2);
    SettleTransition(s);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(s.menu->IsActive(), 1);
    ASSERT_EQ(s.menu->fromDungeon, 1);
    ASSERT_EQ(s.menu->screen, MenuMain);
    ASSERT_EQ(s.menu->mainCursor, 0);
    FixPlayTime(*s.party);
    EXPECT_TRUE(MatchesScreen("camp_menu", recorder.NextFrame(s)));

    // Status, then the first slot's page.
    push(kPadButton1);
    ASSERT_EQ(s.menu->screen, MenuStatus);
    ASSERT_EQ(s.menu->statusCursor, 0);
    push(kPadButton1);
    ASSERT_EQ(s.menu->statusStage, 1);
    ASSERT_EQ(s.menu->spellCursor, 0);
    FixPlayTime(*s.party);
    EXPECT_TRUE(MatchesScreen("status_page", recorder.NextFrame(s)));

    // Back to the list, and the equipment of the first slot with the first
    // item of the list tried on (a few items seen and owned).
    SeeFirstItems(*s.party, 0);
    push(kPadButton2);
    push(kPadButton2);
    ASSERT_EQ(s.menu->screen, MenuMain);
    push(kPadDown);
    push(kPadDown);
    push(kPadButton1);
    ASSERT_EQ(s.menu->screen, MenuEquip);
    push(kPadButton1);
    push(kPadButton1);
    ASSERT_EQ(s.menu->equipStage, 2);
    ASSERT_EQ(s.menu->equipSlot, 0);
    ASSERT_EQ(s.menu->itemRow, 0);
    FixPlayTime(*s.party);
    EXPECT_TRUE(MatchesScreen("equipment_page", recorder.NextFrame(s)));

    // Back to the floor, and the M key's battle on the next step.
    for (int i = 0; i < 4; ++i) push(kPadButton2);
    SettleTransition(s);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(s.menu->IsActive(), 0);
    ASSERT_EQ(s.dungeon->IsActive(), 1);
    MeetEncounterOnNextStep(s);
    ASSERT_EQ(s.battle->IsActive(), 1);

    // The first command window, its list slid all the way in.
    CBattle& battle = *s.battle;
    for (int i = 0; i < 2000 && !(battle.phase == PhaseCommand && battle.menuSlide == 8); ++i) frames(1, 0);
    ASSERT_EQ(battle.phase, PhaseCommand);
    ASSERT_EQ(battle.commandState, InputMain);
    ASSERT_EQ(battle.commandCursor, 0);
    EXPECT_TRUE(MatchesScreen("battle_command", recorder.NextFrame(s)));

    // Attacks on every other frame, each roll 50 (floor 1's kinds then
    // choose their basic attack, which a new party outlasts), until the
    // result stands whole before its confirm.
    kit::test::ScriptRandom(std::vector<int>(100000, 50));
    for (int i = 0; i < 6000 && !(battle.phase == PhaseVictory && battle.resultFrame == 80); ++i) {
      ASSERT_NE(battle.phase, PhaseDefeat);
      frames(1, battle.phase == PhaseCommand && i % 2 == 0 ? kPadButton1 : 0);
    }
    ASSERT_EQ(battle.phase, PhaseVictory);
    ASSERT_EQ(battle.resultFrame, 80);
    EXPECT_TRUE(MatchesScreen("battle_result", recorder.NextFrame(s)));
    s.dungeon->ReleaseFloor();
  });
}

// The facilities' screens a player reads most, in the town of a new game:
// the shrine's character grid, its level count and its bonus points, the
// record house's save list with the summary of the game just saved into
// slot 1 and its item sale, the star gate's list with every restart point
// open, the training facility's skill rows of a character trained there, the
// party change's grid with a member taken out of the formation, and the
// record house's BGM choice.
TEST(ScreenGolden, TheTownsFacilitiesDrawWhatTheirFilesSay) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    auto push = [&](int bits) { Press(frames, bits); };
    NewGameToTown(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    SettleTransition(s);
    CTown& town = *s.town;
    CParty& party = *s.party;
    ASSERT_EQ(town.facility, FacilityMain);
    ASSERT_EQ(party.joined[0], 1);
    // EXP for a few levels, some items seen and owned for the sale, every
    // relay event done so that the gate lists all restart points.
    party.Chara(0).exp = 5000;
    SeeFirstItems(party, 1);
    party.itemSold[0] = 3;
    party.skillPts = 1234;
    for (const RestartPoint& r : kRestartPoints) s.eventList->eventState[r.relayEvent] = EventDone;

    // The shrine: the grid with character 0 under the cursor.
    OpenFacility(s, 0);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(town.facility, FacilityLevelUp);
    ASSERT_EQ(town.levelUpCursor, 0);
    EXPECT_TRUE(MatchesScreen("levelup_choose", recorder.NextFrame(s)));

    // Three levels chosen.
    push(kPadButton1);
    push(kPadUp);
    push(kPadUp);
    ASSERT_EQ(town.levelCount, 3);
    EXPECT_TRUE(MatchesScreen("levelup_count", recorder.NextFrame(s)));

    // The celebration cut short; a point each on HP and attack, one left.
    push(kPadButton1);
    push(kPadButton1);
    push(kPadButton1);
    push(kPadDown);
    push(kPadDown);
    push(kPadButton1);
    ASSERT_EQ(town.bonusCursor, 2);
    ASSERT_EQ(s.system->work[100], 1);
    EXPECT_TRUE(MatchesScreen("levelup_bonus", recorder.NextFrame(s)));

    // The last point, the confirm, and out to the main menu.
    push(kPadButton1);
    push(kPadButton1);
    push(kPadButton1);
    push(kPadButton2);
    SettleTransition(s);
    ASSERT_EQ(town.facility, FacilityMain);

    // The record house: the game saved into slot 1, then its list again
    // with the slot's summary read from the files.
    OpenFacility(s, 4);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(town.facility, FacilityRecord);
    party.deepestFloor = 3;
    FixPlayTime(party);
    push(kPadButton1);
    push(kPadButton1);
    push(kPadDown);
    push(kPadButton1);
    ASSERT_EQ(town.recordState, CTown::RecordSaved);
    ASSERT_EQ(town.saveDone, CTown::SaveWritten);
    push(kPadButton1);
    frames(1, 0);
    ASSERT_EQ(town.recordState, CTown::RecordSaveList);
    ASSERT_EQ(town.slotCursor, 0);
    ASSERT_EQ(town.shownSlots[0].face, savedata::SlotFace::Game);
    ASSERT_EQ(town.shownSlots[0].summary.chara, 0);
    EXPECT_TRUE(MatchesScreen("record_slots", recorder.NextFrame(s)));

    // The item sale's first page.
    push(kPadButton2);
    push(kPadUp);
    push(kPadUp);
    ASSERT_EQ(town.recordCursor, 3);
    push(kPadButton1);
    ASSERT_EQ(town.recordState, CTown::RecordSaleList);
    EXPECT_TRUE(MatchesScreen("record_sale", recorder.NextFrame(s)));

    // Out, and the star gate's list.
    push(kPadButton2);
    push(kPadDown);
    push(kPadButton1);
    SettleTransition(s);
    ASSERT_EQ(town.facility, FacilityMain);
    OpenFacility(s, 3);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(town.facility, FacilityGate);
    ASSERT_EQ(town.gateLastEntry, kRestartPointCount + 1);
    EXPECT_TRUE(MatchesScreen("gate_list", recorder.NextFrame(s)));

    // Out, and the training facility's skill rows of character 0: HP
    // trained twice and SP once, the cursor on TP.
    OutAndInto(s, frames, 1, FacilityTraining);
    if (::testing::Test::HasFatalFailure()) return;
    push(kPadButton1);
    ASSERT_EQ(town.trainState, CTown::TrainSkill);
    push(kPadButton1);
    push(kPadButton1);
    push(kPadDown);
    push(kPadButton1);
    push(kPadDown);
    ASSERT_EQ(town.trainState, CTown::TrainSkill);
    ASSERT_EQ(town.skillCursor, 2);
    ASSERT_EQ(party.Chara(0).skillLevel[0], 3);
    ASSERT_EQ(party.Chara(0).skillLevel[1], 2);
    EXPECT_TRUE(MatchesScreen("training_skills", recorder.NextFrame(s)));

    // Out, and the party change: back-row slot 4 emptied through the grid's
    // empty box, then the grid again for that slot with its former member,
    // now unmarked, under the cursor among the four marked.
    OutAndInto(s, frames, 2, FacilityParty);
    if (::testing::Test::HasFatalFailure()) return;
    push(kPadUp);
    ASSERT_EQ(town.partySlot, 4);
    push(kPadButton1);
    ASSERT_EQ(town.partyState, CTown::PartyChoose);
    for (const int bits : {kPadDown, kPadDown, kPadRight}) push(bits);
    ASSERT_EQ(town.partyCursor, 5);
    push(kPadButton1);
    ASSERT_EQ(town.partyState, CTown::PartyMove);
    ASSERT_EQ(party.formation[4], kEmptySlot);
    push(kPadButton1);
    push(kPadLeft);
    ASSERT_EQ(town.partyState, CTown::PartyChoose);
    ASSERT_EQ(town.partyCursor, 4);
    EXPECT_TRUE(MatchesScreen("party_grid", recorder.NextFrame(s)));

    // Out, and the record house's BGM choice with the second set under the
    // cursor.
    OutAndInto(s, frames, 2, FacilityRecord);
    if (::testing::Test::HasFatalFailure()) return;
    push(kPadDown);
    push(kPadDown);
    ASSERT_EQ(town.recordCursor, 2);
    push(kPadButton1);
    push(kPadDown);
    ASSERT_EQ(town.recordState, CTown::RecordMusic);
    ASSERT_EQ(town.musicCursor, 1);
    EXPECT_TRUE(MatchesScreen("record_music", recorder.NextFrame(s)));
  });
}

// Floor 1 walked and its first battle met in a new game: the dungeon's view
// with the encounter gauge after six steps into the room east of the entry,
// its full map, and the spell list of the first member with 50 SP left
// (three of her five spells beyond it).
TEST(ScreenGolden, TheFloorItsMapAndTheSpellListDrawWhatTheirFilesSay) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    auto push = [&](int bits) { Press(frames, bits); };
    NewGameOnFloorOne(s, frames);
    if (::testing::Test::HasFatalFailure()) return;

    // Six steps from the entry (19, 19), each roll of the gauge the seed's.
    CDungeon& dungeon = *s.dungeon;
    for (const int bits : {kPadRight, kPadRight, kPadDown, kPadDown, kPadRight, kPadRight}) {
      frames(1, bits);
      frames(10, 0);
      ASSERT_EQ(dungeon.mode, ModeIdle);
      ASSERT_EQ(s.eventList->running, 0);
      ASSERT_EQ(s.system->transitionMode, TransitionNone);
    }
    ASSERT_EQ(dungeon.x, 23);
    ASSERT_EQ(dungeon.y, 21);
    EXPECT_TRUE(MatchesScreen("dungeon_view", recorder.NextFrame(s)));

    push(kPadButton4);
    ASSERT_EQ(dungeon.mode, ModeMap);
    EXPECT_TRUE(MatchesScreen("automap", recorder.NextFrame(s)));
    push(kPadButton2);
    ASSERT_EQ(dungeon.mode, ModeIdle);

    // The M key's battle, and the spell list of the first member's turn.
    s.party->Chara(s.party->formation[0]).sp = 50;
    MeetEncounterOnNextStep(s);
    ASSERT_EQ(s.battle->IsActive(), 1);
    CBattle& battle = *s.battle;
    for (int i = 0; i < 2000 && !(battle.phase == PhaseCommand && battle.menuSlide == 8); ++i) frames(1, 0);
    ASSERT_EQ(battle.phase, PhaseCommand);
    ASSERT_EQ(battle.actorSlot, 0);
    push(kPadDown);
    push(kPadButton1);
    ASSERT_EQ(battle.commandState, InputSpellList);
    ASSERT_EQ(battle.spellCursor, 0);
    EXPECT_TRUE(MatchesScreen("battle_spells", recorder.NextFrame(s)));

    // Back to the commands, the attack, and its target moved onto the
    // second enemy: its name over it.
    push(kPadButton2);
    ASSERT_EQ(battle.commandState, InputMain);
    push(kPadUp);
    ASSERT_EQ(battle.commandCursor, CommandAttack);
    push(kPadButton1);
    ASSERT_EQ(battle.commandState, InputTarget);
    ASSERT_EQ(battle.targetSlot, 0);
    push(kPadRight);
    ASSERT_EQ(battle.targetSlot, 1);
    EXPECT_TRUE(MatchesScreen("battle_target", recorder.NextFrame(s)));
    s.dungeon->ReleaseFloor();
  });
}

// The camp menu's yes/no pairs on floor 1: whether to rest, with its first
// answer under the cursor, and the two questions whether to go home, the
// first with its second answer under the cursor and the second as it opens.
TEST(ScreenGolden, TheCampsQuestionsDrawWhatTheirFilesSay) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    auto push = [&](int bits) { Press(frames, bits); };
    NewGameOnFloorOne(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    push(kPadButton2);
    SettleTransition(s);
    CMenu& menu = *s.menu;
    ASSERT_EQ(menu.IsActive(), 1);
    ASSERT_EQ(menu.fromDungeon, 1);

    for (int i = 0; i < 3; ++i) push(kPadDown);
    push(kPadButton1);
    ASSERT_EQ(menu.screen, MenuRest);
    ASSERT_EQ(menu.restStage, 0);
    ASSERT_EQ(menu.restCursor, 0);
    FixPlayTime(*s.party);
    EXPECT_TRUE(MatchesScreen("camp_rest", recorder.NextFrame(s)));

    push(kPadButton2);
    ASSERT_EQ(menu.screen, MenuMain);
    push(kPadDown);
    push(kPadButton1);
    ASSERT_EQ(menu.screen, MenuReturn);
    push(kPadDown);
    ASSERT_EQ(menu.returnStage, 0);
    ASSERT_EQ(menu.returnCursor, 1);
    FixPlayTime(*s.party);
    EXPECT_TRUE(MatchesScreen("camp_return", recorder.NextFrame(s)));

    push(kPadButton1);
    ASSERT_EQ(menu.returnStage, 1);
    ASSERT_EQ(menu.returnCursor, 0);
    FixPlayTime(*s.party);
    EXPECT_TRUE(MatchesScreen("camp_return_again", recorder.NextFrame(s)));
    push(kPadButton2);
    ASSERT_EQ(menu.screen, MenuMain);
    s.dungeon->ReleaseFloor();
  });
}

// The face a slot's summary shows: a game saved there, a damaged save, none,
// or a save that stands beside the slot, not in place.
constexpr const char* kSlotHolds[] = {"a game saved there", "a damaged save", "no save",
                                      "a save standing beside it, not in place"};

// A frame of a slot list with the cursor on `slot`, led by a line that names
// the slot and what it holds.
std::string SlotFrame(const Scenes& s, ScreenRecorder& recorder, int slot, const char* holds) {
  return std::string("-- slot ") + std::to_string(slot + 1) + " under the cursor: " + holds + "\n" +
         recorder.NextFrame(s);
}

// The frames of a slot list with the cursor on each of its three slots in
// turn, slot 1 a game, 2 a damaged save, 3 none; the cursor wraps back to 1.
std::string EachSlot(const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder, const int& cursor) {
  std::string out;
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(cursor, slot);
    out += SlotFrame(s, recorder, slot, kSlotHolds[slot]);
    Press(frames, kPadDown);
  }
  EXPECT_EQ(cursor, 0) << "the list wraps to its first slot";
  return out;
}

// Slot 3 made to hold slot 1's save beside it, not in place, as a switch
// cut after it set the slot aside leaves it: no save3, but save3.new.N and
// save3.old.N. Reading its summary puts it back unless that fails.
void SetSlotThreeAside() {
  namespace fs = std::filesystem;
  fs::remove_all("save/save3");
  fs::copy("save/save1", "save/save3.new.999999999", fs::copy_options::recursive);
  fs::copy("save/save1", "save/save3.old.999999999", fs::copy_options::recursive);
}

// The next change of a save folder fails, as on a full disk: a save set
// aside cannot be put back. A start of the program and each read of the
// slots' summaries try to put one back, first of all they change.
void FailTheNextMove() {
  savedata::test::ResetOperations();
  savedata::test::FailAtOperations({1});
}

// The load menus of the title and the record house, and the record house's
// three questions. A new game is saved into slot 1, its deepest floor 3, and
// copied into slot 2 without one of its character files; slot 3 holds none.
// The program starts again: the title's load list on each slot, slot 1
// loaded; then in the record house its load list on each slot, the question
// whether to load slot 1, the question whether to save into it, and the
// question whether to sell two of the sale's first item. Last, slot 3 holds
// a save set aside beside it that cannot be put back, and a third start
// shows both load lists on it.
TEST(ScreenGolden, TheLoadMenusAndTheRecordHousesQuestionsDrawWhatTheirFilesSay) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::SeedRandom(7);
  WithScenes(1, [&](const Scenes& s) {
    const FrameRunner frames{s};
    NewGameToTown(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    SettleTransition(s);
    s.party->deepestFloor = 3;
    FixPlayTime(*s.party);
    SaveToSlotOne(s);
  });
  if (HasFatalFailure()) return;
  std::filesystem::copy("save/save1", "save/save2",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(std::filesystem::remove("save/save2/B01.kzd"));

  std::string titleLoad;
  std::string recordLoad;
  {
    ScreenRecorder recorder;
    WithScenes(1, [&](const Scenes& s) {
      const FrameRunner frames{s};
      auto push = [&](int bits) { Press(frames, bits); };
      TitleToLoadList(s);
      if (::testing::Test::HasFatalFailure()) return;
      CTitle& title = *s.title;
      ASSERT_EQ(title.shownSlots[1].face, savedata::SlotFace::Damaged);
      ASSERT_EQ(title.shownSlots[2].face, savedata::SlotFace::Empty);
      titleLoad = EachSlot(s, frames, recorder, title.slotCursor);

      // Slot 1 loaded, and the record house.
      push(kPadButton1);
      frames(61, 0);
      ASSERT_EQ(s.system->gameMode, GameModePlay);
      SettleTransition(s);
      CTown& town = *s.town;
      OpenFacility(s, 4);
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_EQ(town.facility, FacilityRecord);
      push(kPadDown);
      push(kPadButton1);
      ASSERT_EQ(town.recordState, CTown::RecordLoadList);
      ASSERT_EQ(town.shownSlots[0].face, savedata::SlotFace::Game);
      ASSERT_EQ(town.shownSlots[1].face, savedata::SlotFace::Damaged);
      ASSERT_EQ(town.shownSlots[2].face, savedata::SlotFace::Empty);
      recordLoad = EachSlot(s, frames, recorder, town.slotCursor);

      push(kPadButton1);
      push(kPadDown);
      ASSERT_EQ(town.recordState, CTown::RecordLoadConfirm);
      ASSERT_EQ(town.confirmCursor, 1);
      EXPECT_TRUE(MatchesScreen("record_load_confirm", recorder.NextFrame(s)));

      push(kPadButton2);
      push(kPadButton2);
      ASSERT_EQ(town.recordState, CTown::RecordMain);
      push(kPadUp);
      ASSERT_EQ(town.recordCursor, 0);
      push(kPadButton1);
      push(kPadButton1);
      ASSERT_EQ(town.recordState, CTown::RecordSaveConfirm);
      ASSERT_EQ(town.confirmCursor, 0);
      EXPECT_TRUE(MatchesScreen("record_save_confirm", recorder.NextFrame(s)));

      // The sale: the first item, owned three times, two of it offered.
      push(kPadButton2);
      push(kPadButton2);
      ASSERT_EQ(town.recordState, CTown::RecordMain);
      SeeFirstItems(*s.party, 3);
      push(kPadUp);
      push(kPadUp);
      ASSERT_EQ(town.recordCursor, 3);
      push(kPadButton1);
      push(kPadButton1);
      push(kPadUp);
      ASSERT_EQ(town.saleCount, 2);
      push(kPadButton1);
      ASSERT_EQ(town.recordState, CTown::RecordSaleConfirm);
      ASSERT_EQ(town.saleConfirm, 0);
      EXPECT_TRUE(MatchesScreen("record_sale_confirm", recorder.NextFrame(s)));
    });
  }
  if (HasFatalFailure()) return;

  // Slot 3 set aside, and the program started again while no save can
  // move: the title's list says the slot cannot be loaded now. Slot 1's
  // load puts slot 3 back in place, so it is set aside again before the
  // record house reads its list.
  SetSlotThreeAside();
  FailTheNextMove();
  testing::internal::CaptureStderr();
  {
    ScreenRecorder recorder;
    WithScenes(1, [&](const Scenes& s) {
      const std::string said = testing::internal::GetCapturedStderr();
      savedata::test::FailAtOperation(0);
      EXPECT_NE(said.find("'save/save3' is not in place"), std::string::npos) << said;
      const FrameRunner frames{s};
      auto push = [&](int bits) { Press(frames, bits); };
      frames(190, 0);
      push(kPadDown);
      frames(1, kPadButton1);
      FailTheNextMove();
      frames(3, 0);
      savedata::test::FailAtOperation(0);
      CTitle& title = *s.title;
      ASSERT_EQ(title.titleState, TitleLoadMenu);
      ASSERT_EQ(title.shownSlots[2].face, savedata::SlotFace::NotNow);
      push(kPadUp);
      ASSERT_EQ(title.slotCursor, 2);
      titleLoad += SlotFrame(s, recorder, 2, kSlotHolds[3]);

      push(kPadDown);
      push(kPadButton1);
      frames(61, 0);
      ASSERT_EQ(s.system->gameMode, GameModePlay);
      SettleTransition(s);
      SetSlotThreeAside();
      CTown& town = *s.town;
      OpenFacility(s, 4);
      if (::testing::Test::HasFatalFailure()) return;
      push(kPadDown);
      frames(1, kPadButton1);
      FailTheNextMove();
      frames(3, 0);
      savedata::test::FailAtOperation(0);
      ASSERT_EQ(town.recordState, CTown::RecordLoadList);
      ASSERT_EQ(town.shownSlots[2].face, savedata::SlotFace::NotNow);
      push(kPadUp);
      ASSERT_EQ(town.slotCursor, 2);
      recordLoad += SlotFrame(s, recorder, 2, kSlotHolds[3]);
    });
  }
  EXPECT_TRUE(MatchesScreen("title_load", titleLoad));
  EXPECT_TRUE(MatchesScreen("record_load", recordLoad));
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}


// The frame on which the current spell's play ends, led as LedFrame leads
// one: the frames before it are recorded and left out.
std::string PlayEndFrame(const Scenes& s, ScreenRecorder& recorder, const CBattle& battle, const char* shows) {
  for (int i = 0; i < 1000; ++i) {
    std::string frame = recorder.NextFrame(s);
    if (battle.actionStage == StageResult && battle.actionFrame == 0) return std::string("-- ") + shows + "\n" + frame;
  }
  ADD_FAILURE() << "no play ended in 1000 frames";
  return "";
}

// Floor 1's start scene and two of its events in a new game: the dialogue
// balloon with both portraits, the right one speaking and then the left,
// each halfway through the portraits' slide and at rest; the notice of a
// chest's gain (event 118, the first chest) and the notice of a join
// (event 136, Tullivar's stall, armed here as reaching floor 21 arms it).
TEST(ScreenGolden, TheDialogueAndTheNoticesDrawWhatTheirFilesSay) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    auto push = [&](int bits) { Press(frames, bits); };
    NewGameToTown(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    SettleTransition(s);
    EnterFloorOne(s);
    frames(40, 0);
    CEventList& events = *s.eventList;
    ASSERT_EQ(events.running, 1);
    frames(190, 0);
    ASSERT_NE(events.currentEvent, nullptr);
    const CEvent& scene = *events.currentEvent;
    ASSERT_EQ(scene.step, 1);

    // Page 2: Drubelle, on the right, answers Calvessa; page 3: Tolvanne,
    // on the left, speaks to Drubelle. A page that changes the speaker
    // starts its slide again.
    std::string dialogue;
    for (const auto& [page, right] : {std::pair{2, true}, std::pair{3, false}}) {
      push(kPadButton1);
      ASSERT_EQ(scene.step, page);
      ASSERT_EQ(scene.frameCounter, 1);
      dialogue += LedFrame(s, recorder, right ? "the right one speaks, frame 2 of the slide"
                                              : "the left one speaks, frame 2 of the slide");
      frames(1, 0);
      ASSERT_EQ(scene.frameCounter, 3);
      dialogue += LedFrame(s, recorder, right ? "the right one speaks, at rest" : "the left one speaks, at rest");
    }
    EXPECT_TRUE(MatchesScreen("dialogue_balloon", dialogue));
    for (int i = 0; i < 10 && events.running == 1; ++i) push(kPadButton1);
    ASSERT_EQ(events.running, 0);

    // The first chest, opened: its gain held for the decide.
    CDungeon& dungeon = *s.dungeon;
    dungeon.SetPosition(1, 36, 6);
    dungeon.Reveal(36, 6);
    dungeon.cellChecked = 0;
    frames(2, 0);
    ASSERT_EQ(events.running, 1);
    ASSERT_NE(events.currentEvent, nullptr);
    const CEvent& chest = *events.currentEvent;
    push(kPadButton1);  // the chest slides in
    frames(10, 0);
    for (int i = 0; i < 3; ++i) push(kPadButton1);
    ASSERT_EQ(chest.step, 4);
    frames(6, 0);
    ASSERT_EQ(chest.step, 5);
    push(kPadButton1);  // open it
    ASSERT_EQ(chest.step, 10);
    push(kPadButton1);
    ASSERT_EQ(chest.step, 11);
    RunUntil(frames, [&] { return chest.frameCounter == 9; });
    std::string notices = LedFrame(s, recorder, "a chest's gain, item 8");
    push(kPadButton1);
    ASSERT_EQ(events.running, 0);

    // Tullivar's stall, talked through to her join notice, held for the
    // decide.
    events.eventState[136] = EventArmed;
    dungeon.SetPosition(1, 19, 22);
    dungeon.Reveal(19, 22);
    dungeon.cellChecked = 0;
    frames(2, 0);
    ASSERT_EQ(events.running, 1);
    ASSERT_NE(events.currentEvent, nullptr);
    const CEvent& stall = *events.currentEvent;
    constexpr int kJoinNoticeStep = 350;
    for (int i = 0; i < 60 && stall.step != kJoinNoticeStep; ++i) push(kPadButton1);
    ASSERT_EQ(stall.step, kJoinNoticeStep);
    RunUntil(frames, [&] { return stall.frameCounter == 119; });
    notices += LedFrame(s, recorder, "a join, Tullivar's");
    EXPECT_TRUE(MatchesScreen("notice_box", notices));
    push(kPadButton1);
    ASSERT_EQ(events.running, 0);
    s.dungeon->ReleaseFloor();
  });
}

// The first battle of floor 1 with Hembrel, who waits in the reserve,
// swapped in for Tolvanne, and with SP enough for Calvessa's guard and
// Hembrel's heat: the swap-in question, then a frog's attack with its
// names and the number it deals, the guard's labels under the members, and
// Hembrel's heat with its red names sliding in and at rest and its numbers
// over the frogs, which it ends. The others focus.
TEST(ScreenGolden, TheSwapInQuestionAndTheActionsDrawWhatTheirFilesSay) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    auto push = [&](int bits) { Press(frames, bits); };
    NewGameOnFloorOne(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    CParty& party = *s.party;
    ASSERT_EQ(party.formation[3], 3);
    ASSERT_EQ(party.formation[4], 4);
    party.Chara(0).sp = 200;
    party.Chara(4).sp = 200;
    MeetEncounterOnNextStep(s);
    ASSERT_EQ(s.battle->IsActive(), 1);
    CBattle& battle = *s.battle;
    const auto commandReady = [&] { return CommandWaiting(battle); };

    // Calvessa's turn: the swap, slot 4's Hembrel for slot 3's Tolvanne.
    RunUntil(frames, commandReady);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(battle.actorSlot, 0);
    for (const int bits : {kPadDown, kPadDown, kPadDown, kPadButton1, kPadRight, kPadRight, kPadRight}) push(bits);
    ASSERT_EQ(battle.swapOutCursor, 3);
    push(kPadButton1);
    ASSERT_EQ(battle.commandState, InputSwapIn);
    ASSERT_EQ(battle.swapInCursor, 4);
    EXPECT_TRUE(MatchesScreen("battle_swap_in", recorder.NextFrame(s)));
    push(kPadButton1);
    ASSERT_EQ(party.formation[3], 4);
    ASSERT_EQ(party.formation[4], 3);

    // Drubelle and Quenlith focus; the first frog attacks.
    for (const int slot : {1, 2}) {
      RunUntil(frames, commandReady);
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_EQ(battle.actorSlot, slot);
      Focus(frames);
      ASSERT_EQ(battle.commandState, InputFocus);
    }
    RunUntil(frames, [&] { return battle.phase == PhaseAction && battle.actionFrame == 7; });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(battle.actorSide, 1);
    ASSERT_EQ(battle.actorSlot, 0);
    std::string actions = LedFrame(s, recorder, "the first frog's attack, frame 8: its names at rest");
    actions += PlayEndFrame(s, recorder, battle, "the number it deals, on the frame its play ends");

    // The second frog's attack; then Calvessa's guard on the whole party.
    RunUntil(frames, commandReady);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(battle.actorSlot, 0);
    for (const int bits : {kPadDown, kPadButton1, kPadUp, kPadButton1}) push(bits);
    ASSERT_EQ(battle.phase, PhaseAction);
    ASSERT_EQ(battle.spellCursor, 4);
    ASSERT_EQ(party.Chara(0).spellNo[4], 5);
    RunUntil(frames, [&] { return battle.actionStage == StageStatus && battle.actionFrame == 1; });
    if (::testing::Test::HasFatalFailure()) return;
    actions += LedFrame(s, recorder, "Calvessa's guard, its labels on the frame they appear");

    // Hembrel's heat on both frogs.
    RunUntil(frames, commandReady);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(battle.actorSlot, 3);
    for (const int bits : {kPadDown, kPadButton1, kPadButton1}) push(bits);
    ASSERT_EQ(battle.phase, PhaseAction);
    ASSERT_EQ(battle.spellCursor, 0);
    ASSERT_EQ(party.Chara(4).spellNo[0], 21);
    ASSERT_EQ(battle.currentSpell->element, ElementHeat);
    RunUntil(frames, [&] { return battle.actionFrame == 3; });
    if (::testing::Test::HasFatalFailure()) return;
    actions += LedFrame(s, recorder, "Hembrel's heat, frame 4: its names sliding in");
    RunUntil(frames, [&] { return battle.actionFrame == 7; });
    if (::testing::Test::HasFatalFailure()) return;
    actions += LedFrame(s, recorder, "frame 8: its names at rest");
    actions += PlayEndFrame(s, recorder, battle, "its numbers over the frogs, on the frame its play ends");
    actions += LedFrame(s, recorder, "the next frame: the dying frogs darken");
    EXPECT_TRUE(MatchesScreen("battle_action", actions));
    RunUntil(frames, [&] { return battle.phase == PhaseVictory; });
    s.dungeon->ReleaseFloor();
  });
}

// The first battle of floor 1 lost, every member focusing at each turn:
// the screen darkening, the game-over picture coming out of the black, and
// the load menu over it after a button.
TEST(ScreenGolden, TheGameOverDrawsWhatItsFileSays) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    auto push = [&](int bits) { Press(frames, bits); };
    NewGameOnFloorOne(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    MeetEncounterOnNextStep(s);
    ASSERT_EQ(s.battle->IsActive(), 1);
    CBattle& battle = *s.battle;
    for (int i = 0; i < 8000 && battle.phase != PhaseDefeat; ++i) {
      if (CommandWaiting(battle)) {
        Focus(frames);
      } else {
        frames(1, 0);
      }
    }
    ASSERT_EQ(battle.phase, PhaseDefeat);
    RunUntil(frames, [&] { return battle.defeatFrame == 59; });
    if (::testing::Test::HasFatalFailure()) return;
    std::string gameOver = LedFrame(s, recorder, "frame 60: darkening");
    RunUntil(frames, [&] { return battle.defeatFrame == 239; });
    if (::testing::Test::HasFatalFailure()) return;
    gameOver += LedFrame(s, recorder, "frame 240: the picture coming out of the black");
    RunUntil(frames, [&] { return battle.defeatFrame == 300; });
    if (::testing::Test::HasFatalFailure()) return;
    push(kPadButton1);
    ASSERT_EQ(battle.defeatState, 1);
    gameOver += LedFrame(s, recorder, "a button pressed: the load menu over the picture");
    EXPECT_TRUE(MatchesScreen("game_over", gameOver));
    s.dungeon->ReleaseFloor();
  });
}

}  // namespace screens_test
