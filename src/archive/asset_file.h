// The file layer under the kit's picture and sound loaders: an asset comes from
// the archive of its directory or, without one, from the loose file.
// Streaming readers use the Stream* operations of archive/file_stream.h.
#pragma once

#include <cstdint>
#include <vector>

#include "archive/plain_file.h"

// An asset's bytes: read whole, so never cleared first.
using AssetBytes = UnclearedBytes;

// Reads the whole asset into *out. False when it cannot be found or read.
bool ReadAssetFile(const char* path, AssetBytes* out);
