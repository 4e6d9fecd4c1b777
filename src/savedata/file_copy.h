// Second names and copies of a save's files (file_copy.cpp), each counted
// for the test seams of savedata_test.h as the operations of file_io.h are,
// and whether a copy is alike to what it was made from.
#pragma once

#include <ctime>
#include <string>

namespace savedata::io {

// A second name for the file, link or FIFO at `from` (a link is never
// followed), or where no second name can be made a copy: a link as a link
// to the same place, a file with its mode, read to its end and checked
// against its size, and synced, with exactly its mode and its times. False
// with *why the reason.
bool LinkOrCopy(const std::string& from, const std::string& to, std::string* why);
// A second name for a file, made only where nothing stands (a link that
// leads nowhere included): false with EEXIST otherwise, and never a copy.
bool LinkNew(const std::string& from, const std::string& to);
// Gives a folder the permission bits of `mode` and the times it was last
// read and changed.
bool SetModeAndTimes(const std::string& path, unsigned mode, const timespec& read, const timespec& changed);

// Whether what stands at `a` and at `b` is alike at any depth: folders with
// the same names, files with the same bytes, links that lead to the same
// name, anything else of one kind. What cannot be read is unlike.
bool SameTree(const std::string& a, const std::string& b);

}  // namespace savedata::io
