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
    GuardianPage(1, {"あれはきっと、", "「ムスカリの刻印」を守っている", "守護者ね。"}),
    GuardianPage(2, {"なら私が相手してやるぜ！", "どこからでもかかってきな！"}),
    GuardianPage(3, {"へっ、楽勝だったな。", "肩慣らしにもならないぜ。"}),
    GuardianPage(4, {"「ムスカリの刻印」の封印が", "解けたみたいね。"}),
    GuardianPage(5, {"で、その紋章はどこにあるのよ？"}),
    GuardianPage(6, {"二十五層にあるみたいね。", "行けば分かるわ。", "さあ、先へ進むわよ。"}),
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
    // the circle Vardessa set, open once she has joined and her rods stand.
    {2106, RodSealCircle{.x = 24, .y = 13}},
    {2107, RodSealCircle{.x = 24, .y = 14}},
    // Vardessa's first control rod.
    {2109, RodPlacement{}},
    // Drubelle's sunflower.
    {2110, FlowerPickup{.named = FlowerNamed({"これって、ひまわりじゃない。", "なんでこんなところに咲いてるのよ？"})}},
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
    // the four crest guardians that floor 30's doors wait for.
    {2126, CrestGuardian{.battleId = 80, .remark = GuardianRemark({"相変わらず見事な回りっぷりだったな。", "まるで洗濯機だぜ。"})}},
    {2127, CrestGuardian{.battleId = 81,
                         .remark = GuardianRemark({"あの弾幕を", "ひるまず抜けられる人間なんて", "いないと思ってたぜ。"})}},
    {2128, CrestGuardian{.battleId = 82,
                         .remark = GuardianRemark({"こいつのゲームが移植されるって噂、", "本当だといいな。"})}},
    {2129, CrestGuardian{.battleId = 83,
                         .remark = GuardianRemark({"一作だけの出番じゃ", "もったいないくらい", "いいキャラだったぜ。"})}},
    // the gates before the stairs, each open once its crest's guardian is
    // beaten.
    {2130, CrestGate{.crestLine = "ムスカリの刻印を", .guardian = 2111}},
    {2131, CrestGate{.crestLine = "ピラカンサの刻印を", .guardian = 2406}},
    {2132, CrestGate{.crestLine = "シャガの刻印を", .guardian = 2505}},
    {2133, CrestGate{.crestLine = "キュラスの刻印を", .guardian = 2209}},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor21_members
