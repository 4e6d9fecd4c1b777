// The frame loop, the trace, random numbers, input and the environment
// switches. The environment is read once per process, so those cases run this
// test program again as a child with the variables set.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "archive/file_stream.h"
#include "kit_fixture.h"
#include "playerfile/player_file_test.h"

namespace {

TEST_F(KitTest, RecordsEveryCallAsATraceLine) {
  kit::test::StartRecording();
  SetBlend(1, -5);
  DrawImageRotated(3, 4, 1.5, 0.25, -1, 1);
  SetWindowTitle("Vorrendal \"ver\"");
  ColorOf(1, 2, 300);
  std::vector<std::string> lines = kit::test::StopRecording();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "SetBlend\t1,-5\t0");
  EXPECT_EQ(lines[1], "DrawImageRotated\t3,4,1.5,0.25,-1,1,0\t-1");
  EXPECT_EQ(lines[2], "SetWindowTitle\t\"Vorrendal \\\"ver\\\"\"\t0");
  EXPECT_EQ(lines[3], "ColorOf\t1,2,300\t66303");
  SetBlend(0, 0);
  EXPECT_TRUE(kit::test::StopRecording().empty());
}

TEST_F(KitTest, RecordsOnlyTheNamedCallsWhenGivenNames) {
  kit::test::StartRecording({"SetBlend", "ColorOf"});
  SetBlend(2, 128);
  DrawImageRotated(3, 4, 1.5, 0.25, -1, 1);
  ColorOf(-1, 2147483647, 0);
  SetBlend(0, 0);
  EXPECT_EQ(kit::test::StopRecording(),
            (std::vector<std::string>{"SetBlend\t2,128\t0", "ColorOf\t-1,2147483647,0\t65280",
                                      "SetBlend\t0,0\t0"}));
  // A plain start records every call again.
  kit::test::StartRecording();
  DrawImageRotated(-7, 0, 1e-7, -3.14159274, -1, 0);
  EXPECT_EQ(kit::test::StopRecording(),
            (std::vector<std::string>{"DrawImageRotated\t-7,0,1e-07,-3.14159274,-1,0,0\t-1"}));
}

TEST_F(KitTest, ScriptedRandomNumbers) {
  kit::test::ScriptRandom({5, 200, -3});
  EXPECT_EQ(RandomUpTo(10), 5);
  EXPECT_EQ(RandomUpTo(100), 100);  // clamped to the maximum
  EXPECT_EQ(RandomUpTo(7), 0);
  EXPECT_TRUE(kit::test::RandomScriptExhausted());
  EXPECT_EQ(RandomUpTo(3), 0);
  EXPECT_EQ(kit::test::RandomMaxima(), (std::vector<int>{10, 100, 7, 3}));
}

TEST_F(KitTest, RandomNumbersAreUniformAndInclusive) {
  EXPECT_EQ(RandomUpTo(0), 0);
  EXPECT_EQ(RandomUpTo(-4), 0);
  std::map<int, int> counts;
  const int n = 60000;
  for (int i = 0; i < n; ++i) counts[RandomUpTo(5)]++;
  ASSERT_EQ(counts.size(), 6u);
  EXPECT_EQ(counts.begin()->first, 0);
  EXPECT_EQ(counts.rbegin()->first, 5);
  double chi = 0;
  for (auto [v, k] : counts) chi += (k - n / 6.0) * (k - n / 6.0) / (n / 6.0);
  EXPECT_LT(chi, 25.0);  // 5 degrees of freedom: far beyond the 0.1 % point (20.5)
  int big = RandomUpTo(2147483647);
  EXPECT_GE(big, 0);
}

TEST_F(KitTest, InputFromTheTestSeam) {
  EXPECT_EQ(ReadPadState(0x1001), 0);
  kit::test::SetInput(kPadButton2 | kPadUp, {30, 1});
  EXPECT_EQ(ReadPadState(0x1001), kPadButton2 | kPadUp | kPadButton4);  // A is button 4
  EXPECT_EQ(IsKeyDown(1), 1);
  EXPECT_EQ(IsKeyDown(30), 1);
  EXPECT_EQ(IsKeyDown(31), 0);
  kit::test::ClearInput();
  EXPECT_EQ(ReadPadState(0x1001), 0);
  EXPECT_EQ(IsKeyDown(1), 0);
}

