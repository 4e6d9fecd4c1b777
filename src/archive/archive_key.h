// The key string of the asset archives. It is a setting: the environment
// variable VORRENDAL_ARCHIVE_KEY, when set and not empty, takes the place of
// the built-in key, for the game and for the packer alike.
#pragma once

#include <string>

inline constexpr char kBuiltInArchiveKey[] = "qalitur815";

// The variable's value in this process's environment now, else the built-in
// key: the packer's, which hands the game's switches nothing.
std::string ArchiveKeySetting();
