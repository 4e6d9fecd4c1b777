/*
 * Wires the full set of scenes headless and steps them a frame at a time, checking what RunFrame
 * returns, which kit calls it makes and how game mode, play time and the running script change.
 * WithScenes hands a test the scenes; the test sets their state directly or plays through the
 * title with pad input, then calls Frame, where 1 means go on and 0 ends the loop. Two small
 * scripts placed in the event list show when a script gets its turn and what its end does. The
 * tests of the animation setting need only the temporary folder.
 */
#include "shell/shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "../fifo_watch.h"
#include "playerfile/player_file_test.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "new_game_set.h"
#include "party/party.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "shell/title.h"
#include "temp_dir.h"
#include "town/menu.h"
#include "town/town.h"
#include "trace.h"

namespace {

// Goes in the second argument of SetInput, the list of keys, while pad buttons are bits in the
// first.
constexpr int kEscape = 1;

// gtest builds a new fixture for each test, so the folder below is entered before SetUp and left
// after TearDown.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override { kit::test::InitHeadless(); }
  // Input stays set in the kit until changed, and the quit test ends with button 1 still held;
  // without this it would reach the next test.
  void TearDown() override { kit::test::ClearInput(); }

  // Runs a frame and returns its result with the kit calls it made.
  int Frame(const Scenes& s, std::vector<TraceCall>* calls = nullptr) {
    // Recording starts and stops around this one call whether or not the caller wants the trace,
    // so setup done between frames stays out of it. The parsed calls replace what the vector held,
    // so one vector can serve several frames.
    kit::test::StartRecording();
    const int result = RunFrame(s);
    auto lines = kit::test::StopRecording();
    if (calls) *calls = ParseTrace(lines);
    return result;
  }

  // Relative names such as "setting" and "save/data" resolve inside this folder, so tests cannot
  // see one another's files.
  TempDir dir;
};

