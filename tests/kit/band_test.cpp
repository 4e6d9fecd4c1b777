// Frames drawn in bands of rows on several threads against the same frames
// drawn call by call on one: random mixes of every drawing call, with the
// blend, brightness and filter changing between them, captures of the screen
// half-way and pictures released before the screen is looked at, must come out
// bit for bit the same, and so must what the text watch reads of them.
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <vector>

#include "kit_fixture.h"

namespace band_test {

class Bands : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    std::vector<std::uint32_t> alpha, opaque;
    std::uint32_t s = 11;
    for (int i = 0; i < 24 * 18; ++i) {
      s = s * 1664525u + 1013904223u;
      const std::uint32_t a = i % 5 == 0 ? 0 : (s >> 24) % 2 == 0 ? 255 : s >> 24;
      alpha.push_back(a << 24 | (s >> 4 & 0xFFFFFF));
      opaque.push_back(0xFF000000u | (s >> 8 & 0xFFFFFF));
    }
    alpha_ = MakePicture(24, 18, alpha);
    opaque_ = MakePicture(24, 18, opaque);
    ASSERT_GT(alpha_, 0);
    ASSERT_GT(opaque_, 0);
  }
  void TearDown() override {
    kit::test::WatchTexts(false);
    kit::test::UseRenderThreads(0);
    SetFilterMode(0);
    KitTest::TearDown();
  }

  // A frame of `calls` random drawing calls from `seed`, on `threads` render
  // threads, presented with its texts watched; the screen afterwards, and the
  // changed and ink pixels of each text.
  struct Drawn {
    std::vector<std::uint32_t> screen;
    std::vector<int> texts;
  };
  // With `stacked`, stacks of draws open and close at random among them.
  Drawn Frame(unsigned seed, int calls, int threads, bool stacked = false) {
    kit::test::UseRenderThreads(threads);
    kit::test::InitHeadless();
    kit::test::WatchTexts(true);
    ClearScreen();
    SetFilterMode(0);
    // Fresh each frame: a capture reaching off the screen leaves the rest as it was.
    ReleaseImage(captured_);
    captured_ = CreateBlankImage(40, 30, 0);
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto x = [&] { return pick(-60, kScreenWidth + 60); };
    auto y = [&] { return pick(-60, kScreenHeight + 60); };
    std::mt19937 stacks(seed + 1000);
    DrawRect(0, 0, kScreenWidth, kScreenHeight, 0x806040u, 1);
    for (int i = 0; i < calls; ++i) {
      if (stacked && stacks() % 12 == 0) (stacks() % 3 == 0 ? EndStackedDraws : BeginStackedDraws)();
      const int pic = pick(0, 2) == 0 ? opaque_ : alpha_;
      const int transparent = pick(0, 3) != 0;
      switch (pick(0, 13)) {
        case 0: SetBlend(pick(-1, 5), pick(-20, 300)); break;
        case 1: SetBrightness(pick(0, 255), pick(0, 255), pick(0, 300)); break;
        case 2: SetFilterMode(pick(0, 1)); break;
        case 3: DrawImage(x(), y(), pic, transparent); break;
        case 4: DrawImageMirrored(x(), y(), pic, transparent); break;
        case 5: DrawImageStretched(x(), y(), x(), y(), pic, transparent); break;
        case 6:
          DrawImageRotated(x(), y(), real(-6.0, 12.0), real(-7.0, 7.0), pic, transparent,
                           pick(0, 1));
          break;
        case 7:
          DrawImageRotatedAt(x(), y(), pick(-10, 30), pick(-10, 30), real(0.2, 9.0),
                             real(-7.0, 7.0), pic, transparent, pick(0, 1));
          break;
        case 8: DrawImageQuad(x(), y(), x(), y(), x(), y(), x(), y(), pic, transparent); break;
        case 9: DrawRect(x(), y(), x(), y(), static_cast<unsigned>(rng()) & 0xFFFFFF, pick(0, 1)); break;
        case 10:
          DrawSegment(x(), y(), x(), y(), static_cast<unsigned>(rng()) & 0xFFFFFF, pick(0, 9));
          break;
        case 11: DrawTextFormat(x(), y(), static_cast<unsigned>(rng()) & 0xFFFFFF, "帯%d", i); break;
        case 12: {  // the screen as drawn so far, drawn again elsewhere
          const int cx = x(), cy = y();
          CaptureScreenRect(cx, cy, cx + 40, cy + 30, captured_);
          DrawImageRotated(x(), y(), real(0.5, 3.0), real(-3.0, 3.0), captured_, 1);
          break;
        }
        default: {  // a picture released before anybody looks at the screen
          const int gone = CreateBlankImage(pick(1, 50), pick(1, 50), pick(0, 1));
          DrawImageStretched(x(), y(), x(), y(), gone, 1);
          ReleaseImage(gone);
          break;
        }
      }
    }
    if (stacked) EndStackedDraws();
    PresentScreen();
    Drawn drawn;
    CopyScreen(&drawn.screen);
    for (const kit::test::CoveredText& t : kit::test::CoveredTexts(0.1f, true)) {
      drawn.texts.push_back(t.changedPixels);
      drawn.texts.push_back(t.inkPixels);
    }
    return drawn;
  }

  // Each seed's frame drawn on one thread and on each count of threads.
  void ExpectSameInBands(unsigned firstSeed, unsigned lastSeed, std::vector<int> threadCounts) {
    for (unsigned seed = firstSeed; seed <= lastSeed; ++seed) {
      const Drawn one = Frame(seed, 400, 1);
      const std::vector<std::uint32_t>& serial = one.screen;
      ASSERT_EQ(kit::test::RenderThreadCount(), 1);
      ASSERT_GT(one.texts.size(), 20u);  // about one call in fourteen is a text
      int covered = 0;
      for (std::size_t i = 0; i < one.texts.size(); i += 2) covered += one.texts[i] > 0;
      ASSERT_GT(covered, 5);  // most of them lie under later draws
      for (int threads : threadCounts) {
        const Drawn inBands = Frame(seed, 400, threads);
        const std::vector<std::uint32_t>& banded = inBands.screen;
        ASSERT_EQ(kit::test::RenderThreadCount(), threads);
        // The text watch reads its pixels amid the bands, captures' partial
        // replays included: the same figures.
        EXPECT_EQ(inBands.texts, one.texts) << "seed " << seed << ", " << threads << " threads";
        int first = -1;
        EXPECT_EQ(DifferentPixels(serial, banded, &first), 0)
            << "seed " << seed << ", " << threads << " threads: first at ("
            << first % kScreenWidth << ", " << first / kScreenWidth << ")";
      }
    }
  }

  int alpha_ = -1, opaque_ = -1, captured_ = -1;
};

