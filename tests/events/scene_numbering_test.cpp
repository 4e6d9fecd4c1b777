// A scene's steps by number: from 0, and a branch numbered from where it
// starts, with its stride.
#include <gtest/gtest.h>

#include "dungeon/event.h"
#include "events/scene.h"
#include "kit/kit_test.h"

namespace {

using namespace script;

// Maps a script's step number to its place in a scene, and moves the script on from there. The
// scenes share three pauses and differ only in first number and stride: 0, 10, 20, then 70, 80,
// 90, then 131, 132, 133. SceneIndex answers with a place from 0 to 2, or -1 for a number that no
// step bears.
constexpr SceneStep kThree[] = {Pause(1), Pause(1), Pause(1)};
constexpr Scene kFromZero = MakeScene(1, kThree, 10);
constexpr Scene kFromSeventy = MakeScene(1, kThree, 10).NumberedFrom(70);
constexpr Scene kFromOne31 = MakeScene(1, kThree, 1).NumberedFrom(131);

int IndexAt(const Scene& scene, int step) {
  CEvent e;
  e.step = step;
  return SceneIndex(e, scene);
}

TEST(SceneNumbering, StepsCountFromTheScenesFirstNumberByItsStride) {
  kit::test::InitHeadless();
  EXPECT_EQ(IndexAt(kFromZero, 0), 0);
  EXPECT_EQ(IndexAt(kFromZero, 20), 2);
  // 15 falls between steps 10 and 20 and is not rounded to either; 30 is one stride past the last.
  EXPECT_EQ(IndexAt(kFromZero, 15), -1);
  EXPECT_EQ(IndexAt(kFromZero, 30), -1);
  EXPECT_EQ(IndexAt(kFromSeventy, 60), -1);
  EXPECT_EQ(IndexAt(kFromSeventy, 70), 0);
  EXPECT_EQ(IndexAt(kFromSeventy, 90), 2);
  EXPECT_EQ(IndexAt(kFromSeventy, 75), -1);
  EXPECT_EQ(IndexAt(kFromSeventy, 100), -1);
  EXPECT_EQ(IndexAt(kFromOne31, 130), -1);
  EXPECT_EQ(IndexAt(kFromOne31, 132), 1);
  EXPECT_EQ(IndexAt(kFromOne31, 134), -1);
}

TEST(SceneNumbering, AdvancingMovesToTheNextNumberOfTheBranch) {
  kit::test::InitHeadless();
  CEvent e;
  e.step = 80;
  EXPECT_EQ(AdvanceScene(e, kFromSeventy, 1, 5), kSceneRunning);
  EXPECT_EQ(e.step, 90);
  EXPECT_EQ(e.frameCounter, 5);
  EXPECT_EQ(AdvanceScene(e, kFromSeventy, 2, 0), kSceneFinished);
  EXPECT_EQ(e.step, 90);  // the last step still names itself for the caller's jump
}

}  // namespace
