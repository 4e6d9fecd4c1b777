#include "archive/archive_key.h"

#include <string>

#include "archive/archive.h"
#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "kit/switches.h"

std::string ArchiveKeySetting() {
  // Read as the game reads it, by the switches' reader of the key alone.
  std::string setting = kit::switches::ReadArchiveKeyHere();
  return setting.empty() ? kBuiltInArchiveKey : setting;
}

// A kit operation: the game hands over its built-in key at start-up, and the
// setting, read with the other switches, overrides it, so that archives
// packed with another key can be played. Traced like every kit call, but
// never with the key itself: a trace file is something players attach to
// bug reports.
int SetArchiveKey(const char* key) {
  const std::string& set = kit::switches::Current().archiveKey;
  const int result = StoreArchiveKey(set.empty() ? key : set.c_str());
  if (kit::detail::Tracing()) kit::detail::Trace("SetArchiveKey", {"(hidden)"}, result);
  return result;
}
