// The battle's screens that a player meets once a battle runs past its first
// attack, call by call against golden files, and the swirl that opens it:
// the focus with its sliding text and the command list fading out, the own
// side's target choice with the chosen member's label list, a heal's figure, the status stage's labels
// of ailments given and cured, of raising, lowering and death on both sides,
// a command window with a lowered member's label list, the question which
// member to swap out and its two refusals, and the result screen's rows
// growing with the items dropped.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../golden_file.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "dungeon/dungeon.h"
#include "enemies/enemy_kinds_0_5.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "screen_recorder.h"
#include "shell/shell.h"
#include "shell/system.h"

namespace battle_screens_test {

using screens_test::CommandWaiting;
using screens_test::Focus;
using screens_test::LedFrame;
using screens_test::NewGameOnFloorOne;
using screens_test::Press;
using screens_test::RecordedNewGame;
using screens_test::RunUntil;
using screens_test::ScreenRecorder;

constexpr int kLanternOfTheDead = 179;  // death, its damage from the caster's magic
constexpr int kCurseOfWeakness = 157;  // five lowerings on one target
constexpr int kPoisonMist = 363;  // strong poison on the front, its damage from the caster's magic

using screens_test::ScreenFile;
constexpr ScreenFile kScreenFiles[] = {
    {.name = "battle_focus",
     .holds = "a member's focus, its timer at 2 and at 10",
     .checked = "the name and the word 集中 at x - 12 (8 - t) under alpha 35 t and at rest, the actor's picture "
         "and the command list at 255 - 35 x the slide, the list's x and its highlight"},
    {.name = "battle_own_target",
     .holds = "a one-member spell's target choice on the own side, the cursor moved onto the third front slot",
     .checked = "the additive frame at 182 + 114 x 2, 356 and the label list's lines, texts and colours"},
    {.name = "battle_heal",
     .holds = "a heal's figure under the member it heals",
     .checked = "the figure's place 208 + 113 x 2, 414, its colour 170, 255, 170 and no sign"},
    {.name = "battle_status",
     .holds = "the status stage's labels on the frame they appear: poison, paralysis and four raisings given to "
         "a member, three cures, a death mark, five lowerings and poison on members, and poison, paralysis, a "
         "death mark and four lowerings on two enemies",
     .checked = "every label's column, its lines 15 pixels apart, its order, text and colour on both sides"},
    {.name = "battle_labels",
     .holds = "the command window of a poisoned member whose five stats were lowered",
     .checked = "the label list's boxes at 0, 318 - 22 c and texts at 12, 320 - 22 c with their minus signs and "
         "colour, and the command list's places"},
    {.name = "battle_swap_out",
     .holds = "the question which member to swap out, the command list leaving with the cursor on an emptied "
         "slot, then gone with the cursor on the actor",
     .checked = "the question at 300, 322, the additive frame, the list's x and alpha at Y 340, the actor's "
         "picture fading without its label list and the label list of the slot under the cursor"},
    {.name = "battle_no_tp",
     .holds = "the refusal of a swap-out of a member with 2 TP",
     .checked = "the refusal's text at 274, 322 and the additive frame over the member"},
    {.name = "battle_no_members",
     .holds = "the refusal of a swap that would leave no member in front",
     .checked = "the refusal's text at 200, 90 and the two additive frames"},
    {.name = "encounter_swirl",
     .holds = "floor 1's encounter met with the M key: the swirl at frames 1, 30, 46 and 60",
     .checked = "the floor drawn under frame 1, the screen's copy at 360, 240 with scale 1 + 0.05 f and angle 4 f "
         "degrees over it, and from 46 the copy again in subtract 18 f - 810 (18 at 46; 270 at 60, which the kit takes as 255)"},
    {.name = "battle_result_rows",
     .holds = "a won battle's result with two items dropped, at frames 4, 10, 27, 29, 35, 44, 52 and 57",
     .checked = "the first banner's stretched rectangles, the second banners' strips and openings, the third "
         "banners' slide, the drop rows' places and names, and the alpha of each draw; at 52 and 57, with front "
         "slots 0 and 1 emptied, the last member's box at (f - 31) x 30 - 112 = 518 until it stands at 524 from 53, "
         "the third's at 410, and their EXP lines at 190 + 114 i, 336 under alpha 35 (f - 40 - 5 i): 70 for the "
         "third at 52, 245 and 70 at 57"},
};

::testing::AssertionResult MatchesBattleScreen(const char* screen, const std::string& draws) {
  return screens_test::MatchesScreenIn(kScreenFiles, "tests/screens/battle_screens_test.cpp", screen, draws);
}

// Floor 1's frog, armed to cast spells of the test's choosing, each on a
// front slot, on its next turns instead of its attack: the battle then shows
// what no floor-1 enemy does.
class ArmedFrog : public CEnemy2 {
 public:
  using CEnemy2::CEnemy2;
  void ChooseAction() override {
    if (next == armed.size()) {
      CEnemy2::ChooseAction();
      return;
    }
    battle->CreateSpell(armed[next].first);
    battle->targetSlot = armed[next].second;
    ++next;
  }
  std::vector<std::pair<int, int>> armed;  // spell, target
  std::size_t next = 0;
};

// Turns pass, each member whose command waits focusing, until `done` holds.
// Runs in a test body (a fatal failure when it never holds).
template <typename Done>
void FocusUntil(const FrameRunner& frames, const CBattle& battle, const Done& done) {
  for (int i = 0; i < 20000 && !done(); ++i) {
    if (CommandWaiting(battle)) {
      Focus(frames);
    } else {
      frames(1, 0);
    }
  }
  ASSERT_TRUE(done()) << "not reached";
}

// The command list's entry `entry` chosen, the cursor moved down to it.
void Choose(const FrameRunner& frames, const CBattle& battle, Command entry) {
  for (int i = 0; i < 5 && battle.commandCursor != entry; ++i) Press(frames, kPadDown);
  ASSERT_EQ(battle.commandCursor, entry);
  Press(frames, kPadButton1);
}

// The spell in row `row` of the actor's list chosen.
void CastRow(const FrameRunner& frames, const CBattle& battle, int row) {
  Choose(frames, battle, CommandSpell);
  ASSERT_EQ(battle.commandState, InputSpellList);
  for (int i = 0; i < row; ++i) Press(frames, kPadDown);
  Press(frames, kPadButton1);
}

// Frames until the action's stage `stage` stands at `frame`.
bool AtStage(const CBattle& battle, ActionStage stage, int frame) {
  return battle.phase == PhaseAction && battle.actionStage == stage && battle.actionFrame == frame;
}

// The first battle of floor 1 with Dasthea and Ulvenmar in the front beside
// Calvessa and Quenlith, its second frog armed. Calvessa focuses; Quenlith
// drinks her poisoned cup (poison, paralysis and four raisings on herself);
// Dasthea's first aid heals and cures her; the frog's lantern of the dead
// marks Calvessa for death, its curse of weakness lowers Ulvenmar and its
// poison mist poisons her; her turn then shows her labels, the swap-out
// question and its TP refusal; last her spirit rot poisons, paralyses, lowers and marks both
// frogs, which ends the battle with their two drops. Members focus at every
// other turn. The rolls of the status steps are set so that each label
// shows.
TEST(BattleScreenGolden, TheFocusTheStatusStageAndTheResultDrawWhatTheirFilesSay) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    NewGameOnFloorOne(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    CParty& party = *s.party;
    constexpr int kDasthea = 6;
    constexpr int kUlvenmar = 16;
    const int formation[kPartySlots] = {0, kDasthea, 2, kUlvenmar, 1, 3, 4, kEmptySlot,
                                        kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
    for (int slot = 0; slot < kPartySlots; ++slot) party.formation[slot] = formation[slot];
    party.joined[kDasthea] = party.joined[kUlvenmar] = 1;
    for (const int chara : {0, kDasthea, 2, kUlvenmar}) party.Chara(chara).sp = 200;
    MeetEncounterOnNextStep(s);
    ASSERT_EQ(s.battle->IsActive(), 1);
    CBattle& battle = *s.battle;
    frames(1, 0);
    ASSERT_EQ(battle.formationReady, 1);
    ASSERT_NE(dynamic_cast<CEnemy2*>(battle.enemy[1].get()), nullptr);
    ASSERT_EQ(battle.enemy[2], nullptr);
    battle.enemy[1] = std::make_unique<ArmedFrog>(&battle);
    ArmedFrog& frog = static_cast<ArmedFrog&>(*battle.enemy[1]);

    std::string focus;
    std::string statusLabels;
    bool cupDrunk = false;
    bool aidGiven = false;
    for (int turn = 0; turn < 40 && frog.next == 0; ++turn) {
      RunUntil(frames, [&] { return CommandWaiting(battle) || frog.next > 0; });
      if (::testing::Test::HasFatalFailure()) return;
      if (frog.next > 0) break;
      const int actor = battle.actorSlot;
      if (actor == 2 && !cupDrunk) {
        // Quenlith's poisoned cup, her own target, and its labels.
        CastRow(frames, battle, 1);
        ASSERT_EQ(battle.commandState, InputTarget);
        ASSERT_EQ(battle.targetSlot, 2);
        Press(frames, kPadButton1);
        RunUntil(frames, [&] { return AtStage(battle, StageStatus, 1); });
        if (::testing::Test::HasFatalFailure()) return;
        // Poison and paralysis land (a test and a strength each).
        kit::test::ScriptRandom({100, 0, 100, 0});
        statusLabels += LedFrame(s, recorder, "the poisoned cup: poison, paralysis and four raisings on Quenlith");
        EXPECT_EQ(kit::test::RandomMaxima().size(), 4u);
        kit::test::StopScriptingRandom();
        cupDrunk = true;
      } else if (actor == 1 && cupDrunk && !aidGiven) {
        // Dasthea's first aid on Quenlith: the target choice, the heal and
        // the cures.
        CastRow(frames, battle, 3);
        ASSERT_EQ(battle.commandState, InputTarget);
        ASSERT_EQ(battle.targetSlot, 0);
        Press(frames, kPadRight);
        Press(frames, kPadRight);
        ASSERT_EQ(battle.targetSlot, 2);
        EXPECT_TRUE(MatchesBattleScreen("battle_own_target", recorder.NextFrame(s)));
        Press(frames, kPadButton1);
        RunUntil(frames, [&] { return AtStage(battle, StageResult, 0); });
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_TRUE(MatchesBattleScreen("battle_heal", recorder.NextFrame(s)));
        ASSERT_LT(battle.damage[2], 0);
        RunUntil(frames, [&] { return AtStage(battle, StageStatus, 1); });
        if (::testing::Test::HasFatalFailure()) return;
        statusLabels += LedFrame(s, recorder, "first aid: three cures on Quenlith");
        aidGiven = true;
        frog.armed = {{kLanternOfTheDead, 0}, {kCurseOfWeakness, 3}, {kPoisonMist, 0}};
      } else if (actor == 0 && focus.empty()) {
        Focus(frames);
        ASSERT_EQ(battle.commandState, InputFocus);
        ASSERT_EQ(battle.focusTimer, 1);
        focus += LedFrame(s, recorder, "focus timer 2: the text sliding in, the list fading out");
        RunUntil(frames, [&] { return battle.focusTimer == 9; });
        if (::testing::Test::HasFatalFailure()) return;
        focus += LedFrame(s, recorder, "focus timer 10: the text at rest, the list gone");
        EXPECT_TRUE(MatchesBattleScreen("battle_focus", focus));
      } else {
        Focus(frames);
      }
    }
    ASSERT_EQ(frog.next, 1u);

    // The frog's lantern of the dead marks Calvessa (its magic too weak to
    // hurt her); its curse of weakness lowers Ulvenmar's five stats, each
    // lowering's test and strength rolled 100 and 0.
    RunUntil(frames, [&] { return AtStage(battle, StageStatus, 1); });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(battle.actorSide, 1);
    statusLabels += LedFrame(s, recorder, "the lantern of the dead: Calvessa marked for death");
    ASSERT_EQ(battle.partyAilment[0][AilmentDeath], 1);
    FocusUntil(frames, battle, [&] { return frog.next == 2; });
    if (::testing::Test::HasFatalFailure()) return;
    RunUntil(frames, [&] { return AtStage(battle, StageStatus, 1); });
    if (::testing::Test::HasFatalFailure()) return;
    std::vector<int> lowerings;
    for (int k = 0; k < 5; ++k) lowerings.insert(lowerings.end(), {100, 0});
    kit::test::ScriptRandom(lowerings);
    statusLabels += LedFrame(s, recorder, "the curse of weakness: five lowerings on Ulvenmar");
    EXPECT_EQ(kit::test::RandomMaxima().size(), lowerings.size());
    kit::test::StopScriptingRandom();
    // Its poison mist over the front poisons Ulvenmar alone: Dasthea's and
    // Quenlith's tests are rolled 0, which resists.
    FocusUntil(frames, battle, [&] { return frog.next == 3; });
    if (::testing::Test::HasFatalFailure()) return;
    RunUntil(frames, [&] { return AtStage(battle, StageStatus, 1); });
    if (::testing::Test::HasFatalFailure()) return;
    kit::test::ScriptRandom({0, 0, 100, 0});
    statusLabels += LedFrame(s, recorder, "the poison mist: poison on Ulvenmar");
    EXPECT_EQ(kit::test::RandomMaxima().size(), 4u);
    kit::test::StopScriptingRandom();
    ASSERT_GT(battle.partyAilment[3][AilmentPoison], 0);

    // Ulvenmar's turn: her lowered labels, the swap-out question, and its
    // refusal for a member with 2 TP.
    FocusUntil(frames, battle, [&] { return CommandWaiting(battle) && battle.actorSlot == 3; });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(party.formation[0], kEmptySlot);
    EXPECT_TRUE(MatchesBattleScreen("battle_labels", recorder.NextFrame(s)));
    party.Chara(kUlvenmar).tp = 2;
    Choose(frames, battle, CommandSwap);
    ASSERT_EQ(battle.commandState, InputSwapOut);
    ASSERT_EQ(battle.swapOutCursor, 0);
    ASSERT_EQ(battle.menuSlide, 2);
    std::string swapOut = LedFrame(s, recorder, "slide 3: the list leaving, the cursor on the emptied slot 0");
    for (int i = 0; i < 3; ++i) Press(frames, kPadRight);
    ASSERT_EQ(battle.swapOutCursor, 3);
    ASSERT_EQ(battle.menuSlide, 8);
    swapOut += LedFrame(s, recorder, "the list gone, the cursor on Ulvenmar herself");
    EXPECT_TRUE(MatchesBattleScreen("battle_swap_out", swapOut));
    Press(frames, kPadButton1);
    ASSERT_EQ(battle.commandState, InputNoTp);
    EXPECT_TRUE(MatchesBattleScreen("battle_no_tp", recorder.NextFrame(s)));
    RunUntil(frames, [&] { return battle.commandState == InputSwapOut; });
    if (::testing::Test::HasFatalFailure()) return;
    Press(frames, kPadButton2);
    ASSERT_EQ(battle.commandState, InputMain);

    // Her spirit rot on both frogs. Each frog's rolls: poison and
    // paralysis land, the death mark is set, the four lowerings land; the
    // script then gives 0, so both frogs drop their item.
    RunUntil(frames, [&] { return CommandWaiting(battle); });
    if (::testing::Test::HasFatalFailure()) return;
    CastRow(frames, battle, 2);
    RunUntil(frames, [&] { return AtStage(battle, StageStatus, 1); });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_NE(battle.enemy[0], nullptr);
    ASSERT_NE(battle.enemy[1], nullptr);
    std::vector<int> frogRolls;
    for (int e = 0; e < 2; ++e) {
      frogRolls.insert(frogRolls.end(), {100, 0, 100, 0, 0});
      for (int k = 0; k < 4; ++k) frogRolls.insert(frogRolls.end(), {100, 0});
    }
    kit::test::ScriptRandom(frogRolls);
    statusLabels += LedFrame(s, recorder, "the spirit rot: poison, paralysis, a death mark and lowerings on the frogs");
    EXPECT_TRUE(MatchesBattleScreen("battle_status", statusLabels));
    RunUntil(frames, [&] { return battle.phase == PhaseVictory; });
    if (::testing::Test::HasFatalFailure()) return;
    // The status step's rolls, then each frog's drop roll as it leaves.
    EXPECT_EQ(kit::test::RandomMaxima().size(), frogRolls.size() + 2);
    EXPECT_EQ(kit::test::RandomMaxima().back(), 1024);
    kit::test::StopScriptingRandom();
    ASSERT_NE(battle.dropItem[0], kNoItem);
    ASSERT_NE(battle.dropItem[1], kNoItem);

    // Calvessa and Dasthea have left the front: the members' lines of the
    // last two fade in at 52 and 57.
    ASSERT_EQ(party.formation[0], kEmptySlot);
    ASSERT_EQ(party.formation[1], kEmptySlot);
    std::string result;
    for (const int f : {4, 10, 27, 29, 35, 44, 52, 57}) {
      RunUntil(frames, [&] { return battle.resultFrame == f - 1; });
      if (::testing::Test::HasFatalFailure()) return;
      result += LedFrame(s, recorder, ("frame " + std::to_string(f)).c_str());
    }
    EXPECT_TRUE(MatchesBattleScreen("battle_result_rows", result));
    s.dungeon->ReleaseFloor();
  });
}

