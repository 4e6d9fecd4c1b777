// Lines on stderr that tell the player what went wrong and what the game
// does about it, each "vorrendal: " first.
#pragma once

#include <string>

// Once: only the first time the process would write this very line, for
// what is met again and again (a damaged file read on every entry of a
// scene).
enum class Repeat { Always, Once };

// "vorrendal: TEXT".
void ReportLine(const std::string& text, Repeat repeat = Repeat::Always);
// "vorrendal: PATH is damaged: FAULT; CONSEQUENCE", the path quoted (kit/quote.h).
void ReportDamagedFile(const std::string& path, const std::string& fault, const std::string& consequence,
                       Repeat repeat = Repeat::Always);
