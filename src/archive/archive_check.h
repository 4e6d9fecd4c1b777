// The start-up look at the game folder's asset archives, so that a missing or
// damaged one is named instead of leaving a game without pictures or sound.
#pragma once

#include <string>
#include <vector>

// One line per asset folder ("img" is served by IMG.DXA) whose archive does
// not open, has damaged files (as far as its tables and block headers show:
// see FindDamagedEntries), or is missing with no loose folder in its place. Archives are opened with the key string given, as the game does.
std::vector<std::string> CheckAssetArchives(const std::vector<std::string>& folders,
                                            const char* keyString);
