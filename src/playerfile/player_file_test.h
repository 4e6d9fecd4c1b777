// Seams for tests of the one open of player files: a file that the player
// cannot read, where the tests run with the power to read anything. Every
// test that needs such a file, whatever it reads, fails it here; a failure
// may be set while other threads open files. Each seam fails the step
// `times` times and is then spent; a negative `times` fails it every time.
#pragma once

#include <cstdint>
#include <string>

namespace player_file::test {

// Makes the open of exactly this path fail with the errno `error` (EACCES,
// EIO...); 0 = none.
void FailOpen(const std::string& path, int error, int times = -1);
// The same once `passes` opens of it have gone through: a file that fails
// between a first look at it and the open that reads it.
void FailOpenAfter(const std::string& path, int passes, int error, int times = -1);
// Makes the look at what the open of exactly this path found fail with the
// errno `error`, as an I/O error would; 0 = none.
void FailStat(const std::string& path, int error, int times = -1);
// Makes the reads from exactly this path fail with the errno `error` once it
// is open, as a disk's I/O error would; 0 = none.
void FailRead(const std::string& path, int error, int times = -1);
// The same for only the reads that take in byte `at` of the file, as a bad
// sector would fail them.
void FailReadAt(const std::string& path, std::uint64_t at, int error, int times = -1);
// Makes the listing of exactly this folder fail with the errno `error` after
// its open, as a read of a damaged folder would; 0 = none.
void FailListing(const std::string& path, int error, int times = -1);

}  // namespace player_file::test
