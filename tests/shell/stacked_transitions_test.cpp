// The frames of a transition in the running program: the scene's draws go
// into one stack with the transition's, so that what the swirl and the wipe's
// tiles hide of it is never drawn. Every frame must come out as drawn in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "gate_entry.h"
#include "headless_run.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "shell/shell.h"
#include "shell/system.h"

namespace {

std::uint64_t ScreenDigest() {
  const std::uint32_t* screen = kit::test::BackScreen();
  std::uint64_t h = 1469598103934665603ull;
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) h = (h ^ screen[i]) * 1099511628211ull;
  return h;
}

// Floor 1 from its entry cell: the battle swirl over the dungeon, then the
// uncover over the battle's first frames; a digest of every frame.
std::vector<std::uint64_t> SwirlIntoBattle(int threads, bool stacks) {
  std::vector<std::uint64_t> digests;
  GameFolderRun run;
  kit::test::UseRenderThreads(threads);
  kit::test::StackDraws(stacks);
  kit::test::SeedRandom(5);
  WithScenes(1, [&](const Scenes& s) {
    EnterFloorOne(s);
    s.system->transitionMode = TransitionBattle;
    s.system->transitionFrame = 0;
    for (int frame = 0; frame < 60 + 38; ++frame) {
      ASSERT_EQ(RunFrame(s), 1);
      digests.push_back(ScreenDigest());
    }
    EXPECT_EQ(s.battle->IsActive(), 1);
    EXPECT_EQ(s.system->transitionMode, TransitionNone);
  });
  kit::test::StackDraws(true);
  kit::test::UseRenderThreads(0);
  return digests;
}

TEST(StackedTransitions, TheSwirlAndTheWipeShowTheScenesAsDrawnInOrder) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  const std::vector<std::uint64_t> inOrder = SwirlIntoBattle(1, false);
  ASSERT_EQ(inOrder.size(), 98u);
  // The swirl spins and the wipe moves: frames differ from one another.
  EXPECT_NE(inOrder[10], inOrder[11]);
  EXPECT_NE(inOrder[70], inOrder[71]);
  for (int threads : {1, 3}) {
    const std::vector<std::uint64_t> stacked = SwirlIntoBattle(threads, true);
    ASSERT_EQ(stacked.size(), inOrder.size());
    for (std::size_t f = 0; f < inOrder.size(); ++f)
      EXPECT_EQ(stacked[f], inOrder[f]) << "frame " << f << ", " << threads << " threads";
  }
}

}  // namespace
