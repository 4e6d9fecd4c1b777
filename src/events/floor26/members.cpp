// Floor 26's members of the shared templates: the stairs, the relay point
// and its twin, the teleport maze of ten pairs and fifteen chests.
#include "events/floor_members.h"

using namespace script;

namespace floor26_members {

// Each row ties an event number to a template member, and the template does the rest. A tile's x
// and y are where it sends the party, not where it stands: 2605 sends to (3, 3), where its partner
// 2606 lies, so 2605 itself stands on (24, 24) and arms 2606 when used. A chest with skill points
// states the amount twice, as a number and inside its text, so change both together. 2600 and 2625
// have classes of their own and therefore no row.
constexpr MemberRow kRows[] = {
    {2601, Stairs{.to = {.floor = 25, .x = 1, .y = 2}}},
    {2602, Stairs{.to = {.floor = 27, .x = 25, .y = 2, .up = 1}}},
    {2603, RelayPoint{}},
    {2604, RelayTwin{}},
    // The maze: each tile leads onto its partner's cell; (3, 3) opens only
    // once (24, 24) has been used.
    {2605, TeleportTile{.x = 3, .y = 3, .arms = 2606}},
    {2606, TeleportTile{.x = 24, .y = 24}},
    {2607, TeleportTile{.x = 10, .y = 26}},
    {2608, TeleportTile{.x = 21, .y = 26}},
    {2609, TeleportTile{.x = 4, .y = 48}},
    {2610, TeleportTile{.x = 3, .y = 38}},
    {2611, TeleportTile{.x = 27, .y = 34}},
    {2612, TeleportTile{.x = 16, .y = 35}},
    {2613, TeleportTile{.x = 24, .y = 48}},
    {2614, TeleportTile{.x = 19, .y = 48}},
    {2615, TeleportTile{.x = 48, .y = 44}},
    {2616, TeleportTile{.x = 13, .y = 43}},
    {2617, TeleportTile{.x = 42, .y = 43}},
    {2618, TeleportTile{.x = 21, .y = 36}},
    {2619, TeleportTile{.x = 32, .y = 12}},
    {2620, TeleportTile{.x = 32, .y = 36}},
    {2621, TeleportTile{.x = 48, .y = 19}},
    {2622, TeleportTile{.x = 41, .y = 33}},
    {2623, TeleportTile{.x = 26, .y = 8}},
    {2624, TeleportTile{.x = 37, .y = 0}},
    {2626, Chest{.skillPts = 96000, .text = "SkillPts.96000獲得！", .chestY = kChestHigh}},
    {2627, Chest{.skillPts = 100000, .text = "SkillPts.100000獲得！", .chestY = kChestHigh}},
    {2628, Chest{.skillPts = 100000, .text = "SkillPts.100000獲得！", .chestY = kChestHigh}},
    {2629, Chest{.skillPts = 132000, .text = "SkillPts.132000獲得！", .chestY = kChestHigh}},
    {2630, Chest{.skillPts = 144000, .text = "SkillPts.144000獲得！", .chestY = kChestHigh}},
    {2631, Chest{.skillPts = 188000, .text = "SkillPts.188000獲得！", .chestY = kChestHigh}},
    {2632, Chest{.skillPts = 120000, .text = "SkillPts.120000獲得！", .chestY = kChestHigh}},
    {2633, Chest{.item = 76, .chestY = kChestHigh}},
    {2634, Chest{.item = 133, .chestY = kChestHigh}},
    {2635, Chest{.item = 126, .chestY = kChestHigh}},
    {2636, Chest{.item = 124, .chestY = kChestHigh}},
    {2637, Chest{.item = 93, .chestY = kChestHigh}},
    {2638, Chest{.item = 121, .chestY = kChestHigh}},
    {2639, Chest{.item = 110, .chestY = kChestHigh}},
    {2640, Chest{.item = 90, .chestY = kChestHigh}},
};
// The span takes its length from kRows, so a new row needs no count changed. It only views the
// rows, which stay valid because they have static storage.
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor26_members
