// The key string of the asset archives. It is a setting: the environment
// variable VORRENDAL_ARCHIVE_KEY, when set and not empty, takes the place of
// the built-in key, for the game and for the packer alike.
#pragma once

inline constexpr char kBuiltInArchiveKey[] = "qalitur815";
inline constexpr char kArchiveKeyVariable[] = "VORRENDAL_ARCHIVE_KEY";

// The variable's value, else the built-in key.
const char* ArchiveKeySetting();
