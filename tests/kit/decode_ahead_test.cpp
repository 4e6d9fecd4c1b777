// Pictures loaded once a frame has been shown, and files prepared for a coming
// scene, are decoded ahead on worker threads: whatever thread decodes them,
// a draw shows the file's pixels, a picture released before its decode is
// dropped, and a file whose compressed data is damaged fails at its first
// draw exactly as a picture decoded on demand does. The work pool itself
// runs each piece of work once, on a worker or on the thread that wants it.
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "../png_chunks.h"
#include "kit/work_ahead.h"
#include "kit_fixture.h"

namespace decode_ahead_test {

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t Div255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// The pixel a transparent draw of `c` leaves on black: its premultiplied colour.
std::uint32_t OnBlack(std::uint32_t c) {
  const std::uint32_t a = c >> 24;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) out |= Div255((c >> shift & 0xFF) * a) << shift;
  return out;
}

// The bytes of a PNG file with its image data's stream damaged: it passes a
// load's check and fails to decode.
std::vector<std::uint8_t> Damaged(const std::string& good) {
  return png_chunks::WithDamagedImageData(ReadAll(good));
}

void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class DecodeAheadTest : public ColdKitTest {
 protected:
  void SetUp() override {
    ColdKitTest::SetUp();
    PresentScreen();  // loads from here on are a scene's, decoded ahead
  }

  static std::string Write(const std::string& name, int w, int h, std::uint32_t seed) {
    const std::string path = TempPath(name);
    const std::vector<std::uint32_t> px = PatternPixels(w, h, seed);
    EXPECT_TRUE(WritePngFile(path.c_str(), px.data(), w, h, true));
    return path;
  }

  // The picture drawn with its transparency on black shows the file's pixels.
  static void ExpectDrawsFile(int pic, int w, int h, std::uint32_t seed) {
    FillScreen(0);
    ASSERT_EQ(DrawImage(0, 0, pic, 1), 0);
    const std::vector<std::uint32_t> px = PatternPixels(w, h, seed);
    int wrong = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) wrong += At(x, y) != OnBlack(px[static_cast<std::size_t>(y) * w + x]);
    }
    EXPECT_EQ(wrong, 0) << "picture " << pic;
  }
};

TEST_F(DecodeAheadTest, PicturesDecodedOnWorkersDrawTheFilesPixels) {
  constexpr int kCount = 12;
  std::vector<int> pics;
  for (std::uint32_t i = 0; i < kCount; ++i) {
    pics.push_back(LoadImageFile(Write("ahead" + std::to_string(i) + ".png", 40 + i, 30, 100 + i).c_str()));
    ASSERT_GT(pics.back(), 0);
  }
  // Drawn at once, in the order loaded and backwards: some are still
  // queued, some being decoded, some done.
  for (int i = kCount - 1; i >= 0; --i) ExpectDrawsFile(pics[i], 40 + i, 30, 100 + i);
}

TEST_F(DecodeAheadTest, PreparedFilesAndPicturesDrawTheFilesPixels) {
  // Loaded before any frame: decoded on demand, unless prepared.
  kit::test::InitHeadless();
  const std::string early = Write("early.png", 33, 21, 7);
  const int onDemand = LoadImageFile(early.c_str());
  ASSERT_GT(onDemand, 0);
  PrepareImage(onDemand);
  PrepareImage(onDemand);  // twice is once
  PrepareImage(-1);
  PrepareImage(0);

  const std::string file = Write("prepared.png", 50, 17, 8);
  PrepareImageFile(file.c_str());
  PrepareImageFile(file.c_str());
  PrepareImageFile(TempPath("no such file.png").c_str());  // silent: the load would say it
  PrepareImageFile(nullptr);
  const int a = LoadImageFile(file.c_str());
  const int b = LoadImageFile(file.c_str());
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  ExpectDrawsFile(onDemand, 33, 21, 7);
  ExpectDrawsFile(a, 50, 17, 8);
  // Each load has pixels of its own: a capture into one leaves the other.
  FillScreen(0x123456);
  ASSERT_EQ(CaptureScreenRect(0, 0, 50, 17, a), 0);
  ExpectDrawsFile(b, 50, 17, 8);
}

