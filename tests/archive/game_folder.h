// Test fixtures: a scratch game folder entered for the test's duration, and
// archives packed from small in-memory trees.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "archive/archive_key.h"
#include "archive/dxa_writer.h"
#include "archive/file_stream.h"

inline std::vector<std::uint8_t> Bytes(std::string_view text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

inline dxa::PackNode FileNode(std::string name, std::string_view content) {
  dxa::PackNode node;
  node.name = std::move(name);
  node.data = Bytes(content);
  return node;
}

inline dxa::PackNode DirNode(std::string name, std::vector<dxa::PackNode> children) {
  dxa::PackNode node;
  node.name = std::move(name);
  node.isDirectory = true;
  node.children = std::move(children);
  return node;
}

inline std::vector<std::uint8_t> PackTree(std::vector<dxa::PackNode> children,
                                          const char* key = kBuiltInArchiveKey,
                                          std::uint16_t version = dxa::kWriteVersion) {
  dxa::PackOptions options;
  options.keyString = key;
  options.version = version;
  std::vector<std::uint8_t> out;
  std::string error;
  EXPECT_TRUE(dxa::PackArchive(DirNode("", std::move(children)), options, &out, &error)) << error;
  return out;
}

// Sets a decoded 32-bit field of a coded archive.
inline void Patch32(std::vector<std::uint8_t>* coded, std::size_t offset, std::uint32_t value,
                    const char* key = kBuiltInArchiveKey) {
  std::uint8_t field[4];
  dxa::StoreU32(field, value);
  dxa::CodeBytes(field, 4, offset, dxa::PrepareKey(key));
  std::copy(field, field + 4, coded->begin() + static_cast<std::ptrdiff_t>(offset));
}

// Where the decoded size of a compressed file of IMG.DXA lies in the file.
inline std::size_t CompressedSizeField(const char* path) {
  Archive archive;
  EXPECT_EQ(OpenArchive(&archive, "IMG.DXA", kBuiltInArchiveKey), 0);
  ArchiveEntry entry;
  EXPECT_TRUE(FindFileEntry(archive, path, &entry)) << path;
  EXPECT_TRUE(entry.IsCompressed()) << path;
  const std::size_t field = archive.header.tableOffset + archive.header.fileTable + entry.offset + dxa::kEntrySize;
  CloseArchive(&archive);
  return field;
}

// Made under /tmp, entered, and removed with everything in it (and its
// archives dropped from the cache). The archive key
// is the built-in one unless a test sets another.
class GameFolder {
 public:
  GameFolder() {
    std::string pattern = "/tmp/vorrendal-archive-XXXXXX";
    path_ = mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
    StoreArchiveKey(kBuiltInArchiveKey);
  }
  ~GameFolder() {
    ReleaseUnreferencedArchives();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }
  const std::filesystem::path& path() const { return path_; }

  void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path path_, previous_;
};

// Makes a folder's names last changed an hour ago, as the game folder's are
// once installed: the lookups keep its listing.
inline void SettleFolder(const std::filesystem::path& folder) {
  std::filesystem::last_write_time(folder, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}

// The whole content of an asset read through the stream table, or "<none>".
inline std::string ReadThroughTable(const char* path) {
  const StreamHandle handle = StreamOpen(path);
  if (handle == 0) return "<none>";
  std::string content;
  char buffer[7];
  std::int64_t n;
  while ((n = StreamRead(buffer, 1, sizeof buffer, handle)) > 0) content.append(buffer, n);
  StreamClose(handle);
  return content;
}
