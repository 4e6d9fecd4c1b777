// What a floor's entry and a random battle load was read ahead: on one core
// the stairs' cover and the swirl give their frames' spare time to it, and
// the frame that enters the floor, or meets the enemies, reads no file.
#include <gtest/gtest.h>

#include <string>

#include "../shell/headless_run.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "dungeon/dungeon.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "kit/work_ahead.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/town.h"

namespace floor_ahead_test {

using kit::test::LoadEntry;
using kit::test::LoadKind;

class FloorAheadTest : public ::testing::TestWithParam<int> {
 protected:
  // As on one core: what is read ahead waits for spare time. Nothing an
  // earlier test read or decoded is at hand: the spare time must do it all.
  FloorAheadTest() {
    kit::test::StartCold();
    kit::detail::KeepForSpareTime(true);
  }
  ~FloorAheadTest() override {
    kit::detail::KeepForSpareTime(false);
    kit::test::LogLoads(false);
  }
};

std::string Named(const std::vector<LoadEntry>& loads) {
  std::string named;
  for (const LoadEntry& l : loads) named += std::string(kit::test::LoadKindName(l.kind)) + " " + l.path + "\n";
  return named;
}

TEST_P(FloorAheadTest, TheEntryAndARandomBattlesEnemiesReadNoFile) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  const int floor = GetParam();
  GameFolderRun run;
  WithScenes(1, [&](const Scenes& s) {
    s.system->gameMode = GameModePlay;
    kit::test::UseSpareTime(10000.0);  // the start-up's
    s.dungeon->PrepareFloor(floor);
    kit::test::UseSpareTime(10000.0);  // the cover's frames' spare time, at once
    kit::test::LogLoads(true);
    s.town->SetActive(0);
    s.dungeon->EnterFromTown(floor, 19, 19);
    std::vector<LoadEntry> loads = kit::test::TakeLoads();
    for (const LoadEntry& l : loads) {
      EXPECT_NE(l.kind, LoadKind::ArchiveRead) << Named(loads);
      EXPECT_NE(l.kind, LoadKind::PictureDecode) << Named(loads);
    }

    // The swirl's first frame queues the enemies; its spare time reads them.
    s.system->transitionMode = TransitionBattle;
    s.system->transitionFrame = 0;
    kit::test::SetInput(0);
    ASSERT_EQ(RunFrame(s), 1);
    kit::test::UseSpareTime(10000.0);
    kit::test::TakeLoads();
    for (int i = 0; i < 200 && !(s.battle->IsActive() && s.battle->formationReady); ++i) ASSERT_EQ(RunFrame(s), 1);
    ASSERT_TRUE(s.battle->formationReady);
    kit::test::BackScreen();
    loads = kit::test::TakeLoads();
    int enemies = 0;
    for (const auto& e : s.battle->enemy) {
      if (!e) continue;
      ++enemies;
      for (const LoadEntry& l : loads) {
        if (l.path != e->picture) continue;
        EXPECT_NE(l.kind, LoadKind::ArchiveRead) << Named(loads);
        EXPECT_NE(l.kind, LoadKind::PictureDecode) << Named(loads);
      }
    }
    EXPECT_GT(enemies, 0);
  });
}

INSTANTIATE_TEST_SUITE_P(Floors, FloorAheadTest, ::testing::Values(1, 8, 21));

}  // namespace floor_ahead_test
