// Byte layouts of A00, B00, B01, F00 and the character files, and the load and
// save of a slot.
#include <algorithm>
#include <cerrno>
#include <climits>

#include "../readme_figures.h"
#include "playerfile/player_file.h"
#include "savedata/layout.h"
#include "savedata/savedata_test.h"
#include "savedata_fixture.h"

namespace {

// Checks the save files byte by byte and the way a slot is saved, judged and loaded. Most tests
// fill the fixture's party with Play(), save it into slot 1, 2 or 3, then read the bytes back,
// damage a file or load the slot into a second CParty. The second party matters: loading into the
// one just saved could not tell restored values from values that never left. Others call the
// encoders and decoders directly with numbers outside a field's range, or make a chosen file
// operation fail. Tests that change a file between loads depend on the order of those steps.
constexpr int E = kEmptySlot;

// Copies n bytes starting at from, with no bounds check: from + n must not pass the end of b. That
// is why the layout tests assert a file's size before they slice it.
Bytes Slice(const Bytes& b, std::size_t from, std::size_t n) {
  return Bytes(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + n));
}

// Numbers wider than a byte are stored with the high byte first. Expected bytes are written out by
// hand rather than taken from the encoder, so a change in the encoder cannot move both sides of a
// comparison at once.
TEST_F(SaveTest, SavedFilesHaveTheirLayouts) {
  Play();
  ASSERT_EQ(party().Save(1), 1);
  // The header is 100 bytes: a joined flag per character from byte 0, the formation at 50-61 with
  // 255 for an empty place, then the numbers from 62 on. Bytes 40-49 and 86-99 are written as
  // zero.
  const Bytes a = ReadBytes("save/save1/A00.kzd");
  ASSERT_EQ(a.size(), 100u);
  EXPECT_EQ(Slice(a, 0, 8), (Bytes{1, 1, 1, 1, 1, 0, 0, 1}));
  EXPECT_EQ(Slice(a, 40, 10), Bytes(10, 0));
  EXPECT_EQ(Slice(a, 50, 12), (Bytes{0, 1, 2, 3, 4, 7, 255, 255, 255, 255, 255, 255}));
  EXPECT_EQ(Slice(a, 62, 4), (Bytes{0x00, 0x01, 0xE2, 0x40}));  // 123,456 skill points
  EXPECT_EQ(Slice(a, 66, 2), (Bytes{0, 12}));
  EXPECT_EQ(Slice(a, 68, 2), (Bytes{0, 7}));   // the most battles
  EXPECT_EQ(Slice(a, 70, 2), (Bytes{0, 33}));  // the highest level
  // Battles fought: 0x0159 is 345. The next four bytes are the seconds played, 0x1C61 or 7265, the
  // same figures ReadSlotSummary is expected to give further down.
  EXPECT_EQ(Slice(a, 72, 4), (Bytes{0, 0, 0x01, 0x59}));
  EXPECT_EQ(Slice(a, 76, 4), (Bytes{0, 0, 0x1C, 0x61}));
  EXPECT_EQ(Slice(a, 80, 6), (Bytes{0, 1, 0, 0, 0, 1}));
  EXPECT_EQ(Slice(a, 86, 14), Bytes(14, 0));

  const Bytes b0 = ReadBytes("save/save1/B00.kzd");
  const Bytes b1 = ReadBytes("save/save1/B01.kzd");
  const Bytes f = ReadBytes("save/save1/F00.kzd");
  ASSERT_EQ(b0.size(), 200u);
  ASSERT_EQ(b1.size(), 100u);
  ASSERT_EQ(f.size(), 150u);
  // Items take two bytes each, the count owned in the second: item 3 stands at bytes 6-7 and owns
  // 3. B00 holds items 0-99 and B01 goes on from item 100, so item 149 is at 2 * 49 there. The
  // counts follow the item number modulo 7, which shows up a shift by one item.
  EXPECT_EQ(Slice(b0, 0, 8), (Bytes{1, 0, 0, 1, 0, 2, 1, 3}));
  EXPECT_EQ(Slice(b0, 2 * 99, 2), (Bytes{1, 99 % 7}));
  EXPECT_EQ(Slice(b1, 0, 2), (Bytes{0, 100 % 7}));
  EXPECT_EQ(Slice(b1, 2 * 49, 2), (Bytes{0, 149 % 7}));
  // F00 has a single byte per item, the number sold, with no pairs as in B00. The pattern here is
  // the item number modulo 5, so item 5 is back at 0.
  EXPECT_EQ(Slice(f, 0, 6), (Bytes{0, 1, 2, 3, 4, 0}));
  EXPECT_EQ(f[149], 149 % 5);

  const Bytes c = ReadBytes("save/save1/C07.kzd");
  ASSERT_EQ(c.size(), 84u);
  const CChara& r = chara(7);
  EXPECT_EQ(Slice(c, 0, 2), (Bytes{0, 33}));
  EXPECT_EQ(Slice(c, 2, 4), (Bytes{0x01, 0x31, 0x2D, 0x00}));  // 20,000,000 EXP
  EXPECT_EQ(c[6], r.maxTp);
  // The expected high byte is a plain 0, which holds only while the bonus stays below 256. The
  // template's bonuses lie between 90 and 110.
  EXPECT_EQ(Slice(c, 7, 2), (Bytes{0, static_cast<std::uint8_t>(r.bonusAttack)}));
  EXPECT_EQ(Slice(c, 19, 2), (Bytes{0, static_cast<std::uint8_t>(r.bonusHp)}));
  // Skill levels start at byte 35 with two bytes each, so skill 4 is at 35 + 2 * 4 = 43. A level
  // of 300 needs both bytes: 0x012C.
  EXPECT_EQ(Slice(c, 35 + 8, 2), (Bytes{0x01, 0x2C}));  // skill 4 at level 300
  EXPECT_EQ(Slice(c, 65, 6), (Bytes{0, 0, 9, 0, 0, 200}));
  EXPECT_EQ(Slice(c, 71, 4), (Bytes{0, 0, 0, 77}));
  EXPECT_EQ(c[75], r.recoveryRate);
  EXPECT_EQ(Slice(c, 81, 3), (Bytes{99, 255, 255}));
  // Characters who have not joined get no file.
  EXPECT_FALSE(std::filesystem::exists("save/save1/C08.kzd"));
}

