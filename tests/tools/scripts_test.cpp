// The install and golden-file scripts run on a stand-in tree: the scripts
// they call and cmake do nothing, so that only their own lines are read.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tool_run.h"

namespace scripts_test {

namespace fs = std::filesystem;

class Scripts : public tool_run::ToolRun {
 protected:
  Scripts() {
    fs::create_directories(dir() / "scripts");
    fs::create_directories(dir() / "build" / "tests");
    fs::create_directories(dir() / "bin");
    for (const char* script : {"install", "update-golden"}) {
      fs::copy_file(fs::path(VORRENDAL_SOURCE_DIR) / "scripts" / script, dir() / "scripts" / script);
    }
    for (const fs::path& stub : {dir() / "scripts" / "setup", dir() / "scripts" / "build",
                                 dir() / "scripts" / "game-folder", dir() / "bin" / "cmake"}) {
      std::ofstream(stub) << "#!/bin/sh\nexit 0\n";
      fs::permissions(stub, fs::perms::owner_all);
    }
  }
  int RunScript(const std::string& arguments) {
    return Run((dir() / "scripts" / arguments.substr(0, arguments.find(' '))).string(),
               arguments.find(' ') == std::string::npos ? "" : arguments.substr(arguments.find(' ') + 1),
               "PATH='" + (dir() / "bin").string() + "':$PATH");
  }
};

constexpr const char* kUsage =
    "usage: update-golden [-j N] [PROGRAM...]\n"
    "Rewrites the committed golden files from what the tree computes now: every\n"
    "test program that makes one, or the PROGRAMs named (test_spells ...), at most\n"
    "N at once (default: the processors).\n";

// The prefix in the last line is shell-quoted in the C locale: a mark that
// turns the line's direction reached the terminal as it was.
TEST_F(Scripts, TheInstallNamesItsPrefixWithNothingRaw) {
  const std::string prefix = (dir() / "p").string();
  EXPECT_EQ(RunScript("install '" + prefix + "\xE2\x80\xAEx'"), 0);
  EXPECT_EQ(out, "installed: $'" + prefix + "\\342\\200\\256x/bin/vorrendal'\n");
  EXPECT_EQ(err, "");
  EXPECT_EQ(RunScript("install '" + prefix + "'"), 0);
  EXPECT_EQ(out, "installed: " + prefix + "/bin/vorrendal\n");
}

// --help is the usage alone; an option it does not know, a name that is
// no test program's, and a program the build has not are one line each,
// exit 2, before anything runs.
TEST_F(Scripts, UpdateGoldenGivesItsUsageAndRefusesInOneLine) {
  EXPECT_EQ(RunScript("update-golden --help"), 0);
  EXPECT_EQ(out, kUsage);
  EXPECT_EQ(err, "");
  EXPECT_EQ(RunScript("update-golden -h"), 0);
  EXPECT_EQ(out, kUsage);
  const struct {
    const char* arguments;
    std::string said;
  } kCases[] = {
      {"update-golden test_spells --help",
       std::string("update-golden: --help shows the usage alone, not beside another argument\n") + kUsage},
      {"update-golden -x", std::string("update-golden: -x: no such option\n") + kUsage},
      {"update-golden ../evil", std::string("update-golden: ../evil: not the name of a test program (test_spells "
                                            "...)\n") + kUsage},
      {"update-golden -j 0", std::string("update-golden: -j 0: not a number of programs (a whole number from 1)\n") +
                                 kUsage},
      {"update-golden test_nope", "update-golden: test_nope: no test program of that name in " +
                                      (dir() / "build" / "tests").string() + "\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(RunScript(c.arguments), 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, c.said);
  }
}

}  // namespace scripts_test
