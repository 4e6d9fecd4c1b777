// Floor 13's members of the shared templates: stairs, the relay point, the
// seven crystals and the teleporter that reads them, the tile back to the
// teleport hall and the chests.
#include <array>

#include "events/binary_teleporter.h"
#include "events/floor_members.h"
#include "events/members.h"
#include "events/templates.h"

using namespace script;

namespace floor13_members {

// Crystal k (1-7) is event 1303 + k and holds the bit 1310 + k; Drubelle reads
// its number and whether magic flows through it, and lights or stops it.
constexpr int kFirstBit = 1311;
// Seven bits give codes from 0 to 127, which the landing rows cover without a gap. By the memo of
// event 1331 the first crystal counts 1, the second 2, the third 4 and the fourth 8. The stairs
// code 77 is 64 + 8 + 4 + 1, so crystals 7, 4, 3 and 1 run and 2, 5 and 6 are off. A change here
// must go along with kBitOf, kCrystalPages and the landings.
constexpr int kBits = 7;
constexpr int kDrubelleChara = 1;
constexpr ChoiceForm kCrystalChoice = {620, -40, 300, 324, 12, 2, 5, "頼む…Ｚｷｰ", "やめる…Ｘｷｰ"};
// The first page offers to start the flow, the second to stop it, and the last has no lines. Each
// crystal shares these pages, so nothing in them may name a particular one.
constexpr Page kCrystalStates[kSwitchStatePages] = {
    {1, 2, R, {"うーん、どうやら、", "この水晶には魔力が通ってないな。", "私が魔力を流す事も出来るけど、", "Calvessa、どうする？"}},
    {1, 2, R, {"この水晶には魔力が通ってるぞ。", "魔力の流れを止めてもいいけど、", "Calvessa、どうする？"}},
    {1, 2, R, {}},
};
// Only the number line differs from crystal to crystal. It is kept as a pointer in a constexpr
// table, so it has to be a string literal or something else that lives as long as the program.
constexpr std::array<Page, kSwitchPageCount> CrystalPages(const char* numberLine) {
  return {{
      {1, 0, L, {"あら。なにかしら、これ。", "黒く光る玉…？"}},
      {1, 2, R, {"これは魔力のジェネレータなんかに", "よく使われる、黒水晶だな。", numberLine, "書いてあるぜ。"}},
      kCrystalStates[0],  // step 20 says the state page instead
      {1, 2, L, {"そうねぇ…"}},
      {1, 2, L, {"そうねぇ。", "じゃ、お願い。"}},
      {1, 2, R, {"ほいよ。…こんな感じかな。", "これでＯＫだぜ。"}},
      {1, 2, L, {"うーん、いいや。", "放っておいていいわ。"}},
  }};
}
// The finished pages are stored here because a SwitchEvent keeps only a pointer to them. Crystal k
// finds its set at index k - 1.
constexpr std::array<Page, kSwitchPageCount> kCrystalPages[kBits] = {
    CrystalPages("水晶の上に「１」って"), CrystalPages("水晶の上に「２」って"), CrystalPages("水晶の上に「３」って"),
    CrystalPages("水晶の上に「４」って"), CrystalPages("水晶の上に「５」って"), CrystalPages("水晶の上に「６」って"),
    CrystalPages("水晶の上に「７」って"),
};
// Each row is an array of one number, so that a crystal can hand out a pointer to its own list of
// bits. Crystal 3 uses row 2, which holds 1313.
constexpr int kBitOf[kBits][1] = {{1311}, {1312}, {1313}, {1314}, {1315}, {1316}, {1317}};
// Takes k from 1 to 7; another value would index outside the tables, which the compiler rejects
// while it builds the constexpr rows. The bit that picks the state shown is also the one toggled,
// so the talk and the teleporter's code agree. The pointers it returns lead to tables at namespace
// scope and stay valid.
constexpr SwitchEvent Crystal(int k) {
  return {.pages = kCrystalPages[k - 1].data(),
          .secondChara = kDrubelleChara,
          .shows = kBitOf[k - 1][0],
          .toggles = kBitOf[k - 1],
          .statePages = kCrystalStates,
          .choice = &kCrystalChoice,
          .keepOther = 1,
          .carrySlide = 1};
}

// The teleporter's landings: the single codes first, then the ranges.
constexpr CodeLanding kLandings[] = {
    {11, 11, 2, 30},   {30, 30, 14, 17},   {59, 59, 5, 10},    {64, 64, 45, 10},   {77, 77, 25, 6},
    {101, 101, 48, 30}, {121, 121, 36, 17}, {0, 10, 3, 48},     {12, 21, 47, 48},   {22, 32, 10, 38},
    {33, 43, 40, 38},  {44, 54, 2, 31},    {55, 65, 48, 31},   {66, 76, 18, 34},   {77, 87, 31, 34},
    {88, 97, 16, 22},  {98, 107, 34, 22},  {108, 117, 14, 3},  {118, 127, 36, 3},
};

// The memos' closing pages, Calvessa on the left and Drubelle on the right.
constexpr Page kContraption[] = {
    {1, 2, R, {"なんだそりゃ。", "ややこしい仕掛けだな。", "聞いてるだけで嫌になるぜ。"}},
};
// Calvessa's "3 and 8" is the joke that Drubelle's last line answers, so it must stay wrong. The
// memo itself names 3 and 7, which fits code 77, where the bits worth 4 and 64 are set.
constexpr Page kThreeAndSeven[] = {
    {1, 2, R, {"３と７は起動状態だな！", "Calvessa、ちゃんと覚えておけよ。"}},
    {1, 2, L, {"分かってるわよ。", "３と８が起動状態、でしょ。"}},
    {1, 2, R, {"……こりゃ、私が覚えておいた方が", "よさそうだな。"}},
};
constexpr Page kInnerNumber[] = {
    {1, 2, R, {"で、それがどうしたんだ？"}},
    {1, 2, L, {"覚えておけば、", "いつか役に立つかもしれないわよ。", "……たぶん、立たないけど。"}},
};
// Both numbers are landing codes with rows of their own: 30 leads to (14, 17) and 59 to (5, 10).
constexpr Page kChestCodes[] = {
    {1, 2, R, {"Calvessa、30と59に行ってみようぜ。"}},
    {1, 2, L, {"……何のことだか、さっぱりだわ。"}},
};
constexpr Page kStairsCode[] = {
    {1, 2, R, {"…77？", "77って、何の数字だ？"}},
    {1, 2, L, {"この数字の意味が分かれば、", "すぐ次の階層に行けそうなのにね。"}},
};

// Rows are keyed by event number. The gap from 1311 to 1317 is taken by the crystals' bits, and
// 1333 has a class of its own instead of a row, so none of these numbers is free for a new member.
constexpr MemberRow kRows[] = {
    {1301, Stairs{.to = {.floor = 12, .x = 25, .y = 10}}},
    {1302, RelayPoint{}},
    {1303, RelayTwin{}},
    {1304, Crystal(1)},
    {1305, Crystal(2)},
    {1306, Crystal(3)},
    {1307, Crystal(4)},
    {1308, Crystal(5)},
    {1309, Crystal(6)},
    {1310, Crystal(7)},
    {1318, BinaryTeleporter{.firstBit = kFirstBit, .bits = kBits, .landings = kLandings}},
    {1319, TeleportTile{.x = 25, .y = 26}},
    {1320, Memo{{"どうやら、転移装置の周囲にある", "７つの黒水晶の起動状況によって", "どこに転移するかが決定されるようだ……。"},
                kContraption}},
    {1321, Memo{{"次の階層へ転移したいならば、", "３番水晶、７番水晶は起動状態に", "しておかなければいけないらしい……。"},
                kThreeAndSeven}},
    {1322, Memo{{"中央の転移装置による転移場所は、", "黒水晶を操作する事によって変化する",
                 "装置内部の数値によって決定されている。"},
                kInnerNumber}},
    {1323, Memo{{"30と59に宝箱。"}, kChestCodes}},
    {1324, Memo{{"階段は77。"}, kStairsCode}},
    {1325, Memo{{"第２、第５、第６をOFFに。"}}},
    {1326, Memo{{"○××○○×○"}}},
    {1327, Memo{{"次の階層に行くためには、", "第１水晶は起動、第５水晶は不通状態に", "しておくことが必要だ。"}}},
    {1328, Memo{{"第１、第３、第４、第７はON"}}},
    {1329, Memo{{"11、64に宝箱があったぞ！"}}},
    {1330, Memo{{"次のフロアに行くためには、少なくとも", "第２、第６水晶は魔力を切っておく", "必要があるようだ。"}}},
    {1331, Memo{{"第１水晶は１、第２水晶は２、第３水晶は４、", "第４水晶は８、転移装置内部の数値を", "上昇させるようだ。",
                 "では、他の水晶は………。"}}},
    {1332, Stairs{.to = {.floor = 14, .x = 26, .y = 9, .up = 1}}},
    {1334, Chest{.item = 44, .chestY = kChestHigh}},
    {1335, Chest{.item = 23, .chestY = kChestHigh}},
    {1336, Chest{.item = 15, .chestY = kChestHigh}},
    {1337, Chest{.item = 7, .chestY = kChestHigh}},
    {1338, Chest{.item = 3, .chestY = kChestHigh}},
    {1339, Chest{.item = 81, .chestY = kChestHigh}},
    {1340, Chest{.skillPts = 10000, .text = "SkillPts.10000獲得！", .chestY = kChestHigh}},
    {1341, Chest{.skillPts = 15000, .text = "SkillPts.15000獲得！", .chestY = kChestHigh}},
    // The notice names item 6's crystal 結晶 where the item table says 水晶.
    {1342, Chest{.item = 6, .chestY = kChestHigh, .name = "精霊の結晶"}},
    {1343, Chest{.item = 80, .chestY = kChestHigh}},
    {1344, Chest{.item = 77, .chestY = kChestHigh}},
    {1345, Chest{.item = 45, .chestY = kChestHigh}},
    {1346, Chest{.item = 78, .chestY = kChestHigh}},
    {1347, Chest{.item = 79, .chestY = kChestHigh}},
};
// The value is never read here. The variable exists so that the registration runs during static
// initialisation, before any script is created.
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
// A span holds just a pointer and a length, so kRows has to outlive it, as it does at namespace
// scope.
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor13_members
