// Reading a 20 MB set of pictures end to end: from an archive (its tables
// read afresh each pass, or kept open as the game keeps them) against the
// same files loose. Pictures are deflated data, like the PNG files they stand
// for, so the packer stores most of them.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "archive/asset_file.h"
#include "archive/dxa_writer.h"
#include "archive/file_stream.h"
#include "bench_main.h"

namespace fs = std::filesystem;

namespace {

// At about 250 KB each, 80 pictures make up the 20 MB set.
constexpr int kPictures = 80;
constexpr std::size_t kPixels = 512 * 172;  // RGBA, deflated to about 250 KB each

struct PictureSet {
  fs::path root;  // archive/IMG.DXA and loose/img/*.png below it
  std::vector<std::string> paths;
  std::size_t bytes = 0;

  PictureSet() {
    // mkdtemp overwrites the X's in place, so the pattern has to be a writable string.
    std::string pattern = (fs::temp_directory_path() / "vorrendal-bench-XXXXXX").string();
    root = mkdtemp(pattern.data());
    fs::create_directories(root / "archive");
    fs::create_directories(root / "loose/img");
    // The fixed seed gives every run the same pictures, so timings can be compared.
    std::mt19937 random(1);
    dxa::PackNode tree;
    tree.isDirectory = true;
    for (int i = 0; i < kPictures; ++i) {
      std::vector<std::uint8_t> pixels(kPixels * 4);
      for (std::size_t p = 0; p < pixels.size(); ++p) {
        // A row is 512 * 4 = 2048 bytes, so the base rises by one per row, to 171 at most; with
        // noise of 0 to 63 the sum peaks at 234 and never wraps. The noise keeps deflate from
        // shrinking the picture much.
        pixels[p] = static_cast<std::uint8_t>(p / 2048 + (random() % 64));
      }
      // compressBound gives the worst case; compress2 then sets size to the bytes really written,
      // and the resize drops the rest.
      uLongf size = compressBound(pixels.size());
      std::vector<std::uint8_t> picture(size);
      compress2(picture.data(), &size, pixels.data(), pixels.size(), 6);
      picture.resize(size);
      const std::string name = "Picture_" + std::to_string(i) + ".png";
      std::ofstream(root / "loose/img" / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(picture.data()), static_cast<std::streamsize>(picture.size()));
      // Counted here because picture is moved into the tree below and is empty afterwards.
      bytes += picture.size();
      paths.push_back("img/" + name);
      dxa::PackNode file;
      file.name = name;
      file.data = std::move(picture);
      tree.children.push_back(std::move(file));
    }
    std::vector<std::uint8_t> archive;
    dxa::PackOptions options;
    options.keyString = "qalitur815";
    dxa::PackArchive(tree, options, &archive, nullptr);
    std::ofstream(root / "archive/IMG.DXA", std::ios::binary)
        .write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
    // Must be the key the archive was packed with above.
    StoreArchiveKey("qalitur815");
  }
  ~PictureSet() { fs::remove_all(root); }
};

// Built on the first call, which ReadAll makes before its timed loop, and shared by all three
// benchmarks; the folder is removed at normal exit.
const PictureSet& Pictures() {
  static const PictureSet set;
  return set;
}

void ReadAll(benchmark::State& state, const char* folder, bool reopenArchive) {
  const PictureSet& set = Pictures();
  const fs::path previous = fs::current_path();
  // The paths are relative, so the working directory alone decides whether archive or loose files
  // are read.
  fs::current_path(set.root / folder);
  AssetBytes data;
  for (auto _ : state) {
    // Inside the timed loop, so the cost of reopening counts in each pass.
    if (reopenArchive) ReleaseUnreferencedArchives();
    for (const std::string& path : set.paths) {
      if (!ReadAssetFile(path.c_str(), &data)) state.SkipWithError("read failed");
      benchmark::DoNotOptimize(data.data());
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
  // Keeps an archive left open here from giving the next run a head start.
  ReleaseUnreferencedArchives();
  fs::current_path(previous);
}

void BM_ArchiveFreshOpen(benchmark::State& state) { ReadAll(state, "archive", true); }
void BM_ArchiveKeptOpen(benchmark::State& state) { ReadAll(state, "archive", false); }
void BM_LooseFiles(benchmark::State& state) { ReadAll(state, "loose", false); }

BENCHMARK(BM_ArchiveFreshOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveKeptOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LooseFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::BenchmarkMain("bench_archive", argc, argv); }
