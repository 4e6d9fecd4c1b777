// Every program of the build answers --help and -h
// with its usage and exit 0, and a program that writes into a folder or a
// file refuses a name that begins with '-': a mistyped option is never taken
// for the place to write to.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tool_run.h"

namespace command_line_test {

using tool_run::Built;
using tool_run::ToolRun;
namespace fs = std::filesystem;

struct Program {
  const char* path;  // under the build folder
  const char* usage;  // how its usage begins
};

// The benchmarks are built only in the normal build.
constexpr Program kPrograms[] = {
    {"vorrendal", "usage: vorrendal\n"},
    {"assetgen", "usage: assetgen "},
    {"makedata", "usage: makedata "},
    {"dxapack", "usage: dxapack "},
    {"bench/bench_loads", "usage: bench_loads"},
    {"bench/bench_spell_worst", "usage: bench_spell_worst"},
    {"bench/bench_scenes", "usage: bench_scenes"},
    {"bench/bench_archive", "benchmark [--benchmark_list_tests"},
    {"bench/bench_draw", "benchmark [--benchmark_list_tests"},
    {"bench/bench_mixer", "benchmark [--benchmark_list_tests"},
    {"bench/bench_text", "benchmark [--benchmark_list_tests"},
    {"bench/bench_spell_frame", "benchmark [--benchmark_list_tests"},
    {"bench/bench_spell_frames", "benchmark [--benchmark_list_tests"},
};

TEST_F(ToolRun, EveryProgramAnswersHelpWithItsUsageOnStdoutAndExitZero) {
  int ran = 0;
  for (const Program& p : kPrograms) {
    if (!fs::exists(Built(p.path))) continue;
    ++ran;
    // Asked twice, or both ways, it is still asked for alone.
    for (const char* help : {"--help", "-h", "--help --help", "-h --help"}) {
      SCOPED_TRACE(std::string(p.path) + " " + help);
      EXPECT_EQ(Run(Built(p.path), help), 0);
      EXPECT_EQ(out.rfind(p.usage, 0), 0u) << out;
      EXPECT_EQ(err, "");
      EXPECT_TRUE(Contents().empty());
    }
  }
  EXPECT_GE(ran, 3);
}

// The usage asked for on a stdout that is closed or full is lost: the game
// and each tool say so in one line on stderr and end with 1, where they
// ended with 0 as if a script reading it had been answered.
TEST_F(ToolRun, AUsageThatCannotBeWrittenEndsWithOneAndALine) {
  struct Stdout {
    const char* to;
    const char* reason;
  };
  constexpr Stdout kStdouts[] = {{"&-", "Bad file descriptor"}, {"/dev/full", "No space left on device"}};
  // The benchmarks say it under their own name, where they are built, the
  // benchmark library's options as well as a usage of their own.
  for (const char* program :
       {"vorrendal", "assetgen", "makedata", "dxapack", "bench/bench_loads", "bench/bench_spell_worst",
        "bench/bench_scenes", "bench/bench_archive", "bench/bench_draw", "bench/bench_mixer", "bench/bench_text",
        "bench/bench_spell_frame", "bench/bench_spell_frames"}) {
    const std::string name = fs::path(program).filename().string();
    if (name != program && !fs::exists(Built(program))) continue;
    for (const Stdout& s : kStdouts) {
      for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(std::string(program) + " " + help + " >" + s.to);
        EXPECT_EQ(Run(Built(program), help, "", s.to), 1);
        EXPECT_EQ(err, name + ": the usage cannot be written to stdout (" + s.reason + ")\n");
        EXPECT_TRUE(Contents().empty());
      }
    }
  }
}

TEST_F(ToolRun, AFolderOrFileNamedLikeAnOptionIsRefusedAndNothingIsWritten) {
  // The folder exists, so that a program taking it for its output could write.
  fs::create_directories(dir() / "-x");
  fs::create_directories(dir() / "in");
  std::ofstream(dir() / "in" / "a.txt") << "a";
  struct Case {
    const char* program;
    const char* arguments;
  };
  constexpr Case kCases[] = {
      {"assetgen", "-x wav/System_"},
      {"makedata", "-x"},
      {"dxapack", "in -x"},
      {"dxapack", "-x in.dxa"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.arguments);
    EXPECT_EQ(Run(Built(c.program), c.arguments), 2);
    EXPECT_EQ(out, "");
    // The argument refused is named first, as the game names its own.
    const std::string named = std::string(c.program) + ": '-x': no such option\n";
    EXPECT_EQ(err.rfind(named + "usage: " + c.program + " ", 0), 0u) << err;
    EXPECT_EQ(Contents(), (std::vector<std::string>{"-x", "in", "in/a.txt"}));
  }
  // Named as a path, such a folder is written into.
  EXPECT_EQ(Run(Built("makedata"), "./-x"), 0);
  EXPECT_TRUE(fs::exists(dir() / "-x" / "save" / "data" / "E00.kzd"));
}

