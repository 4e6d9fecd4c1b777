// The manifest against the game's sources, and the generated game folder
// against the manifest: every file there, decodable, at its exact size.
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "archive/archive_key.h"
#include "archive/asset_file.h"
#include "assets/manifest.h"
#include "dungeon/floor_names.h"
#include "kit/kit.h"
#include "kit/png.h"

namespace {

namespace fs = std::filesystem;
using assets::Asset;
using assets::Media;

// Both paths are macros the build must define. The source tree is walked for asset paths written
// in code; the build tree must hold the generated game folder and the assetgen program.
const fs::path kSource = VORRENDAL_SOURCE_DIR;
const fs::path kBinary = VORRENDAL_BINARY_DIR;

// The dot is kept and the case lowered, so "bgm/X.OGG" gives ".ogg"; a path without an extension
// gives an empty string. The lambda takes unsigned char because tolower is undefined for negative
// values, which a plain char above 0x7F can be.
std::string Extension(const std::string& path) {
  std::string ext = fs::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

TEST(Manifest, PathsAreUniqueAndFitTheirFolders) {
  std::set<std::string> seen;
  for (const Asset& a : assets::Manifest()) {
    EXPECT_TRUE(seen.insert(a.path).second) << "twice: " << a.path;
    // For a path with no slash, find gives npos and the whole path becomes the folder, which then
    // fails the folder check of its media.
    std::string folder = a.path.substr(0, a.path.find('/'));
    switch (a.media) {
      case Media::Picture:
        EXPECT_TRUE(folder == "img" || folder == "img2") << a.path;
        EXPECT_EQ(Extension(a.path), ".png") << a.path;
        // Stops the test here because a zero size would slip through the remainder checks below: 0
        // % columns is 0.
        ASSERT_GT(a.width, 0) << a.path;
        ASSERT_GT(a.height, 0) << a.path;
        EXPECT_EQ(a.width % a.columns, 0) << a.path;
        EXPECT_EQ(a.height % a.rows, 0) << a.path;
        break;
      case Media::Sound:
        EXPECT_EQ(folder, "wav") << a.path;
        EXPECT_EQ(Extension(a.path), ".wav") << a.path;
        EXPECT_GT(a.millis, 0) << a.path;
        break;
      case Media::Music:
        EXPECT_TRUE(folder == "bgm" || folder == "bgm2" || folder == "bgm3") << a.path;
        EXPECT_EQ(Extension(a.path), ".ogg") << a.path;
        EXPECT_GT(a.millis, 0) << a.path;
        break;
    }
  }
  EXPECT_EQ(assets::FindAsset("no/such.png"), nullptr);
}

// The sizes the game's drawing relies on: strips cut into cells, full screens,
// the wipe's tile.
TEST(Manifest, CellsAndScreensHaveTheSizesTheGameCuts) {
  // A sheet is given by its grid and the size of one cell, and the whole picture's size follows
  // from them: Dungeon_CharaSymbol, 3 x 4 cells of 50 x 50, must be 150 x 200.
  struct Expect {
    const char* path;
    int columns, rows, cellW, cellH;
  } const kCuts[] = {
      {"img/System_SFigure.png", 10, 1, 8, 12},    {"img/System_MFigure.png", 10, 1, 10, 15},
      {"img/System_FadeBlock.png", 1, 1, 32, 32},  {"img/Title_Moji.png", 1, 3, 165, 32},
      {"img/Dungeon_MapGrid.png", 1, 16, 96, 36},  {"img/Dungeon_MiniGrid.png", 1, 16, 9, 9},
      {"img/Dungeon_CharaSymbol.png", 3, 4, 50, 50}, {"img/Town_Oboroya_Contents.png", 1, 5, 208, 28},
      {"img/System_BlackScreen.png", 1, 1, 640, 480}, {"img/System_GrayScreen.png", 1, 1, 640, 480},
      {"img/System_WhiteScreen.png", 1, 1, 640, 480}, {"img/System_WallPaper1.png", 1, 1, 640, 480},
      {"img/Title_TitleBack.png", 1, 1, 640, 480},   {"img/Battle_BackGround.png", 1, 1, 640, 480},
      // The spells' sheets, cut along their top row; event pictures drawn
      // at 440 x 362.
      {"img/Spell_Spell49_Graph3.png", 6, 1, 40, 40},      {"img/Spell_Spell194_Graph0.png", 4, 1, 120, 200},
      {"img/Spell_Spell304_Graph1.png", 6, 1, 100, 100},   {"img/Spell_Spell36_Graph1.png", 1, 1, 280, 76},
      {"img/Event_EV205_Graph1.png", 1, 1, 440, 362},      {"img/Event_EV0_Graph6.png", 1, 1, 440, 362},
      {"img/Event_EV117_Graph4.png", 1, 1, 440, 362},
  };
  for (const Expect& e : kCuts) {
    const Asset* a = assets::FindAsset(e.path);
    // Has to be fatal, as the lines below read through the pointer.
    ASSERT_NE(a, nullptr) << e.path;
    EXPECT_EQ(a->columns, e.columns) << e.path;
    EXPECT_EQ(a->rows, e.rows) << e.path;
    EXPECT_EQ(a->width, e.columns * e.cellW) << e.path;
    EXPECT_EQ(a->height, e.rows * e.cellH) << e.path;
  }
}

// Each floor's start scene slides in its floor's title card: the number on a
// 640 x 200 picture at the top of the screen and the name on a 640 x 100 one
// 218 lower, between the map and the frame.
TEST(Manifest, EveryStartSceneShowsItsFloorsTitleCard) {
  struct Card {
    int floor;
    const char* number;
    const char* name;
    const char* label;
  } const kCards[] = {
      {1, "img/Event_EV129_Graph1.png", "img/Event_EV129_Graph2.png", "|大自然の支配に挑んだ路"},
      {2, "img/Event_EV200_Graph4.png", "img/Event_EV200_Graph5.png", "|氷の妖精が迷い戸惑う通路"},
      {3, "img/Event_EV300_Graph1.png", "img/Event_EV300_Graph2.png", "|城塞都市グラナートの外郭"},
      {20, "img/Event_EV2000_Graph1.png", "img/Event_EV2000_Graph2.png", "|Vorrendal"},
      {21, "img2/Event_EV2100_Graph1.png", "img2/Event_EV2100_Graph2.png", "|zezavud"},
      {30, "img2/Event_EV3000_Graph1.png", "img2/Event_EV3000_Graph2.png", "|勝利者の佇む悠久の回廊"},
  };
  for (const Card& card : kCards) {
    const Asset* number = assets::FindAsset(card.number);
    const Asset* name = assets::FindAsset(card.name);
    ASSERT_NE(number, nullptr) << card.number;
    ASSERT_NE(name, nullptr) << card.name;
    EXPECT_EQ(number->kind, "floorcard") << card.number;
    EXPECT_EQ(name->kind, "floorcard") << card.name;
    EXPECT_EQ(std::pair(number->width, number->height), std::pair(640, 200)) << card.number;
    EXPECT_EQ(std::pair(name->width, name->height), std::pair(640, 100)) << card.name;
    // The number card's text is built from the floor, so floor 20 must read "|第20層"; the name
    // card's text is written out in the table above.
    EXPECT_EQ(number->label, "|第" + std::to_string(card.floor) + "層") << card.number;
    EXPECT_EQ(name->label, card.label) << card.name;
    EXPECT_EQ(number->colour, name->colour) << card.number;
  }
}

// A floor's title card names it as its header does: one table feeds both.
TEST(Manifest, EveryTitleCardNamesItsFloorAsTheHeaderDoes) {
  // Two floors break the naming pattern: floor 1 takes event 129 instead of 100, and floor 2 takes
  // Graph5 instead of Graph2. So floor 2 is img/Event_EV200_Graph5.png and floor 21, past the
  // switch of folder after 20, is img2/Event_EV2100_Graph2.png.
  for (int floor = 1; floor <= 30; ++floor) {
    const std::string path = std::string(floor <= 20 ? "img/" : "img2/") + "Event_EV" +
                             std::to_string(floor == 1 ? 129 : floor * 100) + "_Graph" + (floor == 2 ? "5" : "2") +
                             ".png";
    const Asset* name = assets::FindAsset(path);
    ASSERT_NE(name, nullptr) << path;
    // The table is indexed by the floor number itself, so row 1 is the first one read here, not
    // row 0.
    EXPECT_EQ(name->label, std::string("|") + kFloorNameRows[floor].text);
  }
}

TEST(Manifest, CoversTheFortyCharactersAndTheirFallbackFolders) {
  EXPECT_NE(assets::FindAsset("img/Chara_Calvessa_LFace.png"), nullptr);
  EXPECT_NE(assets::FindAsset("img/Chara_WembricB_LFace.png"), nullptr);
  EXPECT_NE(assets::FindAsset("img/Chara_IvrelleB_SFace.png"), nullptr);
  EXPECT_NE(assets::FindAsset("img2/Chara_Nuvaresk_Stand.png"), nullptr);
  EXPECT_NE(assets::FindAsset("img/Chara_Empty_LFace.png"), nullptr);
  // Floors 1 to 20 keep their pictures in img/ and floors 21 to 30 in img2/, the same split as the
  // title cards above.
  for (int floor = 1; floor <= 30; ++floor) {
    std::string folder = floor <= 20 ? "img/" : "img2/";
    EXPECT_NE(assets::FindAsset(folder + "Dungeon_FloorGround_" + std::to_string(floor) + ".png"), nullptr);
    EXPECT_NE(assets::FindAsset(folder + "Battle_Panorama_" + std::to_string(floor) + "F.png"), nullptr);
  }
  for (int piece = 1; piece <= 11; ++piece) {
    EXPECT_NE(assets::FindAsset(assets::music::FloorPiece(piece)), nullptr) << piece;
  }
}

// Every asset path written out in the game's sources is one the generator makes.
TEST(Manifest, ListsEveryAssetPathInTheSources) {
  // Matches a whole quoted literal, from the opening quote to the one right after the extension,
  // with group 1 the path without its quotes. Excluding % leaves out format strings such as
  // "img/X_%d.png", which name no single file. Paths joined from pieces at run time do not match
  // either. The raw string needs its own delimiter because the pattern itself holds a parenthesis
  // followed by a quote.
  const std::regex literal(R"re("((img2?|wav|bgm[23]?)/[^"%]+\.(png|wav|ogg|OGG))")re");
  int found = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
    std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    // Compares the name of the file's immediate folder, so sources lying directly in a folder
    // called assets are left out, while those in a folder below it are still searched.
    if (entry.path().parent_path().filename() == "assets") continue;
    std::ifstream in(entry.path());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterator refers into the text while it walks, so the text has to be a named string that
    // outlives the loop.
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
      ++found;
      EXPECT_NE(assets::FindAsset((*it)[1].str()), nullptr)
          << (*it)[1].str() << " in " << entry.path().string() << " is not in the manifest";
    }
  }
  // Without this the test would pass having checked nothing, for instance if the pattern stopped
  // matching.
  EXPECT_GT(found, 0);
}

// ---- The generated game folder ------------------------------------------------

class GameFolder : public ::testing::Test {
 protected:
  // Moves the whole process into the game folder, since the manifest's paths are relative to it;
  // nothing moves it back. The assets may be a loose img/ folder or an archive. A fatal failure
  // here keeps the test's body from running.
  void SetUp() override {
    fs::path game = kBinary / "game";
    ASSERT_TRUE(fs::is_directory(game / "img") || fs::exists(game / "IMG.DXA"))
        << "no assets in " << game << ": run scripts/game-folder " << kBinary;
    ASSERT_EQ(chdir(game.c_str()), 0);
    SetArchiveKey(ArchiveKeySetting().c_str());  // as the game does before its first load
  }
  // Uses EXPECT because ASSERT cannot stand in a function that returns a value. A failed read is
  // thus recorded and the caller still gets a vector, which it has to check or decode. The bytes
  // are copied out, so the result does not depend on the asset buffer's lifetime.
  static std::vector<std::uint8_t> Read(const std::string& path) {
    AssetBytes data;
    EXPECT_TRUE(ReadAssetFile(path.c_str(), &data)) << path;
    return std::vector<std::uint8_t>(data.begin(), data.end());
  }
};

// The top byte is made unsigned before its shift, as shifting a byte of 0x80 or more by 24 would
// overflow an int. Bytes 44 AC 00 00 give 0xAC44, 44100.
std::uint32_t Le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24; }
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// An ASSERT in this helper, as in the sound and music ones, returns from the helper alone, so one
// bad file does not keep the rest of the manifest from being checked.
void CheckPicture(const Asset& a, const std::vector<std::uint8_t>& data) {
  PngImage image;
  ASSERT_TRUE(DecodePng(data.data(), data.size(), &image)) << a.path;
  EXPECT_EQ(image.width, a.width) << a.path;
  EXPECT_EQ(image.height, a.height) << a.path;
  // Nothing generated is empty: some pixel is visible.
  bool visible = std::any_of(image.pixels.begin(), image.pixels.end(), [](std::uint32_t p) { return p >> 24; });
  EXPECT_TRUE(visible) << a.path << " is fully transparent";
}

void CheckSound(const Asset& a, const std::vector<std::uint8_t>& data) {
  // Guards the fixed offsets below, the last of which reads bytes 40 to 43. The check wants the
  // plain 44-byte layout, with the data chunk straight after the format chunk.
  ASSERT_GE(data.size(), 44u) << a.path;
  EXPECT_EQ(std::memcmp(data.data(), "RIFF", 4), 0) << a.path;
  EXPECT_EQ(std::memcmp(data.data() + 8, "WAVEfmt ", 8), 0) << a.path;
  EXPECT_EQ(Le16(&data[20]), 1) << a.path << " is not PCM";
  EXPECT_EQ(Le16(&data[22]), 1) << a.path << " is not mono";
  EXPECT_EQ(Le16(&data[34]), 16) << a.path << " is not 16-bit";
  std::uint32_t rate = Le32(&data[24]);
  EXPECT_EQ(std::memcmp(&data[36], "data", 4), 0) << a.path;
  EXPECT_EQ(Le32(&data[40]), data.size() - 44) << a.path;
  // Two bytes make one mono sample. The product comes before the division and the fraction is
  // dropped: 250 ms at 22050 Hz must be exactly 5512 samples.
  EXPECT_EQ((data.size() - 44) / 2, static_cast<size_t>(a.millis) * rate / 1000) << a.path;
  // Audible, and not clipped flat.
  int peak = 0;
  for (size_t i = 44; i + 1 < data.size(); i += 2) {
    // Widened to int before abs, so a sample of -32768 counts as 32768 and fails the clipping
    // limit below, just as 32767 does.
    peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(Le16(&data[i])))));
  }
  EXPECT_GT(peak, 8000) << a.path << " is nearly silent";
  EXPECT_LT(peak, 32767) << a.path << " clips";
}