TEST_F(DecodeAheadTest, PicturesReleasedBeforeTheirDecodeAreDropped) {
  std::vector<int> pics;
  for (std::uint32_t i = 0; i < 40; ++i) {
    const std::string path = Write("dropped" + std::to_string(i) + ".png", 64, 64, 300 + i);
    const int pic = LoadImageFile(path.c_str());
    ASSERT_GT(pic, 0);
    ASSERT_EQ(ReleaseImage(pic), 0);
    PrepareImageFile(path.c_str());
  }
  const int last = LoadImageFile(Write("kept.png", 64, 64, 299).c_str());
  ExpectDrawsFile(last, 64, 64, 299);
}

TEST_F(DecodeAheadTest, DamagedDataFailsAtTheFirstDrawAsOnDemand) {
  const std::vector<std::uint8_t> png = Damaged(Write("good.png", 6, 4, 5));
  for (const bool prepared : {false, true}) {
    const std::string path = TempPath(prepared ? "damaged_prepared.png" : "damaged.png");
    WriteAll(path, png);
    ::testing::internal::CaptureStderr();
    if (prepared) PrepareImageFile(path.c_str());
    const int pic = LoadImageFile(path.c_str());
    ASSERT_GT(pic, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    FillScreen(0x102030);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(DrawImage(0, 0, pic, 0), -1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "vorrendal: cannot read picture '" + path + "'\n");
    EXPECT_EQ(At(0, 0), 0x102030u);
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(pic, &w, &h), -1);
  }
}

TEST(WorkAhead, EveryPieceRunsOnceWhoeverWantsItFirst) {
  constexpr int kTasks = 200;
  std::vector<std::atomic<int>> runs(kTasks);
  std::vector<std::shared_ptr<kit::detail::AheadTask>> tasks;
  for (int i = 0; i < kTasks; ++i) {
    tasks.push_back(kit::detail::WorkAhead([&runs, i] {
      volatile int spin = 0;
      for (int k = 0; k < 2000; ++k) spin = spin + k;
      runs[i].fetch_add(1);
    }));
  }
  // Every fourth is not wanted any more; the rest are wanted backwards, so
  // that some are taken from the queue and some waited for.
  for (int i = 0; i < kTasks; i += 4) kit::detail::CancelAhead(*tasks[i]);
  for (int i = kTasks - 1; i >= 0; --i) {
    if (i % 4 != 0) kit::detail::FinishAhead(*tasks[i]);
  }
  for (int i = 0; i < kTasks; ++i) {
    if (i % 4 == 0) {
      kit::detail::FinishAhead(*tasks[i]);  // cancelled: returns, whether it ran or not
      EXPECT_LE(runs[i].load(), 1) << i;
    } else {
      EXPECT_TRUE(kit::detail::AheadDone(*tasks[i])) << i;
      EXPECT_EQ(runs[i].load(), 1) << i;
    }
  }
}

// On one core the pictures decoded ahead wait for the frames' spare time.
class SpareTimeTest : public DecodeAheadTest {
 protected:
  void SetUp() override {
    DecodeAheadTest::SetUp();
    kit::detail::KeepForSpareTime(true);
    // The set-up's frame queued the font's opening where there is no worker,
    // in the first test of a process only: each test counts its own pieces.
    kit::test::UseSpareTime(10000.0);
  }
  void TearDown() override {
    kit::detail::KeepForSpareTime(false);
    DecodeAheadTest::TearDown();
  }
};

