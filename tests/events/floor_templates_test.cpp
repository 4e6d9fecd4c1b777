// The templates the floors are made of, from their figures, over their
// members: relay point and twin, the scripted battles, the note, the moves
// (teleport and forced-step tiles, sealed circles and warps, barriers, star
// gates) and the switches.
#include <functional>
#include <memory>
#include <string>

#include "assets/manifest.h"
#include "events/steps.h"
#include "events/templates.h"
#include "script_fixture.h"

namespace {

using namespace script;

// A script whose loader and Run are given by the test.
class CProbe : public CEvent {
 public:
  // The loader runs inside the constructor, so a test can read what it set, such as lastImage,
  // right after Begin and before the first frame. The base class is default-constructed, and the
  // pictures come from the loader alone.
  CProbe(CEventList* list, const std::function<void(CEvent&, CEventList*)>& load,
         std::function<int(CEvent&)> run)
      : run_(std::move(run)) {
    load(*this, list);
  }
  // Passes the probe itself, so the template works on this script's own step and frame counter.
  int Run() override { return run_(*this); }

 private:
  std::function<int(CEvent&)> run_;
};

class FloorTemplateTest : public ScriptTest {
 protected:
  // Replaces the current script and marks it running. Event states, party and position are left as
  // they are, so a test sets those it depends on beforehand.
  void Begin(const std::function<void(CEvent&, CEventList*)>& load, std::function<int(CEvent&)> run) {
    events.currentEvent = std::make_unique<CProbe>(&events, load, std::move(run));
    events.running = 1;
  }
  // Frames until the script ends, with these buttons; -1 past the limit.
  int FramesToEnd(std::initializer_list<int> buttons, int limit = 2000) {
    // Counting starts at 1, so a script that ends on its very first frame gives 1, as an open
    // barrier does.
    for (int n = 1; n <= limit; ++n) {
      Frame(buttons);
      if (ended) return n;
    }
    // No expected count is negative, so a script that never ends fails its check instead of
    // hanging the test.
    return -1;
  }
  // Open cells all over, so that moves and reveals have somewhere to go.
  void OpenEverywhere() {
    for (auto& row : dungeon.trueMap)
      for (int& v : row) v = 15;
  }
};

// ---- Relay point and twin ------------------------------------------------------

constexpr int kRelays[] = {203, 302, 404, 406, 502};

TEST_F(FloorTemplateTest, TheRelayPointFlashesThenOpensItsTwinOnDecideAtFour) {
  for (int relay : kRelays) {
    SCOPED_TRACE(relay);
    // The twin's number is the relay's plus one: 203 opens 204. Both states are set again for each
    // relay, so the later checks see only this pass.
    events.eventState[relay] = EventArmed;
    events.eventState[relay + 1] = EventOff;
    Begin(LoadRelay, [relay](CEvent& e) { return RunRelayPoint(e, relay, {}); });
    EXPECT_EQ(Script().lastImage, 0);
    // The blue flash in the first 23 frames, 11 a frame, over the footer.
    for (int f = 1; f <= 23; ++f) {
      // Decide is held through the whole flash to show that it is ignored there. The last blend is
      // 11 * 23 = 253.
      const auto calls = Frame({ButtonDecide});
      EXPECT_TRUE(Has(ArgsOf(calls, "SetBlend"), "2," + std::to_string(11 * f))) << f;
      EXPECT_TRUE(Has(ArgsOf(calls, "SetBrightness"), "0,0,255")) << f;
    }
    // The 24th frame has already moved on to step 1 and draws no more blue.
    auto calls = Frame({ButtonDecide});
    EXPECT_EQ(Script().step, 1);
    EXPECT_FALSE(Has(ArgsOf(calls, "SetBrightness"), "0,0,255"));
    // The notice fades in at 66 a frame; decide counts at 4, cancel never.
    for (int f = 1; f <= 3; ++f) {
      calls = Frame({ButtonDecide, ButtonCancel});
      EXPECT_TRUE(Has(ArgsOf(calls, "SetBlend"), "1," + std::to_string(66 * f)));
      ASSERT_EQ(ended, 0);
    }
    // Cancel alone on the fourth frame of the notice, where decide would now count, must leave the
    // script running and the relay still armed.
    Frame({ButtonCancel});
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(events.eventState[relay], EventArmed);
    calls = Frame({ButtonDecide});
    ASSERT_EQ(ended, 1);
    // The frame that ends the relay point draws no footer, unlike the twin's single frame.
    EXPECT_FALSE(HasFooter(calls));
    EXPECT_EQ(events.eventState[relay], EventDone);
    EXPECT_EQ(events.eventState[relay + 1], EventArmed);
    EXPECT_EQ(dungeon.active, 1);
  }
}

// The twin ends on its first frame without a button, and its state stays armed.
TEST_F(FloorTemplateTest, TheTwinDrawsOneWholeFrameAndChangesNothing) {
  events.eventState[204] = EventArmed;
  Begin(LoadRelay, [](CEvent& e) { return RunRelayTwin(e, 204); });
  const auto calls = Frame();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(HasFooter(calls));
  EXPECT_EQ(events.eventState[204], EventArmed);
  EXPECT_EQ(modeAtEnd, ModeIdle);
}

// ---- Scripted battles ------------------------------------------------------------

struct BattleCase {
  const char* name;
  std::function<void(CEvent&, CEventList*)> load;
  std::function<int(CEvent&)> run;
  int eventNo;
  int battleId;
  // The step whose decide hands the battle over; the pages before it are turned by the loop in the
  // test.
  int handOffStep;
  // 1 where the script must end in ModeTpCheck, 0 where it must end in ModeIdle.
  int tpCheck;
};

TEST_F(FloorTemplateTest, EachBattleTemplateHandsOffItsBattleAndEndsDoneAfterTheVictory) {
  // Static storage lets the lambda below name the pages without capturing them.
  static constexpr Page kGuardianPages[kGuardianPageCount] = {
      GuardianPage(0, {"a"}), GuardianPage(1, {"b"}), GuardianPage(2, {"c"}),
      GuardianPage(3, {"d"}), GuardianPage(4, {"e"}), GuardianPage(5, {"f"}),
      GuardianPage(6, {"g"})};
  const ScriptBattle mid = {12, assets::music::kMidBossBattle, assets::music::kMidBossBattle};
  const BattleCase cases[] = {
      {"butterfly", LoadButterfly, [](CEvent& e) { return RunButterfly(e, 227, {}); }, 227, 24, 60, 1},
      {"insect", LoadQuestBattle, [mid](CEvent& e) { return RunQuestBattle(e, 224, {mid}); }, 224, 12, 60,
       0},
      {"guardian", LoadGuardianBattle,
       [](CEvent& e) {
         return RunGuardianBattle(e, 415, {{11, "bgm3/戦闘03.OGG", "x"}, kGuardianPages});
       },
       415, 11, 20, 1},
  };
  for (const BattleCase& c : cases) {
    SCOPED_TRACE(c.name);
    events.eventState[c.eventNo] = EventArmed;
    // Cleared for each case, so that the id and the active flag read later can only come from this
    // hand-off.
    battle.battleId = 0;
    battle.active = 0;
    Begin(c.load, c.run);
    EXPECT_EQ(Script().lastImage, 3);
    // Wait for the portraits to settle on each page, then decide.
    while (Script().step != c.handOffStep) {
      Frame();
      Frame();
      Frame();
      Frame();
      Frame({ButtonDecide});
    }
    // Four idle frames bring the counter far enough for the decide that follows to be taken.
    for (int f = 0; f < 4; ++f) Frame();
    Frame({ButtonDecide});
    EXPECT_EQ(battle.battleId, c.battleId);
    EXPECT_EQ(system.transitionMode, TransitionBattle);
    // The press leaves the counter at 4 instead of 0. That fits the 56 frames that follow: the
    // forced battle further down, which has no press, takes 60.
    EXPECT_EQ(Script().frameCounter, 4);
    // 56 frames of the swirl, then the battle takes over.
    int frames = 0;
    // The script stops running when the battle takes over. The limit of 100 turns a hand-off that
    // never comes into a failed count.
    while (events.running == 1 && frames < 100) {
      Frame();
      ++frames;
    }
    EXPECT_EQ(frames, 56);
    EXPECT_EQ(battle.active, 1);
    EXPECT_EQ(events.eventState[c.eventNo], EventArmed);  // a defeat would leave it so
    // The victory hands back; 40 frames of the view, then the talk.
    battle.active = 0;
    // The test plays the battle's part here. Begin is not called again: the same script object
    // must go on from the step it had reached.
    system.transitionMode = TransitionNone;
    events.running = 1;
    const int after = Script().step;
    // Decide is passed in as well, to show that it does not shorten the wait.
    EXPECT_EQ(FramesInStep(after, {ButtonDecide}), 40);
    // n is raised before it is used, so the first frame has n = 1 and presses decide, the second
    // has none, and so on for at most 200 frames.
    int n = 0;
    while (!ended && n++ < 200) Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    ASSERT_EQ(ended, 1);
    EXPECT_EQ(events.eventState[c.eventNo], EventDone);
    EXPECT_EQ(modeAtEnd, c.tpCheck ? ModeTpCheck : ModeIdle);
  }
}

TEST_F(FloorTemplateTest, TheInsectOfFloorTwoPlaysTheMidBossPieceWhateverTheMusicSet) {
  // Both piece fields hold the same file, so either music set has to load it.
  const ScriptBattle mid = {12, assets::music::kMidBossBattle, assets::music::kMidBossBattle};
  for (int set : {0, 1}) {
    party.musicSet = set;
    Begin(LoadQuestBattle, [mid](CEvent& e) { return RunQuestBattle(e, 224, {mid}); });
    // Skips the talk: 60 is the insect's hand-off step in the table above, and at 4 the counter
    // already lets decide through.
    GoTo(Script(), 60, 4);
    kit::test::StartRecording();
    Press({ButtonDecide});
    Script().Run();
    const auto calls = ParseTrace(kit::test::StopRecording());
    bool loaded = false;
    // The hand-off may load other sounds too, so one matching file name among all the loads is
    // enough.
    for (const auto& a : ArgsOf(calls, "LoadSoundFile")) loaded = loaded || a.find("MidBossBattle") != std::string::npos;
    EXPECT_TRUE(loaded) << set;
    events.currentEvent.reset();
    events.running = 0;
  }
}

TEST_F(FloorTemplateTest, AForcedBattleStartsAtOnceAndEarnsItsStarWhenAllItsKindAreDone) {
  static constexpr int kEighteen[] = {1817, 2032, 2033, 2034, 2035, 2036, 1932, 1933, 1934,
                                      1935, 527,  528,  529,  816,  1036, 1241, 1242, 428};
  for (int done : {17, 18}) {
    SCOPED_TRACE(done);
    // For 18, i < 17 marks every event done but the last, 428, so this victory completes the list.
    // For 17, 1242 stays armed as well, and the star must not be given.
    for (int i = 0; i < 18; ++i) events.eventState[kEighteen[i]] = i < done - 1 ? EventDone : EventArmed;
    // The one that runs is the last of the list.
    party.star[3] = 0;
    // The last value is the index of the star to earn, here party.star[3].
    const ForcedBattle fb = {{57, "bgm3/戦闘04.OGG", "x"}, kEighteen, 3};
    if (done == 17) events.eventState[527] = EventArmed;
    Begin(LoadForcedBattle, [fb](CEvent& e) { return RunForcedBattle(e, 428, fb); });
    // One frame without any button is enough to set the battle: there is no talk before it.
    Frame();
    EXPECT_EQ(battle.battleId, 57);
    int frames = 0;
    while (events.running == 1 && frames < 100) {
      Frame();
      ++frames;
    }
    EXPECT_EQ(frames, 60);
    events.running = 1;
    system.transitionMode = TransitionNone;
    // No button is pressed, so the script must end by itself after the 40 frames of the view, with
    // no talk after the victory.
    EXPECT_EQ(FramesToEnd({}), 40);
    EXPECT_EQ(events.eventState[428], EventDone);
    EXPECT_EQ(modeAtEnd, ModeTpCheck);
    EXPECT_EQ(party.star[3], done == 18 ? 1 : 0);
  }
}

TEST_F(FloorTemplateTest, TheNoteTakesFourDecidesAndIsDone) {
  events.eventState[220] = EventArmed;
  Begin(LoadScrapbookNote, [](CEvent& e) { return RunScrapbookNote(e, 220, {}); });
  EXPECT_EQ(Script().lastImage, 2);
  // Decide is down on every frame and each page takes one frame, so the frame count is also the
  // number of decides.
  EXPECT_EQ(FramesToEnd({ButtonDecide}), 4);
  EXPECT_EQ(events.eventState[220], EventDone);
}

// ---- Moves -----------------------------------------------------------------------

struct TileCase {
  int floor;
  int x, y;
  // The event that landing on the cell arms, or -1 for a tile that arms none.
  int arms;
};

// The 81 frames are 40 of rising white, one that moves the party and 40 more to the end. The blend
// passes 255 on frame 37 (7 * 37 = 259), so the move on frame 41 cannot be seen.
TEST_F(FloorTemplateTest, ATeleportTileTakes81FramesAndLandsOnItsCellUnderFullWhite) {
  OpenEverywhere();
  const TileCase cases[] = {{5, 33, 18, -1}, {5, 31, 17, -1}, {5, 30, 19, -1}, {9, 18, 11, 922}};
  for (const TileCase& c : cases) {
    SCOPED_TRACE(c.x * 100 + c.y);
    dungeon.SetPosition(c.floor, 10, 10);
    dungeon.facing = FacingUp;
    // Set by hand so that the check at the end can show the tile leaves it alone.
    dungeon.cellChecked = 1;
    const TeleportTile tile = {c.x, c.y, c.arms};
    const int eventNo = c.floor * 100;
    // Starts off, so that finding it armed afterwards proves the landing did it.
    if (c.arms >= 0) events.eventState[c.arms] = EventOff;
    Begin(LoadMoveScript, [tile, eventNo](CEvent& e) { return RunTeleportTile(e, eventNo, tile); });
    for (int f = 1; f <= 40; ++f) {
      const auto calls = Frame({ButtonDecide});
      EXPECT_TRUE(Has(ArgsOf(calls, "SetBlend"), "2," + std::to_string(7 * f))) << f;
      EXPECT_EQ(dungeon.x, 10);
    }
    Frame();
    EXPECT_EQ(dungeon.x, c.x);
    EXPECT_EQ(dungeon.y, c.y);
    EXPECT_EQ(dungeon.observMap[c.y][c.x], kExplored);
    EXPECT_EQ(FramesToEnd({}), 40);
    EXPECT_EQ(dungeon.facing, FacingUp);
    EXPECT_EQ(dungeon.cellChecked, 1);
    if (c.arms >= 0) {
      EXPECT_EQ(events.eventState[c.arms], EventArmed);
    }
  }
}

TEST_F(FloorTemplateTest, AForcedStepTileCarriesThePartyOneCellAlongItsFacing) {
  OpenEverywhere();
  // The expected cell for each facing from (10, 10): 0 lowers x, 1 raises y, 2 raises x and 3
  // lowers y, by one each.
  const struct {
    int facing, x, y;
  } cases[] = {{0, 9, 10}, {1, 10, 11}, {2, 11, 10}, {3, 10, 9}};
  for (const auto& c : cases) {
    dungeon.SetPosition(28, 10, 10);
    dungeon.facing = c.facing;
    Begin(LoadMoveScript, [](CEvent& e) { return RunForcedStepTile(e, 2803); });
    EXPECT_EQ(FramesToEnd({}), 81);
    EXPECT_EQ(dungeon.x, c.x) << c.facing;
    EXPECT_EQ(dungeon.y, c.y) << c.facing;
    EXPECT_EQ(dungeon.facing, c.facing);
  }
}

// Each case runs the circle twice from the same spot, first with a guard left and then with none.
TEST_F(FloorTemplateTest, ASealedCircleRefusesUntilItsGuardsAreDoneThenMovesIn82Frames) {
  OpenEverywhere();
  static constexpr Page kRefusal[] = {kCircleStuck, CircleSealed({"封印の", "紋章よ。"})};
  static constexpr int kGuard[] = {415};
  static constexpr int kDolls[] = {308, 408, 409, 410};
  const struct {
    const int* guards;
    int count;
    int x, y, reveal;
  } cases[] = {{kGuard, 1, 44, 28, 1}, {kDolls, 4, 27, 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // Only the first guard is left undone: with the four dolls, three done must still not open the
    // circle.
    for (int i = 0; i < c.count; ++i) events.eventState[c.guards[i]] = i == 0 ? EventArmed : EventDone;
    dungeon.SetPosition(3, 44, 30);
    const SealedCircle circle = {{c.guards, static_cast<size_t>(c.count)}, c.x, c.y, kRefusal, c.reveal};
    // The loader takes a third argument, the 4, so a lambda fits it to the two-argument form Begin
    // expects.
    Begin([](CEvent& e, CEventList* l) { LoadSealedCircle(e, l, 4); },
          [circle](CEvent& e) { return RunSealedCircle(e, 310, circle); });
    EXPECT_EQ(Script().lastImage, 3);
    Frame();
    EXPECT_EQ(Script().step, 100);
    // The refusal has two pages, one decide each.
    EXPECT_EQ(FramesToEnd({ButtonDecide}), 2);
    EXPECT_EQ(dungeon.y, 30);

    events.eventState[c.guards[0]] = EventDone;
    Begin([](CEvent& e, CEventList* l) { LoadSealedCircle(e, l, 4); },
          [circle](CEvent& e) { return RunSealedCircle(e, 310, circle); });
    // One frame more than a teleport tile's 81.
    EXPECT_EQ(FramesToEnd({}), 82);
    EXPECT_EQ(dungeon.x, c.x);
    EXPECT_EQ(dungeon.y, c.y);
    // Compares two truths: the landing cell is explored exactly when the circle's reveal is 1, and
    // stays unexplored for (27, 5).
    EXPECT_EQ(dungeon.observMap[c.y][c.x] == kExplored, c.reveal == 1);
    EXPECT_EQ(events.eventState[c.guards[0]], EventDone);
  }
}

TEST_F(FloorTemplateTest, ABarrierLetsThePassingValueThroughAndSendsTheRestBack) {
  OpenEverywhere();
  // The value 1 passes: the script ends after one frame and the party stays on the tile. Otherwise
  // it is put one cell back against its facing, so facing 1, which steps to a higher y, goes from
  // (17, 28) to (17, 27).
  const struct {
    int value, facing, x, y, frames;
  } cases[] = {{1, 1, 17, 28, 1}, {0, 1, 17, 27, 82}, {0, 0, 18, 28, 82}, {0, 2, 16, 28, 82}, {0, 3, 17, 29, 82}};
  for (const auto& c : cases) {
    events.eventState[1202] = c.value;
    dungeon.SetPosition(11, 17, 28);
    dungeon.facing = c.facing;
    Begin(LoadMoveScript, [](CEvent& e) { return RunBarrierTile(e, 1113, {1202, 1}); });
    EXPECT_EQ(FramesToEnd({}), c.frames);
    EXPECT_EQ(dungeon.x, c.x) << c.facing;
    EXPECT_EQ(dungeon.y, c.y) << c.facing;
    // The barrier only reads the state it tests.
    EXPECT_EQ(events.eventState[1202], c.value);
  }
}

TEST_F(FloorTemplateTest, AStarGateCountsItsKindOfStarsAgainstItsThreshold) {
  OpenEverywhere();
  // Bounded decides whether a large value counts. {1, 10} against 2 fails when bounded, since the
  // 10 is left out, and passes when not. A value of -1 is not counted even unbounded.
  const struct {
    int stars[6];
    int bounded, threshold, passes;
  } cases[] = {
      {{1, 1, 0, 0, 0, 0}, 1, 2, 1}, {{1, 0, 0, 0, 0, 0}, 1, 2, 0}, {{1, 10, 0, 0, 0, 0}, 1, 2, 0},
      {{1, 10, 0, 0, 0, 0}, 0, 2, 1}, {{1, -1, 0, 0, 0, 0}, 0, 2, 0}, {{1, 1, 1, 1, 1, 0}, 0, 5, 1},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 6; ++i) party.star[i] = c.stars[i];
    dungeon.SetPosition(20, 37, 5);
    dungeon.facing = FacingDown;
    // Cleared first, because the gate counts in this entry of the work area and the check below
    // expects 1 after a single frame.
    system.work[0] = 0;
    const StarGate gate = {c.threshold, "二つの星を持たぬもの、", 37, 6, c.bounded};
    Begin(LoadMoveScript, [gate](CEvent& e) { return RunStarGate(e, 2020, gate); });
    auto calls = Frame();
    EXPECT_TRUE(Has(ArgsOf(calls, "SetBlend"), "1,32"));
    EXPECT_EQ(system.work[0], 1);
    Frame({ButtonDecide});
    EXPECT_EQ(Script().step, 10);
    EXPECT_EQ(FramesToEnd({}), 81);
    EXPECT_EQ(dungeon.x, 37);
    // From y = 5 facing down, passing leads on to the gate's own cell at 6, and failing leads back
    // to 4.
    EXPECT_EQ(dungeon.y, c.passes ? 6 : 4);
    EXPECT_EQ(dungeon.facing, FacingDown);
  }
}

// ---- Switches --------------------------------------------------------------------

constexpr Page kSwitchPages[kSwitchPageCount] = {
    {1, 0, L, {"あら。", "これは……"}},
    {1, 2, R, {"赤いスイッチ…みたいね。"}},
    {1, 2, R, {"現在、このスイッチは", nullptr, "どうする？　スイッチを押す？"}},
    {1, 2, L, {"そうねぇ…"}},
    {1, 2, L, {"押しちゃえ。", "えい。"}},
    {1, 2, R, {"道が開けると", "いいんですけど。"}},
    {1, 2, L, {"うーん……", "やめとこ。"}},
};

TEST_F(FloorTemplateTest, AColourSwitchShowsItsStateAndTogglesOnlyWhenPressed) {
  static constexpr int kRed[] = {1200};
  const SwitchEvent sw = {.pages = kSwitchPages, .shows = 1200, .toggles = kRed};
  // Both answers are tried from both states, so a switch that merely sets a value instead of
  // toggling it would fail.
  for (int choice : {ButtonDecide, ButtonCancel}) {
    for (int before : {0, 1}) {
      events.eventState[1200] = before;
      Begin([](CEvent& e, CEventList* l) { LoadSwitchEvent(e, l, 4); }, [sw](CEvent& e) { return RunSwitchEvent(e, 1112, sw); });
      Frame({ButtonDecide});
      Frame({ButtonDecide});
      EXPECT_EQ(Script().frameCounter, 4);  // kept into the state line
      const auto calls = Frame({ButtonDecide});
      // The text must show the state before the press. It belongs to the third page, whose middle
      // line is null in kSwitchPages.
      EXPECT_TRUE(Has(ArgsOf(calls, "DrawTextFormat"),
                      std::string("128,247,16777215,\"") + (before ? "ON" : "OFF") + "状態のようね。\""));
      Frame({ButtonDecide});
      EXPECT_EQ(Script().step, 40);
      // Five frames of the boxes, no button read.
      for (int f = 0; f < 5; ++f) Frame({ButtonDecide});
      EXPECT_EQ(Script().step, 50);
      Frame({choice});
      EXPECT_EQ(Script().step, choice == ButtonDecide ? 100 : 200);
      // The counter starts at 4 in either branch, so the first page of the answer can take a
      // decide at once.
      EXPECT_EQ(Script().frameCounter, 4);
      // The two branches differ in length, so only reaching the end is checked; -1 would mean the
      // limit was hit.
      EXPECT_GT(FramesToEnd({ButtonDecide}), 0);
      // Pressing turns 0 into 1 and 1 into 0, while cancel keeps the old value.
      EXPECT_EQ(events.eventState[1200], choice == ButtonDecide ? 1 - before : before);
    }
  }
}

TEST_F(FloorTemplateTest, AFloorSwitchIsPressedAfterNinePagesAndWritesItsTarget) {
  const struct {
    int eventNo, target, state;
  } cases[] = {{323, 523, 1}, {418, 603, 2}, {427, 524, 1}, {615, 525, 1}};
  for (const auto& c : cases) {
    events.eventState[c.eventNo] = EventArmed;
    events.eventState[c.target] = EventArmed;
    // The row gives the target, the state to write there, and a single page of its own.
    const FloorSwitch sw = {c.target, c.state, {1, 2, L, {"先へ進みましょ。"}}};
    const int eventNo = c.eventNo;
    Begin(LoadFloorSwitch, [sw, eventNo](CEvent& e) { return RunFloorSwitch(e, eventNo, sw); });
    // One decide a frame turns one page a frame, so nine frames stand for the nine pages.
    EXPECT_EQ(FramesToEnd({ButtonDecide}), 9);
    EXPECT_EQ(events.eventState[c.eventNo], EventDone);
    // The value written is the row's own, not a fixed one: 603 must end at 2 where the others end
    // at 1.
    EXPECT_EQ(events.eventState[c.target], c.state);
  }
}

}  // namespace