// A read position over bytes it does not own; the vector must outlive the decoding.
struct Memory {
  const std::vector<std::uint8_t>* data;
  size_t at = 0;
};

// An OGG Vorbis file decoded to its end: its rate, channels, stereo frames
// and peak; false when it is not OGG Vorbis or stops early.
struct Decoded {
  int rate = 0;
  int channels = 0;
  long frames = 0;
  int peak = 0;
};
bool DecodeOgg(const std::vector<std::uint8_t>& data, Decoded* out) {
  Memory m{&data};
  ov_callbacks io{};
  // Behaves like fread over the vector: it copies what is left at most and returns the count of
  // whole items, so at the end it returns 0, which the decoder takes as the end of the file. The
  // seek, tell and close callbacks stay null, which makes the stream one that is decoded forward
  // in a single pass.
  io.read_func = [](void* dest, size_t size, size_t count, void* src) -> size_t {
    auto* mem = static_cast<Memory*>(src);
    size_t n = std::min(size * count, mem->data->size() - mem->at);
    std::memcpy(dest, mem->data->data() + mem->at, n);
    mem->at += n;
    return size ? n / size : 0;
  };
  OggVorbis_File vf;
  if (ov_open_callbacks(&m, &vf, nullptr, 0, io) != 0) return false;
  vorbis_info* info = ov_info(&vf, -1);
  out->rate = static_cast<int>(info->rate);
  out->channels = info->channels;
  char pcm[8192];
  int section = 0;
  long n;
  // Asks for little-endian, 16-bit, signed samples. The result is a byte count, 0 at the end and
  // negative on an error or a gap in the data, so the loop stops on both and the return below
  // tells them apart.
  while ((n = ov_read(&vf, pcm, sizeof pcm, 0, 2, 1, &section)) > 0) {
    // Four bytes are one stereo frame, two channels of two bytes, so a full buffer of 8192 bytes
    // holds 2048 frames. The count, and any length taken from it, holds for two channels.
    out->frames += n / 4;
    for (long i = 0; i + 1 < n; i += 2) {
      std::int16_t v;
      std::memcpy(&v, pcm + i, 2);
      out->peak = std::max(out->peak, std::abs(static_cast<int>(v)));
    }
  }
  ov_clear(&vf);
  return n == 0;
}