TEST_F(KitTest, AKeyTappedBetweenFramesIsDownForOneFrame) {
  // Escape and Z pressed and released again before the frame reads them.
  kit::test::TapKey(1);
  kit::test::TapKey(44);
  EXPECT_EQ(IsKeyDown(1), 1);
  EXPECT_EQ(ReadPadState(0x1000), kPadButton1);  // Z reaches the pad as button 1
  EXPECT_EQ(IsKeyDown(1), 1);                     // as often as the frame asks
  PumpMessages();
  EXPECT_EQ(IsKeyDown(1), 0);
  EXPECT_EQ(ReadPadState(0x1000), 0);
}

TEST_F(KitTest, FramesCountLoopIterations) {
  EXPECT_EQ(kit::test::FrameNumber(), 1);  // the fixture's ClearScreen opened frame 1
  PresentScreen();
  EXPECT_EQ(PumpMessages(), 0);
  EXPECT_EQ(kit::test::FrameNumber(), 1);  // the pump still belongs to frame 1
  EXPECT_EQ(kit::test::PresentedFrames(), 1);
  ClearScreen();
  EXPECT_EQ(kit::test::FrameNumber(), 2);
  ClearScreen();
  EXPECT_EQ(kit::test::FrameNumber(), 2);
  PresentScreen();
  PresentScreen();  // a frame without ClearScreen still counts
  EXPECT_EQ(kit::test::FrameNumber(), 3);
  EXPECT_EQ(kit::test::PresentedFrames(), 3);
}

// A folder whose listing failed was named by the file layer: the pictures
// and sounds it may hide say nothing more, and the frame loop ends the run
// rather than play on without them.
TEST_F(KitTest, AFailedListingOfTheGameFolderEndsTheRunInOneLine) {
  namespace fs = std::filesystem;
  const fs::path folder = TempPath("listing");
  fs::create_directories(folder);
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1));
  player_file::test::FailListing(folder.string(), EIO, 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadImageFile("img/a.png"), -1);
  EXPECT_EQ(LoadImageFile("img/b.png"), -1);
  PresentScreen();
  const int pumped = PumpMessages();
  const std::string said = testing::internal::GetCapturedStderr();
  player_file::test::FailListing("", 0);
  fs::current_path(previous);
  fs::remove_all(folder);
  StartFileLayer();
  EXPECT_EQ(pumped, -1);
  EXPECT_EQ(said, "vorrendal: cannot list the game folder '" + folder.string() + "'" +
                      " (Input/output error); the game cannot find its files and ends\n");
  kit::test::InitHeadless();
  EXPECT_EQ(PumpMessages(), 0) << "a new start plays";
}

// Headless, a presented frame is drawn only when something looks at the
// screen; what it shows then is what drawing every frame would have shown.
TEST_F(KitTest, HeadlessFramesAreDrawnWhenTheScreenIsLookedAt) {
  kit::test::UseRenderThreads(3);
  DrawRect(0, 0, 10, 10, 0xFF0000, 1);
  PresentScreen();
  DrawRect(5, 0, 15, 10, 0x00FF00, 1);  // a frame without a ClearScreen draws over it
  PresentScreen();
  EXPECT_EQ(kit::test::ScreenPixel(2, 2), 0xFF0000u);
  EXPECT_EQ(kit::test::ScreenPixel(7, 2), 0x00FF00u);

  ClearScreen();
  DrawRect(0, 0, 10, 10, 0x0000FF, 1);
  PresentScreen();
  ClearScreen();  // the blue frame, never looked at, is gone
  PresentScreen();
  EXPECT_EQ(kit::test::ScreenPixel(2, 2), 0u);
  EXPECT_EQ(kit::test::ScreenPixel(7, 2), 0u);

  // A capture in a frame nobody sees takes the frame as drawn so far.
  const int picture = CreateBlankImage(4, 4, 0);
  ClearScreen();
  DrawRect(0, 0, 10, 10, 0xFFFF00, 1);
  ASSERT_EQ(CaptureScreenRect(0, 0, 4, 4, picture, 0), 0);
  PresentScreen();
  ClearScreen();
  DrawImage(20, 20, picture, 0);
  PresentScreen();
  EXPECT_EQ(kit::test::ScreenPixel(21, 21), 0xFFFF00u);
  ReleaseImage(picture, 0);
  kit::test::UseRenderThreads(0);
}

