// Floor 18's members of the shared templates, one row each.
#include "events/floor_members.h"
#include "events/members.h"
#include "events/post_game_battles.h"
#include "events/templates.h"

using namespace script;

namespace floor18_members {

constexpr MemberRow kRows[] = {
    // stairs down to floor 17, landing beside its stairs up.
    {1801, Stairs{.to = {.floor = 17, .x = 25, .y = 4}}},
    {1802, RelayPoint{}},
    {1803, RelayTwin{}},
    // stairs up to floor 19, onto its arrival.
    {1804, Stairs{.to = {.floor = 19, .x = 24, .y = 47, .up = 1}}},
    {1805, TeleportTile{.x = 25, .y = 0}},
    // two tiles onto one cell.
    {1806, TeleportTile{.x = 14, .y = 22}},
    {1807, TeleportTile{.x = 14, .y = 22}},
    {1808, Chest{.skillPts = 32000, .text = "SkillPts.32000獲得！", .chestY = kChestHigh}},
    {1809, Chest{.skillPts = 30000, .text = "SkillPts.30000獲得！", .chestY = kChestHigh}},
    {1810, Chest{.item = 75, .chestY = kChestHigh}},
    {1811, Chest{.item = 23, .chestY = kChestHigh}},
    {1812, Chest{.item = 89, .chestY = kChestHigh}},
    {1813, Chest{.item = 91, .chestY = kChestHigh}},
    {1814, Chest{.item = 15, .chestY = kChestHigh}},
    {1815, Chest{.item = 90, .chestY = kChestHigh}},
    // Tindrisk's rematch.
    {1817, PostGameBattle(47)},
};
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor18_members
