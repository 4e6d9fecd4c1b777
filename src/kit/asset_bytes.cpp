// The bytes of the asset files the loaders read, shared between the loads of
// one archive entry.
#include <cstdint>
#include <functional>
#include <list>
#include <string_view>
#include <unordered_map>

#include "archive/asset_file.h"
#include "archive/file_stream.h"
#include "kit/kit_internal.h"
#include "kit/kit_test.h"
#include "kit/work_ahead.h"

namespace kit::detail {
namespace {

// The bytes of the archive entries read last, by their stamps, most recently
// used first. A test that sets up a party for every case loads the same 120
// pictures each time and releases them undrawn, and a spell loads its sounds
// at every cast: the next loads share these bytes instead of reading and
// expanding each file again into memory of their own. Bytes that a load or a
// kept picture or effect holds as well cost nothing more.
struct Entry {
  std::uint64_t key = 0;
  FileBytes bytes;
  std::size_t hash = 0;
};

struct Entries {
  long long filesRead = 0;
  std::list<Entry> list;
  std::unordered_map<std::uint64_t, std::list<Entry>::iterator> byKey;
  std::size_t bytes = 0;
};

Entries& Shared() {
  static Entries entries;
  return entries;
}

constexpr std::size_t kSharedBytes = std::size_t{32} << 20;

std::uint64_t KeyOf(const AssetStamp& stamp) { return stamp.archive << 32 | stamp.entry; }

std::size_t HashOfBytes(const std::uint8_t* data, std::size_t size) {
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(data), size));
}

}  // namespace

bool ReadSharedAsset(const char* path, FileBytes* out, std::size_t* hash) {
  Entries& shared = Shared();
  AssetStamp stamp;
  const bool stamped = StampAsset(path, &stamp);
  const std::uint64_t key = KeyOf(stamp);
  if (stamped) {
    if (const auto found = shared.byKey.find(key); found != shared.byKey.end()) {
      shared.list.splice(shared.list.begin(), shared.list, found->second);
      *out = found->second->bytes;
      *hash = found->second->hash;
      return true;
    }
  }
  AssetBytes bytes;
  ++shared.filesRead;
  {
    const LoadSpan span(kit::test::LoadKind::ArchiveRead, path);
    if (!ReadAssetFile(path, &bytes)) return false;
    *hash = HashOfBytes(bytes.data(), bytes.size());
  }
  *out = std::make_shared<const AssetBytes>(std::move(bytes));
  if (stamped && (*out)->size() <= kSharedBytes) {
    shared.list.push_front(Entry{key, *out, *hash});
    shared.byKey[key] = shared.list.begin();
    shared.bytes += (*out)->size();
    while (shared.bytes > kSharedBytes) {
      shared.bytes -= shared.list.back().bytes->size();
      shared.byKey.erase(shared.list.back().key);
      shared.list.pop_back();
    }
  }
  return true;
}

void ForgetSharedAssets() {
  Entries& shared = Shared();
  shared.list.clear();
  shared.byKey.clear();
  shared.bytes = 0;
}

}  // namespace kit::detail

namespace kit::test {

long long AssetFilesRead() { return kit::detail::Shared().filesRead; }

}  // namespace kit::test
