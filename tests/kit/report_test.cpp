// The lines on stderr that name what went wrong: said every time, or once
// in a process for what is met again and again.
#include <gtest/gtest.h>

#include <string>

#include "kit/kit_test.h"
#include "kit/report.h"
#include "kit_fixture.h"

namespace {

TEST(Report, ALineToSayOnceIsSaidTheFirstTimeOnly) {
  const struct {
    const char* path;
    const char* said;  // of the file
    Repeat repeat;
    const char* line;  // what stderr shows
  } steps[] = {
      {"a/b.png", "is damaged: not a regular file", Repeat::Once,
       "vorrendal: 'a/b.png' is damaged: not a regular file; c.png is shown instead\n"},
      {"a/b.png", "is damaged: not a regular file", Repeat::Once, ""},
      // Another fault of the same file is news.
      {"a/b.png", "cannot be read: Permission denied", Repeat::Once,
       "vorrendal: 'a/b.png' cannot be read: Permission denied; c.png is shown instead\n"},
      {"a/b.png", "is damaged: not a regular file", Repeat::Always,
       "vorrendal: 'a/b.png' is damaged: not a regular file; c.png is shown instead\n"},
      {"a/b.png", "is damaged: not a regular file", Repeat::Always,
       "vorrendal: 'a/b.png' is damaged: not a regular file; c.png is shown instead\n"},
      {"a/b.png", "is damaged: not a regular file", Repeat::Once, ""},
  };
  for (const auto& s : steps) {
    testing::internal::CaptureStderr();
    ReportFileFault(s.path, s.said, "c.png is shown instead", s.repeat);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), s.line);
  }
  testing::internal::CaptureStderr();
  ReportLine("save/save1/DS03.kzd is missing; floor 3 starts unexplored", Repeat::Once);
  ReportLine("save/save1/DS03.kzd is missing; floor 3 starts unexplored", Repeat::Once);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: save/save1/DS03.kzd is missing; floor 3 starts unexplored\n");
}

TEST(Report, ADamagedFilesPathIsQuoted) {
  testing::internal::CaptureStderr();
  ReportFileFault("\x1b[2J/save/DS03.kzd", "is damaged: cut short", "floor 3 starts unexplored", Repeat::Always);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: '\\x1b[2J/save/DS03.kzd' is damaged: cut short; floor 3 starts unexplored\n");
}

// The kit's lines about pictures and sounds share the one memory of lines
// said once: a test that forgets it hears them again, their paths quoted.
TEST_F(KitTest, APicturesLineIsForgottenWithTheOtherLinesSaidOnce) {
  const std::string path = TempPath("\x1b[2J.png");
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    kit::test::ForgetLinesSaidOnce();
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadImageFile(path.c_str()), -1);
    EXPECT_EQ(LoadImageFile(path.c_str()), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "vorrendal: cannot read picture '" + TempPath("") + "\\x1b[2J.png'\n");
  }
}

}  // namespace
