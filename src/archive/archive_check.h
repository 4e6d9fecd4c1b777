// The start-up look at the game folder's asset archives, so that a missing or
// damaged one is named instead of leaving a game without pictures or sound.
#pragma once

#include <string>
#include <vector>

// One line per asset folder ("img" is served by IMG.DXA) whose archive does
// not open, has damaged files (as far as its tables and block headers show:
// see FindDamagedEntries), or is missing with no loose folder in its place,
// and one for each reason its files' reads failed for. A read that failed is
// said with its reason, never as damage. Archives are opened with the key
// string given, as the game does.
// A folder (or a directory of an archive) none of whose files can be read is
// marked as named (NameUnreadableFolder): its files are not named again.
std::vector<std::string> CheckAssetArchives(const std::vector<std::string>& folders,
                                            const char* keyString);

// The names of the folders' archives that stand there whole enough to be
// opened and read, when none of them opens with the key string given; empty when one
// does or none stands there. Archives that all refuse a key say that the key
// is not theirs, where one refusing among others that open says it is damaged.
std::vector<std::string> ArchivesClosedToKey(const std::vector<std::string>& folders, const char* keyString);
