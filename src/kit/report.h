// Lines on stderr that tell the player what went wrong and what the game
// does about it, each "vorrendal: " first.
#pragma once

#include <string>

// Once: only the first time the process would write this very line, for
// what is met again and again (a damaged file read on every entry of a
// scene).
enum class Repeat { Always, Once };

// "vorrendal: TEXT", or the name a tool of the build set first.
void ReportLine(const std::string& text, Repeat repeat = Repeat::Always);
// For a tool of the build (makedata, assetgen...): its lines start with its
// own name. Called first thing in its main.
void ReportAs(const char* program);
// "vorrendal: PATH SAID; CONSEQUENCE", the path quoted (kit/quote.h), for
// a file that gives no use: SAID "is damaged: FAULT" for what its bytes say,
// or as PlainFileSaid says what stands there (playerfile/player_file.h).
void ReportFileFault(const std::string& path, const std::string& said, const std::string& consequence,
                     Repeat repeat = Repeat::Always);
// "PATH cannot be WHAT (REASON)", the path quoted, the reason that of
// `error`, which the caller keeps right after the call that failed (what
// runs between may change errno).
std::string CannotBe(const std::string& path, const std::string& what, int error);
// For a line that names several things, each of which a line of its own
// would name again: true the first time `what` is named this start, and
// from then on it counts as named (as a line said once counts as said).
bool NameOnce(const std::string& what);
