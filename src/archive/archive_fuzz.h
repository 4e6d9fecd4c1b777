// The fuzz target's body, kept in the library so that an ordinary test can
// replay the seed corpus. The input is an archive's decoded bytes: it is coded
// with the no-key key, written to a scratch file, opened, and every entry is
// looked up, listed and read with seeks and partial reads.
#pragma once

#include <cstddef>
#include <cstdint>

int FuzzArchiveInput(const std::uint8_t* data, std::size_t size);
