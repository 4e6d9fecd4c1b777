// assetgen GAME_DIR [PREFIX...]: writes every picture, sound and piece of music
// of the manifest under GAME_DIR (img/, img2/, wav/, bgm/, bgm2/, bgm3/), or
// only the entries whose paths start with one of the prefixes. The output
// depends on nothing but this program: the same bytes on every run.
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "kit/command_line.h"
#include "kit/quote.h"
#include "kit/report.h"
#include "kit/new_folders.h"
#include "assets/manifest.h"
#include "audio.h"
#include "pictures.h"

namespace {

// Music quality: small files that still sound clean at 22 kHz.
constexpr float kMusicQuality = 0.1f;

bool Make(const assets::Asset& a, const std::filesystem::path& file) {
  switch (a.media) {
    case assets::Media::Picture:
      return assetgen::MakePicture(a).WritePng(file.string());
    case assets::Media::Sound:
      return assetgen::WriteWav(file.string(), assetgen::MakeSound(a), assetgen::kSoundRate);
    case assets::Media::Music:
      return assetgen::WriteOgg(file.string(), a.path, assetgen::MakeMusic(a), assetgen::kMusicRate,
                                kMusicQuality);
  }
  return false;
}

// Removes a file's temporary name: what a cut run left there, or a write
// that failed. True when nothing stands there now.
bool Clear(const std::string& temporary) { return ::unlink(temporary.c_str()) == 0 || errno == ENOENT; }

bool Selected(const std::string& path, const std::vector<std::string>& prefixes) {
  if (prefixes.empty()) return true;
  for (const std::string& p : prefixes) {
    if (path.rfind(p, 0) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kUsage =
      "usage: assetgen GAME_DIR [PATH_PREFIX...]\n"
      "Writes the game's pictures, sounds and music under GAME_DIR, or only those\n"
      "whose paths begin with one of the prefixes (img/, wav/System_, ...).\n";
  ReportAs("assetgen");
  if (const int code = command_line::CheckOperands(argc, argv, kUsage); code != command_line::kGoOn) return code;
  if (argc < 2) return command_line::Missing("the operand GAME_DIR is missing", kUsage);
  // An empty path names no folder: the files would go into the working one.
  if (*argv[1] == '\0') {
    ReportLine(CannotBe(argv[1], "written into", ENOENT));
    return command_line::kUsageError;
  }
  std::filesystem::path root = argv[1];
  std::vector<std::string> prefixes(argv + 2, argv + argc);
  auto start = std::chrono::steady_clock::now();
  std::vector<const assets::Asset*> work;
  for (const assets::Asset& a : assets::Manifest()) {
    if (Selected(a.path, prefixes)) work.push_back(&a);
  }
  // A mistyped prefix would otherwise write nothing and end as if it had;
  // an empty one, every file, as if no prefix had been given (a variable
  // left empty in a script).
  for (const std::string& prefix : prefixes) {
    if (prefix.empty()) {
      return command_line::Refuse(prefix.c_str(), kUsage,
                                  "an empty prefix, which every path begins with (give none for every file)");
    }
    if (std::none_of(work.begin(), work.end(), [&](const assets::Asset* a) { return Selected(a->path, {prefix}); })) {
      return command_line::Refuse(prefix.c_str(), kUsage, "the path of no picture, sound or music begins so");
    }
  }
  // The folders first, one after another, so that the workers find theirs;
  // one that cannot be made refuses the run before any file is written, as
  // the game refuses a dump folder it cannot make.
  std::set<std::filesystem::path> folders;
  for (const assets::Asset* a : work) folders.insert((root / std::filesystem::u8path(a->path)).parent_path());
  for (const std::filesystem::path& folder : folders) {
    if (const std::string line = kit::MakeFolders(folder.string()); !line.empty()) {
      ReportLine(line);
      return command_line::kUsageError;
    }
  }
  // Every file depends only on its own entry, so the workers may take them in
  // any order and the output stays the same.
  std::atomic<size_t> next{0};
  std::mutex failMutex;
  std::string failure;
  auto worker = [&] {
    for (size_t i; (i = next++) < work.size();) {
      const assets::Asset& a = *work[i];
      const std::filesystem::path file = root / std::filesystem::u8path(a.path);
      // Written beside its place and renamed over it, as the packer writes
      // its archive: a second name of the file there (a hard link from
      // outside the game folder) keeps what it held, a link is replaced,
      // not written through, and a cut run leaves no cut file in its place.
      const std::string temporary = file.string() + ".tmp";
      std::string error;
      errno = 0;
      if (!Clear(temporary) || !Make(a, temporary) || ::rename(temporary.c_str(), file.c_str()) != 0) {
        // An encoder may fail with no call that sets errno.
        const int why = errno;
        Clear(temporary);
        error = why ? CannotBe(file.string(), "written", why) : kit::Named(file.string()) + " cannot be written";
      }
      if (!error.empty()) {
        std::lock_guard<std::mutex> lock(failMutex);
        if (failure.empty()) failure = error;
        next = work.size();
      }
    }
  };
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();
  if (!failure.empty()) {
    ReportLine(failure);
    return 1;
  }
  size_t written = work.size();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("assetgen: %zu files in %.1f s\n", written, seconds);
  return 0;
}