void CheckMusic(const Asset& a, const std::vector<std::uint8_t>& data) {
  Decoded d;
  ASSERT_TRUE(DecodeOgg(data, &d)) << a.path << " is not OGG Vorbis or does not decode to its end";
  EXPECT_EQ(d.channels, 2) << a.path;
  EXPECT_GT(d.peak, 8000) << a.path << " is nearly silent";
  const double seconds = static_cast<double>(d.frames) / d.rate;
  // The length may be off by 40 percent either way: a piece listed at 60 seconds passes from 36 to
  // 84.
  EXPECT_NEAR(seconds, a.millis / 1000.0, a.millis / 1000.0 * 0.4) << a.path;
}

TEST_F(GameFolder, EveryAssetIsThereDecodesAndHasItsSize) {
  for (const Asset& a : assets::Manifest()) {
    std::vector<std::uint8_t> data = Read(a.path);
    // The failed read has already been reported by Read, so the checks are skipped instead of
    // adding failures for the same file.
    if (data.empty()) continue;
    switch (a.media) {
      case Media::Picture: CheckPicture(a, data); break;
      case Media::Sound: CheckSound(a, data); break;
      case Media::Music: CheckMusic(a, data); break;
    }
  }
}

// The crest scenes draw the crest's picture opaque from (260, 75), so only its
// left 380 x 275 show, above the party panel at y 350: the crest's lit lines
// all lie there, and there are over a thousand of them.
TEST_F(GameFolder, TheCrestLiesInThePartOfItsPictureTheScreenShows) {
  constexpr int kShownW = 640 - 260, kShownH = 350 - 75;
  PngImage image;
  const std::vector<std::uint8_t> data = Read("img/Event_EV117_Graph4.png");
  ASSERT_TRUE(DecodePng(data.data(), data.size(), &image));
  int shown = 0, hidden = 0, clear = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
      if (p >> 24 != 255) ++clear;
      const bool lit = ((p >> 16) & 255) >= 200 && ((p >> 8) & 255) >= 200 && (p & 255) >= 200;
      // The conditional picks which counter is incremented. Pixel (379, 274) is the last that
      // counts as shown; (380, 0) is already hidden.
      if (lit) ++(x < kShownW && y < kShownH ? shown : hidden);
    }
  }
  EXPECT_EQ(clear, 0);
  EXPECT_EQ(hidden, 0);
  EXPECT_GT(shown, 1000);
}