// A call of a tool and the line it says.
struct Said {
  const char* program;
  const char* arguments;
  const char* line;
};

// --help or -h beside another argument refuses it in every program of the
// build, as an option none takes: one line, the usage after it on stderr,
// exit 2 (the benchmarks that take the library's options once gave them on
// stdout with exit 0, bench_loads and bench_spell_worst their usage). The
// game says it in its own words: it takes no arguments at all.
TEST_F(ToolRun, AnArgumentBesideHelpIsRefusedByEveryProgram) {
  const struct {
    const char* arguments;
    const char* help;  // the first asked, which the line names
  } kCalls[] = {{"--help extra", "--help"}, {"extra -h", "-h"}, {"-h --help extra", "-h"}};
  int ran = 0;
  for (const Program& p : kPrograms) {
    if (!fs::exists(Built(p.path))) continue;
    ++ran;
    const std::string name = fs::path(p.path).filename().string();
    for (const auto& call : kCalls) {
      SCOPED_TRACE(std::string(p.path) + " " + call.arguments);
      EXPECT_EQ(Run(Built(p.path), call.arguments), 2);
      EXPECT_EQ(out, "");
      const std::string why = name == "vorrendal"
                                  ? "the game takes no arguments"
                                  : std::string("not with ") + call.help + ", which shows the usage alone";
      EXPECT_EQ(err.rfind(name + ": 'extra': " + why + "\n" + p.usage, 0), 0u) << err;
      EXPECT_TRUE(Contents().empty());
    }
  }
  EXPECT_GE(ran, 4);
}

// An argument a tool refuses is named with why, the usage after it, exit 2,
// before anything is read or written: a value that is no version, one
// operand too many, an option without its value, a key and no key at once,
// a prefix no file of the game's path begins with, an empty prefix (which
// once wrote every file), any argument beside --help. So is an operand not
// given, by its name in the usage.
TEST_F(ToolRun, ARefusedArgumentIsNamedWithWhy) {
  fs::create_directories(dir() / "in");
  std::ofstream(dir() / "in" / "a.txt") << "a";
  constexpr Said kCases[] = {
      {"dxapack", "--version 99 in out.dxa", "'99': not a version of the archive format (a whole number from 0 to 3)"},
      {"dxapack", "--version abc in out.dxa",
       "'abc': not a version of the archive format (a whole number from 0 to 3)"},
      {"dxapack", "--version '' in out.dxa", "'': not a version of the archive format (a whole number from 0 to 3)"},
      {"dxapack", "--version 1x in out.dxa", "'1x': not a version of the archive format (a whole number from 0 to 3)"},
      {"dxapack", "--version -1 in out.dxa", "'-1': not a version of the archive format (a whole number from 0 to 3)"},
      {"dxapack", "in out.dxa extra", "'extra': an operand too many (FOLDER and ARCHIVE only)"},
      {"dxapack", "in out.dxa -k", "'-k': needs a value"},
      {"dxapack", "in out.dxa --version", "'--version': needs a value"},
      {"dxapack", "-k x --no-key in out.dxa", "'--no-key': not with -k: the archive has one key or none"},
      {"dxapack", "--no-key -k x in out.dxa", "'-k': not with --no-key: the archive has one key or none"},
      {"dxapack", "--help extra", "'extra': not with --help, which shows the usage alone"},
      {"dxapack", "in -h out.dxa", "'in': not with -h, which shows the usage alone"},
      {"dxapack", "--store", "the operands FOLDER and ARCHIVE are missing"},
      {"dxapack", "in", "the operand ARCHIVE is missing"},
      {"dxapack", "-k in out.dxa", "the operand ARCHIVE is missing (-k took 'in' for its key)"},
      {"dxapack", "-k '' in", "the operand ARCHIVE is missing (-k took '' for its key)"},
      {"makedata", "game extra", "'extra': an operand too many (GAME_DIR only)"},
      {"makedata", "--help extra", "'extra': not with --help, which shows the usage alone"},
      {"makedata", "game -h", "'game': not with -h, which shows the usage alone"},
      {"makedata", "", "the operand GAME_DIR is missing"},
      {"assetgen", "", "the operand GAME_DIR is missing"},
      {"assetgen", "game wav/System_ nothing/", "'nothing/': the path of no picture, sound or music begins so"},
      {"assetgen", "game ''", "'': an empty prefix, which every path begins with (give none for every file)"},
      {"assetgen", "game wav/System_ ''",
       "'': an empty prefix, which every path begins with (give none for every file)"},
  };
  for (const Said& c : kCases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.arguments);
    EXPECT_EQ(Run(Built(c.program), c.arguments), 2);
    EXPECT_EQ(out, "");
    const std::string named = std::string(c.program) + ": " + c.line + "\n";
    EXPECT_EQ(err.rfind(named + "usage: " + c.program + " ", 0), 0u) << err;
    EXPECT_EQ(Contents(), (std::vector<std::string>{"in", "in/a.txt"}));
  }
}

