// Floor 21's members of the shared templates, one row each.
#include "assets/manifest.h"
#include "events/floor_members.h"
#include "events/members.h"
#include "events/templates.h"

using namespace script;

// Floor 21: the guardian of the muscari crest, whose circles stand on
// floor 25.
namespace event2111 {

constexpr Page kPages[kGuardianPageCount] = {
    GuardianPage(0, {"この先に、", "なんだか強そうなのがいるわね。"}),
    GuardianPage(1, {"あれはきっと、", "「ムスカリ」の紋章を守っている", "守護者ね。"}),
    GuardianPage(2, {"なら私が相手してやるぜ！", "まとめてかかってきな！"}),
    GuardianPage(3, {"へっ、楽勝だったな。", "肩慣らしにもならないぜ。"}),
    GuardianPage(4, {"「ムスカリ」の紋章の封印が", "解けたみたいね。"}),
    GuardianPage(5, {"で、その紋章はどこにあるのよ？"}),
    GuardianPage(6, {"二十五層にあるみたいね。", "行けば分かるわ。", "さあ、先へ進みましょう。"}),
};

}  // namespace event2111

namespace floor21_members {

constexpr MemberRow kRows[] = {
    // stairs down to floor 20, beside its stairs up.
    {2101, Stairs{.to = {.floor = 20, .x = 24, .y = 7}}},
    // the two star gates of the entrance corridor: three stars each way.
    {2102, StarGate{.threshold = 3, .firstLine = "三つの星を持たぬもの、", .x = 24, .y = 6, .bounded = 1}},
    {2103, StarGate{.threshold = 3, .firstLine = "三つの星を持たぬもの、", .x = 24, .y = 5, .bounded = 1}},
    // stairs up to floor 22, onto its arrival.
    {2104, Stairs{.to = {.floor = 22, .x = 24, .y = 46, .up = 1}}},
    // Vardessa's first control rod.
    {2109, RodPlacement{}},
    // Drubelle's sunflower.
    {2110, FlowerPickup{.named = FlowerNamed({"これって、ひまわりじゃない。", "なんでこんな所に咲いてるのよ？"})}},
    {2111, GuardianBattle{.battle = {69, "bgm3/戦闘10.OGG", assets::music::kDeepBossBattle}, .pages = event2111::kPages}},
    // the teleport that opens its way back on first use.
    {2112, TeleportTile{.x = 26, .y = 3, .arms = 2113}},
    {2113, TeleportTile{.x = 25, .y = 23}},
    {2114, Chest{.skillPts = 100000, .text = "SkillPts.100000獲得！", .chestY = kChestHigh}},
    {2115, Chest{.skillPts = 100000, .text = "SkillPts.100000獲得！", .chestY = kChestHigh}},
    {2116, Chest{.skillPts = 60000, .text = "SkillPts.60000獲得！", .chestY = kChestHigh}},
    {2117, Chest{.skillPts = 240000, .text = "SkillPts.240000獲得！", .chestY = kChestHigh}},
    {2118, Chest{.skillPts = 60000, .text = "SkillPts.60000獲得！", .chestY = kChestHigh}},
    {2119, Chest{.item = 80, .chestY = kChestHigh}},
    {2120, Chest{.item = 110, .chestY = kChestHigh}},
    {2121, Chest{.item = 127, .chestY = kChestHigh}},
    {2122, Chest{.item = 112, .chestY = kChestHigh}},
    {2123, Chest{.item = 78, .chestY = kChestHigh}},
    {2124, Chest{.item = 71, .chestY = kChestHigh}},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor21_members