// The first battle of floor 1 met with the M key: its swirl; Calvessa, alone
// in the front, has her swap for an empty reserve slot refused, as no
// member would be left.
TEST(BattleScreenGolden, TheSwirlAndTheNoMembersRefusalDrawWhatTheirFilesSay) {
  RecordedNewGame([](const Scenes& s, const FrameRunner& frames, ScreenRecorder& recorder) {
    NewGameOnFloorOne(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    CParty& party = *s.party;
    const int formation[kPartySlots] = {0, kEmptySlot, kEmptySlot, kEmptySlot, 1, 2, 3, 4,
                                        kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
    for (int slot = 0; slot < kPartySlots; ++slot) party.formation[slot] = formation[slot];
    StepWithTheMKey(s);
    const CSystem& system = *s.system;
    // The step that meets the battle starts the swirl and draws its first
    // frame: each frame is recorded until one has.
    std::string swirl;
    for (int i = 0; i < 100 && system.transitionMode != TransitionBattle; ++i) swirl = recorder.NextFrame(s);
    ASSERT_EQ(system.transitionMode, TransitionBattle);
    ASSERT_EQ(system.transitionFrame, 1);
    swirl = "-- frame 1\n" + swirl;
    for (const int f : {30, 46, 60}) {
      RunUntil(frames, [&] { return system.transitionMode == TransitionBattle && system.transitionFrame == f - 1; });
      if (::testing::Test::HasFatalFailure()) return;
      swirl += LedFrame(s, recorder, ("frame " + std::to_string(f)).c_str());
    }
    EXPECT_TRUE(MatchesBattleScreen("encounter_swirl", swirl));
    RunUntil(frames, [&] { return s.battle->IsActive() == 1; });
    if (::testing::Test::HasFatalFailure()) return;
    CBattle& battle = *s.battle;
    RunUntil(frames, [&] { return CommandWaiting(battle); });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(battle.actorSlot, 0);
    Choose(frames, battle, CommandSwap);
    Press(frames, kPadButton1);
    ASSERT_EQ(battle.commandState, InputSwapIn);
    Press(frames, kPadUp);
    ASSERT_EQ(battle.swapInCursor, 8);
    Press(frames, kPadButton1);
    ASSERT_EQ(battle.commandState, InputNoMembersLeft);
    EXPECT_TRUE(MatchesBattleScreen("battle_no_members", recorder.NextFrame(s)));
    s.dungeon->ReleaseFloor();
  });
}

}  // namespace battle_screens_test