// The three fixed-boss pieces are three pieces: each loops over ten bars of
// its own tempo and metre, 4 beats at 160, 3 at 132 and 4 at 184 a minute.
TEST_F(GameFolder, TheFixedBossPiecesLoopOverTenBarsOfTheirOwnTempoAndMetre) {
  // Bars times beats times seconds a beat: 15 seconds for the first piece, about 13.636 for the
  // second and 13.043 for the third, far enough apart for the millisecond allowed below to tell
  // them from one another.
  const struct {
    const char* path;
    double seconds;
  } kPieces[] = {
      {assets::music::kBossBattle, 10 * 4 * 60.0 / 160},
      {assets::music::kBossBattle2, 10 * 3 * 60.0 / 132},
      {assets::music::kBossBattle3, 10 * 4 * 60.0 / 184},
  };
  for (const auto& p : kPieces) {
    Decoded d;
    ASSERT_TRUE(DecodeOgg(Read(p.path), &d)) << p.path;
    EXPECT_NEAR(static_cast<double>(d.frames) / d.rate, p.seconds, 0.001) << p.path;
  }
}

// Generating again gives the same bytes (also across the normal and the
// sanitizer builds, whose game folders come from one run).
TEST_F(GameFolder, GenerationIsDeterministic) {
  // The process id keeps test runs going on at the same time out of each other's output.
  fs::path out = fs::temp_directory_path() / ("assetgen-test-" + std::to_string(getpid()));
  const std::vector<std::string> prefixes = {"img/System_", "img/Title_Moji", "img/Chara_Calvessa",
                                             "img/Spell_Spell3_Graph4", "wav/System_", "bgm/Victory",
                                             "bgm/Battle_Boss3", "img/Event_EV2019_Graph18"};
  std::string command = (kBinary / "assetgen").string() + " " + out.string();
  for (const std::string& p : prefixes) command += " " + p;
  // Drops the generator's normal output but leaves its error output visible for a failed run.
  command += " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int compared = 0;
  for (const Asset& a : assets::Manifest()) {
    fs::path fresh = out / a.path;
    // The generator was asked for a few prefixes, so most of the manifest has no fresh copy; the
    // count below makes sure that enough files were really compared.
    if (!fs::exists(fresh)) continue;
    std::ifstream in(fresh, std::ios::binary);
    std::vector<std::uint8_t> again((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Read(a.path), again) << a.path << " differs between two runs";
    ++compared;
  }
  fs::remove_all(out);
  EXPECT_GT(compared, 25);
}

}  // namespace
