// Floor 14's members of the shared templates: the stairs, the relay point and
// its twin, six chests and the guardians of two crests whose circles lie on
// floor 15.
#include "assets/manifest.h"
#include "events/floor_members.h"
#include "events/members.h"
#include "events/templates.h"

using namespace script;

// The guardian of the Dracaena crest, which seals the circles 1520 and 1521.
namespace event1420 {

constexpr Page kPages[kGuardianPageCount] = {
    GuardianPage(0, {"この気配……", "ただ者じゃないわね。"}),
    GuardianPage(1, {"気をつけなさい。", "「ドラセナの刻印」を守る", "守護者よ。"}),
    GuardianPage(2, {"守護者だろうが何だろうが、", "ぶっ飛ばすだけだぜ！"}),
    GuardianPage(3, {"ふう、", "なかなか手強かったぜ。"}),
    GuardianPage(4, {"「ドラセナの刻印」が", "消えていくわ。"}),
    GuardianPage(5, {"これで十五層の魔法陣が", "動くようになったのかしら？"}),
    GuardianPage(6, {"ええ、そのはずよ。", "確かめに行くわよ。"}),
};

}  // namespace event1420

// The guardian of the Cattleya crest, which seals the circles 1516-1519.
namespace event1421 {

constexpr Page kPages[kGuardianPageCount] = {
    GuardianPage(0, {"なんだか、", "嫌な感じがするわね。"}),
    GuardianPage(1, {"あれは", "「カトレアの刻印」を守る", "守護者みたいね。"}),
    GuardianPage(2, {"へっ、相手にとって", "不足はないぜ！"}),
    GuardianPage(3, {"片付いたな。", "まあ、こんなもんだぜ。"}),
    GuardianPage(4, {"「カトレアの刻印」の封印が", "解けたみたいね。"}),
    GuardianPage(5, {"十五層の魔法陣が", "これで使えるってわけね。"}),
    GuardianPage(6, {"四つの魔法陣が", "開いたはずよ。"}),
};

}  // namespace event1421

namespace floor14_members {

constexpr MemberRow kRows[] = {
    // the stairs down to floor 13, landing beside its stairs up.
    {1401, Stairs{.to = {.floor = 13, .x = 25, .y = 4}}},
    // the stairs up to floor 15's arrival cell.
    {1402, Stairs{.to = {.floor = 15, .x = 42, .y = 46, .up = 1}}},
    // the relay point below the arrival.
    {1404, RelayPoint{}},
    // its twin, which keeps its mark on the map.
    {1405, RelayTwin{}},
    {1414, Chest{.item = 40, .chestY = kChestHigh}},
    {1415, Chest{.skillPts = 20000, .text = "SkillPts20000獲得！", .chestY = kChestHigh}},
    {1416, Chest{.item = 43, .chestY = kChestHigh}},
    {1417, Chest{.skillPts = 20000, .text = "SkillPts20000獲得！", .chestY = kChestHigh}},
    {1418, Chest{.item = 83, .chestY = kChestHigh}},
    {1419, Chest{.item = 82, .chestY = kChestHigh}},
    {1420, GuardianBattle{.battle = {37, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}, .pages = event1420::kPages}},
    {1421, GuardianBattle{.battle = {38, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}, .pages = event1421::kPages}},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor14_members
