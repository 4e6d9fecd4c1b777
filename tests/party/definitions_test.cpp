// The forty definitions: constants, spell slots, texts and picture paths.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../fifo_watch.h"
#include "../png_chunks.h"
#include "../savedata/savedata_fixture.h"
#include "kit/kit_test.h"
#include "kit/png.h"
#include "party/chara_defs.h"
#include "party_fixture.h"
#include "sjis_bytes.h"

namespace {

// Reading the forty records, this proves that each character's spells are numbered from its own
// block of five and fill the slots from the front without a gap. An empty slot is -1, and the loop
// only skips it, so the total after the loop is what notices a spell that has gone missing.
TEST_F(PartyTest, SpellSlotsComeFirstFromTheCharactersBlock) {
  int used = 0;
  for (int k = 0; k < kCharaCount; ++k) {
    const CChara& c = chara(k);
    // The blocks jump by a hundred at character 20: character 19 starts at 5 × 19 + 1 = 96,
    // character 20 at 5 × 20 + 101 = 201.
    const int first = k < 20 ? 5 * k + 1 : 5 * k + 101;
    bool empty = false;
    for (int i = 0; i < kSpellSlots; ++i) {
      if (c.spellNo[i] == -1) {
        empty = true;
        continue;
      }
      // Once one slot was empty, a used slot after it fails here. Loops that stop at the first -1,
      // as the spell text test does, would miss such a spell.
      EXPECT_FALSE(empty) << "chara " << k << " slot " << i;
      EXPECT_EQ(c.spellNo[i], first + i);
      ++used;
    }
  }
  EXPECT_EQ(used, 165);
  // Character 2's block starts at 5 × 2 + 1 = 11, so slot 1 holds 12 and the slots checked after
  // it are empty.
  EXPECT_EQ(chara(2).spellNo[1], 12);
  EXPECT_EQ(chara(2).spellNo[2], -1);
  EXPECT_EQ(chara(2).spellNo[4], -1);
  EXPECT_EQ(chara(1).spellNo[3], 9);
  EXPECT_EQ(chara(1).spellSp[3], 160);
  // The upper range worked by hand: 5 × 36 + 101 = 281 for slot 0, so slot 3 holds 284.
  EXPECT_EQ(chara(36).spellNo[3], 284);
  EXPECT_EQ(chara(36).spellSp[3], 160);
  EXPECT_EQ(chara(39).spellSp[2], 240);
}

TEST_F(PartyTest, DefinitionConstants) {
  const CChara& c0 = chara(0);
  EXPECT_STREQ(c0.name, "Calvessa");
  EXPECT_EQ(c0.expRate, 90);
  EXPECT_EQ(c0.growHp, 12);
  EXPECT_EQ(c0.growSp, 20);
  EXPECT_EQ(c0.growEvasion, 2);
  EXPECT_EQ(c0.skillCost[2], 5500);
  EXPECT_EQ(c0.skillCost[13], 1200);
  // The name carries a leading お that the character's picture files do not have, so a path cannot
  // be built from the name.
  EXPECT_STREQ(chara(26).name, "おJorrith");
  EXPECT_EQ(chara(31).expRate, 144);
  EXPECT_EQ(chara(39).skillCost[14], 400);
  EXPECT_EQ(chara(16).growHp, 28);
  // Until a character file is read, the values it holds are zero, except the
  // recovery rate of character 16.
  for (int k = 0; k < kCharaCount; ++k) {
    const CChara& c = chara(k);
    EXPECT_EQ(c.level, 0);
    EXPECT_EQ(c.bonusHp, 0);
    EXPECT_EQ(c.equipment[0], 0);
    EXPECT_EQ(c.recoveryRate, k == 16 ? 12 : 0) << "chara " << k;
  }
}

// The limits count bytes as Shift-JIS would store them, not the string's own length: a name has 1
// to 30 bytes, and each of the four text lines at most 54, which is 27 full-width characters. A
// text line may be empty but not null.
TEST_F(PartyTest, SpellTextsFitTheirBytes) {
  for (int k = 0; k < kCharaCount; ++k) {
    const CChara& c = chara(k);
    for (int i = 0; i < kSpellSlots && c.spellNo[i] != -1; ++i) {
      EXPECT_GT(ShiftJisBytes(c.spellName[i]), 0) << "spell " << c.spellNo[i];
      EXPECT_LE(ShiftJisBytes(c.spellName[i]), 30) << "spell " << c.spellNo[i];
      for (int line = 0; line < 4; ++line) {
        // A null line ends the test here, before its bytes are counted.
        ASSERT_NE(c.spellText[i][line], nullptr);
        EXPECT_LE(ShiftJisBytes(c.spellText[i][line]), 54)
            << "spell " << c.spellNo[i] << " line " << line;
      }
    }
  }
}

// Pins the counter that the text limits rest on, one kind of character at a time and then mixed.
TEST_F(PartyTest, ShiftJisByteCount) {
  EXPECT_EQ(ShiftJisBytes("HP+10%"), 6);
  // Two full-width letters and a full-width space take two bytes each, 3 × 2 = 6.
  EXPECT_EQ(ShiftJisBytes("ＨＰ　"), 6);
  // Half-width katakana take a single byte each in Shift-JIS, so four characters count 4.
  EXPECT_EQ(ShiftJisBytes("ｶﾀｶﾅ"), 4);
  // One byte for the T and two for each of the three katakana: 1 + 3 × 2 = 7.
  EXPECT_EQ(ShiftJisBytes("Tシャツ"), 7);
}

// The loose and the shipped path do not always share a name or a folder: characters 31 and 33 have
// a B in the shipped name only, and the standing pictures of 34 and 39 come from img2/ while that
// of 26 comes from img/.
TEST_F(PartyTest, PicturePaths) {
  const struct {
    int chara;
    const char* suffix;
    const char* loose;
    const char* fallback;
  } cases[] = {
      {0, "_LFace.png", "CharaGraph/Calvessa_LFace.png", "img/Chara_Calvessa_LFace.png"},
      {31, "_LFace.png", "CharaGraph/Wembric_LFace.png", "img/Chara_WembricB_LFace.png"},
      {33, "_SFace.png", "CharaGraph/Ivrelle_SFace.png", "img/Chara_IvrelleB_SFace.png"},
      {34, "_Stand.png", "CharaGraph/Gastova_Stand.png", "img2/Chara_Gastova_Stand.png"},
      {39, "_Stand.png", "CharaGraph/Nuvaresk_Stand.png", "img2/Chara_Nuvaresk_Stand.png"},
      {26, "_Stand.png", "CharaGraph/Jorrith_Stand.png", "img/Chara_Jorrith_Stand.png"},
  };
  for (const auto& t : cases) {
    char loose[96];
    char fallback[96];
    // One size is passed for both buffers, so the two arrays must stay equally long.
    CharaPicturePaths(t.chara, t.suffix, loose, fallback, sizeof loose);
    EXPECT_STREQ(loose, t.loose);
    EXPECT_STREQ(fallback, t.fallback);
  }
}

TEST_F(PartyTest, ALooseStandingPictureReplacesTheShippedOne) {
  std::filesystem::create_directory("CharaGraph");
  const std::uint32_t pixels[6] = {0xFF102030u, 0xFF405060u, 0x80708090u, 0u, 0xFFFFFFFFu, 0xFF000000u};
  ASSERT_TRUE(WritePngFile("CharaGraph/Calvessa_Stand.png", pixels, 3, 2, true));
  kit::test::StartRecording();
  CChara c{};
  DefineChara(c, 0);
  const std::vector<std::string> lines = kit::test::StopRecording();
  ASSERT_EQ(lines.size(), 3u);
  // Neither face has a loose file here, so both go straight to the shipped path, which gives -1.
  EXPECT_EQ(lines[0], "LoadImageFile\t\"img/Chara_Calvessa_LFace.png\",0\t-1");
  EXPECT_EQ(lines[1], "LoadImageFile\t\"img/Chara_Calvessa_SFace.png\",0\t-1");
  // The loose file gives a picture, so only it is loaded.
  EXPECT_EQ(lines[2], "LoadWholeImageFile\t\"CharaGraph/Calvessa_Stand.png\"\t" + std::to_string(c.stand));
  // The size ties the handle to the file written above, 3 by 2 pixels, and not to some other
  // picture.
  int w = 0, h = 0;
  EXPECT_EQ(GetImageSize(c.stand, &w, &h), 0);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
}

// A loose picture that is a regular file but gives no picture, its damage
// found by the load's check or only by the decode a first draw would make,
// is named once and the shipped one loaded, as when the player made none.
TEST_F(PartyTest, ALooseFileThatGivesNoPictureIsNamedAndTheShippedOneLoaded) {
  std::filesystem::create_directory("CharaGraph");
  const std::vector<std::uint32_t> pixels(40 * 30, 0xFF336699u);
  ASSERT_TRUE(WritePngFile("CharaGraph/whole.png", pixels.data(), 40, 30, true));
  const Bytes whole = ReadBytes("CharaGraph/whole.png");
  // The cases below cut and damage these bytes, so an empty read has to stop the test first.
  ASSERT_FALSE(whole.empty());
  const struct {
    const char* what;
    int chara;
    const char* suffix;
    Bytes bytes;
  } cases[] = {
      {"an empty file", 0, "_Stand.png", {}},
      {"a PNG cut in half", 1, "_Stand.png", {whole.begin(), whole.begin() + whole.size() / 2}},
      {"a text file", 2, "_Stand.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', '\n'}},
      {"damaged image data", 3, "_Stand.png", png_chunks::WithDamagedImageData(whole)},
      {"damaged image data", 0, "_LFace.png", png_chunks::WithDamagedImageData(whole)},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(std::string(t.what) + " as " + t.suffix);
    const std::string name = kCharaDefs[t.chara].picture;
    const std::string loose = "CharaGraph/" + name + t.suffix;
    // This simple form of the shipped path fits characters 0 to 3, which the cases use. A case for
    // a character such as 31 or 34 would need the B or the img2/ folder that the picture path test
    // shows.
    const std::string shipped = "img/Chara_" + name + t.suffix;
    WriteBytes(loose, t.bytes);
    // Lines that are said once per process are forgotten, so that what a case expects does not
    // depend on what was loaded before it.
    kit::test::ForgetLinesSaidOnce();
    testing::internal::CaptureStderr();
    kit::test::StartRecording();
    const int picture = LoadCharaPicture(t.chara, t.suffix);
    const std::vector<std::string> lines = kit::test::StopRecording();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(picture, -1);  // what the shipped picture gives with no game folder
    // The recorded order matters: the loose file is tried first and gives -1, and only then is the
    // shipped one loaded.
    EXPECT_EQ(lines, (std::vector<std::string>{"LoadWholeImageFile\t\"" + loose + "\"\t-1",
                                               "LoadImageFile\t\"" + shipped + "\",0\t-1"}));
    // The shipped picture is missing too, and said so, as in a new process.
    EXPECT_EQ(said, "vorrendal: '" + loose + "' is damaged: no picture can be read from it; '" + shipped + "'" +
                        " is shown instead\nvorrendal: cannot read picture '" + shipped + "'\n");
    std::filesystem::remove(loose);
  }
}

// A loose picture that stands there but cannot be read is named once and
// the shipped picture shown, as when the player has made none; a FIFO is
// never waited on.
TEST_F(PartyTest, ALoosePictureThatCannotBeReadIsNamedAndTheShippedOneShown) {
  namespace fs = std::filesystem;
  fs::create_directory("CharaGraph");
  ASSERT_EQ(::mkfifo("CharaGraph/Calvessa_Stand.png", 0600), 0);
  // A relative link target is looked up from the link's own folder, so this link points at itself.
  fs::create_symlink("Calvessa_LFace.png", "CharaGraph/Calvessa_LFace.png");  // a link loop
  fs::create_directory("CharaGraph/Calvessa_SFace.png");
  // The watch is set up before the definitions run, so that it covers both of them.
  FifoWatch watch("CharaGraph/Calvessa_Stand.png");
  testing::internal::CaptureStderr();
  kit::test::StartRecording();
  CChara c{};
  DefineChara(c, 0);
  DefineChara(c, 0);  // named once, however often loaded
  const std::vector<std::string> lines = kit::test::StopRecording();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: \'CharaGraph/Calvessa_LFace.png\' cannot be read: Too many levels of "
            "symbolic links; 'img/Chara_Calvessa_LFace.png' is shown instead\n"
            "vorrendal: \'CharaGraph/Calvessa_SFace.png\' is damaged: not a regular file; "
            "'img/Chara_Calvessa_SFace.png' is shown instead\n"
            "vorrendal: \'CharaGraph/Calvessa_Stand.png\' is damaged: not a regular file; "
            "'img/Chara_Calvessa_Stand.png' is shown instead\n");
  // Opening a FIFO to read normally blocks until a writer comes, and none does here, so a
  // definition that opened it that way would hang the game.
  EXPECT_EQ(watch.Waits(), 0) << "the definition waited on the FIFO";
  // Two definitions of three pictures each make six loads, all of shipped files. Unlike a damaged
  // regular file, these three never get as far as a recorded LoadWholeImageFile call.
  ASSERT_EQ(lines.size(), 6u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(lines[3 * i], "LoadImageFile\t\"img/Chara_Calvessa_LFace.png\",0\t-1");
    EXPECT_EQ(lines[3 * i + 1], "LoadImageFile\t\"img/Chara_Calvessa_SFace.png\",0\t-1");
    EXPECT_EQ(lines[3 * i + 2], "LoadImageFile\t\"img/Chara_Calvessa_Stand.png\",0\t-1");
  }
}

// A whole picture past the kit's limits is named too large, with the limit,
// not damaged; one just within them loads.
TEST_F(PartyTest, ALoosePictureTooLargeIsNamedWithTheLimitAndTheShippedOneLoaded) {
  std::filesystem::create_directory("CharaGraph");
  // Each limit is broken alone: 4100 × 4100 is 16,810,000 pixels, over the 16,777,216 of 4096 ×
  // 4096 though both sides are short enough, while 16385 × 1 is small in all but one pixel too
  // long. 16384 × 1 sits exactly on the side limit and must load.
  const struct {
    int w, h;
    bool loads;
  } cases[] = {{4100, 4100, false}, {16385, 1, false}, {16384, 1, true}};
  for (const auto& t : cases) {
    SCOPED_TRACE(std::to_string(t.w) + " x " + std::to_string(t.h));
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(t.w) * t.h, 0xFF336699u);
    ASSERT_TRUE(WritePngFile("CharaGraph/Calvessa_Stand.png", pixels.data(), t.w, t.h, false));
    // Both refused cases expect the same line about the missing shipped picture, so it has to be
    // forgotten in between to be said again.
    kit::test::ForgetLinesSaidOnce();
    testing::internal::CaptureStderr();
    const int picture = LoadCharaPicture(0, "_Stand.png");
    const std::string said = testing::internal::GetCapturedStderr();
    if (t.loads) {
      EXPECT_NE(picture, -1);
      EXPECT_EQ(said, "");
      continue;
    }
    EXPECT_EQ(picture, -1);  // the shipped picture, missing here
    EXPECT_EQ(said, "vorrendal: \'CharaGraph/Calvessa_Stand.png\' is too large: " + std::to_string(t.w) + " × " +
                        std::to_string(t.h) +
                        " pixels, where a picture may have at most 4096 × 4096 in all and 16384 on a side; "
                        "'img/Chara_Calvessa_Stand.png' is shown instead\n"
                        "vorrendal: cannot read picture 'img/Chara_Calvessa_Stand.png'\n");
  }
}

