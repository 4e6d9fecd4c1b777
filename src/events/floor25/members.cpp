// Floor 25's members of the shared templates: stairs, relay point, the guardian of the iris crest,
// teleports and chests.
#include "assets/manifest.h"
#include "events/floor_members.h"
#include "events/members.h"
#include "events/templates.h"

using namespace script;

namespace event2505 {

constexpr Page kPages[kGuardianPageCount] = {
    GuardianPage(0, {"見て。", "いかにも強そうなのがいるわ。"}),
    GuardianPage(1, {"あれはきっと、", "「シャガの刻印」を守っている", "守護者ね。"}),
    GuardianPage(2, {"よし、こいつも", "私が片付けてやるぜ！"}),
    GuardianPage(3, {"へっ、これで終わりか。", "あっけないもんだな。"}),
    GuardianPage(4, {"「シャガの刻印」の封印が", "解けたみたいね。"}),
    GuardianPage(5, {"で、肝心の紋章はどこ？"}),
    GuardianPage(6, {"この階層にあるみたいね。", "歩いていれば見つかるわ。", "さあ、探しに行くわよ。"}),
};

}  // namespace event2505

namespace floor25_members {

constexpr MemberRow kRows[] = {
    // stairs down to floor 24, beside its stairs up.
    {2501, Stairs{.to = {.floor = 24, .x = 22, .y = 32}}},
    // stairs up to floor 26, onto its arrival.
    {2502, Stairs{.to = {.floor = 26, .x = 1, .y = 2, .up = 1}}},
    {2503, RelayPoint{}},
    {2504, RelayTwin{}},
    {2505, GuardianBattle{.battle = {73, "bgm3/戦闘10.OGG", assets::music::kDeepBossBattle}, .pages = event2505::kPages}},
    // the teleport beside the guardian, back to the relay point; it opens
    // its way back on first use.
    {2506, TeleportTile{.x = 24, .y = 30, .arms = 2507}},
    {2507, TeleportTile{.x = 29, .y = 2}},
    // the crests' pairs: iris, muscari, kyrus, pyracantha.
    {2508, CrestCircle(kShaga, 25, 18)},
    {2509, CrestCircle(kShaga, 24, 18)},
    {2510, CrestCircle(kMuscari, 37, 31)},
    {2511, CrestCircle(kMuscari, 37, 30)},
    {2512, CrestCircle(kKyrus, 24, 43)},
    {2513, CrestCircle(kKyrus, 25, 43)},
    {2514, CrestCircle(kPyracantha, 12, 31)},
    {2515, CrestCircle(kPyracantha, 12, 30)},
    // four two-way pairs.
    {2516, TeleportTile{.x = 23, .y = 1}},
    {2517, TeleportTile{.x = 25, .y = 21}},
    {2518, TeleportTile{.x = 34, .y = 18}},
    {2519, TeleportTile{.x = 34, .y = 31}},
    {2520, TeleportTile{.x = 44, .y = 45}},
    {2521, TeleportTile{.x = 24, .y = 40}},
    {2522, TeleportTile{.x = 10, .y = 25}},
    {2523, TeleportTile{.x = 15, .y = 30}},
    {2524, Chest{.skillPts = 124000, .text = "SkillPts.124000獲得！", .chestY = kChestHigh}},
    {2525, Chest{.skillPts = 100000, .text = "SkillPts.100000獲得！", .chestY = kChestHigh}},
    {2526, Chest{.skillPts = 72000, .text = "SkillPts.72000獲得！", .chestY = kChestHigh}},
    {2527, Chest{.skillPts = 80000, .text = "SkillPts.80000獲得！", .chestY = kChestHigh}},
    {2528, Chest{.skillPts = 320000, .text = "SkillPts.320000獲得！", .chestY = kChestHigh}},
    {2529, Chest{.skillPts = 80000, .text = "SkillPts.80000獲得！", .chestY = kChestHigh}},
    {2530, Chest{.skillPts = 214000, .text = "SkillPts.214000獲得！", .chestY = kChestHigh}},
    {2531, Chest{.item = 119, .chestY = kChestHigh}},
    {2532, Chest{.item = 100, .chestY = kChestHigh}},
    {2533, Chest{.item = 107, .chestY = kChestHigh}},
    {2534, Chest{.item = 103, .chestY = kChestHigh}},
    {2535, Chest{.item = 129, .chestY = kChestHigh}},
    {2536, Chest{.item = 116, .chestY = kChestHigh}},
    {2537, Chest{.item = 115, .chestY = kChestHigh}},
    {2538, Chest{.item = 131, .chestY = kChestHigh}},
    {2539, Chest{.item = 101, .chestY = kChestHigh}},
    {2540, Chest{.item = 109, .chestY = kChestHigh}},
    {2541, Chest{.item = 130, .chestY = kChestHigh}},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor25_members
