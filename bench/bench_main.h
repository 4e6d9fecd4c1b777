// The command line of the benchmark programs: -h and --help give the usage
// on stdout and end with 0 before the game folder is looked for or anything
// is measured; beside another argument they refuse it, exit 2. The programs
// that time with the benchmark library take its options; -h stands for its
// --help, which it does not know. A usage asked for that cannot be written
// ends with 1 and a line, as for every program of the build
// (kit/command_line.h).
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "kit/command_line.h"

namespace bench {

// The library's options as a benchmark's usage: asked for, on stdout (0,
// or 1 where they are lost); after a refusal, on stderr (2). The library
// writes them on stdout alone: meanwhile stdout stands on stderr's file.
inline int LibraryUsage(bool asked) {
  if (asked) return command_line::SendAskedUsage([] { benchmark::PrintDefaultHelp(); });
  std::fflush(stdout);
  if (const int kept = ::dup(STDOUT_FILENO); kept >= 0) {
    if (::dup2(STDERR_FILENO, STDOUT_FILENO) >= 0) {
      benchmark::PrintDefaultHelp();
      std::fflush(stdout);
      ::dup2(kept, STDOUT_FILENO);
    }
    ::close(kept);
  }
  return command_line::kUsageError;
}

// command_line::kGoOn when the arguments ask for no help; else the code to
// exit with, the library's options the usage. Beside another argument,
// --help refuses it, as every program of the build does.
inline int AnswerHelp(int argc, char** argv) { return command_line::AnswerHelp(argc, argv, LibraryUsage); }

// The library's own main, its lines under the program's name, with
// AnswerHelp first.
inline int BenchmarkMain(const char* program, int argc, char** argv) {
  ReportAs(program);
  if (const int code = AnswerHelp(argc, argv); code != command_line::kGoOn) return code;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
