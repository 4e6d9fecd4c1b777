// The town's screens in the running program, from the game folder's pictures,
// dumped into the build's dumps/ folder for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "../shell/headless_run.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/town.h"

namespace {

namespace fs = std::filesystem;

// How much of the screen differs from one colour: a drawn screen is busy.
int DistinctFromCorner() {
  // The top-left pixel stands for the background, so a screen of one flat colour counts 0.
  const std::uint32_t corner = kit::test::ScreenPixel(0, 0);
  int n = 0;
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) n += kit::test::BackScreen()[i] != corner;
  return n;
}

// One continuous walk through the town: each block starts from the state the block before it left,
// so a removed or added press shifts the screens that follow it. The ASSERTs on the facility and
// on levelUpState stop the walk where it first leaves the expected path.
TEST(TownDumps, EveryScreenOfTheTown) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::WatchTexts(true);
  // The level-up burst scatters its sparks at random: the same seed gives
  // the same picture from run to run.
  kit::test::SeedRandom(1);

  WithScenes(1, [&](const Scenes& s) {
    CTown& town = *s.town;
    CParty& party = *s.party;
    s.system->gameMode = GameModePlay;
    ASSERT_EQ(party.joined[0], 1);
    party.chara[0]->exp = 5000;
    party.skillPts = 300;
    // Four more characters join, but just 1 and 5 are placed in the formation below, so joined
    // members outside it exist as well.
    for (int k : {1, 2, 5, 9}) {
      party.joined[k] = 1;
      party.chara[k]->Recalculate(0);
    }
    party.formation[1] = 1;
    party.formation[2] = 5;

    auto frames = [&](int n) {
      // A failed ASSERT here leaves this lambda alone; the test body goes on with its next step.
      for (int i = 0; i < n; ++i) ASSERT_EQ(RunFrame(s), 1);
    };
    auto press = [&](int bits) {
      // One frame with the button down and one with it up, so that the same button pressed twice
      // in a row counts as two pushes.
      kit::test::SetInput(bits);
      frames(1);
      kit::test::SetInput(0);
      frames(1);
    };
    auto settle = [&] {
      // The limit of 90 frames keeps a transition that never ends from hanging the test.
      for (int i = 0; i < 90 && s.system->transitionMode != TransitionNone; ++i) frames(1);
    };
    auto shot = [&](const char* name) {
      DumpScreen(name);
      EXPECT_GT(DistinctFromCorner(), kScreenWidth * kScreenHeight / 4) << name;
    };

    settle();
    frames(1);
    shot("town_main.png");

    press(kPadButton1);  // the shrine
    settle();
    ASSERT_EQ(town.facility, FacilityLevelUp);
    shot("town_levelup_grid.png");
    press(kPadButton1);
    press(kPadRight);
    ASSERT_EQ(town.levelUpState, 1);
    shot("town_levelup_count.png");
    press(kPadDown);
    press(kPadButton1);
    ASSERT_EQ(town.levelUpState, 2);
    frames(8);
    shot("town_levelup_letters.png");
    // With the 8 frames before and the 70 after, 158 frames follow the deciding press before state
    // 3 is expected.
    frames(80);
    shot("town_levelup_burst.png");
    frames(70);
    ASSERT_EQ(town.levelUpState, 3);
    press(kPadButton1);
    press(kPadDown);
    press(kPadButton1);
    shot("town_levelup_bonus.png");
    kit::test::SetInput(0, {31});  // S: every point left
    frames(1);
    // Key 31 is already down from the frame before and stays held while the button goes down.
    kit::test::SetInput(kPadButton1, {31});
    frames(1);
    kit::test::SetInput(0);
    frames(1);
    press(kPadButton1);
    ASSERT_EQ(town.levelUpState, 4);
    shot("town_levelup_confirm.png");
    press(kPadButton1);
    press(kPadButton2);
    settle();
    ASSERT_EQ(town.facility, FacilityMain);

    // Entering a facility sets the main cursor back to 0, so one step down from there reaches
    // entry 1, the training.
    press(kPadDown);
    press(kPadButton1);
    settle();
    ASSERT_EQ(town.facility, FacilityTraining);
    shot("town_training_grid.png");
    press(kPadButton1);
    press(kPadDown);
    shot("town_training_skills.png");
    // The first cancel leaves the skill list, the second leaves the facility.
    press(kPadButton2);
    press(kPadButton2);
    settle();

    press(kPadDown);
    press(kPadDown);
    press(kPadButton1);
    settle();
    ASSERT_EQ(town.facility, FacilityParty);
    shot("town_party_slots.png");
    press(kPadButton1);
    shot("town_party_grid.png");
    press(kPadButton2);
    press(kPadLeft);
    press(kPadButton1);
    shot("town_party_confirm.png");
    press(kPadButton2);
    press(kPadButton2);
    settle();

    for (const RestartPoint& r : kRestartPoints) s.eventList->eventState[r.relayEvent] = EventDone;
    // The cursor is at 0 again, and two steps up wrap it 0, 4, 3: the gate is entry 3.
    press(kPadUp);
    press(kPadUp);
    press(kPadButton1);
    settle();
    ASSERT_EQ(town.facility, FacilityGate);
    press(kPadUp);
    shot("town_gate.png");
    press(kPadDown);
    press(kPadDown);
    press(kPadButton1);  // floor 1
    kit::test::WatchTexts(false);  // the dungeon still fades in
    frames(40);
    EXPECT_EQ(town.active, 0);
    EXPECT_EQ(s.dungeon->active, 1);
    EXPECT_EQ(s.dungeon->floor, 1);
    shot("town_gate_floor1.png");
    s.dungeon->ReleaseFloor();
  });
  kit::test::ClearInput();
}

}  // namespace