TEST_F(SpareTimeTest, PicturesDecodedInSpareTimeDrawTheFilesPixels) {
  constexpr int kLoaded = 6;
  std::vector<int> pics;
  for (std::uint32_t i = 0; i < kLoaded; ++i) {
    pics.push_back(LoadImageFile(Write("spare" + std::to_string(i) + ".png", 20 + i, 9, 500 + i).c_str()));
    ASSERT_GT(pics.back(), 0);
  }
  const std::string prepared = Write("spare_prepared.png", 31, 12, 520);
  PrepareImageFile(prepared.c_str());
  // Decoded in spare time, a file whose data is damaged is still reported
  // at its first draw, as on demand.
  const std::string damaged = TempPath("spare_damaged.png");
  WriteAll(damaged, Damaged(Write("spare_good.png", 6, 4, 530)));
  ::testing::internal::CaptureStderr();
  const int broken = LoadImageFile(damaged.c_str());
  ASSERT_GT(broken, 0);
  EXPECT_EQ(kit::test::UseSpareTime(-1.0), 0);  // no time left: nothing runs
  // The loads' decoding, the prepared file's reading and then its decoding,
  // and the damaged file's.
  EXPECT_EQ(kit::test::UseSpareTime(10000.0), kLoaded + 3);
  EXPECT_EQ(kit::test::UseSpareTime(10000.0), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  for (std::uint32_t i = 0; i < kLoaded; ++i) ExpectDrawsFile(pics[i], 20 + i, 9, 500 + i);
  ExpectDrawsFile(LoadImageFile(prepared.c_str()), 31, 12, 520);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(DrawImage(0, 0, broken, 0), -1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "vorrendal: cannot read picture '" + damaged + "'\n");
}

// A file prepared for a coming scene is read in spare time too: not at the
// call, and not at all when the scene loads it first, which reads it itself.
TEST_F(SpareTimeTest, APreparedFileIsReadInSpareTimeUnlessLoadedFirst) {
  const std::string ahead = Write("spare_read_ahead.png", 17, 5, 540);
  const std::string loaded = Write("spare_loaded_first.png", 19, 7, 550);
  const long long read = kit::test::AssetFilesRead();
  PrepareImageFile(ahead.c_str());
  PrepareImageFile(loaded.c_str());
  EXPECT_EQ(kit::test::AssetFilesRead(), read);
  const int first = LoadImageFile(loaded.c_str());
  EXPECT_EQ(kit::test::AssetFilesRead(), read + 1);
  // The first file's reading, then its decoding; the loaded file's decoding.
  EXPECT_EQ(kit::test::UseSpareTime(10000.0), 3);
  EXPECT_EQ(kit::test::AssetFilesRead(), read + 2);
  const int second = LoadImageFile(ahead.c_str());
  const double before = kit::test::LoadWorkMs();
  ExpectDrawsFile(second, 17, 5, 540);  // decoded ahead: no loading at its draw
  ExpectDrawsFile(first, 19, 7, 550);
  EXPECT_EQ(kit::test::LoadWorkMs(), before);
}

TEST(WorkAhead, SpareTimeRunsWhatFitsOldestFirstAndLeavesTheRestToWhoeverWantsIt) {
  kit::test::StartCold();  // no piece of an earlier test's waits
  kit::detail::KeepForSpareTime(true);
  std::vector<int> order;
  auto piece = [&order](int i, std::size_t pixels) {
    return kit::detail::WorkAhead([&order, i] { order.push_back(i); }, {.pixels = pixels});
  };
  using Clock = std::chrono::steady_clock;
  const auto a = piece(0, 100), b = piece(1, 100), c = piece(2, 100);
  const auto huge = piece(3, std::size_t{1} << 50);  // days of work at any speed
  const auto after = piece(4, 100);
  std::atomic<int> unsizedRuns{0};  // not for spare time: a worker's, or whoever wants it
  const auto unsized = kit::detail::WorkAhead([&unsizedRuns] { unsizedRuns.fetch_add(1); });
  kit::detail::CancelAhead(*b);
  EXPECT_EQ(kit::detail::UseSpareTime(Clock::now() - std::chrono::seconds(1)), 0);
  EXPECT_TRUE(order.empty());
  // The huge piece never fits: the ones after it that do are not held up.
  EXPECT_EQ(kit::detail::UseSpareTime(Clock::now() + std::chrono::seconds(10)), 3);
  EXPECT_EQ(order, (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(kit::detail::UseSpareTime(Clock::now() + std::chrono::seconds(10)), 0);
  kit::detail::FinishAhead(*huge);  // wanted: it runs here, whatever it costs
  kit::detail::FinishAhead(*unsized);
  EXPECT_EQ(unsizedRuns.load(), 1);
  EXPECT_EQ(order, (std::vector<int>{0, 2, 4, 3}));
  // Work that is not a picture goes by its own guess.
  const auto hour = kit::detail::WorkAhead([&order] { order.push_back(6); }, {.guess = std::chrono::hours(1)});
  const auto quick = kit::detail::WorkAhead([&order] { order.push_back(7); }, {.guess = std::chrono::microseconds(1)});
  EXPECT_EQ(kit::detail::UseSpareTime(Clock::now() + std::chrono::seconds(10)), 1);
  EXPECT_EQ(order, (std::vector<int>{0, 2, 4, 3, 7}));
  EXPECT_TRUE(kit::detail::AheadDone(*quick));
  kit::detail::CancelAhead(*hour);
  for (const auto& t : {a, c, huge, after, unsized}) EXPECT_TRUE(kit::detail::AheadDone(*t));
  EXPECT_FALSE(kit::detail::AheadDone(*b));
  kit::detail::KeepForSpareTime(false);
}

}  // namespace decode_ahead_test
