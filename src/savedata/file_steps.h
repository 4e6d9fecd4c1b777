// What the save layer's file operations share and no one else uses: the
// count each changing one passes first, for the seams of savedata_test.h.
#pragma once

namespace savedata::io {

// Counts a changing operation: false, with errno EIO, when a test fails it
// (as an I/O error would); a test may end the process here instead.
bool Step();
// Whether a test made hard links unavailable.
bool LinksForbidden();

}  // namespace savedata::io