// A file or folder a tool cannot write, make or enter is named in one line,
// in quotes as the game names a value (an empty one shows), with its
// reason, and the run fails. A folder that takes no new entry (/proc) is
// named as the game names it, where the tools said "No such file or
// directory" of the folder they would make in it (the packer of its
// archive); a link to nothing where a folder goes, as the game names a dump
// folder's, where the generator said "File exists". What a tool was given
// that it cannot use refuses the run before anything is written, with exit
// 2, as the game refuses a folder or file it cannot use, where the tools
// ended with 1; a write that fails on the way ends with 1.
TEST_F(ToolRun, WhatAToolCannotWriteIsNamedWithItsReason) {
  fs::create_directories(dir() / "game" / "wav" / "System_Decision.wav");
  fs::create_directories(dir() / "flat");
  std::ofstream(dir() / "flat" / "wav") << "a file where a folder goes";
  std::ofstream(dir() / "two words") << "a file where a folder goes";
  fs::create_directories(dir() / "dangling");
  fs::create_symlink("nothing", dir() / "dangling" / "img");
  constexpr Said kCases[] = {
      {"assetgen", "flat wav/System_Decision", "assetgen: 'flat/wav' is no folder\n"},
      {"makedata", "flat/wav/game", "makedata: 'flat/wav' is no folder\n"},
      {"makedata", "''", "makedata: '' cannot be entered (No such file or directory)\n"},
      {"makedata", "'two words'", "makedata: 'two words' is no folder\n"},
      {"makedata", "dangling/img", "makedata: 'dangling/img' cannot be made (No such file or directory)\n"},
      {"dxapack", "'' out.dxa", "dxapack: '' cannot be read (No such file or directory)\n"},
      {"assetgen", "'' img/Title_", "assetgen: '' cannot be written into (No such file or directory)\n"},
      {"dxapack", "flat/wav out.dxa", "dxapack: 'flat/wav' is not a folder\n"},
      {"dxapack", "game game/wav/System_Decision.wav",
       "dxapack: 'game/wav/System_Decision.wav' cannot be written (Is a directory)\n"},
      {"assetgen", "dangling img/Title_", "assetgen: 'dangling/img' cannot be made (No such file or directory)\n"},
  };
  // Where access(2) lets root through /proc, the entry tried is refused.
  const std::string proc = ::geteuid() == 0 ? "it takes no new entries" : "Permission denied";
  struct Case {
    std::string program, arguments, line;
  };
  std::vector<Case> cases = {
      {"makedata", "/proc", "makedata: '/proc' cannot be written (" + proc + ")\n"},
      {"assetgen", "/proc img/Title_", "assetgen: '/proc' cannot be written (" + proc + ")\n"},
      {"makedata", "/proc/", "makedata: '/proc' cannot be written (" + proc + ")\n"},
      {"dxapack", "flat /proc/o.dxa", "dxapack: '/proc' cannot be written (" + proc + ")\n"},
  };
  for (const Said& c : kCases) cases.push_back({c.program, c.arguments, c.line});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program + " " + c.arguments);
    EXPECT_EQ(Run(Built(c.program), c.arguments), 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, c.line);
  }
  // The folders made, a file that cannot be written in its place fails the
  // run on the way.
  EXPECT_EQ(Run(Built("assetgen"), "game wav/System_Decision"), 1);
  EXPECT_EQ(err, "assetgen: 'game/wav/System_Decision.wav' cannot be written (Is a directory)\n");
  // Nothing went into the working folder in the empty one's place, nor
  // where the link leads.
  EXPECT_FALSE(fs::exists(dir() / "img"));
  EXPECT_FALSE(fs::exists(dir() / "dangling" / "nothing"));
}

TEST_F(ToolRun, ABenchmarkRefusesAnArgumentItDoesNotKnowBeforeLookingForTheGame) {
  struct Case {
    const char* program;
    const char* arguments;
  };
  constexpr Case kCases[] = {{"bench/bench_loads", "--al"}, {"bench/bench_spell_worst", "-x"},
                             {"bench/bench_scenes", "-x"}, {"bench/bench_scenes", "x"}};
  for (const Case& c : kCases) {
    if (!fs::exists(Built(c.program))) continue;
    SCOPED_TRACE(std::string(c.program) + " " + c.arguments);
    EXPECT_EQ(Run(Built(c.program), c.arguments), 2);
    EXPECT_NE(err.find("usage: "), std::string::npos) << err;
    EXPECT_TRUE(Contents().empty());
  }
}

}  // namespace command_line_test
