// Folders the game and its tools make, and the look that tells whether a
// folder takes a new entry: the player's, the trace's, the dump's, the
// generated assets' and the new-game data's; and what they say of a name
// they would write a file at.
#pragma once

#include <string>

namespace kit {

// Why no new entry can be made in the folder `dir`, which stands, in words
// for a line; empty when one can. Found by making an entry of the process's
// own and removing it at once: access(2) lets root through where no entry
// can be made (/proc, a file system mounted read-only is the only refusal
// it tells), and a run checked so must not be refused half made.
std::string NewEntryFault(const std::string& dir);
// The line the game and its tools say of such a folder ("'/proc' cannot be
// written (it takes no new entries)"); empty when it takes one.
std::string NewEntryRefused(const std::string& dir);

// Makes the folder `dir` and those above it that are missing, no wider
// than 0755 (the umask may narrow them): empty, or the line that names the
// entry at fault and what is wrong with it, for a player to mend: "'a/b' is
// no folder" where something else stands in the way (a link to a folder is
// a folder), "'/proc' cannot be written (it takes no new entries)" where
// the folder above takes none, else "'a/b' cannot be made (REASON)" (a link
// that leads nowhere: No such file or directory). The one way the game and
// its tools make folders.
std::string MakeFolders(const std::string& dir);

// Why nothing is written at a name where what stands is no regular file
// (`mode` as lstat gives it), in words for a line, the same for the game's
// records and a tool's output: "a link stands there, and WRITER writes
// through none" (WRITER: "the game", "the packer"), "Is a directory", "not
// a regular file"; empty for a regular file.
std::string NoFileToWrite(unsigned mode, const std::string& writer);

}  // namespace kit
