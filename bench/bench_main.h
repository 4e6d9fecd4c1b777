// The command line of the benchmark programs: -h and --help give the usage
// on stdout and end with 0 before the game folder is looked for or anything
// is measured. The programs that time with the benchmark library take its
// options; -h stands for its --help, which it does not know.
#pragma once

#include <benchmark/benchmark.h>

#include "kit/command_line.h"

namespace bench {

// True (the library's options printed) when the arguments ask for help.
inline bool AnswerHelp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (command_line::IsHelp(argv[i])) {
      benchmark::PrintDefaultHelp();
      return true;
    }
  }
  return false;
}

// The library's own main, with AnswerHelp first.
inline int BenchmarkMain(int argc, char** argv) {
  if (AnswerHelp(argc, argv)) return 0;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