TEST(KitMatrix, RowVectorsTranslationInTheFourthRow) {
  Matrix s, r, t, m;
  MatrixScale(&s, 2.0f, 3.0f, 1.0f);
  MatrixRotateZ(&r, 1.5707963267948966f);
  MatrixTranslate(&t, 100.0f, 50.0f, 0.0f);
  MatrixMultiply(&m, &s, &r);  // scale first, then turn
  MatrixMultiply(&m, &m, &t);  // then move
  Vector3 in{1.0f, 0.0f, 0.0f}, out{};
  TransformVector(&out, &in, &m);
  // (1, 0) scaled to (2, 0), turned clockwise a quarter to (0, 2), moved.
  EXPECT_NEAR(out.x, 100.0f, 1e-5f);
  EXPECT_FLOAT_EQ(out.y, 52.0f);
  in = {0.0f, 1.0f, 0.0f};
  TransformVector(&in, &in, &m);
  EXPECT_FLOAT_EQ(in.x, 97.0f);
  EXPECT_NEAR(in.y, 50.0f, 1e-5f);
}

// ---- The environment switches, through a child run of this program ------------

// The main loop of the game, reduced to the kit calls: clear, read the pad,
// draw, present, pump, Escape. Draws a bar as wide as the pad bits.
TEST(KitLoopChild, Run) {
  if (!std::getenv("VORRENDAL_KIT_CHILD")) GTEST_SKIP() << "run by KitLoop tests only";
  ASSERT_EQ(InitPlatform(), 0);
  RandomUpTo(1000);
  for (;;) {
    ClearScreen();
    int bits = ReadPadState(0x1001);
    DrawRect(0, 0, 1 + bits, 10, 0xFFFFFF, 1);
    PresentScreen();
    if (PumpMessages() == -1) break;
    if (IsKeyDown(1)) break;
  }
  EndPlatform();
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

class KitLoop : public ::testing::Test {
 protected:
  // Runs the child loop with the variables set; its exit status.
  int RunChild(const std::vector<std::pair<std::string, std::string>>& env) {
    pid_t pid = fork();
    if (pid == 0) {
      setenv("VORRENDAL_KIT_CHILD", "1", 1);
      setenv("VORRENDAL_HEADLESS", "1", 1);
      for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
      execl("/proc/self/exe", "child", "--gtest_filter=KitLoopChild.Run", "--gtest_brief=1",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::vector<std::string> TraceLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::string dir_ = ::testing::TempDir() + "vorrendal_kitloop_" + std::to_string(getpid());
};

TEST_F(KitLoop, EndsAfterTheGivenFramesAndTracesEachCall) {
  std::string trace = dir_ + "-trace.txt";
  ASSERT_EQ(
      RunChild({{"VORRENDAL_FRAMES", "3"}, {"VORRENDAL_TRACE", trace}, {"VORRENDAL_SEED", "42"}}),
      0);
  std::vector<std::string> lines = TraceLines(trace);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "0\tInitPlatform\t\t0");
  EXPECT_EQ(lines[1].rfind("0\tRandomUpTo\t1000\t", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2], "1\tClearScreen\t\t0");
  EXPECT_EQ(lines[3], "1\tReadPadState\t4097\t0");
  int presents = 0, lastFrame = 0;
  for (const auto& l : lines) {
    if (l.find("\tPresentScreen\t") != std::string::npos) ++presents;
    lastFrame = std::atoi(l.c_str());
  }
  EXPECT_EQ(presents, 3);
  EXPECT_EQ(lines[lines.size() - 2], "3\tPumpMessages\t\t-1");
  EXPECT_EQ(lines.back(), "3\tEndPlatform\t\t0");
  EXPECT_EQ(lastFrame, 3);

  // The same seed draws the same numbers.
  std::string again = dir_ + "-trace2.txt";
  ASSERT_EQ(
      RunChild({{"VORRENDAL_FRAMES", "1"}, {"VORRENDAL_TRACE", again}, {"VORRENDAL_SEED", "42"}}),
      0);
  EXPECT_EQ(TraceLines(again)[1], lines[1]);
}

TEST_F(KitLoop, ScriptedInputHoldsKeysOverFrameRanges) {
  std::string input = dir_ + "-input.txt", trace = dir_ + "-input-trace.txt";
  {
    std::ofstream out(input);
    out << "# held keys\n2-3 Z PADLEFT\n3 A   # a comment\n5 ESCAPE\n";
  }
  ASSERT_EQ(
      RunChild(
          {{"VORRENDAL_INPUT", input}, {"VORRENDAL_TRACE", trace}, {"VORRENDAL_FRAMES", "100"}}),
      0);
  std::map<int, std::string> pads;
  int escapeFrame = 0;
  for (const auto& l : TraceLines(trace)) {
    int frame = std::atoi(l.c_str());
    if (l.find("\tReadPadState\t") != std::string::npos) pads[frame] = l.substr(l.rfind('\t') + 1);
    if (l.find("\tIsKeyDown\t1\t1") != std::string::npos) escapeFrame = frame;
  }
  EXPECT_EQ(pads[1], "0");
  EXPECT_EQ(pads[2], std::to_string(kPadButton1 | kPadLeft));
  EXPECT_EQ(pads[3], std::to_string(kPadButton1 | kPadLeft | kPadButton4));
  EXPECT_EQ(pads[4], "0");
  EXPECT_EQ(escapeFrame, 5);
  EXPECT_EQ(pads.size(), 5u);  // Escape ended the run after frame 5
}

TEST_F(KitLoop, ScriptedInputLinesNeedNoOrder) {
  std::string input = dir_ + "-order.txt", trace = dir_ + "-order-trace.txt";
  {
    std::ofstream out(input);
    out << "6 Z\n3-5 PADUP\n2-4 PADLEFT\n4 PADUP\n9 ESCAPE\n";
  }
  ASSERT_EQ(RunChild({{"VORRENDAL_INPUT", input}, {"VORRENDAL_TRACE", trace}, {"VORRENDAL_FRAMES", "100"}}), 0);
  std::map<int, std::string> pads;
  for (const auto& l : TraceLines(trace)) {
    if (l.find("\tReadPadState\t") != std::string::npos) pads[std::atoi(l.c_str())] = l.substr(l.rfind('\t') + 1);
  }
  const std::map<int, std::string> expected = {{1, "0"},
                                               {2, std::to_string(kPadLeft)},
                                               {3, std::to_string(kPadLeft | kPadUp)},
                                               {4, std::to_string(kPadLeft | kPadUp)},
                                               {5, std::to_string(kPadUp)},
                                               {6, std::to_string(kPadButton1)},
                                               {7, "0"},
                                               {8, "0"},
                                               {9, "0"}};
  EXPECT_EQ(pads, expected);
}

TEST_F(KitLoop, DumpsTheListedFramesAsScreenSizedPngs) {
  std::string dump = dir_ + "-dump/sub";
  std::string input = dir_ + "-dump-input.txt";
  {
    std::ofstream out(input);
    out << "2 RIGHT\n";  // frame 2 draws a bar 5 pixels wide
  }
  ASSERT_EQ(RunChild({{"VORRENDAL_FRAMES", "4"},
                      {"VORRENDAL_DUMP", dump},
                      {"VORRENDAL_DUMP_FRAMES", "2,4-9"},
                      {"VORRENDAL_INPUT", input}}),
            0);
  for (int f : {1, 3}) {
    char name[64];
    std::snprintf(name, sizeof name, "/frame-%06d.png", f);
    EXPECT_TRUE(Slurp(dump + name).empty()) << name;
  }
  std::string two = Slurp(dump + "/frame-000002.png");
  PngImage img;
  ASSERT_TRUE(DecodePng(reinterpret_cast<const std::uint8_t*>(two.data()), two.size(), &img));
  EXPECT_EQ(img.width, kScreenWidth);
  EXPECT_EQ(img.height, kScreenHeight);
  EXPECT_EQ(img.pixels[4], 0xFFFFFFFFu);
  EXPECT_EQ(img.pixels[5], 0xFF000000u);
  EXPECT_FALSE(Slurp(dump + "/frame-000004.png").empty());
}

}  // namespace