// Saves with one party and loads with another, then compares them field by field. For character 7
// the encoded records are compared too, which covers whatever EncodeChara writes without naming
// each field.
TEST_F(SaveTest, RoundTrip) {
  Play();
  ASSERT_TRUE(SaveWithStates(2));
  CParty loaded;
  ASSERT_EQ(loaded.Load(2), LoadResult::Loaded);
  CParty& p = party();
  for (int k = 0; k < kCharaCount; ++k) EXPECT_EQ(loaded.joined[k], p.joined[k]);
  for (int s = 0; s < kPartySlots; ++s) EXPECT_EQ(loaded.formation[s], p.formation[s]);
  EXPECT_EQ(loaded.skillPts, p.skillPts);
  EXPECT_EQ(loaded.deepestFloor, p.deepestFloor);
  EXPECT_EQ(loaded.battleCount, p.battleCount);
  EXPECT_EQ(loaded.playSeconds, p.playSeconds);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(loaded.star[i], p.star[i]);
  for (int i = 0; i < kItemCount; ++i) {
    EXPECT_EQ(loaded.itemSeen[i], p.itemSeen[i]);
    EXPECT_EQ(loaded.itemOwned[i], p.itemOwned[i]);
    EXPECT_EQ(loaded.itemSold[i], p.itemSold[i]);
  }
  const CChara& a = chara(7);
  const CChara& b = *loaded.chara[7];
  EXPECT_EQ(savedata::EncodeChara(a), savedata::EncodeChara(b));
  EXPECT_EQ(b.exp, 20000000);
  EXPECT_EQ(b.skillLevel[4], 300);
  EXPECT_EQ(b.maxHp, a.maxHp);
  EXPECT_EQ(b.attack, a.attack);
  // The loaded character stands at full hp, sp and tp, so these are compared with its own maxima
  // and not with the values of the party that was saved.
  EXPECT_EQ(b.hp, b.maxHp);
  EXPECT_EQ(b.sp, b.maxSp);
  EXPECT_EQ(b.tp, b.maxTp);
}

// The shown character is the joined one with the most battles. A tie goes to the lower number: 3
// and 7 both at 40 give 3. When no joined character has fought, the answer is 0, even where
// character 0 has not joined, as with character 5 alone.
TEST_F(SaveTest, ShownCharacter) {
  const struct {
    std::vector<std::pair<int, int>> joined;  // character, battles
    int shown;
  } cases[] = {
      {{{0, 12}, {3, 40}}, 3},
      {{{0, 0}, {3, 0}}, 0},
      {{{0, 12}, {3, 40}, {7, 40}}, 3},
      {{{5, 0}}, 0},
      {{{2, 1}, {30, 9}, {31, 8}}, 30},
      {{}, 0},
  };
  for (const auto& t : cases) {
    // Only the joined flags are cleared between cases; battle counts stay. Characters 3 and 7
    // therefore still have 40 battles when character 5 stands alone, and the expected 0 shows that
    // those who have not joined are passed over.
    for (int k = 0; k < kCharaCount; ++k) party().joined[k] = 0;
    for (auto [k, battles] : t.joined) {
      party().joined[k] = 1;
      chara(k).battleCount = battles;
    }
    EXPECT_EQ(savedata::ShownChara(party()), t.shown);
    const auto header = savedata::EncodeHeader(party());
    EXPECT_EQ(header[68], 0);
    EXPECT_EQ(header[69], t.shown);
  }
}

