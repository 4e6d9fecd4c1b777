#include "archive/asset_file.h"

#include <cstdio>

// Loose files only, relative to the game folder, until the archive reader lands.
bool ReadAssetFile(const char* path, std::vector<std::uint8_t>* out) {
  if (!path || !out) return false;
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  out->clear();
  std::uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out->insert(out->end(), buf, buf + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}
