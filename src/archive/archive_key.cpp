#include "archive/archive_key.h"

#include <cstdlib>

#include "archive/archive.h"
#include "kit/kit.h"
#include "kit/kit_internal.h"

namespace {

const char* SettingOr(const char* fallback) {
  const char* value = std::getenv(kArchiveKeyVariable);
  return value && *value ? value : fallback;
}

}  // namespace

const char* ArchiveKeySetting() { return SettingOr(kBuiltInArchiveKey); }

// A kit operation: the game hands over its built-in key at start-up, and the
// setting overrides it, so that archives packed with another key can be
// played. Traced like every kit call, but never with the key itself: a trace
// file is something players attach to bug reports.
int SetArchiveKey(const char* key) {
  const int result = StoreArchiveKey(SettingOr(key));
  if (kit::detail::Tracing()) kit::detail::Trace("SetArchiveKey", {"(hidden)"}, result);
  return result;
}
