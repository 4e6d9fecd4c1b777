// Floor 19's members of the shared templates, one row each.
#include <array>

#include "assets/manifest.h"
#include "events/floor_members.h"
#include "events/members.h"
#include "events/post_game_battles.h"
#include "events/templates.h"

using namespace script;

// The four seal guardians: each holds one seal of floor 20's sealed
// corridor, and whichever is beaten last opens the floor's arrival.
namespace seal_guardians {

constexpr int kGuardians[] = {1903, 1904, 1905, 1906};
constexpr int kFloor20Arrival = 2000;

// The guardian's pages with its seal named where Hembrel names it.
constexpr std::array<Page, kGuardianPageCount> Pages(const char* guardsLine, const char* releasedLine) {
  return {
      GuardianPage(0, {"……ちょっと待って。", "あそこに何か、強そうなのがいるわ。"}),
      GuardianPage(1, {"たぶん、あれが", guardsLine, "封印の守護者ね。"}),
      GuardianPage(2, {"強いなら相手にとって不足なしだ。", "さっさと片付けるぜ！"}),
      GuardianPage(3, {"なんだ、", "拍子抜けするくらい楽勝だったぜ。"}),
      GuardianPage(4, {releasedLine, "これで解けたみたいね。"}),
      GuardianPage(5, {"これで二十層の魔法陣が", "使えるようになったのかしら？"}),
      GuardianPage(6, {"おそらくね。", "行って確かめてみればいいわ。"}),
  };
}

constexpr auto kCalla = Pages("「カラーの刻印」を守っている", "「カラーの刻印」の封印は");
constexpr auto kOak = Pages("「コナラの刻印」を守っている", "「コナラの刻印」の封印は");
constexpr auto kPalm = Pages("「シュロの刻印」を守っている", "「シュロの刻印」の封印は");
constexpr auto kAcacia = Pages("「アカシアの刻印」を守っている", "「アカシアの刻印」の封印は");

constexpr GuardianBattle Guardian(int battleId, const Page* pages) {
  return {.battle = {battleId, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle},
          .pages = pages,
          .group = kGuardians,
          .armsWhenGroupDone = kFloor20Arrival};
}

}  // namespace seal_guardians

namespace floor19_members {

using namespace seal_guardians;

constexpr MemberRow kRows[] = {
    // stairs down onto floor 18's boss cell.
    {1901, Stairs{.to = {.floor = 18, .x = 24, .y = 47}}},
    // stairs up onto floor 20's arrival.
    {1902, Stairs{.to = {.floor = 20, .x = 24, .y = 38, .up = 1}}},
    {1903, Guardian(42, kCalla.data())},
    {1904, Guardian(43, kOak.data())},
    {1905, Guardian(44, kPalm.data())},
    {1906, Guardian(45, kAcacia.data())},
    // The outbound tiles arm their return tiles near the arrival.
    {1907, TeleportTile{.x = 22, .y = 43, .arms = 1911}},
    {1908, TeleportTile{.x = 23, .y = 43, .arms = 1912}},
    {1909, TeleportTile{.x = 25, .y = 43, .arms = 1913}},
    {1910, TeleportTile{.x = 26, .y = 43, .arms = 1914}},
    {1911, TeleportTile{.x = 1, .y = 15}},
    {1912, TeleportTile{.x = 23, .y = 7}},
    {1913, TeleportTile{.x = 26, .y = 7}},
    {1914, TeleportTile{.x = 32, .y = 8}},
    {1915, TeleportTile{.x = 24, .y = 14}},
    {1916, TeleportTile{.x = 24, .y = 43, .arms = 1915}},
    {1917, Chest{.item = 80, .chestY = kChestHigh}},
    {1918, Chest{.item = 76, .chestY = kChestHigh}},
    {1919, Chest{.item = 68, .chestY = kChestHigh}},
    {1920, Chest{.item = 7, .chestY = kChestHigh}},
    {1921, Chest{.item = 93, .chestY = kChestHigh}},
    {1922, Chest{.item = 3, .chestY = kChestHigh}},
    {1923, Chest{.item = 79, .chestY = kChestHigh}},
    {1924, Chest{.item = 40, .chestY = kChestHigh}},
    {1925, Chest{.item = 31, .chestY = kChestHigh}},
    // this notice writes its points' name with a small t.
    {1926, Chest{.skillPts = 88000, .text = "Skillpts.88000獲得！", .chestY = kChestHigh}},
    {1927, Chest{.item = 23, .chestY = kChestHigh}},
    {1928, Chest{.skillPts = 70000, .text = "SkillPts.70000獲得！", .chestY = kChestHigh}},
    {1929, Chest{.item = 15, .chestY = kChestHigh}},
    {1930, Chest{.item = 87, .chestY = kChestHigh}},
    {1931, Chest{.item = 94, .chestY = kChestHigh}},
    // The rematches of Morvaine (with two others), Pirrow, Wembric and
    // Kwellith, on the guardians' cells.
    {1932, PostGameBattle(53)},
    {1933, PostGameBattle(54)},
    {1934, PostGameBattle(55)},
    {1935, PostGameBattle(56)},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor19_members
