// Floor 13's members of the shared templates: stairs, the relay point, the
// tile back to the teleport hall and the chests.
#include "events/floor_members.h"
#include "events/members.h"
#include "events/templates.h"

using namespace script;

namespace floor13_members {

constexpr MemberRow kRows[] = {
    {1301, Stairs{.to = {.floor = 12, .x = 25, .y = 10}}},
    {1302, RelayPoint{}},
    {1303, RelayTwin{}},
    {1319, TeleportTile{.x = 25, .y = 26}},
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
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor13_members
