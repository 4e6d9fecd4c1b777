/*
 * Advances by what each write took; `before` is asked again on retries after a signal too.
 */
#include "playerfile/write_all.h"

#include <unistd.h>

#include <cerrno>

bool WriteAll(int fd, const void* bytes, std::size_t size, bool (*before)()) {
  const char* at = static_cast<const char*>(bytes);
  for (std::size_t done = 0; done < size;) {
    if (before != nullptr && !before()) return false;
    const ssize_t n = ::write(fd, at + done, size - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0) {
      // A zero return sets no errno, and retrying it could loop forever.
      errno = EIO;
      return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}
