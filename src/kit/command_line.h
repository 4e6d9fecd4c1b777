// What the build's programs do with their arguments before any work: --help
// or -h prints the usage on stdout and ends with 0; an argument that begins
// with '-' and is no option of the program is named on stderr, the usage
// after it, and ends with 2, before anything is read or written. So a
// mistyped option is never taken for a folder to write into; a folder whose
// name begins with '-' is named as ./-name. A usage asked for that cannot
// be written (stdout closed or full) ends with 1 and a line on stderr.
// --help beside any other argument refuses that one, as for an option the
// program does not take.
#pragma once

#include <cerrno>
#include <cstddef>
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

// Room for a whole usage, given to stdout before it is written: it leaves
// at the flush, whose errno is the reason when it is lost. (Given no room
// of its own, the C library takes a block's size, and writes on the way.)
inline constexpr std::size_t kUsageRoom = std::size_t{1} << 16;
inline char* UsageRoom() {
  static char room[kUsageRoom];
  return room;
}

// A usage asked for, written to stdout by `write` (here or by a library):
// the code to exit with, 0. Lost, it is no answer: a script that reads it
// would go on with nothing, so the loss is said and the exit is 1, with the
// reason the flush met. A write that failed on the way (a usage longer
// than the room) leaves only the stream's mark of an error, which holds no
// reason: none is made up from an errno that something else set.
template <typename Write>
int SendAskedUsage(Write write) {
  std::setvbuf(stdout, UsageRoom(), _IOFBF, kUsageRoom);
  write();
  const bool cut = std::ferror(stdout) != 0;
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  if (flushed && !cut) return 0;
  std::string line = "the usage cannot be written to stdout";
  if (!flushed && error != 0) line += std::string(" (") + std::strerror(error) + ")";
  ReportLine(line);
  return 1;
}

// The usage, asked for (stdout, 0) or after a wrong call (stderr, 2).
inline int Usage(const char* usage, bool asked) {
  if (asked) return SendAskedUsage([usage] { std::fputs(usage, stdout); });
  std::fputs(usage, stderr);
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
// that one, as the game does, in a line and the usage after it. kGoOn when
// no usage was asked for, else the code to exit with, which `usage` gives:
// usage(true) writes the usage asked for, usage(false) the one after a
// refusal (Usage's codes).
template <typename UsageOf>
int AnswerHelp(int argc, char** argv, UsageOf usage) {
  const char* help = nullptr;
  for (int i = 1; i < argc && !help; ++i) {
    if (IsHelp(argv[i])) help = argv[i];
  }
  if (!help) return kGoOn;
  for (int i = 1; i < argc; ++i) {
    if (!IsHelp(argv[i])) {
      ReportLine(kit::NamedValue(argv[i]) + ": not with " + help + ", which shows the usage alone");
      return usage(false);
    }
  }
  return usage(true);
}

inline int CheckHelp(int argc, char** argv, const char* usage) {
  return AnswerHelp(argc, argv, [usage](bool asked) { return Usage(usage, asked); });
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
