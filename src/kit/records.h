// The records a run writes for reading afterwards, the trace file and the
// dumped frames (docs/kit.md): what a record may replace, told by the one
// look at what stands at its name, and the open that makes the same look
// on what it opens as each is written.
#pragma once

#include <string>

namespace kit::records {

// What a run writes where an earlier run may have written the same: the
// trace file and the dumped frames.
enum class Record { Trace, Frame };

// The file at `path` opened for the run to write its `record` in: made
// where nothing stands, else emptied where a regular file stands that is
// empty or that the game wrote as such a record, with no second name, the
// same check ReplaceFault makes at the start, made here on what is opened.
// Never through a link at that name, nor waiting on a FIFO there. Its
// descriptor, else -1 with the reason in *why, in words for a line.
int OpenRecord(const std::string& path, Record record, std::string* why);

// Why a run may not write its `record` at `path`, in words for a line;
// empty where nothing stands at the name, not even a link, or where what
// stands there is a file OpenRecord would open, and can be opened for
// writing (access(2) lets root through where the open is refused:
// /proc/version). Nothing is made or changed.
std::string ReplaceFault(const std::string& path, Record record);

// Why the record open at `fd` is no longer the file at `path`, in words for
// a line: its name removed, or another file put at it, since it was opened,
// so that what is written in it would be lost with it. Empty while the
// name still leads to it.
std::string NameLostFault(int fd, const std::string& path);

// The name of the file the frame `frame` is dumped as in the dump folder.
std::string FrameFileName(long long frame);

}  // namespace kit::records
