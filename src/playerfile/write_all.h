// The one loop that writes a buffer whole to a descriptor: a write that a
// signal cuts, or that takes only part of the buffer, goes on with the rest.
// The save layer, its copies and the packer write through it.
#pragma once

#include <cstddef>

// Writes all `size` bytes; false, with errno set, when a write fails (EIO
// for one that takes nothing) or `before`, asked before each write, says no.
bool WriteAll(int fd, const void* bytes, std::size_t size, bool (*before)() = nullptr);
