/*
 * Opens, reads, seeks, closes and lists loose files, either on the caller's thread or through a
 * FileWorker. OpenPlainFile settles which, and the fd and worker it leaves behind steer the reads.
 * ReadPlainFile moves the file's position, while ReadPlainFileAt and ReadPlainFileLater take an
 * offset of their own and leave it alone. A folder search takes the whole sorted name list first,
 * and PlainFindNext then walks it by index.
 */
#include "archive/plain_file.h"

#include "archive/dxa_format.h"
#include "archive/file_worker.h"
#include "playerfile/player_file.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <system_error>
#include <new>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

PlainFile::~PlainFile() {
  // Ends the thread first, waiting out a read in flight, whose destination must live until then.
  worker.reset();
  if (fd >= 0) ::close(fd);
}

std::unique_ptr<PlainFile> OpenPlainFile(const char* path, int readAhead, int unused,
                                         int asynchronous, int* error) {
  int ignored = 0;
  if (!error) error = &ignored;
  *error = 0;
  if (!path) return nullptr;
  auto file = std::make_unique<PlainFile>();
  PlainFileState state;
  file->fd = OpenRegularFile(path, &state, &file->size, error);
  if (file->fd < 0) return nullptr;
  file->path = path;
  file->readAhead = readAhead;
  file->asynchronous = asynchronous;
  file->threaded = readAhead != 0 || asynchronous != 0;
  if (file->threaded) {
    // The size is taken here; the worker opens the file for itself. A file
    // without read-ahead keeps this descriptor for the reads waited for.
    if (readAhead != 0) {
      ::close(file->fd);
      // Sends the reads to the worker and keeps the destructor from closing the same number again.
      file->fd = -1;
    }
    try {
      // A throw here becomes an error code; file then goes out of scope and closes a descriptor it
      // kept.
      file->worker = std::make_unique<FileWorker>(path, readAhead != 0);
    } catch (const std::system_error& e) {
      *error = e.code().value();  // no thread
      return nullptr;
    } catch (const std::exception&) {
      *error = ENOMEM;  // no memory for the buffer
      return nullptr;
    }
    if (!file->worker->Opened()) {
      *error = file->worker->OpenError();
      return nullptr;
    }
  }
  return file;
}

bool ReadPlainFileAt(PlainFile* file, std::uint64_t offset, void* destination, std::size_t size, int* error) {
  ReadOutcome outcome;
  // The file's own descriptor serves while the worker is idle or absent; without a descriptor, or
  // with a busy worker, the read goes through the worker.
  if (file->worker && (file->fd < 0 || !file->worker->Idle())) {
    file->worker->Read(destination, offset, size, true, &outcome);
  } else {
    outcome = ReadOpenFileAt(file->fd, file->path.c_str(), offset, destination, size);
  }
  if (error) *error = outcome.error;
  return outcome.got == size;
}

void ReadPlainFileLater(PlainFile* file, std::uint64_t offset, void* destination, std::size_t size,
                        ReadOutcome* outcome) {
  if (file->worker) {
    file->worker->Read(destination, offset, size, false, outcome);
  } else {
    const ReadOutcome now = ReadOpenFileAt(file->fd, file->path.c_str(), offset, destination, size);
    if (outcome) *outcome = now;
  }
}

std::size_t ReadPlainFile(void* destination, std::size_t elementSize, std::size_t count,
                          PlainFile* file) {
  if (elementSize == 0) return 0;
  if (file->position >= file->size) {
    file->atEnd = 1;
    return 0;
  }
  const auto left = static_cast<std::uint64_t>(file->size - file->position);
  // Dividing keeps a huge count from overflowing the product. With 10 bytes left, 5 elements of 4
  // become 2; the next call finds 2 bytes, cuts to 0 and sets the flag.
  if (count > left / elementSize) count = left / elementSize;
  if (count == 0) {
    file->atEnd = 1;
    return 0;
  }
  const std::size_t bytes = elementSize * count;
  if (file->worker) {
    // A read left in flight cannot report a short count: it counts as whole.
    const bool wait = file->asynchronous == 0;
    // Lives in this stack frame, so only a read that is waited for may be given its address.
    ReadOutcome waited;
    file->worker->Read(destination, static_cast<std::uint64_t>(file->position), bytes, wait,
                       wait ? &waited : nullptr);
    file->position += bytes;
    return wait ? waited.got / elementSize : count;
  }
  const std::size_t got =
      ReadOpenFileAt(file->fd, file->path.c_str(), static_cast<std::uint64_t>(file->position), destination, bytes).got;
  file->position += bytes;
  return got / elementSize;
}

int SeekPlainFile(PlainFile* file, std::int64_t offset, int origin) {
  std::int64_t base;
  switch (origin) {
    case 0: base = 0; break;
    case 1: base = file->position; break;
    case 2: base = file->size; break;
    default: return -1;
  }
  std::int64_t target;
  // Nothing is stored until target has passed both checks, so a failed seek leaves the file as it
  // was.
  if (__builtin_add_overflow(base, offset, &target) || target < 0) return -1;
  if (file->worker) file->worker->Seek(static_cast<std::uint64_t>(target));
  file->position = target;
  file->atEnd = 0;
  return 0;
}

std::int64_t TellPlainFile(const PlainFile* file) { return file->position; }
int PlainFileAtEnd(const PlainFile* file) { return file->atEnd ? -1 : 0; }
int PlainIdleCheck(const PlainFile* file) { return !file->worker || file->worker->Idle() ? 1 : 0; }

int ClosePlainFile(std::unique_ptr<PlainFile> file) {
  if (file) file->worker.reset();  // waits for the worker to close and end
  if (!file || file->fd < 0) return 0;
  const int result = ::close(file->fd);
  // The parameter's destructor runs on return and would otherwise close the number a second time.
  file->fd = -1;
  return result == 0 ? 0 : -1;
}

int PlainFindNext(PlainFind* find, FileInfo* info) {
  while (find->next < find->names.size()) {
    // The index moves on before the test, so a name that does not match is not looked at again.
    const std::string& name = find->names[find->next++];
    if (!MatchFilePattern(find->pattern, dxa::UpperAscii(name))) continue;
    if (info) {
      *info = FileInfo{};
      info->name = name;
      struct stat st;
      // A name that stat cannot follow, such as a dangling link, is still reported, with only its
      // name filled in.
      if (::stat((find->directory + "/" + name).c_str(), &st) == 0) {
        info->isDirectory = S_ISDIR(st.st_mode) ? 1 : 0;
        info->size = static_cast<std::uint64_t>(st.st_size);
        LocalTimeFields(st.st_mtime, info->created);
        LocalTimeFields(st.st_mtime, info->written);
      }
    }
    return 0;
  }
  return -1;
}

std::unique_ptr<PlainFind> PlainFindFirst(const std::string& directory, std::string_view pattern,
                                          FileInfo* info) {
  auto find = std::make_unique<PlainFind>();
  int error = 0;
  // A listing cut short is a failed find, never the folder's whole content.
  if (!ListFolderNames(directory.empty() ? "/" : directory.c_str(), &find->names, &error)) return nullptr;
  find->names.insert(find->names.end(), {".", ".."});
  // Kept as given: an empty directory lists the root, and joined with a slash and a name it still
  // yields "/name".
  find->directory = directory;
  find->pattern = dxa::UpperAscii(pattern);
  std::sort(find->names.begin(), find->names.end());
  if (PlainFindNext(find.get(), info) != 0) return nullptr;
  return find;
}
