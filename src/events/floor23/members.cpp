// Floor 23's members of the shared templates: stairs, relay point, teleports and chests.
#include "events/floor_members.h"
#include "events/members.h"
#include "events/templates.h"

using namespace script;

namespace floor23_members {

constexpr MemberRow kRows[] = {
    // stairs down to floor 22, beside its stairs up.
    {2301, Stairs{.to = {.floor = 22, .x = 24, .y = 5}}},
    // stairs up to floor 24, onto its arrival.
    {2302, Stairs{.to = {.floor = 24, .x = 7, .y = 31, .up = 1}}},
    {2303, RelayPoint{}},
    {2304, RelayTwin{}},
    // the corners and edges send the party back to the arrival's corridor,
    // the last three to the far corner.
    {2305, RodPlacement{}},
    // Drubelle's fleabane.
    {2306, FlowerPickup{.named = FlowerNamed({"ハルジオンじゃない。", "なんでこんなところに咲いてるのよ？"})}},
    {2307, TeleportTile{.x = 24, .y = 3}},
    {2308, TeleportTile{.x = 24, .y = 3}},
    {2309, TeleportTile{.x = 24, .y = 3}},
    {2310, TeleportTile{.x = 24, .y = 3}},
    {2311, TeleportTile{.x = 24, .y = 3}},
    {2312, TeleportTile{.x = 24, .y = 3}},
    {2313, TeleportTile{.x = 47, .y = 47}},
    {2314, TeleportTile{.x = 47, .y = 47}},
    {2315, TeleportTile{.x = 47, .y = 47}},
    // 2316 and 2317 are chests nothing arms: the area's start arms this
    // floor's chests from 2318 on.
    {2316, Chest{.skillPts = 100000, .text = "SkillPts.100000獲得！", .chestY = kChestHigh}},
    {2317, Chest{.skillPts = 100000, .text = "SkillPts.100000獲得！", .chestY = kChestHigh}},
    {2318, Chest{.skillPts = 144000, .text = "SkillPts.144000獲得！", .chestY = kChestHigh}},
    {2319, Chest{.skillPts = 240000, .text = "SkillPts.240000獲得！", .chestY = kChestHigh}},
    {2320, Chest{.skillPts = 112000, .text = "SkillPts.112000獲得！", .chestY = kChestHigh}},
    {2321, Chest{.item = 109, .chestY = kChestHigh}},
    {2322, Chest{.item = 77, .chestY = kChestHigh}},
    {2323, Chest{.item = 132, .chestY = kChestHigh}},
    {2324, Chest{.item = 75, .chestY = kChestHigh}},
    {2325, Chest{.item = 106, .chestY = kChestHigh}},
    {2326, Chest{.item = 86, .chestY = kChestHigh}},
    {2327, Chest{.item = 115, .chestY = kChestHigh}},
    {2328, Chest{.item = 118, .chestY = kChestHigh}},
    {2329, Chest{.item = 84, .chestY = kChestHigh}},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor23_members
