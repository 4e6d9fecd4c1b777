// Whether the process that made a leftover still runs. Files and folders a
// copy of the game makes beside what it replaces carry its process number
// (a save's staging "saveK.new.PID", the player's setting "setting.new.PID"):
// one whose maker has ended is a leftover to clear, one whose maker runs is
// its work under way. Every such name is judged by this one rule.
#pragma once

#include <string>

namespace savedata {

// Whether process `pid`, named as the maker of what stands at `path`, may
// still be at work on it. Not this process (its own work is never left
// standing when it asks), not an ended one, and not one the number went to
// since: a process started after `path` last changed, or one that runs
// another program. Where that cannot be told, the maker counts as running.
bool MakerRunning(long pid, const std::string& path);

// The number `text` names as this build writes numbers into its own file
// names (std::to_string: no sign, no leading zero, at most nine digits), from
// 1 to `most`; 0 for any other text, which is no name of ours.
long WrittenNumber(const std::string& text, long most);
// The most a process number in one of this build's names can be: nine digits.
inline constexpr long kMostProcessInName = 999999999;

}  // namespace savedata
