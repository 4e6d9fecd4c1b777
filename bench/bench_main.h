// The command line of the benchmark programs: -h and --help give the usage
// on stdout and end with 0 before the game folder is looked for or anything
// is measured. The programs that time with the benchmark library take its
// options; -h stands for its --help, which it does not know. A usage asked
// for that cannot be written ends with 1 and a line, as for every program of
// the build (kit/command_line.h).
#pragma once

#include <benchmark/benchmark.h>

#include "kit/command_line.h"

namespace bench {

// command_line::kGoOn when the arguments ask for no help; else the code to
// exit with, the library's options written to stdout as the usage.
inline int AnswerHelp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (command_line::IsHelp(argv[i])) {
      benchmark::PrintDefaultHelp();
      return command_line::AskedUsageSent();
    }
  }
  return command_line::kGoOn;
}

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
