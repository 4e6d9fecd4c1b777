#include "archive/archive_check.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>

#include "archive/archive.h"
#include "archive/dxa_format.h"
#include "archive/file_stream.h"
#include "kit/quote.h"
#include "playerfile/player_file.h"

namespace {

bool IsFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ArchiveNameOf(const std::string& folder) {
  std::string name = folder;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return name + ".DXA";
}

// What a directory's damaged records hide: every file below its entries from
// the first lost one on.
std::string LostFiles(const DamagedEntry& d) {
  const std::string where = d.path.empty() ? "" : " in " + kit::NamedValue(d.path);
  if (d.firstLost == 0) {
    return (d.path.empty() ? "none of its files" : "none of the files" + where) + " can be read";
  }
  return "the files" + where + " after the first " + std::to_string(d.firstLost) + " entr" +
         (d.firstLost == 1 ? "y" : "ies") + " cannot be read";
}

// What keeps a file that stands there from being opened as an archive at
// all, in words; empty when its tables are to be read.
std::string OpenFault(PlainFileState state, std::int64_t size, int error) {
  if (state != PlainFileState::File) return PlainFileFault(state, error);
  if (size < static_cast<std::int64_t>(dxa::kHeaderSize)) {
    return std::to_string(size) + " bytes, shorter than its " + std::to_string(dxa::kHeaderSize) +
           "-byte header";
  }
  return "";
}

// The archive file that serves the folder, with what stands there; the game
// folder is looked at under the name the game's own lookups give it.
PlainFileState FindArchive(const std::string& folder, std::string* file, std::int64_t* size, int* error) {
  std::string game;
  return NormalizePath(".", &game) && FindFileIgnoringCase(game, ArchiveNameOf(folder), file)
             ? ProbePlainFile(file->c_str(), size, error)
             : PlainFileState::Missing;
}

}  // namespace

std::vector<std::string> ArchivesClosedToKey(const std::vector<std::string>& folders, const char* keyString) {
  std::vector<std::string> closed;
  for (const std::string& folder : folders) {
    std::string file;
    std::int64_t size = 0;
    int error = 0;
    const PlainFileState state = FindArchive(folder, &file, &size, &error);
    if (state == PlainFileState::Missing || !OpenFault(state, size, error).empty()) continue;
    Archive archive;
    int readError = 0;
    if (OpenArchive(&archive, file.c_str(), keyString, &readError) == 0) {
      CloseArchive(&archive);
      return {};
    }
    // A read that failed tells nothing of the key.
    if (readError == 0) closed.push_back(ArchiveNameOf(folder));
  }
  return closed;
}

std::vector<std::string> CheckAssetArchives(const std::vector<std::string>& folders,
                                            const char* keyString) {
  std::vector<std::string> lines;
  for (const std::string& folder : folders) {
    const std::string name = ArchiveNameOf(folder);
    const bool loose = IsFolder(folder);
    std::string file;
    std::int64_t size = 0;
    int error = 0;
    const PlainFileState state = FindArchive(folder, &file, &size, &error);
    // A game folder that could not be listed says nothing of its archives:
    // the layer named it, and the run ends.
    if (FileLayerLost()) break;
    // A folder none of whose files can be read is named once here, and none
    // of its files one by one when the game asks for them.
    if (state == PlainFileState::Missing) {
      if (!loose) {
        lines.push_back(name + ": missing, and no " + folder + "/ folder in its place");
        NameUnreadableFolder(folder);
      }
      continue;
    }
    Archive archive;
    std::string fault = OpenFault(state, size, error);
    int readError = 0;
    if (!fault.empty() || OpenArchive(&archive, file.c_str(), keyString, &readError) != 0) {
      // A read of the header or tables that failed is said as that, as the
      // open's failure is.
      if (fault.empty() && readError != 0) fault = PlainFileFault(PlainFileState::Unreadable, readError);
      lines.push_back(name + ": cannot be opened (" +
                      (fault.empty() ? "damaged header or tables, or another key" : fault) + "); " +
                      (loose ? "the loose files of " + folder + "/ are read instead"
                             : "none of its files can be read"));
      if (!loose) NameUnreadableFolder(folder);
      continue;
    }
    std::map<int, std::vector<std::string>> files;  // by the errno of their failed read, damaged first
    for (const DamagedEntry& d : FindDamagedEntries(&archive)) {
      if (d.firstLost < 0) {
        files[d.error].push_back(d.path);
      } else {
        lines.push_back(name + ": damaged file tables: " + LostFiles(d));
        if (d.firstLost == 0) NameUnreadableFolder(d.path.empty() ? folder : folder + "/" + d.path);
      }
    }
    CloseArchive(&archive);
    for (const auto& [readError, paths] : files) lines.push_back(UnreadFilesLine(name, paths, readError));
  }
  return lines;
}
