#include "archive/asset_file.h"

#include "archive/file_stream.h"

bool ReadAssetFile(const char* path, AssetBytes* out) {
  if (!path || !out) return false;
  const StreamHandle handle = StreamOpen(path);
  if (handle == 0) return false;
  // A compressed archive entry is already decoded whole: its bytes are taken
  // as they are rather than copied.
  bool ok = StreamTakeContent(handle, out);
  if (!ok) {
    ok = StreamSeek(handle, 0, 2) == 0;
    const std::int64_t size = ok ? StreamTell(handle) : -1;
    ok = size >= 0 && StreamSeek(handle, 0, 0) == 0;
    if (ok) {
      ok = TryResize(out, static_cast<std::size_t>(size)) &&
           (size == 0 || StreamRead(out->data(), 1, out->size(), handle) == size);
    }
  }
  StreamClose(handle);
  if (!ok) out->clear();
  return ok;
}