// A CharaGraph/ whose files cannot be looked up is named once, for the
// folder, however many pictures are loaded from it; each character shows
// the game's own.
TEST_F(PartyTest, ALooseFolderThatCannotBeReadIsNamedOnceForAllItsPictures) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    void (*make)();
    const char* said;
  } cases[] = {
      {"a link loop", [] { fs::create_directory_symlink("CharaGraph", "CharaGraph"); },
       "vorrendal: \'CharaGraph/\' cannot be read: Too many levels of symbolic links; the game's own pictures of the "
       "characters are shown\n"},
      {"a file", [] { std::ofstream("CharaGraph") << "not a folder\n"; },
       "vorrendal: \'CharaGraph/\' is no folder; the game's own pictures of the characters are shown\n"},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    t.make();
    kit::test::ForgetLinesSaidOnce();
    testing::internal::CaptureStderr();
    // All forty characters are defined, each loading several pictures, yet the folder's line must
    // come out once.
    for (int k = 0; k < kCharaCount; ++k) {
      CChara c{};
      DefineChara(c, k);
    }
    std::istringstream said(testing::internal::GetCapturedStderr());
    std::string named;
    for (std::string line; std::getline(said, line);) {
      // Lines about missing shipped pictures may be mixed in; their paths begin with img/Chara_,
      // which does not contain CharaGraph, so they drop out. The newline that getline removed is
      // put back for the comparison.
      if (line.find("CharaGraph") != std::string::npos) named += line + "\n";
    }
    EXPECT_EQ(named, t.said);
    // The next case makes its own CharaGraph, and a link loop left in place would keep the file
    // from being created. The remove takes away the link itself and does not follow it.
    fs::remove("CharaGraph");
  }
}

}  // namespace