// Encoding holds a value at the nearest end of its field's range instead of cutting off high bits.
// Cut to two bytes, level 70000 would be stored as 4464, and a maxTp of 300 cut to one byte as 44;
// here they become 65535 and 255. Negative values become 0.
TEST_F(SaveTest, ValuesAreHeldAtTheirFieldsRange) {
  CChara c{};
  c.level = 70000;
  c.exp = -5;
  c.maxTp = 300;
  c.bonusHp = -1;
  c.resist[0] = 65536;
  c.battleCount = INT_MAX;
  c.recoveryRate = 256;
  c.equipment[0] = kNoItem;
  const auto b = savedata::EncodeChara(c);
  EXPECT_EQ(Slice(Bytes(b.begin(), b.end()), 0, 7), (Bytes{0xFF, 0xFF, 0, 0, 0, 0, 0xFF}));
  EXPECT_EQ(b[19], 0);
  EXPECT_EQ(b[20], 0);
  // resist[0] is 65536, one more than two bytes can hold. Its low 16 bits are all zero, so a plain
  // cut would store no resistance at all instead of the highest.
  EXPECT_EQ(b[23], 0xFF);
  EXPECT_EQ(b[24], 0xFF);
  EXPECT_EQ(Slice(Bytes(b.begin(), b.end()), 71, 4), (Bytes{0x7F, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(b[75], 0xFF);

  party().itemOwned[3] = 300;
  party().itemOwned[4] = -2;
  party().itemSold[5] = 999;
  std::uint8_t items[200];
  savedata::EncodeItems(party(), 0, 100, items);
  // The owned count of item i is at 2 * i + 1: item 3 at byte 7, item 4 at byte 9.
  EXPECT_EQ(items[7], 255);
  EXPECT_EQ(items[9], 0);
  EXPECT_EQ(savedata::EncodeSold(party())[5], 255);
  party().skillPts = -7;
  EXPECT_EQ(savedata::EncodeHeader(party())[65], 0);
}

// The counterpart for decoding: a file can hold any bytes, so each number is brought into the
// range the game can index or count with. Items end at 149 and characters at 39; the first number
// past either end becomes the empty value, while the last valid one is kept.
TEST_F(SaveTest, UntrustedNumbersAreHeldToWhatTheGameCanUse) {
  Bytes c(84, 0);
  c[2] = 0xFF;  // exp past the int range
  c[3] = c[4] = c[5] = 0xFF;
  c[81] = 150;  // no such item
  c[82] = 254;
  c[83] = 149;
  CChara r{};
  savedata::DecodeChara(c.data(), r);
  EXPECT_EQ(r.exp, kExpCeiling);
  EXPECT_EQ(r.equipment[0], kNoItem);
  EXPECT_EQ(r.equipment[1], kNoItem);
  EXPECT_EQ(r.equipment[2], 149);

  Bytes a(100, 0);
  a[50] = 39;
  a[51] = 40;   // no such character
  a[52] = 100;
  // Two bytes, high byte first, so this 1 with byte 67 left at 0 means 256. The floor is held at
  // 30, the last one.
  a[66] = 0x01;  // floor 256
  a[62] = 0x80;  // skill points past the int range
  savedata::DecodeHeader(a.data(), party());
  EXPECT_EQ(party().formation[0], 39);
  EXPECT_EQ(party().formation[1], kEmptySlot);
  EXPECT_EQ(party().formation[2], kEmptySlot);
  EXPECT_EQ(party().deepestFloor, 30);
  EXPECT_EQ(party().skillPts, INT_MAX);
}

// With no member in front, the first one in slot order moves to slot 0: character 9 leaves slot 6
// and character 2 stays in slot 9. With an empty formation, the lowest-numbered joined character
// is put there, 5 before 12. With nobody joined it stays empty. Members in slots 3 and 4 count as
// a front, so slot 0 may remain empty.
TEST_F(SaveTest, AFormationWithoutAFrontMemberIsRepairedOnLoad) {
  const struct {
    std::vector<std::pair<int, int>> formation;  // slot, character
    std::vector<int> joined;
    std::vector<int> want;  // slots 0-11
  } cases[] = {
      {{{6, 9}, {9, 2}}, {2, 9}, {9, E, E, E, E, E, E, E, E, 2, E, E}},
      {{{11, 30}}, {30}, {30, E, E, E, E, E, E, E, E, E, E, E}},
      {{}, {12, 5}, {5, E, E, E, E, E, E, E, E, E, E, E}},
      {{}, {}, {E, E, E, E, E, E, E, E, E, E, E, E}},
      {{{3, 7}, {4, 1}}, {1, 7}, {E, E, E, 7, 1, E, E, E, E, E, E, E}},  // whole as it is
  };
  for (const auto& c : cases) {
    Bytes a(100, 0);
    // The zeros of a fresh buffer would mean character 0 in all twelve places, so each is marked
    // empty before the case's own members are put in.
    for (int s = 0; s < 12; ++s) a[50 + s] = 0xFF;
    for (auto [slot, k] : c.formation) a[50 + slot] = static_cast<std::uint8_t>(k);
    for (int k : c.joined) a[k] = 1;
    savedata::DecodeHeader(a.data(), party());
    EXPECT_EQ(std::vector<int>(party().formation, party().formation + 12), c.want);
  }
}

// The data folder holds the new-game template, so saving there must fail with 0 and leave it
// alone. Character 7 has progress in memory at this point, yet his file must still equal the
// starting record.
TEST_F(SaveTest, SaveIntoTheDataFolderWritesNothing) {
  Play();
  const Bytes before = ReadBytes("save/data/A00.kzd");
  EXPECT_EQ(party().Save(kDataSlot), 0);
  EXPECT_EQ(party().SaveChara(7, kDataSlot), 0);
  EXPECT_EQ(ReadBytes("save/data/A00.kzd"), before);
  const auto start = savedata::EncodeChara(savedata::StartingChara(7));
  EXPECT_EQ(ReadBytes("save/data/C07.kzd"), Bytes(start.begin(), start.end()));
}

// A slot loads whole or not at all. Each case damages one file, most by a single byte, and checks
// that the party and the working automaps are untouched. The file is then put back and the same
// party loads, which shows that this one file was the reason for the refusal.
TEST_F(SaveTest, ASlotWithAFileMissingOrShortIsRefusedWhole) {
  Play();
  // A level unlike the template's 1, so that the level tells afterwards which record the party
  // holds.
  chara(7).level = 7;
  ASSERT_TRUE(SaveWithStates(3));
  const Bytes saved = ReadBytes("save/save3/A00.kzd");
  const struct {
    const char* file;
    int keep;  // bytes left; -1 removes the file
  } cases[] = {
      {"A00.kzd", 99}, {"B00.kzd", -1}, {"B00.kzd", 199}, {"B01.kzd", -1}, {"B01.kzd", 0},
      {"F00.kzd", -1}, {"F00.kzd", 149}, {"C07.kzd", -1}, {"C07.kzd", 83}, {"C00.kzd", 1},
      {"E00.kzd", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.keep));
    const std::string path = std::string("save/save3/") + c.file;
    const Bytes whole = ReadBytes(path);
    if (c.keep < 0) {
      std::filesystem::remove(path);
    } else {
      WriteBytes(path, Slice(whole, 0, static_cast<std::size_t>(c.keep)));
    }
    // A fresh party, as the title holds before a load: none of it may change.
    CParty fresh;
    fresh.Load(kDataSlot);
    // Written after the new-game load, because that load itself resets the automaps to 0xFF. The
    // 7s would be lost if the slot's load touched the map before finding the damage.
    WriteBytes("save/data/DT01.kzd", Bytes(2500, 7));
    const auto header = savedata::EncodeHeader(fresh);
    std::uint8_t items[200];
    savedata::EncodeItems(fresh, 0, 100, items);
    const auto sold = savedata::EncodeSold(fresh);
    EXPECT_FALSE(savedata::SlotLoads(3));
    EXPECT_EQ(fresh.Load(3), LoadResult::SlotDamaged);
    EXPECT_EQ(savedata::EncodeHeader(fresh), header);
    std::uint8_t after[200];
    savedata::EncodeItems(fresh, 0, 100, after);
    EXPECT_TRUE(std::equal(items, items + 200, after));
    EXPECT_EQ(savedata::EncodeSold(fresh), sold);
    EXPECT_EQ(fresh.chara[7]->level, 1);
    EXPECT_EQ(ReadBytes("save/data/DT01.kzd"), Bytes(2500, 7));  // automaps untouched
    WriteBytes(path, whole);
    EXPECT_TRUE(savedata::SlotLoads(3));
    ASSERT_EQ(fresh.Load(3), LoadResult::Loaded);
    EXPECT_EQ(fresh.chara[7]->level, 7);
  }
  EXPECT_EQ(ReadBytes("save/save3/A00.kzd"), saved);
}

// A slot's E00 must be one to 31 whole blocks of 104 bytes, 31 * 104 being 3224. So 3120, 30
// blocks, loads; 1612, fifteen and a half, does not; and 3328 is whole blocks but one too many.
TEST_F(SaveTest, AnEventStateFileOfWholeBlocksLoadsAndAnyOtherLengthIsDamage) {
  Play();
  chara(7).level = 7;
  ASSERT_TRUE(SaveWhole(2));
  const struct {
    long size;  // -1: no file
    bool loads;
  } cases[] = {
      {3224, true},  {3120, true},  {104, true},   {-1, false},   {0, false},
      {1612, false}, {103, false},  {105, false},  {3223, false}, {3225, false},
      {3328, false}, {20 << 20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    std::filesystem::remove("save/save2/E00.kzd");
    if (c.size >= 0) WriteBytes("save/save2/E00.kzd", Bytes(static_cast<std::size_t>(c.size), 1));
    CParty fresh;
    fresh.Load(kDataSlot);
    // Three calls follow that each look at the slot, and a damaged case may produce one line
    // between them. The next case, with another size, is expected to speak again.
    testing::internal::CaptureStderr();
    EXPECT_EQ(savedata::SlotLoads(2), c.loads);
    EXPECT_EQ(savedata::ReadSlotSummary(2).damaged, !c.loads);
    EXPECT_EQ(fresh.Load(2), c.loads ? LoadResult::Loaded : LoadResult::SlotDamaged);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fresh.chara[7]->level, c.loads ? 7 : 1);
    // The file is named once, however often the menus look at the slot.
    // Every save writes the file: a slot without it is damaged too.
    EXPECT_EQ(said, c.loads       ? ""
                    : c.size < 0 ? "vorrendal: 'save/save2/E00.kzd' is missing; the save cannot be loaded\n"
                                 : "vorrendal: 'save/save2/E00.kzd' is damaged: " + std::to_string(c.size) +
                                       " bytes, not whole blocks of 104 up to 3224; the save cannot be loaded\n");
    if (c.size == 1612) {
      // The documentation quotes this message, so a change to its wording has to be made there
      // too. The last character is dropped because it is the newline.
      EXPECT_TRUE(readme_figures::PageSays("docs/data.md", said.substr(0, said.size() - 1)));
    }
  }
  // The new-game states are the game's own, read as they are.
  WriteBytes("save/data/E00.kzd", Bytes(1612, 1));
  CParty fresh;
  EXPECT_EQ(fresh.Load(kDataSlot), LoadResult::Loaded);
}

// The check stops at the first file at fault. While B01 is short it alone is named, once for two
// calls; only after B01 has its 100 bytes does the missing C07 come up.
TEST_F(SaveTest, TheFileThatKeepsASlotFromLoadingIsNamed) {
  Play();
  ASSERT_EQ(party().Save(1), 1);
  std::filesystem::remove("save/save1/C07.kzd");
  WriteBytes("save/save1/B01.kzd", Bytes(60, 0));
  // Slot 1: the tests before name the files of slot 3, each once in a process.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(savedata::SlotLoads(1));
  EXPECT_FALSE(savedata::SlotLoads(1));
  WriteBytes("save/save1/B01.kzd", Bytes(100, 0));
  EXPECT_FALSE(savedata::SlotLoads(1));
  // No header is an empty slot, not damage.
  std::filesystem::remove("save/save1/A00.kzd");
  EXPECT_FALSE(savedata::SlotLoads(1));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: 'save/save1/B01.kzd' is damaged: 60 of its 100 bytes; the save cannot be loaded\n"
            "vorrendal: 'save/save1/C07.kzd' is missing; the save cannot be loaded\n");
}

TEST_F(SaveTest, AMissingOrShortHeaderLoadsNothing) {
  CParty fresh;
  // A mark to find again: a header decoded before its length was checked would replace the 5, with
  // 0 in the case of slot 2's zero bytes.
  fresh.skillPts = 5;
  EXPECT_EQ(fresh.Load(1), LoadResult::SlotDamaged);  // an empty slot has no party to load
  EXPECT_EQ(fresh.skillPts, 5);
  WriteBytes("save/save2/A00.kzd", Bytes(99, 0));
  fresh.skillPts = 5;
  EXPECT_EQ(fresh.Load(2), LoadResult::SlotDamaged);
  EXPECT_EQ(fresh.skillPts, 5);
  std::filesystem::remove("save/save3/A00.kzd");
  EXPECT_EQ(fresh.Load(3), LoadResult::SlotDamaged);

  EXPECT_TRUE(savedata::ReadSlotSummary(1).empty);  // FF FF
  EXPECT_FALSE(savedata::ReadSlotSummary(2).empty);  // short: something else than a save
  EXPECT_TRUE(savedata::ReadSlotSummary(2).damaged);
  EXPECT_TRUE(savedata::ReadSlotSummary(3).empty);  // missing
  EXPECT_FALSE(savedata::ReadSlotSummary(3).damaged);
  Play();
  ASSERT_TRUE(SaveWithStates(2));
  const savedata::SlotSummary s = savedata::ReadSlotSummary(2);
  EXPECT_FALSE(s.empty);
  EXPECT_FALSE(s.damaged);
  EXPECT_EQ(s.floor, 12);
  EXPECT_EQ(s.chara, 7);
  EXPECT_EQ(s.level, 33);
  EXPECT_EQ(s.battles, 345);
  EXPECT_EQ(s.seconds, 7265);
}

// What a character's file means depends on whether he has joined. For those who have not, a
// missing file gives the starting record, but a short one refuses the slot. For a member, the slot
// is refused either way.
TEST_F(SaveTest, AMissingCharacterFileFallsBackToTheTemplate) {
  Play();
  ASSERT_TRUE(SaveWithStates(1));
  // Characters who have not joined: their files carry no progress.
  std::filesystem::remove("save/save1/C09.kzd");
  CParty fresh;
  ASSERT_EQ(fresh.Load(1), LoadResult::Loaded);
  EXPECT_EQ(savedata::EncodeChara(*fresh.chara[9]),
            savedata::EncodeChara(savedata::StartingChara(9)));
  // But one that stands there short is damage all the same: the game never
  // writes it so.
  WriteBytes("save/save1/C08.kzd", Bytes(83, 1));
  EXPECT_EQ(fresh.Load(1), LoadResult::SlotDamaged);
  std::filesystem::remove("save/save1/C08.kzd");
  ASSERT_EQ(fresh.Load(1), LoadResult::Loaded);
  EXPECT_EQ(savedata::EncodeChara(*fresh.chara[8]),
            savedata::EncodeChara(savedata::StartingChara(8)));
  // A member's own file, short, makes the load fail instead.
  WriteBytes("save/save1/C07.kzd", Bytes(83, 1));
  EXPECT_EQ(fresh.Load(1), LoadResult::SlotDamaged);
  // Still the level from the successful load above. Had the short file been decoded, its bytes of
  // 1 would give level 0x0101, or 257.
  EXPECT_EQ(fresh.chara[7]->level, 33);
  // Without the template too, the record stays as it was.
  std::filesystem::remove("save/data/C07.kzd");
  // 55 is neither the template's 1 nor the saved 33, so it can only survive if LoadChara writes
  // nothing into the record.
  fresh.chara[7]->level = 55;
  fresh.LoadChara(7, 1);
  EXPECT_EQ(fresh.chara[7]->level, 55);
}

// A load copies the slot's DS maps to the working DT maps in the data folder, one per floor from 1
// to 30. A floor without a map becomes 2500 bytes of 0xFF, and so does each floor when a new game
// is loaded, whatever the slot before it left there.
TEST_F(SaveTest, LoadSetsUpTheWorkingAutomaps) {
  Play();
  ASSERT_TRUE(SaveWithStates(2));
  for (int floor = 1; floor <= 30; ++floor) {
    char ds[32];
    std::snprintf(ds, sizeof ds, "save/save2/DS%02d.kzd", floor);
    Bytes map(2500);
    // Each floor's pattern starts one higher than the last, so maps copied to the wrong floor do
    // not match. Values wrap at 256.
    for (int i = 0; i < 2500; ++i) map[i] = static_cast<std::uint8_t>(floor + i);
    if (floor != 9) WriteBytes(ds, map);  // missing: unexplored
  }
  ASSERT_EQ(party().Load(2), LoadResult::Loaded);
  for (int floor = 1; floor <= 30; ++floor) {
    char ds[32];
    char dt[32];
    std::snprintf(ds, sizeof ds, "save/save2/DS%02d.kzd", floor);
    std::snprintf(dt, sizeof dt, "save/data/DT%02d.kzd", floor);
    if (floor == 9) {
      EXPECT_EQ(ReadBytes(dt), Bytes(2500, 0xFF)) << floor;
    } else {
      EXPECT_EQ(ReadBytes(dt), ReadBytes(ds)) << floor;
    }
  }
  ASSERT_EQ(party().Load(kDataSlot), LoadResult::Loaded);
  for (int floor = 1; floor <= 30; ++floor) {
    char dt[32];
    std::snprintf(dt, sizeof dt, "save/data/DT%02d.kzd", floor);
    EXPECT_EQ(ReadBytes(dt), Bytes(2500, 0xFF)) << floor;
  }
}

// The second save must not write character 7, who is no longer joined: byte 1, the low byte of his
// level, stays 33 though memory says 99. A later load still takes his record from that file and
// not from the template.
TEST_F(SaveTest, ACharacterWhoLeftKeepsHisOldFile) {
  Play();
  ASSERT_TRUE(SaveWithStates(1));
  party().joined[7] = 0;
  chara(7).level = 99;
  ASSERT_TRUE(SaveWithStates(1));
  EXPECT_EQ(ReadBytes("save/save1/C07.kzd")[1], 33);
  CParty fresh;
  ASSERT_EQ(fresh.Load(1), LoadResult::Loaded);
  EXPECT_EQ(fresh.chara[7]->level, 33);
}

// InheritSkills takes the slot and the character's number. It combines the character's file in
// that slot with a preset row, and must work when either is absent.
TEST_F(SaveTest, InheritSkills) {
  Play();
  chara(20).skillLevel[0] = 6;
  chara(20).skillLevel[2] = 0;
  chara(20).skillLevel[9] = 3;
  party().joined[20] = 1;
  ASSERT_EQ(party().Save(1), 1);

  CParty fresh;
  fresh.Load(kDataSlot);
  CChara& c = *fresh.chara[20];
  // A copy, where c is a reference into the party: it keeps the bonuses from before InheritSkills
  // changes them.
  const CChara start = c;
  c.InheritSkills(1, 20);
  EXPECT_EQ(c.recoveryRate, 20);  // the preset row of character 20
  EXPECT_EQ(c.skillLevel[0], 6);
  EXPECT_EQ(c.bonusHp, start.bonusHp + 20);
  EXPECT_EQ(c.maxTp, 18 - 1);  // a level read as 0 takes one level's worth
  EXPECT_EQ(c.tp, 17);
  EXPECT_EQ(c.resist[0], 173 + 6);
  EXPECT_EQ(c.exp, 0);

  // No file in the slot: only the preset row.
  CChara& d = *fresh.chara[30];
  d.InheritSkills(2, 30);
  EXPECT_EQ(d.recoveryRate, 10);
  EXPECT_EQ(d.skillLevel[0], 1);
  // A character without a row keeps its resistances.
  CChara& e = *fresh.chara[1];
  const int resist = e.resist[2];
  e.InheritSkills(3, 1);
  EXPECT_EQ(e.resist[2], resist);
}

TEST_F(SaveTest, TheNewGameTemplate) {
  const Bytes a = ReadBytes("save/data/A00.kzd");
  ASSERT_EQ(a.size(), 100u);
  EXPECT_EQ(Slice(a, 0, 6), (Bytes{1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(Slice(a, 50, 6), (Bytes{0, 1, 2, 3, 4, 255}));
  for (int k = 0; k < kCharaCount; ++k) {
    const CChara c = savedata::StartingChara(k);
    EXPECT_EQ(c.level, 1);
    EXPECT_EQ(c.exp, 0);
    // maxTp is stored in one byte, so a template value above 255 would not survive being written
    // and read back.
    EXPECT_GE(c.maxTp, 1);
    EXPECT_LE(c.maxTp, 255);
    for (int b : {c.bonusAttack, c.bonusDefense, c.bonusMagic, c.bonusSpirit, c.bonusAgility,
                  c.bonusEvasion, c.bonusHp, c.bonusSp}) {
      EXPECT_GE(b, 90) << k;
      EXPECT_LE(b, 110) << k;
    }
    for (int r : c.resist) EXPECT_GT(r, 0) << k;
    for (int s : c.skillLevel) EXPECT_EQ(s, 1) << k;
    for (int e : c.equipment) EXPECT_EQ(e, kNoItem) << k;
    EXPECT_EQ(ReadBytes("save/data/C" + std::string(k < 10 ? "0" : "") + std::to_string(k) +
                        ".kzd")
                  .size(),
              84u);
  }
  for (int slot = 1; slot <= 3; ++slot) {
    // A slot that was never saved already has a header of full size, carrying the empty mark. It
    // therefore reads as empty and not as damaged.
    const Bytes s = ReadBytes(savedata::SlotPath(slot, "A00.kzd"));
    ASSERT_EQ(s.size(), 100u);
    EXPECT_EQ(Slice(s, 68, 2), (Bytes{0xFF, 0xFF}));
  }
  // Installing again keeps a player's saves.
  Play();
  ASSERT_EQ(party().Save(1), 1);
  const Bytes saved = ReadBytes("save/save1/A00.kzd");
  ASSERT_TRUE(savedata::InstallDataFolder());
  EXPECT_EQ(ReadBytes("save/save1/A00.kzd"), saved);
}

TEST_F(SaveTest, ANewGameStartsFromTheTemplate) {
  ASSERT_EQ(party().Load(kDataSlot), LoadResult::Loaded);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(party().joined[k], 1);
  EXPECT_EQ(party().joined[5], 0);
  const CChara& c = chara(0);
  EXPECT_EQ(c.level, 1);
  EXPECT_EQ(c.hp, c.maxHp);
  EXPECT_GT(c.maxHp, 0);
  EXPECT_EQ(c.tp, c.maxTp);
  EXPECT_EQ(party().skillPts, 0);
}

// A slot never saved: no A00 at all, or one that carries the empty mark
// FF FF at bytes 68-69, however short after it. Anything else stands for a
// save, damaged or not.
TEST(IsEmptySlotHeader, OnlyNoHeaderOrTheMarkIsAnEmptySlot) {
  // Sets the two mark bytes only where the size reaches them. At 69 bytes just the first FF fits,
  // and half a mark must not pass for an empty slot.
  const auto head = [](std::size_t size, std::uint8_t high, std::uint8_t low) {
    Bytes b(size, 0);
    if (size > 68) b[68] = high;
    if (size > 69) b[69] = low;
    return b;
  };
  const struct {
    const char* what;
    PlainFileState found;
    Bytes head;
    bool empty;
  } cases[] = {
      {"no file", PlainFileState::Missing, {}, true},
      {"the mark in a whole header", PlainFileState::File, head(100, 0xFF, 0xFF), true},
      {"the mark and nothing after it", PlainFileState::File, head(70, 0xFF, 0xFF), true},
      {"cut in the mark", PlainFileState::File, head(69, 0xFF, 0xFF), false},
      {"an empty file", PlainFileState::File, {}, false},
      {"character 39 shown", PlainFileState::File, head(100, 0x00, 0x27), false},
      {"FF FE", PlainFileState::File, head(100, 0xFF, 0xFE), false},
      {"FE FF", PlainFileState::File, head(100, 0xFE, 0xFF), false},
      {"a folder", PlainFileState::NotAFile, {}, false},
      {"unreadable", PlainFileState::Unreadable, {}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(savedata::IsEmptySlotHeader(c.found, c.head), c.empty) << c.what;
  }
}

}  // namespace

namespace {

// A write or a rename that fails leaves the old file and nothing beside it,
// the reason in errno.
TEST_F(SaveTest, AnAtomicWriteThatFailsLeavesNoTemporaryFile) {
  for (long failing : {2L, 3L}) {  // the write, the rename
    SCOPED_TRACE(failing);
    WriteBytes("save/save1/E00.kzd", Bytes(10, 1));
    const Bytes bytes(3224, 2);
    // The count starts again here, so that the numbers 2 and 3 refer to steps of the write below
    // and not to operations of the setup.
    savedata::test::ResetOperations();
    savedata::test::FailAtOperation(failing);
    // Cleared first, so that EIO afterwards can only come from the failed call and not from
    // something earlier.
    errno = 0;
    EXPECT_FALSE(savedata::WriteFileAtomic("save/save1/E00.kzd", bytes.data(), bytes.size(), false));
    EXPECT_EQ(errno, EIO);
    // Turns the failure off before the files are inspected and the next round writes its own.
    savedata::test::FailAtOperation(0);
    EXPECT_EQ(ReadBytes("save/save1/E00.kzd"), Bytes(10, 1));
    EXPECT_FALSE(std::filesystem::exists("save/save1/E00.kzd.tmp"));
  }
}

}  // namespace

namespace {

// Laying out the data folder names the file that could not be written and
// the reason, in one line, and leaves no cut write of its own.
TEST_F(SaveTest, ALayoutThatFailsNamesTheFileAndTheReason) {
  savedata::test::ResetOperations();
  // A00 uses operations 1 to 3 and B00 uses 4 to 6, so the fifth is the middle step of B00, the
  // write. If the files were laid out in another order, this number and the name in the message
  // would have to change.
  savedata::test::FailAtOperation(5);  // B00's write: A00 and B00 take three each
  testing::internal::CaptureStderr();
  EXPECT_FALSE(savedata::InstallDataFolder());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: 'save/data/B00.kzd' cannot be written (Input/output error)\n");
  savedata::test::FailAtOperation(0);
  EXPECT_FALSE(std::filesystem::exists("save/data/B00.kzd.tmp"));
  // With the failure off, the same call succeeds: a layout that stopped halfway can simply be run
  // again.
  EXPECT_TRUE(savedata::InstallDataFolder());
}

}  // namespace
