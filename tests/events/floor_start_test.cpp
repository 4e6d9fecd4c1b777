// Floor 1's start scene: the arrival banner frame by frame, the dialogue
// after exactly 180 frames, and the standard set armed at its end.
#include <algorithm>
#include <set>

#include "events/floor01/standard_set.h"
#include "events/steps.h"
#include "kit/kit.h"
#include "script_fixture.h"
#include "shell/key_input.h"

namespace {

constexpr int kPictureA = 900001;
constexpr int kPictureB = 900002;

class FloorStartTest : public ScriptTest {
 protected:
  void SetUp() override {
    ASSERT_NE(Start(129), nullptr);
    // Handles of our own, to find the two pictures among the calls.
    ReleaseImage(Script().image[1]);
    ReleaseImage(Script().image[2]);
    Script().image[1] = kPictureA;
    Script().image[2] = kPictureB;
  }
};

TEST_F(FloorStartTest, TheBannerSlidesInStandsAndFadesWhateverIsPressed) {
  const struct {
    int c;
    std::string blend;
    std::string a;
    std::string b;
  } kCases[] = {
      {0, "1,0", "-120,0", "180,218"},   {1, "1,4", "-118,0", "177,218"},
      {59, "1,236", "-2,0", "3,218"},    {60, "1,720", "0,0", "0,218"},
      {118, "1,256", "0,0", "0,218"},    {119, "1,248", "0,0", "0,218"},
      {149, "1,8", "0,0", "0,218"},      {150, "1,0", "0,0", "0,218"},
      {179, "1,-232", "0,0", "0,218"},
  };
  const std::string a = "," + std::to_string(kPictureA) + ",1";
  const std::string b = "," + std::to_string(kPictureB) + ",1";
  int next = 0;
  for (int c = 0; c < script::kArrivalFrames; ++c) {
    // Decide and cancel on every frame change nothing.
    const auto calls = Frame({ButtonDecide, ButtonCancel});
    const auto images = ArgsOf(calls, "DrawImage");
    EXPECT_EQ(CountOp(calls, "DrawImageMirrored"), 0) << c;
    EXPECT_TRUE(HasFooter(calls)) << c;
    if (next < static_cast<int>(std::size(kCases)) && kCases[next].c == c) {
      const auto& k = kCases[next++];
      // Between floorGround and backGround: its blend, A, B, blend off.
      const auto blends = ArgsOf(calls, "SetBlend");
      EXPECT_TRUE(Has(blends, k.blend)) << c;
      EXPECT_TRUE(Has(images, k.a + a)) << c;
      EXPECT_TRUE(Has(images, k.b + b)) << c;
      const auto at = std::find(images.begin(), images.end(), k.a + a);
      ASSERT_NE(at, images.end());
      EXPECT_EQ(*(at + 1), k.b + b);
      EXPECT_EQ(*(at + 2), "0,0," + std::to_string(dungeon.backGround) + ",1") << c;
    }
    ASSERT_EQ(Script().step, c < 179 ? 0 : 1) << c;
  }
  EXPECT_EQ(next, static_cast<int>(std::size(kCases)));
  EXPECT_EQ(Script().frameCounter, 0);

  // Frame 181: the first dialogue, character 0 alone sliding in from x -16 + 4.
  const auto calls = Frame();
  EXPECT_TRUE(Has(ArgsOf(calls, "DrawImage"), "-12,30," + std::to_string(Script().image[3]) + ",1"));
  EXPECT_TRUE(Has(ArgsOf(calls, "DrawImage"), "168,200," + std::to_string(system.balloon) + ",1"));
  EXPECT_EQ(Script().frameCounter, 1);
}

TEST_F(FloorStartTest, ThePicturesAreInvisibleFromCounter150) {
  // The kit holds the blend below 0 at 0: nothing of the pictures shows.
  for (int c = 0; c < 150; ++c) Frame();
  for (int c = 150; c < 180; ++c) {
    const auto blends = ArgsOf(Frame(), "SetBlend");
    const int param = 1200 - 8 * c;
    EXPECT_TRUE(Has(blends, "1," + std::to_string(param))) << c;
    EXPECT_LE(param, 0);
  }
}

TEST_F(FloorStartTest, NineDecidesEndItArmingEvent110AndTheStandardSet) {
  for (int n = 0; n < kEventCount; ++n) events.eventState[n] = EventOff;
  events.eventState[129] = EventArmed;
  for (int n : {111, 300, 759, 1001}) events.eventState[n] = EventDone;  // armed again
  for (int n : {112, 113, 124, 130, 206, 212}) events.eventState[n] = 7;  // untouched
  for (int c = 0; c < 180; ++c) Frame();
  for (int page = 1; page <= 8; ++page) {
    Frame({ButtonDecide});
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Script().step, page + 1);
  }
  const auto last = Frame({ButtonDecide});
  ASSERT_EQ(ended, 1);
  EXPECT_FALSE(HasFooter(last));  // the last frame has no footer
  EXPECT_EQ(CountOp(last, "DrawImageMirrored"), 1);  // but the step's layer
  EXPECT_EQ(events.running, 0);
  EXPECT_EQ(dungeon.active, 1);
  EXPECT_EQ(modeAtEnd, ModeIdle);

  std::set<int> set;
  for (const EventRange& r : kStandardSet)
    for (int n = r.first; n <= r.last; ++n) set.insert(n);
  EXPECT_EQ(set.size(), 199u);
  EXPECT_EQ(events.eventState[129], EventDone);
  EXPECT_EQ(events.eventState[110], EventArmed);
  for (int n = 0; n < kEventCount; ++n) {
    if (n == 129 || n == 110) continue;
    const int expected = set.count(n) ? EventArmed : (n == 112 || n == 113 || n == 124 || n == 130 ||
                                                      n == 206 || n == 212)
                                                         ? 7
                                                         : EventOff;
    EXPECT_EQ(events.eventState[n], expected) << n;
  }
}

TEST_F(FloorStartTest, TheSetCountsPerFloorAsTheFloorsNeedThem) {
  int perFloor[11] = {};
  for (const EventRange& r : kStandardSet)
    for (int n = r.first; n <= r.last; ++n) ++perFloor[n / 100];
  const int kCounts[11] = {0, 13, 16, 19, 17, 21, 17, 71, 9, 14, 2};
  for (int f = 0; f <= 10; ++f) EXPECT_EQ(perFloor[f], kCounts[f]) << f;
  // Every number of the set is a placed event.
  for (const EventRange& r : kStandardSet)
    for (int n = r.first; n <= r.last; ++n) EXPECT_NE(events.eventLocation[n], -1) << n;
}

}  // namespace