// The 9s and 0s around index 8 differ from the expected value, so reading a neighbouring byte
// would fail. 200 must come back as 200, which a signed byte would turn negative, and bytes after
// the ninth are ignored. A file too short to hold index 8 gives 1 and a message with its length.
TEST_F(ShellTest, AnimationSettingIsByte8) {
  struct Case {
    std::vector<unsigned char> bytes;
    int expected;
    const char* said;  // on stderr
  };
  const Case cases[] = {
      {{9, 9, 9, 9, 9, 9, 9, 9, 0}, 0, ""},
      {{9, 9, 9, 9, 9, 9, 9, 9, 1}, 1, ""},
      {{0, 0, 0, 0, 0, 0, 0, 0, 200, 0, 0}, 200, ""},
      {{0, 0, 0, 0, 0, 0, 0, 0}, 1,
       "vorrendal: 'setting' is damaged: 8 bytes, short of the 9 that hold the animation switch; "
       "spell animations stay on\n"},
      {{}, 1,
       "vorrendal: 'setting' is damaged: 0 bytes, short of the 9 that hold the animation switch; "
       "spell animations stay on\n"},
  };
  for (const Case& c : cases) {
    // Write truncates, so a shorter case leaves no bytes of the one before. The empty vector still
    // makes a file, which is why that case is reported as damaged while the missing file further
    // down is silent.
    TempDir::Write("setting", c.bytes);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadAnimationSetting("setting"), c.expected) << c.bytes.size() << " bytes";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said) << c.bytes.size() << " bytes";
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(ReadAnimationSetting("no-such-file"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // no setting is no fault
}

// What stands in the setting's place but cannot be read is named, and the
// start goes on with the animations on, as without a setting; a FIFO is
// never waited on.
TEST_F(ShellTest, ASettingThatCannotBeReadIsNamedAndTheStartGoesOn) {
  namespace fs = std::filesystem;
  // The lambdas capture nothing and so convert to plain function pointers; they work on the
  // relative name in the test's own folder.
  const struct {
    const char* kind;
    void (*make)();
    const char* fault;  // after the path; a read that failed is no damage
  } cases[] = {
      {"fifo", [] { ASSERT_EQ(::mkfifo("setting", 0600), 0); }, "is damaged: not a regular file"},
      {"folder", [] { fs::create_directory("setting"); }, "is damaged: not a regular file"},
      {"link loop", [] { fs::create_symlink("setting", "setting"); },
       "cannot be read: Too many levels of symbolic links"},
      // A file whose look after the open fails, as on an I/O error: its
      // reason, not a kind of file it is not.
      {"failed look", [] {
         // The file is whole and its byte 8 is 0, so a read that went through would give 0; the
         // expected 1 shows that the failed look decided the result.
         TempDir::Write("setting", std::vector<unsigned char>(9, 0));
         player_file::test::FailStat("setting", EIO);
       },
       "cannot be read: Input/output error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Whatever the last case left must go first, or mkfifo and create_symlink would fail on an
    // existing name. remove_all takes away a link itself and does not follow it, so the loop is no
    // obstacle.
    fs::remove_all("setting");
    c.make();
    FifoWatch watch("setting");
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadAnimationSetting("setting"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("vorrendal: 'setting' ") + c.fault + "; spell animations stay on\n");
    EXPECT_EQ(watch.Waits(), 0) << "the start waited on the FIFO";
    // Takes back the fault of the last case. An ASSERT inside a make lambda leaves only that
    // lambda, so this line is still reached.
    player_file::test::FailStat("", 0);
  }
}

// Compares addresses, so a peer has to be the very object in Scenes and not another of its type.
// It also pins the starting state: the town is active, the other scenes are not and no script
// runs.
TEST_F(ShellTest, ScenesAreWiredToTheirPeers) {
  WithScenes(0, [](const Scenes& s) {
    EXPECT_EQ(s.party->system, s.system);
    EXPECT_EQ(s.party->equip, s.equip);

    EXPECT_EQ(s.title->keyInput, s.keyInput);
    EXPECT_EQ(s.title->party, s.party);
    EXPECT_EQ(s.title->system, s.system);
    EXPECT_EQ(s.title->eventList, s.eventList);

    const CTown& t = *s.town;
    EXPECT_EQ(t.keyInput, s.keyInput);
    EXPECT_EQ(t.party, s.party);
    EXPECT_EQ(t.system, s.system);
    EXPECT_EQ(t.menu, s.menu);
    EXPECT_EQ(t.dungeon, s.dungeon);
    EXPECT_EQ(t.battle, s.battle);
    EXPECT_EQ(t.eventList, s.eventList);
    EXPECT_EQ(t.IsActive(), 1);

    const CDungeon& d = *s.dungeon;
    EXPECT_EQ(d.keyInput, s.keyInput);
    EXPECT_EQ(d.system, s.system);
    EXPECT_EQ(d.party, s.party);
    EXPECT_EQ(d.town, s.town);
    EXPECT_EQ(d.menu, s.menu);
    EXPECT_EQ(d.battle, s.battle);
    EXPECT_EQ(d.eventList, s.eventList);
    EXPECT_EQ(d.IsActive(), 0);

    const CMenu& m = *s.menu;
    EXPECT_EQ(m.keyInput, s.keyInput);
    EXPECT_EQ(m.system, s.system);
    EXPECT_EQ(m.party, s.party);
    EXPECT_EQ(m.town, s.town);
    EXPECT_EQ(m.dungeon, s.dungeon);
    EXPECT_EQ(m.battle, s.battle);
    EXPECT_EQ(m.IsActive(), 0);

    const CBattle& b = *s.battle;
    EXPECT_EQ(b.keyInput, s.keyInput);
    EXPECT_EQ(b.system, s.system);
    EXPECT_EQ(b.town, s.town);
    EXPECT_EQ(b.party, s.party);
    EXPECT_EQ(b.dungeon, s.dungeon);
    EXPECT_EQ(b.eventList, s.eventList);
    EXPECT_EQ(b.IsActive(), 0);
    // Follows from the 0 given to WithScenes above; the other tests pass 1.
    EXPECT_EQ(b.showAnimation, 0);

    const CEventList& e = *s.eventList;
    EXPECT_EQ(e.system, s.system);
    EXPECT_EQ(e.keyInput, s.keyInput);
    EXPECT_EQ(e.party, s.party);
    EXPECT_EQ(e.town, s.town);
    EXPECT_EQ(e.dungeon, s.dungeon);
    EXPECT_EQ(e.battle, s.battle);
    EXPECT_EQ(e.running, 0);
  });
}

// The scenes start in title mode, where 120 frames, two seconds' worth, must leave both counters
// alone. In play mode the frame counter runs 1 to 59 and returns to 0 on the 60th frame, which
// carries one second: 7 becomes 8.
TEST_F(ShellTest, PlayTimeCountsOnlyInGameMode1) {
  WithScenes(1, [this](const Scenes& s) {
    s.party->playFrames = 0;
    s.party->playSeconds = 7;
    for (int f = 0; f < 120; ++f) ASSERT_EQ(Frame(s), 1);
    EXPECT_EQ(s.party->playFrames, 0);
    EXPECT_EQ(s.party->playSeconds, 7);

    s.system->gameMode = GameModePlay;
    for (int f = 1; f <= 60; ++f) {
      ASSERT_EQ(Frame(s), 1);
      ASSERT_EQ(s.party->playFrames, f % 60);
    }
    EXPECT_EQ(s.party->playSeconds, 8);
  });
}

// With the town switched off nothing is active and no script runs, yet the frame must still be
// cleared and presented once and add to the play time.
TEST_F(ShellTest, AFrameWithoutSceneIsClearedShownAndCounted) {
  WithScenes(1, [this](const Scenes& s) {
    s.system->gameMode = GameModePlay;
    s.town->SetActive(0);
    s.party->playFrames = 0;
    std::vector<TraceCall> calls;
    EXPECT_EQ(Frame(s, &calls), 1);
    EXPECT_EQ(CountOp(calls, "ClearScreen"), 1);
    EXPECT_EQ(CountOp(calls, "PresentScreen"), 1);
    EXPECT_EQ(s.party->playFrames, 1);
  });
}

// A script that ends on its `lastFrame`-th frame, as scripts do: it clears
// running and reactivates the town before it reports the end.
class CTestEvent : public CEvent {
 public:
  // The counter and the flag belong to the test and must outlive the script. eventList is
  // inherited, so it is set in the body and not in the initialiser list.
  CTestEvent(CEventList* list, int lastFrame, int* runs, bool* deleted)
      : lastFrame(lastFrame), runs(runs), deleted(deleted) {
    eventList = list;
  }
  ~CTestEvent() override { *deleted = true; }
  int Run() override {
    // With lastFrame 3 the counter becomes 1 and 2 and the script goes on; at 3 it falls through
    // and reports its end with 1.
    if (++*runs < lastFrame) return 0;
    eventList->running = 0;
    eventList->town->SetActive(1);
    return 1;
  }
  int lastFrame;
  int* runs;
  bool* deleted;
};

// The flag is set by the destructor, so it shows the script destroyed within the frame in which
// Run returned 1, not one frame later.
TEST_F(ShellTest, AFinishedScriptIsDeletedInItsLastFrame) {
  WithScenes(1, [this](const Scenes& s) {
    s.system->gameMode = GameModePlay;
    s.town->SetActive(0);
    int runs = 0;
    bool deleted = false;
    s.eventList->currentEvent = std::make_unique<CTestEvent>(s.eventList, 3, &runs, &deleted);
    s.eventList->running = 1;

    Frame(s);
    Frame(s);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(deleted);
    Frame(s);
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(s.eventList->currentEvent, nullptr);
    EXPECT_EQ(s.eventList->running, 0);
    Frame(s);  // the town runs again; no script
    EXPECT_EQ(runs, 3);
  });
}

// running and currentEvent are separate, so the mark can be set with no script behind it; the
// frame must then pass over the null pointer.
TEST_F(ShellTest, ARunningMarkWithoutAScriptRunsNothing) {
  WithScenes(1, [this](const Scenes& s) {
    s.system->gameMode = GameModePlay;
    s.town->SetActive(0);
    s.eventList->currentEvent = nullptr;
    s.eventList->running = 1;
    s.party->playFrames = 0;
    EXPECT_EQ(Frame(s), 1);
    EXPECT_EQ(Frame(s), 1);
    EXPECT_EQ(s.eventList->currentEvent, nullptr);
    EXPECT_EQ(s.party->playFrames, 2);  // the frames still count
  });
}

// A script that ends the game as a game over without a save does.
class CEndingEvent : public CEvent {
 public:
  explicit CEndingEvent(CSystem* system) : system(system) {}
  // Returns 0, so the script does not report an end; the changed game mode alone must bring the
  // title back.
  int Run() override {
    system->gameMode = GameModeTitle;
    return 0;
  }
  CSystem* system;
};

TEST_F(ShellTest, AGameThatEndsStartsTheTitleOver) {
  // Without the new-game files the title would refuse to start and the game mode would never reach
  // play.
  InstallNewGame();
  WithScenes(1, [this](const Scenes& s) {
    for (int f = 1; f < 180; ++f) ASSERT_EQ(Frame(s), 1);
    // The 179 frames before this are the intro, which ignores input; this push falls on frame 180,
    // the first to accept it. The 60 frames that follow are the fade into play.
    kit::test::SetInput(kPadButton1);
    Frame(s);
    kit::test::SetInput(0);
    for (int f = 1; f <= 60; ++f) Frame(s);
    ASSERT_EQ(s.system->gameMode, GameModePlay);
    ASSERT_EQ(s.title->titleMusic, -1);
    // A mark that must be gone afterwards, showing that the title starts with a cleared pool.
    s.system->work[3] = 77;  // a word of the particle pool
    s.town->SetActive(0);
    s.eventList->currentEvent = std::make_unique<CEndingEvent>(s.system);
    s.eventList->running = 1;
    std::vector<TraceCall> calls;
    Frame(s, &calls);
    EXPECT_EQ(s.system->gameMode, GameModeTitle);
    EXPECT_EQ(ArgsOf(calls, "LoadSoundFile"), std::vector<std::string>{"\"bgm/Title.ogg\",3,-1"});
    // The title is reset and its music loaded in the frame that ended the game, but its first
    // intro frame runs only in the next one.
    EXPECT_EQ(s.title->introFrame, 0);
    EXPECT_EQ(s.title->titleState, TitleMenu);
    EXPECT_EQ(s.title->menuCursor, 0);
    EXPECT_EQ(s.system->work[3], 0);
    // The intro plays again, its music from its first frame.
    Frame(s, &calls);
    EXPECT_EQ(s.title->introFrame, 1);
    EXPECT_EQ(ArgsOf(calls, "PlaySoundHandle").at(0), std::to_string(s.title->titleMusic) + ",3,1");
  });
}

TEST_F(ShellTest, ActiveScenesGoBeforeTheScript) {
  WithScenes(1, [this](const Scenes& s) {
    s.system->gameMode = GameModePlay;
    int runs = 0;
    bool deleted = false;
    // An end at run 100 is far out of reach here, so the script cannot finish and switch the town
    // on by itself.
    s.eventList->currentEvent = std::make_unique<CTestEvent>(s.eventList, 100, &runs, &deleted);
    s.eventList->running = 1;
    // Each lambda has a type of its own; the unary plus turns them into one function pointer type,
    // which the braced list needs.
    for (auto activate : {+[](const Scenes& t) { t.battle->SetActive(1); },
                          +[](const Scenes& t) { t.menu->SetActive(1); },
                          +[](const Scenes& t) { t.dungeon->SetActive(1); },
                          +[](const Scenes& t) { t.town->SetActive(1); }}) {
      // All four are cleared each round so that exactly one scene is active, and each is shown to
      // hold the script back alone.
      s.battle->SetActive(0);
      s.menu->SetActive(0);
      s.dungeon->SetActive(0);
      s.town->SetActive(0);
      activate(s);
      Frame(s);
      EXPECT_EQ(runs, 0);
    }
    s.town->SetActive(0);
    Frame(s);
    EXPECT_EQ(runs, 1);
    s.eventList->currentEvent.reset();  // before `deleted` goes out of scope
  });
}

TEST_F(ShellTest, EscapeEndsTheLoopAfterTheFrameIsShown) {
  WithScenes(1, [this](const Scenes& s) {
    for (GameMode mode : {GameModeTitle, GameModePlay}) {
      s.system->gameMode = mode;
      kit::test::SetInput(0, {kEscape});
      std::vector<TraceCall> calls;
      EXPECT_EQ(Frame(s, &calls), 0);
      EXPECT_EQ(CountOp(calls, "PresentScreen"), 1);
      // With the key released the next frame returns 1 again, so the request to end is not
      // remembered.
      kit::test::ClearInput();
      EXPECT_EQ(Frame(s), 1);
    }
  });
}

// Unlike Escape, choosing quit leaves RunFrame at once, before the screen is presented or messages
// are pumped.
TEST_F(ShellTest, QuitOnTheTitleEndsTheLoopBeforeTheFrameIsShown) {
  WithScenes(1, [this](const Scenes& s) {
    for (int f = 1; f < 180; ++f) ASSERT_EQ(Frame(s), 1);
    kit::test::SetInput(kPadButton2);  // cancel: the cursor to quit
    ASSERT_EQ(Frame(s), 1);
    kit::test::SetInput(kPadButton1);
    std::vector<TraceCall> calls;
    EXPECT_EQ(Frame(s, &calls), 0);
    EXPECT_EQ(CountOp(calls, "PresentScreen"), 0);
    EXPECT_EQ(CountOp(calls, "PumpMessages"), 0);
  });
}

TEST_F(ShellTest, NewGameFromTheTitleRunsTheTown) {
  // Must come before the write below, which replaces the armed event states that this lays out.
  InstallNewGame();
  // Event states that arm nothing: no prologue takes the town's place.
  TempDir::Write("save/data/E00.kzd", std::vector<unsigned char>(3224, 0));
  WithScenes(1, [this](const Scenes& s) {
    // Decide is ignored during the intro.
    for (int f = 1; f < 180; ++f) {
      // Odd frames push and even frames release, so the intro sees 90 separate pushes and not one
      // long hold.
      kit::test::SetInput(f % 2 ? kPadButton1 : 0);
      ASSERT_EQ(Frame(s), 1);
      ASSERT_EQ(s.title->titleState, TitleMenu) << "frame " << f;
    }
    // Button 1 was down on frame 179; a frame without it makes the later press count as a new
    // push.
    kit::test::SetInput(0);
    Frame(s);  // frame 180: the menu
    EXPECT_EQ(s.title->introFrame, 180);
    kit::test::SetInput(kPadButton1);
    Frame(s);
    EXPECT_EQ(s.title->titleState, TitleNewGame);
    kit::test::SetInput(0);
    for (int f = 1; f < 60; ++f) Frame(s);
    EXPECT_EQ(s.system->gameMode, GameModeTitle);
    Frame(s);  // fade frame 60
    EXPECT_EQ(s.system->gameMode, GameModePlay);
    // The frame that switches to play still belongs to the title and is not counted, so the next
    // 60 frames make exactly one second.
    EXPECT_EQ(s.party->playFrames, 0);

    const int seconds = s.party->playSeconds;
    for (int f = 0; f < 60; ++f) Frame(s);
    EXPECT_EQ(s.party->playSeconds, seconds + 1);
    EXPECT_EQ(s.town->IsActive(), 1);
  });
}

}  // namespace
