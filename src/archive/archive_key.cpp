#include "archive/archive_key.h"

#include <cstdlib>

#include "archive/archive.h"
#include "kit/kit.h"

namespace {

const char* SettingOr(const char* fallback) {
  const char* value = std::getenv(kArchiveKeyVariable);
  return value && *value ? value : fallback;
}

}  // namespace

const char* ArchiveKeySetting() { return SettingOr(kBuiltInArchiveKey); }

// The game hands over its built-in key at start-up; the setting overrides it,
// so that archives packed with another key can be played.
int SetArchiveKey(const char* key) { return StoreArchiveKey(SettingOr(key)); }
