// What the build's programs do with their arguments before any work: --help
// or -h prints the usage on stdout and ends with 0; an argument that begins
// with '-' and is no option of the program is named on stderr, the usage
// after it, and ends with 2, before anything is read or written. So a
// mistyped option is never taken for a folder to write into; a folder whose
// name begins with '-' is named as ./-name. A usage asked for that cannot
// be written (stdout closed or full) ends with 1 and a line on stderr.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "kit/quote.h"
#include "kit/report.h"

namespace command_line {

inline constexpr int kGoOn = -1;
inline constexpr int kUsageError = 2;

inline bool IsHelp(const char* arg) { return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0; }
inline bool IsOption(const char* arg) { return arg[0] == '-'; }

// The code to exit with once a usage asked for has gone to stdout, written
// here or by a library: 0. Lost, it is no answer: a script that reads it
// would go on with nothing, so the loss is said and the exit is 1.
inline int AskedUsageSent() {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    ReportLine(std::string("the usage cannot be written to stdout (") + std::strerror(errno) + ")");
    return 1;
  }
  return 0;
}

// The usage, asked for (stdout, 0) or after a wrong call (stderr, 2).
inline int Usage(const char* usage, bool asked) {
  std::fputs(usage, asked ? stdout : stderr);
  if (asked) return AskedUsageSent();
  std::fflush(stderr);
  return kUsageError;
}

// An argument the program does not take, named as the game names one with
// why, and the usage after it: the code to exit with.
inline int Refuse(const char* arg, const char* usage, const std::string& why = "no such option") {
  ReportLine(kit::NamedValue(arg) + ": " + why);
  return Usage(usage, false);
}

// The line that names the operands not given ("the operand ARCHIVE is
// missing"), the usage after it: the code to exit with.
inline int Missing(const std::string& line, const char* usage) {
  ReportLine(line);
  return Usage(usage, false);
}

// --help or -h asks for the usage alone: beside another argument it refuses
// that one, as the game does. kGoOn when no usage was asked for, else the
// code to exit with.
inline int CheckHelp(int argc, char** argv, const char* usage) {
  const char* help = nullptr;
  for (int i = 1; i < argc && !help; ++i) {
    if (IsHelp(argv[i])) help = argv[i];
  }
  if (!help) return kGoOn;
  for (int i = 1; i < argc; ++i) {
    if (!IsHelp(argv[i])) {
      return Refuse(argv[i], usage, std::string("not with ") + help + ", which shows the usage alone");
    }
  }
  return Usage(usage, true);
}

// For a program that takes no options, only operands: kGoOn when it may go
// on, else the code to exit with.
inline int CheckOperands(int argc, char** argv, const char* usage) {
  if (const int code = CheckHelp(argc, argv, usage); code != kGoOn) return code;
  for (int i = 1; i < argc; ++i) {
    if (IsOption(argv[i])) return Refuse(argv[i], usage);
  }
  return kGoOn;
}

}  // namespace command_line