// Stacked, the draws reach the screen last first, each on what later opaque
// draws leave uncovered: the same screen as drawn in order, on one thread or
// in bands, with texts, fills, captures and released pictures among them.
TEST_F(Bands, StackedDrawsComeOutAsDrawnInOrder) {
  for (unsigned seed = 21; seed <= 26; ++seed) {
    const std::vector<std::uint32_t> inOrder = Frame(seed, 400, 1).screen;
    for (int threads : {1, 3}) {
      const std::vector<std::uint32_t> stacked = Frame(seed, 400, threads, true).screen;
      int first = -1;
      EXPECT_EQ(DifferentPixels(inOrder, stacked, &first), 0)
          << "seed " << seed << ", " << threads << " threads: first at (" << first % kScreenWidth
          << ", " << first / kScreenWidth << ")";
    }
  }
}

// A wipe's grid of opaque tiles, turned and grown over one another, with a
// blended one now and then: what shows of each is drawn, and nothing else.
TEST_F(Bands, StackedTilesHideWhatLiesBeneath) {
  auto wipe = [&](int threads, bool stacked) {
    kit::test::UseRenderThreads(threads);
    kit::test::InitHeadless();
    ClearScreen();
    SetFilterMode(1);
    if (stacked) BeginStackedDraws();
    for (int i = 0; i < 20; ++i) {
      for (int j = 0; j < 15; ++j) {
        const int age = (i * 7 + j * 5) % 31;
        SetBlend((i + j) % 9 == 0 ? 1 : 0, 160);
        if (age == 0) {
          DrawImage(32 * i, 32 * j, opaque_, 0);
        } else {
          DrawImageRotated(32 * i + 16, 32 * j + 16, 0.33 * age, 12.0 * age,
                           (i * j) % 11 == 0 ? alpha_ : opaque_, (i * j) % 11 == 0);
        }
      }
    }
    if (stacked) EndStackedDraws();
    SetBlend(0, 255);
    PresentScreen();
    std::vector<std::uint32_t> screen;
    CopyScreen(&screen);
    return screen;
  };
  const std::vector<std::uint32_t> inOrder = wipe(1, false);
  for (int threads : {1, 4}) {
    int first = -1;
    EXPECT_EQ(DifferentPixels(inOrder, wipe(threads, true), &first), 0)
        << threads << " threads: first at (" << first % kScreenWidth << ", " << first / kScreenWidth << ")";
  }
}

TEST_F(Bands, RandomFramesMatchOneThreadBitForBit) { ExpectSameInBands(1, 12, {2, 3, 8}); }

// The few frames that the thread sanitizer's run of the test command draws:
// every thread of a pool of eight takes bands, through every kind of call.
TEST_F(Bands, AFewFramesOnEightThreadsMatchOneThread) { ExpectSameInBands(13, 14, {8}); }

TEST_F(Bands, DrawsShowOnlyOnceTheScreenIsLookedAtAndClearingDropsThem) {
  kit::test::UseRenderThreads(4);
  DrawRect(10, 10, 20, 300, 0x123456u, 1);
  EXPECT_EQ(kit::test::ScreenPixel(15, 299), 0x123456u);
  SetBlend(2, 255);
  DrawRect(10, 10, 20, 300, 0x010101u, 1);
  SetBlend(0, 255);
  EXPECT_EQ(kit::test::ScreenPixel(15, 10), 0x133557u);
  DrawRect(0, 0, kScreenWidth, kScreenHeight, 0xFFFFFFu, 1);
  ClearScreen();
  EXPECT_EQ(kit::test::ScreenPixel(15, 10), 0u);
  EXPECT_EQ(kit::test::ScreenPixel(639, 479), 0u);
}

// A child made by fork has none of the render threads whose pool it inherits:
// it replays its frames' bands by itself.
TEST_F(Bands, AForkedChildStillDrawsInBands) {
  kit::test::UseRenderThreads(4);
  DrawRect(0, 0, 50, 400, 0x102030u, 1);
  ASSERT_EQ(kit::test::ScreenPixel(5, 390), 0x102030u);  // the threads are running now
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DrawRect(0, 0, 50, 400, 0x405060u, 1);
    _exit(kit::test::ScreenPixel(5, 390) == 0x405060u ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace band_test
